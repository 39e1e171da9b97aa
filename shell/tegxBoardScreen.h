#pragma once

#include "shell/screenFrame.h"

#include <QString>

class Panel;
class UpDown;

// The slot a TEGX screen works on: slot 9 in the KAZU editions, whatever the slot box says;
// elsewhere the box's slot when it holds the TEGX board, else 0 after the message box "This board
// is not TEGX.".
int TegxSlotOfBox(int boxSlot);

// A screen of one TEGX board's settings: a slot box (read-only edit "1" with a wrapping up-down
// 1..NO_OF_SLOTS whose step runs Refresh on the slot it reaches); Refresh and Update work on the
// slot TegxSlotOfBox gives when they start and do nothing else when it gives none, so Update
// then fails. The slot box is the window's key: a slot without the TEGX board shows none.
class TegxBoardScreen : public ProgrammingScreen {
public:
    explicit TegxBoardScreen(ScreenDesign design);

protected:
    // The slot row: its label, the edit Edit_Board_Index and the up-down UpDown1, on a panel.
    Panel* addSlotRow(QLayout* layout, const QString& label);
    void fillFixed() override;
    int record() const override { return m_slot; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    int boxSlot() const;
    UpDown* m_upDown = nullptr;
    int m_slot = 1;
};

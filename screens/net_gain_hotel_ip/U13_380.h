#pragma once

#include "shell/screenFrame.h"

class ComboBox;
class Edit;
class ListBox;

// TEGX Assignment for NOVX/IP Phone (PGM380/381): which installed TEGX boards serve the remote
// gateways and IP phones and in which order, the channels of one of them, and the two counts.
// The lists hold the edited order until Update writes it.
class TF13_380 : public ProgrammingScreen {
public:
    TF13_380();

    void FormCreate();
    void CP_btn_RingtClick();
    void CP_btn_LeftClick();
    void CP_btn_UpClick();
    void CP_btn_DownClick();
    void ComboBox1Change();
    void ChannlSetBtnClick();

    static bool ListHasItem(const ListBox* list, const QString& text);

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void showSelection() override;

private:
    void followChosenSlot();
    void writeCount(Edit* edit, bool novx, const QString& error);

    ListBox* m_installed;
    ListBox* m_order;
    ComboBox* m_slots;
    Edit* m_channel;
    Edit* m_novxCount;
    Edit* m_ipPhoneCount;
    QString m_chosenSlot; // the slot chosen in the combo when Update began
};

#include "shell/tegxBoardScreen.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>

#include <cstdint>

namespace {

// The KAZU switches carry their VoIP board in slot 9 only.
bool kazuTegxSlot() {
    return activeEdition() == Edition::Office || activeEdition() == Edition::OKAZU;
}

} // namespace

int TegxSlotOfBox(int boxSlot) {
    if (kazuTegxSlot()) return 9;
    if (get_tbl_slot_board_id(boxSlot) == kTegxBoardId) return boxSlot;
    dialogs().messageBox(QStringLiteral("This board is not TEGX."));
    return 0;
}

// A slot without a TEGX board shows no settings.
TegxBoardScreen::TegxBoardScreen(ScreenDesign design) : ProgrammingScreen(std::move(design)) {
    showsOneRecord();
}

Panel* TegxBoardScreen::addSlotRow(QLayout* layout, const QString& label) {
    auto* panel = add<Panel>(layout, QStringLiteral("Panel_Board_Index"));
    panel->setFixedHeight(26);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 1, 4, 1);
    row->addWidget(new Label(panel, QStringLiteral("Label2"), label));
    auto* box = new Edit(panel, QStringLiteral("Edit_Board_Index"), QStringLiteral("1"));
    box->setReadOnly(true);
    box->setFixedWidth(40);
    row->addWidget(box);
    m_upDown = new UpDown(panel, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(box);
    m_upDown->setLimits(1, NO_OF_SLOTS());
    m_upDown->setPosition(1);
    m_upDown->setWrap(true);
    // A step shows the slot it reaches: the window never writes one slot's settings over
    // another's. The KAZU switches have the one slot, which the window shows already.
    if (!kazuTegxSlot()) m_upDown->onClick([this](UpDown::Button) { RefreshBtnClick(); });
    row->addWidget(m_upDown);
    row->addStretch(1);
    return panel;
}

void TegxBoardScreen::fillFixed() {
    if (m_upDown) m_upDown->setMaximum(NO_OF_SLOTS());
}

bool TegxBoardScreen::ReadDbImage() {
    const int slot = TegxSlotOfBox(m_upDown ? m_upDown->position() : 1);
    if (!slot) return false;
    m_slot = slot;
    refreshFields();
    return true;
}

bool TegxBoardScreen::WriteDbImage() {
    // Another board's records are no place for these settings: nothing is written.
    const int slot = TegxSlotOfBox(m_upDown ? m_upDown->position() : 1);
    if (!slot) return false;
    m_slot = slot;
    writeFields();
    return true;
}

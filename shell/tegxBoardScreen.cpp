#include "shell/tegxBoardScreen.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>

#include <cstdint>
#include <optional>

namespace {

// The KAZU switches carry their VoIP board in slot 9 only.
bool kazuTegxSlot() {
    return activeEdition() == Edition::Office || activeEdition() == Edition::OKAZU;
}

const QString kNotTegx = QStringLiteral("This board is not TEGX.");

// The slot the box names when it holds the TEGX board; slot 9 in the KAZU editions.
std::optional<int> tegxSlotNamed(int boxSlot) {
    if (kazuTegxSlot()) return 9;
    if (get_tbl_slot_board_id(boxSlot) == kTegxBoardId) return boxSlot;
    return std::nullopt;
}

} // namespace

int TegxSlotOfBox(int boxSlot) {
    const std::optional<int> slot = tegxSlotNamed(boxSlot);
    if (!slot) dialogs().messageBox(kNotTegx);
    return slot.value_or(0);
}

// A slot without a TEGX board shows no settings.
TegxBoardScreen::TegxBoardScreen(ScreenDesign design) : ProgrammingScreen(std::move(design)) {
    keyedBy([this] { return tegxSlotNamed(boxSlot()); }, KeyReport::inBox(kNotTegx));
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
    if (!kazuTegxSlot()) stepsRecord(m_upDown);
    row->addWidget(m_upDown);
    row->addStretch(1);
    return panel;
}

void TegxBoardScreen::fillFixed() {
    if (m_upDown) m_upDown->setMaximum(NO_OF_SLOTS());
}

bool TegxBoardScreen::ReadDbImage() {
    // The frame reports a slot without the TEGX board.
    const std::optional<int> slot = tegxSlotNamed(boxSlot());
    if (!slot) return false;
    m_slot = *slot;
    refreshFields();
    return true;
}

bool TegxBoardScreen::WriteDbImage() {
    // Another board's records are no place for these settings: nothing is written.
    const int slot = TegxSlotOfBox(boxSlot());
    if (!slot) return false;
    m_slot = slot;
    writeFields();
    return true;
}

int TegxBoardScreen::boxSlot() const { return m_upDown ? m_upDown->position() : 1; }

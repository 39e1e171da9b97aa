#include "screens/system/U04_02.h"

#include "dbimage/byteOrder.h"
#include "dbimage/digitCodec.h"
#include "dbimage/hotelRooms.h"
#include "dbimage/netDssCode.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/mainForm.h"

#include <QVBoxLayout>

#include <string>

namespace {

const QString kNotInOrder = QStringLiteral("You should be entered the attendant in order");
const QString kNotProper = QStringLiteral("You should be entered the proper attendant");

// The longest networked number.
constexpr int kMostNetDigits = 16;

// The nation whose system attendant is its reception.
constexpr uint16_t kReceptionNation = 0x45FF;
const char* const kFurtherNames[] = {"FRONT2", "FRONT3", "FRONT4", "FRONT5"};
// Every edition but the office one makes its attendants service stations.
constexpr EditionSet kServiceStationEditions = kAllEditions & ~kOffice;

} // namespace

TF04_02::TF04_02()
    : ProgrammingScreen({.formName = QStringLiteral("F04_02"),
                         .caption = QStringLiteral("Attendant Assignment"),
                         .pgmText = QStringLiteral("(PGM164)"),
                         .style = WorkerStyle::StopAtFirstRefusal,
                         .clientSize = QSize(226, 230)}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Attendant Assignment (PGM164)"));
    // The system attendant under its heading, the further ones under theirs.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot < 2)
            addTitlePanel(body(), QStringLiteral("Panel_Heading%1").arg(slot + 1),
                          slot == 0 ? QStringLiteral("System Attendant")
                                    : QStringLiteral("Attendant"));
        const QString name =
            slot == 0 ? QStringLiteral("Edit_System_Attd") : QStringLiteral("c%1").arg(slot + 1);
        m_edits[size_t(slot)] = new Edit(nullptr, name);
        m_edits[size_t(slot)]->setFixedWidth(100);
        addFieldRow(body(), QStringLiteral("Panel_Attd%1").arg(slot + 1),
                    QStringLiteral("Station Number"), {m_edits[size_t(slot)]});
        keepUntouched(m_edits[size_t(slot)],
                      [slot] { return slotText(slot, get_sys_main_atd_sta_no(slot)); });
    }
    body()->addStretch(1);
}

QString TF04_02::slotText(int slot, uint16_t value) {
    if (slot > 0 && is_flex_number_defined(value))
        return QString::fromStdString(NetDssCodeText(value));
    return NumberCellText(get_stn_logical_no(value));
}

bool TF04_02::ReadDbImage() {
    for (int slot = 0; slot < kSlots; ++slot)
        showSlot(slot);
    return true;
}

// Every slot is checked before the first is written: a refused attendant leaves the whole list
// as stored.
bool TF04_02::WriteDbImage() {
    Plan plan{};
    for (int slot = 0; slot < kSlots; ++slot)
        if (!planSlot(slot, plan)) return false;
    for (int slot = 0; slot < kSlots; ++slot)
        if (plan[size_t(slot)].write) storeSlot(slot, plan[size_t(slot)].value);
    makeServiceStations();
    return true;
}

// The slot setter takes the word in the image's byte order. The edit shows the slot as stored: a
// networked number that reaches a station here shows as that station's number.
void TF04_02::storeSlot(int slot, uint16_t value) {
    set_sys_main_atd_sta_no(slot, SwapWord(value));
    showSlot(slot);
}

void TF04_02::showSlot(int slot) {
    const uint16_t stored = get_sys_main_atd_sta_no(slot);
    m_shown[size_t(slot)] = {slotText(slot, stored), stored};
    slotEdit(slot)->setText(m_shown[size_t(slot)].text);
}

// A slot that shows what is stored now is untouched, and so is one the user has not typed in that
// still shows what Refresh showed for its word, though another window has renumbered the station
// since.
bool TF04_02::slotUntouched(int slot) const {
    const Edit* edit = slotEdit(slot);
    return untouched(edit, edit->text()) ||
           (!edit->userEdited() &&
            m_shown[size_t(slot)].stillShown(edit->text(), get_sys_main_atd_sta_no(slot)));
}

bool TF04_02::refuseSlot(int slot, const QString& message) {
    dialogs().messageBox(message);
    noteRefusal(slotEdit(slot), message);
    return false;
}

// What the slot holds after the Update, judged against what the slots before it will hold.
bool TF04_02::planSlot(int slot, Plan& plan) {
    const QString text = slotEdit(slot)->text();
    if (text.isEmpty()) {
        if (slot == 0) return refuseSlot(slot, kNotInOrder);
        for (int later = slot + 1; later < kSlots; ++later)
            if (!slotEdit(later)->text().isEmpty()) return refuseSlot(slot, kNotInOrder);
        // A slot shown blank over an attendant (a port without a number, a word that names
        // none) is refused until it is emptied or replaced: only an empty slot shows so.
        if (get_sys_main_atd_sta_no(slot) != 0 && slotUntouched(slot))
            return refuseSlot(slot, kNotProper);
        plan[size_t(slot)] = {0, true};
        return true;
    }
    // A station a slot keeps or takes, however its text came to name it: one an earlier slot
    // holds, or one shown by a number no text names (0xFFFF), is no proper attendant, so that
    // what one Update accepts the next accepts too.
    const auto properStation = [slot, &plan](uint16_t port) {
        for (int earlier = 0; earlier < slot; ++earlier)
            if (plan[size_t(earlier)].value == port) return false;
        return NamedStation(port);
    };
    const uint16_t stored = get_sys_main_atd_sta_no(slot);
    plan[size_t(slot)] = {stored, false};
    // An untouched attendant keeps its word, whatever station now carries its number.
    if (slotUntouched(slot)) {
        if (IsStationPort(stored) && !properStation(stored)) return refuseSlot(slot, kNotProper);
        return true;
    }
    if (text.size() > kMostNetDigits) return refuseSlot(slot, kNotProper);
    const std::string chars = text.toStdString();
    // The station that holds the number now, looked up strictly: also where the sorted index of
    // the file lags behind its numbers. A longer text is never a station number, though its
    // first four digits may be one.
    const auto port = uint16_t(StationPortOf(text));
    if (port) {
        if (port == stored) return properStation(port) ? true : refuseSlot(slot, kNotProper);
        // Only a keyset of the first type becomes a new attendant.
        if (get_stn_type(port) != 0 || !properStation(port)) return refuseSlot(slot, kNotProper);
        plan[size_t(slot)] = {port, true};
        return true;
    }
    // The system attendant is a local station.
    if (slot == 0 || !is_digit_chars(chars.data(), int(chars.size())))
        return refuseSlot(slot, kNotProper);
    // A networked number that reaches a station here names that station.
    const uint16_t reached = PortOfNetDssText(chars);
    if (IsStationPort(reached)) {
        if (!properStation(reached)) return refuseSlot(slot, kNotProper);
        plan[size_t(slot)] = {reached, true};
        return true;
    }
    const uint16_t code = NetDssCodeOfText(chars);
    if (code == 0 || !is_flex_number_defined(code)) return refuseSlot(slot, kNotProper);
    plan[size_t(slot)] = {code, true};
    return true;
}

// Every local attendant becomes a hotel service station, unchanged ones too, so that a file set
// up on the switch itself gets the same attendants' attributes.
void TF04_02::makeServiceStations() {
    if (!inEditions(kServiceStationEditions, activeEdition()) || !mainForm) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        const uint16_t value = get_sys_main_atd_sta_no(slot);
        if (!IsStationPort(value)) continue;
        std::string name;
        if (slot > 0)
            name = kFurtherNames[slot - 1];
        else
            name = get_sys_nation_code() == kReceptionNation ? "RECEPTION" : "FRONT-DESK";
        MakeServiceStation(mainForm->reporter(), value, name);
    }
}

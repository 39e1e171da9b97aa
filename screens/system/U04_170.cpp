#include "screens/system/U04_170.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr uint16_t kCoLineBit = 0x8000;
const QString kModemStationError = QStringLiteral("Station Number Error");
const QString kCoError = QStringLiteral("CO Number Error");

// The older KAZU edition refuses an empty edit: the device cannot be cleared there.
const PerEdition<bool> kEmptyClears{{true, true, true, true, false}};

bool isCoLine(uint16_t modem) { return (modem & kCoLineBit) != 0; }

// The text Refresh shows in the edit of a kind for the stored word: empty for the other kind, a
// line beyond the edition's and a port without a number.
QString shownText(bool co) {
    const uint16_t modem = get_sys_modem();
    if (co != isCoLine(modem)) return {};
    if (!co) return NumberCellText(get_stn_logical_no(modem));
    const int line = modem & ~kCoLineBit;
    return line >= 1 && line <= NO_OF_COLS() ? QString::number(line) : QString();
}

} // namespace

TF04_170::TF04_170()
    : ProgrammingScreen({.formName = QStringLiteral("F04_170"),
                         .caption = QStringLiteral("Modem"),
                         .pgmText = QStringLiteral("(PGM170)"),
                         .clientSize = QSize(227, 118),
                         .border = Form::Single,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral("  Modem Associate Device (PGM170)"));
    auto* group = add<GroupBox>(body(), QStringLiteral("RadioGroup1"));
    auto* grid = new QGridLayout(group);
    m_sta = new RadioButton(group, QStringLiteral("Radio_Sta"), QStringLiteral("STA"));
    m_co = new RadioButton(group, QStringLiteral("Radio_Co"), QStringLiteral("CO"));
    m_staEdit = new Edit(group, QStringLiteral("Edit_Modem_Sta"));
    m_staEdit->setMaxLength(4);
    m_coEdit = new Edit(group, QStringLiteral("Edit_Modem_Co"));
    m_coEdit->setMaxLength(3);
    grid->addWidget(m_sta, 0, 0);
    grid->addWidget(m_staEdit, 0, 1);
    grid->addWidget(m_co, 1, 0);
    grid->addWidget(m_coEdit, 1, 1);
    body()->addStretch(1);
    enableChosenEdit();
    m_sta->onClick([this] { Radio_StaClick(); });
    m_co->onClick([this] { Radio_CoClick(); });
    keepUntouched(m_staEdit, [] { return shownText(false); });
    keepUntouched(m_coEdit, [] { return shownText(true); });
}

void TF04_170::Radio_StaClick() {
    m_staEdit->setText(QString());
    m_coEdit->setText(QString());
    enableChosenEdit();
}

// Only the edit of the chosen kind is written: the other takes no input, nor do both while
// neither kind is chosen.
void TF04_170::enableChosenEdit() {
    m_staEdit->setEnabled(m_sta->checked());
    m_coEdit->setEnabled(m_co->checked());
}

void TF04_170::Radio_CoClick() { Radio_StaClick(); }

bool TF04_170::ReadDbImage() {
    // The stored kind's radio button, then each edit's text (empty for the other kind).
    const uint16_t modem = get_sys_modem();
    (isCoLine(modem) ? m_co : m_sta)->setChecked(true);
    m_staEdit->setText(shownText(false));
    m_coEdit->setText(shownText(true));
    // After "Update OK" the kind the last Refresh showed still stands for its word where the
    // Update wrote the other kind; where it wrote that kind, for the word stored now.
    if (!showingStored() || m_shown.word < 0 || isCoLine(uint16_t(m_shown.word)) == isCoLine(modem))
        m_shown = {shownText(isCoLine(modem)), modem};
    enableChosenEdit();
    return true;
}

bool TF04_170::WriteDbImage() {
    const bool co = !m_sta->checked();
    Edit* edit = co ? m_coEdit : m_staEdit;
    // The kind Refresh showed, with its edit not typed in and showing what Refresh showed, stands
    // for the word Refresh showed, also after this window wrote another kind since: it is written
    // again, or kept, though another window has renumbered the station since. A choice that
    // shows the stored word keeps it. A word no text can name (a port without a number, a word
    // beyond the edition's ports or lines) is refused until the edit is emptied or replaced.
    const uint16_t modem = get_sys_modem();
    const QString text = edit->text();
    const auto refreshed = uint16_t(m_shown.word);
    const bool asShown = m_shown.word >= 0 && co == isCoLine(refreshed) && !edit->userEdited() &&
                         text == m_shown.text;
    if (asShown || (co == isCoLine(modem) && untouched(edit, text))) {
        const uint16_t shown = asShown ? refreshed : modem;
        // A port is named by its number, one without (0xFFFF) by none.
        const bool named =
            co ? !text.isEmpty() || shown == kCoLineBit : shown == 0 || NamedStation(shown);
        if (!named) {
            refuse(edit, co ? kCoError : kModemStationError);
            return false;
        }
        if (shown != modem) set_sys_modem(shown);
        return true;
    }
    return co ? writeCoLine() : writeStation();
}

bool TF04_170::writeStation() {
    const QString text = m_staEdit->text();
    if (text.isEmpty() && kEmptyClears()) {
        set_sys_modem(0);
        return true;
    }
    const int port = StationPortOf(text);
    if (!port) {
        refuse(m_staEdit, kModemStationError);
        return false;
    }
    set_sys_modem(uint16_t(port));
    return true;
}

bool TF04_170::writeCoLine() {
    const QString text = m_coEdit->text();
    if (text.isEmpty() && kEmptyClears()) {
        set_sys_modem(kCoLineBit);
        return true;
    }
    const std::optional<int> line = DecimalValue(text);
    if (!line || *line < 1 || *line > NO_OF_COLS()) {
        refuse(m_coEdit, kCoError);
        return false;
    }
    set_sys_modem(uint16_t(kCoLineBit | *line));
    return true;
}

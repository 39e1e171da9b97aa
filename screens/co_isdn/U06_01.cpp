#include "screens/co_isdn/U06_01.h"

#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/dialDigits.h"
#include "shell/listedStations.h"
#include "shell/messageLog.h"

#include <string>

namespace {

enum IsdnSpecial { CoAtdCode = 1, IntAccessCode, AreaCode, PrefixCode, PcStation };

constexpr int kAdviceOfChargeList = 18;
constexpr int kAdviceOfChargeItems = 7;

// clang-format off
constexpr FieldBinding kIsdnFields[] = {
    bindField<get_sys_advice_of_charge, set_sys_advice_of_charge>("ComboBox_sysAdviceOfCharge", 0, kAdviceOfChargeItems - 1, ""),
    specialField("Edit_sysCoAtdCode", CoAtdCode, "CO ATD Code error"),
    bindField<get_sys_cli_print_to_serial, set_sys_cli_print_to_serial>("CheckBox_sysCliPrintBit", 0, 1, ""),
    specialField("Edit_sysIntAccessCode", IntAccessCode, "Internal Access Code error"),
    specialField("Edit_sysAreaCode", AreaCode, "My Area Code error"),
    specialField("Edit_sysPrefixCode", PrefixCode, "My Area Prefix Code error"),
    bindField<get_sys_maintain_did_name, set_sys_maintain_did_name>("CheckBox_sysDidNameMaintainBit", 0, 1, ""),
    specialField("Edit_PCStation", PcStation, "PC Application Station error"),
};
// clang-format on

// One row of the form: its panel's caption, its control, and the hint beside it.
struct IsdnRow {
    const char* caption;
    const char* control;
    int maxLength; // 0: a check box or the combo box
    const char* hint;
};
constexpr IsdnRow kIsdnRows[] = {
    {"  Advice of Charge ", "ComboBox_sysAdviceOfCharge", 0, ""},
    {"  CO ATD Code ", "Edit_sysCoAtdCode", 2, "Max 2 Digits"},
    {"  Internal Access Code", "Edit_sysIntAccessCode", 4, "Max 4 Digits"},
    {"  CLI Print To Serial ", "CheckBox_sysCliPrintBit", 0, ""},
    {"  My Area Code", "Edit_sysAreaCode", 6, "Max 6 Digits"},
    {"  My Area Prefix Code", "Edit_sysPrefixCode", 4, "Max 4 Digits"},
    {"  Maintain DID Name", "CheckBox_sysDidNameMaintainBit", 0, ""},
    {"  PC Application Station", "Edit_PCStation", 4, ""},
};

// The dial-digit fields: the internal access code, and the area code, whose last three bytes
// take no digit of a typed text.
constexpr DialDigitField kIntAccessCode{2, 4};
constexpr DialDigitField kAreaCode{6, 6};

DialDigitField digitFieldOf(int special) {
    return special == AreaCode ? kAreaCode : kIntAccessCode;
}

std::string storedIsdnDigits(int special) {
    return special == AreaCode ? get_sys_area_code() : get_sys_int_access_code();
}

// What an edit of a code shows: the number's digits, nothing for an empty one.
QString isdnCodeText(int special) {
    switch (special) {
    case CoAtdCode:
    case PrefixCode: {
        const uint16_t code = special == CoAtdCode ? get_sys_co_atd_code() : get_sys_prefix_code();
        return code ? QString::fromStdString(number_code_to_text(code)) : QString();
    }
    default:
        return DialDigitsText(storedIsdnDigits(special), digitFieldOf(special));
    }
}

// The PC application station's number as stored; "...." when it names no numbered port.
QString pcStationText() {
    return QString::fromStdString(
        number_code_to_text(get_stn_logical_no(get_sys_pcapp_dest_stn())));
}

} // namespace

TF06_01::TF06_01()
    : ProgrammingScreen({.formName = QStringLiteral("F06_01"),
                         .caption = QStringLiteral("ISDN Attributes"),
                         .pgmText = QStringLiteral("(PGM200)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(256, 269),
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    updateButton()->setCaption(QStringLiteral("Update"));
    addTitlePanel(body(), QStringLiteral("Panel_Title"),
                  QStringLiteral("ISDN Attributes (PGM200)"));
    int n = 0;
    for (const IsdnRow& row : kIsdnRows) {
        const QString name = QString::fromLatin1(row.control);
        QWidget* control = nullptr;
        if (name.startsWith(QLatin1String("ComboBox"))) {
            auto* combo = new ComboBox(nullptr, name, ComboBox::DropDownList);
            combo->setFixedWidth(130);
            control = combo;
        } else if (name.startsWith(QLatin1String("CheckBox"))) {
            auto* box = new CheckBox(nullptr, name);
            box->setFixedWidth(16);
            control = box;
        } else {
            auto* edit = new Edit(nullptr, name);
            edit->setMaxLength(row.maxLength);
            edit->setFixedWidth(6 + 8 * row.maxLength);
            control = edit;
        }
        auto* hint = new Label(nullptr, QStringLiteral("Label_Hint%1").arg(++n),
                               QString::fromLatin1(row.hint));
        // The hint's own width: the captions beside it need the rest of the designed width.
        hint->setFixedWidth(*row.hint ? hint->fontMetrics().horizontalAdvance(hint->text()) : 0);
        addFieldRow(body(), QStringLiteral("Panel%1").arg(n), QString::fromLatin1(row.caption),
                    {control, hint})
            ->layout()
            ->setSpacing(1);
    }
    body()->addStretch(1);
    setBindings(kIsdnFields);
    for (const FieldBinding& row : kIsdnFields)
        if (row.kind == FieldKind::Special && row.special != PcStation)
            keepUntouched(component<Edit>(QString::fromLatin1(row.control)),
                          [special = row.special] { return isdnCodeText(special); });
}

// The form is designed with six items; the list's first seven rows replace them.
void TF06_01::fillFixed() {
    auto* combo = component<ComboBox>(QStringLiteral("ComboBox_sysAdviceOfCharge"));
    QStringList items;
    const auto rows = ValueList(kAdviceOfChargeList);
    for (int i = 0; i < kAdviceOfChargeItems && i < int(rows.size()); ++i)
        items << QString::fromLatin1(rows[i].label.data(), int(rows[i].label.size()));
    combo->setItems(items);
}

void TF06_01::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    if (row.special == PcStation) m_pcStation = {pcStationText(), get_sys_pcapp_dest_stn()};
    edit->setText(row.special == PcStation ? m_pcStation.number : isdnCodeText(row.special));
}

bool TF06_01::writeSpecial(const FieldBinding& row) {
    if (row.special == PcStation) return writePcStation(row);
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const std::string text = edit->text().toStdString();
    const bool numberCode = row.special == CoAtdCode || row.special == PrefixCode;
    const int most = numberCode ? 4 : digitFieldOf(row.special).digits;
    if (int(text.size()) > most || !IsDialBuffer(text.data(), int(text.size()))) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    // An untouched code keeps its bytes, the ones after its end mark included, but one shown
    // blank over them is refused; an edit the user emptied clears them.
    if (untouched(edit, edit->text())) {
        if (numberCode || !ShownBlankOverDigits(edit->text(), storedIsdnDigits(row.special)))
            return true;
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (numberCode) {
        const uint16_t code = text_to_number_code(text);
        if (row.special == CoAtdCode)
            set_sys_co_atd_code(code);
        else
            set_sys_prefix_code(code);
        return true;
    }
    const std::string bytes = DialDigitsBytes(edit->text(), digitFieldOf(row.special));
    if (row.special == AreaCode)
        set_sys_area_code(bytes);
    else
        set_sys_int_access_code(bytes);
    return true;
}

// The station is named by its number; an empty number names none. While the edit shows what
// Refresh showed it names the port Refresh showed, however another window renumbered the stations
// since, and a stored port that names no station stays as it is.
bool TF06_01::writePcStation(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const QString text = edit->text();
    const bool noNumber = text.isEmpty() || text == kEmptyNumber;
    const bool shown = text == m_pcStation.number && !userEmptied(edit);
    // An emptied edit keeps such a port and shows it again as Refresh does.
    if (noNumber && (shown || pcStationText() == kEmptyNumber)) {
        edit->setText(kEmptyNumber);
        return true;
    }
    const int port = noNumber ? 0 : PortOfShownNumber(m_pcStation, text);
    if (!IsStationPort(port) || is_stn_icmbox_or_fudx(port)) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    // The number shown keeps its port, though a higher port may carry the same number.
    if (!shown) set_sys_pcapp_dest_stn(uint16_t(port));
    m_pcStation = {text, port};
    return true;
}

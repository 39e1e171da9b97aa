#include "screens/co_isdn/U06_05.h"

#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"
#include "shell/repeatedRows.h"

#include <QHBoxLayout>

#include <optional>
#include <string>

namespace {

enum PrefixColumn {
    PrefixIndexCol,
    PrefixCodeCol,
    PrefixMinCol,
    PrefixMaxCol,
    PrefixSendingCol,
    PrefixTypeCol,
    PrefixPlanCol
};

constexpr int kTables = kPrefixTables;
constexpr int kPrefixTableEntries = kPrefixEntries;
constexpr int kGridRowsAtOpen = 250;
constexpr int kPrefixCodeDigits = 8;
constexpr int kMaxDigitCount = 30;
constexpr int kCodeItems = 7; // codes 0..6 of the two lists
constexpr int kPrefixTypeList = 27;
constexpr int kPlanList = 28;
const QString kPrefixOn = QStringLiteral("ON");
const QString kPrefixOff = QStringLiteral("OFF");
// What a prefix holds besides digits: the pause P and the codes D and F.
constexpr char kPrefixChars[] = "D#*PF";

QString prefixCodeText(int table, int entry) {
    return QString::fromStdString(pause_digit_string_to_text(
        digitBytes(get_tbl_prefix_code(table, entry)), kPrefixCodeDigits));
}

QStringList listItems(int list) {
    QStringList items;
    const auto rows = ValueList(list);
    for (int i = 0; i < kCodeItems && i < int(rows.size()); ++i)
        items << QString::fromLatin1(rows[i].label.data(), int(rows[i].label.size()));
    return items;
}

QString itemText(const ComboBox* combo, int code) {
    return code < combo->itemCount() ? combo->items().at(code) : QString();
}

// A digit count cell: digits only, at most eight of them.
std::optional<int> digitCount(const QString& text) {
    if (text.size() > 8 || !IsDigitText(text.toStdString())) return std::nullopt;
    return DecimalValue(text);
}

} // namespace

TF06_05::TF06_05()
    : ProgrammingScreen({.formName = QStringLiteral("F06_05"),
                         .caption = QStringLiteral("MSN Table"),
                         .pgmText = QStringLiteral("(PGM205)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(647, 364),
                         .ignoresOldDb = true,
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("ToolButton4"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    updateButton()->setCaption(QStringLiteral("Update"));
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Prefix Code Dial Table (PGM205)"));
    auto* indexRow = new QHBoxLayout;
    indexRow->setContentsMargins(4, 2, 4, 2);
    body()->addLayout(indexRow);
    add<Label>(indexRow, QStringLiteral("Label1"), QStringLiteral("Table Index"));
    m_index = add<ComboBox>(indexRow, QStringLiteral("ComboBox_Index"), ComboBox::DropDownList);
    QStringList tables;
    for (int t = 1; t <= kTables; ++t)
        tables << QString::number(t);
    m_index->setItems(tables);
    m_index->setFixedWidth(60);
    indexRow->addStretch(1);

    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 7, kGridRowsAtOpen);
    m_grid->setFixed(1, 0);
    const int widths[] = {37, 89, 79, 71, 95, 94, 107};
    for (int col = PrefixIndexCol; col <= PrefixPlanCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "Index"},
                       {"Panel3", "Prefix Code\n (Max 8 digis)"},
                       {"Panel4", "Min Range\n(0-30)"},
                       {"Panel5", "Max Range\n(0-30)"},
                       {"Panel6", "Sending Complete"},
                       {"Panel7", "Called Number\nType"},
                       {"Panel8", "Numbering Plan"}});
    body()->addWidget(m_grid, 1);

    auto* sending = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    sending->setItems({kPrefixOff, kPrefixOn});
    auto* type = add<ComboBox>(nullptr, QStringLiteral("ComboBox_Type"), ComboBox::DropDown);
    auto* plan = add<ComboBox>(nullptr, QStringLiteral("ComboBox_Plan"), ComboBox::DropDown);
    int k = 0;
    for (ComboBox* combo : {sending, type, plan})
        m_dropDowns[k++] = std::make_unique<GridDropDown>(m_grid, combo, GridDropDown::OverCell);

    m_index->onChange([this] { ComboBox_IndexChange(); });
    // No table chosen (as the window opens) shows none and says nothing.
    keyedBy([this] { return itemKey(m_index); }, KeyReport());
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
}

TF06_05::~TF06_05() = default;

void TF06_05::fillFixed() {
    component<ComboBox>(QStringLiteral("ComboBox_Type"))->setItems(listItems(kPrefixTypeList));
    component<ComboBox>(QStringLiteral("ComboBox_Plan"))->setItems(listItems(kPlanList));
}

void TF06_05::ComboBox_IndexChange() { RefreshBtnClick(); }

void TF06_05::StringGrid1SelectCell(int col, int row, bool&) {
    if (col >= PrefixSendingCol) m_dropDowns[col - PrefixSendingCol]->open(col, row);
}

// Nothing happens while no table is chosen, as when the window opens.
bool TF06_05::ReadDbImage() {
    const int table = m_index->itemIndex();
    if (table < 0) return false;
    m_grid->setRowCount(kPrefixTableEntries);
    const auto* type = component<ComboBox>(QStringLiteral("ComboBox_Type"));
    const auto* plan = component<ComboBox>(QStringLiteral("ComboBox_Plan"));
    for (int entry = 0; entry < kPrefixTableEntries; ++entry) {
        m_grid->setCell(PrefixIndexCol, entry, QString::number(entry + 1));
        m_grid->setCell(PrefixCodeCol, entry, prefixCodeText(table, entry));
        m_grid->setCell(PrefixMinCol, entry, QString::number(get_tbl_prefix_min_dgt(table, entry)));
        m_grid->setCell(PrefixMaxCol, entry, QString::number(get_tbl_prefix_max_dgt(table, entry)));
        m_grid->setCell(PrefixSendingCol, entry,
                        get_tbl_prefix_sending_complete(table, entry) ? kPrefixOn : kPrefixOff);
        m_grid->setCell(PrefixTypeCol, entry,
                        itemText(type, get_tbl_prefix_type_of_number(table, entry)));
        m_grid->setCell(PrefixPlanCol, entry,
                        itemText(plan, get_tbl_prefix_numbering_plan(table, entry)));
    }
    m_grid->setCol(PrefixMinCol);
    m_grid->setFocus();
    return true;
}

bool TF06_05::WriteDbImage() {
    const int table = m_index->itemIndex();
    if (table < 0) return false;
    const std::vector<bool> repeated = repeatedPrefixes(table);
    for (int entry = 0; entry < kPrefixTableEntries; ++entry) {
        writePrefix(table, entry, repeated[size_t(entry)]);
        writeDigitCount(table, entry, PrefixMinCol);
        writeDigitCount(table, entry, PrefixMaxCol);
        writeSendingComplete(table, entry);
        writeCode(table, entry, PrefixTypeCol);
        writeCode(table, entry, PrefixPlanCol);
    }
    return true;
}

// " Idx" and the entry number 1..50 before the error, which begins with ": ".
void TF06_05::refuseEntry(int entry, int col, const char* error) {
    refuseCell(m_grid, col, entry,
               QStringLiteral("Idx%1").arg(entry + 1) + QString::fromLatin1(error));
}

// The prefix of each row as Update takes it, in upper case, and whether it shows what is stored.
bool TF06_05::prefixKept(int table, int entry) const {
    return m_grid->cell(PrefixCodeCol, entry).toUpper() == prefixCodeText(table, entry) &&
           !userEmptied(m_grid, PrefixCodeCol, entry);
}

// A table holds a prefix once: the rows that repeat one are refused, those left as stored
// included.
std::vector<bool> TF06_05::repeatedPrefixes(int table) const {
    std::vector<ListedKey> prefixes;
    for (int entry = 0; entry < kPrefixTableEntries; ++entry)
        prefixes.push_back(
            {m_grid->cell(PrefixCodeCol, entry).toUpper(), prefixKept(table, entry)});
    return RepeatedRows(prefixes);
}

// Taken in upper case. A wrong prefix keeps its cell as typed: emptied, the next Update would
// clear the entry. A repeated prefix, and one another entry of the table holds, is refused and
// keeps its cell; a prefix left as it was is not written again (one shown blank over stored
// digits is refused), and one the user emptied clears the entry's bytes.
void TF06_05::writePrefix(int table, int entry, bool repeated) {
    const QString text = m_grid->cell(PrefixCodeCol, entry).toUpper();
    const std::string chars = text.toStdString();
    const char* error = nullptr;
    if (text.size() > kPrefixCodeDigits)
        error = ": Prefix Max digit length error";
    else if (!text.isEmpty() && !IsDigitsOrInSet(chars.data(), int(chars.size()), kPrefixChars, 5))
        error = ": Prefix Digit error";
    else if (repeated)
        error = ": Prefix Digit error";
    // A prefix shown blank over stored digits names none: refused until emptied or replaced.
    else if (prefixKept(table, entry) &&
             ShownBlankOverDigits(text, get_tbl_prefix_code(table, entry)))
        error = ": Prefix Digit error";
    if (error) {
        refuseEntry(entry, PrefixCodeCol, error);
        return;
    }
    if (!prefixKept(table, entry)) {
        std::string bytes(kPrefixCodeDigits / 2, '\0');
        text_to_pause_digit_string(chars, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                                   int(chars.size()));
        if (!set_tbl_prefix_code(table, entry, bytes)) {
            refuseEntry(entry, PrefixCodeCol, ": Prefix Digit error");
            return;
        }
    }
    // Letters typed in lower case show as the upper case they are stored in.
    m_grid->setCell(PrefixCodeCol, entry, prefixCodeText(table, entry));
}

void TF06_05::writeDigitCount(int table, int entry, int col) {
    const bool min = col == PrefixMinCol;
    const std::optional<int> count = digitCount(m_grid->cell(col, entry));
    if (!count) {
        refuseEntry(entry, col,
                    min ? ": Prefix Min Range Digit error" : ": Prefix Max Range Digit error");
        return;
    }
    if (*count > kMaxDigitCount) {
        refuseEntry(entry, col, min ? ": Prefix Min Range error" : ": Prefix Max Range error");
        return;
    }
    if (min)
        set_tbl_prefix_min_dgt(table, entry, uint8_t(*count));
    else
        set_tbl_prefix_max_dgt(table, entry, uint8_t(*count));
}

void TF06_05::writeSendingComplete(int table, int entry) {
    const QString text = m_grid->cell(PrefixSendingCol, entry);
    if (text != kPrefixOn && text != kPrefixOff) {
        refuseEntry(entry, PrefixSendingCol, ": Prefix Sending Complete error");
        return;
    }
    set_tbl_prefix_sending_complete(table, entry, text == kPrefixOn ? 1 : 0);
}

// The text must be one of the seven items, letter case included.
void TF06_05::writeCode(int table, int entry, int col) {
    const bool type = col == PrefixTypeCol;
    const QString text = m_grid->cell(col, entry);
    const uint8_t code =
        text.isEmpty() ? 255
                       : FindValueListCode(type ? kPrefixTypeList : kPlanList, text.toStdString());
    if (code >= kCodeItems) {
        refuseEntry(entry, col,
                    type ? ": Prefix Called Number Type error" : ": Prefix Numbering Plan error");
        return;
    }
    if (type)
        set_tbl_prefix_type_of_number(table, entry, code);
    else
        set_tbl_prefix_numbering_plan(table, entry, code);
}

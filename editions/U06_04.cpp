/*
 * Shows the ISDN system attributes in a two-column grid, with names on the left and values on the
 * right. The constructor builds the grid, puts the four TEI check boxes in the first value cell
 * and attaches drop-downs to the service-type and B-channel rows. fillFixed writes the names and
 * the drop-down items, and ReadDbImage sets the check boxes and then calls fillValues for the
 * other cells. WriteDbImage finds each row by the text in its name cell, so fillFixed must have
 * run before a write. fillValues is also given to keepUntouched, and writeCode checks untouched
 * before it stores a code.
 */
#include "editions/U06_04.h"

#include "dbimage/isdnSystem.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/mainForm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

namespace {

// These values are both the grid's column numbers and the indexes into the constructor's widths
// array.
enum Column { NameCol, ValueCol };
// The 15 rows are the TEI row (0), the service row (1), the B-channel row (4) and the twelve code
// rows at 2, 3 and 5..14.
constexpr int kRows = 15;
constexpr int kRowHeight = 18;
// These are indexes into the 29 value lists, used by ValueList, FindValueListRow and
// FindValueListCode.
constexpr int kServiceTypeList = 1;
constexpr int kBChannelList = 19;
// Hold and retrieve signalling is service type 1.
constexpr int kHoldRetrieveType = 1;

// fillFixed writes these texts as the row names, and WriteDbImage uses the same texts to tell the
// rows apart. Changing one changes both the name shown and the match.
const QString kTeiRow = QStringLiteral("TEI Type(OFF:Auto)");
const QString kServiceRow = QStringLiteral("Service Type : Hold/Retrieve");
const QString kBChannelRow = QStringLiteral("B-Channel Sel Type");
// B-channel row 4 sits between code rows 3 and 5, so the code rows carry their own row numbers in
// kCodeRows.
constexpr int kTeiRowIndex = 0;
constexpr int kServiceRowIndex = 1;
constexpr int kBChannelRowIndex = 4;

// The code rows by name, with the accessors of their fields.
struct CodeRow {
    // This is written in the name column and found again by codeRowNamed.
    const char* name;
    int row;
    // get reads the stored code's bytes; set is given the cell's Latin-1 text, which may be empty.
    std::string (*get)();
    void (*set)(const std::string&);
};
// clang-format off
constexpr CodeRow kCodeRows[] = {
    {"Hold Code",               2,  get_isdn_hold_code,               set_isdn_hold_code},
    {"Retrieve Code",           3,  get_isdn_retrieve_code,           set_isdn_retrieve_code},
    {"Barring Up Code",         5,  get_isdn_barring_up_code,         set_isdn_barring_up_code},
    {"Barring Down Code",       6,  get_isdn_barring_down_code,       set_isdn_barring_down_code},
    {"CFU Active Code",         7,  get_isdn_cfu_active_code,         set_isdn_cfu_active_code},
    {"CFU Deactive Code",       8,  get_isdn_cfu_deactive_code,       set_isdn_cfu_deactive_code},
    {"Memo-Tel Normal Code",    9,  get_isdn_memo_tel_normal_code,    set_isdn_memo_tel_normal_code},
    {"Memo-Tel No Answer Code", 10, get_isdn_memo_tel_no_answer_code, set_isdn_memo_tel_no_answer_code},
    {"Memo-Tel LNR Code",       11, get_isdn_memo_tel_lnr_code,       set_isdn_memo_tel_lnr_code},
    {"Memo-Tel Nego Code",      12, get_isdn_memo_tel_nego_code,      set_isdn_memo_tel_nego_code},
    {"Memo-Tel Retrieve Code",  13, get_isdn_memo_tel_retrieve_code,  set_isdn_memo_tel_retrieve_code},
    {"Memo-Tel Deactive Code",  14, get_isdn_memo_tel_deactive_code,  set_isdn_memo_tel_deactive_code},
};
// clang-format on

const CodeRow* codeRowNamed(const QString& name) {
    // A linear search over the twelve rows. It returns nullptr for the TEI, service and B-channel
    // names, and writeCode then treats the row as not refused.
    for (const CodeRow& code : kCodeRows)
        if (name == QLatin1String(code.name)) return &code;
    return nullptr;
}

// The labelled rows of a value list, in order.
QStringList listTexts(int list) {
    // Rows without a label are skipped, so an item's position can differ from its list row. The
    // choice is matched back by text, not by position.
    QStringList texts;
    for (const ValueListRow& row : ValueList(list))
        if (!row.label.empty())
            texts << QString::fromLatin1(row.label.data(), qsizetype(row.label.size()));
    return texts;
}

// The label of a code; empty when no labelled row holds it.
QString listText(int list, uint8_t code) {
    // -1 gives an empty cell. Otherwise the result is the label of the first row that holds the
    // code, and that label is itself empty for a row without one.
    const int row = FindValueListRow(list, code);
    if (row < 0) return {};
    const std::string_view label = ValueList(list)[size_t(row)].label;
    return QString::fromLatin1(label.data(), qsizetype(label.size()));
}

// A code as the cell shows it: its characters up to the first zero byte, at most ten.
QString codeText(const std::string& bytes) { return StoredText(bytes.substr(0, kIsdnCodeLength)); }

} // namespace

TF06_04::TF06_04()
    : ProgrammingScreen({.formName = QStringLiteral("F06_04"),
                         .caption = QStringLiteral("ISDN System Attributes"),
                         .pgmText = QStringLiteral("(PGM203)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(361, 445),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    updateButton()->setCaption(QStringLiteral("Update"));
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("ISDN System Attributes (PGM203)"));
    // Each header panel is one pixel wider than its column, for example 220 over the 219-wide name
    // column.
    const int widths[] = {219, 103};
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    add<Panel>(heads, QStringLiteral("Panel7"), QStringLiteral("Attribute Name"))
        ->setFixedWidth(widths[NameCol] + 1);
    add<Panel>(heads, QStringLiteral("Panel2"), QStringLiteral("Attribute Value"))
        ->setFixedWidth(widths[ValueCol] + 1);
    heads->addStretch(1);
    body()->addLayout(heads);

    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid1"), 2, kRows);
    m_grid->setFixed(0, 0);
    for (int col = NameCol; col <= ValueCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(kRowHeight);
    body()->setStretchFactor(m_grid, 1);

    // The TEI settings 1..4 side by side in the first value cell.
    auto* teiBoxes = new QWidget;
    auto* teiRow = new QHBoxLayout(teiBoxes);
    teiRow->setContentsMargins(4, 0, 0, 0);
    // CheckBox1..CheckBox4 are named with i + 1. The index i is the bit number given to
    // get_sys_isdn_tei_type_bit and set_sys_isdn_tei_type_bit.
    for (size_t i = 0; i < m_tei.size(); ++i) {
        m_tei[i] = new CheckBox(teiBoxes, QStringLiteral("CheckBox%1").arg(i + 1));
        teiRow->addWidget(m_tei[i]);
    }
    teiRow->addStretch(1);
    // The widget goes in column ValueCol of row kTeiRowIndex, since setCellWidget takes the column
    // first.
    m_grid->setCellWidget(ValueCol, kTeiRowIndex, teiBoxes);

    // These are created without a parent; their GridDropDown places them over the current cell.
    m_serviceTypes = add<ComboBox>(nullptr, QStringLiteral("ComboBox2"), ComboBox::DropDownList);
    m_bChannels = add<ComboBox>(nullptr, QStringLiteral("ComboBox3"), ComboBox::DropDownList);
    // Its row edits the TEI settings with the check boxes instead.
    auto* teiTypes = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    // It is filled from list 0 and hidden. No member keeps it, so nothing reads it later.
    teiTypes->setItems(listTexts(0));
    teiTypes->hide();
    m_serviceDropDown =
        std::make_unique<GridDropDown>(m_grid, m_serviceTypes, GridDropDown::CurrentCell);
    m_bChannelDropDown =
        std::make_unique<GridDropDown>(m_grid, m_bChannels, GridDropDown::CurrentCell);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    m_grid->onDrawCell(
        [this](int col, int row, CellStyle& style) { StringGrid1DrawCell(col, row, style); });
    // fillValues is handed over here, and writeCode later asks untouched about a code cell.
    keepUntouched(m_grid, [this](StringGrid* grid) { fillValues(grid); });
}

TF06_04::~TF06_04() = default;

void TF06_04::fillFixed() {
    m_serviceTypes->setItems(listTexts(kServiceTypeList));
    m_bChannels->setItems(listTexts(kBChannelList));
    m_grid->setCell(NameCol, kTeiRowIndex, kTeiRow);
    m_grid->setCell(NameCol, kServiceRowIndex, kServiceRow);
    m_grid->setCell(NameCol, kBChannelRowIndex, kBChannelRow);
    for (const CodeRow& code : kCodeRows)
        m_grid->setCell(NameCol, code.row, QString::fromLatin1(code.name));
}

// The names never take the current cell; the drop-downs edit their two rows, the check boxes
// the first, and the codes are typed into their cells.
void TF06_04::StringGrid1SelectCell(int col, int row, bool& canSelect) {
    // The name column can never become the current cell.
    if (col == NameCol) {
        canSelect = false;
        return;
    }
    const bool serviceRow = row == kServiceRowIndex;
    const bool bChannelRow = row == kBChannelRowIndex;
    // The other drop-down is hidden before one opens, so at most one shows. For example, selecting
    // row 1 hides the B-channel drop-down, turns typing off and opens the service drop-down at
    // column 1, row 1.
    if (!serviceRow) m_serviceDropDown->hide();
    if (!bChannelRow) m_bChannelDropDown->hide();
    m_grid->setEditing(row != kTeiRowIndex && !serviceRow && !bChannelRow);
    if (serviceRow) m_serviceDropDown->open(col, row);
    if (bChannelRow) m_bChannelDropDown->open(col, row);
}

void TF06_04::StringGrid1DrawCell(int col, int, CellStyle& style) {
    // Only the name column gets a background; the row does not matter.
    if (col == NameCol) style.background = QColor(213, 244, 239);
}

bool TF06_04::ReadDbImage() {
    // The current cell is put on the value of row 3, the Retrieve Code row.
    m_grid->setCurrentCell(ValueCol, 3);
    for (size_t i = 0; i < m_tei.size(); ++i)
        m_tei[i]->setChecked(get_sys_isdn_tei_type_bit(int(i)) == 1);
    fillValues(m_grid);
    // Reading never fails here.
    return true;
}

void TF06_04::fillValues(StringGrid* grid) const {
    grid->setCell(ValueCol, kServiceRowIndex,
                  listText(kServiceTypeList, get_isdn_service_type(kHoldRetrieveType)));
    grid->setCell(ValueCol, kBChannelRowIndex,
                  listText(kBChannelList, get_sys_isdn_bch_sel_type()));
    for (const CodeRow& code : kCodeRows)
        grid->setCell(ValueCol, code.row, codeText(code.get()));
}

// Row by row, by name; a refused code keeps its stored value and the other rows are still
// written.
bool TF06_04::WriteDbImage() {
    // This goes false when any code row is refused, but the loop still writes every other row.
    bool written = true;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QString name = m_grid->cell(NameCol, row);
        if (name == kTeiRow) {
            for (size_t i = 0; i < m_tei.size(); ++i)
                set_sys_isdn_tei_type_bit(int(i), m_tei[i]->checked() ? 1 : 0);
        } else if (name == kServiceRow) {
            writeChoice(kServiceTypeList, row,
                        [](uint8_t code) { set_isdn_service_type(kHoldRetrieveType, code); });
        } else if (name == kBChannelRow) {
            writeChoice(kBChannelList, row, set_sys_isdn_bch_sel_type);
        } else if (!writeCode(row)) {
            written = false;
        }
    }
    return written;
}

void TF06_04::writeChoice(int list, int row, void (*set)(uint8_t)) {
    const QString text = m_grid->cell(ValueCol, row);
    // Without this return, an empty text would match the first row without a label and store that
    // row's code.
    if (text.isEmpty()) return;
    const uint8_t code = FindValueListCode(list, text.toStdString());
    // 255 means no whole label matched the text, and the stored field is left unchanged.
    if (code != 255) set(code);
}

// The code is checked as dial digits of at most ten characters, its messages naming the row; an
// empty code is ten zero bytes. A code that shows what is stored keeps its stored bytes.
bool TF06_04::writeCode(int row) {
    const QString name = m_grid->cell(NameCol, row);
    const CodeRow* code = codeRowNamed(name);
    // A row that is not a code row has nothing to check and counts as written.
    if (!code) return true;
    const std::string text = m_grid->cell(ValueCol, row).toLatin1().toStdString();
    if (!text.empty()) {
        // The message label is the program number plus the row's name, for example "203 Hold
        // Code".
        const std::string label = "203 " + name.toStdString();
        // Without a main form there is no reporter, and the code is refused as though it were
        // invalid.
        if (!mainForm ||
            !ValidateDigitInput(mainForm->reporter(), text, kIsdnCodeLength, kDialDigits, label)) {
            // The refusal is recorded against the cell with its label, and the stored code stays
            // as it was.
            noteRefusal(m_grid, QString::fromStdString(label), ValueCol, row);
            return false;
        }
    }
    // A cell that still shows what fillValues put there is not stored again, so the stored bytes
    // are kept.
    if (!untouched(m_grid, ValueCol, row)) code->set(text);
    return true;
}

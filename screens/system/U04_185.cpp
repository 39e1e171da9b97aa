/*
 * Edits the caller-ID unit's settings in the CID record: usage, name display, serial port, the
 * type II and fast flags, and one CO line per index shown in a two-column grid. ReadDbImage fills
 * the controls and grid from the record, and WriteDbImage writes them back, refusing cells and a
 * port choice it cannot store. A hidden range panel, opened by CO Range, fills a run of grid rows
 * with consecutive CO numbers. It changes only the grid, so nothing reaches the record until
 * Update. The grid's current row sets the panel's start index, which the older KAZU edition leaves
 * out.
 */
#include "screens/system/U04_185.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/cidRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/stringGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

// Column 0 holds the fixed index numbers and column 1 the editable CO line. Row 0 is the header,
// so index i sits in row i + 1.
enum WazxColumn { WazxIndexCol, WazxCoCol };

// Shown for a CO of 0. WriteDbImage reads it back as 0, and an empty cell too.
const QString kNot = QStringLiteral("Not");
// Always item 0 of the port list; choosing it stores kCidNoPort.
const QString kNoPort = QStringLiteral("N/A");
const QString kWazxRangeError = QStringLiteral("CO number Error");

// The port numbers the port list offers; every number of the table where none are given.
const PerEdition<std::vector<int>> kListedPorts{{{{1, 2, 4, 5}, {1, 2, 4, 5}, {1, 2}, {}, {}}}};
// The office and older KAZU forms show the stored port without letting it change.
const PerEdition<bool> kPortFixed{{false, false, false, true, true}};

bool olderWazxForm() { return activeEdition() == Edition::OKAZU; }

// Both the list's items and the match from a stored id back to an item go through this name, so a
// port is found only if both sides spell it the same way.
QString portName(int number) { return QString::fromLatin1(CommPortName(uint16_t(number))); }

} // namespace

TF04_185::TF04_185()
    : ProgrammingScreen({.formName = QStringLiteral("F04_185"),
                         .caption = QStringLiteral("WAZX Setting"),
                         .pgmText = QStringLiteral("(PGM185)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(384, 375),
                         .border = Form::Single}) {
    addTitlePanel(body(), QStringLiteral("PGM185_Title"),
                  QStringLiteral("  WAZX Setting (PGM185)"));
    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);

    auto* fields = new QVBoxLayout;
    fields->setSpacing(1);
    columns->addLayout(fields, 1);
    m_usage = add<CheckBox>(nullptr, QStringLiteral("CheckBox_Wazx_usage"));
    addFieldRow(fields, QStringLiteral("Panel_Usage"), QStringLiteral("  WAZX Usage"), {m_usage});
    m_nameDisplay =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_Name_Display"), ComboBox::DropDownList);
    m_nameDisplay->setFixedWidth(70);
    addFieldRow(fields, QStringLiteral("Panel_NameDisplay"), QStringLiteral("  WAZX Name Display"),
                {m_nameDisplay});
    m_port = add<ComboBox>(nullptr, QStringLiteral("ComboBox_Port_Select"), ComboBox::DropDownList);
    m_port->setFixedWidth(100);
    addFieldRow(fields, QStringLiteral("Panel_Port"), QStringLiteral("  Serial Port Select"),
                {m_port});
    m_usageII = add<CheckBox>(nullptr, QStringLiteral("CheckBox_Wazx_usage_II"));
    addFieldRow(fields, QStringLiteral("Panel_UsageII"), QStringLiteral("  WAZX Usage Type II"),
                {m_usageII});
    m_fastCid = add<CheckBox>(nullptr, QStringLiteral("CheckBox_FastCID"));
    addFieldRow(fields, QStringLiteral("Panel_FastCid"), QStringLiteral("  Fast CID Mode"),
                {m_fastCid});
    auto* init =
        add<Button>(fields, QStringLiteral("InitBtn"), QStringLiteral("Initialize CID All Data"));
    init->onClick([this] { InitBtnClick(); });
    add<Button>(fields, QStringLiteral("CoRangeBtn"), QStringLiteral("CO Range"))->onClick([this] {
        CoRangeBtnClick();
    });

    // The range panel.
    m_range = add<Panel>(fields, QStringLiteral("Panel5"));
    auto* range = new QGridLayout(m_range);
    range->setContentsMargins(4, 4, 4, 4);
    // Without this edit, m_startIndex stays null and a range always fills from index 0.
    if (!olderWazxForm()) {
        range->addWidget(
            new Label(m_range, QStringLiteral("Label_StartIndex"), QStringLiteral("Start Index")),
            0, 0, 1, 3);
        m_startIndex = new Edit(m_range, QStringLiteral("Edit_Start_Index"));
        m_startIndex->setReadOnly(true);
        range->addWidget(m_startIndex, 1, 0);
    }
    range->addWidget(
        new Label(m_range, QStringLiteral("Label_CoRange"), QStringLiteral("Set CO Range")), 2, 0,
        1, 3);
    m_startCo = new Edit(m_range, QStringLiteral("Edit_Start_Co"));
    m_endCo = new Edit(m_range, QStringLiteral("Edit_End_Co"));
    range->addWidget(m_startCo, 3, 0);
    range->addWidget(new Label(m_range, QStringLiteral("Label_Dash"), QStringLiteral("-")), 3, 1);
    range->addWidget(m_endCo, 3, 2);
    auto* ok = new Button(m_range, QStringLiteral("Button1"), QStringLiteral("OK"));
    auto* close = new Button(m_range, QStringLiteral("Button2"), QStringLiteral("Close"));
    range->addWidget(ok, 4, 0);
    range->addWidget(close, 4, 2);
    ok->onClick([this] { Button1Click(); });
    close->onClick([this] { Button2Click(); });
    // Hidden until CO Range opens it; OK and Close hide it again.
    m_range->hide();
    fields->addStretch(1);

    auto* coColumn = new QVBoxLayout;
    coColumn->setSpacing(1);
    columns->addLayout(coColumn);
    add<Label>(coColumn, QStringLiteral("Label_CoSetting"), QStringLiteral("WAZX CO Setting"));
    m_grid = add<StringGrid>(coColumn, QStringLiteral("StringGrid_Co"), 2, 2);
    m_grid->setFixed(0, 1);
    m_grid->setColWidth(WazxIndexCol, 63);
    m_grid->setColWidth(WazxCoCol, 65);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    m_grid->setTabKeyNavigation(true);
    m_grid->setToolTip(QStringLiteral("0 : Not "));
    m_grid->setFixedWidth(63 + 65 + 2 * m_grid->frameWidth() + 20);
    coColumn->setStretchFactor(m_grid, 1);
    // The handler refuses every cell of the index column, so editing stays in the CO column.
    m_grid->onSelectCell([this](int col, int row, bool& canSelect) {
        StringGrid_CoSelectCell(col, row, canSelect);
    });
    onCreate([this] { FormCreate(); });
}

void TF04_185::FormCreate() {
    // With the port control disabled, writePort leaves the stored port as it is.
    if (kPortFixed()) m_port->setEnabled(false);
}

void TF04_185::fillFixed() {
    m_nameDisplay->setItems({QStringLiteral("TEL"), QStringLiteral("NAME")});
    QStringList ports{kNoPort};
    // An empty list for the edition offers every row of CommPortTable, in table order.
    if (kListedPorts().empty())
        for (const CommPortRow& row : CommPortTable())
            ports << QString::fromLatin1(row.name);
    else
        for (const int number : kListedPorts())
            ports << portName(number);
    m_port->setItems(ports);
    // One header row plus one row per index.
    m_grid->setRowCount(NO_OF_COLS() + 1);
    m_grid->setCell(WazxIndexCol, 0, QStringLiteral("Index"));
    m_grid->setCell(WazxCoCol, 0, QStringLiteral("CO Line"));
    for (int i = 0; i < NO_OF_COLS(); ++i)
        m_grid->setCell(WazxIndexCol, i + 1, QString::number(i));
    // The cursor starts in the CO column, the only one it may take.
    m_grid->setCurrentCell(WazxCoCol, 1);
}

bool TF04_185::ReadDbImage() {
    m_usage->setChecked(get_cid_usage());
    m_nameDisplay->setItemIndex(get_cid_name_display());
    // A port the list does not offer, or an id the port table lacks, leaves no choice.
    const uint8_t port = get_cid_rs_232c_port();
    // Starts at "N/A" when no port is stored and at no choice otherwise; the loop keeps looking
    // only while no item is found. Example: a stored id whose row's name is not in the list gives
    // indexOf -1, so nothing is shown and writePort refuses it on Update.
    int item = port == kCidNoPort ? 0 : -1;
    for (const CommPortRow& row : CommPortTable())
        if (item < 0 && row.id == port) item = int(m_port->items().indexOf(portName(row.number)));
    m_port->setItemIndex(item);
    for (int i = 0; i < NO_OF_COLS(); ++i) {
        const uint16_t co = get_cid_co_num(i);
        m_grid->setCell(WazxCoCol, i + 1, co ? QString::number(co) : kNot);
    }
    m_usageII->setChecked(get_cid_usage_type2());
    m_fastCid->setChecked(get_cid_fast_mode());
    return true;
}

bool TF04_185::WriteDbImage() {
    set_cid_usage(m_usage->checked());
    // With nothing chosen, the stored name display stays.
    if (m_nameDisplay->itemIndex() >= 0) set_cid_name_display(uint8_t(m_nameDisplay->itemIndex()));
    writePort();
    set_cid_usage_type2(m_usageII->checked());
    set_cid_fast_mode(m_fastCid->checked());
    // Only a non-digit cell makes the result false. A number refused for its range leaves the
    // result unchanged.
    bool allDigits = true;
    for (int i = 0; i < NO_OF_COLS(); ++i) {
        const QString text = m_grid->cell(WazxCoCol, i + 1);
        // No line, shown as Refresh shows it.
        if (text.isEmpty() || text == kNot) {
            set_cid_co_num(i, 0);
            m_grid->setCell(WazxCoCol, i + 1, kNot);
            continue;
        }
        if (!IsDigitText(text.toStdString())) {
            refuseCell(m_grid, WazxCoCol, i + 1, QStringLiteral("CO Setting Error"), {}, false);
            allDigits = false;
            continue;
        }
        // A digit text too long for a number is beyond every line.
        const std::optional<int> co = DecimalValue(text);
        // Example with 16 lines: "16" is stored, while "17" is refused and the index keeps its
        // stored line.
        if (!co || *co > NO_OF_COLS()) {
            refuseCell(m_grid, WazxCoCol, i + 1, QStringLiteral("IDX%1:CO Setting Error").arg(i),
                       {}, false);
            continue;
        }
        set_cid_co_num(i, uint16_t(*co));
        // A typed "0" or "00" stores no line and is shown as Not, as Refresh would show it.
        if (*co == 0) m_grid->setCell(WazxCoCol, i + 1, kNot);
    }
    return allDigits;
}

// The chosen port's id. A port the form does not let change keeps it; with nothing chosen, the
// stored port is one the list cannot show, refused until a port or "N/A" is chosen.
void TF04_185::writePort() {
    const int item = m_port->itemIndex();
    // The enabled check comes first, so a fixed port is neither written nor refused.
    if (!m_port->isEnabled()) return;
    if (item < 0) {
        refuse(m_port, {});
        return;
    }
    if (item == 0) {
        set_cid_rs_232c_port(kCidNoPort);
        return;
    }
    // Matches by shown name, because the list holds names only. If no table row's name matches,
    // the stored port stays.
    for (const CommPortRow& row : CommPortTable())
        if (portName(row.number) == m_port->text()) {
            set_cid_rs_232c_port(uint8_t(CommPortIdOfNumber(row.number)));
            return;
        }
}

void TF04_185::InitBtnClick() {
    // Then refreshes the screen so the controls and grid show the cleared record.
    clear_cid_data();
    RefreshBtnClick();
}

// Only the CO column takes the cursor; its row gives the range's start index.
void TF04_185::StringGrid_CoSelectCell(int col, int row, bool& canSelect) {
    // Row 0 is the header, so it leaves the start index alone.
    canSelect = col == WazxCoCol;
    if (canSelect && m_startIndex && row >= 1) m_startIndex->setText(QString::number(row - 1));
}

void TF04_185::CoRangeBtnClick() {
    // Grid row r is index r - 1; for example, the cursor in row 4 starts the range at index 3.
    if (m_startIndex) m_startIndex->setText(QString::number(m_grid->row() - 1));
    m_startCo->setText({});
    m_endCo->setText({});
    m_range->show();
}

void TF04_185::Button2Click() { m_range->hide(); }

void TF04_185::clearCoColumn() {
    for (int row = 1; row <= NO_OF_COLS(); ++row)
        m_grid->setCell(WazxCoCol, row, kNot);
}

// Consecutive CO lines from the start index on, up to the last index. A range it refuses
// changes nothing; an empty edit clears every index.
void TF04_185::Button1Click() {
    // If either edit is empty, the whole CO column is cleared instead of refusing the range.
    if (m_startCo->text().isEmpty() || m_endCo->text().isEmpty()) {
        clearCoColumn();
        m_range->hide();
        return;
    }
    const std::optional<int> first = DecimalValue(m_startCo->text());
    const std::optional<int> last = DecimalValue(m_endCo->text());
    // Both ends must be CO lines from 1 to NO_OF_COLS, with the end not below the start. For
    // example, with 16 lines, 5-3 or 0-4 is refused.
    if (!first || !last || *first < 1 || *first > NO_OF_COLS() || *last < 1 ||
        *last > NO_OF_COLS() || *last < *first) {
        dialogs().messageBox(kWazxRangeError);
        return;
    }
    clearCoColumn();
    int row = 1;
    // An empty or non-numeric start index counts as 0. Example: index 3 with range 5-8 gives rows
    // 4 to 7 the values 5, 6, 7, 8, and every other row shows Not.
    if (m_startIndex) row = DecimalValue(m_startIndex->text()).value_or(0) + 1;
    // The fill stops at the last row, so with 16 lines, index 14 and range 5-8 set only rows 15
    // and 16, to 5 and 6.
    for (int co = *first; co <= *last && row <= NO_OF_COLS(); ++co, ++row)
        m_grid->setCell(WazxCoCol, row, QString::number(co));
    m_range->hide();
}

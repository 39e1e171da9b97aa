#include "screens/groups_routing/U07_237.h"

#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace {

enum CallerCliColumn { CallerNoCol, CallerCliCol, CallerIndexCol };

constexpr int kCliDigits = 20;
constexpr int kCliBytes = 10;
constexpr int kIndexDigits = 3;

std::string cliBytes(const QString& text) {
    std::string bytes(kCliBytes, '\0');
    const std::string digits = text.toStdString();
    text_to_digit_string(digits, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                         kCliDigits);
    return bytes;
}

QString cliText(const std::string& bytes) {
    return QString::fromStdString(digit_string_to_text(
        {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, kCliDigits));
}

QString tableIndexText(uint16_t index) {
    return index == 0xFFFF ? QString() : QString::number(index);
}

bool allCliDigits(const QString& text, int length) {
    return text.size() <= length && IsDigitText(text.toStdString());
}

} // namespace

TF07_237::TF07_237()
    : ProgrammingScreen({.formName = QStringLiteral("F07_237"),
                         .caption = QStringLiteral("Incoming CLI Destination Table"),
                         .pgmText = QStringLiteral("(PGM237)"),
                         .fixedSize = QSize(351, 428),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Incoming CLI Destination Table(237)"));

    // The list's header panels; the bin edit the form keeps lies under them, unused.
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    body()->addLayout(heads);
    auto* bin = add<Panel>(nullptr, QStringLiteral("Panel_Bin"), QStringLiteral("  Bin 1"));
    auto* binRow = new QHBoxLayout(bin);
    auto* binCode = new Edit(bin, QStringLiteral("Edit_LD_Code1"));
    binCode->setMaxLength(5);
    binRow->addWidget(binCode);
    binRow->addWidget(
        new Label(bin, QStringLiteral("Label_Bin"), QStringLiteral("( Max 5 digits )")));
    bin->setVisible(false);
    const int widths[] = {34, 210, 64};
    const char* const titles[] = {"No", "CLI ( MAX 20 Digits )", "Table Index"};
    for (int col = CallerNoCol; col <= CallerIndexCol; ++col) {
        auto* head = add<Panel>(heads, QStringLiteral("Head%1").arg(col + 1),
                                QString::fromLatin1(titles[col]));
        head->setFixedWidth(widths[col] + 1);
    }
    heads->addStretch(1);

    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid1"), 3, kEntries);
    m_grid->setFixed(0, 0);
    m_grid->setRowSelect(true);
    for (int col = CallerNoCol; col <= CallerIndexCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    body()->setStretchFactor(m_grid, 1);

    auto* entryRow = new QHBoxLayout;
    body()->addLayout(entryRow);
    entryRow->addWidget(add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Index : ")));
    m_entry = add<Label>(entryRow, QStringLiteral("Label_Index"));
    entryRow->addStretch(1);
    m_cli = new Edit(this, QStringLiteral("Edit_CLID"));
    m_cli->setMaxLength(kCliDigits);
    m_cli->setFixedWidth(170);
    addFieldRow(body(), QStringLiteral("Panel_CLI"), QStringLiteral("  CLI ( MAX 20 Digits )"),
                {m_cli});
    m_index = new Edit(this, QStringLiteral("Edit_Index"));
    m_index->setMaxLength(kIndexDigits);
    m_index->setFixedWidth(50);
    auto* update = new Button(this, QStringLiteral("Button1"), QStringLiteral("Update"));
    auto* remove = new Button(this, QStringLiteral("Button2"), QStringLiteral("Delete"));
    addFieldRow(body(), QStringLiteral("Panel_Index"), QStringLiteral("  Table Index"),
                {m_index, update, remove});

    // An entry without a CLI keeps no index: the index takes input only beside a CLI.
    m_cli->onChange([this] { m_index->setEnabled(!m_cli->text().isEmpty()); });
    m_index->setEnabled(false);

    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    update->onClick([this] { Button1Click(); });
    remove->onClick([this] { Button2Click(); });
    onCreate([this] { FormCreate(); });
    // The panel untouched shows the entry it names as stored now.
    keepUntouched(m_cli, [this] {
        const std::optional<int> entry = panelEntry();
        return entry ? cliText(get_tbl_inc_cli_number(*entry)) : QString();
    });
    keepUntouched(m_index, [this] {
        const std::optional<int> entry = panelEntry();
        return entry ? tableIndexText(get_tbl_inc_cli_table_index(*entry)) : QString();
    });
}

std::optional<int> TF07_237::panelEntry() const {
    const std::optional<int> entry = DecimalValue(m_entry->caption());
    return entry && *entry >= 1 && *entry <= kEntries ? entry : std::nullopt;
}

void TF07_237::FormCreate() {
    for (int row = 0; row < kEntries; ++row)
        m_grid->setCell(CallerNoCol, row, QString::number(row + 1));
}

bool TF07_237::ReadDbImage() {
    fillList();
    // The panel always shows an entry as stored: the one it named, else the current row's.
    showEntry(DecimalValue(m_entry->caption()).value_or(m_grid->row() + 1));
    return true;
}

void TF07_237::fillList() {
    for (int entry = 1; entry <= kEntries; ++entry) {
        const uint16_t index = get_tbl_inc_cli_table_index(entry);
        m_grid->setCell(CallerCliCol, entry - 1, cliText(get_tbl_inc_cli_number(entry)));
        m_grid->setCell(CallerIndexCol, entry - 1, tableIndexText(index));
    }
}

// The list highlights the entry the panel shows, so the panel's Update and Delete act on the
// entry the user sees selected.
void TF07_237::showEntry(int entry) {
    m_grid->setRow(entry - 1);
    fillPanel(entry);
}

void TF07_237::fillPanel(int entry) {
    m_entry->setCaption(QString::number(entry));
    m_cli->setText(m_grid->cell(CallerCliCol, entry - 1));
    m_index->setText(m_grid->cell(CallerIndexCol, entry - 1));
}

// The tool bar's Update writes the panel when it does not show its entry as stored (an edit the
// user typed in and emptied included), as the panel's own Update does, then shows the list and
// the entry where it now stands.
bool TF07_237::WriteDbImage() {
    const std::optional<int> entry = panelEntry();
    if (!entry || (untouched(m_cli, m_cli->text()) && untouched(m_index, m_index->text())))
        return true;
    const std::optional<int> written = writeEntry(*entry);
    fillList();
    if (written) showEntry(*written);
    return true;
}

void TF07_237::StringGrid1SelectCell(int, int row, bool&) {
    if (row >= 0) fillPanel(row + 1);
}

void TF07_237::logEntryError(int entry, const char* what) {
    refuse(nullptr, QStringLiteral("BIN%1- Incoming CLI Destination Table %2")
                        .arg(entry)
                        .arg(QString::fromLatin1(what)));
}

bool TF07_237::deleteEntry(int entry) {
    if (set_tbl_inc_cli_number(entry, std::string(kCliBytes, '\0')) == 0) {
        logEntryError(entry, "Value error");
        return false;
    }
    return true;
}

void TF07_237::Button1Click() {
    // Nothing is selected yet: there is no entry to change.
    const std::optional<int> selected = DecimalValue(m_entry->caption());
    if (!selected) return;
    // The list and the panel follow the entry to the place where it now stands.
    if (const std::optional<int> written = writeEntry(*selected)) {
        RefreshBtnClick();
        showEntry(*written);
    }
}

// The panel's CLI and index into entry n: an empty CLI deletes it. The entry's place afterwards,
// also after an index error; none when nothing was changed, after a value error.
std::optional<int> TF07_237::writeEntry(int entry) {
    const QString cli = m_cli->text();
    if (cli.isEmpty()) {
        if (!deleteEntry(entry)) return std::nullopt;
        return entry;
    }
    if (!allCliDigits(cli, kCliDigits)) {
        logEntryError(entry, "Value error");
        return std::nullopt;
    }
    const int moved = set_tbl_inc_cli_number(entry, cliBytes(cli));
    if (moved == 0) {
        logEntryError(entry, "Value error");
        return std::nullopt;
    }
    const QString index = m_index->text();
    if (index.isEmpty())
        set_tbl_inc_cli_table_index(moved, -1);
    else if (!allCliDigits(index, kIndexDigits))
        logEntryError(moved, "Index error");
    else
        set_tbl_inc_cli_table_index(moved, index.toInt());
    return moved;
}

void TF07_237::Button2Click() {
    const std::optional<int> selected = DecimalValue(m_entry->caption());
    if (!selected || !deleteEntry(*selected)) return;
    RefreshBtnClick();
    showEntry(*selected);
}

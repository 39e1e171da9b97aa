#include "screens/groups_routing/U07_237.h"

#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/field.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"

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
constexpr uint16_t kNoIndex = 0xFFFF;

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

bool allCliDigits(const QString& text, int length) {
    return text.size() <= length && IsDigitText(text.toStdString());
}

// Entry n's table index as the list shows it: the stored word in decimal, also one of 1000 or
// more, which names no DID conversion entry; empty for none.
QString tableIndexText(int entry) {
    const uint16_t index = wordOf(incCliTableIndex, entry, 0, kNoIndex);
    return index == kNoIndex ? QString() : QString::number(index);
}

// The list's index text as the panel's edit shows it: blank for an index of 1000 or more, which
// no text the edit takes names.
QString panelIndexText(const QString& listed) {
    return listed.size() <= kIndexDigits ? listed : QString();
}

// The index a typed text stores: -1 (none) for an empty text; nothing for a text that names no
// DID conversion entry.
std::optional<int> tableIndexOf(const QString& text) {
    if (text.isEmpty()) return -1;
    if (!allCliDigits(text, kIndexDigits)) return std::nullopt;
    return text.toInt();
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
        return entry ? panelIndexText(tableIndexText(*entry)) : QString();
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
        m_grid->setCell(CallerCliCol, entry - 1, cliText(get_tbl_inc_cli_number(entry)));
        m_grid->setCell(CallerIndexCol, entry - 1, tableIndexText(entry));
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
    m_index->setText(panelIndexText(m_grid->cell(CallerIndexCol, entry - 1)));
}

// The tool bar's Update writes the panel when it does not show its entry as stored (an edit the
// user typed in and emptied included), as the panel's own Update does, then shows the list and
// the entry where it now stands. The panel is checked first, whether it shows its entry as stored
// or not, and a refusal writes nothing: a stored index no DID conversion entry has is refused on
// every Update until it is replaced or emptied.
bool TF07_237::WriteDbImage() {
    const std::optional<int> entry = panelEntry();
    if (!entry || !panelPasses(*entry) ||
        (untouched(m_cli, m_cli->text()) && untouched(m_index, m_index->text())))
        return true;
    const std::optional<int> written = writeEntry(*entry);
    fillList();
    if (written) showEntry(*written);
    return true;
}

void TF07_237::StringGrid1SelectCell(int, int row, bool&) {
    if (row >= 0) fillPanel(row + 1);
}

bool TF07_237::panelPasses(int entry) {
    const QString cli = m_cli->text();
    // A CLI shown blank over stored digits names none: the entry is refused until its CLI is
    // replaced, or emptied, which deletes it.
    if (untouched(m_cli, cli) && ShownBlankOverDigits(cli, get_tbl_inc_cli_number(entry))) {
        refuseRecord(m_cli, entryError(entry, "Value error"));
        return false;
    }
    if (cli.isEmpty()) return true;
    if (!allCliDigits(cli, kCliDigits)) {
        // A stored CLI that is no number leaves the entry it lists nothing to be listed by: the
        // entry is refused until its CLI is replaced, or emptied, which deletes it.
        if (untouched(m_cli, cli))
            refuseRecord(m_cli, entryError(entry, "Value error"));
        else
            refuseEntry(m_cli, entry, "Value error");
        return false;
    }
    if (!panelIndex(entry)) {
        refuseEntry(m_index, entry, "Index error");
        return false;
    }
    return true;
}

// A blank index left over a listed entry's index of 1000 or more, which the edit shows blank,
// stores nothing until the user empties the edit or types an index; over an entry without a CLI
// it stores none.
std::optional<int> TF07_237::panelIndex(int entry) const {
    const QString text = m_index->text();
    if (text.isEmpty() && !userEmptied(m_index) &&
        !cliText(get_tbl_inc_cli_number(entry)).isEmpty() &&
        panelIndexText(tableIndexText(entry)) != tableIndexText(entry))
        return std::nullopt;
    return tableIndexOf(text);
}

QString TF07_237::entryError(int entry, const char* what) {
    return QStringLiteral("BIN%1- Incoming CLI Destination Table %2")
        .arg(entry)
        .arg(QString::fromLatin1(what));
}

void TF07_237::refuseEntry(QWidget* field, int entry, const char* what) {
    refuse(field, entryError(entry, what));
}

bool TF07_237::deleteEntry(int entry) {
    if (set_tbl_inc_cli_number(entry, std::string(kCliBytes, '\0')) == 0) {
        refuseEntry(m_cli, entry, "Value error");
        return false;
    }
    return true;
}

void TF07_237::Button1Click() {
    clearRefusals();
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
        refuseEntry(m_cli, entry, "Value error");
        return std::nullopt;
    }
    // The index the panel stores, judged before the entry moves.
    const std::optional<int> index = panelIndex(entry);
    const int moved = set_tbl_inc_cli_number(entry, cliBytes(cli));
    if (moved == 0) {
        refuseEntry(m_cli, entry, "Value error");
        return std::nullopt;
    }
    if (index)
        set_tbl_inc_cli_table_index(moved, *index);
    else
        refuseEntry(m_index, moved, "Index error");
    return moved;
}

void TF07_237::Button2Click() {
    clearRefusals();
    const std::optional<int> selected = DecimalValue(m_entry->caption());
    if (!selected || !deleteEntry(*selected)) return;
    RefreshBtnClick();
    showEntry(*selected);
}

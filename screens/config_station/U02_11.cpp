#include "screens/config_station/U02_11.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/messageLog.h"

#include <optional>

namespace {

constexpr int kGroupCol = 1;
constexpr int kSmdrHiddenCol = 2;
constexpr uint8_t kNoneStored = 255; // read as no group, like 0

const QString kNotAssigned = QStringLiteral("Not Assigned");
const QString kEdited = QStringLiteral("edited");

const PerEdition<int> kLastGroup{{50, 50, 23, 23, 23}};
// The form's first hint, which Show replaces; the editions of 23 groups set none.
const PerEdition<const char*> kCreateHint{
    {" 1 - 99 (0 : Not Assigned)", " 1 - 99 (0 : Not Assigned)", nullptr, nullptr, nullptr}};
const PerEdition<const char*> kHint{{" 1 - 50 (0 : Not Assigned)", " 1 - 50 (0 : Not Assigned)",
                                     " 1 - 23 (0 : Not Assigned)", " 1 - 23 (0 : Not Assigned)",
                                     " 1 - 23 (0 : Not Assigned)"}};

// A stored group the grid shows: none (0 or 255) or one of the edition's.
bool isShownGroup(int group) { return group == kNoneStored || group <= kLastGroup(); }

// A group typed or shown: "Not Assigned" is 0, else decimal digits only.
std::optional<int> groupOfText(const QString& text) {
    return text == kNotAssigned ? 0 : DecimalValue(text);
}

} // namespace

TF02_11::TF02_11()
    : ProgrammingScreen({.formName = QStringLiteral("F02_11"),
                         .caption = QStringLiteral("SMDR Account Group"),
                         .pgmText = QStringLiteral("(PGM124)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(222, 401)}) {
    add<Panel>(body(), QStringLiteral("Panel1"), QStringLiteral("SMDR Account Group (PGM124)"))
        ->setTag(HighlightTag);
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid"), 3, NO_OF_STNS() + 1);
    m_grid->setFixed(1, 1);
    m_grid->setColWidth(0, 50);
    m_grid->setColWidth(kGroupCol, 125);
    m_grid->setEditing(true);
    m_grid->setTakesTyping(
        [this](int col, int row) { return col == kGroupCol && StationOfRow(m_grid, row); });
    body()->setStretchFactor(m_grid, 1);
    m_grid->onSetEditText(
        [this](int col, int row, const QString& text) { StringGridSetEditText(col, row, text); });
    onCreate([this] { FormCreate(); });
    keepUntouched(m_grid, [this](StringGrid* grid) { fillGroups(grid); });
}

void TF02_11::FormCreate() {
    if (const char* hint = kCreateHint()) m_grid->setHint(QString::fromLatin1(hint));
}

void TF02_11::fillFixed() {
    m_grid->setHint(QString::fromLatin1(kHint()));
    m_grid->setCell(0, 0, QStringLiteral("ID"));
    m_grid->setCell(kGroupCol, 0, QStringLiteral("SMDR Account Group "));
    // The column shows its heading whole.
    m_grid->fitColWidth(kGroupCol, 125);
    m_grid->setColWidth(kSmdrHiddenCol, 0);
}

// Marks the row; Update tells changed rows by their texts.
void TF02_11::StringGridSetEditText(int, int row, const QString&) { markRow(m_grid, row, kEdited); }

void TF02_11::ClearGrid() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        for (int col = kGroupCol; col <= kSmdrHiddenCol; ++col)
            m_grid->setCell(col, row, QString());
}

bool TF02_11::ReadDbImage() {
    ClearGrid();
    m_grid->setRowCount(NO_OF_STNS() + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        m_grid->setCell(0, port,
                        QString::fromStdString(number_code_to_text(get_stn_logical_no(port))));
    fillGroups(m_grid);
    return true;
}

void TF02_11::fillGroups(StringGrid* grid) const {
    for (int port = 1; port <= NO_OF_STNS() && port < grid->rowCount(); ++port)
        grid->setCell(kGroupCol, port, groupText(port));
}

// A group beyond the edition's shows nothing.
QString TF02_11::groupText(int port) {
    const int group = get_stn_smdr_account_grp_no(port);
    if (group == 0 || group == kNoneStored) return kNotAssigned;
    return isShownGroup(group) ? QString::number(group) : QString();
}

// Each row into its own port, also where ports share a number; a row that shows no station is
// never written. A row that shows what is stored keeps its group, but a group beyond the
// edition's, shown empty, is refused on every Update.
bool TF02_11::WriteDbImage() {
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const int port = StationOfRow(m_grid, row);
        if (!port) continue;
        // "Not Assigned" typed again over a stored 255 it shows is typed all the same: it stores 0.
        const bool typedNone =
            m_grid->typedIn(kGroupCol, row) && m_grid->cell(kGroupCol, row) == kNotAssigned;
        if (typedNone || !untouched(m_grid, kGroupCol, row))
            writeRow(port, row);
        else if (!isShownGroup(get_stn_smdr_account_grp_no(port)))
            refuseCell(m_grid, kGroupCol, row,
                       m_grid->cell(0, row) + QStringLiteral(":Group range error"));
    }
    return true;
}

// An emptied cell is no group: it is refused like any other text that is none, but over a stored
// group the grid shows empty it stores none ("Not Assigned"), which clears that group's refusal.
void TF02_11::writeRow(int port, int row) {
    const bool clears =
        userEmptied(m_grid, kGroupCol, row) && !isShownGroup(get_stn_smdr_account_grp_no(port));
    const std::optional<int> group = clears ? 0 : groupOfText(m_grid->cell(kGroupCol, row));
    if (!group || *group > kLastGroup()) {
        refuseCell(m_grid, kGroupCol, row,
                   m_grid->cell(0, row) + QStringLiteral(":Group range error"));
        return;
    }
    if (get_stn_smdr_account_grp_no(port) != *group)
        set_stn_smdr_account_grp_no(port, uint8_t(*group));
    // Shown as stored: 0 as "Not Assigned".
    m_grid->setCell(kGroupCol, row, groupText(port));
}

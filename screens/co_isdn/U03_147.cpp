#include "screens/co_isdn/U03_147.h"

#include "dbimage/buildProfile.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/digitCodec.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <optional>

namespace {

enum MsnMapColumn { MsnMapPlaceCol, MsnMapIndexCol };

constexpr int kPlaces = 10;
constexpr int kMsnMapDigits = 20;
constexpr uint8_t kEmptyPlace = 255;
constexpr int kMsnMapLongestText = 20; // the longest number or index text taken

const QString kMsnMapInputCoNumber = QStringLiteral(" Input Current CO Number");

// A CO line typed in an edit: digits only, 1..NO_OF_COLS; nothing for any other text.
std::optional<int> coLineOf(const Edit* edit) {
    const std::optional<int> line = DecimalValue(edit->text());
    if (!line || *line < 1 || *line > NO_OF_COLS()) return std::nullopt;
    return line;
}

// An entry counts as taken when its number holds a digit.
bool isMsnEntryTaken(int entry) {
    return find_digit_string_digit(digitBytes(get_tbl_msn_number(entry)), kMsnMapDigits, 0) > 0;
}

// What a place's cell shows: its index, nothing for an empty place.
QString placeText(int line, int place) {
    const uint8_t index = get_col_msn_table(line, place);
    return index == kEmptyPlace ? QString() : QString::number(index);
}

// What an index text names: no index of the table, an MSN entry without a number, or a taken
// entry.
enum class MsnIndex { Wrong, EmptyEntry, Taken };
MsnIndex judgeIndex(const QString& text, int* index) {
    if (text.size() > kMsnMapLongestText || !IsDigitText(text.toStdString()))
        return MsnIndex::Wrong;
    *index = DecimalValue(text).value_or(kMsnEntries);
    if (*index >= kMsnEntries) return MsnIndex::Wrong;
    return isMsnEntryTaken(*index) ? MsnIndex::Taken : MsnIndex::EmptyEntry;
}

} // namespace

TF03_147::TF03_147()
    : ProgrammingScreen({.formName = QStringLiteral("F03_147"),
                         .caption = QStringLiteral("CO MSN Mapping Table"),
                         .pgmText = QStringLiteral("(PGM147)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(276, 377),
                         .border = Form::Single,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("CO MSN Mapping Table (PGM 147)"));
    auto* numberRow = new QHBoxLayout;
    numberRow->setContentsMargins(4, 2, 4, 2);
    body()->addLayout(numberRow);
    add<Label>(numberRow, QStringLiteral("Label1"), QStringLiteral("Current CO Number :"));
    m_coNumber = add<Edit>(numberRow, QStringLiteral("Edit_CoNumber"));
    m_coNumber->setFixedWidth(60);
    numberRow->addStretch(1);

    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 2, kPlaces);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(MsnMapPlaceCol, 78);
    m_grid->setColWidth(MsnMapIndexCol, 122);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The place numbers stand at the right.
    m_grid->setLayoutDirection(Qt::RightToLeft);
    addColumnHeadings(this, body(), m_grid, {{"Panel2", "Msn Table Idx"}, {"Panel3", "Info"}});
    body()->addWidget(m_grid, 1);

    addTitlePanel(body(), QStringLiteral("Panel4"), QStringLiteral("   CO Attribute Assign"));
    auto* range = add<Panel>(body(), QStringLiteral("Panel5"), QStringLiteral("  Enter CO Range"));
    range->setAlignment(Qt::AlignLeft);
    range->setFixedHeight(30);
    auto* rangeRow = new QHBoxLayout(range);
    rangeRow->setContentsMargins(4, 2, 4, 2);
    rangeRow->addStretch(1);
    m_coStart = new Edit(range, QStringLiteral("Edit_Co_Start"));
    m_coEnd = new Edit(range, QStringLiteral("Edit_Co_End"));
    for (Edit* edit : {m_coStart, m_coEnd})
        edit->setFixedWidth(28);
    rangeRow->addWidget(m_coStart);
    rangeRow->addWidget(new Label(range, QStringLiteral("Label2"), QStringLiteral("-")));
    rangeRow->addWidget(m_coEnd);
    auto* allUpdate =
        new Button(range, QStringLiteral("Button_Allupdate"), QStringLiteral("All Update"));
    allUpdate->setFixedWidth(68);
    rangeRow->addWidget(allUpdate);
    allUpdate->onClick([this] { Button_AllupdateClick(); });
    // All Update writes whatever the index column holds, typed before any Refresh too.
    worksBeforeRefresh(allUpdate);
    worksBeforeRefresh(m_grid);
    worksBeforeRefresh(range);
    // A number that names no line shows no places.
    showsOneRecord({m_grid});
    keyedBy([this] { return coLineOf(m_coNumber); }, KeyReport::inBox(kMsnMapInputCoNumber),
            m_coNumber);
}

void TF03_147::fillFixed() {
    for (int place = 0; place < kPlaces; ++place)
        m_grid->setCell(MsnMapPlaceCol, place, QString::number(place + 1));
}

bool TF03_147::ReadDbImage() {
    // A number that names no line shows no places; the frame reports its key.
    const std::optional<int> line = coLineOf(m_coNumber);
    if (!line) return false;
    for (int place = 0; place < kPlaces; ++place)
        m_grid->setCell(MsnMapIndexCol, place, placeText(*line, place));
    return true;
}

// Update writes to the line the edit names now, which may not be the one shown.
bool TF03_147::WriteDbImage() {
    const std::optional<int> line = coLineOf(m_coNumber);
    if (!line) {
        dialogs().messageBox(kMsnMapInputCoNumber);
        return false;
    }
    const bool written = writePlaces(*line, true);
    // An emptied cell shows what its place holds now; where the writing stopped short, the cells
    // stay as the user left them, for the next Update to write.
    if (!written) return false;
    for (int place = 0; place < kPlaces; ++place)
        if (m_grid->cell(MsnMapIndexCol, place).isEmpty())
            m_grid->setCell(MsnMapIndexCol, place, placeText(*line, place));
    return true;
}

// An empty cell keeps its place's index, which Update checks as a typed one (All Update leaves
// each line's own); a cell the user emptied empties a place whose index Update would refuse, so
// that index can be cleared from its cell. A cell that is no index of the table is reported by
// its row (1..10) and passed over; one naming an MSN entry without a number stops the writing.
bool TF03_147::writePlaces(int line, bool checkKept) {
    for (int place = 0; place < kPlaces; ++place) {
        QString text = m_grid->cell(MsnMapIndexCol, place);
        const bool emptied = text.isEmpty();
        if (emptied && checkKept) text = placeText(line, place);
        if (text.isEmpty()) continue;
        int index = 0;
        const MsnIndex judged = judgeIndex(text, &index);
        if (emptied) {
            if (judged == MsnIndex::Taken) continue;
            // Only a cell the user emptied clears: one that showed another line's empty place
            // leaves this line's index to be refused.
            if (userEmptied(m_grid, MsnMapIndexCol, place)) {
                set_col_msn_table(line, place, kEmptyPlace);
                continue;
            }
        }
        const QString error = QStringLiteral("MSN Index error%1").arg(place + 1);
        switch (judged) {
        case MsnIndex::Wrong:
            refuseCell(m_grid, MsnMapIndexCol, place, error);
            break;
        case MsnIndex::EmptyEntry:
            refuseCell(m_grid, MsnMapIndexCol, place, error);
            return false;
        case MsnIndex::Taken:
            set_col_msn_table(line, place, uint8_t(index));
            break;
        }
    }
    return true;
}

// The index column onto every line of the range, ascending; logs no result and shows nothing.
void TF03_147::Button_AllupdateClick() {
    const std::optional<int> start = coLineOf(m_coStart);
    if (!start) {
        dialogs().messageBox(QStringLiteral(" Wrong CO Start Number Input"));
        return;
    }
    const std::optional<int> end = coLineOf(m_coEnd);
    if (!end) {
        dialogs().messageBox(QStringLiteral(" Wrong CO End Number Input"));
        return;
    }
    for (int line = *start; line <= *end; ++line)
        if (!writePlaces(line, false)) return;
}

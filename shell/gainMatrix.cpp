/*
 * Shows and writes gain matrices on a string grid. GainMatrix fills the grid from row descriptors
 * whose getters and setters reach the image. In its constructor it hooks the grid's select and
 * draw events, so mark and blank cells refuse selection and mark cells are painted grey.
 * GainMatrixScreen builds the panels and grid, passes Refresh and Update to its matrix, and turns
 * each refusal reported through write's callback into refuseCell.
 */
#include "shell/gainMatrix.h"

#include "platform/controls.h"
#include "platform/stringGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kNoGainMark = QStringLiteral("/");
const QString kReservedMark = QStringLiteral("-");
constexpr int kRowHeight = 18;

QString markOf(int cell) {
    switch (cell) {
    case GainMatrix::kNoGain:
        return kNoGainMark;
    case GainMatrix::kReserved:
        return kReservedMark;
    default:
        return {};
    }
}

} // namespace

GainMatrix::GainMatrix(StringGrid* grid, Design design, std::vector<Row> rows)
    : m_grid(grid), m_design(std::move(design)), m_rows(std::move(rows)) {
    // One extra column and row hold the labels, so entry r of m_rows is grid row r + 1 and entry c
    // of a map is column c + 1.
    m_grid->setColCount(int(m_design.columns.size()) + 1);
    m_grid->setRowCount(int(m_rows.size()) + 1);
    m_grid->setFixed(1, 1);
    m_grid->setDefaultRowHeight(kRowHeight);
    // With editOnFirstSelection the grid starts read-only until SelectCell accepts a cell.
    m_grid->setEditing(!m_design.editOnFirstSelection);
    for (size_t r = 0; r < m_rows.size(); ++r)
        m_grid->setCell(0, int(r) + 1, m_rows[r].label);
    for (int c = 0; c < m_design.columns.size(); ++c)
        m_grid->setCell(c + 1, 0, m_design.columns[c]);
    m_grid->setCell(0, 0, m_design.corner);
    // The handlers capture this, so the matrix must live as long as the grid can raise these
    // events.
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { SelectCell(col, row, canSelect); });
    m_grid->onDrawCell([this](int col, int row, CellStyle& style) { DrawCell(col, row, style); });
}

// inOrder(3) gives {0, 1, 2}: column 1 shows element 0, column 2 element 1, column 3 element 2.
std::vector<int> GainMatrix::inOrder(int count) {
    std::vector<int> cells;
    for (int i = 0; i < count; ++i)
        cells.push_back(i);
    return cells;
}

void GainMatrix::refresh() {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const Row& row = m_rows[r];
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const int element = row.cells[c];
            // Negative entries are marks; kBlank falls to markOf's default and shows an empty
            // text.
            m_grid->setCell(int(c) + 1, int(r) + 1,
                            element >= 0 ? QString::number(row.get(element)) : markOf(element));
        }
    }
}

void GainMatrix::write(const std::function<void(int col, int row, const QString& error)>& refuse) {
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const Row& row = m_rows[r];
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const int element = row.cells[c];
            // Mark and blank cells are neither read nor written.
            if (element < 0) continue;
            // An emptied cell keeps its element and shows it again, still checked.
            const auto [text, kept] = ProgrammingScreen::keptWhenEmpty(
                m_grid, int(c) + 1, int(r) + 1, [&] { return QString::number(row.get(element)); });
            // Digits only: a sign, a blank, a "/" typed into a value cell or a number too long
            // for the field is refused; but a hidden column's cell takes no typing, so a stored
            // value out of range stays there unrefused.
            const std::optional<int> value = DecimalValue(text);
            // For example "12" passes and is written as 12, while "64" is above kMaxGain and is
            // refused.
            const bool inRange = value && *value <= kMaxGain;
            if (!inRange && m_grid->colWidth(int(c) + 1) == 0) continue;
            // A kept cell is not set again, but if its stored value is out of range it is still
            // refused; a setter returning false also refuses, with a text like "A <- B Error".
            if (!inRange || (!kept && !row.set(element, uint8_t(*value))))
                refuse(int(c) + 1, int(r) + 1,
                       row.label + m_design.separator + m_design.columns[int(c)] +
                           QStringLiteral(" Error"));
        }
    }
}

// By the row's map, not the text: a value cell a "/" was typed into can still be chosen.
bool GainMatrix::isMarkCell(int col, int row) const {
    const int cell = cellOf(col, row);
    // Without reservedMarks a "-" cell is treated as a value cell and can be selected.
    return cell == kNoGain || (m_design.reservedMarks && cell == kReserved);
}

bool GainMatrix::isElementless(int col, int row) const {
    return isMarkCell(col, row) || cellOf(col, row) == kBlank;
}

// What the row's map gives a value cell; 0 (an element) outside the map.
int GainMatrix::cellOf(int col, int row) const {
    // The grid's row and col are shifted by one to skip the fixed row and column.
    if (row < 1 || row > int(m_rows.size()) || col < 1) return 0;
    const std::vector<int>& cells = m_rows[size_t(row - 1)].cells;
    if (col > int(cells.size())) return 0;
    return cells[size_t(col - 1)];
}

void GainMatrix::SelectCell(int col, int row, bool& canSelect) {
    // Refusing returns early, so a refused click never turns editing on.
    if (isElementless(col, row)) {
        canSelect = false;
        return;
    }
    // The first cell chosen makes the grid editable for good.
    m_grid->setEditing(true);
}

void GainMatrix::DrawCell(int col, int row, CellStyle& style) const {
    // Value and blank cells keep the grid's default look.
    if (!isMarkCell(col, row)) return;
    style.background = Qt::gray;
    style.text = Qt::black;
    style.textFromMiddle = true;
}

GainMatrixScreen::GainMatrixScreen(ScreenDesign design, const QString& header)
    : ProgrammingScreen(std::move(design)) {
    addTitlePanel(body(), QStringLiteral("Panel3"), header);
    auto* comment = add<Panel>(body(), QStringLiteral("Panel1"));
    comment->setFixedHeight(26);
    auto* row = new QHBoxLayout(comment);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new Label(comment, QStringLiteral("Label1"), QStringLiteral("Comment")));
    auto* range =
        new Edit(comment, QStringLiteral("Edit1"), QStringLiteral("Value Range : 0 - 63"));
    // The range shown matches kMaxGain, and the user cannot edit it.
    range->setReadOnly(true);
    range->setFixedWidth(160);
    row->addWidget(range);
    row->addStretch(1);
    auto* memo = add<Memo>(body(), QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->hide();
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid_Gain"));
    body()->setStretchFactor(m_grid, 1);
}

void GainMatrixScreen::makeMatrix(GainMatrix::Design design, std::vector<GainMatrix::Row> rows,
                                  int labelWidth, int cellWidth, bool present) {
    // Each call builds a new matrix on the same grid and releases any earlier one.
    m_matrix = std::make_unique<GainMatrix>(m_grid, std::move(design), std::move(rows));
    // Every label stays whole: "MUSIC1" and "MUSIC2" clipped would look alike.
    m_grid->fitColWidth(0, labelWidth);
    for (int col = 1; col < m_grid->colCount(); ++col)
        m_grid->fitColWidth(col, cellWidth);
    m_present = present;
    // A disabled grid takes no input, and WriteDbImage then writes nothing.
    m_grid->setEnabled(present);
}

bool GainMatrixScreen::ReadDbImage() {
    m_matrix->refresh();
    return true;
}

bool GainMatrixScreen::WriteDbImage() {
    if (!m_present) return true;
    // Each refused cell is logged through refuseCell while later cells are still written; the
    // method returns true whatever was refused.
    m_matrix->write(
        [this](int col, int row, const QString& error) { refuseCell(m_grid, col, row, error); });
    return true;
}

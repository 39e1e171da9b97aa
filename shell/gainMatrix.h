#pragma once

#include "shell/screenFrame.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class StringGrid;
struct CellStyle;

// A matrix of gain steps 0..63 on a string grid: the fixed row names the destinations, the fixed
// column the sources. Each source row is one byte array of the image, and each of its cells shows
// the element its row's map gives for that column, or a mark where the pair has no gain. Update
// writes every cell into the element Refresh showed in it, whatever the cells before it hold.
class GainMatrix {
public:
    // What a row's map gives a column in place of an element.
    static constexpr int kNoGain = -1;   // "/": the pair has no gain
    static constexpr int kReserved = -2; // "-": a reserved column
    static constexpr int kBlank = -3;    // empty: the element is neither shown nor written
    static constexpr int kMaxGain = 63;

    struct Row {
        QString label;
        uint8_t (*get)(int element);
        bool (*set)(int element, uint8_t value);
        std::vector<int> cells; // columns 1..n: the element shown, or one of the marks above
    };

    struct Design {
        QString corner;      // cell (0, 0): "From", "To"
        QStringList columns; // destination labels, columns 1..n
        QString separator;   // between the row and column labels of a refusal: " <- "
        // The grid edits only after the first selection of a cell; else it always edits.
        bool editOnFirstSelection = false;
        // "-" cells are greyed and never selected like "/" cells.
        bool reservedMarks = false;
    };

    // Shapes the grid (one fixed row and column, rows of 18 pixels), writes the labels and takes
    // the grid's SelectCell and DrawCell events.
    GainMatrix(StringGrid* grid, Design design, std::vector<Row> rows);

    // The cells of a row that shows its elements 0..count - 1 in column order.
    static std::vector<int> inOrder(int count);

    StringGrid* grid() const { return m_grid; }
    const std::vector<Row>& rows() const { return m_rows; }

    // Shows every row's elements and marks.
    void refresh();
    // Writes every value cell holding a number 0..63 into its element; an emptied value cell
    // keeps its element and shows it again, and is refused as a typed one when that is out of
    // range; every mark cell is passed over; any other text ("/" typed into a value cell
    // included) leaves its element and gets "<row><separator><column> Error" through refuse,
    // with its cell, and the cells after it are still written; a cell of a hidden column (zero
    // width) out of range is left as stored, unrefused.
    void write(const std::function<void(int col, int row, const QString& error)>& refuse);

    // A cell the row's map gives no element ("/", and "-" where reserved cells are marks):
    // greyed with its mark standing from the middle; never selected.
    bool isMarkCell(int col, int row) const;
    // A cell that shows no element: a mark cell or a blank one. It is never selected, so it
    // takes no typing.
    bool isElementless(int col, int row) const;
    void SelectCell(int col, int row, bool& canSelect);
    void DrawCell(int col, int row, CellStyle& style) const;

private:
    int cellOf(int col, int row) const;

    StringGrid* m_grid;
    Design m_design;
    std::vector<Row> m_rows;
};

// A screen that is one gain matrix: the header panel, a comment panel with the value range, and
// the grid "StringGrid_Gain" filling the rest. Refresh and Update run over the matrix; a refused
// cell is logged and the others are still written.
class GainMatrixScreen : public ProgrammingScreen {
public:
    GainMatrix& matrix() const { return *m_matrix; }

protected:
    GainMatrixScreen(ScreenDesign design, const QString& header);
    // Builds the matrix on the screen's grid, its label column and its value columns at least as
    // wide as given and wide enough for their labels. Where the edition lacks the rows' arrays
    // (present false) the grid is disabled and Update writes nothing.
    void makeMatrix(GainMatrix::Design design, std::vector<GainMatrix::Row> rows, int labelWidth,
                    int cellWidth, bool present = true);
    StringGrid* gainGrid() const { return m_grid; }

    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    StringGrid* m_grid;
    std::unique_ptr<GainMatrix> m_matrix;
    bool m_present = true;
};

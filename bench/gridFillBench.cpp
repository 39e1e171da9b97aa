// A string grid of 601 rows by 20 columns filled cell by cell while it is on screen (offscreen),
// beside a bare Qt table model of the same size (a vector of texts that signals each change)
// filled the same way in a plain table view: the floor. The clock runs from the first cell until
// events are processed and nothing more paints; making and showing the views is not timed.
#include "platform/stringGrid.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRows = 601;
constexpr int kCols = 20;

const std::vector<QString>& cellTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> list;
        for (int i = 0; i < kRows * kCols; ++i)
            list.push_back(QString::number(i % 1000));
        return list;
    }();
    return texts;
}

class BareModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return kRows; }
    int columnCount(const QModelIndex& = {}) const override { return kCols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return m_cells[size_t(index.row() * kCols + index.column())];
    }
    void setCell(int col, int row, const QString& text) {
        m_cells[size_t(row * kCols + col)] = text;
        const QModelIndex at = index(row, col);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }

private:
    std::vector<QString> m_cells = std::vector<QString>(size_t(kRows * kCols));
};

// Counts the paints of a view's cells.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Processes events until a pass paints nothing more.
void settle(const PaintCounter& counter) {
    int before;
    do {
        before = counter.paints;
        QCoreApplication::processEvents();
    } while (counter.paints != before);
}

// Shows the view and lets it paint (untimed), then fills it on screen with the clock running
// until nothing more paints.
template <class View, class Fill>
void fillOnScreen(benchmark::State& state, View& view, Fill fill) {
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    view.resize(800, 600);
    view.show();
    settle(counter);
    state.ResumeTiming();
    const auto& texts = cellTexts();
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            fill(col, row, texts[size_t(row * kCols + col)]);
    settle(counter);
    state.PauseTiming();
}

void StringGridFillOnScreen(benchmark::State& state) {
    state.SetLabel("floor=BareModelFillOnScreen goal=1.2x");
    for (auto _ : state) {
        state.PauseTiming();
        { // made and freed untimed
            StringGrid grid(nullptr, QStringLiteral("StringGrid1"), kCols, kRows);
            fillOnScreen(state, grid, [&](int col, int row, const QString& text) {
                grid.setCell(col, row, text);
            });
            benchmark::DoNotOptimize(grid.cell(kCols - 1, kRows - 1).size());
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

void BareModelFillOnScreen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            BareModel model;
            QTableView view;
            view.setModel(&model);
            // Cells of the grid's size, so that both show and paint the same number of cells.
            const StringGrid grid(nullptr, QStringLiteral("StringGrid1"), kCols, kRows);
            view.horizontalHeader()->setDefaultSectionSize(grid.colWidth(1) + 1);
            view.verticalHeader()->setDefaultSectionSize(
                grid.verticalHeader()->defaultSectionSize());
            fillOnScreen(state, view, [&](int col, int row, const QString& text) {
                model.setCell(col, row, text);
            });
            benchmark::DoNotOptimize(model.rowCount());
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

} // namespace

BENCHMARK(StringGridFillOnScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BareModelFillOnScreen)->Unit(benchmark::kMillisecond);

// A string grid of 601 rows by 20 columns filled cell by cell and shown (offscreen), beside a
// bare Qt table model of the same size (a vector of texts that signals each change) filled and
// shown in a plain table view: the floor.
#include "platform/stringGrid.h"

#include <QAbstractTableModel>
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

void StringGridFillAndShow(benchmark::State& state) {
    const auto& texts = cellTexts();
    for (auto _ : state) {
        StringGrid grid(nullptr, QStringLiteral("StringGrid1"), kCols, kRows);
        grid.resize(800, 600);
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                grid.setCell(col, row, texts[size_t(row * kCols + col)]);
        grid.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.cell(kCols - 1, kRows - 1).size());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

void BareModelFillAndShow(benchmark::State& state) {
    const auto& texts = cellTexts();
    for (auto _ : state) {
        BareModel model;
        QTableView view;
        view.setModel(&model);
        view.resize(800, 600);
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                model.setCell(col, row, texts[size_t(row * kCols + col)]);
        view.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

} // namespace

BENCHMARK(StringGridFillAndShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BareModelFillAndShow)->Unit(benchmark::kMillisecond);

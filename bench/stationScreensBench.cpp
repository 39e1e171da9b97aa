// Opening the Station ID and Station Attribute screens with their Refresh on a full VOZU image
// (600 numbered stations, some consoles), each shown offscreen until painted, beside the floor:
// the same rows filled into a bare Qt table model shown in a plain table view.
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "screens/config_station/U02_01.h"
#include "screens/config_station/U02_02.h"
#include "tests/fixtures/images.h"
#include "tests/fixtures/memoryImage.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A full VOZU image: port p has the number 100 + p; every tenth port is a console of the port
// before it.
void installStations() {
    bindProfile(profileOf(Edition::VOZU));
    installBlankImage();
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        set_stn_logical_no(port, text_to_number_code(std::to_string(100 + port)));
        if (port % 10 == 0) {
            set_stn_type(port, 16);
            set_stn_asc_dev(port, uint16_t(port - 1));
        }
    }
}

// Texts in rows of a fixed number of columns, each change signalled.
class BareModel : public QAbstractTableModel {
public:
    explicit BareModel(int cols) : m_cols(cols) {}
    int rowCount(const QModelIndex& = {}) const override { return int(m_cells.size()) / m_cols; }
    int columnCount(const QModelIndex& = {}) const override { return m_cols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return m_cells[size_t(index.row() * m_cols + index.column())];
    }
    void addRow(const QStringList& texts) {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        for (const QString& text : texts)
            m_cells.push_back(text);
        endInsertRows();
    }

private:
    int m_cols;
    std::vector<QString> m_cells;
};

QString numberText(uint16_t code) { return QString::fromStdString(number_code_to_text(code)); }

// Creates a screen in the area, shows a station and paints it; the window is freed untimed.
template <class Screen> void openScreen(benchmark::State& state, const QString& number) {
    state.SetLabel("goal=50ms"); // every screen's open and Refresh
    installStations();
    MdiArea area(nullptr, QStringLiteral("ClientArea"));
    area.resize(1000, 800);
    area.show();
    QApplication::processEvents();
    for (auto _ : state) {
        auto* screen = createForm<Screen>(&area);
        if (!number.isEmpty())
            screen->template component<Edit>(QStringLiteral("Edit_StationNumber"))->setText(number);
        screen->RefreshBtnClick();
        QApplication::processEvents();
        state.PauseTiming();
        delete screen->subWindow();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void StationIdOpenAndRefresh(benchmark::State& state) { openScreen<TF02_01>(state, {}); }

void StationAttributeOpenAndRefresh(benchmark::State& state) {
    openScreen<TF02_02>(state, QStringLiteral("105"));
}

// The floor of the station list: its 600 rows of number, type and keyset number.
void StationRowsInBareModel(benchmark::State& state) {
    installStations();
    for (auto _ : state) {
        BareModel model(3);
        QTableView view;
        view.setModel(&model);
        view.resize(260, 455);
        for (int port = 1; port <= NO_OF_STNS(); ++port) {
            const StationType type = get_stn_type(port);
            const QString keyset = deviceClassOf(type) == 1
                                       ? numberText(get_stn_logical_no(get_stn_asc_dev(port)))
                                       : QString();
            model.addRow({numberText(get_stn_logical_no(port)),
                          QString::fromLatin1(StationTypeName(type)), keyset});
        }
        view.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// The floor of the attribute pages: one row of caption and value per attribute.
void AttributeRowsInBareModel(benchmark::State& state) {
    installStations();
    constexpr int kAttributes = 90;
    for (auto _ : state) {
        BareModel model(2);
        QTableView view;
        view.setModel(&model);
        view.resize(520, 529);
        for (int row = 0; row < kAttributes; ++row)
            model.addRow({QStringLiteral("Attribute %1").arg(row),
                          QString::number(get_stn_dnd(5 + row % 8))});
        view.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

} // namespace

BENCHMARK(StationIdOpenAndRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(StationRowsInBareModel)->Unit(benchmark::kMillisecond);
BENCHMARK(StationAttributeOpenAndRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(AttributeRowsInBareModel)->Unit(benchmark::kMillisecond);

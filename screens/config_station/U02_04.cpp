#include "screens/config_station/U02_04.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/stringGrid.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

enum CosColumn { CosIdCol, CosDayCol, CosNightCol, CosUnusedCol };

// The highest COS an edition takes; the older KAZU edition keeps nine levels.
const PerEdition<int> kMaxCos{{11, 11, 11, 11, 9}};

// A day and night COS read from their texts; error says why they are refused (empty: accepted).
struct CosPair {
    int day = 0;
    int night = 0;
    QString error;
};

// Digits are checked before ranges, the day before the night; 0 is out of range like a level
// above the edition's highest.
CosPair readCosPair(const QString& day, const QString& night) {
    if (!IsDigitText(day.toStdString())) return {.error = QStringLiteral("Day COS Data error")};
    if (!IsDigitText(night.toStdString())) return {.error = QStringLiteral("Night COS Data error")};
    const auto inRange = [](std::optional<int> cos) {
        return cos && *cos >= 1 && *cos <= kMaxCos();
    };
    const std::optional<int> d = DecimalValue(day);
    const std::optional<int> n = DecimalValue(night);
    if (!inRange(d)) return {.error = QStringLiteral("Day COS range error")};
    if (!inRange(n)) return {.error = QStringLiteral("Night COS range error")};
    return {*d, *n, {}};
}

// The class a stored byte shows: 0, which every station of a new file holds and the switch reads as
// 1, shows 1; a value above the range shows as stored and is refused until replaced.
int shownCos(uint8_t stored) { return stored == 0 ? 1 : stored; }

QStringList cosItems() {
    QStringList items;
    for (int cos = 1; cos <= 11; ++cos)
        items << QString::number(cos);
    return items;
}

} // namespace

TF02_04::TF02_04()
    : ProgrammingScreen({.formName = QStringLiteral("F02_04"),
                         .caption = QStringLiteral("Station COS Assignment"),
                         .pgmText = QStringLiteral("(PGM116)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(224, 501)}) {
    add<Panel>(body(), QStringLiteral("Panel2"), QStringLiteral("COS Assignment (PGM116)"))
        ->setTag(HighlightTag);
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid"), 4, 2);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    // Only the two COS cells of a row that shows a station take typing.
    m_grid->setTakesTyping([this](int col, int row) {
        return (col == CosDayCol || col == CosNightCol) && StationOfRow(m_grid, row);
    });
    body()->setStretchFactor(m_grid, 1);

    auto* tool = add<Panel>(body(), QStringLiteral("Panel3"));
    auto* layout = new QGridLayout(tool);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setVerticalSpacing(2);
    layout->addWidget(new Panel(tool, QStringLiteral("Panel4"), QStringLiteral("Update Tool")), 0,
                      0, 1, 4);
    const char* const captions[] = {"Start", "End", "Day", "Night"};
    for (int i = 0; i < 4; ++i)
        layout->addWidget(new Label(tool, QStringLiteral("Label%1").arg(i + 1), captions[i]),
                          1 + i / 2, (i % 2) * 2);
    m_start = new Edit(tool, QStringLiteral("Edit_Stn1"));
    m_end = new Edit(tool, QStringLiteral("Edit_Stn2"));
    m_day = new ComboBox(tool, QStringLiteral("ComboBox_Day"), ComboBox::DropDown);
    m_night = new ComboBox(tool, QStringLiteral("ComboBox_Night"), ComboBox::DropDown);
    for (Edit* edit : {m_start, m_end})
        edit->setMaxLength(4);
    for (ComboBox* combo : {m_day, m_night}) {
        combo->setItems(cosItems());
        combo->setItemIndex(-1);
    }
    layout->addWidget(m_start, 1, 1);
    layout->addWidget(m_end, 1, 3);
    layout->addWidget(m_day, 2, 1);
    layout->addWidget(m_night, 2, 3);
    // Writes at once, so it stays enabled for an old-version file too.
    auto* range = new Button(tool, QStringLiteral("RangeUpdate"), QStringLiteral("Range Update"));
    layout->addWidget(range, 3, 0, 1, 4);
    range->onClick([this] { RangeUpdateClick(); });
}

void TF02_04::fillFixed() {
    const char* const heads[] = {"ID", "Day COS", "Night COS"};
    for (int col = CosIdCol; col <= CosNightCol; ++col)
        m_grid->setCell(col, 0, heads[col]);
    m_grid->setColWidth(CosIdCol, 46);
    m_grid->setColWidth(CosDayCol, 60);
    m_grid->setColWidth(CosNightCol, 66);
    m_grid->setColWidth(CosUnusedCol, 0);
}

bool TF02_04::ReadDbImage() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        for (int col = CosIdCol; col <= CosUnusedCol; ++col)
            m_grid->setCell(col, row, QString());
    m_grid->setRowCount(NO_OF_STNS() + 1);
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const uint16_t code = get_stn_logical_no(port);
        if (code == 0) continue;
        m_grid->setCell(CosIdCol, port, QString::fromStdString(number_code_to_text(code)));
        m_grid->setCell(CosDayCol, port, QString::number(shownCos(stored_stn_day_cos(port))));
        m_grid->setCell(CosNightCol, port, QString::number(shownCos(stored_stn_night_cos(port))));
    }
    return true;
}

// Row by row, each into its own port, also where ports share a number: a refused row is logged
// and left alone, the others are written; a value is written only where it differs from the class
// the stored byte shows, so a stored 0 left at 1 keeps its byte.
bool TF02_04::WriteDbImage() {
    for (int row = 1; row <= NO_OF_STNS(); ++row) {
        const int port = StationOfRow(m_grid, row);
        if (!port) continue;
        const QString& day = m_grid->cell(CosDayCol, row);
        const QString& night = m_grid->cell(CosNightCol, row);
        if (day.isEmpty() || night.isEmpty()) {
            refuseCell(m_grid, day.isEmpty() ? CosDayCol : CosNightCol, row,
                       QStringLiteral("COS range error"));
            continue;
        }
        const CosPair cos = readCosPair(day, night);
        if (!cos.error.isEmpty()) {
            refuseCell(m_grid, cos.error.startsWith(u'D') ? CosDayCol : CosNightCol, row,
                       cos.error);
            continue;
        }
        if (cos.day != shownCos(stored_stn_day_cos(port))) set_stn_day_cos(port, uint8_t(cos.day));
        if (cos.night != shownCos(stored_stn_night_cos(port)))
            set_stn_night_cos(port, uint8_t(cos.night));
    }
    return true;
}

void TF02_04::RangeUpdateClick() {
    if (m_start->text().isEmpty() || m_end->text().isEmpty()) {
        dialogs().messageBox(QStringLiteral("Input Station Number"));
        return;
    }
    if (m_day->text().isEmpty() || m_night->text().isEmpty()) {
        dialogs().messageBox(QStringLiteral("Select the COS"));
        return;
    }
    const int start = StationPortOf(m_start->text());
    const int end = start ? StationPortOf(m_end->text()) : 0;
    if (!end) {
        logScreen(LogError, QStringLiteral("Station error"));
        return;
    }
    // By port order, whatever the numbers.
    if (end < start) {
        dialogs().messageBox(QStringLiteral("Check the Station Range"));
        return;
    }
    const CosPair cos = readCosPair(m_day->text(), m_night->text());
    if (!cos.error.isEmpty()) {
        logScreen(LogError, cos.error);
        return;
    }
    for (int port = start; port <= end; ++port) {
        set_stn_day_cos(port, uint8_t(cos.day));
        set_stn_night_cos(port, uint8_t(cos.night));
    }
    RefreshBtnClick();
}

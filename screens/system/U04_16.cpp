#include "screens/system/U04_16.h"

#include "dbimage/digitCodec.h"
#include "dbimage/systemTimerTable.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/messageLog.h"

#include <QVBoxLayout>

#include <string>

namespace {

enum TimerColumn { TimerNoCol, TimerNameCol, TimerRangeCol, TimerValueCol };

// The light green of the range column.
constexpr uint32_t kRangeColour = 12639668;

// Row r of the grid shows row r of the table.
const SystemTimer& timerOfRow(int row) { return SystemTimerTable()[size_t(row - 1)]; }

QString timerRangeText(const SystemTimer& timer) {
    const QString range = QStringLiteral("%1-%2").arg(timer.min).arg(timer.max);
    return *timer.unit ? range + QStringLiteral("(*%1)").arg(QString::fromLatin1(timer.unit))
                       : range;
}

} // namespace

TF04_16::TF04_16()
    : ProgrammingScreen({.formName = QStringLiteral("F04_16"),
                         .caption = QStringLiteral("System Timers"),
                         .pgmText = QStringLiteral("(PGM180-182)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(426, 515),
                         .refusalTakesFocus = false,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("System Timers (PGM180-182)"));
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid_Timer"), 4, 2);
    m_grid->setFixed(2, 1);
    const int widths[] = {20, 217, 93, 64};
    for (int col = TimerNoCol; col <= TimerValueCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(18);
    // The longest range text within the design's column width.
    QFont small = m_grid->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    m_grid->setFont(small);
    body()->setStretchFactor(m_grid, 1);
    m_grid->onDrawCell(
        [this](int col, int row, CellStyle& style) { StringGrid_TimerDrawCell(col, row, style); });
    m_grid->onSelectCell([this](int col, int row, bool& canSelect) {
        StringGrid_TimerSelectCell(col, row, canSelect);
    });
    onCreate([this] { FormCreate(); });
}

void TF04_16::FormCreate() {
    const char* const heads[] = {"NO", "Timer", "Range", "Value"};
    for (int col = TimerNoCol; col <= TimerValueCol; ++col)
        m_grid->setCell(col, 0, heads[col]);
    const auto timers = SystemTimerTable();
    m_grid->setRowCount(int(timers.size()) + 1);
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const SystemTimer& timer = timerOfRow(row);
        m_grid->setCell(TimerNoCol, row, QString::number(row));
        m_grid->setCell(TimerNameCol, row, QString::fromLatin1(timer.name));
        m_grid->setCell(TimerRangeCol, row, timerRangeText(timer));
    }
}

void TF04_16::StringGrid_TimerDrawCell(int col, int row, CellStyle& style) {
    if (col == TimerRangeCol && row > 0) style.background = colorFromWin(kRangeColour);
}

// Only the values are edited; a timer the edition does not keep takes none.
void TF04_16::StringGrid_TimerSelectCell(int col, int row, bool& canSelect) {
    canSelect = col == TimerValueCol && row > 0 && isPresent(*timerOfRow(row).field);
    if (canSelect) m_grid->setEditing(true);
}

bool TF04_16::ReadDbImage() {
    for (int row = 1; row < m_grid->rowCount(); ++row)
        showStoredValue(row);
    return true;
}

// The stored value when it lies in the row's shown range; empty otherwise.
void TF04_16::showStoredValue(int row) {
    const SystemTimer& timer = timerOfRow(row);
    m_grid->setCell(TimerValueCol, row, QString());
    if (!isPresent(*timer.field)) return;
    const int value = timer.get();
    if (value >= timer.shownMin && value <= timer.shownMax)
        m_grid->setCell(TimerValueCol, row, QString::number(value));
}

// Row by row: an empty cell keeps its timer and shows it again, and the value it shows is still
// checked; a value of digits only, no longer than the row's digits and within its range is
// written; anything else is refused with the row's error.
bool TF04_16::WriteDbImage() {
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const SystemTimer& timer = timerOfRow(row);
        const auto [shown, kept] = keptWhenEmpty(m_grid, TimerValueCol, row, [&] {
            showStoredValue(row);
            return m_grid->cell(TimerValueCol, row);
        });
        // A value the row does not show stays unrefused.
        if (kept && shown.isEmpty()) continue;
        const std::string text = shown.toStdString();
        const bool digits =
            is_digit_chars(text.data(), int(text.size())) && int(text.size()) <= timer.digits;
        const int value = digits ? std::stoi(text) : -1;
        if (!digits || value < timer.min || value > timer.max) {
            // The focus stays where it is.
            refuseCell(m_grid, TimerValueCol, row,
                       QString::fromLatin1(timer.name) + QStringLiteral(" Error"), {}, false);
            continue;
        }
        if (!kept) timer.set(value);
    }
    return true;
}

#include "shell/gridHeadings.h"

#include "platform/captionFit.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/stringGrid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace {

constexpr int kLine = 1;
// A heading is drawn this far from each side of its column.
constexpr int kHeadingMargin = 2;

int widestLine(const QString& caption, const QFontMetrics& metrics) {
    int widest = 0;
    for (const QString& line : caption.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A caption wider than its narrow column is drawn a little smaller, down to three quarters. Text
// does not narrow in proportion to its size, so the size steps down until the caption fits.
void shrinkToFit(Panel* panel, int width) {
    const int room = width - 6;
    const int widest = widestLine(panel->caption(), panel->fontMetrics());
    if (widest <= room || widest == 0) return;
    QFont font = panel->font();
    const double smallest = font.pointSizeF() * 0.75;
    double size = std::max(smallest, font.pointSizeF() * room / widest);
    for (;;) {
        font.setPointSizeF(size);
        if (size <= smallest || widestLine(panel->caption(), QFontMetrics(font)) <= room) break;
        size = std::max(smallest, size - 0.25);
    }
    panel->setFont(font);
}

} // namespace

QHBoxLayout* addColumnHeadings(Form* form, QBoxLayout* layout, const StringGrid* grid,
                               std::initializer_list<ColumnHeading> headings) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    bool twoLines = false;
    for (const ColumnHeading& heading : headings)
        twoLines = twoLines || QString::fromLatin1(heading.caption).contains(QLatin1Char('\n'));
    const int height = twoLines ? 34 : 20;
    // A grid drawn right to left starts at its right edge and grows to the left.
    const bool rightToLeft = grid->layoutDirection() == Qt::RightToLeft;
    const int count = int(headings.size());
    const int growing = rightToLeft ? 0 : count - 1;
    const int edge = rightToLeft ? count - 1 : 0;
    int at = 0;
    for (const ColumnHeading& heading : headings) {
        auto* panel = form->add<Panel>(row, QString::fromLatin1(heading.name),
                                       QString::fromLatin1(heading.caption));
        panel->setHint(QString::fromLatin1(heading.hint));
        panel->setFixedHeight(height);
        const int col = rightToLeft ? grid->colCount() - 1 - at : at;
        // A column is drawn with the grid line after it; the panel at the grid's edge also
        // covers its frame.
        const int width = grid->colWidth(col) + kLine + (at == edge ? grid->frameWidth() : 0);
        // The growing panel is at least as wide as its column: its caption fits there.
        if (at == growing)
            row->setStretchFactor(panel, 1);
        else
            panel->setFixedWidth(width);
        shrinkToFit(panel, width);
        ++at;
    }
    return row;
}

void fitHeadingRow(StringGrid* grid) {
    if (grid->fixedRows() == 0) return;
    QHeaderView* header = grid->horizontalHeader();
    const QFont program = QApplication::font(grid);
    QFont font = program;
    for (int col = 0; col < grid->colCount(); ++col) {
        const int width = grid->colWidth(col) - 2 * kHeadingMargin;
        if (width <= 0 || grid->cell(col, 0).isEmpty()) continue;
        // Every heading takes the size the widest one needs.
        const CaptionFit fit =
            fitCaption(grid->cell(col, 0), QSize(width, grid->defaultRowHeight()), font, program,
                       Qt::AlignLeft | Qt::AlignVCenter);
        font = fit.font;
    }
    header->setFont(font);
}

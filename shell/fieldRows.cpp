/*
 * Lays out field rows, which are panels with a caption and controls: one row can be made two lines
 * tall with its controls below the caption, and a grid's columns can be widened so captions clear
 * their controls.
 */
#include "shell/fieldRows.h"

#include "platform/controls.h"

#include <QGridLayout>

#include <algorithm>

void putCaptionAbove(Panel* row) {
    const int line = row->fontMetrics().height();
    row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The row grows by one font line and its layout's top margin grows by the same amount, which
    // drops the controls under the caption.
    row->setFixedHeight(row->maximumHeight() + line);
    const QMargins margins = row->layout()->contentsMargins();
    row->layout()->setContentsMargins(margins.left(), margins.top() + line, margins.right(),
                                      margins.bottom());
}

void keepCaptionsClear(QGridLayout* grid) {
    for (int i = 0; i < grid->count(); ++i) {
        auto* row = dynamic_cast<Panel*>(grid->itemAt(i)->widget());
        int at = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(i, &at, &col, &rows, &cols);
        // Non-panels, panels without a layout and rows spanning several cells set no minimum.
        if (!row || !row->layout() || rows > 1 || cols > 1) continue;
        // The caption, a gap and the controls.
        const int needed = row->fontMetrics().horizontalAdvance(row->caption()) + 8 +
                           row->layout()->minimumSize().width();
        // The minimum only ever rises, so the widest row in a column decides its width.
        grid->setColumnMinimumWidth(col, std::max(grid->columnMinimumWidth(col), needed));
    }
}

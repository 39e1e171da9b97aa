/*
 * Computes how many pixels of text a line edit can show.
 */
#include "tests/support/textRoom.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

int editTextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // The frame width counts only when the edit has a frame.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    // Takes the style's contents rectangle, then subtracts both text margins and a fixed 4 pixels.
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
           edit->textMargins().left() - edit->textMargins().right() - 4;
}

/*
 * Builds the look the launcher's windows share: two clickable caption controls on SingleClick's
 * mouse handling, the fixed window frame, and the bold header and command bar that each window
 * lays out the same way. It also makes the two icon lists once, on first use. ClickLabel hands a
 * user's click to its handler. LinkPanel only sets its look and keeps the base panel's release
 * handling for its clicks.
 */
#include "launcher/launcherControls.h"

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QString& caption)
    : SingleClick(parent, name, caption) {
    setCursor(Qt::PointingHandCursor);
}

// Only a left-button release that ends inside the label counts, so a press dragged off the label
// fires nothing. SingleClick never passes a double-click's release to this method.
void ClickLabel::userClick(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_onClick.fire();
}

LinkPanel::LinkPanel(QWidget* parent, const QString& name, const QString& caption)
    : SingleClick(parent, name, caption) {
    setFrameStyle(QFrame::NoFrame);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // Only WindowText changes, so the panel's background stays the window's colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(palette);
}

// Form::Single keeps the size fixed, and CustomizeWindowHint without a maximise hint leaves the
// title bar with no maximise button.
void setLauncherFrame(Form* window) {
    window->setBorderStyle(Form::Single);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

Panel* addHeaderPanel(Form* window, QBoxLayout* page, const QString& caption) {
    // The header's fixed 30-pixel height keeps it from growing with the page; the option window
    // keeps the result as Panel7.
    auto* panel = window->add<Panel>(page, QStringLiteral("Panel7"), caption);
    panel->setAlignment(Qt::AlignLeft);
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setFont(bold);
    panel->setFixedHeight(30);
    return panel;
}

QHBoxLayout* addCommandBar(QBoxLayout* page) {
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 2, 8, 2);
    bar->setSpacing(16);
    page->addLayout(bar);
    return bar;
}

// Built on the first call and kept for the rest of the run. A tile's position is the number that
// ListEntry::icon uses, so 0 is the first tile and 6 the option tile.
const ImageList& launcherIcons() {
    static const ImageList icons{
        markedTile(32, QColor(0x2e, 0x7d, 0x32), QStringLiteral("K")),  // KAZU and ORVA BIJU
        markedTile(32, QColor(0x15, 0x65, 0xc0), QStringLiteral("M")),  // MUZO
        markedTile(32, QColor(0x6a, 0x1b, 0x9a), QStringLiteral("R")),  // RIZO
        markedTile(32, QColor(0xc6, 0x28, 0x28), QStringLiteral("RX")), // RIZOX
        markedTile(32, QColor(0xef, 0x9a, 0x00), QStringLiteral("DB")), // file manager
        markedTile(32, QColor(0x75, 0x75, 0x75), QStringLiteral("?")),
        markedTile(32, QColor(0x45, 0x5a, 0x64), QStringLiteral("OP")), // option
    };
    return icons;
}

// Also built once; the last tile marks a file of a model the file manager does not support.
const ImageList& dbClassIcons() {
    static const ImageList icons{
        markedTile(16, QColor(0x15, 0x65, 0xc0), QStringLiteral("M")), // MUZO
        markedTile(16, QColor(0x6a, 0x1b, 0x9a), QStringLiteral("R")), // RIZO
        markedTile(16, QColor(0xc6, 0x28, 0x28), QStringLiteral("V")), // VOZU
        markedTile(16, QColor(0x2e, 0x7d, 0x32), QStringLiteral("K")), // KAZU
        markedTile(16, QColor(0x00, 0x83, 0x8f), QStringLiteral("B")), // ORVA BIJU
        markedTile(16, QColor(0x9e, 0x9e, 0x9e), QStringLiteral("x")), // not supported
    };
    return icons;
}

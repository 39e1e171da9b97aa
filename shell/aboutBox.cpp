/*
 * Builds the single About dialog: a fixed-size window centred on the primary screen, a column of
 * borderless one-line caption panels, a read-only memo, and a bottom row holding the notice and an
 * OK button that closes the form. The constructor registers the box in the global AboutBox
 * pointer. The destructor clears that pointer only while it still names this box, so destroying an
 * older box never unregisters a newer one.
 */
#include "shell/aboutBox.h"

#include "platform/controls.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : Form(QStringLiteral("AboutBox")) {
    setCaption(QStringLiteral("About"));
    setBorderStyle(Single);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The 340 by 250 box is centred by moving its left and top back by half its width and height
    // (170 and 125) from the centre of the primary screen's available area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setBounds(screen.center().x() - 170, screen.center().y() - 125, 340, 250);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(10, 8, 10, 8);
    page->setSpacing(2);
    // Each panel is made one text line tall (the font's line height plus 4 pixels), with no frame
    // and left-aligned text.
    auto addPanel = [&](const char* name, const QString& caption) {
        auto* panel = add<Panel>(page, QString::fromLatin1(name), caption);
        panel->setFrameStyle(QFrame::NoFrame);
        panel->setAlignment(Qt::AlignLeft);
        panel->setFixedHeight(panel->fontMetrics().height() + 4);
        return panel;
    };
    makerPanel = addPanel("makerPanel", QStringLiteral("Tovaspel"));
    systemnamePanel = addPanel("systemnamePanel", QStringLiteral("QVT Tovaspire"));
    QFont title = systemnamePanel->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 3);
    systemnamePanel->setFont(title);
    // The height is set again after the larger bold font, because the height addPanel gave it came
    // from the default font's metrics.
    systemnamePanel->setFixedHeight(QFontMetrics(title).height() + 6);
    // The versions come from the settings file as written.
    Panel600_1 = addPanel("Panel600_1", QString());
    Panel600_2 = addPanel("Panel600_2", QString());
    OfficePanel = addPanel("OfficePanel", QString());
    OfficePanel->hide();
    VersionPanel = addPanel("VersionPanel", QString());
    VersionPanel->hide();
    DatePanel = addPanel("DatePanel", QString());
    DatePanel->hide();
    // With accelerator display off, an ampersand in a version text shows as itself instead of
    // underlining the next character.
    for (Panel* version : {Panel600_1, Panel600_2, OfficePanel, VersionPanel, DatePanel})
        version->setShowAccelChar(false);
    Memo1 = add<Memo>(page, QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setText(QStringLiteral("Offline administration of the DB files of QVT digital key "
                                  "telephone systems."));
    // The memo takes all spare height, which keeps the panels at their fixed heights and the
    // button row at the foot.
    page->setStretchFactor(Memo1, 1);
    auto* bottom = new QHBoxLayout;
    page->addLayout(bottom);
    noticePanel =
        add<Panel>(nullptr, QStringLiteral("noticePanel"), QStringLiteral("All rights reserved."));
    noticePanel->setFrameStyle(QFrame::NoFrame);
    noticePanel->setAlignment(Qt::AlignLeft);
    // Stretch 1 lets the notice fill the row and pushes the OK button to the right edge.
    bottom->addWidget(noticePanel, 1);
    OKButton = add<Button>(bottom, QStringLiteral("OKButton"), QStringLiteral("OK"));
    // As the default button, OK answers the Enter key.
    OKButton->setDefault(true);
    OKButton->onClick([this] { closeForm(); });
    AboutBox = this;
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this) AboutBox = nullptr;
}

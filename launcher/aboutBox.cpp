/*
 * Builds the About dialog at a fixed size in the middle of the primary screen. It shows a bold
 * title, four right-aligned version panels, a read-only one-line description and an OK button that
 * closes the form. The three lower version panels start empty, and showVersions later fills them
 * from the launcher's settings through the caption helpers.
 */
#include "launcher/aboutBox.h"

#include "launcher/launcherSettings.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

TAboutBox::TAboutBox() : Form(QStringLiteral("AboutBox")) {
    setCaption(QStringLiteral("About"));
    setBorderStyle(Single);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The 274×146 box is placed half its size left of and above the centre. For example, a
    // 1920×1040 area at the origin has its centre at (960, 520), which gives left 823 and top 447.
    setBounds(screen.center().x() - 137, screen.center().y() - 73, 274, 146);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 4, 8, 6);
    page->setSpacing(0);
    systemnamePanel =
        add<Panel>(page, QStringLiteral("systemnamePanel"), QStringLiteral("QVT Tovaspire"));
    QFont title = systemnamePanel->font();
    title.setBold(true);
    // The title is three points larger than the panel's default font.
    title.setPointSize(title.pointSize() + 3);
    systemnamePanel->setFont(title);
    systemnamePanel->setFrameStyle(QFrame::NoFrame);
    auto addVersionPanel = [&](const char* name, const QString& caption) {
        auto* panel = add<Panel>(page, QString::fromLatin1(name), caption);
        panel->setAlignment(Qt::AlignRight);
        panel->setFrameStyle(QFrame::NoFrame);
        // Each version panel is one text line tall plus two pixels.
        panel->setFixedHeight(panel->fontMetrics().height() + 2);
        panel->setShowAccelChar(false); // versions as the settings file gives them
        return panel;
    };
    Panel_MPVersion = addVersionPanel("Panel_MPVersion", QStringLiteral("Support MP Version "));
    Panel_MPVersion1 = addVersionPanel("Panel_MPVersion1", QString());
    Panel_MPVersion2 = addVersionPanel("Panel_MPVersion2", QString());
    Panel_MPVersion3 = addVersionPanel("Panel_MPVersion3", QString());
    auto* bottom = new QHBoxLayout;
    // A stretch of 1 gives this row all the spare height, and the OK button sits at its bottom.
    page->addLayout(bottom, 1);
    Memo1 = add<Memo>(bottom, QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameStyle(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setText(QStringLiteral("Offline administration of QVT DB files."));
    OKButton = add<Button>(bottom, QStringLiteral("OKButton"), QStringLiteral("OK"));
    bottom->setAlignment(OKButton, Qt::AlignBottom);
    OKButton->setDefault(true);
    OKButton->onClick([this] { closeForm(); });
}

void TAboutBox::showVersions(const LauncherSettings& s) {
    Panel_MPVersion1->setCaption(mpVersion1Caption(s));
    Panel_MPVersion2->setCaption(mpVersion2Caption(s));
    Panel_MPVersion3->setCaption(mpVersion3Caption(s));
}

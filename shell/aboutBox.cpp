#include "shell/aboutBox.h"

#include "platform/controls.h"

#include <QVBoxLayout>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : Form(QStringLiteral("AboutBox")) {
    setCaption(QStringLiteral("About"));
    setBorderStyle(Single);
    setBounds(0, 0, 340, 230);
    auto* page = new QVBoxLayout(this);
    systemnamePanel = add<Panel>(page, QStringLiteral("systemnamePanel"));
    Panel600_1 = add<Panel>(page, QStringLiteral("Panel600_1"));
    Panel600_2 = add<Panel>(page, QStringLiteral("Panel600_2"));
    OfficePanel = add<Panel>(page, QStringLiteral("OfficePanel"));
    OfficePanel->hide();
    page->addStretch(1);
    OKButton = add<Button>(page, QStringLiteral("OKButton"), QStringLiteral("OK"));
    OKButton->setDefault(true);
    OKButton->onClick([this] { closeForm(); });
    AboutBox = this;
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this) AboutBox = nullptr;
}

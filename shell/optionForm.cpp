#include "shell/optionForm.h"

#include "dbimage/textCatalogue.h"
#include "platform/menus.h"
#include "platform/system.h"
#include "shell/mainForm.h"
#include "shell/settingsFile.h"

#include <QVBoxLayout>

ToptionForm* optionForm = nullptr;

ToptionForm::ToptionForm() : Form(QStringLiteral("optionForm")) {
    setCaption(QStringLiteral("Option"));
    setBorderStyle(Single);
    setBounds(0, 0, 420, 300);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* bar = add<ToolBar>(page, QStringLiteral("ToolBar1"));
    RefreshBtn = bar->addButton(QStringLiteral("RefreshBtn"), QStringLiteral("&Refresh"), 1);
    UpdateBtn = bar->addButton(QStringLiteral("UpdateBtn"), QStringLiteral("&Update"), 0);
    CloseBtn = bar->addButton(QStringLiteral("CloseBtn"), QStringLiteral("&Close"), 2);
    RefreshBtn->setHint(QStringLiteral("Reload Data"));
    UpdateBtn->setHint(QStringLiteral("Update Data"));
    CloseBtn->setHint(QStringLiteral("Close Window"));
    CloseBtn->onClick([this] { CloseBtnClick(); });
    page->addStretch(1);
    onCreate([this] { FormCreate(); });
    optionForm = this;
}

ToptionForm::~ToptionForm() {
    if (optionForm == this) optionForm = nullptr;
}

void ToptionForm::FormCreate() {
    const int language = mainForm ? mainForm->LanguageIndex : 0;
    if (language == 1) findChild<QWidget*>(QStringLiteral("ToolBar1"))->setFont(hangulFont(9));
    RefreshBtn->setCaption(QString::fromStdString(catalogueText(language, 91)));
    UpdateBtn->setCaption(QString::fromStdString(catalogueText(language, 92)));
    CloseBtn->setCaption(QString::fromStdString(catalogueText(language, 93)));

    const IniFile ini = settingsFile();
    hotelEdition = ini.readBool(kMainSection, QStringLiteral("Hotel"), false);
    restoreWindow = ini.readBool(kMainSection, QStringLiteral("restorewindow"), false);
    autoSave = ini.readBool(kMainSection, QStringLiteral("autosave"), false);
}

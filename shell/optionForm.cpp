/*
 * Builds the Options window and moves its options between the controls, the public copies and
 * section "Main" of the settings file. Refresh reads each setting, falling back to the build
 * profile's own model and edition, and puts titles and versions into the main window and the About
 * box. Update writes the controls back and stops writing at the first failed write. startupLoad
 * runs from FormCreate after Refresh has filled the copies it reads. The system table maps a
 * stored "System" value to titles, About texts and an item of the hidden c1 list.
 */
#include "shell/optionForm.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/textCatalogue.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fileName.h"
#include "platform/menus.h"
#include "platform/system.h"
#include "shell/aboutBox.h"
#include "shell/desktops.h"
#include "shell/mainForm.h"
#include "shell/messageLog.h"
#include "shell/settingsFile.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

ToptionForm* optionForm = nullptr;

namespace {

// What the "System" setting names: the titles, the About box's texts and the hidden list's item
// (an item past the list's end selects none).
struct SystemRow {
    // The stored "System" value a row matches exactly in systemRow.
    int system;
    const char* officeTitle;
    const char* hotelTitle;
    const char* systemName;
    const char* product;
    bool editionPanel; // the About box shows the "Version" setting
    // c1 has four items, indexes 0 to 3, so the list items 5 and 4 of the last table row and of
    // the fallback row select none.
    int listItem;
};

// clang-format off
constexpr SystemRow kSystems[] = {
    {84,  "ORVA BIJU Offline Admin. [",  "ORVA BIJU Offline Admin. [",
          "ORVA BIJU Tovaspire", "TovaspireBiju version ", false, 5},
    {100, "QVT-MUZO Offline Admin. [",   "QVT-MUZO Hotel Offline Admin . [",
          "QVT TovaspireMUZO",   "TovaspireMUZO version ", true,  1},
    {300, "QVT-RIZO Offline Admin. [",   "QVT-RIZO Hotel Offline Admin. [",
          "QVT TovaspireRIZO",   "TovaspireRIZO version ", true,  2},
    {600, "QVT-RIZOX Offline Admin. [",  "QVT-RIZOX Hotel Offline Admin. [",
          "QVT TovaspireVOZU",   "TovaspireVOZU version ", false, 3},
};
// This row is not in kSystems: it is returned for any "System" value that no row of kSystems
// holds.
constexpr SystemRow kKazuSystem =
    {616, "QVT-KAZU Offline Admin. [",   "QVT-KAZU Hotel Offline Admin. [",
          "QVT TovaspireKAZU",   "TovaspireKAZU version ", false, 4};
// The "System" value Update writes for each item of the hidden list, and for no item.
constexpr int kSystemOfItem[] = {24, 100, 300, 600};
// Example: c1 item 2 writes 300 and no item writes 24. Item 0 writes 24 too, and 24 matches no
// row, so the next Refresh shows the fallback row's texts.
constexpr int kSystemOfNoItem = 24;
// Each model's own "System" value, by ModelKind: what a missing setting means.
constexpr int kSystemOfModel[] = {100, 300, 600, 24};
// clang-format on

const SystemRow& systemRow(int system) {
    for (const SystemRow& row : kSystems)
        if (row.system == system) return row;
    return kKazuSystem;
}

QString text(const char* latin1) { return QString::fromLatin1(latin1); }

} // namespace

// Only builds the controls and wires their events; the settings are read in FormCreate and again
// on each show.
ToptionForm::ToptionForm() : Form(QStringLiteral("optionForm")) {
    setCaption(QStringLiteral("Option"));
    setBorderStyle(Single);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Centres the fixed 420 by 330 window on the primary screen's available area. Example: an area
    // centred at x 960 puts the left edge at 750.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setBounds(screen.center().x() - 210, screen.center().y() - 165, 420, 330);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 6);
    auto* bar = add<ToolBar>(page, QStringLiteral("CoolBar1"));
    RefreshBtn = bar->addButton(QStringLiteral("RefreshBtn"), QStringLiteral("&Refresh"), 1);
    UpdateBtn = bar->addButton(QStringLiteral("UpdateBtn"), QStringLiteral("&Update"), 0);
    CloseBtn = bar->addButton(QStringLiteral("CloseBtn"), QStringLiteral("&Close"), 2);
    RefreshBtn->setHint(QStringLiteral("Reload Data"));
    UpdateBtn->setHint(QStringLiteral("Update Data"));
    CloseBtn->setHint(QStringLiteral("Close Window"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 0);
    page->addLayout(body, 1);
    auto labelledRow = [&](const char* caption) {
        auto* row = new QHBoxLayout;
        auto* label = add<Label>(nullptr, QString(), text(caption));
        label->setMinimumWidth(90);
        row->addWidget(label);
        body->addLayout(row);
        return row;
    };
    QHBoxLayout* editionRow = labelledRow("Office/Hotel");
    c2 = add<ComboBox>(editionRow, QStringLiteral("c2"), ComboBox::DropDownList);
    // The list holds "Office" only; Update writes its index as "Hotel".
    c2->setItems({QStringLiteral("Office")});
    editionRow->addStretch(1);
    auto* arrangementRow = new QHBoxLayout;
    body->addLayout(arrangementRow);
    c3 = add<CheckBox>(arrangementRow, QStringLiteral("c3"), QStringLiteral("Memory Arrangement"));
    arrangementRow->addWidget(add<Label>(nullptr, QString(), QStringLiteral("(QVTKEZU only)")));
    arrangementRow->addStretch(1);
    QHBoxLayout* languageRow = labelledRow("Language");
    c7 = add<ComboBox>(languageRow, QStringLiteral("c7"), ComboBox::DropDownList);
    c7->setItems({QStringLiteral("None"), QStringLiteral("Korean"), QStringLiteral("English")});
    c7->setHint(
        QStringLiteral("None (English when use english window, Korean when use korean window)"));
    languageRow->addStretch(1);

    GroupBox1 = add<GroupBox>(body, QStringLiteral("GroupBox1"), QStringLiteral("Option"));
    auto* options = new QVBoxLayout(GroupBox1);
    c4 = new CheckBox(GroupBox1, QStringLiteral("c4"),
                      QStringLiteral("Restore Last Desktop Position at Startup"));
    c5 = new CheckBox(GroupBox1, QStringLiteral("c5"),
                      QStringLiteral("Default Loading File Name at Startup"));
    c6 = new CheckBox(GroupBox1, QStringLiteral("c6"),
                      QStringLiteral("Save Memory to File at Shutdown"));
    options->addWidget(c4);
    options->addWidget(c5);
    auto* fileRow = new QHBoxLayout;
    defaultFileEdit = new Edit(GroupBox1, QStringLiteral("defaultFileEdit"));
    SpeedButton1 =
        new SpeedButton(GroupBox1, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
    fileRow->addWidget(defaultFileEdit, 1);
    fileRow->addWidget(SpeedButton1);
    options->addLayout(fileRow);
    options->addWidget(c6);

    QHBoxLayout* systemRow = labelledRow("System Type");
    // Hides the row's label, then c1, so the system type is read and written but never shown.
    systemRow->itemAt(0)->widget()->hide();
    c1 = add<ComboBox>(systemRow, QStringLiteral("c1"), ComboBox::DropDownList);
    c1->hide();
    body->addStretch(1);

    RefreshBtn->onClick([this] { RefreshBtnClick(); });
    UpdateBtn->onClick([this] { UpdateBtnClick(); });
    CloseBtn->onClick([this] { CloseBtnClick(); });
    SpeedButton1->onClick([this] { SpeedButton1Click(); });
    onCreate([this] { FormCreate(); });
    onShow([this] { FormShow(); });
    // Registered last; the destructor clears the pointer only while it still points at this form.
    optionForm = this;
}

ToptionForm::~ToptionForm() {
    if (optionForm == this) optionForm = nullptr;
}

void ToptionForm::FormCreate() {
    const int languageIndex = mainForm ? mainForm->LanguageIndex : 0;
    // With language index 1 the toolbar gets a Hangul font before the button captions are taken
    // from the text catalogue.
    if (languageIndex == 1) findChild<QWidget*>(QStringLiteral("CoolBar1"))->setFont(hangulFont(9));
    RefreshBtn->setCaption(QString::fromStdString(catalogueText(languageIndex, 91)));
    UpdateBtn->setCaption(QString::fromStdString(catalogueText(languageIndex, 92)));
    CloseBtn->setCaption(QString::fromStdString(catalogueText(languageIndex, 93)));
    // The items are set before Refresh, because Refresh selects c1's item by index.
    c1->setItems({QStringLiteral("QVT-KAZU"), QStringLiteral("QVT-MUZO"),
                  QStringLiteral("QVT-RIZO"), QStringLiteral("QVT-VOZU")});
    Refresh();
    // Must follow Refresh, which fills launcherFileLoad, launcherFile, defaultFileLoad,
    // restoreWindow and m_defaultFile for it.
    startupLoad();
}

void ToptionForm::Refresh() {
    const IniFile ini = settingsFile();
    const BuildProfile& profile = activeProfile();
    auto integer = [&](const char* key, int dflt) {
        return ini.readInteger(kMainSection, QString::fromLatin1(key), dflt);
    };
    auto string = [&](const char* key) {
        return ini.readString(kMainSection, QString::fromLatin1(key), QString());
    };
    // A build that finds no "System" or "Hotel" names itself, never another model or edition.
    const int system = integer("System", kSystemOfModel[profile.modelKind]);
    const int hotel = integer("Hotel", profile.hotelEdition ? 1 : 0);
    c2->setItemIndex(hotel);
    hotelEdition = hotel != 0;
    arrangement = integer("Arrangement", 1) != 0;
    c3->setChecked(arrangement);
    restoreWindow = integer("restorewindow", 0) != 0;
    c4->setChecked(restoreWindow);
    defaultFileLoad = integer("defaultfileload", 0) != 0;
    c5->setChecked(defaultFileLoad);
    // Only exactly 1 counts as handed over; a stored 2 reads as false, unlike the != 0 tests
    // around it.
    launcherFileLoad = integer("launcherfileload", 1) == 1;
    // Paths as their bytes: a file's name may be no text.
    auto path = [&](const char* key) {
        return pathOfBytes(ini.readBytes(kMainSection, QString::fromLatin1(key), QByteArray()));
    };
    launcherFile = path("launcherfile");
    autoSave = integer("autosave", 0) != 0;
    c6->setChecked(autoSave);
    m_defaultFile = path("defaultfile");
    defaultFileEdit->setText(shownName(m_defaultFile));
    defaultFileEdit->setHint(defaultFileEdit->text());
    const QString mpVersion = string("MP_Version");
    const QString pcVersion = string("PC_Version");
    const QString releaseDate = string("Release_Date");
    const QString version = string("Version");
    language = integer("language", 0);
    c7->setItemIndex(language);

    // A "System" value no row holds takes the fallback row, so the titles and About texts always
    // come from one row of the table.
    const SystemRow& row = systemRow(system);
    c1->setItemIndex(row.listItem);
    if (mainForm) {
        mainForm->PCVer_Panel->setCaption(pcVersion + QStringLiteral(" ") + releaseDate);
        // The title is the row's office or hotel prefix, the current file's shown name and a
        // closing bracket.
        mainForm->setCaption(text(hotelEdition ? row.hotelTitle : row.officeTitle) +
                             shownName(dbSession().CurrentFilePath) + QStringLiteral("]"));
    }
    if (AboutBox) {
        AboutBox->systemnamePanel->setCaption(text(row.systemName));
        AboutBox->Panel600_2->setCaption(QStringLiteral("Support only MP version ") + mpVersion);
        AboutBox->Panel600_1->setCaption(text(row.product) + pcVersion);
        // Rows without editionPanel empty the panel instead of showing "Version".
        AboutBox->OfficePanel->setCaption(row.editionPanel ? version : QString());
    }
}

void ToptionForm::Update() {
    // Titles and About texts are left alone here; they change at the next Refresh.
    IniFile ini = settingsFile();
    // The first write that fails ends the writing: the settings after it and their copies stay.
    bool saved = true;
    auto write = [&](const char* key, int value) {
        // Returning saved lets each caller change its copy only when this write and every earlier
        // one succeeded.
        saved = saved && ini.writeInteger(kMainSection, QString::fromLatin1(key), value);
        return saved;
    };
    const int item = c1->itemIndex();
    // Always written, also when unchanged; with no item chosen, kSystemOfNoItem is written.
    write("System", item >= 0 ? kSystemOfItem[item] : kSystemOfNoItem);
    // A combo box with nothing chosen leaves its setting as it was.
    if (c2->itemIndex() >= 0 && write("Hotel", c2->itemIndex()))
        hotelEdition = c2->itemIndex() != 0;
    if (write("Arrangement", c3->checked())) arrangement = c3->checked();
    // Restoring at start needs the default file to be loaded. With c4 checked and c5 not, only a
    // message is shown: "restorewindow" is not written and restoreWindow keeps its value.
    if (!c4->checked()) {
        if (write("restorewindow", 0)) restoreWindow = false;
    } else if (c5->checked()) {
        if (write("restorewindow", 1)) restoreWindow = true;
    } else {
        dialogs().messageBox(
            QStringLiteral("First of all, you should be checked the Defalut File Loading"));
    }
    if (write("defaultfileload", c5->checked())) defaultFileLoad = c5->checked();
    if (write("autosave", c6->checked())) autoSave = c6->checked();
    // The path is written only while every earlier write succeeded. m_defaultFile then follows the
    // written value, so defaultFile goes on resolving the edit's text against it.
    if (saved) {
        const std::filesystem::path file = defaultFile();
        saved = ini.writeBytes(kMainSection, QStringLiteral("defaultfile"), pathBytes(file));
        if (saved) m_defaultFile = file;
    }
    if (c7->itemIndex() >= 0 && write("language", c7->itemIndex())) language = c7->itemIndex();
    // A single report covers whichever write failed first.
    if (!saved) reportUnsavedSettings();
}

// A cancel logs at error level and leaves the edit as it was; a chosen name replaces the edit's
// text, which defaultFile reads later.
void ToptionForm::SpeedButton1Click() {
    FileDialogOptions options;
    options.defaultExt = QStringLiteral("USR");
    options.fileName = QStringLiteral("*.usr");
    const std::optional<QString> chosen = dialogs().openFile(options);
    if (!chosen) {
        LogScreenMessage(LogError, QStringLiteral("OpenDialog cancelled."));
        return;
    }
    defaultFileEdit->setText(*chosen);
}

std::filesystem::path ToptionForm::defaultFile() const {
    // typedPath receives both the edit's text and the stored path; the header says the stored path
    // is used while the text still shows it.
    return typedPath(defaultFileEdit->text(), m_defaultFile);
}

void ToptionForm::startupLoad() {
    if (!mainForm) return;
    // A launcher hand-over replaces the rest: in that start neither the default file nor the
    // desktop is loaded.
    if (launcherFileLoad) {
        // At the very first start nothing was handed over: there is nothing to load.
        if (!launcherFile.empty()) mainForm->loadFileAt(launcherFile);
        IniFile ini = settingsFile();
        // Left in the file, the hand-over would load the file again at the next start.
        if (!ini.writeInteger(kMainSection, QStringLiteral("launcherfileload"), 0) ||
            !ini.writeString(kMainSection, QStringLiteral("launcherfile"), QString()))
            reportUnsavedSettings();
        launcherFileLoad = false;
        launcherFile.clear();
        return;
    }
    // The default file loads whether or not restoring is on. Restoring then also needs DbLoaded,
    // so a failed load cancels it.
    if (defaultFileLoad) mainForm->loadFileAt(defaultFile());
    if (!restoreWindow) return;
    // Screens restored over no image would show and store nothing behind "Update OK".
    if (!defaultFileLoad || !DbLoaded()) {
        dialogs().messageBox(
            QStringLiteral("Data file is not loaded. Windows restoring is cancelled."));
        return;
    }
    RestoreDesktopWindows(*mainForm, kDefaultDesktopSection);
    mainForm->LogScreenMessage(LogInfo, QStringLiteral("Windows restoring process is completed."));
}

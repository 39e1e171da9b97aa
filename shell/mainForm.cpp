/*
 * Builds and runs the main window: the tool bars and their menus, a panel showing the loaded
 * image's facts, a menu tree with a search page beside the client area, and a message log below.
 * The constructor lays out the widgets. FormCreate then reads the language setting, sets the
 * catalogue captions and loads the menu tree, and FormShow hides what the edition lacks. Loading
 * runs through closeScreensForFile and loadAndShow, which fills the panels and reloads the tree
 * for the loaded nation. Closing stores the default desktop, closes the screens, and saves or asks
 * before exiting. The global mainForm points at the live window.
 */
#include "shell/mainForm.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/dbImage.h"
#include "dbimage/nationTable.h"
#include "dbimage/systemRecord.h"
#include "dbimage/textCatalogue.h"
#include "platform/closeRequest.h"
#include "platform/componentIndex.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fileName.h"
#include "platform/menus.h"
#include "platform/modalForm.h"
#include "platform/richLog.h"
#include "platform/system.h"
#include "platform/views.h"
#include "shell/aboutBox.h"
#include "shell/dblistForm.h"
#include "shell/desktops.h"
#include "shell/imageLists.h"
#include "shell/language.h"
#include "shell/menuTree.h"
#include "shell/optionForm.h"
#include "shell/pgmLookup.h"
#include "shell/screenMenus.h"
#include "shell/screenOpening.h"
#include "shell/settingsFile.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

// Set by the constructor and cleared only by the same instance's destructor; ShowNationName and
// ShowSiteName check it for null.
TmainForm* mainForm = nullptr;

namespace {

// The key code for Enter, compared in the key-down handlers of the search list and the PGM number
// box.
constexpr int kEnterKey = 13;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The open and save dialogs of DB files.
FileDialogOptions dbFileDialog() {
    FileDialogOptions options;
    options.fileName = QStringLiteral("*.usr");
    options.filter = QStringLiteral("DB Files (*.usr *.USR)|*.usr;*.USR|All Files (*)|*");
    options.defaultExt = QStringLiteral("USR");
    return options;
}

// "Save File" opens where the file being edited lies, with its name filled in, so that saving
// over it is one step; with no such file, in the data folder. shown is the path the dialog shows,
// whose bytes the answer keeps where it names it.
FileDialogOptions saveFileDialog(const std::filesystem::path& editing,
                                 const std::filesystem::path& startupDir,
                                 std::filesystem::path& shown) {
    FileDialogOptions options = dbFileDialog();
    std::error_code ec;
    // With the error_code overloads, a missing or unreadable path gives false rather than
    // throwing, and the dialog falls back to the data folder.
    if (std::filesystem::is_regular_file(editing, ec)) {
        shown = std::filesystem::absolute(editing, ec);
        options.initialDir = shownName(shown.parent_path());
        options.fileName = shownName(shown.filename());
    } else {
        // shown then names the data folder itself, so SaveDbFile resolves a typed relative name
        // against it.
        shown = dataFolderUnder(startupDir);
        options.initialDir = shownName(shown);
    }
    return options;
}

// A sunken field showing a value, as the top panel's value fields look.
Panel* valuePanel(Form* form, QLayout* row, const QString& name, int width) {
    // A minimum width only: the panel may grow with longer values.
    auto* panel = form->add<Panel>(row, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignLeft);
    panel->setMinimumWidth(width);
    panel->setShowAccelChar(false); // values from files: an "&" is theirs
    return panel;
}

// Buttons and menu items that take a catalogue caption, by component name.
struct CaptionSlot {
    const char* component;
    int slot;
};

// clang-format off
constexpr CaptionSlot kButtonSlots[] = {
    {"FilesBtn", 0}, {"ViewBtn", 1}, {"HelpBtn", 2}, {"StationBtn", 3}, {"COBtn", 4},
    {"SlotBtn", 5}, {"SystemBtn", 6}, {"GroupBtn", 7}, {"ISDNBtn", 8}, {"TableBtn", 9},
    {"NetBtn", 10}, {"VoIPBtn", 11}, {"GainBtn", 12}, {"ConfigurationBtn", 13},
    {"NumberingBtn", 14}, {"StationListBtn", 15}, {"COListBtn", 16}, {"IpSettingBtn", 17},
    {"DBFileListBtn", 18}, {"LoadFile", 19}, {"SaveFile", 20}, {"OptionsBtn", 21},
    {"desktopBtn", 22}, {"ExitBtn", 23},
};
// The names del1..del10 must match the delete items buildToolBars creates. DeletesavedDesktop1 is
// a submenu, which setCatalogueCaptions titles as a PopupMenu.
constexpr CaptionSlot kMenuSlots[] = {
    {"LoadFile1", 19}, {"SaveFile1", 20}, {"Exit1", 23}, {"Help1", 24}, {"About1", 25},
    {"SaveCurrentDesktop1", 45}, {"DeletesavedDesktop1", 46}, {"CloseAllChildWindow1", 47},
    {"del1", 48}, {"del2", 49}, {"del3", 50}, {"del4", 51}, {"del5", 52}, {"del6", 53},
    {"del7", 54}, {"del8", 55}, {"del9", 56}, {"del10", 57},
};

// The screen buttons of the hidden tool bar and the menus they drop down.
struct ScreenButton {
    const char* name;
    const char* caption;
    const char* menu; // nullptr: the button opens one screen
};
// HotelBtn is created here, hidden in buildToolBars, and shown again by FormShow outside the
// office editions.
constexpr ScreenButton kScreenButtons[] = {
    {"StationBtn", "&Station", "StationPopUp"},   {"COBtn", "&CO", "COPopup"},
    {"SlotBtn", "&Board", "SlotPopupMenu"},       {"SystemBtn", "S&ystem", "SystemPopUp"},
    {"GroupBtn", "Station &Group", nullptr},      {"ISDNBtn", "&ISDN Line", "ISDNPopupMenu"},
    {"TableBtn", "&Table", "TablesPopupMenu"},    {"NetBtn", "&NET", "NETPopupMenu"},
    {"VoIPBtn", "V&oIP", nullptr},                {"GainBtn", "G&ain && Tone", "GainPopupMenu"},
    {"HotelBtn", "&Hotel", "HotelPopup"},
};

// What FormShow hides in the office build and in the older KAZU hotel build.
constexpr const char* kOfficeHidden[] = {
    "SlotBtn", "IpSettingBtn", "CTIStationAttributes1", "AdminPassword1", "Modem1",
    "PrintPortSelection1", "WAZXSettingPGM1851", "SOVXSystemAttributesPGM1861",
    "SOVXLineAttributesPGM1871", "TieRoutingTablePGM2351", "CASVPNCOGroupASG1",
    "DisplaystationwithCOSPGM1301", "COMSNMappingTablePGM1471", "AC15COLineAttributePGM1491",
};
// clang-format on

} // namespace

// The image model's reports go to the log, the status panel and the dialog service.
class TmainForm::Reporter : public DbReporter {
public:
    explicit Reporter(TmainForm& form) : m_form(form) {}
    // A message names files as their bytes: one of its line breaks would split its line.
    void logMessage(int level, const std::string& text) override {
        m_form.m_log.LogScreenMessage(level, shownText(text));
    }
    void logLine(int level, const std::string& line) override {
        m_form.m_log.addLine(level, fromStd(line));
    }
    void messageBox(const std::string& text) override { dialogs().messageBox(fromStd(text)); }
    // Read on each call, so it follows the index FormCreate sets.
    int languageIndex() const override { return m_form.LanguageIndex; }

private:
    TmainForm& m_form;
};

TmainForm::TmainForm()
    : Form(QStringLiteral("mainForm")), m_log(nullptr, nullptr),
      m_reporter(std::make_unique<Reporter>(*this)) {
    setCaption(QString::fromUtf8(activeProfile().applicationTitle));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The tool bars and menus are built before anything else, since setCatalogueCaptions and
    // FormShow look their items up by name.
    buildToolBars(page);
    page->addWidget(buildFilePanel());

    InfoSplitter = add<Splitter>(page, QStringLiteral("InfoSplitter"), Qt::Vertical);
    // Splitter1 must exist before buildMenuPages, which parents the page control to it.
    Splitter1 = new Splitter(InfoSplitter, QStringLiteral("Splitter1"), Qt::Horizontal);
    Splitter1->addWidget(buildMenuPages());
    m_clientArea = new MdiArea(Splitter1, QStringLiteral("ClientArea"));
    m_clientArea->setToolImages(&ImageList4());
    Splitter1->addWidget(m_clientArea);
    // Stretch goes to the client area, so a resized window widens the screens rather than the menu
    // pages.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({190, 760});
    // Splitter1Moved keeps the menu pages from being dragged narrower than a minimum.
    Splitter1->onMoved([this] { Splitter1Moved(); });
    InfoSplitter->addWidget(Splitter1);
    InfoSplitter->addWidget(buildLogPanel());
    InfoSplitter->setStretchFactor(0, 1);
    // Initial heights: 620 for the screens, 170 for the log.
    InfoSplitter->setSizes({620, 170});
    page->setStretchFactor(InfoSplitter, 1);

    // The status bar: the last message on the left, in a panel of its own so that a long one
    // never runs into the version line on the right.
    auto* statusBar = add<Panel>(page, QStringLiteral("StatusBar"));
    statusBar->setFixedHeight(24);
    auto* statusRow = new QHBoxLayout(statusBar);
    statusRow->setContentsMargins(0, 0, 8, 0);
    statusRow->setSpacing(8);
    StatusPanel = new Panel(statusBar, QStringLiteral("StatusPanel"));
    StatusPanel->setFrameStyle(QFrame::NoFrame);
    StatusPanel->setAlignment(Qt::AlignLeft);
    StatusPanel->setShowAccelChar(false); // messages name files as they are
    statusRow->addWidget(StatusPanel, 1);
    VersionLabel = new Label(statusBar, QStringLiteral("VersionLabel"));
    VersionLabel->setShowAccelChar(false);
    statusRow->addWidget(VersionLabel);

    // Rebuilt at this point because InfoMemo, made in buildLogPanel, and StatusPanel both exist
    // only now.
    m_log = MessageLog(InfoMemo, StatusPanel);
    onCreate([this] { FormCreate(); });
    onShow([this] { FormShow(); });
    onClose([this](CloseAction& action) { FormClose(action); });
    // Published last, once every widget the global helpers reach has been built.
    mainForm = this;
}

TmainForm::~TmainForm() {
    if (mainForm == this) mainForm = nullptr;
}

void TmainForm::buildToolBars(QLayout* page) {
    auto* coolBar = add<Panel>(page, QStringLiteral("CoolBar1"));
    auto* bars = new QVBoxLayout(coolBar);
    bars->setContentsMargins(1, 1, 1, 1);
    bars->setSpacing(0);

    auto* files = add<PopupMenu>(nullptr, QStringLiteral("PopupMenu1"));
    files->addItem(QStringLiteral("LoadFile1"), QStringLiteral("&Load File"))->onClick([this] {
        LoadFile_Click();
    });
    files->addItem(QStringLiteral("SaveFile1"), QStringLiteral("&Save File"))->onClick([this] {
        SaveFile_Click();
    });
    files->addItem(QStringLiteral("DBFileList1"), QStringLiteral("DB File List"))->onClick([this] {
        DBFileListBtnClick();
    });
    files->addSeparator();
    files->addItem(QStringLiteral("Exit1"), QStringLiteral("E&xit"))->onClick([this] {
        Exit1Click();
    });

    auto* desktops = add<PopupMenu>(nullptr, QStringLiteral("desktopPopupMenu"));
    desktops->onPopup([this] { desktopPopupMenuPopup(); });
    // Each slot item starts with the free-slot caption desktopCaption(k, empty).
    // SaveCurrentDesktop1Click and desktopClick compare a caption against exactly this text to
    // tell a free slot.
    for (int k = 1; k <= kDesktopSlots; ++k)
        desktops->addItem(QStringLiteral("d%1").arg(k), desktopCaption(k, QString()))
            ->onClick([this, k] { desktopClick(k); });
    desktops->addSeparator();
    desktops->addItem(QStringLiteral("SaveCurrentDesktop1"), QStringLiteral("Save Current Desktop"))
        ->onClick([this] { SaveCurrentDesktop1Click(); });
    PopupMenu* deletes = desktops->addSubmenu(QStringLiteral("DeletesavedDesktop1"),
                                              QStringLiteral("Delete Saved Desktop"));
    for (int k = 1; k <= kDesktopSlots; ++k)
        deletes->addItem(QStringLiteral("del%1").arg(k), QStringLiteral("Delete %1").arg(k))
            ->onClick([this, k] { deleteDesktopClick(k); });
    desktops
        ->addItem(QStringLiteral("CloseAllChildWindow1"), QStringLiteral("Close All Child Window"))
        ->onClick([this] { CloseAllChildWindow1Click(); });

    auto* view = add<PopupMenu>(nullptr, QStringLiteral("ViewPopupMenu"));

    auto* help = add<PopupMenu>(nullptr, QStringLiteral("PopupMenu2"));
    help->addItem(QStringLiteral("Help1"), QStringLiteral("&Help"));
    help->addSeparator();
    help->addItem(QStringLiteral("About1"), QStringLiteral("&About"))->onClick([this] {
        About1Click();
    });

    ToolBar1 = add<ToolBar>(bars, QStringLiteral("ToolBar1"));
    ToolBar1->addButton(QStringLiteral("FilesBtn"), QStringLiteral("&Files"))
        ->setDropDownMenu(files);
    ToolBar1->addButton(QStringLiteral("ToolButton2"), QStringLiteral("&Options"))->onClick([this] {
        OptionsBtnClick();
    });
    ToolBar1->addButton(QStringLiteral("ToolButton4"), QStringLiteral("Desktop"))
        ->setDropDownMenu(desktops);
    ToolButton* viewBtn = ToolBar1->addButton(QStringLiteral("ViewBtn"), QStringLiteral("&View"));
    viewBtn->setDropDownMenu(view);
    // The View button stays hidden, but buildScreenMenus still fills its menu.
    viewBtn->hide();
    ToolButton* helpBtn = ToolBar1->addButton(QStringLiteral("HelpBtn"), QStringLiteral("&Help"));
    helpBtn->setDropDownMenu(help);
    helpBtn->hide();

    // The screen menus sit on a tool bar kept hidden: screens open from the menu tree.
    ToolBar3 = add<ToolBar>(bars, QStringLiteral("ToolBar3"));
    for (const ScreenButton& b : kScreenButtons) {
        ToolButton* button = ToolBar3->addButton(b.name, b.caption);
        if (b.menu) button->setDropDownMenu(add<PopupMenu>(nullptr, b.menu));
    }
    // The button is hidden by name, so kScreenButtons must keep HotelBtn for this lookup to
    // succeed.
    ToolBar3->findChild<ToolButton*>(QStringLiteral("HotelBtn"))->hide();
    ToolBar3->hide();

    ToolBar2 = add<ToolBar>(bars, QStringLiteral("ToolBar2"));
    // These buttons stay hidden with empty captions. They give setCatalogueCaptions the names it
    // captions, and some carry handlers.
    for (const char* name :
         {"ConfigurationBtn", "NumberingBtn", "StationListBtn", "COListBtn", "IpSettingBtn",
          "DBFileListBtn", "LoadFile", "SaveFile", "OptionsBtn", "desktopBtn", "ExitBtn"})
        ToolBar2->addButton(name, QString())->hide();
    ToolBar2->findChild<ToolButton*>(QStringLiteral("LoadFile"))->onClick([this] {
        LoadFile_Click();
    });
    ToolBar2->findChild<ToolButton*>(QStringLiteral("SaveFile"))->onClick([this] {
        SaveFile_Click();
    });
    ToolBar2->findChild<ToolButton*>(QStringLiteral("DBFileListBtn"))->onClick([this] {
        DBFileListBtnClick();
    });
    ToolBar2->findChild<ToolButton*>(QStringLiteral("OptionsBtn"))->onClick([this] {
        OptionsBtnClick();
    });
    ToolBar2->findChild<ToolButton*>(QStringLiteral("ExitBtn"))->onClick([this] {
        ExitBtnClick();
    });
    ToolBar2->hide();

    // The screen menus: each group's drop-down and its View submenu, then the status item.
    buildScreenMenus(this, view);
    ViewStatusArea1 = view->addItem(QStringLiteral("ViewStatusArea1"),
                                    QStringLiteral("&View Status Information"));
    ViewStatusArea1->setCheckable(true);
    // Ticked to match the log, which is shown at start; ViewStatusArea1Click compares this tick
    // with the log's visibility.
    ViewStatusArea1->setChecked(true);
    ViewStatusArea1->onClick([this] { ViewStatusArea1Click(); });

    ToolBar4 = add<ToolBar>(bars, QStringLiteral("ToolBar4"));
    ToolBar4->addButton(QStringLiteral("LoadFile_"), QStringLiteral("&Load File"))->onClick([this] {
        LoadFile_Click();
    });
    ToolBar4->addButton(QStringLiteral("SaveFile_"), QStringLiteral("&Save File"))->onClick([this] {
        SaveFile_Click();
    });
    // Update, Refresh and Close get no handlers here.
    ToolBar4->addButton(QStringLiteral("UpdateBtn_"), QStringLiteral(" &Update"));
    ToolBar4->addButton(QStringLiteral("RefreshBtn_"), QStringLiteral(" &Refresh"));
    ToolBar4->addButton(QStringLiteral("CloseBtn_"), QStringLiteral(" &Close"));
    ToolBar4->addButton(QStringLiteral("OptionsBtn_"), QStringLiteral("&Options"));
    ToolBar4->hide();
}

QWidget* TmainForm::buildFilePanel() {
    auto* panel = new Panel(this, QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(6);
    auto caption = [&](const QString& text) { row->addWidget(new Label(panel, QString(), text)); };
    caption(QStringLiteral("KEVX"));
    Panel_KEVX = valuePanel(this, row, QStringLiteral("Panel_KEVX"), 100);
    caption(QStringLiteral("System"));
    Panel_system = valuePanel(this, row, QStringLiteral("Panel_system"), 110);
    caption(QStringLiteral("Nation :"));
    Edit_Nation = add<Edit>(row, QStringLiteral("Edit_Nation"));
    Edit_Nation->setReadOnly(true);
    Edit_Nation->setFixedWidth(130);
    caption(QStringLiteral("Site Name :"));
    Edit_SiteName = add<Edit>(row, QStringLiteral("Edit_SiteName"));
    Edit_SiteName->setReadOnly(true);
    Edit_SiteName->setFixedWidth(180);
    caption(QStringLiteral("Tovaspire"));
    PCVer_Panel = valuePanel(this, row, QStringLiteral("PCVer_Panel"), 100);
    Date_Panel = valuePanel(this, row, QStringLiteral("Date_Panel"), 80);
    Date_Panel->hide();
    row->addStretch(1);

    // Turns a nation index into its name.
    cmb_nation = add<ComboBox>(row, QStringLiteral("cmb_nation"), ComboBox::DropDownList);
    QStringList names;
    for (const Nation& nation : NationTable())
        names << QString::fromLatin1(nation.name);
    cmb_nation->setItems(names);
    cmb_nation->hide();
    return panel;
}

QWidget* TmainForm::buildMenuPages() {
    PageControl1 = new PageControl(Splitter1, QStringLiteral("PageControl1"));
    TabSheet* menuPage =
        PageControl1->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Menu List"));
    auto* menuLayout = new QVBoxLayout(menuPage);
    menuLayout->setContentsMargins(2, 2, 2, 2);
    TreeView1 = new TreeView(menuPage, QStringLiteral("TreeView1"));
    TreeView1->setImages(&TreeImages());
    // These nodes are what the tree shows if reloadMenuTree cannot read a menu file.
    addDesignMenuNodes(TreeView1);
    // Long node texts scroll sideways instead of being cut short.
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->onDblClick([this] { TreeView1DblClick(); });
    menuLayout->addWidget(TreeView1);

    TabSheet* searchPage =
        PageControl1->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Search"));
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(2, 2, 2, 2);
    auto* pgmRow = new QHBoxLayout;
    pgmRow->addWidget(new Label(searchPage, QString(), QStringLiteral("PGM No.")));
    PGMNoEdit = new Edit(searchPage, QStringLiteral("PGMNoEdit"));
    // A PGM number has at most three digits.
    PGMNoEdit->setMaxLength(3);
    PGMNoEdit->setMaximumWidth(60);
    PGMNoEdit->onKeyDown([this](int& key) { PGMNoEditKeyDown(key); });
    pgmRow->addWidget(PGMNoEdit);
    pgmRow->addStretch(1);
    searchLayout->addLayout(pgmRow);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new Label(searchPage, QString(), QStringLiteral("Search")));
    Edit1 = new Edit(searchPage, QStringLiteral("Edit1"));
    // The search list is refilled on each change to the text.
    Edit1->onChange([this] { Edit1Change(); });
    searchRow->addWidget(Edit1, 1);
    searchLayout->addLayout(searchRow);
    ListBox1 = new ListBox(searchPage, QStringLiteral("ListBox1"));
    ListBox1->onDblClick([this] { ListBox1DblClick(); });
    ListBox1->onKeyDown([this](int& key) { ListBox1KeyDown(key); });
    searchLayout->addWidget(ListBox1, 1);
    return PageControl1;
}

QWidget* TmainForm::buildLogPanel() {
    // Parented to InfoSplitter, so this must run after the constructor creates it.
    auto* panel = new Panel(InfoSplitter, QStringLiteral("Panel6"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* title = new Panel(panel, QStringLiteral("MessagePanel"), QStringLiteral("MESSAGE"));
    title->setColor(QColor(0, 0, 128));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(palette);
    column->addWidget(title);
    InfoMemo = new RichLog(panel, QStringLiteral("InfoMemo"));
    column->addWidget(InfoMemo, 1);

    auto* popup = add<PopupMenu>(nullptr, QStringLiteral("InfoMemoPopupMenu"));
    popup->addItem(QStringLiteral("ClearHistory1"), QStringLiteral("&Clear History"))
        ->onClick([this] { ClearHistory1Click(); });
    popup->addItem(QStringLiteral("SavetoFile1"), QStringLiteral("&Save to File"))->onClick([this] {
        SavetoFile1Click();
    });
    InfoMemo->setPopupMenu(popup);
    return panel;
}

DbReporter& TmainForm::reporter() { return *m_reporter; }

QString TmainForm::catalogue(int slot) const { return fromStd(catalogueText(LanguageIndex, slot)); }

void TmainForm::FormCreate() {
    // StartupDir and the menu folder both take the folder current at creation.
    resetDbSession();
    StartupDir = m_menuFolder = currentFolder();
    const int language = settingsFile().readInteger(kMainSection, QStringLiteral("language"), 0);
    // The default setting 0 follows the system's language.
    LanguageIndex = LanguageIndexOf(language, systemLanguageId());
    // The Hangul font is set before the captions, so the Korean catalogue text is drawn with it.
    if (LanguageIndex == 1) setFont(hangulFont(9));
    setCatalogueCaptions();
    ModelKind = activeProfile().modelKind;
    // The normal menu file at start; loadAndShow switches to the operator file for the operator
    // nation.
    reloadMenuTree(false);
}

void TmainForm::reloadMenuTree(bool operatorFile) {
    // The launcher's folder as its bytes: an install's folder may have a name that is no text.
    const std::filesystem::path launcherPath = pathOfBytes(
        settingsFile().readBytes(kMainSection, QStringLiteral("launcherpath"), QByteArray()));
    // An empty or missing launcher path falls back to the folder current at creation.
    const std::filesystem::path folder = launcherPath.empty() ? m_menuFolder : launcherPath;
    const BuildProfile& profile = activeProfile();
    // A menu file that cannot be read is shown in the exception box; the tree keeps its nodes.
    dispatch([&] {
        LoadMenuTree(TreeView1,
                     folder / (operatorFile ? profile.operatorMenuFile : profile.menuFile));
    });
}

void TmainForm::TreeView1DblClick() {
    TreeNode* node = TreeView1->selectedNode();
    if (!node) return;
    // Disabled and enabled again, as the tree gives up the double click before the screen opens.
    TreeView1->setEnabled(false);
    TreeView1->setEnabled(true);
    OpenScreenByCode(node->code(), node->text());
}

void TmainForm::Edit1Change() { FillSearchList(TreeView1, Edit1->text(), ListBox1); }

void TmainForm::ListBox1DblClick() {
    // Nothing opens from the search list until an image is loaded.
    if (!DbLoaded()) {
        dialogs().messageBox(catalogue(kNotLoadedSlot));
        return;
    }
    // Only the first selected item is opened.
    for (int i = 0; i < ListBox1->itemCount(); ++i)
        if (ListBox1->selected(i)) {
            OpenScreenByCaption(TreeView1, ListBox1->item(i));
            return;
        }
}

void TmainForm::ListBox1KeyDown(int& key) {
    if (key == kEnterKey) ListBox1DblClick();
}

void TmainForm::PGMNoEditKeyDown(int& key) {
    if (key == kEnterKey) PgmNumberEntered(PGMNoEdit);
}

void TmainForm::setCatalogueCaptions() {
    const ComponentIndex components(*this);
    // Each result is used without a null check, so every name in kButtonSlots must exist as a
    // ToolButton.
    for (const CaptionSlot& c : kButtonSlots)
        components.find<ToolButton>(c.component)->setCaption(catalogue(c.slot));
    for (const CaptionSlot& c : kMenuSlots) {
        if (auto* item = components.find<MenuItem>(c.component))
            item->setCaption(catalogue(c.slot));
        else // the delete submenu is a menu of its own
            components.find<PopupMenu>(c.component)->setTitle(catalogue(c.slot));
    }
}

void TmainForm::FormShow() {
    // Keeps the window's position but sets a fixed size of 950 by 898.
    setBounds(left(), top(), 950, 898);
    TreeView1->setFocus();
    // A name is tried as a ToolButton, then as a MenuItem; a name that is neither is ignored.
    auto setShown = [this](const char* name, bool shown) {
        if (auto* button = component<ToolButton>(name))
            button->setVisible(shown);
        else if (auto* item = component<MenuItem>(name))
            item->setVisible(shown);
    };
    const Edition edition = activeEdition();
    // The office branch returns early, so HotelBtn stays hidden there. NetBtn is hidden only in
    // OKAZU.
    if (edition == Edition::Office || edition == Edition::OKAZU) {
        for (const char* name : kOfficeHidden)
            setShown(name, false);
        if (edition == Edition::OKAZU) setShown("NetBtn", false);
        return;
    }
    setShown("NetBtn", false);
    setShown("ISDNSystemAttributes1", false);
    setShown("STAIPforCTI1", false);
    setShown("HotelBtn", true);
    if (edition == Edition::MUZO) setShown("STAIPforCTI2", false);
}

void TmainForm::OptionsBtnClick() {
    if (optionForm) optionForm->showForm();
}

void TmainForm::About1Click() {
    if (AboutBox) showModal(AboutBox);
}

void TmainForm::ViewStatusArea1Click() {
    // The item ticks itself; the log and its splitter follow the tick. The log comes back at the
    // height it had when it was hidden.
    const bool shown = ViewStatusArea1->isChecked();
    // Doing nothing when the log already matches the tick keeps m_logSizes from being overwritten
    // with a collapsed layout.
    if (shown == !InfoMemo->isHidden()) return;
    if (!shown) m_logSizes = InfoSplitter->sizes();
    InfoMemo->setVisible(shown);
    InfoSplitter->handle(1)->setVisible(shown);
    // Hidden, the whole height goes to the upper pane. Shown again, the saved sizes come back, for
    // example 620 and 170.
    InfoSplitter->setSizes(shown ? m_logSizes : QList<int>{InfoSplitter->height(), 0});
}

void TmainForm::Splitter1Moved() {
    constexpr int kNarrowest = 30;
    // For example, sizes dragged to 12 and 938 become 30 and 920, keeping the total.
    if (PageControl1->width() >= kNarrowest) return;
    const QList<int> sizes = Splitter1->sizes();
    Splitter1->setSizes({kNarrowest, sizes[0] + sizes[1] - kNarrowest});
}

void TmainForm::SavetoFile1Click() {
    FileDialogOptions options;
    options.defaultExt = QStringLiteral("RTF");
    options.fileName = QStringLiteral("*.rtf");
    const std::optional<QString> name = dialogs().saveFile(options);
    // A cancelled dialog writes nothing and logs nothing.
    if (!name) return;
    // A log that could not be written must not look saved. The dialog starts in the current
    // folder, whose name it shows as text.
    if (!m_log.saveToRtf(typedPath(*name, currentFolder())))
        LogScreenMessage(LogError, catalogue(37));
}

// The DB file list survives, as it does whenever screens are closed for a file.
void TmainForm::CloseAllChildWindow1Click() { m_clientArea->closeAllExcept(kDbListFormName); }

void TmainForm::DBFileListBtnClick() { OpenDbFileList(); }

MenuItem* TmainForm::desktopItem(int slot) const {
    return component<MenuItem>(QStringLiteral("d%1").arg(slot));
}

void TmainForm::desktopPopupMenuPopup() {
    // Captions are reread from the settings file each time the menu drops down, so names saved
    // elsewhere show.
    const IniFile ini = settingsFile();
    for (int k = 1; k <= kDesktopSlots; ++k)
        desktopItem(k)->setCaption(desktopCaption(
            k, ini.readString(desktopSection(k), QStringLiteral("name"), QString())));
}

void TmainForm::SaveCurrentDesktop1Click() {
    // The window limit is checked before any slot is taken.
    if (m_clientArea->forms().size() > kDesktopWindows) {
        dialogs().messageBox(QStringLiteral("Over 5 windows"));
        return;
    }
    // A free slot is one whose caption holds its number alone.
    int slot = 1;
    // The first slot showing the free caption is the one used.
    while (slot <= kDesktopSlots && desktopItem(slot)->caption() != desktopCaption(slot, {}))
        ++slot;
    if (slot > kDesktopSlots) {
        dialogs().messageBox(QStringLiteral("Not enough area to save"));
        return;
    }
    const QString title = QStringLiteral("Save current desktop");
    const std::optional<QString> name = dialogs().inputBox(title, title, QString());
    // The settings file drops a value's surrounding blanks and quotes: a name that reads back
    // empty ("  ", "\"\"") would be a free slot that holds windows.
    if (!name || IniFile::readBack(*name).isEmpty()) return;
    // On failure the caption is left alone, so the slot still shows as free.
    if (!SaveDesktop(*this, *name, slot)) {
        reportUnsavedSettings();
        return;
    }
    // The caption shows the name as the settings file will give it back, matching what
    // desktopPopupMenuPopup reads later.
    desktopItem(slot)->setCaption(desktopCaption(slot, IniFile::readBack(*name)));
}

void TmainForm::desktopClick(int slot) {
    // A click on a free slot does nothing.
    if (desktopItem(slot)->caption() == desktopCaption(slot, {})) return;
    if (!DbLoaded()) {
        dialogs().messageBox(catalogue(kNotLoadedSlot));
        return;
    }
    // All screens close, DB list included, before the saved ones are reopened.
    m_clientArea->closeAll();
    RestoreDesktopWindows(*this, desktopSection(slot));
}

void TmainForm::deleteDesktopClick(int slot) {
    IniFile ini = settingsFile();
    // The name is cleared first, and the windows only if that succeeded; either failure is
    // reported and the caption is left unchanged.
    if (!ini.writeString(desktopSection(slot), QStringLiteral("name"), QString()) ||
        !clearDesktopWindows(ini, desktopSection(slot))) {
        reportUnsavedSettings();
        return;
    }
    desktopItem(slot)->setCaption(desktopCaption(slot, {}));
}

void TmainForm::storeDefaultDesktop() {
    // Runs only while the restore option is set, and not at all without an options form.
    if (!optionForm || !optionForm->restoreWindow) return;
    const QList<Form*> windows = m_clientArea->forms();
    // With too many windows it returns before clearing, so the previously stored default desktop
    // stays.
    if (windows.size() > kDesktopWindows) {
        dialogs().messageBox(QStringLiteral("Over 5 windows. You can save max 5 windows."));
        return;
    }
    IniFile ini = settingsFile();
    // The log goes with the main window: an exit that cannot keep the desktop says so in a box.
    if (!clearDesktopWindows(ini, kDefaultDesktopSection) ||
        !writeDesktopWindows(ini, kDefaultDesktopSection, windows))
        dialogs().messageBox(unsavedSettingsText());
}

void TmainForm::ShowSafGainMenuItem() {
    if (auto* item = component<MenuItem>(QStringLiteral("SAFPANXIZMXGainControl1")))
        item->setVisible(true);
}

void TmainForm::closeScreensForFile() {
    // No message when there is no screen to close.
    if (m_clientArea->forms().isEmpty()) return;
    LogScreenMessage(
        LogWindow,
        QStringLiteral("All active windows are closed except DB File List, automatically."));
    dialogs().messageBox(QStringLiteral("All opened windows will be closed except DB File List."));
    CloseAllChildWindow1Click();
}

bool TmainForm::LoadDbFile(const QString& path) {
    // "-" asks for the file with a dialog; any other text is taken as a path. Both ways clear
    // DbFileError first.
    if (path != QStringLiteral("-")) return loadFileAt(typedPath(path));
    dbSession().DbFileError = false;
    closeScreensForFile();
    const std::optional<QString> name = dialogs().openFile(dbFileDialog());
    if (!name) {
        // A cancelled dialog logs catalogue text 28; the screens are already closed by then.
        LogScreenMessage(LogError, catalogue(28));
        return false;
    }
    // The dialog starts in the current folder, whose name it shows as text.
    return loadAndShow(typedPath(*name, currentFolder()));
}

bool TmainForm::loadFileAt(const std::filesystem::path& path) {
    dbSession().DbFileError = false;
    closeScreensForFile();
    return loadAndShow(path);
}

bool TmainForm::loadAndShow(const std::filesystem::path& path) {
    // A failed load leaves the panels, the title and the menu tree as they were.
    if (!loadDbFile(path, reporter())) return false;
    showLoadedFile(path);
    // The operator nation gets the operator menu file, any other nation the normal one.
    reloadMenuTree(get_sys_nation_code() == kOperatorNation);
    return true;
}

namespace {

void showInBox(Edit* box, const QString& text) {
    box->setText(text);
    // The cursor goes to the start, so a long text shows its beginning.
    box->setCursorPosition(0);
}

} // namespace

void ShowNationName(const QString& name) {
    if (mainForm) showInBox(mainForm->Edit_Nation, name);
}

void ShowSiteName(const QString& name) {
    if (mainForm) showInBox(mainForm->Edit_SiteName, name);
}

bool TmainForm::hotelTitles() const {
    // The options form's value is preferred; showLoadedFile overwrites it with the profile's.
    return optionForm ? optionForm->hotelEdition : activeProfile().hotelEdition;
}

void TmainForm::showLoadedFile(const std::filesystem::path& path) {
    const BuildProfile& profile = activeProfile();
    // One read covers both headers: the PC version text at offset 0, and the MP version at
    // kMpHeaderStart within the 16 bytes after it.
    const uint8_t* header = dbImage().bytes(0, kMpHeaderStart + 16);
    const QString pcVersion = QString::fromLatin1(headerText(header));
    const QString mpVersion = QString::fromLatin1(headerText(header + kMpHeaderStart));
    VersionLabel->setCaption(catalogue(34) + pcVersion + QStringLiteral("]. ") + catalogue(35) +
                             mpVersion + QStringLiteral("]."));

    ShowSafGainMenuItem();
    ModelKind = profile.modelKind;
    if (AboutBox)
        AboutBox->systemnamePanel->setCaption(QString::fromLatin1(profile.aboutSystemName));
    Panel_system->setCaption(QString::fromLatin1(profile.panelSystemName));
    if (optionForm) optionForm->hotelEdition = profile.hotelEdition;
    Panel_KEVX->setCaption(mpVersion);

    // The nation code is turned into a table index, and the hidden combo gives its name to the
    // read-only box.
    cmb_nation->setItemIndex(NationIndexOfCode(get_sys_nation_code()));
    Edit_Nation->setText(cmb_nation->text());
    const std::string site = get_sys_site_name();
    Edit_SiteName->setText(QString::fromLatin1(site.c_str())); // up to the first zero byte
    Edit_Nation->setCursorPosition(0);
    Edit_SiteName->setCursorPosition(0);

    // With no prefix, the window keeps its caption.
    if (const auto prefix = loadTitlePrefix(ModelKind, hotelTitles(), dbSession().MpHeaderCopy))
        setCaption(fromStd(*prefix) + shownName(path) + QStringLiteral("]"));
}

bool TmainForm::SaveDbFile() {
    if (!DbLoaded()) {
        LogScreenMessage(LogError, catalogue(40));
        return false;
    }
    // Screens close before the dialog, so even a cancelled save leaves them closed.
    closeScreensForFile();
    std::filesystem::path shown;
    const std::optional<QString> name =
        dialogs().saveFile(saveFileDialog(dbSession().CurrentFilePath, StartupDir, shown));
    if (!name) {
        LogScreenMessage(LogDetail, catalogue(39));
        return false;
    }
    // A relative name is resolved against the folder the dialog showed: the edited file's folder
    // or the data folder.
    const std::filesystem::path target = typedPath(*name, shown);
    if (!saveDbFileAs(target, reporter())) return false;
    // The program now holds this file: the exit save names and writes it.
    holdDbFile(target);
    if (const auto prefix = saveTitlePrefix(ModelKind, hotelTitles(), dbSession().MpHeaderCopy))
        setCaption(fromStd(*prefix) + shownName(target) + QStringLiteral("]"));
    return true;
}

void TmainForm::FormClose(CloseAction& action) {
    // The default desktop is stored before the screens are closed, since it reads the client
    // area's open windows.
    storeDefaultDesktop();
    CloseAllChildWindow1Click();
    if (!saveAtExit()) {
        // CloseAction::None keeps the window open with its image.
        action = CloseAction::None;
        return;
    }
    action = CloseAction::Hide;
    QCoreApplication::exit(0);
}

void TmainForm::closeRequested(const CloseRequest& request) {
    if (!formVisible()) return; // already ending
    // An unmarked request asks nothing: it saves quietly when autoSave is on, then ends.
    if (!request.marked()) {
        if (optionForm && optionForm->autoSave && DbLoaded())
            saveDbFileAtExit(StartupDir, reporter()); // a failure is logged, nobody is asked
        hideForm();
        // Ends every event loop, a dialog's too: whoever waits in one meets No or Cancel.
        QCoreApplication::exit(0);
        return;
    }
    // A dialog or menu runs its own event loop: closing the screens now would pull them from
    // under its handler. The user answers it first and closes again.
    if (QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1) {
        request.answer(CloseAnswer::Stays);
        return;
    }
    // Closing is answered first; closeForm then runs FormClose. If the window is still visible
    // because the user kept it or the save failed, the answer becomes Stays.
    request.answer(CloseAnswer::Closing);
    closeForm();
    if (formVisible()) request.answer(CloseAnswer::Stays);
}

bool TmainForm::saveAtExit() {
    const bool autoSave = optionForm && optionForm->autoSave;
    if (!DbLoaded()) {
        // With no image there is nothing to save; only autoSave logs catalogue text 40.
        if (autoSave) LogScreenMessage(LogError, catalogue(40));
        return true;
    }
    if (!autoSave) {
        // Only No discards the edits; Escape or the close box keeps the program with its image.
        const YesNoAnswer answer =
            dialogs().askYesNo(catalogue(43) + shownName(dbSession().CurrentFilePath));
        // Neither keeps the program and its image.
        if (answer == YesNoAnswer::Neither) return false;
        if (answer == YesNoAnswer::No) {
            freeDbImage();
            return true;
        }
    }
    // A failed save keeps the image and the program, so the edits can still go elsewhere.
    if (!saveDbFileAtExit(StartupDir, reporter())) {
        dialogs().okCancel(QStringLiteral("Can't perform FileWrite."),
                           QStringLiteral("File Error"));
        return false;
    }
    // The image is freed only after a successful save.
    freeDbImage();
    return true;
}

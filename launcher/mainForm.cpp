/*
 * Builds the launcher's main window and drives it. The window holds a list of eleven items, with a
 * link panel laid over the list's viewport for each edition row, and About and Exit links at the
 * bottom. A double-click on a row or a click on a link goes to Launcher::StartEdition, or opens
 * the file manager or the option window passed in by setWindows. Each show rereads the settings
 * and refreshes the version captions, and each resize of the viewport moves the links back under
 * their rows. A close goes through Launcher::FormCloseQuery, and once a program asked to close has
 * ended, the launcher's handler closes this window again.
 */
#include "launcher/mainForm.h"

#include "launcher/aboutBox.h"
#include "launcher/dblistForm.h"
#include "launcher/launcher.h"
#include "launcher/launcherControls.h"
#include "launcher/optionForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kWidth = 262;
constexpr int kTitleHeight = 40;
// Each row holds its caption in the upper part and its link in the lower 15 pixels (31 / 2, by
// integer division).
constexpr int kRowHeight = 31;
constexpr int kLinkIndent = 38; // past the item's icon
} // namespace

TmainForm::TmainForm(Launcher& launcher) : Form(QStringLiteral("mainForm")), m_launcher(launcher) {
    setCaption(QStringLiteral("Tovaspire Launcher"));
    setLauncherFrame(this);
    // Of the 407 pixels, the title takes 40 and the eleven 31-pixel rows take 341, which leaves 26
    // for the bottom links.
    setBounds(10, 10, kWidth, 407);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // The title takes the panel's upper part, the version line its lower part.
    Panel1 = add<Panel>(page, QStringLiteral("Panel1"), QStringLiteral(" QVT-Tovaspire Launcher"));
    QFont bold = Panel1->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 1);
    Panel1->setFont(bold);
    Panel1->setFixedHeight(kTitleHeight);
    // A bottom margin of 18 (40 / 2 - 2) keeps the title in the top half, where Label_PCVersion,
    // placed at y 20, does not cover it.
    Panel1->setContentsMargins(0, 2, 0, kTitleHeight / 2 - 2);
    Label_PCVersion = new Label(Panel1, QStringLiteral("Label_PCVersion"));
    Label_PCVersion->setAlignment(Qt::AlignCenter);
    Label_PCVersion->setShowAccelChar(false);
    Label_PCVersion->setFont(font());
    Label_PCVersion->setGeometry(0, kTitleHeight / 2, kWidth, kTitleHeight / 2 - 2);

    ListView1 = add<ListView>(page, QStringLiteral("ListView1"), ListView::List);
    ListView1->setImages(&launcherIcons());
    auto* list = static_cast<QListView*>(ListView1->view());
    list->setIconSize(QSize(32, 32));
    // With no wrapping and a grid cell of nearly full width by kRowHeight, the list shows one item
    // per 31-pixel row, straight down.
    list->setWrapping(false);
    list->setUniformItemSizes(true);
    list->setGridSize(QSize(kWidth - 4, kRowHeight));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int item = 0; item < kListItems; ++item) {
        const ListEntry& entry = listEntry(item);
        ListView1->addItem(QString::fromLatin1(entry.caption), {}, entry.icon);
        // Editions show their caption at the top of the row and their link below it.
        if (item < kLauncherEditions)
            list->model()->setData(list->model()->index(item, 0), int(Qt::AlignLeft | Qt::AlignTop),
                                   Qt::TextAlignmentRole);
    }
    ListView1->onDblClick([this] { ListView1DblClick(); });
    // The filter watches the viewport, which is the links' parent, so placeLinks runs again
    // whenever the viewport resizes.
    list->viewport()->installEventFilter(this);

    for (EditionIndex i = 0; i < kLauncherEditions; ++i) {
        const EditionEntry& edition = editionEntry(i);
        // The links are children of the viewport rather than of the page layout, so they sit over
        // the rows instead of taking room of their own.
        auto* link = new LinkPanel(list->viewport(), QString::fromLatin1(edition.linkPanel),
                                   QString::fromLatin1(edition.linkCaption));
        link->setAlignment(Qt::AlignLeft);
        QFont narrow = link->font();
        narrow.setStretch(QFont::SemiCondensed);
        link->setFont(narrow);
        // i is captured by value, so each link starts its own edition, with no DB file.
        link->onClick([this, i] { m_launcher.StartEdition(i); });
        linkPanels[size_t(i)] = link;
    }

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 6, 2);
    bottom->addStretch(1);
    page->addLayout(bottom);
    OptionPanel = add<Panel>(bottom, QStringLiteral("OptionPanel"), QStringLiteral("Option"));
    // The Option panel exists but stays hidden; the list's last item opens the option window
    // instead.
    OptionPanel->hide();
    HelpPanel = add<LinkPanel>(bottom, QStringLiteral("HelpPanel"), QStringLiteral("About"));
    HelpPanel->onClick([this] { HelpPanelClick(); });
    ExitPanel = add<LinkPanel>(bottom, QStringLiteral("ExitPanel"), QStringLiteral("Exit"));
    ExitPanel->onClick([this] { ExitPanelClick(); });

    onShow([this] { FormShow(); });
    // The program asked to close at Exit has ended: the launcher closes now.
    m_launcher.onStartedProgramClosed([this] { closeForm(); });
    // On a refused close the window stays. Otherwise it only hides, and m_onClosed, which the
    // program's entry sets, ends the event loop.
    onClose([this](CloseAction& action) {
        if (!m_launcher.FormCloseQuery()) {
            action = CloseAction::None;
            return;
        }
        action = CloseAction::Hide;
        if (m_onClosed) m_onClosed();
    });
}

// The handler captures this, so clearing it keeps a Launcher that outlives the window from calling
// closeForm on a destroyed one.
TmainForm::~TmainForm() { m_launcher.onStartedProgramClosed(nullptr); }

void TmainForm::setWindows(TdblistForm* dblistForm, ToptionForm* optionForm, TAboutBox* aboutBox) {
    m_dblistForm = dblistForm;
    m_optionForm = optionForm;
    m_aboutBox = aboutBox;
}

void TmainForm::FormShow() {
    // Each show moves the window back to 10,10, where the constructor first placed it.
    setTop(10);
    setLeft(10);
    // Because the settings are reread here, changes made to the settings file while the window was
    // hidden show at its next show.
    m_launcher.readSettings();
    const LauncherSettings& s = m_launcher.settings();
    if (m_aboutBox) m_aboutBox->showVersions(s);
    Label_PCVersion->setCaption(pcVersionCaption(s));
    placeLinks();
}

void TmainForm::ListView1DblClick() {
    const int item = ListView1->selected();
    // A value below 0 means no row is chosen. Rows 0..8 start an edition, and rows 9 and 10 open
    // their windows only once setWindows has supplied them.
    if (item < 0) return;
    if (item < kLauncherEditions)
        m_launcher.StartEdition(item);
    else if (item == kFileManagerItem && m_dblistForm)
        m_dblistForm->showForm();
    else if (item == kOptionItem && m_optionForm)
        m_optionForm->showForm();
}

void TmainForm::HelpPanelClick() {
    if (m_aboutBox) m_aboutBox->showForm();
}

bool TmainForm::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed: after the links move, it still goes to the base filter.
    if (event->type() == QEvent::Resize) placeLinks();
    return Form::eventFilter(watched, event);
}

void TmainForm::placeLinks() {
    QAbstractItemView* list = ListView1->view();
    // Forcing the layout makes visualRect report current rows even before the view has laid itself
    // out, as at the first show.
    list->doItemsLayout();
    // room is the width to the right of the icon; for example, a viewport 250 wide leaves 212 for
    // a link.
    const int room = list->viewport()->width() - kLinkIndent;
    for (EditionIndex i = 0; i < kLauncherEditions; ++i) {
        const QRect row = list->visualRect(list->model()->index(i, 0));
        // As wide as its text: a click beside the text selects the row, as on any list item.
        Panel* link = linkPanels[size_t(i)];
        // Adding 15 to row.top() puts the link in the row's lower half, 15 pixels tall; the row at
        // y 62 gets its link at y 77.
        link->setGeometry(kLinkIndent, row.top() + kRowHeight / 2,
                          std::min(room, link->sizeHint().width()), kRowHeight / 2);
    }
}

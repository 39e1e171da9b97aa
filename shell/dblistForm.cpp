/*
 * Implements the DB File List window: a toolbar, a title panel naming the listed folder, and a
 * report list whose first five rows are a legend of model pictures, followed by one row per DB
 * file. Each show resets the form's size and lists the data folder. Refresh rebuilds the rows from
 * m_folder. Load File and a double click check the chosen file's size class against the main
 * form's model before loading it and retitling the main window. Set Directory moves both the
 * listing and the start-up folder. OpenDbFileList keeps one list in the main form's client area.
 */
#include "shell/dblistForm.h"

#include "dbimage/dbFile.h"
#include "dbimage/dbFolder.h"
#include "dbimage/dbHeader.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fileName.h"
#include "platform/menus.h"
#include "platform/system.h"
#include "shell/mainForm.h"
#include "shell/messageLog.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// Catalogue entry shown when the chosen file's size class differs from the loaded model.
constexpr int kWrongSystemSlot = 201;

struct LegendRow {
    const char* caption;
    int image;
};
// The legend rows in list order. Each caption's picture index is its model's class number, so it
// shows the same picture as files of that model.
constexpr LegendRow kLegendRows[kDbListLegendRows] = {
    {"QVT-KAZU", kClassKazu}, {"QVT-MUZO", kClassMuzo},         {"QVT-RIZO", kClassRizo},
    {"QVT-VOZU", kClassVozu}, {"Unknown", kDbListUnknownImage},
};

// The folder a new list shows: "data" under the start-up folder, in whatever case it is there.
std::filesystem::path dataFolder() {
    // Without a main form, the current folder stands in for the start-up folder. Appending an
    // empty element gives the path a trailing separator.
    return dataFolderUnder(mainForm ? mainForm->StartupDir : currentFolder()) / "";
}

} // namespace

int dbListImageOf(const std::filesystem::path& path, std::uintmax_t size) {
    const DbSizeClass sizeClass = ClassifyDbFile(path, size);
    // Any class above kClassKazu, meaning a file no model claims, gets the unknown picture. Any
    // other class number is used directly as the picture index into m_images.
    return sizeClass <= kClassKazu ? sizeClass : kDbListUnknownImage;
}

TdblistForm::TdblistForm() : Form(kDbListFormName) {
    setCaption(QStringLiteral("DB File List"));
    setBounds(0, 0, 373, 500);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(1);

    ToolBar1 = add<ToolBar>(page, QStringLiteral("ToolBar1"));
    ToolButton19 = ToolBar1->addButton(QStringLiteral("ToolButton19"), QStringLiteral(" &Refresh"));
    LoadFile = ToolBar1->addButton(QStringLiteral("LoadFile"), QStringLiteral("&Load File"));
    ToolButton20 = ToolBar1->addButton(QStringLiteral("ToolButton20"), QStringLiteral(" &Close"));
    ToolButton2 =
        ToolBar1->addButton(QStringLiteral("ToolButton2"), QStringLiteral("&Set Directory"));

    titlePanel = add<Panel>(page, QStringLiteral("titlePanel"));
    titlePanel->setAlignment(Qt::AlignLeft);
    titlePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titlePanel->setShowAccelChar(false); // a folder's name as it is

    // The order of these pictures must follow the numbering of the size classes, because a row's
    // image index is its class number. The unknown picture sits at kDbListUnknownImage (4).
    m_images = {
        markedTile(32, QColor(0x15, 0x65, 0xc0), QStringLiteral("M")), // MUZO
        markedTile(32, QColor(0x6a, 0x1b, 0x9a), QStringLiteral("R")), // RIZO
        markedTile(32, QColor(0xc6, 0x28, 0x28), QStringLiteral("V")), // VOZU
        markedTile(32, QColor(0x2e, 0x7d, 0x32), QStringLiteral("K")), // KAZU
        markedTile(32, QColor(0x9e, 0x9e, 0x9e), QStringLiteral("?")), // unknown
    };
    ListView = add<::ListView>(page, QStringLiteral("ListView"), ::ListView::Report);
    // The size column fits a file size of seven digits in the font of this platform; the name
    // takes the rest of the design's 345 pixels.
    const int sizeWidth =
        std::max(55, fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    ListView->addColumn(QStringLiteral("Name"), 345 - sizeWidth);
    // The time column has width 0, so each row carries its file's time without showing it.
    ListView->addColumn(QStringLiteral("Time"), 0);
    ListView->addColumn(QStringLiteral("Size"), sizeWidth);
    ListView->setImages(&m_images);
    page->setStretchFactor(ListView, 1);

    PopupMenu1 = add<PopupMenu>(nullptr, QStringLiteral("PopupMenu1"));
    addViewStyleItems(PopupMenu1, ListView);
    ListView->setPopupMenu(PopupMenu1);

    legendPanel = add<Panel>(page, QStringLiteral("legendPanel"));
    legendPanel->hide();

    ToolButton19->onClick([this] { ToolButton19Click(); });
    // Load File and a double click share one handler, which acts on the currently selected row.
    LoadFile->onClick([this] { ListViewDblClick(); });
    ToolButton20->onClick([this] { ToolButton20Click(); });
    ToolButton2->onClick([this] { ToolButton2Click(); });
    ListView->onDblClick([this] { ListViewDblClick(); });
    onShow([this] { FormShow(); });
}

void TdblistForm::showFolder(const std::filesystem::path& folder) {
    m_folder = folder;
    titlePanel->setCaption(shownName(folder));
    ToolButton19Click();
}

void TdblistForm::FormShow() {
    // Each show restores the designed 373 by 500 size and lists the data folder under the current
    // start-up folder.
    setWidth(373);
    setHeight(500);
    showFolder(dataFolder());
    PaintTaggedControls(this);
}

void TdblistForm::ToolButton19Click() {
    // The list is rebuilt from scratch so the legend rows always come first and file rows start at
    // index kDbListLegendRows.
    ListView->clear();
    for (const LegendRow& row : kLegendRows)
        ListView->addItem(QString::fromLatin1(row.caption), {}, row.image);
    for (const DbFolderEntry& file : listDbFiles(m_folder))
        addFileRow(ListView, file.name, {QString::number(file.time), QString::number(file.size)},
                   dbListImageOf(m_folder / file.name, file.size));
}

void TdblistForm::ListViewDblClick() {
    const int row = ListView->selected();
    // Any row index below kDbListLegendRows, the legend rows included, loads nothing. Nothing
    // loads without a main form either.
    if (row < kDbListLegendRows || !mainForm) return;
    // The size is parsed back from the row's size text, so it is the size seen at the last
    // refresh.
    const std::uintmax_t size = ListView->subItem(row, kDbListSizeColumn).toULongLong();
    // Any size outside the four ranges counts as KAZU here: the KAZU editions then test the
    // file by its header.
    const uint8_t sizeClass = uint8_t(sizeRangeClass(size).value_or(kClassKazu));
    // For example, with ModelKind set to KAZU, a file whose size falls in the MUZO range is
    // refused with the catalogue message and nothing loads.
    if (sizeClass != mainForm->ModelKind) {
        dialogs().messageBox(mainForm->catalogue(kWrongSystemSlot));
        return;
    }
    // The file listed, by the bytes of its name, whatever text shows it.
    const std::filesystem::path name = fileRowName(ListView, row);
    if (!mainForm->loadFileAt(m_folder / name)) return;
    mainForm->ModelKind = sizeClass;
    // The main caption changes only when loadTitlePrefix gives a prefix. The file's shown name
    // follows the prefix, closed by "]".
    if (const auto prefix =
            loadTitlePrefix(sizeClass, mainForm->hotelTitles(), dbSession().MpHeaderCopy))
        mainForm->setCaption(QString::fromStdString(*prefix) + shownName(name) +
                             QStringLiteral("]"));
}

void TdblistForm::ToolButton2Click() {
    // The folder chooser starts at the data folder. Cancelling it changes nothing.
    const std::optional<std::filesystem::path> folder = chooseFolder(QString(), dataFolder());
    if (!folder) return;
    // The chosen folder itself is listed now, but a later show lists the data folder under it,
    // since dataFolder is derived from StartupDir.
    if (mainForm) mainForm->StartupDir = *folder;
    setCurrentFolder(*folder);
    showFolder(*folder);
}

TdblistForm* OpenDbFileList() {
    if (!mainForm) return nullptr;
    // An open list is found by form name and reused. If a form of that name has another type, the
    // cast fails and a new list is created.
    auto* list = dynamic_cast<TdblistForm*>(mainForm->clientArea()->findForm(kDbListFormName));
    if (!list) list = createForm<TdblistForm>(mainForm->clientArea());
    list->showForm();
    return list;
}

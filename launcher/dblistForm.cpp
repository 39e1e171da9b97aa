/*
 * The launcher's file list for one folder, shown as a report view of name and size with an icon
 * per size class. Loading classifies the file by its listed size, reads its header, picks the
 * edition and passes the path to the launcher. Rename and Delete first use droppedAsGone to drop
 * rows whose file has vanished. Change Dir replaces m_folder, lists the new folder and saves it.
 * m_folder comes from the settings only on the first show.
 */
#include "launcher/dblistForm.h"

#include "launcher/dbFiles.h"
#include "launcher/launcher.h"
#include "launcher/launcherControls.h"
#include "launcher/launcherSettings.h"
#include "platform/dialogs.h"
#include "platform/fileName.h"
#include "platform/system.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

const char* const kNotSupportedMessage = "This DB is not supported with Tovaspel.";
const char* const kDeleteQuestion = "Do you delete this file?";

QString fileGoneText(const QString& shownName) {
    return QStringLiteral("The file \"") + shownName + QStringLiteral("\" no longer exists.");
}

namespace {

constexpr int kSizeColumn = 0; // the sub-item holding the size

// With the error_code overload, a failure gives false instead of an exception.
bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// symlink_status looks at the link itself, so a link whose target is missing still counts as
// present. Only not_found counts as gone.
bool isGone(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() ==
           std::filesystem::file_type::not_found;
}

// The new name a rename may give, as a path in the listed folder: a name whose folder is the
// listed one; nothing for a name that names another folder (a backslash included, as a Windows
// user's separator) or climbs with a ".." component.
std::optional<std::filesystem::path> renameTarget(const std::filesystem::path& folder,
                                                  std::filesystem::path target) {
    // A ".." anywhere rejects the name, for example "sub/../x.usr".
    for (const auto& part : target)
        if (part == "..") return std::nullopt;
    // A relative name such as "new.usr" is taken inside the listed folder.
    if (target.is_relative()) target = folder / target;
    const std::filesystem::path name = target.filename();
    // This rejects a name ending in a separator, which has an empty file name, and "." as a name.
    if (name.empty() || name == "." || name.native().find('\\') != std::string::npos)
        return std::nullopt;
    std::error_code error;
    // Both folders must exist and be the same directory. An error or another folder, for example
    // "/other/x.usr", gives nothing.
    if (!std::filesystem::equivalent(target.parent_path(), folder, error)) return std::nullopt;
    // The result is built on the listed folder's own spelling, not on the typed folder.
    return folder / name;
}

} // namespace

TdblistForm::TdblistForm(Launcher& launcher)
    : Form(QStringLiteral("dblistForm")), m_launcher(launcher) {
    setCaption(QStringLiteral("DB File List"));
    setLauncherFrame(this);
    setBounds(290, 10, 462, 568);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);

    Panel7 = addHeaderPanel(this, page, QStringLiteral("   Launcher File Manager"));
    QHBoxLayout* bar = addCommandBar(page);
    Label_Load = add<ClickLabel>(bar, QStringLiteral("Label_Load"), QStringLiteral("Load"));
    Label_Delete = add<ClickLabel>(bar, QStringLiteral("Label_Delete"), QStringLiteral("Delete"));
    Label_Rename = add<ClickLabel>(bar, QStringLiteral("Label_Rename"), QStringLiteral("Rename"));
    Label_Change_Dir =
        add<ClickLabel>(bar, QStringLiteral("Label_Change_Dir"), QStringLiteral("Change Dir"));
    bar->addStretch(1);
    Label_Exit = add<ClickLabel>(bar, QStringLiteral("Label_Exit"), QStringLiteral("Exit"));

    titlePanel = add<Panel>(page, QStringLiteral("titlePanel"));
    titlePanel->setAlignment(Qt::AlignLeft);
    titlePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titlePanel->setShowAccelChar(false); // a folder's name as it is

    // The member named ListView hides the type, so the type is qualified with ::.
    ListView = add<::ListView>(page, QStringLiteral("ListView"), ::ListView::Report);
    ListView->addColumn(QStringLiteral("Name"), 200);
    ListView->addColumn(QStringLiteral("Size"), 70);
    ListView->setImages(&dbClassIcons());
    ListView->setColor(QColor(244, 244, 244));
    PopupMenu1 = add<PopupMenu>(nullptr, QStringLiteral("PopupMenu1"));
    addViewStyleItems(PopupMenu1, ListView);
    ListView->setPopupMenu(PopupMenu1);

    // A double-click on the list, and a click or double-click on "Load", all open the selected
    // file.
    ListView->onDblClick([this] { ListViewDblClick(); });
    Label_Load->onClick([this] { ListViewDblClick(); });
    Label_Load->onDblClick([this] { ListViewDblClick(); });
    Label_Delete->onClick([this] { Label_DeleteClick(); });
    Label_Rename->onClick([this] { Label_RenameClick(); });
    Label_Change_Dir->onClick([this] { Label_Change_DirClick(); });
    Label_Exit->onClick([this] { Label_ExitClick(); });
    onShow([this] { FormShow(); });
}

std::filesystem::path TdblistForm::pathOf(int entry) const {
    return m_folder / fileRowName(ListView, entry);
}

bool TdblistForm::droppedAsGone(int entry) {
    if (!isGone(pathOf(entry))) return false;
    dialogs().messageBox(fileGoneText(ListView->caption(entry)));
    ListView->deleteItem(entry);
    return true;
}

void TdblistForm::FormShow() {
    // The size is reset each time the form is shown.
    setWidth(462);
    setHeight(568);
    // The title is empty only before the first show, because every caption set here starts with
    // two spaces. After that, the settings folder is not read again.
    if (titlePanel->caption().isEmpty()) {
        const std::filesystem::path& folder = m_launcher.settings().directory;
        titlePanel->setCaption(QStringLiteral("  ") + shownName(folder));
        m_folder = withoutBlanks(folder);
    }
    ListDbFiles();
}

void TdblistForm::ListDbFiles() {
    // The list is rebuilt from scratch, so rows of files that are gone disappear.
    ListView->clear();
    for (const DbFolderEntry& file : listDbFiles(m_folder, ListFolders::Yes))
        AddDbFileItem(file.name, file.size);
}

void TdblistForm::AddDbFileItem(const std::filesystem::path& name, std::uintmax_t size) {
    // The size is written as a decimal number, which ListViewDblClick and Label_RenameClick read
    // back.
    addFileRow(ListView, name, {QString::number(size)}, ClassifyDbFile(m_folder / name, size));
}

void TdblistForm::ListViewDblClick() {
    const int entry = ListView->selected();
    if (entry < 0) return;
    // The size comes from the row's text, not from the disk, so classification uses the size that
    // was listed.
    const std::uintmax_t size = ListView->subItem(entry, kSizeColumn).toULongLong();
    const std::filesystem::path path = pathOf(entry);
    const DbSizeClass sizeClass = ClassifyDbFile(path, size);
    const auto header = readMpHeader(path);
    // A file whose header cannot be read is reported and not opened.
    if (!header) {
        dialogs().messageBox(QString::fromLatin1(kFileOpenFailedMessage));
        return;
    }
    const auto edition = editionOfDbFile(sizeClass, *header);
    if (!edition) {
        dialogs().messageBox(QString::fromLatin1(kNotSupportedMessage));
        return;
    }
    m_launcher.StartEdition(*edition, path);
}

void TdblistForm::Label_Change_DirClick() {
    const auto folder = chooseFolder(QString(), m_folder);
    if (!folder) return;
    titlePanel->setCaption(QStringLiteral("  ") + shownName(*folder));
    m_folder = withoutBlanks(*folder);
    // The folder is changed, listed and saved, in that order; a cancelled choice changes nothing.
    setCurrentFolder(*folder);
    ListDbFiles();
    m_launcher.saveDirectory(m_folder);
}

void TdblistForm::Label_RenameClick() {
    const int entry = ListView->selected();
    // With nothing selected, or if the row's file has vanished, there is nothing to rename.
    if (entry < 0 || droppedAsGone(entry)) return;
    const std::filesystem::path source = pathOf(entry);
    FileDialogOptions options;
    options.defaultExt = QStringLiteral("USR");
    options.filter = QStringLiteral("*.usr |*.USR");
    options.initialDir = shownName(m_folder);
    options.fileName = ListView->caption(entry);
    // A name that exists is left alone below: the dialog must not offer to replace it.
    options.confirmOverwrite = false;
    const auto answer = dialogs().saveFile(options);
    if (!answer) return;
    const auto target = renameTarget(m_folder, typedPath(*answer, source));
    // A name in another folder, or one with "..", is silently ignored.
    if (!target) return;
    // Never replaces a file, also one made since the dialog closed; a name that exists does
    // nothing, as the user was not asked about it.
    if (renameWithoutReplacing(source, *target)) {
        // On a true result the row stays, unless its file has gone by now.
        droppedAsGone(entry);
        return;
    }
    // The renamed file is listed again under its new name with the old row's size, without listing
    // the whole folder again.
    const std::uintmax_t size = ListView->subItem(entry, kSizeColumn).toULongLong();
    ListView->deleteItem(entry);
    AddDbFileItem(target->filename(), size);
}

void TdblistForm::Label_DeleteClick() {
    const int entry = ListView->selected();
    if (entry < 0 || droppedAsGone(entry)) return;
    // The file is deleted only after the user confirms.
    if (!dialogs().confirm(QString::fromLatin1(kDeleteQuestion))) return;
    const std::filesystem::path path = pathOf(entry);
    std::error_code error;
    // The entry goes only with its file; a folder or a file that would not go stays listed.
    if (isRegularFile(path) && std::filesystem::remove(path, error))
        ListView->deleteItem(entry);
    else
        droppedAsGone(entry);
}

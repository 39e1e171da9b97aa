#include "launcher/dblistForm.h"

#include "launcher/dbFiles.h"
#include "launcher/launcher.h"
#include "launcher/launcherControls.h"
#include "platform/dialogs.h"
#include "platform/system.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

const char* const kNotSupportedMessage = "This DB is not supported with Tovaspel.";
const char* const kDeleteQuestion = "Do you delete this file?";

namespace {

constexpr int kSizeColumn = 0; // the sub-item holding the size

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The new name a rename may give, as a path in the listed folder: only a plain file name in that
// folder (no other folder, nothing holding ".." or a backslash); nothing otherwise.
std::optional<std::filesystem::path> renameTarget(const std::filesystem::path& folder,
                                                  const QString& answer) {
    std::filesystem::path target = answer.toStdString();
    for (const auto& part : target)
        if (part == "..") return std::nullopt;
    if (target.is_relative()) target = folder / target;
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        return std::nullopt;
    std::error_code error;
    if (std::filesystem::weakly_canonical(target.parent_path(), error) !=
        std::filesystem::weakly_canonical(folder, error))
        return std::nullopt;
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

    ListView = add<::ListView>(page, QStringLiteral("ListView"), ::ListView::Report);
    ListView->addColumn(QStringLiteral("Name"), 200);
    ListView->addColumn(QStringLiteral("Size"), 70);
    ListView->setImages(&dbClassIcons());
    ListView->setColor(QColor(244, 244, 244));
    PopupMenu1 = add<PopupMenu>(nullptr, QStringLiteral("PopupMenu1"));
    addViewStyleItems(PopupMenu1, ListView);
    ListView->setPopupMenu(PopupMenu1);

    ListView->onDblClick([this] { ListViewDblClick(); });
    Label_Load->onClick([this] { ListViewDblClick(); });
    Label_Load->onDblClick([this] { ListViewDblClick(); });
    Label_Delete->onClick([this] { Label_DeleteClick(); });
    Label_Rename->onClick([this] { Label_RenameClick(); });
    Label_Change_Dir->onClick([this] { Label_Change_DirClick(); });
    Label_Exit->onClick([this] { Label_ExitClick(); });
    onShow([this] { FormShow(); });
}

QString TdblistForm::listedFolder() const { return titlePanel->caption().trimmed(); }

std::filesystem::path TdblistForm::pathOf(const QString& name) const {
    return std::filesystem::path(listedFolder().toStdString()) / name.toStdString();
}

void TdblistForm::FormShow() {
    setWidth(462);
    setHeight(568);
    if (titlePanel->caption().isEmpty())
        titlePanel->setCaption(QStringLiteral("  ") + m_launcher.settings().directory);
    ListDbFiles();
}

void TdblistForm::ListDbFiles() {
    ListView->clear();
    for (const DbFolderEntry& file : listDbFiles(listedFolder().toStdString()))
        AddDbFileItem(QString::fromStdString(file.name), file.size);
}

void TdblistForm::AddDbFileItem(const QString& name, std::uintmax_t size) {
    ListView->addItem(name, {QString::number(size)}, ClassifyDbFile(pathOf(name), size));
}

void TdblistForm::ListViewDblClick() {
    const int entry = ListView->selected();
    if (entry < 0) return;
    const std::uintmax_t size = ListView->subItem(entry, kSizeColumn).toULongLong();
    const QString caption = ListView->caption(entry);
    const std::filesystem::path path = pathOf(caption);
    const DbSizeClass sizeClass = ClassifyDbFile(path, size);
    const auto header = readMpHeader(path);
    if (!header) {
        dialogs().messageBox(QString::fromLatin1(kFileOpenFailedMessage));
        return;
    }
    const auto edition = editionOfDbFile(sizeClass, *header);
    if (!edition) {
        dialogs().messageBox(QString::fromLatin1(kNotSupportedMessage));
        return;
    }
    m_launcher.StartEdition(*edition, QString::fromStdString(path.string()));
}

void TdblistForm::Label_Change_DirClick() {
    const auto folder = dialogs().selectFolder(QString(), listedFolder(), true);
    if (!folder) return;
    titlePanel->setCaption(QStringLiteral("  ") + *folder);
    setCurrentFolder(folder->toStdString());
    ListDbFiles();
    m_launcher.saveDirectory(listedFolder());
}

void TdblistForm::Label_RenameClick() {
    const int entry = ListView->selected();
    if (entry < 0) return;
    FileDialogOptions options;
    options.defaultExt = QStringLiteral("USR");
    options.filter = QStringLiteral("*.usr |*.USR");
    options.initialDir = listedFolder();
    options.fileName = ListView->caption(entry);
    const auto answer = dialogs().saveFile(options);
    if (!answer) return;
    const std::filesystem::path folder = listedFolder().toStdString();
    const auto target = renameTarget(folder, *answer);
    if (!target) return;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(*target, error))) return;
    const std::filesystem::path source = pathOf(ListView->caption(entry));
    if (!isRegularFile(source)) return;
    std::filesystem::rename(source, *target, error);
    if (error) return;
    const std::uintmax_t size = ListView->subItem(entry, kSizeColumn).toULongLong();
    ListView->deleteItem(entry);
    AddDbFileItem(QString::fromStdString(target->filename().string()), size);
}

void TdblistForm::Label_DeleteClick() {
    const int entry = ListView->selected();
    if (entry < 0) return;
    if (!dialogs().confirm(QString::fromLatin1(kDeleteQuestion))) return;
    const std::filesystem::path path = pathOf(ListView->caption(entry));
    std::error_code error;
    // The entry goes only with its file; a folder or a file that would not go stays listed.
    if (isRegularFile(path) && std::filesystem::remove(path, error)) ListView->deleteItem(entry);
}

#pragma once

#include <QString>

#include <filesystem>
#include <optional>

// What an open or save file dialog is set to before it runs.
struct FileDialogOptions {
    QString title;
    QString initialDir;
    QString fileName;   // proposed name; a pattern such as "*.rtf" only sets the filter
    QString filter;     // "DB Files (*.usr)|*.usr|All (*.*)|*.*", as the class library writes it
    QString defaultExt; // appended (after a dot) to a chosen name that has no extension
    bool confirmOverwrite = true; // a save dialog asks before a name of an existing file is taken
};

// The answer to a Yes/No question that guards unsaved work.
enum class YesNoAnswer { Yes, No, Neither };

// Every dialog the program shows goes through the one installed service, so tests can answer
// them in order.
class DialogService {
public:
    virtual ~DialogService() = default;
    // A plain message box with an OK button, titled with the application's title.
    virtual void messageBox(const QString& text) = 0;
    // A confirmation with Yes and No; true for Yes. Escape and the close box answer No.
    virtual bool confirm(const QString& text) = 0;
    // A question with Yes and No whose No discards work: Escape and the close box answer neither.
    virtual YesNoAnswer askYesNo(const QString& text) = 0;
    // A box with OK and Cancel under a caption of its own; true for OK.
    virtual bool okCancel(const QString& text, const QString& caption) = 0;
    // An input box; no value when cancelled.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultText) = 0;
    virtual std::optional<QString> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> saveFile(const FileDialogOptions& options) = 0;
    // Folder selection starting at a folder; with allowCreate the user may also type a folder that
    // does not exist (chooseFolder offers to make it).
    virtual std::optional<QString> selectFolder(const QString& caption, const QString& start,
                                                bool allowCreate) = 0;
    // The application's exception box.
    virtual void exceptionBox(const QString& text) = 0;
};

// The installed service (the Qt one unless another is installed).
DialogService& dialogs();
// Installs a service (not owned) and returns the previous one; nullptr restores the Qt one.
DialogService* installDialogService(DialogService* service);

// A folder the user chooses, starting at start, where a typed folder that does not exist is made
// after a question. The chosen folder keeps the bytes of start's folders where its text shows
// them. Nothing when cancelled, refused, or when it could not be made (which is said).
std::optional<std::filesystem::path> chooseFolder(const QString& caption,
                                                  const std::filesystem::path& start);

// Helpers shared by the Qt service and the tests: the class library's filter written for Qt, and
// the chosen name with the default extension added when it has none.
QString qtFileFilter(const FileDialogOptions& options);
QString withDefaultExtension(const QString& path, const QString& defaultExt);

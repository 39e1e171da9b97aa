/*
 * Implements the dialog service with Qt message boxes, input boxes and file dialogs, and routes
 * every caller through one replaceable service pointer. Message boxes use PlainBox so their text
 * shows as plain text. YesNoBox lets Escape and the close box pick no button, so askYesNo can
 * answer Neither. FolderDialog accepts a typed folder that does not exist, and chooseFolder then
 * offers to create it. The file dialogs translate the class library's "description|patterns"
 * filter with qtFileFilter and build their start path from the options.
 */
#include "platform/dialogs.h"

#include "platform/controls.h"
#include "platform/fileName.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

namespace {

// The title of every box except okCancel's, which takes its caption from the caller.
QString appTitle() { return QApplication::applicationName(); }

// A message box over the active window that shows its text as it stands: a file or station
// name holding "<b>" or "<a href" is no markup.
class PlainBox : public QMessageBox {
public:
    PlainBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons)
        : QMessageBox(icon, title, text, buttons, QApplication::activeWindow()) {
        setTextFormat(Qt::PlainText);
    }
    // The button the user chose (NoButton when none).
    StandardButton run() {
        exec();
        // The answer comes from the clicked button, not from exec's result. For a plain Yes/No
        // box, Qt clicks No on Escape, so confirm reads that as No.
        return standardButton(clickedButton());
    }
};

// A Yes/No box whose Escape and close box click neither button (a plain one clicks No).
class YesNoBox : public PlainBox {
public:
    explicit YesNoBox(const QString& text)
        : PlainBox(QMessageBox::Question, appTitle(), text, QMessageBox::Yes | QMessageBox::No) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Calling reject() closes the box without clicking any button, so run() returns NoButton.
        // The base handler would click the escape button (No) instead.
        if (event->matches(QKeySequence::Cancel))
            reject();
        else
            PlainBox::keyPressEvent(event);
    }
    // Going straight to QDialog's handler skips QMessageBox's handler, so closing the window
    // leaves no clicked button and askYesNo returns Neither.
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

// A folder dialog that, where a new folder is allowed, takes a typed folder that does not exist
// instead of refusing it; the caller offers to make it.
class FolderDialog : public QFileDialog {
public:
    FolderDialog(QWidget* parent, const QString& caption, const QString& start, bool allowCreate)
        : QFileDialog(parent, caption, start), m_allowCreate(allowCreate) {}

    void accept() override {
        const QStringList chosen = selectedFiles();
        // QDialog::accept closes the dialog as accepted without QFileDialog's own checks, which
        // would refuse a path that does not exist. Several selections, or an existing path, still
        // go through those checks.
        if (m_allowCreate && chosen.size() == 1 && !QFileInfo::exists(chosen.first()))
            QDialog::accept();
        else
            QFileDialog::accept();
    }

private:
    bool m_allowCreate;
};

class QtDialogService : public DialogService {
public:
    void messageBox(const QString& text) override {
        PlainBox(QMessageBox::Information, appTitle(), text, QMessageBox::Ok).run();
    }
    // Anything but Yes counts as false, including NoButton.
    bool confirm(const QString& text) override {
        return PlainBox(QMessageBox::Question, appTitle(), text, QMessageBox::Yes | QMessageBox::No)
                   .run() == QMessageBox::Yes;
    }
    YesNoAnswer askYesNo(const QString& text) override {
        // Only an explicit Yes or No commits; Escape or the close box give NoButton, which falls
        // to Neither.
        switch (YesNoBox(text).run()) {
        case QMessageBox::Yes:
            return YesNoAnswer::Yes;
        case QMessageBox::No:
            return YesNoAnswer::No;
        default:
            return YesNoAnswer::Neither;
        }
    }
    bool okCancel(const QString& text, const QString& caption) override {
        return PlainBox(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel)
                   .run() == QMessageBox::Ok;
    }
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(caption);
        box.setLabelText(prompt);
        // The prompt may hold a file name, so the label shows it as typed. If Qt's internal label
        // is not found, this step is skipped.
        if (auto* label = box.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
        box.setTextValue(defaultText);
        if (auto* line = box.findChild<QLineEdit*>()) line->setValidator(new OneLineTyping(line));
        // Cancel gives no value. Accepting an empty field gives an empty string, which callers can
        // tell apart from a cancel.
        if (box.exec() != QDialog::Accepted) return std::nullopt;
        return box.textValue();
    }
    std::optional<QString> openFile(const FileDialogOptions& options) override {
        const QString path = QFileDialog::getOpenFileName(
            QApplication::activeWindow(), options.title, startPath(options), qtFileFilter(options));
        // Qt returns an empty path when the user cancels.
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
    std::optional<QString> saveFile(const FileDialogOptions& options) override {
        const QString path = QFileDialog::getSaveFileName(
            QApplication::activeWindow(), options.title, startPath(options), qtFileFilter(options),
            nullptr,
            options.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) return std::nullopt;
        // The extension is added after the dialog closes. For example, "notes" with defaultExt
        // "txt" returns "notes.txt".
        return withDefaultExtension(path, options.defaultExt);
    }
    std::optional<QString> selectFolder(const QString& caption, const QString& start,
                                        bool allowCreate) override {
        FolderDialog dialog(QApplication::activeWindow(), caption, start, allowCreate);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // ReadOnly stops the dialog from offering to make new folders when creation is not
        // allowed.
        dialog.setOption(QFileDialog::ReadOnly, !allowCreate);
        // The native dialog would never call FolderDialog::accept.
        dialog.setOption(QFileDialog::DontUseNativeDialog); // its accept is ours
        // An accepted dialog with no selection is also treated as a cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }
    void exceptionBox(const QString& text) override {
        PlainBox(QMessageBox::Critical, appTitle(), text, QMessageBox::Ok).run();
    }

private:
    // A pattern name such as "*.rtf" only feeds the filter, so the dialog opens at initialDir.
    // With initialDir "/home/a" and fileName "x.txt" the result is "/home/a/x.txt". With an empty
    // initialDir it is just "x.txt".
    static QString startPath(const FileDialogOptions& options) {
        const bool pattern = options.fileName.contains(QLatin1Char('*'));
        if (options.fileName.isEmpty() || pattern) return options.initialDir;
        if (options.initialDir.isEmpty()) return options.fileName;
        return options.initialDir + QLatin1Char('/') + options.fileName;
    }
};

QtDialogService g_qtService;
// Starts at the built-in Qt service; installDialogService changes only this pointer.
DialogService* g_service = &g_qtService;

} // namespace

DialogService& dialogs() { return *g_service; }

DialogService* installDialogService(DialogService* service) {
    DialogService* previous = g_service;
    // Passing nullptr restores the built-in service. The old pointer is returned so a test can put
    // it back.
    g_service = service ? service : &g_qtService;
    return previous;
}

std::optional<std::filesystem::path> chooseFolder(const QString& caption,
                                                  const std::filesystem::path& start) {
    // The dialog sees start as text. typedPath turns the answer back into bytes, keeping start's
    // own bytes for any leading folders the text still shows.
    const std::optional<QString> answer = dialogs().selectFolder(caption, shownName(start), true);
    if (!answer) return std::nullopt;
    const std::filesystem::path folder = typedPath(*answer, start);
    std::error_code error;
    // The error_code overloads do not throw. A failed check counts as "not a directory".
    if (std::filesystem::is_directory(folder, error)) return folder;
    const QString quoted = QLatin1Char('"') + shownName(folder) + QLatin1Char('"');
    // symlink_status treats a dangling link as existing, so it is not offered for creation and
    // falls through to the failure message. An existing file that is not a folder also lands
    // there.
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
        if (!dialogs().confirm(QStringLiteral("The directory ") + quoted +
                               QStringLiteral(" does not exist. Create it?")))
            return std::nullopt;
        // create_directories returns false when nothing was made, for example if the folder
        // appeared meanwhile, so is_directory settles it.
        if (std::filesystem::create_directories(folder, error) ||
            std::filesystem::is_directory(folder, error))
            return folder;
    }
    dialogs().messageBox(QStringLiteral("The directory ") + quoted +
                         QStringLiteral(" could not be created."));
    return std::nullopt;
}

QString qtFileFilter(const FileDialogOptions& options) {
    QStringList filters;
    const QStringList parts = options.filter.split(QLatin1Char('|'));
    // Parts are taken in description/pattern pairs, and a trailing unpaired part is dropped. For
    // example, "All|*.*;*.txt" gives "All (*.* *.txt)", while "DB Files (*.usr)|*.usr" keeps its
    // description as written.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const bool described = parts[i].contains(QLatin1Char('('));
        filters << (described ? parts[i]
                              : parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    // With no filter, a pattern name such as "*.rtf" becomes the only filter.
    if (filters.isEmpty() && options.fileName.contains(QLatin1Char('*')))
        filters << options.fileName;
    return filters.join(QStringLiteral(";;"));
}

QString withDefaultExtension(const QString& path, const QString& defaultExt) {
    // QFileInfo reads the suffix of the last name only. For example, "a" with "txt" gives "a.txt",
    // and "a.rtf" is unchanged.
    if (defaultExt.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + defaultExt;
}

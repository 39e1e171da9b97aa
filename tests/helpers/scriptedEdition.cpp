// The VOZU hotel edition's real program for the launcher tests, its dialogs answered by a script.
// QVT_SCRIPTED_EDITION names a folder. Once the main window shows, the program loads
// "db/SITE.USR" of that folder as the DB File List does, sets the site name "SAVED ON EXIT" without
// saving it, and writes "ready" to the folder's file "dialogs". Each dialog's text goes there too;
// a question takes its answer from the next line of the folder's file "answers" ("yes" or "ok";
// "escape" leaves a question that guards unsaved work with Escape; any other line, or none,
// answers No or Cancel), given after the milliseconds that follow the word, as a user who takes
// that long.
#include "dbimage/systemRecord.h"
#include "platform/dialogs.h"
#include "shell/mainForm.h"
#include "shell/programEntry.h"

#include <QEventLoop>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::filesystem::path g_folder;

void note(const QString& line) {
    std::ofstream(g_folder / "dialogs", std::ios::app) << line.toStdString() << '\n';
}

class ScriptedAnswers : public DialogService {
public:
    void messageBox(const QString& text) override { note(text); }
    bool confirm(const QString& text) override { return isYes(answer(text)); }
    YesNoAnswer askYesNo(const QString& text) override {
        const std::string word = answer(text);
        if (word == "escape") return YesNoAnswer::Neither;
        return isYes(word) ? YesNoAnswer::Yes : YesNoAnswer::No;
    }
    bool okCancel(const QString& text, const QString&) override { return isYes(answer(text)); }
    std::optional<QString> inputBox(const QString&, const QString& prompt,
                                    const QString&) override {
        note(prompt);
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileDialogOptions& options) override {
        note(options.title);
        return std::nullopt;
    }
    std::optional<QString> saveFile(const FileDialogOptions& options) override {
        note(options.title);
        return std::nullopt;
    }
    std::optional<QString> selectFolder(const QString& caption, const QString&, bool) override {
        note(caption);
        return std::nullopt;
    }
    void exceptionBox(const QString& text) override { note(text); }

private:
    static bool isYes(const std::string& word) { return word == "yes" || word == "ok"; }

    // The next answer's word, once its time has passed.
    std::string answer(const QString& text) {
        note(text);
        std::ifstream answers(g_folder / "answers");
        std::string line;
        for (int i = 0; i <= m_asked; ++i)
            if (!std::getline(answers, line)) line.clear();
        ++m_asked;
        std::istringstream words(line);
        std::string word;
        int thinking = 0;
        words >> word >> thinking;
        if (thinking > 0) {
            QEventLoop dialog;
            QTimer::singleShot(thinking, &dialog, &QEventLoop::quit);
            dialog.exec();
        }
        return word;
    }

    int m_asked = 0;
};

void loadAndChangeWhenShown() {
    if (!mainForm || !mainForm->formVisible()) {
        QTimer::singleShot(10, loadAndChangeWhenShown);
        return;
    }
    if (mainForm->loadFileAt(g_folder / "db" / "SITE.USR") && set_sys_site_name("SAVED ON EXIT"))
        note(QStringLiteral("ready"));
}

} // namespace

int main(int argc, char** argv) {
    g_folder = qgetenv("QVT_SCRIPTED_EDITION").toStdString(); // its bytes: any folder name
    ScriptedAnswers answers;
    installDialogService(&answers);
    qAddPreRoutine([] { QTimer::singleShot(0, loadAndChangeWhenShown); });
    return runEdition(argc, argv, Edition::VOZU);
}

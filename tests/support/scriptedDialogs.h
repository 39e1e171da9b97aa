#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// A dialog service for tests: answers the dialogs it was told to expect, in order, records each
// dialog shown, and fails the test on a dialog it did not expect or on expected ones never shown.
// Installed for its lifetime.
class ScriptedDialogs : public DialogService {
public:
    enum Kind { Message, Confirm, OkCancel, Input, OpenFile, SaveFile, Folder, Exception };
    struct Shown {
        Kind kind;
        QString text; // the message, prompt or title
        FileDialogOptions file;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& expectMessage();
    ScriptedDialogs& expectConfirm(bool yes);
    // A Yes/No question the user leaves with Escape or its close box: a confirmation takes it as
    // No, a question that guards unsaved work as neither.
    ScriptedDialogs& expectConfirmEscaped();
    ScriptedDialogs& expectOkCancel(bool ok);
    ScriptedDialogs& expectInput(std::optional<QString> answer);
    ScriptedDialogs& expectOpenFile(std::optional<QString> answer);
    ScriptedDialogs& expectSaveFile(std::optional<QString> answer);
    ScriptedDialogs& expectFolder(std::optional<QString> answer);
    ScriptedDialogs& expectException();
    // Answers every dialog no step expects through answer instead of failing: a text means Yes
    // or OK (and is an input box's answer or a file's name), no value No or Cancel. For tests that
    // provoke dialogs at random; the transcript still records each one.
    using Improviser = std::function<std::optional<QString>(Kind kind, const QString& text)>;
    ScriptedDialogs& improvise(Improviser answer);

    const std::vector<Shown>& transcript() const { return m_transcript; }
    // The texts of the dialogs shown, in order.
    QStringList texts() const;
    bool allAnswered() const { return m_steps.empty(); }

    void messageBox(const QString& text) override;
    bool confirm(const QString& text) override;
    YesNoAnswer askYesNo(const QString& text) override;
    bool okCancel(const QString& text, const QString& caption) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(const FileDialogOptions& options) override;
    std::optional<QString> saveFile(const FileDialogOptions& options) override;
    std::optional<QString> selectFolder(const QString& caption, const QString& start,
                                        bool allowCreate) override;
    void exceptionBox(const QString& text) override;

private:
    struct Step {
        Kind kind;
        bool yes = false;
        std::optional<QString> answer;
        bool escaped = false;
    };
    // The next step when it is of this kind; records the dialog either way.
    std::optional<Step> take(Kind kind, const QString& text, const FileDialogOptions& file = {});

    std::deque<Step> m_steps;
    Improviser m_improvise;
    std::vector<Shown> m_transcript;
    DialogService* m_previous;
};

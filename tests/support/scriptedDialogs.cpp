/*
 * Test double for the dialog service. Each expect call appends a Step to a queue, and every dialog
 * the code shows goes through take. take records the dialog in the transcript, then pops the front
 * step when its kind matches, asks the improviser when one is set and the kinds differ, and
 * otherwise fails the test. Each override turns the step it gets into its answer, and a missing
 * step means No, Cancel or no value.
 */
#include "tests/support/scriptedDialogs.h"

#include <gtest/gtest.h>

namespace {
// Indexed by Kind, so this list must stay in the enum's order.
const char* kindName(ScriptedDialogs::Kind kind) {
    static const char* names[] = {"message box", "confirmation", "OK/Cancel box", "input box",
                                  "open dialog", "save dialog",  "folder dialog", "exception box"};
    return names[kind];
}
} // namespace

// Installs itself at construction and keeps the service it replaced.
ScriptedDialogs::ScriptedDialogs() : m_previous(installDialogService(this)) {}

// The previous service is put back first. Each step still queued is then reported as a separate
// failure.
ScriptedDialogs::~ScriptedDialogs() {
    installDialogService(m_previous);
    for (const Step& step : m_steps)
        ADD_FAILURE() << "expected " << kindName(step.kind) << " was never shown";
}

ScriptedDialogs& ScriptedDialogs::expectMessage() {
    m_steps.push_back({Message, false, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectConfirm(bool yes) {
    m_steps.push_back({Confirm, yes, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectConfirmEscaped() {
    // The fourth member marks the step as escaped. yes stays false, so confirm reads it as No.
    m_steps.push_back({Confirm, false, std::nullopt, true});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectOkCancel(bool ok) {
    m_steps.push_back({OkCancel, ok, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectInput(std::optional<QString> answer) {
    m_steps.push_back({Input, false, std::move(answer)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectOpenFile(std::optional<QString> answer) {
    m_steps.push_back({OpenFile, false, std::move(answer)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectSaveFile(std::optional<QString> answer) {
    m_steps.push_back({SaveFile, false, std::move(answer)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectFolder(std::optional<QString> answer) {
    m_steps.push_back({Folder, false, std::move(answer)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::expectException() {
    m_steps.push_back({Exception, false, std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::improvise(Improviser answer) {
    m_improvise = std::move(answer);
    return *this;
}

QStringList ScriptedDialogs::texts() const {
    QStringList list;
    for (const Shown& shown : m_transcript)
        list << shown.text;
    return list;
}

std::optional<ScriptedDialogs::Step> ScriptedDialogs::take(Kind kind, const QString& text,
                                                           const FileDialogOptions& file) {
    // Recording happens before matching, so unexpected dialogs also appear in texts() and
    // transcript().
    m_transcript.push_back({kind, text, file});
    // An expected step of the same kind still wins over the improviser. The improviser answers
    // only when the queue is empty or its front is of another kind.
    if (m_improvise && (m_steps.empty() || m_steps.front().kind != kind)) {
        std::optional<QString> answer = m_improvise(kind, text);
        // Any text, even an empty one, counts as Yes. Only nullopt counts as No.
        const bool yes = answer.has_value();
        return Step{kind, yes, std::move(answer)};
    }
    if (m_steps.empty() || m_steps.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << text.toStdString()
                      << (m_steps.empty()
                              ? ""
                              : std::string(" (expected ") + kindName(m_steps.front().kind) + ")");
        // The queue is left untouched, so a later dialog can still match the expected step.
        return std::nullopt;
    }
    auto step = std::make_optional(std::move(m_steps.front()));
    m_steps.pop_front();
    return step;
}

void ScriptedDialogs::messageBox(const QString& text) { take(Message, text); }

bool ScriptedDialogs::confirm(const QString& text) {
    const auto step = take(Confirm, text);
    return step && step->yes;
}

YesNoAnswer ScriptedDialogs::askYesNo(const QString& text) {
    const auto step = take(Confirm, text);
    // escaped is checked only here. askYesNo gives Neither, while confirm sees an escaped step as
    // No.
    if (!step || step->escaped) return YesNoAnswer::Neither;
    return step->yes ? YesNoAnswer::Yes : YesNoAnswer::No;
}

bool ScriptedDialogs::okCancel(const QString& text, const QString&) {
    const auto step = take(OkCancel, text);
    return step && step->yes;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString&, const QString& prompt,
                                                 const QString&) {
    // The prompt is recorded, not the caption.
    const auto step = take(Input, prompt);
    return step ? step->answer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogOptions& options) {
    const auto step = take(OpenFile, options.title, options);
    return step ? step->answer : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogOptions& options) {
    const auto step = take(SaveFile, options.title, options);
    if (!step || !step->answer) return std::nullopt;
    // Cancel gives nullopt. A chosen name gets the dialog's default extension added.
    return withDefaultExtension(*step->answer, options.defaultExt);
}

std::optional<QString> ScriptedDialogs::selectFolder(const QString& caption, const QString&, bool) {
    const auto step = take(Folder, caption);
    return step ? step->answer : std::nullopt;
}

void ScriptedDialogs::exceptionBox(const QString& text) { take(Exception, text); }

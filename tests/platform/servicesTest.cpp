// The dialog service, number conversion and system language.
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/system.h"
#include "tests/support/qtPrint.h"
#include "tests/support/scriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Each expect call queues one answer, used in order by the next dialog call. An escaped
// confirmation reads as false from confirm but as Neither from askYesNo, while
// expectConfirm(false) gives No.
TEST(ScriptedDialogs, AnswersInOrderAndKeepsATranscript) {
    ScriptedDialogs script;
    script.expectConfirm(true)
        .expectConfirmEscaped()
        .expectConfirmEscaped()
        .expectConfirm(false)
        .expectInput(QStringLiteral("Front desk"))
        .expectSaveFile(QStringLiteral("/tmp/log"))
        .expectOkCancel(false)
        .expectFolder(std::nullopt)
        .expectMessage();
    EXPECT_TRUE(dialogs().confirm(QStringLiteral("Do you want to delete all data?")));
    EXPECT_FALSE(dialogs().confirm(QStringLiteral("Delete slot?")));
    EXPECT_EQ(dialogs().askYesNo(QStringLiteral("Save changes to A")), YesNoAnswer::Neither);
    EXPECT_EQ(dialogs().askYesNo(QStringLiteral("Save changes to B")), YesNoAnswer::No);
    EXPECT_EQ(dialogs().inputBox("Save current desktop", "Save current desktop", ""), "Front desk");
    FileDialogOptions save;
    save.defaultExt = QStringLiteral("RTF");
    save.fileName = QStringLiteral("*.rtf");
    // The scripted name has no extension, so the defaultExt RTF is appended. This call records an
    // empty text in the transcript.
    EXPECT_EQ(dialogs().saveFile(save), "/tmp/log.RTF");
    EXPECT_FALSE(dialogs().okCancel(QStringLiteral("Delete?"), QStringLiteral("DB File List")));
    EXPECT_EQ(dialogs().selectFolder(QStringLiteral("Set Directory"), "/tmp", true), std::nullopt);
    dialogs().messageBox(QStringLiteral("Select the COS"));
    // True only when every queued expectation has been used.
    EXPECT_TRUE(script.allAnswered());
    EXPECT_EQ(script.texts(),
              QStringList({"Do you want to delete all data?", "Delete slot?", "Save changes to A",
                           "Save changes to B", "Save current desktop", "", "Delete?",
                           "Set Directory", "Select the COS"}));
    // The transcript keeps each call's options; entry 5 is the saveFile call.
    EXPECT_EQ(script.transcript()[5].file.defaultExt, "RTF");
}

TEST(ScriptedDialogs, FailsTheTestOnADialogItDidNotExpect) {
    // Exactly one failure may arise in this block. The message box fails, yet the later confirm
    // raises no second failure, so the unexpected dialog did not use up the queued confirm answer.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs script;
            script.expectConfirm(true);
            dialogs().messageBox(QStringLiteral("Do not Selected"));
            dialogs().confirm(QStringLiteral("late"));
        },
        "unexpected message box: Do not Selected");
    // An expectation still unused when the script goes out of scope fails the test.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs script;
            script.expectMessage();
        },
        "expected message box was never shown");
    // With nothing queued, confirm fails the test and answers false.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs script;
            EXPECT_FALSE(dialogs().confirm(QStringLiteral("Save changes to ")));
        },
        "unexpected confirmation");
}

// Runs act on the dialog of the given kind once it stands open.
template <class Box> void onceShown(std::function<void(Box*)> act) {
    // Checks every 10 ms on the event loop until the active modal widget is a visible Box, then
    // acts once. It has to be armed before the blocking dialog call, whose own event loop runs the
    // timer.
    QTimer::singleShot(10, [act] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        // The check re-arms a timer rather than looping, so the dialog's event loop keeps running
        // between checks.
        if (!box || !box->isVisible()) return onceShown<Box>(act);
        act(box);
    });
}

// What a user does to the Yes/No box standing open.
enum class BoxAction { ClickYes, ClickNo, Escape, CloseBox };

// Schedules one user action for the next message box; each dialog call below is preceded by its
// own call to this.
void actOnBoxOnceShown(BoxAction action) {
    onceShown<QMessageBox>([action](QMessageBox* box) {
        switch (action) {
        case BoxAction::ClickYes:
            box->button(QMessageBox::Yes)->click();
            break;
        case BoxAction::ClickNo:
            box->button(QMessageBox::No)->click();
            break;
        case BoxAction::Escape:
            // Escape goes to the focused widget when there is one, as a user's key press would.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            break;
        case BoxAction::CloseBox:
            box->close();
            break;
        }
    });
}

// Escape and the close box of a plain confirmation say No; those of a question that guards
// unsaved work choose neither Yes nor No, so that nothing is discarded.
TEST(QtDialogs, OnlyTheQuestionGuardingWorkTellsEscapeFromNo) {
    struct Case {
        const char* name;
        BoxAction action;
        bool confirmed;
        YesNoAnswer asked;
    } cases[] = {
        {"Yes", BoxAction::ClickYes, true, YesNoAnswer::Yes},
        {"No", BoxAction::ClickNo, false, YesNoAnswer::No},
        {"Escape", BoxAction::Escape, false, YesNoAnswer::Neither},
        {"close box", BoxAction::CloseBox, false, YesNoAnswer::Neither},
    };
    // With nullptr installed, dialogs() shows real message boxes for the scheduled actions to
    // answer. The previous service is kept and restored at the end.
    DialogService* previous = installDialogService(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actOnBoxOnceShown(c.action);
        EXPECT_EQ(dialogs().confirm(QStringLiteral("Delete?")), c.confirmed);
        actOnBoxOnceShown(c.action);
        EXPECT_EQ(dialogs().askYesNo(QStringLiteral("Save changes to A")), c.asked);
    }
    installDialogService(previous);
}

// Dialog texts carry file and station names: one holding markup is shown as it stands.
TEST(QtDialogs, ShowTheirTextAsItStands) {
    // The text holds tags and a link, which rich text would render rather than show. Each case
    // opens its dialog, looks for a label with this exact text, and rejects the dialog.
    const QString text = QStringLiteral("Save changes to /data/<b>SITE</b><a href=x>.USR");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"message", [&] { dialogs().messageBox(text); }},
        {"confirm", [&] { dialogs().confirm(text); }},
        {"question", [&] { dialogs().askYesNo(text); }},
        {"OK/Cancel", [&] { dialogs().okCancel(text, QStringLiteral("DB File List")); }},
        {"input", [&] { dialogs().inputBox(QStringLiteral("Desktop"), text, QString()); }},
        {"exception", [&] { dialogs().exceptionBox(text); }},
    };
    DialogService* previous = installDialogService(nullptr);
    for (const auto& [name, show] : cases) {
        SCOPED_TRACE(name);
        std::optional<Qt::TextFormat> format;
        // format stays empty unless some label holds the text unchanged, so a dialog that rewrote
        // or split the text also fails.
        onceShown<QDialog>([&](QDialog* box) {
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == text) format = label->textFormat();
            box->reject();
        });
        show();
        EXPECT_EQ(format, Qt::PlainText);
    }
    installDialogService(previous);
}

// The input box's line takes the first line of a pasted text, as a desktop's name must.
TEST(QtDialogs, AnInputBoxTakesTheFirstLineOfAPastedText) {
    DialogService* previous = installDialogService(nullptr);
    // Re-arms itself like onceShown, but waits for any modal with a visible line edit. It captures
    // itself by reference, which works because it stays in scope until inputBox returns.
    std::function<void()> pasteOnceShown = [&pasteOnceShown] {
        QTimer::singleShot(10, [&pasteOnceShown] {
            QWidget* box = QApplication::activeModalWidget();
            auto* line = box ? box->findChild<QLineEdit*>() : nullptr;
            if (!line || !line->isVisible()) return pasteOnceShown();
            // The clipboard holds two lines joined by CRLF; only the part before the break may
            // become the name.
            QApplication::clipboard()->setText(QStringLiteral("Front desk\r\nsecond line"));
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(line, Qt::Key_Return);
        });
    };
    pasteOnceShown();
    EXPECT_EQ(dialogs().inputBox(QStringLiteral("Save current desktop"),
                                 QStringLiteral("Save current desktop"), QString()),
              QStringLiteral("Front desk"));
    installDialogService(previous);
}

// The filter is a '|'-separated list of descriptions and patterns. A description that already
// shows its pattern in parentheses is kept as it is, one without gets its pattern appended, and
// the entries are joined with ";;". With no filter, the file name serves as the filter.
TEST(FileDialogs, FiltersAndDefaultExtensionFollowTheClassLibrary) {
    FileDialogOptions open;
    open.filter = QStringLiteral("DB Files (*.usr)|*.usr;*.USR|All files|*.*");
    EXPECT_EQ(qtFileFilter(open), "DB Files (*.usr);;All files (*.*)");
    FileDialogOptions log;
    log.fileName = QStringLiteral("*.rtf");
    EXPECT_EQ(qtFileFilter(log), "*.rtf");
    // The default extension is added only when the name has none; an existing .usr is kept even
    // though its case differs.
    EXPECT_EQ(withDefaultExtension("/data/SITE", "USR"), "/data/SITE.USR");
    EXPECT_EQ(withDefaultExtension("/data/SITE.usr", "USR"), "/data/SITE.usr");
}

// Accepted are leading blanks, a sign, $ or 0x hex, and the full 32-bit range. Refused are empty
// text, trailing characters or blanks, overflow, a lone sign or prefix, full-width digits and
// decimals. A refusal gives an empty optional from tryStrToInt and a ConvertError from StrToInt.
TEST(StrToInt, ConvertsAsTheClassLibraryOrThrowsItsConversionError) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"  42", 42},
        {"-7", -7},
        {"+3", 3},
        {"$1F", 31},
        {"0x1f", 31},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"", {}},
        {"12a", {}},
        {"1 ", {}},
        {"2147483648", {}},
        {"-", {}},
        {"0x", {}},
        {"１２", {}},
        {"1.5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(tryStrToInt(text), c.value);
        if (c.value)
            EXPECT_EQ(StrToInt(text), *c.value);
        else
            EXPECT_THROW(StrToInt(text), ConvertError);
    }
    try {
        StrToInt(QStringLiteral("abc"));
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

// Korean, US English and Japanese get their Windows language ids; any other locale, even another
// English one, gives kLangOther.
TEST(SystemServices, LanguageIdsAreTheWindowsOnesTheProgramTests) {
    EXPECT_EQ(windowsLanguageId(QLocale(QLocale::Korean, QLocale::SouthKorea)), 1042);
    EXPECT_EQ(windowsLanguageId(QLocale(QLocale::English, QLocale::UnitedStates)), 1033);
    EXPECT_EQ(windowsLanguageId(QLocale(QLocale::Japanese, QLocale::Japan)), 1041);
    EXPECT_EQ(windowsLanguageId(QLocale(QLocale::English, QLocale::UnitedKingdom)), kLangOther);
    EXPECT_EQ(windowsLanguageId(QLocale(QLocale::German, QLocale::Germany)), kLangOther);
    EXPECT_FALSE(programPath().empty());
    EXPECT_EQ(currentFolder(), std::filesystem::current_path());
    // The size-9 Hangul font must resolve to a family whose name contains CJK.
    EXPECT_TRUE(QFontInfo(hangulFont(9)).family().contains(QStringLiteral("CJK")));
}

} // namespace

// The PGM-number box on the "Search" page: each edition's table, Enter opening the screen of a
// typed number through the gates, and the refusals.
#include "shell/pgmLookup.h"

#include "platform/controls.h"
#include "shell/mainForm.h"
#include "tests/shell/openingFixture.h"
#include "tests/support/qtPrint.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

// Types a number into the box and presses Enter, as the user does.
void enterPgm(const QString& text) {
    typeInto(mainForm->PGMNoEdit, text);
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
}

QString notExist(const QString& text) { return "PGM No." + text + " is not exist."; }

} // namespace

TEST(PgmFormTable, EachEditionHoldsItsRowsOnceEachNamingItsScreens) {
    const int sizes[] = {147, 147, 147, 125, 130};
    for (int e = 0; e < kEditionCount; ++e) {
        const Edition edition = static_cast<Edition>(e);
        SCOPED_TRACE(editionName(edition));
        EXPECT_EQ(pgmFormTableSize(edition), sizes[e]);
        std::set<int> seen;
        for (const PgmFormRow& row : pgmFormRows()) {
            if (!inEditions(row.editions, edition)) continue;
            EXPECT_TRUE(seen.insert(row.pgm).second) << row.pgm;
            // Every form names a screen of the edition but the ones kept for desktops and the
            // hotel builds' absent PGM203 form.
            const int code = ScreenCodeOfFormName(QString::fromLatin1(row.form));
            const bool known =
                screenRowOf(code, edition) || code == 704 || code == 804 || code == 604;
            EXPECT_TRUE(known) << row.pgm << " " << row.form;
        }
    }
    EXPECT_EQ(ScreenCodeOfFormName("F02_04"), 204);
    EXPECT_EQ(ScreenCodeOfFormName("F01_102"), 1102);
    EXPECT_EQ(ScreenCodeOfFormName("F12_301"), 12301);
    EXPECT_EQ(ScreenCodeOfFormName("F11_155"), 11155);
}

TEST(PgmNumberBox, EnterOpensTheScreenOfTheNumberAndEmptiesTheBox) {
    OpeningShell s;
    s.load();
    struct Case {
        const char* pgm;
        const char* form;
        const char* caption;
    };
    const Case cases[] = {
        {"116", "F02_04", "Station COS Assignment "},
        {"125", "F02_03", "Flex Button Assignment "},
        {"305", "F12_305", "Attribute of Call Charge Rate "},
        {"203", nullptr, nullptr}, // code 604: no such screen in this edition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pgm);
        enterPgm(c.pgm);
        EXPECT_EQ(mainForm->PGMNoEdit->text(), "");
        if (!c.form) {
            EXPECT_TRUE(s.openScreens().isEmpty());
            continue;
        }
        EXPECT_EQ(s.openScreens(), QStringList{c.form});
        EXPECT_EQ(mainForm->clientArea()->findForm(c.form)->caption(), c.caption);
        mainForm->clientArea()->closeAll();
    }
    EXPECT_EQ(s.logged("Station COS Assignment  (PGM116) Query OK"), 1);
    EXPECT_TRUE(s.shell.dialogs.transcript().empty());
}

TEST(PgmNumberBox, RefusesNumbersWithoutAScreenKeepingTheText) {
    OpeningShell s;
    s.load('8', 0xB61F); // the operator network refuses 220 to 223 too
    for (const char* pgm : {"223", "178", "323", "999", "126", "221", "220"}) {
        SCOPED_TRACE(pgm);
        s.shell.dialogs.expectMessage();
        enterPgm(pgm);
        EXPECT_EQ(s.shell.dialogs.texts().last(), notExist(pgm));
        EXPECT_EQ(mainForm->PGMNoEdit->text(), pgm);
    }
    enterPgm("116");
    EXPECT_EQ(s.openScreens(), QStringList{"F02_04"});

    // Text that is no number names no screen: the same message, not the exception box; nothing
    // opens and the text stays.
    for (const char* text : {"1a", "16 ", "1 6"}) {
        SCOPED_TRACE(text);
        s.shell.dialogs.expectMessage();
        enterPgm(text);
        EXPECT_EQ(s.shell.dialogs.texts().last(), notExist(text));
        EXPECT_EQ(mainForm->PGMNoEdit->text(), text);
    }
    EXPECT_EQ(s.openScreens(), QStringList{"F02_04"});

    // Enter in an empty box does nothing; other keys do nothing.
    typeInto(mainForm->PGMNoEdit, "");
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Return);
    typeInto(mainForm->PGMNoEdit, "204");
    QTest::keyClick(mainForm->PGMNoEdit, Qt::Key_Tab);
    EXPECT_EQ(s.openScreens(), QStringList{"F02_04"});
}

TEST(PgmNumberBox, NeedsALoadedFileOfItsOwn) {
    OpeningShell s;
    s.shell.dialogs.expectMessage().expectMessage();
    enterPgm("");
    enterPgm("116");
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList(2, "Data file is not loaded. Load data file to memory!"));
    EXPECT_EQ(mainForm->PGMNoEdit->text(), "116");
}

TEST(PgmNumberBox, KazuEditionsMapTheirOwnNumbers) {
    {
        OpeningShell s(Edition::Office);
        s.load('6');
        enterPgm("126");
        EXPECT_EQ(s.openScreens(), QStringList{"F02_12"});
        for (const char* pgm : {"300", "102", "292"}) {
            s.shell.dialogs.expectMessage();
            enterPgm(pgm);
            EXPECT_EQ(s.shell.dialogs.texts().last(), notExist(pgm));
        }
    }
    // The older KAZU box leaves the loaded test to the opener and passes over refused numbers.
    OpeningShell s(Edition::OKAZU);
    s.shell.dialogs.expectMessage();
    enterPgm("116");
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList{"Data file is not loaded. Load data file to memory."});
    s.load('6');
    enterPgm("223");
    EXPECT_EQ(s.shell.dialogs.transcript().size(), 1u);
    EXPECT_EQ(mainForm->PGMNoEdit->text(), "223");
    s.shell.dialogs.expectMessage();
    enterPgm("204");
    EXPECT_EQ(s.shell.dialogs.texts().last(), notExist("204"));
    enterPgm("305");
    EXPECT_EQ(s.openScreens(), QStringList{"F12_305"});
}

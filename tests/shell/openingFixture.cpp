/*
 * Test support for the shell tests: registers dummy screens for a fixed list of form names, then
 * lets an OpeningShell load a generated image file into the main window and inspect what it opened
 * and logged. load builds the image for the active edition, optionally writes a nation code at
 * that edition's offset, and expects a message box when the version and series count as old.
 * openScreens and logged read back the main window's client area and log.
 */
#include "tests/shell/openingFixture.h"

#include "shell/mainForm.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Each name is registered with a DummyScreen of the same name; only F02_04 gets a second template
// argument, "(PGM116)".
DummyScreens::DummyScreens() {
    registerScreen<DummyScreen<"F02_04", "(PGM116)">>(QStringLiteral("F02_04"));
    registerScreen<DummyScreen<"F02_02">>(QStringLiteral("F02_02"));
    registerScreen<DummyScreen<"F02_03">>(QStringLiteral("F02_03"));
    registerScreen<DummyScreen<"F02_12">>(QStringLiteral("F02_12"));
    registerScreen<DummyScreen<"F01_250">>(QStringLiteral("F01_250"));
    registerScreen<DummyScreen<"F04_01">>(QStringLiteral("F04_01"));
    registerScreen<DummyScreen<"F04_162">>(QStringLiteral("F04_162"));
    registerScreen<DummyScreen<"F04_170">>(QStringLiteral("F04_170"));
    registerScreen<DummyScreen<"F04_183">>(QStringLiteral("F04_183"));
    registerScreen<DummyScreen<"F04_290">>(QStringLiteral("F04_290"));
    registerScreen<DummyScreen<"F03_292">>(QStringLiteral("F03_292"));
    registerScreen<DummyScreen<"F06_04">>(QStringLiteral("F06_04"));
    registerScreen<DummyScreen<"F07_204">>(QStringLiteral("F07_204"));
    registerScreen<DummyScreen<"F07_236">>(QStringLiteral("F07_236"));
    registerScreen<DummyScreen<"F11_155">>(QStringLiteral("F11_155"));
    registerScreen<DummyScreen<"F12_01">>(QStringLiteral("F12_01"));
    registerScreen<DummyScreen<"F12_305">>(QStringLiteral("F12_305"));
    registerScreen<DummyScreen<"F13_380">>(QStringLiteral("F13_380"));
    registerScreen<DummyScreen<"F14_01">>(QStringLiteral("F14_01"));
    registerScreen<DummyScreen<"F14_02">>(QStringLiteral("F14_02"));
}

namespace {

// Where the nation code lies in the file, per edition.
size_t nationOffset(Edition edition) {
    // An edition not listed falls through to offset 0.
    switch (edition) {
    case Edition::VOZU:
        return 0x72141;
    case Edition::RIZO:
        return 0x27141;
    case Edition::MUZO:
        return 0x862A;
    case Edition::Office:
        return 0x2B7A;
    case Edition::OKAZU:
        return 0x2DBA;
    }
    return 0;
}

} // namespace

void OpeningShell::load(char version, uint16_t nation, char series) {
    const Edition edition = activeEdition();
    HeaderSpec header;
    header.version = version;
    header.series = series;
    Bytes image = makeImage(edition, header);
    // A nation of 0 writes nothing and leaves the image's own value.
    if (nation) putBe16(image, nationOffset(edition), nation);
    const bool knows38 = activeProfile().knowsVersion38;
    // Old means any series other than 'C' or '3', or any version other than '6', '5' or a known
    // '8'. Example: version '8', series 'C' is old unless the profile has knowsVersion38.
    const bool old = (series != 'C' && series != '3') ||
                     !(version == '6' || version == '5' || (version == '8' && knows38));
    // The message is expected before LoadDbFile so that the dialog is answered during the load.
    if (old) shell.dialogs.expectMessage();
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("FILE.USR", image)));
}

QStringList OpeningShell::openScreens() const {
    // Forms closed with a deferred delete are still children until posted deletions run, so they
    // are flushed first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (Form* screen : shell.main->clientArea()->forms())
        names << screen->name();
    return names;
}

int OpeningShell::logged(const QString& text) const {
    // Counts only whole log lines equal to "[Message] " plus text, not lines that merely contain
    // it.
    return int(shell.logLines().count(QStringLiteral("[Message] ") + text));
}

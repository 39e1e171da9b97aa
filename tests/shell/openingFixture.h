#pragma once

#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "tests/shell/shellFixture.h"

#include <algorithm>
#include <cstddef>

// A form name as a template argument.
template <size_t N> struct FixedText {
    constexpr FixedText(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// A stand-in for a screen not built yet: the frame alone under a form name, with the design
// caption "Design". Its Refresh logs "Query OK" after its caption and PGM text.
template <FixedText Name, FixedText Pgm = "(PGM)"> class DummyScreen : public ProgrammingScreen {
public:
    DummyScreen()
        : ProgrammingScreen({.formName = QString::fromLatin1(Name.value),
                             .caption = QStringLiteral("Design"),
                             .pgmText = QString::fromLatin1(Pgm.value),
                             .fixedSize = QSize()}) {}
};

// The dummy screens of the opening tests, registered for the life of a test.
class DummyScreens {
public:
    DummyScreens();
    ~DummyScreens() { clearScreenClasses(); }
    DummyScreens(const DummyScreens&) = delete;
    DummyScreens& operator=(const DummyScreens&) = delete;
};

// The shell of an edition with the dummy screens.
struct OpeningShell {
    explicit OpeningShell(Edition edition = Edition::VOZU, const std::string& settings = {},
                          const std::function<void(ScriptedDialogs&)>& script = {})
        : shell(edition, settings, script) {}

    // Loads a file of the edition whose header carries the version digit (a 3.0 file shows the
    // old-version message); nation 0 leaves the nation code empty.
    void load(char version = '8', uint16_t nation = 0, char series = 'C');
    // The names of the open screens, the front one first.
    QStringList openScreens() const;
    // How often the log holds "[Message] " + text.
    int logged(const QString& text) const;

    DummyScreens screens;
    TestShell shell;
};

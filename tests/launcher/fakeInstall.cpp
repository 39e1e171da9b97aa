/*
 * Builds a throwaway launcher install for tests in a temporary folder: one folder per model, the
 * launcher's settings file, and edition programs placed as symlinks, with readers for each
 * edition's settings file. Construction records the current folder and destruction restores it.
 * The other helpers make DB files with a chosen header and end, or wait out, the program a
 * launcher started.
 */
#include "tests/launcher/fakeInstall.h"

#include "dbimage/dbFile.h"
#include "platform/system.h"
#include "tests/support/scriptedDialogs.h"

#include <QTest>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

// m_dir is declared before m_root, so the temporary folder exists when m_root is canonicalised
// here.
FakeInstall::FakeInstall(const std::string& under)
    : m_root(under.empty() ? fs::canonical(m_dir.path().toStdString())
                           : fs::canonical(m_dir.path().toStdString()) / under),
      m_previousFolder(currentFolder()) {
    for (const char* model : {"QVT-KAZU", "QVT-MUZO", "QVT-RIZO", "QVT-VOZU", "ORVA BIJU"})
        fs::create_directories(m_root / model);
}

FakeInstall::~FakeInstall() {
    // Restored first, so the tests' current folder never stays inside the folder being removed.
    setCurrentFolder(m_previousFolder);
    // The temporary folder's own removal goes by names as text: what is no text goes first.
    std::error_code error;
    const fs::path top = m_dir.path().toStdString();
    // The error_code overloads keep a failed removal from throwing out of the destructor.
    for (const auto& entry : fs::directory_iterator(top, error))
        fs::remove_all(entry.path(), error);
}

void FakeInstall::writeLauncherIni(const QStringList& lines) {
    // Truncates any earlier file, so each call replaces the whole settings file.
    std::ofstream file(m_root / "Launcher.INI");
    file << "[Main]\n";
    for (const QString& line : lines)
        file << line.toStdString() << '\n';
}

fs::path FakeInstall::install(EditionIndex i, const fs::path& program) {
    const fs::path path = EditionProgramPath(m_root, i);
    // create_symlink throws when the path exists, so each edition is installed at most once.
    fs::create_symlink(program, path);
    return path;
}

QStringList FakeInstall::settingsLines(EditionIndex i) const {
    const fs::path path = settingsFileOf(EditionProgramPath(m_root, i));
    if (!fs::is_regular_file(path)) return {};
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    return QString::fromStdString(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

bool FakeInstall::hasSettings(EditionIndex i) const {
    return fs::exists(settingsFileOf(EditionProgramPath(m_root, i)));
}

fs::path makeDbFile(const fs::path& path, std::uintmax_t size, char byte18, char byte19) {
    // Byte 18 is header[18]: with '6' and '2', bytes 16 to 19 read "MP62".
    std::string header(176, '\0');
    header.replace(0, 11, "PCAPP V2.10");
    header.replace(16, 4, std::string("MP") + byte18 + byte19);
    std::ofstream(path, std::ios::binary) << header;
    fs::resize_file(path, size);
    return path;
}

bool endStarted(Launcher& launcher) {
    if (!launcher.startedProgramRuns()) return false;
    {
        ScriptedDialogs script;
        script.expectConfirm(true);
        // The script's scope ends before the wait, so only this close question gets the answer
        // yes.
        launcher.FormCloseQuery();
    }
    return QTest::qWaitFor([&] { return !launcher.closingStartedProgram(); }, 30000) &&
           !launcher.startedProgramRuns();
}

bool seenEnded(Launcher& launcher) {
    // Polls at most 500 times, 10 ms apart, so it waits about 5 seconds.
    for (int i = 0; i < 500 && launcher.startedProgramRuns(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !launcher.startedProgramRuns();
}

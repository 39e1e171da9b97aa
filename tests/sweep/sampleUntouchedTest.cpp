// Every screen of every edition on the edition's sample DB file, as a new user first meets it:
// opened as the menu tree opens it (with a real record named where the screen asks for one),
// Refresh, then Update with nothing touched must end "Update OK" and change no byte.
#include "tests/sweep/sweepCases.h"
#include "tests/sweep/writeSet.h"

#include "builds/screenList.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/patternListScreen.h"
#include "shell/screenFrame.h"
#include "shell/screenRegistry.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/fixtures/sampleDb.h"
#include "tests/shell/shellFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The controls carry no meta-object of their own: find them by their C++ type.
template <typename Control> Control* control(ProgrammingScreen& screen, const char* name) {
    return dynamic_cast<Control*>(screen.findChild<QWidget*>(QLatin1String(name)));
}

// The record a user names before Refresh on the screens that show one of many: the first
// station, the first CO line, the first table or index, the first COS type and level.
void nameRecord(ProgrammingScreen& screen) {
    const QString station = QString::fromStdString(number_code_to_text(get_stn_logical_no(1)));
    for (const auto& [name, key] : {std::pair{"Edit_StationNumber", station},
                                    std::pair{"Edit_CoNumber", QStringLiteral("1")}})
        if (auto* edit = control<Edit>(screen, name)) edit->setText(key);
    for (const auto& [name, item] : {std::pair{"ComboBox_Grp", 0},
                                     {"ComboBox_Index", 0},
                                     {"ComboBox_Cos_Type", 1},
                                     {"ComboBox_Cos_Level", 0}})
        if (auto* combo = control<ComboBox>(screen, name)) combo->setItemIndex(item);
}

// What a user chooses after Refresh on the screens whose Update writes the chosen rows: the
// first list of the toll tables, the first row of every list with none chosen.
void chooseRows(ProgrammingScreen& screen) {
    if (auto* lists = dynamic_cast<PatternListScreen*>(&screen)) lists->LoadList(0);
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        auto* list = dynamic_cast<ListView*>(w);
        if (!list || list->count() == 0 || list->selected() >= 0 || !list->isVisibleTo(&screen))
            continue;
        QAbstractItemView* view = list->view();
        const QModelIndex index = view->model()->index(0, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
}

// The log's lines from first on, each once: only the refusals (red) or all.
QStringList logLinesFrom(const TestShell& shell, int first, bool refusalsOnly) {
    const QStringList lines = shell.logLines();
    QStringList shown;
    for (int i = first; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty() && (!refusalsOnly || shell.logColour(i) == kRed) &&
            !shown.contains(lines[i]))
            shown += lines[i];
    return shown;
}

// Lines indented below a heading, a dozen at most.
std::string listed(QStringList lines) {
    if (lines.isEmpty()) return " none";
    const qsizetype more = lines.size() - 12;
    if (more > 0) lines = lines.mid(0, 12) << QStringLiteral("... %1 more").arg(more);
    return ("\n  " + lines.join("\n  ")).toStdString();
}

// Opens one screen on the sample file loaded afresh, Refresh, Update; fails with what went wrong.
void checkScreen(TestShell& shell, const SweepCase& c) {
    loadFileImage(sampleDbBytes(c.edition));
    registerScreens();
    const Bytes before = imageBytes();
    const int firstLine = int(shell.logLines().size());
    const size_t firstBox = shell.dialogs.transcript().size();

    QPointer<ProgrammingScreen> screen = openScreenByMenu(shell, c.code);
    std::string problems;
    bool canUpdate = false;
    if (!screen) {
        problems += "\nthe screen did not open";
    } else {
        nameRecord(*screen);
        screen->RefreshBtnClick();
        chooseRows(*screen);
        canUpdate = screen->updateButton()->isEnabled() && screen->updateButton()->isVisible();
    }
    const int updateLine = int(shell.logLines().size());
    if (canUpdate) screen->updateButton()->click();

    // The screens whose rows report their own results log no result line.
    const QStringList lines = shell.logLines();
    if (canUpdate && declarationOf(c.code)->logsResult &&
        std::none_of(lines.begin() + updateLine, lines.end(),
                     [](const QString& l) { return l.contains(kUpdateOk); }))
        problems += "\nUpdate did not end \"Update OK\"";
    if (const QStringList refusals = logLinesFrom(shell, firstLine, true); !refusals.isEmpty())
        problems += "\nthe log's refusals:" + listed(refusals);
    QStringList fields;
    if (screen)
        for (const FieldRefusal& r : screen->refusals())
            if (!fields.contains(r.control)) fields += r.control;
    if (!fields.isEmpty()) problems += "\nrefused controls: " + fields.join(", ").toStdString();
    QStringList boxes;
    const auto& shown = shell.dialogs.transcript();
    for (size_t i = firstBox; i < shown.size(); ++i)
        if (shown[i].kind == ScriptedDialogs::Exception)
            problems += "\nexception box: " + shown[i].text.toStdString();
        else
            boxes += shown[i].text;
    if (const std::string changed = strayBytes(before, imageBytes(), WriteSet(before.size()));
        !changed.empty())
        problems += "\nbytes changed (section, record, offset: old -> new):" + changed;
    if (!problems.empty())
        ADD_FAILURE() << editionName(c.edition) << " screen " << c.code
                      << (canUpdate ? "" : " (Update not enabled)") << problems
                      << "\nthe log:" << listed(logLinesFrom(shell, firstLine, false))
                      << "\nthe boxes:" << listed(boxes);
    if (screen) screen->closeForm();
    // No event loop runs between the screens: deliver what this one posted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearScreenClasses();
}

class SampleUntouched : public ::testing::TestWithParam<Edition> {};

// One shell per edition keeps the run cheap; each screen gets the sample afresh.
TEST_P(SampleUntouched, EveryScreenUpdatesOkAndChangesNoByte) {
    const Edition edition = GetParam();
    std::vector<SweepCase> cases = sweepCases();
    std::erase_if(cases, [edition](const SweepCase& c) { return c.edition != edition; });
    sampleDbBytes(edition); // made before the shell: making it resets the session
    TestShell shell(edition);
    // Yes to every question; a box asking for text is cancelled.
    shell.dialogs.improvise([](ScriptedDialogs::Kind kind, const QString&) {
        return kind == ScriptedDialogs::Input ? std::nullopt : std::optional<QString>(QString());
    });
    for (const SweepCase& c : cases)
        checkScreen(shell, c);
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleUntouched,
                         ::testing::Values(Edition::VOZU, Edition::RIZO, Edition::MUZO,
                                           Edition::Office, Edition::OKAZU),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return std::string(editionName(info.param));
                         });

} // namespace

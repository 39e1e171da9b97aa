/*
 * Provides the fixture for station screen tests: StationShell builds a TestShell of one edition,
 * registers the screens, installs a blank image and gives each port p the number 100 + p. Screens
 * are opened by menu code, and their forms are then found by name in the main window's client
 * area. Free helpers click, type and double-click as a user would, and read back the log.
 * updateMessages clears the log before each Update, so the expectEditAndUndo checks compare only
 * that Update's messages, alongside image bytes taken before the edit.
 */
#include "tests/screens/stationFixture.h"

#include "builds/screenList.h"
#include "dbimage/dbImage.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/stationWorkTable.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenFrame.h"
#include "shell/screenOpening.h"
#include "shell/screenTable.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/support/userActions.h"

#include <QTest>
#include <gtest/gtest.h>

StationShell::StationShell(Edition edition) : shell(edition) {
    registerScreens();
    installBlankImage();
    // Runs after installBlankImage because it writes into the image; for example, port 5 gets the
    // code of "105".
    for (int port = 1; port <= NO_OF_STNS(); ++port)
        set_stn_logical_no(port, numberCode(numberOf(port)));
}

// Undoes what registerScreens set up in the constructor.
StationShell::~StationShell() { clearScreenClasses(); }

TF02_01* StationShell::openStationId() {
    OpenScreenByMenuCode(201);
    return dynamic_cast<TF02_01*>(shell.main->clientArea()->findForm(QStringLiteral("F02_01")));
}

TF02_02* StationShell::openStationAttribute() {
    OpenScreenByMenuCode(202);
    return dynamic_cast<TF02_02*>(shell.main->clientArea()->findForm(QStringLiteral("F02_02")));
}

ProgrammingScreen* StationShell::openByCode(int code) {
    OpenScreenByMenuCode(code);
    const ScreenRow* row = screenRowOf(code);
    // Gives null when the code has no row, the row has no form name, or the form found is not a
    // ProgrammingScreen.
    return row && row->formName
               ? dynamic_cast<ProgrammingScreen*>(
                     shell.main->clientArea()->findForm(QString::fromLatin1(row->formName)))
               : nullptr;
}

QStringList StationShell::lastLog(int n) const {
    const QStringList lines = shell.logLines();
    return lines.mid(lines.size() - n);
}

QStringList messageLines(const QString& prefix, std::initializer_list<const char*> texts) {
    QStringList lines;
    for (const char* text : texts)
        lines << QStringLiteral(" ") << prefix + QString::fromLatin1(text);
    // Each text adds a blank line and then its message, so dropping the first blank leaves blanks
    // only between messages. For example, texts A and B give A, " ", B; no texts give an empty
    // list.
    if (!lines.isEmpty()) lines.removeFirst();
    return lines;
}

QStringList updateMessages(StationShell& s, ProgrammingScreen* screen) {
    s.shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    QStringList lines = s.shell.logLines();
    // Drops the blank separators so that the result can be compared with the messages alone.
    lines.removeAll(QStringLiteral(" "));
    return lines;
}

void expectEditAndUndo(StationShell& s, ProgrammingScreen* screen,
                       const std::function<void()>& edit, const std::function<void()>& undo) {
    // Builds the one line each successful Update must log: the caption, the screen's pgmText, then
    // "Update OK".
    const QStringList ok{QStringLiteral("[Message] ") + screen->caption() + QLatin1Char(' ') +
                         screen->design().pgmText + QStringLiteral(" Update OK")};
    const Bytes before = imageBytes();
    edit();
    EXPECT_EQ(updateMessages(s, screen), ok) << "after the edit";
    EXPECT_NE(imageBytes(), before) << "the edit wrote nothing";
    undo();
    EXPECT_EQ(updateMessages(s, screen), ok) << "after the undo";
    EXPECT_EQ(imageBytes(), before) << "the undo did not put back what was stored";
}

void deleteListLine(ProgrammingScreen* screen, ListView* list, int row) {
    list->setSelected(row, true);
    screen->component<MenuItem>(QStringLiteral("Delete1"))->click();
}

uint16_t numberCode(const QString& text) { return text_to_number_code(text.toStdString()); }

void renumberStations(std::initializer_list<std::pair<int, QString>> numbers) {
    for (const auto& [port, number] : numbers)
        set_stn_logical_no(port, numberCode(number));
    RebuildStationWorkTable();
}

QString firstNamedStation() {
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const QString number =
            QString::fromStdString(number_code_to_text(get_stn_logical_no(port)));
        // Accepts a number only if looking it up leads back to this same port; when two ports
        // share a number, at most one of them passes.
        if (StationPortOf(number) == port) return number;
    }
    return {};
}

void pickComboItem(ComboBox* combo, int index) {
    focusOn(combo);
    // Home moves to the first item and each Down moves one item further, so index 0 needs only the
    // Home key.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

void openFromTree(int code) {
    TreeView* tree = mainForm->TreeView1;
    for (TreeNode* node : tree->nodes())
        if (node->code() == code) {
            // Expands every ancestor so that the node has a visible rectangle to double-click.
            for (TreeNode* up = node->parentNode(); up; up = up->parentNode())
                up->setExpanded(true);
            tree->setSelectedNode(node);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                               tree->visualItemRect(node).center());
            return;
        }
    // Reached only when no node carries the code; the test is marked failed and keeps running.
    ADD_FAILURE() << "no node " << code;
}

void clickRow(ListView* list, int row) {
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void doubleClickCell(StringGrid* grid, int col, int row) {
    // The col and row arguments count the grid's fixed rows and columns, but model indices start
    // after them; with one fixed row, row 3 becomes model row 2.
    const QModelIndex index =
        grid->gridModel()->index(row - grid->fixedRows(), col - grid->gridModel()->fixedCols());
    grid->scrollTo(index);
    // A double-click reaches a widget as a press and a release, then the double-click itself.
    const QPoint at = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

void expectEditAndUndo(StationShell& s, ProgrammingScreen* screen, const EditAndUndo& check) {
    const Bytes before = imageBytes();
    const QStringList ok{check.prefix + "Update OK"};
    // A non-empty error means the edited value is refused, so two lines are expected: the error,
    // then "Update Fail".
    const QStringList edited =
        *check.error ? QStringList{check.prefix + check.error, check.prefix + "Update Fail"} : ok;
    check.edit();
    EXPECT_EQ(updateMessages(s, screen), edited);
    // A second Update must log exactly what the first logged.
    EXPECT_EQ(updateMessages(s, screen), edited);
    check.putBack();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(updateMessages(s, screen), ok);
        // Checks each round against the bytes saved before the edit, allowing only the changes
        // that repairs makes.
        expectOnlyChanges(before, check.repairs);
    }
}

// The event rules the screens depend on, one test each.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "tests/support/scriptedDialogs.h"
#include "tests/support/userActions.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small screen: an edit, a combo box and a grid in a column.
class SampleScreen : public Form {
public:
    explicit SampleScreen(const QString& name = QStringLiteral("F09_99")) : Form(name) {
        auto* column = new QVBoxLayout(this);
        edit = add<Edit>(column, QStringLiteral("Edit_Number"));
        combo = add<ComboBox>(column, QStringLiteral("ComboBox_Type"), ComboBox::DropDownList);
        combo->setItems({"LOOP", "POL", "GND"});
        grid = add<StringGrid>(column, QStringLiteral("StringGrid1"), 3, 6);
        onShow([this] {
            events << QStringLiteral("show");
            setBounds(left(), top(), 300, 400);
            setCaption(QStringLiteral("design caption"));
        });
        onCreate([this] { events << QStringLiteral("create"); });
    }
    Edit* edit;
    ComboBox* combo;
    StringGrid* grid;
    QStringList events;
};

QPointer<SampleScreen> F09_99;

TEST(EventRules, ShowHandlerRunsInsideCreationBeforeTheOpenerSetsCaptionAndGeometry) {
    TestDesktop desktop;
    F09_99 = createForm<SampleScreen>(desktop.area());
    EXPECT_EQ(F09_99->events, QStringList({"create", "show"}));
    EXPECT_EQ(F09_99->width(), 300); // the show handler's size stands until the opener's
    F09_99->setCaption(QStringLiteral("Opened"));
    F09_99->setBounds(10, 20, 350, 250);
    F09_99->showForm(); // showing an open form again runs no second Show
    EXPECT_EQ(F09_99->events, QStringList({"create", "show"}));
    EXPECT_EQ(F09_99->caption(), "Opened");
    EXPECT_EQ(QRect(F09_99->left(), F09_99->top(), F09_99->width(), F09_99->height()),
              QRect(10, 20, 350, 250));
}

// The item shown picked again from the list is a choice; a step away and back with the keys, or
// code setting the item, is not.
TEST(EventRules, ComboChosenAgainFiresOnTheShownItemPickedAgain) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    QStringList chosen;
    form->combo->onChosenAgain([&] { chosen << form->combo->text(); });
    form->combo->setItemIndex(1);
    chooseComboItem(form->combo, 1);
    EXPECT_EQ(chosen, QStringList{"POL"});
    pressKeys(form->combo, QStringLiteral("[Down][Up]"));
    chooseComboItem(form->combo, 2);
    EXPECT_EQ(form->combo->text(), "GND");
    EXPECT_EQ(chosen, QStringList{"POL"});
}

TEST(EventRules, ComboChangeFiresOnUserActionOnly) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    auto* typed = form->add<ComboBox>(form->layout(), QStringLiteral("ComboBox_Group"));
    typed->setItems({"0", "1", "12"});
    int listChanges = 0;
    int typedChanges = 0;
    form->combo->onChange([&] { ++listChanges; });
    typed->onChange([&] { ++typedChanges; });

    form->combo->setItemIndex(1);
    form->combo->setText(QStringLiteral("GND"));
    typed->setItemIndex(2);
    typed->setText(QStringLiteral("7"));
    typed->setItems({"0", "1", "12", "13"});
    EXPECT_EQ(listChanges, 0);
    EXPECT_EQ(typedChanges, 0);

    chooseComboItem(form->combo, 0);
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(form->combo->itemIndex(), 0);
    EXPECT_EQ(form->combo->text(), "LOOP");

    typed->setItemIndex(1);
    typeInto(typed, QStringLiteral("12"));
    EXPECT_GE(typedChanges, 2); // one per keystroke
    EXPECT_EQ(typed->text(), "12");
    EXPECT_EQ(typed->itemIndex(), 2); // a typed item's text chooses that item
    EXPECT_FALSE(typed->typedNoItem());
    typeInto(typed, QStringLiteral("123"));
    EXPECT_EQ(typed->itemIndex(), -1);
    EXPECT_TRUE(typed->typedNoItem());
    typeInto(typed, QString());
    EXPECT_EQ(typed->itemIndex(), -1);
    EXPECT_FALSE(typed->typedNoItem()); // an emptied box names nothing
    typed->setText(QStringLiteral("1"));
    EXPECT_EQ(typed->itemIndex(), 1); // a text set by code chooses its item, as typing it does
    EXPECT_FALSE(typed->typedNoItem());
    typed->setText(QStringLiteral("7"));
    EXPECT_EQ(typed->itemIndex(), -1);
    EXPECT_EQ(typed->text(), "7");
    form->combo->setItemIndex(-1);
    EXPECT_EQ(form->combo->itemIndex(), -1);
    EXPECT_EQ(form->combo->text(), "");
}

// Enter on a text, or the chosen item picked again, is no change; neither Enter nor leaving the
// box changes the item the typed text chose.
TEST(EventRules, ComboChangeFiresOnlyWhenTheTextOrTheChosenItemChanges) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    auto* typed = form->add<ComboBox>(form->layout(), QStringLiteral("ComboBox_Group"));
    typed->setItems({"0", "1", "12"});
    QStringList fired;
    form->combo->onChange([&] { fired << QStringLiteral("list:") + form->combo->text(); });
    typed->onChange(
        [&] { fired << typed->text() + QLatin1Char('/') + QString::number(typed->itemIndex()); });

    typed->setText(QStringLiteral("1"));
    focusOn(typed);
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(typed->itemIndex(), 1);
    chooseComboItem(typed, 1); // the item the text chose already
    chooseComboItem(typed, 1);
    QTest::keyClick(typed, Qt::Key_Enter);
    QTest::keyClick(typed, Qt::Key_Down);
    QTest::keyClick(typed, Qt::Key_Down); // at the last item already
    typeInto(typed, QStringLiteral("12"));
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(typed->itemIndex(), 2);

    chooseComboItem(form->combo, 2); // the focus leaves the typed text
    EXPECT_EQ(typed->itemIndex(), 2);
    chooseComboItem(form->combo, 2);
    focusOn(form->combo);
    QTest::keyClick(form->combo, Qt::Key_Return);
    QTest::keyClick(form->combo, Qt::Key_Up);
    EXPECT_EQ(fired, QStringList({"12/2", "/-1", "1/1", "12/2", "list:GND", "list:POL"}));
}

TEST(EventRules, SelectCellFiresOnlyWhenTheCellChangesAndMayRefuse) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    StringGrid* grid = form->grid;
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1)); // fixed cells are never current
    QList<QPoint> asked;
    grid->onSelectCell([&](int col, int row, bool& canSelect) {
        asked << QPoint(col, row);
        canSelect = col != 2; // column 2 may not be chosen
    });

    selectCell(grid, 1, 3);
    selectCell(grid, 1, 3);     // the same cell again: no event
    selectCell(grid, 2, 4);     // refused: the cell stays
    grid->setCurrentCell(1, 5); // code moves the same way
    grid->setCurrentCell(0, 2); // fixed column: nothing
    grid->setCurrentCell(1, 0); // fixed row: nothing
    EXPECT_EQ(asked, QList<QPoint>({{1, 3}, {2, 4}, {1, 5}}));
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 5));

    QTest::keyClick(grid, Qt::Key_Right); // onto column 2: refused
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 5));
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 4));

    // A cell refused takes no typing: a double-click on it opens no editor.
    grid->setEditing(true);
    const QModelIndex refused =
        grid->gridModel()->index(4 - grid->fixedRows(), 2 - grid->gridModel()->fixedCols());
    const QPoint at = grid->visualRect(refused).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 4));
}

// A cell the form says takes no typing opens no editor, by key or by double-click, even as the
// current cell; the others still do.
TEST(EventRules, ACellThatTakesNoTypingOpensNoEditor) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setEditing(true);
    grid->setTakesTyping([](int, int row) { return row != 2; });
    QStringList edits;
    grid->onSetEditText([&](int col, int row, const QString& text) {
        edits << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(text);
    });
    grid->setCurrentCell(1, 2);
    QTest::keyClicks(grid, QStringLiteral("7"));
    const QModelIndex current =
        grid->gridModel()->index(2 - grid->fixedRows(), 1 - grid->gridModel()->fixedCols());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(current).center());
    EXPECT_EQ(grid->cell(1, 2), "");
    EXPECT_TRUE(edits.isEmpty());

    editCell(grid, 1, 3, QStringLiteral("8"));
    EXPECT_EQ(grid->cell(1, 3), "8");
}

TEST(EventRules, EditTextFiresOnlyForTheUsersEdits) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    StringGrid* grid = form->grid;
    grid->setEditing(true);
    QStringList edits;
    grid->onSetEditText([&](int col, int row, const QString& text) {
        edits << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(text);
        grid->setCell(3 - 1, row, QStringLiteral("x")); // the mark column
    });
    grid->setCell(1, 2, QStringLiteral("code"));
    EXPECT_TRUE(edits.isEmpty());

    editCell(grid, 1, 2, QStringLiteral("45"));
    EXPECT_EQ(edits, QStringList({"1,2:", "1,2:4", "1,2:45"}));
    EXPECT_EQ(grid->cell(1, 2), "45");
    EXPECT_EQ(grid->cell(2, 2), "x");

    grid->setEditing(false);
    edits.clear();
    selectCell(grid, 1, 3);
    QTest::keyClicks(grid, QStringLiteral("9"));
    EXPECT_TRUE(edits.isEmpty());
    EXPECT_EQ(grid->cell(1, 3), "");
}

TEST(EventRules, HiddenControlsAndZeroWidthColumnsKeepTheirValues) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    form->edit->setText(QStringLiteral("1234"));
    form->combo->setItemIndex(2);
    form->edit->hide();
    form->combo->setVisible(false);
    form->grid->setColWidth(2, 0);
    form->grid->setCell(2, 4, QStringLiteral("dropped"));
    EXPECT_FALSE(form->edit->visible());
    EXPECT_EQ(form->edit->text(), "1234");
    EXPECT_EQ(form->combo->itemIndex(), 2);
    EXPECT_EQ(form->grid->cell(2, 4), "dropped");
    EXPECT_TRUE(form->grid->cellRect(2, 4).isEmpty());
    EXPECT_TRUE(form->grid->visible());
    form->grid->setColWidth(2, 50);
    EXPECT_EQ(form->grid->cell(2, 4), "dropped");
}

TEST(EventRules, AnEditsLengthLimitAppliesToTypingOnly) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    Edit* edit = form->edit;
    edit->setMaxLength(2);
    edit->setText(QStringLiteral("150")); // a stored value shows whole
    EXPECT_EQ(edit->text(), "150");
    focusOn(edit);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_7); // a longer text cannot grow
    EXPECT_EQ(edit->text(), "150");
    QTest::keyClick(edit, Qt::Key_Backspace); // but can be shortened
    EXPECT_EQ(edit->text(), "15");
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), "15");
    typeInto(edit, QStringLiteral("12345"));
    EXPECT_EQ(edit->text(), "12");
}

// A one-line edit takes the first line of a text pasted into it; the program's own text stays.
TEST(EventRules, AnEditTakesTheFirstLineOfAPastedText) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    Edit* edit = form->edit;
    struct Case {
        const char* before;
        int cursor;
        const char* pasted;
        const char* after;
    };
    const Case cases[] = {
        {"", 0, "Front desk\n", "Front desk"},
        {"abcd", 2, "x\r\ny", "abxcd"},
        {"a\nb", 3, "c", "a\nbc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        edit->setText(QString::fromUtf8(c.before));
        focusOn(edit);
        edit->setCursorPosition(c.cursor);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
    }
}

TEST(EventRules, AnExceptionInAHandlerShowsTheBoxAndTheProgramGoesOn) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    auto* button = form->add<Button>(form->layout(), QStringLiteral("UpdateBtn"), "&Update");
    int written = 0;
    button->onClick([&] {
        StrToInt(form->edit->text()); // the class library's conversion error
        ++written;
    });
    form->edit->setText(QStringLiteral("12a"));
    {
        ScriptedDialogs dialogs;
        dialogs.expectException();
        clickOn(button);
        EXPECT_EQ(dialogs.texts(), QStringList({"'12a' is not a valid integer value."}));
    }
    EXPECT_EQ(written, 0);
    form->edit->setText(QStringLiteral("12"));
    clickOn(button);
    EXPECT_EQ(written, 1);

    // Any other fault from a handler, and one thrown past our handlers inside Qt's event
    // delivery, end the same way.
    ScriptedDialogs dialogs;
    dialogs.expectException().expectException();
    form->edit->onChange([] { throw std::out_of_range("index 7"); });
    form->edit->setText(QStringLiteral("x"));
    struct Throwing : QObject {
        bool event(QEvent*) override { throw std::runtime_error("stray"); }
    } stray;
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&stray, &user);
    EXPECT_EQ(dialogs.texts(), QStringList({"index 7.", "stray."}));
}

TEST(EventRules, MdiChildrenAreListedActiveFirstAndClosedFromTheLast) {
    TestDesktop desktop;
    QPointer<SampleScreen> a = createForm<SampleScreen>(desktop.area(), QStringLiteral("F01_02"));
    QPointer<SampleScreen> list =
        createForm<SampleScreen>(desktop.area(), QStringLiteral("dblistForm"));
    QPointer<SampleScreen> c = createForm<SampleScreen>(desktop.area(), QStringLiteral("F02_01"));
    auto names = [&] {
        QStringList n;
        for (Form* f : desktop.area()->forms())
            n << f->name();
        return n;
    };
    EXPECT_EQ(names(), QStringList({"F02_01", "dblistForm", "F01_02"}));
    a->showForm();
    EXPECT_EQ(names(), QStringList({"F01_02", "F02_01", "dblistForm"}));
    EXPECT_EQ(desktop.area()->findForm("F02_01"), c.data());
    EXPECT_EQ(desktop.area()->findForm("f02_01"), nullptr);

    QStringList closed;
    for (auto* form : {a.data(), list.data(), c.data()})
        form->onClose([&closed, form](CloseAction&) { closed << form->name(); });
    desktop.area()->closeAllExcept(QStringLiteral("dblistForm"));
    EXPECT_EQ(closed, QStringList({"F02_01", "F01_02"}));
    EXPECT_EQ(names(), QStringList({"dblistForm"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(c.isNull());

    // A Close handler may keep its window.
    list->onClose([](CloseAction& action) { action = CloseAction::None; });
    list->closeForm();
    EXPECT_EQ(names(), QStringList({"dblistForm"}));
    // or minimize it, still listed and still open.
    list->onClose([](CloseAction& action) { action = CloseAction::Minimize; });
    list->closeForm();
    EXPECT_EQ(names(), QStringList({"dblistForm"}));
    EXPECT_TRUE(list->subWindow()->isMinimized());
    EXPECT_FALSE(list->closing());
}

TEST(EventRules, DragsComeFromListViewsOnlyAndCarryTheSelectedCaptions) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    auto* stations =
        form->add<ListView>(form->layout(), QStringLiteral("ListView1"), ListView::Report);
    stations->addColumn(QStringLiteral("Number"), 60);
    stations->addColumn(QStringLiteral("Port"), 0);
    stations->setMultiSelect(true);
    stations->setDragSource(true);
    for (const char* number : {"100", "....", "102", "103"})
        stations->addItem(QString::fromLatin1(number), {QStringLiteral("p")});
    stations->setSelected(3, true);
    stations->setSelected(1, true);
    stations->setSelected(2, true);
    EXPECT_EQ(stations->selected(), 1); // the first selected item, not the last chosen

    auto* target = form->add<Panel>(form->layout(), QStringLiteral("Panel_Drop"));
    QStringList dropped;
    target->onDragOver([](QObject* source, QPoint, bool& accept) {
        accept = dynamic_cast<ListView*>(source) != nullptr;
    });
    target->onDragDrop([&](QObject* source, QPoint) {
        for (const QString& caption : static_cast<ListView*>(source)->selectedCaptions())
            if (caption != "....") dropped << caption;
    });
    EXPECT_FALSE(dragFromOther(form->edit, target, {5, 5}));
    EXPECT_TRUE(dropped.isEmpty());
    EXPECT_TRUE(dragListViewItems(stations, target, {5, 5}));
    EXPECT_EQ(dropped, QStringList({"102", "103"}));
}

// A form may hold back the user's actions on its controls (a button's or a menu entry's click, a
// row or cell chosen, an up-down's arrows that step no edit): they run nothing, and a grid's
// current cell stays. The entries (a box ticked, an item chosen, an up-down stepping its edit)
// always run. Shown, the gate disables the buttons, the up-down and the menu entry it holds back
// (the entry while its menu is down); the Enabled flag the form's code sets, before or while they
// are held, is kept and shows when they are let go.
TEST(EventRules, AFormsGateHoldsBackActionsNeverEntries) {
    TestDesktop desktop;
    auto* form = createForm<SampleScreen>(desktop.area());
    bool open = false;
    form->setActionGate([&](const QObject*) { return open; });
    QStringList ran;
    auto* button = form->add<Button>(form->layout(), QStringLiteral("Button1"), "Add");
    button->onClick([&] { ran << "button"; });
    auto* box = form->add<CheckBox>(form->layout(), QStringLiteral("CheckBox1"), "On");
    box->onClick([&] { ran << "box"; });
    auto* list = form->add<ListView>(form->layout(), QStringLiteral("ListView1"));
    list->addItem("100");
    list->addItem("101");
    list->onChoose([&] { ran << "row"; });
    auto* menu = new PopupMenu(form, QStringLiteral("PopupMenu1"));
    MenuItem* entry = menu->addItem(QStringLiteral("Delete1"), "Delete");
    entry->onClick([&] { ran << "entry"; });
    auto* spin = form->add<UpDown>(form->layout(), QStringLiteral("CSpinButton1"));
    spin->onClick([&](UpDown::Button) { ran << "spin"; });
    auto* stepper = form->add<UpDown>(form->layout(), QStringLiteral("UpDown1"));
    stepper->setAssociate(form->edit);
    stepper->setLimits(1, 9);
    stepper->onClick([&](UpDown::Button) { ran << "stepper"; });
    form->grid->onSelectCell([&](int, int, bool&) { ran << "cell"; });
    form->combo->onChange([&] { ran << "combo"; });
    const auto actAll = [&](int row) {
        ran.clear();
        button->click();
        box->click();
        QAbstractItemView* view = list->view();
        const QModelIndex index = view->model()->index(row - 1, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        entry->trigger();
        clickOn(spin->findChild<QWidget*>(QStringLiteral("up")));
        clickOn(stepper->findChild<QWidget*>(QStringLiteral("up")));
        selectCell(form->grid, 1, row + 1);
        chooseComboItem(form->combo, row);
        return ran;
    };
    EXPECT_EQ(actAll(1), QStringList({"box", "stepper", "combo"}));
    EXPECT_EQ(form->edit->text(), "2");
    EXPECT_EQ(form->grid->row(), 1); // a cell held back is not chosen

    auto* off = form->add<Button>(form->layout(), QStringLiteral("Button2"), "Delete");
    off->setEnabled(false);
    auto* later = form->add<Button>(form->layout(), QStringLiteral("Button3"), "Insert");
    const auto shownEnabled = [&] {
        QList<bool> shown;
        for (QWidget* w : std::initializer_list<QWidget*>{button, off, later, spin, stepper, box,
                                                          list, form->grid})
            shown << w->isEnabled();
        return shown;
    };
    form->showActionGate();
    EXPECT_EQ(shownEnabled(), QList<bool>({false, false, false, false, true, true, true, true}));
    EXPECT_TRUE(button->enabled());
    off->setEnabled(true); // the form's code, while they are held
    later->setEnabled(false);
    EXPECT_FALSE(off->isEnabled());
    emit menu->aboutToShow();
    EXPECT_FALSE(entry->isEnabled());
    emit menu->aboutToHide();
    EXPECT_TRUE(entry->isEnabled());

    open = true;
    form->showActionGate();
    EXPECT_EQ(shownEnabled(), QList<bool>({true, true, false, true, true, true, true, true}));
    emit menu->aboutToShow();
    EXPECT_TRUE(entry->isEnabled());
    emit menu->aboutToHide();
    EXPECT_EQ(actAll(2),
              QStringList({"button", "box", "row", "entry", "spin", "stepper", "cell", "combo"}));
}

} // namespace

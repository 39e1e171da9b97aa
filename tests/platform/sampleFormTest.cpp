// A form made of every control kind, built the way the screens build theirs; its controls are
// addressed by component name, and it renders to a PNG for a person to look at.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/system.h"
#include "platform/views.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Marks the controls that the onShow handler recolours; Panel2 is the one that carries it.
constexpr int kHighlightTag = 100;

// Builds its whole layout in the constructor. Components are placed with add<T> into a layout, or
// into none for the popup menu, or created with new under a parent. The tests reach both kinds
// through component<T>(name).
class TF99_01 : public Form {
public:
    TF99_01() : Form(QStringLiteral("F99_01")) {
        setCaption(QStringLiteral("Sample Form"));
        setBorderStyle(Single);
        auto* page = new QVBoxLayout(this);
        page->setContentsMargins(0, 0, 0, 0);
        page->setSpacing(2);

        // The UpdateBtn button is created disabled, which the first test checks through its name.
        auto* bar = add<ToolBar>(page, QStringLiteral("ToolBar1"));
        bar->addButton(QStringLiteral("RefreshBtn"), QStringLiteral("&Refresh"), 1);
        bar->addButton(QStringLiteral("UpdateBtn"), QStringLiteral("&Update"), 0)
            ->setEnabled(false);
        bar->addButton(QStringLiteral("CloseBtn"), QStringLiteral("&Close"), 2);
        // The popup menu is added with no layout because it appears only as the Files button's
        // drop-down; its items are still looked up by name, as Exit1 is in the test.
        auto* menu = add<PopupMenu>(nullptr, QStringLiteral("PopupMenu1"));
        menu->addItem(QStringLiteral("LoadFile1"), QStringLiteral("&Load File"));
        menu->addSeparator();
        menu->addItem(QStringLiteral("Exit1"), QStringLiteral("E&xit"));
        bar->addButton(QStringLiteral("FilesBtn"), QStringLiteral("&Files"))->setDropDownMenu(menu);

        // Panel2 gets its colour only in onShow. The first test checks that colour right after
        // createForm, so it also shows that the handler ran.
        add<Panel>(page, QStringLiteral("Panel2"), QStringLiteral("  Sample Attribute (PGM999)"))
            ->setTag(kHighlightTag);

        auto* middle = new QHBoxLayout;
        page->addLayout(middle, 1);
        // The tab control becomes stretch index 0 of the middle row and the splitter index 1; the
        // 3 and 2 ratios are set once both are added.
        auto* tabs = add<PageControl>(middle, QStringLiteral("PageControl1"));
        TabSheet* first =
            tabs->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Attribute - I"));
        tabs->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Attribute - ISDN - 1"));
        // The first tab's fields sit in a two-column grid, captions in column 0 and controls in
        // column 1; the field lambda advances row.
        auto* fields = new QGridLayout(first);
        int row = 0;
        // Each call adds an unnamed Label beside the control. The test expects
        // component<Label>(QString()) to give the label of the first call, the number row's.
        auto field = [&](const QString& caption, QWidget* control) {
            fields->addWidget(new Label(first, QString(), caption), row, 0);
            fields->addWidget(control, row++, 1);
        };
        // A maximum of three characters fits the up-down's upper limit of 400. The up-down writes
        // its steps into this edit and wraps between 400 and 1, as the first test checks.
        auto* number = new Edit(first, QStringLiteral("Edit_CONumber"), QStringLiteral("1"));
        number->setMaxLength(3);
        auto* upDown = new UpDown(first, QStringLiteral("UpDown1"));
        upDown->setAssociate(number);
        upDown->setLimits(1, 400);
        upDown->setWrap(true);
        // A margin-less row widget lets the edit and its up-down share a single grid cell.
        auto* numberRow = new QWidget(first);
        auto* numberLayout = new QHBoxLayout(numberRow);
        numberLayout->setContentsMargins(0, 0, 0, 0);
        numberLayout->addWidget(number);
        numberLayout->addWidget(upDown);
        field(QStringLiteral("Current CO &Number :"), numberRow);
        auto* group = new ComboBox(first, QStringLiteral("ComboBox_CO_Group"));
        group->setItems({"0", "1", "2"});
        field(QStringLiteral("CO Group"), group);
        // DropDownList style, with index 1 (DTMF) selected from the start.
        auto* signal =
            new ComboBox(first, QStringLiteral("ComboBox_COSignal"), ComboBox::DropDownList);
        signal->setItems({"PULSE", "DTMF"});
        signal->setItemIndex(1);
        field(QStringLiteral("CO Signal Type"), signal);
        // Six digit places around a literal dash. As the mask test shows, the ";1" part keeps that
        // dash in the text read back, so typing 012345 gives 012-345.
        field(QStringLiteral("CO Line Range"),
              new MaskEdit(first, QStringLiteral("MaskEdit1"), "###-###;1;"));
        field(QStringLiteral("Timer"), new SpinEdit(first, QStringLiteral("SpinEdit1")));
        auto* password = new Edit(first, QStringLiteral("Edit_Password"), QStringLiteral("secret"));
        password->setPassword(true);
        field(QStringLiteral("Password"), password);
        field(QStringLiteral("시스템 (Korean)"),
              new CheckBox(first, QStringLiteral("CheckBox_DialTone"),
                           QStringLiteral("PABX CO &Dial Tone")));
        auto* radios =
            new GroupBox(first, QStringLiteral("GroupBox1"), QStringLiteral(" Destination "));
        auto* radioRow = new QHBoxLayout(radios);
        // Each radio button's name is RadioButton_ plus its caption; "DAWX" therefore gives
        // RadioButton_DAWX, which the test looks up.
        for (const char* name : {"STA", "STA GRP", "DAWX"})
            radioRow->addWidget(
                new RadioButton(radios, QStringLiteral("RadioButton_") + name, name));
        // The group box and the button row span both columns. The stretch on the empty row after
        // them pushes the fields to the top of the tab.
        fields->addWidget(radios, row++, 0, 1, 2);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(
            new Button(first, QStringLiteral("Button1"), QStringLiteral("All Update")));
        buttons->addWidget(
            new SpeedButton(first, QStringLiteral("SpeedButton1"), QStringLiteral("Clear")));
        fields->addLayout(buttons, row++, 0, 1, 2);
        fields->setRowStretch(row, 1);

        // The vertical splitter stacks the tree, the report list, the icon list and the row of
        // list boxes.
        auto* split = add<Splitter>(middle, QStringLiteral("Splitter1"), Qt::Vertical);
        auto* tree = new TreeView(split, QStringLiteral("TreeView1"));
        // A node added without a code reads back with code 0, as the expected "Station=0" shows.
        TreeNode* station = tree->addNode(nullptr, QStringLiteral("Station"));
        tree->addNode(station, QStringLiteral("Station ID (PGM110)"), 201);
        tree->addNode(station, QStringLiteral("Station COS (PGM116)"), 204);
        tree->expandAll();
        auto* list = new ListView(split, QStringLiteral("ListView1"), ListView::Report);
        list->addColumn(QStringLiteral("  Grp"), 50);
        list->addColumn(QStringLiteral("Type"), 70);
        // The column has zero width, so it is hidden on screen, yet its sub-item text is kept; the
        // test reads back "y" from it.
        list->addColumn(QStringLiteral("hidden"), 0);
        list->addItem(QStringLiteral("500"), {QStringLiteral("Circular"), QStringLiteral("x")});
        list->addItem(QStringLiteral("501"), {QStringLiteral("Ring"), QStringLiteral("y")});
        auto* icons = new ListView(split, QStringLiteral("ListView2"), ListView::Icon);
        icons->addItem(QStringLiteral("12"));
        auto* boxes = new QWidget(split);
        auto* boxRow = new QHBoxLayout(boxes);
        boxRow->setContentsMargins(0, 0, 0, 0);
        auto* orders = new ListBox(boxes, QStringLiteral("ListBox_Co"));
        orders->setItems({"3", "1", "99"});
        boxRow->addWidget(orders);
        auto* checks = new CheckListBox(boxes, QStringLiteral("CheckListBox1"));
        checks->setItems({"Zone 1", "Zone 2"});
        // Zone 2 starts checked. Setting a check from code must not raise onClickCheck, which the
        // first test relies on.
        checks->setChecked(1, true);
        boxRow->addWidget(checks);
        middle->setStretch(0, 3);
        middle->setStretch(1, 2);

        // The grid has 4 columns and 6 rows. Row 0 holds the headings, and rows 1 to 5 hold the
        // IDs 100 to 104 (99 + r).
        auto* grid = add<StringGrid>(page, QStringLiteral("StringGrid1"), 4, 6);
        const QStringList heads = {"ID", "Day COS", "Night COS", ""};
        for (int col = 0; col < 4; ++col)
            grid->setCell(col, 0, heads[col]);
        grid->setColWidth(0, 45);
        // The fourth column has an empty heading and zero width.
        grid->setColWidth(3, 0);
        grid->setDefaultRowHeight(18);
        for (int r = 1; r < 6; ++r) {
            grid->setCell(0, r, QString::number(99 + r));
            grid->setCell(1, r, QStringLiteral("1"));
            grid->setCell(2, r, QStringLiteral("2"));
        }
        // Column 2 gets a fixed background everywhere except the current cell, so the current cell
        // keeps its own look.
        grid->onDrawCell([](int col, int, CellStyle& style) {
            if (col == 2 && !style.current) style.background = colorFromWin(15725781);
        });
        auto* memo = add<Memo>(page, QStringLiteral("Memo1"));
        memo->setLines({"A memo line"});
        memo->setMaximumHeight(36);
        auto* log = add<RichLog>(page, QStringLiteral("InfoMemo"));
        log->setMaximumHeight(64);
        log->addLine(QStringLiteral(" "), Qt::black);
        log->addLine(QStringLiteral("[Message] Sample Form (PGM999) Query OK"),
                     colorFromWin(0x800000));
        log->addLine(QStringLiteral("[Message] Sample Form (PGM999) Update Fail"), Qt::red);

        // Runs when the form is shown. It sets the size to 640 by 700 and colours each control
        // whose tag is kHighlightTag.
        onShow([this] {
            setBounds(left(), top(), 640, 700);
            for (ControlBase* control : controls())
                if (control->tag() == kHighlightTag) control->setColor(colorFromWin(16771538));
        });
    }
};

// Components are found by name and type together. Asking for a name with the wrong type gives
// nullptr, and a Label's caption keeps its & while its text does not.
TEST(SampleForm, ControlsAreAddressedByNameAndKeepTheirSemantics) {
    TestDesktop desktop;
    auto* form = createForm<TF99_01>(desktop.area());
    EXPECT_EQ(form->component<Panel>("Panel2")->color(), QColor(0xD2, 0xE9, 0xFF));
    EXPECT_EQ(form->component<Edit>("Panel2"), nullptr); // a name of another kind
    EXPECT_EQ(form->component<Label>(QString())->caption(), "Current CO &Number :");
    EXPECT_EQ(form->component<Label>(QString())->text(), "Current CO Number :");
    EXPECT_EQ(form->component<MenuItem>("Exit1")->caption(), "E&xit");
    EXPECT_FALSE(form->component<ToolButton>("UpdateBtn")->enabled());

    // Click events of boxes and pages come from the user only.
    auto* box = form->component<CheckBox>("CheckBox_DialTone");
    auto* radio = form->component<RadioButton>("RadioButton_DAWX");
    auto* tabs = form->component<PageControl>("PageControl1");
    auto* checks = form->component<CheckListBox>("CheckListBox1");
    // One counter for all four controls. The setters below change state without raising any of
    // these events, so it must stay 0 until the real click.
    int clicks = 0;
    box->onClick([&] { ++clicks; });
    radio->onClick([&] { ++clicks; });
    tabs->onChange([&] { ++clicks; });
    checks->onClickCheck([&] { ++clicks; });
    box->setChecked(true);
    radio->setChecked(true);
    radio->setChecked(false);
    tabs->setActivePage(tabs->page(1));
    tabs->setActivePage(tabs->page(0));
    checks->setChecked(0, true);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(radio->checked());
    // A user click toggles the box that setChecked(true) had checked, so it ends unchecked and
    // raises exactly one event.
    clickOn(box);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box->checked());

    // The up-down steps the number typed in its edit and wraps at the ends.
    auto* number = form->component<Edit>("Edit_CONumber");
    auto* upDown = form->component<UpDown>("UpDown1");
    QList<UpDown::Button> stepped;
    upDown->onClick([&](UpDown::Button button) { stepped << button; });
    // Typing 400, the upper limit, and clicking up wraps to 1; stepping down from 1 wraps back to
    // 400. Both the click on the child named "up" and the call to step reach onClick, in that
    // order.
    typeInto(number, QStringLiteral("400"));
    clickOn(upDown->findChild<QWidget*>("up"));
    EXPECT_EQ(number->text(), "1");
    upDown->step(UpDown::Down);
    EXPECT_EQ(number->text(), "400");
    EXPECT_EQ(stepped, QList<UpDown::Button>({UpDown::Up, UpDown::Down}));
    int enter = 0;
    // The handler gets the key code, and 13 is Return, so one Return click counts once.
    number->onKeyDown([&](int& key) { enter += key == 13; });
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(enter, 1);

    // The expected order is the root, then its two children in the order they were added.
    auto* tree = form->component<TreeView>("TreeView1");
    QStringList nodes;
    for (TreeNode* node : tree->nodes())
        nodes << node->text() + QLatin1Char('=') + QString::number(node->code());
    EXPECT_EQ(nodes,
              QStringList({"Station=0", "Station ID (PGM110)=201", "Station COS (PGM116)=204"}));

    auto* list = form->component<ListView>("ListView1");
    EXPECT_EQ(list->subItem(1, 1), "y"); // a zero-width column keeps its text
    // No row is selected at first, which reads as -1.
    EXPECT_EQ(list->selected(), -1);
    auto* mask = form->component<MaskEdit>("MaskEdit1");
    typeInto(mask, QStringLiteral("012345"));
    EXPECT_EQ(mask->text(), "012-345");
    EXPECT_EQ(form->component<Edit>("Edit_Password")->echoMode(), QLineEdit::Password);
}

// The text the forms read keeps each place of the mask: a half-filled part ends in blanks.
TEST(SampleForm, MaskTextKeepsEveryPlaceOfTheMask) {
    // Each mask has up to three ';'-separated fields. In these cases, 1 in the second field keeps
    // literals such as '-' and '(' in maskText and 0 drops them. Unfilled places read back as
    // spaces, so "12" in ###-### gives "12 -   ".
    struct Case {
        const char* mask;
        const char* typed;
        const char* text;
    } const cases[] = {
        {"###-###;1;", "012345", "012-345"},
        {"###-###;1;", "12", "12 -   "},
        {"###-###;1;", "", "   -   "},
        {"###-###;0;", "12", "12    "},
        {"!\\(###);1;", "5", "(5  )"},
        // Letter-or-digit places take both, as typed.
        {"aa-aa;", "1fB", "1f-B "},
        {"LL-00;1;_", "ab12", "ab-12"},
        // Any-character places; Qt's own place letters are literals of this mask.
        {"cc;1;_", "#!", "#!"},
        {"N-00;1;_", "12", "N-12"},
    };
    TestDesktop desktop;
    auto* form = createForm<TF99_01>(desktop.area());
    auto* mask = form->component<MaskEdit>("MaskEdit1");
    // One MaskEdit serves every case: each case sets its mask and then types its text.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.typed);
        mask->setEditMask(c.mask);
        typeInto(mask, c.typed);
        EXPECT_EQ(mask->maskText(), c.text);
    }
}

// The environment variable QVT_SAMPLE_PNG chooses where the picture is saved; otherwise it goes
// beside the test program. Only its size is checked; how it looks is for a person to judge.
TEST(SampleForm, RendersToAPicture) {
    TestDesktop desktop;
    // The font is set on the desktop area before the form is created, so the form's widgets
    // inherit it through Qt's font propagation.
    desktop.area()->setFont(hangulFont(9));
    auto* form = createForm<TF99_01>(desktop.area());
    form->setBounds(0, 0, 640, 700);
    const QString path = qEnvironmentVariable(
        "QVT_SAMPLE_PNG",
        QDir(QCoreApplication::applicationDirPath()).filePath("platform-sample-form.png"));
    ASSERT_TRUE(saveFormPicture(form, path));
    const QImage picture(path);
    EXPECT_EQ(picture.size(), QSize(640, 700));
}

} // namespace

// The programming screen frame, proven on a small example screen of plain fields bound through
// one table: real accessors of the system record and a few fields of a local record.
#include "shell/screenFrame.h"

#include "dbimage/dbFile.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/messageLog.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/qtPrint.h"
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A record of the example's own, four records of three fields.
struct LocalRecord {
    int speaker = 0;
    int offnetFwd = 0;
    int mode = 0; // a 2-bit field of an arranged byte
    int hold = 0;
};
LocalRecord g_records[4];

int get_speaker(int rec) { return g_records[rec].speaker; }
void set_speaker(int rec, int v) { g_records[rec].speaker = v; }
int get_offnet_fwd(int rec) { return g_records[rec].offnetFwd; }
// The switch refuses the flag while a test says so.
bool g_refuseOffnetFwd = false;
bool set_offnet_fwd(int rec, int v) {
    if (g_refuseOffnetFwd) return false;
    g_records[rec].offnetFwd = v;
    return true;
}
int get_mode(int rec) { return g_records[rec].mode; }
void set_mode(int rec, int v) { g_records[rec].mode = v; }
int get_hold(int rec) { return g_records[rec].hold; }
void set_hold(int rec, int v) { g_records[rec].hold = v; }

enum Special { SiteName };

class TF99_02 : public ProgrammingScreen {
public:
    explicit TF99_02(WorkerStyle style, bool ignoresOldDb = false, bool refreshAfterUpdate = false)
        : ProgrammingScreen({.formName = QStringLiteral("F99_02"),
                             .caption = QStringLiteral("Sample Attribute"),
                             .pgmText = QStringLiteral("(PGM999)"),
                             .style = style,
                             .fixedSize = QSize(320, 420),
                             .ignoresOldDb = ignoresOldDb,
                             .refreshAfterUpdate = refreshAfterUpdate}) {
        addTitlePanel(body(), "Panel2", "  Sample Attribute (PGM999)");
        add<CheckBox>(body(), "AutoSpkrBit", "Auto Speaker");
        add<Edit>(body(), "Edit_Attendant");
        add<CheckBox>(body(), "OffnetFwdBit", "OFFNET Forward");
        add<ComboBox>(body(), "PlanType", ComboBox::DropDown);
        add<Edit>(body(), "Edit_Mode");
        add<Edit>(body(), "Edit_SiteName");
        addFieldRow(body(), "Panel_Hold", "  Hold Time", {new Edit(nullptr, "Edit_Hold")});
        auto* grid = add<StringGrid>(body(), "StringGrid1", 3, 4);
        grid->setFixed(1, 1);
        grid->setColWidth(2, 0);
        grid->onDragDrop(
            [grid](QObject* source, QPoint pos) { dropOntoGrid(grid, source, pos, 1); });
        auto* targets = add<ListBox>(body(), "ListBox_Targets");
        targets->onDragDrop([targets](QObject* source, QPoint) {
            for (const QString& number : droppedNumbers(source))
                targets->addItem(number);
        });

        // clang-format off
        static constexpr FieldBinding kFields[] = {
            bindField<get_speaker, set_speaker>("AutoSpkrBit", 0, 1, "Auto Speaker Error"),
            bindField<get_sys_slt_moh_port, set_sys_slt_moh_port>(
                "Edit_Attendant", 1, 600, "Attendant range error"),
            bindField<get_offnet_fwd, set_offnet_fwd>("OffnetFwdBit", 0, 1, "").inverted(),
            bindField<get_sys_numbering_plan, set_sys_numbering_plan>(
                "PlanType", 0, 7, "Numbering Plan Error"),
            bindField<get_mode, set_mode>("Edit_Mode", 0, 3, "Mode range error").reversed(2),
            specialField("Edit_SiteName", SiteName, "Site Name Error"),
            bindField<get_hold, set_hold>("Edit_Hold", 0, 9, "").keptWhenEmpty().emptyOutOfRange(),
        };
        // clang-format on
        setBindings(kFields);
    }

    int record() const override { return m_record; }
    using ProgrammingScreen::worksBeforeRefresh;
    // A Refresh that cannot show the record, as a key that names none gives.
    bool failRefresh = false;
    // The records Update writes the controls to, as a worker of several records does; none: the
    // record shown.
    std::vector<int> writtenRecords;

protected:
    bool ReadDbImage() override { return !failRefresh && ProgrammingScreen::ReadDbImage(); }
    bool WriteDbImage() override {
        if (writtenRecords.empty()) return writeFields();
        for (const int rec : writtenRecords) {
            m_record = rec;
            writeFields();
        }
        m_record = 2;
        return true;
    }
    void fillFixed() override {
        component<ComboBox>("PlanType")->setItems({"0", "1", "2", "3", "4", "5", "6", "7"});
        component<StringGrid>("StringGrid1")->setCell(1, 0, "Station");
    }
    void refreshSpecial(const FieldBinding&) override {
        component<Edit>("Edit_SiteName")->setText(QString::fromLatin1(get_sys_site_name().c_str()));
    }
    bool writeSpecial(const FieldBinding& row) override {
        auto* edit = component<Edit>("Edit_SiteName");
        if (edit->text().isEmpty()) {
            refuse(edit, row.error);
            return false;
        }
        // A name of one character is refused as a part with PGM numbers of its own.
        if (edit->text().size() == 1) {
            refuse(edit, "Site Name Error", "(PGM998)");
            return false;
        }
        return set_sys_site_name(edit->text().toStdString());
    }

private:
    int m_record = 2;
};

// A screen of one of the local records named by its index edit, whose own Refresh fills the
// record's controls for any text and answers that it showed one, as a screen that forgets to ask
// its key does, but for "4", which it answers it could not show without a word.
class TF99_04 : public ProgrammingScreen {
public:
    TF99_04()
        : ProgrammingScreen({.formName = QStringLiteral("F99_04"),
                             .caption = QStringLiteral("Sample Keyed"),
                             .pgmText = QStringLiteral("(PGM997)"),
                             .fixedSize = QSize(200, 160)}) {
        m_key = add<Edit>(body(), "Edit_Index");
        m_key->onKeyDown([this](int& key) {
            if (key == 13) RefreshBtnClick();
        });
        add<Edit>(body(), "Edit_Hold");
        auto* note = add<Edit>(body(), "Edit_Note");
        static constexpr FieldBinding kFields[] = {
            bindField<get_hold, set_hold>("Edit_Hold", 0, 9, "Hold range error")};
        setBindings(kFields);
        showsOneRecord({note});
        keyedBy([this] { return numberKey(m_key->text(), 0, 3); },
                QStringLiteral("Table Index range error"), m_key,
                KeyReport::inBox(QStringLiteral("Input Index")));
    }
    int record() const override { return numberKey(m_key->text(), 0, 3).value_or(0); }

protected:
    bool ReadDbImage() override {
        component<Edit>("Edit_Note")->setText("record " + m_key->text());
        refreshFields();
        return m_key->text() != "4";
    }

private:
    Edit* m_key;
};

// The four local records in a list, and a panel showing the hold time of the record the list
// shows selected; a grid of many rows beside them. Its Refresh fills the list and the grid again,
// which lets go of the selection and empties the panel.
class TF99_05 : public ProgrammingScreen {
public:
    TF99_05()
        : ProgrammingScreen({.formName = QStringLiteral("F99_05"),
                             .caption = QStringLiteral("Sample List"),
                             .pgmText = QStringLiteral("(PGM996)"),
                             .fixedSize = QSize(240, 320)}) {
        m_list = add<ListView>(body(), "ListView1", ListView::Report);
        m_list->addColumn("Rec", 40);
        m_list->addColumn("Hold", 40);
        m_hold = add<Edit>(body(), "Edit_Hold");
        m_grid = add<StringGrid>(body(), "StringGrid1", 2, 41);
        m_grid->setFixed(1, 1);
        m_grid->setFixedHeight(80);
        m_list->onSelectionChange([this] { showSelection(); });
    }

protected:
    bool ReadDbImage() override {
        m_list->clear();
        for (int rec = 0; rec < 4; ++rec)
            m_list->addItem(QString::number(rec), {QString::number(g_records[rec].hold)});
        for (int row = 1; row < m_grid->rowCount(); ++row)
            m_grid->setCell(1, row, QString::number(row + g_records[0].hold));
        m_hold->setText({});
        return true;
    }
    bool WriteDbImage() override {
        const int rec = m_list->selected();
        const std::optional<int> hold = DecimalValue(m_hold->text());
        if (rec < 0 || !hold) {
            refuse(m_hold, "Hold range error");
            return false;
        }
        g_records[rec].hold = *hold;
        return true;
    }
    void showSelection() override {
        const int rec = m_list->selected();
        m_hold->setText(rec < 0 ? QString() : QString::number(g_records[rec].hold));
    }

private:
    ListView* m_list;
    Edit* m_hold;
    StringGrid* m_grid;
};

// An example screen over a blank image with known values.
struct FrameCase {
    explicit FrameCase(WorkerStyle style = WorkerStyle::StopAtFirstRefusal, bool ignoresOld = false,
                       bool refreshAfterUpdate = false)
        : shell(Edition::VOZU) {
        installBlankImage();
        set_sys_slt_moh_port(2, 17);
        set_sys_numbering_plan(3);
        set_sys_site_name("LOBBY");
        g_records[2] = {1, 0, 0b01};
        screen =
            createForm<TF99_02>(shell.main->clientArea(), style, ignoresOld, refreshAfterUpdate);
    }
    ~FrameCase() { g_records[2] = {}; }

    template <class T> T* control(const char* name) { return screen->component<T>(name); }
    QStringList lastLog(int n) const { return shell.logLines().mid(shell.logLines().size() - n); }

    TestShell shell;
    QPointer<TF99_02> screen;
};

} // namespace

TEST(ScreenFrame, ShowsItsDesignAndRefreshFillsTheControls) {
    FrameCase f;
    EXPECT_EQ(f.screen->width(), 320);
    EXPECT_EQ(f.screen->height(), 420);
    EXPECT_EQ(f.control<Panel>("Panel2")->color(), QColor(0xD2, 0xE9, 0xFF));
    EXPECT_EQ(f.control<StringGrid>("StringGrid1")->cell(1, 0), "Station");
    EXPECT_EQ(f.screen->updateButton()->caption(), "&Update");
    // Update stays disabled until a Refresh has filled the screen.
    EXPECT_FALSE(f.screen->updateButton()->enabled());
    EXPECT_TRUE(f.control<Edit>("Edit_Attendant")->text().isEmpty());

    f.screen->refreshButton()->click();
    EXPECT_TRUE(f.control<CheckBox>("AutoSpkrBit")->checked());
    EXPECT_EQ(f.control<Edit>("Edit_Attendant")->text(), "17");
    EXPECT_TRUE(f.control<CheckBox>("OffnetFwdBit")->checked()); // inverted: stored 0
    EXPECT_EQ(f.control<ComboBox>("PlanType")->itemIndex(), 3);
    EXPECT_EQ(f.control<Edit>("Edit_Mode")->text(), "2"); // stored 01 shows as 10
    EXPECT_EQ(f.control<Edit>("Edit_SiteName")->text(), "LOBBY");
    EXPECT_EQ(f.lastLog(2), QStringList({" ", "[Message] Sample Attribute (PGM999) Query OK"}));
    EXPECT_EQ(f.shell.logColour(f.shell.logLines().size() - 1), kNavy);
    EXPECT_TRUE(f.screen->updateButton()->enabled());

    // A stored value beyond the items leaves nothing chosen; a caption cut after a space gives
    // two spaces before the PGM text.
    set_sys_numbering_plan(9);
    f.screen->setCaption("Sample ");
    f.screen->RefreshBtnClick();
    EXPECT_EQ(f.control<ComboBox>("PlanType")->itemIndex(), -1);
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample  (PGM999) Query OK"}));
}

TEST(ScreenFrame, OldFilesKeepUpdateDisabledUnlessTheScreenIgnoresTheFlag) {
    for (bool ignores : {false, true}) {
        SCOPED_TRACE(ignores);
        FrameCase f(WorkerStyle::StopAtFirstRefusal, ignores);
        dbSession().OldDbReadOnly = true;
        f.screen->RefreshBtnClick();
        EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Attribute (PGM999) Query OK"}));
        EXPECT_EQ(f.screen->updateButton()->enabled(), ignores);
    }
}

TEST(ScreenFrame, UpdateWritesAcceptedFieldsAndFailsAfterAnyRefusal) {
    struct Case {
        const char* name;
        WorkerStyle style;
        const char* attendant;
        const char* mode;
        const char* site;
        QStringList refused;
        bool laterWritten; // the fields after the first refusal
    };
    const Case cases[] = {
        {"all accepted", WorkerStyle::StopAtFirstRefusal, "600", "1", "BAR", {}, true},
        {"stop at letters",
         WorkerStyle::StopAtFirstRefusal,
         "1a",
         "9",
         "",
         {"Edit_Attendant"},
         false},
        {"stop at empty",
         WorkerStyle::StopAtFirstRefusal,
         "",
         "1",
         "BAR",
         {"Edit_Attendant"},
         false},
        {"go on",
         WorkerStyle::GoOnAfterRefusal,
         "601",
         "4",
         "",
         {"Edit_Attendant", "Edit_Mode", "Edit_SiteName"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameCase f(c.style);
        f.screen->RefreshBtnClick();
        f.control<CheckBox>("AutoSpkrBit")->setChecked(false);
        f.control<Edit>("Edit_Attendant")->setText(c.attendant);
        f.control<CheckBox>("OffnetFwdBit")->setChecked(false);
        f.control<ComboBox>("PlanType")->setItemIndex(5);
        f.control<Edit>("Edit_Mode")->setText(c.mode);
        f.control<Edit>("Edit_SiteName")->setText(c.site);
        f.shell.main->InfoMemo->clearLines();
        f.screen->updateButton()->click();

        QStringList refused, expectedLog;
        for (const FieldRefusal& r : f.screen->refusals()) {
            refused << r.control;
            expectedLog << " "
                        << "[Message] Sample Attribute (PGM999) " + r.error;
        }
        EXPECT_EQ(refused, c.refused);
        const bool ok = c.refused.isEmpty();
        expectedLog << " "
                    << QString("[Message] Sample Attribute (PGM999) ") +
                           (ok ? "Update OK" : "Update Fail");
        EXPECT_EQ(f.shell.logLines(), expectedLog);
        EXPECT_EQ(f.shell.logColour(expectedLog.size() - 1), ok ? kNavy : kRed);

        // The field before any refusal is written; a refused one keeps its stored value.
        EXPECT_EQ(g_records[2].speaker, 0);
        EXPECT_EQ(get_sys_slt_moh_port(2), ok ? 600 : 17);
        EXPECT_EQ(g_records[2].offnetFwd, c.laterWritten ? 1 : 0);
        EXPECT_EQ(get_sys_numbering_plan(), c.laterWritten ? 5 : 3);
        EXPECT_EQ(g_records[2].mode, ok ? 0b10 : 0b01);
        EXPECT_EQ(get_sys_site_name().substr(0, 5), ok ? std::string("BAR\0\0", 5) : "LOBBY");
        // Update keeps the typed texts.
        EXPECT_EQ(f.control<Edit>("Edit_Attendant")->text(), c.attendant);
    }
}

// A screen that says so shows the image again after an Update that ended "Update OK", and only
// then.
TEST(ScreenFrame, RefreshFollowsASuccessfulUpdateWhereTheScreenAsksForIt) {
    struct Case {
        bool refreshAfterUpdate;
        const char* attendant;
        QStringList endOfLog;
    } cases[] = {
        {false, "20", {"Update OK"}},
        {true, "20", {"Update OK", "Query OK"}},
        {true, "601", {"Attendant range error", "Update Fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attendant) + (c.refreshAfterUpdate ? " refreshing" : ""));
        FrameCase f(WorkerStyle::StopAtFirstRefusal, false, c.refreshAfterUpdate);
        f.screen->RefreshBtnClick();
        f.control<Edit>("Edit_Attendant")->setText(c.attendant);
        f.shell.main->InfoMemo->clearLines();
        f.screen->UpdateBtnClick();
        QStringList expected;
        for (const QString& end : c.endOfLog)
            expected << " "
                     << "[Message] Sample Attribute (PGM999) " + end;
        EXPECT_EQ(f.shell.logLines(), expected);
        EXPECT_EQ(f.control<Edit>("Edit_Attendant")->text(), c.attendant);
    }
}

// A field without an error text of its own is named by its caption: its check box's text, or the
// caption of the panel it sits on.
TEST(ScreenFrame, AFieldWithoutErrorTextIsRefusedByItsCaption) {
    FrameCase f(WorkerStyle::GoOnAfterRefusal);
    f.screen->RefreshBtnClick();
    g_refuseOffnetFwd = true;
    f.control<Edit>("Edit_Hold")->setText("12");
    f.shell.main->InfoMemo->clearLines();
    f.screen->UpdateBtnClick();
    g_refuseOffnetFwd = false;
    EXPECT_EQ(f.shell.logLines(),
              QStringList({" ", "[Message] Sample Attribute (PGM999) OFFNET Forward Error", " ",
                           "[Message] Sample Attribute (PGM999) Hold Time Error", " ",
                           "[Message] Sample Attribute (PGM999) Update Fail"}));
    EXPECT_EQ(g_records[2].hold, 0);
}

// A screen of several parts names the part whose field it refused by the part's PGM numbers.
TEST(ScreenFrame, ARefusalMayNameThePgmNumbersOfAPart) {
    FrameCase f;
    f.screen->RefreshBtnClick();
    f.control<Edit>("Edit_SiteName")->setText("?");
    f.shell.main->InfoMemo->clearLines();
    f.screen->UpdateBtnClick();
    EXPECT_EQ(f.shell.logLines(),
              QStringList({" ", "[Message] Sample Attribute (PGM998) Site Name Error", " ",
                           "[Message] Sample Attribute (PGM999) Update Fail"}));
    EXPECT_EQ(f.screen->refusals().size(), 1u);
}

// An emptied edit that keeps its field shows the stored value again; one that does not is refused.
TEST(ScreenFrame, AnEmptyEditMayKeepItsField) {
    FrameCase f;
    g_records[2].hold = 7;
    f.screen->RefreshBtnClick();
    typeInto(f.control<Edit>("Edit_Hold"), "");
    f.screen->UpdateBtnClick();
    EXPECT_EQ(g_records[2].hold, 7);
    EXPECT_EQ(f.control<Edit>("Edit_Hold")->text(), "7");
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Attribute (PGM999) Update OK"}));

    typeInto(f.control<Edit>("Edit_Attendant"), "");
    f.screen->UpdateBtnClick();
    EXPECT_EQ(get_sys_slt_moh_port(2), 17);
    EXPECT_EQ(f.lastLog(3),
              QStringList({"[Message] Sample Attribute (PGM999) Attendant range error", " ",
                           "[Message] Sample Attribute (PGM999) Update Fail"}));
}

// A value outside the range shows as an empty edit, refused on every Update, emptied or not,
// until a value is typed; one in range shows. (An emptied edit shows the stored value again, as
// the edit shows it.)
TEST(ScreenFrame, AnEditMayShowOnlyValuesInItsRange) {
    FrameCase f;
    g_records[2].hold = 9;
    f.screen->RefreshBtnClick();
    EXPECT_EQ(f.control<Edit>("Edit_Hold")->text(), "9");
    g_records[2].hold = 12;
    f.screen->RefreshBtnClick();
    auto* hold = f.control<Edit>("Edit_Hold");
    EXPECT_EQ(hold->text(), "");
    for (const char* typed : {"untouched", ""}) {
        SCOPED_TRACE(typed);
        if (*typed != 'u') typeInto(hold, typed);
        f.screen->UpdateBtnClick();
        EXPECT_EQ(g_records[2].hold, 12);
        EXPECT_EQ(hold->text(), "");
        EXPECT_EQ(f.lastLog(3),
                  QStringList({"[Message] Sample Attribute (PGM999) Hold Time Error", " ",
                               "[Message] Sample Attribute (PGM999) Update Fail"}));
    }
    typeInto(hold, "4");
    f.screen->UpdateBtnClick();
    EXPECT_EQ(g_records[2].hold, 4);
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Attribute (PGM999) Update OK"}));
}

// Nothing chosen leaves the field as it is, which the box then shows again; a stored value the
// list has no item for shows nothing chosen and is refused on every Update until an item is.
TEST(ScreenFrame, NothingChosenLeavesAFieldAsItIs) {
    FrameCase f;
    f.screen->RefreshBtnClick();
    auto* plan = f.control<ComboBox>("PlanType");
    plan->setItemIndex(-1);
    f.screen->UpdateBtnClick();
    EXPECT_EQ(get_sys_numbering_plan(), 3);
    EXPECT_EQ(plan->itemIndex(), 3);
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Attribute (PGM999) Update OK"}));

    set_sys_numbering_plan(9);
    f.screen->RefreshBtnClick();
    EXPECT_EQ(plan->itemIndex(), -1);
    for (int update = 0; update < 2; ++update) {
        f.screen->UpdateBtnClick();
        EXPECT_EQ(get_sys_numbering_plan(), 9);
        EXPECT_EQ(f.lastLog(3),
                  QStringList({"[Message] Sample Attribute (PGM999) Numbering Plan Error", " ",
                               "[Message] Sample Attribute (PGM999) Update Fail"}));
    }
    chooseComboItem(plan, 4);
    f.screen->UpdateBtnClick();
    EXPECT_EQ(get_sys_numbering_plan(), 4);
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Attribute (PGM999) Update OK"}));
}

// After "Update OK" the window shows what a Refresh shows of the record it shows ("07" typed shows
// 7), without Refresh's log line, and the user keeps the place: the row the list shows selected,
// with the panel showing it, the grid's scroll, the focus. A refused Update keeps what was typed.
TEST(ScreenFrame, AfterUpdateOkTheWindowShowsWhatIsStoredInTheUsersPlace) {
    TestShell shell(Edition::VOZU);
    installBlankImage();
    QPointer<TF99_05> screen = createForm<TF99_05>(shell.main->clientArea());
    auto* list = screen->component<ListView>("ListView1");
    auto* hold = screen->component<Edit>("Edit_Hold");
    auto* grid = screen->component<StringGrid>("StringGrid1");
    clickOn(screen->refreshButton());
    QAbstractItemView* view = list->view();
    const QModelIndex row2 = view->model()->index(2, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row2).center());
    ASSERT_EQ(list->selected(), 2);
    grid->scrollToCell(1, 40);
    const int scrolled = grid->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    typeInto(hold, "07");
    shell.main->InfoMemo->clearLines();
    clickOn(screen->updateButton());
    EXPECT_EQ(shell.logLines(), QStringList({" ", "[Message] Sample List (PGM996) Update OK"}));
    EXPECT_EQ(g_records[2].hold, 7);
    EXPECT_EQ(hold->text(), "7");
    EXPECT_EQ(list->subItem(2, 0), "7");
    EXPECT_EQ(list->selected(), 2);
    EXPECT_EQ(grid->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(QApplication::focusWidget(), hold);

    typeInto(hold, "7x");
    clickOn(screen->updateButton());
    EXPECT_EQ(shell.logLines().last(), "[Message] Sample List (PGM996) Update Fail");
    EXPECT_EQ(hold->text(), "7x");
    screen->closeForm();
    for (LocalRecord& record : g_records)
        record = {};
}

// After an Update a field it wrote or left shows what is stored ("05" typed shows 5); a worker
// that writes the controls to several records shows a field only where they all hold the same
// value now; a refused field keeps what was typed.
TEST(ScreenFrame, AnUpdatedFieldShowsWhatIsStored) {
    FrameCase f(WorkerStyle::GoOnAfterRefusal);
    f.screen->RefreshBtnClick();
    typeInto(f.control<Edit>("Edit_Attendant"), "017");
    typeInto(f.control<Edit>("Edit_Hold"), "05");
    typeInto(f.control<Edit>("Edit_Mode"), "7");
    f.screen->UpdateBtnClick();
    EXPECT_EQ(f.control<Edit>("Edit_Attendant")->text(), "17");
    EXPECT_EQ(f.control<Edit>("Edit_Hold")->text(), "5");
    EXPECT_EQ(f.control<Edit>("Edit_Mode")->text(), "7");

    // The hold time typed for records 1 and 2, or emptied, which keeps what each holds.
    f.screen->writtenRecords = {1, 2};
    const struct {
        int otherHold; // record 1's hold time before the Update
        const char* typed;
        const char* shown;
    } cases[] = {{3, "06", "6"}, {3, "", ""}, {5, "", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " over " + std::to_string(c.otherHold));
        g_records[1].hold = c.otherHold;
        g_records[2].hold = 5;
        f.screen->RefreshBtnClick();
        typeInto(f.control<Edit>("Edit_Hold"), c.typed);
        f.screen->UpdateBtnClick();
        EXPECT_EQ(f.control<Edit>("Edit_Hold")->text(), c.shown);
    }
    g_records[1] = {};
}

// Typed into an editable combo: an item's text is that item, an emptied box keeps the field and
// shows it again, any other text is the field's refusal and changes nothing.
TEST(ScreenFrame, ATypedComboTextIsItsItemOrRefused) {
    FrameCase f;
    f.screen->RefreshBtnClick();
    auto* plan = f.control<ComboBox>("PlanType");
    const struct {
        const char* typed;
        int stored;
        const char* shown;
        const char* result;
    } cases[] = {
        {"5", 5, "5", "Update OK"},     {"", 5, "5", "Update OK"},  {"9", 5, "9", "Update Fail"},
        {"05", 5, "05", "Update Fail"}, {"2", 2, "2", "Update OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(plan, c.typed);
        f.screen->UpdateBtnClick();
        EXPECT_EQ(get_sys_numbering_plan(), c.stored);
        EXPECT_EQ(plan->text(), c.shown);
        EXPECT_EQ(f.lastLog(1).value(0),
                  QStringLiteral("[Message] Sample Attribute (PGM999) ") + c.result);
    }
    EXPECT_TRUE(
        f.shell.logLines().contains("[Message] Sample Attribute (PGM999) Numbering Plan Error"));
}

TEST(ScreenFrame, CloseDiscardsTypedValuesWithoutAQuestion) {
    FrameCase f;
    f.screen->RefreshBtnClick();
    typeInto(f.control<Edit>("Edit_Attendant"), "99");
    f.screen->closeButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.screen.isNull());
    EXPECT_EQ(get_sys_slt_moh_port(2), 17);
    EXPECT_TRUE(f.shell.dialogs.transcript().empty());
}

TEST(ScreenFrame, DropsTakeNumbersFromListViewsOnly) {
    FrameCase f;
    auto* list = createForm<Form>(f.shell.main->clientArea(), "F02_01")
                     ->add<ListView>(nullptr, "ListView1", ListView::Report);
    list->addColumn("No", 60);
    for (const char* number : {"1000", "....", "1002"})
        list->addItem(number);
    list->setMultiSelect(true);
    for (int i = 0; i < 3; ++i)
        list->setSelected(i, true);
    f.screen->showForm();
    f.screen->RefreshBtnClick(); // a window takes drops once a Refresh has shown it

    auto* targets = f.control<ListBox>("ListBox_Targets");
    EXPECT_TRUE(dragListViewItems(list, targets, targets->rect().center()));
    EXPECT_EQ(targets->items(), QStringList({"1000", "1002"}));
    EXPECT_FALSE(dragFromOther(f.control<Edit>("Edit_Mode"), targets, targets->rect().center()));
    EXPECT_EQ(targets->itemCount(), 2);

    auto* grid = f.control<StringGrid>("StringGrid1");
    EXPECT_TRUE(dragListViewItems(list, grid, grid->cellRect(1, 2).center()));
    EXPECT_EQ(grid->cell(1, 2), "1000");
    EXPECT_EQ(rowMark(grid, 2), kDroppedMark);
    // Outside the value column nothing changes; only an empty number changes nothing either.
    dragListViewItems(list, grid, grid->cellRect(0, 3).center());
    list->setSelected(0, false);
    list->setSelected(2, false);
    dragListViewItems(list, grid, grid->cellRect(1, 3).center());
    EXPECT_TRUE(grid->cell(1, 3).isEmpty());
    EXPECT_TRUE(rowMark(grid, 3).isEmpty());
}

// The image's text fields take printable ASCII up to their width; a stored text ends at its first
// zero byte.
TEST(ScreenFrame, ImageTextsAreShortPrintableAscii) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},      {"TRUNK 1 ~!", true}, {"ABCDEFGHIJKL", true}, {"ABCDEFGHIJKLM", false},
        {"A\tB", false}, {"CAF\u00c9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsImageText(QString::fromUtf8(c.text), 12), c.valid);
    }
    EXPECT_EQ(StoredText(std::string("LOBBY\0old", 9)), "LOBBY");
    EXPECT_EQ(StoredText("ABCDEFGHIJKL"), "ABCDEFGHIJKL");
}

// An editable combo's text counts only as a whole, exact item; the first equal item decides, and
// the placeholder "Reserved" is no choice.
TEST(ScreenFrame, AComboChoiceIsAnExactItemOtherThanReserved) {
    TestShell shell;
    ComboBox combo(nullptr, "ComboBox_Test");
    combo.setItems({"COS 1", "Reserved", "Reserved 6", "7"});
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"COS 1", true},     {"Reserved 6", true}, {"7", true},
                 {"Reserved", false}, {"cos 1", false},     {"COS 1 ", false},
                 {"COS", false},      {"74", false},        {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        combo.setText(c.text);
        EXPECT_EQ(IsValidComboChoice(&combo), c.valid);
    }
    // An empty item makes an empty text a choice.
    combo.addItem("");
    combo.setText("");
    EXPECT_TRUE(IsValidComboChoice(&combo));
}

// A window acts only on what a Refresh has shown. Before it, and after a Refresh that could not
// show its record, a button's click and a pop-up entry run nothing and a grid's cell is not
// chosen, while Refresh, Close and a button the screen lets work before Refresh run. The buttons
// held back show disabled, and so do the controls values are entered in (a box is not ticked),
// but one the screen lets work before Refresh; once a Refresh has shown the window each shows as
// the screen set it. A button that writes on its own acts after Refresh even for an
// old-version file, which keeps Update disabled.
TEST(ScreenFrame, AWindowActsOnlyOnWhatARefreshHasShown) {
    FrameCase f;
    dbSession().OldDbReadOnly = true;
    QStringList ran;
    auto* own = f.screen->add<Button>(nullptr, "Button_AllUpdate", "All Update");
    own->onClick([&] { ran << "button"; });
    auto* early = f.screen->add<Button>(nullptr, "Button_Copy", "Copy");
    early->onClick([&] { ran << "early"; });
    f.screen->worksBeforeRefresh(early);
    auto* off = f.screen->add<Button>(nullptr, "Button_Off", "Off");
    off->setEnabled(false);
    auto* key = f.screen->add<Edit>(nullptr, "Edit_Key");
    f.screen->worksBeforeRefresh(key);
    auto* menu = new PopupMenu(f.screen, "PopupMenu1");
    MenuItem* entry = menu->addItem("Delete1", "Delete");
    entry->onClick([&] { ran << "entry"; });
    auto* grid = f.control<StringGrid>("StringGrid1");
    grid->onSelectCell([&](int, int row, bool&) { ran << QString("row %1").arg(row); });
    grid->setEditing(true);
    f.control<CheckBox>("AutoSpkrBit")->onClick([&] { ran << "tick"; });
    const auto actAll = [&](int row) {
        ran.clear();
        own->click();
        early->click();
        entry->trigger();
        selectCell(grid, 1, row);
        pressKeys(grid, "7");
        if (grid->cell(grid->col(), grid->row()) == "7") {
            ran << "typed";
            grid->setCell(grid->col(), grid->row(), QString());
        }
        f.control<CheckBox>("AutoSpkrBit")->click();
        return ran;
    };

    const auto shownEnabled = [&] {
        return QList<bool>({own->isEnabled(), early->isEnabled(), off->isEnabled(),
                            f.screen->refreshButton()->isEnabled()});
    };
    // The controls values are entered in show disabled while the window shows nothing, but those
    // that work before a Refresh.
    const auto entriesEnabled = [&] {
        return QList<bool>({f.control<CheckBox>("AutoSpkrBit")->isEnabled(),
                            f.control<Edit>("Edit_Attendant")->isEnabled(),
                            f.control<ComboBox>("PlanType")->isEnabled(), grid->isEnabled(),
                            f.control<ListBox>("ListBox_Targets")->isEnabled(), key->isEnabled()});
    };

    EXPECT_EQ(actAll(2), QStringList({"early"}));
    EXPECT_EQ(shownEnabled(), QList<bool>({false, true, false, true}));
    EXPECT_EQ(entriesEnabled(), QList<bool>({false, false, false, false, false, true}));
    f.screen->refreshButton()->click();
    EXPECT_EQ(f.lastLog(1), QStringList({"[Message] Sample Attribute (PGM999) Query OK"}));
    EXPECT_EQ(actAll(3), QStringList({"button", "early", "entry", "row 3", "typed", "tick"}));
    EXPECT_EQ(shownEnabled(), QList<bool>({true, true, false, true}));
    EXPECT_EQ(entriesEnabled(), QList<bool>({true, true, true, true, true, true}));
    EXPECT_FALSE(f.screen->updateButton()->enabled());

    f.screen->failRefresh = true;
    dbSession().OldDbReadOnly = false;
    f.screen->RefreshBtnClick();
    EXPECT_FALSE(f.screen->updateButton()->enabled());
    EXPECT_EQ(actAll(2), QStringList({"early"}));
    EXPECT_EQ(grid->row(), 3); // the current cell stays
    EXPECT_EQ(shownEnabled(), QList<bool>({false, true, false, true}));
    EXPECT_EQ(entriesEnabled(), QList<bool>({false, false, false, false, false, true}));
    // The screen's own code disables an entry meanwhile: it stays so once the window shows.
    f.control<Edit>("Edit_Attendant")->setEnabled(false);
    off->setEnabled(true); // the screen's own code, while the window shows nothing
    EXPECT_FALSE(off->isEnabled());
    f.screen->failRefresh = false;
    f.screen->RefreshBtnClick();
    EXPECT_TRUE(f.screen->updateButton()->enabled());
    EXPECT_EQ(actAll(2), QStringList({"button", "early", "entry", "row 2", "typed", "tick"}));
    EXPECT_EQ(shownEnabled(), QList<bool>({true, true, true, true}));
    EXPECT_EQ(entriesEnabled(), QList<bool>({true, false, true, true, true, true}));
    f.screen->closeButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.screen.isNull());
}

// A Refresh whose key names no record shows none, whatever the screen's own Refresh filled and
// answered: it logs the key's error, never "Query OK", shows the record's controls as the window
// opened and leaves Update disabled, also after a good key typed without Enter; the key keeps
// what was typed.
TEST(ScreenFrame, AKeyThatNamesNoRecordShowsNoneAndLeavesNothingToActOn) {
    TestShell shell(Edition::VOZU);
    installBlankImage();
    for (int rec = 0; rec < 4; ++rec)
        g_records[rec].hold = rec + 5;
    QPointer<TF99_04> screen = createForm<TF99_04>(shell.main->clientArea());
    auto* key = screen->component<Edit>("Edit_Index");
    auto* hold = screen->component<Edit>("Edit_Hold");
    const auto refreshOn = [&](const char* text) {
        typeInto(key, text);
        focusOn(key);
        QTest::keyClick(key, Qt::Key_Return);
    };
    refreshOn("1");
    EXPECT_EQ(hold->text(), "6");
    EXPECT_TRUE(screen->updateButton()->enabled());
    // The frame reports the key once, logged or in a box, whatever the screen's Refresh answered.
    for (const char* bad : {"1q", "4", ""}) {
        SCOPED_TRACE(bad);
        shell.main->InfoMemo->clearLines();
        const bool empty = *bad == 0;
        if (empty) shell.dialogs.expectMessage();
        refreshOn(bad);
        if (empty) {
            EXPECT_EQ(shell.dialogs.texts().last(), "Input Index");
            EXPECT_TRUE(shell.logLines().isEmpty());
        } else {
            EXPECT_EQ(shell.logLines(), QStringList({" ", "[Message] Sample Keyed (PGM997) "
                                                          "Table Index range error"}));
            EXPECT_EQ(shell.logColour(1), kRed);
        }
        EXPECT_EQ(key->text(), bad);
        EXPECT_EQ(hold->text(), "");
        EXPECT_EQ(screen->component<Edit>("Edit_Note")->text(), "");
        typeInto(key, "2");
        typeInto(hold, "1");
        EXPECT_FALSE(screen->updateButton()->enabled());
        clickOn(screen->updateButton());
        EXPECT_EQ(g_records[2].hold, 7);
    }
    refreshOn("3");
    EXPECT_EQ(hold->text(), "8");
    EXPECT_TRUE(screen->updateButton()->enabled());
    screen->closeForm();
    for (LocalRecord& record : g_records)
        record = {};
}

// What the screens read as a typed number: digits only, judged by their value (leading zeros do
// not count against the nine digits), an empty text or a larger number none.
TEST(ScreenFrame, DecimalValueTakesDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } const cases[] = {{"0", 0},          {"007", 7},         {"123456789", 123456789},
                       {"0000000002", 2}, {"0000000000", 0},  {"000123456789", 123456789},
                       {"", {}},          {"1234567890", {}}, {"01234567890", {}},
                       {"12a", {}},       {"00x", {}},        {" 1", {}},
                       {"-1", {}},        {"+1", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecimalValue(c.text), c.value);
    }
}

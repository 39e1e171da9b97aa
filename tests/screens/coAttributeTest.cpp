// The CO Attribute screen through its real form: one CO line's attributes read and written, the
// fields the switch keeps bit-reversed, the refusals, the CO number box and All Update onto
// dragged lines, in each edition. Offsets are the VOZU image's: record c at 0x160B0 + 903c.
#include "screens/co_isdn/U03_02.h"

#include "builds/screenList.h"
#include "dbimage/byteOrder.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/dbFile.h"
#include "dbimage/field.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/screenChecks.h"
#include "tests/shell/shellFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// The VOZU CO line record of a line and its second record.
size_t coRecord(int line) { return 0x160B0 + size_t(line) * 903; }

size_t coRecord2(int line) { return 0x2E7278 + size_t(line) * 175; }

const QString kCoAttributePrefix = QStringLiteral("[Message] CO Attributes  (PGM141/142/143/146) ");

// A line whose every field holds a value the screen offers, so an untouched Update writes it back
// as it is.
void validLine(int line) {
    set_col_cos(line, 1);
    set_col_disa_answer_tmr(line, 0xC); // 3, bit-reversed
    set_col_disa_delay_tmr(line, 2);
    set_col_did_rcv_dgt_no(line, 2);
    set_col2_collect_call_answer_tmr(line, 10);
    set_col2_collect_call_idle_tmr(line, 20);
}

// A list view to drag CO numbers from, as the CO line list offers them.
ListView* dragSource(TestShell& shell, const QStringList& captions) {
    auto* list = createForm<Form>(shell.main->clientArea(), "DragSource")
                     ->add<ListView>(nullptr, "ListView", ListView::Report);
    list->addColumn("CO", 60);
    for (const QString& caption : captions)
        list->addItem(caption);
    list->setMultiSelect(true);
    return list;
}

void selectOnly(ListView* list, std::initializer_list<int> rows) {
    for (int i = 0; i < list->count(); ++i)
        list->setSelected(i, std::find(rows.begin(), rows.end(), i) != rows.end());
}

// The program's windows of an edition over a blank image, with the screen open as the menu opens
// it.
struct CoShell {
    explicit CoShell(Edition edition = Edition::VOZU) : shell(edition) {
        registerScreens();
        installBlankImage();
    }
    ~CoShell() { clearScreenClasses(); }

    TF03_02* open() {
        OpenScreenByMenuCode(302);
        screen = dynamic_cast<TF03_02*>(shell.main->clientArea()->findForm("F03_02"));
        return screen;
    }
    // Opens the screen and shows a line as the user does: its number and Enter.
    TF03_02* show(int line) {
        if (!screen) open();
        auto* edit = screen->component<Edit>("Edit_CONumber");
        typeInto(edit, QString::number(line));
        QTest::keyClick(edit, Qt::Key_Return);
        return screen;
    }
    // A control, with the page that holds it brought to the front as the user would.
    template <class T> T* control(const char* name) const {
        T* found = screen->component<T>(name);
        EXPECT_NE(found, nullptr) << name;
        auto* pages = screen->component<PageControl>("PageControl1");
        for (QWidget* w = found; w; w = w ? w->parentWidget() : nullptr)
            if (auto* page = dynamic_cast<TabSheet*>(w)) pages->setActivePage(page);
        return found;
    }
    QStringList lastLog(int n) const {
        const QStringList lines = shell.logLines();
        return lines.mid(lines.size() - n);
    }

    TestShell shell;
    TF03_02* screen = nullptr;
};

// The last lines of an Update: "Update OK", or the refusal and "Update Fail".
void expectUpdateResult(const CoShell& s, const char* error) {
    if (error)
        EXPECT_EQ(s.lastLog(4), QStringList({" ", kCoAttributePrefix + error, " ",
                                             kCoAttributePrefix + "Update Fail"}));
    else
        EXPECT_EQ(s.lastLog(1), QStringList{kCoAttributePrefix + "Update OK"});
}

} // namespace

TEST(CoAttribute, OpensEmptyAndRefreshShowsOnlyTheLineAsked) {
    CoShell s;
    TF03_02* screen = s.open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(s.control<Edit>("Edit_CONumber")->text(), "1");
    EXPECT_EQ(s.control<ComboBox>("ComboBox_CO_COS")->text(), "");
    EXPECT_FALSE(screen->updateButton()->enabled());
    // All Update would copy the empty form to the lines listed: it waits for a Refresh.
    EXPECT_FALSE(s.control<Button>("Button1")->isEnabled());
    EXPECT_EQ(screen->width(), 500);
    EXPECT_EQ(screen->height(), 537);

    set_col_grp(3, uint16_t(401 + 12));
    set_col_cos(3, 2);
    set_col_disa_account_code(3, 1);
    set_col_smdr_meter_type(3, 9);
    set_col_name(3, "ABCDEFGHIJKL");
    set_col_distinct_ring(3, 0xC);   // 3
    set_col_line_moh(3, 0xB);        // 13
    set_col_disa_answer_tmr(3, 0x8); // 1
    set_col_isdn_ss_cd(3, 2);        // 1
    set_col_flash_tmr(3, 300);
    set_col_loop_supervision_tmr(3, 21);
    set_col_tenancy_grp_no(3, 16);
    set_col_colp_tbl_index(3, 255);
    set_col_clip_tbl_index(3, 77);
    set_col_conv_dgt(3, 0x12BC);
    set_col_prefix_tbl_index(3, 6);
    set_col_ld_delay_cnt(3, 7);
    s.show(3);
    struct Shown {
        const char* control;
        const char* text;
    };
    const Shown combos[] = {
        {"ComboBox_CO_Group", "12"},
        {"ComboBox_CO_COS", "COS 2"},
        {"ComboBox_SMDRMetering", "AOC-2 for Finland"}, // shown, though not offered
        {"ComboBox_RingType", "3"},
        {"ComboBox_LineMOH", "Hold Tone"},
        {"ComboBox_DISA_AnswerTimer", "1"},
        {"ComboBox_EtsCd", "Call Deflection(1)"},
        {"ComboBox_TenancyGrp", ""},
        {"ComboBox_PrefixIndex", "6"},
        {"CP_cmb_LdDelayCnt", ""},
    };
    for (const Shown& c : combos)
        EXPECT_EQ(s.control<ComboBox>(c.control)->text(), c.text) << c.control;
    const Shown edits[] = {
        {"Edit_NameAssign", "ABCDEFGHIJKL"},
        {"Edit_FlashTimer", "300"},
        {"Edit_DetectTimer", ""},
        {"Edit_COLPIndex", ""},
        {"Edit_CLIPIndex", "77"}, // shown as stored, for Update to refuse
        {"Edit_DidDgtConv", "12*#"},
    };
    for (const Shown& c : edits)
        EXPECT_EQ(s.control<Edit>(c.control)->text(), c.text) << c.control;
    EXPECT_TRUE(s.control<CheckBox>("CheckBox_DISAAccount")->checked());
    EXPECT_EQ(s.lastLog(2), QStringList({" ", kCoAttributePrefix + "Query OK"}));
    EXPECT_TRUE(screen->updateButton()->enabled());
    EXPECT_TRUE(s.control<Button>("Button1")->isEnabled());

    // A blank line leaves nothing of the one before.
    s.show(4);
    EXPECT_FALSE(s.control<CheckBox>("CheckBox_DISAAccount")->checked());
    EXPECT_EQ(s.control<ComboBox>("ComboBox_CO_COS")->text(), "");
    EXPECT_EQ(s.control<ComboBox>("ComboBox_DISA_AnswerTimer")->text(), "");
    EXPECT_EQ(s.control<ComboBox>("ComboBox_SMDRMetering")->text(), "NONE");
    EXPECT_EQ(s.control<Edit>("Edit_NameAssign")->text(), "");
    EXPECT_EQ(s.control<Edit>("Edit_DidDgtConv")->text(), "");
    EXPECT_EQ(s.control<Edit>("Edit_CLIPIndex")->text(), "0");
    EXPECT_EQ(s.control<ComboBox>("CP_cmb_LdDelayCnt")->text(), "0");
}

// A stored value a box shows is its chosen item: the arrow keys step on from it.
TEST(CoAttribute, TheArrowKeysStepFromTheShownItem) {
    CoShell s;
    s.open();
    set_col_distinct_ring(3, 0xC); // 3
    set_col_line_moh(3, 0xB);      // 13
    set_col_isdn_ss_cd(3, 2);      // 1
    s.show(3);
    for (const char* name : {"ComboBox_RingType", "ComboBox_LineMOH", "ComboBox_EtsCd"}) {
        SCOPED_TRACE(name);
        ComboBox* combo = s.control<ComboBox>(name);
        const int shown = int(combo->items().indexOf(combo->text()));
        ASSERT_GE(shown, 1);
        EXPECT_EQ(combo->itemIndex(), shown);
        focusOn(combo);
        QTest::keyClick(combo, Qt::Key_Up);
        EXPECT_EQ(combo->text(), combo->items().at(shown - 1));
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->text(), combo->items().at(shown));
    }
}

// Tab goes down each column of the ISDN page, then to the rows under the columns.
TEST(CoAttribute, TabFollowsTheColumnsAndThenTheRowsUnderThem) {
    CoShell s;
    s.open();
    s.show(1);
    // The control Tab reaches from one: a box's own edit stands for its box.
    const auto next = [](QWidget* from) {
        focusOn(from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty())
            w = w->parentWidget();
        return w ? w->objectName().toStdString() : std::string();
    };
    EXPECT_EQ(next(s.control<ComboBox>("ComboBox_CliTransitBit")), "ComboBox_EtsCd");
    EXPECT_EQ(next(s.control<CheckBox>("CP_chb_DropIfNoCli")), "ComboBox_CallingNumberingPlanId");
    EXPECT_EQ(next(s.control<ComboBox>("ComboBox_CallingNumberingPlanId")),
              "ComboBox_CalledNumberingPlanId");
}

// The switch keeps these fields with their bits reversed: each value the screen offers is stored
// so and shown again by the next Refresh.
TEST(CoAttribute, BitReversedFieldsSurviveUpdateAndRefresh) {
    const struct {
        const char* control;
        size_t offset; // in the record
        uint8_t mask;
        std::vector<uint8_t> bits; // of item 0, 1, ...
    } cases[] = {
        {"ComboBox_DISA_AnswerTimer",
         4,
         0x1E,
         {0x10, 0x08, 0x18, 0x04, 0x14, 0x0C, 0x1C, 0x02, 0x12}}, // 1 as 8, 3 as 12, 6 as 6
        {"ComboBox_RingType", 0, 0x0F, {0x0, 0x8, 0x4, 0xC, 0x2}},
        {"ComboBox_LineMOH",
         0,
         0xF0,
         {0x00, 0x80, 0x40, 0xC0, 0x20, 0xA0, 0x60, 0xE0, 0x10, 0x90, 0x50, 0xD0, 0x30, 0xB0}},
        {"ComboBox_EtsCd", 4, 0xC0, {0x00, 0x80, 0x40}}, // 1 as 2
    };
    CoShell s;
    validLine(3);
    for (const auto& c : cases) {
        for (int item = 0; item < int(c.bits.size()); ++item) {
            SCOPED_TRACE(std::string(c.control) + " item " + std::to_string(item));
            s.show(3);
            const Bytes before = imageBytes();
            chooseComboItem(s.control<ComboBox>(c.control), item);
            clickOn(s.screen->updateButton());
            EXPECT_EQ(s.lastLog(1), QStringList{kCoAttributePrefix + "Update OK"});
            const size_t at = coRecord(3) + c.offset;
            expectImageChanges(before, {{at, {uint8_t((before[at] & ~c.mask) | c.bits[item])}}});
            s.show(4);
            s.show(3);
            auto* combo = s.control<ComboBox>(c.control);
            EXPECT_EQ(combo->text(), combo->items()[item]);
        }
    }
}

// An untouched Update writes back what it shows, the bytes after the name's end and an empty
// conversion's 0xFFFF included; with another number typed it writes the values shown to that
// line, without a Refresh.
TEST(CoAttribute, UpdateWritesTheShownValuesToTheLineTheBoxNames) {
    CoShell s;
    validLine(3);
    set_col_grp(3, uint16_t(401 + 73));
    set_col_cos(3, 5);
    set_col_name_display(3, 1);
    set_col_name(3, std::string("TRUNK\0old", 9));
    set_col_flash_tmr(3, 250);
    set_col_clip_tbl_index(3, 255);
    set_col_conv_dgt(3, 0xFFFF);
    set_col_isdn_ss_cd(3, 1); // 2
    set_col_screening_ind(3, 3);
    set_col_ld_delay_cnt(3, 5);
    set_col2_collect_call_blocking(3, 2);
    s.show(3);
    const Bytes before = imageBytes();
    // The check boxes beside three combos are the form's own: nothing reads them.
    for (const char* name : {"CheckBox_EtsCdBit", "CheckBox_Screening_Indi", "CheckBox_Double_CLI"})
        clickOn(s.control<CheckBox>(name));
    clickOn(s.screen->updateButton());
    EXPECT_EQ(s.lastLog(2), QStringList({" ", kCoAttributePrefix + "Update OK"}));
    expectImageChanges(before, {});

    typeInto(s.control<Edit>("Edit_CONumber"), "4");
    clickOn(s.screen->updateButton());
    const Bytes line3(before.begin() + std::ptrdiff_t(coRecord(3)),
                      before.begin() + std::ptrdiff_t(coRecord(4)));
    expectImageChanges(before, {{coRecord(4), line3},
                                {coRecord(4) + 802, {'T', 'R', 'U', 'N', 'K', 0, 0, 0, 0, 0, 0, 0}},
                                {coRecord(4) + 837, {0, 0}}, // empty as the line shows it
                                {coRecord2(4) + 75, {0x40, 10, 20}}});
}

// A refused field keeps its bytes and logs its error; the fields after it are still written
// (here the last flag of the first page), and the Update fails.
TEST(CoAttribute, RefusedFieldsKeepTheirBytesAndTheRestIsWritten) {
    struct Case {
        const char* name;
        std::function<void()> store; // before Refresh
        const char* control;         // typed into after Refresh
        const char* typed;
        const char* error; // nullptr: accepted
        std::vector<ImageChange> changes;
    };
    const size_t r = coRecord(3);
    const Case cases[] = {
        {"metering unit shown, not offered",
         [] { set_col_smdr_meter_type(3, 9); },
         nullptr,
         "",
         "SMDR Metering Unit Data error",
         {}},
        {"COS 0", [] { set_col_cos(3, 0); }, nullptr, "", "CO Line COS Data error", {}},
        {"tenancy group 16",
         [] { set_col_tenancy_grp_no(3, 16); },
         nullptr,
         "",
         "Tenancy Group Data error",
         {}},
        {"CO group typed 74", [] {}, "ComboBox_CO_Group", "74", "CO Group Data error", {}},
        {"COS typed Reserved 6",
         [] {},
         "ComboBox_CO_COS",
         "Reserved 6",
         "CO Line COS Data error",
         {}},
        {"COLP 51", [] {}, "Edit_COLPIndex", "51", "COLP Table Index Range error", {}},
        {"CLIP with a letter", [] {}, "Edit_CLIPIndex", "5x", "CLIP Table Index Range error", {}},
        {"DID RCV digits a letter",
         [] {},
         "Edit_DidRcvDgtNo",
         "x",
         "DID RCV Digit Number Range error",
         {}},
        {"COLP empty: no table",
         [] { set_col_colp_tbl_index(3, 7); },
         "Edit_COLPIndex",
         "",
         nullptr,
         {{r + 13, {0xFF}}}},
        {"conversion of four digits",
         [] {},
         "Edit_DidDgtConv",
         "1234",
         nullptr,
         {{r + 837, {0x12, 0x34}}}},
        {"conversion with * and #",
         [] {},
         "Edit_DidDgtConv",
         "*#12",
         nullptr,
         {{r + 837, {0xBC, 0x12}}}},
        {"conversion emptied",
         [] { set_col_conv_dgt(3, 0x1234); },
         "Edit_DidDgtConv",
         "",
         nullptr,
         {{r + 837, {0, 0}}}},
        {"conversion of three digits",
         [] {},
         "Edit_DidDgtConv",
         "123",
         "DID Digit Convertion range error",
         {}},
        {"conversion with a letter",
         [] {},
         "Edit_DidDgtConv",
         "12A4",
         "DID Digit Convertion data error",
         {}},
        {"flash timer with a letter",
         [] {},
         "Edit_FlashTimer",
         "1a",
         "CO Flash Timer Range error",
         {}},
        {"DID remove number empty",
         [] {},
         "Edit_IsdnDidRmNo",
         "",
         "DID Remove Number Range error",
         {}},
        {"name of 12 characters",
         [] {},
         "Edit_NameAssign",
         "ABCDEFGHIJKL",
         nullptr,
         {{r + 802, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}}}},
        {"name beyond ASCII", [] {}, "Edit_NameAssign", "CAF\u00c9", "CO Name Assign Error", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoShell s;
        validLine(3);
        c.store();
        s.show(3);
        const Bytes before = imageBytes();
        if (c.control) typeInto(s.control<QWidget>(c.control), QString::fromUtf8(c.typed));
        clickOn(s.control<CheckBox>("CP_chb_BusyErrorCpt"));
        clickOn(s.screen->updateButton());
        expectUpdateResult(s, c.error);
        std::vector<ImageChange> changes = c.changes;
        changes.push_back({r + 840, {0x08}}); // busy / error CPT
        expectImageChanges(before, changes);
    }
}

// Typed into an editable combo, an item's text is that item and any other text the field's
// refusal; a combo or timer emptied keeps the line's value and shows it again after Update, but
// a field that must be chosen, or whose stored value the combo does not offer, is refused.
TEST(CoAttribute, TypedCombosAndEmptiedFieldsLoseNoEdit) {
    struct Case {
        const char* name;
        Edition edition;
        std::function<void()> store; // before Refresh
        const char* control;
        const char* typed;
        const char* error; // nullptr: "Update OK"
        const char* shown; // after Update
        std::function<int()> field;
        int stored; // after Update
    };
    const Case cases[] = {
        {"LD delay typed as its item", Edition::VOZU, [] { set_col_ld_delay_cnt(3, 1); },
         "CP_cmb_LdDelayCnt", "3", nullptr, "3", [] { return int(get_col_ld_delay_cnt(3)); }, 3},
        {"LD delay typed as no item", Edition::VOZU, [] { set_col_ld_delay_cnt(3, 1); },
         "CP_cmb_LdDelayCnt", "7", "LD Delay Count Error", "7",
         [] { return int(get_col_ld_delay_cnt(3)); }, 1},
        {"LD delay emptied", Edition::VOZU, [] { set_col_ld_delay_cnt(3, 1); }, "CP_cmb_LdDelayCnt",
         "", nullptr, "1", [] { return int(get_col_ld_delay_cnt(3)); }, 1},
        {"COS emptied", Edition::VOZU, [] { set_col_cos(3, 2); }, "ComboBox_CO_COS", "", nullptr,
         "COS 2", [] { return int(get_col_cos(3)); }, 2},
        {"metering unit shown, not offered, emptied", Edition::VOZU,
         [] { set_col_smdr_meter_type(3, 9); }, "ComboBox_SMDRMetering", "",
         "SMDR Metering Unit Data error", "", [] { return int(get_col_smdr_meter_type(3)); }, 9},
        {"CLI type emptied", Edition::VOZU, [] { set_col_cli_type(3, 1); }, "cmb_CLIType", "",
         "CLI Type  error", "", [] { return int(get_col_cli_type(3)); }, 1},
        {"call type typed in lower case", Edition::VOZU, [] {}, "ComboBox_ISDNCallType", "national",
         "ISDN Call Type Data error", "national", [] { return int(get_col_calling_type(3)); }, 0},
        {"flash timer emptied", Edition::VOZU, [] { set_col_flash_tmr(3, 120); }, "Edit_FlashTimer",
         "", nullptr, "120", [] { return int(get_col_flash_tmr(3)); }, 120},
        {"open loop timer emptied", Edition::VOZU, [] { set_col_loop_supervision_tmr(3, 7); },
         "Edit_DetectTimer", "", nullptr, "7", [] { return int(get_col_loop_supervision_tmr(3)); },
         7},
        {"older CLI type typed as its item", Edition::OKAZU, [] {}, "cmb_CLIType", "2(Long CLI 2)",
         nullptr, "2(Long CLI 2)", [] { return int(get_col_cli_type(3)); }, 2},
        {"older CLI type typed as no item", Edition::OKAZU, [] {}, "cmb_CLIType", "3",
         "CLI Type Error", "3", [] { return int(get_col_cli_type(3)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoShell s(c.edition);
        validLine(3);
        c.store();
        s.show(3);
        typeInto(s.control<QWidget>(c.control), QString::fromLatin1(c.typed));
        clickOn(s.screen->updateButton());
        expectUpdateResult(s, c.error);
        EXPECT_EQ(c.field(), c.stored);
        QWidget* control = s.control<QWidget>(c.control);
        auto* combo = dynamic_cast<ComboBox*>(control);
        EXPECT_EQ(combo ? combo->text() : dynamic_cast<Edit*>(control)->text(), c.shown);
    }
}

// A CO number that names no line is answered with a box; nothing is written, and the screen shows
// no line.
TEST(CoAttribute, TheCoNumberBoxMustNameALine) {
    CoShell s;
    validLine(3);
    set_col_cos(3, 4);
    s.show(3);
    auto* box = s.control<Edit>("Edit_CONumber");
    const struct {
        const char* text;
        const char* onUpdate;
        const char* onRefresh;
    } cases[] = {
        {"", "Input CO Number", "Input Current CO Number"},
        {"0", "Input Current CO Number range error ", "Input Current CO Number range error "},
        {"401", "Input Current CO Number range error ", "Input Current CO Number range error "},
        {"x", "Input Current CO Number range error ", "Input Current CO Number range error "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        s.show(3);
        typeInto(box, c.text);
        const Bytes before = imageBytes();
        s.shell.dialogs.expectMessage().expectMessage();
        clickOn(s.screen->updateButton());
        clickOn(s.screen->refreshButton());
        const QStringList texts = s.shell.dialogs.texts();
        EXPECT_EQ(texts.mid(texts.size() - 2), QStringList({c.onUpdate, c.onRefresh}));
        expectImageChanges(before, {});
        // The box names no line: the screen shows none.
        EXPECT_EQ(s.control<ComboBox>("ComboBox_CO_COS")->text(), "");
    }
    // Enter in an empty box does nothing; the arrows wrap and show the line they reach.
    typeInto(box, "");
    QTest::keyClick(box, Qt::Key_Return);
    set_col_cos(1, 2);
    typeInto(box, "400");
    clickOn(s.control<UpDown>("UpDown1")->findChild<QWidget*>("up"));
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(s.control<ComboBox>("ComboBox_CO_COS")->text(), "COS 2");
    EXPECT_EQ(s.lastLog(1), QStringList{kCoAttributePrefix + "Query OK"});
}

// Lines dragged in are listed once, in order of arrival, and only when they are CO lines; All
// Update writes what the screen shows onto each, also for an old-version file.
TEST(CoAttribute, AllUpdateWritesTheShownValuesOntoEveryDroppedLine) {
    CoShell s;
    dbSession().OldDbReadOnly = true;
    validLine(3);
    set_col_cos(3, 4);
    set_col_disa_account_code(3, 1);
    set_col_name(3, "TRUNK");
    TF03_02* screen = s.show(3);
    EXPECT_FALSE(screen->updateButton()->enabled());
    auto* targets = s.control<ListView>("ListView1");
    ListView* source = dragSource(s.shell, {"5", "601", "....", "7", "5", "9"});
    selectOnly(source, {0, 1, 2, 3});
    EXPECT_TRUE(dragListViewItems(source, targets, targets->rect().center()));
    selectOnly(source, {4, 5});
    EXPECT_TRUE(dragListViewItems(source, targets, targets->rect().center()));
    QStringList listed;
    for (int i = 0; i < targets->count(); ++i)
        listed << targets->caption(i);
    EXPECT_EQ(listed, QStringList({"5", "7", "9"}));

    const Bytes before = imageBytes();
    clickOn(s.control<Button>("Button1"));
    const Bytes line3(before.begin() + std::ptrdiff_t(coRecord(3)),
                      before.begin() + std::ptrdiff_t(coRecord(4)));
    std::vector<ImageChange> changes;
    QStringList log;
    for (int line : {5, 7, 9}) {
        changes.push_back({coRecord(line), line3});
        changes.push_back({coRecord2(line) + 76, {10, 20}});
        log << " " << QString("[Message] CO Attributes   CO%1: Update OK").arg(line);
    }
    expectImageChanges(before, changes);
    EXPECT_EQ(s.lastLog(6), log);

    // A refusal fails every line after its own error.
    typeInto(s.control<Edit>("Edit_FlashTimer"), "1a");
    clickOn(s.control<Button>("Button1"));
    log.clear();
    for (int line : {5, 7, 9})
        log << " " << kCoAttributePrefix + "CO Flash Timer Range error"
            << " " << QString("[Message] CO Attributes   CO%1: Update Fail").arg(line);
    EXPECT_EQ(s.lastLog(12), log);
    EXPECT_EQ(s.shell.logColour(int(s.shell.logLines().size()) - 1), kRed);

    clickOn(s.control<Button>("Button2"));
    EXPECT_EQ(targets->count(), 0);
    s.shell.dialogs.expectMessage();
    clickOn(s.control<Button>("Button1"));
    EXPECT_EQ(s.shell.dialogs.texts(),
              QStringList{"Drag and drop the CO Number from CO Line List(PGM140) Window"});
}

TEST(CoAttribute, EditionsOfferTheirOwnItemsAndFields) {
    {
        SCOPED_TRACE("MUZO");
        CoShell s(Edition::MUZO);
        s.show(40);
        EXPECT_EQ(s.control<ComboBox>("ComboBox_CO_Group")->items().last(), "25");
        EXPECT_EQ(s.control<ComboBox>("ComboBox_TenancyGrp")->items().size(), 6);
        const QStringList moh = s.control<ComboBox>("ComboBox_LineMOH")->items();
        EXPECT_EQ(moh.size(), 13);
        EXPECT_FALSE(moh.contains("DAWX MOH 3"));
        EXPECT_EQ(s.control<UpDown>("UpDown1")->maximum(), 40);
    }
    {
        SCOPED_TRACE("office");
        CoShell s(Edition::Office);
        validLine(3);
        s.show(3);
        EXPECT_EQ(s.control<ComboBox>("ComboBox_SMDRMetering")->items(),
                  QStringList(
                      {"NONE", "RESERVED(1)", "RESERVED(2)", "RESERVED(3)", "SPR", "PPR", "NPR"}));
        EXPECT_EQ(s.control<ComboBox>("ComboBox_LineMOH")->items().size(), 10);
        // No second CO record: its three fields are neither shown nor written.
        for (const char* name : {"ComboBox_Collect_CallBlocking", "Edit_Collect_CallAnswer_Tmr",
                                 "Edit_Collect_CallIdle_Tmr"})
            EXPECT_FALSE(s.control<QWidget>(name)->isEnabled()) << name;
        s.control<Edit>("Edit_Collect_CallAnswer_Tmr")->setText("0");
        const Bytes before = imageBytes();
        clickOn(s.screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kCoAttributePrefix + "Update OK"});
        expectImageChanges(before, {});
    }
    {
        SCOPED_TRACE("older KAZU");
        CoShell s(Edition::OKAZU);
        validLine(3);
        // The older form shows its CLI type combo's name until the first Refresh.
        EXPECT_EQ(s.open()->component<ComboBox>("cmb_CLIType")->text(), "cmb_CLIType");
        TF03_02* screen = s.show(3);
        EXPECT_EQ(s.control<ComboBox>("cmb_CLIType")->text(), "0(Normal)");
        for (const char* name : {"ComboBox_EtsCd", "CheckBox_ISDN_ECT", "ComboBox_PrefixIndex",
                                 "CP_cmb_LdDelayCnt", "Edit_Collect_CallIdle_Tmr", "TabSheet4"})
            EXPECT_EQ(screen->component<QWidget>(name), nullptr) << name;
        const Bytes before = imageBytes();
        clickOn(s.control<CheckBox>("CheckBox_EtsCdBit"));
        clickOn(screen->updateButton());
        expectImageChanges(before, {{0x1818 + 3 * 198 + 3, {0x40}}});
        // All Update says nothing, for an empty list or per line.
        const int lines = int(s.shell.logLines().size());
        clickOn(s.control<Button>("Button1"));
        screen->AddCoNumber(4);
        clickOn(s.control<Button>("Button1"));
        EXPECT_EQ(s.shell.logLines().size(), lines);
        EXPECT_EQ(read(colIsdnSsCdOneBit, 4), 1u);
    }
}

// Refresh then Update with nothing edited, on the last line: a value out of a field's range is
// refused or, in a hidden field, kept; nothing is written in its place.
TEST(CoAttribute, RoundTripKeepsEveryByte) {
    expectRoundTripEverywhere(
        {.code = 302, .pick = [](ProgrammingScreen& screen) {
             screen.component<Edit>("Edit_CONumber")->setText(QString::number(NO_OF_COLS()));
         }});
}

// A stored value no item or text names as it is (one a getter would read as its default) shows
// nothing chosen, or the number as stored, and is refused, untouched, until it is replaced; a
// hidden field no one can change keeps it without a word.
TEST(CoAttribute, StoredValuesNoControlNamesAreRefused) {
    const size_t r = coRecord(3);
    const struct {
        const char* name;
        std::function<void()> store;
        const char* control;
        const char* shown;
        const char* error;
    } cases[] = {
        {"DISA answer timer 0", [r] { imageByte(r + 4) &= 0xE1; }, "ComboBox_DISA_AnswerTimer", "",
         "DISA Answer Timer Error"},
        {"DISA delay timer 0", [r] { imageByte(r + 854) = 0; }, "ComboBox_DISA_DelayTimer", "",
         "DISA/DID Delay Timer Error"},
        {"CLI type 5", [] { set_col_cli_type(3, 5); }, "cmb_CLIType", "", "CLI Type  error"},
        {"calling plan 9", [] { set_col_calling_npi(3, 9); }, "ComboBox_CallingNumberingPlanId", "",
         " Numbering Plan ID Calling Data error"},
        {"DID receive digits 7", [] { set_col_did_rcv_dgt_no(3, 7); }, "Edit_DidRcvDgtNo", "7",
         "DID RCV Digit Number Range error"},
        {"DID conversion type 7", [] { set_col_did_conv_type(3, 7); },
         "ComboBox_ISNDConversionType", "", "ISDN Conversion type Data error"},
        {"LD delay count 7", [] { set_col_ld_delay_cnt(3, 7); }, "CP_cmb_LdDelayCnt", "",
         "LD Delay Count Error"},
        {"hidden collect call timer 0", [] { set_col2_collect_call_answer_tmr(3, 0); },
         "Edit_Collect_CallAnswer_Tmr", "0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoShell s;
        validLine(3);
        c.store();
        s.show(3);
        QWidget* control = s.control<QWidget>(c.control);
        auto* combo = dynamic_cast<ComboBox*>(control);
        EXPECT_EQ(combo ? combo->text() : dynamic_cast<Edit*>(control)->text(), c.shown);
        const Bytes before = imageBytes();
        clickOn(s.control<CheckBox>("CP_chb_BusyErrorCpt"));
        clickOn(s.screen->updateButton());
        expectUpdateResult(s, c.error);
        expectOnlyChanges(before, [] { set_col_busy_error_cpt(3, 1); });
    }
}

// The main road: the screen opened from the PGM box on a loaded file, a line edited and copied
// onto a dragged line, the file saved, and the change shown again after a reload from the menu
// tree.
TEST(CoAttribute, ChangesReachTheSavedFileAndComeBack) {
    TestShell shell(Edition::VOZU);
    registerScreens();
    Bytes image = makeImage(Edition::VOZU);
    image[coRecord(2) + 817] = 1; // COS 1
    ASSERT_TRUE(shell.main->LoadDbFile(shell.putFile("ROAD.USR", image)));
    validLine(2);
    validLine(3);

    typeInto(shell.main->PGMNoEdit, "141");
    QTest::keyClick(shell.main->PGMNoEdit, Qt::Key_Return);
    auto* screen = dynamic_cast<TF03_02*>(shell.main->clientArea()->findForm("F03_02"));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->updateButton()->enabled());
    auto* box = screen->component<Edit>("Edit_CONumber");
    typeInto(box, "2");
    QTest::keyClick(box, Qt::Key_Return);
    clickOn(screen->component<CheckBox>("CheckBox_DISAAccount"));
    typeInto(screen->component<ComboBox>("ComboBox_CO_COS"), "COS 3");
    clickOn(screen->updateButton());
    ListView* source = dragSource(shell, {"3"});
    selectOnly(source, {0});
    auto* targets = screen->component<ListView>("ListView1");
    ASSERT_TRUE(dragListViewItems(source, targets, targets->rect().center()));
    clickOn(screen->component<Button>("Button1"));
    EXPECT_EQ(shell.logLines().last(), "[Message] CO Attributes   CO3: Update OK");

    const QString saved = QString::fromStdString((shell.dir() / "SAVED.USR").string());
    shell.dialogs.expectMessage().expectSaveFile(saved);
    ASSERT_TRUE(shell.main->SaveDbFile());
    const Bytes file = readFile(shell.dir() / "SAVED.USR");
    for (int line : {2, 3}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(file[coRecord(line) + 1],
                  0x80); // the DISA account flag, bit-reversed in the file
        EXPECT_EQ(file[coRecord(line) + 817], 3);
    }

    ASSERT_TRUE(shell.main->LoadDbFile(saved));
    for (TreeNode* node : shell.main->TreeView1->nodes())
        if (node->text() == "CO Attributes (PGM141/142/143/146)")
            shell.main->TreeView1->setSelectedNode(node);
    shell.main->TreeView1DblClick();
    screen = dynamic_cast<TF03_02*>(shell.main->clientArea()->findForm("F03_02"));
    ASSERT_NE(screen, nullptr);
    box = screen->component<Edit>("Edit_CONumber");
    typeInto(box, "3");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(screen->component<CheckBox>("CheckBox_DISAAccount")->checked());
    EXPECT_EQ(screen->component<ComboBox>("ComboBox_CO_COS")->text(), "COS 3");
    clearScreenClasses();
}

// Pictures of the three pages for a person to look at (docs/ keeps copies).
TEST(CoAttribute, RenderOffscreen) {
    CoShell s;
    set_col_cos(2, 1);
    set_col_name(2, "LOBBY LINE");
    set_col_disa_delay_tmr(2, 2);
    TF03_02* screen = s.show(2);
    ASSERT_NE(screen, nullptr);
    screen->AddCoNumber(3);
    screen->AddCoNumber(4);
    auto* pages = screen->component<PageControl>("PageControl1");
    const char* const names[] = {"", "-isdn-1", "-isdn-2"};
    for (int i = 0; i < 3; ++i) {
        pages->setActivePage(pages->page(i));
        EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                                "/screen-co-attribute" + names[i] + ".png"));
    }
}

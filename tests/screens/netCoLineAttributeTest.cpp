// The Networking CO Line Attribute screen through its real form: the range panel, the controls
// shown for the first selected line, and Update writing them to every selected line, leaving
// what has no choice.
#include "screens/net_gain_hotel_ip/U08_03.h"

#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/formPicture.h"
#include "tests/support/userActions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Line n's networking entry in the VOZU edition: flag byte, CO group, DTMF mode.
constexpr size_t netCoLineAt(int n) { return 0x2E40B0 + 23 + 12 * size_t(n); }
constexpr size_t kGroup = 1, kDtmf = 2;

ListView* coLineListOf(TF08_03* screen) { return screen->component<ListView>("ListView_CO_Line"); }
template <class T> T* coLinePart(TF08_03* screen, const char* name) {
    return screen->component<T>(name);
}
QString coLineMessagePrefix(TF08_03* screen) {
    return QStringLiteral("[Message] ") + screen->caption() + QStringLiteral(" (PGM322) ");
}

// Right-clicks a row, which selects it and shows its line, as the panel opens; for no row the
// press comes where no row is.
void openCoRangePanel(TF08_03* screen, int row) {
    QAbstractItemView* view = coLineListOf(screen)->view();
    if (row < 0)
        screen->ListView_CO_LineMouseDown(Qt::RightButton);
    else
        QTest::mouseClick(view->viewport(), Qt::RightButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    EXPECT_TRUE(coLinePart<Panel>(screen, "Panel7")->isVisible());
}

void selectCoRange(TF08_03* screen, int row, const QString& first, const QString& last) {
    openCoRangePanel(screen, row);
    typeInto(coLinePart<Edit>(screen, "Edit_Start_Co"), first);
    typeInto(coLinePart<Edit>(screen, "Edit_End_Co"), last);
    clickOn(coLinePart<Button>(screen, "CloseBtn"));
    EXPECT_FALSE(coLinePart<Panel>(screen, "Panel7")->isVisible());
}

QList<int> selectedCoLines(ListView* list) {
    QList<int> lines;
    for (int i = 0; i < list->count(); ++i)
        if (list->isSelected(i)) lines << list->caption(i).toInt();
    return lines;
}

} // namespace

// Lines 3 to 7 chosen through the panel take group 5 and the two check boxes; with no choice in
// the line type and VoIP mode boxes and an empty DTMF box their bits and modes stay.
TEST(NetCoLineAttribute, TheRangePanelAndUpdateWriteEverySelectedLine) {
    StationShell s;
    for (int line = 2; line <= 8; ++line) {
        imageByte(netCoLineAt(line)) = 0xE8; // OutSend, OutTrans, NET, SIP
        imageByte(netCoLineAt(line) + kGroup) = 9;
        imageByte(netCoLineAt(line) + kDtmf) = 4;
    }
    auto* screen = s.openScreen<TF08_03>(803);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(coLineListOf(screen)->count(), 400);
    EXPECT_EQ(coLineListOf(screen)->subItem(2, 0), "NET");
    EXPECT_EQ(coLineListOf(screen)->subItem(0, 0), "PSTN");
    selectCoRange(screen, -1, "3", "7");
    EXPECT_EQ(selectedCoLines(coLineListOf(screen)), QList<int>({3, 4, 5, 6, 7}));
    EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_NetCO_Type")->itemIndex(), -1);
    typeInto(coLinePart<Edit>(screen, "Edit_NetCO_Group"), "5");
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{coLineMessagePrefix(screen) + "Update OK"});
    std::vector<ImageChange> changes;
    for (int line = 3; line <= 7; ++line)
        changes.push_back({netCoLineAt(line), {0x68, 5}}); // OutSend and the gatekeeper cleared
    expectImageChanges(before, changes);
}

// A chosen line shows its values (OutTrans stays as it is) and an untouched Update writes them
// back unchanged; a DTMF text that names no mode is refused and the mode kept.
TEST(NetCoLineAttribute, AChosenLineShowsItsValues) {
    StationShell s;
    imageByte(netCoLineAt(4)) = 0xD8; // OutSend, OutTrans, gatekeeper, SIP; PSTN
    imageByte(netCoLineAt(4) + kGroup) = 12;
    imageByte(netCoLineAt(4) + kDtmf) = 4;
    auto* screen = s.openScreen<TF08_03>(803);
    clickRow(coLineListOf(screen), 3);
    EXPECT_EQ(coLinePart<Edit>(screen, "Edit_NetCO_Group")->text(), "12");
    EXPECT_TRUE(coLinePart<CheckBox>(screen, "CheckBox_NetCO_Outsend")->checked());
    EXPECT_FALSE(coLinePart<CheckBox>(screen, "CheckBox_NetCO_Outtrans")->checked());
    EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_NetCO_Type")->text(), "PSTN");
    EXPECT_TRUE(coLinePart<CheckBox>(screen, "CheckBox_Gatekeeper")->checked());
    EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_SIP_VoipMode")->text(), "SIP");
    EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_SIP_DTMFMode")->text(), "Outband DTMF");
    EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_SIP_DTMFMode")->items(),
              QStringList({"Inband DTMF", "RFC2833 DTMF", "Outband DTMF"}));
    Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{coLineMessagePrefix(screen) + "Update OK"});
    EXPECT_EQ(firstDifference(imageBytes(), before), "");

    typeInto(coLinePart<ComboBox>(screen, "ComboBox_SIP_DTMFMode"), "Outband");
    pickComboItem(coLinePart<ComboBox>(screen, "ComboBox_NetCO_Type"), 1);
    EXPECT_EQ(updateMessages(s, screen),
              QStringList({coLineMessagePrefix(screen) + "DTMF Mode Error",
                           coLineMessagePrefix(screen) + "Update Fail"}));
    expectImageChanges(before, {{netCoLineAt(4), {0xF8}}});
}

// Refresh gives the list the focus: the arrow keys step through its lines at once.
TEST(NetCoLineAttribute, RefreshHandsTheArrowKeysToTheList) {
    StationShell s;
    auto* screen = s.openScreen<TF08_03>(803);
    focusOn(coLinePart<Edit>(screen, "Edit_NetCO_Group"));
    clickOn(screen->refreshButton());
    ListView* list = coLineListOf(screen);
    ASSERT_EQ(QApplication::focusWidget(), list->view());
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Down);
    EXPECT_EQ(selectedCoLines(list), QList<int>({2}));
}

// Lines of different types and DTMF modes chosen through the panel, with no choice in the type
// box and an empty DTMF box: every Update keeps each line's own type and mode, and the boxes show
// none of them, since the next Update would write that one to every line.
TEST(NetCoLineAttribute, LinesThatDifferKeepTheirOwnTypeAndMode) {
    StationShell s;
    const uint8_t types[] = {0x20, 0, 0x20, 0, 0x20}; // NET, PSTN, ...
    const uint8_t modes[] = {3, 4, 3, 4, 2};
    for (int i = 0; i < 5; ++i) {
        imageByte(netCoLineAt(3 + i)) = types[i];
        imageByte(netCoLineAt(3 + i) + kDtmf) = modes[i];
    }
    auto* screen = s.openScreen<TF08_03>(803);
    selectCoRange(screen, -1, "3", "7");
    for (const char* group : {"5", "6"}) {
        SCOPED_TRACE(group);
        typeInto(coLinePart<Edit>(screen, "Edit_NetCO_Group"), group);
        const Bytes before = imageBytes();
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList{coLineMessagePrefix(screen) + "Update OK"});
        std::vector<ImageChange> changes;
        for (int line = 3; line <= 7; ++line)
            changes.push_back({netCoLineAt(line) + kGroup, {uint8_t(group[0] - '0')}});
        expectImageChanges(before, changes);
        EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_NetCO_Type")->itemIndex(), -1);
        EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_SIP_DTMFMode")->text(), "");
        EXPECT_EQ(coLinePart<ComboBox>(screen, "ComboBox_SIP_VoipMode")->text(), "H.323");
    }
}

// A group out of range is refused once for each selected line; the lines keep their groups and
// take the other values.
TEST(NetCoLineAttribute, ABadGroupIsLoggedForEachLine) {
    StationShell s;
    for (const int line : {1, 2, 3}) {
        imageByte(netCoLineAt(line) + kGroup) = 7;
        imageByte(netCoLineAt(line) + kDtmf) = 2;
    }
    auto* screen = s.openScreen<TF08_03>(803);
    for (const char* group : {"25", "", "2x"}) {
        SCOPED_TRACE(group);
        selectCoRange(screen, 0, "1", "3");
        typeInto(coLinePart<Edit>(screen, "Edit_NetCO_Group"), group);
        clickOn(coLinePart<CheckBox>(screen, "CheckBox_Gatekeeper"));
        const bool checked = coLinePart<CheckBox>(screen, "CheckBox_Gatekeeper")->checked();
        const Bytes before = imageBytes();
        const char* error =
            *group && group[1] != 'x' ? "CO Group range error" : "CO Group data error";
        const QString line = coLineMessagePrefix(screen) + error;
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList({line, line, line, coLineMessagePrefix(screen) + "Update Fail"}));
        std::vector<ImageChange> changes;
        for (const int n : {1, 2, 3})
            changes.push_back({netCoLineAt(n), {uint8_t(checked ? 0x10 : 0)}});
        expectImageChanges(before, changes);
    }
}

// "All CO" fills the whole range; a start after the end, or a text that is no number, selects
// nothing; with no line selected the attribute controls take no input and Update writes nothing.
TEST(NetCoLineAttribute, RangePanelEdges) {
    StationShell s(Edition::MUZO);
    auto* screen = s.openScreen<TF08_03>(803);
    openCoRangePanel(screen, 0);
    clickOn(coLinePart<Button>(screen, "AllCoBtn"));
    EXPECT_EQ(coLinePart<Edit>(screen, "Edit_End_Co")->text(), "40");
    clickOn(coLinePart<Button>(screen, "CloseBtn"));
    EXPECT_EQ(selectedCoLines(coLineListOf(screen)).size(), 40);
    for (const auto& [first, last] :
         {std::pair{"9", "5"}, std::pair{"a", "5"}, std::pair{"3", ""}}) {
        SCOPED_TRACE(std::string(first) + "-" + last);
        clickOn(screen->refreshButton());
        coLineListOf(screen)->view()->clearSelection();
        openCoRangePanel(screen, 0);
        coLineListOf(screen)->view()->clearSelection();
        typeInto(coLinePart<Edit>(screen, "Edit_Start_Co"), first);
        typeInto(coLinePart<Edit>(screen, "Edit_End_Co"), last);
        clickOn(coLinePart<Button>(screen, "CloseBtn"));
        EXPECT_FALSE(coLinePart<Panel>(screen, "Panel7")->isVisible());
        EXPECT_TRUE(selectedCoLines(coLineListOf(screen)).isEmpty());
    }
    for (const char* control :
         {"Edit_NetCO_Group", "CheckBox_NetCO_Outsend", "ComboBox_NetCO_Type",
          "CheckBox_Gatekeeper", "ComboBox_SIP_VoipMode", "ComboBox_SIP_DTMFMode"})
        EXPECT_FALSE(coLinePart<QWidget>(screen, control)->isEnabled()) << control;
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{coLineMessagePrefix(screen) + "Update OK"});
    EXPECT_EQ(firstDifference(imageBytes(), before), "");
    selectCoRange(screen, -1, "2", "3");
    EXPECT_TRUE(coLinePart<QWidget>(screen, "Edit_NetCO_Group")->isEnabled());
    EXPECT_FALSE(coLinePart<QWidget>(screen, "CheckBox_NetCO_Outtrans")->isEnabled());
}

// A DTMF mode typed as its name is that mode; an emptied box keeps each line's mode and shows it
// again.
TEST(NetCoLineAttribute, TypedDtmfModes) {
    StationShell s;
    imageByte(netCoLineAt(4) + kDtmf) = 4;
    auto* screen = s.openScreen<TF08_03>(803);
    clickRow(coLineListOf(screen), 3);
    auto* dtmf = coLinePart<ComboBox>(screen, "ComboBox_SIP_DTMFMode");
    Bytes before = imageBytes();
    typeInto(dtmf, "RFC2833 DTMF");
    EXPECT_EQ(updateMessages(s, screen), QStringList{coLineMessagePrefix(screen) + "Update OK"});
    expectImageChanges(before, {{netCoLineAt(4) + kDtmf, {3}}});
    before = imageBytes();
    typeInto(dtmf, "");
    EXPECT_EQ(updateMessages(s, screen), QStringList{coLineMessagePrefix(screen) + "Update OK"});
    expectImageChanges(before, {});
    EXPECT_EQ(dtmf->text(), "RFC2833 DTMF");
}

// A stored mode no name shows leaves the DTMF box empty: an untouched Update keeps it, as files
// the switch made hold 0 there, and a name chosen then stores its mode.
TEST(NetCoLineAttribute, AModeNoNameShowsIsKept) {
    for (const uint8_t stored : {0, 1, 5, 255}) {
        SCOPED_TRACE(int(stored));
        StationShell s;
        imageByte(netCoLineAt(4) + kDtmf) = stored;
        auto* screen = s.openScreen<TF08_03>(803);
        clickRow(coLineListOf(screen), 3);
        auto* dtmf = coLinePart<ComboBox>(screen, "ComboBox_SIP_DTMFMode");
        EXPECT_EQ(dtmf->itemIndex(), -1);
        const Bytes before = imageBytes();
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(updateMessages(s, screen),
                      QStringList{coLineMessagePrefix(screen) + "Update OK"});
            expectImageChanges(before, {});
            EXPECT_EQ(dtmf->itemIndex(), -1);
        }
        typeInto(dtmf, "Outband DTMF");
        EXPECT_EQ(updateMessages(s, screen),
                  QStringList{coLineMessagePrefix(screen) + "Update OK"});
        expectImageChanges(before, {{netCoLineAt(4) + kDtmf, {4}}});
    }
}

// A line type chosen for two lines shows in the list at once, as Refresh shows it.
TEST(NetCoLineAttribute, TheListShowsTheWrittenType) {
    StationShell s;
    for (const int line : {2, 3})
        imageByte(netCoLineAt(line) + kDtmf) = 2;
    auto* screen = s.openScreen<TF08_03>(803);
    selectCoRange(screen, 1, "2", "3");
    auto* type = coLinePart<ComboBox>(screen, "ComboBox_NetCO_Type");
    EXPECT_EQ(type->text(), "PSTN");
    pickComboItem(type, 1);
    const Bytes before = imageBytes();
    EXPECT_EQ(updateMessages(s, screen), QStringList{coLineMessagePrefix(screen) + "Update OK"});
    expectImageChanges(before, {{netCoLineAt(2), {0x20}}, {netCoLineAt(3), {0x20}}});
    const auto shown = [&] {
        return QStringList({coLineListOf(screen)->subItem(1, 0),
                            coLineListOf(screen)->subItem(2, 0),
                            coLineListOf(screen)->subItem(3, 0), type->text()});
    };
    EXPECT_EQ(shown(), QStringList({"NET", "NET", "PSTN", "NET"}));
    clickOn(screen->refreshButton());
    clickRow(coLineListOf(screen), 1);
    EXPECT_EQ(shown(), QStringList({"NET", "NET", "PSTN", "NET"}));
}

// The older KAZU form has no VoIP or DTMF panels and is smaller.
TEST(NetCoLineAttribute, TheOlderKazuForm) {
    StationShell s(Edition::OKAZU);
    auto* screen = s.openScreen<TF08_03>(803);
    EXPECT_EQ(coLineListOf(screen)->count(), 16);
    EXPECT_FALSE(coLinePart<Panel>(screen, "Panel_SIP_VoipMode")->isVisibleTo(screen));
    EXPECT_FALSE(coLinePart<Panel>(screen, "Panel_SIP_DTMFMode")->isVisibleTo(screen));
    EXPECT_TRUE(coLinePart<Panel>(screen, "Panel_NetCO_Outtrans")->isVisibleTo(screen));
    EXPECT_EQ(QSize(screen->width(), screen->height()), QSize(262, 400));
}

// Refresh, a click on line 3 and Update write line 3's values back, a DTMF byte out of 2-4
// included.
TEST(NetCoLineAttribute, WritesBackWhatItShows) {
    expectRoundTripEverywhere({.code = 803, .update = [](ProgrammingScreen& screen) {
                                   clickRow(screen.component<ListView>("ListView_CO_Line"), 2);
                                   screen.UpdateBtnClick();
                               }});
}

// A picture for a person to look at (docs/ keeps a copy).
TEST(NetCoLineAttribute, Picture) {
    StationShell s;
    imageByte(netCoLineAt(2)) = 0x38;
    imageByte(netCoLineAt(2) + kGroup) = 4;
    imageByte(netCoLineAt(2) + kDtmf) = 3;
    auto* screen = s.openScreen<TF08_03>(803);
    clickRow(coLineListOf(screen), 1);
    EXPECT_TRUE(saveFormPicture(screen, QCoreApplication::applicationDirPath() +
                                            "/screen-networking-co-line.png"));
}

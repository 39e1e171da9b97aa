// The Pulse Dial Ratio screen over its two system bits, and the System Time & Date Setting screen
// that reads, writes and logs nothing.
#include "screens/system/U04_12.h"
#include "screens/system/U04_14.h"

#include "dbimage/dbImage.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "shell/mainForm.h"
#include "tests/fixtures/golden.h"
#include "tests/fixtures/memoryImage.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/userActions.h"

#include <QDate>
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>

namespace {

const QString kPulseDialPrefix = QStringLiteral("[Message] Pulse Dial Ratio  (PGM176) ");
// The VOZU system record: the 50/50 flag is bit 3 of byte 4, the 66/33 bit bit 0 of byte 5.
constexpr size_t kFlagByte = kVozuSystemRecord + 4;
constexpr size_t kBitByte = kVozuSystemRecord + 5;

} // namespace

TEST(PulseDialRatio, ShowsAndWritesTheRatioOverItsTwoBits) {
    struct Case {
        uint8_t flagByte;
        uint8_t bitByte;
        const char* shown;
        int choose; // -1: nothing chosen
        std::map<size_t, uint8_t> written;
    };
    const Case cases[] = {
        {0x00, 0x00, "60 / 40", 1, {{kBitByte, 0x01}}},
        {0x00, 0x01, "66 / 33", -1, {}},
        // 50/50 counts whatever the other bit; choosing it keeps that bit.
        {0x08, 0x01, "50 / 50", -1, {}},
        {0xF7, 0xFF, "66 / 33", 2, {{kFlagByte, 0xFF}}},
        {0x08, 0x01, "50 / 50", 0, {{kFlagByte, 0x00}, {kBitByte, 0x00}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " then " + std::to_string(c.choose));
        StationShell s;
        imageByte(kFlagByte) = c.flagByte;
        imageByte(kBitByte) = c.bitByte;
        auto* screen = s.openScreen<TF04_12>(412);
        ASSERT_NE(screen, nullptr);
        auto* ratio = screen->component<ComboBox>("ComboBox_PulseDial_Ratio");
        EXPECT_EQ(ratio->text(), c.shown);
        if (c.choose >= 0) chooseComboItem(ratio, c.choose);
        const Bytes before = imageBytes();
        clickOn(screen->updateButton());
        EXPECT_EQ(s.lastLog(1), QStringList{kPulseDialPrefix + "Update OK"});
        EXPECT_EQ(changedBytes(before), c.written);
    }
}

TEST(PulseDialRatio, WritesBackWhatItShows) { expectRoundTripEverywhere({.code = 412}); }

TEST(PulseDialRatio, KeepsItsDesignedClientArea) {
    StationShell s;
    auto* screen = s.openScreen<TF04_12>(412);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->QWidget::size(), QSize(238, 89));
}

// Opened from its View-menu item as from the screen table, it shows its design values under its
// design caption (no menu of the tree names it); Refresh and Update change no byte and log no
// line.
TEST(SystemTimeDateSetting, ShowsItsDesignAndTouchesNothing) {
    StationShell s;
    const Bytes before = imageBytes();
    const QStringList logBefore = s.shell.logLines();
    s.shell.main->component<MenuItem>("SystemTimeDateSetting2")->click();
    auto* screen =
        dynamic_cast<TF04_14*>(s.shell.main->clientArea()->findForm(QStringLiteral("F04_14")));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->subWindow()->windowTitle(), "System Time & Date Setting");
    EXPECT_EQ(screen->width(), 420);
    EXPECT_EQ(screen->height(), 320);
    auto* month = screen->component<ComboBox>("ComboBox_month");
    EXPECT_EQ(month->itemCount(), 12);
    EXPECT_EQ(month->items().first(), QString::fromUtf8("1월"));
    EXPECT_EQ(month->items().last(), QString::fromUtf8("12월"));
    EXPECT_EQ(month->itemIndex(), -1);
    EXPECT_EQ(screen->component<Edit>("Edit_Year")->text(), "1,800");
    auto* year = screen->component<UpDown>("UpDown1");
    EXPECT_EQ(year->minimum(), 1800);
    EXPECT_EQ(year->maximum(), 2500);
    EXPECT_EQ(year->position(), 1800);
    EXPECT_EQ(screen->component<MonthCalendar>("MonthCalendar1")->date(), QDate::currentDate());
    auto* hour = screen->component<SpinEdit>("CSpinEdit_Hour");
    auto* minute = screen->component<SpinEdit>("CSpinEdit_Minute");
    EXPECT_EQ(hour->maximum(), 23);
    EXPECT_EQ(minute->maximum(), 59);

    // Tied to no field, they take input before and after its Refresh, which shows no record.
    for (QWidget* control : std::initializer_list<QWidget*>{
             month, screen->component<Edit>("Edit_Year"),
             screen->component<MonthCalendar>("MonthCalendar1"), hour, minute})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();

    hour->setValue(12);
    clickOn(screen->refreshButton());
    EXPECT_EQ(hour->value(), 12);
    EXPECT_TRUE(hour->isEnabled());
    EXPECT_TRUE(month->isEnabled());
    EXPECT_FALSE(screen->updateButton()->isEnabled());
    clickOn(screen->updateButton());
    EXPECT_EQ(imageBytes(), before);
    EXPECT_EQ(s.shell.logLines(), logBefore);
}

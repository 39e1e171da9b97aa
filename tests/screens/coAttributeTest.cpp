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
[[maybe_unused]] size_t coRecord(int line) { return 0x160B0 + size_t(line) * 903; }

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

} // namespace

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

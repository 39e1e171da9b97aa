#include "screens/system/U04_04.h"

#include "dbimage/byteOrder.h"
#include "dbimage/dbFile.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QVBoxLayout>

namespace {

enum Cos { Day, NightWeekend };

const FieldBinding kCoCoCosFields[] = {
    specialField("ComboBox_Day_COS", Day),
    specialField("ComboBox_NightWeekend_COS", NightWeekend),
};

// The switch keeps both classes with their four bits reversed.
int storedCos(int which) {
    return ReverseNibbleBits(which == Day ? get_sys_co_co_day_cos()
                                          : get_sys_co_co_night_weekend_cos());
}

// Files of version 37 and later, of revision "B" and later, know the classes 10 and 11.
bool fileKnowsHigherClasses() {
    const DbSession& session = dbSession();
    const uint8_t revision = session.MpHeaderCopy[25 - kMpHeaderStart];
    return session.DbVersion >= 37 && revision >= 'B' && revision <= 'Z';
}

} // namespace

TF04_04::TF04_04()
    : ProgrammingScreen({.formName = QStringLiteral("F04_04"),
                         .caption = QStringLiteral("CO-TO-CO COS"),
                         .pgmText = QStringLiteral("(PGM166)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(225, 120)}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("CO-TO-CO COS (PGM166)"));
    const char* const captions[] = {"Day COS", "Night / Weekend COS"};
    for (int which : {Day, NightWeekend}) {
        auto* combo = new ComboBox(nullptr, QString::fromLatin1(kCoCoCosFields[which].control),
                                   ComboBox::DropDownList);
        combo->setItems({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        combo->setFixedWidth(70);
        addFieldRow(body(), QStringLiteral("Panel%1").arg(which + 2),
                    QString::fromLatin1(captions[which]), {combo});
    }
    body()->addStretch(1);
    setBindings(kCoCoCosFields);
    // The older KAZU edition's lists always end with "9".
    if (activeEdition() != Edition::OKAZU) onCreate([this] { FormCreate(); });
}

// Loading a file closes every screen, so the window always belongs to the file now loaded.
void TF04_04::FormCreate() {
    if (!fileKnowsHigherClasses()) return;
    for (const FieldBinding& row : kCoCoCosFields) {
        auto* combo = component<ComboBox>(QString::fromLatin1(row.control));
        combo->addItem(QStringLiteral("10"));
        combo->addItem(QStringLiteral("11"));
    }
}

// Item n - 1 shows class n; a class outside the classes, or one the list lacks, chooses nothing.
void TF04_04::refreshSpecial(const FieldBinding& row) {
    auto* combo = component<ComboBox>(QString::fromLatin1(row.control));
    const int lastClass = activeEdition() == Edition::OKAZU ? 9 : 11;
    const int cos = storedCos(row.special);
    combo->setItemIndex(cos >= 1 && cos <= lastClass && cos <= combo->itemCount() ? cos - 1 : -1);
}

// A list with nothing chosen shows a stored class it has no item for: the class stays as it is
// and is refused until one is chosen.
bool TF04_04::writeSpecial(const FieldBinding& row) {
    auto* combo = component<ComboBox>(QString::fromLatin1(row.control));
    const int index = combo->itemIndex();
    if (index < 0) {
        refuse(combo, {});
        return false;
    }
    const uint8_t stored = ReverseNibbleBits(uint8_t(index + 1));
    if (row.special == Day)
        set_sys_co_co_day_cos(stored);
    else
        set_sys_co_co_night_weekend_cos(stored);
    return true;
}

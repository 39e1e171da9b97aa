#include "screens/system/U04_03.h"

#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QVBoxLayout>

namespace {

constexpr int kLastAnnouncement = 70;

const FieldBinding kAutoAttendantFields[] = {
    bindField<get_sys_auto_atd_usage, set_sys_auto_atd_usage>("CheckBox_Auto_Atd", 0, 1, ""),
    specialField("Edit_DAWX_Annc", 0, "DAWX ANNC Number Error"),
};

} // namespace

TF04_03::TF04_03()
    : ProgrammingScreen({.formName = QStringLiteral("F04_03"),
                         .caption = QStringLiteral("AUTO Attendant DAWX ANNC Assignment"),
                         .pgmText = QStringLiteral("(PGM165)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(316, 95)}) {
    // The title and the two rows close up to fit the client area.
    body()->setSpacing(0);
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("AUTO Attendant (PGM 165)"))
        ->setFixedHeight(21);
    addFieldRow(body(), QStringLiteral("Panel2"), QStringLiteral("Auto ATD Usage"),
                {new CheckBox(nullptr, QStringLiteral("CheckBox_Auto_Atd"))})
        ->setFixedHeight(20);
    auto* announcement = new Edit(nullptr, QStringLiteral("Edit_DAWX_Annc"));
    announcement->setMaxLength(2);
    announcement->setFixedSize(40, 18);
    addFieldRow(
        body(), QStringLiteral("Panel3"), QStringLiteral("DAWX ANNC"),
        {new Label(nullptr, QStringLiteral("Label1"), QStringLiteral("00 - 70")), announcement})
        ->setFixedHeight(20);
    body()->addStretch(1);
    setBindings(kAutoAttendantFields);
}

void TF04_03::refreshSpecial(const FieldBinding& row) {
    component<Edit>(QString::fromLatin1(row.control))
        ->setText(QString::number(get_sys_auto_atd_hebx_annc()));
}

// An empty edit keeps the announcement and shows it again, checked like a typed one: a refused
// announcement empties the edit, so a stored one out of range is refused on every Update.
bool TF04_03::writeSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const auto [text, kept] = keptWhenEmpty(row);
    const std::optional<int> value = DecimalValue(text);
    if (!value || *value > kLastAnnouncement) {
        edit->setText(QString());
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (!kept) set_sys_auto_atd_hebx_annc(uint8_t(*value));
    return true;
}

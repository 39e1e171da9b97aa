#include "screens/system/U04_09.h"

#include "dbimage/digitCodec.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kPbxCodeDigits = 2;

// clang-format off
const FieldBinding kPbxCodeFields[] = {
    specialField("Edit_PBX_Code1", 0, "PBX Code Error"),
    specialField("Edit_PBX_Code2", 1, "PBX Code Error"),
    specialField("Edit_PBX_Code3", 2, "PBX Code Error"),
    specialField("Edit_PBX_Code4", 3, "PBX Code Error"),
};
// clang-format on

// The code as dial characters: two digits, one when the second is empty, none when the first is.
QString pbxCodeText(int code) {
    const uint8_t byte = get_sys_pbx_code(code);
    return QString::fromStdString(digit_string_to_text({&byte, 1}, kPbxCodeDigits));
}

} // namespace

TF04_09::TF04_09()
    : ProgrammingScreen({.formName = QStringLiteral("F04_09"),
                         .caption = QStringLiteral("PBX Access Code"),
                         .pgmText = QStringLiteral("(PGM172)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(329, 166)}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("PBX Access Code (PGM172)"));
    for (const FieldBinding& row : kPbxCodeFields) {
        auto* edit = new Edit(nullptr, QString::fromLatin1(row.control));
        edit->setMaxLength(kPbxCodeDigits);
        edit->setFixedWidth(30);
        // The hint, a little smaller, beside the edit leaves the caption its room.
        auto* hint = new Label(nullptr, QStringLiteral("Label%1").arg(row.special + 1),
                               QStringLiteral("Max 2 digit ( include '*' and '#' )"));
        QFont small = hint->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        hint->setFont(small);
        addFieldRow(body(), QStringLiteral("Panel%1").arg(row.special + 2),
                    QStringLiteral("PBX Access Code %1").arg(row.special + 1), {edit, hint})
            ->layout()
            ->setSpacing(2);
        keepUntouched(edit, [code = row.special] { return pbxCodeText(code); });
    }
    body()->addStretch(1);
    setBindings(kPbxCodeFields);
}

void TF04_09::refreshSpecial(const FieldBinding& row) {
    component<Edit>(QString::fromLatin1(row.control))->setText(pbxCodeText(row.special));
}

// Digits, '*' and '#' are stored when they change the code; an empty edit clears it. Any other
// text is refused and the stored code stays.
bool TF04_09::writeSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const std::string text = edit->text().toStdString();
    const bool dialChars =
        int(text.size()) <= kPbxCodeDigits && is_dial_chars(text.data(), int(text.size()));
    if (!dialChars) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    uint8_t byte = 0;
    text_to_digit_string(text, {&byte, 1}, kPbxCodeDigits);
    // An untouched code keeps its byte while its text names it; one it does not (a digit after an
    // empty first one, shown empty) is refused until replaced, and emptying the edit clears it.
    if (untouched(edit, edit->text())) {
        if (byte == get_sys_pbx_code(row.special)) return true;
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    if (byte != get_sys_pbx_code(row.special)) set_sys_pbx_code(row.special, byte);
    return true;
}

#include "screens/system/U04_162.h"

#include "dbimage/dbReporter.h"
#include "dbimage/systemRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"

#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kAdminPasswordLength = 4;

} // namespace

TF04_162::TF04_162()
    : ProgrammingScreen({.formName = QStringLiteral("F04_162"),
                         .caption = QStringLiteral("Admin Password"),
                         .pgmText = QStringLiteral("(PGM162)"),
                         .clientSize = QSize(246, 78),
                         .border = Form::Single,
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("Admin Password(PGM162)"));
    m_password = new Edit(nullptr, QStringLiteral("Edit_Adm_Passwd"));
    m_password->setMaxLength(kAdminPasswordLength);
    m_password->setPassword(true);
    m_password->setFixedWidth(80);
    // As low as the title, so that both find room under the tool bar in the designed height.
    addFieldRow(body(), QStringLiteral("Panel1"), QStringLiteral("   Admin Password"), {m_password})
        ->setFixedHeight(22);
    body()->addStretch(1);
}

// Four zero bytes mean no password; the shown text ends at the first zero byte.
bool TF04_162::ReadDbImage() {
    m_password->setText(QString());
    const std::string stored = get_sys_admin_password();
    if (!stored.empty() && stored[0] != '\0')
        m_password->setText(QString::fromLatin1(stored.c_str()));
    return true;
}

// An empty edit removes the password; anything but four dial characters is refused and the
// stored password stays.
bool TF04_162::WriteDbImage() {
    const QString text = m_password->text();
    if (text.isEmpty()) {
        set_sys_admin_password(std::string(kAdminPasswordLength, '\0'));
        logScreen(LogWindow, QStringLiteral("Admin Password was removed"));
        return true;
    }
    const std::string chars = text.toLatin1().toStdString();
    if (text.size() != kAdminPasswordLength || !IsDialBuffer(chars.data(), kAdminPasswordLength)) {
        refuse(m_password, QStringLiteral("Admin Password Error"));
        return false;
    }
    set_sys_admin_password(chars);
    return true;
}

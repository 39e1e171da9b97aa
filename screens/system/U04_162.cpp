#include "screens/system/U04_162.h"

#include "dbimage/dbReporter.h"
#include "dbimage/systemRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"

#include <QVBoxLayout>

#include <string>

namespace {

constexpr int kAdminPasswordLength = 4;

// The stored bytes up to the first zero byte; empty when the first byte is zero.
QString shownPassword() {
    const std::string stored = get_sys_admin_password();
    return QString::fromLatin1(stored.c_str());
}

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
    keepUntouched(m_password, [] { return shownPassword(); });
}

// Four zero bytes mean no password; the shown text ends at the first zero byte.
bool TF04_162::ReadDbImage() {
    m_password->setText(shownPassword());
    return true;
}

// An empty edit removes the password; anything but four dial characters is refused and the
// stored password stays. Bytes behind a zero first byte show as an empty edit that names them
// not: they are refused until the user empties the edit or types a password.
bool TF04_162::WriteDbImage() {
    const QString text = m_password->text();
    const bool noPassword = get_sys_admin_password() == std::string(kAdminPasswordLength, '\0');
    if (text.isEmpty() && !noPassword && untouched(m_password, text)) {
        refuse(m_password, QStringLiteral("Admin Password Error"));
        return false;
    }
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

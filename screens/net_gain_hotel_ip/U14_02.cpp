/*
 * Edits one SIP user record, chosen by the bin up-down. The four texts and the associated station
 * are special fields; registration and usage are plain bound fields. ReadDbImage and WriteDbImage
 * first copy the up-down's position into m_user, which record() and both special handlers use,
 * then run the shared refresh or write over kSipUserFields in table order. The password is written
 * only when its repeat box agrees, and the repeat box is emptied on each refresh.
 */
#include "screens/net_gain_hotel_ip/U14_02.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/sipRecord.h"
#include "platform/controls.h"

#include <QHBoxLayout>

#include <algorithm>
#include <string>

namespace {

// Special ids start at 1; the two text helpers below treat any id outside the first three as the
// contact number.
enum SipUserSpecial { UserId = 1, AuthUserName, AuthPassword, ContactNumber, UserStationNumber };

// Field size of the three name texts, and also the max length of their edits.
constexpr int kSipUserNameLength = 64;
// The older KAZU switch keeps 8 contact digits.
const PerEdition<int> kContactLength{{16, 16, 16, 16, 8}};

// In the order Update writes them.
// clang-format off
constexpr FieldBinding kSipUserFields[] = {
    specialField("Edit_User_ID", UserId),
    specialField("Edit_Auth_UserName", AuthUserName),
    specialField("Edit_Auth_UserPasswd", AuthPassword, " Authentication User Password error"),
    specialField("Edit_Contact_Number", ContactNumber, "   Contact Number error"),
    bindField<get_sip_user_id_registration, set_sip_user_id_registration>("ComboBox_User_Register", 0, 1, ""),
    bindField<get_sip_user_id_usage, set_sip_user_id_usage>("CheckBox_UserID_Usage", 0, 1, ""),
    specialField("Edit_AscStn_NO", UserStationNumber, "Station error"),
};
// clang-format on

bool allSipUserDigits(const QString& text) {
    // True for an empty text too, so an empty contact number passes the digit check.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Any special not named here, ContactNumber in practice, reads the contact number; writeSpecial
// handles the station before reaching the text helpers.
std::string storedSipUserText(int special, int user) {
    switch (special) {
    case UserId:
        return get_sip_reg_user_name(user);
    case AuthUserName:
        return get_sip_auth_user_name(user);
    case AuthPassword:
        return get_sip_auth_user_passwd(user);
    default:
        return get_sip_contact_no(user);
    }
}

// Mirror of storedSipUserText, with the same fallback to the contact number.
void storeSipUserText(int special, int user, const std::string& text) {
    switch (special) {
    case UserId:
        set_sip_reg_user_name(user, text);
        break;
    case AuthUserName:
        set_sip_auth_user_name(user, text);
        break;
    case AuthPassword:
        set_sip_auth_user_passwd(user, text);
        break;
    default:
        set_sip_contact_no(user, text);
        break;
    }
}

// Decides only the screen caption here: "VOIP Attribute" on the older KAZU edition.
bool olderSipUserForm() { return activeEdition() == Edition::OKAZU; }

} // namespace

// Builds the bin row and eight captioned field rows. The up-down runs from 1 to the profile's SIP
// user count and wraps, so stepping past the last bin returns to bin 1.
TF14_02::TF14_02()
    : ProgrammingScreen({.formName = QStringLiteral("F14_02"),
                         .caption = olderSipUserForm() ? QStringLiteral("VOIP Attribute")
                                                       : QStringLiteral("SIP Attributes II"),
                         .pgmText = {},
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(443, 272),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), design().caption);
    auto* binRow = new QHBoxLayout;
    binRow->setContentsMargins(4, 1, 4, 1);
    binRow->setSpacing(4);
    body()->addLayout(binRow);
    binRow->addWidget(add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Bin No")));
    auto* bin = add<Edit>(nullptr, QStringLiteral("Edit_Index"), QStringLiteral("1"));
    // Read-only: the bin changes only through the up-down, whose position is what ReadDbImage and
    // WriteDbImage use.
    bin->setReadOnly(true);
    bin->setFixedWidth(40);
    binRow->addWidget(bin);
    m_upDown = add<UpDown>(nullptr, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(bin);
    m_upDown->setLimits(1, activeProfile().noOfSipUsers);
    m_upDown->setPosition(1);
    m_upDown->setWrap(true);
    binRow->addWidget(m_upDown);
    binRow->addStretch(1);
    // Both events refresh, so the fields follow the bin on each step without an Update.
    m_upDown->onChanging([this](UpDown::Button) { UpDown1Changing(); });
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });
    // Its step shows the record it reaches, also before a Refresh.
    worksBeforeRefresh(m_upDown);

    const auto edit = [](const char* name, int length, bool password = false) {
        auto* control = new Edit(nullptr, QString::fromLatin1(name));
        control->setMaxLength(length);
        // Edits longer than 8 characters get the wide box: the 64-character texts and a 16-digit
        // contact number. The 8-digit contact number and the 4-character station get 60.
        control->setFixedWidth(length > 8 ? 118 : 60);
        control->setPassword(password);
        return control;
    };
    const auto note = [](const char* name, const char* caption) {
        return new Label(nullptr, QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    // Rows a little lower than the frame's, so that eight of them and the bin's up-down find
    // room in the designed client area.
    const auto row = [this](QLayout* layout, const QString& name, const QString& caption,
                            std::initializer_list<QWidget*> controls) {
        addFieldRow(layout, name, caption, controls)->setFixedHeight(24);
    };
    row(body(), QStringLiteral("Panel_User_ID"), QStringLiteral("   User ID"),
        {edit("Edit_User_ID", kSipUserNameLength), note("Label2", "(Max 64 Char)")});
    auto* registration =
        new ComboBox(nullptr, QStringLiteral("ComboBox_User_Register"), ComboBox::DropDownList);
    registration->setItems({"Provision", "Register"});
    registration->setFixedWidth(100);
    row(body(), QStringLiteral("Panel_User_Register"), QStringLiteral("   User ID Registeration"),
        {registration});
    row(body(), QStringLiteral("Panel_Auth_UserName"),
        QStringLiteral("   Authentication User Name"),
        {edit("Edit_Auth_UserName", kSipUserNameLength), note("Label3", "(Max 64 Char)")});
    row(body(), QStringLiteral("Panel_Auth_UserPasswd"),
        QStringLiteral("   Authentication User Password"),
        {edit("Edit_Auth_UserPasswd", kSipUserNameLength, true), note("Label4", "(Max 64 Char)")});
    // The repeat box has no binding: writeSpecial reads it when the password is written, and
    // ReadDbImage empties it.
    row(body(), QStringLiteral("Panel_Auth_PasswdRepeat"),
        QStringLiteral("   Authentication Passwd Repeat"),
        {edit("Edit_Auth_PasswdRepeat", kSipUserNameLength, true),
         note("Label5", "(Max 64 Char)")});
    row(body(), QStringLiteral("Panel_Contact_Number"), QStringLiteral("   Contact Number"),
        {edit("Edit_Contact_Number", kContactLength()), note("Label6", "(DID/STN No)")});
    row(body(), QStringLiteral("Panel_UserID_Usage"), QStringLiteral("   User ID Usage"),
        {new CheckBox(nullptr, QStringLiteral("CheckBox_UserID_Usage"))});
    row(body(), QStringLiteral("Panel_AscStn_NO"), QStringLiteral("   Asc STN NO"),
        {edit("Edit_AscStn_NO", 4)});
    body()->addStretch(1);
    setBindings(kSipUserFields);
}

// Keeps the up-down's top in step with the active profile's SIP user count on each fill.
void TF14_02::fillFixed() { m_upDown->setMaximum(activeProfile().noOfSipUsers); }

bool TF14_02::ReadDbImage() {
    // The position is taken afresh, so a refresh always shows the bin the up-down names.
    m_user = m_upDown->position();
    // Emptied before the fields refill, so a repeat typed for one bin cannot confirm a password on
    // another.
    component<Edit>(QStringLiteral("Edit_Auth_PasswdRepeat"))->setText({});
    refreshFields();
    return true;
}

bool TF14_02::WriteDbImage() {
    m_user = m_upDown->position();
    writeFields();
    return true;
}

// The station shows through NumberCellText; the texts show through StoredText of their stored
// bytes.
void TF14_02::refreshSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    if (row.special == UserStationNumber)
        edit->setText(NumberCellText(get_sip_asc_stn_no(m_user)));
    else
        edit->setText(StoredText(storedSipUserText(row.special, m_user)));
}

bool TF14_02::writeSpecial(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const QString text = edit->text();
    if (row.special == UserStationNumber) {
        // code stays 0 for an empty box, so clearing the station stores 0; a non-empty text that
        // StationPortOf rejects is refused before anything is written.
        uint16_t code = 0;
        if (StationPortOf(text))
            code = text_to_number_code(text.toStdString());
        else if (!text.isEmpty()) {
            refuse(edit, QString::fromLatin1(row.error));
            return false;
        }
        set_sip_asc_stn_no(m_user, code);
        return true;
    }
    // A stored text the field cannot hold is refused too, touched or not.
    const int length = row.special == ContactNumber ? kContactLength() : kSipUserNameLength;
    // For example, a contact number "12a4" fits the length but fails the digit check and is
    // refused.
    const bool accepted =
        IsImageText(text, length) && (row.special != ContactNumber || allSipUserDigits(text));
    if (!accepted) {
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    const QString stored = StoredText(storedSipUserText(row.special, m_user));
    if (row.special == AuthPassword) {
        // The password changes only when the repeat holds the same text; an empty repeat leaves
        // the stored password as it is, and refuses a password that was changed.
        const QString repeat = component<Edit>(QStringLiteral("Edit_Auth_PasswdRepeat"))->text();
        // Password and repeat both "abc" store "abc". An unchanged password with an empty repeat
        // writes nothing. A changed password with an empty or different repeat is refused.
        if (text != repeat) {
            if (repeat.isEmpty() && text == stored) return true;
            refuse(edit, QString::fromLatin1(row.error));
            return false;
        }
    }
    // An untouched text keeps the bytes after its end; an emptied one clears them.
    if (text != stored || userEmptied(edit))
        storeSipUserText(row.special, m_user, text.toStdString());
    return true;
}

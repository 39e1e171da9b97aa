#include "screens/system/U04_06.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <QVBoxLayout>

#include <span>

namespace {

enum ContactColumn { ContactNumberCol, ContactTypeCol, ContactValueCol };
constexpr uint8_t kLbcContact = 1;
constexpr int kContactRowHeight = 18;
const QString kLbcName = QStringLiteral("LBC");
const QString kLbcError = QStringLiteral("LBC Number Error");
// The type column's own error: its heading and " Error".
const QString kContactError = QStringLiteral("Contact Error");

int NO_OF_EXT_CTRL() { return activeProfile().noOfSysExtCtrl; }

// The contact types by their stored value; the KAZU editions have one external page.
constexpr const char* kSixTypes[] = {
    "Not Use", "LBC", "Door Open", "External Page 1", "External Page 2", "External Page 3"};
constexpr const char* kFourTypes[] = {"Not Use", "LBC", "Door Open", "External Page"};
const PerEdition<std::span<const char* const>> kTypeNames{
    {kSixTypes, kSixTypes, kSixTypes, kFourTypes, kFourTypes}};

// The number Refresh shows for a contact's station, whatever its type.
QString contactStationText(int contact) {
    return NumberCellText(get_stn_logical_no(get_sys_ext_ctrl_asc_stn(contact)));
}

QStringList typeNames() {
    QStringList names;
    for (const char* name : kTypeNames())
        names << QString::fromLatin1(name);
    return names;
}

} // namespace

TF04_06::TF04_06()
    : ProgrammingScreen({.formName = QStringLiteral("F04_06"),
                         .caption = QStringLiteral("External Control Contact"),
                         .pgmText = QStringLiteral("(PGM168)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = {},
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral("External Control Contact (PGM168)"));
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid1"), 3, 2);
    m_grid->setFixed(1, 1);
    const int widths[] = {75, 108, 101};
    for (int col = ContactNumberCol; col <= ContactValueCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(kContactRowHeight);
    body()->addStretch(1);
    m_types = add<ComboBox>(nullptr, QStringLiteral("ComboBox5"), ComboBox::DropDownList);
    m_dropDown = std::make_unique<GridDropDown>(m_grid, m_types, GridDropDown::CurrentCell);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    onCreate([this] { FormCreate(); });
}

TF04_06::~TF04_06() = default;

// Scroll bars both ways, shown when the rows or columns do not fit.
void TF04_06::FormCreate() {
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The grid is exactly as high as its rows, and the window 90 pixels higher.
void TF04_06::fillFixed() {
    const int rows = NO_OF_EXT_CTRL() + 1;
    m_grid->setRowCount(rows);
    const int height = (kContactRowHeight + 1) * rows + 5;
    m_grid->setFixedHeight(height);
    setBounds(left(), top(), 330, height + 90);
    const char* const heads[] = {"Contact Num", "Contact", "Assigned Value"};
    for (int col = ContactNumberCol; col <= ContactValueCol; ++col)
        m_grid->setCell(col, 0, QString::fromLatin1(heads[col]));
    fitHeadingRow(m_grid);
    for (int row = 1; row < rows; ++row)
        m_grid->setCell(ContactNumberCol, row, QString::number(row));
    m_types->setItems(typeNames());
    m_dropDown->hide();
    // The current cell leaves the first type cell, so that a first click on it opens the list.
    m_grid->setCurrentCell(ContactValueCol, 1);
}

void TF04_06::StringGrid1SelectCell(int col, int row, bool&) {
    if (col == ContactTypeCol) {
        m_grid->setEditing(false);
        if (m_grid->cell(ContactTypeCol, row) != kLbcName)
            m_grid->setCell(ContactValueCol, row, QString());
        m_dropDown->open(col, row);
    } else {
        // Only an LBC contact takes a station number.
        m_grid->setEditing(col == ContactValueCol && m_grid->cell(ContactTypeCol, row) == kLbcName);
    }
}

bool TF04_06::ReadDbImage() {
    const QStringList names = typeNames();
    m_shown.assign(size_t(NO_OF_EXT_CTRL()), {});
    for (int contact = 0; contact < NO_OF_EXT_CTRL(); ++contact) {
        const int row = contact + 1;
        m_grid->setCell(ContactTypeCol, row, QString());
        m_grid->setCell(ContactValueCol, row, QString());
        const int type = get_sys_ext_ctrl_attribute(contact);
        if (type >= names.size()) continue;
        m_grid->setCell(ContactTypeCol, row, names[type]);
        m_grid->setCell(ContactValueCol, row, contactStationText(contact));
        m_shown[size_t(contact)] = {contactStationText(contact), get_sys_ext_ctrl_asc_stn(contact)};
    }
    // The current cell takes a number as if chosen now: a click on it selects nothing new.
    if (m_grid->col() == ContactValueCol) {
        bool canSelect = true;
        StringGrid1SelectCell(ContactValueCol, m_grid->row(), canSelect);
    }
    return true;
}

// Row by row; a refused row keeps its contact and the next rows are still written.
bool TF04_06::WriteDbImage() {
    const QStringList names = typeNames();
    for (int contact = 0; contact < NO_OF_EXT_CTRL(); ++contact) {
        const int row = contact + 1;
        const int type = int(names.indexOf(m_grid->cell(ContactTypeCol, row)));
        // A row that names no type (a stored type the edition does not list, shown blank) is
        // refused and stays as stored until a type is chosen for it.
        if (type < 0) {
            refuseCell(m_grid, ContactTypeCol, row, kContactError, {}, false);
            continue;
        }
        if (type == kLbcContact) {
            writeLbc(contact, row);
            continue;
        }
        set_sys_ext_ctrl_attribute(contact, uint8_t(type));
        set_sys_ext_ctrl_asc_stn(contact, 0);
        // The station it no longer keeps shows no more.
        m_grid->setCell(ContactValueCol, row, contactStationText(contact));
    }
    m_grid->setCurrentCell(ContactValueCol, m_grid->rowCount() - 1);
    return true;
}

// The number must name a station; the stored LBC station typed again writes nothing.
bool TF04_06::writeLbc(int contact, int row) {
    const QString text = m_grid->cell(ContactValueCol, row);
    // A number the user has not typed over that still shows the station Refresh filled the LBC
    // row with keeps it, though another window has renumbered the station since; a port without
    // a number is refused as a typed "FFFF" is.
    const uint16_t stored = get_sys_ext_ctrl_asc_stn(contact);
    if (!text.isEmpty() && !m_grid->typedIn(ContactValueCol, row) &&
        get_sys_ext_ctrl_attribute(contact) == kLbcContact &&
        m_shown[size_t(contact)].stillShown(text, stored) && NamedStation(stored))
        return true;
    const int port = StationPortOf(text);
    if (!port) {
        refuseCell(m_grid, ContactValueCol, row, kLbcError, {}, false);
        return false;
    }
    const bool sameStation =
        stored == port || text_to_number_code(text.toStdString()) == get_stn_logical_no(stored);
    if (get_sys_ext_ctrl_attribute(contact) == kLbcContact && sameStation) return true;
    set_sys_ext_ctrl_attribute(contact, kLbcContact);
    set_sys_ext_ctrl_asc_stn(contact, uint16_t(port));
    return true;
}

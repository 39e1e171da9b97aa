#include "screens/groups_routing/U07_03.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/lcrTable.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"

#include <QHBoxLayout>

#include <optional>
#include <string>

namespace {

enum DmtColumn {
    DmtIndexCol,
    DmtDigitsCol,
    RemovalPositionCol,
    RemovalCountCol,
    AddPositionCol,
    CoGroupCol,
    AltIndexCol,
    kDmtColumns
};

constexpr int kDmtEntries = 100;
constexpr int kAddDigits = 25;
constexpr int kAddDigitBytes = 13;
// A field filled to its last nibble holds one digit more than a text may: shown whole, it is
// refused as too long until the user replaces it.
constexpr int kStoredAddDigits = 2 * kAddDigitBytes;
constexpr uint8_t kDmtNone = 255;
const char kPauseSet[] = "PDF*#";

// The CO group word is the group number moved past the CO line numbers.
int coGroupBase() { return NO_OF_COLS() + 1; }

QString addDigitsText(int entry) {
    return QString::fromStdString(
        pause_digit_string_to_text(digitBytes(get_tbl_lcr_dmt_digits(entry)), kStoredAddDigits));
}

// Every edition refuses a character outside the pause set, the older KAZU form too, which would
// otherwise drop it and what follows it behind "Update OK".
bool addDigitsAccepted(const std::string& text) {
    if (text.size() > size_t(kAddDigits)) return false;
    // An empty cell clears the digits.
    if (text.empty()) return true;
    return IsDigitsOrInSet(text.data(), int(text.size()), kPauseSet, int(sizeof kPauseSet - 1));
}

} // namespace

TF07_03::TF07_03()
    : ProgrammingScreen({.formName = QStringLiteral("F07_03"),
                         .caption = QStringLiteral("Digit Modification Table"),
                         .pgmText = QStringLiteral("(PGM222)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(511, 400),
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Digit Modification Table (PGM222)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), int(kDmtColumns), kDmtEntries);
    m_grid->setFixed(0, 0);
    // Every column in view, its heading whole.
    const int widths[kDmtColumns] = {32, 166, 50, 74, 50, 46, 58};
    for (int col = 0; col < kDmtColumns; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "Index"},
                       {"Panel3", "Add Digits ( Max 25 Digits )\nInclude ( '*','#', 'D','P','F' )"},
                       {"Panel4", "Removal\nPosition"},
                       {"Panel5", "Num of digits\nto be removed"},
                       {"Panel6", "Add\nPosition"},
                       {"Panel7", "CO\nGroup"},
                       {"Panel8", "Alternative\n DMT Index"}});
    // The ranges and notes under the headings.
    auto* notes = new QHBoxLayout;
    notes->setContentsMargins(0, 0, 0, 0);
    notes->setSpacing(0);
    const struct {
        const char* name;
        const char* caption;
    } kNotes[] = {{"Label1", ""},       {"Label2", "D:Tone Detect, P:Pause  \nF: Billing  Station"},
                  {"Label3", "1 ~ 12"}, {"Label4", "0 ~ 12"},
                  {"Label5", "1 ~ 13"}, {"Label_COGrp", ""},
                  {"Label6", "0 ~ 99"}};
    for (int col = 0; col < kDmtColumns; ++col) {
        auto* label = add<Label>(notes, QString::fromLatin1(kNotes[col].name),
                                 QString::fromLatin1(kNotes[col].caption));
        label->setFixedWidth(widths[col]);
        label->setAlignment(Qt::AlignCenter);
    }
    notes->addStretch(1);
    body()->addLayout(notes);
    body()->addWidget(m_grid, 1);
    onCreate([this] { FormCreate(); });
}

void TF07_03::FormCreate() {
    component<Label>(QStringLiteral("Label_COGrp"))
        ->setCaption(QStringLiteral("1 ~ %1").arg(kLcrDmtHighestCoGroup()));
}

bool TF07_03::ReadDbImage() {
    m_grid->setRowCount(kDmtEntries);
    for (int entry = 0; entry < kDmtEntries; ++entry)
        for (int col = 0; col < kDmtColumns; ++col)
            m_grid->setCell(col, entry, storedCell(col, entry));
    return true;
}

// What a cell shows for the entry as stored now.
QString TF07_03::storedCell(int col, int entry) {
    switch (col) {
    case DmtIndexCol:
        return QString::number(entry);
    case DmtDigitsCol:
        return addDigitsText(entry);
    case RemovalPositionCol:
        return QString::number(get_tbl_lcr_dmt_removal_position(entry));
    case RemovalCountCol:
        return QString::number(get_tbl_lcr_dmt_removal_count(entry));
    case AddPositionCol:
        return QString::number(get_tbl_lcr_dmt_add_position(entry));
    case CoGroupCol: {
        const uint16_t coGroup = get_tbl_lcr_dmt_co_group(entry);
        return coGroup == kDmtNone ? QString() : QString::number(int(coGroup) - coGroupBase());
    }
    case AltIndexCol: {
        const uint8_t alternative = get_tbl_lcr_dmt_alt_index(entry);
        return alternative == kDmtNone ? QString() : QString::number(alternative);
    }
    default:
        return {};
    }
}

bool TF07_03::WriteDbImage() {
    for (int row = 0; row < m_grid->rowCount(); ++row)
        writeEntry(row);
    return true;
}

// Each cell of the row in column order; a refused cell leaves its field and the next is taken.
// What a written cell shows afterwards is what is stored.
void TF07_03::writeEntry(int entry) {
    // The index stores nothing: a text typed over it is refused.
    if (DecimalValue(m_grid->cell(DmtIndexCol, entry)) != entry)
        refuseCell(m_grid, DmtIndexCol, entry, QStringLiteral("Index Error"));
    const std::string digits = m_grid->cell(DmtDigitsCol, entry).toUpper().toStdString();
    // Untouched digits keep their bytes, the ones after their end included, but a cell that shows
    // nothing over bytes after a zero is refused; a cell the user emptied clears them.
    const bool changed = QString::fromStdString(digits) != addDigitsText(entry) ||
                         userEmptied(m_grid, DmtDigitsCol, entry);
    if (!addDigitsAccepted(digits) ||
        (!changed &&
         ShownBlankOverDigits(QString::fromStdString(digits), get_tbl_lcr_dmt_digits(entry)))) {
        refuseCell(m_grid, DmtDigitsCol, entry, QStringLiteral("Add Digits range error"));
    } else {
        if (changed) {
            std::string bytes(kAddDigitBytes, '\0');
            text_to_pause_digit_string(
                digits, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()}, kAddDigits);
            set_tbl_lcr_dmt_digits(entry, bytes);
        }
        m_grid->setCell(DmtDigitsCol, entry, storedCell(DmtDigitsCol, entry));
    }

    // An empty cell leaves these three as they are and shows them again, still checked.
    const struct {
        DmtColumn col;
        int min;
        int max;
        const char* error;
        uint8_t (*get)(int);
        bool (*set)(int, uint8_t);
    } kBytes[] = {
        {RemovalPositionCol, 1, 12, "Removal Position range error",
         get_tbl_lcr_dmt_removal_position, set_tbl_lcr_dmt_removal_position},
        {RemovalCountCol, 0, 12, "Number of digits to be removed range error",
         get_tbl_lcr_dmt_removal_count, set_tbl_lcr_dmt_removal_count},
        {AddPositionCol, 1, 13, "Add Posistion range error", get_tbl_lcr_dmt_add_position,
         set_tbl_lcr_dmt_add_position},
    };
    for (const auto& field : kBytes) {
        const auto [text, kept] = keptWhenEmpty(m_grid, field.col, entry,
                                                [&] { return QString::number(field.get(entry)); });
        const std::optional<int> value = DecimalValue(text);
        if (!value || *value < field.min || *value > field.max) {
            refuseCell(m_grid, field.col, entry, QString::fromLatin1(field.error));
        } else if (!kept) {
            field.set(entry, uint8_t(*value));
            m_grid->setCell(field.col, entry, storedCell(field.col, entry));
        }
    }

    // An empty CO group or alternative index stores none. A group whose word would be the "none"
    // marker (54 in the RIZO edition) cannot be stored.
    const QString group = m_grid->cell(CoGroupCol, entry);
    const std::optional<int> groupNumber = DecimalValue(group);
    if (group.isEmpty()) {
        set_tbl_lcr_dmt_co_group(entry, kDmtNone);
    } else if (!groupNumber || *groupNumber < 1 || *groupNumber > kLcrDmtHighestCoGroup() ||
               *groupNumber + coGroupBase() == kDmtNone) {
        refuseCell(m_grid, CoGroupCol, entry, QStringLiteral("CO Group range error"));
    } else {
        set_tbl_lcr_dmt_co_group(entry, uint16_t(*groupNumber + coGroupBase()));
        m_grid->setCell(CoGroupCol, entry, storedCell(CoGroupCol, entry));
    }

    const QString alternative = m_grid->cell(AltIndexCol, entry);
    const std::optional<int> index = DecimalValue(alternative);
    if (alternative.isEmpty()) {
        set_tbl_lcr_dmt_alt_index(entry, kDmtNone);
    } else if (!index || *index > 99) {
        refuseCell(m_grid, AltIndexCol, entry, QStringLiteral("Alternative DMT Index range error"));
    } else {
        set_tbl_lcr_dmt_alt_index(entry, uint8_t(*index));
        m_grid->setCell(AltIndexCol, entry, storedCell(AltIndexCol, entry));
    }
}

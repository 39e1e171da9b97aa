#include "screens/groups_routing/U07_08.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/extensionTables.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"
#include "shell/repeatedRows.h"

#include <optional>
#include <string>
#include <vector>

namespace {

enum AuthCodeColumn { AuthIndexCol, AuthCodeCol, AuthDayCol, AuthNightCol };

constexpr int kMaxCodeDigits = 11;
constexpr int kFiveDigits = 5;

bool fiveDigitCodes() { return get_sys_5dgt_auth_code_usage() != 0; }

// The code of row n as its cell shows it: every digit stored, so that a code longer than the
// store takes shows whole and is refused until the user replaces it.
QString authCodeText(int n) {
    const std::string bytes = get_tbl_author_code(n);
    return QString::fromStdString(digit_string_to_text(digitBytes(bytes), int(bytes.size()) * 2));
}

bool hasOwnCos(int code) { return code > NO_OF_STNS(); }

// The day or night COS a code's row shows: its station's, or its own above the stations.
QString cosText(int code, bool day) {
    if (!hasOwnCos(code))
        return QString::number(day ? get_stn_day_cos(code) : get_stn_night_cos(code));
    const int k = code - NO_OF_STNS();
    return QString::number(day ? stored_tbl_ext_author_day_cos(k)
                                : stored_tbl_ext_author_nite_cos(k));
}

} // namespace

TF07_08::TF07_08()
    : ProgrammingScreen({.formName = QStringLiteral("F07_08"),
                         .caption = QStringLiteral("Authorization Code Table"),
                         .pgmText = QStringLiteral("(PGM227)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(399, 392),
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("ToolButton4"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Authorization Code Table (PGM227)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 4, 0);
    m_grid->setFixed(1, 0);
    const int widths[] = {40, 150, 80, 80};
    for (int col = AuthIndexCol; col <= AuthNightCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setEditing(true);
    addColumnHeadings(
        this, body(), m_grid,
        {{"Panel2", "Idx"}, {"Panel3", "Code"}, {"Panel4", "Day COS"}, {"Panel5", "Night COS"}});
    auto* label = add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("( 3 -11 Digits )"));
    // The note stands in the code's heading, after its caption.
    auto* codeHeading = component<Panel>(QStringLiteral("Panel3"));
    codeHeading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setParent(codeHeading);
    label->move(42, 3);
    body()->addWidget(m_grid, 1);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    keepUntouched(m_grid, [](StringGrid* grid) { fillCells(grid); });
}

// The store and so the layout follow the flag as the screen is shown.
void TF07_08::fillFixed() {
    if (fiveDigitCodes()) {
        component<Panel>(QStringLiteral("Panel4"))->setVisible(false);
        component<Panel>(QStringLiteral("Panel5"))->setVisible(false);
        component<Label>(QStringLiteral("Label1"))->setCaption(QStringLiteral("   (5 Digits)"));
        m_grid->setColCount(2);
        setBounds(left(), top(), 300, height());
    }
    m_grid->setRowCount(activeProfile().noOfAuthCodes);
}

// A station's code takes its station's COS, so only its code can be chosen; so too before the
// first Refresh, while the index column is empty.
void TF07_08::StringGrid1SelectCell(int col, int row, bool& canSelect) {
    const std::optional<int> code = DecimalValue(m_grid->cell(AuthIndexCol, row));
    if (!code || !hasOwnCos(*code)) canSelect = col == AuthCodeCol;
}

bool TF07_08::ReadDbImage() {
    fillCells(m_grid);
    m_grid->setCol(AuthCodeCol);
    return true;
}

// The 5-digit layout has no COS columns: their cells take nothing.
void TF07_08::fillCells(StringGrid* grid) {
    for (int n = 1; n <= grid->rowCount(); ++n) {
        const int row = n - 1;
        grid->setCell(AuthIndexCol, row, QString::number(n));
        grid->setCell(AuthCodeCol, row, authCodeText(n));
        grid->setCell(AuthDayCol, row, cosText(n, true));
        grid->setCell(AuthNightCol, row, cosText(n, false));
    }
}

bool TF07_08::WriteDbImage() {
    const bool fiveDigits = fiveDigitCodes();
    const std::vector<bool> repeats = repeatedCodes();
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // A station's code shows its station's COS, which this screen does not write: its cells
        // take no typing and show the station's COS as it is now, whatever reached them.
        if (m_grid->colCount() > AuthNightCol && !hasOwnCos(row + 1)) {
            m_grid->setCell(AuthDayCol, row, cosText(row + 1, true));
            m_grid->setCell(AuthNightCol, row, cosText(row + 1, false));
        }
        const int length = int(m_grid->cell(AuthCodeCol, row).size());
        if (fiveDigits && length != 0 && length != kFiveDigits) {
            refuseCell(m_grid, AuthCodeCol, row, QStringLiteral("Digit range error"));
            continue;
        }
        if (length != 0 && (length < 3 || length > kMaxCodeDigits)) {
            refuseCell(m_grid, AuthCodeCol, row, QStringLiteral("Digit range error"));
        } else if (repeats[size_t(row)]) {
            // A repeat writes nothing of its row, its COS neither; it stays in its cell, so that
            // the next Update refuses it again.
            refuseCell(m_grid, AuthCodeCol, row, QStringLiteral("Duplication error"));
            continue;
        } else {
            writeCode(row, fiveDigits);
        }
        // The 5-digit layout has no COS columns.
        if (m_grid->colCount() > AuthNightCol && hasOwnCos(row + 1)) writeOwnCos(row + 1);
    }
    return true;
}

// The rows whose code another row shows as well, a code left as stored counting with the rest.
std::vector<bool> TF07_08::repeatedCodes() const {
    std::vector<ListedKey> codes;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        codes.push_back({m_grid->cell(AuthCodeCol, row), untouched(m_grid, AuthCodeCol, row)});
    return RepeatedRows(codes);
}

// A code that shows what is stored is not written again: the 5-digit store would refuse it as a
// repeat of itself, and an entry shown cut keeps its bytes.
void TF07_08::writeCode(int row, bool fiveDigits) {
    const int n = row + 1;
    const QString text = m_grid->cell(AuthCodeCol, row);
    const std::string chars = text.toStdString();
    if (!chars.empty() && !(fiveDigits ? IsDialBuffer(chars.data(), int(chars.size()))
                                       : IsDigitBuffer(chars.data(), int(chars.size())))) {
        refuseCell(m_grid, AuthCodeCol, row, QStringLiteral("Digit error"));
        return;
    }
    if (untouched(m_grid, AuthCodeCol, row)) {
        // A blank cell over stored digits (a zero first digit hides the rest) names no code.
        if (ShownBlankOverDigits(text, get_tbl_author_code(n)))
            refuseCell(m_grid, AuthCodeCol, row, QStringLiteral("Digit error"));
        return;
    }
    std::string bytes(get_tbl_author_code(n).size(), '\0');
    text_to_digit_string(chars, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                         int(chars.size()));
    // The 5-digit store refuses a code another entry holds.
    if (!set_tbl_author_code(n, bytes))
        refuseCell(m_grid, AuthCodeCol, row, QStringLiteral("Duplication error"));
}

void TF07_08::writeOwnCos(int code) {
    const int row = code - 1;
    const int k = code - NO_OF_STNS();
    const int maxCos = kExtAuthorCosMax();
    struct Cos {
        int col;
        const char* dataError;
        const char* rangeError;
        uint8_t (*get)(int);
        void (*set)(int, uint8_t);
    } const columns[] = {
        {AuthDayCol, "Day COS Data error", "Day COS range error", stored_tbl_ext_author_day_cos,
         set_tbl_ext_author_day_cos},
        {AuthNightCol, "Night COS Data error", "Night COS range error",
         stored_tbl_ext_author_nite_cos, set_tbl_ext_author_nite_cos},
    };
    for (const Cos& cos : columns) {
        const std::optional<int> value = DecimalValue(m_grid->cell(cos.col, row));
        if (!value) {
            refuseCell(m_grid, cos.col, row, QString::fromLatin1(cos.dataError));
        } else if (*value > maxCos) {
            refuseCell(m_grid, cos.col, row, QString::fromLatin1(cos.rangeError));
        } else {
            cos.set(k, uint8_t(*value));
            // The cell shows the class as stored: "07" typed shows 7.
            m_grid->setCell(cos.col, row, QString::number(cos.get(k)));
        }
    }
}

#include "screens/co_isdn/U06_03.h"

#include "dbimage/buildProfile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"

#include <climits>
#include <optional>
#include <string>

namespace {

enum MsnColumn { MsnIndexCol, MsnRangeCol, MsnDidCol, MsnSubCol, MsnCol };

constexpr int kMsnTableEntries = 250;
constexpr DialDigitField kMsnNumber{10, 20};
constexpr int kCellLength = 20; // the longest DID index or sub number text taken
constexpr uint16_t kNoDidIndex = 0xFFFF;
constexpr uint16_t kNoCoLine = 0xFFFF;
constexpr uint8_t kNoSubNumber = 255;
constexpr int kMaxDidIndex = 999;
constexpr int kMaxSubNumber = 9;

const QString kMsnCoRangeError = QStringLiteral("CO range error");
const QString kDidError = QStringLiteral("DID Table range error");
const QString kSubError = QStringLiteral("Sub Number range error");

// What each cell shows of its entry.
QString msnRangeText(int entry) {
    const uint16_t start = get_tbl_msn_co_range_start(entry);
    if (start == 0 || start == kNoCoLine) return {};
    return QString::asprintf("%03d-%03d", start, get_tbl_msn_co_range_end(entry));
}

QString didText(int entry) {
    const uint16_t index = get_tbl_msn_did_index(entry);
    return index == kNoDidIndex ? QString() : QString::number(index);
}

// A sub number out of 0..9 shows as stored, for Update to refuse and the user to clear.
QString subText(int entry) {
    const uint8_t sub = get_tbl_msn_sub_number(entry);
    return sub == kNoSubNumber ? QString() : QString::number(sub);
}

QString msnText(int entry) { return DialDigitsText(get_tbl_msn_number(entry), kMsnNumber); }

void fillCells(StringGrid* grid) {
    for (int entry = 0; entry < kMsnTableEntries; ++entry) {
        grid->setCell(MsnRangeCol, entry, msnRangeText(entry));
        grid->setCell(MsnDidCol, entry, didText(entry));
        grid->setCell(MsnSubCol, entry, subText(entry));
        grid->setCell(MsnCol, entry, msnText(entry));
    }
}

// A number cell of digits only, as a value; nothing for any other text. Longer digit texts than
// an int holds read as a value above every limit.
std::optional<int> cellNumber(const QString& text) {
    if (!IsDigitText(text.toStdString())) return std::nullopt;
    return DecimalValue(text).value_or(INT_MAX);
}

struct MsnCoRange {
    int start = 0;
    int end = 0;
};

// The start and end of a range cell, each read whole on its side of the hyphen, so that a stored
// line of four digits or more is read as the cell shows it; both 0 when both parts are blank. A
// part that is blank while the other is not, or that is no whole number (a half-filled mask),
// gives nothing: the user's half of a range is refused rather than cleared.
std::optional<MsnCoRange> rangeOf(const QString& text) {
    const qsizetype dash = text.indexOf(QLatin1Char('-'), 1);
    const QString start = dash < 0 ? text : text.left(dash);
    const QString end = dash < 0 ? QString() : text.mid(dash + 1);
    const bool noStart = start.trimmed().isEmpty();
    const bool noEnd = end.trimmed().isEmpty();
    if (noStart && noEnd) return MsnCoRange{};
    if (noStart || noEnd) return std::nullopt;
    const std::optional<int> s = tryStrToInt(start);
    const std::optional<int> e = tryStrToInt(end);
    if (!s || !e) return std::nullopt;
    return MsnCoRange{*s, *e};
}

} // namespace

TF06_03::TF06_03()
    : ProgrammingScreen({.formName = QStringLiteral("F06_03"),
                         .caption = QStringLiteral("MSN Table"),
                         .pgmText = QStringLiteral("(PGM202)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(503, 364),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("ToolButton4"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    updateButton()->setCaption(QStringLiteral("Update"));
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("MSN Table (PGM202)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 5, kMsnTableEntries);
    m_grid->setFixed(1, 0);
    const int widths[] = {37, 89, 118, 71, 154};
    for (int col = MsnIndexCol; col <= MsnCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "Index"},
                       {"Panel3", "CO Line Range"},
                       {"Panel4", "Index of Flexible\nDID Table ( 0-999 )"},
                       {"Panel5", "Sub Number\n ( 0-9 )"},
                       {"Panel6", "MSN Number\nMax 20 Digits ( include '*' , '#' )"}});
    body()->addWidget(m_grid, 1);
    m_mask = add<MaskEdit>(nullptr, QStringLiteral("MaskEdit1"));
    m_mask->setEditMask(QStringLiteral("###-###;1;"));
    m_mask->setMaxLength(7);
    m_mask->hide();

    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
    m_mask->onChange([this] { MaskEdit1Change(); });
    m_mask->onExit([this] { MaskEdit1Exit(); });
    keepUntouched(m_grid, fillCells);
}

void TF06_03::StringGrid1SelectCell(int col, int row, bool&) {
    if (col != MsnRangeCol) return;
    m_maskCol = col;
    m_maskRow = row;
    const QRect rect = m_grid->cellRect(col, row);
    m_mask->setGeometry(m_grid->x() + rect.x(), m_grid->y() + rect.y(), rect.width(),
                        rect.height());
    m_placing = true;
    // A range the mask cannot hold (a line of four digits) opens it blank rather than cut.
    m_mask->setText(m_grid->cell(col, row));
    if (m_mask->maskText() != m_grid->cell(col, row)) m_mask->setText(QString());
    m_placing = false;
    m_mask->show();
    m_mask->raise();
    m_mask->setFocus(Qt::OtherFocusReason);
}

void TF06_03::MaskEdit1Change() {
    if (!m_placing && m_maskRow >= 0) m_grid->setCell(m_maskCol, m_maskRow, m_mask->maskText());
}

void TF06_03::MaskEdit1Exit() { m_mask->hide(); }

bool TF06_03::ReadDbImage() {
    // A masked edit left open would write its old text into the cell it covers.
    m_mask->hide();
    m_maskRow = -1;
    m_grid->setRowCount(kMsnTableEntries);
    for (int entry = 0; entry < kMsnTableEntries; ++entry)
        m_grid->setCell(MsnIndexCol, entry, QString::number(entry));
    fillCells(m_grid);
    m_grid->setCol(MsnDidCol);
    m_grid->setFocus();
    return true;
}

// Every cell is checked; a cell left as shown keeps the bytes of its field.
bool TF06_03::WriteDbImage() {
    for (int entry = 0; entry < kMsnTableEntries; ++entry) {
        writeRange(entry);
        writeNumberCell(entry, MsnDidCol);
        writeNumberCell(entry, MsnSubCol);
        writeMsnNumber(entry);
    }
    return true;
}

void TF06_03::refuseEntry(int entry, int col, const QString& error) {
    refuseCell(m_grid, col, entry, QStringLiteral("MSN IDX %1 : %2").arg(entry).arg(error));
}

// Both ends 0 clear the range; one end 0, a part that is no number, an end outside the CO lines
// or a start after the end keep the stored range. A bad start is reported once more when the
// end is tested against it.
void TF06_03::writeRange(int entry) {
    const QString text = m_grid->cell(MsnRangeCol, entry);
    const std::optional<MsnCoRange> range = text.isEmpty() ? MsnCoRange{} : rangeOf(text);
    if (!range) {
        refuseEntry(entry, MsnRangeCol, kMsnCoRangeError);
        return;
    }
    const auto isCoLine = [](int n) { return n >= 1 && n <= NO_OF_COLS(); };
    if (range->start != 0 || range->end != 0) {
        if (range->start == 0 || range->end == 0) {
            refuseEntry(entry, MsnRangeCol, kMsnCoRangeError);
            return;
        }
        const bool startRefused = !isCoLine(range->start);
        if (startRefused) refuseEntry(entry, MsnRangeCol, kMsnCoRangeError);
        if (!isCoLine(range->end) || startRefused || range->start > range->end) {
            refuseEntry(entry, MsnRangeCol, kMsnCoRangeError);
            return;
        }
    }
    if (untouched(m_grid, MsnRangeCol, entry)) return;
    set_tbl_msn_co_range_start(entry, uint16_t(range->start));
    set_tbl_msn_co_range_end(entry, uint16_t(range->end));
    // A cleared range shows empty, as Refresh shows it.
    m_grid->setCell(MsnRangeCol, entry, msnRangeText(entry));
}

// The DID table index (0..999, empty for none) or the sub number (0..9, empty for none). A cell
// left as shown keeps its byte, also a stored value the cell cannot show.
void TF06_03::writeNumberCell(int entry, int col) {
    const bool did = col == MsnDidCol;
    const QString text = m_grid->cell(col, entry);
    int value = did ? kNoDidIndex : kNoSubNumber;
    if (!text.isEmpty()) {
        const std::optional<int> n = text.size() <= kCellLength ? cellNumber(text) : std::nullopt;
        if (!n || *n > (did ? kMaxDidIndex : kMaxSubNumber)) {
            refuseEntry(entry, col, did ? kDidError : kSubError);
            return;
        }
        value = *n;
    }
    if (untouched(m_grid, col, entry)) return;
    if (did)
        set_tbl_msn_did_index(entry, uint16_t(value));
    else
        set_tbl_msn_sub_number(entry, uint8_t(value));
}

void TF06_03::writeMsnNumber(int entry) {
    const QString text = m_grid->cell(MsnCol, entry);
    if (text.size() > kMsnNumber.digits) {
        refuseEntry(entry, MsnCol, QStringLiteral("MSN Number range error"));
        return;
    }
    const std::string digits = text.toStdString();
    if (!IsDialBuffer(digits.data(), int(digits.size()))) {
        refuseEntry(entry, MsnCol, QStringLiteral("MSN Number Digit error"));
        return;
    }
    // An untouched number keeps its bytes, the ones after its end mark included, but one shown
    // blank over them is refused; a cell the user emptied clears them.
    if (untouched(m_grid, MsnCol, entry)) {
        if (ShownBlankOverDigits(text, get_tbl_msn_number(entry)))
            refuseEntry(entry, MsnCol, QStringLiteral("MSN Number Digit error"));
        return;
    }
    set_tbl_msn_number(entry, DialDigitsBytes(text, kMsnNumber));
}

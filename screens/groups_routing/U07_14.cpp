#include "screens/groups_routing/U07_14.h"

#include "dbimage/digitCodec.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"

#include <QVBoxLayout>

#include <cstdint>
#include <string>

namespace {

enum VoiceMailDialColumn { LabelCol, VoiceMailPrefixCol, SuffixCol };

constexpr int kVoiceMailDialRows = 9;
constexpr int kDisconnectRow = 8; // its entry has no suffix
constexpr int kVoiceMailMaxDigits = 12;
constexpr int kStringBytes = 7;

const char* const kSituations[kVoiceMailDialRows] = {
    "Voice Mail 1(Put)",       "Voice Mail 2(Get)", "Voice Mail 3(Busy)", "Voice Mail 4(No Answer)",
    "Voice Mail 5(Error)",     "Voice Mail 6(DND)", "Voice Mail 7",       "Voice Mail 8",
    "Voice Mail 9(Disconnect)"};

// Every digit stored, also past the twelve a string may hold: Update refuses a longer one.
QString voiceMailDigitsText(const std::string& bytes) {
    return QString::fromStdString(pause_digit_string_to_text(digitBytes(bytes), 2 * kStringBytes));
}

std::string digitsBytes(const QString& text) {
    std::string bytes(kStringBytes, '\0');
    text_to_pause_digit_string(text.toStdString(),
                               {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                               kVoiceMailMaxDigits);
    return bytes;
}

// Digits and the characters "PDF*#".
bool isDialString(const QString& text) {
    for (const QChar c : text)
        if ((c < u'0' || c > u'9') && !QStringLiteral("PDF*#").contains(c)) return false;
    return true;
}

} // namespace

TF07_14::TF07_14()
    : ProgrammingScreen({.formName = QStringLiteral("F07_14"),
                         .caption = QStringLiteral("Vocie Mail Dialing Table"),
                         .pgmText = QStringLiteral("(PGM234)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(394, 335),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Voice Mail Dialing Table (PGM234)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 3, kVoiceMailDialRows);
    m_grid->setFixed(1, 0);
    // Wide enough for the longest situation label.
    m_grid->setColWidth(LabelCol, 160);
    m_grid->setColWidth(VoiceMailPrefixCol, 110);
    m_grid->setColWidth(SuffixCol, 108);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    // The nine rows fit the form's height, beside a comment of two lines: no scroll bars.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel2", "Index"}, {"Panel3", "Prefix"}, {"Panel4", "Suffix"}});
    body()->addWidget(m_grid, 1);
    body()->addWidget(add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Comment")));
    auto* memo = add<Memo>(body(), QStringLiteral("Memo1"));
    memo->setLines(
        {" Max 12 Digits ( Include * , # , P , D , F )", " P : Pause , D : DND , F : Flash"});
    memo->setFixedHeight(40);
    memo->setEnabled(false);
    onCreate([this] { FormCreate(); });
    keepUntouched(m_grid, [](StringGrid* grid) { fillCells(grid); });
    // The disconnect situation has no suffix: its cell takes no typing.
    m_grid->setTakesTyping(
        [](int col, int row) { return col != SuffixCol || row != kDisconnectRow; });
}

void TF07_14::FormCreate() {
    for (int row = 0; row < kVoiceMailDialRows; ++row)
        m_grid->setCell(LabelCol, row, QString::fromLatin1(kSituations[row]));
    m_grid->setCell(SuffixCol, kDisconnectRow, QStringLiteral("( Not Used )"));
}

bool TF07_14::ReadDbImage() {
    fillCells(m_grid);
    return true;
}

void TF07_14::fillCells(StringGrid* grid) {
    for (int row = 0; row < kVoiceMailDialRows; ++row) {
        grid->setCell(VoiceMailPrefixCol, row,
                      voiceMailDigitsText(get_tbl_vm_outpulse_prefix(row + 1)));
        if (row != kDisconnectRow)
            grid->setCell(SuffixCol, row, voiceMailDigitsText(get_tbl_vm_outpulse_suffix(row + 1)));
    }
}

// A string is written unless its cell shows what is stored, so an untouched one keeps its bytes,
// though it is checked all the same (one shown blank over stored digits is refused); an emptied
// cell clears it, lower case is taken as upper case and shows so.
void TF07_14::writeDigits(int entry, int col, const char* what) {
    const int row = entry - 1;
    const QString text = m_grid->cell(col, row).toUpper();
    const QString part = QString::fromLatin1(what);
    if (text.size() > kVoiceMailMaxDigits) {
        refuseCell(m_grid, col, row, part + QStringLiteral(" digit range error"));
        return;
    }
    if (!isDialString(text)) {
        refuseCell(m_grid, col, row, part + QStringLiteral(" digit error"));
        return;
    }
    if (untouched(m_grid, col, row)) {
        const std::string stored = col == VoiceMailPrefixCol ? get_tbl_vm_outpulse_prefix(entry)
                                                             : get_tbl_vm_outpulse_suffix(entry);
        if (ShownBlankOverDigits(text, stored))
            refuseCell(m_grid, col, row, part + QStringLiteral(" digit error"));
        return;
    }
    const std::string bytes = digitsBytes(text);
    if (col == VoiceMailPrefixCol)
        set_tbl_vm_outpulse_prefix(entry, bytes);
    else
        set_tbl_vm_outpulse_suffix(entry, bytes);
    m_grid->setCell(col, row, text);
}

bool TF07_14::WriteDbImage() {
    for (int row = 0; row < m_grid->rowCount() && row < kVoiceMailDialRows; ++row) {
        writeDigits(row + 1, VoiceMailPrefixCol, "Prefix");
        if (row != kDisconnectRow) writeDigits(row + 1, SuffixCol, "Suffix");
    }
    return true;
}

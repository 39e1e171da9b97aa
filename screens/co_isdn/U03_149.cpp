/*
 * Builds and runs the AC15 CO line attributes screen, a grid with one row per CO line showing the
 * line number, its delay dial flag and its preset pause timer. fillFixed sizes the grid to
 * NO_OF_COLS rows and numbers them. ReadDbImage fills the two editable columns from the line
 * records. WriteDbImage writes every row back, refusing bad cells one by one without stopping.
 * Delay dial cells are edited through a drop-down list that StringGrid1SelectCell opens only on
 * that column.
 */
#include "screens/co_isdn/U03_149.h"

#include "dbimage/buildProfile.h"
#include "dbimage/coLineRecord.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/messageLog.h"
#include "shell/onOffCell.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

enum Ac15Column { Ac15LineCol, Ac15DelayDialCol, Ac15PauseCol };

// Bounds of the pause timer, the range the "(02-32)" heading shows; WriteDbImage refuses 1 or 33,
// for example, and keeps the stored value.
constexpr int kMinPause = 2;
constexpr int kMaxPause = 32;

} // namespace

TF03_149::TF03_149()
    : ProgrammingScreen({.formName = QStringLiteral("F03_149"),
                         .caption = QStringLiteral("AC15 CO Line Attributes"),
                         .pgmText = QStringLiteral("(PGM149)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(364, 600),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    add<Panel>(body(), QStringLiteral("Panel1"),
               QStringLiteral("AC15 CO Line Attributes (PGM 149)"))
        ->setTag(HighlightTag);
    // Heading panels stand in for the grid's column titles.
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    body()->addLayout(heads);
    auto* line = add<Panel>(nullptr, QStringLiteral("Panel2"), QStringLiteral("CO Line"));
    auto* delay = add<Panel>(nullptr, QStringLiteral("Panel3"), QStringLiteral("Delay Dial"));
    // Panel4 takes no caption of its own: two stacked labels below carry the title and its range.
    auto* pause = add<Panel>(nullptr, QStringLiteral("Panel4"));
    auto* pauseTitle = new QVBoxLayout(pause);
    pauseTitle->setContentsMargins(2, 1, 2, 1);
    pauseTitle->setSpacing(0);
    for (auto* label :
         {new Label(pause, QStringLiteral("Label1"), QStringLiteral("Preset Pause Timer")),
          new Label(pause, QStringLiteral("Label2"), QStringLiteral("(02-32)"))}) {
        label->setAlignment(Qt::AlignCenter);
        pauseTitle->addWidget(label);
    }
    // These widths match the grid's column widths of 80 and 110, so each heading stands over its
    // column.
    line->setFixedWidth(80);
    delay->setFixedWidth(110);
    heads->addWidget(line);
    heads->addWidget(delay);
    heads->addWidget(pause, 1);

    // The grid starts with a single data row; fillFixed grows it to one row per CO line.
    m_grid = add<StringGrid>(body(), QStringLiteral("StringGrid1"), 3, 1);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(Ac15LineCol, 80);
    m_grid->setColWidth(Ac15DelayDialCol, 110);
    m_grid->setColWidth(Ac15PauseCol, 130);
    m_grid->setEditing(true);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body()->setStretchFactor(m_grid, 1);
    m_delayDial = add<ComboBox>(nullptr, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    m_delayDial->setItems({kCellOff, kCellOn});
    m_editor = std::make_unique<GridDropDown>(m_grid, m_delayDial, GridDropDown::AnyRememberedCell);
    m_grid->onSelectCell(
        [this](int col, int row, bool& canSelect) { StringGrid1SelectCell(col, row, canSelect); });
}

TF03_149::~TF03_149() = default;

// Row r holds CO line r + 1.
void TF03_149::fillFixed() {
    // Row count comes from the build's line count, so row r always holds CO line r + 1 for both
    // ReadDbImage and WriteDbImage.
    m_grid->setRowCount(NO_OF_COLS());
    for (int line = 1; line <= NO_OF_COLS(); ++line)
        m_grid->setCell(Ac15LineCol, line - 1, QString::number(line));
}

void TF03_149::StringGrid1SelectCell(int col, int row, bool&) {
    // Hidden first, so an editor left open on a delay dial cell goes away when the user moves to
    // the line or pause column.
    m_editor->hide();
    if (col != Ac15DelayDialCol) return;
    // Any text but "ON" (an emptied cell, a typed one) opens on "OFF".
    m_editor->open(col, row);
    if (m_grid->cell(col, row) != kCellOn) m_delayDial->setText(kCellOff);
}

bool TF03_149::ReadDbImage() {
    for (int line = 1; line <= NO_OF_COLS(); ++line) {
        // Any nonzero stored flag shows as "ON", zero as "OFF".
        m_grid->setCell(Ac15DelayDialCol, line - 1, OnOffText(get_col_ac15_delay_dial(line) != 0));
        // Shown as stored, without a range test.
        m_grid->setCell(Ac15PauseCol, line - 1,
                        QString::number(get_col_ac15_pre_sending_pause(line)));
    }
    m_grid->setCol(Ac15PauseCol);
    return true;
}

// Every line: the delay dial flag is written ("ON" or "OFF"; an emptied cell keeps it, another
// text is refused); a timer that is no number of 2..32 is refused on its line and keeps its
// stored value.
bool TF03_149::WriteDbImage() {
    for (int line = 1; line <= NO_OF_COLS(); ++line) {
        // The refusal is reported on its cell and the loop goes on to the timer and later lines;
        // WriteDbImage still returns true after refusals.
        if (!WriteOnOffCell(m_grid, Ac15DelayDialCol, line - 1, line, get_col_ac15_delay_dial,
                            set_col_ac15_delay_dial))
            refuseCell(m_grid, Ac15DelayDialCol, line - 1,
                       QStringLiteral("CO %1 :Delay Dial Error").arg(line));
        // A text such as "07" becomes 7 and is written; "40" or "abc" fails the test and is
        // refused.
        const std::optional<int> pause = DecimalValue(m_grid->cell(Ac15PauseCol, line - 1));
        if (pause && *pause >= kMinPause && *pause <= kMaxPause)
            set_col_ac15_pre_sending_pause(line, uint8_t(*pause));
        else
            refuseCell(m_grid, Ac15PauseCol, line - 1,
                       QStringLiteral("CO %1 :Preset Pause Timer").arg(line));
    }
    m_grid->setCol(Ac15PauseCol);
    return true;
}

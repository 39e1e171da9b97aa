/*
 * Shows the hotel call charge rates in a three-column grid, one row per rate: a fixed index, the
 * percentage of charge and a short name. fillFixed writes the index column. ReadDbImage and the
 * callback handed to keepUntouched both fill the other two columns from the image through
 * fillCells. WriteDbImage reads every row back, refusing the cells it cannot store while still
 * writing the rest.
 */
#include "screens/net_gain_hotel_ip/U12_305.h"

#include "dbimage/hotelData.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"
#include "shell/nameText.h"

#include <QVBoxLayout>

#include <optional>
#include <string>

namespace {

// The enumerators are the grid's column indexes, so the width loop walks them in order and indexes
// the widths array with them.
enum CallRateColumn { RateCol, PercentCol, RateNameCol };

constexpr int kRateNameLength = 6;

QString rateName(int rate) { return StoredText(get_hotel_call_percent_type(rate)); }

} // namespace

TF12_305::TF12_305()
    : ProgrammingScreen({.formName = QStringLiteral("F12_305"),
                         .caption = QStringLiteral("Attribute of Call Charge Rate "),
                         .pgmText = QStringLiteral("(PGM305)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(252, 222),
                         .ignoresOldDb = true}) {
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral("Attribute of Call Charge Rate (PGM305)"));
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 3, kCallChargeRates);
    m_grid->setFixed(1, 0);
    // Every column in view: the headings over them do not scroll.
    const int widths[] = {32, 92, 96};
    for (int col = RateCol; col <= RateNameCol; ++col)
        m_grid->setColWidth(col, widths[col]);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel7", "Index"},
                       {"Panel4", "Percent of Charge\n( 000-999(%) )", "Range:000-999(%)"},
                       {"Panel1", "Charge Rate Name\n( Max 6 char )"}});
    body()->addWidget(m_grid, 1);
    // fillCells takes the grid as a parameter because it runs here as a callback, so it fills
    // whatever grid it is given rather than m_grid.
    keepUntouched(m_grid, [this](StringGrid* grid) { fillCells(grid); });
}

void TF12_305::fillFixed() {
    for (int rate = 0; rate < kCallChargeRates; ++rate)
        m_grid->setCell(RateCol, rate, QString::number(rate));
}

bool TF12_305::ReadDbImage() {
    fillCells(m_grid);
    return true;
}

void TF12_305::fillCells(StringGrid* grid) const {
    for (int rate = 0; rate < kCallChargeRates; ++rate) {
        // An unset percentage shows as an empty cell, and WriteDbImage turns an empty cell back
        // into kUnsetCallPercent, so an unset rate is kept as it was.
        const uint16_t percent = get_hotel_call_percent(rate);
        grid->setCell(PercentCol, rate,
                      percent == kUnsetCallPercent ? QString() : QString::number(percent));
        grid->setCell(RateNameCol, rate, rateName(rate));
    }
}

// Row by row; a refused cell is logged and the rest still written.
bool TF12_305::WriteDbImage() {
    for (int rate = 0; rate < kCallChargeRates; ++rate) {
        const QString bin = QStringLiteral("Bin %1 : ").arg(rate);
        const QString percentText = m_grid->cell(PercentCol, rate);
        // The empty check below comes first, so this value matters only for typed text: "150"
        // stores 150, while "1000" or letters are refused and the stored percentage stays.
        const std::optional<int> percent = DecimalValue(percentText);
        // An empty cell unsets the rate.
        if (percentText.isEmpty())
            set_hotel_call_percent(rate, kUnsetCallPercent);
        else if (percent && *percent <= 999)
            set_hotel_call_percent(rate, uint16_t(*percent));
        else
            refuseCell(m_grid, PercentCol, rate,
                       bin + QStringLiteral("Percent of Call Charge Error"), {}, false);

        // An untouched name keeps its stored bytes; one the field cannot hold is refused.
        const TakenName name =
            NameOfText(m_grid->cell(RateNameCol, rate), untouched(m_grid, RateNameCol, rate),
                       m_grid->typedIn(RateNameCol, rate));
        // The name is the last field of the row, so skipping the rest of the row here drops
        // nothing but this name.
        if (name.refused || !IsImageText(name.name, kRateNameLength)) {
            refuseCell(m_grid, RateNameCol, rate, bin + QStringLiteral("Charge Rate Name Error"),
                       {}, false);
            continue;
        }
        if (name.asStored) continue;
        std::string bytes = name.name.toStdString();
        // The text is padded with zero bytes to seven, the size passed to the setter: "SUITE"
        // becomes five letters followed by two zeros.
        bytes.resize(7, '\0');
        set_hotel_call_percent_type(rate, bytes);
    }
    // Refusals go through refuseCell, so the result stays true even when cells were refused.
    return true;
}

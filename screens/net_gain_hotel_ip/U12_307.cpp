#include "screens/net_gain_hotel_ip/U12_307.h"

#include "dbimage/dbReporter.h"
#include "dbimage/hotelData.h"
#include "platform/controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kTaxRateBins = 5;
constexpr int kLastStartHour = 23;
constexpr int kLastEndHour = 24;
const QString kHourNotSet = QStringLiteral("N/A");

// "00" to the last hour, then "N/A".
QStringList hourItems(int last) {
    QStringList items;
    for (int hour = 0; hour <= last; ++hour)
        items << QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    return items << kHourNotSet;
}

} // namespace

TF12_307::TF12_307()
    : ProgrammingScreen({.formName = QStringLiteral("F12_307"),
                         .caption = QStringLiteral("TAX Rate/Fee for Part Time"),
                         .pgmText = QStringLiteral("(PGM307/308)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(252, 336),
                         .ignoresOldDb = true}) {
    addTitlePanel(body(), QStringLiteral("Panel3"), QStringLiteral("TAX Rate (PGM307)"));
    auto* taxes = add<Panel>(body(), QStringLiteral("Panel9"));
    auto* taxRows = new QVBoxLayout(taxes);
    taxRows->setContentsMargins(0, 0, 0, 0);
    taxRows->setSpacing(1);
    for (int bin = 0; bin < kTaxRateBins; ++bin) {
        const auto taxBox = [&](int number) {
            auto* edit = add<Edit>(nullptr, QStringLiteral("Edit_Tax%1").arg(number));
            edit->setMaxLength(2);
            edit->setFixedWidth(26);
            return edit;
        };
        auto* whole = taxBox(2 * bin + 1);
        auto* dot =
            add<Label>(nullptr, QStringLiteral("Label_Dot%1").arg(bin), QStringLiteral("."));
        auto* hundredths = taxBox(2 * bin + 2);
        auto* range = add<Label>(nullptr, QStringLiteral("Label_Range%1").arg(bin),
                                 QStringLiteral("(00.00 - 99.99)"));
        addFieldRow(taxRows, QStringLiteral("Panel%1").arg(10 + bin),
                    QStringLiteral("   BIN %1").arg(bin), {whole, dot, hundredths, range});
    }

    addTitlePanel(body(), QStringLiteral("Panel8"), QStringLiteral("Fee for Part Time (PGM308)"));
    auto* binRow = new QHBoxLayout;
    body()->addLayout(binRow);
    add<Label>(binRow, QStringLiteral("Label3"), QStringLiteral("Bin No"));
    m_boardIndex = add<Edit>(binRow, QStringLiteral("Edit_Board_Index"), QStringLiteral("0"));
    m_boardIndex->setReadOnly(true);
    m_boardIndex->setFixedWidth(30);
    m_upDown = add<UpDown>(binRow, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(m_boardIndex);
    m_upDown->setLimits(0, 31);
    m_upDown->setWrap(true);
    add<Label>(binRow, QStringLiteral("Label4"), QStringLiteral("(0-31)"));
    binRow->addStretch(1);

    m_start = add<ComboBox>(nullptr, QStringLiteral("ComboBox_Start_Time"), ComboBox::DropDownList);
    m_start->setItems(hourItems(kLastStartHour));
    m_end = add<ComboBox>(nullptr, QStringLiteral("ComboBox_End_Time"), ComboBox::DropDownList);
    m_end->setItems(hourItems(kLastEndHour));
    for (ComboBox* hours : {m_start, m_end})
        hours->setFixedWidth(52);
    addFieldRow(
        body(), QStringLiteral("Panel1"), QStringLiteral("   Part Time Range"),
        {m_start, add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("-")), m_end});
    m_percent = add<Edit>(nullptr, QStringLiteral("Edit_Bin"));
    m_percent->setMaxLength(3);
    m_percent->setFixedWidth(36);
    addFieldRow(
        body(), QStringLiteral("Panel7"), QStringLiteral("   Bin no. of Tax"),
        {m_percent, add<Label>(nullptr, QStringLiteral("Label2"), QStringLiteral("0-100 (%)"))});
    body()->addStretch(1);

    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });
    // The hour lists show the shown bin's stored range until the user changes them.
    keepUntouched(m_start, [this] { return m_start->itemText(hourItemsOf(shownBin()).first); });
    keepUntouched(m_end, [this] { return m_end->itemText(hourItemsOf(shownBin()).second); });
}

Edit* TF12_307::taxEdit(int number) const {
    return component<Edit>(QStringLiteral("Edit_Tax%1").arg(number));
}

int TF12_307::shownBin() const { return DecimalValue(m_boardIndex->text()).value_or(0); }

// An unset bin shows "N/A" in both lists; an hour without an item leaves its list without a
// choice.
std::pair<int, int> TF12_307::hourItemsOf(int bin) const {
    const int from = get_hotel_part_time(bin, 0);
    const int to = get_hotel_part_time(bin, 255);
    if (from == kUnsetPartTime && to == kUnsetPartTime)
        return {kLastStartHour + 1, kLastEndHour + 1};
    return {from <= kLastStartHour ? from : -1, to <= kLastEndHour ? to : -1};
}

// An unset percentage shows an empty box.
void TF12_307::showPartTimeBin() {
    const int bin = shownBin();
    const auto [from, to] = hourItemsOf(bin);
    m_start->setItemIndex(from);
    m_end->setItemIndex(to);
    const int percent = get_hotel_part_time_percent(bin);
    m_percent->setText(percent == kUnsetPartTime ? QString() : QString::number(percent));
}

// Edits of the bin shown before are dropped.
void TF12_307::UpDown1Click() {
    showPartTimeBin();
    logScreen(LogInfo, kQueryOk, QStringLiteral("(PGM308)"));
}

bool TF12_307::ReadDbImage() {
    for (int bin = 0; bin < kTaxRateBins; ++bin) {
        const int rate = get_hotel_tax_rate(bin);
        taxEdit(2 * bin + 1)->setText(QString::number(rate / 100));
        taxEdit(2 * bin + 2)
            ->setText(QStringLiteral("%1").arg(rate % 100, 2, 10, QLatin1Char('0')));
    }
    showPartTimeBin();
    return true;
}

// Every field is written on its own; a refused one is logged and the rest still written.
bool TF12_307::WriteDbImage() {
    for (int bin = 0; bin < kTaxRateBins; ++bin) {
        // "5" and "05" both mean five hundredths.
        bool accepted = true;
        int parts[2] = {};
        for (int part = 0; part < 2; ++part) {
            const std::optional<int> value = DecimalValue(taxEdit(2 * bin + 1 + part)->text());
            if (value && *value <= 99) {
                parts[part] = *value;
            } else {
                refuse(taxEdit(2 * bin + 1 + part),
                       QStringLiteral("Bin %1 : Tax Rate Error").arg(bin), {}, false);
                accepted = false;
            }
        }
        if (accepted) set_hotel_tax_rate(bin, uint16_t(parts[0] * 100 + parts[1]));
    }

    const int bin = shownBin();
    // "N/A" in either list unsets the range, and both lists then show it, unless the other list
    // holds an hour the user chose: that hour would be dropped, so it is refused. Two hours set
    // the range. A blank list shows a stored hour it has no item for: it is refused, touched or
    // not, until an hour or "N/A" is chosen there, and the range is kept.
    const int from = m_start->itemIndex();
    const int to = m_end->itemIndex();
    const bool startAsStored = untouched(m_start, m_start->text());
    const bool endAsStored = untouched(m_end, m_end->text());
    const bool startUnset = from > kLastStartHour;
    const bool endUnset = to > kLastEndHour;
    if (startUnset && to >= 0 && !endUnset && !endAsStored) {
        refuse(m_end, {});
    } else if (endUnset && from >= 0 && !startUnset && !startAsStored) {
        refuse(m_start, {});
    } else if (startUnset || endUnset) {
        set_hotel_part_time(bin, kUnsetPartTime, kUnsetPartTime);
        m_start->setItemIndex(kLastStartHour + 1);
        m_end->setItemIndex(kLastEndHour + 1);
    } else if (from >= 0 && to >= 0) {
        set_hotel_part_time(bin, uint8_t(from), uint8_t(to));
    } else {
        if (from < 0) refuse(m_start, {});
        if (to < 0) refuse(m_end, {});
    }

    // An empty box keeps an unset percentage unset; emptying one out of range, which is refused
    // until replaced, unsets it.
    const QString percentText = m_percent->text();
    const int storedPercent = get_hotel_part_time_percent(bin);
    if (percentText.isEmpty() && storedPercent == kUnsetPartTime) return true;
    if (userEmptied(m_percent) && storedPercent > 100) {
        set_hotel_part_time_percent(bin, kUnsetPartTime);
        return true;
    }
    const std::optional<int> percent = DecimalValue(percentText);
    if (percent && *percent <= 100)
        set_hotel_part_time_percent(bin, uint8_t(*percent));
    else
        refuse(m_percent, QStringLiteral(": Bin no. of Tax "));
    return true;
}

#include "screens/system/U04_184.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/inRoom.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/repeatedRows.h"
#include "shell/toneScreen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

enum ChimeBellColumn { PairCol, ExecutiveCol, SecretaryCol, RelayCol };

constexpr int kColWidths[] = {31, 80, 78, 119};
// Row 3 of the distinct ring frequencies rings the bells.
constexpr int kBellRing = 3;
constexpr int kMinTimer = 1;
constexpr int kMaxTimer = 20;

QString chimeStationText(uint16_t port) {
    return port ? NumberCellText(get_stn_logical_no(port)) : QString();
}

} // namespace

TF04_184::TF04_184()
    : ProgrammingScreen({.formName = QStringLiteral("F04_184"),
                         .caption = QStringLiteral("Chime Bell Attributes(PGM184)"),
                         .pgmText = QStringLiteral("(PGM184)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(568, 303),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Chime Bell Attributes (PGM184)"));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(4);
    body()->addLayout(columns, 1);

    auto* pairs = new QVBoxLayout;
    pairs->setSpacing(0);
    columns->addLayout(pairs);
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 4, 1);
    m_grid->setFixed(1, 0);
    for (int col = PairCol; col <= RelayCol; ++col)
        m_grid->setColWidth(col, kColWidths[col]);
    m_grid->setDefaultRowHeight(18);
    m_grid->setEditing(true);
    m_grid->setFixedWidth(31 + 80 + 78 + 119 + 2 * m_grid->frameWidth() + 20);
    // The headings: the station pair over two columns.
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    pairs->addLayout(heads);
    auto* idx = add<Panel>(heads, QStringLiteral("Panel2"), QStringLiteral("Idx"));
    idx->setFixedWidth(kColWidths[PairCol] + m_grid->frameWidth());
    add<Panel>(heads, QStringLiteral("Panel3"), QStringLiteral("Chime Bell Station Pair"))
        ->setFixedWidth(kColWidths[ExecutiveCol] + kColWidths[SecretaryCol]);
    heads->addWidget(add<Panel>(nullptr, QStringLiteral("Panel5")), 1);
    pairs->addWidget(m_grid, 1);

    auto* bell = new QVBoxLayout;
    bell->setSpacing(1);
    columns->addLayout(bell, 1);
    m_timer = add<Edit>(nullptr, QStringLiteral("Edit_BellTimer"));
    m_timer->setMaxLength(2);
    m_timer->setFixedWidth(30);
    addFieldRow(
        bell, QStringLiteral("Panel_BellTimer"), QStringLiteral("   Bell Timer"),
        {add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("1 - 20 (sec)")), m_timer});
    m_tone1 = add<ComboBox>(nullptr, QStringLiteral("ComboBox_BellTone1"), ComboBox::DropDownList);
    m_tone2 = add<ComboBox>(nullptr, QStringLiteral("ComboBox_BellTone2"), ComboBox::DropDownList);
    m_tone1->setFixedWidth(80);
    m_tone2->setFixedWidth(80);
    addFieldRow(bell, QStringLiteral("Panel_BellTone1"), QStringLiteral("   Bell Freq T1"),
                {m_tone1});
    addFieldRow(bell, QStringLiteral("Panel_BellTone2"), QStringLiteral("   Bell Freq T2"),
                {m_tone2});
    bell->addStretch(1);
    keepUntouched(m_grid, fillPairs);
}

void TF04_184::fillFixed() {
    m_tone1->setItems(ToneFrequencyItems(ToneT1));
    m_tone2->setItems(ToneFrequencyItems(ToneT2));
    // The relays the edition's getter reads.
    component<Panel>(QStringLiteral("Panel5"))
        ->setCaption(QStringLiteral("Relay(0-%1)").arg(kChimeBellLastRelay()));
}

bool TF04_184::ReadDbImage() {
    m_grid->setRowCount(activeProfile().noOfChimeBellPairs);
    fillPairs(m_grid);
    m_shownPairs.assign(size_t(m_grid->rowCount()), {});
    for (int i = 0; i < m_grid->rowCount(); ++i) {
        const uint16_t executive = get_kestrel_chime_bell_stn1(i);
        const uint16_t secretary = get_kestrel_chime_bell_stn2(i);
        m_shownPairs[size_t(i)] = {ShownStation{chimeStationText(executive), executive},
                                   ShownStation{chimeStationText(secretary), secretary}};
    }
    m_timer->setText(QString::number(get_kestrel_chime_bell_ring_timer()));
    m_tone1->setItemIndex(get_tbl_sys_distinct_ring_freq(kBellRing, ToneT1));
    m_tone2->setItemIndex(get_tbl_sys_distinct_ring_freq(kBellRing, ToneT2));
    return true;
}

void TF04_184::fillPairs(StringGrid* grid) {
    for (int i = 0; i < activeProfile().noOfChimeBellPairs; ++i) {
        grid->setCell(PairCol, i, QString::number(i + 1));
        grid->setCell(ExecutiveCol, i, chimeStationText(get_kestrel_chime_bell_stn1(i)));
        grid->setCell(SecretaryCol, i, chimeStationText(get_kestrel_chime_bell_stn2(i)));
        // A relay the edition has not shows as stored, for Update to refuse.
        grid->setCell(RelayCol, i, QString::number(get_kestrel_chime_bell_relay_byte(i)));
    }
}

bool TF04_184::IsValidChimePair(uint16_t executive, uint16_t secretary, int pair) {
    if (executive || secretary) {
        if (!IsStationPort(executive) || !IsStationPort(secretary) || executive == secretary ||
            is_stn_icmbox_or_fudx(executive) || is_stn_icmbox_or_fudx(secretary))
            return false;
        // Compared with the image: a pair moved in the grid is stored by a second Update.
        for (int j = 0; j < activeProfile().noOfChimeBellPairs; ++j)
            if (j != pair && get_kestrel_chime_bell_stn1(j) == executive) return false;
    }
    return true;
}

bool TF04_184::WriteDbImage() {
    // A pair stands in one row: of two rows showing it the later is refused, or the one typed.
    std::vector<ListedKey> pairs;
    for (int i = 0; i < m_grid->rowCount(); ++i) {
        const QString secretary = m_grid->cell(SecretaryCol, i);
        pairs.push_back({secretary.isEmpty()
                             ? QString()
                             : m_grid->cell(ExecutiveCol, i) + QLatin1Char('\n') + secretary,
                         untouched(m_grid, ExecutiveCol, i) && untouched(m_grid, SecretaryCol, i)});
    }
    const std::vector<bool> repeated = RepeatedRows(pairs);
    for (int i = 0; i < m_grid->rowCount(); ++i) {
        writePair(i, repeated[size_t(i)]);
        writeRelay(i);
    }
    const std::optional<int> timer = DecimalValue(m_timer->text());
    if (timer && *timer >= kMinTimer && *timer <= kMaxTimer)
        set_kestrel_chime_bell_ring_timer(uint8_t(*timer));
    else
        refuse(m_timer, QStringLiteral("Bell timer error"));
    writeTone(m_tone1, ToneT1);
    writeTone(m_tone2, ToneT2);
    return true;
}

// A frequency the list has no item for leaves nothing chosen, and is refused until one is.
void TF04_184::writeTone(ComboBox* combo, int tone) {
    if (combo->itemIndex() < 0)
        refuse(combo, {});
    else
        set_tbl_sys_distinct_ring_freq(kBellRing, tone, uint8_t(combo->itemIndex()));
}

// Both empty clear the pair; a number that names no station, or an executive without a
// secretary, leaves the pair as stored; so does a repeated pair, whose cells keep what they
// show. A pair that shows what is stored is checked as a typed one, but keeps its
// ports, even ones that show no number. While a cell shows what Refresh showed it names the port
// Refresh showed, however another window renumbered the stations since.
void TF04_184::writePair(int i, bool repeated) {
    const QString executiveText = m_grid->cell(ExecutiveCol, i);
    const QString secretaryText = m_grid->cell(SecretaryCol, i);
    const bool executiveKept = untouched(m_grid, ExecutiveCol, i);
    const bool secretaryKept = untouched(m_grid, SecretaryCol, i);
    const auto portOf = [&](int col, bool kept, uint16_t stored) {
        const QString text = m_grid->cell(col, i);
        if (kept) return int(stored);
        const size_t side = col == ExecutiveCol ? 0 : 1;
        const ShownStation shown =
            size_t(i) < m_shownPairs.size() ? m_shownPairs[size_t(i)][side] : ShownStation{};
        return text.isEmpty() ? 0 : PortOfShownNumber(shown, text);
    };
    const int executive = portOf(ExecutiveCol, executiveKept, get_kestrel_chime_bell_stn1(i));
    if (!executiveText.isEmpty() && !executive) {
        refuseCell(m_grid, ExecutiveCol, i, QStringLiteral("Executive station range error"), {},
                   false);
        return;
    }
    const int secretary = portOf(SecretaryCol, secretaryKept, get_kestrel_chime_bell_stn2(i));
    if (!secretaryText.isEmpty() && !secretary) {
        refuseCell(m_grid, SecretaryCol, i, QStringLiteral("Secretary station range error"), {},
                   false);
        return;
    }
    const bool kept = executiveKept && secretaryKept;
    if (!executive && !secretary) {
        if (!kept) {
            set_kestrel_chime_bell_stn1(i, 0);
            set_kestrel_chime_bell_stn2(i, 0);
        }
        return;
    }
    if (!secretary) {
        refuseCell(m_grid, SecretaryCol, i, QStringLiteral("Secretary station range error"), {},
                   false);
        return;
    }
    if (repeated) {
        refuseCell(m_grid, SecretaryCol, i, QStringLiteral("Duplication error"), {}, false);
        return;
    }
    if (!IsValidChimePair(uint16_t(executive), uint16_t(secretary), i)) {
        refuseCell(m_grid, SecretaryCol, i, QStringLiteral("Station Number error"), {}, false);
        return;
    }
    if (kept) return;
    set_kestrel_chime_bell_stn1(i, uint16_t(executive));
    set_kestrel_chime_bell_stn2(i, uint16_t(secretary));
    if (size_t(i) < m_shownPairs.size())
        m_shownPairs[size_t(i)] = {ShownStation{executiveText, executive},
                                   ShownStation{secretaryText, secretary}};
}

// Only the relays the edition's getter reads back are taken; one it has not is refused, also
// where the cell shows what is stored.
void TF04_184::writeRelay(int i) {
    const std::optional<int> relay = DecimalValue(m_grid->cell(RelayCol, i));
    if (relay && *relay <= kChimeBellLastRelay())
        set_kestrel_chime_bell_relay(i, uint8_t(*relay));
    else
        refuseCell(m_grid, RelayCol, i, QStringLiteral("Bell Relay error"), {}, false);
}

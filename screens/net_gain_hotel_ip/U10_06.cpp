/*
 * Builds the Other Gain Table screen: two string grids of PANX and ACO gains, the DCO/R2 pair, the
 * SMS receive and transmit gains, and the KOLX gains from ACO, each shown, hidden or disabled by
 * edition. kOtherGainFields lists every field in Update order. Plain edits bind straight to table
 * getters and setters, while the grid cells and the DCO/R2 pair are special fields that go through
 * refreshSpecial and writeSpecial. A grid field's special number indexes kCells, which says which
 * grid cell shows which table element; DcoR2 and R2Dco have their own getters and go to
 * writeDcoPair on Update.
 */
#include "screens/net_gain_hotel_ip/U10_06.h"

#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <span>
#include <tuple>

namespace {

// The upper bound of every gain on the screen; the memo's "0 - 63" text and the two-character
// edits are set separately and have to agree with it.
constexpr int kMaxGain = 63;

// Selects which of m_panx and m_izmx a cell lives in.
enum Grid : uint8_t { PanxGrid, IzmxGrid };

// One gain cell of the two grids: where it stands and the element it shows. A cell shows its gain
// as stored, so that one above the range is refused rather than written as 0.
struct GainCell {
    Grid grid;
    // Grid column, counted from 1, because column 0 holds the row labels.
    int col;
    // Grid row, counted from 1, because row 0 holds the column labels.
    int row;
    uint8_t (*get)(int);
    bool (*set)(int, uint8_t);
    // The element passed to get and set, always the grid column minus one: 0..1 in the PANX grid,
    // 0..3 in the IZMX grid.
    int index;
};

// clang-format off
constexpr GainCell kCells[] = {
    {PanxGrid, 1, 1, get_tbl_short_panx_gain, set_tbl_short_panx_gain, 0},
    {PanxGrid, 2, 1, get_tbl_short_panx_gain, set_tbl_short_panx_gain, 1},
    {PanxGrid, 1, 2, get_tbl_long_panx_gain,  set_tbl_long_panx_gain,  0},
    {PanxGrid, 2, 2, get_tbl_long_panx_gain,  set_tbl_long_panx_gain,  1},
    {PanxGrid, 1, 3, get_tbl_far_panx_gain,   set_tbl_far_panx_gain,   0},
    {PanxGrid, 2, 3, get_tbl_far_panx_gain,   set_tbl_far_panx_gain,   1},
    {IzmxGrid, 1, 1, stored_tbl_short_aco_gain, set_tbl_short_aco_gain,  0},
    {IzmxGrid, 2, 1, stored_tbl_short_aco_gain, set_tbl_short_aco_gain,  1},
    {IzmxGrid, 3, 1, stored_tbl_short_aco_gain, set_tbl_short_aco_gain,  2},
    {IzmxGrid, 4, 1, stored_tbl_short_aco_gain, set_tbl_short_aco_gain,  3},
    {IzmxGrid, 1, 2, stored_tbl_long_aco_gain,  set_tbl_long_aco_gain,   0},
    {IzmxGrid, 2, 2, stored_tbl_long_aco_gain,  set_tbl_long_aco_gain,   1},
    {IzmxGrid, 3, 2, stored_tbl_long_aco_gain,  set_tbl_long_aco_gain,   2},
    {IzmxGrid, 4, 2, stored_tbl_long_aco_gain,  set_tbl_long_aco_gain,   3},
};
// clang-format on

// Special fields: a grid cell is its index in kCells; then the DCO/R2 pair.
enum OtherGainSpecial { DcoR2 = 100, R2Dco };

template <int I> int smsRx(int) { return get_tbl_sms_rx_gain(I); }
template <int I> bool setSmsRx(int, int v) { return set_tbl_sms_rx_gain(I, uint8_t(v)); }
template <int I> int smsTx(int) { return get_tbl_sms_tx_gain(I); }
template <int I> bool setSmsTx(int, int v) { return set_tbl_sms_tx_gain(I, uint8_t(v)); }

// only(kHotelBuilds) limits the binding to the hotel builds; all four pairs share one error text,
// so a refusal does not name the pair.
template <int I> constexpr FieldBinding smsRxField(const char* control) {
    return FieldBinding{control, smsRx<I>, setSmsRx<I>, 0, kMaxGain, "SMS RX Gain Error"}.only(
        kHotelBuilds);
}
// Like smsRxField, but for the transmit gain of pair I.
template <int I> constexpr FieldBinding smsTxField(const char* control) {
    return FieldBinding{control, smsTx<I>, setSmsTx<I>, 0, kMaxGain, "SMS TX Gain Error"}.only(
        kHotelBuilds);
}

// In the order Update examines them. The office edition has no SMS gains: its SMS edits are
// disabled and never read; the older KAZU edition has no SMS panel.
// clang-format off
constexpr FieldBinding kOtherGainFields[] = {
    specialField("StringGrid_PANX", 0, "Short PANX from Short ACO Error"),
    specialField("StringGrid_PANX", 1, "Short PANX from Long ACO Error"),
    specialField("StringGrid_PANX", 2, "Long PANX from Short ACO Error"),
    specialField("StringGrid_PANX", 3, "Long PANX from Long ACO Error"),
    specialField("StringGrid_PANX", 4, "Far PANX from Short ACO Error"),
    specialField("StringGrid_PANX", 5, "Far PANX from Long ACO Error"),
    specialField("StringGrid_IZMX", 6, "Short ACO from Short PANX Error"),
    specialField("StringGrid_IZMX", 7, "Short ACO from Long PANX Error"),
    specialField("StringGrid_IZMX", 8, "Short ACO from Far PANX Error"),
    specialField("StringGrid_IZMX", 9, "Short ACO from DKT Error"),
    specialField("StringGrid_IZMX", 10, "Long ACO from Short PANX Error"),
    specialField("StringGrid_IZMX", 11, "Long ACO from Long PANX Error"),
    specialField("StringGrid_IZMX", 12, "Long ACO from Far PANX Error"),
    specialField("StringGrid_IZMX", 13, "Long ACO from DKT Error"),
    specialField("Edit_DCO", DcoR2, "DCO/R2 Gain Error"),
    specialField("Edit_R2", R2Dco, "R2/DCO Gain Error"),
    smsRxField<1>("Edit_RX_1"), smsTxField<1>("Edit_TX_1"),
    smsRxField<2>("Edit_RX_2"), smsTxField<2>("Edit_TX_2"),
    smsRxField<3>("Edit_RX_3"), smsTxField<3>("Edit_TX_3"),
    smsRxField<4>("Edit_RX_4"), smsTxField<4>("Edit_TX_4"),
    bindField<get_tbl_kolx_short_aco_gain, set_tbl_kolx_short_aco_gain>("Edit_SACO", 0, kMaxGain, "KOLX RX FROM S_ACO Gain Error"),
    bindField<get_tbl_kolx_long_aco_gain, set_tbl_kolx_long_aco_gain>("Edit_LACO", 0, kMaxGain, "KOLX RX FROM L_ACO Gain Error"),
};
// clang-format on

const char* const kSmsPairs[] = {"SMS/ACO", "SMS/CTR ACO", "SMS/CTR SLT", "SMS/DCO"};

// True only in the older KAZU edition, which gets the other caption and PGM range, the visible
// DCO/R2 panel and a hidden SMS panel.
bool olderKazuGains() { return activeEdition() == Edition::OKAZU; }
// True in any KAZU build; there the DCO/R2 label reads "Not Support" and both of its edits are
// disabled.
bool kazu() { return inEditions(kKazuBuilds, activeEdition()); }

// Two characters are enough for 0..63.
Edit* gainEdit(QWidget* parent, const QString& name) {
    auto* edit = new Edit(parent, name);
    edit->setMaxLength(2);
    edit->setFixedWidth(40);
    return edit;
}

// The labels of the grids' fixed row and column.
const char* const kPanxLabels[] = {"Short_PANX ", "Long_PANX", "Far_PANX", "DKT"};
// Used both as the columns of the PANX grid and as the rows of the IZMX grid.
const char* const kAcoLabels[] = {"Short ACO", "Long ACO"};

// A gain grid on its captioned panel: a row per row label, a column per column label, "From" in
// the corner.
StringGrid* addGainGrid(Panel* panel, const char* label, const char* caption, const char* name,
                        std::span<const char* const> rows, std::span<const char* const> cols,
                        int labelWidth, int cellWidth) {
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new Label(panel, QString::fromLatin1(label), QString::fromLatin1(caption)));
    // One extra column and row hold the labels, so the PANX grid's 3 row labels and 2 column
    // labels make 3 columns and 4 rows, and the IZMX grid's 2 and 4 make 5 columns and 3 rows,
    // matching the cells kCells names.
    auto* grid = new StringGrid(panel, QString::fromLatin1(name), int(cols.size()) + 1,
                                int(rows.size()) + 1);
    // Column 0 and row 0 are the fixed label cells.
    grid->setFixed(1, 1);
    grid->setDefaultRowHeight(18);
    grid->setEditing(true);
    for (size_t r = 0; r < rows.size(); ++r)
        grid->setCell(0, int(r) + 1, QString::fromLatin1(rows[r]));
    for (size_t c = 0; c < cols.size(); ++c)
        grid->setCell(int(c) + 1, 0, QString::fromLatin1(cols[c]));
    grid->setCell(0, 0, QStringLiteral("From"));
    // Each column as wide as its label, so the grid shows every label whole.
    int width = 0;
    // The loop runs to cols.size() inclusive because column 0 is the label column; it gets
    // labelWidth and the rest get cellWidth, and each column adds its width plus one pixel for the
    // grid line.
    for (int c = 0; c <= int(cols.size()); ++c) {
        grid->fitColWidth(c, c == 0 ? labelWidth : cellWidth);
        width += grid->colWidth(c) + 1;
    }
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height allows 19 pixels per row, the 18-pixel default row height plus a grid line; the
    // PANX grid's 4 rows give 76 plus the frames and 2.
    grid->setFixedSize(width + 2 * grid->frameWidth() + 1,
                       int(rows.size() + 1) * 19 + 2 * grid->frameWidth() + 2);
    layout->addWidget(grid);
    layout->addStretch(1);
    return grid;
}

} // namespace

// The caption and PGM text are chosen by edition when the frame is built, before any panel exists.
TF10_06::TF10_06()
    : ProgrammingScreen({.formName = QStringLiteral("F10_06"),
                         .caption = olderKazuGains() ? QStringLiteral("SAF PANX&IZMX Gain Control")
                                                     : QStringLiteral("Other Gain Table"),
                         .pgmText = olderKazuGains() ? QStringLiteral("(PGM412-417/424)")
                                                     : QStringLiteral("(PGM412-418/424)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(510, 450),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("CloseButton")}) {
    // The title reuses design().pgmText, so it shows the PGM range chosen for the edition, but it
    // always says "Other Gain Table".
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral("Other Gain Table ") + design().pgmText);

    auto* comment = add<Panel>(body(), QStringLiteral("Panel1"));
    comment->setFixedHeight(30);
    auto* commentRow = new QHBoxLayout(comment);
    commentRow->setContentsMargins(4, 2, 4, 2);
    commentRow->addWidget(new Label(comment, QStringLiteral("Label1"), QStringLiteral("Comment")));
    auto* memo = new Memo(comment, QStringLiteral("Memo1"));
    memo->setLines({QStringLiteral("Value Range : 0 - 63")});
    memo->setReadOnly(true);
    // Read-only and disabled, so the range note takes no input.
    memo->setEnabled(false);
    commentRow->addWidget(memo, 1);

    // The PANX gains from short and long ACO, and the ACO gains from the PANX kinds and DKT.
    m_panx =
        addGainGrid(add<Panel>(body(), QStringLiteral("Panel2")), "Label2", "SAF PANX RX Gain ",
                    "StringGrid_PANX", std::span(kPanxLabels).first(3), kAcoLabels, 80, 64);
    // kCells' IZMX entries depend on this layout: the ACO kinds on rows 1..2 and the three PANX
    // kinds and DKT on columns 1..4.
    m_izmx = addGainGrid(add<Panel>(body(), QStringLiteral("Panel4")), "Label3",
                         "SAF IZMX RX Gain ", "StringGrid_IZMX", kAcoLabels, kPanxLabels, 70, 62);

    // The DCO/R2 pair: shown in the older KAZU edition, never typed into in the KAZU ones.
    auto* dcoPanel = add<Panel>(body(), QStringLiteral("Panel5"));
    auto* dcoRow = new QHBoxLayout(dcoPanel);
    dcoRow->setContentsMargins(4, 2, 4, 2);
    dcoRow->addWidget(new Label(dcoPanel, QStringLiteral("Label4"),
                                kazu() ? QStringLiteral("DCO/R2 Gain(Not Support)")
                                       : QStringLiteral("DCO/R2 Gain")));
    // The edit names must match the controls of the DcoR2 and R2Dco fields, which refreshSpecial
    // and writeDcoPair look up by name.
    for (const auto& [label, caption, edit] :
         {std::tuple{"Label5", "DCO/ R2", "Edit_DCO"}, std::tuple{"Label6", "R2/DCO", "Edit_R2"}}) {
        dcoRow->addWidget(
            new Label(dcoPanel, QString::fromLatin1(label), QString::fromLatin1(caption)));
        Edit* gain = gainEdit(dcoPanel, QString::fromLatin1(edit));
        gain->setEnabled(!kazu());
        dcoRow->addWidget(gain);
    }
    dcoRow->addStretch(1);
    // Hidden outside the older KAZU edition, yet its two fields stay in the binding list.
    dcoPanel->setVisible(olderKazuGains());

    // The SMS gains, a receive and a transmit edit under each pair's label.
    auto* smsPanel = add<Panel>(body(), QStringLiteral("Panel7"));
    auto* sms = new QGridLayout(smsPanel);
    sms->setContentsMargins(4, 2, 4, 2);
    // Only the office edition labels the receive gains "Not Support"; the transmit label stays
    // plain.
    sms->addWidget(new Label(smsPanel, QStringLiteral("Label11"),
                             activeEdition() == Edition::Office
                                 ? QStringLiteral("SMS RX Gain(Not Support)")
                                 : QStringLiteral("SMS RX Gain")),
                   1, 0);
    sms->addWidget(new Label(smsPanel, QStringLiteral("Label14"), QStringLiteral("SMS TX Gain")), 2,
                   0);
    // Column i holds pair i's label in row 0, its receive edit in row 1 and its transmit edit in
    // row 2; Edit_RX_i and Edit_TX_i match the smsRxField<i> and smsTxField<i> bindings.
    for (int i = 1; i <= 4; ++i) {
        sms->addWidget(new Label(smsPanel, QStringLiteral("Label_SMS_%1").arg(i),
                                 QString::fromLatin1(kSmsPairs[i - 1])),
                       0, i);
        sms->addWidget(gainEdit(smsPanel, QStringLiteral("Edit_RX_%1").arg(i)), 1, i);
        sms->addWidget(gainEdit(smsPanel, QStringLiteral("Edit_TX_%1").arg(i)), 2, i);
    }
    // An empty stretching column after the four pairs keeps them packed to the left.
    sms->setColumnStretch(5, 1);
    smsPanel->setVisible(!olderKazuGains());

    // The KOLX gains from short and long ACO.
    auto* kolxPanel = add<Panel>(body(), QStringLiteral("Panel6"));
    auto* kolx = new QGridLayout(kolxPanel);
    kolx->setContentsMargins(4, 2, 4, 2);
    kolx->addWidget(
        new Label(kolxPanel, QStringLiteral("Label7"), QStringLiteral("KOLX ACO RX GAIN")), 1, 0);
    kolx->addWidget(new Label(kolxPanel, QStringLiteral("Label8"), QStringLiteral("KOLX/S_ACO")), 0,
                    1);
    kolx->addWidget(new Label(kolxPanel, QStringLiteral("Label9"), QStringLiteral("KOLX/L_ACO")), 0,
                    2);
    kolx->addWidget(gainEdit(kolxPanel, QStringLiteral("Edit_SACO")), 1, 1);
    kolx->addWidget(gainEdit(kolxPanel, QStringLiteral("Edit_LACO")), 1, 2);
    kolx->setColumnStretch(3, 1);
    kolx->setRowStretch(2, 1);
    // The KOLX panel, the last one, takes the body's spare height.
    body()->setStretchFactor(kolxPanel, 1);

    // Every control named in kOtherGainFields exists by this point.
    setBindings(kOtherGainFields);
}

// Writes the stored value as decimal text into the edit or grid cell the field names. For special
// 9, kCells gives the IZMX cell at column 4, row 1, which shows element 3 of the stored short ACO
// gains.
void TF10_06::refreshSpecial(const FieldBinding& row) {
    switch (row.special) {
    case DcoR2:
        component<Edit>(QString::fromLatin1(row.control))
            ->setText(QString::number(get_tbl_dco_r2_gain()));
        return;
    case R2Dco:
        component<Edit>(QString::fromLatin1(row.control))
            ->setText(QString::number(get_tbl_r2_dco_gain()));
        return;
    // Any other special number is taken as a kCells index, and kCells holds entries 0..13.
    default: {
        const GainCell& cell = kCells[row.special];
        (cell.grid == PanxGrid ? m_panx : m_izmx)
            ->setCell(cell.col, cell.row, QString::number(cell.get(cell.index)));
    }
    }
}

bool TF10_06::writeSpecial(const FieldBinding& row) {
    // Grid cells are checked below; the DCO/R2 pair goes to writeDcoPair.
    if (row.special == DcoR2 || row.special == R2Dco) return writeDcoPair(row);
    const GainCell& cell = kCells[row.special];
    StringGrid* grid = cell.grid == PanxGrid ? m_panx : m_izmx;
    // An empty text, one that is not all digits or one too long for a number is refused.
    const std::optional<int> value = DecimalValue(grid->cell(cell.col, cell.row));
    // An all-digit text is never negative, so only the upper bound needs a test: "64" refuses the
    // cell with the field's error and returns false without storing.
    if (!value || *value > kMaxGain) {
        refuseCell(grid, cell.col, cell.row, QString::fromLatin1(row.error));
        return false;
    }
    // The result is whatever the table setter reports.
    return cell.set(cell.index, uint8_t(*value));
}

// Only the KAZU editions store the pair; the others show it. Its edits take no input there, so
// a stored value out of range they show stays unrefused.
bool TF10_06::writeDcoPair(const FieldBinding& row) {
    // Outside the KAZU builds the pair counts as written; the edit is not read.
    if (!kazu()) return true;
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    const bool dcoR2 = row.special == DcoR2;
    const std::optional<int> value = DecimalValue(edit->text());
    if (!value || *value > kMaxGain) {
        const int stored = dcoR2 ? get_tbl_dco_r2_gain() : get_tbl_r2_dco_gain();
        // A bad text that is exactly the stored value in decimal, such as "70" for a stored 70,
        // returns true without calling the setter.
        if (edit->text() == QString::number(stored)) return true;
        refuse(edit, QString::fromLatin1(row.error));
        return false;
    }
    // A valid value goes to the setter of whichever of the two fields this is.
    return dcoR2 ? set_tbl_dco_r2_gain(uint8_t(*value)) : set_tbl_r2_dco_gain(uint8_t(*value));
}

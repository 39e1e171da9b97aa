#include "screens/co_isdn/U03_03.h"

#include "dbimage/buildProfile.h"
#include "dbimage/digitCodec.h"
#include "dbimage/netDssCode.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/ringTables.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "shell/messageLog.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString kRingInputCoNumber = QStringLiteral("Input CO Number");
const QString kCoRangeError = QStringLiteral("CO range error");
const QString kRangeInputError = QStringLiteral("Input CO Number range error ");
const QString kMemberRangeError = QStringLiteral("member range error");

constexpr int kRingMaxMessage = 70;
constexpr int kMaxDelay = 9;
constexpr int kMaxGroupText = 4;  // a NumberCode holds four dial characters
constexpr int kMaxNetText = 16;   // a networked number has sixteen digits at most
constexpr int kMaxStation = 9999; // four digits
constexpr uint8_t kNoDelay = 15;  // the delay nibble of a port that is no member
constexpr uint8_t kNoMember = 255;

// One mode's column, left to right as the form shows them.
struct RingColumnDesign {
    int mode; // AnswerMode
    const char* name;
    const char* list;
    const char* station;
    const char* group;
    const char* hunt;
    const char* message;
    const char* drop;
    const char* voice;
    const char* net;
    const char* netBox;
    const char* huntError;
    const char* voiceError;
    const char* rangeError;
    const char* netError;
    const char* olderHuntError;        // the older KAZU form's hunt rule
    EditionSet shown = kAllEditions;   // where the form has the column
    EditionSet written = kAllEditions; // where the column is read and written
};

// The office edition's lunch table lies in its second CO record, whose start is not known: its
// column stays disabled.
constexpr EditionSet kRingNewerForms = kAllEditions & ~kOlderKazu;

// clang-format off
constexpr RingColumnDesign kDesigns[TF03_03::kColumns] = {
    {kDayMode, "Day", "ListBox1", "CheckBox_Day_Station", "Edit1", "CheckBox_Day_Hunt", "Edit2",
     "CheckBox1", "CheckBox_Day_Vocie", "Edit_Day_Net", "CheckBox_Day_Net",
     "Day Hunt Group error", "Day Voice Message number error",
     "Day Voice Message number range error", "Day Net number error", "Day Hunt Group error"},
    {kNightMode, "Night", "ListBox2", "CheckBox_Night_Station", "Edit3", "CheckBox_Night_Hunt",
     "Edit6", "CheckBox2", "CheckBox_Night_Vocie", "Edit_Night_Net", "CheckBox_Night_Net",
     "Night Hunt Group error", "Night Voice Message number error",
     "Night Voice Message number range error", "Night Net number error", "Night Hunt Group error"},
    {kWeekendMode, "Weekend", "ListBox3", "CheckBox_Weekend_Station", "Edit4",
     "CheckBox_Weekend_Hunt", "Edit7", "CheckBox3", "CheckBox_Weekend_Vocie", "Edit_Weekend_Net",
     "CheckBox_Weekend_Net", "Weekend Hunt Group error", "Weekend Voice Message number error",
     "Weekend Voice Message number range error", "Weekend Net number error",
     "Weekend Hunt Group Data error"},
    {kLunchMode, "Lunch", "ListBox5", "CheckBox_Lunch_Station", "Edit_Lunch_Grp",
     "CheckBox_Lunch_Hunt", "Edit_Lunch_Msg", "CheckBox_MsgDrop", "CheckBox_Lunch_Vocie",
     "Edit_Lunch_Net", "CheckBox_Lunch_Net", "Lunch Hunt Group error",
     "Lunch Voice Message number error", "Lunch Voice Message number range error",
     "Lunch Net number error", "", kRingNewerForms, kHotelBuilds},
    {kOnDemandMode, "On-demand", "ListBox4", "CheckBox_Ondemand_Station", "Edit5",
     "CheckBox_Ondemand_Hunt", "Edit8", "CheckBox4", "CheckBox_Ondemand_Vocie",
     "Edit_Ondemand_Net", "CheckBox_Ondemand_Net", "On-Demand Hunt Group error",
     "On-demand Voice Message number error", "On-demand Voice Message number range error",
     "Ondemand Net number error", "On-demand Hunt Group Data error"},
};
// clang-format on

const char* const kKindCaptions[] = {"Station", "Hunt Group", "Voice Message", "Net Number"};

// The older KAZU form: no Lunch column, no net numbers, the older hunt rule.
bool isOlderRingForm() { return activeEdition() == Edition::OKAZU; }

// Day and night keep a ring delay per port; the other tables only membership.
bool keepsDelays(int mode) { return mode == kDayMode || mode == kNightMode; }

// A line of a station list, RingMemberItem: number, "(", delay, ")" and the mark ":[Q]" (read
// from the file), ":[A]" (added here) or ":[D]" (to leave the table).
struct RingMemberItem {
    QString number;
    QString delay;
    QString mark;
};

QString memberLine(const QString& number, const QString& delay, const QString& mark) {
    return number + QLatin1Char('(') + delay + QStringLiteral("):[") + mark + QLatin1Char(']');
}

// The text between the first opening and the first closing character; empty when either is
// missing or they stand the other way round.
QString memberTextBetween(const QString& text, QChar open, QChar close) {
    const qsizetype from = text.indexOf(open);
    const qsizetype to = text.indexOf(close);
    return from < 0 || to <= from ? QString() : text.mid(from + 1, to - from - 1);
}

RingMemberItem parseMember(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('('));
    return {open < 0 ? line : line.left(open), memberTextBetween(line, u'(', u')'),
            memberTextBetween(line, u'[', u']')};
}

// The number a list shows for a port: empty for a port without a station number.
QString ringStationText(int port) {
    const uint16_t code = get_stn_logical_no(port);
    if (code == get_empty_number_code() || code == kNoNumber) return {};
    return QString::fromStdString(number_code_to_text(code));
}

// The pilot number of a stored hunt group; empty for a group out of range or without one.
QString ringPilotText(int group) {
    if (group < 1 || group > NO_OF_STN_GRP()) return {};
    const uint16_t pilot = GetGroupPilotNumber(group);
    if (pilot == get_empty_number_code() || pilot == kNoNumber) return {};
    return QString::fromStdString(number_code_to_text(pilot));
}

// Lines of a station list, each with the port it shows.
using MemberLines = std::vector<std::pair<QString, int>>;

// The lines Refresh lists for a station table: every port whose entry is a delay, in port order.
MemberLines storedMemberLines(int line, int mode) {
    MemberLines members;
    for (int port = 1; port <= NO_OF_STNS(); ++port) {
        const uint8_t entry = get_col_ring_cnt(line, mode, port);
        if (entry <= kMaxDelay)
            members.emplace_back(
                memberLine(ringStationText(port), QString::number(entry), QStringLiteral("Q")),
                port);
    }
    return members;
}

// The port of the first of the lines equal to text, taken out of them; 0 when none is.
int takeMemberLine(MemberLines& lines, const QString& text) {
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&text](const auto& member) { return member.first == text; });
    if (it == lines.end()) return 0;
    const int port = it->second;
    lines.erase(it);
    return port;
}

// The text Refresh shows in the edit of a kind for a table: the hunt group's pilot, the message
// number (also 0) or the net number.
QString storedRingText(int line, int mode, int kind) {
    switch (kind) {
    case kRingHuntGroup:
        return ringPilotText(get_col_ring_hunt_grp_no(line, mode));
    case kRingVoiceMessage:
        return QString::number(get_col_ring_hebx_msg_no(line, mode));
    case kRingNetNumber:
        return QString::fromStdString(NetDssCodeText(get_col_ring_net_number(line, mode)));
    }
    return {};
}

// What a station list writes for one port: its delay, or kNoMember for a line marked D.
struct MemberEntry {
    int port;
    uint8_t value;
};

// The entries a station list writes to a table; none when the list has more lines than there are
// stations or a line names no station or holds no delay. A line Refresh listed (listed) stands
// for the port it showed, however another window renumbered the stations since; keepShown leaves
// out the lines that show a member the table holds now, and takes a line marked D for the member
// it showed.
std::optional<std::vector<MemberEntry>> memberEntries(const QStringList& lines, int line, int mode,
                                                      bool keepShown, MemberLines listed) {
    if (lines.size() > NO_OF_STNS()) return std::nullopt;
    // The members the table holds now, each taken by the first list line that shows it: that line
    // keeps the member's port, though another port may carry its number.
    MemberLines stored;
    if (keepShown) stored = storedMemberLines(line, mode);
    std::vector<MemberEntry> entries;
    for (const QString& text : lines) {
        if (text.isEmpty()) continue;
        const RingMemberItem item = parseMember(text);
        const std::optional<int> delay = DecimalValue(item.delay);
        // A line Refresh listed writes its member's own port, unless the table holds it so now.
        if (const int port = takeMemberLine(listed, text)) {
            if (!delay || *delay > kMaxDelay) return std::nullopt;
            const uint8_t entry = keepsDelays(mode) ? uint8_t(*delay) : 0;
            if (!keepShown || get_col_ring_cnt(line, mode, port) != entry)
                entries.push_back({port, uint8_t(*delay)});
            continue;
        }
        // A line that shows a member the table holds now is left as it is.
        if (takeMemberLine(stored, text)) continue;
        const bool drop = item.mark == QLatin1String("D");
        // A line marked D leaves the member it showed; any other number is looked up.
        const QString shown = memberLine(item.number, item.delay, QStringLiteral("Q"));
        int port = drop ? takeMemberLine(listed, shown) : 0;
        if (!port && drop) port = takeMemberLine(stored, shown);
        if (!port) port = StationPortOf(item.number);
        if (!port || !delay || *delay > kMaxDelay) return std::nullopt;
        entries.push_back({port, drop ? kNoMember : uint8_t(*delay)});
    }
    return entries;
}

// A net destination is a number of another node that the plan defines: one that reaches a
// station here is none.
bool isNetDestination(uint16_t code) {
    return code != 0 && is_flex_number_defined(code) && PortOfNetDssCode(code) == 0;
}

} // namespace

TF03_03::TF03_03()
    : ProgrammingScreen({.formName = QStringLiteral("F03_03"),
                         .caption = QStringLiteral("CO Ring Assignment"),
                         .pgmText = QStringLiteral("(PGM144)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = isOlderRingForm() ? QSize(490, 343) : QSize(600, 426),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    add<Panel>(body(), QStringLiteral("Panel1"), QStringLiteral("CO Ring Assignment (PGM144)"))
        ->setTag(HighlightTag);

    auto* numberPanel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* numberRow = new QHBoxLayout(numberPanel);
    numberRow->setContentsMargins(4, 2, 4, 2);
    numberRow->addWidget(
        new Label(numberPanel, QStringLiteral("Label1"), QStringLiteral("Current CO Number :")));
    m_coNumber = new Edit(numberPanel, QStringLiteral("Edit_CONumber"), QStringLiteral("1"));
    m_coNumber->setFixedWidth(50);
    numberRow->addWidget(m_coNumber);
    m_upDown = new UpDown(numberPanel, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(m_coNumber);
    m_upDown->setLimits(1, NO_OF_COLS());
    m_upDown->setWrap(true);
    numberRow->addWidget(m_upDown);
    numberRow->addStretch(1);
    auto* rangeButton =
        new Button(numberPanel, QStringLiteral("CO_RangeBtn"), QStringLiteral("Range Update"));
    numberRow->addWidget(rangeButton);

    // The columns, with the two pop-up panels over them.
    auto* stack = new QGridLayout;
    body()->addLayout(stack, 1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(2);
    stack->addLayout(columns, 0, 0);
    auto* popup = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    for (int c = 0; c < kColumns; ++c) {
        const RingColumnDesign& d = kDesigns[c];
        if (!inEditions(d.shown, activeEdition())) continue;
        Column& col = m_columns[size_t(c)];
        auto* panel = add<Panel>(nullptr, QStringLiteral("Panel_") + QString::fromLatin1(d.list));
        // Five columns side by side in the design's width.
        QFont font = panel->font();
        font.setPointSizeF(font.pointSizeF() * 0.9);
        panel->setFont(font);
        columns->addWidget(panel);
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->setVerticalSpacing(1);
        grid->setHorizontalSpacing(2);
        grid->addWidget(new Panel(panel, QStringLiteral("Title_") + QString::fromLatin1(d.list),
                                  QString::fromLatin1(d.name)),
                        0, 0, 1, 2);
        col.list = new ListBox(panel, QString::fromLatin1(d.list));
        col.list->setMultiSelect(true);
        col.list->setPopupMenu(popup);
        grid->addWidget(col.list, 1, 0, 1, 2);
        grid->setRowStretch(1, 1);
        const auto kindBox = [&](int kind, const char* name, int row) {
            col.kinds[size_t(kind)] = new CheckBox(panel, QString::fromLatin1(name),
                                                   QString::fromLatin1(kKindCaptions[kind]));
            grid->addWidget(col.kinds[size_t(kind)], row, 0, 1, 2);
        };
        // A label and its edit on one row; a long edit takes the row under its label.
        const auto edit = [&](const char* name, const char* label, int row, int length,
                              bool below = false) {
            grid->addWidget(new Label(panel, QStringLiteral("Label_") + QString::fromLatin1(name),
                                      QString::fromLatin1(label)),
                            row, 0, 1, below ? 2 : 1);
            auto* e = new Edit(panel, QString::fromLatin1(name));
            if (length) e->setMaxLength(length);
            if (below)
                grid->addWidget(e, row + 1, 0, 1, 2);
            else
                grid->addWidget(e, row, 1);
            return e;
        };
        kindBox(kRingStations, d.station, 2);
        col.group = edit(d.group, "Group No. ", 3, 0);
        auto* groupHint = new Label(panel, QStringLiteral("Hint_") + QString::fromLatin1(d.group),
                                    QStringLiteral("( 620 ~ 629 )"));
        groupHint->setVisible(false);
        grid->addWidget(groupHint, 3, 1);
        kindBox(kRingHuntGroup, d.hunt, 4);
        col.message = edit(d.message, "Msg no.", 5, 2);
        grid->addWidget(new Label(panel, QStringLiteral("Hint_") + QString::fromLatin1(d.message),
                                  QStringLiteral("(1 ~ 70)")),
                        6, 1, Qt::AlignRight);
        col.drop = new CheckBox(panel, QString::fromLatin1(d.drop), QStringLiteral("Drop (#)"));
        grid->addWidget(col.drop, 7, 0, 1, 2);
        kindBox(kRingVoiceMessage, d.voice, 8);
        if (!isOlderRingForm()) {
            col.net = edit(d.net, "Net Station", 9, 0, true);
            kindBox(kRingNetNumber, d.netBox, 11);
        }
        for (int kind = 0; kind < 4; ++kind)
            if (CheckBox* box = col.kinds[size_t(kind)])
                box->onClick([this, c, kind] { KindBoxClick(c, kind); });
        fitToKinds(c);
        col.list->onMouseDown([this, c](Qt::MouseButton, QPoint) { ListBoxMouseDown(c); });
        if (!inEditions(d.written, activeEdition())) panel->setEnabled(false);
    }
    popup->addItem(QStringLiteral("StationAssign1"), QStringLiteral("Station Assign"))
        ->onClick([this] { StationAssign1Click(); });
    popup->addItem(QStringLiteral("Delete1"), QStringLiteral("Delete"))->onClick([this] {
        Delete1Click();
    });

    m_stationAdd = add<Panel>(nullptr, QStringLiteral("Panel_StationAdd"));
    m_stationAdd->setAutoFillBackground(true);
    auto* addGrid = new QGridLayout(m_stationAdd);
    addGrid->setContentsMargins(6, 6, 6, 6);
    addGrid->addWidget(
        new Label(m_stationAdd, QStringLiteral("Label2"), QStringLiteral("Station Range")), 0, 0);
    auto* stnStart = new Edit(m_stationAdd, QStringLiteral("Edit_StnStart"));
    auto* stnEnd = new Edit(m_stationAdd, QStringLiteral("Edit_StnEnd"));
    addGrid->addWidget(stnStart, 0, 1);
    addGrid->addWidget(new Label(m_stationAdd, QStringLiteral("Label3"), QStringLiteral("-")), 0,
                       2);
    addGrid->addWidget(stnEnd, 0, 3);
    addGrid->addWidget(new Label(m_stationAdd, QStringLiteral("Label4"), QStringLiteral("Delay")),
                       1, 0);
    m_delay = new ComboBox(m_stationAdd, QStringLiteral("ComboBox1"), ComboBox::DropDown);
    m_delay->setItems({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    addGrid->addWidget(m_delay, 1, 1);
    m_mode = new Label(m_stationAdd, QStringLiteral("Label_MODE"), QStringLiteral("Day"));
    addGrid->addWidget(m_mode, 1, 3);
    auto* addButton = new Button(m_stationAdd, QStringLiteral("Button1"), QStringLiteral("Add"));
    auto* closeAdd = new Button(m_stationAdd, QStringLiteral("Button2"), QStringLiteral("Close"));
    addGrid->addWidget(addButton, 2, 0, 1, 2);
    addGrid->addWidget(closeAdd, 2, 2, 1, 2);
    auto* note = new Memo(m_stationAdd, QStringLiteral("Memo1"));
    note->setLines(isOlderRingForm() ? QStringList{"Weekend , On-demand : ", "Delay ( 0 )"}
                                     : QStringList{"Weekend , On-", "demand : ", "Delay ( 0 )"});
    note->setReadOnly(true);
    note->setEnabled(false);
    note->setFixedHeight(56);
    addGrid->addWidget(note, 3, 0, 1, 4);
    m_stationAdd->setVisible(false);
    stack->addWidget(m_stationAdd, 0, 0, Qt::AlignCenter);

    m_rangePanel = add<Panel>(nullptr, QStringLiteral("RangePanel"));
    m_rangePanel->setAutoFillBackground(true);
    auto* range = new QGridLayout(m_rangePanel);
    range->setContentsMargins(6, 6, 6, 6);
    range->addWidget(new Label(m_rangePanel, QStringLiteral("Label5"), QStringLiteral("CO Range")),
                     0, 0);
    range->addWidget(new Edit(m_rangePanel, QStringLiteral("Edit_Start")), 0, 1);
    range->addWidget(new Label(m_rangePanel, QStringLiteral("Label6"), QStringLiteral("-")), 0, 2);
    range->addWidget(new Edit(m_rangePanel, QStringLiteral("Edit_End")), 0, 3);
    auto* rangeUpdate =
        new Button(m_rangePanel, QStringLiteral("RangeUpdate"), QStringLiteral("Update"));
    auto* rangeClose =
        new Button(m_rangePanel, QStringLiteral("RangeClose"), QStringLiteral("Close"));
    range->addWidget(rangeUpdate, 1, 0, 1, 2);
    range->addWidget(rangeClose, 1, 2, 1, 2);
    m_rangePanel->setVisible(false);
    stack->addWidget(m_rangePanel, 0, 0, Qt::AlignCenter);

    m_coNumber->onKeyDown([this](int& key) { Edit_CONumberKeyDown(key); });
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });
    keyedBy([this] { return numberKey(m_coNumber->text(), 1, NO_OF_COLS()); },
            KeyReport::inBox(kCoRangeError), m_coNumber, KeyReport::inBox(kRingInputCoNumber));
    rangeButton->onClick([this] { CO_RangeBtnClick(); });
    rangeUpdate->onClick([this] { RangeUpdateClick(); });
    rangeClose->onClick([this] { RangeCloseClick(); });
    // Range Update copies what the columns hold to the lines typed, before any Refresh too.
    for (QObject* control : std::initializer_list<QObject*>{rangeButton, rangeUpdate, rangeClose})
        worksBeforeRefresh(control);
    addButton->onClick([this] { Button1Click(); });
    closeAdd->onClick([this] { Button2Click(); });
    onCreate([this] { FormCreate(); });
}

void TF03_03::FormCreate() { m_delay->setItemIndex(0); }

void TF03_03::fillFixed() { m_upDown->setMaximum(NO_OF_COLS()); }

bool TF03_03::writable(int column) const {
    return present(column) && inEditions(kDesigns[column].written, activeEdition());
}

void TF03_03::Edit_CONumberKeyDown(int& key) {
    if (key == 13) RefreshBtnClick();
}

void TF03_03::UpDown1Click() { RefreshBtnClick(); }

// The CO line typed in Edit_CONumber; none, after telling the user, for an empty text or one that
// names no line.
std::optional<int> TF03_03::typedLine() const {
    const QString text = m_coNumber->text();
    if (text.isEmpty()) {
        dialogs().messageBox(kRingInputCoNumber);
        return std::nullopt;
    }
    const std::optional<int> line = DecimalValue(text);
    if (!line || *line < 1 || *line > NO_OF_COLS()) {
        dialogs().messageBox(kCoRangeError);
        return std::nullopt;
    }
    return line;
}

// Refresh also empties the pop-up panels' range boxes; an Update leaves them as typed.
bool TF03_03::ReadDbImage() {
    const std::optional<int> line = numberKey(m_coNumber->text(), 1, NO_OF_COLS());
    if (!line) {
        // A number that names no line shows no line, as a fresh window does; the frame reports
        // its key.
        for (int c = 0; c < kColumns; ++c)
            if (writable(c)) clearColumn(c);
        return false;
    }
    for (const char* name : {"Edit_StnStart", "Edit_StnEnd", "Edit_Start", "Edit_End"})
        component<Edit>(QString::fromLatin1(name))->setText(QString());
    showLine(*line);
    return true;
}

void TF03_03::showLine(int line) {
    for (int c = 0; c < kColumns; ++c)
        if (writable(c)) ShowRingTable(line, c);
}

void TF03_03::clearColumn(int column) {
    const Column& col = m_columns[size_t(column)];
    for (CheckBox* box : col.kinds)
        if (box) box->setChecked(false);
    col.drop->setChecked(false);
    for (Edit* edit : {col.group, col.message, col.net})
        if (edit) edit->setText(QString());
    col.list->clearItems();
    m_columns[size_t(column)].listed.clear();
    m_columns[size_t(column)].shownKind = -1;
    fitToKinds(column);
}

// The column starts as a fresh window shows it, so nothing of the line shown before stays: a
// kind that is none ticks no box and leaves the column empty.
void TF03_03::ShowRingTable(int line, int column) {
    const int mode = kDesigns[column].mode;
    const Column& col = m_columns[size_t(column)];
    clearColumn(column);
    const int kind = get_col_ring_table_type(line, mode);
    if (kind < 0 || kind > kRingNetNumber || !col.kinds[size_t(kind)]) return;
    tickKind(column, kind);
    switch (kind) {
    case kRingStations:
        for (const auto& member : storedMemberLines(line, mode)) {
            col.list->addItem(member.first);
            m_columns[size_t(column)].listed.push_back(member);
        }
        break;
    case kRingHuntGroup:
        col.group->setText(storedRingText(line, mode, kind));
        m_columns[size_t(column)].shownValue = get_col_ring_hunt_grp_no(line, mode);
        break;
    case kRingVoiceMessage:
        col.message->setText(storedRingText(line, mode, kind));
        col.drop->setChecked(get_col_ring_hebx_drop(line, mode) == 1);
        break;
    case kRingNetNumber:
        col.net->setText(storedRingText(line, mode, kind));
        m_columns[size_t(column)].shownValue = get_col_ring_net_number(line, mode);
        break;
    }
    m_columns[size_t(column)].shownKind = kind;
    m_columns[size_t(column)].shownLine = line;
    m_columns[size_t(column)].shownText = storedRingText(line, mode, kind);
}

std::optional<int> TF03_03::shownValueOf(int column, int kind, const QString& text) const {
    const Column& col = m_columns[size_t(column)];
    if (col.shownKind != kind || text != col.shownText) return std::nullopt;
    return col.shownValue;
}

void TF03_03::tickKind(int column, int kind) {
    m_columns[size_t(column)].kinds[size_t(kind)]->setChecked(true);
    KindBoxClick(column, kind);
}

// A kind box that becomes ticked unticks the column's other kinds and empties the edits they
// use; unticking one leaves the column without a kind.
void TF03_03::KindBoxClick(int column, int kind) {
    const Column& col = m_columns[size_t(column)];
    if (col.kinds[size_t(kind)]->checked()) {
        for (int other = 0; other < int(col.kinds.size()); ++other)
            if (other != kind && col.kinds[size_t(other)])
                col.kinds[size_t(other)]->setChecked(false);
        if (kind != kRingVoiceMessage) {
            col.message->setText(QString());
            col.drop->setChecked(false);
        }
        if (kind != kRingNetNumber && col.net) col.net->setText(QString());
        if (kind == kRingVoiceMessage || kind == kRingNetNumber) col.group->setText(QString());
        // The kind the line shown holds, ticked again after another emptied its edit, shows the
        // line's value again: a kind stepped past and back writes what the line holds.
        Edit* own = kind == kRingHuntGroup      ? col.group
                    : kind == kRingVoiceMessage ? col.message
                    : kind == kRingNetNumber    ? col.net
                                                : nullptr;
        const int mode = kDesigns[column].mode;
        if (own && own->text().isEmpty() && col.shownKind >= 0 &&
            get_col_ring_table_type(col.shownLine, mode) == kind) {
            own->setText(storedRingText(col.shownLine, mode, kind));
            if (kind == kRingVoiceMessage)
                col.drop->setChecked(get_col_ring_hebx_drop(col.shownLine, mode) == 1);
        }
    }
    fitToKinds(column);
}

// Only the controls of the kind ticked are read by Update: the others take no input.
void TF03_03::fitToKinds(int column) {
    const Column& col = m_columns[size_t(column)];
    const auto ticked = [&col](int kind) {
        return col.kinds[size_t(kind)] && col.kinds[size_t(kind)]->checked();
    };
    col.list->setEnabled(ticked(kRingStations));
    col.group->setEnabled(ticked(kRingHuntGroup));
    col.message->setEnabled(ticked(kRingVoiceMessage));
    col.drop->setEnabled(ticked(kRingVoiceMessage));
    if (col.net) col.net->setEnabled(ticked(kRingNetNumber));
}

bool TF03_03::anyKindTicked(int column) const {
    for (const CheckBox* box : m_columns[size_t(column)].kinds)
        if (box && box->checked()) return true;
    return false;
}

// Update writes to the line the edit names now, whatever line the last Refresh showed.
bool TF03_03::WriteDbImage() {
    if (m_rangeStart <= m_rangeEnd) {
        // Range Update: every line gets the screen's content; each logs its own refusals.
        for (int line = m_rangeStart; line <= m_rangeEnd; ++line)
            WriteDbImage(line);
        return true;
    }
    const std::optional<int> line = typedLine();
    if (!line || !WriteDbImage(*line)) return false;
    // What shows after the Update is what the line stores: marks, added and deleted members.
    if (refusals().empty()) showLine(*line);
    return true;
}

bool TF03_03::WriteDbImage(int line) {
    // Every column needs a kind before anything is written.
    for (int c = 0; c < kColumns; ++c) {
        if (writable(c) && !anyKindTicked(c)) {
            refuse(m_columns[size_t(c)].kinds[kRingStations],
                   QString::fromLatin1(kDesigns[c].name) +
                       QStringLiteral(" CO Ring Type select error"));
            return false;
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        if (!writable(c)) continue;
        const Column& col = m_columns[size_t(c)];
        const auto ticked = [&](int kind) {
            return col.kinds[size_t(kind)] && col.kinds[size_t(kind)]->checked();
        };
        if (ticked(kRingHuntGroup)) writeHunt(line, c);
        if (ticked(kRingVoiceMessage)) writeVoice(line, c);
        if (ticked(kRingStations)) WriteRingMembers(line, c);
        if (ticked(kRingNetNumber)) writeNet(line, c);
    }
    return true;
}

// A hunt group rings when it has a pilot and, but in the older KAZU form, is no Pick-Up group,
// which takes no calls.
void TF03_03::writeHunt(int line, int column) {
    const RingColumnDesign& d = kDesigns[column];
    const bool older = isOlderRingForm();
    Edit* edit = m_columns[size_t(column)].group;
    const QString text = edit->text();
    const QString error = QString::fromLatin1(older ? d.olderHuntError : d.huntError);
    const auto takesCalls = [older](int group) {
        return older || get_grp_hunt_type(group) != kGrpPickup;
    };
    // The pilot Refresh showed names the group it showed, however another window renumbered the
    // pilots since; an empty edit shows one out of range or without a pilot. Any other text is
    // a pilot: a dial number of four characters at most.
    int group = -1;
    if (const std::optional<int> shown = shownValueOf(column, kRingHuntGroup, text)) {
        group = text.isEmpty() ? -1 : *shown;
    } else {
        const uint16_t code = text_to_number_code(text.toStdString());
        if (text.isEmpty() || text.size() > kMaxGroupText || code == kNoNumber ||
            !FindGroupByPilot(code, &group))
            group = -1;
    }
    if (group < 0 || !takesCalls(group)) {
        refuse(edit, error);
        return;
    }
    set_col_ring_table_type(line, d.mode, kRingHuntGroup);
    set_col_ring_hunt_grp_no(line, d.mode, uint16_t(group));
}

void TF03_03::writeVoice(int line, int column) {
    const RingColumnDesign& d = kDesigns[column];
    const Column& col = m_columns[size_t(column)];
    const QString text = col.message->text();
    if (text.isEmpty()) {
        refuse(col.message, QString::fromLatin1(d.voiceError));
        return;
    }
    const std::optional<int> message = DecimalValue(text);
    if (!message || *message < 1 || *message > kRingMaxMessage) {
        refuse(col.message, QString::fromLatin1(d.rangeError));
        return;
    }
    // The kind first: a change of kind clears the drop flag and the message number.
    set_col_ring_table_type(line, d.mode, kRingVoiceMessage);
    set_col_ring_hebx_drop(line, d.mode, col.drop->checked() ? 1 : 0);
    set_col_ring_hebx_msg_no(line, d.mode, uint16_t(*message));
}

// The list is one field, checked whole before the table is touched. A table that becomes a
// station table starts without members: its old hunt group or net bytes share the member entries
// and would ring as members. Update onto another line than the one shown (its number typed)
// copies the kind, but a list left as Refresh listed it is the shown line's own: it writes no
// member there.
void TF03_03::WriteRingMembers(int line, int column) {
    const int mode = kDesigns[column].mode;
    const Column& col = m_columns[size_t(column)];
    ListBox* list = col.list;
    const bool wasStations = get_col_ring_table_type(line, mode) == kRingStations;
    QStringList listed;
    for (const auto& [text, port] : col.listed)
        listed << text;
    const bool copiedUntouched = m_rangeStart > m_rangeEnd && col.shownKind == kRingStations &&
                                 col.shownLine != line && list->items() == listed;
    const std::optional<std::vector<MemberEntry>> entries =
        copiedUntouched ? std::vector<MemberEntry>()
                        : memberEntries(list->items(), line, mode, wasStations, col.listed);
    if (!entries) {
        refuse(list, kMemberRangeError);
        return;
    }
    set_col_ring_table_type(line, mode, kRingStations);
    if (!wasStations)
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            set_col_ring_cnt(line, mode, port, keepsDelays(mode) ? kNoDelay : kNoMember);
    for (const MemberEntry& entry : *entries)
        set_col_ring_cnt(line, mode, entry.port, entry.value);
}

void TF03_03::writeNet(int line, int column) {
    const RingColumnDesign& d = kDesigns[column];
    Edit* edit = m_columns[size_t(column)].net;
    const QString text = edit->text();
    const QString error = QString::fromLatin1(d.netError);
    // The text Refresh showed names the number it showed, however another window changed the
    // plan since, and is checked against the plan as it is now; an empty edit shows one the plan
    // cannot name.
    if (const std::optional<int> shown = shownValueOf(column, kRingNetNumber, text)) {
        if (text.isEmpty() || !isNetDestination(uint16_t(*shown))) {
            refuse(edit, error);
            return;
        }
        set_col_ring_table_type(line, d.mode, kRingNetNumber);
        set_col_ring_net_number(line, d.mode, uint16_t(*shown));
        return;
    }
    // The text must be its code's whole dial text: letters or digits after it would be lost.
    const std::string digits = text.toStdString();
    const uint16_t code = text.size() <= kMaxNetText ? NetDssCodeOfText(digits) : 0;
    if (!isNetDestination(code) || NetDssCodeText(code) != digits) {
        refuse(edit, error);
        return;
    }
    set_col_ring_table_type(line, d.mode, kRingNetNumber);
    set_col_ring_net_number(line, d.mode, code);
}

void TF03_03::CO_RangeBtnClick() {
    m_rangePanel->setVisible(true);
    m_rangePanel->raise();
}

void TF03_03::RangeCloseClick() { m_rangePanel->setVisible(false); }

// Writes at once, before any Refresh and on an old-version file too.
void TF03_03::RangeUpdateClick() {
    const QString startText = component<Edit>(QStringLiteral("Edit_Start"))->text();
    const QString endText = component<Edit>(QStringLiteral("Edit_End"))->text();
    if (startText.isEmpty() || endText.isEmpty()) {
        dialogs().messageBox(kRingInputCoNumber);
        return;
    }
    if (!IsDigitText(startText.toStdString()) || !IsDigitText(endText.toStdString())) {
        dialogs().messageBox(kRangeInputError);
        return;
    }
    const std::optional<int> start = DecimalValue(startText);
    const std::optional<int> end = DecimalValue(endText);
    const auto isLine = [](std::optional<int> n) { return n && *n >= 1 && *n <= NO_OF_COLS(); };
    if (!isLine(start)) {
        dialogs().messageBox(QStringLiteral("Start CO Number error!!! "));
        return;
    }
    if (!isLine(end)) {
        dialogs().messageBox(QStringLiteral("End CO Number error!!! "));
        return;
    }
    if (*end < *start) {
        dialogs().messageBox(kRangeInputError);
        return;
    }
    dialogs().messageBox(
        QStringLiteral("You should wait unitil the 'update ok' message is displayed"));
    m_rangeStart = *start;
    m_rangeEnd = *end;
    UpdateBtnClick();
    m_rangeStart = 0;
    m_rangeEnd = -1;
}

void TF03_03::StationAssign1Click() {
    m_stationAdd->setVisible(true);
    m_stationAdd->raise();
}

void TF03_03::Button2Click() { m_stationAdd->setVisible(false); }

void TF03_03::ListBoxMouseDown(int column) {
    const RingColumnDesign& d = kDesigns[column];
    m_mode->setCaption(QString::fromLatin1(d.name));
    // The bit tables hold no delay.
    if (keepsDelays(d.mode)) {
        m_delay->setEnabled(true);
    } else {
        m_delay->setItemIndex(0);
        m_delay->setEnabled(false);
    }
}

int TF03_03::columnOfMode(const QString& name) const {
    for (int c = 0; c < kColumns; ++c)
        if (present(c) && name == QLatin1String(kDesigns[c].name)) return c;
    return -1;
}

// Appends A lines for the station numbers of a range that the mode's list does not hold yet;
// the numbers are looked up at Update.
void TF03_03::Button1Click() {
    const int column = columnOfMode(m_mode->caption());
    if (column < 0) return;
    // A list whose column has no station kind takes no members: the user is told to tick it.
    if (const Column& col = m_columns[size_t(column)]; !col.list->isEnabled()) {
        refuse(col.kinds[size_t(kRingStations)], QString::fromLatin1(kDesigns[column].name) +
                                                     QStringLiteral(" Station select error"));
        return;
    }
    // A typed delay must be one of the items.
    if (m_delay->itemIndex() < 0) {
        refuse(m_delay, QStringLiteral("Delay Error"));
        return;
    }
    // A station range names four-digit numbers.
    auto* startEdit = component<Edit>(QStringLiteral("Edit_StnStart"));
    auto* endEdit = component<Edit>(QStringLiteral("Edit_StnEnd"));
    const QString startText = startEdit->text();
    const std::optional<int> start = DecimalValue(startText);
    const std::optional<int> end = DecimalValue(endEdit->text());
    for (const auto& [edit, number] : {std::pair{startEdit, start}, std::pair{endEdit, end}}) {
        if (!number || *number > kMaxStation) {
            refuse(edit, kMemberRangeError);
            return;
        }
    }
    const int delay = m_delay->itemIndex();
    const bool allowed =
        keepsDelays(kDesigns[column].mode) ? delay >= 0 && delay <= kMaxDelay : delay == 0;
    if (!allowed) return;
    ListBox* list = m_columns[size_t(column)].list;
    QSet<QString> listed;
    for (int i = 0; i < list->itemCount(); ++i)
        listed.insert(parseMember(list->item(i)).number);
    const int width = int(startText.size());
    for (int n = *start; n <= *end; ++n) {
        if (listed.contains(QString::number(n))) continue;
        list->addItem(memberLine(QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')),
                                 QString::number(delay), QStringLiteral("A")));
    }
}

// From the first selected line on: an added line leaves the list, any other is marked D.
void TF03_03::Delete1Click() {
    const int column = columnOfMode(m_mode->caption());
    if (column < 0 || !m_columns[size_t(column)].list->isEnabled()) return;
    ListBox* list = m_columns[size_t(column)].list;
    for (int i = 0; i < list->itemCount();) {
        if (!list->selected(i)) {
            ++i;
            continue;
        }
        const RingMemberItem item = parseMember(list->item(i));
        if (item.mark == QLatin1String("A")) {
            list->deleteItem(i);
            continue;
        }
        list->setItem(i, memberLine(item.number, item.delay, QStringLiteral("D")));
        ++i;
    }
}

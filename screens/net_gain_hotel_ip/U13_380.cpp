#include "screens/net_gain_hotel_ip/U13_380.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/ipPhone.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A gateway takes two ports of the remote port block and an IP phone one: 2N + P stays below it.
constexpr int kRemotePortLimit = 256;

// The most channels a TEGX gives the remote devices; the KAZU forms' box takes one character.
const PerEdition<int> kMaxChannels{{24, 24, 24, 8, 8}};

bool isTegxSlot(int slot) { return get_tbl_slot_board_id(slot) == kTegxBoardId; }

// Whether the edition's layout keeps the channel counts of the slots.
bool hasChannels() { return isPresent(iphNovxChannelPerSlot); }

QString remoteCountRangeText(int max) { return QStringLiteral("(0 - %1)").arg(max); }

// A count as stored: the getters read one above the edition's capacity as 0, which a box
// showing it would write back.
int storedCount(bool novx) { return wordOf(novx ? iphNovxmNo : iphIphoneNo); }

} // namespace

TF13_380::TF13_380()
    : ProgrammingScreen({.formName = QStringLiteral("F13_380"),
                         .caption = activeEdition() == Edition::OKAZU
                                        ? QStringLiteral("F13_380")
                                        : QStringLiteral(" TEGX Assignment for NOVX/IP Phone"),
                         .pgmText = QStringLiteral("(PGM380/381)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(328, 371),
                         .ignoresOldDb = true,
                         .buttonHints = true}) {
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral(" TEGX Assignment for NOVX/IP Phone(PGM380)"));
    body()->addWidget(add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral(" Slot NO")));

    // The installed TEGX boards, the buttons between, the order.
    auto* lists = new QGridLayout;
    body()->addLayout(lists, 1);
    lists->addWidget(
        add<Label>(nullptr, QStringLiteral("Label5"), QStringLiteral(" Installed TegX")), 0, 0);
    lists->addWidget(
        add<Label>(nullptr, QStringLiteral("Label9"), QStringLiteral(" Select TegX Slot")), 0, 2);
    m_installed = add<ListBox>(nullptr, QStringLiteral("CP_lsb_1"));
    m_order = add<ListBox>(nullptr, QStringLiteral("CP_lsb_2"));
    lists->addWidget(m_installed, 1, 0);
    lists->addWidget(m_order, 1, 2);
    auto* buttons = new QVBoxLayout;
    lists->addLayout(buttons, 1, 1);
    buttons->addStretch(1);
    const struct {
        const char* name;
        const char* caption;
        void (TF13_380::*click)();
    } moves[] = {{"CP_btn_Ringt", ">", &TF13_380::CP_btn_RingtClick},
                 {"CP_btn_Left", "<", &TF13_380::CP_btn_LeftClick},
                 {"CP_btn_Up", "Up", &TF13_380::CP_btn_UpClick},
                 {"CP_btn_Down", "Down", &TF13_380::CP_btn_DownClick}};
    for (const auto& move : moves) {
        auto* button =
            add<Button>(buttons, QString::fromLatin1(move.name), QString::fromLatin1(move.caption));
        button->setFixedWidth(50);
        button->onClick([this, click = move.click] { (this->*click)(); });
    }
    buttons->addStretch(1);

    // The channels of one slot of the order.
    auto* channelRow = new QHBoxLayout;
    body()->addLayout(channelRow);
    m_slots = add<ComboBox>(channelRow, QStringLiteral("ComboBox1"), ComboBox::DropDownList);
    m_slots->setFixedWidth(60);
    m_slots->onChange([this] { ComboBox1Change(); });
    const bool kazuForm = kMaxChannels() < 10;
    channelRow->addWidget(add<Label>(nullptr, QStringLiteral("Label4"),
                                     QStringLiteral("Channel (0-%1)").arg(kMaxChannels())));
    m_channel = add<Edit>(channelRow, QStringLiteral("CP_edt_Channel"));
    m_channel->setMaxLength(kazuForm ? 1 : 2);
    m_channel->setFixedWidth(40);
    // Update runs its handler; the user never sees it.
    auto* assign =
        add<Button>(channelRow, QStringLiteral("ChannlSetBtn"), QStringLiteral("Assign"));
    assign->setVisible(false);
    assign->onClick([this] { ChannlSetBtnClick(); });
    channelRow->addStretch(1);

    // The counts.
    addTitlePanel(body(), QStringLiteral("Panel2"),
                  QStringLiteral("  NOVX/IP Phone Port Setting(PGM381)"));
    auto* counts = new QGridLayout;
    body()->addLayout(counts);
    const auto countRow = [&](int row, const char* label, const char* caption, const char* edit,
                              const char* range) {
        counts->addWidget(
            add<Label>(nullptr, QString::fromLatin1(label), QString::fromLatin1(caption)), row, 0);
        auto* box = add<Edit>(nullptr, QString::fromLatin1(edit));
        box->setFixedWidth(50);
        counts->addWidget(box, row, 1);
        counts->addWidget(add<Label>(nullptr, QString::fromLatin1(range)), row, 2);
        return box;
    };
    m_novxCount = countRow(0, "Label7", "NOVX Number", "CP_edt_NovxNo", "Label_Novx");
    m_ipPhoneCount = countRow(1, "Label3", "IP Phone Number", "CP_edt_IpPhoneNo", "Label_IPPhone");
    counts->setColumnStretch(3, 1);

    // Editions whose layout has no TEGX order or counts, or no channel counts, show them
    // disabled.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_order, m_novxCount, m_ipPhoneCount,
                                         component<QWidget>(QStringLiteral("CP_btn_Ringt")),
                                         component<QWidget>(QStringLiteral("CP_btn_Left")),
                                         component<QWidget>(QStringLiteral("CP_btn_Up")),
                                         component<QWidget>(QStringLiteral("CP_btn_Down"))})
        control->setEnabled(isPresent(iphSlot));
    m_slots->setEnabled(hasChannels());
    followChosenSlot();

    onCreate([this] { FormCreate(); });
}

// The channel box stores into the slot chosen in the combo: without one it takes no input.
void TF13_380::followChosenSlot() {
    m_channel->setEnabled(hasChannels() && m_slots->itemIndex() >= 0);
}

void TF13_380::FormCreate() {
    component<Label>(QStringLiteral("Label_Novx"))
        ->setCaption(remoteCountRangeText(activeProfile().noOfRsgm));
    component<Label>(QStringLiteral("Label_IPPhone"))
        ->setCaption(remoteCountRangeText(activeProfile().noOfIpPhones));
    m_installed->clearItems();
    m_order->clearItems();
    m_slots->clearItems();
}

bool TF13_380::ListHasItem(const ListBox* list, const QString& text) {
    return list->items().contains(text);
}

bool TF13_380::ReadDbImage() {
    m_installed->clearItems();
    m_order->clearItems();
    m_slots->clearItems();
    m_channel->setText({});
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
        if (isTegxSlot(slot)) m_installed->addItem(QString::number(slot));
    // Empty entries and slots that lost their TEGX are not listed.
    for (int k = 1; k <= NO_OF_SLOTS(); ++k) {
        const int slot = get_iph_slot(k);
        if (slot < 1 || slot > NO_OF_SLOTS() || !isTegxSlot(slot)) continue;
        m_order->addItem(QString::number(slot));
        m_slots->addItem(QString::number(slot));
    }
    // The combo starts without a choice: the channel box shows no slot's count yet.
    m_slots->setItemIndex(-1);
    followChosenSlot();
    m_novxCount->setText(QString::number(storedCount(true)));
    m_ipPhoneCount->setText(QString::number(storedCount(false)));
    return true;
}

void TF13_380::CP_btn_RingtClick() {
    const int at = m_installed->itemIndex();
    if (at < 0) return;
    const QString slot = m_installed->item(at);
    if (ListHasItem(m_order, slot)) return;
    m_installed->deleteItem(at);
    m_order->addItem(slot);
    // Appending keeps the combo's choice, none included.
    const int chosen = m_slots->itemIndex();
    m_slots->addItem(slot);
    m_slots->setItemIndex(chosen);
}

// A slot the installed list lacks goes back there first; a second "<" takes it out of the order.
void TF13_380::CP_btn_LeftClick() {
    const int at = m_order->itemIndex();
    if (at < 0) return;
    const QString slot = m_order->item(at);
    if (!ListHasItem(m_installed, slot)) {
        m_installed->addItem(slot);
        return;
    }
    m_order->deleteItem(at);
    // Taking out the chosen slot leaves no choice: the channel box still holds its count, which
    // must not reach another slot.
    const int inCombo = m_slots->items().indexOf(slot);
    if (inCombo < 0) return;
    const bool chosen = m_slots->itemIndex() == inCombo;
    m_slots->removeItem(inCombo);
    if (chosen) m_slots->setItemIndex(-1);
    followChosenSlot();
}

void TF13_380::CP_btn_UpClick() {
    const int at = m_order->itemIndex();
    if (m_order->itemCount() < 2 || at <= 0) return;
    const QString above = m_order->item(at - 1);
    m_order->setItem(at - 1, m_order->item(at));
    m_order->setItem(at, above);
    m_order->setItemIndex(at - 1);
}

void TF13_380::CP_btn_DownClick() {
    const int at = m_order->itemIndex();
    if (m_order->itemCount() < 2 || at < 0 || at >= m_order->itemCount() - 1) return;
    const QString below = m_order->item(at + 1);
    m_order->setItem(at + 1, m_order->item(at));
    m_order->setItem(at, below);
    m_order->setItemIndex(at + 1);
}

// After "Update OK" the channel box shows the slot still chosen, as stored.
void TF13_380::showSelection() {
    m_slots->setItemIndex(m_chosenSlot.isEmpty() ? -1 : m_slots->items().indexOf(m_chosenSlot));
    ComboBox1Change();
}

void TF13_380::ComboBox1Change() {
    followChosenSlot();
    if (m_slots->itemIndex() < 0) return;
    m_channel->setText(QString::number(get_iph_novx_channel_per_slot(m_slots->text().toInt())));
}

// Stores the channel count of the slot chosen in the combo; an empty box keeps it and shows it
// again, but a stored count out of range is refused all the same. A refused box keeps what it
// shows.
void TF13_380::ChannlSetBtnClick() {
    if (!hasChannels() || m_slots->itemIndex() < 0) {
        m_channel->setText({});
        return;
    }
    const int slot = m_slots->text().toInt();
    const auto [text, kept] = keptWhenEmpty(
        m_channel, [&] { return QString::number(get_iph_novx_channel_per_slot(slot)); });
    const std::optional<int> channels = DecimalValue(text);
    if (!channels || *channels > kMaxChannels()) {
        refuse(m_channel, QStringLiteral("Channel Range Error"), QStringLiteral("(PGM380)"));
        return;
    }
    if (!kept) set_iph_novx_channel_per_slot(slot, uint8_t(*channels));
}

bool TF13_380::WriteDbImage() {
    m_chosenSlot = m_slots->itemIndex() >= 0 ? m_slots->text() : QString();
    ChannlSetBtnClick();
    // The order is one list: a slot that lost its TEGX since Refresh listed it (in another
    // window) refuses it whole, which leaves the stored order as it was. Otherwise it is written
    // before the counts are checked, the entries after it emptied.
    const QStringList order = m_order->items();
    if (!std::all_of(order.begin(), order.end(),
                     [](const QString& slot) { return isTegxSlot(slot.toInt()); })) {
        refuse(m_order, QStringLiteral("Select TegX Slot Error"), QStringLiteral("(PGM380)"));
    } else {
        int k = 1;
        for (const QString& slot : order)
            set_iph_slot(k++, uint8_t(slot.toInt()));
        for (; k <= NO_OF_SLOTS(); ++k)
            set_iph_slot(k, 0);
    }
    writeCount(m_novxCount, true, QStringLiteral("NOVX Number Range Error"));
    writeCount(m_ipPhoneCount, false, QStringLiteral("IP Phone Number Range Error"));
    return true;
}

// A count within the edition's capacity that keeps 2N + P below the limit, against the other
// count as stored now; an empty box leaves the count as it is and shows it again, and the stored
// count is checked all the same.
void TF13_380::writeCount(Edit* edit, bool novx, const QString& error) {
    const auto [text, kept] =
        keptWhenEmpty(edit, [&] { return QString::number(storedCount(novx)); });
    const std::optional<int> value = DecimalValue(text);
    const int capacity = novx ? activeProfile().noOfRsgm : activeProfile().noOfIpPhones;
    const int ports = !value ? kRemotePortLimit
                      : novx ? 2 * *value + get_iph_iphone_no()
                             : 2 * get_iph_novxm_no() + *value;
    if (!value || *value > capacity || ports >= kRemotePortLimit) {
        refuse(edit, error, QStringLiteral("(PGM381)"));
        return;
    }
    if (kept) return;
    if (novx)
        set_iph_novxm_no(uint16_t(*value));
    else
        set_iph_iphone_no(uint16_t(*value));
}

#include "screens/config_station/U01_102.h"

#include "dbimage/boardTables.h"
#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/ipPhone.h"
#include "dbimage/nationTable.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString kEmptyBoard = QStringLiteral("EMPTY");
const QString kVirtualTegxEntry = QStringLiteral("99");
const QString kLocationPgm = QStringLiteral("(PGM100)");
const QString kSlotPgm = QStringLiteral("(PGM101)");
const QString kFavxPgm = QStringLiteral("(PGM102)");
const QString kLogicalPgm = QStringLiteral("(PGM103)");
// What each order list says of a slot whose board keeps none of its orders.
const QString kWrongBoard[] = {QStringLiteral("Select the CO Board "),
                               QStringLiteral("Select the STA Board"),
                               QStringLiteral("Select the DAWX Board")};

// The grid's columns.
constexpr int kBoardCol = 1;
constexpr int kPortCol = 2;

// The pseudo-slot of the virtual TEGX in the slot and order lists.
constexpr int kVirtualTegxSlot = 99;
constexpr SlotBoardId kGotxBoardId = 112;
constexpr SlotBoardId kYarxBoardId = 114;
constexpr SlotBoardId kNgotxBoardId = 118;
constexpr SlotBoardId kYarx2BoardId = 119;
constexpr SlotBoardId kCipxBoardId = 229;
constexpr int kCipxPorts = 16;
constexpr int kMaxTrunkDevices = 30; // of a GOTX or SOVX board
constexpr int kMaxDevices = 255;     // what the count's byte holds
constexpr int kSiteNameLength = 24;
constexpr uint8_t kEmptyFavxChannels = 8;

// Slot types by the kind of board.
constexpr uint8_t kTypeNone = 0;
constexpr uint8_t kTypeOblx = 1;
constexpr uint8_t kTypeCoLine = 2;
constexpr uint8_t kTypeStation = 4;
constexpr uint8_t kTypeYarx = 6;
constexpr uint8_t kTypeDawx = 8;

// The older KAZU edition's grid shows one row fewer than it has slots.
const PerEdition<int> kGridSlots{{54, 27, 12, 10, 9}};
const PerEdition<int> kFavxPortMax{{192, 192, 80, 16, 8}};
// Editions whose board list depends on the slot.
constexpr EditionSet kPerSlotBoards = kKazuBuilds;
// The older KAZU edition clears and deletes without a question and has no FAVX setting.
constexpr EditionSet kAsksFirst = kAllEditions & ~kOlderKazu;
constexpr EditionSet kFavxSetting = kAllEditions & ~kOlderKazu;

// The boards whose port count the user types.
bool portsTyped(const QString& board) {
    return board == QLatin1String("GOTX") || board == QLatin1String("NGOTX") ||
           board == QLatin1String("SOVX");
}

// Boards that carry at most 30 devices.
bool isTrunkBoard(SlotBoardId id) {
    return id == kGotxBoardId || id == kSovxBoardId ||
           (activeEdition() == Edition::MUZO && id == kNgotxBoardId);
}

bool isYarxBoard(SlotBoardId id) {
    return id == kYarxBoardId || (inEditions(kKazuBuilds, activeEdition()) && id == kYarx2BoardId);
}

bool isSlot(int slot) { return slot >= 1 && slot <= NO_OF_SLOTS(); }

// The nation list's item of a stored code; none for a code no nation of the list has.
int nationItemOf(uint16_t code) {
    const int index = NationIndexOfCode(code);
    return NationCodeOfIndex(index) == code ? index : -1;
}

// The virtual TEGX exists in files of revision 2 of the editions that keep its orders.
bool hasVirtualTegx() {
    return dbSession().DbRevisionLevel == 2 && isPresent(iphVirtualTegxColOrder);
}

// The order lists show where the virtual TEGX stands, but in an old file.
bool listsVirtualTegx() { return !dbSession().OldDbReadOnly && hasVirtualTegx(); }

// What the grid shows of a slot: its board's name and port count; nothing for an empty slot or
// a board id no board has.
struct SlotCells {
    QString board;
    QString ports;
};

SlotCells storedSlot(int slot) {
    const SlotBoardId id = get_tbl_slot_board_id(slot);
    const QString name = QString::fromLatin1(BoardTypeName(BoardTypeOfSlotBoardId(id)));
    if (name.isEmpty() || name == kEmptyBoard) return {};
    int ports = 0;
    if (id == kTegxBoardId && dbSession().OldDbReadOnly)
        ports = get_tbl_slot_tegx_channels(slot);
    else if (id == kCipxBoardId)
        ports = kCipxPorts;
    else
        ports = get_tbl_slot_stn_devices(slot) + get_tbl_slot_col_devices(slot) +
                get_tbl_slot_hebx_devices(slot);
    return {name, QString::number(ports)};
}

// An empty slot: no board, no devices, FAVX channels 8 in the same byte, no orders. An empty
// board cell keeps the slot's YARX port.
void clearSlot(int slot, bool yarxPort) {
    set_tbl_slot_type(slot, kTypeNone);
    set_tbl_slot_board_id(slot, kEmptySlot);
    set_tbl_slot_devices(slot, 0);
    set_tbl_slot_favx_channels(slot, kEmptyFavxChannels);
    if (yarxPort) set_tbl_slot_yarx_port(slot, 0);
    set_tbl_slot_hebx_order(slot, kNoOrder);
    set_tbl_slot_stn_order(slot, kNoOrder);
    set_tbl_slot_col_order(slot, kNoOrder);
}

// A board with n devices in a slot, by the kind its id names; the slot keeps its orders and its
// YARX port.
void placeBoard(int slot, SlotBoardId id, uint8_t n) {
    set_tbl_slot_board_id(slot, id);
    if (id >= 1 && id <= 63) {
        set_tbl_slot_stn_devices(slot, n);
        set_tbl_slot_type(slot, kTypeStation);
        if (id == kFavxBoardId) set_tbl_slot_favx_channels(slot, n);
    } else if (id >= 64 && id <= 127) {
        set_tbl_slot_col_devices(slot, n);
        set_tbl_slot_stn_devices(slot, 0);
        set_tbl_slot_type(slot, isYarxBoard(id) ? kTypeYarx : kTypeCoLine);
    } else if (id >= 208 && id <= 223) {
        set_tbl_slot_hebx_devices(slot, n);
        set_tbl_slot_type(slot, kTypeDawx);
    } else if (id == 224) {
        set_tbl_slot_type(slot, kTypeOblx);
    }
}

void setOrder(TF01_102::OrderList list, int slot, uint8_t order) {
    switch (list) {
    case TF01_102::Col:
        set_tbl_slot_col_order(slot, order);
        break;
    case TF01_102::Sta:
        set_tbl_slot_stn_order(slot, order);
        break;
    case TF01_102::Dawx:
        set_tbl_slot_hebx_order(slot, order);
        break;
    }
}

// Whether an order list may hold an entry: the virtual TEGX in the CO and station lists, a slot
// whose board keeps the list's order, as its setter stores it.
bool takesOrder(TF01_102::OrderList list, const QString& entry) {
    const int slot = entry.toInt();
    if (slot == kVirtualTegxSlot) return list != TF01_102::Dawx && hasVirtualTegx();
    if (!isSlot(slot)) return false;
    switch (list) {
    case TF01_102::Col:
        return is_tbl_slot_co_board(slot);
    case TF01_102::Sta:
        return is_tbl_slot_stn_board(slot);
    case TF01_102::Dawx:
        return get_tbl_slot_board_id(slot) == kDawxBoardId;
    }
    return false;
}

// The entries of an order list take the positions 0..n-1 as their orders. The virtual TEGX's
// order, where the list shows it, is none unless the list holds it. A slot whose board keeps
// no such order stores nothing.
void writeOrderList(TF01_102::OrderList list, const QStringList& entries) {
    if (listsVirtualTegx() && list == TF01_102::Col) set_iph_virtual_tegx_col_order(kNoOrder);
    if (listsVirtualTegx() && list == TF01_102::Sta) set_iph_virtual_tegx_stn_order(kNoOrder);
    for (int i = 0; i < int(entries.size()); ++i) {
        const int slot = entries[i].toInt();
        if (slot == kVirtualTegxSlot && list == TF01_102::Col)
            set_iph_virtual_tegx_col_order(uint8_t(i));
        else if (slot == kVirtualTegxSlot && list == TF01_102::Sta)
            set_iph_virtual_tegx_stn_order(uint8_t(i));
        else if (isSlot(slot))
            setOrder(list, slot, uint8_t(i));
    }
}

// A slot's stored order in each list, as the getters read it for its board.
std::array<uint8_t, 3> slotOrders(int slot) {
    return {get_tbl_slot_col_order(slot), get_tbl_slot_stn_order(slot),
            get_tbl_slot_hebx_order(slot)};
}

// The slot the slot list has chosen; 0 when none.
int chosenSlot(const ListView* slotList) {
    const int row = slotList->selected();
    return row < 0 ? 0 : slotList->caption(row).toInt();
}

QStringList favxPortItems(int first, int last, int step) {
    QStringList items;
    for (int n = first; n <= last; n += step)
        items << QString::number(n);
    return items;
}

// The boards of each list by their stored orders, as the order lists show them. The virtual TEGX
// stands where its order equals the count of boards listed before it; of several TEGX boards of
// the IP phones only the first counts in a file of revision 1.
std::array<QStringList, 3> storedOrders() {
    struct Entry {
        int slot;
        int order;
    };
    std::array<std::vector<Entry>, 3> lists;
    std::vector<Entry>& col = lists[TF01_102::Col];
    std::vector<Entry>& sta = lists[TF01_102::Sta];
    const DbSession& session = dbSession();
    const bool virtualTegx = listsVirtualTegx();
    const bool firstTegxOnly = !session.OldDbReadOnly && session.DbRevisionLevel == 1;
    const auto placeVirtualTegx = [&] {
        if (!virtualTegx) return;
        if (get_iph_virtual_tegx_col_order() == col.size())
            col.push_back({kVirtualTegxSlot, int(col.size())});
        if (get_iph_virtual_tegx_stn_order() == sta.size())
            sta.push_back({kVirtualTegxSlot, int(sta.size())});
    };
    bool favxListed = false;
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot) {
        placeVirtualTegx();
        const bool laterTegx =
            firstTegxOnly && is_iph_tegx_slot(slot) && get_iph_first_tegx_slot() != slot;
        const int colOrder = laterTegx ? kNoOrder : get_tbl_slot_col_order(slot);
        if (colOrder != kNoOrder) col.push_back({slot, colOrder});
        const SlotBoardId id = get_tbl_slot_board_id(slot);
        const int staOrder = laterTegx ? kNoOrder : get_tbl_slot_stn_order(slot);
        // One FAVX stands for all; TEGX boards take no station order.
        if (staOrder != kNoOrder && id != kTegxBoardId && !(id == kFavxBoardId && favxListed)) {
            sta.push_back({slot, staOrder});
            favxListed = favxListed || id == kFavxBoardId;
        }
        const int dawxOrder = get_tbl_slot_hebx_order(slot);
        if (dawxOrder != kNoOrder) lists[TF01_102::Dawx].push_back({slot, dawxOrder});
    }
    placeVirtualTegx();
    std::array<QStringList, 3> orders;
    for (size_t list = 0; list < lists.size(); ++list) {
        std::stable_sort(lists[list].begin(), lists[list].end(),
                         [](const Entry& a, const Entry& b) { return a.order < b.order; });
        for (const Entry& entry : lists[list])
            orders[list] << QString::number(entry.slot);
    }
    return orders;
}

} // namespace

TF01_102::TF01_102()
    : ProgrammingScreen({.formName = QStringLiteral("F01_102"),
                         .caption = QStringLiteral("Configuration"),
                         .pgmText = QStringLiteral("(PGM100-103)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(453, 492)}) {
    // The location.
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("  Location Program (PGM100)"));
    auto* location = new QHBoxLayout;
    body()->addLayout(location);
    location->addWidget(add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Nation")));
    m_nation = add<ComboBox>(location, QStringLiteral("c1"), ComboBox::DropDownList);
    for (const Nation& nation : NationTable())
        m_nation->addItem(QString::fromLatin1(nation.name));
    location->addWidget(add<Label>(nullptr, QStringLiteral("Label2"), QStringLiteral("Site Name")));
    m_siteName = add<Edit>(location, QStringLiteral("c2"));
    m_siteName->setMaxLength(kSiteNameLength - 1);
    m_siteName->setHint(QStringLiteral("Max 23 Characters"));

    // The slots and their logical order, one page each.
    addTitlePanel(body(), QStringLiteral("Panel2"),
                  QStringLiteral("  Slot Assignment (PGM101)/Logical Assignment(PGM103)"));
    m_pages = add<PageControl>(body(), QStringLiteral("PageControl1"));
    body()->setStretchFactor(m_pages, 1);

    TabSheet* slotPage =
        m_pages->addPage(QStringLiteral("TabSheet1"), QStringLiteral("All Slot Assignment"));
    auto* slotColumn = new QVBoxLayout(slotPage);
    slotColumn->setContentsMargins(2, 2, 2, 2);
    auto* buttons = new QHBoxLayout;
    slotColumn->addLayout(buttons);
    auto* assign =
        new Button(slotPage, QStringLiteral("SlotUpdateBtn"), QStringLiteral("Slot Assignment"));
    auto* clear = new Button(slotPage, QStringLiteral("SlotClearBtn"), QStringLiteral("All Clear"));
    buttons->addWidget(assign);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    assign->onClick([this] { SlotUpdateBtnClick(); });
    clear->onClick([this] { SlotClearBtnClick(); });
    m_grid = new StringGrid(slotPage, QStringLiteral("StringGrid_Slot"), 3, kGridSlots() + 1);
    m_grid->setFixed(1, 1);
    m_grid->setColWidth(0, 60);
    m_grid->setColWidth(kBoardCol, 150);
    m_grid->setColWidth(kPortCol, 100);
    m_grid->setDefaultRowHeight(20);
    slotColumn->addWidget(m_grid, 1);
    m_grid->onSelectCell([this](int col, int row, bool& canSelect) {
        StringGrid_SlotSelectCell(col, row, canSelect);
    });
    m_grid->onDrawCell(
        [this](int col, int row, CellStyle& style) { StringGrid_SlotDrawCell(col, row, style); });
    m_boardList = new ComboBox(slotPage, QStringLiteral("ComboBox_Slot_Type"), ComboBox::DropDown);
    // A typed text that names no board stays in its cell, for Update to refuse.
    m_boardDropDown =
        std::make_unique<GridDropDown>(m_grid, m_boardList, GridDropDown::UnchosenCell);
    m_boardDropDown->onWritten(
        [this](int, int row, const QString& text) { ComboBox_Slot_TypeChange(row, text); });

    TabSheet* logicalPage =
        m_pages->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Logical Assignment"));
    auto* logicalRow = new QHBoxLayout(logicalPage);
    logicalRow->setContentsMargins(2, 2, 2, 2);
    m_slotList = new ListView(logicalPage, QStringLiteral("ListView"), ListView::Report);
    m_slotList->addColumn(QStringLiteral("Slot"), 40);
    m_slotList->addColumn(QStringLiteral("Slot Type"), 80);
    logicalRow->addWidget(m_slotList, 1);
    auto* assignMenu = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    assignMenu->addItem(QStringLiteral("AssignToCOL1"), QStringLiteral("Assign To COL"))
        ->onClick([this] { AssignToCOL1Click(); });
    assignMenu->addItem(QStringLiteral("AssignToSTA1"), QStringLiteral("Assign To STA"))
        ->onClick([this] { AssignToSTA1Click(); });
    assignMenu->addItem(QStringLiteral("AssignToDAWX1"), QStringLiteral("Assign To DAWX"))
        ->onClick([this] { AssignToDAWX1Click(); });
    m_slotList->setPopupMenu(assignMenu);

    auto* deleteMenu = new PopupMenu(this, QStringLiteral("PopupMenu2"));
    deleteMenu->addItem(QStringLiteral("Delete1"), QStringLiteral("Delete"))->onClick([this] {
        Delete1Click();
    });
    const char* const groupCaptions[] = {" COL Board ", " STA Board ", " DAWX Board "};
    const char* const listNames[] = {"ListBox_Co", "ListBox_Sta", "ListBox_Dawx"};
    for (OrderList list : {Col, Sta, Dawx}) {
        auto* group = new GroupBox(logicalPage, QStringLiteral("GroupBox%1").arg(list + 1),
                                   QString::fromLatin1(groupCaptions[list]));
        auto* groupRow = new QHBoxLayout(group);
        groupRow->setContentsMargins(3, 3, 3, 3);
        m_orders[list] = new ListBox(group, QString::fromLatin1(listNames[list]));
        m_orders[list]->setFixedWidth(50);
        m_orders[list]->setPopupMenu(deleteMenu);
        groupRow->addWidget(m_orders[list]);
        auto* spin = new UpDown(group, QStringLiteral("CSpinButton%1").arg(list + 1));
        spin->onClick([this, list](UpDown::Button button) {
            moveEntry(list, button == UpDown::Up ? -1 : 1);
        });
        groupRow->addWidget(spin, 0, Qt::AlignVCenter);
        group->setFixedWidth(88);
        logicalRow->addWidget(group);
    }

    // The channel count of the FAVX boards.
    auto* favx = add<Panel>(body(), QStringLiteral("Panel_Favx"));
    auto* favxColumn = new QVBoxLayout(favx);
    favxColumn->setContentsMargins(0, 0, 0, 0);
    favxColumn->setSpacing(2);
    addTitlePanel(favxColumn, QStringLiteral("Panel3"),
                  QStringLiteral("  FAVX Port Setting(PGM102) "));
    auto* favxRow = new QHBoxLayout;
    favxColumn->addLayout(favxRow);
    favxRow->addWidget(new Label(favx, QStringLiteral("Label3"), QStringLiteral("Port Number ")));
    m_favxPorts = new ComboBox(favx, QStringLiteral("ComboBox_Favx_port"), ComboBox::DropDownList);
    m_favxPorts->setFixedWidth(70);
    favxRow->addWidget(m_favxPorts);
    favxRow->addStretch(1);
    favx->setVisible(inEditions(kFavxSetting, activeEdition()));

    // Untouched controls are those that show what the image stores when Update runs.
    keepUntouched(m_favxPorts, [this] { return storedFavxChannels(); });
}

TF01_102::~TF01_102() = default;

void TF01_102::fillFixed() {
    m_grid->setCell(0, 0, QStringLiteral("Slot No"));
    m_grid->setCell(kBoardCol, 0, QStringLiteral("Board Type"));
    m_grid->setCell(kPortCol, 0, QStringLiteral("Port Number"));
    // Each board once, by code, then the choice of no board.
    for (int code = 11; code <= 71; ++code) {
        const QString name = QString::fromLatin1(BoardTypeName(BoardType(code)));
        if (name != kEmptyBoard && !m_allBoards.contains(name)) m_allBoards << name;
    }
    m_allBoards << kEmptyBoard;
    m_boardList->setItems(m_allBoards);
    m_boardDropDown->hide();
    for (ListBox* list : m_orders)
        list->clearItems();
    m_favxPorts->setItems(favxPortItems(8, kFavxPortMax(), 8));
    m_favxPorts->setItemIndex(-1);
}

bool TF01_102::ReadDbImage() {
    for (int slot = 1; slot <= kGridSlots(); ++slot) {
        const SlotCells cells = storedSlot(slot);
        m_grid->setCell(0, slot, QString::number(slot));
        m_grid->setCell(kBoardCol, slot, cells.board);
        m_grid->setCell(kPortCol, slot, cells.ports);
    }
    m_grid->setEditing(false);
    m_opened = {};

    m_nation->setItemIndex(nationItemOf(get_sys_nation_code()));
    m_siteName->setText(StoredText(get_sys_site_name()));
    ShowNationName(m_nation->text());
    ShowSiteName(m_siteName->text());

    fillSlotList();
    fillOrderLists();
    // Without a FAVX board, or with a count the list does not offer, nothing is chosen.
    m_favxPorts->setItemIndex(ComboIndexOfText(m_favxPorts, storedFavxChannels()));
    m_favxPlaced = false;
    return true;
}

// One item per slot with its board, the slots of the grid as the grid shows them; the virtual
// TEGX last.
void TF01_102::fillSlotList() {
    m_slotList->clear();
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot) {
        const QString board =
            slot <= kGridSlots() ? m_grid->cell(kBoardCol, slot) : storedSlot(slot).board;
        if (board != kEmptyBoard) m_slotList->addItem(QString::number(slot), {board});
    }
    if (hasVirtualTegx()) m_slotList->addItem(kVirtualTegxEntry, {QString()});
}

void TF01_102::fillOrderLists() {
    const std::array<QStringList, 3> orders = storedOrders();
    for (OrderList list : {Col, Sta, Dawx})
        m_orders[list]->setItems(orders[list]);
}

// The channel count the FAVX setting shows: the first FAVX board's, when the list offers it;
// nothing without a FAVX board.
QString TF01_102::storedFavxChannels() const {
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
        if (get_tbl_slot_board_id(slot) == kFavxBoardId) {
            const QString channels = QString::number(get_tbl_slot_favx_channels(slot));
            return ComboIndexOfText(m_favxPorts, channels) >= 0 ? channels : QString();
        }
    return {};
}

// The slots are written when their page is in front or a row was changed, the order lists when
// one was changed: an edit on the page behind is not lost. Whether a list was changed is judged
// before the first write, since a board of another kind moves its slot between the lists.
bool TF01_102::WriteDbImage() {
    dialogs().messageBox(QStringLiteral(
        "If you change the configuration, please upload this file and download after MP reset"));
    const ListFlags touched = touchedOrders();
    writeNation();
    writeSiteName();
    if (m_pages->activePage() == m_pages->page(0) || slotsChanged()) writeSlots(touched);
    writeOrders(touched);
    writeFavx();
    return true;
}

bool TF01_102::slotsChanged() const {
    for (int slot = 1; slot <= kGridSlots(); ++slot) {
        const SlotCells stored = storedSlot(slot);
        if (m_grid->cell(kBoardCol, slot) != stored.board ||
            m_grid->cell(kPortCol, slot) != stored.ports)
            return true;
    }
    return false;
}

// A nation the switch does not know is refused whether chosen or stored; with none chosen the
// stored code is checked, so one no nation of the list has is refused until the user chooses one.
void TF01_102::writeNation() {
    const int index = m_nation->itemIndex();
    const uint16_t code = index < 0 ? get_sys_nation_code() : NationCodeOfIndex(index);
    if (!is_known_nation(code)) {
        refuse(m_nation, QStringLiteral("Invalid Nation Code"), kLocationPgm);
        return;
    }
    if (code == get_sys_nation_code()) return;
    set_sys_nation_code(code);
    ShowNationName(m_nation->text());
}

void TF01_102::writeSiteName() {
    const QString text = m_siteName->text();
    if (!IsImageText(text, kSiteNameLength)) {
        refuse(m_siteName, QStringLiteral("Site Name Error"), kLocationPgm);
        return;
    }
    // An untouched name keeps the bytes after its end; a name the user emptied is written, also
    // where it showed nothing.
    if (!userEmptied(m_siteName) && text == StoredText(get_sys_site_name())) return;
    set_sys_site_name(text.toStdString());
    ShowSiteName(text);
}

void TF01_102::SlotUpdateBtnClick() { writeSlots(touchedOrders()); }

// Every row of the grid into its slot. A row that shows what its slot shows now keeps the slot's
// bytes, a slot shown empty included (a board id the tables do not name, or a DAWX board whose
// name slot 7 cannot give): what the user did not change is never cleared. An emptied row clears
// its slot, and so does "EMPTY"; a text that names no board the slot takes is refused. A row
// whose board name is the one its slot shows keeps the stored board id, which another id may
// share that name with. A written row shows its slot as stored, and a cleared slot leaves the
// order lists. Each list in which a changed row's slot took another order (it left or joined the
// list, or its board keeps that order in another byte) is written at once with its stored
// entries at the positions 0..n-1, closing the gap or the tie the board made. A list the user
// left as stored then shows the stored orders; one the user changed keeps the edit for Update,
// with a slot that joined it added at its end, and an entry whose slot became another kind left
// in it for Update to refuse.
void TF01_102::writeSlots(const ListFlags& touched) {
    m_boardDropDown->hide();
    const std::array<QStringList, 3> before = storedOrders();
    ListFlags reordered{};
    for (int slot = 1; slot <= kGridSlots(); ++slot) {
        const QString board = m_grid->cell(kBoardCol, slot);
        if (!boardTaken(slot, board)) {
            refuseCell(m_grid, kBoardCol, slot, QStringLiteral("Board Type Error"), kSlotPgm);
            continue;
        }
        const QString ports = m_grid->cell(kPortCol, slot);
        const SlotCells stored = storedSlot(slot);
        const SlotBoardId named =
            board.isEmpty() ? kEmptySlot
                            : SlotBoardIdOfBoardType(BoardTypeOfName(board.toStdString()));
        const SlotBoardId id =
            named != kEmptySlot && board == stored.board ? get_tbl_slot_board_id(slot) : named;
        // The count is checked as the name's board takes it, a stored one too.
        const int n = ports.size() <= 3 && IsDigitText(ports.toStdString()) ? ports.toInt() : -1;
        if (id != kEmptySlot &&
            (n < 0 || n > kMaxDevices || (isTrunkBoard(named) && n > kMaxTrunkDevices))) {
            refuseCell(m_grid, kPortCol, slot,
                       QStringLiteral("Slot Number %1: GOTX or SOVX Device(0-30) Error").arg(slot),
                       kSlotPgm);
            continue;
        }
        if (stored.board == board && stored.ports == ports) continue;
        const std::array<uint8_t, 3> was = slotOrders(slot);
        if (id == kEmptySlot) {
            clearSlot(slot, !board.isEmpty());
            showSlot(slot);
            for (ListBox* list : m_orders)
                if (const int at = list->items().indexOf(QString::number(slot)); at >= 0)
                    list->deleteItem(at);
        } else {
            placeBoard(slot, id, uint8_t(n));
            showSlot(slot);
            // A new FAVX board takes the channel count of the FAVX setting.
            if (id == kFavxBoardId) m_favxPlaced = true;
        }
        const std::array<uint8_t, 3> now = slotOrders(slot);
        for (OrderList list : {Col, Sta, Dawx})
            reordered[list] = reordered[list] || was[list] != now[list];
    }
    fillSlotList();
    const std::array<QStringList, 3> after = storedOrders();
    for (OrderList list : {Col, Sta, Dawx}) {
        if (reordered[list]) writeOrderList(list, after[list]);
        if (!touched[list]) {
            if (m_orders[list]->items() != after[list]) m_orders[list]->setItems(after[list]);
            continue;
        }
        for (const QString& entry : after[list])
            if (!before[list].contains(entry)) addToList(list, entry);
    }
}

// A board text a row may hold: empty, "EMPTY" or a board's name; in the KAZU editions a board
// the slot's list offers, or the one the slot holds.
bool TF01_102::boardTaken(int slot, const QString& board) const {
    if (board.isEmpty() || board == kEmptyBoard) return true;
    if (SlotBoardIdOfBoardType(BoardTypeOfName(board.toStdString())) == kEmptySlot) return false;
    if (!inEditions(kPerSlotBoards, activeEdition()) || board == storedSlot(slot).board)
        return true;
    QString refusal;
    return boardItemsFor(slot, refusal).contains(board);
}

void TF01_102::showSlot(int slot) {
    const SlotCells cells = storedSlot(slot);
    m_grid->setCell(kBoardCol, slot, cells.board);
    m_grid->setCell(kPortCol, slot, cells.ports);
}

void TF01_102::SlotClearBtnClick() {
    if (inEditions(kAsksFirst, activeEdition()) &&
        !dialogs().confirm(QStringLiteral("Do you want to delete all data?")))
        return;
    for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
        clearSlot(slot, true);
    m_grid->setFocus();
    RefreshBtnClick();
}

TF01_102::ListFlags TF01_102::touchedOrders() const {
    const std::array<QStringList, 3> orders = storedOrders();
    ListFlags touched{};
    for (size_t list = 0; list < touched.size(); ++list)
        touched[list] = m_orders[list]->items() != orders[list];
    return touched;
}

void TF01_102::showStoredOrders(const ListFlags& kept) {
    const std::array<QStringList, 3> orders = storedOrders();
    for (OrderList list : {Col, Sta, Dawx})
        if (!kept[list] && m_orders[list]->items() != orders[list])
            m_orders[list]->setItems(orders[list]);
}

// A changed list stores each entry's position as its slot's order; an untouched list keeps the
// stored orders. A changed list holding a slot whose board keeps no such order (Slot Assignment
// made it another kind) is refused whole and still shows the user's list; the others then show
// what is stored.
void TF01_102::writeOrders(const ListFlags& touched) {
    ListFlags refused{};
    for (OrderList list : {Col, Sta, Dawx}) {
        if (!touched[list]) continue;
        const QStringList entries = m_orders[list]->items();
        if (!std::all_of(entries.begin(), entries.end(),
                         [list](const QString& entry) { return takesOrder(list, entry); })) {
            refuse(m_orders[list], kWrongBoard[list], kLogicalPgm);
            refused[list] = true;
            continue;
        }
        writeOrderList(list, entries);
    }
    showStoredOrders(refused);
}

// The FAVX boards share one channel count, written when the setting shows another than stored
// or a FAVX board was placed; a count chosen without a FAVX board has nowhere to go and is
// refused. The setting then shows what is stored.
void TF01_102::writeFavx() {
    const bool placed = std::exchange(m_favxPlaced, false);
    if (m_favxPorts->itemIndex() >= 0 && (placed || !untouched(m_favxPorts, m_favxPorts->text()))) {
        bool written = false;
        const auto channels = uint8_t(m_favxPorts->text().toInt());
        for (int slot = 1; slot <= NO_OF_SLOTS(); ++slot)
            if (get_tbl_slot_board_id(slot) == kFavxBoardId) {
                set_tbl_slot_favx_channels(slot, channels);
                written = true;
            }
        if (!written) {
            refuse(m_favxPorts, QStringLiteral("Port Number Error"), kFavxPgm);
            return;
        }
    }
    m_favxPorts->setItemIndex(ComboIndexOfText(m_favxPorts, storedFavxChannels()));
}

bool TF01_102::portTypedIn(int row) const { return portsTyped(m_grid->cell(kBoardCol, row)); }

void TF01_102::StringGrid_SlotSelectCell(int col, int row, bool& canSelect) {
    if (col == kPortCol) {
        if (!portTypedIn(row)) {
            canSelect = false;
            return;
        }
        m_boardDropDown->hide();
        m_grid->setEditing(true);
        return;
    }
    if (col != kBoardCol) return;
    m_grid->setEditing(false);
    const bool perSlot = inEditions(kPerSlotBoards, activeEdition());
    if (perSlot) {
        QString refusal;
        const QStringList items = boardItemsFor(row, refusal);
        if (!refusal.isEmpty()) {
            m_boardDropDown->hide();
            dialogs().messageBox(refusal);
            return;
        }
        m_boardList->setItems(items);
    }
    m_opened = {row, m_grid->cell(kBoardCol, row), m_grid->cell(kPortCol, row)};
    m_boardDropDown->open(kBoardCol, row);
    if (perSlot) m_boardList->setText(m_grid->cell(kBoardCol, row));
}

// The KAZU editions offer each slot its own boards; slots 8 and 9 take a board only while the
// other is empty.
QStringList TF01_102::boardItemsFor(int slot, QString& refusal) const {
    const auto empty = [this](int other) {
        const QString board = m_grid->cell(kBoardCol, other);
        return board.isEmpty() || board == kEmptyBoard;
    };
    QStringList items;
    if (slot >= 1 && slot <= 5) {
        items = {"KOLX4", "KOLX8", "PANX4", "PANX8"};
    } else if (slot == 6) {
        items = {"JAFX2", "JAFX4", "YARX", "YARX2", "MEKX"};
    } else if (slot == 8) {
        if (!empty(9)) refusal = QStringLiteral("This slot cannot be installed used with 9th slot");
        items = {"KOLX8", "PANX8"};
    } else if (slot == 9) {
        if (!empty(8)) refusal = QStringLiteral("This slot cannot be installed used with 8th slot");
        items = {"TEGX"};
    } else if (slot == 10) {
        items = {"FAVX"};
    }
    return items << kEmptyBoard;
}

void TF01_102::StringGrid_SlotDrawCell(int col, int row, CellStyle& style) {
    if (style.fixed || style.current) return;
    style.background =
        col == kPortCol && portTypedIn(row) ? QColor(Qt::white) : colorFromWin(15725781);
}

// A board chosen or typed brings its default port count; a text that names no board, 0. The
// board the row showed as the list opened, or the board the slot holds now, brings back the port
// count it showed or holds, so that stepping through the boards and back loses nothing.
void TF01_102::ComboBox_Slot_TypeChange(int row, const QString& text) {
    const SlotCells stored = row >= 1 && row <= kGridSlots() ? storedSlot(row) : SlotCells{};
    for (const ShownRow& shown : {m_opened, ShownRow{row, stored.board, stored.ports}})
        if (row == shown.row && !text.isEmpty() && text == shown.board) {
            m_grid->setCell(kPortCol, row, shown.ports);
            return;
        }
    const uint8_t ports = BoardPortCount(BoardTypeOfName(text.toStdString()));
    m_grid->setCell(kPortCol, row, QString::number(ports == 255 ? 0 : ports));
}

void TF01_102::addToList(OrderList list, const QString& entry) {
    if (!m_orders[list]->items().contains(entry)) m_orders[list]->addItem(entry);
}

void TF01_102::AssignToCOL1Click() {
    const int slot = chosenSlot(m_slotList);
    if (slot == kVirtualTegxSlot) {
        if (hasVirtualTegx()) addToList(Col, kVirtualTegxEntry);
        return;
    }
    if (!isSlot(slot)) return;
    switch (get_tbl_slot_type(slot)) {
    case kTypeCoLine:
    case kTypeYarx:
        addToList(Col, QString::number(slot));
        break;
    case kTypeStation:
    case kTypeDawx:
        dialogs().messageBox(kWrongBoard[Col]);
        break;
    }
}

void TF01_102::AssignToSTA1Click() {
    const int slot = chosenSlot(m_slotList);
    if (slot == kVirtualTegxSlot) {
        if (hasVirtualTegx()) addToList(Sta, kVirtualTegxEntry);
        return;
    }
    if (!isSlot(slot)) return;
    switch (get_tbl_slot_type(slot)) {
    case kTypeStation:
    case kTypeYarx:
        addToList(Sta, QString::number(slot));
        break;
    // A TEGX, even one that serves IP phones, has no station order to store: Update would drop
    // its entry and leave a gap where it stood.
    case kTypeCoLine:
    case kTypeDawx:
        dialogs().messageBox(kWrongBoard[Sta]);
        break;
    }
}

void TF01_102::AssignToDAWX1Click() {
    const int slot = chosenSlot(m_slotList);
    if (!isSlot(slot)) return;
    switch (get_tbl_slot_type(slot)) {
    case kTypeDawx:
        addToList(Dawx, QString::number(slot));
        break;
    case kTypeCoLine:
    case kTypeStation:
    case kTypeYarx:
        dialogs().messageBox(kWrongBoard[Dawx]);
        break;
    }
}

void TF01_102::Delete1Click() {
    // The older KAZU edition deletes the selected entry of every list at once.
    if (!inEditions(kAsksFirst, activeEdition())) {
        for (OrderList list : {Col, Sta, Dawx})
            if (m_orders[list]->itemIndex() >= 0) deleteEntry(list, m_orders[list]->itemIndex());
        return;
    }
    // The first list that shows an entry selected, in the order COL, STA, DAWX; a current row
    // without a selection is no choice.
    for (OrderList list : {Col, Sta, Dawx}) {
        const int index = m_orders[list]->itemIndex();
        if (index < 0) continue;
        if (dialogs().confirm("Do you want to delete slot " + m_orders[list]->item(index) + "?"))
            deleteEntry(list, index);
        return;
    }
    dialogs().messageBox(QStringLiteral("Do not Selected"));
}

// The rest of the stored list take the positions 0..n-1 in the same write, so no gap is left for
// a Refresh to keep; a deleted virtual TEGX has no order left. Moves the list shows unsaved wait
// for Update, as before the Delete.
void TF01_102::deleteEntry(OrderList list, int index) {
    const int slot = m_orders[list]->item(index).toInt();
    m_orders[list]->deleteItem(index);
    if (isSlot(slot)) {
        setOrder(list, slot, kNoOrder);
        set_tbl_slot_yarx_port(slot, 0);
    } else if (slot == kVirtualTegxSlot && listsVirtualTegx() && list == Col) {
        set_iph_virtual_tegx_col_order(kNoOrder);
    } else if (slot == kVirtualTegxSlot && listsVirtualTegx() && list == Sta) {
        set_iph_virtual_tegx_stn_order(kNoOrder);
    }
    writeOrderList(list, storedOrders()[list]);
}

void TF01_102::moveEntry(OrderList list, int step) {
    ListBox* box = m_orders[list];
    const int from = box->itemIndex();
    const int to = from + step;
    if (box->itemCount() < 2 || from < 0 || to < 0 || to >= box->itemCount()) return;
    const QString moved = box->item(from);
    box->setItem(from, box->item(to));
    box->setItem(to, moved);
    box->setItemIndex(to);
}

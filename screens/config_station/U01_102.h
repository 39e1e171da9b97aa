#pragma once

#include "shell/screenFrame.h"

#include <QStringList>

#include <array>
#include <memory>

class ComboBox;
class Edit;
class GridDropDown;
class ListBox;
class ListView;
class PageControl;
class StringGrid;
struct CellStyle;

// Configuration (PGM100-103): the nation and site name, the board and port count of every slot,
// the FAVX channel count, and the order in which the CO, station and DAWX boards are numbered.
// Slot Assignment, All Clear and Delete of an order list write at once, also for an old file.
class TF01_102 : public ProgrammingScreen {
public:
    TF01_102();
    ~TF01_102() override;

    void SlotUpdateBtnClick();
    void SlotClearBtnClick();
    void StringGrid_SlotSelectCell(int col, int row, bool& canSelect);
    void StringGrid_SlotDrawCell(int col, int row, CellStyle& style);
    void ComboBox_Slot_TypeChange(int row, const QString& text);
    void AssignToCOL1Click();
    void AssignToSTA1Click();
    void AssignToDAWX1Click();
    void Delete1Click();

    // The three order lists: CO-line, station and DAWX boards.
    enum OrderList { Col, Sta, Dawx };
    // A spin button's click: the entry shown selected one place up (step -1) or down (+1).
    void moveEntry(OrderList list, int step);

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void writeNation();
    void writeSiteName();
    using ListFlags = std::array<bool, 3>;
    // Slot Assignment: the grid's rows into their slots; touched: the order lists the user
    // changed, judged before the first write.
    void writeSlots(const ListFlags& touched);
    // A row of the grid shows other than its slot holds.
    bool slotsChanged() const;
    // A row of the grid shows its slot as stored.
    void showSlot(int slot);
    // A board cell's text that Slot Assignment takes for the slot.
    bool boardTaken(int slot, const QString& board) const;
    // The order lists the user changed: those that show other than their stored orders.
    ListFlags touchedOrders() const;
    void writeOrders(const ListFlags& touched);
    // The lists but those kept show the stored orders, those that show them already unchanged.
    void showStoredOrders(const ListFlags& kept);
    void writeFavx();
    QString storedFavxChannels() const;
    void fillSlotList();
    void fillOrderLists();
    void addToList(OrderList list, const QString& entry);
    // Takes an entry off its list and writes at once that its slot has no such order and that
    // the rest of the stored list hold the positions 0..n-1.
    void deleteEntry(OrderList list, int index);
    // The board list a board cell offers; empty with a message when the slot takes no board now.
    QStringList boardItemsFor(int slot, QString& refusal) const;
    bool portTypedIn(int row) const;

    ComboBox* m_nation;   // c1
    Edit* m_siteName;     // c2
    PageControl* m_pages; // the slot and logical pages
    StringGrid* m_grid;
    ComboBox* m_boardList;
    std::unique_ptr<GridDropDown> m_boardDropDown;
    ListView* m_slotList;
    std::array<ListBox*, 3> m_orders{};
    ComboBox* m_favxPorts;
    QStringList m_allBoards; // the board list of the editions with one list for all slots
    // A row's board and port count as the board list opened on it: choosing that board again
    // brings its port count back.
    struct ShownRow {
        int row = 0;
        QString board;
        QString ports;
    } m_opened;
    bool m_favxPlaced = false; // a FAVX board placed since the last Refresh or FAVX write
};

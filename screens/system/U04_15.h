#pragma once

#include "shell/screenFrame.h"

#include <vector>

class Button;
class Edit;
class ListView;

// Linked Pair (PGM179): every port with its linked partner. Add and Delete only mark rows; Update
// applies the marks row by row and writes each row's result into it. All Link Clear unlinks every
// port at once, after a question.
class TF04_15 : public ProgrammingScreen {
public:
    TF04_15();

    void UpdateBtnClick();
    void ListView_Linked_PairClick();
    void SpeedButtonAddClick();
    void SpeedButtonDeleteClick();
    void Button_All_Clear_Click();

    void FillLinkedPairList();
    void AddLinkedPairRow(int port, const QString& station, const QString& partner);

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void AddLinkedPair(int row);
    void DeleteLinkedPair(int row);
    bool ApplyLinkedPairRows();
    int rowPort(int row) const;
    QString station(int row) const;
    QString value(int row) const;
    void setInformation(int row, const QString& text);

    ListView* m_list;
    Edit* m_master; // Label_Master
    Edit* m_slave;  // Edit_Slave
    Button* m_allClear;
    // The partner port each row was filled with; 0 where it showed none or the user typed one.
    std::vector<int> m_shownPartners;
};

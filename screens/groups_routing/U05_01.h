#pragma once

#include "shell/screenFrame.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <set>
#include <vector>

class Button;
class CheckBox;
class ComboBox;
class Edit;
class Label;
class ListView;
class PageControl;
class Panel;
class RadioButton;
class TabSheet;
class UpDown;

// Station Group Data (PGM190/191): the groups listed by pilot number; one group's type, the
// attributes of its type on its own tab and its members in hunt order. "Type Update" stores a
// type with its defaults at once; Update writes the tab of the chosen type and the members.
class TF05_01 : public ProgrammingScreen {
public:
    TF05_01();

    void ToolButton1Click();
    void ListView2Click();
    void Edit_GrpNumberChange();
    void Button3Click();
    void UpdateBtnClick();

    void FillGroupList();
    void AddGroupRow(const QString& number, const QString& type, const QString& pickup);
    bool WriteDbImage(const QString& number);

    // The member list.
    void FillGroupMemberList(int group, int type);
    void AddGroupMemberRow(const QString& number, int state, const QString& priority);
    bool WriteGroupMembers(int group, int type);
    bool IsStationFreeForGroup(int group, int type, int port) const;
    void ViewStationList1Click();
    void Button1Click();
    void Button2Click();
    void SelecteditemDelete1Click();
    void CSpinButton1DownClick();
    void CSpinButton1UpClick();

    // One overflow destination box: four radio buttons with their edits and the "#" box.
    struct DestinationBox {
        std::array<RadioButton*, 4> radio{};
        std::array<Edit*, 4> edit{};
        CheckBox* drop = nullptr;
    };

protected:
    void fillFixed() override;
    int record() const override { return m_group; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    void buildTabs();
    void buildMemberArea(class QVBoxLayout* layout);
    void showTab(int type);
    void loadAttributes(int group, int type);
    void writeAttributes(int group, int type);
    void chooseGroup(int row);
    // The group a row shows: the one Refresh listed it for while its pilot is still the row's
    // number, else the group the number names; 0 when it names none.
    int groupOfRow(int row) const;
    // The group Update and "Type Update" address: the group the panel was filled from while the
    // number edit still shows its number, though another window has given that group another
    // pilot since; else the group the typed number names; 0 when none.
    int editedGroup(const QString& number) const;
    // The port a member row's number names: a loaded row's own port, the one the list was filled
    // from; a number the user added, the station it names now (0 for none).
    int memberPort(const QString& number) const;
    // The panel as a window opened fresh shows it, before a group is chosen.
    void showNoGroup();
    void showFreshTabs();
    void showGroupRows(int group);
    void moveMember(int step);
    void addMember(const QString& number);
    void keepUntouchedFields();
    // What Update reads from a destination box.
    QString shownState(const DestinationBox& box) const;
    // The radio button checked; -1 for none.
    static int shownRadio(const DestinationBox& box);
    // The edit shows the stored value: it belongs to the group shown and the user has not typed in
    // it since it was filled, though another window may have renumbered the station it names
    // since; or it shows what the image holds now.
    bool editShowsStored(const Edit* edit) const;
    QStringList storedCaptions() const;
    QString listedMembersText() const;
    void fitPickup();
    void fitDropBoxes();
    void fitBox(const DestinationBox& box);

    ListView* m_groups;
    ComboBox* m_type;
    CheckBox* m_pickup;
    Edit* m_groupNumber;
    Label* m_groupNumLabel;
    PageControl* m_pages;
    std::array<TabSheet*, 8> m_tabOfType{};
    ListView* m_members;
    Panel* m_addTool;
    RadioButton* m_addStation;
    RadioButton* m_addRange;
    Edit* m_station;
    Edit* m_rangeStart;
    Edit* m_rangeEnd;
    Edit* m_priority;
    UpDown* m_spin;
    std::array<DestinationBox, 4> m_boxes;
    std::array<std::vector<FieldBinding>, 8> m_rows;
    int m_group = 0;
    int m_rememberedRow = -1;
    int m_rowGroup = 0;                // the group the chosen row showed; 0 when none
    QString m_rowNumber;               // the chosen row's number
    std::vector<int> m_rowGroups;      // the group each row of the list shows
    QHash<QString, int> m_loadedPorts; // the port of each number the member list loaded
    std::set<int> m_listedPorts;       // the ports the member list showed a row for as it loaded
};

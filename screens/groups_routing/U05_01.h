#pragma once

#include "shell/screenFrame.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class Button;
class CheckBox;
class ComboBox;
class Edit;
class GroupMemberList;
class Label;
class ListView;
class PageControl;
class RadioButton;
class TabSheet;

// Station Group Data (PGM190/191): the groups listed by pilot number; the group shown, its type,
// the attributes of its type on its own tab and its members in hunt order. The window shows one
// group: the one a row choice, a Refresh of the remembered row or a "Type Update" filled it from;
// its tab and its member list carry that group. "Type Update" stores a type with its defaults at
// once; Update writes the tab and the members onto the group the Group Number edit names: the
// group shown, or another group of its type as a copy.
// The window, the group list and the type are here (U05_01.cpp); the attribute tabs in
// U05_01Tabs.cpp, the member list with its add tool in U05_01Members.cpp.
class TF05_01 : public ProgrammingScreen {
public:
    TF05_01();
    ~TF05_01() override;

    void ToolButton1Click();
    void ListView2Click();
    void Edit_GrpNumberChange();
    void Button3Click();
    void UpdateBtnClick();

    void FillGroupList();
    void AddGroupRow(const QString& number, const QString& type, const QString& pickup);
    bool WriteDbImage(const QString& number);

    // The member list and its tools.
    GroupMemberList& memberList() { return *m_memberList; }
    void FillGroupMemberList(int group, int type);
    bool WriteGroupMembers(int group, int type);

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
    // The group the window shows, the type its tab and list were filled for, and the number it
    // was shown by; group 0 while it shows none.
    struct ShownGroup {
        int group = 0;
        int type = 0;
        QString number;
    };

    // The window (U05_01.cpp).
    void chooseGroup(int row);
    void selectGroupRow(int group);
    void showGroup(int group, const QString& number);
    // The panel as a window opened fresh shows it, before a group is chosen.
    void showNoGroup();
    void showGroupRows(int group);
    void fitPickup();
    // The group a row shows: the one Refresh listed it for while its pilot is still the row's
    // number, else the group the number names; 0 when it names none.
    int groupOfRow(int row) const;
    // The group Update and "Type Update" address: the group shown while the number edit still
    // shows the number it was shown by, though another window has given it another pilot since;
    // else the group the typed number names; 0 when none.
    int editedGroup(const QString& number) const;
    void applyTypeDefaults(int group, int type);

    // The attribute tabs (U05_01Tabs.cpp).
    void buildTabs();
    void showTab(int type);
    void showFreshTabs();
    void loadAttributes(int group, int type);
    void writeAttributes(int group, int type);
    // After a type's defaults: a field another type's layout left holding a value the next
    // Update would refuse takes its empty value.
    void clearLeftovers(int group, int type);
    void keepUntouchedFields();
    void fitDropBoxes();
    void fitBox(const DestinationBox& box);
    QString shownState(const DestinationBox& box) const;
    // The radio button checked; -1 for none.
    static int shownRadio(const DestinationBox& box);
    // The edit shows what the group shown stores: the user has not typed in it since it was
    // filled (though another window may have renumbered the station it names since), or it shows
    // what the image holds now.
    bool editShowsStored(const Edit* edit) const;

    ListView* m_groups;
    ComboBox* m_type;
    CheckBox* m_pickup;
    Edit* m_groupNumber;
    Label* m_groupNumLabel;
    PageControl* m_pages;
    std::array<TabSheet*, 8> m_tabOfType{};
    std::unique_ptr<GroupMemberList> m_memberList;
    std::array<DestinationBox, 4> m_boxes;
    std::array<std::vector<FieldBinding>, 8> m_rows;
    int m_group = 0; // the group the bound fields address: loaded from, or written to
    ShownGroup m_shown;
    int m_rememberedRow = -1;
    std::vector<int> m_rowGroups; // the group each row of the list shows
};

#pragma once

#include <QString>

#include <QSet>

#include <functional>

class Edit;
class ListView;
class Panel;
class Form;
class QVBoxLayout;
class RadioButton;
class UpDown;

// The member list of Station Group Data: the members of the group the window shows, a row each in
// hunt order, with the tools that add, mark for deletion and reorder them, and the member step of
// Update. A row's caption is its number, "(priority)" in a UCD group, then ":[Q]" as loaded,
// ":[A]" added or moved, ":[D]" marked for deletion; a loaded row keeps the member it was loaded
// from.
class GroupMemberList {
public:
    struct Hooks {
        std::function<QString()> typeText;          // what the Group Type box shows
        std::function<void(const QString&)> refuse; // logs a refusal of the list
    };
    GroupMemberList(Form* form, QVBoxLayout* layout, Hooks hooks);

    ListView* view() const { return m_list; }

    // Every member of the group as stored now (FillGroupMemberList).
    void fill(int group, int type);
    void clear();
    // The list no longer stands for what the group holds now.
    bool changed(int group, int type) const;
    // A row is added, moved or marked for deletion.
    bool userChanged() const;
    // The member step of Update (WriteGroupMembers): the list loaded from one group, into a group
    // of the type. An unchanged list writes nothing (into its own group it is checked all the
    // same); a changed one is checked whole before any member changes and replaces the members.
    bool write(int loadedFrom, int group, int type);

    // The tools: rows added with the station add tool, marked for deletion, moved.
    void AddGroupMemberRow(const QString& number, int state, const QString& priority);
    void ViewStationList1Click();
    void Button1Click();
    void Button2Click();
    void SelecteditemDelete1Click();
    void CSpinButton1DownClick();
    void CSpinButton1UpClick();

    // A station of a group of one type is in no group of another (Pick-Up groups without Auto
    // Pick Up aside), and a UCD supervisor is in none.
    static bool IsStationFreeForGroup(int group, int type, int port);

private:
    void moveMember(int step);
    // Appends a row in a state ("Q", "A") unless its number is listed; listed holds the numbers
    // listed.
    void addRow(const QString& number, const QString& priority, QSet<QString>& listed,
                const char* state);
    // The row's member as Update writes it: a loaded row's own, a typed number's station (a NET
    // VM number's code or local station); 0 for none.
    int rowMember(int row, int type) const;
    QString rowsIdentity(int type) const;
    bool takesNumber(const QString& text) const;
    void toolMessage(const QString& text) const;

    Hooks m_hooks;
    ListView* m_list;
    Panel* m_addTool;
    RadioButton* m_addStation;
    RadioButton* m_addRange;
    Edit* m_station;
    Edit* m_rangeStart;
    Edit* m_rangeEnd;
    Edit* m_priority;
    UpDown* m_spin;
};

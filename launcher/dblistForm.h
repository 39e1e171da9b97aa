#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/views.h"

#include <cstdint>
#include <filesystem>

class Launcher;
class ClickLabel;

extern const char* const kNotSupportedMessage;
extern const char* const kDeleteQuestion;

// The launcher's file manager: the DB files of one folder with the model each one's size names;
// a file opens in its edition through the hand-over; files can be renamed and deleted.
class TdblistForm : public Form {
public:
    explicit TdblistForm(Launcher& launcher);

    void FormShow();
    void ListDbFiles();
    void AddDbFileItem(const QString& name, std::uintmax_t size);
    // The list's double-click and the "Load" label's click and double-click.
    void ListViewDblClick();
    void Label_Change_DirClick();
    void Label_RenameClick();
    void Label_DeleteClick();
    void Label_ExitClick() { closeForm(); }

    // The listed folder: the title panel's text without its leading and trailing blanks.
    QString listedFolder() const;

    Panel* Panel7;
    ClickLabel* Label_Load;
    ClickLabel* Label_Delete;
    ClickLabel* Label_Rename;
    ClickLabel* Label_Change_Dir;
    ClickLabel* Label_Exit;
    Panel* titlePanel;
    ::ListView* ListView;
    PopupMenu* PopupMenu1;

private:
    std::filesystem::path pathOf(const QString& name) const;

    Launcher& m_launcher;
};

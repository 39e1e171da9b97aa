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
// What Delete and Rename say of a row whose file is no longer there.
QString fileGoneText(const QString& shownName);

// The launcher's file manager: the DB files of one folder with the model each one's size names;
// a file opens in its edition through the hand-over; files can be renamed and deleted.
class TdblistForm : public Form {
public:
    explicit TdblistForm(Launcher& launcher);

    void FormShow();
    void ListDbFiles();
    // name: the file's name as the file system gives it.
    void AddDbFileItem(const std::filesystem::path& name, std::uintmax_t size);
    // The list's double-click and the "Load" label's click and double-click.
    void ListViewDblClick();
    void Label_Change_DirClick();
    void Label_RenameClick();
    void Label_DeleteClick();
    void Label_ExitClick() { closeForm(); }

    // The listed folder: the folder shown in the title panel, without leading and trailing blanks.
    const std::filesystem::path& listedFolder() const { return m_folder; }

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
    // The file a row lists, by the bytes of its name.
    std::filesystem::path pathOf(int entry) const;
    // A row whose file is gone: says so and drops the row (true); false while the file is there.
    bool droppedAsGone(int entry);

    Launcher& m_launcher;
    std::filesystem::path m_folder;
};

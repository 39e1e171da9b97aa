#pragma once

#include "platform/form.h"
#include "platform/views.h"

#include <QString>

#include <filesystem>

class Panel;
class PopupMenu;
class ToolBar;
class ToolButton;

inline const QString kDbListFormName = QStringLiteral("dblistForm");

// The DB File List: an MDI child listing the DB files of one folder, each marked with the model
// its size (and header) names, that loads a file of the program's own model on a double click.
// Loads, saves and "Close All Child Window" leave it open.
class TdblistForm : public Form {
public:
    TdblistForm();

    void FormShow();
    // Fills the list: the five legend rows, then one row per DB file of the listed folder.
    void ToolButton19Click();
    void ToolButton20Click() { closeForm(); }
    // Loads the chosen file (the list's double click and the "Load File" button).
    void ListViewDblClick();
    // "Set Directory": lists another folder, which becomes the current and start-up folder.
    void ToolButton2Click();

    // The folder listed, which the title panel shows.
    const std::filesystem::path& listedFolder() const { return m_folder; }

    ToolBar* ToolBar1;
    ToolButton* ToolButton19;
    ToolButton* LoadFile;
    ToolButton* ToolButton20;
    ToolButton* ToolButton2;
    Panel* titlePanel;
    ::ListView* ListView;
    PopupMenu* PopupMenu1;
    Panel* legendPanel;

private:
    void showFolder(const std::filesystem::path& folder);

    ImageList m_images;
    std::filesystem::path m_folder;
};

// The legend rows that open the list; file rows follow them.
constexpr int kDbListLegendRows = 5;
// The columns of a row after its caption.
constexpr int kDbListTimeColumn = 0;
constexpr int kDbListSizeColumn = 1;
// The picture of a file the list cannot place, and of the "Unknown" legend row.
constexpr int kDbListUnknownImage = 4;

// The picture of a file row: its model by size and header; any other file is "Unknown".
int dbListImageOf(const std::filesystem::path& path, std::uintmax_t size);

// Brings the DB File List forward, creating it when none is open.
TdblistForm* OpenDbFileList();

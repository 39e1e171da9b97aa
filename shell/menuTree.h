#pragma once

#include <QString>

#include <filesystem>

class ListBox;
class TreeView;

// The menu tree of the main window's "Menu List" page, built from a menu file: triples of lines,
// the level ("1", "2" or "3"), the node's text and its ScreenCode. Level-1 nodes are groups at the
// top; levels 2 and 3 go under the last level-1 node. Any other level line is skipped.

// The nodes the tree shows before a menu file is read.
void addDesignMenuNodes(TreeView* tree);

// Rebuilds the tree from the menu file at path. A file that cannot be read throws and leaves the
// tree as it was; a code line that is no whole number, or a triple cut short, throws and keeps
// the nodes added before it.
void LoadMenuTree(TreeView* tree, const std::filesystem::path& path);

// Whether part occurs in text; an empty part never does.
bool TextContains(const QString& text, const QString& part);

// Fills the list with the texts of the tree's nodes, in tree order, that contain the search text
// with the letters a to z taken as capitals; an empty search text lists nothing.
void FillSearchList(const TreeView* tree, const QString& search, ListBox* list);

// Opens the screen of the first node, in tree order, whose text is exactly text.
void OpenScreenByCaption(const TreeView* tree, const QString& text);

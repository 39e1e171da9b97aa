#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

class ListView;

// File and folder names are the bytes the file system gives: a name is kept as those bytes from
// the listing to the file operation, and only shown as text. These turn a name into the text that
// shows it, and a text the user typed or chose back into a name.

// The text shown for a name or path: its bytes read as UTF-8, as the file system's names are,
// with a visible stand-in for what is no text: U+FFFD for each byte that decodes to nothing, the
// control pictures for control characters (a line break shows as U+240A).
QString shownName(const std::filesystem::path& path);
// The same for a text of one line that may hold a name (a log message).
QString shownText(const std::string& bytes);

// A name typed or chosen in a dialog, as the file system spells that text.
std::filesystem::path typedPath(const QString& text);
// The same where the text may show a known path: the part of the text that shows the path, or its
// leading folders, stands for their own bytes, so that a file or folder whose name is no text is
// still the one named.
std::filesystem::path typedPath(const QString& text, const std::filesystem::path& known);

// A path as a settings value holds it: its bytes.
QByteArray pathBytes(const std::filesystem::path& path);
std::filesystem::path pathOfBytes(const QByteArray& bytes);

// A list row showing a file's name that keeps the name's bytes: an action on the row acts on the
// file listed, whatever text shows it.
int addFileRow(ListView* list, const std::filesystem::path& name, const QStringList& subItems,
               int imageIndex);
// The name a row keeps; empty for a row added otherwise.
std::filesystem::path fileRowName(const ListView* list, int row);

// Replaces a file's whole content, the file named by its path's bytes: through a new file in its
// folder renamed over it, so that it always holds one whole text; in place where only the file,
// not its folder, may be written (an install whose folder the user cannot write). A file reached
// through a link is written where the link points. False when it could not be written.
bool saveFileBytes(const std::filesystem::path& path, const QByteArray& bytes);

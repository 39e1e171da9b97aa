/*
 * Reads a menu file into the tree view, and searches and opens the tree's nodes. readLines loads
 * the whole file as bytes, turns CRLF pairs into LF and splits the result into lines. LoadMenuTree
 * then walks that list, taking a level line and the two lines after it as one node, and keeps the
 * last level-1 node as the parent for levels 2 and 3. FillSearchList and OpenScreenByCaption only
 * read the nodes the tree holds now, whether the last load or addDesignMenuNodes put them there.
 */
#include "shell/menuTree.h"

#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/views.h"
#include "shell/screenOpening.h"

#include <QStringList>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Image indexes of the nodes: groups and screens.
constexpr int kGroupImage = 0;
constexpr int kGroupSelected = 1;
constexpr int kScreenImage = 1;
constexpr int kScreenSelected = 2;

// The whole file is read before LoadMenuTree clears anything, so a file that cannot be opened
// throws with the tree unchanged.
QStringList readLines(const std::filesystem::path& path) {
    // Opened by the bytes of its name: an install's folder may have a name that is no text.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot open file \"" + path.string() + "\". " +
                                 std::strerror(errno));
    QByteArray bytes =
        QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
    // Only CRLF pairs are folded here. readLine drops the trailing end-of-line, so each entry
    // holds just that line's text, decoded with the stream's default encoding.
    bytes.replace("\r\n", "\n");
    QStringList lines;
    QTextStream in(bytes);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

// The line at index i of a menu file cut short throws as the list's own index error does.
const QString& lineAt(const QStringList& lines, qsizetype i) {
    // Example: a file of 11 lines whose last line, at index 10, is a level "2" asks for index 11
    // and throws with "(11)".
    if (i >= lines.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    return lines[i];
}

// Upper case of the letters a to z only.
QString asciiUpper(const QString& text) {
    // For "Éa1z" only a and z change, giving "ÉA1Z": accented letters keep their case, so the
    // search does not fold them.
    QString upper = text;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

// Holds the tree's repainting until it goes out of scope, also when the build throws.
class HeldPainting {
public:
    // The destructor turns updates back on without restoring any earlier state, so a widget whose
    // updates were already off is turned back on as well.
    explicit HeldPainting(QWidget* widget) : m_widget(widget) { widget->setUpdatesEnabled(false); }
    ~HeldPainting() { m_widget->setUpdatesEnabled(true); }
    HeldPainting(const HeldPainting&) = delete;
    HeldPainting& operator=(const HeldPainting&) = delete;

private:
    QWidget* m_widget;
};

} // namespace

// Every node gets code 0 and the group images. The four groups after "Preprogrammed" go under it;
// the ten in the second list sit at the top level.
void addDesignMenuNodes(TreeView* tree) {
    TreeNode* preprogrammed =
        tree->addNode(nullptr, QStringLiteral("Preprogrammed"), 0, kGroupImage, kGroupSelected);
    for (const char* text : {"Configuration", "Numbering Plan", "IP Setting", "Board Attributes"})
        tree->addNode(preprogrammed, QString::fromLatin1(text), 0, kGroupImage, kGroupSelected);
    for (const char* text : {"Station", "CO Line", "System", "Station Group", "ISDN Line", "Table",
                             "NET", "VoIP", "Gain & Tone", "Hotel"})
        tree->addNode(nullptr, QString::fromLatin1(text), 0, kGroupImage, kGroupSelected);
}

void LoadMenuTree(TreeView* tree, const std::filesystem::path& path) {
    const QStringList lines = readLines(path);
    HeldPainting held(tree);
    tree->clear();
    // group stays null until the first level-1 node, so a level-2 or level-3 node before it is
    // added at the top level.
    TreeNode* group = nullptr;
    qsizetype i = 0;
    while (i < lines.size()) {
        const QString& level = lines[i];
        // A line that is not exactly "1", "2" or "3" is stepped over one line at a time, so
        // reading picks up again at the next level line. A level line with spaces counts as no
        // level.
        if (level != QLatin1String("1") && level != QLatin1String("2") &&
            level != QLatin1String("3")) {
            ++i;
            continue;
        }
        // The text and code lines are taken whatever they hold, even a level line. A code that is
        // no whole number throws here and keeps the nodes added before it.
        const QString& text = lineAt(lines, i + 1);
        const int code = StrToInt(lineAt(lines, i + 2));
        const bool screen = level == QLatin1String("3");
        // Only level 3 gets the screen images. Example: the lines "1", "Station", "0", "3",
        // "Name", "210" give a group with a screen node coded 210 under it.
        TreeNode* node = tree->addNode(level == QLatin1String("1") ? nullptr : group, text, code,
                                       screen ? kScreenImage : kGroupImage,
                                       screen ? kScreenSelected : kGroupSelected);
        if (level == QLatin1String("1")) group = node;
        // Moves past the whole triple, so a text or code line that looks like a level is never
        // read as one.
        i += 3;
    }
}

bool TextContains(const QString& text, const QString& part) {
    // QString::contains finds an empty part in any text, so the empty case is ruled out first.
    return !part.isEmpty() && text.contains(part);
}

void FillSearchList(const TreeView* tree, const QString& search, ListBox* list) {
    list->clearItems();
    // Both sides fold only a to z, so "voip" finds "VoIP".
    const QString wanted = asciiUpper(search);
    for (const TreeNode* node : tree->nodes())
        if (TextContains(asciiUpper(node->text()), wanted)) list->addItem(node->text());
}

void OpenScreenByCaption(const TreeView* tree, const QString& text) {
    // The first exact, case-sensitive match wins; a text that no node holds opens nothing.
    for (const TreeNode* node : tree->nodes())
        if (node->text() == text) {
            OpenScreenByCode(node->code(), text);
            return;
        }
}

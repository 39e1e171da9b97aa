#include "shell/patternListScreen.h"

#include "dbimage/digitCodec.h"
#include "dbimage/systemTables.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/stringGrid.h"
#include "shell/dialDigits.h"
#include "shell/gridHeadings.h"

#include <QGridLayout>

namespace {

constexpr int kPatternDigits = 14;
constexpr int kPatternBytes = 7;
constexpr int kButtonsPerRow = 4;
// Besides the digits: "D" (any digit), "#", "*", and "E", which ends a pattern.
constexpr char kPatternChars[] = "D#*E";
enum Column { IndexCol, PatternCol };

std::string encodePattern(const QString& text) {
    const std::string chars = text.toStdString();
    std::string bytes(kPatternBytes, '\0');
    text_to_pause_digit_string(chars, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()},
                               kPatternDigits);
    return bytes;
}

} // namespace

QString PatternText(const std::string& bytes) {
    return QString::fromStdString(pause_digit_string_to_text(digitBytes(bytes), kPatternDigits));
}

PatternListScreen::PatternListScreen(ScreenDesign design) : ProgrammingScreen(std::move(design)) {}

void PatternListScreen::addListButtons(std::initializer_list<const char*> captions) {
    auto* panel = add<Panel>(body(), QStringLiteral("Panel2"));
    auto* rows = new QGridLayout(panel);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(1);
    int list = 0;
    for (const char* caption : captions) {
        auto* button = add<SpeedButton>(nullptr, QStringLiteral("SpeedButton%1").arg(list + 1),
                                        QString::fromLatin1(caption));
        // Four to a row, as wide as the row allows.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        rows->addWidget(button, list / kButtonsPerRow, list % kButtonsPerRow);
        // One group: the button of the list shown stays down.
        button->setGroupIndex(1);
        button->onClick([this, list] { LoadList(list); });
        // It picks the list shown and runs Refresh: the window's first action.
        worksBeforeRefresh(button);
        m_buttons.push_back(button);
        ++list;
    }
}

void PatternListScreen::addPatternGrid(const char* indexCaption) {
    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), 2, 0);
    m_grid->setFixed(1, 0);
    m_grid->setColWidth(IndexCol, 40);
    m_grid->setColWidth(PatternCol, 180);
    m_grid->setEditing(true);
    addColumnHeadings(this, body(), m_grid, {{"Panel3", indexCaption}, {"Panel4", "Value"}});
    // The note takes a second line where the window is narrow.
    add<Label>(body(), QStringLiteral("Label1"),
               QStringLiteral(" MAX 14 Digits Include *,# D is Don't Care"))
        ->setWordWrap(true);
    body()->addWidget(m_grid, 1);
}

void PatternListScreen::LoadList(int list) {
    m_list = list;
    if (list < int(m_buttons.size())) m_buttons[size_t(list)]->setDown(true);
    RefreshBtnClick();
}

bool PatternListScreen::ReadDbImage() {
    if (m_list < 0) return false;
    const int size = listSize(m_list);
    m_grid->setRowCount(size);
    for (int i = 0; i < size; ++i) {
        m_grid->setCell(IndexCol, i, QString::number(i + 1));
        m_grid->setCell(PatternCol, i, PatternText(storedPattern(m_list, i)));
    }
    return true;
}

// A pattern equal to what its entry holds is left alone: the list would refuse it as a repeat
// of itself. Such an entry is still checked: a stored pattern of other characters, one an earlier
// entry holds too, and one shown empty over bytes after its first zero are refused, the last until
// the user empties its cell. A refused text stays in its cell,
// so the next Update refuses it again. A cell whose pattern is stored, or kept, then shows it as
// stored: upper case, and ending at an "E".
bool PatternListScreen::WriteDbImage() {
    const int list = m_list < 0 ? 0 : m_list;
    const int rows = std::min(m_grid->rowCount(), listSize(list));
    for (int i = 0; i < rows; ++i) {
        const QString text = m_grid->cell(PatternCol, i).toUpper();
        const std::string chars = text.toStdString();
        if (text.size() > kPatternDigits) {
            refuseCell(m_grid, PatternCol, i, QString::fromLatin1(lengthError()));
            return false;
        }
        if (!text.isEmpty() &&
            !IsDigitsOrInSet(chars.data(), int(chars.size()), kPatternChars, 4)) {
            refuseCell(m_grid, PatternCol, i, QStringLiteral("Digit error"));
            return false;
        }
        const std::string bytes = encodePattern(text);
        const bool changed = PatternText(bytes) != PatternText(storedPattern(list, i)) ||
                             userEmptied(m_grid, PatternCol, i);
        // A pattern shown blank over stored digits names none: refused until emptied or replaced.
        if (!changed && ShownBlankOverDigits(text, storedPattern(list, i))) {
            refuseCell(m_grid, PatternCol, i, QStringLiteral("Digit error"));
            return false;
        }
        if (changed ? !storePattern(list, i, bytes) : repeatsEarlierEntry(list, i)) {
            refuseCell(m_grid, PatternCol, i, QStringLiteral("Duplication error"));
            continue;
        }
        m_grid->setCell(PatternCol, i, PatternText(storedPattern(list, i)));
    }
    return true;
}

bool PatternListScreen::repeatsEarlierEntry(int list, int i) const {
    const std::string stored = storedPattern(list, i);
    if (stored.empty() || stored[0] == '\0') return false;
    for (int j = 0; j < i; ++j)
        if (isSameCode(storedPattern(list, j), stored, kPatternBytes)) return true;
    return false;
}

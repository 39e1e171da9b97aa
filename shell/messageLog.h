#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <filesystem>

class Form;
class Panel;
class RichLog;

// Title panels carry this Tag and are painted in the highlight colour when a screen is shown.
constexpr int HighlightTag = 100;
constexpr uint32_t HighlightColourValue = 16771538; // red 0xD2, green 0xE9, blue 0xFF
QColor HighlightColour();

// The colour of a log level: 1 red, 2 blue, 3 gray, 4 navy, 5 purple, any other black. Only the
// low byte of the level counts.
QColor LogLevelColour(int level);

// The main window's message log: the rich-text InfoMemo and the status panel that repeats the
// last message. The log keeps the colour last set, so the blank line of a message takes the
// colour of the one before.
class MessageLog {
public:
    MessageLog(RichLog* memo, Panel* statusPanel) : m_memo(memo), m_status(statusPanel) {}

    // Adds a line holding one space, then "[Message] " + text in the level's colour, and shows
    // " " + text in the status panel.
    void LogScreenMessage(int level, const QString& text);
    void SetLogColour(int level);
    // One line as it stands, in the level's colour; no blank line, no status text.
    void addLine(int level, const QString& line);
    // Removes every line; the status panel keeps its text.
    void ClearHistory();
    bool saveToRtf(const std::filesystem::path& path) const;

private:
    RichLog* m_memo;
    Panel* m_status;
    QColor m_colour = Qt::black;
};

// Logs through the main window's message log; does nothing while there is no main window.
void LogScreenMessage(int level, const QString& text);

// Gives every control of the form whose Tag is HighlightTag the highlight colour.
void PaintTaggedControls(Form* owner);

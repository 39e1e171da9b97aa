/*
 * Maps log levels to colours, and writes messages to the main window's log and its status panel.
 * The free LogScreenMessage passes a message on to the main form only while one exists. Each
 * MessageLog write sets the colour first, so the kept colour is that of the last level written.
 */
#include "shell/messageLog.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/richLog.h"
#include "shell/mainForm.h"

QColor HighlightColour() { return colorFromWin(HighlightColourValue); }

QColor LogLevelColour(int level) {
    // Because of the 0xFF mask, level 257 shows red, the same as level 1.
    switch (level & 0xFF) {
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(0, 0, 255);
    case 3:
        return QColor(128, 128, 128);
    case 4:
        return QColor(0, 0, 128);
    case 5:
        return QColor(128, 0, 128);
    default:
        return QColor(0, 0, 0);
    }
}

void MessageLog::LogScreenMessage(int level, const QString& text) {
    // The blank line is written before SetLogColour, so it takes the previous message's colour.
    m_memo->addLine(QStringLiteral(" "), m_colour);
    SetLogColour(level);
    m_memo->addLine(QStringLiteral("[Message] ") + text, m_colour);
    m_memo->scrollToEnd();
    m_status->setCaption(QStringLiteral(" ") + text);
}

void MessageLog::SetLogColour(int level) { m_colour = LogLevelColour(level); }

void MessageLog::addLine(int level, const QString& line) {
    SetLogColour(level);
    m_memo->addLine(line, m_colour);
}

void MessageLog::ClearHistory() { m_memo->clearLines(); }

bool MessageLog::saveToRtf(const std::filesystem::path& path) const {
    return m_memo->saveToRtf(path);
}

void LogScreenMessage(int level, const QString& text) {
    if (mainForm) mainForm->LogScreenMessage(level, text);
}

void PaintTaggedControls(Form* owner) {
    for (ControlBase* control : owner->controls())
        if (control->tag() == HighlightTag) control->setColor(HighlightColour());
}

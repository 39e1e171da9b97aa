#pragma once

#include "platform/control.h"

#include <QTextEdit>

#include <filesystem>

class QTextDocument;

// The read-only rich-text log: lines each in one colour, kept to the end, saved as RTF.
class RichLog : public Control<QTextEdit> {
public:
    RichLog(QWidget* parent, const QString& name);

    // Adds one line at the end in a colour and shows the end of the log.
    void addLine(const QString& text, const QColor& color);
    int lineCount() const;
    QString line(int index) const;
    QColor lineColor(int index) const;
    void clearLines() { clear(); }
    void scrollToEnd();
    // Writes the log as an RTF file a word processor opens with its colours; false on failure.
    bool saveToRtf(const std::filesystem::path& path) const;
};

// The document as RTF: a colour table, one paragraph per line, non-ASCII text as \uN escapes.
QByteArray documentToRtf(const QTextDocument& document);

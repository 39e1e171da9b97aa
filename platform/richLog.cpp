/*
 * Keeps a read-only text edit as coloured lines, one text block per line, and turns its document
 * into RTF, with fragments as colour-table references and characters escaped where RTF needs it.
 */
#include "platform/richLog.h"

#include "platform/fileName.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

RichLog::RichLog(QWidget* parent, const QString& name) : Control<QTextEdit>(parent) {
    setObjectName(name);
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The log is never edited back: no undo history growing with every line.
    setUndoRedoEnabled(false);
}

void RichLog::addLine(const QString& text, const QColor& color) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(color);
    // One edit: the document lays the new line out once, not once for its block and again for
    // its text.
    cursor.beginEditBlock();
    // An empty document already holds one empty block, so the first line fills it; each later line
    // opens a new block in its colour.
    if (!document()->isEmpty()) cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(text, format);
    cursor.endEditBlock();
    scrollToEnd();
}

int RichLog::lineCount() const { return document()->isEmpty() ? 0 : document()->blockCount(); }

QString RichLog::line(int index) const { return document()->findBlockByNumber(index).text(); }

QColor RichLog::lineColor(int index) const {
    const QTextBlock block = document()->findBlockByNumber(index);
    QTextCursor cursor(block);
    // A cursor's format is that of the character before it, so one step in reads the line's first
    // character.
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat().foreground().color();
}

void RichLog::scrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

bool RichLog::saveToRtf(const std::filesystem::path& path) const {
    return saveFileBytes(path, documentToRtf(*document()));
}

namespace {

QByteArray rtfText(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else {
            // One UTF-16 unit per escape (signed, as RTF counts), with "?" for old readers.
            out += "\\u" + QByteArray::number(int(short(u))) + '?';
        }
    }
    return out;
}

} // namespace

QByteArray documentToRtf(const QTextDocument& document) {
    QList<QColor> colors;
    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An empty document still has one block; without this it would write one empty paragraph.
        if (document.isEmpty()) break;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QColor color = fragment.charFormat().foreground().color();
            // Colours are numbered by first use; entry 0 of the RTF table is the empty auto entry,
            // so the first colour becomes \cf1.
            qsizetype index = colors.indexOf(color);
            if (index < 0) {
                colors << color;
                index = colors.size() - 1;
            }
            body += "\\cf" + QByteArray::number(index + 1) + ' ' + rtfText(fragment.text());
        }
        body += "\\par\r\n";
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n{\\colortbl ;";
    for (const QColor& c : colors)
        rtf += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
               "\\blue" + QByteArray::number(c.blue()) + ';';
    rtf += "}\r\n\\pard\\f0\\fs18 " + body + "}\r\n";
    return rtf;
}

/*
 * Checks that the rich log keeps each added line with its colour and that its saved RTF reads back
 * as the same lines. readRtf is a small reader for this check only. It parses the colour table,
 * then every control word and character after the first font-size word, and returns one entry per
 * paragraph. The test compares that result with exactly what was written.
 */
#include "platform/richLog.h"
#include "tests/fixtures/session.h"

#include <QFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One paragraph as read back: its text and the colour set by the last \cf before its \par. The
// defaulted equality lets whole vectors be compared with EXPECT_EQ.
struct RtfLine {
    QString text;
    QColor color;
    bool operator==(const RtfLine&) const = default;
};

// Reads back what a word processor needs of our RTF: the colour table and each paragraph's text
// in its colour (\cfN before the text, \par ending the line, \uN? and \\ \{ \} escapes).
std::vector<RtfLine> readRtf(const QByteArray& rtf) {
    // Index 0 is an invalid QColor because the table opens with an empty entry before its first
    // ';', so \cf1 selects the first listed colour.
    std::vector<QColor> table{QColor()};
    const qsizetype start = rtf.indexOf("{\\colortbl ;");
    const qsizetype end = rtf.indexOf('}', start);
    // 12 is the length of "{\colortbl ;", so the slice starts after it and stops before the
    // closing brace. Entries that fail the three-number scan, such as the empty one after the last
    // ';', add nothing.
    for (const QByteArray& entry : rtf.mid(start + 12, end - start - 12).split(';')) {
        int r = 0, g = 0, b = 0;
        if (std::sscanf(entry.constData(), "\\red%d\\green%d\\blue%d", &r, &g, &b) == 3)
            table.push_back(QColor(r, g, b));
    }
    std::vector<RtfLine> lines;
    RtfLine line;
    // The body starts 6 characters after the first "\fs18 ", so the header and the colour table
    // are skipped.
    const QByteArray body = rtf.mid(rtf.indexOf("\\fs18 ") + 6);
    for (qsizetype i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\\') {
            const char next = body[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                line.text += QLatin1Char(next);
                ++i;
                continue;
            }
            // A control word is its letters, then an optional signed number, then at most one
            // space. For example, "\cf2 abc" gives the word cf and the number 2, and reading
            // resumes at 'a'.
            qsizetype j = i + 1;
            while (j < body.size() && std::isalpha(uchar(body[j])))
                ++j;
            const QByteArray word = body.mid(i + 1, j - i - 1);
            qsizetype k = j;
            while (k < body.size() && (body[k] == '-' || std::isdigit(uchar(body[k]))))
                ++k;
            const int number = body.mid(j, k - j).toInt();
            if (k < body.size() && body[k] == ' ') ++k;
            if (word == "cf")
                line.color = table.at(size_t(number));
            else if (word == "par") {
                // Only the text is cleared, so the colour carries into the next paragraph until
                // another \cf changes it.
                lines.push_back(line);
                line.text.clear();
            } else if (word == "u") {
                line.text += QChar(ushort(short(number)));
                ++k; // the "?" for readers without Unicode
            }
            // The loop's ++i then lands on k, the first character after the control word and its
            // delimiter.
            i = k - 1;
        } else if (c != '\r' && c != '\n' && c != '}') {
            line.text += QLatin1Char(c);
        }
    }
    return lines;
}

TEST(RichLog, SavedRtfKeepsEveryLineWithItsColour) {
    RichLog log(nullptr, QStringLiteral("InfoMemo"));
    const std::vector<RtfLine> written = {
        {QStringLiteral(" "), QColor(0, 0, 0)},
        {QStringLiteral("[Message] Station COS Assignment  (PGM116) Query OK"), QColor(0, 0, 128)},
        {QStringLiteral("[Message] C:\\data\\SITE.USR {braces}"), QColor(255, 0, 0)},
        {QStringLiteral("[Message] 데이타를 성공적으로 메모리에 읽었습니다."),
         QColor(128, 128, 128)},
        {QStringLiteral("[Message] windows closed"), QColor(128, 0, 128)},
    };
    for (const RtfLine& line : written)
        log.addLine(line.text, line.color);
    ASSERT_EQ(log.lineCount(), 5);
    EXPECT_EQ(log.line(1), written[1].text);
    EXPECT_EQ(log.lineColor(2), QColor(255, 0, 0));

    TempDir dir;
    ASSERT_TRUE(log.saveToRtf(dir / "log.rtf"));
    QFile file(QString::fromStdString((dir / "log.rtf").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(readRtf(rtf), written);

    // After clearLines the count restarts from zero and new lines are accepted again.
    log.clearLines();
    EXPECT_EQ(log.lineCount(), 0);
    log.addLine(QStringLiteral(" "), Qt::black);
    EXPECT_EQ(log.lineCount(), 1);
}

} // namespace

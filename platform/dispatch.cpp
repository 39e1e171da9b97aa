/*
 * Runs event handlers under one exception guard and shows what they throw in the exception box,
 * one box at a time. dispatch drops handlers while any SuspendEvents lives and turns a caught
 * exception into text. Application::notify does the same for exceptions escaping Qt's event
 * delivery. It also holds the class library's integer conversion.
 */
#include "platform/dispatch.h"

#include "platform/dialogs.h"

#include <QDebug>

#include <csignal>

namespace {

// Stays set while the exception box and its nested event loop run. A fault raised during that time
// is only logged.
bool g_reporting = false;
// A counter rather than a flag, so handlers stay off until every nested SuspendEvents has ended.
int g_suspended = 0;

// Must be called inside a catch block: the bare throw rethrows the exception being handled. A
// std::exception yields its what() text.
QString describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

} // namespace

void reportException(const QString& message) {
    if (g_reporting) {
        qWarning().noquote() << "exception while the exception box is shown:" << message;
        return;
    }
    g_reporting = true;
    // The class library ends the shown message with a full stop.
    QString text = message;
    // For example, "Disk full" becomes "Disk full.", and "Disk full." is left as it is.
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    try {
        dialogs().exceptionBox(text);
    } catch (...) {
        qWarning().noquote() << "the exception box failed for:" << message;
    }
    // Reached even when the box threw, since that throw is caught above, so later faults are shown
    // again.
    g_reporting = false;
}

SuspendEvents::SuspendEvents() { ++g_suspended; }
SuspendEvents::~SuspendEvents() { --g_suspended; }

void dispatch(const std::function<void()>& handler) {
    // A skipped handler is dropped, not queued.
    if (g_suspended) return;
    try {
        handler();
    } catch (...) {
        reportException(describeCurrentException());
    }
}

std::optional<int> tryStrToInt(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Nothing after the sign or prefix gives no value: "", "-", "$" and "0x" all fail.
    if (i == n) return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        // Non-ASCII characters, blanks and letters past f all map to digit 99 and fail, so "12 "
        // with a trailing blank has no value.
        const char c = text[i].unicode() < 128 ? char(text[i].unicode()) : '?';
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : 99;
        if (digit >= base) return std::nullopt;
        value = value * base + digit;
        // The limit is one past INT32_MAX, so "-2147483648" passes, while "2147483648" fails the
        // final range check. For example, "-$10" gives -16.
        if (value > qint64(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return int(value);
}

int StrToInt(const QString& text) {
    const auto value = tryStrToInt(text);
    if (!value) throw ConvertError("'" + text.toStdString() + "' is not a valid integer value");
    return *value;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // A write past the file-size limit then fails and is reported as a full disk is; the signal
    // would end the program and its unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportException(describeCurrentException());
        // The exception stops here, and the event counts as unhandled.
        return false;
    }
}

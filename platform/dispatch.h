#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// The one place where event handlers run. Whatever a handler throws is caught here and shown in
// the exception box; it never reaches the Qt event loop and never ends the program.
void dispatch(const std::function<void()>& handler);

// While one of these lives, no handler runs: windows being taken apart send focus and selection
// signals that must not reach handlers of forms already half destroyed.
class SuspendEvents {
public:
    SuspendEvents();
    ~SuspendEvents();
    SuspendEvents(const SuspendEvents&) = delete;
    SuspendEvents& operator=(const SuspendEvents&) = delete;
};

// Shows the exception box for a caught fault (through the dialog service). A fault raised while
// the box is already up is written to the debug output instead, so a failing paint handler
// cannot stack boxes without end.
void reportException(const QString& message);

// An event slot of a control: holds at most one handler and runs it through dispatch.
template <class... Args> class Event {
public:
    void set(std::function<void(Args...)> handler) { m_handler = std::move(handler); }
    explicit operator bool() const { return bool(m_handler); }
    void fire(Args... args) const {
        if (m_handler) dispatch([&] { m_handler(args...); });
    }

private:
    std::function<void(Args...)> m_handler;
};

// The conversion error of the class library: a text that should be a number and is not.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& message) : std::runtime_error(message) {}
};

// Integer conversion with the class library's rules: leading blanks, an optional sign, decimal
// digits or hexadecimal after "$" or "0x", within 32 bits. StrToInt throws ConvertError
// ("'abc' is not a valid integer value"); tryStrToInt returns no value instead.
std::optional<int> tryStrToInt(const QString& text);
int StrToInt(const QString& text);

// The application object: its notify() is a last guard that catches what an event handler not
// wired through dispatch may throw. A write past the file-size limit fails instead of ending the
// program.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

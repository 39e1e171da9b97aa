#pragma once

#include <sys/types.h>

#include <functional>

class QSocketNotifier;

// Asking a program this one started to close as its own Exit does, and hearing what became of
// it. The request is a SIGTERM sent with a mark; the program answers with a real-time signal,
// and only its parent that sent the mark, so no process that does not expect an answer is ever
// sent one. A SIGTERM without the mark (a kill, the session's end) asks nothing: it ends the
// program.

enum class CloseAnswer {
    Closing = 1, // the program runs its Exit: it ends, or answers Stays
    Stays = 2,   // a dialog waits for the user, or the user kept the program open
};

// One close request, handled on the event loop.
class CloseRequest {
public:
    // A request sent with the mark; false for a plain SIGTERM, which asks the program to end.
    bool marked() const { return m_marked; }
    // Tells the sender, when it waits for an answer; nothing otherwise.
    void answer(CloseAnswer answer) const;

private:
    friend class CloseRequestWatch;
    CloseRequest(bool marked, pid_t sender) : m_marked(marked), m_sender(sender) {}
    bool m_marked;
    pid_t m_sender; // 0: nobody waits for an answer
};

// The program's side: while it lives, a SIGTERM, marked or plain, runs handler on the event loop
// instead of ending the program at once. One watch at a time.
class CloseRequestWatch {
public:
    explicit CloseRequestWatch(std::function<void(const CloseRequest&)> handler);
    // A SIGTERM ends the program again.
    ~CloseRequestWatch();
    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

private:
    void takeRequests();

    std::function<void(const CloseRequest&)> m_handler;
    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

// The starter's side: while a watch lives, each answer of a child runs answered on the event
// loop with the child's process id. One watch at a time.
class CloseAnswerWatch {
public:
    explicit CloseAnswerWatch(std::function<void(pid_t, CloseAnswer)> answered);
    // Answers are ignored again (a late one never ends this program).
    ~CloseAnswerWatch();
    CloseAnswerWatch(const CloseAnswerWatch&) = delete;
    CloseAnswerWatch& operator=(const CloseAnswerWatch&) = delete;
};

// Asks the child process pid (not yet collected, so the id still names it) to close: a marked
// SIGTERM. False when the request could not be sent.
bool requestClose(pid_t pid);

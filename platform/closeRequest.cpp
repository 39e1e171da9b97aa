#include "platform/closeRequest.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Marks a request whose sender waits for an answer.
constexpr int kCloseMark = 0x51564331;

int answerSignal() { return SIGRTMIN + 4; }

// Reads every whole record waiting in a non-blocking pipe.
template <class Record> std::vector<Record> readRecords(int fd) {
    std::vector<Record> records;
    Record record{};
    ssize_t got;
    while ((got = ::read(fd, &record, sizeof record)) == ssize_t(sizeof record) ||
           (got < 0 && errno == EINTR))
        if (got > 0) records.push_back(record);
    return records;
}

bool openSelfPipe(int fds[2]) { return ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0; }

// The program's side: the signal handler only writes the request into the pipe; the event loop
// does the rest. A record is written whole (shorter than the pipe's atomic size).
struct RequestRecord {
    int marked;
    pid_t sender; // the parent that sent the mark, which waits for an answer; 0 for anyone else
};
int g_requestWrite = -1;
struct sigaction g_previousTerm {};

void onTerm(int, siginfo_t* info, void*) {
    const int saved = errno;
    RequestRecord record{0, 0};
    if (info && info->si_code == SI_QUEUE && info->si_value.sival_int == kCloseMark) {
        record.marked = 1;
        if (info->si_pid == ::getppid()) record.sender = info->si_pid;
    }
    if (g_requestWrite >= 0) (void)!::write(g_requestWrite, &record, sizeof record);
    errno = saved;
}

// The starter's side, set up once and kept for the rest of the run: an answer that comes after
// its watch has gone must find the signal taken, or it would end this program.
struct AnswerRecord {
    pid_t pid;
    int answer;
};
int g_answerPipe[2] = {-1, -1};
QPointer<QSocketNotifier> g_answerNotifier;
std::function<void(pid_t, CloseAnswer)> g_answered;

void onAnswer(int, siginfo_t* info, void*) {
    const int saved = errno;
    if (info && info->si_code == SI_QUEUE) {
        const AnswerRecord record{info->si_pid, info->si_value.sival_int};
        (void)!::write(g_answerPipe[1], &record, sizeof record);
    }
    errno = saved;
}

bool watchAnswers() {
    if (g_answerPipe[0] < 0) {
        int fds[2];
        if (!openSelfPipe(fds)) return false;
        g_answerPipe[0] = fds[0];
        g_answerPipe[1] = fds[1];
        struct sigaction action {};
        action.sa_sigaction = onAnswer;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(answerSignal(), &action, nullptr);
    }
    if (!g_answerNotifier && QCoreApplication::instance()) {
        g_answerNotifier = new QSocketNotifier(g_answerPipe[0], QSocketNotifier::Read,
                                               QCoreApplication::instance());
        QObject::connect(g_answerNotifier.data(), &QSocketNotifier::activated, [] {
            for (const AnswerRecord& record : readRecords<AnswerRecord>(g_answerPipe[0]))
                if (g_answered && (record.answer == int(CloseAnswer::Closing) ||
                                   record.answer == int(CloseAnswer::Stays)))
                    g_answered(record.pid, CloseAnswer(record.answer));
        });
    }
    return g_answerNotifier;
}

} // namespace

void CloseRequest::answer(CloseAnswer answer) const {
    if (m_sender <= 0) return;
    sigval value{};
    value.sival_int = int(answer);
    ::sigqueue(m_sender, answerSignal(), value);
}

CloseRequestWatch::CloseRequestWatch(std::function<void(const CloseRequest&)> handler)
    : m_handler(std::move(handler)) {
    if (!openSelfPipe(m_pipe)) return;
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { takeRequests(); });
    g_requestWrite = m_pipe[1];
    struct sigaction action {};
    action.sa_sigaction = onTerm;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

CloseRequestWatch::~CloseRequestWatch() {
    if (m_pipe[0] < 0) return;
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    g_requestWrite = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void CloseRequestWatch::takeRequests() {
    // Read first: a handler may wait in a dialog, and a request arriving meanwhile is its own.
    for (const RequestRecord& record : readRecords<RequestRecord>(m_pipe[0]))
        if (m_handler) m_handler(CloseRequest(record.marked != 0, record.sender));
}

CloseAnswerWatch::CloseAnswerWatch(std::function<void(pid_t, CloseAnswer)> answered) {
    watchAnswers();
    g_answered = std::move(answered);
}

CloseAnswerWatch::~CloseAnswerWatch() { g_answered = nullptr; }

bool requestClose(pid_t pid) {
    // The answer signal is taken from before the request on, for the rest of the run.
    if (!watchAnswers()) return false;
    sigval value{};
    value.sival_int = kCloseMark;
    return ::sigqueue(pid, SIGTERM, value) == 0;
}

#include "app/QuitSignals.h"

#include "app/App.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace QuitSignals {

namespace {

int g_pipe[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
// Per entry of Signals: whether this program caught it (not ignored at start).
volatile sig_atomic_t g_caught[3] = {};
volatile sig_atomic_t g_quitBegun = 0;

void setAction(int sig, void (*handler)(int))
{
    struct sigaction sa = {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

// Only async-signal-safe calls in here: the event loop does the rest.
void onSignal(int sig)
{
    if (g_quitBegun)
        return;
    quitBegun();
    const char b = char(sig);
    [[maybe_unused]] const auto n = ::write(g_pipe[1], &b, 1);
}

} // namespace

void quitBegun()
{
    g_quitBegun = 1;
    for (int k = 0; k < 3; ++k)
        if (g_caught[k])
            setAction(Signals[k], Signals[k] == SIGINT ? SIG_DFL : SIG_IGN);
}

void install()
{
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char b = 0;
        [[maybe_unused]] const auto n = ::read(g_pipe[0], &b, 1);
        notifier->setEnabled(false);
        App::Quit();
    });
    for (int k = 0; k < 3; ++k) {
        struct sigaction old = {};
        if (::sigaction(Signals[k], nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue; // nohup, or a background job's SIGINT
        g_caught[k] = 1;
        setAction(Signals[k], onSignal);
    }
}

} // namespace QuitSignals

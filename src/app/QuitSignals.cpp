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

// Only async-signal-safe calls in here: the event loop does the rest.
void onSignal(int sig)
{
    for (const int s : Signals)
        std::signal(s, SIG_DFL);
    const char b = char(sig);
    [[maybe_unused]] const auto n = ::write(g_pipe[1], &b, 1);
}

} // namespace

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
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int s : Signals)
        ::sigaction(s, &sa, nullptr);
}

} // namespace QuitSignals

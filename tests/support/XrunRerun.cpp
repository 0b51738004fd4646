/*
 * A gtest listener records the full name of each failed test and whether the JACK server's xrun
 * count rose between that test's start and end. finish() then chooses the exit code. Only when
 * every failure saw an xrun does it run each failed test again, in its own child process, with the
 * original arguments minus the filter, repeat and shuffle options. It returns 1 if any rerun
 * fails. The child gets an environment mark, so it never starts reruns of its own.
 */
#include "support/XrunRerun.h"

#include "support/JackWatch.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>

namespace XrunRerun {

namespace {

// When this variable is set, finish() returns result unchanged, so a child process cannot start a
// further rerun.
constexpr const char* kChildMark = "VX_XRUN_RERUN";

struct Failed {
    std::string name;
    bool xrun;
};

// A function-local static shared by the listener and finish().
std::vector<Failed>& failures()
{
    static std::vector<Failed> f;
    return f;
}

class Listener : public ::testing::EmptyTestEventListener {
public:
    explicit Listener(JackWatch* watch)
        : m_watch(watch)
    {
    }
    void OnTestStart(const ::testing::TestInfo&) override { m_start = m_watch->xruns(); }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (!info.result()->Failed())
            return;
        // The difference of two counter readings; for example, 4 at the start and 6 at the end
        // gives 2 xruns.
        const int xruns = m_watch->xruns() - m_start;
        const std::string name = std::string(info.test_suite_name()) + "." + info.name();
        if (xruns > 0)
            std::fprintf(stderr, "[ XRUN     ] %s failed with %d xrun(s) on the JACK server during it\n",
                         name.c_str(), xruns);
        failures().push_back({name, xruns > 0});
    }

private:
    JackWatch* m_watch;
    int m_start = 0;
};

} // namespace

void install()
{
    if (JackWatch* watch = JackWatch::get())
        ::testing::UnitTest::GetInstance()->listeners().Append(new Listener(watch));
}

int finish(int result, const QStringList& arguments)
{
    if (result == 0 || failures().empty() || !qEnvironmentVariableIsEmpty(kChildMark))
        return result;
    QStringList names;
    for (const Failed& f : failures()) {
        if (!f.xrun)
            return result; // a failure without an xrun is a failure
        names << QString::fromStdString(f.name);
    }
    QStringList args;
    for (const QString& a : arguments.mid(1))
        if (!a.startsWith("--gtest_filter") && !a.startsWith("--gtest_repeat") && !a.startsWith("--gtest_shuffle"))
            args << a;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildMark, "1");
    // Removed for the same reason as --gtest_repeat: each child runs its test exactly once.
    env.remove("GTEST_REPEAT");
    int rerunResult = 0;
    for (const QString& name : names) {
        std::fprintf(stderr, "[ XRUN     ] running %s once more, alone\n", qPrintable(name));
        std::fflush(stderr);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.setProcessEnvironment(env);
        child.start(arguments.value(0), args + QStringList{"--gtest_filter=" + name});
        // waitForFinished(-1) waits with no time limit; a crash or a non-zero exit counts as a
        // failed rerun.
        const bool passed = child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit
                            && child.exitCode() == 0;
        std::fprintf(stderr, "[ XRUN     ] the rerun of %s %s\n", qPrintable(name), passed ? "passed" : "failed");
        if (!passed)
            rerunResult = 1;
    }
    // Replaces the original result, so the run reports 0 when every rerun passes.
    return rerunResult;
}

} // namespace XrunRerun

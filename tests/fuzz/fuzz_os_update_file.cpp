// An OS update file of any bytes, as "OS Update" loads it and its window sends
// it on a fake clock: a file the window refuses sends nothing; otherwise,
// after Start, only the file's messages go out, whole and in file order, each
// in slices of at most the packet size, and the window closes at the end
// (Update_ON back to 0) with nothing sent after.

#include "FuzzSupport.h"

#include "app/FakeTickClock.h"
#include "bank/M_UPView.h"
#include "bank/OsUpdateRun.h"
#include "bank/TransferPanel.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QList>

#include <memory>

namespace {

// The update window without widgets: the program's own run, opened and
// closed by its own rules, showing nothing.
class UpdateWindow : public M_UPView, public TransferPanel {
public:
    UpdateWindow() : m_run(*this) { M_UPSlot::set(this); }
    ~UpdateWindow() override { M_UPSlot::clear(this); }
    UpdateWindow(const UpdateWindow&) = delete;
    UpdateWindow& operator=(const UpdateWindow&) = delete;

    void ShowModal() override
    {
        shown = true;
        loaded = m_run.open(A____A::SYSEXSTR);
    }
    void setStat(const QByteArray&) override {}
    void setProgress(int, int) override {}
    void setStart(const QString&, bool) override {}
    void closeWindow() override
    {
        if (m_run.close() == OsUpdateRun::Closing::Now)
            closed = true;
    }

    OsUpdateRun& run() { return m_run; }
    bool shown = false;
    bool loaded = false;
    bool closed = false;

private:
    OsUpdateRun m_run;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = FuzzSupport::start(data, size, "update.syx");
    FuzzSupport::chooseFile(FuzzSupport::scratch("update.syx"));

    FakeTickClock clock;
    QByteArray joined;       // slices of the message going out
    QList<QByteArray> sent;  // whole messages, in the order they went
    Midi_Module::setSendBackend({[&](bool echo, const QByteArray& slice) {
                                     if (echo || slice.isEmpty() || slice.size() > 256)
                                         FuzzSupport::fail("a slice echoed, empty or over the packet size");
                                     joined += slice;
                                     if (uchar(joined.back()) == 0xF7) {
                                         sent.append(joined);
                                         joined.clear();
                                     }
                                 },
                                 {}});
    auto win = std::make_unique<UpdateWindow>();
    TARQ_MIDI_Module::OSUPDATER();
    FuzzSupport::chooseFile({});
    if (!win->shown || A____A::SYSEXSTR != file)
        FuzzSupport::fail("the update file was not taken whole into the window");
    if (win->loaded) {
        win->run().Start();
        // Each message: its wire time, then at most 30 countdown ticks.
        long limitMs = 1000;
        for (const QByteArray& m : win->run().OS_STR)
            limitMs += (m.size() * 352 / 1000000 + 30) * 1000L;
        for (long t = 0; t < limitMs && !win->closed; t += 1000)
            clock.advance(1000);
        if (!win->closed)
            FuzzSupport::fail("the update did not end");
        clock.advance(60000);
    }
    if (!joined.isEmpty())
        FuzzSupport::fail("a message went out only in part");
    if (!win->loaded && !sent.isEmpty())
        FuzzSupport::fail("a refused file sent something");
    if (A____A::Update_ON != 0)
        FuzzSupport::fail("Update_ON still set after the window closed");
    // What went out: messages of the file, in its order, none twice.
    qsizetype from = 0;
    for (const QByteArray& m : sent) {
        if (m.size() < 2 || uchar(m.front()) != 0xF0)
            FuzzSupport::fail("a message that does not start with F0");
        for (qsizetype i = 1; i + 1 < m.size(); ++i)
            if (uchar(m[i]) >= 0x80)
                FuzzSupport::fail("a message with a status byte inside");
        const qsizetype at = file.indexOf(m, from);
        if (at < 0)
            FuzzSupport::fail("a message that is not the file's next one");
        from = at + m.size();
    }
    win.reset();
    Midi_Module::setSendBackend({});
    return 0;
}

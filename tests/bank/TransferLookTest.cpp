// The transfer windows as a user sees them: every text whole, and pictures
// in the temporary folder for a look.
#include "TransferFixture.h"

#include "support/OsMessage.h"
#include "support/TextFit.h"

#include "bank/ui/M_REC.h"
#include "bank/ui/M_TRN.h"
#include "bank/ui/M_UP.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

class TransferLook : public TransferFixture {
protected:
    static QString file(const QString& name) { return QDir::tempPath() + "/vx-" + name + ".png"; }
};

} // namespace

TEST_F(TransferLook, WindowsAndWarningLabels)
{
    // Names as long as a user gives them, in the status of each step.
    for (auto& p : A____A::TARQ_PRG)
        if (p)
            p->Name = QByteArray("Crunch Lead Solo Boost 2").leftJustified(50, ' ');
    A____A::Receive_TYPE = 7;
    A____A::TimeIntTP = 25;
    auto* t = new M_TRN;
    t->ShowModal();
    t->StartCom->click();
    for (int i = 0; i < 57; ++i) {
        TARQ_MIDI_Module::MidiExclRec(ackMessage());
        clock.advance(0);
    }
    EXPECT_EQ(TextFit::describe(TextFit::faults(t)), "");
    EXPECT_TRUE(t->grab().save(file("M_TRN")));
    t->close();

    A____A::Receive_TYPE = 1;
    A____A::TimeIntRP = 5;
    auto* r = new M_REC;
    r->ShowModal();
    r->StartCom->click();
    clock.advance(5000);
    EXPECT_EQ(TextFit::describe(TextFit::faults(r)), "");
    EXPECT_TRUE(r->grab().save(file("M_REC-stalled")));
    r->close();

    const struct {
        const char* name;
        QByteArray data;
    } files[] = {{"O", osMessage(0x7A, 300)},
                 {"OP", osMessage(0x7A, 300) + osMessage(0x16, 90)},
                 {"OPD", osMessage(0x7A, 300) + osMessage(0x16, 90) + osMessage(0x18, 80)},
                 {"P", osMessage(0x16, 90)},
                 {"D", osMessage(0x18, 80)}};
    for (const auto& f : files) {
        A____A::SYSEXSTR = f.data;
        A____A::Update_ON = 1;
        auto* u = new M_UP;
        u->ShowModal();
        ASSERT_NE(u->shownWarning(), nullptr) << f.name;
        // The other warnings and the packet size stay parked outside.
        EXPECT_EQ(TextFit::describe(TextFit::faults(u, {"QLabel WarningText", "QLabel StatP"})), "") << f.name;
        EXPECT_TRUE(u->grab().save(file(QStringLiteral("M_UP-") + f.name)));
        u->close();
        reap();
    }
}

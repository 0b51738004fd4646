/*
 * Tests renaming through RenameX::ShowMe. The fixture plants preset, beat and library names, plugs
 * recording fake views into the view slots, and answers the prompt through Shell's rename handler
 * instead of a dialog. Each call then chooses, by its kind ("BB", "SEQ", "LBP", "LBD"), which
 * stored name changes and which views are rewritten, and the shared log keeps those view calls in
 * order. The last two tests drive the real RenameX dialog, by a key event or by a zero-delay timer
 * that acts on the active modal dialog.
 */
#include "support/NullViews.h"
#include "app/ShellPrompts.h"
#include "app/ui/RenameX.h"
#include "bank/DrmBnView.h"
#include "bank/PstBnView.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "library/LbankView.h"
#include "library/Tarq_Lib_Module.h"
#include "protocol/A____A.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Separate classes: each view's setPrGridName must be told apart.
struct FakePstBn : NullPstBnView {
    // Points at the fixture's one list, which every fake writes to, so a test sees the order of
    // calls across all the views.
    QStringList* log;
    explicit FakePstBn(QStringList* l) : log(l) {}
    void setPrGridName(int row, const QByteArray& name) override { *log << QString("PstBn:%1=%2").arg(row).arg(QString::fromLatin1(name)); }
};
struct FakeDrmBn : NullDrmBnView {
    QStringList* log;
    explicit FakeDrmBn(QStringList* l) : log(l) {}
    void setPrGridName(int row, const QByteArray& name) override { *log << QString("DrmBn:%1=%2").arg(row).arg(QString::fromLatin1(name)); }
};
struct FakeLSeq : NullLSeqView {
    QStringList* log;
    explicit FakeLSeq(QStringList* l) : log(l) {}
    void setPrGridName(int row, const QByteArray& name) override { *log << QString("LSeq:%1=%2").arg(row).arg(QString::fromLatin1(name)); }
};
struct FakeLbank : NullLbankView {
    QStringList* log;
    explicit FakeLbank(QStringList* l) : log(l) {}
    void setLbGridSelectedCell(int column, const QByteArray& text) override { *log << QString("Lbank:col%1=%2").arg(column).arg(QString::fromLatin1(text)); }
    void setLbGridEnabled(bool on) override { *log << QString("Lbank:enabled=%1").arg(on); }
};
struct FakeLMain : NullLMainView {
    QStringList* log;
    explicit FakeLMain(QStringList* l) : log(l) {}
    void setCurPName(const QByteArray& t) override { *log << "LMain:CurPName=" + QString::fromLatin1(t); }
    void setCurBName(const QByteArray& t) override { *log << "LMain:CurBName=" + QString::fromLatin1(t); }
};

// log is declared before the fakes, which take its address as they are built.
struct RenameDialogTest : ::testing::Test {
    QStringList log;
    FakePstBn pstBn{&log};
    FakeDrmBn drmBn{&log};
    FakeLSeq lseq{&log};
    FakeLbank lbank{&log};
    FakeLMain lmain{&log};

    void SetUp() override
    {
        A____A::resetAll();
        // Fills 200 slots, so 200 is the first index the out-of-range test expects to be left
        // alone.
        for (int i = 0; i < 200; ++i) {
            A____A::TARQ_PRG[i] = std::make_shared<VexoraTar_Prog>();
            A____A::TARQ_PRG[i]->Name = "Old preset";
            A____A::TARQ_SEQ[i] = std::make_shared<VexoraTar_Seq>();
            A____A::TARQ_SEQ[i]->Name = "Old beat";
        }
        // The library entry at [4][17] sits in the category Cur_Cat names, and it is the one the
        // LBP and LBD cases rename.
        A____A::Cur_Cat = 4;
        Tarq_Lib_Module::TARQ_LIB[4][17] = std::make_shared<Tarq_Prog>(Tarq_Prog{{}, "Lib preset", {}, "Lib beat", 0, 4});
        PstBnSlot::set(&pstBn);
        DrmBnSlot::set(&drmBn);
        LSeqSlot::set(&lseq);
        LbankSlot::set(&lbank);
        LMainSlot::set(&lmain);
    }
    void TearDown() override
    {
        PstBnSlot::clear(&pstBn);
        DrmBnSlot::clear(&drmBn);
        LSeqSlot::clear(&lseq);
        LbankSlot::clear(&lbank);
        LMainSlot::clear(&lmain);
        // The library table is static and outlives the fixture, so the planted entry is dropped
        // here or it would leak into the next test.
        Tarq_Lib_Module::TARQ_LIB[4][17].reset();
        Shell::setRenameHandler({});
    }

    // Every offered name gets the same reply: a name stands for OK with that text, and nullopt
    // stands for Cancel. typed is captured by value because the handler runs after answer has
    // returned.
    void answer(std::optional<QByteArray> typed)
    {
        Shell::setRenameHandler([typed](const QByteArray&) { return typed; });
    }
};

TEST_F(RenameDialogTest, OKStoresTheNameAndRewritesWhatShowsIt)
{
    struct Case {
        const char* kind;
        int index;
        bool pstBnOpen, drmBnOpen;
        int curPst, curSeq;
        QStringList expected;
    };
    // In the third row, for example, slot 12 is renamed while Cur_PST is 3: the open bank window's
    // row is rewritten, but the current-preset label is not. The unknown kind "XX" logs nothing
    // and changes no name.
    const Case cases[] = {
        {"BB", 12, true, false, 12, 0, {"PstBn:12=Crunch", "LMain:CurPName=Crunch"}},
        {"BB", 12, false, false, 12, 0, {"LMain:CurPName=Crunch"}},
        // another slot's name never lands on the current-preset label
        {"BB", 12, true, false, 3, 0, {"PstBn:12=Crunch"}},
        {"SEQ", 40, false, true, 0, 40, {"LSeq:40=Crunch", "DrmBn:40=Crunch", "LMain:CurBName=Crunch"}},
        // the drum beat window's list is rewritten even with the bank window closed
        {"SEQ", 40, false, false, 0, 40, {"LSeq:40=Crunch", "LMain:CurBName=Crunch"}},
        {"SEQ", 40, false, true, 0, 2, {"LSeq:40=Crunch", "DrmBn:40=Crunch"}},
        {"LBP", 17, false, false, 0, 0, {"Lbank:col1=Crunch", "Lbank:enabled=1"}},
        {"LBD", 17, false, false, 0, 0, {"Lbank:col3=Crunch", "Lbank:enabled=1"}},
        {"XX", 17, true, true, 17, 17, {}},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, because an earlier case has renamed a slot that a later
        // one expects to still read "Old preset" or "Old beat".
        SetUp();
        log.clear();
        A____A::PstBn_Win = c.pstBnOpen;
        A____A::DrmBn_Win = c.drmBnOpen;
        A____A::Cur_PST = c.curPst;
        A____A::Cur_SEQ = c.curSeq;
        answer("Crunch");
        RenameX::ShowMe("Old", c.kind, c.index);
        const QString what = QString("%1 %2").arg(c.kind).arg(c.index);
        EXPECT_EQ(log, c.expected) << what.toStdString();
        // The kind and index are recorded for every case, the unknown "XX" included.
        EXPECT_EQ(A____A::RenTxTType, c.kind);
        EXPECT_EQ(A____A::RenTxTNo, c.index);
        const QByteArray kind = c.kind;
        EXPECT_EQ(A____A::TARQ_PRG[c.index]->Name, kind == "BB" ? "Crunch" : "Old preset") << what.toStdString();
        EXPECT_EQ(A____A::TARQ_SEQ[c.index]->Name, kind == "SEQ" ? "Crunch" : "Old beat") << what.toStdString();
        EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[4][17]->Name, kind == "LBP" ? "Crunch" : "Lib preset");
        EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[4][17]->NameDr, kind == "LBD" ? "Crunch" : "Lib beat");
    }
}

TEST_F(RenameDialogTest, CancelChangesNothingAndFreesTheLibraryList)
{
    const struct {
        const char* kind;
        QStringList expected;
    } cases[] = {{"BB", {}}, {"SEQ", {}}, {"LBP", {"Lbank:enabled=1"}}, {"LBD", {"Lbank:enabled=1"}}};
    for (const auto& c : cases) {
        log.clear();
        A____A::PstBn_Win = A____A::DrmBn_Win = true;
        answer(std::nullopt);
        RenameX::ShowMe("Old", c.kind, 17);
        EXPECT_EQ(log, c.expected) << c.kind;
        EXPECT_EQ(A____A::TARQ_PRG[17]->Name, "Old preset");
        EXPECT_EQ(A____A::TARQ_SEQ[17]->Name, "Old beat");
        EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[4][17]->Name, "Lib preset");
        EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[4][17]->NameDr, "Lib beat");
    }
}

TEST_F(RenameDialogTest, NamesAreStoredExactlyAsTyped)
{
    // Leading and trailing spaces and a length past fifty bytes are all kept; the empty QByteArray
    // in the loop shows that an empty name is stored too.
    const QByteArray longName = "  A name well past the fifty bytes of the bank file field  ";
    for (const QByteArray& typed : {QByteArray(), longName}) {
        log.clear();
        A____A::PstBn_Win = true;
        A____A::Cur_PST = 5;
        answer(typed);
        RenameX::ShowMe("Old", "BB", 5);
        EXPECT_EQ(A____A::TARQ_PRG[5]->Name, typed);
        EXPECT_EQ(log, (QStringList{"PstBn:5=" + QString::fromLatin1(typed), "LMain:CurPName=" + QString::fromLatin1(typed)}));
    }
}

TEST_F(RenameDialogTest, SlotsOutsideTheBankAndMissingLibraryEntriesAreLeftAlone)
{
    answer("Crunch");
    // -1, 200 and 5000 fall outside slots 0 to 199, and neither kind logs anything for them.
    for (int bad : {-1, 200, 5000}) {
        log.clear();
        A____A::PstBn_Win = true;
        RenameX::ShowMe("Old", "BB", bad);
        RenameX::ShowMe("Old", "SEQ", bad);
        EXPECT_TRUE(log.isEmpty()) << bad;
    }
    // Library renames behave differently: index 5001, and index 18 where no record exists, each
    // still write the selected grid cell and enable the grid.
    log.clear();
    RenameX::ShowMe("Old", "LBP", 5001);
    RenameX::ShowMe("Old", "LBP", 18); // no record there
    EXPECT_EQ(log, (QStringList{"Lbank:col1=Crunch", "Lbank:enabled=1", "Lbank:col1=Crunch", "Lbank:enabled=1"}));
}

TEST_F(RenameDialogTest, DialogOffersTheNameAndReturnConfirmsIt)
{
    // Shown without a modal loop, so the key event can be sent straight to the field and the
    // result read right away.
    RenameX dlg;
    dlg.EditF->setText("Old");
    dlg.show();
    dlg.EditF->setText("New name");
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg.EditF, &ret);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

// The real dialog run modally: the offered name is in the field; OK, Cancel
// and the close box each give their answer.
TEST_F(RenameDialogTest, RealDialogAnswersOKCancelAndCloseBox)
{
    // The real editor is the handler here. act queues a zero-delay timer that fires inside the
    // modal loop ShowMe opens, finds the dialog as the active modal widget, and records the name
    // it offers. how 0 clicks PushButton2 (OK, since the typed name is stored), 1 clicks
    // PushButton1 (Cancel), and 2 closes the window. type and how are captured by value because
    // the timer runs after act returns.
    Shell::setRenameHandler(RenameX::editName);
    QString offered;
    auto act = [&](const QString& type, int how) {
        QTimer::singleShot(0, [&offered, type, how] {
            auto* dlg = qobject_cast<RenameX*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            offered = dlg->EditF->text();
            dlg->EditF->setText(type);
            if (how == 0)
                dlg->PushButton2->click();
            else if (how == 1)
                dlg->PushButton1->click();
            else
                dlg->close();
        });
    };
    A____A::Cur_SEQ = 9;
    act("Shuffle", 0);
    RenameX::ShowMe("Straight 8", "SEQ", 9);
    EXPECT_EQ(offered, "Straight 8");
    EXPECT_EQ(A____A::TARQ_SEQ[9]->Name, "Shuffle");

    // Cancel and the close box both leave the library name as it was, however the field was
    // edited.
    for (int how : {1, 2}) {
        log.clear();
        act("Ignored", how);
        RenameX::ShowMe("Lib preset", "LBP", 17);
        EXPECT_EQ(Tarq_Lib_Module::TARQ_LIB[4][17]->Name, "Lib preset") << how;
        // The close box frees the library list like Cancel does.
        EXPECT_EQ(log, QStringList{"Lbank:enabled=1"}) << how;
    }
}

} // namespace

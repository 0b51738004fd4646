// The write-to-slot dialog: opened by an edit dump while a write is pending,
// its rows, its name field against later dumps, and what OK, Cancel and the
// close box do.
#include "BankWindowFixture.h"

#include "editor/Menus_Module.h"
#include "protocol/TARQ_MIDI_Module.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

class WriteDialog : public BankWindowFixture {
protected:
    // The unit answers the pending request with its edit buffer.
    void presetDump(int seed) { TARQ_MIDI_Module::MidiExclRec(dumpOf(0x0B, packedPreset(seed))); }
    // Type 0x0B carries a packed preset and 0x0D a packed drum beat, matching the kinds 2 and 3
    // that requestWrite takes.
    void drumDump(int seed) { TARQ_MIDI_Module::MidiExclRec(dumpOf(0x0D, packedDrum(seed))); }

    static void type(QLineEdit* field, const QString& text)
    {
        // Selecting all first makes the typed text replace the field's contents instead of being
        // added to them.
        field->selectAll();
        for (const QChar ch : text) {
            // A key code of 0 with the character as text still makes the line edit insert it, as
            // typing does, which marks the name as typed.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &key);
        }
    }

    static int selectedRow(const WriteSnd* w)
    {
        const auto sel = w->List1->selectedItems();
        // Returns -1 when no row is selected, which lets a test tell that case apart from row 0.
        return sel.isEmpty() ? -1 : w->List1->row(sel.first());
    }

    std::vector<std::string> sentHex() const
    {
        std::vector<std::string> out;
        for (const auto& m : rec.messages())
            out.push_back(hex(m));
        return out;
    }
};

TEST_F(WriteDialog, OpensForEitherKindOnTheCurrentSlot)
{
    struct Case {
        int kind;
        const char* row12;
        const char* curPNo;
    };
    for (const Case& c : {Case{2, "012  Preset 12", "012  Preset 12"}, Case{3, "012  Beat 12", "012  Beat 12"}}) {
        SCOPED_TRACE(c.kind);
        // Each kind starts from a fresh fixture, so a dialog or a pending request left by the
        // first case cannot answer for the second.
        TearDown();
        SetUp();
        A____A::Cur_PST = A____A::Cur_SEQ = 12;
        Menus_Module::requestWrite(c.kind);
        // The request alone opens nothing; the dialog appears only once a dump of the pending kind
        // arrives.
        EXPECT_EQ(WriteSnd::existing(), nullptr) << "nothing before the unit answers";
        c.kind == 2 ? presetDump(12) : drumDump(12);
        WriteSnd* w = WriteSnd::existing();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->windowTitle(), "Write");
        EXPECT_EQ(w->size(), QSize(483, 112));
        ASSERT_EQ(w->List1->count(), 200);
        EXPECT_EQ(w->List1->item(0)->text().left(5), "000  ");
        EXPECT_EQ(w->List1->item(12)->text(), c.row12);
        EXPECT_EQ(selectedRow(w), 12);
        EXPECT_EQ(w->CurPNo->text(), c.curPNo);
        // The dump matched slot 12's data, so the edit buffer carries its name.
        EXPECT_EQ(w->RenTxT->text(), c.kind == 2 ? "Preset 12" : "Beat 12");
        EXPECT_EQ(A____A::WriteStr, c.kind == 2 ? packedPreset(12) : packedDrum(12));
        EXPECT_EQ(A____A::WRTYPE, c.kind);
        // Once the dump has answered the request, its capture is no longer armed, so the timeout
        // cannot later reset WRTYPE.
        EXPECT_FALSE(CaptureExpiry::armed(WriteSndView::CaptureKey)) << "answered";
    }
}

TEST_F(WriteDialog, ChoosingARowChangesOnlyTheDestination)
{
    Menus_Module::requestWrite(2);
    presetDump(0);
    WriteSnd* w = WriteSnd::existing();
    ASSERT_NE(w, nullptr);
    type(w->RenTxT, "My Lead");
    w->List1->setCurrentRow(150);
    EXPECT_EQ(w->CurPNo->text(), "150  Preset 150");
    // Moving the row changes only the destination line, and the typed name is kept.
    EXPECT_EQ(w->RenTxT->text(), "My Lead");

    // OK: select then store slot 150, under the typed name; the dialog goes.
    rec.clear();
    w->oks_Action();
    // The first message is a ten-byte select with type 0x09, whose slot is byte 7 plus 16 times
    // byte 8, here 6 + 16 * 9 = 150, and the second stores the dumped data.
    EXPECT_EQ(sentHex(), (std::vector<std::string>{hex(QByteArray::fromHex("F0000137030109060" "9F7")),
                                                    hex(dumpOf(0x02, packedPreset(0)))}));
    EXPECT_EQ(A____A::TARQ_PRG[150]->Name, "My Lead");
    EXPECT_EQ(A____A::TARQ_PRG[150]->Data, packedPreset(0));
    EXPECT_EQ(A____A::Cur_PST, 150);
    // A successful write ends the request, so WRTYPE goes back to 0.
    EXPECT_EQ(A____A::WRTYPE, 0);
    // The dialog is deleted only when the event loop runs, so both the instance and the slot are
    // checked after settling.
    settle();
    EXPECT_EQ(WriteSnd::existing(), nullptr);
    EXPECT_EQ(WriteSndSlot::peek(), nullptr);
}

TEST_F(WriteDialog, ATypedNameSurvivesLaterDumpsAnUntouchedOneFollowsThem)
{
    A____A::Cur_PST = 3;
    Menus_Module::requestWrite(2);
    presetDump(3);
    WriteSnd* w = WriteSnd::existing();
    ASSERT_NE(w, nullptr);
    const QString first = w->RenTxT->text();
    A____A::Cur_PST = 4;
    presetDump(4); // preset sensing, a second later
    EXPECT_EQ(w->RenTxT->text(), "Preset 4");
    // A name the user has not touched follows each new dump of the pending kind.
    EXPECT_NE(w->RenTxT->text(), first);
    type(w->RenTxT, "Typed");
    presetDump(5);
    EXPECT_EQ(w->RenTxT->text(), "Typed");
    EXPECT_EQ(A____A::WriteStr, packedPreset(5)) << "the data follow the unit";
    EXPECT_EQ(WriteSnd::existing(), w) << "the same dialog";
    // A later dump updates only the data and the untouched name; the rows and the selection are
    // not rebuilt.
    EXPECT_EQ(selectedRow(w), 3) << "list and selection stay where they were made";
}

TEST_F(WriteDialog, AChangedKindRebuildsTheListAndStaleDataAreRefused)
{
    A____A::Cur_SEQ = 7;
    Menus_Module::requestWrite(2);
    presetDump(2);
    WriteSnd* w = WriteSnd::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->kind(), 2);

    // F4 while it is open: until the drum dump comes, OK must not put the
    // preset data into a drum slot.
    Menus_Module::requestWrite(3);
    // WRTYPE changes at once, while the dialog still holds preset data; OK must see this mismatch
    // and send nothing.
    EXPECT_EQ(A____A::WRTYPE, 3);
    rec.clear();
    w->oks_Action();
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(WriteSnd::existing(), w) << "a refused write leaves the dialog open";
    EXPECT_EQ(A____A::WRTYPE, 3);

    // No answer: the request lapses back to what the open dialog is for.
    clock.advance(CaptureExpiry::TimeoutMs);
    // The lapsed request gives WRTYPE back the kind of the open dialog, not 0.
    EXPECT_EQ(A____A::WRTYPE, 2);

    Menus_Module::requestWrite(3);
    drumDump(7);
    // Only the dump of the new kind turns the dialog to drum beats, rebuilds the rows and selects
    // the current drum slot 7.
    EXPECT_EQ(w->kind(), 3);
    EXPECT_EQ(w->List1->item(7)->text(), "007  Beat 7");
    EXPECT_EQ(selectedRow(w), 7);
    EXPECT_EQ(w->RenTxT->text(), "Beat 7");
    rec.clear();
    w->List1->setCurrentRow(30);
    w->oks_Action();
    // Two messages: the select for slot 30 and the store of the drum data.
    EXPECT_EQ(rec.sent.size(), 2u);
    EXPECT_EQ(A____A::TARQ_SEQ[30]->Data, packedDrum(7));
}

TEST_F(WriteDialog, CancelAndTheCloseBoxEndTheRequest)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        Menus_Module::requestWrite(2);
        presetDump(1);
        WriteSnd* w = WriteSnd::existing();
        ASSERT_NE(w, nullptr);
        if (closeBox) {
            // The close box and Cancel must leave the same state, so both paths go through the
            // same checks below.
            closeAndSettle(w);
        } else {
            w->scl_Action();
            settle();
        }
        EXPECT_EQ(WriteSnd::existing(), nullptr);
        EXPECT_EQ(A____A::WRTYPE, 0);
        // A later edit dump no longer brings it back.
        presetDump(2);
        EXPECT_EQ(WriteSnd::existing(), nullptr);
    }
    EXPECT_EQ(A____A::TARQ_PRG[0]->Data, packedPreset(0)) << "nothing written";
}

TEST_F(WriteDialog, AnUnansweredRequestLapses)
{
    for (int kind : {2, 3}) {
        Menus_Module::requestWrite(kind);
        // At one millisecond short of the timeout the request is still pending; it lapses exactly
        // at TimeoutMs.
        clock.advance(CaptureExpiry::TimeoutMs - 1);
        EXPECT_EQ(A____A::WRTYPE, kind);
        clock.advance(1);
        EXPECT_EQ(A____A::WRTYPE, 0);
        presetDump(3);
        drumDump(3);
        // After the lapse, dumps of either kind find no pending request and open no dialog.
        EXPECT_EQ(WriteSnd::existing(), nullptr) << "a late dump opens nothing";
    }
}

TEST_F(WriteDialog, OkWithoutARowDoesNothing)
{
    Menus_Module::requestWrite(2);
    presetDump(1);
    WriteSnd* w = WriteSnd::existing();
    ASSERT_NE(w, nullptr);
    // With no row selected there is no destination, so OK sends nothing, stores nothing and keeps
    // the request.
    w->List1->clearSelection();
    rec.clear();
    w->oks_Action();
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(WriteSnd::existing(), w);
    EXPECT_EQ(A____A::WRTYPE, 2);
}

TEST_F(WriteDialog, TheConvertersWriteUsesItsOwnItemUntilAnEditDumpFillsIt)
{
    auto converted = std::make_shared<VexoraTar_Prog>();
    converted->Data = packedPreset(77);
    converted->Name = "Converted lead";
    // The hook hands over the converted item, so its data and name are written in place of the
    // edit buffer.
    V2V3Module::hooks::popPresetV3 = [converted] { return converted; };

    // What the converter's context-menu entry does.
    A____A::WRTYPE = 2;
    WriteSndView* v = WriteSndSlot::get();
    ASSERT_NE(v, nullptr);
    // V3A makes OK take the converted item, and the dialog stays open so that the next item can be
    // written.
    v->setV3A(true);
    v->show();
    WriteSnd* w = WriteSnd::existing();
    type(w->RenTxT, "Ignored");
    w->List1->setCurrentRow(60);
    w->oks_Action();
    EXPECT_EQ(A____A::TARQ_PRG[60]->Data, packedPreset(77));
    EXPECT_EQ(A____A::TARQ_PRG[60]->Name, "Converted lead") << "the name field is not used";
    EXPECT_EQ(WriteSnd::existing(), w) << "stays for the next item";
    EXPECT_EQ(A____A::WRTYPE, 2);

    // An edit dump of the pending kind: OK now writes the edit buffer.
    presetDump(9);
    // A dump of the pending kind clears V3A, so the next OK writes the edit buffer under the name
    // that was typed.
    EXPECT_FALSE(w->V3A);
    w->List1->setCurrentRow(61);
    w->oks_Action();
    EXPECT_EQ(A____A::TARQ_PRG[61]->Data, packedPreset(9));
    EXPECT_EQ(A____A::TARQ_PRG[61]->Name, "Ignored") << "the typed name";
    EXPECT_EQ(A____A::WRTYPE, 0);

    // The next dialog starts without V3A.
    settle();
    Menus_Module::requestWrite(2);
    presetDump(9);
    ASSERT_NE(WriteSnd::existing(), nullptr);
    // V3A does not carry over: a dialog opened by a normal request starts without it.
    EXPECT_FALSE(WriteSnd::existing()->V3A);
}

} // namespace

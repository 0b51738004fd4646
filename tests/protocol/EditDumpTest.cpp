// Edit-buffer dumps and the one-shot requests they serve.
#include "ProtocolFixture.h"

#include "protocol/TARQ_MIDI_Module.h"

using namespace TARQ_MIDI_Module;

class EditDump : public ProtocolFixture {};

TEST_F(EditDump, LengthRulesOfFullHandlersAndEchoTwins)
{
    // Preset edit dumps are 82 bytes and drum edit dumps 59. The full handler also takes them one
    // byte short and adds the F7. The echo handler needs the exact length but not the final F7, so
    // an 82-byte preset not ending in F7 passes there.
    const QByteArray p = dumpOf(0x0B, packedPreset(70));
    const QByteArray d = dumpOf(0x0D, packedDrum(70));
    QByteArray pBroken = p, dBroken = d;
    // A byte of 80h or more inside the data makes either handler refuse the dump.
    pBroken[50] = char(0xC0);
    dBroken[20] = char(0x80);
    struct Case {
        const char* what;
        QByteArray msg;
        bool full, echo;
    } cases[] = {
        {"preset, 82 bytes", p, true, true},
        {"preset, 81 bytes without F7", p.chopped(1), true, false},
        {"preset, 82 bytes not ending in F7", p.chopped(1) + char(0x00), false, true},
        {"preset, 83 bytes", p + char(0xF7), false, false},
        {"preset, data byte of 80h or more", pBroken, false, false},
        {"drum, 59 bytes", d, true, true},
        {"drum, 58 bytes without F7", d.chopped(1), true, false},
        {"drum, 60 bytes", d.chopped(1) + char(0x01) + char(0xF7), false, false},
        {"drum, data byte of 80h or more", dBroken, false, false},
    };
    for (const auto& c : cases) {
        for (bool echo : {false, true}) {
            // -1 is outside any byte value, so a change at index 1 of either array shows that a
            // dump was displayed.
            A____A::GPVal.fill(-1);
            A____A::GSVal.fill(-1);
            main.curPName = main.curBNameText = "untouched";
            rec.clear();
            if (echo)
                MidiExclRecE(c.msg);
            else
                MidiExclRec(c.msg);
            const bool shown = A____A::GPVal[1] != -1 || A____A::GSVal[1] != -1;
            EXPECT_EQ(shown, echo ? c.echo : c.full) << c.what << (echo ? " (echo)" : "");
            // A refused dump must also send nothing and leave both name fields alone.
            if (!shown) {
                EXPECT_TRUE(rec.sent.empty()) << c.what;
                EXPECT_EQ(main.curPName, "untouched") << c.what;
                EXPECT_EQ(main.curBNameText, "untouched") << c.what;
            }
        }
    }
}

TEST_F(EditDump, PresetIsKeptNamedShownAndFollowedByTheDrumRequest)
{
    A____A::Cur_PST = 9;
    // With Cur_PST 9 and data equal to bank slot 9, the edit record takes that slot's name.
    MidiExclRec(dumpOf(0x0B, packedPreset(9)));
    EXPECT_EQ(A____A::TARQ_PED->Data, packedPreset(9));
    EXPECT_EQ(A____A::TARQ_PED->Name, "Bank preset 9");
    EXPECT_EQ(main.curPNo, "009");
    EXPECT_EQ(main.curPName, "Bank preset 9");
    EXPECT_EQ(A____A::GPVal[40], uchar(presetValues(9)[40]));
    // A preset edit dump is followed by exactly one request, which asks for the drum-beat edit
    // buffer.
    ASSERT_EQ(rec.sent.size(), 1u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F000013703010CF7")));

    // Before any selection the bank mirror is left alone.
    MidiExclRec(dumpOf(0x0B, packedPreset(123)));
    // Data that matches no slot gets a name generated from its values.
    const QByteArray generated = Tarq_Functions_3::hooks::plainPrgName(presetValues(123));
    EXPECT_EQ(A____A::TARQ_PED->Name, generated);
    EXPECT_EQ(main.curPName, generated);
    EXPECT_EQ(A____A::TARQ_PRG[9]->Data, packedPreset(9));
    EXPECT_EQ(A____A::TARQ_PRG[9]->Name, "Bank preset 9");
}

TEST_F(EditDump, AfterASelectionTheCurrentSlotFollowsTheEditBuffer)
{
    // With catchPst set, the current bank slot takes the edit data and the generated name, and
    // with PstBn_Win open its bank row is redrawn.
    A____A::catchPst = true;
    A____A::Cur_PST = 9;
    A____A::PstBn_Win = true;
    MidiExclRec(dumpOf(0x0B, packedPreset(123)));
    const QByteArray generated = Tarq_Functions_3::hooks::plainPrgName(presetValues(123));
    EXPECT_EQ(A____A::TARQ_PRG[9]->Data, packedPreset(123));
    EXPECT_EQ(A____A::TARQ_PRG[9]->Name, generated);
    ASSERT_EQ(pstBn.rows.size(), 1u);
    EXPECT_EQ(pstBn.rows[0], std::make_pair(9, generated));
    EXPECT_TRUE(A____A::catchPst) << "it stays set";

    // An echo does not touch the bank.
    A____A::TARQ_PED->Name = "Sent";
    MidiExclRecE(dumpOf(0x0B, packedPreset(124)));
    EXPECT_EQ(A____A::TARQ_PRG[9]->Data, packedPreset(123));
    EXPECT_EQ(main.curPName, "Sent");
}

TEST_F(EditDump, DrumIsKeptNamedAndShown)
{
    A____A::Cur_SEQ = 44;
    // Drum data matching slot 44 takes its name, and drum edit dumps request nothing further.
    MidiExclRec(dumpOf(0x0D, packedDrum(44)));
    EXPECT_EQ(A____A::TARQ_SED->Name, "Bank drum 44");
    EXPECT_EQ(main.curBNo, "044");
    EXPECT_EQ(main.curBNameText, "Bank drum 44");
    EXPECT_EQ(A____A::GSVal[8], uchar(drumValues(44)[8]));
    EXPECT_TRUE(rec.sent.empty());

    // Data that matches no drum slot gets a generated name.
    MidiExclRec(dumpOf(0x0D, packedDrum(45)));
    EXPECT_EQ(A____A::TARQ_SED->Name, "RK1 -TIK -" + QByteArray::number(60 + 45) + " bpm");
    EXPECT_EQ(A____A::TARQ_SEQ[44]->Data, packedDrum(44)) << "the drum bank is never written here";
}

// Each one-shot request is served by the dump of its kind, once, and cleared.
TEST_F(EditDump, OneShotRequestsAreConsumedByTheRightDump)
{
    // The current numbers match the dumps, so the records carry bank names, which the clipboard
    // and library checks then expect.
    A____A::Cur_PST = 1;
    A____A::Cur_SEQ = 2;
    const QByteArray p = dumpOf(0x0B, packedPreset(1));
    const QByteArray d = dumpOf(0x0D, packedDrum(2));
    for (bool echo : {false, true}) {
        // The same checks run through the full handler and through the echo handler.
        auto send = [echo](const QByteArray& m) { echo ? MidiExclRecE(m) : MidiExclRec(m); };
        // Names and one-shot state are reset on each pass, since the first pass consumes every
        // request.
        A____A::TARQ_PED->Name = "Bank preset 1";
        A____A::TARQ_SED->Name = "Bank drum 2";
        savedPresets.clear();
        templatesAdded.clear();
        lbank.added.clear();
        lseq.pasteEnabled = 0;

        A____A::COPY_PRG_ON = A____A::SAVE_PRG_ON = true;
        A____A::COPY_SEQ_ON = A____A::AddSeqTpl = A____A::ADD_TO_LIB_ON = true;
        A____A::COPY_PRG.reset();
        A____A::COPY_SEQ.reset();

        // A drum-beat dump serves the drum-beat requests only.
        send(d);
        EXPECT_TRUE(A____A::COPY_PRG_ON && A____A::SAVE_PRG_ON);
        EXPECT_FALSE(A____A::COPY_SEQ_ON || A____A::AddSeqTpl || A____A::ADD_TO_LIB_ON);
        ASSERT_TRUE(A____A::COPY_SEQ);
        EXPECT_NE(A____A::COPY_SEQ, A____A::TARQ_SED) << "the clipboard is a copy";
        EXPECT_EQ(A____A::COPY_SEQ->Data, packedDrum(2));
        EXPECT_EQ(A____A::COPY_SEQ->Name, "Bank drum 2");
        // Each served request acts once: paste is enabled once, one template is added, and one
        // library entry is named after the drum record.
        EXPECT_EQ(lseq.pasteEnabled, 1);
        EXPECT_EQ(templatesAdded, std::vector<int>{1});
        ASSERT_EQ(lbank.added.size(), 1u);
        EXPECT_EQ(lbank.added[0].second, "Bank drum 2");
        // The drum dump leaves the preset save pending.
        EXPECT_TRUE(savedPresets.empty());

        // The preset dump serves copy and save.
        send(p);
        EXPECT_FALSE(A____A::COPY_PRG_ON || A____A::SAVE_PRG_ON);
        ASSERT_TRUE(A____A::COPY_PRG);
        EXPECT_EQ(A____A::COPY_PRG->Data, packedPreset(1));
        EXPECT_NE(A____A::COPY_PRG, A____A::TARQ_PED);
        ASSERT_EQ(savedPresets.size(), 1u);
        // The saved preset is the whole received message.
        EXPECT_EQ(savedPresets[0], p);

        // Nothing is served twice.
        A____A::COPY_PRG.reset();
        A____A::COPY_SEQ.reset();
        send(p);
        send(d);
        EXPECT_FALSE(A____A::COPY_PRG);
        EXPECT_FALSE(A____A::COPY_SEQ);
        EXPECT_EQ(savedPresets.size(), 1u);
        EXPECT_EQ(templatesAdded.size(), 1u);
        EXPECT_EQ(lbank.added.size(), 1u);
        EXPECT_EQ(lseq.pasteEnabled, 1);
    }
}

TEST_F(EditDump, SavedFileIsTheWholeMessageWithItsF7)
{
    // The preset arrives one byte short, yet is saved with its closing F7 restored.
    A____A::SAVE_PRG_ON = true;
    const QByteArray p = dumpOf(0x0B, packedPreset(1));
    MidiExclRec(p.chopped(1));
    ASSERT_EQ(savedPresets.size(), 1u);
    EXPECT_EQ(savedPresets[0], p);
}

TEST_F(EditDump, SaveDialogOpensAfterTheDispatchAndOnlyOnce)
{
    A____A::SAVE_PRG_ON = true;
    const QByteArray p = dumpOf(0x0B, packedPreset(1));
    int opened = 0;
    // The save-dialog hook checks that the request is consumed and the dispatch has finished
    // before it opens. It then feeds more dumps, as a modal dialog's event loop would; with
    // SAVE_PRG_ON already cleared, they open nothing more.
    L_File_load::hooks::PASS_SINGLE_PRESET = [&](const QByteArray&) {
        ++opened;
        EXPECT_FALSE(A____A::SAVE_PRG_ON) << "consumed before the dialog opens";
        EXPECT_FALSE(A____A::GONOT) << "the dispatch is over";
        EXPECT_TRUE(Midi_Module::BarPosEN);
        // MIDI that arrives while the modal dialog runs its own event loop.
        MidiExclRec(p);
        MidiExclRec(dumpOf(0x0D, packedDrum(1)));
    };
    MidiExclRec(p);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(EditDump, PendingWriteOpensTheDialogOnEveryDumpOfItsKind)
{
    A____A::Cur_PST = 5;
    // WRTYPE 2 waits for preset dumps and 3 for drum dumps. The dialog opens on every dump of that
    // kind, and WRTYPE stays set.
    A____A::WRTYPE = 2;
    MidiExclRec(dumpOf(0x0D, packedDrum(5)));
    EXPECT_EQ(writeSnd.shown, 0) << "a drum-beat dump does not serve a preset write";
    MidiExclRec(dumpOf(0x0B, packedPreset(5)));
    MidiExclRecE(dumpOf(0x0B, packedPreset(6)));
    EXPECT_EQ(writeSnd.shown, 2);
    // WriteStr holds the data of the latest dump.
    EXPECT_EQ(A____A::WriteStr, packedPreset(6));
    EXPECT_EQ(writeSnd.renTxT, "Bank preset 5") << "the echo names it from the record the sender stored";
    EXPECT_EQ(A____A::WRTYPE, 2) << "only the dialog ends the request";

    // Switched to a drum write, so preset dumps no longer open the dialog.
    A____A::WRTYPE = 3;
    A____A::Cur_SEQ = 7;
    MidiExclRec(dumpOf(0x0B, packedPreset(5)));
    EXPECT_EQ(writeSnd.shown, 2);
    MidiExclRec(dumpOf(0x0D, packedDrum(7)));
    EXPECT_EQ(writeSnd.shown, 3);
    EXPECT_EQ(A____A::WriteStr, packedDrum(7));
    EXPECT_EQ(writeSnd.renTxT, "Bank drum 7");
}

TEST_F(EditDump, LibraryEntryPairsTheDrumWithThePrecedingPreset)
{
    // Matching numbers give both records bank names for the library pair.
    A____A::Cur_PST = 15;
    A____A::Cur_SEQ = 16;
    A____A::ADD_TO_LIB_ON = true;
    // The preset half alone adds nothing and keeps the request pending until the drum dump
    // arrives.
    MidiExclRec(dumpOf(0x0B, packedPreset(15)));
    EXPECT_TRUE(lbank.added.empty());
    EXPECT_TRUE(A____A::ADD_TO_LIB_ON);
    MidiExclRec(dumpOf(0x0D, packedDrum(16)));
    ASSERT_EQ(lbank.added.size(), 1u);
    EXPECT_EQ(lbank.added[0], std::make_pair(QByteArray("Bank preset 15"), QByteArray("Bank drum 16")));
}

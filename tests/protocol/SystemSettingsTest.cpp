// The system settings store, its sends and selections, and its captions.
#include "ProtocolFixture.h"

#include "protocol/DumpRules.h"
#include "protocol/LMain_Module.h"

using namespace LMain_Module;

// Adds a 46-byte system dump with tempo 120 at index 2, volume 80 at index 3 and mix 50 at index
// 7, which the panel shows as "EQU".
class SystemSettings : public ProtocolFixture {
protected:
    QByteArray systemValues()
    {
        QByteArray v(46, '\0');
        v[2] = 120;
        v[3] = 80;
        v[7] = 50;
        return v;
    }
};

TEST_F(SystemSettings, StoreShowAndSend)
{
    // A system change is block 02, then the parameter, then the value low nibble first, so
    // parameter 6 = 3 gives 06 03 00. With the third argument false the value is still stored and
    // sent.
    SENDTARQMAIN(6, 3, false);
    EXPECT_EQ(A____A::GMVal[6], 3);
    ASSERT_EQ(rec.sent.size(), 1u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F00001370301010206 0300F7")));

    rec.clear();
    SENDTARQMAIN(4, 9, true);
    EXPECT_EQ(A____A::GMVal[4], 9);
    EXPECT_EQ(rec.sent.size(), 1u);
    // Parameter 4 leaves the main panel untouched.
    EXPECT_TRUE(main.valueText.empty() && main.knob.empty() && main.curPNo.isEmpty());

    // Sent whether or not the value changed.
    rec.clear();
    SENDTARQMAIN(4, 9, true);
    EXPECT_EQ(rec.sent.size(), 1u);

    rec.clear();
    // With GONOT set the value is stored and shown but not sent.
    A____A::GONOT = true;
    SENDTARQMAIN(2, 120, true);
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(main.valueText[2], "120 BPM");
    EXPECT_EQ(main.knob[2], 120);

    // Outside the store nothing happens at all.
    A____A::GONOT = false;
    SENDTARQMAIN(64, 1, true);
    SENDTARQMAIN(-1, 1, true);
    EXPECT_TRUE(rec.sent.empty());
}

TEST_F(SystemSettings, CurrentPresetAndDrumBeatFromParameters0And1)
{
    // Parameter 0 becomes the current preset and fills both labels from the bank.
    SENDTARQMAIN(0, 42, true);
    EXPECT_EQ(A____A::Cur_PST, 42);
    EXPECT_EQ(main.curPNo, "042");
    EXPECT_EQ(main.curPName, "Bank preset 42");

    struct Case {
        int before5, p1;
        int expectedSeq;
    } cases[] = {{0, 17, 17}, {0, 230, 99}, {1, 17, 99}};
    for (const auto& c : cases) {
        A____A::Cur_SEQ = 99;
        A____A::GMVal[5] = c.before5;
        SENDTARQMAIN(1, c.p1, true);
        EXPECT_EQ(A____A::Cur_SEQ, c.expectedSeq) << c.before5 << "/" << c.p1;
        EXPECT_EQ(main.curBNo, DumpRules::threeDigits(c.expectedSeq));
        EXPECT_EQ(main.curBNameText, "Bank drum " + QByteArray::number(c.expectedSeq));
    }
}

TEST_F(SystemSettings, ReceivedDumpShowsEverythingAndSendsNothing)
{
    QByteArray v = systemValues();
    v[0] = 3;
    v[1] = 17;
    v[5] = 0;
    // v[8] = 0 picks the system tempo source, which gives the sequencer its "System Tempo" label.
    v[8] = 0;
    A____A::GONOT = true;
    DISPLAY_MAIN(v);
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_FALSE(A____A::GONOT) << "cleared, not restored";
    EXPECT_EQ(A____A::Cur_SEQ, 17);
    EXPECT_EQ(main.curBNo, "017");
    EXPECT_EQ(main.curBNameText, "Bank drum 17");
    EXPECT_EQ(main.curPNo, "003");
    EXPECT_EQ(main.valueText[2], "120 BPM");
    EXPECT_EQ(main.valueText[3], "80");
    EXPECT_EQ(main.knob[3], 80) << "a received volume moves the knob";
    EXPECT_EQ(main.valueText[7], "EQU");
    EXPECT_EQ(lseq.parTMP, "System Tempo");

    // With "preset sets drum beat" on, the drum beat stays where the preset put it...
    A____A::Cur_SEQ = 60;
    A____A::GMVal[5] = 1;
    v[5] = 1;
    DISPLAY_MAIN(v);
    EXPECT_EQ(A____A::Cur_SEQ, 60);
    // ...unless the setting was off before the dump: parameter 1 comes first.
    A____A::GMVal[5] = 0;
    DISPLAY_MAIN(v);
    EXPECT_EQ(A____A::Cur_SEQ, 17);

    // Past the bank: the current drum beat stays.
    A____A::Cur_SEQ = 60;
    v[1] = char(230);
    v[5] = 0;
    DISPLAY_MAIN(v);
    EXPECT_EQ(A____A::Cur_SEQ, 60);

    // A short string is no dump.
    A____A::GMVal[3] = 11;
    // Ten bytes are fewer than 46, so the dump is ignored and GMVal[3] keeps 11.
    DISPLAY_MAIN(v.left(10));
    EXPECT_EQ(A____A::GMVal[3], 11);
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(SystemSettings, ValuesPastTheBankAndTablesShowNothingBroken)
{
    // With every byte FFh, preset 255 has no bank slot, so the name label is empty, and every
    // caption lookup falls outside its filled entries.
    QByteArray v(46, char(0xFF));
    A____A::SystemW_Win = 1;
    A____A::ExPed_Win = 1;
    DISPLAY_MAIN(v);
    EXPECT_EQ(A____A::Cur_PST, 255);
    EXPECT_EQ(main.curPNo, "255");
    EXPECT_EQ(main.curPName, "");
    for (int p : {6, 9, 10, 11, 12, 14, 15, 16, 32, 45})
        EXPECT_EQ(systemW.text[p] + exPed.text[p], "") << p;
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(SystemSettings, PresetSelectionOnTheWire)
{
    // Selecting sends system parameter 0 = 150 (96h, as 06 09) and then the preset edit-buffer
    // request 0A.
    MainSelectPST(150);
    EXPECT_TRUE(A____A::catchPst);
    EXPECT_EQ(A____A::Cur_PST, 150);
    EXPECT_EQ(main.curPNo, "150");
    ASSERT_EQ(rec.sent.size(), 2u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F000013703010102000609F7")));
    EXPECT_EQ(hex(rec.sent[1].bytes), hex(QByteArray::fromHex("F000013703010AF7")));

    rec.clear();
    A____A::catchPst = false;
    // A negative preset is ignored entirely, including catchPst.
    MainSelectPST(-1);
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_FALSE(A____A::catchPst);
    EXPECT_EQ(A____A::Cur_PST, 150);

    // With GONOT set the selection stays local: labels and Cur_PST change, nothing is sent and
    // GMVal[0] keeps 150.
    A____A::GONOT = true;
    MainSelectPST(12);
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_TRUE(A____A::catchPst);
    EXPECT_EQ(A____A::Cur_PST, 12);
    EXPECT_EQ(main.curPNo, "012");
    EXPECT_EQ(A____A::GMVal[0], 150) << "parameter 0 is not stored while sending is off";
}

TEST_F(SystemSettings, DrumSelectionOnTheWire)
{
    // There are three sends in order: preset parameter 1Fh = 5, system parameter 1 = 5, then the
    // drum edit-buffer request 0C.
    MainSelectDRM(5);
    EXPECT_EQ(A____A::Cur_SEQ, 5);
    ASSERT_EQ(rec.sent.size(), 3u);
    EXPECT_EQ(hex(rec.sent[0].bytes), hex(QByteArray::fromHex("F0000137030101001F0500F7")));
    EXPECT_EQ(hex(rec.sent[1].bytes), hex(QByteArray::fromHex("F000013703010102010500F7")));
    EXPECT_EQ(hex(rec.sent[2].bytes), hex(QByteArray::fromHex("F000013703010CF7")));

    rec.clear();
    // -3 is ignored, and with GONOT set, 9 becomes the current drum beat without any sends.
    MainSelectDRM(-3);
    A____A::GONOT = true;
    MainSelectDRM(9);
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(A____A::Cur_SEQ, 9);
}

TEST_F(SystemSettings, CurrentTempoIsResentFromItsSource)
{
    // Each source's tempo lives in its own store: system 130 (82h, sent as 02 08), drum parameter
    // 8 = 95 (5Fh, 0F 05) and preset parameter 30 (1Eh) = 140 (8Ch, 0C 08). Source 3 has no store
    // and sends nothing.
    A____A::GMVal[2] = 130;
    A____A::GSVal[8] = 95;
    A____A::GPVal[30] = 140;
    struct Case {
        int source;
        const char* expected;
        const char* shown;
    } cases[] = {
        {0, "F000013703010102020208F7", "130 BPM"},
        {1, "F00001370301010108 0F05F7", "95 BPM"},
        {2, "F0000137030101001E0C08F7", "140 BPM"},
        {3, "", ""},
    };
    for (const auto& c : cases) {
        rec.clear();
        main.valueText.clear();
        A____A::GMVal[8] = c.source;
        SendCurrentTempo();
        const QByteArray want = QByteArray::fromHex(c.expected);
        if (want.isEmpty()) {
            EXPECT_TRUE(rec.sent.empty());
        } else {
            ASSERT_EQ(rec.sent.size(), 1u) << c.source;
            EXPECT_EQ(hex(rec.sent[0].bytes), hex(want)) << c.source;
        }
        // The main panel shows the chosen tempo only for the system source
        // here; the other sources' displays come with their own windows.
        if (c.source == 0) {
            EXPECT_EQ(main.valueText[2], c.shown);
        }
    }
}

TEST_F(SystemSettings, TempoCaptionAndSource)
{
    struct Case {
        int source, tempo;
        bool shown;
    } cases[] = {{0, 120, true}, {0, 30, true}, {0, 29, false}, {1, 140, false}, {2, 140, false}};
    for (const auto& c : cases) {
        main.valueText.clear();
        main.knob.clear();
        A____A::GMVal[8] = c.source;
        SENDTARQMAIN(2, c.tempo, true);
        EXPECT_EQ(main.valueText.count(2) == 1, c.shown) << c.source << "/" << c.tempo;
        if (c.shown) {
            EXPECT_EQ(main.valueText[2], QByteArray::number(c.tempo) + " BPM");
            EXPECT_EQ(main.knob[2], c.tempo);
        }
    }
}

TEST_F(SystemSettings, TempoSourceLedsLabelAndTempo)
{
    A____A::GSVal[8] = 101;
    A____A::GPVal[30] = 133;
    A____A::GMVal[2] = 90;
    struct Case {
        int source;
        const char* label;
        const char* tempo;
    } cases[] = {
        {0, "System Tempo", "90 BPM"},
        {1, "Drmbt Tempo", "101 BPM"},
        {2, "Preset Tempo", "133 BPM"},
    };
    for (const auto& c : cases) {
        // Switching the source lights only its own LED, relabels the sequencer and shows that
        // source's tempo. Source 3 changes neither the LEDs nor the label.
        SENDTARQMAIN(8, c.source, true);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(main.sourceSw[i], i == c.source) << c.source << " LED " << i;
        EXPECT_EQ(lseq.parTMP, c.label);
        EXPECT_EQ(main.valueText[2], c.tempo);
    }
    main.sourceSw.clear();
    lseq.parTMP = "kept";
    SENDTARQMAIN(8, 3, true);
    EXPECT_TRUE(main.sourceSw.empty());
    EXPECT_EQ(lseq.parTMP, "kept");
}

TEST_F(SystemSettings, MixCaptions)
{
    struct Case {
        int v;
        const char* caption; // nullptr: no caption rule
    } cases[] = {{0, "i 50"}, {49, "i 1"}, {50, "EQU"}, {51, "1"}, {100, "50"}, {101, "SEP"}, {102, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        const auto got = mixCaption(c.v);
        EXPECT_EQ(got.has_value(), c.caption != nullptr) << c.v;
        if (got && c.caption) {
            EXPECT_EQ(*got, c.caption) << c.v;
        }
    }
    main.valueText[7] = "previous";
    SENDTARQMAIN(7, 150, true);
    EXPECT_EQ(main.valueText[7], "previous");
}

TEST_F(SystemSettings, VolumeAndMixKnobsMoveOnlyForReceivedValues)
{
    // A sent value updates only the caption, 75 showing as "75" for volume and "25" for mix. The
    // knob moves only when GONOT marks the value as received.
    for (int p : {3, 7}) {
        main.knob.clear();
        SENDTARQMAIN(p, 75, true);
        EXPECT_EQ(main.knob.count(p), 0u) << "the user's own knob already stands there";
        EXPECT_EQ(main.valueText[p], p == 3 ? "75" : "25");
        A____A::GONOT = true;
        SENDTARQMAIN(p, 75, true);
        A____A::GONOT = false;
        EXPECT_EQ(main.knob[p], 75);
    }
}

TEST_F(SystemSettings, PresetSetsDrumBeatLed)
{
    // Any nonzero value lights the LED, 7 included.
    for (int v : {1, 0, 7}) {
        SENDTARQMAIN(5, v, true);
        EXPECT_EQ(main.parLedM[5], v != 0);
    }
}

TEST_F(SystemSettings, WindowCaptions)
{
    struct Case {
        int p, v;
        const char* caption;
        bool pedal;
    } cases[] = {
        {6, 0, "OFF", false},
        {6, 9, "ON - Level 9", false},
        {6, 12, "", false},
        {10, 0, "ALL", false},
        {10, 16, "Chn. 16", false},
        {12, 4, "None ", false},
        {16, 1, "ON", false},
        {14, 0, "-----", true},
        {14, 7, " Controller 7", true},
        {15, 99, " Controller 99", true},
        {33, 44, "Start/stop drmb", false},
        {45, 56, "Preset decr", false},
        {32, 57, "", false},
        {10, 128, "", false},
        {40, 255, "", false},
    };
    // A closed window gets no caption. An open one gets exactly one for the parameter: in the
    // pedal window for the 14 and 15 cases and in the system window otherwise, and empty when the
    // value has no filled entry.
    for (const auto& c : cases) {
        systemW.text.clear();
        exPed.text.clear();
        A____A::SystemW_Win = 0;
        A____A::ExPed_Win = 0;
        SENDTARQMAIN(c.p, c.v, true);
        EXPECT_TRUE(systemW.text.empty() && exPed.text.empty()) << "window closed: " << c.p;

        A____A::SystemW_Win = 1;
        A____A::ExPed_Win = 1;
        SENDTARQMAIN(c.p, c.v, true);
        auto& labels = c.pedal ? exPed.text : systemW.text;
        auto& other = c.pedal ? systemW.text : exPed.text;
        ASSERT_EQ(labels.count(c.p), 1u) << c.p << "=" << c.v;
        EXPECT_EQ(labels[c.p], c.caption) << c.p << "=" << c.v;
        EXPECT_TRUE(other.empty());
    }
}

// Building records from the current values and applying them to the unit.
#include "TemplStoreFixture.h"

#include "editor/Menus_Module.h"
#include "protocol/Sysex.h"
#include "templates/Templates_ModuleHooks.h"

namespace TF = Tarq_Functions_3;

class TemplStore : public TemplStoreFixture {
protected:
    void setPreset()
    {
        // Parameter p reads as p + 1, so each expected byte below tells which parameter it came
        // from.
        for (int p = 0; p < 64; ++p)
            A____A::GPVal[size_t(p)] = p + 1;
        TF::FXFilterType = 7;
        TF::FXStereoW = 2;
        TF::Amp_Trb = 3;
        TF::Comp_Vol = 6;
        TF::Amp_Boost = 5;
        TF::Comp_Drive = 4;
        TF::Del_Stereo = 8;
        TF::Del_Treble = 9;
    }
};

TEST_F(TemplStore, CreateTemplTakesEachKindsValuesInTableOrder)
{
    setPreset();
    QByteArray steps;
    for (int p = 32; p <= 63; ++p)
        steps += char(p + 1);
    auto drum = std::make_shared<VexoraTar_Seq>();
    drum->Data = QByteArray(51, '\x11');
    A____A::TARQ_SED = drum;
    // Kind 0 takes parameters 0-2, FXFilterType 7, FXStereoW 2, parameters 4-7, then 10 and 23.
    // Kind 2 takes 11-15, Amp_Trb 3, 17 and Amp_Boost 5. Kind 3 takes 19-21, Del_Stereo 8 and
    // Del_Treble 9. Kind 9 takes 32-63, and kind 1 copies the 51 drum bytes. Kinds 4, 8 and -1
    // give nothing.
    const struct {
        int kind;
        QByteArray data;
    } cases[] = {
        {0, bytesOf({1, 2, 3, 7, 2, 5, 6, 7, 8, 11, 24})},
        {1, QByteArray(51, '\x11')},
        {2, bytesOf({12, 13, 14, 15, 16, 3, 18, 5})},
        {3, bytesOf({20, 21, 22, 8, 9})},
        {9, steps},
        {4, {}},
        {8, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Templates_Module::CREATETempl(c.kind), c.data) << "kind " << c.kind;
        // dataLength must agree with what CREATETempl builds, including 0 for kinds that have no
        // data.
        EXPECT_EQ(Templates_Module::CREATETempl(c.kind).size(), Templates_Module::dataLength(c.kind));
    }
    // Building a record only reads values; it never sends.
    EXPECT_TRUE(sent.messages().empty());
}

TEST_F(TemplStore, SendTemplSendsEveryParameterOnceInOrder)
{
    TF::Comp_Vol = 6;
    TF::Comp_Drive = 4;
    QByteArray steps;
    std::vector<std::pair<int, int>> stepWire;
    for (int k = 0; k < 32; ++k) {
        // Every third step is 128 + k, so the test checks that values above 127 go out unchanged;
        // for example, step 0 sends 128 on parameter 32.
        const int v = k % 3 == 0 ? 128 + k : k * 3;
        steps += char(v);
        stepWire.emplace_back(32 + k, v);
    }
    // Kind 0 packs bytes 3 and 4 into parameter 3 as 2*16+9 = 41. Kind 2 puts 3 over Comp_Vol 6
    // for 54 on parameter 16, and boost 2 over Comp_Drive 4 for 36 on parameter 18. Kind 3 puts
    // byte 4 over byte 3, giving 7*16+5 = 117 on parameter 22.
    const struct {
        int kind;
        QByteArray data;
        std::vector<std::pair<int, int>> wire;
    } cases[] = {
        {0, bytesOf({5, 3, 40, 2, 9, 50, 60, 70, 80, 90, 33}),
         {{0, 5}, {1, 3}, {2, 40}, {3, 41}, {4, 50}, {5, 60}, {6, 70}, {7, 80}, {10, 90}, {23, 33}}},
        // The compressor halves of 16 and 18 keep their values.
        {2, bytesOf({5, 10, 20, 30, 40, 3, 50, 2}),
         {{11, 5}, {12, 10}, {13, 20}, {14, 30}, {15, 40}, {16, 54}, {17, 50}, {18, 36}}},
        {3, bytesOf({40, 105, 30, 5, 7}), {{19, 40}, {20, 105}, {21, 30}, {22, 117}}},
        {9, steps, stepWire},
    };
    for (const auto& c : cases) {
        // Each record is sent both bare and with a 50-byte name appended. Both must give the same
        // messages, so the name part never reaches the unit.
        for (const QByteArray& rec : {c.data, c.data + QByteArray("My name").leftJustified(50, ' ')}) {
            sent.clear();
            Templates_Module::SENDTempl(c.kind, rec);
            std::vector<QByteArray> expected;
            for (auto [p, v] : c.wire)
                expected.push_back(presetChange(p, v));
            EXPECT_EQ(sent.messages(), expected) << "kind " << c.kind;
            EXPECT_FALSE(A____A::GONOT);
            // Every parameter that was sent is also stored in GPVal with the same value.
            for (auto [p, v] : c.wire)
                EXPECT_EQ(A____A::GPVal[size_t(p)], v) << "parameter " << p;
        }
    }
    // The compressor halves are read while combining, but never rewritten.
    EXPECT_EQ(TF::Comp_Vol, 6);
    EXPECT_EQ(TF::Comp_Drive, 4);
}

TEST_F(TemplStore, SendTemplCutsNibbleBytesToFourBits)
{
    TF::Comp_Vol = 6;
    TF::Comp_Drive = 4;
    // Bad post-treble and boost bytes must not reach the compressor halves.
    Templates_Module::SENDTempl(2, bytesOf({1, 2, 3, 4, 5, 0x35, 7, 0xF2}));
    // 0x35 keeps only its low 5, giving 5*16+6 = 86 on parameter 16. 0xF2 keeps 2, giving 2*16+4 =
    // 36 on parameter 18.
    EXPECT_EQ(A____A::GPVal[16], 5 * 16 + 6);
    EXPECT_EQ(A____A::GPVal[18], 2 * 16 + 4);
    Templates_Module::SENDTempl(3, bytesOf({1, 2, 3, 0x25, 0x17}));
    // 0x25 and 0x17 keep 5 and 7, so parameter 22 gets 7*16+5 = 117.
    EXPECT_EQ(A____A::GPVal[22], 7 * 16 + 5);
}

TEST_F(TemplStore, SendTemplOfAShortOrEmptyRecordSendsNothing)
{
    for (int kind : {0, 2, 3, 9}) {
        sent.clear();
        // A record one byte shorter than the kind's data length is refused for every kind.
        Templates_Module::SENDTempl(kind, QByteArray(Templates_Module::dataLength(kind) - 1, '\x01'));
        EXPECT_TRUE(sent.messages().empty()) << "kind " << kind;
        EXPECT_FALSE(A____A::GONOT);
    }
    // Nothing at all for "": not even GONOT is touched.
    A____A::GONOT = true;
    Templates_Module::SENDTempl(2, {});
    EXPECT_TRUE(A____A::GONOT);
    // While GONOT is set on entry, values are shown but not sent; it ends false.
    Templates_Module::SENDTempl(3, bytesOf({1, 2, 3, 4, 5}));
    // A set GONOT still lets GPVal[19] take the first byte, but holds back the sends, and is
    // cleared on the way out.
    EXPECT_TRUE(sent.messages().empty());
    EXPECT_EQ(A____A::GPVal[19], 1);
    EXPECT_FALSE(A____A::GONOT);
}

TEST_F(TemplStore, ADrumBeatTemplateIsOneEditBufferLoad)
{
    A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
    QByteArray data(51, '\0');
    for (int i = 0; i < 51; ++i)
        data[i] = char(i % 100);
    const QByteArray name = QByteArray("Shuffle").leftJustified(50, ' ');
    Templates_Module::SENDTempl(1, data + name);
    ASSERT_EQ(sent.messages().size(), 1u);
    const QByteArray m = sent.messages()[0];
    // The 59 bytes are the six header bytes, the 0x0D command at index 6, the 51 data bytes from
    // index 7, and one byte after them. TARQ_SED takes the same data.
    EXPECT_EQ(m.size(), 59);
    EXPECT_EQ(Sysex::byteAt(m, 6), 0x0D);
    EXPECT_EQ(m.mid(7, 51), data);
    EXPECT_EQ(A____A::TARQ_SED->Data, data);
    EXPECT_FALSE(A____A::GONOT);
    // Any other length sends nothing.
    for (int len : {100, 102, 51}) {
        sent.clear();
        // Kind 1 accepts only 101 bytes (51 data plus 50 name); even the bare 51 data bytes send
        // nothing.
        Templates_Module::SENDTempl(1, QByteArray(len, '\x01'));
        EXPECT_TRUE(sent.messages().empty()) << len;
        EXPECT_FALSE(A____A::GONOT);
    }
}

TEST_F(TemplStore, ClipboardCopiesAndPastesAParameterGroup)
{
    A____A::GPVal[19] = 40;
    A____A::GPVal[20] = 105;
    A____A::GPVal[21] = 30;
    TF::Del_Stereo = 5;
    TF::Del_Treble = 7;
    A____A::COPYPARTYPE = 3;
    Menus_Module::Lmenu_mnuPastePar_Click(); // nothing copied: nothing sent
    EXPECT_TRUE(sent.messages().empty());
    Menus_Module::Lmenu_mnuCopyPar_Click();
    // Copy takes the group chosen by COPYPARTYPE 3, in template order, with Del_Stereo and
    // Del_Treble as the last two bytes.
    EXPECT_EQ(A____A::COPYPAR[3], bytesOf({40, 105, 30, 5, 7}));
    A____A::GPVal[19] = 0;
    // Paste sends the copied 40 even though GPVal[19] is now 0, and ends with parameter 22 at
    // 7*16+5 = 117.
    Menus_Module::Lmenu_mnuPastePar_Click();
    EXPECT_EQ(sent.messages().front(), presetChange(19, 40));
    EXPECT_EQ(sent.messages().back(), presetChange(22, 117));
}

TEST_F(TemplStore, ShowTemplSetsTheLengthsAndShowsTheKindsWindow)
{
    A____A::TPLLEN.fill(0);
    // Showing one kind fills the length table for every kind, not only the one shown.
    Templates_Module::SHOWTempl(2);
    EXPECT_EQ(lists[2].shown, std::vector<int>{2});
    EXPECT_EQ(A____A::TPLLEN[0], 11);
    EXPECT_EQ(A____A::TPLLEN[1], 51);
    EXPECT_EQ(A____A::TPLLEN[2], 8);
    EXPECT_EQ(A____A::TPLLEN[3], 5);
    EXPECT_EQ(A____A::TPLLEN[9], 32);
    Templates_Module::SHOWTempl(5);
    // Kind 5 has no window, so SHOWTempl(5) shows nothing and only the earlier kind 2 call is
    // logged.
    for (const auto& l : lists)
        EXPECT_TRUE(l.shown.empty() || &l == &lists[2]);
}

TEST_F(TemplStore, LengthsAreSetAtStartUp)
{
    A____A::TPLLEN.fill(0);
    // install alone fills the lengths and registers windows only for kinds that have one.
    Templates_Module::install();
    EXPECT_EQ(A____A::TPLLEN[3], 5);
    EXPECT_TRUE(Templates_Module::hooks::hasWindow(2));
    EXPECT_FALSE(Templates_Module::hooks::hasWindow(5));
}

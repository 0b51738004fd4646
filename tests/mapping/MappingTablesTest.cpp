// The drum-note tables and the audition: note names, the map string and its
// default, the lane values by sound and velocity, and the message sent.
#include "MappingFixture.h"

#include "mapping/SampleMapClass.h"
#include "midi/ControllerInput.h"
#include "midi/Midi_Module.h"
#include "protocol/LProg_Module.h"

using Tables = MappingFixture;

TEST_F(Tables, NoteNames)
{
    const struct {
        int note;
        const char* name;
    } cases[] = {{0, "C-2"}, {1, "C#-2"}, {11, "B-2"}, {12, "C-1"}, {24, "C0"}, {60, "C3"}, {127, "G8"}, {131, "B8"}};
    // Names start at C-2 for note 0 and go up one octave per 12 notes (24 is C0, 60 is C3). The
    // table runs to 131, which is B8, and 132 is empty.
    for (const auto& c : cases)
        EXPECT_EQ(Key_Piano_Module::KeyListCol[size_t(c.note)], c.name) << c.note;
    EXPECT_TRUE(Key_Piano_Module::KeyListCol[132].isEmpty());
}

TEST_F(Tables, MapStringsOfTheWrongLengthGiveTheDefaultMap)
{
    // The default map gives sound 0 up to note 24, and on the checked notes 25, 60 and 63 it gives
    // note − 24 (60 → 36). Note 64 is 0 again.
    const QByteArray def = Key_Piano_Module::defaultMap();
    ASSERT_EQ(def.size(), 128);
    for (int len : {0, 127, 129}) {
        Key_Piano_Module::LoadDMString(QByteArray(len, '\x05'));
        EXPECT_EQ(Key_Piano_Module::DrumSampleMap, def) << len;
        EXPECT_EQ(CNtMapModule::DrumNoteMap[23], 0) << len;
        EXPECT_EQ(CNtMapModule::DrumNoteMap[24], 0) << len;
        EXPECT_EQ(CNtMapModule::DrumNoteMap[25], 1) << len;
        EXPECT_EQ(CNtMapModule::DrumNoteMap[60], 36) << len;
        EXPECT_EQ(CNtMapModule::DrumNoteMap[63], 39) << len;
        EXPECT_EQ(CNtMapModule::DrumNoteMap[64], 0) << len;
    }
    // 128 bytes are taken byte for byte, out-of-range ones too, and come back unchanged.
    QByteArray raw(128, '\0');
    for (int i = 0; i < 128; ++i)
        raw[i] = char(255 - i);
    // The 128 bytes 255 − i are kept as they are, so note 0 maps to 255.
    Key_Piano_Module::LoadDMString(raw);
    EXPECT_EQ(CNtMapModule::DrumNoteMap[0], 255);
    CNtMapModule::DrumNoteMap[1] = 7;
    // SaveDMString rebuilds the string from DrumNoteMap, so the change to note 1 shows at byte 1.
    Key_Piano_Module::SaveDMString();
    raw[1] = 7;
    EXPECT_EQ(Key_Piano_Module::DrumSampleMap, raw);
}

TEST_F(Tables, LaneValuesBySoundAndVelocity)
{
    const struct {
        int sound, velocity, param, value;
    } cases[] = {
        {0, 127, 4, 19}, {0, 12, 4, 10},  {0, 13, 4, 11},   {13, 64, 5, 54},  {26, 6, 6, 90},  {8, 127, 4, 99},
        {27, 20, 7, 11}, {27, 21, 7, 13}, {27, 127, 7, 19}, {28, 80, 7, 15},  {28, 81, 7, 18}, {28, 40, 7, 12},
        {36, 127, 7, 48}, {38, 41, 7, 55}, {39, 127, 7, 59}, {39, 100, 7, 57}, {39, 0, 7, 51},  {33, 81, 7, 39},
        {27, 128, 7, 0}, {30, -1, 7, 0},
    };
    // auditionValue gives a parameter (4 to 7 here) and a value by sound and velocity band. For
    // example, sound 0 gives 10 at velocity 12 and 11 at 13, and sound 28 gives 15 at 80 and 18 at
    // 81. Velocities of 128 or −1 give 0.
    for (const auto& c : cases) {
        int param = -1, value = -1;
        ASSERT_TRUE(Key_Piano_Module::auditionValue(c.sound, c.velocity, param, value)) << c.sound;
        EXPECT_EQ(param, c.param) << c.sound << " " << c.velocity;
        EXPECT_EQ(value, c.value) << c.sound << " " << c.velocity;
    }
    // After the calls, SMap holds the full-velocity value for sounds 0, 27 and 39 (19, 19, 59).
    EXPECT_EQ(SongModule::SMap[0], 19);
    EXPECT_EQ(SongModule::SMap[26], 99);
    EXPECT_EQ(SongModule::SMap[27], 19);
    EXPECT_EQ(SongModule::SMap[39], 59);
}

TEST_F(Tables, AuditionSendsTwelveBytesAndASoundWithoutALaneSendsNothing)
{
    // Five calls make three messages; sound 40 and sound −1 send nothing.
    Key_Piano_Module::PlayDrumSound(0, 127);
    Key_Piano_Module::PlayDrumSound(13, 64);
    Key_Piano_Module::PlayDrumSound(39, 127);
    Key_Piano_Module::PlayDrumSound(40, 127); // would set the drum beat's volume to 0
    Key_Piano_Module::PlayDrumSound(-1, 127);
    EXPECT_EQ(hexAll(sends.messages()), hexAll({QByteArray::fromHex("F000013703010101040301F7"),
                                                QByteArray::fromHex("F000013703010101050603F7"),
                                                QByteArray::fromHex("F000013703010101070B03F7")}));
    ASSERT_EQ(sends.sent.size(), 3u);
    // The first send is flagged to echo, and SysexReturn holds the last message sent.
    EXPECT_TRUE(sends.sent[0].echo);
    EXPECT_EQ(SongModule::SysexReturn, sends.messages().back());
}

TEST_F(Tables, SoundNamesNeverReadPastTheirTable)
{
    SampleMapClass sml;
    sml.Initialize();
    // Each name joins a group word and a lab_SAM label; 36 and 39 carry fixed texts.
    EXPECT_EQ(sml.SampleName[0], "Kick - " + A____A::lab_SAM[0][1]);
    EXPECT_EQ(sml.SampleName[9], "Snare - " + A____A::lab_SAM[1][1]);
    EXPECT_EQ(sml.SampleName[26], "Hats - " + A____A::lab_SAM[2][9]);
    EXPECT_EQ(sml.SampleName[36], "Perc - SynHat");
    EXPECT_EQ(sml.SampleName[39], "Perc - SoundFX");
    // shownName gives an empty text for 40 to 100 and the number itself from 101 up.
    EXPECT_EQ(sml.shownName(40), "");
    EXPECT_EQ(sml.shownName(100), "");
    EXPECT_EQ(sml.shownName(101), "101");
    EXPECT_EQ(sml.shownName(255), "255");
}

TEST_F(Tables, PianoKeyNoteOff)
{
    // Only a key marked in notes sends a note-off. 'a' was never marked, so one message goes out,
    // and the mark on 'z' is cleared.
    Key_Piano_Module::notes['z'] = 1;
    Key_Piano_Module::PlayNoteOff('z');
    Key_Piano_Module::PlayNoteOff('a');
    ASSERT_EQ(sends.cc.size(), 1u);
    EXPECT_EQ(hex(sends.cc[0].bytes), hex(QByteArray::fromHex("800000")));
    EXPECT_EQ(Key_Piano_Module::notes['z'], 0);
}

TEST_F(Tables, ControllerMessagesWithADataByteOf80hOrMoreAreDropped)
{
    using ControllerInput::Action;
    using ControllerInput::Input;
    const struct {
        const char* packet;
        Action want;
    } cases[] = {
        {"903C7F", Action::DrumNote}, {"903C80", Action::Drop}, {"90803C", Action::Drop},
        {"B00740", Action::Forward},  {"B007FF", Action::Drop}, {"902880", Action::Drop},
    };
    // A data byte of 80h or more drops the packet, whether it is a note or a control change.
    for (const auto& c : cases)
        EXPECT_EQ(ControllerInput::classify(QByteArray::fromHex(c.packet), Input::Controller, false, false), c.want)
            << c.packet;
    // handle() sends nothing for such a packet.
    ControllerInput::handle(QByteArray::fromHex("903C90"), Input::Controller);
    EXPECT_TRUE(sends.log.empty());
}

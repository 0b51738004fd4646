// The back end's own rules: labels, finding saved ports again, the send
// lengths, and a start without any MIDI system.
#include "MidiTestSupport.h"

#include "app/Shell.h"
#include "midi/Midi_OSX_Module.h"
#include "protocol/MidiOut.h"

#include <QFile>

namespace {

A____A::Arr<QByteArray, 64> labels(const std::vector<QByteArray>& list)
{
    A____A::Arr<QByteArray, 64> out;
    for (size_t i = 0; i < list.size(); ++i)
        out[i + 1] = list[i];
    return out;
}

// Runs a block with VX_MIDI_API set, then puts the old value back.
class ApiOverride {
public:
    explicit ApiOverride(const char* api)
        : m_had(qEnvironmentVariableIsSet("VX_MIDI_API")), m_old(qgetenv("VX_MIDI_API"))
    {
        qputenv("VX_MIDI_API", api);
    }
    ~ApiOverride()
    {
        if (m_had)
            qputenv("VX_MIDI_API", m_old);
        else
            qunsetenv("VX_MIDI_API");
    }

private:
    bool m_had;
    QByteArray m_old;
};

using OsxBackEnd = MidiTest;

} // namespace

TEST_F(OsxBackEnd, SavedLabelsAreFoundAgain)
{
    const auto list = labels({"A:one", "B:two", "a:ONE", ":plain", ""});
    const struct {
        QByteArray saved;
        int count;
        int expected;
    } cases[] = {
        {"A:one", 5, 2},   // the last match wins, ignoring case
        {"A:one", 2, 0},   // entries beyond the count are not looked at
        {"b:TWO", 5, 1},
        {":plain", 5, 3},
        {"missing", 5, -1},
        {"", 5, -1},       // an empty saved label matches nothing, not even an empty one
        {"A:one", 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Midi_OSX_Module::lastMatch(c.saved, list, c.count), c.expected) << c.saved.toStdString();
}

TEST_F(OsxBackEnd, PortLabels)
{
    Midi_OSX_Module::client = std::make_unique<MidiClientMBS>();
    auto device = std::make_shared<MidiEndpointMBS>();
    device->setStringProperty(kMIDIPropertyName, "Vexoratarq");
    Midi_OSX_Module::client->registerUniqueID(0x01020304, device);
    Midi_OSX_Module::client->registerUniqueID(0x0A0B0C0D, std::make_shared<MidiEndpointMBS>());

    auto endpoint = [](const char* model, const char* name, QByteArray ids = {}) {
        auto ep = std::make_shared<MidiEndpointMBS>();
        if (model)
            ep->setStringProperty(kMIDIPropertyModel, model);
        if (name)
            ep->setStringProperty(kMIDIPropertyName, name);
        if (!ids.isNull())
            ep->setBinaryProperty(kMIDIPropertyConnectionUniqueID, ids);
        return ep;
    };
    const struct {
        MidiEndpointPtr ep;
        const char* label;
    } cases[] = {
        {endpoint("Synth", "Port 1"), "Synth:Port 1"},
        {endpoint(nullptr, "Port 1"), ":Port 1"},
        {endpoint("Synth", nullptr), "Synth:"},
        {endpoint("USB", "Out", bytes("00000000" "01020304")), "USB:Out:Vexoratarq"},
        {endpoint("USB", "Out", bytes("FFFFFFFF" "01020304")), "USB:Out:Vexoratarq"}, // unknown IDs passed over
        {endpoint("USB", "Out", bytes("0A0B0C0D" "01020304")), "USB:Out"},            // first found has no name
        {endpoint("USB", "Out", bytes("010203")), "USB:Out"},                         // cut-off ID not read
        {endpoint("USB", "Out", bytes("00000000")), "USB:Out"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Midi_OSX_Module::portLabel(c.ep), QByteArray(c.label));
    Midi_OSX_Module::client.reset();
}

TEST_F(OsxBackEnd, RunsWithoutAnyMidiSystem)
{
    ApiOverride none("none");
    std::vector<QString> boxes;
    Shell::setMsgBoxHandler([&](const QString& t) { boxes.push_back(t); });
    QFile f(App::Pref_Path + "glsvx2m.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1\n2\n3\nU:out\nK:out\nU:in\noff\non\non\n");
    f.close();

    Midi_OSX_Module::Initialize_Midi_OSX();
    EXPECT_EQ(boxes, std::vector<QString>{"Couldn't create a MIDI Client..."});
    EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(Midi_Module::MIDIPORT_OUT_COUNT, 0);
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, -1);

    // Every send is harmless.
    Midi_Module::Send_sysex(true, bytes("F07E7F0601F7"));
    Midi_Module::Send_CC(true, 0xB0, 83, 127);
    Midi_Module::Send_CC(false, 0xF8, 0, 0);
    Midi_Module::MIDI_OUT_NUMBER = 3;
    Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE(); // beyond the (empty) list: ends quietly
    Midi_Module::MIDI_OUT_NUMBER = -1;

    Midi_OSX_Module::KillMidi_OSX();
    EXPECT_EQ(boxes.size(), 1u);
    Shell::setMsgBoxHandler({});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Absent ports keep their names for the next start.
    EXPECT_EQ(f.readAll(), QByteArray("-1\n-1\n-1\nU:out\nK:out\nU:in\noff\non\non\n"));
}

// Writes the seed inputs of the fuzz entry points from the program's own
// senders and file writers: `fuzz_seed_writer tests/fuzz/corpus`. Inputs that
// once found a fault are added to the corpus by hand and kept.

#include "SeedWriter.h"

#include "FuzzSupport.h"

#include "app/App.h"
#include "app/Pref_Module.h"
#include "bank/L_File_load.h"
#include "mapping/Key_Piano_ModuleState.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"
#include "protocol/MidiOut.h"
#include "protocol/TARQ_Code_Module.h"
#include "protocol/TARQ_MIDI_Module.h"
#include "protocol/ZZZZZ_Senders.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t)
{
    return 0; // the writer only uses the shared set-up
}

namespace Seeds {

namespace {
QString g_root;
}

void setRoot(const QString& root)
{
    g_root = root;
}

void put(const char* entry, const QString& name, const QByteArray& data)
{
    const QString dir = g_root + "/" + QString::fromLatin1(entry);
    QDir().mkpath(dir);
    QFile f(dir + "/" + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

QByteArray values(int n, int seed)
{
    QByteArray v(n, '\0');
    for (int i = 0; i < n; ++i)
        v[i] = char((i * 37 + seed * 11) & 0xFF);
    return v;
}

} // namespace Seeds

namespace {

using Seeds::put;
using Seeds::values;

QByteArray dump(int type, const QByteArray& payload)
{
    return A____A::QHEAD + char(type) + payload + char(0xF7);
}

// What the program's senders hand to the MIDI output while f runs.
std::vector<QByteArray> sent(const std::function<void()>& f)
{
    std::vector<QByteArray> out;
    Midi_Module::setSendBackend({[&](bool, const QByteArray& m) { out.push_back(m); },
                                 [&](bool, int s, int d1, int d2) {
                                     out.push_back(QByteArray{1, char(s)} + char(d1) + char(d2));
                                 }});
    f();
    Midi_Module::setSendBackend({});
    return out;
}

// One dispatch input: switches, then length-led blocks.
QByteArray blocks(uint8_t switches, const std::vector<QByteArray>& list)
{
    QByteArray in(1, char(switches));
    for (const QByteArray& b : list) {
        in += char(qMin<qsizetype>(b.size(), 254));
        in += b.left(254);
    }
    return in;
}

void dispatchSeeds()
{
    const QByteArray preset = TARQ_Code_Module::PackTarq(values(64, 1));
    const QByteArray drum = TARQ_Code_Module::PackTarq(values(44, 2));
    QByteArray system = TARQ_Code_Module::PackTarq(values(64, 3)).left(53);
    const QByteArray userPreset = dump(0x02, preset), userDrum = dump(0x03, drum);
    const QByteArray editPreset = dump(0x0B, preset), editDrum = dump(0x0D, drum);
    const QByteArray sysDump = dump(0x0F, system), ack = dump(0x11, {});
    const QByteArray identity = QByteArray::fromHex("F07E000602000137030001000000F7");
    const QByteArray gen2 = QByteArray::fromHex("F00001370201") + char(0x0F) + system + char(0xF7);

    int n = 0;
    auto seed = [&](uint8_t sw, const std::vector<QByteArray>& list) {
        put("sysex_dispatch", QString("seed-%1").arg(++n, 3, 10, QChar('0')), blocks(sw, list));
    };
    seed(0x00, {editPreset, editDrum, sysDump});
    seed(0x01, {userPreset, userDrum, ack, identity});
    seed(0x05 | (1 << 5), {userPreset, userPreset, userDrum, ack});   // a bank receive running
    seed(0x04 | (2 << 5), {ack, ack, ack});                           // a bank transmit running
    seed(0x08, {editPreset, editDrum});                               // playlist capture
    seed(0x80, {editPreset});                                         // write capture
    seed(0x12, {userPreset, gen2, identity});
    seed(0x00, {QByteArray::fromHex("FA"), QByteArray(6, char(0xF8)), QByteArray::fromHex("FC"),
                QByteArray::fromHex("B0537F")});
    seed(0x00, {editPreset.left(40), editPreset.mid(40)});            // a message in two pieces
    seed(0x00, {editPreset.left(60), QByteArray::fromHex("F8"), editPreset.mid(60)});
    seed(0x00, {sysDump.left(60), QByteArray::fromHex("F000"), dump(0x0F, system.left(30))});

    // What our own senders send is what the unit echoes back.
    VexoraTar_Prog rec;
    rec.Data = preset;
    rec.Name = "Seed";
    VexoraTar_Seq seq;
    seq.Data = drum;
    seq.Name = "Beat";
    std::vector<QByteArray> out = sent([&] {
        TARQ_MIDI_Module::Dump_Reqest(10, 0);
        TARQ_MIDI_Module::Dump_Reqest(12, 0);
        TARQ_MIDI_Module::Dump_Reqest(14, 0);
        TARQ_MIDI_Module::Dump_Reqest(5, 17);
        TARQ_MIDI_Module::Select_User_Preset(3);
        ZZZZZ::Send_Edit_Preset(rec);
        ZZZZZ::Send_Edit_Drum(seq);
        ZZZZZ::Send_Write_Preset(preset, 5, "Written");
    });
    seed(0x01, out);
}

// JACK reader inputs: a ring size, then length-led events, 0 ending a cycle.
QByteArray events(uint8_t ringSize, const std::vector<QByteArray>& list)
{
    QByteArray in(1, char(ringSize));
    for (const QByteArray& e : list) {
        if (e.isEmpty()) {
            in += char(0);
            continue;
        }
        in += char(qMin<qsizetype>(e.size(), 255));
        in += e.left(255);
    }
    return in;
}

void jackSeeds()
{
    VexoraTar_Prog rec;
    rec.Data = TARQ_Code_Module::PackTarq(values(64, 9));
    rec.Name = "Jack";
    const std::vector<QByteArray> out = sent([&] {
        TARQ_MIDI_Module::Dump_Reqest(14, 0);
        ZZZZZ::Send_Edit_Preset(rec);
        Midi_Module::Send_CC(true, 0xB0, 83, 127);
    });
    const QByteArray editPreset = out.size() > 1 ? out[1] : QByteArray();
    put("jack_reader", "whole-messages", events(7, out));
    // A SysEx over three events and two cycles, with a clock inside it.
    put("jack_reader", "split-sysex",
        events(7, {editPreset.left(30), QByteArray::fromHex("F8"), {}, editPreset.mid(30, 30), editPreset.mid(60)}));
    // Running status, real time and active sense, a status cutting a SysEx short.
    put("jack_reader", "stream-rules",
        events(3, {QByteArray::fromHex("903C40"), QByteArray::fromHex("3E40"), QByteArray::fromHex("FE"),
                   QByteArray::fromHex("F0000137"), QByteArray::fromHex("C005"), QByteArray::fromHex("F20102"),
                   QByteArray::fromHex("FAFC"), QByteArray::fromHex("F7")}));
    // A ring too small for a preset dump: it is dropped and counted.
    put("jack_reader", "small-ring", events(0, {editPreset, QByteArray::fromHex("F8"), editPreset}));
}

void fileSeeds()
{
    // Bank files: the initial bank and one with names and data of every kind.
    L_File_load::PreLoadVexora();
    put("bank_file", "initial.vx3", L_File_load::bankImage());
    for (int i = 0; i < 200; ++i) {
        A____A::TARQ_PRG[i]->Data = TARQ_Code_Module::PackTarq(values(64, i));
        A____A::TARQ_PRG[i]->Name = "Preset " + QByteArray::number(i);
        A____A::TARQ_SEQ[i]->Data = TARQ_Code_Module::PackTarq(values(44, i));
        A____A::TARQ_SEQ[i]->Name = QByteArray(60, char('A' + i % 26));
    }
    const QByteArray image = L_File_load::bankImage();
    put("bank_file", "filled.vx3", image);
    put("bank_file", "cut-by-one.vx3", image.left(image.size() - 1));

    // Single presets: the file "Save Single Preset" writes, and one led by other bytes.
    VexoraTar_Prog rec;
    rec.Data = TARQ_Code_Module::PackTarq(values(64, 7));
    rec.Name = "Single";
    const std::vector<QByteArray> msgs = sent([&] { ZZZZZ::Send_Edit_Preset(rec); });
    if (!msgs.empty()) {
        L_File_load::Save_Vexora_SinglePreset(FuzzSupport::prefDir() + "single.syx", msgs.front());
        put("single_preset", "saved.syx", FuzzSupport::readPref("single.syx"));
        put("single_preset", "with-header.syx", QByteArray("\x01\x02header", 8) + msgs.front());
    }

    // Settings file, written at quit.
    A____A::sss[0] = "reserved";
    Midi_Module::MIDI_IN_NUMBER = 2;
    Midi_Module::MIDI_OUT_NUMBER = -1;
    Midi_Module::MIDI_IN_STRING = "Vexoratarq In";
    Midi_Module::MIDI_OUT_STRING = "Vexoratarq Out";
    for (int c = 0; c < 32; ++c)
        A____A::CatLabel[c] = "Category " + QByteArray::number(c);
    A____A::TEMPPARFile[0] = "/home/me/fx.tpl";
    Key_Piano_Module::DrumSampleMap.clear();
    App::ReadWriteIni("W");
    put("settings_file", "no-map.ini", FuzzSupport::readPref(App::SettingsFileName));
    QByteArray map;
    for (int n = 0; n < 128; ++n)
        map += char((n * 7 + 10) % 40);
    Key_Piano_Module::DrumSampleMap = map;
    App::ReadWriteIni("W");
    put("settings_file", "map.ini", FuzzSupport::readPref(App::SettingsFileName));

    // Preferences file.
    Pref_Module::Pref_Control[0] = -1;
    Pref_Module::Pref_Control[1] = 1;
    Pref_Module::PrefColor[0] = "kept";
    Pref_Module::ReadWritePref("W");
    put("pref_file", "prefs.ini", FuzzSupport::readPref(Pref_Module::PrefFileName));

    // MIDI port file.
    Midi_Module::MIDI_KBD_NUMBER = 4;
    Midi_Module::MIDI_KBD_STRING = "Keyboard";
    Midi_Module::ClockOn = true;
    Midi_Module::VsysexOn = true;
    Midi_Module::ReadWriteMidi("W");
    put("port_file", "ports.ini", FuzzSupport::readPref("glsvx2m.ini"));

    // Codec: values and packed forms of each size.
    put("codec", "preset-values", values(64, 5));
    put("codec", "drum-values", values(44, 6));
    put("codec", "preset-packed", TARQ_Code_Module::PackTarq(values(64, 5)));
    put("codec", "drum-packed", TARQ_Code_Module::PackTarq(values(44, 6)));
    put("codec", "system-packed", TARQ_Code_Module::PackTarq(values(64, 8)).left(53) + char(0xF7));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    FuzzSupport::init();
    Seeds::setRoot(QString::fromLocal8Bit(argv[1]));
    dispatchSeeds();
    jackSeeds();
    fileSeeds();
    Seeds::receiveSeeds();
    Seeds::documentSeeds();
    return 0;
}

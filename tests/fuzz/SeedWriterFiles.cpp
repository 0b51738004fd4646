// Seeds of the inputs added since the first set, made by the program's own
// writers (and, for the OS update, by hand in each message shape).
#include "SeedWriter.h"

#include "FuzzReceive.h"
#include "FuzzSupport.h"

#include "conversion/V2V3Module.h"
#include "library/Tarq_Lib_Module.h"
#include "mapping/CNtMapModule.h"
#include "mapping/Key_Piano_Module.h"
#include "playlist/PlaylistFile.h"
#include "protocol/A____A.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"
#include "templates/Templates_Module.h"

#include <vector>

namespace Seeds {

namespace {

// The receive entry points: the unit answers each request as it comes
// (Start, then each answer after the pause), loses one, answers twice, late,
// and is cancelled.
void receiveSeedsOf(const char* entry, const QByteArray& head, int bankSize, int periodMs)
{
    using FuzzReceive::Step;
    const auto preset = [&](int s) { return head + char(0x02) + TARQ_Code_Module::PackTarq(values(64, s)) + char(0xF7); };
    const auto drum = [&](int s) { return head + char(0x03) + TARQ_Code_Module::PackTarq(values(44, s + 3)) + char(0xF7); };
    const auto wait = [](int ms, const QByteArray& block = {}) { return Step{Step::Wait, ms, block}; };
    const Step start{Step::Start, 0, {}};
    const Step reopen{Step::Reopen, 0, {}};
    const int pause = periodMs + 9;

    std::vector<Step> whole{start};
    for (int s = 0; s < bankSize; ++s)
        whole.push_back(wait(s == 0 ? 0 : pause, preset(s)));
    for (int s = 0; s < bankSize; ++s)
        whole.push_back(wait(pause, drum(s)));
    put(entry, "whole-bank", FuzzReceive::encode(0, whole));

    // An answer lost: the receive stops after 5 s, its late answer is not
    // taken, Retry asks again; then an answer doubled and one of the other
    // kind, in two pieces.
    const QByteArray p3 = preset(3);
    std::vector<Step> lost{start, wait(0, preset(0)), wait(pause, preset(1)), wait(pause, preset(2)),
                           wait(2530), wait(2530), wait(0, preset(2)), Step{Step::Start, 0, preset(2)},
                           wait(pause, p3.left(30)), wait(0, p3.mid(30)), wait(0, p3), wait(0, drum(1)),
                           wait(pause, preset(4))};
    put(entry, "lost-doubled-split", FuzzReceive::encode(0, lost));

    // Cancel with a request out: its answer is dropped for 3 s; after that a
    // dump is the current slot's; a new receive starts again from preset 0.
    std::vector<Step> cancel{start, wait(0, preset(0)), wait(pause, preset(1)), wait(pause),
                             Step{Step::Reopen, 0, preset(2)}, wait(1000, drum(7)), wait(2530, preset(8)),
                             wait(0, drum(9)), Step{Step::Start, 0, preset(0)}, wait(pause, preset(1)),
                             wait(pause, preset(2))};
    put(entry, "cancel-late-restart", FuzzReceive::encode(0, cancel));

    // The longest pause, dumps before Start, edit-buffer dumps and noise between.
    std::vector<Step> noise{wait(0, preset(5)), wait(0, drum(5)), start, wait(0, head + char(0x0B) + preset(0).mid(7)),
                            wait(0, preset(0)), wait(253 * 10, QByteArray::fromHex("F8")),
                            wait(0, QByteArray::fromHex("F00001370301F7")), wait(0, preset(1)), reopen};
    put(entry, "pause-and-noise", FuzzReceive::encode(100, noise));
}

// The file a writer leaves at a scratch path, as a seed.
QByteArray written(const char* name)
{
    return FuzzSupport::readPref(name);
}

void templateSeeds()
{
    Templates_Module::install();
    struct Kind {
        int kind;
        const char* ext;
    };
    for (const Kind k : {Kind{0, ".ta1"}, Kind{1, ".tp5"}, Kind{2, ".ta2"}, Kind{3, ".ta3"}, Kind{9, ".tp4"}}) {
        // One name holds the kind's own closing tag: names are the user's text.
        const auto name = [&](int i) {
            const QByteArray text = i == 1 ? Templates_Module::closeTag(k.kind) + " tagged"
                                           : "Template " + QByteArray::number(i);
            return Tarq_Lib_Module::NameStr(text, Templates_Module::NameLen);
        };
        Templates_Module::CLEARTempl(k.kind);
        int& count = A____A::TEMPPARCol[size_t(k.kind)];
        for (int i = 0; i < 3; ++i) {
            const QByteArray data = k.kind == 1 ? TARQ_Code_Module::PackTarq(values(44, i))
                                                : Templates_Module::dataFromPreset(k.kind, values(64, i));
            A____A::TEMPPAR[size_t(k.kind)][size_t(count++)] = data + name(i);
        }
        const QString file = QStringLiteral("saved") + k.ext;
        FuzzSupport::chooseFile(FuzzSupport::scratch(qPrintable(file)));
        Templates_Module::SAVETempl(k.kind);
        FuzzSupport::chooseFile({});
        const QByteArray saved = written(qPrintable(file));
        put("template_file", file, saved);
        // A one-record file written in place over this one: the older file's
        // tail stays behind its closing tag. A cut record, its closing tag and
        // stray bytes (a whole record's worth: an older record).
        const qsizetype size = Templates_Module::recordLength(k.kind);
        const QByteArray one = Templates_Module::buildTemplateFile(k.kind, {saved.mid(10, size)});
        put("template_file", "one-record-over-three" + QString::fromLatin1(k.ext), one + saved.mid(one.size()));
        put("template_file", "cut-record-tag-and-stray-bytes" + QString::fromLatin1(k.ext),
            saved.left(10 + size + Templates_Module::dataLength(k.kind) + 20) + Templates_Module::closeTag(k.kind)
                + saved.mid(10 + 2 * size, size));
        if (k.kind == 2) {
            // Damaged: the last record cut short, the closing tag gone.
            put("template_file", "cut-last-record.ta2", saved.left(saved.size() - 10 - 7) + saved.right(10));
            put("template_file", "no-closing-tag.ta2", saved.left(saved.size() - 10));
        }
    }
}

void librarySeeds()
{
    Tarq_Lib_Module::resetAll();
    const auto add = [](int cat, int seed, const QByteArray& name) {
        Tarq_Prog e;
        e.Data = TARQ_Code_Module::PackTarq(values(64, seed));
        e.Name = name;
        e.DataDr = TARQ_Code_Module::PackTarq(values(44, seed));
        e.NameDr = "Beat " + name;
        Tarq_Lib_Module::AddPresetToLibLg(e, cat);
    };
    add(3, 1, "Lead");
    add(7, 2, QByteArray(60, 'L'));
    add(3, 3, {});
    Tarq_Lib_Module::Save_TarqLib(FuzzSupport::scratch("saved.vl3"));
    const QByteArray saved = written("saved.vl3");
    put("library_file", "three-entries.vl3", saved);
    // The third record's category out of range: the load stops there.
    QByteArray stopped = saved;
    stopped[2 * 300 + 299] = char(32);
    put("library_file", "stops-at-category-32.vl3", stopped);
}

void playlistSeeds()
{
    ColStrClass col;
    for (int i = 0; i < 3; ++i)
        col.Add(Sysex::message(0x0B, TARQ_Code_Module::PackTarq(values(64, i))),
                Sysex::message(0x0D, TARQ_Code_Module::PackTarq(values(44, i))),
                i == 2 ? QByteArray() : "Song " + QByteArray::number(i));
    PlaylistFile::SavePlaylist(col, FuzzSupport::scratch("saved.pl3"));
    const QByteArray saved = written("saved.pl3");
    put("playlist_file", "three-entries.pl3", saved);
    // Entry 0001's block gone: the read stops after entry 0000.
    put("playlist_file", "entry-1-missing.pl3", QByteArray(saved).replace("<List0001", "<List9999"));
}

void mapSeeds()
{
    CNtMapModule::newMap();
    for (size_t i = 0; i < 36; ++i) {
        CNtMapModule::CCMapNo[i] = int(i) * 3;
        CNtMapModule::CCMapCh[i] = int(i) % 16;
        CNtMapModule::CCMapPar[i % 4][i] = int(i) % 36;
        CNtMapModule::CCMapOn[i] = int(i) % 2;
    }
    const QByteArray image = CNtMapModule::mapImage();
    put("cc_map_file", "saved.ccm", image);
    put("cc_map_file", "led-by-other-bytes.ccm", "map:" + image);
    put("cc_map_file", "followed-by-other-bytes.ccm", image + "more");
    put("cc_map_file", "header-and-five-bytes.ccm", image.left(20));
    put("cc_map_file", "header-damaged.ccm", QByteArray(image).replace("Map ", "Nap "));

    Key_Piano_Module::LoadDMString({});
    Key_Piano_Module::SaveDMString();
    put("drum_kit_map_file", "default.vxk", Key_Piano_Module::DrumSampleMap);
    for (size_t n = 0; n < 128; ++n)
        CNtMapModule::DrumNoteMap[n] = int(n * 5 % 64); // sounds without a lane too
    Key_Piano_Module::SaveDMString();
    put("drum_kit_map_file", "every-sound.vxk", Key_Piano_Module::DrumSampleMap);
    put("drum_kit_map_file", "one-short.vxk", Key_Piano_Module::DrumSampleMap.left(127));
}

void converterSeeds()
{
    // A generation-2 bank as a receive collects it, and its conversion.
    V2V3Module::resetAll();
    QByteArray gen2;
    for (int i = 0; i < 4; ++i)
        gen2 += A____A::V2HEAD + char(0x02) + TARQ_Code_Module::PackTarq(values(64, i)) + char(0xF7);
    for (int i = 0; i < 3; ++i)
        gen2 += A____A::V2HEAD + char(0x03) + TARQ_Code_Module::PackTarq(values(44, i)) + char(0xF7);
    put("converter_bank_file", "gen2-bank.syx", gen2);
    V2V3Module::SortV2File(gen2);
    V2V3Module::PresetRun();
    V2V3Module::DrumRun();
    put("converter_bank_file", "converted.syx", V2V3Module::SaveV3Str);
    put("converter_bank_file", "bytes-between.syx", "lead" + gen2.left(82) + "between" + gen2.mid(82) + "\xF0 end");
    put("converter_bank_file", "no-message.syx", "no bank \xF0 cut short");
}

// Update messages of a kind (7th byte) and length, filled with data bytes.
QByteArray update(int type, int length)
{
    QByteArray m = A____A::QHEAD + char(type);
    while (m.size() < length - 1)
        m += char(m.size() % 100);
    return m + char(0xF7);
}

void updateSeeds()
{
    const QByteArray os = update(0x7A, 300), pst = update(0x16, 200), drm = update(0x18, 100), syx = update(0x40, 20);
    struct Shape {
        const char* name;
        QByteArray file;
    } shapes[] = {
        {"os.syx", os},
        {"os-additional.syx", os + pst},
        {"os-additional-drums.syx", os + pst + drm},
        {"os-drums.syx", os + drm},
        {"additional.syx", pst},
        {"drums.syx", drm},
        {"drums-drums.syx", drm + drm},
        {"sysex.syx", syx},
        {"sysex-os.syx", syx + os},
        {"text-around.syx", "text" + os + "between" + pst + "after\xF0\x01"},
        {"two-slices.syx", update(0x40, 257)},
        {"long-os.syx", update(0x7A, 5000)},
        {"generation-2.syx", QByteArray::fromHex("F00001370201187AF7")},
        {"damaged.syx", os.left(50) + "\x90" + os.mid(51)},
        {"seven.syx", syx + syx + syx + syx + syx + syx + syx},
    };
    for (const Shape& s : shapes)
        put("os_update_file", s.name, s.file);
}

} // namespace

void receiveSeeds()
{
    receiveSeedsOf("bank_receive", A____A::QHEAD, 200, 1);
    receiveSeedsOf("gen2_receive", A____A::V2HEAD, 100, 20);
}

void documentSeeds()
{
    templateSeeds();
    librarySeeds();
    playlistSeeds();
    mapSeeds();
    converterSeeds();
    updateSeeds();
}

} // namespace Seeds

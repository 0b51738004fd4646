/*
 * Recording fakes stand in for the windows, and ProtocolFixture installs them through the view
 * slots over a bank of 200 presets and 200 drum beats, each slot with distinct packed data and a
 * numbered name. presetValues and drumValues give the unpacked values those slots hold, so tests
 * can predict decoded fields, and dumpOf wraps packed data in a message of a given type. SetUp
 * also replaces two hooks with recorders. TearDown clears the slots, restores the hooks and resets
 * A____A so no state carries into the next test.
 */
#pragma once

// Recording fakes for every window the protocol code writes, and a fixture
// that installs them over a filled bank mirror.

#include "support/NullViews.h"
#include "support/SendRecorder.h"

#include "bank/DrmBnView.h"
#include "bank/L_File_loadHooks.h"
#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "bank/PstBnView.h"
#include "bank/WriteSndView.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "editor/LMainView.h"
#include "library/LbankView.h"
#include "midi/DebugView.h"
#include "midi/MidiIOView.h"
#include "midi/Midi_ModuleState.h"
#include "params/SystemTables.h"
#include "playlist/PlaylistView.h"
#include "protocol/A____A.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"
#include "system/ExPedView.h"
#include "system/SystemWView.h"
#include "templates/Templates_ModuleHooks.h"
#include "conversion/V2V3ModuleHooks.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

// Stands in for both the main window and its main-class view. The maps keep the latest text or
// value per index, so a test can use count() to check whether an index was touched at all.
struct FakeLMain : NullLMainView, NullMainClassView {
    QByteArray status, curPNo, curPName, curBNo, curBNameText;
    std::map<int, QByteArray> valueText;
    std::map<int, int> knob;
    std::map<int, bool> sourceSw, parLedM;
    // knobSets counts every SetValueM call, including repeats of one index that the knob map would
    // hide.
    int knobSets = 0;
    // Returning this makes code that reaches the main-class view through MainC() write into the
    // same recorder.
    MainClassView* MainC() override { return this; }
    void setStatus(const QByteArray& t) override { status = t; }
    void setCurPNo(const QByteArray& t) override { curPNo = t; }
    void setCurPName(const QByteArray& t) override { curPName = t; }
    void setCurBNo(const QByteArray& t) override { curBNo = t; }
    void setCurBName(const QByteArray& t) override { curBNameText = t; }
    // curBName reads back what setCurBName stored, so code that reads the label sees its own
    // write.
    QByteArray curBName() const override { return curBNameText; }
    void ParValueM(int i, const QByteArray& t, bool) override { valueText[i] = t; }
    void SetValueM(int i, int v, bool) override
    {
        knob[i] = v;
        ++knobSets;
    }
    void setSourceSw(int i, bool lit) override { sourceSw[i] = lit; }
    void setParLedM(int i, bool lit) override { parLedM[i] = lit; }
};

// One type serves the preset bank, drum bank and sequencer grids. rows keeps every call in order,
// so duplicates and call order stay visible.
struct FakeRows : NullPstBnView, NullDrmBnView, NullLSeqView {
    std::vector<std::pair<int, QByteArray>> rows;
    void setPrGridName(int row, const QByteArray& name) override { rows.emplace_back(row, name); }
};

struct FakeLSeq : FakeRows {
    QByteArray parTMP;
    int pasteEnabled = 0;
    void enableEditPaste() override { ++pasteEnabled; }
    void setParTMP(const QByteArray& t) override { parTMP = t; }
};

struct FakeMREC : NullM_RECView {
    QByteArray stat;
    // pbar starts at -1 so a test can tell a bar that was never set from one set to 0.
    int pbar = -1;
    std::vector<std::pair<int, int>> requests;
    bool closed = false;
    void setStat(const QByteArray& t) override { stat = t; }
    void setPBar(int v) override { pbar = v; }
    // Only type and slot are kept, and the third argument is dropped.
    void Fire_Req(int type, int slot, int) override { requests.emplace_back(type, slot); }
    // As the window's close does: the transfer ends and the bars run again.
    void close() override
    {
        closed = true;
        A____A::Receive_ON = false;
        A____A::Receive_TYPE = 0;
        Midi_Module::BarPosEN = true;
    }
};

struct FakeMTRN : NullM_TRNView {
    int steps = 0;
    // Only counts the calls; nothing is sent from here.
    void TransmitVxt() override { ++steps; }
};

struct FakeWriteSnd : NullWriteSndView {
    QByteArray renTxT;
    int shown = 0, closed = 0;
    void setRenTxT(const QByteArray& t) override { renTxT = t; }
    void show() override { ++shown; }
    void close() override { ++closed; }
};

struct FakeLbank : NullLbankView {
    std::vector<std::pair<QByteArray, QByteArray>> added; // preset name, drum name
    // Takes the current edit preset and drum beat names at the moment of the call, using an empty
    // name for either one that is null.
    void AddCurrentPrDb() override
    {
        added.emplace_back(A____A::TARQ_PED ? A____A::TARQ_PED->Name : QByteArray(),
                           A____A::TARQ_SED ? A____A::TARQ_SED->Name : QByteArray());
    }
};

struct FakePlaylist : NullPlaylistView {
    struct Item {
        QByteArray p, d, name;
    };
    std::vector<Item> items;
    // Items are kept in call order, with preset, drum and name as given.
    void AddItem(const QByteArray& p, const QByteArray& d, const QByteArray& n) override
    {
        items.push_back({p, d, n});
    }
};

// Used for both the system window and the pedal window; text keeps the last caption per parameter.
struct FakeLabels : NullSystemWView, NullExPedView {
    std::map<int, QByteArray> text;
    void setTmpMLab(int p, const QByteArray& t) override { text[p] = t; }
};

struct FakeDebug : NullDebugView {
    std::vector<QByteArray> lines;
    void PrintXR(const QByteArray& m) override { lines.push_back(m); }
};

struct FakeMidiIO : NullMidiIOView {
    QByteArray stat;
    void setStat(const QByteArray& t) override { stat = t; }
};

// 64 preset values (or 44 drum values) that differ per seed.
inline QByteArray presetValues(int seed)
{
    // Seed and index both shift the values, so seeds 0 to 199 give distinct data. Bytes 0 and 11
    // are then narrowed to 0-2 and 0-3 so they index the three effect and four amp labels set in
    // fillNames. Seed 77 gives 2 and 1.
    QByteArray v(64, '\0');
    for (int i = 0; i < 64; ++i)
        v[i] = char((seed * 7 + i * 3) & 0xFF);
    v[0] = char(seed % 3);  // effect type
    v[11] = char(seed % 4); // amp model
    return v;
}

inline QByteArray drumValues(int seed)
{
    // v[0] is 5*seed mod 256, so seeds 0 to 199 differ. Bytes 4 to 7 are the same for every seed,
    // and byte 8 runs from 60 to 159: seed 3 gives 63 and seed 150 gives 110.
    QByteArray v(44, '\0');
    for (int i = 0; i < 44; ++i)
        v[i] = char((seed * 5 + i) & 0xFF);
    v[4] = 11;
    v[5] = 0;
    v[6] = 15;
    v[7] = 9;
    v[8] = char(60 + seed % 100); // tempo
    return v;
}

inline QByteArray packedPreset(int seed)
{
    // Packing goes through the code under test, so expected dumps match whatever PackTarq
    // produces.
    return TARQ_Code_Module::PackTarq(presetValues(seed));
}

inline QByteArray packedDrum(int seed)
{
    return TARQ_Code_Module::PackTarq(drumValues(seed));
}

// A generation-3 message of the given type around packed data.
inline QByteArray dumpOf(int type, const QByteArray& packed)
{
    return Sysex::message(char(type), packed);
}

class ProtocolFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        // QHEAD is the header that every expected message in these tests starts with.
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        A____A::MacX = true;
        Midi_Module::BarPosEN = true;
        // Only slots 0 to 199 are filled. Element 200 stays null, which lets tests check that
        // out-of-bank writes leave it empty.
        for (int s = 0; s < 200; ++s) {
            auto p = std::make_shared<VexoraTar_Prog>();
            p->Data = packedPreset(s);
            p->Name = "Bank preset " + QByteArray::number(s);
            A____A::TARQ_PRG[s] = p;
            auto d = std::make_shared<VexoraTar_Seq>();
            d->Data = packedDrum(s);
            d->Name = "Bank drum " + QByteArray::number(s);
            A____A::TARQ_SEQ[s] = d;
        }
        // Edit buffers and clipboards start as empty objects rather than null, so FakeLbank and
        // the tests can read their names straight away.
        A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
        A____A::COPY_PRG = std::make_shared<VexoraTar_Prog>();
        A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>();
        fillNames();

        // Each slot gets the address of a member fake, and TearDown passes the same address to
        // clear it.
        LMainSlot::set(&main);
        PstBnSlot::set(&pstBn);
        DrmBnSlot::set(&drmBn);
        LSeqSlot::set(&lseq);
        M_RECSlot::set(&mrec);
        M_TRNSlot::set(&mtrn);
        WriteSndSlot::set(&writeSnd);
        LbankSlot::set(&lbank);
        PlaylistSlot::set(&playlist);
        SystemWSlot::set(&systemW);
        ExPedSlot::set(&exPed);
        DebugSlot::set(&debug);
        MidiIOSlot::set(&midiIO);

        // Both lambdas capture this, so TearDown must replace them before the fixture is
        // destroyed.
        L_File_load::hooks::PASS_SINGLE_PRESET = [this](const QByteArray& m) { savedPresets.push_back(m); };
        Templates_Module::hooks::ADDDCURTempl = [this](int kind) { templatesAdded.push_back(kind); };
    }

    void TearDown() override
    {
        LMainSlot::clear(&main);
        PstBnSlot::clear(&pstBn);
        DrmBnSlot::clear(&drmBn);
        LSeqSlot::clear(&lseq);
        M_RECSlot::clear(&mrec);
        M_TRNSlot::clear(&mtrn);
        WriteSndSlot::clear(&writeSnd);
        LbankSlot::clear(&lbank);
        PlaylistSlot::clear(&playlist);
        SystemWSlot::clear(&systemW);
        ExPedSlot::clear(&exPed);
        DebugSlot::clear(&debug);
        MidiIOSlot::clear(&midiIO);
        // The hooks go back to L_File_load's own function, a no-op for templates and the plain V2
        // receiver. SetUp leaves the V2 receiver alone, but TearDown still restores it.
        L_File_load::hooks::PASS_SINGLE_PRESET = L_File_load::PASS_SINGLE_PRESET;
        Templates_Module::hooks::ADDDCURTempl = [](int) {};
        V2V3Module::hooks::MidiExclRecV2 = V2V3Module::hooks::plainMidiExclRecV2;
        // BarPosEN is set back to true whatever a test left it at.
        Midi_Module::BarPosEN = true;
        A____A::resetAll();
    }

    // Just enough of the naming tables for short names and system captions.
    static void fillNames()
    {
        // Only four amp and three effect names are filled, matching the ranges presetValues puts
        // in bytes 11 and 0.
        const char* amps[] = {"FBA FENDER BASSMAN", "M80 MARSHALL JCM 800", "515 PEAVEY 5150 MKII", "PRE CLEAN MIC PREAMP"};
        const char* fx[] = {"TREMOLO", "PHASER", "FLANGER/CHORUS"};
        for (int i = 0; i < 4; ++i)
            A____A::lab_AM3[i] = amps[i];
        for (int i = 0; i < 3; ++i)
            A____A::lab_FX3[i] = fx[i];
        const char* lanes[] = {"RK1 ", "RIM ", "TIK ", "SCH "};
        for (int k = 0; k < 4; ++k) {
            A____A::lab_SAMS[k][0] = "-";
            A____A::lab_SAMS[k][1] = lanes[k];
        }
        auto& sys = Tarq_Functions_3::Lab_System;
        // Every row of Lab_System is emptied first, so parameters without a filled row get empty
        // captions. Rows 6, 10, 12, 14, 15 and 16 then receive the captions the system tests
        // check.
        for (auto& row : sys)
            row.fill({});
        sys[6][0] = "OFF";
        for (int i = 1; i <= 9; ++i)
            sys[6][i] = "ON - Level " + QByteArray::number(i);
        sys[10][0] = "ALL";
        for (int i = 1; i <= 16; ++i)
            sys[10][i] = "Chn. " + QByteArray::number(i);
        const char* prg[] = {"Presets 0-99", "Presets 100-199", "Drumbeats 0-99", "Drumbeats 100-199", "None "};
        for (int i = 0; i < 5; ++i)
            sys[12][i] = prg[i];
        for (int r : {14, 15}) {
            sys[r][0] = "-----";
            for (int i = 1; i <= 99; ++i)
                sys[r][i] = " Controller " + QByteArray::number(i);
        }
        sys[16][0] = "OFF";
        sys[16][1] = "ON";
        // Lab_FSD gets only entries 0, 44 and 56, so every other value shows as an empty caption.
        Tarq_Functions_3::Lab_FSD.fill({});
        Tarq_Functions_3::Lab_FSD[0] = "---";
        Tarq_Functions_3::Lab_FSD[44] = "Start/stop drmb";
        Tarq_Functions_3::Lab_FSD[56] = "Preset decr";
    }

    SendRecorder rec;
    FakeLMain main;
    FakeRows pstBn, drmBn;
    FakeLSeq lseq;
    FakeMREC mrec;
    FakeMTRN mtrn;
    FakeWriteSnd writeSnd;
    FakeLbank lbank;
    FakePlaylist playlist;
    FakeLabels systemW, exPed;
    FakeDebug debug;
    FakeMidiIO midiIO;
    std::vector<QByteArray> savedPresets;
    std::vector<int> templatesAdded;
};

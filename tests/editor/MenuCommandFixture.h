/*
 * Sets up a menu-command test fixture with no real windows. Shared editor state is reset, and a
 * 200-slot bank mirror is filled with repeatable preset and drum data. Each window slot receives a
 * recording fake, and every fake writes lines such as "PstBn row 3" or "Lbank modal" into one
 * ShownLog, so tests can check which windows a command reached and in what order. Sent messages
 * are kept by rec, and single presets passed on are collected in savedPresets. TearDown clears
 * each slot and hook, restores the two file-load hooks to their real functions, and resets state
 * again, so no test leaks into the next.
 */
#pragma once

// Recording fakes for the windows the menu commands and key shortcuts reach,
// over a filled bank mirror, with every message recorded.

#include "support/NullViews.h"
#include "support/SendRecorder.h"

#include "bank/L_File_loadHooks.h"
#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "bank/PstBnView.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqView.h"
#include "editor/KeyState.h"
#include "editor/L_Menu_ModuleState.h"
#include "editor/LMainView.h"
#include "editor/TransportSeam.h"
#include "midi/Midi_Module.h"
#include "editor/MenuHandlerTable.h"
#include "editor/Menus_Module.h"
#include "filterseq/SeqFltView.h"
#include "library/LbankView.h"
#include "midi/MidiIOView.h"
#include "params/ParameterMap.h"
#include "params/SharedCaption.h"
#include "playlist/PlaylistView.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_Code_Module.h"
#include "system/ExPedView.h"
#include "system/LHideView.h"
#include "system/SystemWView.h"
#include "templates/Templates_ModuleHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every window a command can show notes it in one shared log.
struct ShownLog {
    // Lines are kept in call order, so tests can compare whole sequences.
    std::vector<std::string> events;
    void note(const std::string& e) { events.push_back(e); }
};

struct FakeMainWin : NullLMainView {
    // The mainWindowPos hook returns these two values.
    int left = 0, top = 0;
};

struct FakeList : NullPstBnView, NullLSeqView {
    ShownLog* log;
    const char* who;
    // A value of -1 means no row has been selected yet.
    int row = -1;
    FakeList(ShownLog* l, const char* w) : log(l), who(w) {}
    int selectedRow() const override { return row; }
    void selectRow(int r) override
    {
        row = r;
        log->note(std::string(who) + " row " + std::to_string(r));
    }
    void showWindow() override { log->note(std::string(who) + " shown"); }
    void hideWindow() override { log->note(std::string(who) + " hidden"); }
};

struct FakeWin : NullLbankView, NullPlaylistView, NullSystemWView, NullMidiIOView, NullM_RECView, NullM_TRNView {
    ShownLog* log;
    const char* who;
    // Stays -99 until ShowModal records Receive_TYPE at the moment the modal opens, showing what
    // type a command set before opening it.
    int typeWhenShown = -99;
    FakeWin(ShownLog* l, const char* w) : log(l), who(w) {}
    void showWindow() override { log->note(std::string(who) + " shown"); }
    void hideWindow() override { log->note(std::string(who) + " hidden"); }
    void ShowModal() override
    {
        typeWhenShown = A____A::Receive_TYPE;
        log->note(std::string(who) + " modal");
    }
};

struct FakePlaced : NullExPedView, NullLHideView {
    ShownLog* log;
    const char* who;
    FakePlaced(ShownLog* l, const char* w) : log(l), who(w) {}
    void setPosition(int l, int t) override
    {
        // Logs positions as "who at left,top", for example "ExPed at 10,20".
        log->note(std::string(who) + " at " + std::to_string(l) + "," + std::to_string(t));
    }
    void showWindow() override { log->note(std::string(who) + " shown"); }
};

struct FakeSteps : NullSeqFltView, NullSeqFiltContView {
    ShownLog* log;
    // Stays -1 until setMode is called.
    int mode = -1;
    bool drawCursor = false;
    explicit FakeSteps(ShownLog* l) : log(l) {}
    // The fake returns itself, so one object serves both the step view and its content view.
    SeqFiltContView* SFC() override { return this; }
    void showWithin() override { log->note("SeqFlt within main"); }
    void setMode(int m) override { mode = m; }
    void setDrawCursor(bool on) override { drawCursor = on; }
};

class MenuCommandFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        Tarq_Functions_3::resetSplitValues();
        Tarq_Functions_2::resetSharedCaption();
        Tarq_Functions_2::resetKeyState();
        // The modifier state is read from modifierDown at each call, so a test can flip it between
        // commands.
        Tarq_Functions_2::ModifierHeld = [this] { return modifierDown; };
        L_Menu_Module::ParLedSeqOn = 0;
        L_Menu_Module::transport::Seq_Start_Stop = Midi_Module::Seq_Start_Stop;
        L_Menu_Module::transport::Effect_ONOFF = Midi_Module::Effect_ONOFF;
        L_Menu_Module::transport::TUNER_ON = Midi_Module::TUNER_ON;
        // The same header is used by request(), so built requests match what the code sends.
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        // Each slot gets its own preset data from packedPreset(s), category s % 32 and drum values
        // all equal to s % 50. For example, slot 37 gets category 5 and drum value 37.
        for (int s = 0; s < 200; ++s) {
            auto p = std::make_shared<VexoraTar_Prog>();
            p->Data = packedPreset(s);
            p->Name = "Bank preset " + QByteArray::number(s);
            p->Cat = s % 32;
            A____A::TARQ_PRG[s] = p;
            auto d = std::make_shared<VexoraTar_Seq>();
            d->Data = TARQ_Code_Module::PackTarq(QByteArray(44, char(s % 50)));
            d->Name = "Bank drum " + QByteArray::number(s);
            A____A::TARQ_SEQ[s] = d;
        }
        // The edit and copy buffers start empty for each test.
        A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
        A____A::COPY_PRG = std::make_shared<VexoraTar_Prog>();
        A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>();

        // The slots hold the addresses of members, so each is cleared in TearDown with the same
        // pointer before the fixture is destroyed.
        LMainSlot::set(&main);
        Menus_Module::hooks::startPstTimer = [this] { log.note("PstTimer"); };
        Menus_Module::hooks::mainWindowPos = [this] { return QPoint(main.left, main.top); };
        PstBnSlot::set(&pstBn);
        LSeqSlot::set(&lseq);
        SeqFltSlot::set(&seqFlt);
        LbankSlot::set(&lbank);
        PlaylistSlot::set(&playlist);
        SystemWSlot::set(&systemW);
        MidiIOSlot::set(&midiIO);
        M_RECSlot::set(&mrec);
        M_TRNSlot::set(&mtrn);
        ExPedSlot::set(&exPed);
        LHideSlot::set(&lhide);
        L_File_load::hooks::PASS_SINGLE_PRESET = [this](const QByteArray& m) { savedPresets.push_back(m); };
    }

    void TearDown() override
    {
        LMainSlot::clear(&main);
        Menus_Module::hooks::startPstTimer = nullptr;
        Menus_Module::hooks::mainWindowPos = nullptr;
        PstBnSlot::clear(&pstBn);
        LSeqSlot::clear(&lseq);
        SeqFltSlot::clear(&seqFlt);
        LbankSlot::clear(&lbank);
        PlaylistSlot::clear(&playlist);
        SystemWSlot::clear(&systemW);
        MidiIOSlot::clear(&midiIO);
        M_RECSlot::clear(&mrec);
        M_TRNSlot::clear(&mtrn);
        ExPedSlot::clear(&exPed);
        LHideSlot::clear(&lhide);
        // These two hooks are restored to their real functions, not to nullptr like the template
        // hooks.
        L_File_load::hooks::PASS_SINGLE_PRESET = L_File_load::PASS_SINGLE_PRESET;
        L_File_load::hooks::Load_Vexora_SinglePresetAs = L_File_load::Load_Vexora_SinglePresetAs;
        Templates_Module::hooks::CREATETempl = nullptr;
        Templates_Module::hooks::SENDTempl = nullptr;
        Templates_Module::hooks::SHOWTempl = nullptr;
        Tarq_Functions_2::ModifierHeld = nullptr;
        Tarq_Functions_2::resetKeyState();
        Tarq_Functions_3::resetSplitValues();
        // Handlers and check marks added by menu installation are cleared so the next test starts
        // without them.
        MenuLMainItems::LMainHandlers().clear();
        MenuLMainItems::clearChecks();
        L_Menu_Module::ParLedSeqOn = 0;
        A____A::resetAll();
    }

    // Each value is (seed·7 + i·3) & 0x7F, which keeps every byte below 80h. For seed 5 and i 10,
    // that gives 35 + 30 = 65.
    static QByteArray presetValues(int seed)
    {
        QByteArray v(64, '\0');
        for (int i = 0; i < 64; ++i)
            v[i] = char((seed * 7 + i * 3) & 0x7F);
        return v;
    }
    static QByteArray packedPreset(int seed) { return TARQ_Code_Module::PackTarq(presetValues(seed)); }

    static QByteArray paramChange(int area, int p, int v) { return ::paramChange(area, p, v); }
    // Header, type byte and F7; for example, request(0x0A) gives F000013703010AF7.
    static QByteArray request(int type)
    {
        return QByteArray::fromHex("F00001370301") + char(type) + char(0xF7);
    }
    static std::vector<std::string> hexAll(const std::vector<QByteArray>& msgs)
    {
        std::vector<std::string> out;
        for (const auto& m : msgs)
            out.push_back(hex(m));
        return out;
    }

    // The ModifierHeld hook set in SetUp reads this flag.
    bool modifierDown = false;
    SendRecorder rec;
    ShownLog log;
    FakeMainWin main;
    // log is declared before these fakes, so the pointer they keep refers to a constructed member.
    FakeList pstBn{&log, "PstBn"};
    FakeList lseq{&log, "LSeq"};
    FakeSteps seqFlt{&log};
    FakeWin lbank{&log, "Lbank"}, playlist{&log, "Playlist"}, systemW{&log, "SystemW"},
        midiIO{&log, "MIDI_IO"}, mrec{&log, "M_REC"}, mtrn{&log, "M_TRN"};
    FakePlaced exPed{&log, "ExPed"}, lhide{&log, "LHide"};
    std::vector<QByteArray> savedPresets;
};

/*
 * Sets up a test of the converter's core with no window. SetUp resets the shared state, fills the
 * naming tables and sets the message headers, line ending and flags. It then points the converter
 * and main-view slots at recording fakes, and routes message boxes and file dialogs to scripted
 * handlers. TearDown removes those handlers and slots, restores the two generation-2 hooks and
 * resets the state again. The inline helpers build generation-2 and generation-3 messages from
 * packed values, so tests can feed them to the loaders and receive handlers.
 */
#pragma once

// The converter's core without its window: a clean shared state with the
// naming tables, a recording stand-in for the four lists, scripted message
// boxes and file dialogs, recorded sends and a temporary preferences folder.

#include "support/NullViews.h"
#include "support/SendRecorder.h"

#include "app/App.h"
#include "app/Shell.h"
#include "conversion/V2V3Module.h"
#include "conversion/V2V3ModuleHooks.h"
#include "editor/LMainView.h"
#include "midi/Midi_ModuleState.h"
#include "params/NamingTables.h"
#include "params/SharedCaption.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/TARQ_Code_Module.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Keeps one vector of rows per list, indexed by List, and counts the clears of each list. setName
// uses at(), so naming a row that was never appended throws rather than writing past the end.
struct ListsFake : NullV2V3View {
    struct Row {
        QByteArray number, name;
        bool operator==(const Row&) const = default;
    };
    std::array<std::vector<Row>, 4> rows;
    std::array<int, 4> clears{};
    void clearList(List l) override
    {
        rows[l].clear();
        ++clears[l];
    }
    void appendRow(List l, const QByteArray& number) override { rows[l].push_back({number, {}}); }
    void setName(List l, int row, const QByteArray& name) override { rows[l].at(size_t(row)).name = name; }
};

struct StatusFake : NullLMainView {
    QByteArray status;
    void setStatus(const QByteArray& t) override { status = t; }
};

// A generation-2 preset from its first 25 slots (the rest 0).
inline QByteArray gen2Values(std::initializer_list<std::pair<int, int>> set)
{
    // All 64 slots start at zero and only the given pairs are set. If a slot is given twice, the
    // later pair wins.
    QByteArray v(64, '\0');
    for (auto [slot, value] : set)
        v[slot] = char(value);
    return v;
}

inline QByteArray packed(const QByteArray& values)
{
    return TARQ_Code_Module::PackTarq(values);
}

// v2Message and v3Message differ only in byte 4 of the header (02 against 03). The data is
// appended exactly as given, so it must already be packed.
inline QByteArray v2Message(int type, const QByteArray& packedData)
{
    return QByteArray::fromHex("F00001370201") + char(type) + packedData + char(0xF7);
}

inline QByteArray v3Message(int type, const QByteArray& packedData)
{
    return QByteArray::fromHex("F00001370301") + char(type) + packedData + char(0xF7);
}

// Distinct presets and drum beats by seed.
inline QByteArray v2Preset(int seed)
{
    // Each slot starts as (seed*3+i)%100. Slots 0, 8, 21 and 22 are then bounded again; for seed
    // 15 they become 1, 15, 0 and 7. The 64 values are packed before they are returned.
    QByteArray v(64, '\0');
    for (int i = 0; i < 64; ++i)
        v[i] = char((seed * 3 + i) % 100);
    v[0] = char(seed % 14);
    v[8] = char(seed % 24);
    v[21] = char(seed % 5);
    v[22] = char(1 + seed % 9);
    return packed(v);
}

inline QByteArray v2Drum(int seed)
{
    // Slot 2 always lands in 1-9 and slot 8 in 60-159. For seed 12 these are 4 and 72.
    QByteArray v(44, '\0');
    for (int i = 0; i < 44; ++i)
        v[i] = char((seed * 5 + i) % 100);
    v[2] = char(1 + seed % 9);
    v[8] = char(60 + seed % 100);
    return packed(v);
}

class ConverterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        A____A::resetAll();
        Tarq_Functions_3::Fill_Labels_3();
        Tarq_Functions_2::resetSharedCaption();
        // These prefixes are the same ones v3Message and v2Message put in front of the messages
        // they build.
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        A____A::V2HEAD = QByteArray::fromHex("F00001370201");
        A____A::NL = "\r";
        A____A::MacX = true;
        Midi_Module::BarPosEN = true;
        CaptureExpiry::clearAll();
        V2V3Module::resetAll();
        V2V3Module::install();
        // The trailing slash lets backup file names be appended directly. QTemporaryDir deletes
        // the folder when the fixture is destroyed.
        App::Pref_Path = prefs.path() + "/";
        V2V3Slot::set(&lists);
        LMainSlot::set(&main);
        // Message boxes are only recorded. Each file request is recorded and answered with chosen;
        // the tests clear chosen to stand for a cancelled dialog.
        Shell::setMsgBoxHandler([this](const QString& t) { boxes.push_back(t); });
        Shell::setFileChooser([this](const Shell::FileRequest& r) {
            requests.push_back(r);
            return chosen;
        });
    }
    void TearDown() override
    {
        // The handlers and slots are detached before the module state is reset. The receive hook
        // goes back to its plain handler and the dump-request hook is emptied, so a test that
        // replaced either leaves nothing behind.
        Shell::setMsgBoxHandler({});
        Shell::setFileChooser({});
        V2V3Slot::clear(&lists);
        LMainSlot::clear(&main);
        V2V3Module::hooks::MidiExclRecV2 = V2V3Module::hooks::plainMidiExclRecV2;
        V2V3Module::hooks::Dump_ReqestV2 = {};
        V2V3Module::resetAll();
        CaptureExpiry::clearAll();
        App::Pref_Path.clear();
        A____A::resetAll();
        Midi_Module::BarPosEN = true;
    }

    QTemporaryDir prefs;
    ListsFake lists;
    StatusFake main;
    SendRecorder sent;
    std::vector<QString> boxes;
    std::vector<Shell::FileRequest> requests;
    QString chosen;
};

/*
 * Sets up the template store without real windows. Each test gets an empty temporary preferences
 * folder, reset globals, the template module installed, and recording views plugged into the
 * main-view slot and into the list slot of each kind 0, 1, 2, 3 and 9. TearDown unplugs those same
 * views and clears capture expiries, the file chooser and the preferences path, so no slot is left
 * pointing at a fixture that is gone. The helpers build records (data of the kind's length, then a
 * 50-byte name), fill a kind's store and read names back. presetChange and bytesOf give the bytes
 * a test expects to see sent.
 */
#pragma once

// The template store on its own: a recording main window and list views, the
// naming tables, and every send recorded.

#include "support/NullViews.h"
#include "support/SendRecorder.h"

#include "app/App.h"
#include "app/Shell.h"
#include "editor/LMainView.h"
#include "params/NamingTables.h"
#include "params/ParameterMap.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "templates/TemplListView.h"
#include "templates/Templates_Module.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The parameter-change message of a preset parameter.
inline QByteArray presetChange(int par, int value)
{
    // The six leading bytes are the same prefix SetUp puts in QHEAD, followed by 01 00, the
    // parameter, the value's low four bits, its high four bits and F7. For example, value 117
    // gives 5 then 7, making 12 bytes in all.
    QByteArray m = QByteArray::fromHex("F000013703010100");
    m += char(par);
    m += char(value % 16);
    m += char(value / 16);
    m += char(0xF7);
    return m;
}

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    // The uchar cast keeps a value such as 130 as the single byte 0x82.
    QByteArray b;
    for (int v : values)
        b += char(uchar(v));
    return b;
}

// Keeps whatever the template code sets on the main view so tests can read it back. sensingCalls
// counts every ParameterSensing call, including repeats.
class RecordingMain : public NullLMainView {
public:
    QByteArray curPName() const override { return pName; }
    QByteArray curBName() const override { return bName; }
    void setCurBName(const QByteArray& t) override { bName = t; }
    void ParameterSensing(bool on) override
    {
        sensing = on;
        ++sensingCalls;
    }
    void setStatus(const QByteArray& t) override { status = t; }

    QByteArray pName;
    QByteArray bName;
    bool sensing = true;
    int sensingCalls = 0;
    QByteArray status;
};

class RecordingList : public TemplListView {
public:
    void clearRows() override
    {
        // A rebuild drops the selection to -1 as well as the rows, and rebuilds counts how often
        // that happens.
        rows.clear();
        sel = -1;
        ++rebuilds;
    }
    void addRow(const QByteArray& number, const QByteArray& name) override { rows.emplace_back(number, name); }
    void setRow(int row, const QByteArray& number, const QByteArray& name) override
    {
        // at() throws std::out_of_range for a row that was never added, rather than writing past
        // the end.
        rows.at(size_t(row)) = {number, name};
    }
    int rowCount() const override { return int(rows.size()); }
    int selectedRow() const override { return sel; }
    void selectRow(int row) override
    {
        // selections logs every selectRow call in order, including repeats and -1.
        sel = row;
        selections.push_back(row);
    }
    void showTempl(int kind) override { shown.push_back(kind); }

    std::vector<std::pair<QByteArray, QByteArray>> rows;
    int sel = -1;
    int rebuilds = 0;
    std::vector<int> selections;
    std::vector<int> shown;
};

class TemplStoreFixture : public ::testing::Test {
protected:
    // These are the kinds that get list slots. lists has ten entries so each kind can index it
    // directly, which leaves 4 to 8 unused.
    static constexpr int Kinds[] = {0, 1, 2, 3, 9};

    void SetUp() override
    {
        ASSERT_TRUE(prefs.isValid());
        App::Pref_Path = prefs.path() + "/";
        A____A::resetAll();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        A____A::MacX = true;
        Tarq_Functions_3::Fill_Labels_3();
        resetSplits();
        Templates_Module::install();
        LMainSlot::set(&main);
        for (int k : Kinds)
            TemplListSlots::set(k, &lists[size_t(k)]);
    }

    void TearDown() override
    {
        // Each slot is cleared with the same pointer it was set with in SetUp.
        for (int k : Kinds)
            TemplListSlots::clear(k, &lists[size_t(k)]);
        LMainSlot::clear(&main);
        CaptureExpiry::clearAll();
        Shell::setFileChooser({});
        App::Pref_Path.clear();
    }

    static void resetSplits()
    {
        using namespace Tarq_Functions_3;
        // Zeroes the Tarq_Functions_3 values that tests set, so none carries over into the next
        // test.
        FXFilterType = FXStereoW = Amp_Trb = Comp_Vol = Amp_Boost = Comp_Drive = Del_Treble = Del_Stereo = 0;
    }

    // A record of the kind: data then the name filled to 50 bytes.
    static QByteArray record(int kind, int seed, const QByteArray& name)
    {
        QByteArray data;
        // Byte i is (seed + i) % 10; for example, kind 3 with seed 2 gives 2, 3, 4, 5, 6. The
        // truncate flag cuts names longer than 50 bytes.
        for (int i = 0; i < Templates_Module::dataLength(kind); ++i)
            data += char((seed + i) % 10);
        return data + name.leftJustified(50, ' ', true);
    }

    // Fills the kind's store with n records named "T1".."Tn" and shows them.
    static void fill(int kind, int n)
    {
        for (int i = 0; i < n; ++i)
            A____A::TEMPPAR[size_t(kind)][size_t(i)] = record(kind, i, "T" + QByteArray::number(i + 1));
        // The count is set by hand because the store was written directly. DISPLAYALLTempl then
        // redraws the kind's list from the store.
        A____A::TEMPPARCol[size_t(kind)] = n;
        Templates_Module::DISPLAYALLTempl(kind);
    }

    static QByteArray nameAt(int kind, int row)
    {
        // namePart picks out the 50 name bytes, and trimmed drops the padding.
        return Templates_Module::namePart(kind, A____A::TEMPPAR[size_t(kind)][size_t(row)]).trimmed();
    }

    QTemporaryDir prefs;
    SendRecorder sent;
    RecordingMain main;
    std::array<RecordingList, 10> lists;
};

/*
 * Tests saving and loading one preset message as a file. A save goes through the Shell file
 * chooser, which each test replaces, and a load reads the file, sends the message through the
 * recorder and fills the edit buffer. Each test starts from reset shared state, with the header
 * set and a main view that records its status. TearDown removes both the view and the chooser so
 * that later tests do not inherit them.
 */
#include "support/NullViews.h"
#include "support/SendRecorder.h"

#include "app/App.h"
#include "app/Shell.h"
#include "bank/L_File_load.h"
#include "editor/LMainView.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_Code_Module.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray presetMessage(char type, char fill)
{
    // The message is the six header bytes (the same bytes the fixture sets as QHEAD), then the
    // type byte, then the 64 values packed by PackTarq, then 0xF7.
    QByteArray values(64, fill);
    return QByteArray::fromHex("F00001370301") + type + TARQ_Code_Module::PackTarq(values) + char(0xF7);
}

struct StatusFake : NullLMainView {
    QByteArray status;
    // Records the last status text, so a test can tell a refused load ("File not loaded") from a
    // clean one (an empty status).
    void setStatus(const QByteArray& t) override { status = t; }
};

class SinglePreset : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        A____A::resetAll();
        A____A::MacX = true;
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        LMainSlot::set(&main);
    }
    void TearDown() override
    {
        LMainSlot::clear(&main);
        Shell::setFileChooser({});
    }
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    QTemporaryDir dir;
    StatusFake main;
    SendRecorder rec;
};

} // namespace

TEST_F(SinglePreset, SaveThroughTheDialogThenLoadSendsTheEditBuffer)
{
    const QByteArray msg = presetMessage(0x0B, 0x41);
    const QString chosen = dir.filePath("lead");
    Shell::setFileChooser([&](const Shell::FileRequest& r) {
        EXPECT_TRUE(r.save);
        return chosen;
    });
    L_File_load::PASS_SINGLE_PRESET(msg);
    // The chooser returns the bare path, and the save itself adds ".syx", so the file must be
    // looked for under that name.
    QFile saved(chosen + ".syx");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), msg);

    ASSERT_TRUE(L_File_load::Load_Vexora_SinglePreset(chosen + ".syx"));
    ASSERT_FALSE(rec.sent.empty());
    EXPECT_EQ(hex(rec.sent.front().bytes), hex(msg));
    ASSERT_TRUE(A____A::TARQ_PED);
    // Data is the packed payload between the seven-byte prefix and the closing byte: 74 bytes from
    // offset 7, so the whole message is 7 + 74 + 1 = 82 bytes, which is why good.left(81) counts
    // as one byte short.
    EXPECT_EQ(A____A::TARQ_PED->Data, msg.mid(7, 74));
}

TEST_F(SinglePreset, CancelledSaveWritesNothing)
{
    Shell::setFileChooser([](const Shell::FileRequest&) { return QString(); });
    L_File_load::PASS_SINGLE_PRESET(presetMessage(0x0B, 1));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SinglePreset, WhatLoadsAndWhatDoesNot)
{
    const QByteArray good = presetMessage(0x0B, 0x10);
    QByteArray garbled = good;
    // Offset 20 lies inside the packed payload, so this sets bit 7 on a data byte while the header
    // and the length stay intact.
    garbled[20] = char(0x85);
    const struct {
        const char* what;
        QByteArray file;
        bool loads;
    } cases[] = {
        {"plain message", good, true},
        {"bytes in front", QByteArray("\x01\x02\x03", 3) + good, true},
        {"stored-preset message", presetMessage(0x02, 0x10), true},
        {"message twice", good + good, false},
        {"one byte short", good.left(81), false},
        {"bank file", QByteArray(45000, '\0'), false},
        {"no F0 at all", QByteArray(82, '\x01'), false},
        {"data byte with bit 7", garbled, false},
        {"generation-2 header", QByteArray::fromHex("F00001370201") + good.mid(6), false},
        {"drum-beat type", presetMessage(0x0D, 0x10), false},
        {"empty", QByteArray(), false},
    };
    // Every case rewrites the same file, and the recorder and the status are cleared first, so one
    // case cannot pass on what an earlier case left behind.
    for (const auto& c : cases) {
        rec.clear();
        main.status.clear();
        const QString path = write("case.syx", c.file);
        EXPECT_EQ(L_File_load::Load_Vexora_SinglePreset(path), c.loads) << c.what;
        EXPECT_EQ(rec.sent.empty(), !c.loads) << c.what;
        EXPECT_EQ(main.status, c.loads ? QByteArray() : QByteArray("File not loaded")) << c.what;
    }
    // A path that does not exist also returns false.
    EXPECT_FALSE(L_File_load::Load_Vexora_SinglePreset(dir.filePath("missing.syx")));
}

TEST_F(SinglePreset, LoadLeavesBankAndCurrentSlot)
{
    // A nonzero current slot, with the bank entry for that slot still empty after resetAll, shows
    // that a load writes only the edit buffer and neither moves the slot nor creates the entry.
    A____A::Cur_PST = 9;
    const QString path = write("p.syx", presetMessage(0x0B, 0x22));
    ASSERT_TRUE(L_File_load::Load_Vexora_SinglePreset(path));
    EXPECT_EQ(A____A::Cur_PST, 9);
    EXPECT_FALSE(A____A::TARQ_PRG[9]);
}

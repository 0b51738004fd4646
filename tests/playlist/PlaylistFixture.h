/*
 * Shared fixture for the playlist window tests. SetUp makes a fresh preferences folder, fills all
 * 200 preset and drum-beat slots with packed data derived from the slot number, routes the main
 * view to a StatusLine and scripts the question and file dialogs. TearDown deletes any playlist
 * window and clears the factory, slots, handlers and shared state, so nothing outlives a test.
 * Helpers build edit-buffer messages from the same seeds, open the window through its slot, and
 * read back the saved list file, sent messages and row names.
 */
#pragma once

// The playlist window over a fresh preferences folder, with every send
// recorded, the question and file dialogs scripted, the status line caught
// and a fake clock for the capture's expiry.

#include "support/NullViews.h"
#include "support/SendRecorder.h"
#include "app/FakeTickClock.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellPrompts.h"
#include "editor/LMainView.h"
#include "playlist/ui/Playlist.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/TARQ_Code_Module.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct StatusLine : NullLMainView {
    // Keeps the last text passed to setStatus, so a test can check what the status line shows.
    QByteArray status;
    void setStatus(const QByteArray& text) override { status = text; }
};

class PlaylistFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefs.isValid());
        CaptureExpiry::clearAll();
        A____A::resetAll();
        A____A::MacX = true;
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        // Slot s gets data from seed s and the name "Preset s" or "Beat s", so a test can tell
        // which slot a message or name came from.
        for (int s = 0; s < 200; ++s) {
            auto p = std::make_shared<VexoraTar_Prog>();
            p->Data = packedPreset(s);
            p->Name = "Preset " + QByteArray::number(s);
            A____A::TARQ_PRG[s] = p;
            auto d = std::make_shared<VexoraTar_Seq>();
            d->Data = packedDrum(s);
            d->Name = "Beat " + QByteArray::number(s);
            A____A::TARQ_SEQ[s] = d;
        }
        A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
        A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
        App::Pref_Path = prefs.path() + "/";
        App::Quitting = false;
        LMainSlot::set(&main);
        Playlist::registerView();
        // Every question is recorded and answered with answer, which a test sets before the
        // question is asked.
        Shell::setQuestionHandler([this](const QByteArray& q) {
            questions.push_back(q);
            return answer;
        });
        // Returns chosenFile for any request; left empty, it gives an empty path.
        Shell::setFileChooser([this](const Shell::FileRequest&) { return chosenFile; });
    }

    void TearDown() override
    {
        // Deletes the window, if there is one, before the factory and slots it was registered with
        // are cleared.
        delete Playlist::existing();
        PlaylistSlot::setFactory({});
        LMainSlot::clear(&main);
        Shell::setQuestionHandler({});
        Shell::setFileChooser({});
        CaptureExpiry::clearAll();
        App::Pref_Path.clear();
        A____A::resetAll();
    }

    static QByteArray presetValues(int seed)
    {
        QByteArray v(64, '\0');
        for (int i = 0; i < 64; ++i)
            v[i] = char((seed * 7 + i * 3) & 0x7F);
        return v;
    }
    static QByteArray drumValues(int seed)
    {
        QByteArray v(44, '\0');
        for (int i = 0; i < 44; ++i)
            v[i] = char((seed * 5 + i) & 0x7F);
        return v;
    }
    static QByteArray packedPreset(int seed) { return TARQ_Code_Module::PackTarq(presetValues(seed)); }
    static QByteArray packedDrum(int seed) { return TARQ_Code_Module::PackTarq(drumValues(seed)); }
    // Each message is the header, a type byte (0x0B for a preset, 0x0D for a drum beat), the
    // packed values and a closing 0xF7. With the header set in SetUp, these equal
    // PlaylistFileCases's messages for the same seed.
    static QByteArray presetMsg(int seed) { return A____A::QHEAD + char(0x0B) + packedPreset(seed) + char(0xF7); }
    static QByteArray drumMsg(int seed) { return A____A::QHEAD + char(0x0D) + packedDrum(seed) + char(0xF7); }

    // The window as the File menu shows it.
    Playlist* open()
    {
        PlaylistView* v = PlaylistSlot::get();
        v->showWindow();
        return Playlist::existing();
    }

    QByteArray currentListFile() const
    {
        QFile f(prefs.filePath("Vx3PlayList.ini"));
        // Gives an empty array when the list file does not exist in the preferences folder.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::vector<std::string> sentHex() const
    {
        std::vector<std::string> out;
        for (const auto& m : rec.messages())
            out.push_back(hex(m));
        return out;
    }

    static QByteArray rowName(const Playlist* w, int row)
    {
        // Column 1 holds the entry's name text.
        return w->PyGrid->topLevelItem(row)->text(1).toLatin1();
    }

    QTemporaryDir prefs;
    SendRecorder rec;
    FakeTickClock clock;
    StatusLine main;
    std::vector<QByteArray> questions;
    int answer = 0;
    QString chosenFile;
};

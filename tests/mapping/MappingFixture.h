/*
 * Runs each mapping test over its own temporary preferences folder. SetUp resets the protocol
 * state, points App::Pref_Path at the folder, fills the naming tables, loads the key list and
 * sample map, starts a new controller map and installs the note route before hooking the shell.
 * File dialogs are logged in requests and answered with chosenFile. Pop-up menus are logged in
 * menus and answered from the front of answers. TearDown removes both hooks and the main-view slot
 * and clears the path and state again; the derived fixtures delete their windows before calling
 * it.
 */
#pragma once

// The mapping over a fresh preferences folder: naming tables filled, the
// default drum-note map loaded, every send recorded, the status line caught,
// file dialogs and pop-up menus scripted.

#include "support/NullViews.h"
#include "support/SendRecorder.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellPrompts.h"
#include "editor/LMainView.h"
#include "mapping/CNtMapModule.h"
#include "mapping/DrumNoteRoute.h"
#include "mapping/Key_Piano_Module.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// Keeps the last text put on the status line, so tests can check messages such as "File not
// saved".
struct MappingStatus : NullLMainView {
    QByteArray status;
    void setStatus(const QByteArray& text) override { status = text; }
};

class MappingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefs.isValid());
        A____A::resetAll();
        A____A::MacX = true;
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        App::Pref_Path = prefs.path() + "/";
        App::Quitting = false;
        Tarq_Functions_3::Fill_Labels_3();
        // Cleared before LoadSampleMap, so each test starts from the default drum-note map and not
        // from a string that an earlier test left.
        Key_Piano_Module::DrumSampleMap.clear();
        Key_Piano_Module::LoadKeyList();
        Key_Piano_Module::LoadSampleMap();
        Key_Piano_Module::LearnNote = false;
        CNtMapModule::newMap();
        DrumNoteRoute::install();
        LMainSlot::set(&main);
        Shell::setFileChooser([this](const Shell::FileRequest& r) {
            requests.push_back(r);
            return chosenFile;
        });
        Shell::setPopMenuHandler([this](const QList<QByteArray>& items, int, int) {
            menus.push_back(items);
            // With no scripted answer the menu returns -1, which the window tests treat as a
            // dismissed menu.
            if (answers.empty())
                return -1;
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        Shell::setFileChooser({});
        Shell::setPopMenuHandler({});
        LMainSlot::clear(&main);
        App::Pref_Path.clear();
        A____A::resetAll();
    }

    QString path(const QString& name) const { return prefs.filePath(name); }
    static QByteArray readAll(const QString& p)
    {
        QFile f(p);
        // An unopenable file reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool writeAll(const QString& p, const QByteArray& data)
    {
        QFile f(p);
        // True only when the file opened and every byte of data was written.
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }
    // Turns lists of messages into lists of strings through hex(), so a whole sequence of sends
    // compares in one check.
    static std::vector<std::string> hexAll(const std::vector<QByteArray>& msgs)
    {
        std::vector<std::string> out;
        for (const auto& m : msgs)
            out.push_back(hex(m));
        return out;
    }

    QTemporaryDir prefs;
    MappingStatus main;
    SendRecorder sends;
    QString chosenFile;
    std::vector<Shell::FileRequest> requests;
    std::deque<int> answers;
    std::vector<QList<QByteArray>> menus;
};

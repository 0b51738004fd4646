/*
 * Gives each test a new temporary folder and resets program-wide static state. The VX_PREF_DIR
 * variable and App::Pref_Path point at that folder, stored state and hooks are cleared, and MIDI
 * port numbers become -1 with their names emptied. TearDown clears the hooks again and unsets the
 * variable.
 */
#pragma once

// Fresh shared state and an empty preferences folder of its own for every test.

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/Pref_Module.h"
#include "mapping/Key_Piano_ModuleState.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/A____A.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(dir.isValid());
        qputenv("VX_PREF_DIR", dir.path().toLocal8Bit());
        A____A::resetAll();
        Pref_Module::resetAll();
        AppHooks::clearAll();
        Key_Piano_Module::DrumSampleMap.clear();
        Midi_Module::MIDI_IN_NUMBER = Midi_Module::MIDI_OUT_NUMBER = Midi_Module::MIDI_KBD_NUMBER = -1;
        Midi_Module::MIDI_IN_STRING.clear();
        Midi_Module::MIDI_OUT_STRING.clear();
        Midi_Module::MIDI_KBD_STRING.clear();
        Midi_Module::BarPosEN = Midi_Module::BarPosONDm = Midi_Module::BarPosONFm = false;
        App::os_type = 0;
        App::Pref_Path = dir.path() + "/";
    }
    void TearDown() override
    {
        AppHooks::clearAll();
        qunsetenv("VX_PREF_DIR");
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray read(const char* name) const
    {
        QFile f(path(name));
        // A missing or unreadable file reads as empty, just like an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const char* name, const QByteArray& data) const
    {
        QFile f(path(name));
        // On failure this returns only from write, and the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir dir;
};

#pragma once

// The program's windows as a user opens them, with all views and hooks of the
// application, over a user bank of the longest names, and fillers that give a
// window the longest texts it shows.

#include "editor/EditorFixture.h"

#include "app/FakeTickClock.h"
#include "support/OsMessage.h"

#include <QByteArray>

class QWidget;

namespace EveryWindowFill {

// The widest drum-beat name the unit's naming gives (four sample codes and a
// tempo), and a user's preset name of the same length.
QByteArray widestDrumName();
inline const QByteArray PresetName = "Crunch Lead Solo Boost 2";

// A dump of the unit: its type and the unpacked values.
QByteArray dump(int type, const QByteArray& values);

// Shows w and lets it lay itself out; nullptr stays nullptr.
QWidget* shown(QWidget* w);

// Windows opened and filled.
QWidget* osUpdate(const QByteArray& file);
QWidget* transmit(int type, int update);
QWidget* templates(int kind, QWidget* (*existing)());
QWidget* converter();
QWidget* controllerMap();
QWidget* drumKit();
QWidget* midiSetup();
QWidget* playlist();

} // namespace EveryWindowFill

class EveryWindowFixture : public EditorFixture {
public:
    // The clock of the test that runs now.
    static inline FakeTickClock* theClock = nullptr;

protected:
    void SetUp() override;
    void TearDown() override;

    FakeTickClock clock;
};

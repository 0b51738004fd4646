/*
 * Shared fixture for the effect, delay and reverb panel tests. SetUp resets the shared program
 * state, refills labels, split values and preferences, loads the knob pictures once per process,
 * and registers the main window and both template windows in their slots; TearDown unregisters
 * them. Derived fixtures build the panels and put them in the window pointers. The input helpers
 * dispatch synthetic Qt events synchronously, show() puts a value on the panels as received data,
 * and sent() reads what the recorder caught after the last clear.
 */
#pragma once

// Widget tests of the effect, delay and reverb panels: program-load state,
// the knob pictures, a main window and template windows that hand out the
// panels under test, and a recorder of everything sent.

#include "support/NullViews.h"
#include "EffectTestSupport.h"

#include "app/Pref_Module.h"
#include "app/ui/Pictures.h"
#include "editor/LMainView.h"
#include "panels/KnobPanelState.h"
#include "panels/ParameterModule.h"
#include "panels/ui/DlyClass.h"
#include "panels/ui/FXClass.h"
#include "panels/ui/RevClass.h"
#include "params/NamingTables.h"
#include "params/ParameterMap.h"
#include "params/Tarq_Functions_3.h"
#include "protocol/GonotGuard.h"
#include "support/SendRecorder.h"
#include "templates/TempDlyView.h"
#include "templates/TempFXView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>

// An effect panel that also keeps what it was asked to draw and repaint.
class RecordingFX : public FXClass {
public:
    using FXClass::FXClass;
    // Keeps no refresh flag, so comparisons ignore it.
    struct Drawn {
        Pic pic;
        int x, y, w, h;
        bool operator==(const Drawn&) const = default;
    };
    // Records the draw, then still lets the panel paint it.
    void drawBitmap_WH(Pic pic, int x, int y, int w, int h, bool refresh) override
    {
        drawn.push_back({pic, x, y, w, h});
        FXClass::drawBitmap_WH(pic, x, y, w, h, refresh);
    }
    // Keeps each area marked for repaint, then passes it on.
    void reDrawRect(int x, int y, int w, int h, bool erase) override
    {
        marked.push_back(QRect(x, y, w, h));
        FXClass::reDrawRect(x, y, w, h, erase);
    }
    std::vector<Drawn> drawn;
    std::vector<QRect> marked;
};

class EffectMain : public NullLMainView {
public:
    FXClassView* FXC() override { return fx; }
    DlyClassView* DlyC() override { return dly; }
    RevClassView* RevC() override { return rev; }
    // Stores the flags the panels set so later queries return them.
    void setParLFXVisible(int index, bool shown) override { lfx[index] = shown; }
    bool isParLFXVisible(int index) const override { return lfx[index]; }
    FXClassView* fx = nullptr;
    DlyClassView* dly = nullptr;
    RevClassView* rev = nullptr;
    bool lfx[3] = {false, false, false};
};

class EffectTemplate : public NullTempFXView {
public:
    FXClassView* FXC() override { return fx; }
    FXClassView* fx = nullptr;
};

class DelayTemplate : public NullTempDlyView {
public:
    DlyClassView* DlyC() override { return dly; }
    DlyClassView* dly = nullptr;
};

class EffectPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        FxTest::freshState();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        Tarq_Functions_3::Fill_Labels_3();
        Tarq_Functions_3::resetSplitValues();
        Pref_Module::Pref_Control.fill(0);
        Pref_Module::Pref_Control[0] = 1;
        KnobPanelState::ParValueNOT.fill(false);
        ParameterModule::ParTy = 0;
        // The pictures are kept between tests, so they are loaded only while the first one is
        // still null.
        if (A____A::KNOBimg[0].isNull())
            Pictures::LoadKnob();
        // Registered after the state reset so panels built afterwards find these windows.
        LMainSlot::set(&main);
        TempFXSlot::set(&tempFX);
        TempDlySlot::set(&tempDly);
    }
    void TearDown() override
    {
        LMainSlot::clear(&main);
        TempFXSlot::clear(&tempFX);
        TempDlySlot::clear(&tempDly);
    }

    // Mouse and wheel as Qt delivers them, in panel coordinates.
    static void press(QWidget* w, QPoint p)
    {
        // Press and release name the left button as the changing one; drag keeps it held in the
        // button state, hover holds none.
        QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void drag(QWidget* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void release(QWidget* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void hover(QWidget* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // One notch; down = scrolling down (a positive delta for the knobs).
    static bool wheel(QWidget* w, QPoint p, bool down)
    {
        // One notch is 120 in angle units; down sends -120, which the knobs take as a positive
        // step.
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        // Returns whether the panel accepted the wheel.
        return e.isAccepted();
    }

    // Shows preset parameter p = v as a received dump would: nothing sent.
    static void show(int p, int v)
    {
        // The guard lasts only for this call, so edits made later in the test still send.
        GonotGuard quiet;
        Tarq_Functions_3::SENDTARQPAR(p, v, true);
    }

    // Returns a copy of what the recorder holds, so tests clear it after show() to check only
    // their own edits.
    std::vector<QByteArray> sent() const { return recorder.messages(); }

    EffectMain main;
    EffectTemplate tempFX;
    DelayTemplate tempDly;
    SendRecorder recorder;
};

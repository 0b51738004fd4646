/*
 * Builds the filter-sequencer window on top of the editor fixture. SetUp resets the pictures, the
 * song-position state, the wheel preference and the sequencer functions, then registers the
 * window's view; TearDown deletes the window and clears its factory. Tests put step values into
 * GPVal[32..63] with setSteps, display them with showSteps, drive the controls with synchronous
 * mouse events, and read the results back by decoding the recorded sends into (step, value) pairs.
 */
#pragma once

// The filter-sequencer window over a fresh main window, with every send
// recorded and the edit-mode menu scripted.

#include "editor/EditorFixture.h"

#include "filterseq/Seq_Fun_Module.h"
#include "filterseq/StepRules.h"
#include "filterseq/ui/HandleBar.h"
#include "filterseq/ui/Runner.h"
#include "filterseq/ui/RubberLine.h"
#include "filterseq/ui/SeqFiltCont.h"
#include "filterseq/ui/SeqFlt.h"
#include "filterseq/ui/SeqFltBody.h"
#include "filterseq/ui/SeqFltPictures.h"
#include "params/SharedCaption.h"
#include "app/Pref_Module.h"
#include "midi/Midi_Module.h"
#include "midi/Midi_ModuleState.h"
#include "protocol/GonotGuard.h"
#include "params/Tarq_Functions_3.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <utility>
#include <vector>

class SeqFltFixture : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        Pictures::resetAll();
        Pictures::LoadKnob();
        Pictures::LoadLeds();
        Midi_Module::BarPosONFm = true;
        Midi_Module::BarPosONF = false;
        Midi_Module::SongPos = 0;
        Midi_Module::FSngPos.fill(0);
        // Value 1 is the default wheel direction; the wheel test flips it to -1 to reverse it.
        Pref_Module::Pref_Control[0] = 1;
        Seq_Fun_Module::reset();
        SeqFlt::registerView();
    }

    void TearDown() override
    {
        // The window is deleted only if one exists; deleting a null pointer does nothing.
        delete SeqFlt::existing();
        SeqFltSlot::setFactory({});
        EditorFixture::TearDown();
    }

    // Stored step values without sending or showing them.
    static void setSteps(const std::vector<int>& values)
    {
        // Steps beyond the given values are set to 0, so setSteps({}) clears all 32. For example,
        // {10, 20} gives GPVal[32]=10, GPVal[33]=20 and zero for the rest.
        for (int s = 0; s < 32; ++s)
            A____A::GPVal[size_t(32 + s)] = s < int(values.size()) ? values[size_t(s)] : 0;
    }
    static int step(int s) { return A____A::GPVal[size_t(32 + s)]; }

    // Shows stored values the way a received preset does: display only.
    static void showSteps()
    {
        // The guard stays alive for the whole loop, so it covers all 32 display updates and is
        // released on return.
        GonotGuard quiet;
        for (int s = 0; s < 32; ++s)
            Tarq_Functions_3::SENDTARQPAR(32 + s, step(s), true);
    }

    SeqFlt* window()
    {
        SeqFlt* f = SeqFlt::instance();
        return f;
    }

    // The step writes sent since the last clear, as (step, value).
    std::vector<std::pair<int, int>> stepWrites() const
    {
        std::vector<std::pair<int, int>> out;
        for (const QByteArray& m : sent.messages()) {
            // Only 12-byte messages with 0x01 at index 6 and 0 at index 7 count as parameter
            // writes; anything else is skipped.
            if (m.size() != 12 || uchar(m[6]) != 0x01 || m[7] != 0)
                continue;
            const int p = uchar(m[8]);
            // Parameters 32..63 map to steps 0..31. The value is byte 9 plus 16 times byte 10, so
            // bytes 2 and 11 give 178.
            if (p >= 32 && p <= 63)
                out.emplace_back(p - 32, uchar(m[9]) + 16 * uchar(m[10]));
        }
        return out;
    }
    std::vector<int> writtenSteps() const
    {
        std::vector<int> out;
        for (const auto& w : stepWrites())
            out.push_back(w.first);
        return out;
    }
    std::vector<int> writtenValues() const
    {
        std::vector<int> out;
        for (const auto& w : stepWrites())
            out.push_back(w.second);
        return out;
    }

    static void mouse(QWidget* c, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // sendEvent delivers the event synchronously, so the widget has handled it by the time the
        // helper returns.
        QMouseEvent e(type, at, c->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    static void down(QWidget* c, QPoint at) { mouse(c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    static void drag(QWidget* c, QPoint at) { mouse(c, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    static void hover(QWidget* c, QPoint at) { mouse(c, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    static void up(QWidget* c, QPoint at) { mouse(c, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

    // Middle of step s's column in the step-bar control.
    static int colX(int s) { return StepRules::thmLeft(s) + 8; }
    // The y of level v in the step-bar control.
    static int levelY(int v) { return 109 - v; }
};

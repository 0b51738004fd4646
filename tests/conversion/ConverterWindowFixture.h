/*
 * Puts the real converter window on top of ConverterFixture. SetUp runs the base first and then
 * takes the lists fake out of the converter slot, so the window created last by V2V3::create can
 * take it. The receive and write slots get a WindowsFake, and the transmit slot a TransmitFake.
 * Pop-up menus and questions are recorded and answered from menuAnswer and askAnswer. TearDown
 * closes the window and any test window, flushes deferred deletes, detaches everything and resets
 * the static write choice before running the base teardown.
 */
#pragma once

// The converter window over the converter's core, with the prompts scripted
// and recording stand-ins for the receive, transmit and write windows.

#include "support/NullViews.h"
#include "ConverterFixture.h"

#include "app/ShellPrompts.h"
#include "bank/M_RECView.h"
#include "bank/M_TRNView.h"
#include "bank/WriteSndView.h"
#include "conversion/V2V3Actions.h"
#include "conversion/ui/DebugC.h"
#include "conversion/ui/V2V3.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTreeWidget>

// Stands in for the receive, transmit and write views at once. ShowModal and show log Receive_TYPE
// and WRTYPE as they are at the moment of the call, so a test can see which kind was set before
// the window opened.
struct WindowsFake : NullM_RECView, NullM_TRNView, NullWriteSndView {
    std::vector<std::string> log;
    bool v3a = false;
    void ShowModal() override { log.push_back("modal Receive_TYPE " + std::to_string(A____A::Receive_TYPE)); }
    void setV3A(bool on) override { v3a = on; }
    void show() override { log.push_back("write WRTYPE " + std::to_string(A____A::WRTYPE)); }
};

struct TransmitFake : NullM_TRNView {
    bool v3a = false;
    int shown = 0;
    void setV3A(bool on) override { v3a = on; }
    void ShowModal() override { ++shown; }
};

class ConverterWindow : public ConverterFixture {
protected:
    void SetUp() override
    {
        ConverterFixture::SetUp();
        V2V3Slot::clear(&lists);
        M_RECSlot::set(&windows);
        M_TRNSlot::set(&transmit);
        WriteSndSlot::set(&windows);
        // The position arguments are ignored. The answer is the index of the chosen entry,
        // counting the "-" separator, or -1 for a dismissed menu.
        Shell::setPopMenuHandler([this](const QList<QByteArray>& items, int, int) {
            menus.push_back(items);
            return menuAnswer;
        });
        Shell::setAskHandler([this](const QString& q) {
            asked.push_back(q);
            return askAnswer;
        });
        w = V2V3::create();
    }
    void TearDown() override
    {
        // w is a QPointer and is null if the test already destroyed the window. Flushing
        // DeferredDelete finishes the deletion before the slots are cleared.
        if (w)
            w->close();
        if (auto* d = DebugC::existing())
            d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Shell::setPopMenuHandler({});
        Shell::setAskHandler({});
        M_RECSlot::clear(&windows);
        M_TRNSlot::clear(&transmit);
        WriteSndSlot::clear(&windows);
        // These are static, so without this reset a Write chosen in one test would carry over into
        // the next.
        V2V3Actions::writeKind = 0;
        V2V3Actions::writeRow = -1;
        ConverterFixture::TearDown();
    }

    // Both generation-2 lists filled, and both converted.
    void fill(int presets, int drums)
    {
        // Preset messages come first, then drum messages, in one generation-2 file; both
        // conversions run after sorting. An ASSERT in this void helper only returns from fill, so
        // the calling test keeps going.
        QByteArray f;
        for (int i = 0; i < presets; ++i)
            f += v2Message(2, v2Preset(i));
        for (int i = 0; i < drums; ++i)
            f += v2Message(3, v2Drum(i));
        ASSERT_TRUE(V2V3Module::SortV2File(f));
        V2V3Module::PresetRun();
        V2V3Module::DrumRun();
    }
    QTreeWidget* tree(V2V3View::List l) { return w->list(l); }

    QPointer<V2V3> w;
    WindowsFake windows;
    TransmitFake transmit;
    std::vector<QList<QByteArray>> menus;
    int menuAnswer = -1;
    std::vector<QString> asked;
    bool askAnswer = true;
};

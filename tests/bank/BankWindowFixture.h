#pragma once

// The bank windows and the write dialog over a filled bank mirror, with every
// send recorded, the pop-up menu and rename dialog scripted and a fake clock
// for the one-shot captures.

#include "support/SendRecorder.h"
#include "app/FakeTickClock.h"

#include "app/ShellPrompts.h"
#include "bank/ui/DrmBn.h"
#include "bank/ui/PstBn.h"
#include "bank/ui/WriteSnd.h"
#include "conversion/V2V3ModuleHooks.h"
#include "protocol/A____A.h"
#include "protocol/CaptureExpiry.h"
#include "protocol/TARQ_Code_Module.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class BankWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CaptureExpiry::clearAll();
        menus.clear();
        renamedFrom.clear();
        menuAnswer = -1;
        renameAnswer.reset();
        A____A::resetAll();
        A____A::QHEAD = QByteArray::fromHex("F00001370301");
        A____A::MacX = true; // as start-up sets it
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
        A____A::COPY_PRG = std::make_shared<VexoraTar_Prog>();
        A____A::COPY_SEQ = std::make_shared<VexoraTar_Seq>();
        PstBn::registerView();
        DrmBn::registerView();
        WriteSnd::registerView();
        Shell::setPopMenuHandler([this](const QList<QByteArray>& items, int, int) {
            menus.push_back(items);
            return menuAnswer;
        });
        Shell::setRenameHandler([this](const QByteArray& name) -> std::optional<QByteArray> {
            renamedFrom.push_back(name);
            return renameAnswer;
        });
    }

    void TearDown() override
    {
        delete PstBn::existing();
        delete DrmBn::existing();
        delete WriteSnd::existing();
        PstBnSlot::setFactory({});
        DrmBnSlot::setFactory({});
        WriteSndSlot::setFactory({});
        V2V3Module::hooks::popPresetV3 = nullptr;
        V2V3Module::hooks::popDrumV3 = nullptr;
        Shell::setPopMenuHandler({});
        Shell::setRenameHandler({});
        CaptureExpiry::clearAll();
        A____A::resetAll();
    }

    static QByteArray presetValues(int seed)
    {
        QByteArray v(64, '\0');
        for (int i = 0; i < 64; ++i)
            v[i] = char((seed * 7 + i * 3) & 0x7F);
        return v;
    }
    static QByteArray packedPreset(int seed) { return TARQ_Code_Module::PackTarq(presetValues(seed)); }
    static QByteArray packedDrum(int seed)
    {
        QByteArray v(44, '\0');
        for (int i = 0; i < 44; ++i)
            v[i] = char((seed * 5 + i) & 0x7F);
        return TARQ_Code_Module::PackTarq(v);
    }
    static QByteArray dumpOf(int type, const QByteArray& packed)
    {
        return QByteArray::fromHex("F00001370301") + char(type) + packed + char(0xF7);
    }

    // A right-click on a row of the list (below the rows for a row past the end).
    static void rightClick(BankWindow* w, int row)
    {
        QTreeWidget* list = w->PrGrid;
        QPoint at(60, list->viewport()->height() - 2);
        if (QTreeWidgetItem* item = list->topLevelItem(row)) {
            list->scrollToItem(item);
            at = list->visualItemRect(item).center();
        }
        click(list, at, Qt::RightButton);
        // The guard opens the menu once the press is over.
        QCoreApplication::processEvents();
    }

    // A press and release at a point of the list's rows.
    static void click(QTreeWidget* list, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
    }

    // Windows that closed are deleted once the deferred deletes run.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // A close as by the close box.
    static void closeAndSettle(QWidget* w)
    {
        w->close();
        settle();
    }

    SendRecorder rec;
    FakeTickClock clock;
    std::vector<QList<QByteArray>> menus;
    int menuAnswer = -1;
    std::vector<QByteArray> renamedFrom;
    std::optional<QByteArray> renameAnswer;
};

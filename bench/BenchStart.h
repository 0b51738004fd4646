#pragma once

// What the window benchmarks share: the program's state as at start-up, and
// a watch for a window's first paint.

#include "app/ui/Pictures.h"
#include "panels/ParameterModuleState.h"
#include "params/NamingTables.h"
#include "protocol/A____A.h"
#include "protocol/TARQ_Code_Module.h"

#include <QEvent>
#include <QObject>

#include <memory>

namespace BenchStart {

// Notes the first paint of the window's content.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// A fresh start: tables filled, every picture read from its file again, and
// a user bank of initial presets and drum beats.
inline void startUp()
{
    A____A::resetAll();
    A____A::QHEAD = QByteArray::fromHex("F00001370301");
    for (int k = 0; k <= 10; ++k)
        ParameterModule::Kn_Col[size_t(k)] = 68 * k + 9;
    Pictures::resetAll();
    Pictures::LoadKnob();
    Pictures::LoadLeds();
    Tarq_Functions_3::Fill_Labels_3();
    for (int s = 0; s < 200; ++s) {
        auto p = std::make_shared<VexoraTar_Prog>();
        p->Data = TARQ_Code_Module::PackTarq(QByteArray(64, '\0'));
        p->Name = "Initial Preset";
        A____A::TARQ_PRG[s] = p;
        auto d = std::make_shared<VexoraTar_Seq>();
        d->Data = TARQ_Code_Module::PackTarq(QByteArray(44, '\0'));
        d->Name = "Initial Seq";
        A____A::TARQ_SEQ[s] = d;
    }
    A____A::TARQ_PED = std::make_shared<VexoraTar_Prog>();
    A____A::TARQ_SED = std::make_shared<VexoraTar_Seq>();
}

} // namespace BenchStart

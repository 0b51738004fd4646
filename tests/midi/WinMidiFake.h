#pragma once

// A scripted Windows MIDI device layer: the test sets the device lists, which
// devices refuse to open, plays messages into open inputs and reads what the
// outputs were sent.

#include "platform/WinMidiLayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>

#include <map>
#include <memory>
#include <vector>

class WinMidiFake : public WinMidiLayer {
public:
    struct Sent {
        int device;
        QByteArray bytes;
    };
    struct State {
        QList<QByteArray> ins, outs;
        QSet<int> failIn, failOut;
        std::map<int, Deliver> openIns; // device -> its delivery
        std::map<int, int> openOuts;    // device -> open count
        std::vector<Sent> sent;
        int opens = 0;
    };

    QList<QByteArray> inputNames() override { return s->ins; }
    QList<QByteArray> outputNames() override { return s->outs; }

    std::unique_ptr<WinMidiInPort> openInput(int id, int, Deliver deliver) override
    {
        ++s->opens;
        if (id < 0 || id >= s->ins.size() || s->failIn.contains(id))
            return nullptr;
        s->openIns[id] = std::move(deliver);
        return std::make_unique<In>(s, id);
    }
    std::unique_ptr<WinMidiOutPort> openOutput(int id) override
    {
        ++s->opens;
        if (id < 0 || id >= s->outs.size() || s->failOut.contains(id))
            return nullptr;
        ++s->openOuts[id];
        return std::make_unique<Out>(s, id);
    }

    bool inputOpen(int id) const { return s->openIns.count(id) > 0; }
    bool outputOpen(int id) const { return s->openOuts.count(id) > 0; }
    // Plays a message into an open input, as the device layer does: on the GUI thread.
    void play(int id, const QByteArray& msg)
    {
        auto it = s->openIns.find(id);
        if (it != s->openIns.end()) {
            const Deliver d = it->second;
            d(msg);
        }
    }

    std::shared_ptr<State> s = std::make_shared<State>();

private:
    struct In : WinMidiInPort {
        In(std::shared_ptr<State> st, int id) : s(std::move(st)), id(id) {}
        ~In() override { s->openIns.erase(id); }
        std::shared_ptr<State> s;
        int id;
    };
    struct Out : WinMidiOutPort {
        Out(std::shared_ptr<State> st, int id) : s(std::move(st)), id(id) {}
        ~Out() override
        {
            if (--s->openOuts[id] == 0)
                s->openOuts.erase(id);
        }
        bool send(const QByteArray& bytes) override
        {
            s->sent.push_back({id, bytes});
            return true;
        }
        std::shared_ptr<State> s;
        int id;
    };
};

// Runs the event loop until the condition holds or the time is up.
template <typename Pred>
bool spinUntil(Pred pred, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

#pragma once

// What the receive entry points share: the steps they play (the user's Start
// or Retry and Cancel, time passing on the fake clock, blocks from the unit's
// port), the slot requests, the records they compare and what a block did.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace FuzzReceive {

// Input: one byte for the pause setting, then steps, each an action byte and
// a block led by its length (255: the rest of the input). The block goes to
// the receive filter after the action.
struct Step {
    enum Action { Wait, Start, Reopen };
    Action action = Wait;
    int waitMs = 0; // for Wait: the clock moves on by this much
    QByteArray block;
};

inline constexpr uint8_t StartByte = 0xFF;
inline constexpr uint8_t ReopenByte = 0xFE; // Cancel, then the menu command again
inline constexpr int MsPerWaitUnit = 10;

std::vector<Step> steps(const uint8_t* data, size_t size);

// The inverse, for the seed writer.
QByteArray encode(uint8_t pause, const std::vector<Step>& steps);

// A stored record as the checks compare it: data and name, still shared with
// the store, so comparing what nothing touched costs little.
struct Record {
    QByteArray data, name;
    bool operator==(const Record& o) const
    {
        return same(data, o.data) && same(name, o.name);
    }
    static bool same(const QByteArray& a, const QByteArray& b)
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }
};

template <typename Rec>
Record recordOf(const std::shared_ptr<Rec>& r)
{
    return r ? Record{r->Data, r->Name} : Record{};
}

// A slot request: type 5 preset, 6 drum beat (0: none).
struct Request {
    int type = 0;
    int slot = 0;
    bool operator==(const Request&) const = default;
};

// The preset and drum-beat records a receive fills.
struct Bank {
    std::vector<Record> presets;
    std::vector<Record> drums;
};

// What one block from the unit's port did to the receive.
struct Block {
    enum Outcome {
        Idle,    // no receive was running
        Ignored, // a receive was running and did not take it
        Answer,  // it answered the request out
    };
    Outcome outcome = Idle;
    bool late = false;  // Idle: within LateMs of a close that left a request unanswered
    Request answered;   // Answer: the request it answered
    bool ended = false; // Answer: the receive ended with it
};

} // namespace FuzzReceive

#pragma once

// Cuts a stream of MIDI bytes into whole messages, by MIDI's rules:
// - a real-time byte (F8-FF) is a message of its own at once, wherever it
//   stands, and leaves a SysEx being received intact; active sense (FE) is
//   left out;
// - a status byte (80-EF, F0-F6) ends an unfinished SysEx, which is dropped;
// - channel and common messages are complete at their length (running status
//   is followed); a SysEx runs from F0 to F7;
// - a SysEx longer than kLongestSysex is dropped whole: nothing of it is handed on.
// No allocation after construction, so it can run on a real-time thread.

#include <cstddef>
#include <cstdint>
#include <memory>

class MidiStreamParser {
public:
    static constexpr size_t kLongestSysex = 64 * 1024;
    using Emit = void (*)(void* context, const unsigned char* message, uint32_t size);

    MidiStreamParser();
    MidiStreamParser(const MidiStreamParser&) = delete;
    MidiStreamParser& operator=(const MidiStreamParser&) = delete;

    // Hands each message completed by these bytes to emit, in order.
    void feed(const unsigned char* bytes, size_t size, Emit emit, void* context);
    // Forgets any message in progress.
    void reset();

private:
    enum class Mode { Idle, Sysex, SkipSysex, Message };

    std::unique_ptr<unsigned char[]> m_sysex;
    size_t m_sysexSize = 0;
    Mode m_mode = Mode::Idle;
    unsigned char m_message[3] = {};
    int m_have = 0;
    int m_need = 0;
    unsigned char m_running = 0; // channel status for running status, 0 = none
};

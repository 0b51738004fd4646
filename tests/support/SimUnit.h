#pragma once

// A simulated generation-3 unit on the JACK server: it keeps a user bank, the
// two edit buffers and the system settings, answers requests with dumps,
// acknowledges stores, and records everything it hears. Tests can make it drop,
// delay or corrupt its answers.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class JackMidiClient;

class SimUnit {
public:
    struct Traffic {
        std::chrono::steady_clock::time_point at;
        bool fromUnit; // false: received by the unit
        QByteArray bytes;
    };

    enum class Fault { None, DropAnswers, CorruptAnswers };

    SimUnit();
    ~SimUnit();
    SimUnit(const SimUnit&) = delete;
    SimUnit& operator=(const SimUnit&) = delete;

    bool ok() const { return m_ok; }
    // Full JACK names of the unit's ports, for the editor to connect to.
    QString inputPortName() const { return m_inName; }
    QString outputPortName() const { return m_outName; }

    // Bank and buffers (packed forms); safe to call from the test thread.
    void setPreset(int slot, const QByteArray& packed74);
    void setDrum(int slot, const QByteArray& packed51);
    QByteArray preset(int slot) const;
    QByteArray drum(int slot) const;
    void setEditPreset(const QByteArray& packed74);
    void setEditDrum(const QByteArray& packed51);
    void setSystem(const QByteArray& packed53);
    QByteArray editPreset() const;
    QByteArray editDrum() const;
    QByteArray system() const;
    // Unpacked current values of the edit buffers and system settings (after
    // parameter changes).
    QByteArray editPresetValues() const;
    QByteArray editDrumValues() const;
    QByteArray systemValues() const;
    int selectedPreset() const;
    int selectedDrum() const;

    // The drum machine: controller 83 value 127 starts it while system
    // parameter 45 is 46 (FA, then 24 clocks a quarter note at the edit drum
    // beat's tempo) and stops it while that parameter is 47 (FC).
    bool drumMachineRunning() const;

    // The unit's generation, switchable at run time. As generation 2 it
    // answers only messages with the generation-2 header (one-byte slots
    // 0-99; no identity reply) and only records generation-3 messages.
    void setGeneration(int generation);
    int generation() const;
    void setV2Preset(int slot, const QByteArray& packed74);
    void setV2Drum(int slot, const QByteArray& packed51);
    QByteArray v2Preset(int slot) const;
    QByteArray v2Drum(int slot) const;
    // Generation-2 parameter changes heard: (area, parameter, value).
    std::vector<std::array<int, 3>> v2Changes() const;

    // A unit that keeps its edit buffers on a store: the slot select before a
    // store (08, 09) and the store itself (02, 03) leave them as they are, so
    // it goes on playing what it played before. Off by default.
    void setKeepEditOnStore(bool keep);

    void setFault(Fault f);
    void setAnswerDelay(std::chrono::milliseconds d);
    // One-off faults of the transfers: the next n answers are lost; the next
    // answer goes out twice; the next answer comes `d` late.
    void dropNextAnswers(int n);
    void doubleNextAnswer();
    void delayNextAnswer(std::chrono::milliseconds d);
    // Every JACK event the unit heard (a long message comes in slices, which
    // the unit joins into one message), with its time and size.
    struct Slice {
        std::chrono::steady_clock::time_point at;
        int size;
    };
    std::vector<Slice> slices() const;
    // Drops the answers to one request type only (e.g. 0x0C); -1 answers all.
    void dropAnswersTo(int requestType);

    // Sends raw bytes from the unit (clock, unsolicited dumps).
    void sendRaw(const QByteArray& bytes);
    // What the unit's drum machine sends while it runs: start, clocks, stop.
    void sendStart() { sendRaw(QByteArray(1, char(0xFA))); }
    void sendClocks(int n)
    {
        for (int i = 0; i < n; ++i)
            sendRaw(QByteArray(1, char(0xF8)));
    }
    void sendStop() { sendRaw(QByteArray(1, char(0xFC))); }

    std::vector<Traffic> traffic() const;
    std::vector<QByteArray> received() const;
    void clearTraffic();
    // Waits until the unit has received at least n messages; false on timeout.
    bool waitReceived(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // Waits until nothing has been heard or sent for `quiet`; false on timeout.
    bool waitQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // Waits until both of the unit's ports are connected and the server runs
    // with the connections, so what either side sends now arrives.
    bool waitLinked() const;

    // Waits until the traffic has come to rest: rounds of carrying what is on
    // its way across the server, the unit answering all it has, and pumpGui
    // letting the other side take in what arrived, until a round adds nothing.
    bool waitSettled(const std::function<void()>& pumpGui = [] { QCoreApplication::processEvents(); }) const;

    static QByteArray identityReply();

private:
    void onMessage(const QByteArray& msg);
    QByteArray answerGen2(const QByteArray& msg);
    void answer(const QByteArray& msg);
    void worker();
    void clockLoop();
    void setDrumMachine(bool run);

    bool m_ok = false;
    QString m_inName, m_outName;
    std::unique_ptr<JackMidiClient> m_jack;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::array<QByteArray, 200> m_presets;
    std::array<QByteArray, 200> m_drums;
    QByteArray m_editPreset, m_editDrum, m_system;
    int m_selPreset = 0, m_selDrum = 0;
    bool m_keepEdit = false;
    Fault m_fault = Fault::None;
    int m_dropType = -1;
    std::chrono::milliseconds m_delay{0};
    int m_dropNext = 0;
    int m_generation = 3;
    std::array<QByteArray, 100> m_v2Presets;
    std::array<QByteArray, 100> m_v2Drums;
    QByteArray m_v2EditPreset, m_v2EditDrum;
    std::vector<std::array<int, 3>> m_v2Changes;
    bool m_doubleNext = false;
    std::chrono::milliseconds m_lateNext{0};
    QByteArray m_partial; // a message still coming in slices (JACK thread only)
    std::vector<Slice> m_slices;
    std::vector<Traffic> m_traffic;
    std::deque<QByteArray> m_queue;
    bool m_stop = false;
    bool m_answering = false;
    std::thread m_thread;
    bool m_drumRun = false;
    std::thread m_clockThread;
};

#pragma once

// A word for the main window's status line from code that may run before the
// window exists (start-up): it waits, and the window shows it when it opens.
// A word said while the program quits would go to a window already closed:
// it is kept in the preferences folder and shown at the next start instead.

#include <QByteArray>

namespace StatusNotice {

inline constexpr const char* NextStartFileName = "vx3senote.txt";

// On the status line now, or as soon as the main window registers; while
// quitting, at the next start, whatever saves follow (a kept copy stays kept).
void show(const QByteArray& text);
// At the next start only, whether quitting or not: one line a notice, after
// any said before it (a full file takes no more, and a notice already there
// is not said twice). One kept while a SavesRound runs is a failure of those
// saves: it stays only while each later round keeps it again.
void keepForNextStart(const QByteArray& text);

// A round of everything a quit writes (App::saveAll), while it lives. Each
// round writes the same files again, so a failure an earlier round kept for
// the next start holds only if this round keeps it again: at its end, the
// earlier rounds' lines it did not keep leave the file. Lines kept by
// anything else stay, and so does all of it when the program dies within a
// round.
class SavesRound {
public:
    SavesRound();
    ~SavesRound();
    SavesRound(const SavesRound&) = delete;
    SavesRound& operator=(const SavesRound&) = delete;
};

// The text still waiting for the window, handed over once.
QByteArray takePending();
// Start-up: what the last run said while it quit waits for the window (and
// the file that kept it is gone).
void restoreFromLastRun();

} // namespace StatusNotice

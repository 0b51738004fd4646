#pragma once

// Takes one entry of the playlist file apart by its structure: "<List" k,
// two name blocks (the first one counts), "<Prst" preset "Prst>", "<Drum"
// drum beat "Drum>", "List>" k.
//
// A name runs to its first "Name>". A preset or drum beat that starts with F0
// is read as a message first: it runs to its first F7, since seven-bit data
// holds none, so its data may hold any tag text. A field that is not a
// message, or whose message does not fit the rest of the entry, runs to the
// first tag text that can follow it ("Prst><Drum", "Drum>List>" k). Where the
// close tag has entry k + 1's open tag right after it, the entry ends there
// at the latest: a field without its F7 never takes one from a later entry.

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

class PlaylistEntryParser {
public:
    struct Entry {
        QByteArray name;
        QByteArray preset;
        QByteArray drum;
        qsizetype end = 0; // just after the entry's last byte
    };

    // The bytes must outlive the parser; no entry reaches past their end.
    explicit PlaylistEntryParser(QByteArrayView bytes);

    // Entry k standing at p; nothing when the bytes there do not keep to the
    // structure. Entries are best asked for at growing positions.
    std::optional<Entry> parse(qsizetype p, int k);

private:
    struct Bounds {
        QByteArray close;           // "Drum>List>" k
        qsizetype firstClose = -1;  // the first close tag from the preset on
        qsizetype entryEnd = -1;    // the first close tag with entry k + 1 after it
    };
    struct Drum {
        qsizetype start;
        qsizetype end;
    };
    std::optional<Drum> drumFrom(qsizetype start, const Bounds& bounds, bool searchOn);
    // The first F7 from `from` on, when it lies within the entry.
    qsizetype msgEnd(qsizetype from, const Bounds& bounds);
    qsizetype firstMsgEnd(qsizetype from);

    QByteArrayView m_s;
    // Two stretches known to hold no F7 up to `at`: one parse looks ahead to
    // a far F7 and back again, so neither stretch is scanned twice.
    struct Known {
        qsizetype from = -1;
        qsizetype at = -1;
        quint64 used = 0;
    };
    std::array<Known, 2> m_known;
    quint64 m_clock = 0;
};

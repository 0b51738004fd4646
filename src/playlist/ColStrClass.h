#pragma once

// The playlist's entries: parallel lists of preset messages (P), names (N) and
// drum-beat messages (D), Count entries at indices 0..Count-1. Indices are
// 0-based; an operation with an index outside the list changes nothing.

#include <QByteArray>
#include <QList>

class ColStrClass {
public:
    // Room for entries 0..5000.
    static constexpr int Capacity = 5001;

    QList<QByteArray> P;
    QList<QByteArray> N;
    QList<QByteArray> D;
    qint64 Count = 0;

    // Appends an entry; false (nothing added) when the store is full. The
    // name is made safe for the file first (SafeName).
    bool Add(const QByteArray& preset, const QByteArray& drum, const QByteArray& name);
    // Adds exactly what a file held (the reader): no change to the name.
    bool AddAsRead(const QByteArray& preset, const QByteArray& drum, const QByteArray& name);
    void Remove();
    void Up(qint64 i);
    void Down(qint64 i);
    void RemoveItem(qint64 i);
    void Rename(qint64 i, const QByteArray& name);

    // The file cannot escape names: the '<' or '>' of any tag text in a name
    // ("<List", "Name>", "<Prst" ...) becomes a blank, so that the file reads
    // back as written. Other names are kept byte for byte.
    static QByteArray SafeName(const QByteArray& name);

private:
    bool has(qint64 i) const { return i >= 0 && i < Count; }
    void swap(qint64 a, qint64 b);
};

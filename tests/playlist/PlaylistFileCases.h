#pragma once

// Building blocks of the playlist file tests: captured-like messages, one
// entry's file form written by hand, and the reader as it searched before
// (the first tags of each block, from the file's start).

#include "playlist/ColStrClass.h"
#include "playlist/PlaylistFile.h"

#include "protocol/TARQ_Code_Module.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace PlaylistFileCases {

// An 82-byte preset edit-buffer message.
inline QByteArray presetMsg(int seed)
{
    QByteArray v(64, '\0');
    for (int i = 0; i < 64; ++i)
        v[i] = char((seed * 7 + i * 3) & 0x7F);
    return QByteArray::fromHex("F000013703010B") + TARQ_Code_Module::PackTarq(v) + char(0xF7);
}

// A 59-byte drum-beat edit-buffer message.
inline QByteArray drumMsg(int seed)
{
    QByteArray v(44, '\0');
    for (int i = 0; i < 44; ++i)
        v[i] = char((seed * 5 + i) & 0x7F);
    return QByteArray::fromHex("F000013703010D") + TARQ_Code_Module::PackTarq(v) + char(0xF7);
}

inline QByteArray entry(int k, const QByteArray& name, const QByteArray& p, const QByteArray& d)
{
    const QByteArray n = QByteArray::number(k).rightJustified(4, '0');
    return "<List" + n + "<Name" + name + "Name>" + "<Name" + name + "Name>" + "<Prst" + p + "Prst>" + "<Drum" + d
        + "Drum>" + "List>" + n;
}

// The reader searching for every tag from the file's start, as it did
// before it read entries by their structure.
inline ColStrClass referenceRead(const QByteArray& content)
{
    using PlaylistFile::GET_DATA_FROM_FILE;
    ColStrClass col;
    for (int i = 0; i <= 5000; ++i) {
        const QByteArray n = QByteArray::number(i).rightJustified(4, '0');
        const QByteArray block = GET_DATA_FROM_FILE("<List" + n, "List>" + n, content);
        if (block.isEmpty())
            break;
        col.AddAsRead(GET_DATA_FROM_FILE("<Prst", "Prst>", block), GET_DATA_FROM_FILE("<Drum", "Drum>", block),
                      GET_DATA_FROM_FILE("<Name", "Name>", block));
    }
    return col;
}

inline void expectSame(const ColStrClass& a, const ColStrClass& b)
{
    ASSERT_EQ(a.Count, b.Count);
    for (qint64 k = 0; k < a.Count; ++k) {
        EXPECT_EQ(a.P[k], b.P[k]) << k;
        EXPECT_EQ(a.D[k], b.D[k]) << k;
        EXPECT_EQ(a.N[k], b.N[k]) << k;
    }
}

} // namespace PlaylistFileCases

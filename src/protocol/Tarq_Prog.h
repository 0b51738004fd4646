#pragma once

#include <QByteArray>
#include <memory>

// One library entry: a preset together with its drum beat.
struct Tarq_Prog {
    QByteArray Data;   // packed preset, 74 bytes
    QByteArray Name;
    QByteArray DataDr; // packed drum beat, 51 bytes
    QByteArray NameDr;
    int LK = 0;
    int Cat = 0; // library category 0..31
};

using Tarq_ProgPtr = std::shared_ptr<Tarq_Prog>;

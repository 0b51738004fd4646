#pragma once

// Display names of the 40 drum sounds, made when the drum kit window opens.

#include "protocol/A____A.h"

#include <QByteArray>

class SampleMapClass {
public:
    A____A::Arr<QByteArray, 100> SampleName;

    void Initialize();
    // What a list shows for a sound: its name, empty for 40..100 as the
    // table has it, and the number itself past the table.
    QByteArray shownName(int sound) const;
};

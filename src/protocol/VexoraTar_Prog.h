#pragma once

#include <QByteArray>
#include <memory>

// One preset as held in the user-bank mirror, the edit-buffer copy and the clipboard.
struct VexoraTar_Prog {
    QByteArray Data; // packed preset, 74 bytes
    QByteArray Name;
    bool NX = false;
    int LK = 0;
    int Cat = 0;
};

using VexoraTar_ProgPtr = std::shared_ptr<VexoraTar_Prog>;

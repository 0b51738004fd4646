#pragma once

#include <QByteArray>
#include <memory>

// One drum beat: bank mirror, edit-buffer copy, clipboard and the converter's arrays.
struct VexoraTar_Seq {
    QByteArray Data; // packed drum beat, 51 bytes
    QByteArray Name;
    bool NX = false;
};

using VexoraTar_SeqPtr = std::shared_ptr<VexoraTar_Seq>;

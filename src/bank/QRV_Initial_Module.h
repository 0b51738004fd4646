#pragma once

#include "protocol/VexoraTar_Prog.h"
#include "protocol/VexoraTar_Seq.h"

namespace QRV_Initial_Module {

// A new all-zero preset (74 packed bytes) named "Initial Preset".
VexoraTar_ProgPtr Initial_PST();
// A new all-zero drum beat (51 packed bytes) named "Initial Seq".
VexoraTar_SeqPtr Initial_SEQ();

} // namespace QRV_Initial_Module

namespace QRV_Initial_Module {

// The default library category names, written only where a name is empty.
void InitCat();

} // namespace QRV_Initial_Module

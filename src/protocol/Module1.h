#pragma once

#include "protocol/VexoraTar_Prog.h"

namespace Module1 {
// Puts a fresh copy of src into the preset clipboard; earlier holders of the
// clipboard record keep theirs unchanged.
void copy_program_from(const VexoraTar_Prog& src);
}

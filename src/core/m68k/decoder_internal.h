// Shared between the decoder's files; not part of the public interface.
#pragma once

#include "core/m68k/decoder.h"

// Fills the cycle fields of an instruction whose op, size and operand modes are decoded.
void m68k_assign_cycles(M68kInstr* in);

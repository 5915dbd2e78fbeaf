// Decoding the assembled images with the interpreter core's decoder and cycle table, and
// writing an instruction the way the reconstructed sources' assertions quote it.
#pragma once

#include <cstdint>
#include <string>

#include "common/rom_image.h"
#include "core/m68k/decoder.h"

namespace tools {

// Decodes the instruction at address from the images (bytes outside them read $FF).
void decode_at(const RomImages& images, uint32_t address, M68kInstr& out);

// True when every byte of the instruction at address was placed by a source.
bool instruction_placed(const RomImages& images, const M68kInstr& in);

// Upper-case Motorola syntax: "ORI.B #$F9,$10(A6)", "BEQ.W $0011F4", "MOVEQ #-1,D7",
// "MOVEM.L D0-D2/A4,-(A7)". Immediates are unsigned hexadecimal, quick values decimal,
// displacements signed hexadecimal, absolute addresses "$1372.W" / "$10418A.L".
std::string format_instruction(const M68kInstr& in);

// The form in which two instruction texts are compared: upper case, one blank after the
// mnemonic and none elsewhere, and every number written as its signed decimal value ("#$0F"
// and "#15" compare equal).
std::string normalize_instruction_text(const std::string& text);

// Name of a condition code 0-15 ("T", "F", "HI", ... "LE").
const char* condition_name(unsigned cond);

}  // namespace tools

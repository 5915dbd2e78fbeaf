// The C++ text of an instruction's operands, shared by the instruction groups: operand sizes,
// memory accesses, effective addresses, conditions, and reading and writing an operand.
#pragma once

#include <cstdint>
#include <string>

#include "core/m68k/decoder.h"
#include "emit_context.h"

namespace tools {

// "8", "16" or "32": the width a size names, as the runtime's templates take it.
std::string bits_text(uint8_t size);
uint32_t mask_of(uint8_t size);
bool is_memory(uint8_t mode);

// The opening of a memory access call, up to its address: "tr_read16(<counters>, ". The accessors
// take the routine's counters with the batch added, which they store only in front of a device
// access, so the batch runs on past the access.
std::string read_call(const EmitContext& emit, uint8_t size);
std::string write_call(const EmitContext& emit, uint8_t size);

// The condition of Bcc, DBcc and Scc on the routine's flags.
std::string condition_text(unsigned condition);

// The address of a memory operand, into a temporary when it is computed; postincrement and
// predecrement change the register here, once, as the processor does.
std::string operand_address(EmitContext& emit, const M68kOperand& operand, uint8_t size);
// Reads memory at a computed address into a temporary.
std::string read_at(EmitContext& emit, const std::string& address, uint8_t size);
void write_at(EmitContext& emit, const std::string& address, uint8_t size, const std::string& value);

// The value of a source operand, zero-extended from its size.
std::string read_operand(EmitContext& emit, const M68kOperand& operand, uint8_t size);
// Writes a result to a data register or memory (address registers are written by their own
// instructions). For memory, `address` is the one computed earlier (read-modify-write) or empty.
void write_operand(EmitContext& emit, const M68kOperand& operand, uint8_t size, const std::string& value,
                   std::string address = std::string());

// A read-modify-write operand: its address (empty for registers) and current value.
struct ModifiedOperand {
    std::string address;
    std::string value;
};
ModifiedOperand read_modified_operand(EmitContext& emit, const M68kOperand& operand, uint8_t size);

// The cycles an override of the routine list adds to an instruction's table cost (0 for most).
int cycle_delta(const EmitContext& emit, const M68kInstr& in);
// The address of the instruction after `in`.
uint32_t next_pc(const M68kInstr& in);

}  // namespace tools

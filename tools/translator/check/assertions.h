// The assertions written beside the reconstructed sources, as lines starting with "|@" (a
// comment to the assembler):
//
//   |@ words <addr> <word> ...                 the instruction words at addr, in hexadecimal
//   |@ cycles <addr> <n> [t|n|x|c<count>]      the instruction at addr costs n on that path
//   |@ decode <addr> "<instruction>" [<n>]     the words at addr decode to that instruction
//   |@ inside <addr> <start>                   addr lies inside the instruction at start
//   |@ path <from> [<outcome> ...] to <end|exit> = <cycles> [<instructions>]
//   |@ chosen <addr> <count> [bits <mask>] [ignored] : <why>
//                                              count bytes from addr were chosen by us, not
//                                              known from the code; "bits": only the bits of
//                                              the hexadecimal mask in each (the others are
//                                              known); "ignored": the processor never uses
//                                              their value (operand bits it ignores)
//
// Outcomes, one per instruction whose cost depends on the path, in execution order: t (branch
// taken, DBcc loops, Scc true), n (not taken, DBcc condition true, Scc false), x (DBcc counter
// expired), c<count> (the count register of a shift). A path follows BRA and JMP to a fixed
// address and ends at <end> or, with "exit", after the instruction that leaves the routine.
// A '|' after the assertion starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

enum class AssertionKind { words, cycles, decode, inside, path, chosen };

struct Assertion {
    AssertionKind kind;
    std::string file;
    int line;
    uint32_t address;
    std::vector<uint32_t> words;        // words
    std::vector<std::string> outcomes;  // cycles (one at most), path
    int cycles = -1;                    // cycles, decode (optional), path
    int instructions = -1;              // path (optional)
    std::string text;                   // decode
    uint32_t other = 0;                 // inside: start; path: end; chosen: byte count
    bool to_exit = false;               // path
    bool ignored = false;               // chosen: the value is never used
    uint8_t bits = 0xFF;                // chosen: the bits of each byte that were chosen
};

// Reads the assertions of one source file; false after printing every malformed one.
bool parse_assertions(const std::string& path, std::vector<Assertion>& out);

}  // namespace tools

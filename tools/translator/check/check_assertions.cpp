/*
 * Holds the placed labels and the parsed assertions against the ROM images. check_assertions sends
 * each assertion to the check for its kind, together with a Failure that prints the message and
 * marks that assertion as failed. The checks for cycles, decode and path get their costs from
 * cost_on_path, so outcomes and cycle overrides mean the same in all three. check_path goes
 * furthest: it follows the code from instruction to instruction, using up the listed outcomes as
 * it goes. check_labels works apart from the assertions and needs just the images.
 */
#include "check_assertions.h"

#include <cstdio>

#include "common/code_reader.h"
#include "common/text_util.h"

namespace tools {

namespace {

// Reports under the assertion's own file and line. It holds references, so it must not outlive the
// loop pass in check_assertions that made it; through the reference, the const call operator can
// still clear ok. It returns void, which lets a check write "return fail(...)" to stop at its
// first mismatch.
struct Failure {
    const Assertion& a;
    bool& ok;
    void operator()(const std::string& message) const {
        std::fprintf(stderr, "error: %s:%d: %s\n", a.file.c_str(), a.line, message.c_str());
        ok = false;
    }
};

// Which outcome an instruction needs on a path: 0 none, 'b' branch, 'd' DBcc, 's' Scc, 'c' count.
char outcome_kind(const M68kInstr& in) {
    // cost_on_path and check_path both ask this function, so they agree on which instructions use
    // up an outcome.
    switch (in.timing) {
    case M68K_TIME_BRANCH: return 'b';
    case M68K_TIME_DBCC: return 'd';
    case M68K_TIME_SCC: return 's';
    case M68K_TIME_SHIFT_REG: return 'c';
    default: return 0;
    }
}

// The cost of an instruction on the path that `outcome` names; -1 with a message when the
// outcome does not fit the instruction.
int cost_on_path(const M68kInstr& in, const std::string& outcome, const OverrideMap& overrides,
                 std::string& message) {
    char kind = outcome_kind(in);
    bool taken = false, expired = false;
    uint32_t count = 0;
    // An outcome that can have no effect is an error, so a misplaced one in an assertion does not
    // pass unnoticed.
    if (kind == 0 && !outcome.empty()) {
        message = "the instruction at " + hex6(in.pc) + " (" + format_instruction(in) +
                  ") has one cost on every path";
        return -1;
    }
    if (kind != 0) {
        if (outcome.empty()) {
            message = "the instruction at " + hex6(in.pc) + " (" + format_instruction(in) +
                      ") needs an outcome";
            return -1;
        }
        // For a count the first letter is enough, because is_outcome has already required a
        // decimal number after it. "x" fits DBcc alone; branches and Scc take "t" or "n".
        bool fits = kind == 'c' ? outcome[0] == 'c'
                    : kind == 'd' ? (outcome == "t" || outcome == "n" || outcome == "x")
                                  : (outcome == "t" || outcome == "n");
        if (!fits) {
            message = "outcome '" + outcome + "' does not fit the instruction at " + hex6(in.pc) +
                      " (" + format_instruction(in) + ")";
            return -1;
        }
        // "n" leaves both flags false.
        taken = outcome == "t";
        expired = outcome == "x";
        if (kind == 'c') count = static_cast<uint32_t>(std::stoul(outcome.substr(1)));
    }
    int cycles = m68k_cycles_for_path(&in, taken, expired, count);
    auto o = overrides.find(in.pc);
    // The override replaces the instruction's base count, and the part that depends on the path is
    // kept. With a base of 10, a path cost of 12 and an override of 14, the result is 12 + 14 - 10
    // = 16.
    if (o != overrides.end()) cycles += o->second - in.cycles;
    return cycles;
}

// A chosen byte must be one that a source places: marking unplaced bytes says nothing.
void check_chosen(const RomImages& images, const Assertion& a, const Failure& fail) {
    for (uint32_t i = 0; i < a.other; ++i) {
        if (!is_placed(images, a.address + i)) {
            fail("no source places the chosen byte at " + hex6(a.address + i));
            return;
        }
    }
}

// Word i lies at the address plus 2 * i, so three words at 1000 cover 1000, 1002 and 1004.
// Placement is tested before the value, so that an image word which no source supplied is reported
// as such and not as a wrong value.
void check_words(const RomImages& images, const Assertion& a, const Failure& fail) {
    for (size_t i = 0; i < a.words.size(); ++i) {
        uint32_t address = a.address + 2 * static_cast<uint32_t>(i);
        if (!is_placed(images, address) || !is_placed(images, address + 1)) {
            fail("no source places the word at " + hex6(address));
            return;
        }
        uint16_t word = image_word(images, address);
        if (word != a.words[i]) {
            fail("the word at " + hex6(address) + " is " + hex4(word) + ", not " + hex4(a.words[i]));
            return;
        }
    }
}

void check_cycles(const RomImages& images, const OverrideMap& overrides, const Assertion& a,
                  const Failure& fail) {
    M68kInstr in;
    decode_at(images, a.address, in);
    std::string message;
    // An assertion without an outcome passes an empty string, which cost_on_path accepts just for
    // instructions with a single cost.
    int cycles = cost_on_path(in, a.outcomes.empty() ? std::string() : a.outcomes[0], overrides, message);
    if (cycles < 0) return fail(message);
    if (cycles != a.cycles)
        fail(format_instruction(in) + " at " + hex6(a.address) + " costs " + std::to_string(cycles) +
             ", not " + std::to_string(a.cycles));
}

void check_decode(const RomImages& images, const OverrideMap& overrides, const Assertion& a,
                  const Failure& fail) {
    M68kInstr in;
    decode_at(images, a.address, in);
    if (!instruction_placed(images, in))
        return fail("no source places all words of the instruction at " + hex6(a.address));
    std::string text = format_instruction(in);
    // Both sides are normalised, so case, blanks and the choice between hexadecimal and decimal do
    // not matter.
    if (normalize_instruction_text(text) != normalize_instruction_text(a.text))
        return fail("the words at " + hex6(a.address) + " decode to \"" + text + "\", not \"" +
                    a.text + "\"");
    // The count is optional, and -1 means none was given. This form has no place for an outcome,
    // so a count on a branch, DBcc, Scc or shift by register fails with "needs an outcome"; those
    // need a cycles assertion.
    if (a.cycles >= 0) {
        std::string message;
        int cycles = cost_on_path(in, std::string(), overrides, message);
        if (cycles < 0) return fail(message);
        if (cycles != a.cycles)
            fail(text + " at " + hex6(a.address) + " costs " + std::to_string(cycles) + ", not " +
                 std::to_string(a.cycles));
    }
}

void check_inside(const RomImages& images, const Assertion& a, const Failure& fail) {
    M68kInstr in;
    decode_at(images, a.other, in);
    // Both bounds are strict. For a 4-byte instruction at 1000, the addresses 1001 to 1003 are
    // inside, while 1000 and 1004 are not.
    if (!(a.other < a.address && a.address < a.other + in.length))
        fail(hex6(a.address) + " is not inside " + format_instruction(in) + " at " + hex6(a.other) +
             " (" + std::to_string(in.length) + " bytes)");
}

// The fixed address a JMP goes to, when it has one.
bool fixed_jump_target(const M68kInstr& in, uint32_t& target) {
    // Succeeds for the modes whose address is known from the instruction words. A jump through a
    // register depends on values at run time, so it gives false and check_path treats it as
    // leaving the routine.
    if (in.flow != M68K_FLOW_JUMP_EA) return false;
    switch (in.src.mode) {
    case M68K_EA_ABS_W:
    case M68K_EA_ABS_L:
    case M68K_EA_PC_DISP: target = in.src.value; return true;
    default: return false;
    }
}

void check_path(const RomImages& images, const OverrideMap& overrides, const Assertion& a,
                const Failure& fail) {
    uint32_t pc = a.address;
    int cycles = 0, count = 0;
    size_t next_outcome = 0;
    // The limit ends a walk that would otherwise circle for ever, such as a BRA to itself that
    // never meets the end address.
    for (int step = 0; step < 100000; ++step) {
        M68kInstr in;
        decode_at(images, pc, in);
        // Tested at every step, because a jump or a fall-through can lead to bytes that no source
        // supplies.
        if (!instruction_placed(images, in)) return fail("the path runs into unplaced bytes at " + hex6(pc));
        std::string outcome;
        if (outcome_kind(in) != 0) {
            if (next_outcome >= a.outcomes.size())
                return fail("the path needs an outcome for " + format_instruction(in) + " at " + hex6(pc));
            // Outcomes are used up in execution order, so a loop that passes the same DBcc three
            // times needs three of them.
            outcome = a.outcomes[next_outcome++];
        }
        std::string message;
        int cost = cost_on_path(in, outcome, overrides, message);
        if (cost < 0) return fail(message);
        cycles += cost;
        ++count;
        uint32_t next = pc + in.length;
        bool leaves = false;
        uint32_t fixed;
        switch (in.flow) {
        case M68K_FLOW_BRANCH:
            // "n" and "x" both go on to the instruction that follows.
            if (outcome == "t") next = in.target;
            break;
        case M68K_FLOW_JUMP: next = in.target; break;
        case M68K_FLOW_JUMP_EA:
            if (fixed_jump_target(in, fixed)) next = fixed;
            else leaves = true;
            break;
        case M68K_FLOW_NEXT: break;
        // A flow not named above ends the path. The cost and count of the leaving instruction are
        // already added, so an "exit" path includes it.
        default: leaves = true; break;
        }
        if (leaves) {
            // Leaving is the right end just for an "exit" path; one with an end address has missed
            // it.
            if (!a.to_exit)
                return fail("the path leaves at " + hex6(pc) + " (" + format_instruction(in) +
                            ") before it reaches " + hex6(a.other));
            break;
        }
        pc = next;
        // Compared after the step, so the instruction at the end address is not counted. It also
        // lets a path from 1000 to 1000 measure one turn of a loop instead of ending at once with
        // nothing.
        if (!a.to_exit && pc == a.other) break;
        if (step == 99999) return fail("the path does not end");
    }
    // Unused outcomes mean that the code branches in fewer places than the assertion describes, so
    // this fails even if the cycles happen to agree.
    if (next_outcome != a.outcomes.size()) return fail("the path ends with outcomes left over");
    if (cycles != a.cycles)
        return fail("the path costs " + std::to_string(cycles) + " cycles, not " + std::to_string(a.cycles));
    if (a.instructions >= 0 && count != a.instructions)
        fail("the path runs " + std::to_string(count) + " instructions, not " + std::to_string(a.instructions));
}

}  // namespace

bool check_labels(const RomImages& images) {
    bool ok = true;
    for (const PlacedLabel& l : images.labels) {
        // Skips the three characters of "at_", so at_001372 must have the value 0x1372. substr
        // throws on a name shorter than that prefix.
        auto wanted = parse_hex(std::string_view(l.name).substr(3));
        if (!wanted) {
            std::fprintf(stderr, "error: %s: label %s does not name an address\n", l.source.c_str(),
                         l.name.c_str());
            ok = false;
        } else if (*wanted != l.value) {
            std::fprintf(stderr, "error: %s: label %s is at %s\n", l.source.c_str(), l.name.c_str(),
                         hex6(l.value).c_str());
            ok = false;
        }
    }
    return ok;
}

// all_hold is cleared on a failure and never set, so the caller must start it as true.
int check_assertions(const RomImages& images, const OverrideMap& overrides,
                     const std::vector<Assertion>& assertions, bool& all_hold) {
    int held = 0;
    for (const Assertion& a : assertions) {
        // Made anew for each assertion, so one failure does not spoil the count of those after it.
        bool ok = true;
        Failure fail{a, ok};
        switch (a.kind) {
        case AssertionKind::words: check_words(images, a, fail); break;
        case AssertionKind::cycles: check_cycles(images, overrides, a, fail); break;
        case AssertionKind::decode: check_decode(images, overrides, a, fail); break;
        case AssertionKind::inside: check_inside(images, a, fail); break;
        case AssertionKind::path: check_path(images, overrides, a, fail); break;
        case AssertionKind::chosen: check_chosen(images, a, fail); break;
        }
        if (ok) ++held;
        else all_hold = false;
    }
    return held;
}

}  // namespace tools

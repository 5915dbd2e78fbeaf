/*
 * Works out which 68000 instructions belong to a listed routine by walking its control flow. An
 * extent is fixed first, then a work queue seeded with the entries decodes each address and queues
 * its successors that stay inside. What the walk records in a RoutineCode is what the later
 * queries read, so find_routine_code must run before code_contains or instructions_reached. Both
 * walks share the same successor rules, so they agree on where paths stop.
 */
#include "routine_code.h"

#include <cstdio>
#include <deque>

#include "common/code_reader.h"
#include "common/text_util.h"

namespace tools {

// Needs at least one entry. Routines are told apart by pointer, so owners must have been built
// from the same ListedRoutine objects as the one passed in.
void default_extent(const RomImages& images, const ListedRoutine& listed, const EntryOwners& owners,
                    uint32_t& lo, uint32_t& hi) {
    lo = listed.entries[0];
    for (uint32_t e : listed.entries) lo = std::min(lo, e);
    // If lo itself is not placed, hi stays equal to lo and the extent is empty.
    hi = lo;
    while (is_placed(images, hi)) ++hi;
    // The map is ordered by address, so the first foreign entry found is the nearest one.
    for (auto it = owners.upper_bound(lo); it != owners.end() && it->first < hi; ++it) {
        if (it->second != &listed) {
            bool also_ours = false;
            for (uint32_t e : listed.entries) also_ours = also_ours || e == it->first;
            // An address both routines claim does not end the extent: with own entries $1000 and
            // $1020 and another routine's at $1020 and $1040, hi becomes $1040.
            if (!also_ours) {
                hi = it->first;
                break;
            }
        }
    }
}

bool code_contains(const RoutineCode& code, uint32_t address) {
    return (address & 1) == 0 && address >= code.lo && address < code.hi && code.instructions.count(address) != 0;
}

// On false, target is left unwritten, so callers must test the result first.
bool fixed_target(const M68kInstr& in, uint32_t& target) {
    if (in.flow != M68K_FLOW_JUMP_EA && in.flow != M68K_FLOW_CALL_EA) return false;
    switch (in.src.mode) {
    case M68K_EA_ABS_W:
    case M68K_EA_ABS_L:
    case M68K_EA_PC_DISP: target = in.src.value; return true;
    default: return false;
    }
}

bool left_to_interpreter(const M68kInstr& in) {
    return in.op == M68K_OP_STOP || in.op == M68K_OP_RESET;
}

// Calls yield nothing, so the code after a call joins the routine only if its return address is an
// entry or another path reaches it.
std::vector<uint32_t> successors(const M68kInstr& in) {
    std::vector<uint32_t> next;
    uint32_t fixed;
    switch (in.flow) {
    case M68K_FLOW_NEXT: next.push_back(in.pc + in.length); break;
    case M68K_FLOW_BRANCH:
        next.push_back(in.pc + in.length);
        next.push_back(in.target);
        break;
    case M68K_FLOW_JUMP: next.push_back(in.target); break;
    case M68K_FLOW_JUMP_EA:
        if (fixed_target(in, fixed)) next.push_back(fixed);
        break;
    default: break;
    }
    return next;
}

std::set<uint32_t> instructions_reached(const RoutineCode& code, uint32_t entry) {
    std::set<uint32_t> reached;
    std::deque<uint32_t> work{entry};
    while (!work.empty()) {
        uint32_t pc = work.front();
        work.pop_front();
        auto it = code.instructions.find(pc);
        // The failed insert is what ends loops; addresses outside the routine drop out because the
        // map lacks them. An unknown entry therefore gives an empty set.
        if (it == code.instructions.end() || !reached.insert(pc).second) continue;
        if (left_to_interpreter(it->second)) continue;
        for (uint32_t n : successors(it->second)) work.push_back(n);
    }
    return reached;
}

// A problem does not stop the walk, so one run reports them all. A duplicate entry or one outside
// the extent is printed and fails even with unfit given.
bool find_routine_code(const RomImages& images, const ListedRoutine& listed, const EntryOwners& owners,
                       RoutineCode& out, UnfitBytes* unfit) {
    out = RoutineCode{};
    out.listed = &listed;
    bool ok = true;
    auto problem = [&](const std::string& message) {
        std::fprintf(stderr, "error: %s:%d: routine %s: %s\n", listed.list_path.c_str(), listed.line,
                     listed.name.c_str(), message.c_str());
        ok = false;
    };
    if (listed.has_extent) {
        out.lo = listed.extent_lo;
        out.hi = listed.extent_hi;
    } else {
        default_extent(images, listed, owners, out.lo, out.hi);
    }
    auto inside = [&](uint32_t a) { return a >= out.lo && a < out.hi; };

    std::deque<uint32_t> work;
    for (uint32_t e : listed.entries) {
        if (!out.entries.insert(e).second) problem("entry " + hex6(e) + " is listed twice");
        if (!inside(e)) problem("entry " + hex6(e) + " lies outside its extent " + hex6(out.lo) + "-" + hex6(out.hi));
        else work.push_back(e);
    }
    while (!work.empty()) {
        uint32_t pc = work.front();
        work.pop_front();
        if (out.instructions.count(pc)) continue;
        M68kInstr in;
        decode_at(images, pc, in);
        if (!instruction_placed(images, in)) {
            if (!unfit) problem("its code runs into bytes at " + hex6(pc) + " that no source places");
            else if (out.entries.count(pc)) unfit->left_out.emplace_back(pc, "its instruction runs past the ROM's end");
            else unfit->cuts.emplace_back(pc, "the path runs past the ROM's end");
            continue;
        }
        // Recorded before the interpreter test below, so a STOP is in the map although no path
        // continues past it.
        out.instructions[pc] = in;
        // GNU as writes a DBcc to an absolute address of another section with a displacement of
        // 0 and no relocation; a branch into its own extension word is never the code meant. (A
        // user's ROM may hold one: that is what the code does, and it is translated as it runs.)
        bool relative = in.flow == M68K_FLOW_BRANCH || in.flow == M68K_FLOW_JUMP || in.flow == M68K_FLOW_CALL;
        if (relative && in.length == 4 && in.target == pc + 2 && !unfit)
            problem("the branch at " + hex6(pc) + " goes into its own displacement word; a DBcc to another "
                    "section's address assembles that way: write it with .word and a decode assertion");
        if (left_to_interpreter(in)) {
            if (out.entries.count(pc)) {
                std::string what = "is a " + format_instruction(in) + ", which only the interpreter runs";
                if (unfit) unfit->left_out.emplace_back(pc, what);
                else problem("entry " + hex6(pc) + " " + what);
            }
            continue;
        }
        for (uint32_t n : successors(in)) {
            if (!inside(n) || (n & 1)) continue;  // leaves the routine
            // Only backward or self branches need an entry: from $1010, a branch to $1008 does,
            // one to $1020 does not. The head is not queued from here, but another path may still
            // reach it.
            if (n <= pc && !out.entries.count(n) && (in.flow != M68K_FLOW_NEXT)) {
                if (unfit) unfit->loops_to_non_entries.emplace_back(pc, n);
                else problem("the branch at " + hex6(pc) + " goes back to " + hex6(n) +
                             ", which is not an entry; a loop head must be one");
                continue;
            }
            work.push_back(n);
        }
    }
    for (const CycleOverride& o : listed.overrides) {
        auto it = out.instructions.find(o.address);
        if (it == out.instructions.end()) {
            if (unfit) unfit->overrides_dropped.emplace_back(o.address, "no instruction of the routine is there");
            else problem("override at " + hex6(o.address) + ", which is no instruction of the routine");
            continue;
        }
        // Stored as a difference: an override of 12 on a table cost of 10 gives 2.
        out.cycle_deltas[o.address] = o.cycles - it->second.cycles;
    }
    // Erased only after the walk, which consults the full entry set to recognise loop heads and
    // entries.
    if (unfit)
        for (const auto& [entry, why] : unfit->left_out) out.entries.erase(entry);
    return ok;
}

}  // namespace tools

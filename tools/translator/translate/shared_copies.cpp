#include "shared_copies.h"

#include <algorithm>
#include <map>

#include "common/routine_list.h"
#include "common/text_util.h"

namespace tools {

namespace {

// Every address at which the emitted code of an instruction asks whether it stays inside the
// routine: the next instruction, a branch target, a fixed jump target.
std::vector<uint32_t> places_it_continues(const M68kInstr& in) {
    std::vector<uint32_t> places{in.pc + in.length, in.target};
    uint32_t target;
    if (fixed_target(in, target)) places.push_back(target);
    return places;
}

int cycle_delta(const RoutineCode& code, uint32_t address) {
    auto it = code.cycle_deltas.find(address);
    return it == code.cycle_deltas.end() ? 0 : it->second;
}

// Whether host's code runs exactly as copy's from copy's entries.
bool runs_as(const RoutineCode& host, const RoutineCode& copy) {
    for (const auto& [address, in] : copy.instructions) {
        if (!host.instructions.count(address)) return false;
        if (cycle_delta(host, address) != cycle_delta(copy, address)) return false;
        for (uint32_t place : places_it_continues(in))
            if (code_contains(host, place) != code_contains(copy, place)) return false;
    }
    return true;
}

}  // namespace

std::vector<int> share_copies(std::vector<RoutineCode>& codes) {
    std::vector<int> host_of(codes.size(), -1);
    std::vector<size_t> order;
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i].listed && translated_from_bytes(*codes[i].listed) && !codes[i].instructions.empty())
            order.push_back(i);
    // The largest first, so that a copy finds the widest code holding it; ties in list order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return codes[a].instructions.size() > codes[b].instructions.size(); });
    std::map<uint32_t, std::vector<size_t>> hosts_by_first;  // by each instruction they hold
    for (size_t i : order) {
        uint32_t first = codes[i].instructions.begin()->first;
        for (size_t h : hosts_by_first[first])
            if (runs_as(codes[h], codes[i])) {
                host_of[i] = static_cast<int>(h);
                break;
            }
        if (host_of[i] >= 0) continue;
        for (const auto& [address, in] : codes[i].instructions) hosts_by_first[address].push_back(i);
    }
    // The hosts' original entries decide nothing above; now they take the copies' entries.
    for (size_t i = 0; i < codes.size(); ++i)
        if (host_of[i] >= 0) {
            RoutineCode& host = codes[static_cast<size_t>(host_of[i])];
            if (host.own_entries.empty()) host.own_entries = host.entries;
            host.entries.insert(codes[i].entries.begin(), codes[i].entries.end());
        }
    return host_of;
}

std::string shared_code_name(const RoutineCode& host) { return "trc_" + host.listed->name; }

std::string emit_entry_check(const RoutineCode& code, const std::set<uint32_t>& entries, const RoutineCode& host) {
    std::string shared = shared_code_name(host);
    std::string out = "void " + shared + "();\n\n";
    out += "// Runs in " + shared + ", the code it shares with the routines whose code is part of it.\n";
    out += "void " + routine_function_name(*code.listed) + "() {\n";
    out += "    switch (cpu.m68k_regs[REG_PC]) {\n";
    for (uint32_t entry : entries) out += "    case " + u32_literal(entry) + ":\n";
    out += "        " + shared + "();\n        return;\n";
    out += "    default: fatal_bad_entry(cpu.m68k_regs[REG_PC]);\n    }\n}\n";
    return out;
}

}  // namespace tools

#include "state_flow.h"

namespace tools {

StatePlan plan_state(const std::map<uint32_t, InstructionEffects>& instructions, const std::set<uint32_t>& entries) {
    // What some path from an entry may have written on leaving each instruction.
    std::map<uint32_t, uint32_t> written_out;
    for (const auto& [pc, effects] : instructions) written_out[pc] = effects.written;
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [pc, effects] : instructions)
            for (uint32_t next : effects.successors) {
                uint32_t& out = written_out.at(next);
                uint32_t grown = out | written_out.at(pc);
                if (grown != out) out = grown, changed = true;
            }
    }

    StatePlan plan;
    for (const auto& [pc, effects] : instructions)
        if (effects.exits) plan.stores[pc] = written_out.at(pc);

    // What the paths from each instruction need in the locals on arriving there. Writes count
    // as uses: a byte or word write keeps the rest of the register (where a write replaces a
    // value whole, the compiler drops the load that became useless).
    std::map<uint32_t, uint32_t> needed;
    for (const auto& [pc, effects] : instructions)
        needed[pc] = effects.touched | (effects.exits ? plan.stores.at(pc) : 0u);
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = instructions.rbegin(); it != instructions.rend(); ++it) {
            uint32_t& in = needed.at(it->first);
            uint32_t grown = in;
            for (uint32_t next : it->second.successors) grown |= needed.at(next);
            if (grown != in) in = grown, changed = true;
        }
    }
    for (uint32_t entry : entries) plan.loads[entry] = needed.at(entry);
    return plan;
}

}  // namespace tools

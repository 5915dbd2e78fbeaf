// Handler selection: each group file turns a decoded opcode into its handler.
#pragma once

#include <array>
#include <utility>

#include "core/m68k/core_internal.h"

namespace core68k {

// Each returns the handler for `in`, or nullptr when `in` is not of the file's group.
Handler select_move_handler(const M68kInstr& in);
Handler select_arith_handler(const M68kInstr& in);
Handler select_shift_handler(const M68kInstr& in);
Handler select_flow_handler(const M68kInstr& in);

constexpr unsigned size_index(unsigned size) { return size == 1 ? 0 : size == 2 ? 1 : 2; }

// Tables of template instantiations: Op::template run<S, M> for the three sizes and every mode.
template <class Op, int S, size_t... M>
constexpr std::array<Handler, EA_MODE_COUNT> handlers_by_mode(std::index_sequence<M...>) {
    return {{&Op::template run<S, static_cast<int>(M)>...}};
}

template <class Op> Handler pick_sm(unsigned size, unsigned mode) {
    static constexpr auto seq = std::make_index_sequence<EA_MODE_COUNT>{};
    static constexpr std::array<std::array<Handler, EA_MODE_COUNT>, 3> table = {
        handlers_by_mode<Op, 1>(seq), handlers_by_mode<Op, 2>(seq), handlers_by_mode<Op, 4>(seq)};
    return table[size_index(size)][mode];
}

// Op::template run<M> for every mode.
template <class Op, size_t... M>
constexpr std::array<Handler, EA_MODE_COUNT> handlers_by_mode_only(std::index_sequence<M...>) {
    return {{&Op::template run<static_cast<int>(M)>...}};
}

template <class Op> Handler pick_m(unsigned mode) {
    static constexpr auto table = handlers_by_mode_only<Op>(std::make_index_sequence<EA_MODE_COUNT>{});
    return table[mode];
}

// Op::template run<S> for the three sizes.
template <class Op> Handler pick_s(unsigned size) {
    static constexpr std::array<Handler, 3> table = {&Op::template run<1>, &Op::template run<2>,
                                                     &Op::template run<4>};
    return table[size_index(size)];
}

}  // namespace core68k

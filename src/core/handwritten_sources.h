// What each hand-written routine stands for in the ROM, declared beside the routine for the
// start-up check (core/source_check.h): the ROM words whose decoding it carries out, as far as
// they are known. Where the loaded ROM does not hold them, the check leaves the routine's
// entries to the interpreter, as it does for a generated routine over a differing byte.
// Routines that run the ROM's own words stand for nothing and declare nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/cpu_state.h"
#include "core/source_check.h"

enum class WordKind : uint8_t {
    bits,            // the bits of mask hold those of value
    unassigned,      // an unassigned word: the illegal-instruction exception, no table time
    line_f_untimed,  // a line-1111 word of no table time
    line_f_timed,    // a line-1111 word of 4 table cycles
    or_group,        // its low byte, ORed with those of the form's other or_group words, is value
};

struct StoodForWord {
    uint32_t address;  // even
    uint16_t value;
    uint16_t mask;
    WordKind kind;
};

// A word of known bits; a whole word unless a mask is given.
constexpr StoodForWord known_word(uint32_t address, uint16_t value, uint16_t mask = 0xFFFF) {
    return StoodForWord{address, value, mask, WordKind::bits};
}
constexpr StoodForWord word_of_kind(uint32_t address, WordKind kind, uint16_t value = 0) {
    return StoodForWord{address, value, 0, kind};
}

// Appends whole words from address on.
inline void add_known_words(std::vector<StoodForWord>& form, uint32_t address,
                            std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        form.push_back(known_word(address, w));
        address += 2;
    }
}

struct HandwrittenSource {
    NativeRoutine routine;
    const char* name;
    // The ROM holds one of these forms, each a list of words. None: nothing of the bytes is known
    // beyond what they do, so nothing can be compared and the routine is always used.
    std::vector<std::vector<StoodForWord>> forms;
};

// Registers a declaration; returns true. Called from the initialiser of a constant at namespace
// scope beside the routine, so every hand-written routine linked in is declared before main.
bool declare_handwritten_source(HandwrittenSource source);
// Every declaration, in the order of registration.
const std::vector<HandwrittenSource>& handwritten_sources();

// The first word of the declaration that the loaded ROM does not hold (of the form that holds
// the most before its first difference); false when the ROM holds one of its forms.
bool handwritten_difference(const HandwrittenSource& source, const LoadedRoms& roms, SourceDifference& out);

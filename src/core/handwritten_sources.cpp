/*
 * Collects the declarations and compares their forms, word by word, with the loaded ROM. Words of
 * known bits are compared under their mask, the decoded kinds by what the decoder makes of the ROM
 * word, and or_group words together once the whole form has been walked. One matching form is
 * enough for a declaration to hold.
 */
#include "core/handwritten_sources.h"

#include "core/m68k/decoder.h"

namespace {

// Built on first call, so declarations made by initialisers in other source files find it ready
// whatever order those run in.
std::vector<HandwrittenSource>& registry() {
    static std::vector<HandwrittenSource> sources;
    return sources;
}

// The big-endian word at address, or -1 when either of its bytes is negative, which no real word
// can be.
int loaded_word(const LoadedRoms& roms, uint32_t address) {
    int high = loaded_byte(roms, address);
    int low = loaded_byte(roms, address + 1);
    return high < 0 || low < 0 ? -1 : high << 8 | low;
}

const char* kind_text(WordKind kind) {
    switch (kind) {
    case WordKind::unassigned: return "an unassigned word";
    case WordKind::line_f_untimed: return "a line-1111 word of no table time";
    case WordKind::line_f_timed: return "a line-1111 word of 4 table cycles";
    case WordKind::or_group: return "immediates whose low bytes give the routine's OR";
    case WordKind::bits: break;
    }
    return nullptr;
}

bool kind_holds(WordKind kind, uint16_t word) {
    M68kInstr in;
    m68k_decode_opcode(&in, word);
    switch (kind) {
    case WordKind::unassigned: return in.op == M68K_OP_ILLEGAL && in.cycles == 0;
    case WordKind::line_f_untimed: return in.op == M68K_OP_LINE_F && in.cycles == 0;
    case WordKind::line_f_timed: return in.op == M68K_OP_LINE_F && in.cycles == 4;
    default: return false;
    }
}

// The first byte of a word of known bits that differs, with the byte the routine stands for
// (the ROM's own where the bits are not known).
SourceDifference bits_difference(const StoodForWord& w, int word) {
    // ROM bits outside the mask are kept. With word 0x4E71, value 0x4E75 and a full mask, wanted
    // is 0x4E75; the high bytes agree, so address + 1 is reported with 0x71 found and 0x75 wanted.
    uint16_t wanted = static_cast<uint16_t>((word & ~w.mask) | (w.value & w.mask));
    bool high = ((word ^ wanted) & 0xFF00) != 0;
    int shift = high ? 8 : 0;
    return SourceDifference{w.address + (high ? 0u : 1u), -1, (word >> shift) & 0xFF,
                            static_cast<uint8_t>(wanted >> shift)};
}

bool form_difference(const std::vector<StoodForWord>& form, const LoadedRoms& roms, SourceDifference& out) {
    const StoodForWord* last_of_group = nullptr;
    unsigned group_bits = 0;
    int last_group_word = 0;
    for (const StoodForWord& w : form) {
        int word = loaded_word(roms, w.address);
        if (word < 0) {
            out = SourceDifference{w.address, -1, -1, static_cast<uint8_t>(w.value >> 8), kind_text(w.kind)};
            return true;
        }
        switch (w.kind) {
        case WordKind::bits:
            if (((word ^ w.value) & w.mask) == 0) break;
            out = bits_difference(w, word);
            return true;
        case WordKind::or_group:
            group_bits |= static_cast<unsigned>(word) & 0xFF;
            last_of_group = &w;
            last_group_word = word;
            break;
        default:
            if (kind_holds(w.kind, static_cast<uint16_t>(word))) break;
            out = SourceDifference{w.address, -1, word >> 8, 0, kind_text(w.kind)};
            return true;
        }
    }
    // Low bytes 0x12 and 0x41 OR to 0x53, which is compared with the value of the last group word
    // only. No single word is at fault, so the difference is placed at that word's low byte.
    if (last_of_group && group_bits != (last_of_group->value & 0xFFu)) {
        out = SourceDifference{last_of_group->address + 1, -1, last_group_word & 0xFF, 0,
                               kind_text(WordKind::or_group)};
        return true;
    }
    return false;
}

}  // namespace

bool declare_handwritten_source(HandwrittenSource source) {
    registry().push_back(std::move(source));
    return true;
}

const std::vector<HandwrittenSource>& handwritten_sources() { return registry(); }

bool handwritten_difference(const HandwrittenSource& source, const LoadedRoms& roms, SourceDifference& out) {
    bool any = false;
    for (const std::vector<StoodForWord>& form : source.forms) {
        SourceDifference here{};
        // out may still hold an earlier form's difference here, so it means something only when
        // true is returned. With no forms the loop never runs and the result is false too.
        if (!form_difference(form, roms, here)) return false;
        // The higher address counts as the longer match; on a tie the form listed first stays.
        if (!any || here.address > out.address) out = here;
        any = true;
    }
    return any;
}

// Recording stand-ins for the text-layer writers and the BCD counter addition that the result
// screens call, on top of the common object services. The writers leave registers as the real
// ones may (D1, D2, A0 and the low byte of D0 changed), so a caller that relies on a value it did
// not reload shows up.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace result_screens {

constexpr uint32_t QUEUE_TEXT = 0x001686, FONT_A = 0x0016E4, FONT_B = 0x00174E, NUMBER_C = 0x001992;
constexpr uint32_t ADD_BCD = 0x01B160;

// One text or number written: the writer, the attribute word, the sizes, the text-layer address,
// and the string (A0) or the number (D7).
struct Text {
    uint32_t writer;
    uint16_t attribute;
    uint16_t columns;
    uint16_t rows;
    uint16_t address;
    uint32_t source;
    bool operator==(const Text&) const = default;
};

inline void PrintTo(const Text& t, std::ostream* os) {
    *os << std::hex << "{$" << t.writer << " attr $" << t.attribute << " " << t.columns << "x" << t.rows
        << " at $" << t.address << " src $" << t.source << "}";
}

struct Addition {
    uint32_t counter;
    uint32_t amount;
    bool operator==(const Addition&) const = default;
};

// Three BCD bytes at `counter` plus the six-digit amount, 999999 on a carry out (the byte after
// the counter kept).
inline void add_bcd(GameMachine& g, uint32_t counter, uint32_t amount) {
    uint32_t carry = 0;
    uint32_t digits[3];
    for (int i = 2; i >= 0; --i) {
        const uint32_t a = g.read8(counter + i), b = amount >> (8 * (2 - i)) & 0xFF;
        uint32_t low = (a & 0xF) + (b & 0xF) + carry;
        uint32_t high = (a >> 4) + (b >> 4);
        if (low > 9) { low -= 10; ++high; }
        carry = high > 9;
        if (carry) high -= 10;
        digits[i] = high << 4 | low;
    }
    if (carry) {
        g.write32(counter, (g.read32(counter) & 0xFF) | 0x99999900);
        return;
    }
    for (int i = 0; i < 3; ++i) g.write8(counter + i, static_cast<uint8_t>(digits[i]));
}

struct Writers {
    std::vector<Text> texts;
    std::vector<Addition> additions;

    void install(GameMachine& m) {
        for (uint32_t writer : {QUEUE_TEXT, FONT_A, FONT_B}) {
            m.stand_in(writer, [this, writer](GameMachine& g) {
                texts.push_back({writer, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                 static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)});
                g.d(0) = (g.d(0) & ~0xFFu) | 0x5A;
                g.d(1) = 0xDEAD0001;
                g.d(2) = 0xDEAD0002;
                g.a(0) += 0x40;
            });
        }
        m.stand_in(NUMBER_C, [this](GameMachine& g) {
            texts.push_back({NUMBER_C, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)), 0,
                             static_cast<uint16_t>(g.d(3)), g.d(7)});
            g.d(0) = (g.d(0) & ~0xFFu) | 0x5A;
            g.d(1) = 0xDEAD0001;
            g.d(2) = 0xDEAD0002;
        });
        m.stand_in(ADD_BCD, [this](GameMachine& g) {
            additions.push_back({g.a(0), g.d(0)});
            add_bcd(g, g.a(0), g.d(0));
            g.d(0) = g.d(1) = g.d(2) = 0x5A;
            g.a(1) = 0x108026;
        });
    }
};

}  // namespace result_screens

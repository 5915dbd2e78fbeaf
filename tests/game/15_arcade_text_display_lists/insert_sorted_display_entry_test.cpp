// Inserting a node into a display list: the walk to the sorted place (depth key unsigned, then
// the sign of the attribute keys' difference), the two link words it rewrites, the node's fields
// filled from the object, the node kinds in byte +30, the budget exits of the walk, the walk that
// never ends for a depth key of $FFFF, and the entries at its branches and inside its words.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t INSERT_SORTED_DISPLAY_ENTRY = 0x0025A0;
constexpr uint32_t WALK_LOOP_HEAD = 0x0025A2;
constexpr uint32_t COMPUTE_SPRITE_ORIGIN = 0x002674;
constexpr uint32_t ORIGIN_RETURN = 0x002646;
constexpr uint32_t LIST = 0x105762;  // list 0's start
constexpr uint32_t LIST_BYTES = 0x800;  // the half of its buffer that nodes can occupy
constexpr uint32_t OBJECT = 0x100800;
constexpr uint16_t HEAD = 0, TAIL = 32, NONE = 0xFFFF;

// Node fields.
constexpr uint32_t ATTR_KEY = 0, DEPTH_KEY = 2, NEXT = 4, PREV = 6;

// Origin words that the stand-in for compute_sprite_origin returns in D3 and D4.
constexpr uint16_t ORIGIN_X = 0x0123, ORIGIN_Y = 0xFF45;

struct Keys {
    uint16_t attr;
    uint16_t depth;
};

// A list as a clear leaves it, the nodes given linked after the head in the order given (at
// offsets 64, 96, ...), and the registers the caller hands over for a new node after them.
struct ListFixture {
    GameMachine m;
    std::vector<uint16_t> order;  // every node from the head, as linked

    // compute_sprite_origin is stood in by one that returns ORIGIN_X and ORIGIN_Y, unless the
    // test wants the real routine.
    explicit ListFixture(const std::vector<Keys>& nodes = {}, bool origin_stood_in = true) {
        node(HEAD, {0x0000, 0x0000});
        node(TAIL, {0x7FFF, 0xFFFF});
        order = {HEAD};
        uint16_t offset = 64;
        for (const Keys& k : nodes) {
            node(offset, k);
            order.push_back(offset);
            offset += 32;
        }
        order.push_back(TAIL);
        relink();
        m.a(0) = LIST;
        m.a(4) = OBJECT;
        m.d(5) = offset;
        if (!origin_stood_in) return;
        m.stand_in(COMPUTE_SPRITE_ORIGIN, [](GameMachine& g) {
            g.d(3) = ORIGIN_X;
            g.d(4) = ORIGIN_Y;
        });
    }

    void node(uint16_t offset, Keys k) {
        m.write16(LIST + offset + ATTR_KEY, k.attr);
        m.write16(LIST + offset + DEPTH_KEY, k.depth);
    }

    void relink() {
        for (size_t i = 0; i < order.size(); ++i) {
            m.write16(LIST + order[i] + NEXT, i + 1 < order.size() ? order[i + 1] : NONE);
            m.write16(LIST + order[i] + PREV, i > 0 ? order[i - 1] : NONE);
        }
    }

    void keys(Keys k) {
        m.d(4) = 0xABCD0000u | k.attr;
        m.d(6) = k.depth;
    }

    std::vector<uint8_t> list_bytes() const {
        std::vector<uint8_t> bytes;
        for (uint32_t i = 0; i < LIST_BYTES; ++i) bytes.push_back(m.read8(LIST + i));
        return bytes;
    }

    // The nodes from the head by their forward links, checking the backward links on the way.
    std::vector<uint16_t> walk() const {
        std::vector<uint16_t> seen = {HEAD};
        uint16_t at = HEAD;
        while (at != TAIL && seen.size() < 100) {
            const uint16_t next = m.read16(LIST + at + NEXT);
            EXPECT_EQ(m.read16(LIST + next + PREV), at) << "backward link of " << next;
            seen.push_back(next);
            at = next;
        }
        return seen;
    }
};

// ---- The sorted place ------------------------------------------------------------------------

// The new node goes before the first node of higher depth key (unsigned), or of equal depth key
// with an attribute key W for which (new - W) has bit 15 set. The walk costs 50 cycles and 4
// instructions for each node passed on a lower depth key, 76 and 6 for one passed on an equal
// key, and stops in 38 and 3 (higher) or 78 and 6 (equal); linking and filling to the call of
// compute_sprite_origin then takes 484 cycles and 30 instructions.
TEST(InsertSortedDisplayEntry, WalksToTheSortedPlace) {
    struct Case {
        const char* what;
        std::vector<Keys> nodes;
        Keys added;
        size_t place;  // index in the order from the head at which the new node ends up
        int passed_lower, passed_equal;
        bool stops_on_equal;
    };
    const Case cases[] = {
        {"empty list", {}, {0x1234, 0x4000}, 1, 0, 0, false},
        {"between lower and higher depth", {{0, 0x0010}, {0, 0x0030}}, {0, 0x0020}, 2, 1, 0, false},
        {"depth compared unsigned", {{0, 0x7FFF}, {0, 0x8000}}, {0, 0x8001}, 3, 2, 0, false},
        {"both keys equal: after every equal node", {{0x50, 0x20}, {0x50, 0x20}}, {0x50, 0x20}, 3, 0, 2,
         false},
        {"equal depth, higher attribute after", {{0x0008, 0x20}}, {0x0010, 0x20}, 2, 0, 1, false},
        {"equal depth, lower attribute before", {{0x0020, 0x20}}, {0x0010, 0x20}, 1, 0, 0, true},
        {"$9000 before $0010: $8FF0 has bit 15 set", {{0x0010, 0x20}}, {0x9000, 0x20}, 1, 0, 0, true},
        {"$0010 before $7FF0: $8020 has bit 15 set", {{0x7FF0, 0x20}}, {0x0010, 0x20}, 1, 0, 0, true},
        {"depth $FFFF, attribute $7FFE: the tail stops it", {{0, 0x10}}, {0x7FFE, 0xFFFF}, 2, 1, 0, true},
        {"depth $FFFF, attribute $FFFF: the tail stops it", {}, {0xFFFF, 0xFFFF}, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListFixture f(c.nodes);
        f.keys(c.added);
        const uint16_t added = static_cast<uint16_t>(f.m.d(5));
        std::vector<uint16_t> expected = f.order;
        expected.insert(expected.begin() + static_cast<long>(c.place), added);
        const uint16_t predecessor = expected[c.place - 1], successor = expected[c.place + 1];

        std::vector<uint8_t> untouched = f.list_bytes();
        f.m.a(7) -= 4;
        f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t stack = f.m.a(7);
        const Counters start = counters();
        f.m.run_block(INSERT_SORTED_DISPLAY_ENTRY);

        EXPECT_EQ(f.m.pc(), COMPUTE_SPRITE_ORIGIN);
        EXPECT_EQ(f.m.a(7), stack - 4);
        EXPECT_EQ(f.m.read32(f.m.a(7)), ORIGIN_RETURN);
        const int64_t walk_cycles =
            4 + 50 * c.passed_lower + 76 * c.passed_equal + (c.stops_on_equal ? 78 : 38);
        const uint64_t walk_instructions =
            1 + 4u * c.passed_lower + 6u * c.passed_equal + (c.stops_on_equal ? 6 : 3);
        expect_added(start, walk_cycles + 484, walk_instructions + 30);
        EXPECT_EQ(f.walk(), expected);
        EXPECT_EQ(f.m.d(7), successor);

        // Besides the new node, exactly the predecessor's forward link and the successor's
        // backward link change.
        std::vector<uint8_t> now = f.list_bytes();
        for (uint32_t i = 0; i < 32; ++i) now[added + i] = untouched[added + i];
        untouched[predecessor + NEXT] = static_cast<uint8_t>(added >> 8);
        untouched[predecessor + NEXT + 1] = static_cast<uint8_t>(added);
        untouched[successor + PREV] = static_cast<uint8_t>(added >> 8);
        untouched[successor + PREV + 1] = static_cast<uint8_t>(added);
        EXPECT_EQ(now, untouched);
        EXPECT_EQ(f.m.read16(LIST + added + ATTR_KEY), c.added.attr);
        EXPECT_EQ(f.m.read16(LIST + added + DEPTH_KEY), c.added.depth);
    }
}

// Nodes entered one after another, in any order of their keys, come out sorted; nodes with both
// keys equal stay in the order they were entered.
TEST(InsertSortedDisplayEntry, SuccessiveInsertionsKeepTheListSorted) {
    const Keys entered[] = {{0x0030, 0x0200}, {0x0010, 0x0100}, {0x0030, 0x0200}, {0x0020, 0x0200},
                            {0x0000, 0xFFFF}, {0x0040, 0x0200}, {0x0010, 0x0100}, {0x0000, 0x0050}};
    ListFixture f;
    uint16_t offset = 64;
    for (const Keys& k : entered) {
        f.keys(k);
        f.m.d(5) = offset;
        ASSERT_TRUE(f.m.call(INSERT_SORTED_DISPLAY_ENTRY));
        offset += 32;
    }
    // Offsets 64 + 32 × i for entered[i].
    const std::vector<uint16_t> expected = {HEAD, 288, 96, 256, 160, 64, 128, 224, 192, TAIL};
    EXPECT_EQ(f.walk(), expected);
}

// Entered through add_object_to_display_list with the real compute_sprite_origin, the insertion
// returns onto the caller's RTS, which returns to the caller with the stack as it was.
TEST(InsertSortedDisplayEntry, ReturnsThroughTheCallersRts) {
    ListFixture f({{0, 0x7000}}, false);
    GameMachine& m = f.m;
    m.write16(0x106762, 96);  // list 0's next-free word: node 64 is taken
    m.write8(0x1051E5, 0x01);
    m.a(4) = OBJECT;
    m.write16(OBJECT + 36, 0x1000);  // depth key $6FFF: before node 64
    const uint32_t stack = m.a(7);
    ASSERT_TRUE(m.call(0x0024EE));
    EXPECT_EQ(m.a(7), stack);
    EXPECT_EQ(f.walk(), (std::vector<uint16_t>{HEAD, 96, 64, TAIL}));
    EXPECT_EQ(m.read16(LIST + 96 + DEPTH_KEY), 0x6FFF);
    EXPECT_EQ(m.read16(0x106762), 128);
}

// ---- The node's fields -----------------------------------------------------------------------

// Object fields with a distinct value in every byte that the routine reads.
void write_object(GameMachine& m, uint8_t anim_flags, uint8_t not_mirrored, uint8_t kind) {
    m.write16(OBJECT + 92, 0xE7B5);   // +92 AND $1F = $07; +93 = $B5: AND $1F = $15, AND $C0 = $80
    m.write16(OBJECT + 94, 0x5A6B);
    m.write8(OBJECT + 106, anim_flags);
    m.write8(OBJECT + 112, 0x3C);
    m.write8(OBJECT + 113, not_mirrored);
    m.write16(OBJECT + 114, 0x7F40);  // horizontal and vertical scale
    m.write8(OBJECT + 116, 0x8C);
    m.write8(OBJECT + 117, kind);
    m.write32(OBJECT + 118, 0x99AABBCC);
    m.write8(OBJECT + 126, 0xFF);
}

// The node as filled: bytes +12 to +31 from the object, +8 and +10 from
// compute_sprite_origin, +22 to +25 and bits 2-5 of +30 as they were, byte +126 of the object
// without bit 6. The costs: after the walk, 484 cycles and 30 instructions to the call (508 and
// 31 when the frame is flipped), then 92 and 6 for a kind of $84, 120 and 8 for $48, 100 and 7
// otherwise.
TEST(InsertSortedDisplayEntry, FillsTheNodeFromTheObject) {
    struct Case {
        const char* what;
        uint8_t anim_flags, not_mirrored, kind, old_flags;
        uint8_t node_15, node_19, node_30;
        int64_t tail_cycles;
        uint64_t tail_instructions;
    };
    const Case cases[] = {
        {"kind $84, not flipped", 0x00, 0x01, 0x84, 0xFF, 0x01, 0x15 | 0x40, 0x3C | 0x41, 92, 6},
        {"kind $48, flipped", 0x80, 0x01, 0x48, 0x00, 0x00, 0x15, 0x42, 120, 8},
        {"other kind, flipped, bit 1 kept", 0x80, 0x02, 0x00, 0xC3, 0x03, 0x15 | 0xC0, 0x00, 100, 7},
        {"other kind, bit 7 only decides", 0x7F, 0xFE, 0x85, 0x5A, 0xFE, 0x15 | 0x80, 0x18, 100, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListFixture f;
        f.keys({0x0100, 0x1000});
        const uint32_t node = LIST + 64;
        for (uint32_t i = 0; i < 32; ++i) f.m.write8(node + i, 0xA5);
        f.m.write8(node + 30, c.old_flags);
        write_object(f.m, c.anim_flags, c.not_mirrored, c.kind);

        const bool flipped = c.anim_flags & 0x80;
        std::vector<uint8_t> at_call;
        Counters to_call{};
        const Counters start = counters();
        f.m.stand_in(COMPUTE_SPRITE_ORIGIN, [&](GameMachine& g) {
            to_call = {cpu.cycles - start.cycles, cpu.instr_count - start.instructions};
            for (uint32_t i = 0; i < 32; ++i) at_call.push_back(g.read8(node + i));
            EXPECT_EQ(g.a(0), LIST);
            EXPECT_EQ(g.a(4), OBJECT);
            EXPECT_EQ(g.d(5), 64u);
            g.d(3) = ORIGIN_X;
            g.d(4) = ORIGIN_Y;
        });
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = f.m.a(7);
        ASSERT_TRUE(f.m.call(INSERT_SORTED_DISPLAY_ENTRY));

        EXPECT_EQ(to_call.cycles, 4 + 38 + (flipped ? 508 : 484));
        EXPECT_EQ(to_call.instructions, 1u + 3 + (flipped ? 31 : 30));
        expect_added({start.cycles + to_call.cycles + 16, start.instructions + to_call.instructions},
                     c.tail_cycles, c.tail_instructions);

        const std::vector<uint8_t> expected = {
            0x01, 0x00, 0x10, 0x00,      // keys
            0x00, 0x20, 0x00, 0x00,      // links: the tail follows, the head precedes
            0x01, 0x23, 0xFF, 0x45,      // the origin
            0x7F, 0x40,                  // scale
            0x3C, c.node_15,             // +112, +113 with the flip
            0x00, 0x15, 0x07, c.node_19, // +16 to +19
            0x5A, 0x6B,                  // +94
            0xA5, 0xA5, 0xA5, 0xA5,      // not written
            0x08, 0xAA, 0xBB, 0xCC,      // +26: ($B5 AND $C0) >> 4, then +119 to +121
            c.node_30, 0x8C,             // the kind, display flags
        };
        std::vector<uint8_t> node_now;
        for (uint32_t i = 0; i < 32; ++i) node_now.push_back(f.m.read8(node + i));
        EXPECT_EQ(node_now, expected);
        // At the call everything is in place but the origin words.
        std::vector<uint8_t> expected_at_call = expected;
        for (uint32_t i = 8; i < 12; ++i) expected_at_call[i] = 0xA5;
        expected_at_call[30] = c.old_flags & 0x3C;
        EXPECT_EQ(at_call, expected_at_call);
        EXPECT_EQ(f.m.read8(OBJECT + 126), 0xBF);

        expect_registers_kept(before, {0, 1, 2, 3, 4, 7});
        EXPECT_EQ(f.m.d(7), TAIL);
        EXPECT_EQ(f.m.a(7), stack);
    }
}

// ---- The walk against the budget -------------------------------------------------------------

// Cut at every backward branch of the walk, the insertion resumes at the loop head from the node
// in D7 and ends with the same list and the same totals as one uncut call; the list does not
// change before the walk ends.
TEST(InsertSortedDisplayEntry, BudgetExitsResumeAtTheLoopHead) {
    const std::vector<Keys> nodes = {{0, 0x0010}, {0, 0x0020}, {0x0008, 0x0030}, {0x0040, 0x0030}};
    const Keys new_keys = {0x0010, 0x0030};
    struct Outcome {
        std::vector<uint8_t> list;
        Counters added;
    };
    auto insert = [&](bool cut, std::vector<uint16_t>* cursors) {
        ListFixture f(nodes);
        f.keys(new_keys);
        f.m.a(7) -= 4;
        f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
        const std::vector<uint8_t> before = f.list_bytes();
        const Counters start = counters();
        f.m.run_block(INSERT_SORTED_DISPLAY_ENTRY, cut ? 0 : INT64_MAX);
        while (f.m.pc() == WALK_LOOP_HEAD) {
            EXPECT_EQ(f.list_bytes(), before);
            cursors->push_back(static_cast<uint16_t>(f.m.d(7)));
            f.m.run_block(WALK_LOOP_HEAD, 0);
        }
        EXPECT_EQ(f.m.pc(), COMPUTE_SPRITE_ORIGIN);
        EXPECT_TRUE(f.m.run_until(GameMachine::RETURN_SENTINEL));
        const Counters spent = {cpu.cycles - start.cycles, cpu.instr_count - start.instructions};
        return Outcome{f.list_bytes(), spent};
    };
    std::vector<uint16_t> cursors, none;
    const Outcome whole = insert(false, &none);
    const Outcome cut = insert(true, &cursors);
    EXPECT_TRUE(none.empty());
    // Two nodes passed on a lower depth key, one on an equal key; the fourth ends the walk.
    EXPECT_EQ(cursors, (std::vector<uint16_t>{64, 96, 128}));
    EXPECT_EQ(cut.list, whole.list);
    EXPECT_EQ(cut.added.cycles, whole.added.cycles);
    EXPECT_EQ(cut.added.instructions, whole.added.instructions);
}

// A depth key of $FFFF with an attribute key from $7FFF to $FFFE passes the tail: its forward
// link $FFFF becomes offset -1 and the walk runs on through the list for ever, leaving only at
// the budget exits, with the list untouched.
TEST(InsertSortedDisplayEntry, DepthFFFFPastTheTailNeverEnds) {
    for (int attr : {0x7FFF, 0x8000, 0xFFFE}) {
        SCOPED_TRACE(attr);
        ListFixture f({{0, 0x0010}});
        f.keys({static_cast<uint16_t>(attr), 0xFFFF});
        const std::vector<uint8_t> before = f.list_bytes();
        const Counters start = counters();
        f.m.run_block(INSERT_SORTED_DISPLAY_ENTRY, cpu.cycles + 5000);
        EXPECT_EQ(f.m.pc(), WALK_LOOP_HEAD);
        EXPECT_GE(cpu.cycles - start.cycles, 5000);
        for (int block = 0; block < 3; ++block) {
            f.m.run_block(WALK_LOOP_HEAD, cpu.cycles + 1000);
            EXPECT_EQ(f.m.pc(), WALK_LOOP_HEAD);
        }
        EXPECT_EQ(f.list_bytes(), before);
    }
}

// ---- Entries at the branches and inside the words --------------------------------------------

// Each entry runs from the state found: costs to its exit (the call of compute_sprite_origin or
// the return) as the steps it runs give them, and the effect that sets it apart.
TEST(InsertSortedDisplayEntry, LaterEntriesRunOnFromTheStateFound) {
    constexpr uint32_t SCRATCH = 0x10C000;  // what A2 and A6 point at
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;  // X N Z V C found on entry
        uint32_t next_pc;
        int64_t cycles;
        uint64_t instructions;
        std::function<void(ListFixture&)> check;
    };
    const Case cases[] = {
        {"$002598: two ORI.Bs, D4's low byte ORed with $75", 0x002598, 0x00, COMPUTE_SPRITE_ORIGIN,
         20 + 38 + 484, 3 + 3 + 30,
         [](ListFixture& f) {
             EXPECT_EQ(f.m.d(4), 0xABCD0175u);
             EXPECT_EQ(f.m.read16(LIST + 64 + ATTR_KEY), 0x0175);
             EXPECT_EQ(f.m.d(6), 0x1000u);
         }},
        {"$0025A6: the walk from the depth comparison", 0x0025A6, 0x00, COMPUTE_SPRITE_ORIGIN,
         14 + 10 + 484, 2 + 30, [](ListFixture& f) { EXPECT_EQ(f.m.read16(LIST + HEAD + NEXT), 64); }},
        {"$0025AA with C set: linked before D7's node without a comparison", 0x0025AA, 0x01,
         COMPUTE_SPRITE_ORIGIN, 10 + 484, 1 + 30,
         [](ListFixture& f) { EXPECT_EQ(f.m.read16(LIST + HEAD + NEXT), 64); }},
        {"$0025AA with Z set: compares the attribute keys", 0x0025AA, 0x04, COMPUTE_SPRITE_ORIGIN,
         12 + 12 + 14 + 12 + 484, 4 + 30,
         [](ListFixture& f) { EXPECT_EQ(f.m.read16(LIST + HEAD + NEXT), 64); }},
        {"$0025C2", 0x0025C2, 0x00, COMPUTE_SPRITE_ORIGIN, 456, 28, nullptr},
        {"$0025C6", 0x0025C6, 0x00, COMPUTE_SPRITE_ORIGIN, 442, 27, nullptr},
        {"$0025DA", 0x0025DA, 0x00, COMPUTE_SPRITE_ORIGIN, 372, 22, nullptr},
        {"$0025EE", 0x0025EE, 0x00, COMPUTE_SPRITE_ORIGIN, 328, 19, nullptr},
        {"$0025F6: three instructions from the words, then A4 two bytes on", 0x0025F6, 0x00,
         COMPUTE_SPRITE_ORIGIN, 22 + 16 + 12 + 258, 3 + 15,
         [](ListFixture& f) {
             EXPECT_EQ(f.m.a(4), OBJECT + 2);
             EXPECT_EQ(f.m.read16(OBJECT + 44 + 6), 0x501F);  // ORI.W #$501F,44(A4,D3.W), D3 = 6
             EXPECT_EQ(f.m.read16(OBJECT), 0x3180);           // ORI.W #$3180,(A4)+
             EXPECT_EQ(f.m.read8(SCRATCH), 8);                // ADDQ.B #8,(A2)
             EXPECT_EQ(f.m.read8(OBJECT + 126 + 2), 0xBF);    // bit 6 cleared two bytes on
             EXPECT_EQ(f.m.read8(OBJECT + 126), 0xFF);
         }},
        {"$002600: ADDQ.B #8,(A2)", 0x002600, 0x00, COMPUTE_SPRITE_ORIGIN, 12 + 258, 1 + 15,
         [](ListFixture& f) { EXPECT_EQ(f.m.read8(SCRATCH), 8); }},
        {"$002620: ADDQ.B #8,(A2)+", 0x002620, 0x00, COMPUTE_SPRITE_ORIGIN, 12 + 132, 1 + 8,
         [](ListFixture& f) {
             EXPECT_EQ(f.m.read8(SCRATCH), 8);
             EXPECT_EQ(f.m.a(2), SCRATCH + 1);
         }},
        {"$002626", 0x002626, 0x00, COMPUTE_SPRITE_ORIGIN, 118, 7, nullptr},
        {"$00262C", 0x00262C, 0x00, COMPUTE_SPRITE_ORIGIN, 100, 5, nullptr},
        {"$002632: ORI.W #$5014,(A6)+", 0x002632, 0x00, COMPUTE_SPRITE_ORIGIN, 16 + 60, 1 + 3,
         [](ListFixture& f) {
             EXPECT_EQ(f.m.read16(SCRATCH + 0x100), 0x5014);
             EXPECT_EQ(f.m.a(6), SCRATCH + 0x102);
         }},
        {"$002634: ADDQ.B #8,(A4)", 0x002634, 0x00, COMPUTE_SPRITE_ORIGIN, 12 + 60, 1 + 3,
         [](ListFixture& f) { EXPECT_EQ(f.m.read8(OBJECT), 8); }},
        {"$00263C", 0x00263C, 0x00, COMPUTE_SPRITE_ORIGIN, 38, 2,
         [](ListFixture& f) { EXPECT_EQ(f.m.read8(OBJECT + 126), 0xBF); }},
        {"$00264A", 0x00264A, 0x00, GameMachine::RETURN_SENTINEL, 86, 6, nullptr},
        {"$002654 with Z set: kind $84 whatever +117 holds", 0x002654, 0x04, GameMachine::RETURN_SENTINEL,
         10 + 22 + 16, 3, [](ListFixture& f) { EXPECT_EQ(f.m.read8(LIST + 64 + 30), 0x41); }},
        {"$002654 with Z clear", 0x002654, 0x00, GameMachine::RETURN_SENTINEL, 12 + 16 + 12 + 16, 4,
         [](ListFixture& f) { EXPECT_EQ(f.m.read8(LIST + 64 + 30), 0x00); }},
        {"$002658", 0x002658, 0x00, GameMachine::RETURN_SENTINEL, 44, 3, nullptr},
        {"$00265C: ORI.W #$6700,12(A5,D0.W), then the return", 0x00265C, 0x00, GameMachine::RETURN_SENTINEL,
         22 + 16, 2, [](ListFixture& f) { EXPECT_EQ(f.m.read16(0x108000 + 12), 0x6700); }},
        {"$002664", 0x002664, 0x00, GameMachine::RETURN_SENTINEL, 38, 2,
         [](ListFixture& f) { EXPECT_EQ(f.m.read8(LIST + 64 + 30), 0x41); }},
        {"$002668: ADDQ.B #8,(A6)+", 0x002668, 0x00, GameMachine::RETURN_SENTINEL, 12 + 16, 2,
         [](ListFixture& f) {
             EXPECT_EQ(f.m.read8(SCRATCH + 0x100), 8);
             EXPECT_EQ(f.m.a(6), SCRATCH + 0x101);
         }},
        {"$00266A", 0x00266A, 0x00, GameMachine::RETURN_SENTINEL, 16, 1, nullptr},
        {"$00266C", 0x00266C, 0x00, GameMachine::RETURN_SENTINEL, 38, 2,
         [](ListFixture& f) { EXPECT_EQ(f.m.read8(LIST + 64 + 30), 0x42); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty list, a new node at 64 to go between head and tail, the cursor on the tail.
        ListFixture f;
        f.keys({0x0100, 0x1000});
        write_object(f.m, 0x00, 0x00, 0x00);
        f.m.write8(OBJECT + 128, 0xFF);
        f.m.d(7) = TAIL;
        f.m.d(0) = HEAD;  // the predecessor and successor, for the entries in the linking
        f.m.d(1) = TAIL;
        f.m.d(3) = 6;
        f.m.a(2) = SCRATCH;
        f.m.a(6) = SCRATCH + 0x100;
        f.m.a(7) -= 4;
        f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
        set_ccr(f.m, c.ccr);
        const Counters start = counters();
        f.m.run_block(c.entry);
        EXPECT_EQ(f.m.pc(), c.next_pc);
        expect_added(start, c.cycles, c.instructions);
        if (c.check) c.check(f);
    }
}

}  // namespace

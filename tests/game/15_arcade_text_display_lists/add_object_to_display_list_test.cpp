// Entering an object into a display list: the depth and attribute keys, the list chosen by the
// attribute word's top nibble, the order of the bus accesses, the refusal by a disabled list
// (nothing written) and by a full one (still counted), the signed limit test, and the entries
// at the routine's branches, returns and inside its words.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "task_block.h"

namespace {

constexpr uint32_t ADD_OBJECT_TO_DISPLAY_LIST = 0x0024EE;
// An accepted object leaves the PC at this address, with a return address of the routine's own
// tail on the stack; a refused one leaves it at the caller's sentinel. The tests tell the two
// outcomes apart by that PC alone.
constexpr uint32_t INSERT_SORTED_DISPLAY_ENTRY = 0x0025A0;
// Bit n of this byte enables list n: $07 turns on all three, $FD turns off list 1 alone.
constexpr uint32_t DISPLAY_LIST_ENABLE = 0x1051E5;
constexpr uint32_t OBJECT = 0x100800;

// Object fields that the routine reads.
using task_block::POS_Y, task_block::DISPLAY_ATTR, task_block::DISPLAY_FLAGS;
constexpr uint32_t ANIM_FLAGS = 106;
// Bit 5 of the flags byte. When it is set, pos_y is not read and the depth key is the fixed $FFFF.
constexpr uint8_t OUT_OF_DEPTH_ORDER = 0x20;

// What sets one list apart from the others. The next-free word holds a byte offset that grows by
// 32 per offer, and highest_offset is the last value still handed out, so the limit is inclusive.
// The tail address differs per list because each has its own call and RTS.
struct ListLayout {
    uint32_t start;
    uint32_t next_free;
    uint16_t highest_offset;
    uint32_t tail_rts;  // the return address the call pushes
};
// Indexed by the list that the attribute's top nibble, read as signed, selects: 0 and the negative
// nibbles 8-F give list 0, 1 gives list 1, and 2-7 give list 2. The next-free word sits directly
// behind its list, for example $105762 + $1000 = $106762.
constexpr ListLayout LISTS[3] = {
    {0x105762, 0x106762, 0x07E0, 0x00259E},
    {0x106764, 0x106F64, 0x03E0, 0x002578},
    {0x106F66, 0x107366, 0x01E0, 0x002552},
};

// Totals from the entry to the exit for an object out of the depth order, per list; an object
// in it costs 22 cycles and 2 instructions more.
struct Cost {
    int64_t cycles;
    uint64_t instructions;
};
// List 1 costs 20 cycles and list 2 costs 22 more than list 0, with two more instructions, for the
// further comparison of the nibble. A disabled list leaves 60 cycles and 5 instructions before a
// full one does; a call costs 4 cycles more than the refusal by the limit, with the same
// instruction count.
constexpr Cost DISABLED[3] = {{164, 18}, {184, 20}, {186, 20}};
constexpr Cost FULL[3] = {{224, 23}, {244, 25}, {246, 25}};
constexpr Cost CALLED[3] = {{228, 23}, {248, 25}, {250, 25}};
// The tables hold the shorter path, so the depth order adds to them: a list 0 call goes from 228
// cycles and 23 instructions to 250 and 25.
Cost with_depth(Cost c, bool out_of_depth_order) {
    return out_of_depth_order ? c : Cost{c.cycles + 22, c.instructions + 2};
}

// One bus access: write (1) or read (0), size in bytes, address, value.
using Access = std::tuple<int, int, uint32_t, uint32_t>;

// The lists as a clear leaves them (every next-free word 64), all three enabled, and an object.
struct Frame {
    GameMachine m;

    Frame() {
        // Starting at 64 means that offsets 0 and 32 are not handed out from a cleared list.
        for (const ListLayout& l : LISTS) m.write16(l.next_free, 0x0040);
        m.write8(DISPLAY_LIST_ENABLE, 0x07);
        // The routine finds its object through A4, so a test that calls object() again only
        // changes the fields behind the same pointer.
        m.a(4) = OBJECT;
        object(0x0000, 0x00, 0x0000, 0x00);
    }

    void object(uint16_t attr, uint8_t flags, uint16_t y, uint8_t anim) {
        m.write16(OBJECT + DISPLAY_ATTR, attr);
        m.write8(OBJECT + DISPLAY_FLAGS, flags);
        m.write16(OBJECT + POS_Y, y);
        m.write8(OBJECT + ANIM_FLAGS, anim);
    }

    // One block from `entry` with a return address below it on the stack, every bus access
    // recorded.
    std::vector<Access> run_logged(uint32_t entry) {
        // The return address is pushed before the log begins, so this write is not in the result
        // and has_write sees only what the routine itself writes. It also puts the stack 4 bytes
        // below the caller's value, which the expected stack addresses have to count in.
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        access_log_begin();
        m.run_block(entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        std::vector<Access> accesses;
        for (size_t i = 0; i < count; ++i)
            accesses.emplace_back(log[i].is_write, log[i].size, log[i].addr, log[i].value);
        return accesses;
    }
};

bool has_write(const std::vector<Access>& accesses) {
    for (const Access& a : accesses)
        if (std::get<0>(a)) return true;
    return false;
}

// ---- Keys and list choice -------------------------------------------------------------------

TEST(AddObjectToDisplayList, BuildsTheKeysAndHandsTheNextNodeOfTheChosenList) {
    struct Case {
        const char* what;
        uint16_t attr;
        uint8_t flags;
        uint16_t y;
        uint8_t anim;
        int list;
        uint16_t attribute_key, depth_key;
    };
    // The attribute key is the attribute word shifted left by 4, its top nibble lost, with (anim +
    // 4) & 7 in the low bits: $1ABC with anim $FC gives $ABC0 | ($100 & 7) = $ABC0. The depth key
    // is $7FFF - y modulo 65536, so it falls as the signed y rises: y $8000 gives $FFFF, y $0123
    // gives $7EDC and y $7FFF gives 0.
    const Case cases[] = {
        {"$0000, y 0", 0x0000, 0x00, 0x0000, 0x00, 0, 0x0004, 0x7FFF},
        {"$0FFF, y $FFFF", 0x0FFF, 0x00, 0xFFFF, 0x03, 0, 0xFFF7, 0x8000},
        {"$1000, y $8000", 0x1000, 0x00, 0x8000, 0x04, 1, 0x0000, 0xFFFF},
        {"$1ABC, y $7FFF", 0x1ABC, 0x00, 0x7FFF, 0xFC, 1, 0xABC0, 0x0000},
        {"$1FFF", 0x1FFF, 0x00, 0x0123, 0xFF, 1, 0xFFF3, 0x7EDC},
        {"$2000", 0x2000, 0x00, 0x0001, 0x05, 2, 0x0001, 0x7FFE},
        {"$7FFF, out of the depth order", 0x7FFF, OUT_OF_DEPTH_ORDER, 0x1234, 0x00, 2, 0xFFF4, 0xFFFF},
        {"$8000: the nibble is signed", 0x8000, 0x00, 0xFFFE, 0x07, 0, 0x0003, 0x8001},
        {"$F123, every flag but bit 5", 0xF123, 0xDF, 0x0000, 0x80, 0, 0x1234, 0x7FFF},
        {"$FFFF, every flag", 0xFFFF, 0xFF, 0x0000, 0x83, 0, 0xFFF7, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        f.object(c.attr, c.flags, c.y, c.anim);
        // Different patterns in the upper and lower words show the width of each result: D4 and D5
        // must keep their upper words, while D1 and D6 must be replaced as a whole.
        f.m.d(1) = 0xCCCCCCCC;
        f.m.d(4) = 0xAAAA5555;
        f.m.d(5) = 0xBBBB5555;
        f.m.d(6) = 0xDDDDDDDD;
        const std::vector<uint32_t> before = registers();
        const uint32_t stack = f.m.a(7);
        const Counters start = counters();
        const std::vector<Access> accesses = f.run_logged(ADD_OBJECT_TO_DISPLAY_LIST);

        const ListLayout& l = LISTS[c.list];
        const bool out = c.flags & OUT_OF_DEPTH_ORDER;
        EXPECT_EQ(f.m.pc(), INSERT_SORTED_DISPLAY_ENTRY);
        // Four bytes are the sentinel pushed by run_logged and four are the tail address that the
        // routine pushes for the insertion.
        EXPECT_EQ(f.m.a(7), stack - 8);
        EXPECT_EQ(f.m.read32(stack - 8), l.tail_rts);
        EXPECT_EQ(f.m.a(0), l.start);
        EXPECT_EQ(f.m.d(4), 0xAAAA0000u | c.attribute_key);
        EXPECT_EQ(f.m.d(5), 0xBBBB0040u) << "the old next-free word, high word kept";
        EXPECT_EQ(f.m.d(6), c.depth_key) << "high word 0";
        EXPECT_EQ(f.m.d(1), static_cast<uint32_t>((c.anim + 4) & 7));
        // Index 8 stands for A0, which carries the list's start to the insertion; the other
        // indexes are the data registers checked above.
        expect_registers_kept(before, {1, 4, 5, 6, 8});
        // The two lists not chosen are read as well, so an offer counted in the wrong list shows
        // up here.
        for (int list = 0; list < 3; ++list)
            EXPECT_EQ(f.m.read16(LISTS[list].next_free), list == c.list ? 0x0060 : 0x0040) << list;
        const Cost cost = with_depth(CALLED[c.list], out);
        expect_added(start, cost.cycles, cost.instructions);

        // The object's fields, the enable byte, the next-free word read twice and written, then
        // the return address pushed high word first; pos_y only when the object is in the
        // depth order.
        const Access pos_y_read{0, 2, OBJECT + POS_Y, c.y};
        // The first read of the next-free word loads D5 and the second belongs to the addition of
        // 32 in memory, which is why D5 still holds the old $0040 when the word has become $0060.
        const Access expected_all[] = {{0, 2, OBJECT + DISPLAY_ATTR, c.attr},
                                       {0, 1, OBJECT + DISPLAY_FLAGS, c.flags},
                                       pos_y_read,
                                       {0, 1, OBJECT + ANIM_FLAGS, c.anim},
                                       {0, 1, DISPLAY_LIST_ENABLE, 0x07},
                                       {0, 2, l.next_free, 0x0040},
                                       {0, 2, l.next_free, 0x0040},
                                       {1, 2, l.next_free, 0x0060},
                                       {1, 2, stack - 8, 0x0000},
                                       {1, 2, stack - 6, l.tail_rts}};
        std::vector<Access> expected;
        // The pos_y entry can be dropped by value because no other access in the sequence has its
        // address.
        for (const Access& a : expected_all)
            if (!out || a != pos_y_read) expected.push_back(a);
        EXPECT_EQ(accesses, expected);
    }
}

// ---- Refusals -------------------------------------------------------------------------------

TEST(AddObjectToDisplayList, DisabledListWritesNothing) {
    const uint16_t attrs[3] = {0x0345, 0x1345, 0x2345};
    for (int list = 0; list < 3; ++list) {
        for (bool out : {true, false}) {
            SCOPED_TRACE(testing::Message() << "list " << list << (out ? ", out of" : ", in") << " the depth order");
            Frame f;
            // The other seven bits stay set, so the refusal can only come from the list's own bit:
            // list 1 gets $FD.
            f.m.write8(DISPLAY_LIST_ENABLE, static_cast<uint8_t>(0xFF & ~(1 << list)));
            f.m.write16(LISTS[list].next_free, 0x00A0);
            f.object(attrs[list], out ? OUT_OF_DEPTH_ORDER : 0, 0x0010, 0x00);
            f.m.a(0) = 0x12345678;
            f.m.d(5) = 0x99990000;
            // With all five flags set beforehand, the clear X checked below must come from the run
            // itself.
            set_ccr(f.m, 0x1F);
            const uint32_t stack = f.m.a(7);
            const Counters start = counters();
            const std::vector<Access> accesses = f.run_logged(ADD_OBJECT_TO_DISPLAY_LIST);

            EXPECT_EQ(f.m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(f.m.a(7), stack);
            EXPECT_FALSE(has_write(accesses));
            EXPECT_EQ(f.m.read16(LISTS[list].next_free), 0x00A0);
            // A0 as found and D5 still holding the masked nibble show that the enable test comes
            // before the list's start and next-free word are loaded. For attribute $1345, D5 ends
            // in $1000 and D4 in $3454.
            EXPECT_EQ(f.m.a(0), 0x12345678u);
            EXPECT_EQ(f.m.d(5), 0x99990000u | (attrs[list] & 0xF000));
            EXPECT_EQ(f.m.d(4) & 0xFFFF, (attrs[list] << 4 & 0xFFFF) | 4);
            EXPECT_EQ(f.m.flag(FLAG_Z), 1);
            EXPECT_EQ(f.m.flag(FLAG_X), 0);
            const Cost cost = with_depth(DISABLED[list], out);
            expect_added(start, cost.cycles, cost.instructions);
        }
    }
}

// Offered one object after another through a whole frame, each list hands out its nodes from 64
// in steps of 32 up to its highest offset; the next object is refused but still counted. The
// insertion's return lands on the tail's RTS, which returns to the caller.
TEST(AddObjectToDisplayList, FullListRefusesButCountsTheOffer) {
    const uint16_t attrs[3] = {0x0001, 0x1001, 0x2001};
    for (int list = 0; list < 3; ++list) {
        SCOPED_TRACE(list);
        const ListLayout& l = LISTS[list];
        Frame f;
        f.object(attrs[list], OUT_OF_DEPTH_ORDER, 0, 0);
        std::vector<uint16_t> handed_out;
        std::vector<uint32_t> returns;
        f.m.stand_in(INSERT_SORTED_DISPLAY_ENTRY, [&](GameMachine& m) {
            handed_out.push_back(static_cast<uint16_t>(m.d(5)));
            returns.push_back(m.read32(m.a(7)));
            EXPECT_EQ(m.a(0), l.start);
        });
        const uint32_t stack = f.m.a(7);
        std::vector<uint16_t> expected;
        // The Frame is made anew for each list and kept through this loop, so the next-free word
        // carries over from call to call. The loop's end is inclusive: list 2 runs from 64 to 480
        // and gives 14 nodes.
        for (uint16_t offset = 64; offset <= l.highest_offset; offset += 32) {
            expected.push_back(offset);
            ASSERT_TRUE(f.m.call(ADD_OBJECT_TO_DISPLAY_LIST));
            EXPECT_EQ(f.m.a(7), stack);
        }
        EXPECT_EQ(handed_out, expected);
        EXPECT_EQ(returns, std::vector<uint32_t>(expected.size(), l.tail_rts));
        EXPECT_EQ(handed_out.size(), (l.highest_offset - 32u) / 32u) << "62, 30 or 14 object nodes";

        set_ccr(f.m, 0x1F);
        const Counters start = counters();
        ASSERT_TRUE(f.m.call(ADD_OBJECT_TO_DISPLAY_LIST));
        EXPECT_EQ(handed_out.size(), expected.size()) << "the next one is refused";
        // The last accepted offer left the word at the highest offset + 32. The refused one loads
        // that into D5 and still adds 32, so list 0 ends with D5 = $0800 and the word at $0820.
        EXPECT_EQ(f.m.read16(l.next_free), l.highest_offset + 64);
        EXPECT_EQ(f.m.d(5) & 0xFFFF, l.highest_offset + 32u);
        // Unlike a disabled list, a full one has already had its start loaded into A0 when it
        // refuses.
        EXPECT_EQ(f.m.a(0), l.start);
        EXPECT_EQ(ccr(), 0x00) << "X from the addition, Z clear, N = V";
        expect_added(start, FULL[list].cycles, FULL[list].instructions);
    }
}

// The limit test compares signed words: a next-free word that has grown to $8000 or beyond reads
// as negative and is handed out again.
TEST(AddObjectToDisplayList, LimitIsASignedComparison) {
    struct Case {
        uint16_t next_free;
        bool handed_out;
        uint16_t after;
    };
    // List 2 has the limit $01E0, which is itself still accepted. The addition takes place on both
    // outcomes and wraps at 16 bits: $7FE0 is refused but becomes $8000, which as -32768 passes
    // the next test, and $FFE0 becomes 0.
    const Case cases[] = {{0x01E0, true, 0x0200}, {0x0200, false, 0x0220}, {0x7FE0, false, 0x8000},
                          {0x8000, true, 0x8020}, {0xFFE0, true, 0x0000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.next_free);
        Frame f;
        f.object(0x2000, OUT_OF_DEPTH_ORDER, 0, 0);
        f.m.write16(LISTS[2].next_free, c.next_free);
        f.run_logged(ADD_OBJECT_TO_DISPLAY_LIST);
        EXPECT_EQ(f.m.pc(), c.handed_out ? INSERT_SORTED_DISPLAY_ENTRY : GameMachine::RETURN_SENTINEL);
        EXPECT_EQ(f.m.d(5) & 0xFFFF, c.next_free);
        EXPECT_EQ(f.m.read16(LISTS[2].next_free), c.after);
    }
}

// ---- Entries at the branches, the returns and inside the words ------------------------------

TEST(AddObjectToDisplayList, LaterEntriesRunOnFromTheStateFound) {
    // One start in the middle of the routine. setup supplies the registers and flags that the
    // skipped instructions would have produced, and check looks at what only this entry shows;
    // either may be null, which leaves the std::function empty and is tested for before the call.
    struct Case {
        const char* what;
        uint32_t entry;
        std::function<void(Frame&)> setup;
        int list;  // whose tail it ends in; -1: a bare return
        bool calls;
        Cost cost;
        std::function<void(GameMachine&)> check;
    };
    const Case cases[] = {
        {"$0024EA: ORI.B #$75,D2, then the whole routine", 0x0024EA,
         [](Frame& f) { f.m.d(2) = 0x12345600; f.object(0x0100, OUT_OF_DEPTH_ORDER, 0, 0); },
         0, true, {236, 24},
         [](GameMachine& m) {
             // The extra ORI accounts for the cost: 228 + 8 cycles and 23 + 1 instructions.
             EXPECT_EQ(m.d(2), 0x12345675u);
             EXPECT_EQ(m.d(4) & 0xFFFF, 0x1004u);
         }},
        {"$002500 with Z clear: NOT of the D6 found, pos_y unread", 0x002500,
         [](Frame& f) {
             // y $1111 would give the key $6EEE, so a result of $EDCB, the complement of $1234,
             // proves that pos_y was left out. The upper word $5555 survives because the clearing
             // of D6 lies before this entry.
             f.object(0x0000, 0x00, 0x1111, 0x00);
             f.m.d(4) = 0x0010;
             f.m.d(5) = 0x0000;
             f.m.d(6) = 0x55551234;
             f.m.flag(FLAG_Z) = 0;
         },
         0, true, {184, 18},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(6), 0x5555EDCBu);
             EXPECT_EQ(m.d(4) & 0xFFFF, 0x0104u) << "the D4 found, shifted";
         }},
        {"$002500 with Z set: pos_y read whatever bit 5 holds", 0x002500,
         [](Frame& f) {
             // Bit 5 is set here on purpose: its test lies before the entry, so only the Z flag
             // found decides. Reading pos_y costs the usual 22 cycles and 2 instructions over the
             // case above.
             f.object(0x0000, OUT_OF_DEPTH_ORDER, 0x0000, 0x00);
             f.m.d(5) = 0x0000;
             f.m.d(6) = 0x55551234;
             f.m.flag(FLAG_Z) = 1;
         },
         0, true, {206, 20}, [](GameMachine& m) { EXPECT_EQ(m.d(6), 0x55557FFFu); }},
        {"$002504: the list by the D5 found", 0x002504,
         [](Frame& f) {
             // The attribute word would select list 2, but it is no longer read from here on, so
             // D5 sends the object to list 1.
             f.object(0x2000, 0x00, 0xFFFF, 0x00);
             f.m.d(5) = 0x1000;
         },
         1, true, {214, 21}, [](GameMachine& m) { EXPECT_EQ(m.d(6) & 0xFFFF, 0x8000u); }},
        {"$002520: D0.b negative, list 0", 0x002520,
         [](Frame& f) { f.m.d(0) = 0x00000080; f.m.d(5) = 0x2000; }, 0, true, {120, 10}, nullptr},
        {"$002520: D0.b positive, D5 compared as usual", 0x002520,
         [](Frame& f) { f.m.d(0) = 0x0000007F; f.m.d(5) = 0x1000; }, 1, true, {140, 12}, nullptr},
        {"$002522 with N != V: list 0 whatever D5 holds", 0x002522,
         [](Frame& f) {
             // D5 alone would select list 2. Both N and V are set because the signed branch
             // compares the two, not N by itself.
             f.m.d(5) = 0x2000;
             f.m.flag(FLAG_N) = 1;
             f.m.flag(FLAG_V) = 0;
         },
         0, true, {116, 9}, nullptr},
        {"$002528: D0 negative, list 1", 0x002528,
         [](Frame& f) { f.m.d(0) = 0x80000000; }, 1, true, {120, 10}, nullptr},
        {"$002528: D0 positive, list 2", 0x002528,
         [](Frame& f) { f.m.d(0) = 0x7FFFFFFF; }, 2, true, {122, 10}, nullptr},
        {"$002586: ADD.W D3,-(A2), then list 0 with the A0 found", 0x002586,
         [](Frame& f) {
             // The predecrement moves A2 back to $100900 before the addition, and only D3's low
             // word counts: $1000 + $0234 = $1234. A0 holds list 1's start to show that this entry
             // lies behind the load of list 0's own.
             f.m.a(2) = 0x100902;
             f.m.write16(0x100900, 0x1000);
             f.m.d(3) = 0xFFFF0234;
             f.m.a(0) = 0x106764;
         },
         0, true, {84, 6},
         [](GameMachine& m) {
             EXPECT_EQ(m.a(2), 0x100900u);
             EXPECT_EQ(m.read16(0x100900), 0x1234u);
             EXPECT_EQ(m.a(0), 0x106764u);
         }},
        {"$00258A: ASL.W D3,D2, then the D5 found refused", 0x00258A,
         [](Frame& f) {
             f.m.d(2) = 0x0001;
             f.m.d(3) = 0x44;  // 4 places: the count is taken modulo 64
             // D5 is above list 0's limit of $07E0 while its next-free word is still $0040. The
             // refusal therefore follows D5, and the word is still advanced to $0060.
             f.m.d(5) = 0x0800;
         },
         0, false, {68, 5},
         [](GameMachine& m) {
             EXPECT_EQ(m.d(2), 0x0010u);
             EXPECT_EQ(m.read16(LISTS[0].next_free), 0x0060u) << "counted";
         }},
        {"$00258C: the D5 found within the limit", 0x00258C,
         [](Frame& f) { f.m.d(5) = 0x07E0; }, 0, true, {58, 4},
         [](GameMachine& m) { EXPECT_EQ(m.d(5), 0x07E0u); }},
        {"$00258C: the D5 found above the limit", 0x00258C,
         [](Frame& f) { f.m.d(5) = 0x0800; }, 0, false, {54, 4}, nullptr},
        {"$002552: list 2's return", 0x002552, nullptr, -1, false, {16, 1}, nullptr},
        {"$002578: list 1's return", 0x002578, nullptr, -1, false, {16, 1}, nullptr},
        {"$00259E: list 0's return", 0x00259E, nullptr, -1, false, {16, 1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        if (c.setup) c.setup(f);
        const uint32_t stack = f.m.a(7);
        const Counters start = counters();
        f.run_logged(c.entry);
        // The list index is used only on this side, so the -1 of the bare returns never reaches
        // LISTS.
        if (c.calls) {
            EXPECT_EQ(f.m.pc(), INSERT_SORTED_DISPLAY_ENTRY);
            EXPECT_EQ(f.m.read32(stack - 8), LISTS[c.list].tail_rts);
            // From $002586 on, the load of A0 has been passed, and from $00258A on that of D5 too,
            // so the values found stay and the case's own check covers them.
            if (c.entry < 0x002586) {  // the later ones run on with the D5 or A0 found
                EXPECT_EQ(f.m.d(5) & 0xFFFF, 0x0040u) << "the node handed out";
                EXPECT_EQ(f.m.a(0), LISTS[c.list].start);
            }
        } else {
            EXPECT_EQ(f.m.pc(), GameMachine::RETURN_SENTINEL);
            EXPECT_EQ(f.m.a(7), stack);
        }
        expect_added(start, c.cost.cycles, c.cost.instructions);
        if (c.check) c.check(f.m);
    }
}

}  // namespace

// The palette fade: queue_palette_fade_from_table loading records from a description,
// palette_fade_step_handler counting them down and advance_fade_record stepping them, the two
// fade tasks choosing a description, and the palette slot list loops. The palette-slot services
// are stood in so that the test sees what each call passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// The three work areas used here lie in RAM. A record takes 12 bytes and records start 34 bytes
// into the task, right after the count word at TASK + 32, so record k is at TASK + 34 + 12 * k;
// record 1 starts at $10062E.
constexpr uint32_t TASK = 0x100600;  // A4
constexpr uint32_t RECORDS = TASK + 34;
constexpr uint32_t DESCRIPTION = 0x100C00, STEPS_A = 0x100D00, STEPS_B = 0x100D40;
constexpr uint32_t CLAIM_SLOT = 0x072EFE, START_CYCLE = 0x072EDE, START_SEQUENCE = 0x072EBE;
constexpr uint32_t QUEUE_FADE = 0x007B60, STEP_HANDLER = 0x007AFC;
constexpr uint32_t PALETTE_BANK_SELECT = 0x1056B9, FADE_SOUND_REQUEST = 0x107F5C;
// Pushed by hand in the tests that use run_block, where finding PC equal to this value shows that
// the routine has run its RTS.
constexpr uint32_t RETURN_ADDRESS = 0x00012346;

// Register words seen by a stood-in service. The recorders fill the fields in different orders:
// claims store D1, D2 and a fixed 0, while sequences and cycles store D0, D2, D1.
struct Call {
    uint16_t a, b, c;
    bool operator==(const Call&) const = default;
};

void write_words(GameMachine& m, uint32_t at, const std::vector<uint16_t>& words) {
    for (uint16_t w : words) {
        m.write16(at, w);
        at += 2;
    }
}

// ---- queue_palette_fade_from_table --------------------------------------------------------

// Two entries and the end marker; the record count word says `count`.
void write_description(GameMachine& m, uint16_t count) {
    // An entry is five words: step count, the word claimed through D2, the key claimed through D1,
    // then the address of the step list, high word first. With the count word in front, two
    // entries put the end marker at DESCRIPTION + 22.
    write_words(m, DESCRIPTION, {count,
                                 3, 0x0101, 0x0A0A, static_cast<uint16_t>(STEPS_A >> 16), static_cast<uint16_t>(STEPS_A),
                                 1, 0x0202, 0x0B0B, static_cast<uint16_t>(STEPS_B >> 16), static_cast<uint16_t>(STEPS_B),
                                 0xFFFF});
    // A step list is made of word pairs, a countdown and then a sequence value. Only the first
    // countdown is needed at load time; bit 15 is set in this one to show that loading copies the
    // word whole.
    write_words(m, STEPS_A, {0x8005, 0x0011});
    write_words(m, STEPS_B, {0x0002, 0x0022});
}

void record_claims(GameMachine& m, std::vector<Call>& calls) {
    m.stand_in(CLAIM_SLOT, [&calls](GameMachine& g) {
        calls.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)), 0});
    });
}

TEST(QueuePaletteFade, LoadsEveryEntryUpToTheMarker) {
    // With count 1 both entries must still load: the marker ends the loop, and the count word is
    // only stored in the task and tested for zero.
    for (uint16_t count : {uint16_t{2}, uint16_t{1}}) {
        SCOPED_TRACE(count);
        GameMachine m;
        write_description(m, count);
        std::vector<Call> claims;
        record_claims(m, claims);
        m.a(4) = TASK;
        m.a(6) = DESCRIPTION;
        // Fills both records with a value that no field should end up with, so the zero expected
        // in the index word must have been written by the load.
        for (uint32_t i = 0; i < 24; i += 2) m.write16(RECORDS + i, 0x5555);
        const int64_t before = cpu.cycles;
        ASSERT_TRUE(m.call(QUEUE_FADE));
        EXPECT_EQ(cpu.cycles - before, 154 + 16 + 158 + 16 + 28 + 28);  // two entries, stood-in claims, marker, RTS
        EXPECT_EQ(m.read16(TASK + 32), count);
        const std::vector<Call> expected{{0x0A0A, 0x0101, 0}, {0x0B0B, 0x0202, 0}};
        EXPECT_EQ(claims, expected);
        EXPECT_EQ(m.read32(RECORDS), STEPS_A);
        EXPECT_EQ(m.read16(RECORDS + 4), 0x0A0A);
        EXPECT_EQ(m.read16(RECORDS + 6), 3);
        EXPECT_EQ(m.read16(RECORDS + 8), 0x8005);  // unmasked
        EXPECT_EQ(m.read16(RECORDS + 10), 0);
        EXPECT_EQ(m.read32(RECORDS + 12), STEPS_B);
        EXPECT_EQ(m.read16(RECORDS + 12 + 4), 0x0B0B);
        EXPECT_EQ(m.read16(RECORDS + 12 + 6), 1);
        EXPECT_EQ(m.read16(RECORDS + 12 + 8), 2);
        // A6 stops on the marker, not behind it: 2 bytes of count plus 2 entries of 10 bytes. A3
        // has moved on by two records of 12.
        EXPECT_EQ(m.a(6), DESCRIPTION + 22);
        EXPECT_EQ(m.a(3), RECORDS + 24);
        EXPECT_EQ(ccr() & 0x0F, 0x04);
    }
}

TEST(QueuePaletteFade, CountZeroLoadsNothing) {
    GameMachine m;
    write_description(m, 0);
    std::vector<Call> claims;
    record_claims(m, claims);
    m.a(4) = TASK;
    m.a(6) = DESCRIPTION;
    // A recognisable value: a zero count must return before A3 is pointed at the records, so it
    // has to come back unchanged.
    m.a(3) = 0x00ABCDEF;
    const Counters before = counters();
    ASSERT_TRUE(m.call(QUEUE_FADE));
    expect_added(before, 40, 3);
    EXPECT_TRUE(claims.empty());
    EXPECT_EQ(m.read16(TASK + 32), 0);
    EXPECT_EQ(m.a(6), DESCRIPTION + 2);
    EXPECT_EQ(m.a(3), 0x00ABCDEFu);
}

// A budget spent at the back edge stops at the loop head; entering there loads the next entry.
TEST(QueuePaletteFade, BudgetStopAtTheLoopHead) {
    GameMachine m;
    write_description(m, 2);
    m.a(4) = TASK;
    m.a(6) = DESCRIPTION;
    // run_block enters the code without a caller, so the return address has to be put on the stack
    // first. CLAIM_SLOT is not stood in here, which lets the block end at the call with its own
    // return address on top.
    m.a(7) -= 4;
    m.write32(m.a(7), RETURN_ADDRESS);
    m.run_block(QUEUE_FADE);
    ASSERT_EQ(m.pc(), CLAIM_SLOT);
    EXPECT_EQ(m.read32(m.a(7)), 0x00007B8Cu);
    m.a(7) += 4;  // the claim returns
    // Budget 0 makes the backward branch give up control. By then A3 must already point at record
    // 1, because the loop head takes its position from the registers alone.
    m.run_block(0x007B8C, 0);
    EXPECT_EQ(m.pc(), 0x007B6Eu);
    EXPECT_EQ(m.a(3), RECORDS + 12);
    m.run_block(0x007B6E);
    EXPECT_EQ(m.pc(), CLAIM_SLOT);
    EXPECT_EQ(m.read32(RECORDS + 12), STEPS_B);
    EXPECT_EQ(m.read16(RECORDS + 8), 0x8005);
}

// ---- palette_fade_step_handler and advance_fade_record -------------------------------------

struct Record {
    // The fields follow the order in memory: long at +0, then words at +4, +6, +8 and +10. The
    // index is that of the step last started, so a step moves it on before reading the list.
    uint32_t steps;
    uint16_t key, count, countdown, index;
};

void write_record(GameMachine& m, int k, const Record& r) {
    const uint32_t at = RECORDS + 12u * static_cast<uint32_t>(k);
    m.write32(at, r.steps);
    m.write16(at + 4, r.key);
    m.write16(at + 6, r.count);
    m.write16(at + 8, r.countdown);
    m.write16(at + 10, r.index);
}

void record_sequences(GameMachine& m, std::vector<Call>& calls) {
    m.stand_in(START_SEQUENCE, [&calls](GameMachine& g) {
        // For the step handler these are the record's key in D0, the sequence value without bit 15
        // in D2, and D1, which the tests expect to be 0.
        calls.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(1))});
        g.d(7) = 0xDEAD0000;  // the service changes D7; the handler keeps its own
    });
}

TEST(PaletteFadeStepHandler, PausedWhileTheBankSelectIsSet) {
    GameMachine m;
    m.a(4) = TASK;
    m.write16(TASK + 32, 1);
    // Countdown 0 means the record is due on this pass, so the pause has to be tested before any
    // record is touched; the handler is back after three instructions.
    write_record(m, 0, {STEPS_A, 0x0A0A, 2, 0, 0});
    m.write8(PALETTE_BANK_SELECT, 1);
    const Counters before = counters();
    ASSERT_TRUE(m.call(STEP_HANDLER));
    expect_added(before, 38, 3);
    EXPECT_EQ(m.read16(RECORDS + 8), 0);
}

// A countdown c steps the record on pass c + 1; the countdown word of a step keeps only its low
// byte when bit 15 is set; a sequence value with bit 15 raises the sound request.
TEST(PaletteFadeStepHandler, StepsARecordWhenItsCountdownRunsOut) {
    GameMachine m;
    // The record begins at index 0 with countdown 2. Passes one and two bring it to 1 and 0; pass
    // three moves to index 1, whose pair $8005, $8012 gives countdown 5, sequence $12 and the
    // sound request.
    write_words(m, STEPS_A, {0x0002, 0x0011, 0x8005, 0x8012, 0x0001, 0x0033});
    m.a(4) = TASK;
    m.write16(TASK + 32, 1);
    write_record(m, 0, {STEPS_A, 0x0A0A, 3, 2, 0});
    std::vector<Call> sequences;
    record_sequences(m, sequences);
    // The upper word shows whether D7 survives the service. DBF counts in the low word only, so
    // one record takes it from 0 to $FFFF and leaves $1234 above it.
    m.d(7) = 0x12340000;
    const uint32_t stack = m.a(7);
    for (int pass = 0; pass < 2; ++pass) ASSERT_TRUE(m.call(STEP_HANDLER));
    EXPECT_TRUE(sequences.empty());
    EXPECT_EQ(m.read16(RECORDS + 8), 0);
    ASSERT_TRUE(m.call(STEP_HANDLER));
    const std::vector<Call> first{{0x0A0A, 0x0012, 0}};
    EXPECT_EQ(sequences, first);
    EXPECT_EQ(m.read16(RECORDS + 10), 1);
    EXPECT_EQ(m.read16(RECORDS + 8), 5);
    EXPECT_EQ(m.read16(FADE_SOUND_REQUEST), 0xFFFF);
    EXPECT_EQ(m.d(7), 0x1234FFFFu);  // the handler's count, run out
    EXPECT_EQ(m.a(7), stack);
}

// The index is raised first and then compared with the count, and anything not below the count
// becomes 0. Index 2 of 3 gives 3 and so 0; index 7 of 2 gives 8 and also 0, so a stale index
// recovers.
TEST(PaletteFadeStepHandler, StepIndexWrapsAtTheStepCount) {
    struct Case {
        const char* what;
        uint16_t count, index, next_index;
    } const cases[] = {
        {"one step stays on index 0", 1, 0, 0},
        {"last step wraps", 3, 2, 0},
        {"index above the count wraps", 2, 7, 0},
        {"next step", 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // The values encode their position: step i has countdown 4 + i and sequence $40 + $10 * i.
        // Index 1 must therefore show up as countdown 5 and sequence $50.
        write_words(m, STEPS_A, {0x0004, 0x0040, 0x0005, 0x0050, 0x0006, 0x0060});
        m.a(4) = TASK;
        m.write16(TASK + 32, 2);
        write_record(m, 0, {STEPS_A, 0x0A0A, c.count, 0, c.index});
        // Countdown 9 keeps this record from stepping, so its step list is never read and the
        // single expected sequence call can only come from record 0.
        write_record(m, 1, {STEPS_B, 0x0B0B, 1, 9, 0});
        std::vector<Call> sequences;
        record_sequences(m, sequences);
        ASSERT_TRUE(m.call(STEP_HANDLER));
        EXPECT_EQ(m.read16(RECORDS + 10), c.next_index);
        const std::vector<Call> expected{{0x0A0A, static_cast<uint16_t>(0x0040 + 0x10 * c.next_index), 0}};
        EXPECT_EQ(sequences, expected);
        EXPECT_EQ(m.read16(RECORDS + 8), 4 + c.next_index);
        EXPECT_EQ(m.read16(RECORDS + 12 + 8), 8);  // the second record only counts down
        EXPECT_EQ(m.a(3), RECORDS + 24);
    }
}

// A budget spent at the DBF stops at the loop head with A3 on the next record and D7 kept; the
// run entered there finishes the pass as an uncut one does.
TEST(PaletteFadeStepHandler, BudgetStopAtTheLoopHead) {
    // All three records start at countdown 5 and none is due, so a pass makes no service call and
    // the loop's backward branch is the only place where the budget can cut it.
    auto set_up = [](GameMachine& m) {
        write_words(m, STEPS_A, {0x0004, 0x0040});
        m.a(4) = TASK;
        m.write16(TASK + 32, 3);
        for (int k = 0; k < 3; ++k) write_record(m, k, {STEPS_A, 0x0A0A, 1, 5, 0});
    };
    GameMachine uncut;
    set_up(uncut);
    int64_t start = cpu.cycles;
    ASSERT_TRUE(uncut.call(STEP_HANDLER));
    const int64_t uncut_cycles = cpu.cycles - start;

    GameMachine m;
    set_up(m);
    m.a(7) -= 4;
    m.write32(m.a(7), RETURN_ADDRESS);
    // The cycle counter belongs to the global CPU state that both machines use, so the start is
    // taken again here and only differences are compared.
    start = cpu.cycles;
    m.run_block(STEP_HANDLER, 0);
    EXPECT_EQ(m.pc(), 0x007B0Eu);
    EXPECT_EQ(m.a(3), RECORDS + 12);
    // D7 starts at the record count less one, 2 for three records, and the DBF has already lowered
    // it to 1 when the run stops.
    EXPECT_EQ(m.d(7) & 0xFFFF, 1u);
    EXPECT_EQ(m.read16(RECORDS + 8), 4);
    EXPECT_EQ(m.read16(RECORDS + 12 + 8), 5);
    while (m.pc() != RETURN_ADDRESS) m.run_block(m.pc(), 0);
    // A value of 4 in each record proves that resuming neither skipped a record nor counted one
    // down twice.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(m.read16(RECORDS + 12u * static_cast<uint32_t>(k) + 8), 4);
    EXPECT_EQ(cpu.cycles - start, uncut_cycles);
}

// ---- the fade tasks ------------------------------------------------------------------------

constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_SELECTOR = 0x10562C, PALETTE_SET = 0x105698;

// queue_palette_fade_from_table stood in: stores `count` as the record count and notes A6.
void stand_in_queue(GameMachine& m, uint16_t count, uint32_t& description, int& calls) {
    m.stand_in(QUEUE_FADE, [count, &description, &calls](GameMachine& g) {
        g.write16(g.a(4) + 32, count);
        description = g.a(6);
        ++calls;
    });
}

TEST(StageFadeHandler, ChoosesTheStepHandlerOrRemoval) {
    struct Case {
        const char* what;
        uint8_t has_fade;
        uint16_t count;
        uint32_t handler;
        int calls;
    } const cases[] = {
        {"no fade for the stage", 0, 3, 0x00001326, 0},
        {"empty description", 1, 0, 0x00001326, 1},
        {"records loaded", 1, 3, 0x00007AFC, 1},
        {"flow 0 reads the long before the stage's table", 1, 3, 0x00007AFC, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // The flow is picked by the first letter of the case's text: only a text beginning with
        // 'f' runs with flow 0. Rewording a case can therefore change what it tests.
        const uint16_t stage = 5, flow = c.what[0] == 'f' ? 0 : 2;
        std::vector<uint16_t> bytes(8, 0);
        // One byte per stage, packed into big-endian words: stage 5 is the low byte of word 2. The
        // eight words fill $007A7C to $007A8B and must not grow, since the other fade task is
        // entered at $007A8C.
        bytes[stage / 2] = static_cast<uint16_t>(stage % 2 ? c.has_fade : c.has_fade << 8);
        m.patch_rom(0x007A7C, bytes);
        // The description is found through two tables: the stage's long in ROM, at $007DA4 for
        // stage 5, points to $100A00, and the flow, counted from 1, picks a long there. Flow 2
        // reads $100A04.
        m.patch_rom(0x007D90 + 4 * stage, {0x0010, 0x0A00});
        m.write32(0x100A00 + 4 * (flow - 1), DESCRIPTION);  // flow 0: $1009FC
        m.write16(STAGE_NUMBER, stage);
        m.write16(FLOW_SELECTOR, flow);
        m.a(4) = TASK;
        uint32_t description = 0;
        int calls = 0;
        stand_in_queue(m, c.count, description, calls);
        ASSERT_TRUE(m.call(0x007A36));
        EXPECT_EQ(calls, c.calls);
        if (calls) {
            EXPECT_EQ(description, DESCRIPTION);
        }
        EXPECT_EQ(m.read32(TASK), c.handler);
    }
}

TEST(FadeFromTableTask, TagsTheTaskAndChoosesByPaletteSet) {
    struct Case {
        const char* what;
        uint16_t set;
        uint8_t entry;
        uint16_t count;
        uint32_t handler;
        uint32_t table_long;  // 0: no description read
    } const cases[] = {
        {"no fade for the set", 4, 0, 3, 0x00001326, 0},
        {"entry 3, records loaded", 4, 3, 2, 0x00007AFC, 0x0099DA + 12},
        {"entry 3, empty description", 4, 3, 0, 0x00001326, 0x0099DA + 12},
        // The byte is read at $007AD4 + $100, inside the code: $6A, the BPL.W's opcode at $007BD4.
        {"set 256 keeps its high byte in the index", 0x100, 0x6A, 1, 0x00007AFC, 0x0099DA + 4 * 0x16A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        const uint32_t byte_at = 0x007AD4 + c.set;
        // The byte table has $28 entries and ends at $007AFC, where the step handler starts. Only
        // sets inside it may be patched; beyond it the patch would overwrite code.
        if (c.set < 0x28) {
            // ROM is patched in words, so the entry goes into the high byte for an even address
            // and the low byte for an odd one; the neighbouring set's byte becomes 0.
            m.patch_rom(byte_at & ~1u, {static_cast<uint16_t>(byte_at & 1 ? c.entry : c.entry << 8)});
        } else {
            ASSERT_EQ(m.read8(byte_at), c.entry);
        }
        // Set 256's long, like its byte, lies in placed code: the ROM's own is the description.
        uint32_t wanted = DESCRIPTION;
        if (c.table_long && c.set < 0x28) {
            m.patch_rom(c.table_long, {DESCRIPTION >> 16, DESCRIPTION & 0xFFFF});
        } else if (c.table_long) {
            wanted = m.read32(c.table_long);
        }
        m.write16(PALETTE_SET, c.set);
        m.a(4) = TASK;
        uint32_t description = 0;
        int calls = 0;
        stand_in_queue(m, c.count, description, calls);
        ASSERT_TRUE(m.call(0x007A8C));
        // The tag is expected in every case, including those where the task ends up with the
        // handler $001326, so it must be written before the choice is made.
        EXPECT_EQ(m.read32(TASK + 24), 0x442D5041u);  // "D-PA"
        EXPECT_EQ(m.read32(TASK + 28), 0x4C474F44u);  // "LGOD"
        EXPECT_EQ(calls, c.table_long ? 1 : 0);
        if (c.table_long) {
            EXPECT_EQ(description, wanted);
        }
        EXPECT_EQ(m.read32(TASK), c.handler);
    }
}

// ---- the palette slot list loops -----------------------------------------------------------

constexpr uint32_t LIST = 0x100E00;

TEST(PaletteSlotLists, ClaimAndStartEveryEntryUpToTheMarker) {
    GameMachine m;
    // Entries are three words long. The claim loop passes the first word in both D1 and D2 and
    // skips the others; the cycle loop passes the three in D0, D2 and D1. Both leave A6 on the
    // marker, 12 bytes in.
    write_words(m, LIST, {0x0101, 0x0002, 0x0003, 0x0404, 0x0005, 0x0006, 0xFFFF});
    std::vector<Call> claims, cycles;
    m.stand_in(CLAIM_SLOT, [&claims](GameMachine& g) {
        claims.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)), 0});
    });
    m.stand_in(START_CYCLE, [&cycles](GameMachine& g) {
        cycles.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(1))});
    });
    m.a(6) = LIST;
    int64_t before = cpu.cycles;
    ASSERT_TRUE(m.call(0x007B30));
    EXPECT_EQ(cpu.cycles - before, 36 + 16 + 26 + 36 + 16 + 16 + 28);
    const std::vector<Call> claimed{{0x0101, 0x0101, 0}, {0x0404, 0x0404, 0}};
    EXPECT_EQ(claims, claimed);
    EXPECT_EQ(m.a(6), LIST + 12);

    m.a(6) = LIST;
    before = cpu.cycles;
    ASSERT_TRUE(m.call(0x007B48));
    EXPECT_EQ(cpu.cycles - before, 44 + 16 + 12 + 10 + 44 + 16 + 12 + 28);
    const std::vector<Call> started{{0x0101, 0x0002, 0x0003}, {0x0404, 0x0005, 0x0006}};
    EXPECT_EQ(cycles, started);
    EXPECT_EQ(m.a(6), LIST + 12);
}

TEST(PaletteSlotLists, AMarkerFirstIsStillPassedOnce) {
    GameMachine m;
    // The loop tests for the marker only after handling an entry, so a list cannot be empty: the
    // leading $FFFF is claimed as a slot and the next test reads the word at +6. The second marker
    // is needed there to end the loop.
    write_words(m, LIST, {0xFFFF, 0x0002, 0x0003, 0xFFFF});
    std::vector<Call> claims;
    m.stand_in(CLAIM_SLOT, [&claims](GameMachine& g) {
        claims.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)), 0});
    });
    m.a(6) = LIST;
    ASSERT_TRUE(m.call(0x007B30));
    const std::vector<Call> claimed{{0xFFFF, 0xFFFF, 0}};
    EXPECT_EQ(claims, claimed);
    EXPECT_EQ(m.a(6), LIST + 6);
}

}  // namespace

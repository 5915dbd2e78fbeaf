// The parent-following display slots: the copied, scaled and drifting X placements from the
// owner's X, the calls of follow_parent_y and record_slot_position that follow, and the entries
// inside the routines, each leaving at its call or return.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t OWNER = 0x100A00, SLOT = 0x100C00;
constexpr uint32_t FOLLOW_PARENT_Y = 0x01079C, RECORD_SLOT_POSITION = 0x0107C4;
constexpr uint32_t COPIED = 0x01052A, SCALED = 0x010544, DRIFTING = 0x010574;

// A slot owned by the block at $100A00 (link word $0A00), with its X factor and old X.
void put_slot(GameMachine& m, uint16_t factor) {
    m.a(4) = SLOT;
    m.write16(SLOT + 10, 0x0A00);
    m.write16(SLOT + 92, factor);
    m.write32(SLOT + 32, 0xA5A5A5A5);
}

// Stand-ins for the two services that end every placement; each call is recorded with A3 as the
// service saw it, and follow_parent_y sees the X already stored.
struct ServiceLog {
    std::vector<RecordedCall> calls;
    std::vector<uint32_t> a3;
    std::vector<uint32_t> x_seen;
};

void stand_in_services(GameMachine& m, ServiceLog& log) {
    for (uint32_t target : {FOLLOW_PARENT_Y, RECORD_SLOT_POSITION}) {
        m.stand_in(target, [&log, target](GameMachine& g) {
            log.calls.push_back({target, g.read32(g.a(7))});
            log.a3.push_back(g.a(3));
            log.x_seen.push_back(g.read32(SLOT + 32));
        });
    }
}

TEST(ParentFollowingSlots, XPlacementFromTheOwner) {
    struct Case {
        const char* what;
        uint32_t routine;
        uint32_t owner_x;
        uint16_t factor;
        uint32_t offset;  // slot_offset_x, for the drifting form
        uint32_t slot_x;
    };
    const Case cases[] = {
        {"copied: 100.5 whole", COPIED, 0x00648000, 7, 0, 0x00648000},
        {"copied: negative X whole", COPIED, 0xFFF0C000, 0, 0, 0xFFF0C000},
        {"K = 16: 100.5 loses its fraction", SCALED, 0x00648000, 16, 0, 0x00640000},
        {"K = 0: zero", SCALED, 0x12345678, 0, 0, 0},
        {"K = 8 halves 200", SCALED, 0x00C80000, 8, 0, 0x00640000},
        {"K = 16: -16 through the signed reading", SCALED, 0xFFF00000, 16, 0, 0xFFF00000},
        {"K = 16: 2048 wraps to -2048", SCALED, 0x08000000, 16, 0, 0xF8000000},
        {"K = 16: 4096 wraps to 0", SCALED, 0x10000000, 16, 0, 0},
        {"K = 24: the fraction product's high word below the shift", SCALED, 0x0001FFFF, 24, 0, 0x00018001},
        {"K = 1: the shift rounds toward minus infinity", SCALED, 0xFFFF0000, 1, 0, 0xFFFFF000},
        {"drifting, K = 0: the offset alone", DRIFTING, 0x00648000, 0, 0x00031234, 0x00031234},
        {"drifting, K = 16: 2048 wraps, plus the offset", DRIFTING, 0x08000000, 16, 0x00010000, 0xF8010000},
        {"drifting: the sum wraps", DRIFTING, 0x07F00000, 16, 0xF8200000, 0x00100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        ServiceLog log;
        stand_in_services(m, log);
        put_slot(m, c.factor);
        m.write32(OWNER + 32, c.owner_x);
        m.write32(OWNER + 60, 0x00002000);
        m.write32(SLOT + 60, c.offset);
        ASSERT_TRUE(m.call(c.routine));
        EXPECT_EQ(m.read32(SLOT + 32), c.slot_x);
        EXPECT_EQ(m.read32(OWNER + 32), c.owner_x);
        EXPECT_EQ(m.a(3), OWNER);
        EXPECT_EQ(m.a(4), SLOT);
        const uint32_t back = c.routine == COPIED ? 0x010542 : c.routine == SCALED ? 0x010572 : 0x0105AE;
        const std::vector<RecordedCall> expected = {{FOLLOW_PARENT_Y, back - 4}, {RECORD_SLOT_POSITION, back}};
        EXPECT_EQ(log.calls, expected);
        EXPECT_EQ(log.a3, (std::vector<uint32_t>{OWNER, OWNER}));
        EXPECT_EQ(log.x_seen, (std::vector<uint32_t>{c.slot_x, c.slot_x}));
        // Only the drifting form touches slot_offset_x.
        EXPECT_EQ(m.read32(SLOT + 60), c.routine == DRIFTING ? c.offset + 0x2000 : c.offset);
    }
}

TEST(ParentFollowingSlots, LinkWordIsSignExtended) {
    GameMachine m;
    ServiceLog log;
    stand_in_services(m, log);
    put_slot(m, 16);
    m.write16(SLOT + 10, 0x8A00);  // $100000 - $7600 = $0F8A00, program space: reads as $FF
    ASSERT_TRUE(m.call(COPIED));
    EXPECT_EQ(m.a(3), 0x0F8A00u);
}

// Each call places the slot with the offset left by the call before, then adds the owner's drift.
TEST(ParentFollowingSlots, DriftingOffsetGrowsAfterEachPlacement) {
    GameMachine m;
    ServiceLog log;
    stand_in_services(m, log);
    put_slot(m, 16);
    m.write32(OWNER + 32, 0x00500000);
    m.write32(OWNER + 60, 0x00010000);
    m.write32(SLOT + 60, 0);
    for (uint32_t n = 0; n < 3; ++n) {
        ASSERT_TRUE(m.call(DRIFTING));
        EXPECT_EQ(m.read32(SLOT + 32), 0x00500000 + n * 0x10000) << n;
        EXPECT_EQ(m.read32(SLOT + 60), (n + 1) * 0x10000) << n;
    }
    m.write32(SLOT + 60, 0xFFFF8000);
    ASSERT_TRUE(m.call(DRIFTING));
    EXPECT_EQ(m.read32(SLOT + 32), 0x004F8000u);
    EXPECT_EQ(m.read32(SLOT + 60), 0x00008000u);  // wraps without a check
}

// The calls' return points: each one runs a single instruction.
TEST(ParentFollowingSlots, ReturnPointsCallOnOrReturn) {
    struct Case {
        uint32_t entry;
        uint32_t exit_pc;
        uint32_t pushed;  // 0: the RTS pops the caller's address
        int64_t cycles;
    };
    const Case cases[] = {
        {0x01053E, RECORD_SLOT_POSITION, 0x010542, 18}, {0x010542, GameMachine::RETURN_SENTINEL, 0, 16},
        {0x01056E, RECORD_SLOT_POSITION, 0x010572, 18}, {0x010572, GameMachine::RETURN_SENTINEL, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        const uint32_t stack = m.a(7);
        const auto regs = registers();
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.exit_pc);
        expect_added(before, c.cycles, 1);
        if (c.pushed != 0) {
            EXPECT_EQ(m.a(7), stack - 4);
            EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), stack + 4);
        }
        expect_registers_kept(regs, {});
    }
}

// Entries at instruction starts inside the scaled forms run on from there with the registers
// the earlier instructions would have left, up to the call of follow_parent_y.
TEST(ParentFollowingSlots, LaterInstructionStartsRunOnToTheCall) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d0, d1, d2;
        uint32_t slot_x;
        uint32_t offset_after;
        uint32_t pushed;
        int64_t cycles;
        uint64_t instructions;
    };
    // Owner X $00C8FFFF and K = 24: I * K = $12C0, F * K = $17FFE8; slot_offset_x 2.0, owner's drift 1.0.
    const Case cases[] = {
        {"$010560: D1 high word = P, D2 = F * K", 0x010560, 0, 0x01230000, 0x0017FFE8, 0x00123001, 0x00020000, 0x01056E, 58, 5},
        {"$01057E: the whole drifting placement", 0x01057E, 0, 0, 0, 0x012E0001, 0x00030000, 0x0105AA, 232, 14},
        {"$01058A: from the fraction product, D0 = K, D1 = swapped I * K", 0x01058A, 24, 0x06400000, 0, 0x00660001, 0x00030000, 0x0105AA, 166, 10},
        {"$01059E: the offset update only", 0x01059E, 0, 0, 0, 0xA5A5A5A5, 0x00030000, 0x0105AA, 58, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        put_slot(m, 24);
        m.write32(OWNER + 32, 0x00C8FFFF);
        m.write32(OWNER + 60, 0x00010000);
        m.write32(SLOT + 60, 0x00020000);
        m.a(3) = OWNER;
        m.d(0) = c.d0;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), FOLLOW_PARENT_Y);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), c.pushed);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read32(SLOT + 32), c.slot_x);
        EXPECT_EQ(m.read32(SLOT + 60), c.offset_after);
    }
}

// Entered inside an instruction, the words decode as other instructions first and then join the
// real code with the registers as the caller left them.
TEST(ParentFollowingSlots, EntriesInsideInstructionsDecodeThenJoin) {
    constexpr uint32_t BYTES = 0x106000;
    {
        SCOPED_TRACE("$01054C: three ORs, A4 two bytes up, the store on +34..+37");
        GameMachine m;
        put_slot(m, 24);
        m.write32(SLOT, 0x00010600);
        m.write16(OWNER + 34, 0x8000);
        m.a(3) = OWNER;
        m.a(0) = BYTES + 1;
        m.write8(BYTES, 0x05);
        m.d(0) = 0xFFFF0000;
        m.d(1) = 0x00001234;
        const uint32_t stack = m.a(7);
        const Counters before = counters();
        m.run_block(0x01054C);
        EXPECT_EQ(m.d(0), 0xFFFF002Cu);          // ori.b #$2C, and no load of the factor
        EXPECT_EQ(m.read32(SLOT), 0x322B0600u);  // ori.w #$322B,(A4)+ on the handler's high word
        EXPECT_EQ(m.a(0), BYTES);
        EXPECT_EQ(m.read8(BYTES), 0xC5);          // ori.b #$C0,-(A0)
        EXPECT_EQ(m.a(4), SLOT + 2);
        // ($1234 swapped, low word ($8000 * $2C) >> 16 = $16) >> 4, stored at A4 + 32.
        EXPECT_EQ(m.read32(SLOT + 32), 0xA5A50123u);
        EXPECT_EQ(m.read16(SLOT + 36), 0x4001);
        EXPECT_EQ(m.pc(), FOLLOW_PARENT_Y);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), 0x01056Eu);
        expect_added(before, 154, 11);
    }
    {
        SCOPED_TRACE("$010568: ori.b #0,-(A0); andi.b #0,84(A0,D0.w) with D0.w sign-extended; rts");
        GameMachine m;
        m.a(0) = BYTES + 1;
        m.d(0) = 0x0001FFF0;
        m.write8(BYTES, 0x85);
        m.write8(BYTES - 16 + 84, 0x77);
        m.write8(BYTES - 16 + 85, 0x66);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        set_ccr(m, 0x1B);
        const Counters before = counters();
        m.run_block(0x010568);
        EXPECT_EQ(m.a(0), BYTES);
        EXPECT_EQ(m.read8(BYTES), 0x85);
        EXPECT_EQ(m.read8(BYTES - 16 + 84), 0);
        EXPECT_EQ(m.read8(BYTES - 16 + 85), 0x66);
        EXPECT_EQ(ccr(), 0x14);  // X kept, Z set by the AND
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        expect_added(before, 56, 3);
    }
    {
        SCOPED_TRACE("$010584: ori.b #$C0,-(A0), then the swap of the caller's D1");
        GameMachine m;
        put_slot(m, 24);
        m.write16(OWNER + 34, 0xFFFF);
        m.write32(OWNER + 60, 0x00010000);
        m.write32(SLOT + 60, 0x00020000);
        m.a(3) = OWNER;
        m.a(0) = BYTES + 1;
        m.write8(BYTES, 0x05);
        m.d(0) = 24;
        m.d(1) = 0x00001234;
        const Counters before = counters();
        m.run_block(0x010584);
        EXPECT_EQ(m.a(0), BYTES);
        EXPECT_EQ(m.read8(BYTES), 0xC5);
        EXPECT_EQ(m.read32(SLOT + 32), 0x01234001u + 0x00020000u);
        EXPECT_EQ(m.read32(SLOT + 60), 0x00030000u);
        EXPECT_EQ(m.pc(), FOLLOW_PARENT_Y);
        EXPECT_EQ(m.read32(m.a(7)), 0x0105AAu);
        expect_added(before, 188, 12);
    }
}

}  // namespace

// The four entry jumps of the cartridge header: each moves the PC to its target and touches
// nothing else, and the system's calls through them come back to the system with its stack as
// it was.
#include <gtest/gtest.h>

#include <vector>

#include "06_game_vectors/cartridge_header.h"
#include "core/entry_lookup.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

using H = CartridgeHeader;

constexpr uint32_t GAME_REQUEST_DISPATCH = 0x009AA0;
constexpr uint32_t GAME_REQUEST_TABLE = 0x009AB0;
constexpr uint32_t GAME_PLAYER_START_HANDLER = 0x009B3E;
constexpr uint32_t GAME_DEMO_END_HANDLER = 0x009B3C;
constexpr uint32_t GAME_COIN_HANDLER = 0x009B32;

constexpr uint32_t SYS_REQUEST = 0x10FDAE;
constexpr uint32_t COIN_SOUND_REQUEST = 0x10E04A;
constexpr uint32_t SYSTEM_GLOBALS = 0x10F300;
constexpr uint32_t GAME_GLOBALS = 0x108000;
constexpr uint32_t STACK_TOP = 0x10F000;

struct Stub {
    const char* name;
    uint32_t entry;
    uint32_t target;
};
constexpr Stub STUBS[] = {
    {"cart_entry_request", H::cart_entry_request, GAME_REQUEST_DISPATCH},
    {"cart_entry_player_start", H::cart_entry_player_start, GAME_PLAYER_START_HANDLER},
    {"cart_entry_demo_end", H::cart_entry_demo_end, GAME_DEMO_END_HANDLER},
    {"cart_entry_coin_sound", H::cart_entry_coin_sound, GAME_COIN_HANDLER},
};

// Test-only stand-ins of the game's start-up and request code that the entries jump to.
void patch_game_handlers(GameMachine& m) {
    m.patch_rom(GAME_REQUEST_DISPATCH, {
                                           0x7000,                  // moveq #0,d0
                                           0x1039, 0x0010, 0xFDAE,  // move.b sys_request,d0
                                           0xE508,                  // lsl.b #2,d0
                                           0x2C7B, 0x0004,          // movea.l table(pc,d0.w),a6
                                           0x4ED6,                  // jmp (a6)
                                       });
    m.patch_rom(GAME_COIN_HANDLER, {
                                       0x13FC, 0x0084, 0x0010, 0xE04A,  // move.b #$84,$10E04A
                                       0x4E75,                          // rts
                                       0x4E75,                          // game_demo_end_handler: rts
                                       0x4BF9, 0x0010, 0x8000,          // game_player_start_handler
                                       0x6100, 0x0BA0,                  // bsr.w $00A6E6
                                       0x4E75,                          // rts
                                   });
}

std::vector<uint8_t> snapshot(const uint8_t* ram) { return std::vector<uint8_t>(ram, ram + 0x10000); }

TEST(CartEntryStubs, EachIsARoutineOfItsOwnWithOneEntry) {
    GameMachine m;
    std::vector<NativeRoutine> seen;
    for (const Stub& s : STUBS) {
        SCOPED_TRACE(s.name);
        const NativeRoutine routine = lookup_entry(s.entry);
        ASSERT_NE(routine, nullptr);
        for (NativeRoutine other : seen) EXPECT_NE(routine, other);
        seen.push_back(routine);
        // The words of the JMP are not entries.
        EXPECT_EQ(lookup_entry(s.entry + 2), nullptr);
        EXPECT_EQ(lookup_entry(s.entry + 4), nullptr);
    }
}

TEST(CartEntryStubs, JumpToTheTargetAndChangeNothingElse) {
    for (const Stub& s : STUBS) {
        for (int flags : {0, 1}) {
            SCOPED_TRACE(testing::Message() << s.name << " flags " << flags);
            GameMachine m;
            for (int i = 0; i < 8; ++i) {
                m.d(i) = 0x11110000u * static_cast<uint32_t>(flags + 1) + static_cast<uint32_t>(i);
                m.a(i) = 0x00100000u + static_cast<uint32_t>(0x100 * i);
            }
            m.a(5) = SYSTEM_GLOBALS;
            m.a(7) = STACK_TOP - 4;
            m.write32(STACK_TOP - 4, 0x00C11752);  // a system return address
            cpu.m68k_regs[REG_OTHER_SP] = 0x0010E800;
            for (int f : {FLAG_X, FLAG_N, FLAG_Z, FLAG_V, FLAG_C}) m.flag(f) = static_cast<uint8_t>(flags);
            m.write8(SYS_REQUEST, 2);
            cpu.cycles = 1000;
            cpu.instr_count = 70;
            const CpuState before = cpu;
            const std::vector<uint8_t> work = snapshot(get_work_ram());
            const std::vector<uint8_t> backup = snapshot(get_backup_ram());

            m.run_block(s.entry);

            EXPECT_EQ(m.pc(), s.target);
            EXPECT_EQ(cpu.cycles, before.cycles + 12);
            EXPECT_EQ(cpu.instr_count, before.instr_count + 1);
            for (int r = 0; r < REG_PC; ++r) EXPECT_EQ(cpu.m68k_regs[r], before.m68k_regs[r]) << "register " << r;
            for (int f = 0; f < 8; ++f) EXPECT_EQ(cpu.m68k_flags[f], before.m68k_flags[f]) << "flag " << f;
            EXPECT_TRUE(snapshot(get_work_ram()) == work) << "work RAM changed";
            EXPECT_TRUE(snapshot(get_backup_ram()) == backup) << "backup RAM changed";
        }
    }
}

TEST(CartEntryStubs, RequestEntryReachesTheGameRoutineOfEachRequest) {
    struct Case {
        uint8_t request;
        uint32_t table_slot;
    };
    const Case cases[] = {{1, 0x009AB4}, {2, 0x009AB8}, {3, 0x009ABC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.request});
        GameMachine m;
        patch_game_handlers(m);
        // The table is placed: each request goes to the ROM's own long, and the three differ.
        const uint32_t routine = m.read32(c.table_slot);
        for (const Case& other : cases)
            if (other.request != c.request) {
                ASSERT_NE(m.read32(other.table_slot), routine);
            }
        ASSERT_EQ(c.table_slot, GAME_REQUEST_TABLE + 4u * c.request);
        m.write8(SYS_REQUEST, c.request);
        m.a(5) = SYSTEM_GLOBALS;
        m.pc() = H::cart_entry_request;

        ASSERT_TRUE(m.run_until(routine, 1000));

        EXPECT_EQ(cpu.cycles, 12 + 56);
        EXPECT_EQ(m.a(6), routine);
        EXPECT_EQ(m.d(0), 4u * c.request);
        EXPECT_EQ(m.a(7), STACK_TOP);  // a jump: nothing pushed, nothing popped
    }
}

// The system calls an entry with JSR; the game's handler returns with RTS to the system's
// return address, leaving A7 as it was before the call.
TEST(CartEntryStubs, CalledEntriesReturnToTheSystem) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t system_return;
        int64_t cycles;  // from the JSR's push to the return
    };
    const Case cases[] = {
        {"demo end", H::cart_entry_demo_end, 0xC118C4, 12 + 16},
        {"coin sound", H::cart_entry_coin_sound, 0xC12A0A, 12 + 20 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        patch_game_handlers(m);
        m.a(5) = SYSTEM_GLOBALS;
        m.write32(STACK_TOP - 8, 0xDEADBEEF);
        m.a(7) = STACK_TOP - 4;
        m.write32(m.a(7), c.system_return);
        m.pc() = c.entry;

        ASSERT_TRUE(m.run_until(c.system_return, 1000));

        EXPECT_EQ(m.a(7), STACK_TOP);
        EXPECT_EQ(cpu.cycles, c.cycles);
        EXPECT_EQ(m.read32(STACK_TOP - 8), 0xDEADBEEFu);
        EXPECT_EQ(m.read8(COIN_SOUND_REQUEST), c.entry == H::cart_entry_coin_sound ? 0x84 : 0x00);
    }
}

TEST(CartEntryStubs, PlayerStartCallsTheGameWithItsOwnGlobalsAndReturns) {
    constexpr uint32_t SYSTEM_RETURN = 0xC11752;
    constexpr uint32_t GAME_START_ROUTINE = 0x00A6E6;
    GameMachine m;
    patch_game_handlers(m);
    m.a(5) = SYSTEM_GLOBALS;
    m.a(7) = STACK_TOP - 8;
    m.write32(STACK_TOP - 4, SYSTEM_GLOBALS);  // the caller saved A5 before its JSR
    m.write32(m.a(7), SYSTEM_RETURN);
    m.pc() = H::cart_entry_player_start;

    ASSERT_TRUE(m.run_until(GAME_START_ROUTINE, 1000));
    EXPECT_EQ(cpu.cycles, 12 + 30);
    EXPECT_EQ(m.a(5), GAME_GLOBALS);
    EXPECT_EQ(m.a(7), STACK_TOP - 12);
    EXPECT_EQ(m.read32(STACK_TOP - 12), 0x009B48u);
    EXPECT_EQ(m.read32(STACK_TOP - 8), SYSTEM_RETURN);

    m.pc() = m.read32(m.a(7));  // the called game routine returns at once
    m.a(7) += 4;
    ASSERT_TRUE(m.run_until(SYSTEM_RETURN, 1000));
    EXPECT_EQ(cpu.cycles, 12 + 30 + 16);
    EXPECT_EQ(m.a(7), STACK_TOP - 4);
    EXPECT_EQ(m.read32(m.a(7)), SYSTEM_GLOBALS);  // for the caller to take A5 back
}

TEST(CartEntryStubsDeathTest, EnteredAtAnotherStubsAddressStopsTheRun) {
    GameMachine m;
    const NativeRoutine request = lookup_entry(H::cart_entry_request);
    ASSERT_NE(request, nullptr);
    EXPECT_DEATH(
        {
            m.pc() = H::cart_entry_player_start;
            request();
        },
        "fatal: recompiled routine entered at \\$000128, which it does not contain");
}

}  // namespace

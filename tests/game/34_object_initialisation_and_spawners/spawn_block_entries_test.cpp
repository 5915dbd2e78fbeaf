// The spawner block entered elsewhere than at a program start: resume points at single
// instructions of a spawn step, and the entries inside an instruction, whose words run as
// instructions of their own until they rejoin the programs. Each case runs one block and checks
// the registers and memory it states, where it goes and what it leaves on the stack.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

// Starts the spawner code at single chosen addresses and checks where it comes out: at create_task
// with a known return address pushed, or back at the caller. A Fixture loads registers and stack
// with recognisable values, a case adds the flags, selector or memory its entry needs, and
// run_block or run_until moves the machine on. The pushed return address identifies the step that
// made the call, so it also proves which path was taken. Registers that still hold their starting
// marks show which loads were skipped.
constexpr uint32_t CREATE_TASK = 0x00126E, STACK = 0x10F000, CALLER_RETURN = 0x00ABCDE0;
constexpr uint32_t TASK = 0x100400, FLOW_SELECTOR = 0x10562C;

// The stack holds one return address, as if a caller had just called the block, so a plain return
// leaves PC at CALLER_RETURN and A7 at STACK. A6 and D6 hold marks that differ from the values the
// steps load. The $1234 in the high word of D7 shows that a priority load writes only the low
// word: $12340000 becomes $12346111.
struct Fixture {
    GameMachine m;
    Fixture() {
        m.a(4) = TASK;
        m.a(7) = STACK - 4;
        m.write32(STACK - 4, CALLER_RETURN);
        m.a(6) = 0x0BAD00;
        m.d(7) = 0x12340000;
        m.d(6) = 0x55555555;
    }
    // Ends with the call of create_task: PC there and `ret` pushed.
    void expect_create_call(uint32_t ret, uint32_t stack_before_call = STACK - 4) {
        EXPECT_EQ(m.pc(), CREATE_TASK);
        // The call pushes a long, so from the default STACK - 4 the pointer ends at STACK - 8. An
        // entry that moves A7 before the call must pass its own starting value.
        EXPECT_EQ(m.a(7), stack_before_call - 4);
        EXPECT_EQ(m.read32(stack_before_call - 4), ret);
    }
};

// A step is 18 bytes long. In the one at $011C54 the priority load is at +6 ($011C5A), the parent
// load at +10 ($011C5E), the call at +12, and the call returns to +18 ($011C66). Entering later
// skips the earlier loads, so those registers must keep the Fixture's marks.
TEST(SpawnBlockEntries, ResumePointsInsideASpawnStep) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t a6, d7, d6;  // after, when the call is made
        uint32_t ret;
    };
    // D6 becomes 0 where the step creates a task without a parent and TASK where it passes A4, as
    // at $011C18. It stays $55555555 only when the entry is already past the parent load.
    const Case cases[] = {
        {"whole step $011B9E", 0x011B9E, 0x0123F0, 0x12346111, 0, 0x011BB0},
        {"no-operation of step $011C14: parent is the caller", 0x011C18, 0x0BAD00, 0x12346521, TASK, 0x011C26},
        {"priority load of step $011C54", 0x011C5A, 0x0BAD00, 0x12346501, 0, 0x011C66},
        {"parent load of step $011C54: A6, D7 as found", 0x011C5E, 0x0BAD00, 0x12340000, 0, 0x011C66},
        {"call of step $011C38: all as found", 0x011C44, 0x0BAD00, 0x12340000, 0x55555555, 0x011C4A},
        {"parent load of step $011D0A", 0x011D14, 0x0BAD00, 0x12340000, 0, 0x011D1C},
        {"no-operation of step $01201C", 0x012020, 0x0BAD00, 0x12346120, 0, 0x01202E},
        {"priority load of step $012114", 0x01211A, 0x0BAD00, 0x12345000, 0, 0x012126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.m.run_block(c.entry);
        f.expect_create_call(c.ret);
        EXPECT_EQ(f.m.a(6), c.a6);
        EXPECT_EQ(f.m.d(7), c.d7);
        EXPECT_EQ(f.m.d(6), c.d6);
    }
}

// These entries are the return addresses of earlier create_task calls, where the program goes on
// by testing the selector. Each compare is run on both sides of its decision, so a changed limit
// or branch condition shows up as a different return address.
TEST(SpawnBlockEntries, ReturnPointsAtACompareFollowTheSelector) {
    struct Case {
        uint32_t entry;
        int16_t selector;
        uint32_t ret;  // 0: the program returns to its caller
    };
    const Case cases[] = {
        {0x011C0A, 3, 0}, {0x011C0A, 4, 0x011C26}, {0x011C4A, 4, 0}, {0x011C4A, 3, 0x011C66},
        {0x011CBE, 3, 0x011D30}, {0x011CBE, 2, 0x011CDA}, {0x011CFE, 4, 0x011D1C}, {0x011CFE, 3, 0},
        {0x011EBA, 3, 0}, {0x011EBA, 2, 0x011ED8}, {0x011ED8, 1, 0x011EF6}, {0x011ED8, 0, 0},
        {0x011CFE, -32768, 0},  // a signed word: $8000 is not 4 or more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " selector " << c.selector);
        Fixture f;
        f.m.write16(FLOW_SELECTOR, static_cast<uint16_t>(c.selector));
        f.m.run_block(c.entry);
        // A return pops the only long on the stack, so A7 must be back at STACK exactly; anything
        // else means that the path pushed or popped too much.
        if (c.ret == 0) {
            EXPECT_EQ(f.m.pc(), CALLER_RETURN);
            EXPECT_EQ(f.m.a(7), STACK);
        } else {
            f.expect_create_call(c.ret);
        }
    }
}

// The twelve entries at the third word of a step's call: ORI.B #$6E,D0, then the next item.
TEST(SpawnBlockEntries, ThirdWordOfTheCallOrsIntoD0) {
    struct Case {
        uint32_t entry;
        uint32_t ret;  // 0: a return to the caller; else the next step's call
    };
    // Each entry is four bytes before the end of its step, so the OR uses up the rest of the call
    // and execution goes on at the next item. $011C06 runs on to the compare at $011C0A, for
    // example, and from there to the call that returns to $011C26.
    const Case cases[] = {
        {0x011D18, 0}, {0x012122, 0}, {0x012018, 0x01202E}, {0x01203C, 0x012052},
        {0x0120F0, 0x012106}, {0x011E24, 0x011E3A}, {0x011E6C, 0x011E82}, {0x011EA4, 0x011EBA},
        {0x011F16, 0x011F2C}, {0x011CBA, 0x011CDA}, {0x011C06, 0x011C26}, {0x011C46, 0x011C66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Fixture f;
        // The low byte $81 shares no set bit with $6E, so $81 | $6E = $EF shows both the old and
        // the new bits, and $123456 above it must survive a byte operation.
        f.m.d(0) = 0x12345681;
        // Some of these entries run on into a selector compare, so the word has to be set; 0 takes
        // the creating side at $011C0A, $011C4A and $011CBE.
        f.m.write16(FLOW_SELECTOR, 0);
        f.m.run_block(c.entry);
        EXPECT_EQ(f.m.d(0), 0x123456EFu);
        if (c.ret == 0) {
            EXPECT_EQ(f.m.pc(), CALLER_RETURN);
            EXPECT_EQ(f.m.d(6), 0x55555555u);  // nothing created
        } else {
            f.expect_create_call(c.ret);
        }
    }
}

// Entries two bytes into a step, where the words up to the priority load run as a single move. The
// priority, the parent and the call then follow as usual, so each block checks both the effect of
// the move and the normal end of the step.
TEST(SpawnBlockEntries, ByteCopiesBeforeTheStepsCall) {
    {
        SCOPED_TRACE("$011C16: MOVE.B (A4)+,$71(A1,D4.L), then priority $6521 and parent A4 + 1");
        Fixture f;
        f.m.write8(TASK, 0x5A);
        f.m.a(1) = 0x100800;
        f.m.d(4) = 0x10;
        f.m.run_block(0x011C16);
        EXPECT_EQ(f.m.read8(0x100800 + 0x10 + 0x71), 0x5A);
        EXPECT_EQ(f.m.a(4), TASK + 1);
        // The post-increment has already moved A4 when the step copies it to D6, so the parent is
        // one byte past the task.
        EXPECT_EQ(f.m.d(6), TASK + 1);
        EXPECT_EQ(f.m.d(7), 0x12346521u);
        EXPECT_EQ(f.m.a(6), 0x0BAD00u);
        f.expect_create_call(0x011C26);
    }
    {
        SCOPED_TRACE("$011CDC: MOVE.B -(A6),(A7)+ moves the stack by 2");
        Fixture f;
        f.m.a(6) = 0x100601;
        f.m.write8(0x100600, 0xC3);
        // A byte move through A7 changes it by 2, because the 68000 keeps its stack pointer even.
        // The call therefore starts from STACK - 2 and pushes to STACK - 6 up to STACK - 3, which
        // covers the byte written at STACK - 4.
        f.m.run_block(0x011CDC);
        EXPECT_EQ(f.m.a(6), 0x100600u);  // the copied byte is overwritten by the call's push
        EXPECT_EQ(f.m.d(7), 0x12346103u);
        EXPECT_EQ(f.m.d(6), 0u);
        f.expect_create_call(0x011CEC, STACK - 2);
    }
    {
        SCOPED_TRACE("$011E06: A6 from the long at $004E70");
        Fixture f;
        f.m.run_block(0x011E06);
        // Compared with what the machine itself holds at that address, so the check does not
        // depend on the ROM contents there.
        EXPECT_EQ(f.m.a(6), f.m.read32(0x004E70));
        EXPECT_EQ(f.m.d(7), 0x12346211u);
        f.expect_create_call(0x011E16);
    }
    {
        SCOPED_TRACE("$011E18: the long at A6 written back unchanged");
        Fixture f;
        f.m.a(6) = 0x100600;
        f.m.write32(0x100600, 0xCAFEBABE);
        f.m.run_block(0x011E18);
        EXPECT_EQ(f.m.read32(0x100600), 0xCAFEBABEu);
        EXPECT_EQ(f.m.d(7), 0x12346212u);
        f.expect_create_call(0x011E28);
    }
    {
        SCOPED_TRACE("$011E2A: MOVE.L $71(A2,D4.L),-(A6)");
        Fixture f;
        f.m.a(6) = 0x100604;
        f.m.a(2) = 0x100800;
        // The displacement $71 is odd, so D4 must be odd too: $100800 + $0F + $71 = $100880. A
        // long read from an odd address would raise an address error on the 68000.
        f.m.d(4) = 0x0F;
        f.m.write32(0x100880, 0x11223344);
        f.m.run_block(0x011E2A);
        EXPECT_EQ(f.m.a(6), 0x100600u);
        EXPECT_EQ(f.m.read32(0x100600), 0x11223344u);
        EXPECT_EQ(f.m.d(7), 0x12346213u);
        f.expect_create_call(0x011E3A);
    }
}

// Priority words that decode as branches: the outcome depends on the flags on entry.
TEST(SpawnBlockEntries, PriorityWordsAsBranches) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t ccr;
        uint32_t d6;  // after
        uint32_t ret;
    };
    // The low byte of the word is the distance from the address after it. $6212 at $011E1E is a
    // branch on higher, taken with carry and zero both clear, to $011E20 + $12 = $011E32, the
    // parent load of the step at $011E28. When it is not taken, the step's own parent load
    // follows. CCR bit 0 is the carry and bit 2 is zero.
    const Case cases[] = {
        {"$011C00 carry set: parent load and call of step $011BF8", 0x011C00, 0x01, 0, 0x011C0A},
        {"$011C7A carry set: the call of step $011C72, all as found", 0x011C7A, 0x01, 0x55555555, 0x011C84},
        {"$011E1E carry and zero clear: into step $011E28's parent load", 0x011E1E, 0x00, 0, 0x011E3A},
        {"$011E1E carry set", 0x011E1E, 0x01, 0, 0x011E28},
        {"$011E1E zero set", 0x011E1E, 0x04, 0, 0x011E28},
        {"$0120FC carry set", 0x0120FC, 0x01, 0, 0x012106},
        {"$0120FC carry clear: into step $012114's parent load", 0x0120FC, 0x00, 0, 0x012126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        set_ccr(f.m, c.ccr);
        f.m.run_block(c.entry);
        EXPECT_EQ(f.m.d(6), c.d6);
        EXPECT_EQ(f.m.a(6), 0x0BAD00u);
        // The priority word was executed and not loaded, so the low word of D7 is still zero when
        // the call is made.
        EXPECT_EQ(f.m.d(7), 0x12340000u);
        f.expect_create_call(c.ret);
    }
}

// The other side of the $011C00 branch: $6410 goes to $011C02 + $10 = $011C12, two bytes before
// the step at $011C14. The OR there takes that step's first word as its immediate value, and
// execution goes on at $011C16.
TEST(SpawnBlockEntries, CarryClearAt011C00OrsTheTaskWordThenCopiesLike011C16) {
    Fixture f;
    set_ccr(f.m, 0x00);
    f.m.write16(TASK, 0x0001);
    f.m.a(1) = 0x100800;
    f.m.d(4) = 0;
    f.m.pc() = 0x011C00;
    ASSERT_TRUE(f.m.run_until(CREATE_TASK));
    EXPECT_EQ(f.m.read16(TASK), 0x4DFB);
    // Memory is big-endian, so the byte at TASK is the high half of the word just changed, $4D of
    // $4DFB. It is copied to $100800 + 0 + $71.
    EXPECT_EQ(f.m.read8(0x100871), 0x4D);
    EXPECT_EQ(f.m.a(4), TASK + 1);
    EXPECT_EQ(f.m.d(6), TASK + 1);
    EXPECT_EQ(f.m.d(7), 0x12346521u);
    f.expect_create_call(0x011C26);
}

// Here the priority words act as subroutine calls. $6110 at $012012 calls $012014 + $10 = $012024,
// and $6120 there calls $012026 + $20 = $012046, the priority load of the step at $012040.
TEST(SpawnBlockEntries, NestedCallsOf012012And012024) {
    for (uint32_t entry : {0x012012u, 0x012024u}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Fixture f;
        f.m.pc() = entry;
        ASSERT_TRUE(f.m.run_until(CREATE_TASK));
        EXPECT_EQ(f.m.d(7), 0x12346202u);
        EXPECT_EQ(f.m.d(6), 0u);
        // The return addresses lie innermost first: create_task's, then that of the call at
        // $012024, then that of the call at $012012 if the run began there. With the caller's long
        // below them, that makes 16 or 12 bytes.
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x012052u);
        EXPECT_EQ(f.m.read32(f.m.a(7) + 4), 0x012026u);
        if (entry == 0x012012) {
            EXPECT_EQ(f.m.read32(f.m.a(7) + 8), 0x012014u);
            EXPECT_EQ(f.m.a(7), STACK - 16);
        } else {
            EXPECT_EQ(f.m.a(7), STACK - 12);
        }
    }
}

TEST(SpawnBlockEntries, CompareWordsAsArithmetic) {
    struct Case {
        uint32_t d4;
        bool creates;
    };
    // The branch now tests the result of the OR and not the selector. $80 | $2C = $AC is negative
    // as a byte and counts as below the limit, so the program returns; $2C and $7F are positive
    // and the step runs.
    for (const Case& c : {Case{0x00, true}, Case{0x80, false}, Case{0x53, true}}) {
        SCOPED_TRACE(testing::Message() << "$011D00 with D4.b " << std::hex << c.d4);
        Fixture f;
        f.m.d(4) = 0x77777700 | c.d4;
        f.m.run_block(0x011D00);
        EXPECT_EQ(f.m.d(4), 0x77777700u | c.d4 | 0x2C);
        if (c.creates) {
            EXPECT_EQ(f.m.a(6), 0x013DC2u);
            EXPECT_EQ(f.m.d(7), 0x12346110u);
            f.expect_create_call(0x011D1C);
        } else {
            EXPECT_EQ(f.m.pc(), CALLER_RETURN);
        }
    }
    {
        SCOPED_TRACE("$011EBE: ADD.B $6D04(A4),D3, then the return");
        Fixture f;
        f.m.write8(TASK + 0x6D04, 0x90);
        f.m.d(3) = 0xAAAAAA80;
        f.m.run_block(0x011EBE);
        // $80 + $90 = $110: the carry out of the byte is dropped and the upper three bytes of D3
        // stay as they were.
        EXPECT_EQ(f.m.d(3), 0xAAAAAA10u);
        EXPECT_EQ(f.m.pc(), CALLER_RETURN);
        EXPECT_EQ(f.m.a(7), STACK);
    }
}

// Entered at $011C7A with the carry clear, the priority word branches into the tail of
// launch_velocities_by_frame: vel_height, then the angle byte and the cosine call.
TEST(SpawnBlockEntries, CarryClearAt011C7AGoesOnAsTheLaunchVelocityTail) {
    struct Case {
        uint16_t d7;
        uint8_t facing;
        uint8_t angle_after;
    };
    // The low word of D7 is a signed index from $0198A0, and the byte found is added to the facing
    // at TASK + 88. Index 2 reads $30, and $30 + $80 = $B0; index $FFFF is -1 and reads $9B, and
    // $9B + $01 = $9C. The $5555 in the high word must have no effect.
    for (const Case& c : {Case{0, 0x10, 0x10 + 0xA0}, Case{2, 0x80, 0x30 + 0x80}, Case{0xFFFF, 0x01, 0x9C}}) {
        SCOPED_TRACE(c.d7);
        Fixture f;
        f.m.patch_rom(0x01989E, {0x009B, 0xA011, 0x3022});  // bytes $01989F = $9B, $0198A0 = $A0, ...
        set_ccr(f.m, 0x00);
        f.m.d(0) = 0x00012345;
        f.m.d(1) = 0xEEEEEEEE;
        f.m.d(7) = 0x5555'0000u | c.d7;
        f.m.write8(TASK + 88, c.facing);
        f.m.run_block(0x011C7A);
        EXPECT_EQ(f.m.read32(TASK + 60), 0x00012345u);
        EXPECT_EQ(f.m.d(1), 0xEEEEEE00u | c.angle_after);
        EXPECT_EQ(f.m.d(0), 0x00018000u);
        EXPECT_EQ(f.m.pc(), 0x072B8Cu);
        EXPECT_EQ(f.m.read32(f.m.a(7)), 0x019894u);
    }
    // The second half starts at $019894, the address pushed by the call above, with D0 standing
    // for the result of that call. The code stores it at TASK + 52 and returns.
    Fixture f;
    f.m.d(0) = 0xFFFE8000;
    f.m.run_block(0x019894);
    EXPECT_EQ(f.m.read32(TASK + 52), 0xFFFE8000u);
    EXPECT_EQ(f.m.pc(), CALLER_RETURN);
}

// $011B70 lies in the stage table: the low word of entry 4 and entry 5 are a MOVE.B, entries
// 6-15 ten ORI.B #imm,D1. The test image gets program addresses there whose low bytes OR to $FE.
TEST(SpawnBlockEntries, InsideTheStageTable) {
    Fixture f;
    // Entries 6 to 15. Each high word $0001 is the OR instruction and the low byte of the next
    // word its operand. Bit 0 is clear in all ten, so the $01 put in D1 below is what turns $FE
    // into $FF.
    const uint32_t later[10] = {0x011E84, 0x011F52, 0x011FC0, 0x01200A, 0x012108,
                                0x01210A, 0x012128, 0x012140, 0x01218E, 0x011B9E};
    std::vector<uint16_t> words;
    for (uint32_t p : later) {
        words.push_back(static_cast<uint16_t>(p >> 16));
        words.push_back(static_cast<uint16_t>(p));
    }
    f.m.patch_rom(0x011B76, words);
    f.m.a(0) = 0x100700;
    f.m.write8(0x100701, 0x77);
    // The move reads 1(A0) = $100701 and writes $1E4C(A6) = $101E4C. The table ends at $011B9E, so
    // execution then runs into the first program's first step, which loads A6 anew.
    f.m.a(6) = 0x100000;
    f.m.d(1) = 0x44444401;
    f.m.run_block(0x011B70);
    EXPECT_EQ(f.m.read8(0x101E4C), 0x77);
    EXPECT_EQ(f.m.d(1), 0x444444FFu);
    EXPECT_EQ(f.m.a(6), 0x0123F0u);
    EXPECT_EQ(f.m.d(7), 0x12346111u);
    EXPECT_EQ(f.m.d(6), 0u);
    f.expect_create_call(0x011BB0);

    // A second machine, because the first one has already run the block and no longer has the
    // entry state.
    Fixture again;
    again.m.patch_rom(0x011B76, words);
    again.m.a(0) = 0x100700;
    again.m.a(6) = 0x100000;
    expect_verified_block(again.m, 0x011B70);
}

}  // namespace

// The four reach-tested move starts: the type's routine from the table at $067C44 when the
// related object is in reach, the word +204 has none of the bits $FF18 and no switch is pending;
// the ordinary move otherwise. Also the decode inside the fourth's mask and its fallback jump.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"
#include "reaction_chain_fixture.h"

namespace {

using namespace reaction_chains;

constexpr uint32_t TYPE_ROUTINES = 0x067C44, TYPE_ROUTINE = 0x0F8100;
constexpr uint32_t MASK_DECODE = 0x067C20, FALLBACK_4 = 0x067C30;

struct Member {
    uint32_t entry, fallback;
};
constexpr Member MEMBERS[] = {{0x067BA4, 0x038E5A}, {0x067BCA, 0x038ECC}, {0x067BF2, 0x03928A}, {0x067C14, 0x0392FA}};

struct DispatchRun : ChainRun {
    bool in_reach = true;
    DispatchRun() {
        s.effects[TEST_REACH_BOX] = [this](GameMachine& g) {
            g.d(0) = in_reach ? 0 : 0xFFFFFFFF;
            g.flag(FLAG_Z) = in_reach;
            g.flag(FLAG_N) = !in_reach;
        };
        s.record(TEST_REACH_BOX);
        for (const Member& member : MEMBERS) s.record(member.fallback);
        s.record(TYPE_ROUTINE);
        m.write16(ACTOR + TYPE, 3);
        m.patch_rom(TYPE_ROUTINES + 3 * 4, {static_cast<uint16_t>(TYPE_ROUTINE >> 16), static_cast<uint16_t>(TYPE_ROUTINE)});
    }
};

TEST(ReachTested, TableJumpOnlyInReachWithTheMaskClearAndNoSwitchPending) {
    struct Case {
        bool in_reach;
        uint32_t attack_flags;
        uint8_t pending_byte;
        bool table;
    };
    const Case cases[] = {
        {true, 0x00000000, 0x00, true},  {true, 0x00000007, 0x00, true},  {true, 0x000000E7, 0x00, true},
        {true, 0x00010000, 0x00, true},  {true, 0x00000008, 0x00, false}, {true, 0x00000010, 0x00, false},
        {true, 0x00000100, 0x00, false}, {true, 0x00008000, 0x00, false}, {true, 0x00000000, 0x80, false},
        {true, 0x00000000, 0x7F, true},  {false, 0x00000000, 0x00, false},
    };
    for (const Member& member : MEMBERS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << member.entry << " reach " << c.in_reach << " flags "
                                            << c.attack_flags << " +12 " << int(c.pending_byte));
            DispatchRun r;
            r.in_reach = c.in_reach;
            r.m.write32(ACTOR + ATTACK_FLAGS, c.attack_flags);
            r.m.write8(ACTOR + PENDING, c.pending_byte);
            ASSERT_TRUE(r.m.call(member.entry));
            EXPECT_EQ(r.targets(), (std::vector<uint32_t>{TEST_REACH_BOX, c.table ? TYPE_ROUTINE : member.fallback}));
            EXPECT_EQ(r.s.calls()[0].return_address, member.entry + 4);
            if (c.table) {
                EXPECT_EQ(r.s.recorder.calls()[1].d(0), 12u);  // type x 4, upper word 0
                EXPECT_EQ(r.s.recorder.calls()[1].a(0), TYPE_ROUTINE);
            } else {  // what the reach test or the mask left
                EXPECT_EQ(r.s.recorder.calls()[1].d(0), c.in_reach ? c.attack_flags & 0xFF18 : 0xFFFFFFFFu);
            }
        }
    }
}

// The three tests run in order and each exit stops the reading: out of reach neither +202 nor +12
// is read, and a mask that finds a bit leaves +12 unread.
TEST(ReachTested, EachTestReadsItsFieldOnlyWhenTheTestsBeforeItPassed) {
    struct Case {
        bool in_reach;
        uint32_t attack_flags;
        bool reads_flags, reads_pending;
    };
    const Case cases[] = {{false, 0x00000000, false, false}, {true, 0x00000008, true, false}, {true, 0x00000000, true, true}};
    for (const Member& member : MEMBERS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << member.entry << " reach " << c.in_reach);
            DispatchRun r;
            r.in_reach = c.in_reach;
            r.m.write32(ACTOR + ATTACK_FLAGS, c.attack_flags);
            access_log_begin();
            ASSERT_TRUE(r.m.call(member.entry));
            const std::vector<LoggedAccess> log = end_access_log(0, 0);
            bool read_flags = false, read_pending = false;
            for (const LoggedAccess& a : log) {
                if (a.write) continue;
                if (a.addr >= ACTOR + ATTACK_FLAGS && a.addr < ACTOR + ATTACK_FLAGS + 4) read_flags = true;
                if (a.addr >= ACTOR + PENDING && a.addr < ACTOR + PENDING + 4) read_pending = true;
            }
            EXPECT_EQ(read_flags, c.reads_flags);
            EXPECT_EQ(read_pending, c.reads_pending);
        }
    }
}

// The type index is a word doubled twice and sign-extended: $4003 wraps to the fourth long, $2001
// reaches $8004 bytes below the table and $FFFF the long just before it, the code's own last
// words ($00044ED0: the index extension word and JMP (A0)).
TEST(ReachTested, TypeIndexWrapsInSixteenBitsAndIsSignExtended) {
    struct Case {
        uint16_t type;
        uint32_t d0, target;
    };
    const Case cases[] = {{0x4003, 0x0000000C, TYPE_ROUTINE}, {0x2001, 0x00008004, 0x0F8200}, {0xFFFF, 0x0000FFFC, 0x044ED0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        DispatchRun r;
        r.s.record(c.target);
        // Placed code lies $8004 below the table, read here as a jump long: the ROM's own
        // ($7E044A47) is odd and would fault at the jump, so a test long shows where it goes.
        r.m.patch_placed_rom(TYPE_ROUTINES - 0x7FFC, {0x000F, 0x8200});
        r.m.write16(ACTOR + TYPE, c.type);
        ASSERT_TRUE(r.m.call(MEMBERS[0].entry));
        EXPECT_EQ(r.targets(), (std::vector<uint32_t>{TEST_REACH_BOX, c.target}));
        EXPECT_EQ(r.s.recorder.calls()[1].d(0), c.d0);
        EXPECT_EQ(r.s.recorder.calls()[1].a(0), c.target);
    }
}

TEST(ReachTested, DecodeInsideTheMaskAndTheFallbackJumpGoToTheOrdinaryMove) {
    DispatchRun r;
    r.m.d(0) = 0x00000080;
    ASSERT_TRUE(r.m.call(MASK_DECODE));
    EXPECT_EQ(r.s.calls(), (std::vector<ServiceCall>{{0x0392FA, GameMachine::RETURN_SENTINEL, 0x98, 0}}));
    r.s.clear();
    ASSERT_TRUE(r.m.call(FALLBACK_4));
    EXPECT_EQ(r.targets(), (std::vector<uint32_t>{0x0392FA}));
}

}  // namespace

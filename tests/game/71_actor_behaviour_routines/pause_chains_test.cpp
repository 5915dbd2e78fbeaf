// The pause chains: each frame the object is drawn (and its move table scanned while bit 0 or 1
// of +205 is set), +183 is marked while +175 is zero (not in the unmarked twin), and when the
// count of +139 runs out (or an early end holds) the handler kept at +12 or +240 is resumed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

constexpr uint32_t SCAN_MOVE_TABLE = 0x0352CC, SET_FLAG_139 = 0x0628E0;
constexpr uint32_t RESUME = 0x0ABCDE, RESUME_240 = 0x0BCDEF;

struct Chain {
    uint32_t entry;             // as the task system first runs it
    uint32_t frame_handler;     // the handler left for the following frames
    bool scans;                 // the move table is scanned while +205 asks for it
    bool marks;                 // +183 := 1 while +175 is zero
    bool early_end;             // bit 5 of the related +236, type 2 with bit 5 of +199
    uint32_t related_field;     // where A3 comes from: +148 or +156
    bool resumes_240;           // resumes +240 instead of +12
};

constexpr Chain SCAN_CHAIN = {0x0602FA, 0x06035E, true, true, true, PLAYER_1_OBJECT, false};
constexpr Chain UNMARKED_CHAIN = {0x0603C2, 0x060418, true, false, true, PLAYER_1_OBJECT, false};
constexpr Chain RESUME_240_CHAIN = {0x060470, 0x06049C, false, true, false, PLAYER_1_OBJECT, true};
constexpr Chain PAUSE_STATE = {0x0604CA, 0x0604EA, false, true, false, RELATED, false};

struct ChainRun {
    GameMachine m;
    ActorServices s{m, {SCAN_MOVE_TABLE, ADD_TO_DISPLAY_LIST, SET_FLAG_139}};
    uint8_t pause_length = 3;

    ChainRun() {
        s.effects[SET_FLAG_139] = [this](GameMachine& g) { g.write8(ACTOR + 139, pause_length); };
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        m.write32(ACTOR + RELATED, OTHER);
        m.write32(ACTOR + PENDING, RESUME);
        m.write32(ACTOR + 240, RESUME_240);
    }

    void frame() { s.frame(); }

    int count(uint32_t target) const { return s.recorder.count(target); }
};

void start(ChainRun& r, const Chain& chain) {
    r.m.write32(ACTOR + HANDLER, chain.entry);
}

TEST(PauseChains, EachChainHoldsForItsFramesThenResumes) {
    // +206 with and without its low bit: the chains set bit 7 and clear bits 6 and 7 only
    for (const Chain& chain : {SCAN_CHAIN, UNMARKED_CHAIN, RESUME_240_CHAIN, PAUSE_STATE}) {
        for (uint8_t byte_206 : {0x41, 0x02}) {
            SCOPED_TRACE(::testing::Message() << std::hex << chain.entry << " 206 " << int(byte_206));
            ChainRun r;
            r.m.write8(ACTOR + 205, 0x02);
            r.m.write8(ACTOR + 206, byte_206);
            start(r, chain);
            // The scan chains spend one frame before the pause length is set.
            if (chain.scans) {
                r.frame();
                EXPECT_EQ(r.count(SCAN_MOVE_TABLE), 1);
                EXPECT_EQ(r.count(SET_FLAG_139), 0);
                EXPECT_EQ(r.m.read8(ACTOR + 206), byte_206 | 0x80);
                EXPECT_EQ(r.m.read8(ACTOR + 183), chain.marks ? 1 : 0);
                r.m.write8(ACTOR + 183, 0);
            }
            int frames = 0;
            const uint32_t resume = chain.resumes_240 ? RESUME_240 : RESUME;
            while (r.m.read32(ACTOR + HANDLER) != resume && frames < 10) {
                r.frame();
                ++frames;
                EXPECT_EQ(r.count(ADD_TO_DISPLAY_LIST), 1);
                EXPECT_EQ(r.count(SCAN_MOVE_TABLE), chain.scans ? 1 : 0);
                EXPECT_EQ(r.m.read8(ACTOR + 183), chain.marks ? 1 : 0);
                r.m.write8(ACTOR + 183, 0);
                if (frames < 3) {
                    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), chain.frame_handler);
                    EXPECT_EQ(r.m.read8(ACTOR + 139), 3 - frames);
                }
            }
            EXPECT_EQ(frames, 3);
            EXPECT_EQ(r.m.read8(ACTOR + 139), 0);
            // bits 6 and 7 cleared at the end; the pause state of the actor's own bytes leaves +206
            EXPECT_EQ(r.m.read8(ACTOR + 206), chain.entry == PAUSE_STATE.entry ? byte_206 : byte_206 & 0x3F);
        }
    }
}

TEST(PauseChains, ThePauseLengthIsAskedForFromTheRelatedBytes) {
    for (const Chain& chain : {SCAN_CHAIN, UNMARKED_CHAIN, RESUME_240_CHAIN, PAUSE_STATE}) {
        SCOPED_TRACE(chain.entry);
        ChainRun r;
        // The scan chains and state c read the object at +148, the pause state its own bytes.
        const uint32_t source = chain.related_field == RELATED ? ACTOR : OTHER;
        const uint32_t other = chain.related_field == RELATED ? OTHER : ACTOR;
        r.m.write8(source + 140, 0x12);
        r.m.write8(source + 226, 0x34);
        r.m.write8(source + 230, 0x56);
        r.m.write8(other + 231, 0x78);
        r.m.d(0) = 0xAAAA0000;
        r.m.d(1) = 0xBBBBBB00;
        r.m.d(2) = 0xCCCCCC00;
        start(r, chain);
        if (chain.scans) r.frame();
        r.frame();
        const ServiceCall set = r.s.first(SET_FLAG_139);
        EXPECT_EQ(set.d0, 0xAAAA1234u);
        EXPECT_EQ(set.d1, 0xBBBBBB56u);
        EXPECT_EQ(r.m.d(2), 0xCCCCCC78u);
    }
}

struct EndCase {
    uint16_t type;
    uint8_t byte_199;
    uint8_t related_236;
    uint8_t count;
    bool ends;
};

TEST(PauseChains, TheScanChainsEndEarlyOrWhenTheCountIsNotAboveZero) {
    const EndCase cases[] = {
        {2, 0x20, 0x00, 5, true},  {3, 0x20, 0x00, 5, false}, {2, 0xDF, 0x00, 5, false},
        {0, 0x00, 0x20, 5, true},  {0, 0x00, 0x00, 1, true},  {0, 0x00, 0x00, 0, true},
        {0, 0x00, 0x00, 0x80, true}, {0, 0x00, 0x00, 0x81, true}, {0, 0x00, 0x00, 0x7F, false}, {0, 0x00, 0xDF, 2, false},
    };
    for (uint32_t handler : {SCAN_CHAIN.frame_handler, UNMARKED_CHAIN.frame_handler}) {
        for (const EndCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << std::hex << handler << " type " << c.type << " 199 "
                                              << int(c.byte_199) << " 236 " << int(c.related_236) << " count "
                                              << int(c.count));
            ChainRun r;
            r.m.write32(ACTOR + HANDLER, handler);
            r.m.write16(ACTOR + TYPE, c.type);
            r.m.write8(ACTOR + 199, c.byte_199);
            r.m.write8(OTHER + 236, c.related_236 | 0x01);
            r.m.write8(ACTOR + 139, c.count);
            r.m.write32(ACTOR + PENDING, 0xFF0ABCDE);  // copied whole
            r.frame();
            if (c.ends) {
                EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0xFF0ABCDEu);
                EXPECT_EQ(r.m.read8(ACTOR + 139), 0);
                EXPECT_EQ(r.m.read8(OTHER + 236), (c.related_236 | 0x01) & ~0x20);
            } else {
                EXPECT_EQ(r.m.read32(ACTOR + HANDLER), handler);
                EXPECT_EQ(r.m.read8(ACTOR + 139), static_cast<uint8_t>(c.count - 1));
                EXPECT_EQ(r.m.read8(OTHER + 236), c.related_236 | 0x01);
            }
        }
    }
}

// The pause states without the early ends: the count found in +139 is decreased and compared as
// a signed byte, so a count with its sign bit set ends the pause at once like 0 and 1.
TEST(PauseChains, ThePauseStatesEndWhenTheDecreasedCountIsNotAboveZero) {
    for (const Chain& chain : {RESUME_240_CHAIN, PAUSE_STATE}) {
        for (const CountCase& c : SIGNED_COUNTS) {
            SCOPED_TRACE(::testing::Message() << std::hex << chain.frame_handler << " count " << int(c.count));
            ChainRun r;
            r.m.write32(ACTOR + HANDLER, chain.frame_handler);
            r.m.write8(ACTOR + 139, c.count);
            r.frame();
            const uint32_t resume = chain.resumes_240 ? RESUME_240 : RESUME;
            EXPECT_EQ(r.m.read32(ACTOR + HANDLER), c.ends ? resume : chain.frame_handler);
            EXPECT_EQ(r.m.read8(ACTOR + 139), c.ends ? 0 : static_cast<uint8_t>(c.count - 1));
        }
    }
}

TEST(PauseChains, WithoutScanBitsOnlyTheDrawingRuns) {
    for (const Chain& chain : {SCAN_CHAIN, UNMARKED_CHAIN}) {
        for (uint32_t handler : {chain.entry, chain.frame_handler}) {
            for (uint8_t byte_205 : {0x00, 0x01, 0x02, 0xFC}) {
                SCOPED_TRACE(::testing::Message() << std::hex << handler << " 205 " << int(byte_205));
                ChainRun r;
                r.m.write8(ACTOR + 205, byte_205);
                r.m.write8(ACTOR + 139, 5);
                r.m.write32(ACTOR + HANDLER, handler);
                r.frame();
                EXPECT_EQ(r.count(SCAN_MOVE_TABLE), byte_205 & 3 ? 1 : 0);
                EXPECT_EQ(r.count(ADD_TO_DISPLAY_LIST), 1);
            }
        }
    }
}

TEST(PauseChains, Byte175KeepsByte183) {
    for (const Chain& chain : {SCAN_CHAIN, RESUME_240_CHAIN, PAUSE_STATE}) {
        SCOPED_TRACE(chain.entry);
        ChainRun r;
        r.m.write8(ACTOR + 175, 0x80);
        r.m.write8(ACTOR + 183, 0x33);
        start(r, chain);
        r.frame();
        r.frame();
        EXPECT_EQ(r.m.read8(ACTOR + 183), 0x33);
    }
}

TEST(PauseChains, DecodedEntries) {
    {   // $06030E: DBHI D4 branches away to $0651C9 unless HI holds or the count runs out
        ChainRun r;
        r.m.d(4) = 5;
        set_ccr(r.m, 0x04);
        r.m.a(7) -= 4;
        r.m.write32(r.m.a(7), 0x0FFFF0);
        r.m.run_block(0x06030E);
        EXPECT_EQ(r.m.pc(), 0x0651C9u);
        EXPECT_EQ(r.m.d(4), 4u);
        r.m.d(0) = 0;
        set_ccr(r.m, 0x00);  // HI holds: ORI.B #$EE,D0 and on to the +183 test
        const Counters before = counters();
        r.m.run_block(0x06030E);
        EXPECT_EQ(r.m.d(0), 0xEEu);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0x060332u);
        EXPECT_EQ(cpu.instr_count - before.instructions, 2u + 6u);
    }
    {   // $0604AA: ORI.B #$B7,D1, the count decreased without marking
        ChainRun r;
        r.m.write8(ACTOR + 139, 2);
        r.m.d(1) = 0;
        ASSERT_TRUE(r.m.call(0x0604AA));
        EXPECT_EQ(r.m.d(1), 0xB7u);
        EXPECT_EQ(r.m.read8(ACTOR + 139), 1);
        EXPECT_EQ(r.m.read8(ACTOR + 183), 0);
    }
    {   // $060500: the BGT follows the flags found
        ChainRun r;
        set_ccr(r.m, 0x00);
        ASSERT_TRUE(r.m.call(0x060500));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), 0u);
        set_ccr(r.m, 0x04);
        ASSERT_TRUE(r.m.call(0x060500));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RESUME);
    }
    {   // $060436: MOVE.L $0C6C(A6),(A2)+, then ORI.B #$10,D2 and the BNE.S taken: no type test
        ChainRun r;
        r.m.a(6) = 0x101000;
        r.m.a(2) = 0x102000;
        r.m.write32(0x101C6C, 0x13572468);
        r.m.write32(OTHER + 0, 0);
        r.m.a(3) = OTHER;
        r.m.write16(ACTOR + TYPE, 2);
        r.m.write8(ACTOR + 199, 0x20);
        r.m.write8(ACTOR + 139, 3);
        ASSERT_TRUE(r.m.call(0x060436));
        EXPECT_EQ(r.m.read32(0x102000), 0x13572468u);
        EXPECT_EQ(r.m.a(2), 0x102004u);
        EXPECT_EQ(r.m.read8(ACTOR + 139), 2);  // the type-2 end was skipped
    }
}

TEST(PauseChains, ThePauseStatesTestWordTakenAsOriLOrsTheStack) {
    ChainRun r;
    r.m.write32(ACTOR + PENDING, RESUME);
    r.m.write8(ACTOR + 139, 5);
    r.m.d(6) = 0;
    r.m.a(7) = 0x10EFF0;
    r.m.write32(0x10EFF0, 0x00000100);  // the return address, ORed with $6606197C
    r.m.write32(0x10EFF8, 0x00000001);  // at A7 + D6 + 8, ORed with $532C008B
    r.m.run_block(0x0604F2);
    EXPECT_EQ(r.m.pc(), 0x6606197Cu | 0x100u);
    EXPECT_EQ(r.m.read32(0x10EFF8), 0x532C008Bu);
    EXPECT_EQ(r.m.read8(ACTOR + 139), 0);  // the count cleared without the decrement
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RESUME);
}

}  // namespace

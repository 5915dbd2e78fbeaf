// The card record: the card-detect bits with the prompt's time-out, the record built from the
// game variables (header by region, words through their low byte, byte 60 from $84 or $27) and
// written when the prompt is confirmed, the record copied back on a confirmed restore, and the
// prompt's open and declined results. The prompt and the card service wrapper are stood in.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t READ_CARD_DETECT_BITS = 0x00E41E, SAVE_RECORD_TO_CARD = 0x00E432,
                   CARD_ACCESS_WITH_PROMPT = 0x00E4DC;
constexpr uint32_t RUN_CARD_PROMPT = 0x00E544, CARD_SERVICE_CALL = 0x001534;
constexpr uint32_t HEADER_REGION_0 = 0x00E67C, HEADER_OTHER = 0x00E690;
constexpr uint32_t CARD_TIMEOUT = 0x107FC4, SAVE_RECORD = 0x107FC6, CARD_CHOICE = 0x108002;
constexpr uint32_t STAGE_SEQUENCE = 0x105632, FLOW_PROGRESS = 0x10562A, REGION_CODE = 0x10FD83;

// The prompt stood in: it ends (Z = 0) with `choice` in D0.b, or stays open (Z = 1).
void prompt(GameMachine& m, bool open, uint8_t choice) {
    // Only the low byte of D0 changes, so a routine must not count on the upper 24 bits to tell it
    // the choice.
    m.stand_in(RUN_CARD_PROMPT, [open, choice](GameMachine& g) {
        g.d(0) = (g.d(0) & 0xFFFFFF00u) | choice;
        g.flag(FLAG_Z) = open ? 1 : 0;
    });
}

void place_headers(GameMachine& m) {
    // The headers lie back to back ($E67C + 20 = $E690), so a longer loop would spill from one
    // into the other. High bytes $10 and $20 tell them apart.
    for (uint32_t i = 0; i < 20; i += 2) {
        m.patch_rom(HEADER_REGION_0 + i, {static_cast<uint16_t>(0x1000 + i)});
        m.patch_rom(HEADER_OTHER + i, {static_cast<uint16_t>(0x2000 + i)});
    }
}

void set_game_variables(GameMachine& m, uint8_t byte_1056ad) {
    // The single bytes below are named after their record offset: $54 lands in byte 54, $58 in
    // byte 58. The words have different halves, so copying the wrong half shows.
    for (uint32_t i = 0; i < 32; ++i) m.write8(STAGE_SEQUENCE + i, static_cast<uint8_t>(0x40 + i));
    m.write16(FLOW_PROGRESS, 0x0123);
    m.write16(0x107FBC, 0x4567);
    m.write8(0x107FBE, 0x54);
    m.write8(0x107FBF, 0x55);
    m.write8(0x107FC0, 0x56);
    m.write16(0x107FBA, 0x89AB);
    m.write8(0x1056AB, 0x58);
    m.write8(0x1056AC, 0x59);
    m.write8(0x1056AD, byte_1056ad);
}

// The emulated slot is always empty: both card-detect bits read 1, so Z = 0 and D0.w = $0030
// with the port's other bits masked off.
TEST(ReadCardDetectBits, ArmsTheTimeOutAndReportsTheEmptySlot) {
    GameMachine m;
    m.d(0) = 0x12345678;
    // Starting from 3 proves that the routine itself stores 600.
    m.write16(CARD_TIMEOUT, 3);
    ASSERT_TRUE(m.call(READ_CARD_DETECT_BITS));
    EXPECT_EQ(m.read16(CARD_TIMEOUT), 600);
    EXPECT_EQ(m.d(0), 0x12340030u);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    EXPECT_EQ(m.flag(FLAG_N) | m.flag(FLAG_V) | m.flag(FLAG_C), 0);
}

TEST(SaveRecordToCard, BuildsTheRecordAndWritesItOnlyWhenConfirmed) {
    struct Case {
        const char* what;
        uint8_t region, byte_1056ad;
        uint8_t byte_60;
    };
    // $26 and $28 sit on either side of $27, so a range check in place of an exact match would
    // fail. Regions 1 and 2 both take the second header.
    const Case cases[] = {
        {"region 0, $84", 0, 0x84, 0x84}, {"region 1, $27", 1, 0x27, 0x84}, {"$26", 0, 0x26, 0x00},
        {"$28", 2, 0x28, 0x00},           {"$FF", 0, 0xFF, 0x00},          {"$00", 0, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint8_t answer : {0x00, 0x83}) {
            GameMachine m;
            place_headers(m);
            set_game_variables(m, c.byte_1056ad);
            m.write8(REGION_CODE, c.region);
            prompt(m, false, 0xFF);
            int writes = 0;
            uint32_t a0_at_write = 0;
            m.stand_in(CARD_SERVICE_CALL, [&](GameMachine& g) {
                ++writes;
                a0_at_write = g.a(0);
                g.d(0) = (g.d(0) & 0xFFFFFF00u) | answer;
                g.flag(FLAG_Z) = answer == 0;
                g.flag(FLAG_N) = answer >> 7;
            });
            ASSERT_TRUE(m.call(SAVE_RECORD_TO_CARD));
            EXPECT_EQ(writes, 1);
            EXPECT_EQ(a0_at_write, SAVE_RECORD);
            const uint32_t header = c.region == 0 ? HEADER_REGION_0 : HEADER_OTHER;
            for (uint32_t i = 0; i < 20; ++i) ASSERT_EQ(m.read8(SAVE_RECORD + i), m.read8(header + i)) << i;
            for (uint32_t i = 0; i < 32; ++i) ASSERT_EQ(m.read8(SAVE_RECORD + 20 + i), 0x40 + i) << i;
            // $0123, $4567 and $89AB shrink to $23, $67 and $AB at bytes 52, 53 and 57.
            const std::vector<uint8_t> tail = {0x23, 0x67, 0x54, 0x55, 0x56, 0xAB, 0x58, 0x59, c.byte_60};
            for (uint32_t i = 0; i < tail.size(); ++i)
                EXPECT_EQ(m.read8(SAVE_RECORD + 52 + i), tail[i]) << "byte " << 52 + i;
            // $107FC6 + 60 = $108002, so building the record overwrites the prompt's choice.
            EXPECT_EQ(m.read8(CARD_CHOICE), c.byte_60) << "byte 60 is card_choice's byte";
            // Z is 0 after success and error alike, so only D0 tells them apart: all ones, or the
            // card's answer in its low byte.
            if (answer == 0) {
                EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
            } else {
                EXPECT_EQ(m.d(0) & 0xFF, answer);
            }
            EXPECT_EQ(m.flag(FLAG_Z), 0);
        }
    }
}

TEST(CardPromptRoutines, ReturnWhileThePromptIsOpenOrDeclined) {
    for (uint32_t routine : {SAVE_RECORD_TO_CARD, CARD_ACCESS_WITH_PROMPT}) {
        for (bool open : {true, false}) {
            SCOPED_TRACE(routine);
            GameMachine m;
            set_game_variables(m, 0x84);
            // A filler that no variable holds, so even a partly built record would show.
            for (uint32_t i = 0; i < 62; ++i) m.write8(SAVE_RECORD + i, 0xEE);
            prompt(m, open, 1);
            int writes = 0;
            m.stand_in(CARD_SERVICE_CALL, [&](GameMachine&) { ++writes; });
            ASSERT_TRUE(m.call(routine));
            // Z = 1 means the prompt is still open; a declined prompt gives Z = 0 with its choice,
            // 1, in D0.b.
            EXPECT_EQ(m.flag(FLAG_Z) != 0, open);
            if (!open) {
                EXPECT_EQ(m.d(0) & 0xFF, 1u);
            }
            EXPECT_EQ(writes, 0);
            for (uint32_t i = 0; i < 60; ++i) ASSERT_EQ(m.read8(SAVE_RECORD + i), 0xEE) << "record untouched";
            EXPECT_EQ(m.read16(FLOW_PROGRESS), 0x0123) << "nothing restored";
        }
    }
}

TEST(CardAccessWithPrompt, CopiesTheRecordBackWhenConfirmed) {
    GameMachine m;
    set_game_variables(m, 0x27);
    // Every byte has bit 7 set, so a sign-extended word would show: byte 52 is $B4 and must come
    // back as $00B4, not $FFB4.
    for (uint32_t i = 0; i < 62; ++i) m.write8(SAVE_RECORD + i, static_cast<uint8_t>(0x80 + i));
    prompt(m, false, 0xFF);
    m.write8(CARD_CHOICE, 0xFF);  // what the confirmed prompt leaves in byte 60
    ASSERT_TRUE(m.call(CARD_ACCESS_WITH_PROMPT));
    for (uint32_t i = 0; i < 32; ++i) ASSERT_EQ(m.read8(STAGE_SEQUENCE + i), 0x80 + 20 + i) << i;
    EXPECT_EQ(m.read16(FLOW_PROGRESS), 0x0080 + 52) << "zero-extended";
    EXPECT_EQ(m.read16(0x107FBC), 0x0080 + 53);
    EXPECT_EQ(m.read8(0x107FBE), 0x80 + 54);
    EXPECT_EQ(m.read8(0x107FBF), 0x80 + 55);
    EXPECT_EQ(m.read8(0x107FC0), 0x80 + 56);
    EXPECT_EQ(m.read16(0x107FBA), 0x0080 + 57);
    EXPECT_EQ(m.read8(0x1056AB), 0x80 + 58);
    EXPECT_EQ(m.read8(0x1056AC), 0x80 + 59);
    EXPECT_EQ(m.read8(0x1056AD), 0xFF) << "card_choice, not the file's byte 60";
    EXPECT_EQ(m.d(0), 0xFFFFFFFFu);
    // One past byte 60 of the record, the last one copied.
    EXPECT_EQ(m.a(0), 0x108003u);
    EXPECT_EQ(m.flag(FLAG_Z), 0);
    EXPECT_EQ(m.flag(FLAG_N), 1);
}

// A saved word comes back through its low byte: $0123 is saved as $23 and restored as $0023.
TEST(CardSaveRecord, WordsRoundTripThroughTheirLowByte) {
    GameMachine m;
    place_headers(m);
    set_game_variables(m, 0x00);
    prompt(m, false, 0xFF);
    m.stand_in(CARD_SERVICE_CALL, [](GameMachine& g) {
        g.d(0) &= 0xFFFFFF00u;
        g.flag(FLAG_Z) = 1;
    });
    ASSERT_TRUE(m.call(SAVE_RECORD_TO_CARD));
    // The save left 0 here, because $1056AD held $00, so the confirmed choice is put back before
    // the restore.
    m.write8(CARD_CHOICE, 0xFF);
    ASSERT_TRUE(m.call(CARD_ACCESS_WITH_PROMPT));
    // The variables were not cleared in between, so the lost high byte shows that the restore
    // writes the whole word.
    EXPECT_EQ(m.read16(FLOW_PROGRESS), 0x0023);
    EXPECT_EQ(m.read16(0x107FBC), 0x0067);
    EXPECT_EQ(m.read16(0x107FBA), 0x00AB);
}

}  // namespace

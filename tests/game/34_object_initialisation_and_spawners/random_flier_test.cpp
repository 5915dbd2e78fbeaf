// The random-pattern flier: the constructor's random choice of a set-up, the set-ups' records,
// offsets and first handlers, and the flight patterns (two cruises, the turn, the climb-out,
// the timed cruise and the exit watch) that end by starting a new random flight.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "task_block.h"

namespace {

constexpr uint32_t TASK = 0x100600;
constexpr uint32_t PENDING = TASK + task_block::PENDING;
constexpr uint32_t COUNTDOWN = TASK + task_block::COUNTDOWN;
constexpr uint32_t POS_X = TASK + task_block::POS_X;
constexpr uint32_t HEIGHT = TASK + task_block::HEIGHT;
constexpr uint32_t VEL_X = TASK + task_block::VEL_X;
constexpr uint32_t VEL_Y = TASK + task_block::VEL_Y;
constexpr uint32_t VEL_HEIGHT = TASK + task_block::VEL_HEIGHT;
constexpr uint32_t SPEED_X = TASK + task_block::SPEED_X;
constexpr uint32_t VSPEED = TASK + task_block::VSPEED;
constexpr uint32_t GRAVITY = TASK + task_block::GRAVITY;
constexpr uint32_t FACING = TASK + task_block::FACING;
constexpr uint32_t FRAME_COUNTER = TASK + 102;
constexpr uint32_t ANIM_FLAGS = TASK + task_block::ANIM_FLAGS;
constexpr uint32_t OBJECT_FLAGS = TASK + task_block::OBJECT_FLAGS;
constexpr uint32_t TURN_ROW = TASK + 128;
// This longword lies outside the block. The set-ups add it, fraction included, to the start x.
constexpr uint32_t ANCHOR_X = 0x100D20;

constexpr uint32_t INIT_FROM_RECORD = 0x0121C0;
constexpr uint32_t SET_OBJECT_ACTION = 0x00E9DC;
constexpr uint32_t SET_TASK_HANDLER = 0x0012E8;
constexpr uint32_t UPDATE_OBJECT = 0x00E9F8;
constexpr uint32_t DISPLAY = 0x0024EE;
constexpr uint32_t RANDOM_BYTE = 0x072E80;
constexpr uint32_t COSINE = 0x072B8C;
constexpr uint32_t IN_VIEW_TEST = 0x01799E;

// Each START entry sets up its stage and runs on into the stage's first step within the same pass.
// The stages hand over by storing the next address in the block, and a flight ends by storing
// RANDOM_FLIER_TASK again.
constexpr uint32_t RANDOM_FLIER_TASK = 0x012FB2;
constexpr uint32_t CRUISE_A_START = 0x01311E;
constexpr uint32_t CRUISE_A = 0x01315E;
constexpr uint32_t CRUISE_B_START_FLIPPED = 0x0131B4;
constexpr uint32_t CRUISE_B_START = 0x0131BA;
constexpr uint32_t CRUISE_B = 0x0131F6;
constexpr uint32_t CLIMB_OUT = 0x01324C;
constexpr uint32_t TIMED_CRUISE_START = 0x01326C;
constexpr uint32_t TIMED_CRUISE = 0x013278;
constexpr uint32_t EXIT_WATCH = 0x013286;
constexpr uint32_t TURN = 0x0132AA;

// Tests overwrite these tables in ROM with values of their own, so that a result shows which entry
// was read.
constexpr uint32_t VARIANT_TABLE = 0x012FC2;
constexpr uint32_t START_X_TABLE = 0x013338;
constexpr uint32_t TURN_ANGLES = 0x0132F6;
constexpr uint32_t COUNTDOWN_TABLE = 0x013360;

struct Seen {
    std::vector<uint32_t> calls;
    std::vector<uint16_t> actions;
    // Bit 6 of the object flags is sampled at the moment of the action call, because its value
    // after the pass could not prove that it was set beforehand.
    std::vector<bool> flag_bit6;
    std::vector<uint32_t> records;
    // The last arguments of a handler switch, recorded even when the switch is refused.
    uint32_t handler_d0 = 0, handler_d1 = 0;
    uint32_t cosine_value = 0;
    uint8_t cosine_angle = 0;
};

struct Services {
    std::deque<uint8_t> random;  // bytes returned by random_byte in turn (0 when used up)
    bool in_view = true;
    uint32_t record_x = 0x00300000;       // what init_object_from_record puts in pos_x
    uint32_t record_height = 0x00500000;  // and in height
};

void stand_in_services(GameMachine& m, Seen& seen, Services& services) {
    m.stand_in(INIT_FROM_RECORD, [&seen, &services](GameMachine& g) {
        seen.calls.push_back(INIT_FROM_RECORD);
        seen.records.push_back(g.a(0));
        // Position, height and all three velocities are overwritten here, so values a test puts in
        // them before a set-up pass do not survive. Other inputs, such as facing, do.
        g.write32(POS_X, services.record_x);
        g.write32(HEIGHT, services.record_height);
        g.write32(VEL_X, 0);
        g.write32(VEL_Y, 0);
        g.write32(VEL_HEIGHT, 0);
    });
    m.stand_in(SET_OBJECT_ACTION, [&seen](GameMachine& g) {
        seen.calls.push_back(SET_OBJECT_ACTION);
        seen.actions.push_back(static_cast<uint16_t>(g.d(0)));
        seen.flag_bit6.push_back((g.read8(OBJECT_FLAGS) & 0x40) != 0);
        // A new action begins at frame 0 with its ended bit clear; otherwise a turn could see the
        // end of the previous animation.
        g.write8(ANIM_FLAGS, 0);
        g.write8(FRAME_COUNTER, 0);
    });
    m.stand_in(SET_TASK_HANDLER, [&seen](GameMachine& g) {
        seen.calls.push_back(SET_TASK_HANDLER);
        seen.handler_d0 = g.d(0);
        seen.handler_d1 = g.d(1);
        // A set top bit in the first byte of pending refuses the switch, and then neither longword
        // is written. Otherwise d1 becomes the continuation and d0 the handler.
        if ((g.read8(PENDING) & 0x80) == 0) {
            g.write32(PENDING, g.d(1));
            g.write32(TASK, g.d(0));
        }
    });
    m.stand_in(UPDATE_OBJECT, [&seen](GameMachine& g) {
        seen.calls.push_back(UPDATE_OBJECT);
        // Only x and height are moved, as these are the positions the tests check. The unsigned
        // sum wraps like a signed one: $00400000 + $FFFFC000 is $003FC000.
        g.write32(POS_X, g.read32(POS_X) + g.read32(VEL_X));
        g.write32(HEIGHT, g.read32(HEIGHT) + g.read32(VEL_HEIGHT));
    });
    m.stand_in(DISPLAY, [&seen](GameMachine&) { seen.calls.push_back(DISPLAY); });
    m.stand_in(RANDOM_BYTE, [&seen, &services](GameMachine& g) {
        seen.calls.push_back(RANDOM_BYTE);
        // The whole register is replaced, so the upper bits of d0 are zero after each draw.
        g.d(0) = services.random.empty() ? 0 : services.random.front();
        if (!services.random.empty()) services.random.pop_front();
    });
    m.stand_in(COSINE, [&seen](GameMachine& g) {
        seen.calls.push_back(COSINE);
        seen.cosine_value = g.d(0);
        // Only the low byte of d1 is taken as the angle, so a sum that overflows a byte is seen
        // modulo 256.
        seen.cosine_angle = static_cast<uint8_t>(g.d(1));
        // A fixed result that can be recognised later in VEL_X.
        g.d(0) = 0x00012345;
    });
    m.stand_in(IN_VIEW_TEST, [&seen, &services](GameMachine& g) {
        seen.calls.push_back(IN_VIEW_TEST);
        // The result and the condition codes agree: zero with Z in view, negative with N out of
        // view.
        g.d(0) = services.in_view ? 0 : 0xFFFFFFFF;
        set_ccr(g, services.in_view ? 0x04 : 0x08);
    });
}

// Runs one pass through whatever handler the block holds, so a test must store one first. a4 is
// loaded again each time because the called code may change it. A failed ASSERT leaves only this
// helper, not the test that called it.
void pass(GameMachine& m) {
    m.a(4) = TASK;
    ASSERT_TRUE(m.call(m.read32(TASK)));
}

// Ten distinct countdowns, so a test can tell which entry was read.
void patch_countdowns(GameMachine& m) {
    m.patch_rom(COUNTDOWN_TABLE, {10, 11, 12, 13, 14, 15, 16, 17});
}

TEST(RandomFlierTask, ChoosesTheSetUpFromBitsTwoToFour) {
    // Each entry is a longword given as two words, high word first: entry 3 is $0009, $1030, which
    // makes the address $00091030.
    std::vector<uint16_t> table;
    for (uint32_t i = 0; i < 8; ++i) {
        table.push_back(0x0009);
        table.push_back(static_cast<uint16_t>(0x1000 + i * 0x10));
    }
    struct Case {
        uint8_t random;
        int slot;
    };
    // The slot is (random >> 2) & 7. $F7 gives 5, while $03 and $E3 set only bits outside the
    // field and give 0.
    const Case cases[] = {{0x00, 0}, {0x03, 0}, {0x04, 1}, {0x1C, 7}, {0xE3, 0}, {0xF7, 5}};
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        Services services;
        services.random = {c.random};
        stand_in_services(m, seen, services);
        m.patch_rom(VARIANT_TABLE, table);
        uint32_t reached = 0;
        for (uint32_t i = 0; i < 8; ++i) {
            m.stand_in(0x091000 + i * 0x10, [&reached, i](GameMachine&) { reached = 0x091000 + i * 0x10; });
        }
        m.write32(TASK, RANDOM_FLIER_TASK);
        pass(m);
        EXPECT_EQ(reached, 0x091000u + c.slot * 0x10) << int(c.random);
        // The chosen address must also still be in a0 when the set-up is entered.
        EXPECT_EQ(m.a(0), 0x091000u + c.slot * 0x10);
    }
}

TEST(FlierSetUps, RecordRaiseAnchorAndFirstHandler) {
    struct Case {
        uint32_t entry, record, handler;
        uint16_t action;  // 0: none
    };
    // The first four set-ups leave action and speed to the cruise they start. The last two set
    // them themselves, since the timed cruise start gets its flight values from the set-up.
    const Case cases[] = {
        {0x012FE2, 0x0133E0, CRUISE_A_START, 0},     {0x012FFE, 0x013418, CRUISE_A_START, 0},
        {0x01301A, 0x0133EE, CRUISE_B_START, 0},     {0x013036, 0x013426, CRUISE_B_START, 0},
        {0x0130C8, 0x01340A, TIMED_CRUISE_START, 0x95}, {0x0130D4, 0x013442, TIMED_CRUISE_START, 0x95},
    };
    for (const Case& c : cases) {
        // The raise is random & $38, a multiple of 8 from 0 to 56: $C7 gives 0, $38 gives 56 and
        // $2A gives 40.
        for (uint8_t random : {0x00, 0xC7, 0x38, 0x2A}) {
            GameMachine m;
            Seen seen;
            Services services;
            services.random = {random};
            services.record_height = 0xFFF81234;  // a carry out of the height word is lost
            stand_in_services(m, seen, services);
            m.write32(ANCHOR_X, 0x0010C000);
            m.write32(TASK, c.entry);
            // Bit 7 of facing makes the flight go towards negative x, so the speed of 4 below
            // becomes a velocity of -4.
            m.write8(FACING, 0x80);
            pass(m);
            EXPECT_EQ(seen.records, std::vector<uint32_t>{c.record}) << std::hex << c.entry;
            // The cast drops the carry: $FFF8 + $28 is $10020, which leaves $0020 in the height
            // word.
            const uint32_t raised = static_cast<uint16_t>(0xFFF8 + (random & 0x38));
            EXPECT_EQ(m.read32(HEIGHT), raised << 16 | 0x1234u)
                << std::hex << c.entry << " " << int(random);
            // The anchor is added as a full longword: $00300000 + $0010C000 gives $0040C000.
            EXPECT_EQ(m.read32(POS_X), 0x0040C000u);
            EXPECT_EQ(m.read32(TASK), c.handler);
            if (c.action) {
                EXPECT_EQ(seen.actions, std::vector<uint16_t>{c.action});
                EXPECT_EQ(seen.flag_bit6, std::vector<bool>{true});
                EXPECT_EQ(m.read32(SPEED_X), 0x00040000u);
                EXPECT_EQ(m.read32(VEL_X), 0xFFFC0000u);
                // As signed 16.16 numbers the vertical speed is -0.125 and gravity is -16/65536,
                // so the flier starts by sinking slowly.
                EXPECT_EQ(m.read32(VSPEED), 0xFFFFE000u);
                EXPECT_EQ(m.read32(GRAVITY), 0xFFFFFFF0u);
            } else {
                EXPECT_TRUE(seen.actions.empty());
                // Still 0, because the cruise's start handler sets the speed only in the next
                // pass.
                EXPECT_EQ(m.read32(VEL_X), 0u);
            }
        }
    }
}

TEST(FlierSetUps, FiveAndSixStartWithTheTurn) {
    struct Case {
        uint32_t entry, record;
        uint8_t x_random, height_random;
        uint16_t x_word;
    };
    // Bits 1 and 2 of the first random byte are the byte offset of the x word: $FC AND 6 is 4, the
    // third word, 200. The second byte adds its value AND $1E to the height, so $E1 adds 0 and $FF
    // adds 30.
    const Case cases[] = {
        {0x013052, 0x0133FC, 0x00, 0x00, 40},  {0x01305E, 0x013434, 0x02, 0x1E, 120},
        {0x013052, 0x0133FC, 0xFC, 0xE1, 200}, {0x01305E, 0x013434, 0x06, 0xFF, 256},
    };
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        Services services;
        // The order matters: the first byte drawn chooses x and the second one the height.
        services.random = {c.x_random, c.height_random};
        services.record_x = 0x1234ABCD;
        stand_in_services(m, seen, services);
        m.patch_rom(START_X_TABLE, {40, 120, 200});  // the fourth word is the code's own, 256
        m.write32(ANCHOR_X, 0x00020000);
        m.write32(TASK, c.entry);
        pass(m);
        EXPECT_EQ(seen.records, std::vector<uint32_t>{c.record});
        // The record's fraction stays; the integer word is replaced, then the anchor added.
        EXPECT_EQ(m.read32(POS_X), (static_cast<uint32_t>(c.x_word) << 16 | 0xABCD) + 0x00020000)
            << std::hex << c.entry << " " << int(c.x_random);
        EXPECT_EQ(m.read32(HEIGHT), 0x00500000u + (static_cast<uint32_t>(c.height_random & 0x1E) << 16));
        EXPECT_EQ(m.read32(SPEED_X), 0x0003C000u);
        EXPECT_EQ(m.read32(VEL_X), 0x0003C000u);
        // Row 2 of the turn angles is used by these set-ups; the cruises end with rows 0 and 1.
        EXPECT_EQ(m.read16(TURN_ROW), 2);
        EXPECT_EQ(m.read32(VEL_HEIGHT), 0xFFFE8000u);
        EXPECT_EQ(m.read32(VEL_Y), 0x00002000u);
        EXPECT_EQ(seen.actions, std::vector<uint16_t>{0x99});
        EXPECT_EQ(seen.flag_bit6, std::vector<bool>{true});
        EXPECT_EQ(m.read32(TASK), TURN);
        EXPECT_EQ(m.read32(PENDING), CRUISE_B_START);
        // The switch is the last call, so the turn does not run in this pass. Its first cosine,
        // update and display come with the next one.
        EXPECT_EQ(seen.calls.back(), SET_TASK_HANDLER);
    }
}

TEST(FlierCruises, StartsSetTheFlightAndRunTheFirstPass) {
    struct Case {
        uint32_t entry;
        uint8_t facing_in, random;
        uint16_t countdown;  // after the first pass
        uint32_t speed, vel_x, vspeed, gravity;
        uint16_t action;
        uint32_t handler;
        uint8_t facing_out;
    };
    // The patched table holds 10 to 17 and the first pass already takes one off. In cruise A $FF
    // picks word 3, 13, and leaves 12; in cruise B $0E picks word 7, 17, and leaves 16. The
    // flipped entry inverts only bit 7 of facing, so $81 becomes $01.
    const Case cases[] = {
        {CRUISE_A_START, 0x00, 0x00, 9, 0x00038000, 0x00038000, 0xFFFFC000, 0xFFFFFFE0, 0x95, CRUISE_A, 0x00},
        {CRUISE_A_START, 0x80, 0xFF, 12, 0x00038000, 0xFFFC8000, 0xFFFFC000, 0xFFFFFFE0, 0x95, CRUISE_A, 0x80},
        {CRUISE_B_START, 0x80, 0xF1, 9, 0x0002C000, 0xFFFD4000, 0xFFFFE000, 0xFFFFFFF0, 0x96, CRUISE_B, 0x80},
        {CRUISE_B_START, 0x00, 0x0E, 16, 0x0002C000, 0x0002C000, 0xFFFFE000, 0xFFFFFFF0, 0x96, CRUISE_B, 0x00},
        {CRUISE_B_START_FLIPPED, 0x00, 0x0E, 16, 0x0002C000, 0xFFFD4000, 0xFFFFE000, 0xFFFFFFF0, 0x96, CRUISE_B, 0x80},
        {CRUISE_B_START_FLIPPED, 0x81, 0x02, 10, 0x0002C000, 0x0002C000, 0xFFFFE000, 0xFFFFFFF0, 0x96, CRUISE_B, 0x01},
    };
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        Services services;
        services.random = {c.random};
        stand_in_services(m, seen, services);
        patch_countdowns(m);
        m.write32(TASK, c.entry);
        m.write8(FACING, c.facing_in);
        // A conspicuous old value shows that the start speed replaces the height velocity and is
        // not added to it.
        m.write32(VEL_HEIGHT, 0x12345678);
        m.write32(HEIGHT, 0x00400000);
        pass(m);
        EXPECT_EQ(m.read16(COUNTDOWN), c.countdown) << std::hex << c.entry << " " << int(c.random);
        EXPECT_EQ(m.read32(SPEED_X), c.speed);
        EXPECT_EQ(m.read32(VEL_X), c.vel_x);
        EXPECT_EQ(m.read8(FACING), c.facing_out);
        EXPECT_EQ(seen.actions, std::vector<uint16_t>{c.action});
        EXPECT_EQ(seen.flag_bit6, std::vector<bool>{true});
        EXPECT_EQ(m.read32(TASK), c.handler);
        // The first gravity step ran in the same pass: vel_height took the start speed.
        EXPECT_EQ(m.read32(VEL_HEIGHT), c.vspeed);
        // Gravity is subtracted after the speed was used. Being negative, it brings the sinking
        // nearer to zero: $FFFFC000 - $FFFFFFE0 is $FFFFC020.
        EXPECT_EQ(m.read32(VSPEED), c.vspeed - c.gravity);
        EXPECT_EQ(m.read32(GRAVITY), c.gravity);
        // The height moves by the speed from before the gravity step, because the update comes
        // after vel_height was set.
        EXPECT_EQ(m.read32(HEIGHT), 0x00400000u + c.vspeed);
        EXPECT_EQ(seen.calls.back(), DISPLAY);
    }
}

TEST(FlierCruises, EndOnTheBorrowWithTheirTurn) {
    struct Case {
        uint32_t handler;
        uint16_t row, action;
        uint32_t vel_y, vel_height, continuation;
    };
    // Cruise A turns with row 0 and continues with the flipped cruise B; cruise B turns with row 1
    // and continues with the climb-out. The two turns have opposite signs in both velocities.
    const Case cases[] = {
        {CRUISE_A, 0, 0x97, 0x00002000, 0xFFFFC000, CRUISE_B_START_FLIPPED},
        {CRUISE_B, 1, 0x98, 0xFFFFE000, 0x00004000, CLIMB_OUT},
    };
    for (const Case& c : cases) {
        // $8000 and $8001 would end the cruise early, and $FFFF too, if the count were tested for
        // its sign and not for the borrow.
        for (uint16_t countdown : {0x0000, 0x0001, 0x8000, 0x8001, 0xFFFF}) {
            GameMachine m;
            Seen seen;
            Services services;
            stand_in_services(m, seen, services);
            m.write32(TASK, c.handler);
            m.write16(COUNTDOWN, countdown);
            // A marker that must stay as it is until the cruise really ends.
            m.write16(TURN_ROW, 0x5555);
            m.write32(VSPEED, 0xFFFF0000);
            pass(m);
            EXPECT_EQ(m.read16(COUNTDOWN), static_cast<uint16_t>(countdown - 1));
            if (countdown == 0) {
                EXPECT_EQ(m.read16(TURN_ROW), c.row) << std::hex << c.handler;
                EXPECT_EQ(m.read32(VEL_Y), c.vel_y);
                EXPECT_EQ(m.read32(VEL_HEIGHT), c.vel_height);
                EXPECT_EQ(seen.actions, std::vector<uint16_t>{c.action});
                EXPECT_EQ(seen.flag_bit6, std::vector<bool>{true});
                EXPECT_EQ(m.read32(TASK), TURN);
                EXPECT_EQ(m.read32(PENDING), c.continuation);
            } else {
                // The complete call list also proves that no action was set and no switch was
                // asked for.
                EXPECT_EQ(seen.calls, (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY}));
                EXPECT_EQ(m.read32(TASK), c.handler);
                EXPECT_EQ(m.read16(TURN_ROW), 0x5555);
            }
        }
    }
}

TEST(FlierCruises, PendingSwitchKeepsTheCruiseRunning) {
    GameMachine m;
    Seen seen;
    Services services;
    stand_in_services(m, seen, services);
    m.write32(TASK, CRUISE_B);
    m.write32(PENDING, 0x80000000);
    pass(m);
    EXPECT_EQ(m.read32(TASK), CRUISE_B);
    // No countdown was written, so the test relies on the word being 0 in a new machine. The
    // decrement stays in force although the switch was refused.
    EXPECT_EQ(m.read16(COUNTDOWN), 0xFFFF);
    // The request itself was made: the climb-out arrived as the continuation in d1, even though
    // the block kept its handler.
    EXPECT_EQ(seen.handler_d1, CLIMB_OUT);
}

TEST(FlierTurn, AngleFromRowFrameAndFacing) {
    struct Case {
        uint16_t row;
        uint8_t frame, facing, anim;
        uint8_t angle;
    };
    // Row r column k holds r * 0x40 + k; the byte after the table is not placed ($FF).
    const Case cases[] = {
        {0, 0, 0x00, 0x00, 0x00},  {0, 15, 0x00, 0x00, 0x0F}, {1, 3, 0x80, 0x00, 0xC3},
        {2, 5, 0x01, 0x80, 0x86},  {0, 16, 0x00, 0x00, 0x40}, {1, 0xA0, 0xC0, 0x00, 0xBF},
    };
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        Services services;
        stand_in_services(m, seen, services);
        std::vector<uint16_t> table;
        for (int r = 0; r < 3; ++r) {
            // Two columns share a word, the even one in the high byte: row 1, columns 2 and 3 make
            // $4243.
            for (int k = 0; k < 16; k += 2) table.push_back(static_cast<uint16_t>((r * 0x40 + k) << 8 | (r * 0x40 + k + 1)));
        }
        m.patch_rom(TURN_ANGLES, table);
        m.write32(TASK, TURN);
        m.write32(PENDING, CLIMB_OUT);
        m.write16(TURN_ROW, c.row);
        m.write8(FRAME_COUNTER, c.frame);
        m.write8(FACING, c.facing);
        m.write8(ANIM_FLAGS, c.anim);
        m.write32(SPEED_X, 0x0002C000);
        m.write32(VEL_Y, 0xFFFFE000);
        m.write32(VEL_HEIGHT, 0x00014000);
        pass(m);
        // The cosine comes before the update, so the new x velocity already moves the object in
        // this pass. The list is the same in the pass that ends the turn, which is therefore still
        // drawn.
        EXPECT_EQ(seen.calls, (std::vector<uint32_t>{COSINE, UPDATE_OBJECT, DISPLAY}));
        EXPECT_EQ(seen.cosine_angle, c.angle) << c.row << " " << int(c.frame);
        EXPECT_EQ(seen.cosine_value, 0x0002C000u);
        EXPECT_EQ(m.read32(VEL_X), 0x00012345u);
        // The speed is only the input of the cosine. It must stay unchanged, or the following
        // frames would scale an already scaled value.
        EXPECT_EQ(m.read32(SPEED_X), 0x0002C000u);
        // When the animation has ended, the turn clears its y and height velocities but keeps the
        // last x velocity. It takes the next handler straight from pending, without calling the
        // switch service.
        if (c.anim & 0x80) {
            EXPECT_EQ(m.read32(VEL_Y), 0u);
            EXPECT_EQ(m.read32(VEL_HEIGHT), 0u);
            EXPECT_EQ(m.read32(TASK), CLIMB_OUT);
        } else {
            EXPECT_EQ(m.read32(VEL_Y), 0xFFFFE000u);
            EXPECT_EQ(m.read32(VEL_HEIGHT), 0x00014000u);
            EXPECT_EQ(m.read32(TASK), TURN);
        }
    }
}

TEST(FlierClimbOut, RisesUntil288ThenStartsANewFlight) {
    struct Case {
        uint16_t height_word;
        bool leaves;
    };
    // The height is compared as a signed word with 288: $0120 and $7FFF leave, while $8000 and
    // $FFFF are negative and go on climbing.
    const Case cases[] = {{0x0000, false}, {0x011F, false}, {0x0120, true},
                          {0x7FFF, true},  {0x8000, false}, {0xFFFF, false}};
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        Services services;
        stand_in_services(m, seen, services);
        m.write32(TASK, CLIMB_OUT);
        m.write16(HEIGHT, c.height_word);
        m.write32(VEL_X, 0x00012345);  // kept from the turn
        pass(m);
        // The climb speed of 1.0 is stored before the height is tested, so it is there even in the
        // pass that leaves.
        EXPECT_EQ(m.read32(VEL_HEIGHT), 0x00010000u);
        EXPECT_EQ(m.read32(VEL_X), 0x00012345u);
        if (c.leaves) {
            // The leaving pass neither moves nor draws the object; the new flight begins with the
            // next pass.
            EXPECT_TRUE(seen.calls.empty()) << std::hex << c.height_word;
            EXPECT_EQ(m.read32(TASK), RANDOM_FLIER_TASK);
        } else {
            EXPECT_EQ(seen.calls, (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY})) << std::hex << c.height_word;
            EXPECT_EQ(m.read32(TASK), CLIMB_OUT);
        }
    }
}

TEST(FlierTimedCruise, TwentyPassesBeforeTheViewTestThenLeavesOutOfView) {
    GameMachine m;
    Seen seen;
    Services services;
    stand_in_services(m, seen, services);
    m.write32(TASK, TIMED_CRUISE_START);
    m.write32(VSPEED, 0xFFFFE000);
    m.write32(GRAVITY, 0xFFFFFFF0);
    int passes = 0;
    // The exit watch makes the view test its first call, so looking at the front of the list is
    // enough to recognise it.
    auto tested = [&seen] {
        return !seen.calls.empty() && seen.calls.front() == IN_VIEW_TEST;
    };
    while (!tested()) {
        // Clearing before each pass leaves only the latest calls for the loop condition, and the
        // last pass's calls for the check after the loop.
        seen.calls.clear();
        pass(m);
        ++passes;
        // This bound stops the loop if the view test is never reached.
        ASSERT_LT(passes, 50);
    }
    // Twenty passes only fly and draw. The twenty-first borrows and goes on to the view test at
    // once, without waiting for another pass.
    EXPECT_EQ(passes, 21);
    EXPECT_EQ(m.read32(TASK), EXIT_WATCH);
    // In view: gravity, update, display after the test.
    EXPECT_EQ(seen.calls, (std::vector<uint32_t>{IN_VIEW_TEST, UPDATE_OBJECT, DISPLAY}));
    seen.calls.clear();
    services.in_view = false;
    pass(m);
    // Out of view, the test is the only call: no update and no display before the new flight is
    // stored.
    EXPECT_EQ(seen.calls, std::vector<uint32_t>{IN_VIEW_TEST});
    EXPECT_EQ(m.read32(TASK), RANDOM_FLIER_TASK);
}

// The timed cruise's count is unsigned: only the borrow from 0 hands over to the exit watch.
TEST(FlierTimedCruise, HandsOverOnTheBorrowOnly) {
    for (uint16_t count : {0x0000, 0x0001, 0x0014, 0x8000, 0x8001, 0xFFFF}) {
        GameMachine m;
        Seen seen;
        Services services;
        stand_in_services(m, seen, services);
        m.write32(TASK, TIMED_CRUISE);
        m.write16(COUNTDOWN, count);
        pass(m);
        EXPECT_EQ(m.read16(COUNTDOWN), static_cast<uint16_t>(count - 1));
        if (count == 0) {
            // The pass that borrows still moves and draws the object once, but through the exit
            // watch, after the view test.
            EXPECT_EQ(seen.calls, (std::vector<uint32_t>{IN_VIEW_TEST, UPDATE_OBJECT, DISPLAY})) << std::hex << count;
            EXPECT_EQ(m.read32(TASK), EXIT_WATCH);
        } else {
            EXPECT_EQ(seen.calls, (std::vector<uint32_t>{UPDATE_OBJECT, DISPLAY})) << std::hex << count;
            EXPECT_EQ(m.read32(TASK), TIMED_CRUISE);
        }
    }
}

TEST(FlierRandomCountdown, MaskedIndexIntoTheTable) {
    struct Case {
        uint16_t mask;
        uint8_t random;
        uint16_t countdown;
    };
    // The masked byte is a byte offset into a table of words. Mask 6 reaches only the first four
    // entries, so $FF gives offset 6 and 13; mask $0E reaches all eight, so $0A gives offset 10
    // and 15.
    const Case cases[] = {{6, 0xFF, 13}, {6, 0x01, 10}, {0x0E, 0xFF, 17}, {0x0E, 0x0A, 15}};
    for (const Case& c : cases) {
        GameMachine m;
        Seen seen;
        Services services;
        services.random = {c.random};
        stand_in_services(m, seen, services);
        patch_countdowns(m);
        // The routine is called directly and not through the stored handler, so the block address
        // and the mask in d1 have to be set by hand.
        m.a(4) = TASK;
        m.d(1) = c.mask;
        ASSERT_TRUE(m.call(0x013350));
        EXPECT_EQ(m.read16(COUNTDOWN), c.countdown) << c.mask << " " << int(c.random);
    }
}

TEST(FlierCruises, TableValueZeroEndsTheCruiseInItsFirstPass) {
    GameMachine m;
    Seen seen;
    Services services;
    stand_in_services(m, seen, services);
    // With every entry 0, the start's own first decrement borrows whatever the random byte is.
    m.patch_rom(COUNTDOWN_TABLE, {0, 0, 0, 0, 0, 0, 0, 0});
    m.write32(TASK, CRUISE_A_START);
    pass(m);
    // Both actions are set in one pass, first the cruise's and then the turn's, so the cruise is
    // over before it was drawn under its own handler.
    EXPECT_EQ(seen.actions, (std::vector<uint16_t>{0x95, 0x97}));
    EXPECT_EQ(m.read32(TASK), TURN);
    EXPECT_EQ(m.read32(PENDING), CRUISE_B_START_FLIPPED);
}

}  // namespace

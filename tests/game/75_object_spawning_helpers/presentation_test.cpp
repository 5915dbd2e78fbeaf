// The opponent presentation: the manager's children and phases, its palette keys, the background
// and message tasks, the voice list and the actor objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"

namespace {

using namespace effects;

// Addresses of program entries. Each *_TASK or first-pass entry is followed by the later handlers
// that the task stores in its own HANDLER field, so a test can begin at a middle step by writing
// that field.
constexpr uint32_t START_PRESENTATION = 0x06A70A, MANAGER_TASK = 0x06A72A, START_WAIT = 0x06A7BC;
constexpr uint32_t PHASE1_WAIT = 0x06A7E4, VOICE_WAIT = 0x06A7FC, END_COUNTDOWN = 0x06A818;
constexpr uint32_t CLAIM_KEYS = 0x06A846, LISTED_SEQUENCES = 0x06A944, SEQUENCES_14 = 0x06A95E;
constexpr uint32_t BACK_MAN = 0x06A98C, LATCH = 0x06A9AA, BACK_IDLE = 0x06A9BE, FIX_MESS = 0x06A9C2;
constexpr uint32_t FIX_MESS_STEP = 0x06A9DC, VOICE = 0x06AA4A, VOICE_PHASE = 0x06AA68, VOICE_STEP = 0x06AA84;
constexpr uint32_t SPAWN_ACTORS = 0x06AAEA, ACTOR_TASK = 0x06AC20, ACTOR_WAIT = 0x06AC38, ACTOR_SHOW = 0x06AC54;
constexpr uint32_t SPAWN_FROM_D0 = 0x06AB02;
constexpr uint32_t SCENE_PIECE_A = 0x022D1A, SCENE_PIECE_B = 0x022D3C, START_MESSAGE = 0x022BCC;
constexpr uint32_t STEP_MESSAGE = 0x022B1E, KEY_LISTS = 0x06A880, MESSAGES_VARIANT_3 = 0x06AA2E;
constexpr uint32_t MESSAGES = 0x06AA3C, VOICES_VARIANT_3 = 0x06AE94, VOICES = 0x06AE5C, ACTOR_LISTS = 0x06AB1A;
constexpr uint32_t ACTOR_RECORDS = 0x06ACDC;
// These are work RAM variables shared between the presentation and the rest of the game, not
// fields of a task block.
constexpr uint32_t OPPONENT_TYPE = 0x105662, PALETTE_SET = 0x105698, SCREEN_STATE = 0x1041D9;
constexpr uint32_t SCREEN_REQUEST = 0x1041D8, FLOW_VARIANT = 0x1056AB, SLOT_MASK = 0x1051E2, SLOT_LATCH = 0x1051E3;
// Byte offsets into a task block. The manager and its children use the same offsets for their own
// words: PHASE in the manager's block is 0x101000 + 144 = 0x101090, and a child's word at that
// offset is separate from it.
constexpr uint32_t PHASE = 144, TIMER = 146, COUNTDOWN = 22, KEY_LIST = 192, RECORD_NUMBER = 128;
// Both addresses are also the first two entries of the fixture's free list, so a spawn test finds
// its first new task at MANAGER and its second at 0x101200.
constexpr uint32_t MANAGER = 0x101000, CHILD = 0x101200, RAM_LIST = 0x10C600;
constexpr uint16_t OPPONENT = 5;

struct Presentation : EffectRun {
    Presentation() : EffectRun({MANAGER, 0x101200, 0x101400, 0x101600, 0x101800, 0x101A00}) {
        m.write16(OPPONENT_TYPE, OPPONENT);
        for (uint32_t service : {START_MESSAGE, STEP_MESSAGE}) s.stand_in(service);
    }
    // A list of words in work RAM that the table at `table` names for the opponent.
    void list(uint32_t table, std::initializer_list<uint16_t> words) {
        // The tables hold one four-byte pointer per opponent, so opponent 5 has its pointer at
        // offset 20. The list's end mark is not added here; each caller must supply one, or the
        // code under test reads on past the list.
        patch_long(table + 4 * OPPONENT, RAM_LIST);
        uint32_t at = RAM_LIST;
        for (uint16_t w : words) {
            m.write16(at, w);
            at += 2;
        }
    }
};

TEST(PresentationManager, StartChoosesThePaletteSetAndCreatesTheManager) {
    Presentation r;
    ASSERT_TRUE(r.m.call(START_PRESENTATION));
    // The palette set is the opponent's number plus 40, here 45.
    EXPECT_EQ(r.m.read16(PALETTE_SET), OPPONENT + 40);
    EXPECT_EQ(r.created(), std::vector<uint32_t>{MANAGER_TASK});
    EXPECT_EQ(r.priorities(), std::vector<uint16_t>{0x8000});
    EXPECT_EQ(r.parents(), std::vector<uint32_t>{0});
}

TEST(PresentationManager, FirstPassCreatesItsChildrenInOrderAndClaimsTheKeys) {
    Presentation r;
    // Replaced so that actors do not appear in created(), which then lists the manager's direct
    // children alone.
    r.s.stand_in(SPAWN_ACTORS);
    // The list is made of key and value pairs, ended by a key with bit 15 set: 0x0010 with 1,
    // 0x0020 with 2, then 0x8000.
    r.list(KEY_LISTS, {0x0010, 0x0001, 0x0020, 0x0002, 0x8000});
    r.pass(MANAGER_TASK, MANAGER);
    EXPECT_EQ(r.tag(MANAGER), "MANAGER ");
    EXPECT_EQ(r.created(), (std::vector<uint32_t>{SCENE_PIECE_A, SCENE_PIECE_B, BACK_MAN, FIX_MESS, VOICE}));
    EXPECT_EQ(r.priorities(), (std::vector<uint16_t>{0x8201, 0x8202, 0x9000, 0x9800, 0x9900}));
    EXPECT_EQ(r.parents(), (std::vector<uint32_t>{0, 0, MANAGER, MANAGER, MANAGER}));
    EXPECT_EQ(r.s.count(SPAWN_ACTORS), 1);
    EXPECT_EQ(r.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(r.m.read8(SCREEN_REQUEST), 0xFF);
    // Key 0 is claimed before the listed keys, with 0 in D2 where the listed ones get 14. The
    // values 1 and 2 are not claimed.
    EXPECT_EQ(r.s.words(services::CLAIM_SLOT, REG_D0 + 1), (std::vector<uint16_t>{0x0000, 0x0010, 0x0020}));
    EXPECT_EQ(r.s.registers(services::CLAIM_SLOT, REG_D0 + 2), (std::vector<uint32_t>{0, 14, 14}));
    // The manager keeps its own copy of the list for the later phases. The end word is stored as
    // 0xFFFF whatever the source had, here 0x8000.
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(r.m.read16(MANAGER + KEY_LIST + 2 * i), (std::vector<uint16_t>{0x0010, 0x0001, 0x0020, 0x0002, 0xFFFF})[i]);
    EXPECT_EQ(r.m.read16(MANAGER + PHASE), 0);
    // START_WAIT counts this down, which keeps phase 0 for one more pass and moves on in the
    // second.
    EXPECT_EQ(r.m.read16(MANAGER + TIMER), 2);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), START_WAIT);
}

TEST(PresentationManager, RunsItsPhasesAndHandsTheEndCodeToTheGameFlow) {
    Presentation r;
    r.m.write32(MANAGER + HANDLER, START_WAIT);
    // The state that the first pass leaves behind is built by hand, with a single key and value
    // pair: the first pass here takes the timer to 1, the second ends the wait.
    r.m.write16(MANAGER + TIMER, 2);
    r.m.write16(MANAGER + KEY_LIST, 0x0010);
    r.m.write16(MANAGER + KEY_LIST + 2, 0x0003);
    r.m.write16(MANAGER + KEY_LIST + 4, 0xFFFF);
    r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read16(MANAGER + PHASE), 0);
    r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read16(MANAGER + PHASE), 1);
    EXPECT_EQ(r.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(r.m.read8(SCREEN_REQUEST), 0);
    // Opening phase 1 uses the list as pairs: the key goes in D0 and its value in D2.
    EXPECT_EQ(r.s.words(services::START_SEQUENCE, REG_D0), std::vector<uint16_t>{0x0010});
    EXPECT_EQ(r.s.bytes(services::START_SEQUENCE, REG_D0 + 1), std::vector<uint8_t>{5});
    EXPECT_EQ(r.s.words(services::START_SEQUENCE, REG_D0 + 2), std::vector<uint16_t>{0x0003});
    // Passes 1 to 29 stay in phase 1, and the thirtieth, run after the loop, moves to phase 2.
    for (int pass = 1; pass < 30; ++pass) r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read16(MANAGER + PHASE), 1);
    r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read16(MANAGER + PHASE), 2);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), VOICE_WAIT);
    r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), VOICE_WAIT);
    // The voice task writes this 4 when its list ends. Setting it by hand releases the manager
    // without running that task.
    r.m.write16(MANAGER + PHASE, 4);
    // Drops the calls of phase 1, so that the comparisons below see the closing sequences alone.
    r.s.clear();
    r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read16(MANAGER + COUNTDOWN), 59);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), END_COUNTDOWN);
    // Key 0 first, then every word of the list, keys and values alike, with D2 = 14.
    EXPECT_EQ(r.s.words(services::START_SEQUENCE, REG_D0), (std::vector<uint16_t>{0x0000, 0x0010, 0x0003}));
    EXPECT_EQ(r.s.words(services::START_SEQUENCE, REG_D0 + 2), (std::vector<uint16_t>{14, 14, 14}));
    EXPECT_EQ(r.s.bytes(services::START_SEQUENCE, REG_D0 + 1), (std::vector<uint8_t>{5, 5, 5}));
    // These 59 passes bring the countdown from 59 to 0 and the handler stays. The next pass
    // decrements 0, borrows, and ends the task.
    for (int pass = 1; pass < 60; ++pass) r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), END_COUNTDOWN);
    // Cleared so that the 0xFB expected below must come from the closing pass, not from an earlier
    // write.
    r.m.write8(SCREEN_STATE, 0);
    r.next_pass(MANAGER);
    EXPECT_EQ(r.m.read32(MANAGER + HANDLER), REMOVE_TASK);
    EXPECT_EQ(r.m.read16(0x100022), 0xFFEA);
    EXPECT_EQ(r.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(r.m.read8(SCREEN_REQUEST), 0xFF);
}

TEST(PresentationManager, SequencesOfTheKeyListStopAtTheFirstWordWithBit15) {
    Presentation r;
    r.m.a(4) = MANAGER;
    // One list read in two ways. SEQUENCES_14 looks at each word and stops at 0x8001.
    // LISTED_SEQUENCES takes pairs and tests just the key, so 0x8001 passes as the value of 0x0010
    // and the key 0xFFFF ends the run.
    const uint16_t keys[] = {0x0010, 0x8001, 0x0020, 0x0002, 0xFFFF};
    for (uint32_t i = 0; i < 5; ++i) r.m.write16(MANAGER + KEY_LIST + 2 * i, keys[i]);
    r.m.d(3) = 0x00050000;
    ASSERT_TRUE(r.m.call(SEQUENCES_14));
    EXPECT_EQ(r.s.words(services::START_SEQUENCE, REG_D0), (std::vector<uint16_t>{0x0000, 0x0010}));
    // Only the low word of D3 is written; the 0x0005 in its upper word survives.
    EXPECT_EQ(r.m.d(3), 0x00050002u);
    // A3 ends four bytes on because two words were read, the key 0x0010 and the stop word itself.
    EXPECT_EQ(r.m.a(3), MANAGER + KEY_LIST + 4);
    r.s.clear();
    ASSERT_TRUE(r.m.call(LISTED_SEQUENCES));
    EXPECT_EQ(r.s.words(services::START_SEQUENCE, REG_D0), (std::vector<uint16_t>{0x0010, 0x0020}));
    EXPECT_EQ(r.s.words(services::START_SEQUENCE, REG_D0 + 2), (std::vector<uint16_t>{0x8001, 0x0002}));

    // With an end mark first, key 0 is still claimed and the manager's copy is just the end word,
    // so later readers of that copy stop at once.
    Presentation empty;
    empty.m.a(4) = MANAGER;
    empty.list(KEY_LISTS, {0x8000});
    ASSERT_TRUE(empty.m.call(CLAIM_KEYS));
    EXPECT_EQ(empty.s.words(services::CLAIM_SLOT, REG_D0 + 1), std::vector<uint16_t>{0});
    EXPECT_EQ(empty.m.read16(MANAGER + KEY_LIST), 0xFFFF);
}

TEST(PresentationBackground, LoadsThePaletteSetAndLatchesTheSlotMaskOnce) {
    Presentation r;
    r.pass(BACK_MAN, CHILD);
    EXPECT_EQ(r.tag(CHILD), "BACK MAN");
    EXPECT_EQ(r.s.routines(), std::vector<uint32_t>{services::LOAD_PALETTE_SET});
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), LATCH);
    // The latch takes the mask as it was, 0x05, and bit 7 is then added to the mask itself: 0x05 |
    // 0x80 = 0x85.
    r.m.write8(SLOT_MASK, 0x05);
    r.next_pass(CHILD);
    EXPECT_EQ(r.m.read8(SLOT_LATCH), 0x05);
    EXPECT_EQ(r.m.read8(SLOT_MASK), 0x85);
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), BACK_IDLE);
    // A later change of the mask must not reach the latch, since the task is idle by now.
    r.m.write8(SLOT_MASK, 0x06);
    r.next_pass(CHILD);
    EXPECT_EQ(r.m.read8(SLOT_LATCH), 0x05);
}

TEST(PresentationMessage, StartsTheOpponentsMessageAndStepsItInPhaseTwo) {
    // Only variant 3 uses its own message table. Variants 0 and 2 both read the ordinary one,
    // which rules out a test for plain zero or non-zero.
    for (uint8_t variant : {3, 0, 2}) {
        Presentation r;
        r.patch_byte(MESSAGES_VARIANT_3 + OPPONENT, 0x21);
        r.patch_byte(MESSAGES + OPPONENT, 0x42);
        r.m.write8(FLOW_VARIANT, variant);
        // The message task reads the phase from its parent's block, so the parent must be set
        // before the pass.
        r.set_parent(CHILD, MANAGER);
        r.pass(FIX_MESS, CHILD);
        EXPECT_EQ(r.tag(CHILD), "FIX MESS");
        EXPECT_EQ(r.s.registers(START_MESSAGE, REG_D0 + 6), std::vector<uint32_t>{2});
        EXPECT_EQ(r.s.registers(START_MESSAGE, REG_D0 + 7), std::vector<uint32_t>{variant == 3 ? 0x21u : 0x42u});
        EXPECT_EQ(r.s.count(STEP_MESSAGE), 0);  // phase 0
        EXPECT_EQ(r.m.read32(CHILD + HANDLER), FIX_MESS_STEP);
    }
    Presentation r;
    r.set_parent(CHILD, MANAGER);
    r.m.write32(CHILD + HANDLER, FIX_MESS_STEP);
    // The results 1 and 0 keep the task alive and 0xFFFF ends it. Three steps could not be counted
    // if either of the first two had removed the task.
    std::deque<uint32_t> results = {1, 0, 0xFFFF};
    r.s.stand_in(STEP_MESSAGE, services::service_effects::hands_out(results));
    // Phase 1 is still too early: the task must not take a result from the queue yet.
    r.m.write16(MANAGER + PHASE, 1);
    r.next_pass(CHILD);
    EXPECT_EQ(r.s.count(STEP_MESSAGE), 0);
    r.m.write16(MANAGER + PHASE, 2);
    for (int pass = 0; pass < 3; ++pass) r.next_pass(CHILD);
    EXPECT_EQ(r.s.count(STEP_MESSAGE), 3);
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), REMOVE_TASK);
}

TEST(PresentationVoice, PlaysTheListAfterEachEntrysDelayAndHandsOverPhaseFour) {
    Presentation r;
    // Each entry is a sound command and the delay before the next entry; bit 15 of the command
    // ends the list. The 9 beside the end mark is no command and is there to see whether the delay
    // of the end entry is stored as well.
    r.list(VOICES, {0x0101, 3, 0x0102, 0, 0x8000, 9});
    r.set_parent(CHILD, MANAGER);
    r.m.write16(MANAGER + PHASE, 1);
    r.pass(VOICE, CHILD);
    EXPECT_EQ(r.tag(CHILD), "VOICE   ");
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), VOICE_PHASE);
    r.next_pass(CHILD);
    EXPECT_EQ(r.m.read16(CHILD + TIMER), 0);  // nothing counted before phase 2
    r.m.write16(MANAGER + PHASE, 2);
    std::vector<int> sound_passes;
    // The limit of 8 keeps a list that never ends from looping for good; the expected run needs
    // five passes.
    for (int pass = 1; pass <= 8 && r.m.read32(CHILD + HANDLER) != REMOVE_TASK; ++pass) {
        const int before = r.s.count(services::QUEUE_SOUND_COMMAND);
        r.next_pass(CHILD);
        if (r.s.count(services::QUEUE_SOUND_COMMAND) > before) sound_passes.push_back(pass);
        if (pass == 1) {
            EXPECT_EQ(r.m.read32(CHILD + HANDLER), VOICE_STEP);  // stored by the phase wait
        }
        // The pass that removes the task is recorded as a negative number, so one vector checks
        // both the sounds and the end.
        if (r.m.read32(CHILD + HANDLER) == REMOVE_TASK) sound_passes.push_back(-pass);
    }
    // Pass 1 leaves the phase wait and sends at once, storing delay 3. Passes 2 and 3 leave 2 and
    // 1, and pass 4 reaches 0 and sends the second entry with delay 0. Pass 5 goes below 0, reads
    // the end mark and finishes.
    EXPECT_EQ(sound_passes, (std::vector<int>{1, 4, -5}));
    EXPECT_EQ(r.s.words(services::QUEUE_SOUND_COMMAND, REG_D0), (std::vector<uint16_t>{0x0101, 0x0102}));
    EXPECT_EQ(r.m.read16(MANAGER + PHASE), 4);
    EXPECT_EQ(r.m.read16(CHILD + TIMER), 9);
    // This is the child's own word at that offset, not the manager's phase. It ends at 2, the
    // position of the end entry counted from 0.
    EXPECT_EQ(r.m.read16(CHILD + PHASE), 2);
}

TEST(PresentationVoice, TheVariantByteChoosesTheListOnEveryEntry) {
    Presentation r;
    r.patch_long(VOICES + 4 * OPPONENT, RAM_LIST);
    r.patch_long(VOICES_VARIANT_3 + 4 * OPPONENT, RAM_LIST + 0x20);
    // The lists differ at both positions. The variant is switched after one entry, so the second
    // read takes 0x8000 from the variant list and 0x0202 is never sent. A task that kept its first
    // list would have sent it.
    const uint16_t plain[] = {0x0201, 0, 0x0202, 0}, variant[] = {0x0301, 0, 0x8000, 0};
    for (uint32_t i = 0; i < 4; ++i) {
        r.m.write16(RAM_LIST + 2 * i, plain[i]);
        r.m.write16(RAM_LIST + 0x20 + 2 * i, variant[i]);
    }
    r.set_parent(CHILD, MANAGER);
    r.m.write16(MANAGER + PHASE, 2);
    r.m.write32(CHILD + HANDLER, VOICE_STEP);
    r.next_pass(CHILD);
    r.m.write8(FLOW_VARIANT, 3);
    r.next_pass(CHILD);
    EXPECT_EQ(r.s.words(services::QUEUE_SOUND_COMMAND, REG_D0), std::vector<uint16_t>{0x0201});
    EXPECT_EQ(r.m.read16(MANAGER + PHASE), 4);  // the variant list ends at the second entry
}

TEST(PresentationActors, SpawnsTheListUntilItsEndOrAFullTaskList) {
    Presentation r;
    r.m.a(4) = MANAGER;
    r.patch_long(ACTOR_LISTS + 4 * OPPONENT, RAM_LIST);
    // An entry takes eight bytes: a long handler, a word of priority and a word of record number.
    // A handler with bit 31 set ends the list.
    const uint32_t entries[][3] = {{ACTOR_TASK, 0x9100, 0x12}, {0x0F1000, 0x9200, 0x34}, {0x80000000, 0, 0}};
    for (uint32_t i = 0; i < 3; ++i) {
        r.m.write32(RAM_LIST + 8 * i, entries[i][0]);
        r.m.write16(RAM_LIST + 8 * i + 4, static_cast<uint16_t>(entries[i][1]));
        r.m.write16(RAM_LIST + 8 * i + 6, static_cast<uint16_t>(entries[i][2]));
    }
    ASSERT_TRUE(r.m.call(SPAWN_ACTORS));
    EXPECT_EQ(r.created(), (std::vector<uint32_t>{ACTOR_TASK, 0x0F1000}));
    EXPECT_EQ(r.priorities(), (std::vector<uint16_t>{0x9100, 0x9200}));
    EXPECT_EQ(r.parents(), (std::vector<uint32_t>{MANAGER, MANAGER}));
    EXPECT_EQ(r.m.read16(MANAGER + RECORD_NUMBER), 0x12);  // the first block handed out
    EXPECT_EQ(r.m.read16(0x101200 + RECORD_NUMBER), 0x34);

    Presentation full;
    // A single free block and a parent outside the free list, so the first entry succeeds and the
    // second request fails.
    full.free_blocks = {MANAGER};
    full.m.a(4) = 0x100400;
    full.patch_long(ACTOR_LISTS + 4 * OPPONENT, RAM_LIST);
    for (uint32_t i = 0; i < 3; ++i) {
        full.m.write32(RAM_LIST + 8 * i, i < 2 ? ACTOR_TASK : 0x80000000);
        full.m.write16(RAM_LIST + 8 * i + 6, static_cast<uint16_t>(i + 1));
    }
    ASSERT_TRUE(full.m.call(SPAWN_ACTORS));
    // The request that failed is logged too, hence two. A loop that ignored the failure would also
    // run on to the end entry and leave A0 further along.
    EXPECT_EQ(full.created().size(), 2u);
    EXPECT_EQ(full.m.a(0), RAM_LIST + 8);  // stopped at the entry that found no block

    Presentation none;
    none.m.a(4) = MANAGER;
    // The two words 0x8000 and 0 form the long 0x80000000, an end mark in the first entry.
    none.list(ACTOR_LISTS, {0x8000, 0});
    ASSERT_TRUE(none.m.call(SPAWN_ACTORS));
    EXPECT_TRUE(none.created().empty());

    // This entry point joins the loop with the handler already fetched. A0 still points at the
    // current entry, whose record number is read from offset 6, and the next entry at offset 8 is
    // then read in the ordinary way and ends the list.
    Presentation from_d0;
    from_d0.m.a(4) = MANAGER;
    from_d0.m.a(0) = RAM_LIST;
    from_d0.m.write32(RAM_LIST, 0x0F1000);  // not read: the handler comes in D0
    from_d0.m.write16(RAM_LIST + 6, 0x0077);
    from_d0.m.write32(RAM_LIST + 8, 0x80000000);
    from_d0.m.d(0) = 0x0F2000;
    from_d0.m.d(7) = 0x9300;
    ASSERT_TRUE(from_d0.m.call(SPAWN_FROM_D0));
    EXPECT_EQ(from_d0.created(), std::vector<uint32_t>{0x0F2000});
    EXPECT_EQ(from_d0.m.read16(MANAGER + RECORD_NUMBER), 0x0077);
}

TEST(PresentationActors, TheActorTakesItsRecordAndWaitsUnseenForPhaseOne) {
    struct Case {
        uint16_t record;
        char digits[2];
    };
    // $105: the first record from $100 on that no placed code overlays; the tag takes its low byte.
    const Case cases[] = {{0x12, {'1', '2'}}, {0x0A, {'0', ':'}}, {0x105, {'0', '5'}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Presentation r;
        // The words go, in order, to the type, the action, X, Y, the height, the display attribute
        // and the word at offset 114. The last word is split into two bytes: 0x21 for the display
        // flags and 0xC3 for the facing.
        const uint16_t record[] = {0x0007, 0x0155, 0x0100, 0x0050, 0x0010, 0x2000, 0x0080, 0x21C3};
        // Records are 16 bytes apart, so record 0x12 lies 0x120 bytes into the table.
        r.m.patch_rom(ACTOR_RECORDS + 16u * c.record, {record[0], record[1], record[2], record[3], record[4], record[5], record[6], record[7]});
        r.set_parent(CHILD, MANAGER);
        r.m.write16(CHILD + RECORD_NUMBER, c.record);
        r.m.write8(CHILD + SIDE_FLAG, 0x11);
        for (uint32_t field : {VEL_X, VEL_Y, VEL_HEIGHT}) r.m.write32(CHILD + field, 0x11111111);
        r.m.write8(CHILD + 117, 0x75);
        r.pass(ACTOR_TASK, CHILD);
        EXPECT_EQ(r.tag(CHILD), std::string("ACTOR ") + c.digits[0] + c.digits[1]);
        EXPECT_EQ(r.m.read16(CHILD + TYPE), 0x0007);
        EXPECT_EQ(r.m.read16(CHILD + POS_X), 0x0100);
        EXPECT_EQ(r.m.read16(CHILD + POS_Y), 0x0050);
        EXPECT_EQ(r.m.read16(CHILD + HEIGHT), 0x0010);
        EXPECT_EQ(r.m.read16(CHILD + DISPLAY_ATTR), 0x2000);
        EXPECT_EQ(r.m.read16(CHILD + 114), 0x0080);
        EXPECT_EQ(r.m.read8(CHILD + DISPLAY_FLAGS), 0x21);
        EXPECT_EQ(r.m.read8(CHILD + FACING), 0xC3);
        EXPECT_EQ(r.m.read8(CHILD + SIDE_FLAG), 0);
        for (uint32_t field : {VEL_X, VEL_Y, VEL_HEIGHT}) EXPECT_EQ(r.m.read32(CHILD + field), 0u) << field;
        EXPECT_EQ(r.m.read8(CHILD + 117), 0);
        EXPECT_EQ(r.actions(), std::vector<uint16_t>{0x0155});
        EXPECT_TRUE(services::every_action_flagged(r.s));
        // The action is set but nothing is updated or listed for display, which keeps the actor
        // unseen until its wait ends.
        EXPECT_EQ(r.s.count(UPDATE_OBJECT), 0);
        EXPECT_EQ(r.m.read32(CHILD + HANDLER), ACTOR_WAIT);
    }
    Presentation r;
    r.set_parent(CHILD, MANAGER);
    r.m.write32(CHILD + HANDLER, ACTOR_WAIT);
    r.m.write16(MANAGER + PHASE, 2);  // past phase 1: never shown
    r.next_pass(CHILD);
    EXPECT_TRUE(r.s.calls().empty());
    // The wait tests for phase 1 exactly, so the pass under phase 2 made no calls. Once shown, the
    // actor no longer depends on the phase: the next pass under phase 2 updates and displays it
    // again.
    r.m.write16(MANAGER + PHASE, 1);
    r.next_pass(CHILD);
    r.m.write16(MANAGER + PHASE, 2);
    r.next_pass(CHILD);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
    EXPECT_EQ(r.m.read32(CHILD + HANDLER), ACTOR_SHOW);
}

// The record's index is D0.W: what the task's caller leaves in D0's upper word stays out of it
// (the whole of D0 would read the record from $FFFF0000 further on, in program ROM).
TEST(PresentationActors, TheRecordIndexIsTheLowWordOfD0) {
    Presentation r;
    const uint32_t record = ACTOR_RECORDS + 16u * 2;
    // The test proves something only if the two possible addresses hold different data, so this is
    // checked first. For record 2 they are 0x06ACFC and 0x05ACFC.
    ASSERT_NE(r.m.read32(record - 0x10000), r.m.read32(record));
    r.set_parent(CHILD, MANAGER);
    r.m.write16(CHILD + RECORD_NUMBER, 2);
    // The task is called directly, not through pass(), so that the test controls D0. The task's
    // own block must then be put in A4 by hand.
    r.m.a(4) = CHILD;
    r.m.d(0) = 0xFFFF0000;
    ASSERT_TRUE(r.m.call(ACTOR_TASK));
    EXPECT_EQ(r.m.read16(CHILD + TYPE), r.m.read16(record));
    EXPECT_EQ(r.actions(), std::vector<uint16_t>{r.m.read16(record + 2)});
}

// The closing countdown ends on the SUBQ.W that borrows (the word was 0); the voice delay sends
// the next entry once SUBQ.W leaves a result that is not greater than 0 as a signed compare, so
// $8000, whose decrement overflows, sends at once.
TEST(PresentationCountdowns, TheCloseEndsOnTheBorrowAndTheVoiceDelayOnTheSignedCompare) {
    struct Case {
        uint16_t count;
        bool ends, sends;
    };
    // From 1 the result is 0: no borrow, so the close goes on, but not above 0, so the voice
    // sends. From 0x8000 the stored result is 0x7FFF, yet the signed compare counts it as below 0.
    // From 0xFFFF the close sees no borrow, while the voice sees -2 and sends.
    const Case cases[] = {{0x0000, true, true},   {0x0001, false, true}, {0x0002, false, false},
                          {0x8000, false, true},  {0x7FFF, false, false}, {0xFFFF, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Presentation close;
        close.m.write16(MANAGER + COUNTDOWN, c.count);
        close.m.write32(MANAGER + HANDLER, END_COUNTDOWN);
        close.pass(END_COUNTDOWN, MANAGER);
        EXPECT_EQ(close.m.read32(MANAGER + HANDLER), c.ends ? REMOVE_TASK : END_COUNTDOWN);
        // The decremented word is stored even on the pass that ends the task: 0 becomes 0xFFFF.
        EXPECT_EQ(close.m.read16(MANAGER + COUNTDOWN), static_cast<uint16_t>(c.count - 1));

        Presentation voice;
        voice.list(VOICES, {0x0101, 3, 0x8000, 0});
        voice.set_parent(CHILD, MANAGER);
        voice.m.write32(CHILD + HANDLER, VOICE_STEP);
        voice.m.write16(CHILD + TIMER, c.count);
        voice.pass(VOICE_STEP, CHILD);
        EXPECT_EQ(voice.s.count(services::QUEUE_SOUND_COMMAND), c.sends ? 1 : 0);
        // Sending replaces the timer with the delay of the first entry, 3. Without a send the
        // timer keeps the decremented count.
        EXPECT_EQ(voice.m.read16(CHILD + TIMER), c.sends ? 3 : static_cast<uint16_t>(c.count - 1));
    }
}

}  // namespace

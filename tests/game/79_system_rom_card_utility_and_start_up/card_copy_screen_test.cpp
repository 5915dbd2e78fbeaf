// The copy item of the card utility menu: copy one file (load, the destination's file numbers,
// the overwrite warning, the save) and copy the whole card (the packed load buffer with its
// length words and the label behind it, the format of the destination, label and saves).
#include <gtest/gtest.h>

#include "card_utility_items_fixture.h"

namespace {

using namespace card_items;

// Runs the copy screen with a scripted list of keys and a scripted card, then checks the card
// commands it issued, the texts and messages it showed and whether it went on to the contents
// screen. The `answer` callback plays the card: it receives each command, changes memory as a real
// load or query would, and returns the status byte that decides the next step. Entries, keys and
// `answer` must be set before run(), since the logs are read after it returns.
constexpr uint32_t CHOSEN_FILE = 0xC15E52, NUMBER_TAKEN = 0xC15E98, COPY_ALL = 0xC15F02,
                   HOLDS_FILES = 0xC15D5A;

TEST(CardCopyScreen, WithoutACardOnlyBLeaves) {
    Fixture f;
    f.keys = {KEY_A, KEY_C};
    ASSERT_TRUE(f.run(COPY_SCREEN));
    EXPECT_EQ(f.texts(), std::vector<uint32_t>{TEXT_NO_CARD});
    EXPECT_EQ(f.directory_reads(), 0);
    // A and C are used up without any effect, and the run ends on a third frame.
    EXPECT_EQ(f.frames, 3u);
}

// A card answer for copy one: command 2 loads `loaded` bytes (card_buffer moves past them),
// command 1 writes `mask` into the word $10FDD0, command 3 answers `save`.
struct CopyOneCase {
    const char* name;
    uint8_t load, numbers, save;
    // Bit n set means the destination already holds file number n. For chosen file 8, 1 << 8
    // brings the warning and 1 << 2 does not.
    uint16_t mask;
    std::vector<uint32_t> keys;
    std::vector<uint8_t> codes;
    std::vector<uint32_t> texts;
    int contents_entered;
    std::vector<uint32_t> messages;
};

TEST(CardCopyScreen, CopiesOneFile) {
    const uint32_t free_mask = 1u << 2, taken_mask = 1u << 8;  // the chosen file is number 8
    // The keys move to entry 1, choose it, confirm the destination and, after a warning, confirm
    // the overwrite. Statuses are not treated alike: a failed load returns silently, $82 from the
    // number query lets the save go on while $81 and $85 stop with a text, and $80 from the save
    // ends without one.
    const std::vector<CopyOneCase> cases = {
        {"free number: saved at once", 0, 0, 0, free_mask, {KEY_DOWN, KEY_A, KEY_A}, {2, 1, 3}, {CHOSEN_FILE}, 1, {}},
        {"taken number: warned, A saves", 0, 0, 0, taken_mask, {KEY_DOWN, KEY_A, KEY_A, KEY_A}, {2, 1, 3},
         {CHOSEN_FILE, NUMBER_TAKEN}, 1, {}},
        {"taken number: B at the warning", 0, 0, 0, taken_mask, {KEY_DOWN, KEY_A, KEY_A, KEY_B}, {2, 1},
         {CHOSEN_FILE, NUMBER_TAKEN}, 0, {}},
        {"B before the destination", 0, 0, 0, free_mask, {KEY_DOWN, KEY_A, KEY_B}, {2}, {CHOSEN_FILE}, 0, {}},
        {"load fails: back without a text", 0x83, 0, 0, free_mask, {KEY_DOWN, KEY_A, KEY_A}, {2}, {CHOSEN_FILE}, 0, {}},
        {"numbers answer $81: its text", 0, 0x81, 0, free_mask, {KEY_DOWN, KEY_A, KEY_A}, {2, 1}, {CHOSEN_FILE}, 0,
         {Fixture::error_text(0x81)}},
        {"numbers answer $85: its text", 0, 0x85, 0, free_mask, {KEY_DOWN, KEY_A, KEY_A}, {2, 1}, {CHOSEN_FILE}, 0,
         {Fixture::error_text(0x85)}},
        {"numbers answer $82 goes on", 0, 0x82, 0, free_mask, {KEY_DOWN, KEY_A, KEY_A}, {2, 1, 3}, {CHOSEN_FILE}, 1, {}},
        {"save without a card: no text", 0, 0, 0x80, free_mask, {KEY_DOWN, KEY_A, KEY_A}, {2, 1, 3}, {CHOSEN_FILE}, 0, {}},
        {"save refused: its text", 0, 0, 0x84, free_mask, {KEY_DOWN, KEY_A, KEY_A}, {2, 1, 3}, {CHOSEN_FILE}, 0,
         {Fixture::error_text(0x84)}},
    };
    for (const CopyOneCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.put_error_texts();
        f.card_from_frame = 0;
        f.entries = 3;
        // The entries get ids 0x0200 to 0x0202 and numbers 7 to 9, so one KEY_DOWN selects id
        // 0x0201, number 8.
        for (uint16_t i = 0; i < 3; ++i) f.put_record(i, static_cast<uint16_t>(0x0200 + i), static_cast<uint8_t>(7 + i));
        f.keys = c.keys;
        f.answer = [&c](Fixture& fx, const Command& cmd) -> uint8_t {
            if (cmd.code == 2) {
                // The screen learns the file's length from how far this pointer moved, which is
                // why the save below must ask for 0x1234 bytes and not the 0x4000 offered to the
                // load.
                if (c.load == 0) fx.m.write32(CARD_BUFFER, cmd.buffer + 0x1234);
                return c.load;
            }
            if (cmd.code == 1) {
                // The mask lands in the same word that carried the file number to the card. The
                // screen has to put number 8 back before saving, or the save would go out under a
                // number taken from the mask.
                fx.m.write16(CARD_FILE_WORD, c.mask);
                return c.numbers;
            }
            return c.save;
        };
        ASSERT_TRUE(f.run(COPY_SCREEN));
        EXPECT_EQ(f.codes(), c.codes);
        EXPECT_EQ(f.texts(), c.texts);
        EXPECT_EQ(f.contents_entered(), c.contents_entered);
        EXPECT_EQ(f.messages(), c.messages);
        // at() throws on an empty log, so a run without commands fails the test instead of reading
        // past the end. The later commands are read only after a size check.
        const Command load = f.commands().at(0);
        EXPECT_EQ(load.buffer, DATA_BUFFER);
        EXPECT_EQ(load.size, 0x4000);
        EXPECT_EQ(load.game_id, 0x0201);
        EXPECT_EQ(load.file_word >> 8, 8);
        if (f.commands().size() > 1) {
            EXPECT_EQ(f.commands()[1].file_word >> 8, 8);  // the number asked about
        }
        if (f.commands().size() > 2) {
            const Command save = f.commands()[2];
            EXPECT_EQ(save.buffer, DATA_BUFFER);
            EXPECT_EQ(save.size, 0x1234);  // the bytes loaded
            EXPECT_EQ(save.game_id, 0x0201);
            EXPECT_EQ(save.file_word >> 8, 8);  // put back after the mask
        }
        // The warning shows the chosen entry's name again.
        EXPECT_EQ(f.names().size(), c.texts.size());
        for (uint32_t n : f.names()) EXPECT_EQ(n, CARD_DIRECTORY + 24);
    }
}

struct CopyAllCase {
    const char* name;
    uint8_t label_answer;   // command 7 on the source
    uint8_t probe_answer;   // command 5 on the destination
    std::vector<uint32_t> keys;
    std::vector<uint8_t> codes;
    std::vector<uint32_t> texts;
};

TEST(CardCopyScreen, CopiesTheWholeCard) {
    // Every row begins with three loads and the label read (7), all done from the source before
    // the destination is asked for. A probe (5) answering 0 means files are there and adds a
    // second warning; $82 skips it. A label read answering $82 leaves out the label write (6)
    // after the format (0).
    const std::vector<CopyAllCase> cases = {
        {"label read, destination holds files", 0, 0, {KEY_C, KEY_A, KEY_A}, {2, 2, 2, 7, 5, 0, 6, 3, 3, 3},
         {COPY_ALL, HOLDS_FILES}},
        {"no label, empty destination", 0x82, 0x82, {KEY_C, KEY_A}, {2, 2, 2, 7, 5, 0, 3, 3, 3}, {COPY_ALL}},
        {"B at the destination's warning", 0, 0, {KEY_C, KEY_A, KEY_B}, {2, 2, 2, 7, 5}, {COPY_ALL, HOLDS_FILES}},
        {"B before the destination", 0, 0, {KEY_C, KEY_B}, {2, 2, 2, 7}, {COPY_ALL}},
    };
    // Three different lengths make a wrong offset or a swapped length word show up.
    const uint16_t lengths[3] = {6, 0x20, 2};
    for (const CopyAllCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.card_from_frame = 0;
        f.entries = 3;
        for (uint16_t i = 0; i < 3; ++i) f.put_record(i, static_cast<uint16_t>(0x0300 + i), static_cast<uint8_t>(i));
        f.keys = c.keys;
        size_t loads = 0;
        f.answer = [&](Fixture& fx, const Command& cmd) -> uint8_t {
            switch (cmd.code) {
            case 2:
                // `loads` picks the length, so it may advance only after the pointer has been
                // moved.
                for (uint32_t b = 0; b < lengths[loads]; ++b) fx.m.write8(cmd.buffer + b, static_cast<uint8_t>(0x40 + loads));
                fx.m.write32(CARD_BUFFER, cmd.buffer + lengths[loads]);
                ++loads;
                return 0;
            case 7: return c.label_answer;
            case 5: return c.probe_answer;
            default: return 0;
            }
        };
        ASSERT_TRUE(f.run(COPY_SCREEN));
        EXPECT_EQ(f.codes(), c.codes);
        EXPECT_EQ(f.texts(), c.texts);
        // Loads: each file behind the previous one's bytes and a length word.
        const uint32_t starts[3] = {DATA_BUFFER + 2, DATA_BUFFER + 2 + 6 + 2, DATA_BUFFER + 2 + 6 + 2 + 0x20 + 2};
        // With the lengths 6, 0x20 and 2 the files start 2, 0x0A and 0x2C bytes into the buffer,
        // each right behind its own length word.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(f.commands()[i].buffer, starts[i]);
            EXPECT_EQ(f.commands()[i].size, 0x4000);
            EXPECT_EQ(f.commands()[i].game_id, static_cast<uint16_t>(0x0300 + i));
            EXPECT_EQ(f.commands()[i].file_word >> 8, static_cast<int>(i));
            EXPECT_EQ(f.m.read16(starts[i] - 2), lengths[i]);
        }
        // The label follows the last file directly, with no length word of its own, at 0x2E bytes
        // into the buffer.
        const uint32_t label = starts[2] + lengths[2];
        EXPECT_EQ(f.commands()[3].buffer, label);
        EXPECT_EQ(f.m.read32(LIST_TOP), label);
        if (f.commands().size() > 4) {
            EXPECT_EQ(f.commands()[4].buffer, 0x10FE9Cu);  // the destination's entry 0
            EXPECT_EQ(f.commands()[4].size, 0);
        }
        if (c.codes.back() == 3) {
            EXPECT_EQ(f.contents_entered(), 1);
            // The saves are the last three commands, at index 7 when the label was written and 6
            // when it was not. That is also why index 6 is checked as the label write only for a
            // label answer of 0.
            const size_t first_save = c.codes.size() - 3;
            if (c.label_answer == 0) {
                EXPECT_EQ(f.commands()[6].buffer, label);
            }
            for (size_t i = 0; i < 3; ++i) {
                const Command s = f.commands()[first_save + i];
                EXPECT_EQ(s.buffer, starts[i]);
                // Saves use the length words kept in the buffer, not the 0x4000 each load asked
                // for.
                EXPECT_EQ(s.size, lengths[i]);
                EXPECT_EQ(s.game_id, static_cast<uint16_t>(0x0300 + i));
                EXPECT_EQ(s.file_word >> 8, static_cast<int>(i));
            }
        } else {
            EXPECT_EQ(f.contents_entered(), 0);
        }
    }
}

TEST(CardCopyScreen, CopyAllStopsAtTheFirstFailure) {
    struct Case {
        const char* name;
        uint8_t code, answer;
        std::vector<uint8_t> codes;
        std::vector<uint32_t> messages;
    };
    const std::vector<Case> cases = {
        {"a load fails", 2, 0x84, {2}, {Fixture::error_text(0x84)}},
        {"the format fails", 0, 0x83, {2, 2, 7, 5, 0}, {Fixture::error_text(0x83)}},
        {"the format finds no card", 0, 0x80, {2, 2, 7, 5, 0}, {}},
        {"a save fails", 3, 0x85, {2, 2, 7, 5, 0, 6, 3}, {Fixture::error_text(0x85)}},
        {"the label write's answer is not tested", 6, 0x84, {2, 2, 7, 5, 0, 6, 3, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.put_error_texts();
        f.card_from_frame = 0;
        f.entries = 2;
        // Both entries share one id and differ in number alone, so they are two files and need two
        // loads and two saves.
        f.put_record(0, 0x0400, 1);
        f.put_record(1, 0x0400, 2);
        f.keys = {KEY_C, KEY_A};
        f.answer = [&c](Fixture& fx, const Command& cmd) -> uint8_t {
            // The failing command is tested first, so a failed load returns without moving the
            // buffer pointer. The probe otherwise answers $82, which avoids the overwrite warning
            // and lets two keys carry the copy through.
            if (cmd.code == c.code) return c.answer;
            if (cmd.code == 2) fx.m.write32(CARD_BUFFER, cmd.buffer + 4);
            return cmd.code == 5 ? 0x82 : 0;
        };
        ASSERT_TRUE(f.run(COPY_SCREEN));
        EXPECT_EQ(f.codes(), c.codes);
        EXPECT_EQ(f.messages(), c.messages);
        // Ending on a save is not enough, because "a save fails" does so too; its message tells it
        // apart. Only the row with the refused label write reaches the contents screen.
        EXPECT_EQ(f.contents_entered(), c.codes.back() == 3 && c.messages.empty() ? 1 : 0);
    }
}

}  // namespace

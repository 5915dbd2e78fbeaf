// The card code screen of the test menu: editing the four digits frame by frame, the store into
// backup RAM with the slot empty, and the answers of the card service that lead to the success
// or the failure message. The frame wait, the text clear and the card command are stand-ins; the
// frame wait plays the presses of a script and reads the digit record the screen queued.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"
#include "game_services.h"

namespace {

constexpr uint32_t CARD_CODE_SCREEN = 0xC192AC;
constexpr uint32_t AFTER_CARD_COMMAND = 0xC193D0;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t CARD_COMMAND_SERVICE = 0xC1334C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;

constexpr uint32_t SYS_A5 = 0x10F300;
// Four bytes, one digit each, first digit at the lowest address. The low nibble is the digit:
// $F5F6F7F8 here is stored as $05060708.
constexpr uint32_t CODE_DIGITS = 0x10FC00;
constexpr uint32_t CODE_CURSOR = 0x10FC04;
constexpr uint32_t CARD_STATUS = 0x10FCF4;
constexpr uint32_t CARD_COMMAND = 0x10FDC4;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
// Holds the address just past the last queued entry, so the list is empty when it equals
// MESSAGE_LIST.
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MENU_ACTIVE = 0x10FEBF;
constexpr uint32_t P1_PRESSED_COPY = 0x10FEEB;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t ROM_REGION_WORD = 0xC00400;  // sys_rom_region is its low byte
constexpr uint32_t BACKUP_CARD_CODE = 0xD001AC;
constexpr uint32_t BACKUP_CARD_CODE_MARK = 0xD001B0;

// This and the two message tables are indexed by the region, 0 or 1.
constexpr uint32_t SCREEN_RECORD[2] = {0xC19560, 0xC195DA};
constexpr uint32_t SUCCESS_RECORD[2] = {0xC195B2, 0xC19668};
constexpr uint32_t FAILURE_RECORD[2] = {0xC195C4, 0xC1968A};

constexpr uint8_t LEFT = 0x04, RIGHT = 0x08, KEY_A = 0x10, KEY_B = 0x20, KEY_C = 0x40, KEY_D = 0x80;

struct CardCodeFixture {
    GameMachine m;
    services::GameServices record{m};
    // Frames past the end of the script get 0, so a script need not cover the message frames.
    std::vector<uint8_t> presses;          // newly pressed controls, one byte per frame
    std::vector<uint32_t> list_entries;    // the addressed records queued, in order
    // Kept until another digit record arrives, so it still holds the final digits after the
    // message frames.
    std::string shown;                     // the digits of the last digit record
    int highlighted = -1;                  // the digit drawn in palette 1
    // Counts from the wait that reads the message out of the list, that wait included.
    int frames_after_message = 0;
    uint8_t answer = 0, status = 0xFF;     // what the card command leaves

    explicit CardCodeFixture(uint8_t region = 0) {
        m.a(5) = SYS_A5;
        // The list must be empty before any wait. A test that enters after the card command does
        // not pass through the screen's opening, so it relies on this.
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.patch_placed_rom(ROM_REGION_WORD, {static_cast<uint16_t>((m.read16(ROM_REGION_WORD) & 0xFF00) | region)});  // a system ROM of another type or region: read as data
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
        // Both bytes are read when the command is called, so a test may change them after
        // construction.
        record.stand_in(CARD_COMMAND_SERVICE, [this](services::ServiceContext& g) {
            g.write8(CARD_ANSWER, answer);
            g.write8(CARD_STATUS, status);
        });
        // The list is read before the new press is handed out, so the effect of a press shows one
        // wait later. With {0, KEY_A, KEY_C} the changed digit is read in the wait that hands out
        // C.
        record.stand_in(WAIT_FRAME, [this](services::ServiceContext& g) {
            read_list(g.m);
            if (!list_entries.empty() && is_message(list_entries.back())) ++frames_after_message;
            // The count already includes this call, so the first wait plays presses[0].
            const int frame = frames() - 1;  // this one's number
            g.write8(P1_PRESSED_COPY, frame < static_cast<int>(presses.size()) ? presses[frame] : 0);
        });
    }

    int frames() const { return record.count(WAIT_FRAME); }
    int clears() const { return record.count(VRAM_CLEAR_RUN); }
    int card_commands() const { return record.count(CARD_COMMAND_SERVICE); }

    // Messages of both regions match. One from the wrong region is still counted here and then
    // caught by the comparison of list_entries.
    static bool is_message(uint32_t record) {
        for (int r = 0; r < 2; ++r)
            if (record == SUCCESS_RECORD[r] || record == FAILURE_RECORD[r]) return true;
        return false;
    }

    // What the vertical blank would draw: the list from its start, then emptied.
    void read_list(GameMachine& g) {
        EXPECT_EQ(g.read8(MESSAGE_LIST_LOCK), 0);
        uint32_t at = MESSAGE_LIST;
        const uint32_t end = g.read32(MESSAGE_LIST_END);
        // A non-zero long is the address of a record. A zero long starts an inline digit record of
        // 38 bytes: the long, four digits of 8 bytes and an end word.
        while (at < end) {
            const uint32_t entry = g.read32(at);
            at += 4;
            if (entry != 0) {
                list_entries.push_back(entry);
                continue;
            }
            shown.clear();
            highlighted = -1;
            for (int n = 0; n < 4; ++n, at += 8) {
                EXPECT_EQ(g.read16(at), 3);
                // One column is 32 words of video memory, so the digits stand at $720A, $722A,
                // $724A and $726A.
                EXPECT_EQ(g.read16(at + 2), 0x720A + 32 * n);  // row 10, columns 16-19
                // The top nibble is the palette: $0108 is a plain digit, $1108 the one under the
                // cursor.
                const uint16_t code = g.read16(at + 4);
                EXPECT_TRUE(code == 0x0108 || code == 0x1108) << std::hex << code;
                if (code == 0x1108) {
                    // Fails if an earlier digit of the same record was already highlighted.
                    EXPECT_EQ(highlighted, -1);
                    highlighted = n;
                }
                shown.push_back(static_cast<char>(g.read8(at + 6)));
                // Each digit is a one-character string closed by $FF.
                EXPECT_EQ(g.read8(at + 7), 0xFF);
            }
            EXPECT_EQ(g.read16(at), 0);
            at += 2;
        }
        // Landing exactly on the end shows that no record was cut short or had bytes left over.
        EXPECT_EQ(at, end);
        // Without this the next wait would read the same entries again and list_entries would hold
        // duplicates.
        g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    }

    // The mark $1234 differs from the $FFFF that a store writes, so it shows whether a store took
    // place. The RAM is locked again, so the screen has to unlock it itself.
    void set_backup_code(uint32_t code) {
        m.write8(0x3A001D, 0);  // BACKUP_RAM_UNLOCK
        m.write32(BACKUP_CARD_CODE, code);
        m.write16(BACKUP_CARD_CODE_MARK, 0x1234);
        m.write8(0x3A000D, 0);  // BACKUP_RAM_LOCK
    }

    bool run() { return m.call(CARD_CODE_SCREEN, 40'000'000); }
};

TEST(SysCardCodeScreen, OpensWithTheStoredCodeAndTheCursorOnTheFirstDigit) {
    for (uint8_t region : {0, 1}) {
        CardCodeFixture f(region);
        f.set_backup_code(0x01020309);
        // Non-zero beforehand, so that the clearing of both words can be seen.
        f.m.write32(CODE_CURSOR, 0xFFFFFFFF);
        f.presses = {0, KEY_C};
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.clears(), 1);
        // A palette is 16 words, so palette 1 starts at $400020 and its colour 1 is at $400022.
        EXPECT_EQ(f.m.read32(0x400022), 0x0E000000u);  // palette 1: colour 1 red, colour 2 black
        // Two waits pass but the screen record is queued once.
        EXPECT_EQ(f.list_entries, (std::vector<uint32_t>{SCREEN_RECORD[region]}));
        EXPECT_EQ(f.shown, "1239");
        EXPECT_EQ(f.highlighted, 0);
        EXPECT_EQ(f.m.read32(CODE_CURSOR), 0u);  // the word after the cursor is cleared too
        EXPECT_EQ(f.frames(), 2);
        EXPECT_EQ(f.m.read8(MENU_ACTIVE), 0);
        EXPECT_EQ(f.m.read16(BACKUP_CARD_CODE_MARK), 0x1234);
    }
}

TEST(SysCardCodeScreen, KeysChangeTheDigitUnderTheCursorOrMoveIt) {
    struct Case {
        const char* what;
        uint32_t start;
        std::vector<uint8_t> presses;  // C is pressed after them
        const char* shown;
        int cursor;
    };
    // Each key acts on the result of the one before. In the left wrap case the cursor goes from 0
    // to 3, then A turns the 4 into 5, giving 1235.
    const Case cases[] = {
        {"A on 9 gives 0", 0x09000000, {KEY_A}, "0000", 0},
        {"B on 0 gives 9", 0x00000000, {KEY_B}, "9000", 0},
        {"A counts up", 0x05000000, {KEY_A, KEY_A}, "7000", 0},
        {"B counts down", 0x05000000, {KEY_B, KEY_B, KEY_B}, "2000", 0},
        {"A wins over B", 0x05000000, {KEY_A | KEY_B}, "6000", 0},
        {"left on the first digit wraps to the last", 0x01020304, {LEFT, KEY_A}, "1235", 3},
        {"right on the last digit wraps to the first", 0x01020304, {LEFT, RIGHT, KEY_B}, "0234", 0},
        {"right, or left and right, move right", 0x01020304, {RIGHT, LEFT | RIGHT, KEY_A}, "1244", 2},
        {"A with right changes the digit and leaves the cursor", 0x01020304, {KEY_A | RIGHT}, "2234", 0},
        {"B with left changes the digit and leaves the cursor", 0x01020304, {KEY_B | LEFT}, "0234", 0},
        {"nothing pressed changes nothing", 0x01020304, {0, 0, 0}, "1234", 0},
        {"the high nibbles are not shown", 0xF1F2F3F4, {}, "1234", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardCodeFixture f;
        f.set_backup_code(c.start);
        f.presses = {0};
        f.presses.insert(f.presses.end(), c.presses.begin(), c.presses.end());
        // C gets a frame of its own, so the digits left by the last key are read before the screen
        // ends.
        f.presses.push_back(KEY_C);
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.shown, c.shown);
        EXPECT_EQ(f.highlighted, c.cursor);
        EXPECT_EQ(f.m.read16(CODE_CURSOR), c.cursor);
        // One wait per scripted byte: the screen ends on the frame that brings C, without a
        // further wait.
        EXPECT_EQ(f.frames(), static_cast<int>(f.presses.size()));
        EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), c.start) << "C leaves without storing";
    }
}

TEST(SysCardCodeScreen, ButtonCWinsOverButtonD) {
    CardCodeFixture f;
    f.set_backup_code(0x01020304);
    // A first makes the code 2234, so a store by D would leave $02020304 instead of the old value.
    f.presses = {KEY_A, KEY_C | KEY_D};
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), 0x01020304u);
    EXPECT_EQ(f.m.read16(BACKUP_CARD_CODE_MARK), 0x1234);
    EXPECT_EQ(f.m.read8(MENU_ACTIVE), 0);
    EXPECT_EQ(f.frames(), 2);
}

TEST(SysCardCodeScreen, ButtonDWithTheSlotEmptyStoresTheCodeAndShowsSuccess) {
    for (uint8_t region : {0, 1}) {
        SCOPED_TRACE(region);
        CardCodeFixture f(region);
        f.set_backup_code(0xF0F0F0F0);  // after a backup-RAM reset: shows 0000
        // Right moves the cursor to the second digit and B takes it from 0 to 9, hence 0900 and
        // $00090000.
        f.presses = {0, RIGHT, KEY_B, KEY_D};
        ASSERT_TRUE(f.run());
        EXPECT_EQ(f.card_commands(), 0);
        EXPECT_EQ(f.shown, "0900");
        EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), 0x00090000u);
        EXPECT_EQ(f.m.read16(BACKUP_CARD_CODE_MARK), 0xFFFF);
        EXPECT_EQ(f.m.read8(MENU_ACTIVE), 1);
        EXPECT_EQ(f.list_entries, (std::vector<uint32_t>{SCREEN_RECORD[region], SUCCESS_RECORD[region]}));
        EXPECT_EQ(f.frames_after_message, 181);
        // The four scripted waits, then the message waits; the message is first read in the wait
        // after the one that hands out D.
        EXPECT_EQ(f.frames(), 4 + 181);
        // Backup RAM is left writable.
        f.m.write8(BACKUP_CARD_CODE, 0x55);
        EXPECT_EQ(f.m.read8(BACKUP_CARD_CODE), 0x55);
    }
}

TEST(SysCardCodeScreen, ButtonDStoresAnUnchangedResetCodeAsZeros) {
    CardCodeFixture f;
    f.set_backup_code(0xF0F0F0F0);
    // D comes on the first frame with no edit before it, so the high nibbles are dropped by the
    // screen itself and not by a key.
    f.presses = {KEY_D};
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.shown, "0000");
    EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), 0u);
    EXPECT_EQ(f.m.read16(BACKUP_CARD_CODE_MARK), 0xFFFF);
}

// The card service's answers, from the return point after the card command: with no card memory
// in this machine the pattern test reads back what no card holds.
TEST(SysCardCodeScreen, CardAnswersLeadToSuccessOrFailure) {
    struct Case {
        const char* what;
        uint8_t answer, status;
        bool stored;
    };
    // Answer 0 fails even with a status that would store. With a non-zero answer the high nibble
    // of the status decides: 0 fails, 2 stores without a test, and 1 or $F leads to the pattern
    // test.
    const Case cases[] = {
        {"no answer", 0x00, 0x20, false},
        {"a status whose high nibble is 0", 0x01, 0x0F, false},
        {"a card that only takes the code", 0x01, 0x2F, true},
        {"a card to test, which fails its read-back", 0x01, 0x10, false},
        {"another card to test", 0x80, 0xF0, false},
    };
    for (uint8_t region : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (region ? " (region 1)" : ""));
            CardCodeFixture f(region);
            f.set_backup_code(0x01020304);
            // The digits are planted because this entry point lies past the editing. They differ
            // from the backup code, so a store is told from an untouched value.
            f.m.write32(CODE_DIGITS, 0xF5F6F7F8);
            f.m.write8(CARD_ANSWER, c.answer);
            f.m.write8(CARD_STATUS, c.status);
            // Pushes a return address as a call would, so that the screen's final return lands on
            // the sentinel, where the run stops.
            f.m.a(7) -= 4;
            f.m.write32(f.m.a(7), GameMachine::RETURN_SENTINEL);
            f.m.pc() = AFTER_CARD_COMMAND;
            ASSERT_TRUE(f.m.run_until(GameMachine::RETURN_SENTINEL, 40'000'000));
            // The screen record is absent because its queuing lies before the entry point.
            EXPECT_EQ(f.list_entries, (std::vector<uint32_t>{c.stored ? SUCCESS_RECORD[region] : FAILURE_RECORD[region]}));
            EXPECT_EQ(f.frames_after_message, 181);
            EXPECT_EQ(f.m.read32(BACKUP_CARD_CODE), c.stored ? 0x05060708u : 0x01020304u);
            EXPECT_EQ(f.m.read16(BACKUP_CARD_CODE_MARK), c.stored ? 0xFFFF : 0x1234);
            EXPECT_EQ(f.m.read8(MENU_ACTIVE), c.stored ? 1 : 0);
        }
}

}  // namespace

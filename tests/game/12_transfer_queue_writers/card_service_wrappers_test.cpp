// The card service wrappers: the commands they issue with the parameter block as each command
// finds it, the checksum written before a store and compared after a fetch, the failure paths
// that an empty slot takes, the game's base in A5 again at every return, and the sum itself
// with its flags and a budget exit. The system's card service and error handler are stood in.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t CARD_SERVICE_CALL = 0x001534, CARD_SERVICE_CALL_B = 0x0015EC, CARD_SERVICE_CALL_C = 0x00164A,
                   SUM_CARD_RECORD = 0x001676, SUM_LOOP = 0x00167E;
constexpr uint32_t SYS_CARD_COMMAND = 0xC00468, SYS_CARD_ERROR = 0xC0046E;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2, CARD_COMMAND = 0x10FDC4, CARD_ANSWER = 0x10FDC6,
                   CARD_BUFFER = 0x10FDC8, CARD_SIZE = 0x10FDCC, CARD_GAME_ID = 0x10FDCE, CARD_FILE_NUMBER = 0x10FDD0;
constexpr uint32_t SAVE_RECORD = 0x107FC6;
constexpr uint16_t GAME_ID = 0x0263;

struct Command {
    uint8_t code, file_number;
    uint16_t game_id;
    uint32_t buffer;
    uint16_t size;
    uint32_t a0;
    bool operator==(const Command&) const = default;
};

struct CardSlot {
    uint8_t answer = 0x80;      // what every command is answered
    uint8_t file_low_byte = 0;  // what command 1 leaves at $10FDD1
    std::vector<std::vector<uint8_t>> fetched;  // what command 2 puts into the buffer, in turn
    std::vector<Command> commands;
    int errors = 0;
};

// The card service answers, leaves the rest of the block alone (but for command 1's byte and
// command 2's data) and returns with the system's base in A5 and registers of its own.
void attach(GameMachine& m, CardSlot& slot) {
    m.patch_rom(0x000108, {GAME_ID});
    m.stand_in(SYS_CARD_COMMAND, [&slot](GameMachine& g) {
        Command c{g.read8(CARD_COMMAND), g.read8(CARD_FILE_NUMBER), g.read16(CARD_GAME_ID),
                  g.read32(CARD_BUFFER), g.read16(CARD_SIZE), g.a(0)};
        slot.commands.push_back(c);
        if (c.code == 1) g.write8(CARD_FILE_NUMBER + 1, slot.file_low_byte);
        if (c.code == 2 && !slot.fetched.empty()) {
            for (size_t i = 0; i < slot.fetched.front().size(); ++i)
                g.write8(c.buffer + static_cast<uint32_t>(i), slot.fetched.front()[i]);
            slot.fetched.erase(slot.fetched.begin());
        }
        g.write8(CARD_ANSWER, slot.answer);
        g.a(5) = 0x10F300;
        g.d(0) = 0xAAAAAA00;
        g.a(0) = 0x00DEAD00;
    });
    m.stand_in(SYS_CARD_ERROR, [&slot](GameMachine& g) {
        ++slot.errors;
        g.d(0) = 0;  // returns at once for $80
    });
}

std::vector<uint8_t> record_bytes(uint8_t seed) {
    std::vector<uint8_t> bytes(61);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(seed + 7 * i);
    return bytes;
}

uint8_t sum_of(const std::vector<uint8_t>& bytes) {
    uint8_t sum = 0;
    for (size_t i = 0; i < 61; ++i) sum = static_cast<uint8_t>(sum + bytes[i]);
    return sum;
}

void put(GameMachine& m, uint32_t address, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) m.write8(address + static_cast<uint32_t>(i), bytes[i]);
}

TEST(CardServiceCall, IssuesItsCommandsAndWritesTheChecksum) {
    struct Case {
        const char* what;
        uint8_t answer, file_low_byte;
        std::vector<uint8_t> codes;
    };
    const Case cases[] = {
        {"empty slot, no file: commands 1 and 3, then the error handler", 0x80, 0, {1, 3}},
        {"a file reported: command 4 before the write", 0x80, 0x01, {1, 4, 3}},
        {"the write answered 0", 0x00, 0, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        CardSlot slot{c.answer, c.file_low_byte, {}, {}, 0};
        attach(m, slot);
        std::vector<uint8_t> record = record_bytes(0x31);
        put(m, SAVE_RECORD, record);
        m.write8(MESSAGE_LIST_LOCK, 0x5A);
        m.a(0) = SAVE_RECORD;
        ASSERT_TRUE(m.call(CARD_SERVICE_CALL));

        ASSERT_EQ(slot.commands.size(), c.codes.size());
        for (size_t i = 0; i < c.codes.size(); ++i) {
            const Command& got = slot.commands[i];
            EXPECT_EQ(got.code, c.codes[i]);
            EXPECT_EQ(got.file_number, 0) << "file 0, before every command";
            EXPECT_EQ(got.game_id, GAME_ID) << "the game's ID, before every command";
            EXPECT_EQ(got.a0, SAVE_RECORD);
        }
        const Command& write = slot.commands.back();
        EXPECT_EQ(write.buffer, SAVE_RECORD);
        EXPECT_EQ(write.size, 62);
        EXPECT_EQ(m.read8(SAVE_RECORD + 61), sum_of(record)) << "byte 61 written before the write";

        EXPECT_EQ(slot.errors, c.answer ? 1 : 0);
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), c.answer ? 0 : 0x5A);
        EXPECT_EQ(m.d(0) & 0xFF, c.answer);
        if (c.answer) {
            EXPECT_EQ(m.d(0), 0x00000080u) << "the upper bits as the error handler left them";
        }
        EXPECT_EQ(m.flag(FLAG_N) != 0, (c.answer & 0x80) != 0);
        EXPECT_EQ(m.flag(FLAG_Z) != 0, c.answer == 0);
        EXPECT_EQ(m.a(0), SAVE_RECORD) << "saved around every command";
        EXPECT_EQ(m.a(1), SAVE_RECORD + 61);
        EXPECT_EQ(m.d(1), sum_of(record));
        EXPECT_EQ(m.a(5), 0x108000u);
    }
}

TEST(CardServiceCallB, AcceptsARecordOnlyWhenTheAnswerIsZeroAndTheSumMatches) {
    std::vector<uint8_t> good = record_bytes(0x44);
    good.push_back(sum_of(good));
    std::vector<uint8_t> bad = good;
    bad[17] ^= 0x10;
    struct Case {
        const char* what;
        uint8_t answer;
        std::vector<uint8_t> fetched;
        uint32_t d0;
        bool summed;
    };
    const Case cases[] = {
        {"empty slot: refused at once", 0x80, {}, 0xFFFFFFFF, false},
        {"answer 0, the sum matches", 0x00, good, 0, true},
        {"answer 0, one data byte changed", 0x00, bad, 0xFFFFFFFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        CardSlot slot{c.answer, 0, {c.fetched}, {}, 0};
        if (c.fetched.empty()) slot.fetched.clear();
        attach(m, slot);
        m.a(0) = SAVE_RECORD;
        m.d(1) = 0x11111111;
        m.d(2) = 0x22222222;
        m.a(1) = 0x00333333;
        ASSERT_TRUE(m.call(CARD_SERVICE_CALL_B));
        ASSERT_EQ(slot.commands.size(), 1u);
        EXPECT_EQ(slot.commands[0].code, 2);
        EXPECT_EQ(slot.commands[0].buffer, SAVE_RECORD);
        EXPECT_EQ(slot.commands[0].size, 62);
        EXPECT_EQ(m.d(0), c.d0);
        EXPECT_EQ(m.flag(FLAG_Z) != 0, c.d0 == 0);
        EXPECT_EQ(m.flag(FLAG_N) != 0, c.d0 != 0);
        EXPECT_EQ(slot.errors, 0) << "no error handler";
        EXPECT_EQ(m.a(0), SAVE_RECORD);
        EXPECT_EQ(m.a(5), 0x108000u);
        if (c.summed) {
            EXPECT_EQ(m.a(1), SAVE_RECORD + 61);
            EXPECT_EQ(m.d(2) & 0xFFFF, 0xFFFFu);
        } else {
            EXPECT_EQ(m.d(1), 0x11111111u);
            EXPECT_EQ(m.d(2), 0x22222222u);
            EXPECT_EQ(m.a(1), 0x00333333u);
        }
    }
}

TEST(CardServiceCallC, ReturnsTheFlagsOfTheFileWord) {
    for (uint8_t low : {0x00, 0x01, 0x80}) {
        SCOPED_TRACE(low);
        GameMachine m;
        CardSlot slot{0x80, low, {}, {}, 0};
        attach(m, slot);
        ASSERT_TRUE(m.call(CARD_SERVICE_CALL_C));
        ASSERT_EQ(slot.commands.size(), 1u);
        EXPECT_EQ(slot.commands[0].code, 1);
        EXPECT_EQ(m.flag(FLAG_Z) != 0, low == 0) << "the word at $10FDD0: 0 in its high byte";
        EXPECT_EQ(m.flag(FLAG_N), 0);
        EXPECT_EQ(m.a(5), 0x108000u);
        EXPECT_EQ(m.a(0), 0x00DEAD00u) << "A0 as the service left it";
    }
}

TEST(SumCardRecord, AddsTheSixtyOneDataBytes) {
    struct Case {
        uint8_t fill;
        uint8_t sum;
        uint8_t ccr;  // X N Z V C of the last addition
    };
    const Case cases[] = {{0xFF, 0xC3, 0x19}, {0x01, 0x3D, 0x00}, {0x00, 0x00, 0x04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        GameMachine m;
        std::vector<uint8_t> bytes(61, c.fill);
        bytes.push_back(0x77);  // byte 61 is never added
        put(m, SAVE_RECORD, bytes);
        m.a(0) = SAVE_RECORD;
        m.d(1) = 0xFFFFFFFF;
        m.d(2) = 0x12340000;
        ASSERT_TRUE(m.call(SUM_CARD_RECORD));
        EXPECT_EQ(m.d(1), c.sum) << "upper 24 bits 0";
        EXPECT_EQ(m.a(1), SAVE_RECORD + 61);
        EXPECT_EQ(m.d(2), 0x1234FFFFu);
        EXPECT_EQ(ccr(), c.ccr);
    }
}

TEST(SumCardRecord, ABudgetExitResumesAtTheLoopHeadWithTheSameSum) {
    GameMachine m;
    std::vector<uint8_t> bytes = record_bytes(0x5B);
    put(m, SAVE_RECORD, bytes);
    m.a(0) = SAVE_RECORD;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.run_block(SUM_CARD_RECORD, cpu.cycles + 100);
    ASSERT_EQ(m.pc(), SUM_LOOP);
    const uint32_t added = m.a(1) - SAVE_RECORD;
    EXPECT_GT(added, 0u);
    EXPECT_LT(added, 61u);
    EXPECT_EQ(m.d(2) & 0xFFFF, 60 - added);
    m.run_block(SUM_LOOP);
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.d(1), sum_of(bytes));
}

// Two of the entries inside instructions: ORI #0,CCR keeps the flags and sums on with D1 and D2
// as found; the compare's BNE entered alone decides on the Z flag found.
TEST(CardServiceWrappers, EntriesInsideInstructionsRunTheirDecodes) {
    GameMachine m;
    put(m, SAVE_RECORD, {0x10, 0x20, 0x30});
    m.a(0) = SAVE_RECORD;
    m.d(1) = 0x05;
    m.d(2) = 2;  // three more passes
    ASSERT_TRUE(m.call(0x001678));
    EXPECT_EQ(m.d(1), 0x65u);
    EXPECT_EQ(m.a(1), SAVE_RECORD + 3);

    for (bool z : {true, false}) {
        GameMachine n;
        set_ccr(n, z ? 0x04 : 0x00);
        n.d(0) = 0x12345678;
        ASSERT_TRUE(n.call(0x001632));
        EXPECT_EQ(n.d(0), z ? 0u : 0xFFFFFFFFu);
        EXPECT_EQ(n.a(5), 0x108000u);
    }
}

// The card fetch wrapper's parameter block as the card service finds it, when the block held
// other values before the call: every field that the fetch command takes is written anew.
TEST(CardServiceCallBBlock, TheFetchCommandFindsFileZeroUnderTheGamesId) {
    constexpr uint32_t CARD_SERVICE_CALL_B = 0x0015EC;
    constexpr uint32_t SYS_CARD_COMMAND = 0xC00468, SYS_CARD_ERROR = 0xC0046E;
    constexpr uint32_t CARD_COMMAND = 0x10FDC4, CARD_ANSWER = 0x10FDC6, CARD_GAME_ID = 0x10FDCE,
                       CARD_FILE_NUMBER = 0x10FDD0;
    constexpr uint16_t GAME_ID = 0x0263;

    GameMachine m;
    m.patch_rom(0x000108, {GAME_ID});
    m.write16(CARD_GAME_ID, 0xA5A5);
    m.write8(CARD_FILE_NUMBER, 0x5A);
    m.write8(CARD_FILE_NUMBER + 1, 0x3C);
    int commands = 0;
    uint8_t command = 0, file_number = 0xFF, file_low_byte = 0;
    uint16_t game_id = 0;
    m.stand_in(SYS_CARD_COMMAND, [&](GameMachine& g) {
        ++commands;
        command = g.read8(CARD_COMMAND);
        file_number = g.read8(CARD_FILE_NUMBER);
        file_low_byte = g.read8(CARD_FILE_NUMBER + 1);
        game_id = g.read16(CARD_GAME_ID);
        g.write8(CARD_ANSWER, 0x80);  // an empty slot
    });
    m.stand_in(SYS_CARD_ERROR);
    m.a(0) = 0x107FC6;
    ASSERT_TRUE(m.call(CARD_SERVICE_CALL_B));
    ASSERT_EQ(commands, 1);
    EXPECT_EQ(command, 2);
    EXPECT_EQ(file_number, 0);
    EXPECT_EQ(file_low_byte, 0x3C) << "the byte after the file number is not written";
    EXPECT_EQ(game_id, GAME_ID);
}

}  // namespace

// The card fetch wrapper's parameter block as the card service finds it, when the block held
// other values before the call: every field that the fetch command takes is written anew.
#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace {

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

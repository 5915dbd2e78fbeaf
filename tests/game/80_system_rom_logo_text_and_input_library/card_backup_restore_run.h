// The backup restore run from its start for behaviour tests: the test plays the frame wait and
// the vertical blank (inputs in, pending records taken); the controller set-up, the text-layer
// clear and the message-list engine are stand-ins on the shared record (game_services.h).
#pragma once

#include <cstdint>
#include <vector>

#include "card_backup_card.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace card_backup {

constexpr uint32_t RESTORE = 0xC1B4F0;
constexpr uint32_t COPY_WORDS = 0xC1B850;
constexpr uint32_t HALT_LOOP = 0xC1B848;
constexpr uint32_t WAITING = 0xC1B60A;      // return point of the wait for a card
constexpr uint32_t PAGE_SCREEN = 0xC1B622;  // return point of the page screen's frame wait

constexpr uint32_t INIT_CONTROLLER_KINDS = 0xC18462;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;

constexpr uint32_t NO_CARD_SCREEN = 0xC1B6CC;
constexpr uint32_t CLOSING_MESSAGE = 0xC1B85A;

constexpr uint32_t RESTORE_PAGE = 0x10FCD8;
constexpr uint32_t ARCADE_MODE = 0x10FD82;
constexpr uint32_t REGION_CODE = 0x10FD83;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t COIN_SOUND_BY_SYSTEM = 0x10FE8D;
constexpr uint32_t P1_HELD = 0x10FEEA;
constexpr uint32_t P1_PRESSED = 0x10FEEB;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t SYS_ROM_REGION = 0xC00401;

constexpr uint8_t UP = 0x01, DOWN = 0x02;
constexpr uint8_t KEY_A = 0x10, KEY_B = 0x20, KEY_C = 0x40, KEY_D = 0x80;
constexpr uint8_t ABCD = KEY_A | KEY_B | KEY_C | KEY_D;
constexpr uint8_t NO_CARD = 0x30;

struct RestoreRun {
    GameMachine m;
    services::GameServices record{m};
    SignedCard card;

    explicit RestoreRun(uint16_t pages) : card(m, pages) {
        record.stand_in(INIT_CONTROLLER_KINDS);
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
        // The engine also sees where the list ends.
        record.stand_in_taking_list_watching(RUN_MESSAGE_LIST, MESSAGE_LIST_END, 4);
    }
    RestoreRun(const RestoreRun&) = delete;
    RestoreRun& operator=(const RestoreRun&) = delete;

    // Where each call went and returned to.
    std::vector<RecordedCall> calls() const { return record.recorded(); }
    // Each list the engine ran, as bytes.
    std::vector<std::vector<uint8_t>> engine_lists() const {
        std::vector<std::vector<uint8_t>> lists;
        for (const services::ServiceCall& c : record.calls_to(RUN_MESSAGE_LIST)) {
            std::vector<uint8_t> bytes;
            for (uint16_t word : c.list) bytes.insert(bytes.end(), {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)});
            const uint32_t end = c.watched32(MESSAGE_LIST_END);
            bytes.resize(end > MESSAGE_LIST ? end - MESSAGE_LIST : 0);
            lists.push_back(bytes);
        }
        return lists;
    }

    // From the jump of the power-on sequence to the first frame wait.
    void start() {
        m.pc() = RESTORE;
        ASSERT_TRUE(m.run_until(WAIT_FRAME, 5'000'000));
    }
    // One frame: the vertical blank takes the pending records and leaves the inputs, the wait
    // returns, and the code runs to its next frame wait. Returns where that wait will return.
    uint32_t frame(uint8_t held = 0, uint8_t pressed = 0) {
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write8(P1_HELD, held);
        m.write8(P1_PRESSED, pressed);
        m.pc() = m.read32(m.a(7));
        m.a(7) += 4;
        EXPECT_TRUE(m.run_until(WAIT_FRAME, 2'000'000));
        return m.read32(m.a(7));
    }
    // To the page screen of a signed card, showing `page`.
    void to_page(uint16_t page) {
        start();
        ASSERT_EQ(frame(), PAGE_SCREEN);
        m.write16(RESTORE_PAGE, page);
        record.clear();
    }
    uint16_t page() { return m.read16(RESTORE_PAGE); }
};

}  // namespace card_backup

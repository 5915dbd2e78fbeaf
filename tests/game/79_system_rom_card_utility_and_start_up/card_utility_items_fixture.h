// A fixture for the format, contents, copy and delete items of the memory-card utility menu:
// the shared screen routines, the card command service and the slot are stand-ins on the shared
// record that keep what the item asked for, so a test can play a sequence of key presses and card answers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game_machine.h"
#include "game_services.h"

namespace card_items {

constexpr uint32_t FORMAT_SCREEN = 0xC150C0, CONTENTS_SCREEN = 0xC1513A, COPY_SCREEN = 0xC151B0,
                   DELETE_SCREEN = 0xC15490;

constexpr uint32_t CARD_COMMAND = 0xC1334C, VRAM_CLEAR_RUN = 0xC13A3C,
                   QUEUE_LIST_CURSOR = 0xC13824, QUEUE_ENTRY_NAME = 0xC157EC, UTIL_MESSAGE = 0xC1583E,
                   UTIL_MESSAGE_APPEND = 0xC15842,
                   READ_DIRECTORY = 0xC15866, DRAW_LIST_PAGE = 0xC158BA, WAIT_KEYS = 0xC15946,
                   READ_CARD_DETECT = 0xC1597A, QUEUE_SCREEN_TEXT = 0xC15986, CARD_ERROR_TEXTS = 0xC15818;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD_COMMAND_BYTE = 0x10FDC4, CARD_ANSWER = 0x10FDC6, CARD_BUFFER = 0x10FDC8,
                   CARD_SIZE = 0x10FDCC, CARD_GAME_ID = 0x10FDCE, CARD_FILE_WORD = 0x10FDD0,
                   LIST_LAST = 0x10FEB0, LIST_TOP = 0x10FEB2, LIST_ROW = 0x10FEB4, LIST_CURSOR = 0x10FEB6,
                   LIST_NEW_CURSOR = 0x10FEB8, CARD_DIRECTORY = 0x10C000, DATA_BUFFER = 0x100000;

// Key words as sys_wait_frame_read_p1_keys returns them: pressed in bits 0-7, repeat in 16-23.
constexpr uint32_t KEY_UP = 0x10000, KEY_DOWN = 0x20000, KEY_LEFT = 0x40000, KEY_RIGHT = 0x80000, KEY_A = 0x10,
                   KEY_B = 0x20, KEY_C = 0x40;
constexpr uint32_t PRESS_UP = 0x01, PRESS_DOWN = 0x02;

constexpr uint32_t TEXT_NO_CARD = 0xC160E2;

// What the card saw at one command.
struct Command {
    uint8_t code;
    uint32_t buffer;
    uint16_t size, game_id, file_word;
};

// The stand-ins record through the shared record (game_services.h); the lists below read it back.
struct Fixture {
    GameMachine m;
    services::GameServices s{m};
    std::vector<uint32_t> keys;       // one word per frame; B once they run out
    int card_from_frame = -1;         // the slot holds a card from this frame on (-1: never)
    int card_out_from_frame = -1;     // and is empty again from this frame on (-1: never)
    size_t frames = 0;
    uint16_t entries = 0;             // the directory that sys_card_read_directory finds
    // The card's answer to a command; it may also move card_buffer or write the mask word.
    std::function<uint8_t(Fixture&, const Command&)> answer = [](Fixture&, const Command&) { return 0x80; };

    bool card_in() const {
        if (card_out_from_frame >= 0 && frames >= static_cast<size_t>(card_out_from_frame)) return false;
        return card_from_frame >= 0 && frames >= static_cast<size_t>(card_from_frame);
    }

    // The contents screen is a stand-in unless it is the item under test.
    explicit Fixture(bool contents_stand_in = true) {
        m.a(5) = SYS_A5;
        s.stand_in(WAIT_KEYS, [this](services::ServiceContext& g) {
            g.d(0) = frames < keys.size() ? keys[frames] : KEY_B;
            ++frames;
        });
        s.stand_in(READ_CARD_DETECT, [this](services::ServiceContext& g) {
            const bool in = card_in();
            g.d(0) = (g.d(0) & 0xFFFFFF00u) | (in ? 0x00 : 0x30);
            g.flag(FLAG_Z) = in;
            g.flag(FLAG_N) = g.flag(FLAG_V) = g.flag(FLAG_C) = 0;
        });
        s.stand_in(QUEUE_SCREEN_TEXT);
        s.stand_in(VRAM_CLEAR_RUN);
        s.stand_in(UTIL_MESSAGE);
        // The copies of the answer-text code call the clear and go on at the append: the
        // message ends there, with the return to the item's caller on the stack.
        s.stand_in(UTIL_MESSAGE_APPEND);
        if (contents_stand_in) s.stand_in(CONTENTS_SCREEN);
        // The cursor record moves the cursor and puts the row in step with it.
        s.stand_in(QUEUE_LIST_CURSOR, [](services::ServiceContext& g) {
            const uint16_t cursor = g.read16(LIST_NEW_CURSOR);
            g.write16(LIST_CURSOR, cursor);
            g.write16(LIST_ROW, cursor % 6);
        });
        s.stand_in(QUEUE_ENTRY_NAME, [](services::ServiceContext& g) { g.a(1) += 20; });
        s.stand_in(READ_DIRECTORY, [this](services::ServiceContext& g) {
            g.write16(LIST_LAST, static_cast<uint16_t>(entries - 1));
            g.write16(LIST_TOP, 0);
            g.write32(LIST_CURSOR, 0);
        });
        // The list page sees the list's last entry and its top (LIST_LAST to LIST_ROW).
        s.stand_in_watching(DRAW_LIST_PAGE, LIST_LAST, LIST_ROW - LIST_LAST, [](services::ServiceContext& g) {
            uint16_t top = g.read16(LIST_TOP), row = 0;
            const uint16_t last = g.read16(LIST_LAST);
            for (;;) {
                ++top;
                if (top > last) break;
                if (++row == 6) break;
            }
            g.write16(LIST_TOP, top);
            g.write16(LIST_ROW, row);
        });
        // The card sees the command block (CARD_COMMAND_BYTE to the file word).
        s.stand_in_watching(CARD_COMMAND, CARD_COMMAND_BYTE, CARD_FILE_WORD + 2 - CARD_COMMAND_BYTE,
                            [this](services::ServiceContext& g) {
                                g.write8(CARD_ANSWER, answer(*this, command_of(g.call)));
                            });
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    int clears() const { return s.count(VRAM_CLEAR_RUN); }
    std::vector<uint32_t> texts() const { return s.registers(QUEUE_SCREEN_TEXT, REG_A0 + 2); }  // A2, in turn
    // The text record that sys_card_util_message shows (A2 at it or at its append), in turn.
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : s.calls())
            if (c.routine == UTIL_MESSAGE || c.routine == UTIL_MESSAGE_APPEND) found.push_back(c.a(2));
        return found;
    }
    // card_list_top at each list page, and the page's heading record.
    std::vector<uint32_t> pages() const {
        const std::vector<uint16_t> tops = s.watched16(DRAW_LIST_PAGE, LIST_TOP);
        return {tops.begin(), tops.end()};
    }
    std::vector<uint32_t> headings() const { return s.registers(DRAW_LIST_PAGE, REG_A0 + 2); }
    std::vector<uint32_t> names() const { return s.registers(QUEUE_ENTRY_NAME, REG_A0 + 1); }  // A1 at each name
    std::vector<Command> commands() const {
        std::vector<Command> found;
        for (const services::ServiceCall& c : s.calls_to(CARD_COMMAND)) found.push_back(command_of(c));
        return found;
    }
    int directory_reads() const { return s.count(READ_DIRECTORY); }
    int contents_entered() const { return s.count(CONTENTS_SCREEN); }

    // A directory record: 20 name bytes, the game id word and the file number byte.
    void put_record(uint16_t index, uint16_t game_id, uint8_t file) {
        const uint32_t r = CARD_DIRECTORY + 24u * index;
        for (uint32_t i = 0; i < 20; ++i) m.write8(r + i, static_cast<uint8_t>('A' + index));
        m.write16(r + 20, game_id);
        m.write8(r + 22, file);
        m.write8(r + 23, 0);
    }

    // Distinct records for the five answer texts $81-$85.
    void put_error_texts() {
        std::vector<uint16_t> words;
        for (uint32_t n = 0; n < 5; ++n) {
            words.push_back(0x00C1);
            words.push_back(static_cast<uint16_t>(0x6000 + 0x10 * n));
        }
        m.patch_rom(CARD_ERROR_TEXTS, words);
    }
    static uint32_t error_text(uint8_t answer) { return 0xC16000u + 0x10u * (answer - 0x81u); }

    bool run(uint32_t item) { return m.call(item, 20'000'000); }

    std::vector<uint8_t> codes() const {
        std::vector<uint8_t> out;
        for (const Command& c : commands()) out.push_back(c.code);
        return out;
    }

private:
    static Command command_of(const services::ServiceCall& c) {
        return {c.watched8(CARD_COMMAND_BYTE), c.watched32(CARD_BUFFER), c.watched16(CARD_SIZE),
                c.watched16(CARD_GAME_ID), c.watched16(CARD_FILE_WORD)};
    }
};

}  // namespace card_items

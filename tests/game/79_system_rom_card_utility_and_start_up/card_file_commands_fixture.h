// A formatted card in the slot for the card command handlers: the card window and the
// start/select status page become plain memory for the test, the geometry variables describe
// a small card, and the services of the card primitives, identification, table check and
// commit stand in on the shared record with the effects the handlers rely on. Card bytes are read and written
// through the access mode's own window layout, so a handler that puts a byte into the wrong
// lane or word shows up as a wrong card byte.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "machine/bus.h"
#include "page_override.h"

namespace card_file_commands {

enum class Mode { odd_lane, word, mirrored };

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t CARD = 0x800000;
constexpr uint32_t STATUS = 0x380000;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_BUFFER = 0x10FDC8;
constexpr uint32_t CARD_SIZE = 0x10FDCC;
constexpr uint32_t CARD_GAME_ID = 0x10FDCE;
constexpr uint32_t CARD_FILE_NUMBER = 0x10FDD0;
constexpr uint32_t DIR_START = 0x10FD04;
constexpr uint32_t LAST_ENTRY = 0x10FD08;
constexpr uint32_t FAT_START = 0x10FD0A;
constexpr uint32_t FAT_SIZE = 0x10FD0E;
constexpr uint32_t ACCESS_MODE = 0x10FD14;
constexpr uint32_t WORK_BUFFER = 0x104000;

// Geometry of the test card (window offsets): directory at $100, table copy 1 at $180, copy 2
// $40 bytes later, 16 entries and 16 blocks. The first `kSystemBlocks` blocks are the system
// area in the table; the header, directory and tables lie below block 8 in every mode.
constexpr uint32_t kDir = 0x100;
constexpr uint32_t kFat = 0x180;
constexpr uint32_t kFatSize = 0x40;
constexpr int kEntries = 16;
constexpr int kSystemBlocks = 8;

inline uint16_t mode_word(Mode mode) {
    return mode == Mode::odd_lane ? 0x0000 : mode == Mode::word ? 0x0001 : 0x0080;
}
inline const char* mode_name(Mode mode) {
    return mode == Mode::odd_lane ? "odd-lane" : mode == Mode::word ? "word" : "mirrored";
}

class CardFixture {
public:
    explicit CardFixture(Mode mode) : mode_(mode) {
        m.a(5) = SYS_A5;
        m.a(6) = CARD;
        m.write32(DIR_START, CARD + kDir);
        m.write16(LAST_ENTRY, kEntries - 1);
        m.write32(FAT_START, CARD + kFat);
        m.write16(FAT_SIZE, kFatSize);
        m.write16(ACCESS_MODE, mode_word(mode));
        m.write32(CARD_BUFFER, WORK_BUFFER);
        for (int i = 0; i < kEntries; ++i) set_dir(i, 0xFF, 0xFF, 0xFF, 0xFF);
        for (int copy = 0; copy < 2; ++copy)
            for (int n = 0; n < kEntries; ++n) set_fat(copy, n, n < kSystemBlocks ? 2 : 0);
        install_stand_ins();
    }
    CardFixture(const CardFixture&) = delete;
    CardFixture& operator=(const CardFixture&) = delete;

    GameMachine m;
    services::GameServices s{m};  // every service call, recorded
    uint8_t identify_answer = 0;

    int unlocks() const { return s.count(UNLOCK); }
    int free_block_searches() const { return calls_of(FREE_BLOCK); }
    int commits() const { return calls_of(COPY_1_TO_2); }
    int restores() const { return calls_of(RESTORE); }

    Mode mode() const { return mode_; }
    uint8_t* window() { return card_.data(); }
    void set_status(uint8_t value) { status_[0] = value; }

    // Window offset of card byte k of a region whose card byte 0 sits at window offset `at`.
    uint32_t lane(uint32_t at, uint32_t k) const {
        switch (mode_) {
        case Mode::odd_lane: return at + 2 * k + 1;
        case Mode::word: return at + k;
        default: return at + 4 * (k / 2) + (k & 1);
        }
    }
    uint32_t entry_stride() const { return mode_ == Mode::word ? 4 : 8; }
    uint32_t block_at(int n) const { return uint32_t(n) * (mode_ == Mode::word ? 64 : 128); }

    uint8_t dir(int i, int k) const { return card_[lane(kDir + entry_stride() * i, k)]; }
    void set_dir(int i, uint8_t file, uint8_t id_high, uint8_t id_low, uint8_t first) {
        const uint8_t bytes[4] = {file, id_high, id_low, first};
        for (int k = 0; k < 4; ++k) card_[lane(kDir + entry_stride() * i, k)] = bytes[k];
    }
    uint8_t fat(int copy, int n) const { return card_[lane(kFat + copy * kFatSize, n)]; }
    void set_fat(int copy, int n, uint8_t value) { card_[lane(kFat + copy * kFatSize, n)] = value; }
    uint8_t data(int block, int k) const { return card_[lane(block_at(block), k)]; }
    void set_data(int block, int k, uint8_t value) { card_[lane(block_at(block), k)] = value; }

    std::vector<uint8_t> fat_copy(int copy) const {
        std::vector<uint8_t> out;
        for (int n = 0; n < kEntries; ++n) out.push_back(fat(copy, n));
        return out;
    }
    int used_entries() const {
        int used = 0;
        for (int i = 0; i < kEntries; ++i) used += dir(i, 0) != 0xFF;
        return used;
    }

    // Runs one handler as the command service would, with card_answer cleared first.
    bool run(uint32_t handler) {
        m.write8(CARD_ANSWER, 0);
        sync_mirror_words();
        const bool returned = m.call(handler);
        sync_mirror_words();
        return returned;
    }

private:
    // In mirrored mode the card ignores window address bit 1, so the word at 4j + 2 of the
    // tables is the word at 4j. Plain memory keeps them apart; between the handler's steps (at
    // every service call) each byte written through one of the two is copied to the other.
    void sync_mirror_words() {
        if (mode_ != Mode::mirrored) return;
        for (uint32_t at = kFat; at < kFat + 2 * kFatSize; at += 4) {
            for (uint32_t b = 0; b < 2; ++b) {
                uint8_t& main = card_[at + b];
                uint8_t& mirror = card_[at + 2 + b];
                uint8_t& seen = seen_[at + b];
                if (mirror != seen) main = mirror;
                mirror = main;
                seen = main;
            }
        }
    }
    void hook(uint32_t address, std::function<void(GameMachine&)> effect) {
        s.stand_in(address, [this, effect](services::ServiceContext& g) {
            sync_mirror_words();
            if (effect) effect(g.m);
            sync_mirror_words();
        });
    }
    // The calls of the three access modes' copies of a primitive.
    int calls_of(const uint32_t (&routines)[3]) const {
        return s.count(routines[0]) + s.count(routines[1]) + s.count(routines[2]);
    }

    // The card primitives, one copy for each access mode.
    static constexpr uint32_t UNLOCK = 0xC14E86;
    static constexpr uint32_t SHIFT[3] = {7, 6, 7};
    static constexpr uint32_t BLOCK_ADDRESS[3] = {0xC14644, 0xC1466A, 0xC14692};
    static constexpr uint32_t FREE_ENTRY[3] = {0xC1460C, 0xC1461A, 0xC1462A};
    static constexpr uint32_t FREE_BLOCK[3] = {0xC14588, 0xC145A8, 0xC145D8};
    static constexpr uint32_t FREE_CHAIN[3] = {0xC144F8, 0xC14512, 0xC1454C};
    static constexpr uint32_t RESTORE[3] = {0xC147CE, 0xC14886, 0xC1494E};
    static constexpr uint32_t COPY_1_TO_2[3] = {0xC147A4, 0xC14858, 0xC14916};

    // The service routines, written from what the handlers are told of them.
    void install_stand_ins() {
        hook(0xC149A6, [this](GameMachine& g) { g.write8(CARD_ANSWER, identify_answer); });
        hook(0xC14754, nullptr);  // sys_card_check_fat: both copies good
        hook(UNLOCK, nullptr);
        for (int k = 0; k < 3; ++k) {
            hook(BLOCK_ADDRESS[k], [shift = SHIFT[k]](GameMachine& g) {
                g.d(4) = (g.d(3) & 0xFF) << shift;
                g.a(3) = g.a(6) + g.d(4);
            });
            hook(FREE_ENTRY[k], [this](GameMachine& g) {
                const int count = int(g.d(7) & 0xFFFF) + 1;
                const int first = int((g.a(0) - CARD - kDir) / entry_stride());
                for (int i = first; i < first + count; ++i) {
                    if (dir(i, 0) == 0xFF) {
                        g.a(0) = CARD + kDir + entry_stride() * i;
                        g.d(0) &= ~0xFFu;
                        return;
                    }
                }
                g.a(0) = CARD + kDir + entry_stride() * (first + count);
                g.d(0) = (g.d(0) & ~0xFFu) | 1;
            });
            hook(FREE_BLOCK[k], [this](GameMachine& g) {
                for (int n = 0; n < kEntries; ++n) {
                    if (fat(0, n) == 0) {
                        g.d(3) = (g.d(3) & 0xFFFF0000u) | uint32_t(mode_ == Mode::odd_lane ? 2 * n : n);
                        g.d(0) &= 0xFFFF0000u;
                        return;
                    }
                }
                g.d(0) = (g.d(0) & 0xFFFF0000u) | 0xFF;
            });
            hook(FREE_CHAIN[k], [this](GameMachine& g) {
                int n = int(g.d(3) & 0xFF);
                for (int guard = 0; guard < 256; ++guard) {
                    const uint8_t next = fat(0, n);
                    set_fat(0, n, 0);
                    if (next < 3) break;
                    n = next;
                }
            });
            hook(RESTORE[k], [this](GameMachine&) {
                for (int n = 0; n < kEntries; ++n) set_fat(0, n, fat(1, n));
            });
            hook(COPY_1_TO_2[k], [this](GameMachine&) {
                for (int n = 0; n < kEntries; ++n) set_fat(1, n, fat(0, n));
            });
        }
        // sys_card_find_file and sys_card_find_file_mirror: the entry of the wanted file.
        for (uint32_t at : {0xC146A2u, 0xC1471Cu}) {
            hook(at, [this](GameMachine& g) {
                for (int i = 0; i < kEntries; ++i) {
                    if (dir(i, 0) != 0xFF && dir(i, 0) == g.read8(CARD_FILE_NUMBER) &&
                        dir(i, 1) == g.read8(CARD_GAME_ID) && dir(i, 2) == g.read8(CARD_GAME_ID + 1)) {
                        g.a(0) = CARD + kDir + entry_stride() * i;
                        g.d(3) &= 0xFFFF0000u;
                        return;
                    }
                }
                g.d(3) |= 0xFFFF;
            });
        }
    }

    Mode mode_;
    std::vector<uint8_t> card_ = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint8_t> status_ = std::vector<uint8_t>(0x10000, 0);
    std::vector<uint8_t> seen_ = std::vector<uint8_t>(0x20000, 0);
    // The card window and the status page as plain memory, after the machine has mapped its bus.
    PageOverride card_low_{0x80, card_.data(), card_.data()};
    PageOverride card_high_{0x81, card_.data() + 0x10000, card_.data() + 0x10000};
    PageOverride status_page_{0x38, status_.data(), status_.data()};
};

}  // namespace card_file_commands

// Backup RAM check and format: a signature that matches leaves backup RAM alone; anything else
// sends all of it through the pattern test and then formats it (zeros, the signature, the
// system defaults and the few fields that must not start at zero), with backup RAM unlocked
// only between the format's own unlock and lock. With every setting switch on the check only
// tests. The pattern test belongs to another subsystem: a stand-in records its calls and leaves
// the test's last pattern behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;
using R = SystemRomVariables;

constexpr uint32_t BACKUP_CHECK = 0xC125C8;
constexpr uint32_t BACKUP_FORMAT = 0xC125F4;
constexpr uint32_t RAM_PATTERN_TEST = 0xC13134;

constexpr uint32_t BACKUP_SIZE = 0x10000;
constexpr uint32_t STACK = 0x10F000;  // A7 as GameMachine leaves it

// A signature and defaults put into the system ROM image so that every copied byte can be told
// apart; the byte after the 13 defaults must not be copied.
constexpr uint8_t SIGNATURE[16] = {0x1F, 0x2E, 0x3D, 0x4C, 0x5B, 0x6A, 0x79, 0x88,
                                   0x97, 0xA6, 0xB5, 0xC4, 0xD3, 0xE2, 0xF1, 0x01};
constexpr uint8_t DEFAULTS[13] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                  0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};

constexpr int64_t PATTERN_TEST_CYCLES = 16;  // what the stand-in charges
// Cycles and instructions of the blocks, for the cases below.
constexpr int64_t CHECK_TO_COMPARE = 48;     // switches read, signature set up
constexpr int64_t COMPARE_MATCH = 30;        // one byte matched, next byte
constexpr int64_t COMPARE_LAST_MATCH = 50;   // the 16th byte matched: return
constexpr int64_t COMPARE_MISMATCH = 40;     // up to the call of the pattern test
constexpr int64_t SWITCHES_ON_TO_TEST = 44;  // switches read 0: straight to the call
constexpr int64_t AFTER_TEST_TO_FORMAT = 26;
constexpr int64_t AFTER_TEST_RETURN = 40;
// 72 to the zero loop, 1,023 x 186 + 214 for it, 15 x 22 + 54, 12 x 22 + 74, 7 x 22 + 106.
constexpr int64_t FORMAT_CYCLES = 191546;
constexpr uint64_t FORMAT_INSTRUCTIONS = 6240;

bool backup_writable() { return write_pages[0xD0] != nullptr; }

std::vector<uint8_t> backup_image() {
    return std::vector<uint8_t>(get_backup_ram(), get_backup_ram() + BACKUP_SIZE);
}

// The offset of the first byte of backup RAM that differs from `expected`, or -1.
int first_difference(const std::vector<uint8_t>& expected) {
    const uint8_t* ram = get_backup_ram();
    for (uint32_t i = 0; i < BACKUP_SIZE; ++i)
        if (ram[i] != expected[i]) return static_cast<int>(i);
    return -1;
}

// Backup RAM as a format leaves it.
std::vector<uint8_t> formatted_image() {
    std::vector<uint8_t> image(BACKUP_SIZE, 0);
    std::memcpy(&image[B::backup_signature & 0xFFFF], SIGNATURE, sizeof SIGNATURE);
    std::memcpy(&image[B::backup_system_defaults & 0xFFFF], DEFAULTS, sizeof DEFAULTS);
    image[B::backup_system_day_number & 0xFFFF] = 35;
    for (uint32_t i = 0; i < B::slot_table_entries; ++i) {
        uint32_t entry = (B::backup_slot_table & 0xFFFF) + i * B::slot_table_entry_size;
        image[entry + 2] = 0xFF;
        image[entry + 3] = 0xFF;
    }
    std::memset(&image[B::backup_format_long & 0xFFFF], 0xF0, 4);
    std::memset(&image[B::backup_format_word & 0xFFFF], 0xFF, 2);
    return image;
}

// Backup RAM with something in every byte and, if asked, the signature in place.
void fill_backup(bool with_signature) {
    uint8_t* ram = get_backup_ram();
    for (uint32_t i = 0; i < BACKUP_SIZE; ++i) ram[i] = static_cast<uint8_t>(i * 37 + 11);
    if (with_signature) std::memcpy(ram + (B::backup_signature & 0xFFFF), SIGNATURE, sizeof SIGNATURE);
}

// DIP_SWITCHES seen through a page of test bytes, reading 0 (every switch on), which the board
// never reports. Writes to the block (the watchdog kick) still reach the device.
class SwitchesAllOn {
public:
    SwitchesAllOn() : page_(0x10000, 0xFF), saved_(read_pages[0x30]) {
        page_[WATCHDOG_KICK & 0xFFFF] = 0;
        read_pages[0x30] = page_.data();
    }
    ~SwitchesAllOn() { read_pages[0x30] = saved_; }
    SwitchesAllOn(const SwitchesAllOn&) = delete;
    SwitchesAllOn& operator=(const SwitchesAllOn&) = delete;

private:
    std::vector<uint8_t> page_;
    uint8_t* saved_;
};

// What the stand-in of the pattern test saw when it was called.
struct PatternTestCall {
    uint32_t a0, d5, d6, a4, a6, d7;
    bool writable;
    int64_t cycles;  // since the run began
};

class SysBackupCheck : public ::testing::Test {
protected:
    SysBackupCheck() {
        m.patch_rom(R::backup_signature_rom, {0x1F2E, 0x3D4C, 0x5B6A, 0x7988, 0x97A6, 0xB5C4, 0xD3E2, 0xF101});
        m.patch_rom(R::backup_system_defaults_rom, {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C, 0x0D77});
        m.stand_in(
            RAM_PATTERN_TEST,
            [this](GameMachine& g) {
                calls.push_back({g.a(0), g.d(5) & 0xFFFF, g.d(6), g.a(4), g.a(6), g.d(7) & 0xFFFF,
                                 backup_writable(), cpu.cycles - start_cycles});
                // The test's last pattern: each word holds the low word of its own address.
                for (uint32_t i = 0; i <= (g.d(5) & 0xFFFF); ++i) {
                    uint32_t address = g.a(0) + 2 * i;
                    g.write16(address, static_cast<uint16_t>(address));
                }
            },
            PATTERN_TEST_CYCLES);
        // As the power-on sequence calls the check: backup RAM, test 1, unlocked.
        m.a(5) = W::sys_a5_base;
        m.a(0) = 0xD00000;
        m.d(5) = 0x7FFF;
        m.d(6) = 1;
    }

    void unlock() { m.write8(BACKUP_RAM_UNLOCK, 0); }
    void set_lock_hold(uint8_t value) { get_work_ram()[W::backup_lock_hold & 0xFFFF] = value; }
    uint8_t lock_hold() { return get_work_ram()[W::backup_lock_hold & 0xFFFF]; }

    void run(uint32_t entry) {
        start_cycles = cpu.cycles;
        start_instructions = cpu.instr_count;
        ASSERT_TRUE(m.call(entry));
        EXPECT_EQ(m.a(7), STACK);
    }
    int64_t cycles() const { return cpu.cycles - start_cycles; }
    uint64_t instructions() const { return cpu.instr_count - start_instructions; }

    void expect_format_registers() {
        EXPECT_EQ(m.d(0), 0x0000FFFFu);
        EXPECT_EQ(m.d(1), 0u);
        EXPECT_EQ(m.d(2), 0u);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.a(0), 0xD00144u);
        EXPECT_EQ(m.a(4), 0xC1F00Du);
        EXPECT_EQ(m.a(6), 0xD00047u);
    }

    GameMachine m;
    std::vector<PatternTestCall> calls;
    int64_t start_cycles = 0;
    uint64_t start_instructions = 0;
};

// Every run of this machine: all zeros fail at the first byte, the whole of backup RAM is
// tested, and the format leaves exactly its fields and zeros elsewhere.
TEST_F(SysBackupCheck, ZeroedBackupRamIsTestedThenFormatted) {
    unlock();
    run(BACKUP_CHECK);

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].a0, 0xD00000u);
    EXPECT_EQ(calls[0].d5, 0x7FFFu);
    EXPECT_EQ(calls[0].d6, 1u);
    EXPECT_TRUE(calls[0].writable);
    EXPECT_EQ(calls[0].a4, R::backup_signature_rom + 1) << "stopped after the first byte";

    EXPECT_EQ(first_difference(formatted_image()), -1);
    EXPECT_EQ(lock_hold(), 1);
    EXPECT_FALSE(backup_writable()) << "locked again";
    expect_format_registers();
    EXPECT_EQ(cycles(), CHECK_TO_COMPARE + COMPARE_MISMATCH + PATTERN_TEST_CYCLES +
                            AFTER_TEST_TO_FORMAT + FORMAT_CYCLES);
    EXPECT_EQ(instructions(), 5 + 3 + 2 + FORMAT_INSTRUCTIONS);
}

// A valid signature: nothing written, no test, the caller's lock state and lock hold kept.
TEST_F(SysBackupCheck, ValidSignatureLeavesEverythingAlone) {
    struct Case {
        bool unlocked;
        uint8_t lock_hold;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 0x5A}}) {
        SCOPED_TRACE(c.unlocked ? "unlocked" : "locked");
        calls.clear();
        m.write8(c.unlocked ? BACKUP_RAM_UNLOCK : BACKUP_RAM_LOCK, 0);
        set_lock_hold(c.lock_hold);
        fill_backup(true);
        const std::vector<uint8_t> before = backup_image();
        m.a(0) = 0xD00000;

        run(BACKUP_CHECK);

        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(first_difference(before), -1);
        EXPECT_EQ(backup_writable(), c.unlocked);
        EXPECT_EQ(lock_hold(), c.lock_hold);
        EXPECT_EQ(m.d(0) & 0xFF, 0xFFu) << "the switches' reading";
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.a(4), 0xC125C8u);
        EXPECT_EQ(m.a(6), 0xD00020u);
        EXPECT_EQ(cycles(), CHECK_TO_COMPARE + 15 * COMPARE_MATCH + COMPARE_LAST_MATCH);
        EXPECT_EQ(instructions(), 5u + 15 * 3 + 4);
    }
}

// A signature wrong in one byte: the comparison stops there (so a wrong last byte costs all 16
// comparisons), then the test and the format follow.
TEST_F(SysBackupCheck, OneWrongSignatureByteLeadsToTheFormat) {
    for (uint32_t wrong : {0u, 7u, 15u}) {
        SCOPED_TRACE(wrong);
        calls.clear();
        m.write8(BACKUP_RAM_UNLOCK, 0);
        set_lock_hold(0);
        fill_backup(true);
        get_backup_ram()[(B::backup_signature & 0xFFFF) + wrong] ^= 0x80;
        m.a(0) = 0xD00000;
        m.d(5) = 0x7FFF;

        run(BACKUP_CHECK);

        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].a4, R::backup_signature_rom + wrong + 1);
        EXPECT_EQ(calls[0].a6, B::backup_signature + wrong + 1);
        EXPECT_EQ(calls[0].d7, 15 - wrong);
        EXPECT_EQ(calls[0].cycles, CHECK_TO_COMPARE + wrong * COMPARE_MATCH + COMPARE_MISMATCH);
        EXPECT_EQ(first_difference(formatted_image()), -1);
        EXPECT_EQ(lock_hold(), 1);
        EXPECT_FALSE(backup_writable());
    }
}

// Every setting switch on (the burn-in loop): the signature is not even read, the test runs
// and nothing is formatted, locked or held.
TEST_F(SysBackupCheck, SwitchesAllOnOnlyTest) {
    SwitchesAllOn switches;
    unlock();
    fill_backup(true);
    m.a(4) = 0x00ABCDEF;
    m.a(6) = 0x00FEDCBA;

    run(BACKUP_CHECK);

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].a0, 0xD00000u);
    EXPECT_EQ(calls[0].d5, 0x7FFFu);
    EXPECT_EQ(m.a(4), 0x00ABCDEFu) << "no signature pointer loaded";
    EXPECT_EQ(m.a(6), 0x00FEDCBAu);
    const std::vector<uint8_t> image = backup_image();
    for (uint32_t offset = 0; offset < BACKUP_SIZE; offset += 2)
        ASSERT_EQ(image[offset] << 8 | image[offset + 1], offset) << "word at $" << std::hex << offset;
    EXPECT_TRUE(backup_writable()) << "left as the caller had it";
    EXPECT_EQ(lock_hold(), 0);
    EXPECT_EQ(m.d(0) & 0xFF, 0u);
    EXPECT_EQ(cycles(), SWITCHES_ON_TO_TEST + PATTERN_TEST_CYCLES + AFTER_TEST_RETURN);
    EXPECT_EQ(instructions(), 6u);
}

// The format on its own, as the system screens and the end of the burn-in loop enter it: from a
// locked backup RAM full of data it holds the lock, unlocks, zeroes everything from the top down
// (kicking the watchdog every 64 bytes), writes its fields in order and locks last.
TEST_F(SysBackupCheck, FormatWritesOnlyBetweenItsUnlockAndLock) {
    fill_backup(true);
    m.write8(BACKUP_RAM_LOCK, 0);
    set_lock_hold(0);

    access_log_begin();
    run(BACKUP_FORMAT);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    EXPECT_EQ(first_difference(formatted_image()), -1);
    EXPECT_EQ(lock_hold(), 1);
    EXPECT_FALSE(backup_writable());
    expect_format_registers();
    EXPECT_EQ(cycles(), FORMAT_CYCLES);
    EXPECT_EQ(instructions(), FORMAT_INSTRUCTIONS);

    struct Write {
        uint32_t addr;
        uint32_t value;
        bool operator==(const Write&) const = default;
    };
    std::vector<Write> field_writes;  // backup writes after the zero pass
    size_t hold = count, unlock_at = count, lock_at = count;
    uint32_t zero_words = 0, kicks = 0;
    bool backup_access_after_lock = false;
    for (size_t i = 0; i < count; ++i) {
        const AccessLogEntry& e = log[i];
        const bool backup = e.addr >= 0xD00000 && e.addr <= 0xD0FFFF;
        if (backup && lock_at != count) backup_access_after_lock = true;
        if (!e.is_write) continue;
        if (e.addr == W::backup_lock_hold && hold == count) hold = i;
        if (e.addr == BACKUP_RAM_UNLOCK) unlock_at = i;
        if (e.addr == BACKUP_RAM_LOCK) lock_at = i;
        if (e.addr == WATCHDOG_KICK) {
            ASSERT_EQ(zero_words, kicks * 32) << "a kick before every 32 words";
            ++kicks;
        }
        if (!backup) continue;
        ASSERT_GT(i, unlock_at) << "backup write before the unlock";
        if (zero_words < 0x8000) {
            ASSERT_EQ(e.size, 2);
            ASSERT_EQ(e.addr, 0xD0FFFE - 2 * zero_words) << "zeroed from the top down";
            ASSERT_EQ(e.value, 0u);
            ++zero_words;
        } else {
            field_writes.push_back({e.addr, e.value});
        }
    }
    EXPECT_LT(hold, unlock_at) << "the lock hold is set first";
    EXPECT_EQ(log[hold].value, 1u);
    EXPECT_NE(lock_at, count);
    EXPECT_FALSE(backup_access_after_lock);
    EXPECT_EQ(kicks, 1024u);
    EXPECT_EQ(zero_words, 0x8000u);

    std::vector<Write> expected;
    for (uint32_t i = 0; i < 16; ++i) expected.push_back({B::backup_signature + i, SIGNATURE[i]});
    for (uint32_t i = 0; i < 13; ++i) expected.push_back({B::backup_system_defaults + i, DEFAULTS[i]});
    expected.push_back({B::backup_system_day_number, 35});
    for (uint32_t i = 0; i < 8; ++i) {
        expected.push_back({B::backup_slot_table + 4 * i, 0x0000});
        expected.push_back({B::backup_slot_table + 4 * i + 2, 0xFFFF});
    }
    expected.push_back({B::backup_format_long, 0xF0F0});
    expected.push_back({B::backup_format_long + 2, 0xF0F0});
    expected.push_back({B::backup_format_word, 0xFFFF});
    EXPECT_TRUE(field_writes == expected);
}

}  // namespace

// Shared set-up of the transfer-queue consumer's tests: queued records in work RAM, the video
// writes and costs that a drain of them must give, and the recorded accesses of a run.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace queue_consumer {

constexpr uint32_t RUN_TRANSFER_QUEUE = 0x001BAC;
constexpr uint32_t AFTER_STATE_MACHINE = 0x001BBA;
constexpr uint32_t RUN_TEXT_LAYER_STATE = 0x001C94;
constexpr uint32_t RECORD_LOOP = 0x001BCA;
constexpr uint32_t ROW_LOOP = 0x001BDC;
constexpr uint32_t LAST_MOVE = 0x001C7C;  // the move of a row one word wide

constexpr uint32_t OFFSET = 0x1041DA, QUEUE = 0x1041DC;
constexpr uint16_t STALE = 0xA5A5;  // what the queue holds behind its terminator

// One queued record; width_minus_1 = $FFFF is a record whose rows have no data word.
struct Record {
    uint16_t address, width_minus_1, rows_minus_1;
    std::vector<uint16_t> data;
    uint32_t width() const { return (width_minus_1 + 1u) & 0xFFFF; }
    uint32_t rows() const { return rows_minus_1 + 1u; }
};

// Lays the records out from `at`, then the $FFFF, then stale words; returns the $FFFF's address.
inline uint32_t put_records(GameMachine& m, uint32_t at, const std::vector<Record>& records) {
    for (const Record& r : records) {
        m.write16(at, r.address);
        m.write16(at + 2, r.width_minus_1);
        m.write16(at + 4, r.rows_minus_1);
        at += 6;
        for (uint16_t w : r.data) {
            m.write16(at, w);
            at += 2;
        }
    }
    m.write16(at, 0xFFFF);
    for (uint32_t a = at + 2; a < at + 0x40; a += 2) m.write16(a, STALE);
    return at;
}

// A queue as the writers leave it: the records from $1041DC and an offset pointing at the
// $FFFF; with no record, the empty mark $0000 (and stale words behind it).
inline uint32_t put_queue(GameMachine& m, const std::vector<Record>& records) {
    const uint32_t end = put_records(m, QUEUE, records);
    if (records.empty()) m.write16(QUEUE, 0x0000);
    m.write16(OFFSET, static_cast<uint16_t>(end - QUEUE));
    return end;
}

struct BusWrite {
    uint32_t address;
    uint16_t value;
    bool operator==(const BusWrite&) const = default;
};

inline void PrintTo(const BusWrite& w, std::ostream* os) {
    *os << std::hex << "{$" << w.address << " := $" << w.value << "}";
}

// What a drain writes to the video registers: the modulo once, then per row its address and
// its data words, record after record.
inline std::vector<BusWrite> video_writes_of(const std::vector<Record>& records) {
    std::vector<BusWrite> out;
    if (!records.empty()) out.push_back({VRAM_MODULO, 0x0020});
    for (const Record& rec : records) {
        for (uint32_t r = 0; r < rec.rows(); ++r) {
            out.push_back({VRAM_ADDRESS, static_cast<uint16_t>(rec.address + r)});
            for (uint32_t k = 0; k < rec.width(); ++k) out.push_back({VRAM_DATA, rec.data[r * rec.width() + k]});
        }
    }
    return out;
}

// The cost of a whole call with the state machine stood in by `machine_cycles`: 104 for an
// empty queue, else 124 + the sum over the records of 78 + rows x (30 + 16 x width).
// Instructions: 8 for an empty queue, else 9 + the sum of 10 + rows x (4 + width), less those
// that the interpreter runs.
inline int64_t call_cycles(const std::vector<Record>& records, int64_t machine_cycles) {
    if (records.empty()) return 104 + machine_cycles;
    int64_t total = 124 + machine_cycles;
    for (const Record& r : records) total += 78 + r.rows() * (30 + 16 * r.width());
    return total;
}

// The move positions with a translation of their own; a row that starts elsewhere runs in the
// interpreter up to the next of them (from $001C80, the row advance, up to the row count).
inline bool is_translated_move(uint32_t position) {
    constexpr uint32_t translated[] = {0x001BF0, 0x001C00, 0x001C0C, 0x001C10, 0x001C14, 0x001C18,
                                       0x001C1C, 0x001C20, 0x001C24, 0x001C28, 0x001C2C, 0x001C34,
                                       0x001C3C, 0x001C58, 0x001C60, 0x001C68, 0x001C74, LAST_MOVE};
    for (uint32_t t : translated)
        if (t == position) return true;
    return false;
}

inline uint32_t interpreted_per_row(uint32_t width) {
    if (width == 0) return 1;
    uint32_t n = 0;
    for (uint32_t at = LAST_MOVE - 4 * (width - 1); !is_translated_move(at); at += 4) ++n;
    return n;
}

// instr_count counts the translated routines' instructions only.
inline uint64_t call_instructions(const std::vector<Record>& records) {
    if (records.empty()) return 8;
    uint64_t total = 9;
    for (const Record& r : records) total += 10 + r.rows() * (4 + r.width() - interpreted_per_row(r.width()));
    return total;
}

// A recorded run: every bus access while `run` goes (the page tables are off meanwhile).
template <typename Run>
std::vector<AccessLogEntry> recorded(Run run) {
    access_log_begin();
    run();
    const AccessLogEntry* log = nullptr;
    const size_t n = access_log_end(&log);
    return std::vector<AccessLogEntry>(log, log + n);
}

inline bool is_video_register(uint32_t address) { return address >= 0x3C0000 && address < 0x3C0008; }

inline std::vector<BusWrite> video_writes_in(const std::vector<AccessLogEntry>& log) {
    std::vector<BusWrite> out;
    for (const AccessLogEntry& e : log)
        if (e.is_write && is_video_register(e.addr)) out.push_back({e.addr, static_cast<uint16_t>(e.value)});
    return out;
}

inline uint16_t vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

// Video RAM filled with a pattern, so that a word nobody wrote is told from a written zero.
inline void fill_vram() {
    for (uint32_t i = 0; i < 0x10000; ++i) video_state.vram[i] = static_cast<uint16_t>(0x5A00 ^ i);
    video_state.vram_addr = 0x1234;
    video_state.vram_modulo = 1;
}

}  // namespace queue_consumer

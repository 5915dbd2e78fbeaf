// The check at start-up of the translated routines against the ROM set the user loaded: the
// entries of a routine whose paths run over bytes that differ from the loaded ROM are left out
// of the entry table, so the interpreter runs them from the ROM's own bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/entry_table.h"
#include "core/source_records.h"

// The images as the bus maps them.
struct LoadedRoms {
    const uint8_t* prog;  // program ROM 1 at 0, program ROM 2 from $100000, 68000 byte order
    uint64_t prog_size;
    const uint8_t* sys_rom;
    uint64_t sys_rom_size;
};

// The first byte of a range or routine that differs from the loaded ROM.
struct SourceDifference {
    uint32_t address;
    int bank;    // the program ROM 2 bank selected, for the banked window; -1 elsewhere
    int loaded;  // the ROM's byte, or -1 where the ROM set has none
    uint8_t built;
};

struct DifferingRoutine {
    const SourceRecord* record;
    SourceDifference first;
    std::vector<uint32_t> entries;  // whose paths run over differing bytes, ascending
    size_t table_entries = 0;       // the routine's rows in the entry table
    size_t entries_left_out = 0;    // of those
};

struct SourceCheck {
    std::vector<EntryRecord> entries;  // the entry table less the entries left out
    size_t routines_checked = 0;
    size_t entries_left_out = 0;
    std::vector<DifferingRoutine> differing;
    double milliseconds = 0;
};

// The first byte of a range that the loaded ROM does not hold. The banked window's bytes are
// compared with bank 0 in $200000-$21FFFF (other banks hide those entries) and with every bank
// above it. False when all bytes match.
bool range_difference(const SourceRecordSet& sources, const SourceRange& range, const LoadedRoms& roms,
                      SourceDifference& out);

// Compares every record (none without a record set) and filters the table.
SourceCheck check_translated_sources(const SourceRecordSet* sources, const LoadedRoms& roms,
                                     const EntryRecord* table, size_t count);

// The warning when most routines differ, and with `trace` a line per routine with entries left
// out.
std::string source_check_report(const SourceCheck& check, bool trace);

// The check with its report on standard error; CV_ROM_CHECK turns the trace on, and with it a
// last line with the number of routines compared and the time the check took.
SourceCheck run_source_check(const SourceRecordSet* sources, const LoadedRoms& roms,
                             const EntryRecord* table, size_t count);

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

struct HandwrittenSource;

// The images as the bus maps them, and the names of their files for the warnings.
struct LoadedRoms {
    const uint8_t* prog;  // program ROM 1 at 0, program ROM 2 from $100000, 68000 byte order
    uint64_t prog_size;
    const uint8_t* sys_rom;
    uint64_t sys_rom_size;
    const char* prog1_file = nullptr;
    const char* prog2_file = nullptr;
    const char* sys_rom_file = nullptr;
};

// The first byte of a range or routine that differs from the loaded ROM.
struct SourceDifference {
    uint32_t address;
    int bank;    // the program ROM 2 bank selected, for the banked window; -1 elsewhere
    int loaded;  // the ROM's byte, or -1 where the ROM set has none
    uint8_t built;
    // For a word that a hand-written routine knows only by what it decodes to: what that is.
    const char* stands_for = nullptr;
};

struct DifferingRoutine {
    const SourceRecord* record;  // null for a hand-written routine
    const char* name;
    SourceDifference first;
    std::vector<uint32_t> entries;  // whose paths run over differing bytes, ascending
    size_t table_entries = 0;       // the routine's rows in the entry table
    size_t entries_left_out = 0;    // of those
};

// The ROMs the check covers, each judged on its own: program ROM 1, the system ROM and every
// bank of program ROM 2 that shows bytes of its own in the banked window.
constexpr int ROM_PART_PROGRAM_ROM_1 = 0;
constexpr int ROM_PART_SYSTEM_ROM = 1;
constexpr int ROM_PART_BANK_0 = 2;  // bank b is part ROM_PART_BANK_0 + b
constexpr int ROM_PARTS = ROM_PART_BANK_0 + 8;

struct RomPartTally {
    size_t routines = 0;   // routines compared with the part
    size_t differing = 0;  // of those, the ones with a differing byte in it
};

struct SourceCheck {
    std::vector<EntryRecord> entries;  // the entry table less the entries left out
    size_t routines_checked = 0;
    size_t entries_left_out = 0;
    std::vector<DifferingRoutine> differing;
    RomPartTally parts[ROM_PARTS];
    LoadedRoms roms{};  // for the names in the report
    double milliseconds = 0;
};

// The byte the check takes as the ROM's at a 68000 address (the banked window as bank 0 shows
// it), or -1 where the ROM set has none.
int loaded_byte(const LoadedRoms& roms, uint32_t address);

// The first byte of a range that the loaded ROM does not hold. The banked window's bytes are
// compared with bank 0 in $200000-$21FFFF (other banks hide those entries) and with every bank
// above it. False when all bytes match.
bool range_difference(const SourceRecordSet& sources, const SourceRange& range, const LoadedRoms& roms,
                      SourceDifference& out);

// Compares every record (none without a record set) and every hand-written routine's declaration
// (none without a list), and filters the table. A hand-written routine whose words differ has all
// its entries left out.
SourceCheck check_translated_sources(const SourceRecordSet* sources, const LoadedRoms& roms,
                                     const EntryRecord* table, size_t count,
                                     const std::vector<HandwrittenSource>* handwritten = nullptr);

// A warning for each ROM of which most compared routines differ, and with `trace` a line per
// routine with entries left out.
std::string source_check_report(const SourceCheck& check, bool trace);

// The check, with the declarations of every hand-written routine linked in, and its report on
// standard error; with `trace`, the routines' lines and a last line with the number of routines
// compared and the time the check took.
SourceCheck run_source_check(const SourceRecordSet* sources, const LoadedRoms& roms,
                             const EntryRecord* table, size_t count, bool trace);

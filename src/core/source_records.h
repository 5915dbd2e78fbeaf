// What the translated routines were translated from, generated with them: per routine the
// ranges of ROM bytes of its instructions (less the bytes the sources mark as chosen) with the
// values they had in the build and the entries whose paths run over them. Hand-written routines
// have no record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/cpu_state.h"

struct SourceRange {
    uint32_t address;  // 68000 address of the first byte (the banked window as $200000-$2FFFFF)
    uint32_t length;
    uint32_t offset;       // of its bytes in SourceRecordSet::bytes
    uint32_t first_entry;  // its entries (ascending) in SourceRecordSet::entries
    uint32_t entry_count;
};

struct SourceRecord {
    NativeRoutine routine;
    const char* name;
    uint32_t first_range;
    uint32_t range_count;
};

struct SourceRecordSet {
    const SourceRecord* records;
    size_t record_count;
    const SourceRange* ranges;
    size_t range_count;
    const uint8_t* bytes;
    size_t byte_count;
    const uint32_t* entries;
    size_t entry_count;
};

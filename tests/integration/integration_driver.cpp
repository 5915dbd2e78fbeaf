// marrowgate's driver with the built-in entry table, for the integration test: after the run
// it writes work RAM ($100000-$10FFFF, as the 68000 reads it) to the file named by
// MG_WORK_RAM_DUMP, so that a native and an interpreted run can be compared. With
// MG_INTERPRETED_RANGES ("lo-hi,lo-hi", hexadecimal, hi excluded) the table's entries in those
// ranges are left out, so that the miss list (--dump-misses) names every one of them the run
// reaches.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/entry_table.h"
#include "host/driver.h"
#include "host/game_layout.h"
#include "host/huge_text.h"
#include "machine/bus.h"

extern const EntryRecord entry_table[];
extern const size_t entry_table_count;
extern const SourceRecordSet translated_sources;

namespace {

bool in_ranges(const char* ranges, uint64_t address) {
    for (const char* p = ranges; p && *p;) {
        char* end = nullptr;
        unsigned long lo = std::strtoul(p, &end, 16);
        if (end == p || *end != '-') return false;
        p = end + 1;
        unsigned long hi = std::strtoul(p, &end, 16);
        if (end == p) return false;
        if (address >= lo && address < hi) return true;
        p = *end == ',' ? end + 1 : end;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does: the run checks the code where the program runs it.
    place_text_on_huge_pages();
    std::vector<EntryRecord> table(entry_table, entry_table + entry_table_count);
    if (const char* ranges = std::getenv("MG_INTERPRETED_RANGES")) {
        std::vector<EntryRecord> kept;
        for (const EntryRecord& e : table)
            if (!in_ranges(ranges, e.m68k_addr)) kept.push_back(e);
        table.swap(kept);
    }
    int status = driver_main(argc, argv, duskhold_layout, table.data(), table.size(), &translated_sources);
    const char* path = std::getenv("MG_WORK_RAM_DUMP");
    if (status != 0 || !path) return status;
    const uint8_t* work_ram = get_work_ram();
    if (!work_ram) {
        std::fprintf(stderr, "error: no work RAM after the run\n");
        return 1;
    }
    std::vector<uint8_t> ram(work_ram, work_ram + 0x10000);
    FILE* f = std::fopen(path, "wb");
    if (!f || std::fwrite(ram.data(), 1, ram.size(), f) != ram.size()) {
        std::fprintf(stderr, "error: cannot write %s\n", path);
        if (f) std::fclose(f);
        return 1;
    }
    return std::fclose(f) == 0 ? 0 : 1;
}

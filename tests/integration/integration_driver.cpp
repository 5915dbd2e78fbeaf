// marrowgate's driver with the built-in entry table, for the integration test: after the run
// it writes work RAM ($100000-$10FFFF, as the 68000 reads it) to the file named by
// MG_WORK_RAM_DUMP, so that a native and an interpreted run can be compared.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/entry_table.h"
#include "host/driver.h"
#include "host/game_layout.h"
#include "machine/bus.h"

extern const EntryRecord entry_table[];
extern const size_t entry_table_count;
extern const SourceRecordSet translated_sources;

int main(int argc, char** argv) {
    int status = driver_main(argc, argv, duskhold_layout, entry_table, entry_table_count, &translated_sources);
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

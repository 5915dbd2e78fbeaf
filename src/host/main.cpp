#include <cstddef>

#include "core/entry_table.h"
#include "host/driver.h"
#include "host/game_layout.h"

// The translated routines' entry table. These weak definitions stand for it while no
// translated code is linked in; the generated table's definitions replace them at link time.
extern const EntryRecord entry_table[];
extern const size_t entry_table_count;
[[gnu::weak]] extern const EntryRecord entry_table[] = {{0, nullptr}};
[[gnu::weak]] extern const size_t entry_table_count = 0;

int main(int argc, char** argv) {
    // Read the count through an opaque pointer: the compiler would otherwise use the weak
    // definition's value instead of the one the linker picks.
    const size_t* count = &entry_table_count;
    asm("" : "+r"(count));
    return driver_main(argc, argv, duskhold_layout, entry_table, *count);
}

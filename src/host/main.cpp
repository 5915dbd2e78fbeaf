#include <cstddef>

#include "core/entry_table.h"
#include "host/driver.h"
#include "host/game_layout.h"
#include "host/huge_text.h"
#include "host/stop_signal.h"

// The translated routines' entry table, generated with them. The reference from here is what
// links the table (and through it every routine) into the program.
extern const EntryRecord entry_table[];
extern const size_t entry_table_count;
extern const SourceRecordSet translated_sources;

int main(int argc, char** argv) {
    // First of all: a stop that comes while the code is moved below ends the run as a quit
    // before its first frame, with its lines, instead of ending the process without a word.
    stop_signals_note_inherited();
    stop_signals_install();
    // Before any thread starts; the program runs the same wherever its code lies.
    place_text_on_huge_pages();
    return driver_main(argc, argv, duskhold_layout, entry_table, entry_table_count, &translated_sources);
}

// Entered at the prop's init record ($022884) or the pieces' init record ($022A14): the record
// words run as instructions (ORs into (A1), D4 and D0, a NEGX.L D0) and fall into the code that
// follows them, follower_piece_constructor at $022892 or the row load of apply_placement_record.
// The words are ROM data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_prop_and_follower_record_entries();

void tr_prop_and_follower_record_entries() {
    run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x022884, 0x022A14});
}

// Entered inside the handler tables of the move-index setters ($0313BA-$0313D1 and
// $031406-$03142D): the table words run as instructions (ORs into D2-D5, a byte from 4(A6)
// ANDed into -(A2), a branch on N to an illegal word) and join set_handler_by_move_index at
// $0313D2 or set_action_from_move_index at $03142E. The words are ROM data; the ROM's own
// words are run as they are.
#include "rom_words_runner.h"

void tr_handler_table_entries();

void tr_handler_table_entries() {
    run_rom_words(PROGRAM_ROM_1_DATA_WORDS,
                  {0x0313BA, 0x0313C0, 0x0313C6, 0x031406, 0x03140C, 0x031414, 0x031418, 0x03142A});
}

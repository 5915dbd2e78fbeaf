// Entered inside DEMOCHR2's eighth placement record ($022700) or at its init record ($02270E):
// the record words run as instructions (ORs into D0, into the long at -(A0) and at (A2); a byte
// move from (A1) to (A1)) and fall into the removal at $02271C, handler := remove_task and RTS.
// The words are ROM data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_demo_character_2_data_entries();

void tr_demo_character_2_data_entries() {
    run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x022700, 0x02270E});
}

// Entered inside close_range_table ($034080): the table bytes decode as NEG.B $3C38.w and then a
// word that is no instruction, which takes the illegal-instruction exception. The bytes are ROM
// data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_close_range_table_entry();

void tr_close_range_table_entry() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x034080}); }

// Entered at direction_handler_table ($03214A) or direction_handler_table_3 ($03216E): the table
// longs (all $0003xxxx) run as ORI.B instructions into D3 and the two bytes at $032192 as an
// instruction without effect, into pick_action_from_hit_and_facing at $032194. The words are ROM
// data; the ROM's own words are run as they are.
#include "rom_words_runner.h"

void tr_direction_table_entries();

void tr_direction_table_entries() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x03214A, 0x03216E}); }

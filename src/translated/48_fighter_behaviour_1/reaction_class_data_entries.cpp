// Entered inside the reaction class byte tables ($033A18, $033A36, $033A8A): the table bytes
// run as straight-line byte moves into the real code at $033AFA (update_fighter_object, then
// from $033B00 the hit list and from $033B06 the return). The bytes are ROM data; the ROM's own
// words are run as they are.
#include "rom_words_runner.h"

void tr_reaction_class_data_entries();

void tr_reaction_class_data_entries() {
    run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x033A18, 0x033A36, 0x033A8A, 0x033B00, 0x033B06});
}

// Entered at $0252A8, the second scaling figure's init record: its words run as ORI.B #$F0,(A1)
// and instructions that leave the low byte of D0 at $FF, then the set-34 master's call of
// load_palette_set at $0252B6. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_set34_record_entry_0252a8();

void tr_set34_record_entry_0252a8() { run_rom_words({0x0252A8}); }

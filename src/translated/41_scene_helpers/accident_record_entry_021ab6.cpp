// Entered at $021AB6, the ACCIDENT's init record: its words run as ORI.B #$A0,(A1), an OR of 0
// into the word at A0+D1.W plus the record's displacement byte, and ORI.B #$80,D0, then the first
// board mark's constructor at $021AC4 up to its RTS. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_accident_record_entry_021ab6();

void tr_accident_record_entry_021ab6() { run_rom_words({0x021AB6}); }

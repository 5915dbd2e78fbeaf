// dropping_object_record entered as code: its words decode as ORs into (A0) and D0 and run on
// into counter_reactive_object_create up to its call of init_object_from_record.
#include "rom_words_runner.h"

void tr_counter_reactive_object_entry_013aac();

void tr_counter_reactive_object_entry_013aac() { run_rom_words({0x013AAC}); }

// The data words entered at $000BB8: BLE.W $005A2F (odd: the path ends there when taken); otherwise
// the words from $000BBC to the RTS at $000BC6.
#include "rom_words_runner.h"

void tr_data_words_000bb8();

void tr_data_words_000bb8() { run_rom_words({0x000BB8}); }

// Splash B's init record entered as code: its words decode to a few instructions without lasting
// effect beyond A0, A4, D0 and the flags, ending in splash A's sound call at $017FEC.
#include "rom_words_runner.h"

void tr_terrain_splash_decode_017fd8();

void tr_terrain_splash_decode_017fd8() { run_rom_words({0x017FD8}); }

// Entered at $025758, an init record of the scene set 34 figures taken as code: the ROM's words are
// run as they are, on into the figure code or helper that follows, up to its first call.
#include "rom_words_runner.h"

void tr_set34_figures_record_entry_025758();

void tr_set34_figures_record_entry_025758() { run_rom_words({0x025758}); }

// The side-2 init record of the leading-side presenter entered as code, run on into the side
// presenter spawner at $01A9C2; the spawner's two create_task return points ($01A9E8, $01AA12)
// belong to this routine too, so they run the ROM's words from there.
#include "rom_words_runner.h"

void tr_leading_presenter_record_words_01a9b4();

void tr_leading_presenter_record_words_01a9b4() { run_rom_words({0x01A9B4, 0x01A9E8, 0x01AA12}); }

// The side-2 init record of the leading-side presenter entered as code: its words OR into the
// byte at A0 and step D0 once, then run on into the side presenter spawner at $01A9C2 up to its
// call of create_task. The spawner's return points are served by the spawner's own routine.
#include "rom_words_runner.h"

void tr_leading_presenter_record_words_01a9b4();

void tr_leading_presenter_record_words_01a9b4() { run_rom_words({0x01A9B4}); }

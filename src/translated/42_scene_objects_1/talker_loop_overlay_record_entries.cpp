// Entered at $02393A, $023940 or $02394C: the end of a WINNER row-choice table and the WINNER's
// init record, whose words run as ORIs (ORI.L #$00A0FEC0,(A3), ORI.B #$94,D0,
// ORI.L #$FEC00000,-(A0), ORI.L #$00110000,(A5) or ORI.B #$00,(A1), then ORI.B #$FF,D0), NEGX.L D0
// and a 4-byte instruction without effect, then the loop overlay's first handler from $02395A up
// to its call of init_object_from_record. The ROM's words are run as they are.
#include "rom_words_runner.h"

void tr_talker_loop_overlay_record_entries();

void tr_talker_loop_overlay_record_entries() { run_rom_words({0x02393A, 0x023940, 0x02394C}); }

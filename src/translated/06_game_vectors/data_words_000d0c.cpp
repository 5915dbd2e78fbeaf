// The data words entered at $000D0C, $000D12, $000D22, $000D26: from $000D0C a call of $00468C;
// from its return point $000D12 unknown words run to a call of $F0000003; from $000D22 a call of
// $FFFFCF9C; from $000D26 unknown words run to a call of $000F60. The ROM's own words are run as
// they are.
#include "rom_words_runner.h"
#include "translated_ops.h"

void tr_data_words_000d0c();

void tr_data_words_000d0c() {
    run_rom_words({0x000D0C, 0x000D12, 0x000D22, 0x000D26});
}

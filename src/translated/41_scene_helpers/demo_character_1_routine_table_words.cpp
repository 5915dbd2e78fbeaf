// DEMOCHR1's routine table ($021FF6) entered as code: a long $0002xxxx decodes as
// ORI.B #xx,D2 and its low word $20xx as a long move. Every such entry runs on into the code of
// kind routine 3 at $02204E (word +130 := 0, then the creation of the follower piece with the
// task's A4 as parent) up to its call of create_task. Only some rows are known; the ROM's words
// are run as they are.
#include "rom_words_runner.h"

void tr_demo_character_1_routine_table_words();

void tr_demo_character_1_routine_table_words() {
    run_rom_words({0x022000, 0x022002, 0x022004, 0x022020, 0x02202A, 0x02202C, 0x022034, 0x02203C});
}

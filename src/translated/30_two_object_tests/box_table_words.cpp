// Entries inside the box tests' jump tables. Each region's longs are ROM data that the code
// enters as instructions (ORI.B to D0, then the dispatcher or handler after the table); the
// ROM's own words run as they are, one routine per table member.
#include "rom_words_runner.h"

// box_pair_table entered at $00F068: its longs run as ORI.B to D0, then test_box_record from its
// first instruction.
void tr_box_pair_table_words_00f068();
void tr_box_pair_table_words_00f068() { run_rom_words({0x00F068}); }

// box_pair_table entered at $00F070: its longs run as ORI.B to D0, then test_box_record from its
// first instruction.
void tr_box_pair_table_words_00f070();
void tr_box_pair_table_words_00f070() { run_rom_words({0x00F070}); }

// box_pair_table entered at $00F080: its longs run as ORI.B to D0, then test_box_record from its
// first instruction.
void tr_box_pair_table_words_00f080();
void tr_box_pair_table_words_00f080() { run_rom_words({0x00F080}); }

// box_pair_table entered at $00F08C: its longs run as ORI.B to D0, then test_box_record from its
// first instruction.
void tr_box_pair_table_words_00f08c();
void tr_box_pair_table_words_00f08c() { run_rom_words({0x00F08C}); }

// box_pair_table entered at $00F0B0: its longs run as ORI.B to D0, then test_box_record from its
// first instruction.
void tr_box_pair_table_words_00f0b0();
void tr_box_pair_table_words_00f0b0() { run_rom_words({0x00F0B0}); }

// other_code_table_1 entered at $00F256: its longs run as ORI.B to D0, then
// dispatch_by_other_code_2 from its first instruction; $00F29E is the return point of its call.
void tr_other_code_table_1_words_00f256();
void tr_other_code_table_1_words_00f256() { run_rom_words({0x00F256, 0x00F29E}); }

// other_code_table_1 entered at $00F262: its longs run as ORI.B to D0, then
// dispatch_by_other_code_2 from its first instruction.
void tr_other_code_table_1_words_00f262();
void tr_other_code_table_1_words_00f262() { run_rom_words({0x00F262}); }

// other_code_table_1 entered at $00F26A: its longs run as ORI.B to D0, then
// dispatch_by_other_code_2 from its first instruction.
void tr_other_code_table_1_words_00f26a();
void tr_other_code_table_1_words_00f26a() { run_rom_words({0x00F26A}); }

// other_code_table_1 entered at $00F276: its longs run as ORI.B to D0, then
// dispatch_by_other_code_2 from its first instruction.
void tr_other_code_table_1_words_00f276();
void tr_other_code_table_1_words_00f276() { run_rom_words({0x00F276}); }

// other_code_table_2 entered at $00F2B4: its longs run as ORI.B to D0, then
// dispatch_by_other_code_3 from its first instruction.
void tr_other_code_table_2_words_00f2b4();
void tr_other_code_table_2_words_00f2b4() { run_rom_words({0x00F2B4}); }

// other_code_table_2 entered at $00F2BC: its longs run as ORI.B to D0, then
// dispatch_by_other_code_3 from its first instruction.
void tr_other_code_table_2_words_00f2bc();
void tr_other_code_table_2_words_00f2bc() { run_rom_words({0x00F2BC}); }

// other_code_table_2 entered at $00F2C4: its longs run as ORI.B to D0, then
// dispatch_by_other_code_3 from its first instruction.
void tr_other_code_table_2_words_00f2c4();
void tr_other_code_table_2_words_00f2c4() { run_rom_words({0x00F2C4}); }

// other_code_table_3 entered at $00F336: its longs run as ORI.B to D0, then
// dispatch_by_other_code_4 from its first instruction.
void tr_other_code_table_3_words_00f336();
void tr_other_code_table_3_words_00f336() { run_rom_words({0x00F336}); }

// other_code_table_3 entered at $00F346: its longs run as ORI.B to D0, then
// dispatch_by_other_code_4 from its first instruction; $00F382 is the return point of its call.
void tr_other_code_table_3_words_00f346();
void tr_other_code_table_3_words_00f346() { run_rom_words({0x00F346, 0x00F382}); }

// other_code_table_3 entered at $00F34A: its longs run as ORI.B to D0, then
// dispatch_by_other_code_4 from its first instruction.
void tr_other_code_table_3_words_00f34a();
void tr_other_code_table_3_words_00f34a() { run_rom_words({0x00F34A}); }

// other_code_table_3 entered at $00F362: its longs run as ORI.B to D0, then
// dispatch_by_other_code_4 from its first instruction.
void tr_other_code_table_3_words_00f362();
void tr_other_code_table_3_words_00f362() { run_rom_words({0x00F362}); }

// other_code_table_5 entered at $00F3FE: its longs run as ORI.B to D0, then
// test_box_overlap_code_20 from its first instruction; $00F462 is the return point of its call.
void tr_other_code_table_5_words_00f3fe();
void tr_other_code_table_5_words_00f3fe() { run_rom_words({0x00F3FE, 0x00F462}); }

// other_code_table_5 entered at $00F43E: its longs run as ORI.B to D0, then
// test_box_overlap_code_20 from its first instruction.
void tr_other_code_table_5_words_00f43e();
void tr_other_code_table_5_words_00f43e() { run_rom_words({0x00F43E}); }

// the region of side_row_table entered at $00F120: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f120();
void tr_side_row_table_words_00f120() { run_rom_words({0x00F120}); }

// the region of side_row_table entered at $00F15C: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f15c();
void tr_side_row_table_words_00f15c() { run_rom_words({0x00F15C}); }

// the region of side_row_table entered at $00F168: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f168();
void tr_side_row_table_words_00f168() { run_rom_words({0x00F168}); }

// the region of side_row_table entered at $00F174: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f174();
void tr_side_row_table_words_00f174() { run_rom_words({0x00F174}); }

// the region of side_row_table entered at $00F184: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f184();
void tr_side_row_table_words_00f184() { run_rom_words({0x00F184}); }

// the region of side_row_table entered at $00F194: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f194();
void tr_side_row_table_words_00f194() { run_rom_words({0x00F194}); }

// the region of side_row_table entered at $00F1A0: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1a0();
void tr_side_row_table_words_00f1a0() { run_rom_words({0x00F1A0}); }

// the region of side_row_table entered at $00F1A4: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1a4();
void tr_side_row_table_words_00f1a4() { run_rom_words({0x00F1A4}); }

// the region of side_row_table entered at $00F1A8: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1a8();
void tr_side_row_table_words_00f1a8() { run_rom_words({0x00F1A8}); }

// the region of side_row_table entered at $00F1BC: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1bc();
void tr_side_row_table_words_00f1bc() { run_rom_words({0x00F1BC}); }

// the region of side_row_table entered at $00F1C8: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1c8();
void tr_side_row_table_words_00f1c8() { run_rom_words({0x00F1C8}); }

// the region of side_row_table entered at $00F1D4: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1d4();
void tr_side_row_table_words_00f1d4() { run_rom_words({0x00F1D4}); }

// the region of side_row_table entered at $00F1D8: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1d8();
void tr_side_row_table_words_00f1d8() { run_rom_words({0x00F1D8}); }

// the region of side_row_table entered at $00F1E0: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f1e0();
void tr_side_row_table_words_00f1e0() { run_rom_words({0x00F1E0}); }

// the region of side_row_table entered at $00F1FC: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction; $00F230 is the return point of its call.
void tr_side_row_table_words_00f1fc();
void tr_side_row_table_words_00f1fc() { run_rom_words({0x00F1FC, 0x00F230}); }

// the region of side_row_table entered at $00F200: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f200();
void tr_side_row_table_words_00f200() { run_rom_words({0x00F200}); }

// the region of side_row_table entered at $00F204: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f204();
void tr_side_row_table_words_00f204() { run_rom_words({0x00F204}); }

// the region of side_row_table entered at $00F208: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f208();
void tr_side_row_table_words_00f208() { run_rom_words({0x00F208}); }

// the region of side_row_table entered at $00F214: its longs run as ORI.B to D0, then
// dispatch_by_other_code_1 from its first instruction.
void tr_side_row_table_words_00f214();
void tr_side_row_table_words_00f214() { run_rom_words({0x00F214}); }

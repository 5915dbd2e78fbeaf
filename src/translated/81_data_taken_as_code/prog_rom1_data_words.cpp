// Data of program ROM 1 decoded as instructions: each member runs the loaded
// ROM's own words from its entry to the first transfer of control out of them.
#include "rom_words_runner.h"

// The number in a member's name is its lowest entry address, which also stands first in the list:
// 075de6 goes with 0x075DE6. Keep the two in step when an entry changes.
void tr_prog_rom1_data_075de6();
// The first argument is the same in every call here, so members differ only in their entry lists.
void tr_prog_rom1_data_075de6() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x075DE6}); }

void tr_prog_rom1_data_07b022();
void tr_prog_rom1_data_07b022() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x07B022}); }

void tr_prog_rom1_data_07b100();
void tr_prog_rom1_data_07b100() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x07B100}); }

void tr_prog_rom1_data_07b120();
void tr_prog_rom1_data_07b120() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x07B120}); }

// Entries are even throughout, because 68000 instructions start on word boundaries; an odd PC
// would raise an address error instead of running anything.
void tr_prog_rom1_data_07efb0();
void tr_prog_rom1_data_07efb0() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x07EFB0}); }

void tr_prog_rom1_data_080016();
void tr_prog_rom1_data_080016() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x080016}); }

void tr_prog_rom1_data_09a0f2();
void tr_prog_rom1_data_09a0f2() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x09A0F2}); }

void tr_prog_rom1_data_0a0000();
void tr_prog_rom1_data_0a0000() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0000}); }

// One word after the entry of the routine above, yet a routine of its own. Decoding that starts a
// word later may read as an opcode what the other path takes as an extension word, so the two
// paths need not agree.
void tr_prog_rom1_data_0a0002();
void tr_prog_rom1_data_0a0002() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0002}); }

void tr_prog_rom1_data_0a0320();
void tr_prog_rom1_data_0a0320() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0320}); }

void tr_prog_rom1_data_0a0370();
void tr_prog_rom1_data_0a0370() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0370}); }

// The list names single addresses, not a range. $0A03FC lies 108 bytes after $0A0390, and $0A03C4,
// $0A03C8 and $0A03F8 in between are entries of other routines.
void tr_prog_rom1_data_0a0390();
void tr_prog_rom1_data_0a0390() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0390, 0x0A03FC}); }

void tr_prog_rom1_data_0a03c4();
void tr_prog_rom1_data_0a03c4() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A03C4}); }

void tr_prog_rom1_data_0a03c8();
void tr_prog_rom1_data_0a03c8() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A03C8}); }

void tr_prog_rom1_data_0a03f8();
void tr_prog_rom1_data_0a03f8() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A03F8}); }

// From here to $0A041C, seven entries within 28 bytes each have their own routine, so closeness
// alone does not put entries in one list.
void tr_prog_rom1_data_0a0400();
void tr_prog_rom1_data_0a0400() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0400}); }

void tr_prog_rom1_data_0a0404();
void tr_prog_rom1_data_0a0404() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0404}); }

void tr_prog_rom1_data_0a040c();
void tr_prog_rom1_data_0a040c() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A040C}); }

void tr_prog_rom1_data_0a0410();
void tr_prog_rom1_data_0a0410() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0410}); }

void tr_prog_rom1_data_0a0416();
void tr_prog_rom1_data_0a0416() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0416}); }

void tr_prog_rom1_data_0a0418();
void tr_prog_rom1_data_0a0418() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0418}); }

void tr_prog_rom1_data_0a041c();
void tr_prog_rom1_data_0a041c() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A041C}); }

void tr_prog_rom1_data_0a0448();
void tr_prog_rom1_data_0a0448() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0448}); }

// The second entry, 118 bytes on, passes over $0A0484, $0A04C4, $0A04D2, $0A04DA and $0A04F2,
// which belong to the routines that follow. An address must be looked up in the lists, not
// inferred from the nearest lower name.
void tr_prog_rom1_data_0a0480();
void tr_prog_rom1_data_0a0480() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0480, 0x0A04F6}); }

void tr_prog_rom1_data_0a0484();
void tr_prog_rom1_data_0a0484() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0484}); }

void tr_prog_rom1_data_0a04c4();
void tr_prog_rom1_data_0a04c4() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A04C4}); }

void tr_prog_rom1_data_0a04d2();
void tr_prog_rom1_data_0a04d2() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A04D2}); }

void tr_prog_rom1_data_0a04da();
void tr_prog_rom1_data_0a04da() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A04DA}); }

void tr_prog_rom1_data_0a04f2();
void tr_prog_rom1_data_0a04f2() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A04F2}); }

// $0A04F6, one word earlier, is an entry of tr_prog_rom1_data_0a0480, not of this routine.
void tr_prog_rom1_data_0a04f8();
void tr_prog_rom1_data_0a04f8() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A04F8}); }

void tr_prog_rom1_data_0a0500();
void tr_prog_rom1_data_0a0500() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0500}); }

void tr_prog_rom1_data_0a050c();
void tr_prog_rom1_data_0a050c() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A050C}); }

void tr_prog_rom1_data_0a051c();
void tr_prog_rom1_data_0a051c() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A051C}); }

void tr_prog_rom1_data_0a051e();
void tr_prog_rom1_data_0a051e() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A051E}); }

void tr_prog_rom1_data_0a0554();
void tr_prog_rom1_data_0a0554() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0554}); }

// $0A05C4 is 88 bytes after $0A056C and only 4 after $0A05C0, which belongs to another routine.
void tr_prog_rom1_data_0a056c();
void tr_prog_rom1_data_0a056c() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A056C, 0x0A05C4}); }

void tr_prog_rom1_data_0a057e();
void tr_prog_rom1_data_0a057e() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A057E}); }

// The three entries are evenly spaced, 66 bytes ($42) apart: $0A0590 + $42 = $0A05D2, and $0A05D2
// + $42 = $0A0614.
void tr_prog_rom1_data_0a0590();
void tr_prog_rom1_data_0a0590() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0590, 0x0A05D2, 0x0A0614}); }

void tr_prog_rom1_data_0a05ac();
void tr_prog_rom1_data_0a05ac() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A05AC}); }

void tr_prog_rom1_data_0a05b4();
void tr_prog_rom1_data_0a05b4() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A05B4}); }

void tr_prog_rom1_data_0a05c0();
void tr_prog_rom1_data_0a05c0() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A05C0, 0x0A060C}); }

// The span from $0A05E4 to $0A061C also holds $0A05FA, $0A0600, $0A060C and $0A0614, all entries
// of other routines.
void tr_prog_rom1_data_0a05e4();
void tr_prog_rom1_data_0a05e4() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A05E4, 0x0A061C}); }

void tr_prog_rom1_data_0a05fa();
void tr_prog_rom1_data_0a05fa() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A05FA}); }

void tr_prog_rom1_data_0a0600();
void tr_prog_rom1_data_0a0600() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A0600}); }

// The second entry lies 46 bytes after the first.
void tr_prog_rom1_data_0a1ad2();
void tr_prog_rom1_data_0a1ad2() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A1AD2, 0x0A1B00}); }

void tr_prog_rom1_data_0a1b7c();
void tr_prog_rom1_data_0a1b7c() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A1B7C}); }

void tr_prog_rom1_data_0a1d4a();
void tr_prog_rom1_data_0a1d4a() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0A1D4A, 0x0A1D7C}); }

void tr_prog_rom1_data_0c0000();
void tr_prog_rom1_data_0c0000() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0C0000}); }

// As with $0A0000 and $0A0002, two neighbouring words are entered through separate routines.
void tr_prog_rom1_data_0c0002();
void tr_prog_rom1_data_0c0002() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0C0002}); }

// Data words of program ROM 1 entered at $0C8F34 and its 44 other entries (the
// run from $0C8F86
void tr_prog_rom1_data_0c8f34();
void tr_prog_rom1_data_0c8f34() {
    // Most of these 45 addresses repeat at a stride of $42 bytes: $0C8F86, $0C8FC8, $0C900A,
    // $0C904C, $0C908E and $0C90D0 are one such chain. The pattern is not complete, since $0C903C
    // falls outside it and the chain's next step, $0C9112, is not an entry, so the list cannot be
    // replaced by a computed stride.
    run_rom_words(PROGRAM_ROM_1_DATA_WORDS,
                  {0x0C8F34, 0x0C8F38, 0x0C8F64, 0x0C8F6E, 0x0C8F7A, 0x0C8F86, 0x0C8F90, 0x0C8FA6, 0x0C8FB0,
                   0x0C8FBC, 0x0C8FC8, 0x0C8FD2, 0x0C8FE8, 0x0C8FF2, 0x0C8FFE, 0x0C900A, 0x0C9014, 0x0C902A,
                   0x0C9034, 0x0C903C, 0x0C9040, 0x0C904C, 0x0C9056, 0x0C906C, 0x0C9076, 0x0C9082, 0x0C908E,
                   0x0C9098, 0x0C90AE, 0x0C90B8, 0x0C90C4, 0x0C90D0, 0x0C90DA, 0x0C90F0, 0x0C90FA, 0x0C9106,
                   0x0C911C, 0x0C9132, 0x0C913C, 0x0C9148, 0x0C915E, 0x0C9174, 0x0C917E, 0x0C918A, 0x0C91A0});
}

void tr_prog_rom1_data_0d06f8();
void tr_prog_rom1_data_0d06f8() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0D06F8}); }

// $0DFCDC lies 57,752 bytes beyond $0D1B44, with the entries $0D60BA and $0DE312 of other routines
// in between, so one list may join places far apart in the ROM.
void tr_prog_rom1_data_0d1afe();
void tr_prog_rom1_data_0d1afe() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0D1AFE, 0x0D1B44, 0x0DFCDC}); }

// Four bytes before $0D1B44, which the routine above holds as its second entry.
void tr_prog_rom1_data_0d1b40();
void tr_prog_rom1_data_0d1b40() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0D1B40}); }

void tr_prog_rom1_data_0d60ba();
void tr_prog_rom1_data_0d60ba() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0D60BA}); }

void tr_prog_rom1_data_0de312();
void tr_prog_rom1_data_0de312() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0DE312}); }

// Sixteen bytes after $0DFCDC, the last entry of tr_prog_rom1_data_0d1afe.
void tr_prog_rom1_data_0dfcec();
void tr_prog_rom1_data_0dfcec() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0DFCEC}); }

void tr_prog_rom1_data_0e2426();
void tr_prog_rom1_data_0e2426() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E2426}); }

void tr_prog_rom1_data_0e2714();
void tr_prog_rom1_data_0e2714() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E2714}); }

void tr_prog_rom1_data_0e342c();
void tr_prog_rom1_data_0e342c() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E342C}); }

// The gaps between these entries are uneven, 26 and then 14 bytes.
void tr_prog_rom1_data_0e36de();
void tr_prog_rom1_data_0e36de() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E36DE, 0x0E36F8, 0x0E3706}); }

void tr_prog_rom1_data_0e372a();
void tr_prog_rom1_data_0e372a() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E372A}); }

void tr_prog_rom1_data_0e64da();
void tr_prog_rom1_data_0e64da() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E64DA, 0x0E64E6}); }

// The two entries are 10 bytes apart.
void tr_prog_rom1_data_0e7600();
void tr_prog_rom1_data_0e7600() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E7600, 0x0E760A}); }

void tr_prog_rom1_data_0e9112();
void tr_prog_rom1_data_0e9112() {
    // Five entries within 44 bytes, at gaps of 12, 6, 10 and 16 bytes.
    run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0E9112, 0x0E911E, 0x0E9124, 0x0E912E, 0x0E913E});
}

void tr_prog_rom1_data_0f003e();
void tr_prog_rom1_data_0f003e() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0F003E}); }

// One word after $0F003E, again with a routine of its own.
void tr_prog_rom1_data_0f0040();
void tr_prog_rom1_data_0f0040() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0F0040}); }

void tr_prog_rom1_data_0f4312();
void tr_prog_rom1_data_0f4312() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0F4312}); }

void tr_prog_rom1_data_0f4348();
void tr_prog_rom1_data_0f4348() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0F4348}); }

// Here two adjacent words share one routine, unlike $0F003E and $0F0040 above.
void tr_prog_rom1_data_0f444a();
void tr_prog_rom1_data_0f444a() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0F444A, 0x0F444C}); }

// The highest entry in the list of members, still below $100000, where program ROM 1 ends.
void tr_prog_rom1_data_0f57b6();
void tr_prog_rom1_data_0f57b6() { run_rom_words(PROGRAM_ROM_1_DATA_WORDS, {0x0F57B6}); }

// Data of the banked window decoded as instructions: each member runs the
// selected bank's own words from its entry to the first transfer of control out
// of them.
#include "rom_words_runner.h"

// The first argument picks the set of words to run, here those of the banked window, and the
// braced list gives the entry addresses. Which instructions an entry decodes to depends on the
// bank selected at the time of the call, so no fixed list of effects can be given for an address:
// $200016 can run as one thing under one bank and as something else under another.
void tr_banked_window_words_200016();
void tr_banked_window_words_200016() { run_rom_words(BANKED_WINDOW_WORDS, {0x200016}); }

// The suffix of each member is its first entry address in lower-case hex, here 20009e for
// 0x20009E. Nothing computes one from the other, so a change to an address has to be made in the
// name, in both lines of the member and in the callers.
void tr_banked_window_words_20009e();
void tr_banked_window_words_20009e() { run_rom_words(BANKED_WINDOW_WORDS, {0x20009E}); }

// This entry and the next are one word apart. A 68000 instruction takes one to five words, so a
// run from $2033C6 may read the word at $2033C8 as an operand, while a run from $2033C8 takes that
// same word as an opcode. The two therefore cannot be treated as one run with a late start.
void tr_banked_window_words_2033c6();
void tr_banked_window_words_2033c6() { run_rom_words(BANKED_WINDOW_WORDS, {0x2033C6}); }

void tr_banked_window_words_2033c8();
void tr_banked_window_words_2033c8() { run_rom_words(BANKED_WINDOW_WORDS, {0x2033C8}); }

void tr_banked_window_words_203714();
void tr_banked_window_words_203714() { run_rom_words(BANKED_WINDOW_WORDS, {0x203714}); }

// $20425E and $204260 are adjacent words with a member each; the later run leaves out whatever the
// word at $20425E would have done to registers, flags or memory.
void tr_banked_window_words_20425e();
void tr_banked_window_words_20425e() { run_rom_words(BANKED_WINDOW_WORDS, {0x20425E}); }

void tr_banked_window_words_204260();
void tr_banked_window_words_204260() { run_rom_words(BANKED_WINDOW_WORDS, {0x204260}); }

// Six entries lie within 16 bytes, from $204C94 to $204CA4, with gaps of 2, 4, 2, 4 and 4 bytes.
// The words between them, such as $204C98 and $204C9E, are not listed as entries here.
void tr_banked_window_words_204c94();
void tr_banked_window_words_204c94() { run_rom_words(BANKED_WINDOW_WORDS, {0x204C94}); }

void tr_banked_window_words_204c96();
void tr_banked_window_words_204c96() { run_rom_words(BANKED_WINDOW_WORDS, {0x204C96}); }

void tr_banked_window_words_204c9a();
void tr_banked_window_words_204c9a() { run_rom_words(BANKED_WINDOW_WORDS, {0x204C9A}); }

void tr_banked_window_words_204c9c();
void tr_banked_window_words_204c9c() { run_rom_words(BANKED_WINDOW_WORDS, {0x204C9C}); }

void tr_banked_window_words_204ca0();
void tr_banked_window_words_204ca0() { run_rom_words(BANKED_WINDOW_WORDS, {0x204CA0}); }

// If the selected bank holds a two-word instruction at $204CA0, such as ORI.B #imm,D0, the run
// from there arrives at $204CA4 after 4 bytes and goes on exactly as this one starts, but with D0
// and the flags already changed.
void tr_banked_window_words_204ca4();
void tr_banked_window_words_204ca4() { run_rom_words(BANKED_WINDOW_WORDS, {0x204CA4}); }

// The entries from $205250 to $20525E are spaced 4, 4, 2 and 4 bytes apart. Each is a place where
// decoding starts afresh, whatever boundaries a run from an earlier entry would have found.
void tr_banked_window_words_205250();
void tr_banked_window_words_205250() { run_rom_words(BANKED_WINDOW_WORDS, {0x205250}); }

void tr_banked_window_words_205254();
void tr_banked_window_words_205254() { run_rom_words(BANKED_WINDOW_WORDS, {0x205254}); }

void tr_banked_window_words_205258();
void tr_banked_window_words_205258() { run_rom_words(BANKED_WINDOW_WORDS, {0x205258}); }

void tr_banked_window_words_20525a();
void tr_banked_window_words_20525a() { run_rom_words(BANKED_WINDOW_WORDS, {0x20525A}); }

void tr_banked_window_words_20525e();
void tr_banked_window_words_20525e() { run_rom_words(BANKED_WINDOW_WORDS, {0x20525E}); }

// $2059A0, $2059A4 and $2059A8 are two words apart, then $2059AA, $2059AC and $2059AE follow word
// by word, so in that last stretch each word can serve as the first opcode of a run.
void tr_banked_window_words_2059a0();
void tr_banked_window_words_2059a0() { run_rom_words(BANKED_WINDOW_WORDS, {0x2059A0}); }

void tr_banked_window_words_2059a4();
void tr_banked_window_words_2059a4() { run_rom_words(BANKED_WINDOW_WORDS, {0x2059A4}); }

void tr_banked_window_words_2059a8();
void tr_banked_window_words_2059a8() { run_rom_words(BANKED_WINDOW_WORDS, {0x2059A8}); }

void tr_banked_window_words_2059aa();
void tr_banked_window_words_2059aa() { run_rom_words(BANKED_WINDOW_WORDS, {0x2059AA}); }

void tr_banked_window_words_2059ac();
void tr_banked_window_words_2059ac() { run_rom_words(BANKED_WINDOW_WORDS, {0x2059AC}); }

void tr_banked_window_words_2059ae();
void tr_banked_window_words_2059ae() { run_rom_words(BANKED_WINDOW_WORDS, {0x2059AE}); }

// Of the three adjacent entries at $207610, $207612 and $207614, a run from the first passes
// through the second only if its first instruction is a single word; a two-word one goes straight
// to the third.
void tr_banked_window_words_207610();
void tr_banked_window_words_207610() { run_rom_words(BANKED_WINDOW_WORDS, {0x207610}); }

void tr_banked_window_words_207612();
void tr_banked_window_words_207612() { run_rom_words(BANKED_WINDOW_WORDS, {0x207612}); }

void tr_banked_window_words_207614();
void tr_banked_window_words_207614() { run_rom_words(BANKED_WINDOW_WORDS, {0x207614}); }

void tr_banked_window_words_207978();
void tr_banked_window_words_207978() { run_rom_words(BANKED_WINDOW_WORDS, {0x207978}); }

void tr_banked_window_words_20f716();
void tr_banked_window_words_20f716() { run_rom_words(BANKED_WINDOW_WORDS, {0x20F716}); }

void tr_banked_window_words_210462();
void tr_banked_window_words_210462() { run_rom_words(BANKED_WINDOW_WORDS, {0x210462}); }

// The gaps in this group are 4 and 6 bytes: $2110B8 to $2110BC, then on to $2110C2. A three-word
// instruction at $2110BC, such as ORI.L #imm,D0, would end exactly at $2110C2.
void tr_banked_window_words_2110b8();
void tr_banked_window_words_2110b8() { run_rom_words(BANKED_WINDOW_WORDS, {0x2110B8}); }

void tr_banked_window_words_2110bc();
void tr_banked_window_words_2110bc() { run_rom_words(BANKED_WINDOW_WORDS, {0x2110BC}); }

void tr_banked_window_words_2110c2();
void tr_banked_window_words_2110c2() { run_rom_words(BANKED_WINDOW_WORDS, {0x2110C2}); }

void tr_banked_window_words_211c22();
void tr_banked_window_words_211c22() { run_rom_words(BANKED_WINDOW_WORDS, {0x211C22}); }

void tr_banked_window_words_215210();
void tr_banked_window_words_215210() { run_rom_words(BANKED_WINDOW_WORDS, {0x215210}); }

void tr_banked_window_words_22ae52();
void tr_banked_window_words_22ae52() { run_rom_words(BANKED_WINDOW_WORDS, {0x22AE52}); }

void tr_banked_window_words_231924();
void tr_banked_window_words_231924() { run_rom_words(BANKED_WINDOW_WORDS, {0x231924}); }

// Every entry in this file is even, as the 68000 requires of an instruction address; an odd one
// would raise an address error at the first fetch. An entry added here has to keep to that.
void tr_banked_window_words_235022();
void tr_banked_window_words_235022() { run_rom_words(BANKED_WINDOW_WORDS, {0x235022}); }

void tr_banked_window_words_235028();
void tr_banked_window_words_235028() { run_rom_words(BANKED_WINDOW_WORDS, {0x235028}); }

void tr_banked_window_words_242530();
void tr_banked_window_words_242530() { run_rom_words(BANKED_WINDOW_WORDS, {0x242530}); }

void tr_banked_window_words_242532();
void tr_banked_window_words_242532() { run_rom_words(BANKED_WINDOW_WORDS, {0x242532}); }

void tr_banked_window_words_247124();
void tr_banked_window_words_247124() { run_rom_words(BANKED_WINDOW_WORDS, {0x247124}); }

void tr_banked_window_words_24aa20();
void tr_banked_window_words_24aa20() { run_rom_words(BANKED_WINDOW_WORDS, {0x24AA20}); }

void tr_banked_window_words_257a10();
void tr_banked_window_words_257a10() { run_rom_words(BANKED_WINDOW_WORDS, {0x257A10}); }

void tr_banked_window_words_260a56();
void tr_banked_window_words_260a56() { run_rom_words(BANKED_WINDOW_WORDS, {0x260A56}); }

// $261970 and $26197C are 12 bytes apart, room for two three-word or three two-word instructions,
// so whether the first run meets the second entry depends on the words of the selected bank.
void tr_banked_window_words_261970();
void tr_banked_window_words_261970() { run_rom_words(BANKED_WINDOW_WORDS, {0x261970}); }

void tr_banked_window_words_26197c();
void tr_banked_window_words_26197c() { run_rom_words(BANKED_WINDOW_WORDS, {0x26197C}); }

// One member serves two entries here, $262F2E and $262FA4, which lie $76 (118) bytes apart. The
// name carries only the first, so $262FA4 has to be looked up in the entry list and not among the
// function names.
void tr_banked_window_words_262f2e();
void tr_banked_window_words_262f2e() { run_rom_words(BANKED_WINDOW_WORDS, {0x262F2E, 0x262FA4}); }

// $262F32 lies between the two entries of the member above, 4 bytes after the first, yet has a
// member of its own; an entry list names separate addresses and not a range.
void tr_banked_window_words_262f32();
void tr_banked_window_words_262f32() { run_rom_words(BANKED_WINDOW_WORDS, {0x262F32}); }

void tr_banked_window_words_263b40();
void tr_banked_window_words_263b40() { run_rom_words(BANKED_WINDOW_WORDS, {0x263B40}); }

void tr_banked_window_words_270040();
void tr_banked_window_words_270040() { run_rom_words(BANKED_WINDOW_WORDS, {0x270040}); }

void tr_banked_window_words_270042();
void tr_banked_window_words_270042() { run_rom_words(BANKED_WINDOW_WORDS, {0x270042}); }

void tr_banked_window_words_27832c();
void tr_banked_window_words_27832c() { run_rom_words(BANKED_WINDOW_WORDS, {0x27832C}); }

void tr_banked_window_words_28142c();
void tr_banked_window_words_28142c() { run_rom_words(BANKED_WINDOW_WORDS, {0x28142C}); }

void tr_banked_window_words_284700();
void tr_banked_window_words_284700() { run_rom_words(BANKED_WINDOW_WORDS, {0x284700}); }

void tr_banked_window_words_28f96c();
void tr_banked_window_words_28f96c() { run_rom_words(BANKED_WINDOW_WORDS, {0x28F96C}); }

void tr_banked_window_words_290058();
void tr_banked_window_words_290058() { run_rom_words(BANKED_WINDOW_WORDS, {0x290058}); }

void tr_banked_window_words_2a0430();
void tr_banked_window_words_2a0430() { run_rom_words(BANKED_WINDOW_WORDS, {0x2A0430}); }

void tr_banked_window_words_2a3e3c();
void tr_banked_window_words_2a3e3c() { run_rom_words(BANKED_WINDOW_WORDS, {0x2A3E3C}); }

// $2AAA32 and $2AAA48 are 22 bytes apart. A transfer of control out of the words ends a run, so
// the first run reaches the second address only if no such transfer comes before it.
void tr_banked_window_words_2aaa32();
void tr_banked_window_words_2aaa32() { run_rom_words(BANKED_WINDOW_WORDS, {0x2AAA32}); }

void tr_banked_window_words_2aaa48();
void tr_banked_window_words_2aaa48() { run_rom_words(BANKED_WINDOW_WORDS, {0x2AAA48}); }

void tr_banked_window_words_2b0000();
void tr_banked_window_words_2b0000() { run_rom_words(BANKED_WINDOW_WORDS, {0x2B0000}); }

void tr_banked_window_words_2bff1c();
void tr_banked_window_words_2bff1c() { run_rom_words(BANKED_WINDOW_WORDS, {0x2BFF1C}); }

void tr_banked_window_words_2c0006();
void tr_banked_window_words_2c0006() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C0006}); }

void tr_banked_window_words_2c092e();
void tr_banked_window_words_2c092e() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C092E}); }

void tr_banked_window_words_2c09c6();
void tr_banked_window_words_2c09c6() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C09C6}); }

// The entries $2C0A46 and $2C0A52 are kept apart although only 12 bytes separate them, since a
// start at the second skips the effects of the six words before it.
void tr_banked_window_words_2c0a46();
void tr_banked_window_words_2c0a46() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C0A46}); }

void tr_banked_window_words_2c0a52();
void tr_banked_window_words_2c0a52() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C0A52}); }

void tr_banked_window_words_2c6e00();
void tr_banked_window_words_2c6e00() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C6E00}); }

void tr_banked_window_words_2c7020();
void tr_banked_window_words_2c7020() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C7020}); }

void tr_banked_window_words_2c72fe();
void tr_banked_window_words_2c72fe() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C72FE}); }

// $2C7320 is $22 (34) bytes after the entry before it, and $2C7324 follows two words later.
void tr_banked_window_words_2c7320();
void tr_banked_window_words_2c7320() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C7320}); }

void tr_banked_window_words_2c7324();
void tr_banked_window_words_2c7324() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C7324}); }

void tr_banked_window_words_2c86e2();
void tr_banked_window_words_2c86e2() { run_rom_words(BANKED_WINDOW_WORDS, {0x2C86E2}); }

// Runs from $2DFF52, $2DFF54 and $2DFF56 decode alike from the first instruction boundary they
// share, but the registers, flags and memory they bring to that point can differ.
void tr_banked_window_words_2dff52();
void tr_banked_window_words_2dff52() { run_rom_words(BANKED_WINDOW_WORDS, {0x2DFF52}); }

void tr_banked_window_words_2dff54();
void tr_banked_window_words_2dff54() { run_rom_words(BANKED_WINDOW_WORDS, {0x2DFF54}); }

void tr_banked_window_words_2dff56();
void tr_banked_window_words_2dff56() { run_rom_words(BANKED_WINDOW_WORDS, {0x2DFF56}); }

void tr_banked_window_words_2e0634();
void tr_banked_window_words_2e0634() { run_rom_words(BANKED_WINDOW_WORDS, {0x2E0634}); }

// The second entry, $2E2498, is $72 (114) bytes after the first and is likewise missing from the
// function names.
void tr_banked_window_words_2e2426();
void tr_banked_window_words_2e2426() { run_rom_words(BANKED_WINDOW_WORDS, {0x2E2426, 0x2E2498}); }

// Of the three entries, $2E30B0 is $7E (126) bytes after $2E3032, and $2E30B2 is the very next
// word.
void tr_banked_window_words_2e3032();
void tr_banked_window_words_2e3032() { run_rom_words(BANKED_WINDOW_WORDS, {0x2E3032, 0x2E30B0, 0x2E30B2}); }

// Four consecutive words, $2F3520 to $2F3526, share this member. The list steps by 2 because each
// word is an entry in its own right; dropping one from the list would leave that address without a
// member in this file.
void tr_banked_window_words_2f3520();
void tr_banked_window_words_2f3520() {
    run_rom_words(BANKED_WINDOW_WORDS, {0x2F3520, 0x2F3522, 0x2F3524, 0x2F3526});
}

// $2F3528 directly follows the last entry of the list above but is served separately, so the
// shared member stops at $2F3526.
void tr_banked_window_words_2f3528();
void tr_banked_window_words_2f3528() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F3528}); }

void tr_banked_window_words_2f3530();
void tr_banked_window_words_2f3530() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F3530}); }

void tr_banked_window_words_2f3720();
void tr_banked_window_words_2f3720() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F3720}); }

void tr_banked_window_words_2f374e();
void tr_banked_window_words_2f374e() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F374E}); }

void tr_banked_window_words_2f375c();
void tr_banked_window_words_2f375c() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F375C}); }

void tr_banked_window_words_2f3842();
void tr_banked_window_words_2f3842() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F3842}); }

// Five consecutive words, $2F3844 to $2F384C, share this member, while the word just before them,
// $2F3842, has its own.
void tr_banked_window_words_2f3844();
void tr_banked_window_words_2f3844() {
    run_rom_words(BANKED_WINDOW_WORDS, {0x2F3844, 0x2F3846, 0x2F3848, 0x2F384A, 0x2F384C});
}

// $2F3858 and $2F385A are entered through this member and the next word, $2F385C, through the one
// after it, so the member to change for an address is found by its entry list and not by the
// nearest name.
void tr_banked_window_words_2f3858();
void tr_banked_window_words_2f3858() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F3858, 0x2F385A}); }

void tr_banked_window_words_2f385c();
void tr_banked_window_words_2f385c() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F385C}); }

void tr_banked_window_words_2f3862();
void tr_banked_window_words_2f3862() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F3862}); }

void tr_banked_window_words_2f3876();
void tr_banked_window_words_2f3876() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F3876}); }

// $2F7120 is the highest entry; the members are kept in ascending order of their first address,
// which shows where a new one belongs.
void tr_banked_window_words_2f7120();
void tr_banked_window_words_2f7120() { run_rom_words(BANKED_WINDOW_WORDS, {0x2F7120}); }

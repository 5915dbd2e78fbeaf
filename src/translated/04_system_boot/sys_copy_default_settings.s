| sys_copy_default_settings: before the initialisation pass the game's default settings go from
| the cartridge header's settings block for this system's region into game_settings
| ($10FD84-$10FD95): bytes 16-21 of the block as they are, then the high nibble of each of the
| twelve choice bytes 22-33. The last two choices land on the first two bytes of p1_input_block,
| which the input code rewrites later.

        .section .at_C11612,"ax"
at_C11612:                                      | sys_copy_default_settings
        bsr.w   at_C11632                       | sys_select_settings_block; BSR.W chosen over JSR (d16,PC) (same length and time)
|@ words C11612 6100 001E
|@ decode C11612 "BSR.W $C11632" 18
at_C11616:                                      | the loop head 16 bytes on leaves room for one 6-byte form:
        lea     0x10fd84.l,%a1                  | game_settings by absolute long, not A5-relative
|@ words C11616 43F9 0010 FD84
|@ cycles C11616 12
        lea     16(%a0),%a0                     | skip the title; LEA chosen over ADDA.W #16 (same length)
|@ words C1161C 41E8 0010
|@ cycles C1161C 8
        move.l  (%a0)+,(%a1)+                   | bytes 16-19
        move.w  (%a0)+,(%a1)+                   | bytes 20-21
|@ words C11620 22D8 32D8
|@ decode C11620 "MOVE.L (A0)+,(A1)+" 20
|@ decode C11622 "MOVE.W (A0)+,(A1)+" 12
        moveq   #11,%d7                         | twelve choices
|@ words C11624 7E0B
|@ cycles C11624 4
at_C11626:                                      | one choice: keep the high nibble
        move.b  (%a0)+,%d0
        lsr.b   #4,%d0
        move.b  %d0,(%a1)+
|@ words C11626 1018 E808 12C0
|@ cycles C11626 8
|@ decode C11628 "LSR.B #4,D0" 14
|@ cycles C1162A 8
        dbra    %d7,at_C11626
|@ words C1162C 51CF FFF8
|@ decode C1162C "DBF D7,$C11626"
|@ cycles C1162C 10 t
|@ cycles C1162C 14 x
at_C11630:
        rts
|@ words C11630 4E75
|@ cycles C11630 16

| sys_select_settings_block: A0 := the header long at $000116 + 4 x sys_rom_region, with no bound
| on the region; D0 is left holding the region times four.
at_C11632:                                      | sys_select_settings_block
        moveq   #0,%d0
        move.b  0xc00401.l,%d0                  | sys_rom_region
        lsl.w   #2,%d0
|@ words C11632 7000 1039 00C0 0401 E548
|@ cycles C11632 4
|@ cycles C11634 16
|@ decode C1163A "LSL.W #2,D0" 10
        lea     0x116.w,%a0                     | cart_settings_blocks; LEA chosen over MOVEA.W #$116 (same length)
        movea.l (%a0,%d0.w),%a0
|@ words C1163C 41F8 0116 2070 0000
|@ cycles C1163C 8
|@ cycles C11640 18
        rts
|@ words C11644 4E75
|@ cycles C11644 16

| Paths: the call out, the header and word copy up to the loop, one pass of the loop and the last
| one, and the whole of sys_select_settings_block.
|@ path C11612 to exit = 18 1
|@ path C11616 to C11626 = 56 5
|@ path C11626 t to C11626 = 40 4
|@ path C11626 x to exit = 60 5
|@ path C11632 to exit = 72 6

| sys_first_start: entered by a jump at the end of the power-on sequence, never returns. Clears
| work RAM and both palette banks with interrupts masked, sets the system variables the start-up
| screens rely on, unmasks interrupts and then calls one start-up screen routine per frame, the
| one that startup_screen_state selects from the fourteen longs of the system ROM at $C17160.

        .section .at_C17062,"ax"

at_C17062:                                      | sys_first_start
        move.w  #0x2700,%sr                     | supervisor, all interrupts masked
at_C17066:
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        lea     0x110000.l,%a0                  | one past the end of work RAM
        move.w  #0x01ff,%d7                     | 512 blocks of 128 bytes
at_C17084:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C17084
        move.b  %d0,0x3a000f.l                  | PALETTE_BANK_1_SELECT
        lea     0x402000.l,%a0                  | one past the end of the palette bank
        move.w  #0x007f,%d7                     | 128 blocks of 64 bytes
at_C170BE:
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C170BE
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT, which stays selected
        lea     0x402000.l,%a0
        move.w  #0x007f,%d7
at_C170E8:
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C170E8
        lea     0x10f300.l,%a5
        move.b  #0xff,0xb8d(%a5)                | $10FE8D
        move.b  #1,0xbbc(%a5)                   | bookkeeping_off: no coin bookkeeping during the screens
        move.b  0xc00401.l,0x10fd83.l           | region_code := sys_rom_region
        move.b  #0x80,0xa82(%a5)                | arcade_mode
        move.l  #0x0010ff00,0xabe(%a5)          | message_list_end: the list is empty
        move.b  %d0,0x3a0001.l                  | SYSTEM_LATCH_0_SET
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: drop every pending interrupt
        move.w  #0x2000,%sr                     | interrupts unmasked
at_C17138:
        tst.b   0xd0005e.l                      | backup byte: bit 7 clear asks for the calendar first
        bmi.s   at_C17146
        move.w  #12,0x9d8(%a5)                  | startup_screen_state: the calendar setting screen
at_C17146:
        .word   0x6100, (0xc1870c-0xc17148)&0xffff      | bsr.w sys_wait_frame
at_C1714A:
        lea     0x10f300.l,%a5
        move.w  0x9d8(%a5),%d0                  | startup_screen_state
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 6(%pc,%d0.w),%a0                | the state routine table at $C17160
        jsr     (%a0)
at_C1715E:
        bra.s   at_C17146

|@ decode C17146 "BSR.W $C1870C"
|@ decode C17158 "MOVEA.L $6(PC,D0.W),A0"
|@ chosen C17072 8 : the four zero registers by MOVEQ #0 rather than CLR.L
|@ chosen C1707A 2 : LEA rather than MOVEA.L # into A0 (same length and time)
|@ chosen C170AE 6 : the byte writes of 0 as MOVE.B D0 (zero here) rather than CLR.B, which is as long
|@ chosen C170B4 2 : LEA rather than MOVEA.L # into A0 (same length and time)
|@ chosen C170D2 12 : the byte writes of 0 as MOVE.B D0 (zero here) rather than CLR.B, which is as long
|@ chosen C170DE 2 : LEA rather than MOVEA.L # into A0 (same length and time)
|@ chosen C170FC 2 : LEA rather than MOVEA.L # into A5 (same length and time)
|@ chosen C1710E 10 : the region byte moved between two absolute addresses (with its destination A5-relative and one of the other stores absolute the room is the same)
|@ chosen C17126 6 : the byte writes of 0 as MOVE.B D0 (zero here) rather than CLR.B, which is as long
|@ chosen C1712C 2 : the acknowledge written as a word (a byte write is as long and as fast)
|@ chosen C1714A 2 : LEA rather than MOVEA.L # into A5 (same length and time)
|@ chosen C17146 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C17104 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1710A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1711A 1 ignored : the unused high byte of the byte immediate word

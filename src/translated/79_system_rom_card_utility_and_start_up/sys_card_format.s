| sys_card_format: card command 0. Finds the card's access mode and size by probing, then writes
| an empty file system for that mode: the header, a free directory and both allocation-table
| copies with the system area's blocks marked 2, and the two table checksums. A5 = $10F300,
| A6 = card base; the command service's exit is on the stack.

        .section .at_C13A74,"ax"
at_C13A74:                                      | sys_card_format
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.b  #0x40,%d0
        beq.s   at_C13A88
at_C13A80:
        move.b  #0x85,0xac6(%a5)                | card_answer: refused
        rts
at_C13A88:
        .word   0x6100, (0xc14a3a-0xc13a8a)&0xffff      | bsr.w sys_card_probe
at_C13A8C:
        move.w  %d6,0xa16(%a5)                  | card_capacity
        beq.s   at_C13A80                       | no usable card
        tst.b   0xa15(%a5)                      | card_access_mode
        beq.w   at_C13AA4                       | odd-lane mode
        bmi.w   at_C13C32                       | mirrored mode
        .word   0x6100, (0xc14de8-0xc13aa0)&0xffff      | bsr.w sys_card_geometry_word
at_C13AA2:
        bra.s   at_C13AA8
at_C13AA4:
        .word   0x6100, (0xc14d30-0xc13aa6)&0xffff      | bsr.w sys_card_geometry_lane
|@ decode C13A88 "BSR.W $C14A3A"
|@ decode C13A9E "BSR.W $C14DE8"
|@ decode C13AA4 "BSR.W $C14D30"

| Odd-lane and word mode: the header, one card byte per window word.
at_C13AA8:
        movea.l %a6,%a0
        moveq   #0,%d0
        moveq   #9,%d7
at_C13AAE:
        move.w  %d0,(%a0)+                      | $00-$13 cleared
        dbf     %d7,at_C13AAE
        move.w  0xa16(%a5),%d1
        lsr.w   #8,%d1
        move.w  %d1,(%a0)+                      | $14: capacity, high byte
        move.w  0xa16(%a5),(%a0)+               | $16: capacity, low byte
        .word   0x30fa, (0xc11000-0xc13ac2)&0xffff      | $18: the system ROM word at $C11000
        move.w  %d0,(%a0)+                      | $1A, $1C: checksums, written last
        move.w  %d0,(%a0)+
        move.w  %d0,(%a0)+                      | $1E: no label
        move.w  #0x20,%d0
        moveq   #15,%d7
at_C13AD0:
        move.w  %d0,(%a0)+                      | $20-$3E: a label of spaces
        dbf     %d7,at_C13AD0
        .word   0x43fa, 0xc144e8-0xc13ad8       | lea the identification bytes (PC),a1
        moveq   #7,%d7
at_C13ADC:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)                       | $40, $44 ... $5C
        addq.l  #4,%a0
        dbf     %d7,at_C13ADC
        move.b  0xc00401.l,%d0                  | sys_rom_region
        move.w  %d0,(%a0)                       | $60
        tst.b   0xa15(%a5)
        bne.w   at_C13B8A                       | word mode
        movea.l 0xa04(%a5),%a0                  | card_dir_start
        move.w  0xa08(%a5),%d7                  | card_last_entry
        move.w  #0xff,%d0
at_C13B02:
        move.w  %d0,(%a0)                       | file number $FF: free
        addq.l  #8,%a0
        dbf     %d7,at_C13B02
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.l  0xa10(%a5),%d6                  | card_area3_start
        sub.l   %a6,%d6
        lsr.w   #7,%d6                          | one table entry per 128 window bytes
        subq.w  #1,%d6
        movea.l 0xa0a(%a5),%a0                  | card_fat_start: copy 1
        bsr.w   at_C13B66
at_C13B22:
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0                  | card_fat_size
        movea.l 0xa0a(%a5),%a0
        adda.l  %d0,%a0                         | copy 2
        bsr.w   at_C13B66
at_C13B32:
        movea.l 0xa0a(%a5),%a0
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7                          | words per copy - 1
        move.w  %d7,%d6
        bsr.w   at_C13B5C
at_C13B46:
        andi.w  #0xff,%d0
        move.w  %d0,0x1a(%a6)                   | checksum of copy 1
        moveq   #0,%d0
        move.w  %d7,%d6
        .word   0x6108                          | bsr.s sys_card_format_sum_odd: copy 2 follows where A0 stopped
at_C13B54:
        move.w  %d0,0x1c(%a6)                   | checksum of copy 2
        rts
|@ decode C13AC0 "MOVE.W -$2AC2(PC),(A0)+"
|@ decode C13AD6 "LEA $A10(PC),A1"
|@ decode C13B52 "BSR.S $C13B5C"
|@ chosen C13A7A 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C13A96 8 : the order of the zero and negative branches to the two geometry calls
|@ chosen C13AAA 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13AE0 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13B04 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13B22 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13B36 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13B46 14 : the sum's store after ANDI.W #$FF,D0 (no effect: D0's upper bytes are 0) with a short call; a word call with another two-byte filler is as long

        .section .at_C13B5C,"ax"
at_C13B5C:                                      | sys_card_format_sum_odd
        move.w  (%a0)+,%d1
        add.b   %d1,%d0
        dbf     %d6,at_C13B5C
        rts
at_C13B66:                                      | sys_card_format_fat_odd
        movem.l %a0,-(%a7)
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        moveq   #0,%d0
at_C13B74:
        move.w  %d0,(%a0)+
        dbf     %d7,at_C13B74
        movem.l (%a7)+,%a0
        moveq   #2,%d0
        move.w  %d6,%d5
at_C13B82:
        move.w  %d0,(%a0)+                      | the system area's entries
        dbf     %d5,at_C13B82
        rts
|@ words C13B7A 4CDF 0100
|@ inside C13B7C C13B7A
|@ decode C13B7C "BTST D0,D0"
|@ chosen C13B72 2 : MOVEQ #0 rather than CLR.L for D0

| Word mode: the directory, the tables and the checksums.
at_C13B8A:
        move.w  #1,0x12(%a6)                    | $12: word mode
        movea.l 0xa04(%a5),%a0
        move.w  0xa08(%a5),%d7
        move.w  #0xff00,%d0
at_C13B9C:
        move.w  %d0,(%a0)
        addq.l  #4,%a0
        dbf     %d7,at_C13B9C
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.l  0xa10(%a5),%d6
        sub.l   %a6,%d6
        lsr.w   #6,%d6                          | one table entry per 64 window bytes
        movea.l 0xa0a(%a5),%a0
        bsr.w   at_C13C02
at_C13BBA:
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0
        movea.l 0xa0a(%a5),%a0
        adda.l  %d0,%a0
        bsr.w   at_C13C02
at_C13BCA:
        movea.l 0xa0a(%a5),%a0
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        move.w  %d7,%d6
        bsr.w   at_C13BF4
at_C13BDE:
        andi.w  #0xff,%d0
        move.w  %d0,0x1a(%a6)
        moveq   #0,%d0
        move.w  %d7,%d6
        .word   0x6108                          | bsr.s sys_card_format_sum_word
at_C13BEC:
        move.w  %d0,0x1c(%a6)
        rts
|@ decode C13BEA "BSR.S $C13BF4"
|@ chosen C13B9E 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13BBA 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13BCE 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13BDE 14 : the sum's store after ANDI.W #$FF,D0 (no effect: D0's upper bytes are 0) with a short call; a word call with another two-byte filler is as long

        .section .at_C13BF4,"ax"
at_C13BF4:                                      | sys_card_format_sum_word
        move.w  (%a0)+,%d1
        add.b   %d1,%d0
        lsr.w   #8,%d1
        add.b   %d1,%d0
        dbf     %d6,at_C13BF4
        rts
at_C13C02:                                      | sys_card_format_fat_word
        movem.l %a0,-(%a7)
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        clr.w   %d0                             | the words' zero: D0's upper word is kept
at_C13C10:
        move.w  %d0,(%a0)+
        dbf     %d7,at_C13C10
        movem.l (%a7)+,%a0
        move.w  #0x202,%d0                      | two entries per word
        move.w  %d6,%d5
        cmpi.w  #1,%d5
        bne.s   at_C13C2A
        clr.b   %d0                             | a single entry: $0200
        moveq   #2,%d5
at_C13C2A:
        move.w  %d0,(%a0)+
        subq.w  #2,%d5
        bgt.s   at_C13C2A                       | an odd count still ends
        rts
|@ chosen C13C0E 2 : CLR.W D0 for the zero words; MOVEQ #0 or CLR.L would be as long and as fast
|@ chosen C13C20 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C13C2E 2 : the marking loop ends at zero or below (BGT), so that an odd count or 0 still ends

| Mirrored mode: one card word per four window bytes.
at_C13C32:
        .word   0x6100, (0xc14d30-0xc13c34)&0xffff      | bsr.w sys_card_geometry_lane
at_C13C36:
        movea.l %a6,%a0
        moveq   #0,%d0
        moveq   #4,%d7
at_C13C3C:
        move.l  %d0,(%a0)+                      | $00-$13 cleared
        dbf     %d7,at_C13C3C
        move.w  #1,0xc(%a6)                     | $0C: mirrored mode
        move.w  0xa16(%a5),(%a0)                | $14: capacity
        addq.l  #4,%a0
        moveq   #0,%d1
        .word   0x123a, (0xc11001-0xc13c52)&0xffff      | the system ROM byte at $C11001
        move.w  %d1,(%a0)                       | $18
        addq.l  #4,%a0
        move.w  %d0,(%a0)                       | $1C: checksums, written last
        addq.l  #4,%a0
        move.w  #0x2020,%d0
        moveq   #7,%d7
at_C13C62:
        move.w  %d0,(%a0)                       | $20, $24 ... $3C: a label of spaces
        addq.l  #4,%a0
        dbf     %d7,at_C13C62
        .word   0x43fa, 0xc144e8-0xc13c6c       | lea the identification bytes (PC),a1
        moveq   #7,%d7
at_C13C70:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)                       | $40, $44 ... $5C, high byte $20
        addq.l  #4,%a0
        dbf     %d7,at_C13C70
        move.b  0xc00401.l,%d0                  | sys_rom_region
        move.w  %d0,(%a0)                       | $60
        movea.l 0xa04(%a5),%a0
        move.w  0xa08(%a5),%d7
        move.w  #0xff00,%d0
at_C13C8E:
        move.w  %d0,(%a0)
        addq.l  #8,%a0
        dbf     %d7,at_C13C8E
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.l  0xa10(%a5),%d6
        sub.l   %a6,%d6
        lsr.w   #6,%d6                          | two entries per 128-byte block
        movea.l 0xa0a(%a5),%a0
        bsr.w   at_C13CFE
at_C13CAC:
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0
        movea.l 0xa0a(%a5),%a0
        adda.l  %d0,%a0
        bsr.w   at_C13CFE
at_C13CBC:
        movea.l 0xa0a(%a5),%a0
        moveq   #0,%d0
at_C13CC2:
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        move.w  %d7,%d6
        bsr.w   at_C13CEE
at_C13CD0:
        andi.w  #0xff,%d0
        lsl.w   #8,%d0
        move.w  %d0,0x1c(%a6)                   | copy 1's checksum in the high byte
        moveq   #0,%d0
        move.w  %d7,%d6
        .word   0x610e                          | bsr.s sys_card_format_sum_mirror
at_C13CE0:
        move.w  0x1c(%a6),%d1
        move.b  %d0,%d1                         | copy 2's in the low byte
        move.w  %d1,0x1c(%a6)
        rts
|@ decode C13C32 "BSR.W $C14D30"
|@ decode C13C50 "MOVE.B -$2C51(PC),D1"
|@ decode C13C6A "LEA $87C(PC),A1"
|@ decode C13CDE "BSR.S $C13CEE"
|@ chosen C13C38 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13C4C 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13C4E 2 : MOVEQ #0 rather than CLR.L for D1
|@ chosen C13C56 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13C5A 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13C64 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13C74 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13C90 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13CAC 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13CC0 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C13CD0 16 : the copy-1 sum shifted into the high byte after ANDI.W #$FF,D0 (no effect) with a short call; a word call with another two-byte filler is as long

        .section .at_C13CEE,"ax"
at_C13CEE:                                      | sys_card_format_sum_mirror
        move.w  (%a0),%d1
        addq.l  #4,%a0
        add.b   %d1,%d0
        lsr.w   #8,%d1
        add.b   %d1,%d0
        dbf     %d6,at_C13CEE
        rts
at_C13CFE:                                      | sys_card_format_fat_mirror
        movem.l %a0,-(%a7)
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        clr.w   %d0                             | the words' zero: D0's upper word is kept
at_C13D0C:
        move.w  %d0,(%a0)
        addq.l  #4,%a0
        dbf     %d7,at_C13D0C
        movem.l (%a7)+,%a0
        move.w  #0x202,%d0
        move.w  %d6,%d5
        cmpi.w  #1,%d5
        bne.s   at_C13D28
        clr.b   %d0
        moveq   #2,%d5
at_C13D28:
        move.w  %d0,(%a0)
        addq.l  #4,%a0
        subq.w  #2,%d5
        bgt.s   at_C13D28
        rts
|@ chosen C13CF0 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13D0A 2 : CLR.W D0 for the zero words, as in the word-mode writer; MOVEQ #0 or CLR.L would be as long and as fast
|@ chosen C13D0E 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13D1E 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C13D2A 2 : ADDQ.L rather than ADDQ.W into A0 (same length, time and effect)
|@ chosen C13D2E 2 : the marking loop ends at zero or below (BGT), so that an odd count or 0 still ends
|@ chosen C13A88 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13A9E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13AA4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13B1E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13B2E 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13B42 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13BB6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13BC6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13BDA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13C32 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13CA8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13CB8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C13CCC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C13A7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C13A82 1 ignored : the unused high byte of the byte immediate word

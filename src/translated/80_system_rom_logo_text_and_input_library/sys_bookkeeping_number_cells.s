| The number cells of a bookkeeping row: the three counts of the row's record as seven-character
| right-aligned decimal fields, or the third replaced by the average time per count as minutes
| and seconds; the unsigned 32-bit division and the digit writer they share.
| In: A0 the list write pointer (advanced past the record), A2 the row's record (counts at +4,
| +8, +12), D5.w the text address of the row's column 0. Changed: D0, D1, D3, D4.

        .section .at_C1AD2A,"ax"
at_C1AD2A:                                      | sys_bookkeeping_count1_cell: column 12
        move.w  #0x0180,%d0
        move.l  4(%a2),%d4
        bra.w   at_C1AD4A
at_C1AD36:                                      | sys_bookkeeping_count2_cell: column 20
        move.w  #0x0280,%d0
        move.l  8(%a2),%d4
        bra.w   at_C1AD4A
at_C1AD42:                                      | sys_bookkeeping_count3_cell: column 28
        move.w  #0x0380,%d0
        move.l  12(%a2),%d4
at_C1AD4A:
        move.w  #3,(%a0)+                       | command 3: set the text address
        add.w   %d5,%d0
        move.w  %d0,(%a0)+
        move.w  #0x0108,(%a0)+                  | command 8: text in attribute $01
        cmpi.l  #9999999,%d4                    | seven digits at most: the first quotient stays a digit
        bcs.s   1f
        move.l  #9999999,%d4
1:      move.b  #0x20,%d1                       | leading zeros show as blanks
        move.l  #1000000,%d3
        bsr.w   at_C1AE82
at_C1AD72:
        bsr.w   at_C1AE9E
at_C1AD76:
        move.l  #100000,%d3
        bsr.w   at_C1AE82
at_C1AD80:
        bsr.w   at_C1AE9E
at_C1AD84:
        move.l  #10000,%d3
        bsr.w   at_C1AE82
at_C1AD8E:
        bsr.w   at_C1AE9E
at_C1AD92:
        move.l  #1000,%d3
        bsr.w   at_C1AE82
at_C1AD9C:
        bsr.w   at_C1AE9E
at_C1ADA0:
        moveq   #100,%d3
        bsr.w   at_C1AE82
at_C1ADA6:
        bsr.w   at_C1AE9E
at_C1ADAA:
        moveq   #10,%d3
        bsr.w   at_C1AE82
at_C1ADB0:
        bsr.w   at_C1AE9E
at_C1ADB4:
        ori.b   #0x30,%d4                       | the units are always a digit
        move.b  %d4,(%a0)+
        move.b  #0xff,(%a0)+                    | end of text: seven characters and $FF, no fill
        rts
|@ decode C1AD32 "BRA.W $C1AD4A"
|@ decode C1AD3E "BRA.W $C1AD4A"
|@ decode C1AD56 "CMPI.L #$98967F,D4"
|@ decode C1AD5E "MOVE.L #$98967F,D4"
|@ decode C1AD6E "BSR.W $C1AE82"
|@ decode C1AD72 "BSR.W $C1AE9E"
|@ decode C1ADAC "BSR.W $C1AE82"
|@ decode C1ADB0 "BSR.W $C1AE9E"
|@ chosen C1ADB4 2 : ORI.B rather than OR.B # of the same length (8 cycles against 10; no count is stated for it)

at_C1ADC0:                                      | sys_bookkeeping_time_cell: third count / first count
        move.w  #0x0380,%d0                     | column 28
        move.l  12(%a2),%d4
        move.w  #3,(%a0)+
        add.w   %d5,%d0
        move.w  %d0,(%a0)+
        move.w  #0x0108,(%a0)+
        move.l  4(%a2),%d3                      | no counts: 0:00, no division
        bne.s   1f
        moveq   #0,%d0
        clr.l   -(%a7)                          | the seconds
        bra.s   2f
1:      bsr.w   at_C1AE82                       | D0 := seconds per count
at_C1ADE4:
        cmpi.l  #59940,%d0                      | 999 minutes at most
        bcs.s   1f
        move.l  #59940,%d0
1:      move.l  %d0,%d4
        moveq   #60,%d3
        bsr.w   at_C1AE82                       | D0 := minutes, D4 := seconds
at_C1ADFA:
        move.l  %d4,-(%a7)                      | the seconds, for the second record
2:      move.b  #0x20,%d1                       | leading zeros of the minutes show as blanks
        move.l  %d0,%d4
        moveq   #100,%d3
        bsr.w   at_C1AE82
at_C1AE08:
        bsr.w   at_C1AE9E
at_C1AE0C:
        moveq   #10,%d3
        bsr.w   at_C1AE82
at_C1AE12:
        bsr.w   at_C1AE9E
at_C1AE16:
        ori.b   #0x30,%d4                       | the units of the minutes
        move.b  %d4,(%a0)+
        move.b  #0xff,(%a0)+
        move.w  %d5,%d0
        addi.w  #0x3e0,%d0                      | column 31
        move.w  #3,(%a0)+
        move.w  %d0,(%a0)+
        move.w  #0x0108,(%a0)+
        move.b  #0x3a,(%a0)+                    | ":"
        move.l  (%a7)+,%d4
        moveq   #10,%d3
        bsr.w   at_C1AE82
at_C1AE3C:
        ori.b   #0x30,%d0                       | the seconds: always two digits
        move.b  %d0,(%a0)+
        ori.b   #0x30,%d4
        move.b  %d4,(%a0)+
        move.b  #0xff,(%a0)+
        rts
| $C1AE4E-$C1AE4F: a word after the return that nothing executes; left unplaced.
|@ decode C1ADD4 "MOVE.L $4(A2),D3"
|@ decode C1ADDA "MOVEQ #0,D0"
|@ decode C1ADE0 "BSR.W $C1AE82"
|@ decode C1ADE4 "CMPI.L #$EA24,D0"
|@ decode C1ADEC "MOVE.L #$EA24,D0"
|@ decode C1ADFA "MOVE.L D4,-(A7)"
|@ decode C1AE38 "BSR.W $C1AE82"
|@ chosen C1ADDC 2 : the zero seconds pushed by CLR.L -(A7) (MOVE.L D0,-(A7) pushes the same 0)
|@ chosen C1AE16 2 : ORI.B rather than OR.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1AE22 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1AE3C 2 : ORI.B rather than OR.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1AE42 2 : ORI.B rather than OR.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1AE48 6 : the end byte by MOVE.B #$FF and the RTS (with ST.B the unrun room after the RTS would be four bytes)

        .section .at_C1AE82,"ax"
at_C1AE82:                                      | sys_divide_u32: D4 / D3 -> D0 quotient, D4 remainder
        move.l  %d7,-(%a7)
        moveq   #0,%d0
        moveq   #31,%d7
at_C1AE88:
        lsl.l   #1,%d4                          | the dividend's top bit into the remainder
        roxl.l  #1,%d0
        cmp.l   %d3,%d0
        bcs.s   1f
        sub.l   %d3,%d0
        addq.b  #1,%d4                          | a quotient bit
1:      dbra    %d7,at_C1AE88
        exg     %d0,%d4
        move.l  (%a7)+,%d7
        rts
|@ decode C1AE88 "LSL.L #1,D4"
|@ decode C1AE8A "ROXL.L #1,D0"
|@ decode C1AE94 "DBF D7,$C1AE88"
|@ decode C1AE98 "EXG D0,D4"
|@ chosen C1AE84 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C1AE92 2 : the quotient bit as ADDQ.B #1 into the cleared bit (ADDQ.W or ADDQ.L is as long)

at_C1AE9E:                                      | sys_put_digit: D0.b the digit, D1.b the fill
        tst.b   %d0
        beq.s   1f
        move.b  #0x30,%d1                       | from the first non-zero digit on, zeros are "0"
1:      or.b    %d1,%d0
        move.b  %d0,(%a0)+
        rts
|@ decode C1AEA2 "MOVE.B #$30,D1"

| $C1AEAC: the detail screens' records (system-ROM data).
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1ADB6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1ADBC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AE18 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AE1E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AE32 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AE3E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AE44 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1AEA4 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C1AD56 2 : CMPI.L rather than CMP.L #imm (same length and time, 14 cycles)
|@ chosen C1ADE4 2 : CMPI.L rather than CMP.L #imm (same length and time, 14 cycles)
|@ chosen C1AE89 1 : LSL.L rather than ASL.L (same length and time; V is written again before anything reads it)

| The calendar chip's serial protocol: a read of the date and time into calendar_time, a write
| of it after the date check, and the primitives that drive the chip's data, clock and strobe
| lines through CALENDAR_CONTROL and read its data output at bit 7 of COIN_CALENDAR_STATUS.
| Every bit costs three control writes: data with clock low, data with clock high (the chip
| takes the bit on the rising clock), data with clock low again. Bits go bit 0 first.

        .section .at_C12C78,"ax"
        .set    sys_delay_b, at_C12C78 + (0xc184f4 - 0xc12c78)
        .set    sys_calendar_weekday, at_C12C78 + (0xc12ef8 - 0xc12c78)

at_C12C78:                                      | sys_read_calendar
        moveq   #3,%d0                          | command 3: the chip copies its time into the shift register
        bsr.w   at_C12D6C
at_C12C7E:
        bsr.w   sys_delay_b
at_C12C82:
        moveq   #1,%d0                          | command 1: shift mode
        bsr.w   at_C12D6C
at_C12C88:
        lea     0x10fdd2.l,%a0                  | calendar_time
        bsr.w   at_C12CD8
at_C12C92:
        move.b  %d0,6(%a0)                      | seconds
        bsr.w   at_C12CD8
at_C12C9A:
        move.b  %d0,5(%a0)                      | minutes
        bsr.w   at_C12CD8
at_C12CA2:
        move.b  %d0,4(%a0)                      | hours
        bsr.w   at_C12CD8
at_C12CAA:
        move.b  %d0,2(%a0)                      | day
        bsr.w   at_C12CD8
at_C12CB2:
        move.b  %d0,%d1                         | weekday in the low nibble
        andi.b  #0x0f,%d1
        move.b  %d1,3(%a0)
        lsr.b   #4,%d0                          | month in binary in the high nibble
        cmpi.b  #10,%d0
        bcs.s   at_C12CC6
        addq.b  #6,%d0                          | 10-12 become BCD $10-$12
at_C12CC6:
        move.b  %d0,1(%a0)
        bsr.w   at_C12CD8
at_C12CCE:
        move.b  %d0,(%a0)                       | year
        moveq   #3,%d7                          | four bits more end the frame; they are dropped
        bsr.w   at_C12CDA
at_C12CD6:
        rts
|@ decode C12C7E "BSR.W $C184F4"
|@ chosen C12C88 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12CB2 24 : the weekday and month split: MOVE.B and ANDI.B for D1, LSR.B, CMPI.B with BCS.S over ADDQ.B #6 (MOVEQ #$F with AND.B, ADDI.B #6, a word branch or CMP.B # trade bytes within the room to the call at $C12CCA)
|@ chosen C12CE4 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12CF2 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12CFC 6 : the rejection's exit: TST.B D7 with BEQ.S over an RTS (TST.B D7 with BNE.W to the final RTS is as long up to $C12D02)
|@ chosen C12D4C 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12D54 2 : ORI.B #2 rather than OR.B # (same length and time)
|@ chosen C12D5C 4 : EORI.B #2 against BCHG #1,D1 (same length; EOR has no immediate-source form)
|@ chosen C12D70 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12D78 2 : ORI.B #2 rather than OR.B # (same length and time)
|@ chosen C12D80 4 : EORI.B #2 against BCHG #1,D1 (same length; EOR has no immediate-source form)
|@ chosen C12D96 2 : MOVEQ #0 rather than CLR.L D1 (same length and time)

at_C12CD8:                                      | sys_calendar_read_byte
        moveq   #7,%d7
at_C12CDA:
        move.b  0x320001.l,%d2                  | the chip's data output is bit 7
        bsr.w   at_C12D9E
at_C12CE4:
        andi.b  #0x80,%d2
        lsr.b   #1,%d0                          | the new bit enters at the top
        or.b    %d2,%d0
        dbra    %d7,at_C12CDA
        rts

at_C12CF2:                                      | sys_write_calendar
        lea     0x10f300.l,%a5
        bsr.w   sys_calendar_weekday
at_C12CFC:
        tst.b   %d7
        beq.s   at_C12D02
        rts                                     | a day the month does not have: nothing is sent
at_C12D02:
        moveq   #1,%d0                          | command 1: shift mode
        bsr.w   at_C12D6C
at_C12D08:
        move.b  0xad8(%a5),%d0                  | seconds
        bsr.w   at_C12D48
at_C12D10:
        move.b  0xad7(%a5),%d0                  | minutes
        bsr.w   at_C12D48
at_C12D18:
        move.b  0xad6(%a5),%d0                  | hours
        bsr.w   at_C12D48
at_C12D20:
        move.b  0xad4(%a5),%d0                  | day
        bsr.w   at_C12D48
at_C12D28:
        move.b  0xa01(%a5),%d0                  | month x 16 + weekday from calendar_date_work
        bsr.w   at_C12D48
at_C12D30:
        move.b  0xad2(%a5),%d0                  | year
        bsr.w   at_C12D48
at_C12D38:
        moveq   #2,%d0                          | command 2: the chip takes the new time
        bsr.w   at_C12D6C
at_C12D3E:
        moveq   #0,%d0                          | command 0: idle
        bsr.w   at_C12D6C
at_C12D44:
        moveq   #0,%d7
        rts
|@ decode C12CF8 "BSR.W $C12EF8"

at_C12D48:                                      | sys_calendar_send_byte
        moveq   #7,%d7
at_C12D4A:
        move.b  %d0,%d1                         | data bit, clock low
        andi.b  #1,%d1
        bsr.w   at_C12DB0
at_C12D54:
        ori.b   #2,%d1                          | clock high: the chip takes the bit
        bsr.w   at_C12DB0
at_C12D5C:
        eori.b  #2,%d1                          | clock low
        bsr.w   at_C12DB0
at_C12D64:
        lsr.b   #1,%d0
        dbra    %d7,at_C12D4A
        rts

at_C12D6C:                                      | sys_calendar_bit_io
        moveq   #3,%d7
at_C12D6E:
        move.b  %d0,%d1
        andi.b  #1,%d1
        bsr.w   at_C12DB0
at_C12D78:
        ori.b   #2,%d1
        bsr.w   at_C12DB0
at_C12D80:
        eori.b  #2,%d1
        bsr.w   at_C12DB0
at_C12D88:
        lsr.b   #1,%d0
        dbra    %d7,at_C12D6E
        move.b  #4,%d1                          | strobe: the chip executes the command
        bsr.w   at_C12DB0
at_C12D96:
        moveq   #0,%d1
        bsr.w   at_C12DB0
at_C12D9C:
        rts

at_C12D9E:                                      | sys_calendar_clock_pulse
        move.b  #2,%d1
        bsr.w   at_C12DB0
at_C12DA6:
        move.b  #0,%d1
        bsr.w   at_C12DB0
at_C12DAE:
        rts

at_C12DB0:                                      | sys_calendar_control_write
        move.b  %d1,0x380051.l
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C12CE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12D4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12D56 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12D72 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12D7A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12D90 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12DA0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12DA8 1 ignored : the unused high byte of the byte immediate word
| D1.b := 0 and the second call: MOVE.B #0 with BSR.W, or CLR.B with JSR absolute long (as long; no count is stated).
|@ chosen C12DA6 8 : D1.b := 0 by MOVE.B #0 with BSR.W, against CLR.B D1 with JSR absolute long, which fill the same room to $C12DAE (26 cycles against 24)
|@ chosen C12CB6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12CC0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12D5E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12D82 1 ignored : the unused high byte of the byte immediate word

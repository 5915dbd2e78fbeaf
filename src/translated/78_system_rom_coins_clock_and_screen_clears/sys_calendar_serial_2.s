| The second copy of the calendar routines, $140 higher: the same code with the control byte
| written to CALENDAR_CONTROL_2 and the data bit read from CALENDAR_STATUS_2, both in the
| cartridge's banked window. It shares sys_delay_b and sys_calendar_weekday with the first copy.

        .section .at_C12DB8,"ax"
        .set    sys_delay_b, at_C12DB8 + (0xc184f4 - 0xc12db8)
        .set    sys_calendar_weekday, at_C12DB8 + (0xc12ef8 - 0xc12db8)

at_C12DB8:                                      | sys_read_calendar_2
        moveq   #3,%d0                          | command 3: the chip copies its time into the shift register
        bsr.w   at_C12EAC
at_C12DBE:
        bsr.w   sys_delay_b
at_C12DC2:
        moveq   #1,%d0                          | command 1: shift mode
        bsr.w   at_C12EAC
at_C12DC8:
        lea     0x10fdd2.l,%a0                  | calendar_time
        bsr.w   at_C12E18
at_C12DD2:
        move.b  %d0,6(%a0)                      | seconds
        bsr.w   at_C12E18
at_C12DDA:
        move.b  %d0,5(%a0)                      | minutes
        bsr.w   at_C12E18
at_C12DE2:
        move.b  %d0,4(%a0)                      | hours
        bsr.w   at_C12E18
at_C12DEA:
        move.b  %d0,2(%a0)                      | day
        bsr.w   at_C12E18
at_C12DF2:
        move.b  %d0,%d1                         | weekday in the low nibble
        andi.b  #0x0f,%d1
        move.b  %d1,3(%a0)
        lsr.b   #4,%d0                          | month in binary in the high nibble
        cmpi.b  #10,%d0
        bcs.s   at_C12E06
        addq.b  #6,%d0                          | 10-12 become BCD $10-$12
at_C12E06:
        move.b  %d0,1(%a0)
        bsr.w   at_C12E18
at_C12E0E:
        move.b  %d0,(%a0)                       | year
        moveq   #3,%d7                          | four bits more end the frame; they are dropped
        bsr.w   at_C12E1A
at_C12E16:
        rts
|@ decode C12DBE "BSR.W $C184F4"
|@ chosen C12DC8 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12DF2 24 : the weekday and month split: MOVE.B and ANDI.B for D1, LSR.B, CMPI.B with BCS.S over ADDQ.B #6 (MOVEQ #$F with AND.B, ADDI.B #6, a word branch or CMP.B # trade bytes within the room to the call at $C12E0A)
|@ chosen C12E24 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12E32 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12E3C 6 : the rejection's exit: TST.B D7 with BEQ.S over an RTS (TST.B D7 with BNE.W to the final RTS is as long up to $C12E42)
|@ chosen C12E8C 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12E94 2 : ORI.B #2 rather than OR.B # (same length and time)
|@ chosen C12E9C 4 : EORI.B #2 against BCHG #1,D1 (same length; EOR has no immediate-source form)
|@ chosen C12EB0 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12EB8 2 : ORI.B #2 rather than OR.B # (same length and time)
|@ chosen C12EC0 4 : EORI.B #2 against BCHG #1,D1 (same length; EOR has no immediate-source form)
|@ chosen C12ED6 2 : MOVEQ #0 rather than CLR.L D1 (same length and time)

at_C12E18:                                      | sys_calendar_read_byte_2
        moveq   #7,%d7
at_C12E1A:
        move.b  0x220001.l,%d2                  | the chip's data output is bit 7
        bsr.w   at_C12EDE
at_C12E24:
        andi.b  #0x80,%d2
        lsr.b   #1,%d0                          | the new bit enters at the top
        or.b    %d2,%d0
        dbra    %d7,at_C12E1A
        rts

at_C12E32:                                      | sys_write_calendar_2
        lea     0x10f300.l,%a5
        bsr.w   sys_calendar_weekday
at_C12E3C:
        tst.b   %d7
        beq.s   at_C12E42
        rts                                     | a day the month does not have: nothing is sent
at_C12E42:
        moveq   #1,%d0                          | command 1: shift mode
        bsr.w   at_C12EAC
at_C12E48:
        move.b  0xad8(%a5),%d0                  | seconds
        bsr.w   at_C12E88
at_C12E50:
        move.b  0xad7(%a5),%d0                  | minutes
        bsr.w   at_C12E88
at_C12E58:
        move.b  0xad6(%a5),%d0                  | hours
        bsr.w   at_C12E88
at_C12E60:
        move.b  0xad4(%a5),%d0                  | day
        bsr.w   at_C12E88
at_C12E68:
        move.b  0xa01(%a5),%d0                  | month x 16 + weekday from calendar_date_work
        bsr.w   at_C12E88
at_C12E70:
        move.b  0xad2(%a5),%d0                  | year
        bsr.w   at_C12E88
at_C12E78:
        moveq   #2,%d0                          | command 2: the chip takes the new time
        bsr.w   at_C12EAC
at_C12E7E:
        moveq   #0,%d0                          | command 0: idle
        bsr.w   at_C12EAC
at_C12E84:
        moveq   #0,%d7
        rts
|@ decode C12E38 "BSR.W $C12EF8"

at_C12E88:                                      | sys_calendar_send_byte_2
        moveq   #7,%d7
at_C12E8A:
        move.b  %d0,%d1                         | data bit, clock low
        andi.b  #1,%d1
        bsr.w   at_C12EF0
at_C12E94:
        ori.b   #2,%d1                          | clock high: the chip takes the bit
        bsr.w   at_C12EF0
at_C12E9C:
        eori.b  #2,%d1                          | clock low
        bsr.w   at_C12EF0
at_C12EA4:
        lsr.b   #1,%d0
        dbra    %d7,at_C12E8A
        rts

at_C12EAC:                                      | sys_calendar_bit_io_2
        moveq   #3,%d7
at_C12EAE:
        move.b  %d0,%d1
        andi.b  #1,%d1
        bsr.w   at_C12EF0
at_C12EB8:
        ori.b   #2,%d1
        bsr.w   at_C12EF0
at_C12EC0:
        eori.b  #2,%d1
        bsr.w   at_C12EF0
at_C12EC8:
        lsr.b   #1,%d0
        dbra    %d7,at_C12EAE
        move.b  #4,%d1                          | strobe: the chip executes the command
        bsr.w   at_C12EF0
at_C12ED6:
        moveq   #0,%d1
        bsr.w   at_C12EF0
at_C12EDC:
        rts

at_C12EDE:                                      | sys_calendar_clock_pulse_2
        move.b  #2,%d1
        bsr.w   at_C12EF0
at_C12EE6:
        move.b  #0,%d1
        bsr.w   at_C12EF0
at_C12EEE:
        rts

at_C12EF0:                                      | sys_calendar_control_write_2
        move.b  %d1,0x280051.l
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C12E26 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12E8E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12E96 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12EB2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12EBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12ED0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12EE0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12EE8 1 ignored : the unused high byte of the byte immediate word
| D1.b := 0 and the second call: MOVE.B #0 with BSR.W, or CLR.B with JSR absolute long (as long; no count is stated).
|@ chosen C12EE6 8 : D1.b := 0 by MOVE.B #0 with BSR.W, against CLR.B D1 with JSR absolute long, which fill the same room to $C12EEE (26 cycles against 24)
|@ chosen C12DF6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12E00 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12E9E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12EC2 1 ignored : the unused high byte of the byte immediate word

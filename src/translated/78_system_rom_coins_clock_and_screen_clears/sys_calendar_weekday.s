| sys_calendar_weekday: checks the date in calendar_time (year, month, day in BCD) and builds
| calendar_date_work at $10FD00: the binary year, month * 16 + day of the week (the calendar
| chip's month and weekday byte) and the binary day. D7 = 1 rejects a day beyond its month's
| length (February's length from the two-digit year: divisible by 4 is a leap year); D7 = 0
| accepts. The weekday is (day of the year from 0 + calendar_year_weekdays[year]) mod 7.
| calendar_month_days ($C12FEC) holds the lengths of months 1-12, with the leap February at 0.

        .section .at_C12EF8,"ax"
        .set    sys_translate_byte, at_C12EF8 + (0xc131aa - 0xc12ef8)

at_C12EF8:                                      | sys_calendar_weekday
        lea     0xf2(%pc),%a1                   | calendar_month_days at $C12FEC
|@ decode C12EF8 "LEA $F2(PC),A1"
        move.b  0xad2(%a5),%d0                  | year, BCD
        bsr.w   sys_translate_byte
|@ decode C12F00 "BSR.W $C131AA"
at_C12F04:
        move.b  %d0,0xa00(%a5)                  | binary year
        move.w  %d0,%d1
        move.b  0xad3(%a5),%d0                  | month, BCD
        bsr.w   sys_translate_byte
|@ decode C12F0E "BSR.W $C131AA"
at_C12F12:
        move.w  %d0,%d2                         | month for the day count
        move.w  %d0,%d3                         | month for the day check
        lsl.b   #4,%d0
        move.b  %d0,0xa01(%a5)                  | month in the high nibble, weekday 0 for now
        cmpi.b  #2,%d3
        bne.s   at_C12F2C
        move.b  %d1,%d0
        andi.b  #3,%d0
        bne.s   at_C12F2C
        moveq   #0,%d3                          | February of a leap year: byte 0 of the table
at_C12F2C:
        move.b  0xad4(%a5),%d0                  | day, BCD
        bsr.w   sys_translate_byte
|@ decode C12F30 "BSR.W $C131AA"
at_C12F34:
        move.b  %d0,0xa02(%a5)                  | binary day
        moveq   #1,%d7                          | rejected unless the day fits its month
        cmp.b   0(%a1,%d3.w),%d0
        bhi.s   at_C12F82
        moveq   #0,%d6
        moveq   #0,%d7
        moveq   #1,%d5
        andi.b  #3,%d1
        bne.s   at_C12F4E
        moveq   #0,%d3                          | D3.b = 0 from here means a leap year
at_C12F4E:                                      | adds up the months before the given one
        cmp.b   %d2,%d5
        beq.s   at_C12F68
        move.b  0(%a1,%d5.w),%d6
        cmpi.b  #2,%d5
        bne.s   at_C12F62
        tst.b   %d3
        bne.s   at_C12F62
        moveq   #29,%d6
at_C12F62:
        add.w   %d6,%d7
        addq.b  #1,%d5
        bra.s   at_C12F4E
at_C12F68:
        add.w   %d0,%d7
        subq.w  #1,%d7                          | day of the year, counted from 0
        move.b  0xa00(%a5),%d0
        move.b  0x16(%pc,%d0.w),%d0             | calendar_year_weekdays at $C12F88
|@ decode C12F70 "MOVE.B $16(PC,D0.W),D0"
        add.w   %d0,%d7
        divu    #7,%d7
|@ decode C12F76 "DIVU #$7,D7"
at_C12F7A:
        swap    %d7                             | the remainder: day of the week 0-6
        add.b   %d7,0xa01(%a5)
        moveq   #0,%d7
at_C12F82:
        rts
|@ chosen C12F16 2 : LSL.B rather than ASL.B (same length and time); the return point $C12F34 fixes the other forms
|@ chosen C12F1C 2 : CMPI.B rather than CMP.B # (same length and time)
|@ chosen C12F24 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12F2A 2 : MOVEQ #0 rather than CLR.L D3 (same length and time)
|@ chosen C12F40 2 : MOVEQ #0 rather than CLR.L D6 (same length and time)
|@ chosen C12F42 2 : MOVEQ #0 rather than CLR.L D7 (same length and time)
|@ chosen C12F46 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C12F4C 2 : MOVEQ #0 rather than CLR.L D3 (same length and time)
|@ chosen C12F4E 2 : the loop test's operand order: CMP.B D2,D5 rather than CMP.B D5,D2 (the branch reads only Z)
|@ chosen C12F56 8 : the leap February's two tests: CMPI.B #2,D5 then TST.B D3 (the other order, or CMP.B #, is as long)
|@ chosen C12F7C 4 : the weekday is added through A5 like the other work bytes; the four bytes before the year table stay unplaced
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C12F1E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12F26 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12F48 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12F58 1 ignored : the unused high byte of the byte immediate word

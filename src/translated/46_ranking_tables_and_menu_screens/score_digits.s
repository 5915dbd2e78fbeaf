| format_score_digits: the score in D7 (eight BCD digits) as eight characters in
| score_digit_buffer ($108814, A5 = $108000), most significant first. Leading zeros take the
| character of score_blank_chars ($02CC6A, entry 0 only); from the first non-zero digit on, and
| always for the last digit, the characters come from score_digit_chars ($02CC74). Returns
| A0 = the buffer, A1 past it, D6.w = $FFFF, D7.w = the last digit, D1.b its character.

        .section .at_02CC34,"ax"
at_02CC34:                                      | format_score_digits
        lea     0x2cc6a-0x2cc36(%pc),%a0        | score_blank_chars
at_02CC38:
        lea     0x814(%a5),%a1                  | score_digit_buffer
        moveq   #6,%d6                          | digits 1-7 here, digit 8 below
at_02CC3E:
        rol.l   #4,%d7                          | the next digit to the bottom
        move.l  %d7,%d0
at_02CC42:
        andi.w  #0xf,%d0
        beq.s   at_02CC4E
        lea     0x2cc74.l,%a0                   | score_digit_chars from the first non-zero digit on
at_02CC4E:
        move.b  (0,%a0,%d0.w),%d1
        move.b  %d1,(%a1)+
        dbf     %d6,at_02CC3E
        rol.l   #4,%d7                          | the last digit, always a digit
        andi.w  #0xf,%d7
        move.b  0x2cc74-0x2cc60(%pc,%d7.w),%d1
        move.b  %d1,(%a1)+
        lea     0x814(%a5),%a0
        rts

|@ words 02CC34 41FA 0034 43ED 0814 7C06 E99F 2007 0240 000F 6706 41F9 0002 CC74 1230 0000 12C1
|@ words 02CC54 51CE FFE8 E99F 0247 000F 123B 7014 12C1 41ED 0814 4E75
|@ path 02CC34 to 02CC3E = 20 3
|@ path 02CC3E t to 02CC4E = 38 4
|@ path 02CC3E n to 02CC4E = 48 5
|@ cycles 02CC4E 14
|@ cycles 02CC52 8
|@ path 02CC54 t to 02CC3E = 10 1
|@ path 02CC54 x to 02CC62 = 52 4
|@ cycles 02CC62 8
|@ path 02CC64 to exit = 24 2
|@ chosen 02CC48 2 : the digit table's address loaded by LEA (against MOVEA.L #, of the same length and time)

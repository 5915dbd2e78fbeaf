| Decimal and hexadecimal number output: the two digit formatters, which write one character a
| nibble of D7 into digit_buffer, the most significant first (the second blanks leading zeros),
| the three writers that format a number and hand the buffer to font writer A or B, and the
| counter display, which appends an eight-tile record of its own with leading zeros blanked.

        .section .at_0018C4,"ax"
at_0018C4:                                      | queue_number_font_b: D1 = digits
        move.w  %d1,%d2
|@ words 0018C4 3401
|@ cycles 0018C4 4
        subq.w  #1,%d2
|@ words 0018C6 5342
|@ cycles 0018C6 4
at_0018C8:
        bsr.w   at_0019A2                       | format_digits
|@ words 0018C8 6100 00D8
|@ cycles 0018C8 18
at_0018CC:
        lea     -0x293a(%a5),%a0                | digit_buffer
|@ words 0018CC 41ED D6C6
|@ cycles 0018CC 8
at_0018D0:
        add.w   %d1,%d1                         | two tile columns a character
|@ words 0018D0 D241
|@ cycles 0018D0 4
        subq.w  #1,%d1
|@ words 0018D2 5341
|@ cycles 0018D2 4
        moveq   #1,%d2                          | two tile rows
|@ words 0018D4 7401
|@ cycles 0018D4 4
at_0018D6:
        bsr.w   0x174e                          | queue_text_font_b
|@ words 0018D6 6100 FE76
|@ cycles 0018D6 18
at_0018DA:
        rts
|@ words 0018DA 4E75
|@ cycles 0018DA 16
|@ path 0018C4 to exit = 26 3
|@ path 0018CC to exit = 38 5
|@ path 0018D0 to exit = 30 4

at_0018DC:                                      | queue_number_font_a: D1 = digits - 1
        move.w  %d1,%d2
|@ words 0018DC 3401
|@ cycles 0018DC 4
        bsr.w   at_0019A2                       | format_digits
|@ words 0018DE 6100 00C2
|@ cycles 0018DE 18
at_0018E2:
        lea     -0x293a(%a5),%a0                | digit_buffer
|@ words 0018E2 41ED D6C6
|@ cycles 0018E2 8
        moveq   #1,%d2
|@ words 0018E6 7401
|@ cycles 0018E6 4
        bsr.w   0x16e4                          | queue_text_font_a
|@ words 0018E8 6100 FDFA
|@ cycles 0018E8 18
at_0018EC:
        rts
|@ words 0018EC 4E75
|@ cycles 0018EC 16
|@ path 0018DC to exit = 22 2
|@ path 0018E2 to exit = 30 3

at_0018EE:                                      | queue_counter_display
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 0018EE 43ED C1DC
|@ cycles 0018EE 8
at_0018F2:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset
|@ words 0018F2 D2ED C1DA
|@ cycles 0018F2 16
        addq.w  #6,-0x3e26(%a5)
|@ words 0018F6 5C6D C1DA
|@ cycles 0018F6 16
at_0018FA:
        move.w  %d3,(%a1)+
|@ words 0018FA 32C3
|@ cycles 0018FA 8
at_0018FC:
        move.w  #7,(%a1)+                       | eight tiles wide
|@ words 0018FC 32FC 0007
|@ cycles 0018FC 12
at_001900:
        move.w  #0,(%a1)+                       | one row
|@ words 001900 32FC 0000
|@ cycles 001900 12
|@ inside 001902 001900
|@ decode 001902 "ORI.B #$6,D0" 8
at_001904:
        moveq   #6,%d1                          | seven passes before the last nibble
|@ words 001904 7206
|@ cycles 001904 4
at_001906:                                      | zero phase
        rol.l   #4,%d7
|@ words 001906 E99F
|@ cycles 001906 16
        move.w  %d7,%d2
|@ words 001908 3407
|@ cycles 001908 4
        andi.w  #0x000f,%d2
|@ words 00190A 0242 000F
|@ cycles 00190A 8
        bne.w   at_00195E                       | the first digit that is not 0
|@ words 00190E 6600 004E
|@ cycles 00190E 10 t
|@ cycles 00190E 12 n
        move.b  (at_001936-.-2,%pc,%d2.w),%d0   | counter_blank_tiles[0]
|@ words 001912 103B 2022
|@ cycles 001912 14
        move.w  %d0,(%a1)+
|@ words 001916 32C0
|@ cycles 001916 8
        addq.w  #2,-0x3e26(%a5)
|@ words 001918 546D C1DA
|@ cycles 001918 16
        dbf     %d1,at_001906
|@ words 00191C 51C9 FFE8
|@ cycles 00191C 10 t
|@ cycles 00191C 14 x
        rol.l   #4,%d7                          | the last nibble
|@ words 001920 E99F
|@ cycles 001920 16
        andi.w  #0x000f,%d7
|@ words 001922 0247 000F
|@ cycles 001922 8
        move.b  (at_001936+16-.-2,%pc,%d7.w),%d0 | counter_digit_tiles
|@ words 001926 103B 701E
|@ cycles 001926 14
|@ inside 001928 001926
|@ decode 001928 "MOVEQ #30,D0" 4
at_00192A:
        move.w  %d0,(%a1)+
|@ words 00192A 32C0
|@ cycles 00192A 8
        addq.w  #2,-0x3e26(%a5)
|@ words 00192C 546D C1DA
|@ cycles 00192C 16
at_001930:
        move.w  #0xffff,(%a1)                   | terminator; A1 stays on it
|@ words 001930 32BC FFFF
|@ cycles 001930 12
        rts
|@ words 001934 4E75
|@ cycles 001934 16
at_001936:                                      | counter_blank_tiles, then counter_digit_tiles at $001946
        .section .at_001956,"ax"
at_001956:                                      | digit phase loop head
        rol.l   #4,%d7
|@ words 001956 E99F
|@ cycles 001956 16
        move.w  %d7,%d2
|@ words 001958 3407
|@ cycles 001958 4
        andi.w  #0x000f,%d2
|@ words 00195A 0242 000F
|@ cycles 00195A 8
at_00195E:
        move.b  (at_001956-16-.-2,%pc,%d2.w),%d0 | counter_digit_tiles at $001946
|@ words 00195E 103B 20E6
|@ cycles 00195E 14
at_001962:
        move.w  %d0,(%a1)+
|@ words 001962 32C0
|@ cycles 001962 8
        addq.w  #2,-0x3e26(%a5)
|@ words 001964 546D C1DA
|@ cycles 001964 16
        dbf     %d1,at_001956
|@ words 001968 51C9 FFEC
|@ cycles 001968 10 t
|@ cycles 001968 14 x
at_00196C:
        rol.l   #4,%d7                          | the last nibble, second copy
|@ words 00196C E99F
|@ cycles 00196C 16
        andi.w  #0x000f,%d7
|@ words 00196E 0247 000F
|@ cycles 00196E 8
        move.b  (at_001956-16-.-2,%pc,%d7.w),%d0
|@ words 001972 103B 70D2
|@ cycles 001972 14
        move.w  %d0,(%a1)+
|@ words 001976 32C0
|@ cycles 001976 8
        addq.w  #2,-0x3e26(%a5)
|@ words 001978 546D C1DA
|@ cycles 001978 16
at_00197C:
        move.w  #0xffff,(%a1)
|@ words 00197C 32BC FFFF
|@ cycles 00197C 12
        rts
|@ words 001980 4E75
|@ cycles 001980 16
| Whole counter displays: all eight nibbles 0, and the nibbles 0, 0, 0, 1, 0, 0, 0, 5.
|@ path 0018EE n t n t n t n t n t n t n x to exit = 786 70
|@ path 0018EE n t n t n t t t t t x to exit = 748 67
|@ path 00196C to exit = 90 7

        .section .at_00198A,"ax"
at_00198A:                                      | two rows through font writer B
        moveq   #1,%d2
|@ words 00198A 7401
|@ cycles 00198A 4
        bsr.w   0x174e                          | queue_text_font_b
|@ words 00198C 6100 FDC0
|@ cycles 00198C 18
at_001990:
        rts
|@ words 001990 4E75
|@ cycles 001990 16
|@ path 00198A to exit = 22 2

at_001992:                                      | queue_number_blanked_font_a: D1 = digits - 1
        bsr.w   at_0019BA                       | format_digits_blanked
|@ words 001992 6100 0026
|@ cycles 001992 18
at_001996:
        lea     -0x293a(%a5),%a0                | digit_buffer
|@ words 001996 41ED D6C6
|@ cycles 001996 8
|@ inside 001998 001996
|@ decode 001998 "ADDA.W D6,A3" 8
        moveq   #1,%d2
|@ words 00199A 7401
|@ cycles 00199A 4
        bsr.w   0x16e4                          | queue_text_font_a
|@ words 00199C 6100 FD46
|@ cycles 00199C 18
at_0019A0:
        rts
|@ words 0019A0 4E75
|@ cycles 0019A0 16
|@ path 001996 to exit = 30 3
|@ path 001998 to exit = 30 3

at_0019A2:                                      | format_digits: D2 = digits - 1
        lea     -0x2939(%a5),%a0                | one place behind the last character
|@ words 0019A2 41ED D6C7
|@ cycles 0019A2 8
|@ inside 0019A4 0019A2
|@ decode 0019A4 "ADDA.W D7,A3" 8
        adda.w  %d2,%a0
|@ words 0019A6 D0C2
|@ cycles 0019A6 8
at_0019A8:                                      | loop head, a character a pass
        move.w  %d7,%d6
|@ words 0019A8 3C07
|@ cycles 0019A8 4
at_0019AA:
        lsr.l   #4,%d7
|@ words 0019AA E88F
|@ cycles 0019AA 16
        andi.w  #0x000f,%d6
|@ words 0019AC 0246 000F
|@ cycles 0019AC 8
        move.b  (at_0019F0-.-2,%pc,%d6.w),-(%a0) | digit_chars, right to left
|@ words 0019B0 113B 603E
|@ cycles 0019B0 18
        dbf     %d2,at_0019A8
|@ words 0019B4 51CA FFF2
|@ cycles 0019B4 10 t
|@ cycles 0019B4 14 x
at_0019B8:
        rts
|@ words 0019B8 4E75
|@ cycles 0019B8 16
|@ path 0019A2 x to exit = 92 8
|@ path 0019A2 t x to exit = 148 13
|@ path 0019AA t to 0019A8 = 52 4
|@ path 0019A4 x to exit = 92 8

at_0019BA:                                      | format_digits_blanked: D1 = digits - 1
        move.w  %d1,%d2
|@ words 0019BA 3401
|@ cycles 0019BA 4
        lea     -0x2939(%a5),%a0
|@ words 0019BC 41ED D6C7
|@ cycles 0019BC 8
        adda.w  %d1,%a0
|@ words 0019C0 D0C1
|@ cycles 0019C0 8
at_0019C2:                                      | formatting loop head
        move.w  %d7,%d6
|@ words 0019C2 3C07
|@ cycles 0019C2 4
        lsr.l   #4,%d7
|@ words 0019C4 E88F
|@ cycles 0019C4 16
        andi.w  #0x000f,%d6
|@ words 0019C6 0246 000F
|@ cycles 0019C6 8
        move.b  (at_0019F0-.-2,%pc,%d6.w),-(%a0)
|@ words 0019CA 113B 6024
|@ cycles 0019CA 18
|@ inside 0019CC 0019CA
|@ decode 0019CC "BRA.S $0019F2"
        dbf     %d2,at_0019C2
|@ words 0019CE 51CA FFF2
|@ cycles 0019CE 10 t
|@ cycles 0019CE 14 x
        move.w  %d1,%d2
|@ words 0019D2 3401
|@ cycles 0019D2 4
        subq.w  #1,%d2
|@ words 0019D4 5342
|@ cycles 0019D4 4
        ble.w   at_0019EE                       | two digits or fewer: no blanking
|@ words 0019D6 6F00 0016
|@ cycles 0019D6 10 t
|@ cycles 0019D6 12 n
        lea     -0x293a(%a5),%a0                | the first character
|@ words 0019DA 41ED D6C6
|@ cycles 0019DA 8
at_0019DE:                                      | blanking loop head
        cmpi.b  #0x30,(%a0)                     | "0"
|@ words 0019DE 0C10 0030
|@ cycles 0019DE 12
        bne.w   at_0019EE
|@ words 0019E2 6600 000A
|@ cycles 0019E2 10 t
|@ cycles 0019E2 12 n
        move.b  #0x20,(%a0)+                    | a space
|@ words 0019E6 10FC 0020
|@ cycles 0019E6 12
        dbf     %d2,at_0019DE
|@ words 0019EA 51CA FFF2
|@ cycles 0019EA 10 t
|@ cycles 0019EA 14 x
at_0019EE:
        rts
|@ words 0019EE 4E75
|@ cycles 0019EE 16
at_0019F0:                                      | digit_chars: "0123456789ABCDEF"
        .section .at_0019F2,"ax"
| Entered at $0019CC, the extension word above branches into the characters, which run as code.
at_0019F2:
        .ascii  "23456789"
|@ decode 0019F2 "MOVE.W $35(A3,D3.W),D1" 14
|@ decode 0019F6 "MOVE.W $39(A7,D3.L),D3" 14
|@ path 0019CC to 0019FA = 38 3
        .ascii  "AB"                            | no 68000 instruction
|@ chosen 0019FA 2 : the characters after "9"; only that they are no instruction is known
|@ path 0019BA x t to exit = 114 12
|@ path 0019BA t x t to exit = 170 17
|@ path 0019BA t t x n t to exit = 258 25
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0019E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0019E8 1 ignored : the unused high byte of the byte immediate word

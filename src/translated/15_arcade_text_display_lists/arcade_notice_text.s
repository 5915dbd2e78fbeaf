| draw_arcade_notice_text, draw_count_line and put_digit_char: the notice with a two-digit BCD
| count on the bottom visible row of the text layer (row 29), drawn only in arcade mode. Each
| line is seven label characters and two digits, written through VRAM_DATA with a modulo of 32
| so that each word lands one column to the right. Region 1 draws two lines (from column 3 and
| from column 28), every other region one line from column 28. The three routines share their
| code: the region test runs on into draw_count_line, which runs on into put_digit_char.
| The digit and label tables follow the code at $00232A.

        .section .at_0022AA,"ax"
at_0022AA:                                      | draw_arcade_notice_text
        tst.b   0x10fd82.l                      | arcade_mode
|@ words 0022AA 4A39 0010 FD82
|@ cycles 0022AA 16
at_0022B0:
        beq.w   at_002328                       | not arcade mode: return at once
|@ words 0022B0 6700 0076
|@ chosen 0022B2 2 : the branch goes to the one RTS known here, put_digit_char's at $002328
|@ cycles 0022B0 10 t
|@ cycles 0022B0 12 n
at_0022B4:
        lea     0x3c0002.l,%a0                  | VRAM_DATA
|@ words 0022B4 41F9 003C 0002
|@ cycles 0022B4 12
at_0022BA:
        move.w  #0x0020,2(%a0)                  | VRAM_MODULO := 32, one column on
| Six bytes and 16 cycles leave only the displacement from A0 to reach $3C0004.
|@ words 0022BA 317C 0020 0002
|@ cycles 0022BA 16
at_0022C0:
        lea     0x10fe00.l,%a1                  | sys_count_bytes
|@ words 0022C0 43F9 0010 FE00
|@ cycles 0022C0 12
|@ inside 0022C2 0022C0
|@ decode 0022C2 "ORI.B #$00,(A0)" 16
at_0022C6:
        tst.w   0x10fe80.l                      | sys_count_override
|@ words 0022C6 4A79 0010 FE80
|@ cycles 0022C6 16
at_0022CC:
        bne.s   at_0022D4
|@ words 0022CC 6606
|@ cycles 0022CC 10 t
|@ cycles 0022CC 8 n
at_0022CE:
        lea     0xd00034.l,%a1                  | backup_credits
|@ words 0022CE 43F9 00D0 0034
|@ cycles 0022CE 12
at_0022D4:
        move.w  #0x0e00,%d1                     | character words $0E00 + code
|@ words 0022D4 323C 0E00
|@ cycles 0022D4 8
at_0022D8:
        move.w  #0x707d,-2(%a0)                 | VRAM_ADDRESS := column 3, row 29
|@ words 0022D8 317C 707D FFFE
|@ cycles 0022D8 16
at_0022DE:
        cmpi.b  #1,0x10fd83.l                   | region_code
|@ words 0022DE 0C39 0001 0010 FD83
|@ cycles 0022DE 20
at_0022E6:
        bne.s   at_0022EE                       | one line only
|@ words 0022E6 6606
|@ cycles 0022E6 10 t
|@ cycles 0022E6 8 n
at_0022E8:
        bsr.w   at_0022F4                       | the first byte's line from column 3
|@ words 0022E8 6100 000A
|@ cycles 0022E8 18
at_0022EC:
        addq.l  #1,%a1                          | the second count byte
|@ words 0022EC 5289
|@ chosen 0022EC 2 : ADDQ.L chosen over ADDQ.W to an address register (same length, time and effect)
|@ cycles 0022EC 8
at_0022EE:
        move.w  #0x739d,-2(%a0)                 | VRAM_ADDRESS := column 28, row 29
|@ words 0022EE 317C 739D FFFE
|@ cycles 0022EE 16
                                                | runs on: the last line returns to our caller
at_0022F4:                                      | draw_count_line
        lea     at_00232A+10(%pc),%a2           | notice_label_low, $002334
|@ words 0022F4 45FA 003E
|@ decode 0022F4 "LEA $3E(PC),A2" 8
|@ chosen 0022F4 4 : LEA (d16,PC) chosen over LEA abs.W (same length and time)
|@ cycles 0022F4 8
at_0022F8:
        move.b  (%a1),%d0                       | the count byte
|@ words 0022F8 1011
|@ cycles 0022F8 8
at_0022FA:
        cmpi.b  #2,%d0
|@ words 0022FA 0C00 0002
|@ cycles 0022FA 8
at_0022FE:
        bcs.s   at_002304                       | 0 or 1: the low label
|@ words 0022FE 6504
|@ cycles 0022FE 10 t
|@ cycles 0022FE 8 n
at_002300:
        lea     8(%a2),%a2                      | notice_label_high
|@ words 002300 45EA 0008
|@ cycles 002300 8
at_002304:
        moveq   #6,%d7                          | seven label characters
|@ words 002304 7E06
|@ cycles 002304 4
at_002306:                                      | label loop head
        move.b  (%a2)+,%d1
|@ words 002306 121A
|@ cycles 002306 8
at_002308:
        move.w  %d1,(%a0)                       | VRAM_DATA
|@ words 002308 3081
|@ cycles 002308 8
at_00230A:
        dbf     %d7,at_002306
|@ words 00230A 51CF FFFA
|@ cycles 00230A 10 t
|@ cycles 00230A 14 x
at_00230E:
        move.b  %d0,%d2
|@ words 00230E 1400
|@ cycles 00230E 4
at_002310:
        lsr.b   #4,%d2                          | the tens digit; X and C get bit 3
|@ words 002310 E80A
|@ cycles 002310 14
at_002312:
        move.b  %d2,%d1
|@ words 002312 1202
|@ cycles 002312 4
at_002314:
        bsr.w   at_00231E                       | put_digit_char
|@ words 002314 6100 0008
|@ cycles 002314 18
at_002318:
        andi.b  #0x0f,%d0                       | the units digit
|@ words 002318 0200 000F
|@ cycles 002318 8
at_00231C:
        move.b  %d0,%d1
|@ words 00231C 1200
|@ cycles 00231C 4
                                                | runs on: put_digit_char's return ends the line
at_00231E:                                      | put_digit_char
        moveq   #0,%d6
|@ words 00231E 7C00
|@ cycles 00231E 4
at_002320:
        move.b  %d1,%d6
|@ words 002320 1C01
|@ cycles 002320 4
at_002322:
        move.b  at_00232A(%pc,%d6.w),%d1        | digit_chars, no range check
|@ words 002322 123B 6006
|@ decode 002322 "MOVE.B $6(PC,D6.W),D1" 14
|@ cycles 002322 14
at_002326:
        move.w  %d1,(%a0)                       | VRAM_DATA
|@ words 002326 3081
|@ cycles 002326 8
at_002328:
        rts
|@ words 002328 4E75
|@ cycles 002328 16
at_00232A:                                      | digit_chars, then the two labels (not placed here)

| Not in arcade mode: the taken branch and the RTS.
|@ path 0022AA t to exit = 42 3
| Steps up to the region test, with the override set and clear.
|@ path 0022AA n t to 0022E6 = 138 10
|@ path 0022AA n n to 0022E6 = 148 11
| The untaken branch with the modulo's set-up, added at once.
|@ path 0022B0 n to 0022C0 = 40 3
| Region 1: the call of the first line; after it, the step to the second line.
|@ path 0022E6 n to exit = 26 2
|@ path 0022EC to 0022F4 = 24 2
| Any other region: on into the line from column 28.
|@ path 0022E6 t to 0022F4 = 26 2
| The label loop, seven passes.
|@ path 002306 t t t t t t x to 00230E = 186 21
| draw_count_line up to the call of the tens digit, from the units digit to the return, and
| put_digit_char: 264 + 46 + 58 = 368 cycles and 30 + 5 + 7 = 42 instructions for a count of 0
| or 1; the untaken BCS and the LEA add 8 + 8 - 10 = 6 cycles and one instruction.
|@ path 0022F4 t t t t t t t x to exit = 264 30
|@ path 0022F4 n t t t t t t x to exit = 270 31
|@ path 002318 to exit = 58 7
|@ path 00231E to exit = 46 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0022E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0022FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00231A 1 ignored : the unused high byte of the byte immediate word

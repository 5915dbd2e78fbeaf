| air_button_step: while the fighter is airborne (attack_bits +190 AND $00FC0000), param_7 (+22)
| is not negative, an air button variant (+43) is chosen and the other fighter's reaction_level
| (+140) is 0, it asks test_landing_window and, on 0, presses the button of air_button_table
| ($05D91C) at ((variant - 1) AND 1) + 2 x (param_7 AND 3) into buttons (+41).
| The word after each RTS that a Bcc.S skips is never run and not placed.
        .include "far_branches.inc"

        .section .at_05D8CE,"ax"
at_05D8CE:                                      | air_button_step
        move.l  190(%a4),%d0
        andi.l  #0xfc0000,%d0                   | airborne
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05D8D8 "BNE.S $05D8DE"
|@ path 05D8CE n to exit = 54 4
|@ path 05D8CE t t t t to exit = 124 10
|@ path 05D8CE t n to exit = 76 6
|@ path 05D8CE t t n to exit = 98 8
|@ path 05D8CE t t t n to exit = 120 10
|@ path 05D8D2 n to exit = 38 3
|@ path 05D8D2 t to 05D8E2 = 36 3
|@ path 05D900 t to 05D91A = 60 7

|@ words 05D8CE 202C 00BE 0280 00FC 0000 6604 4E75
|@ cycles 05D8CE 16
|@ cycles 05D8D2 14
|@ cycles 05D8D8 10 t
|@ cycles 05D8D8 8 n
|@ cycles 05D8DA 16
        .section .at_05D8DE,"ax"
at_05D8DE:
        move.b  22(%a6),%d0                     | param_7
        .word   0x6a04                          | bpl.s over the RTS
        rts
|@ decode 05D8E2 "BPL.S $05D8E8"

|@ words 05D8DE 102E 0016 6A04 4E75
|@ cycles 05D8DE 12
|@ cycles 05D8E2 10 t
|@ cycles 05D8E2 8 n
|@ cycles 05D8E4 16
        .section .at_05D8E8,"ax"
at_05D8E8:
        move.b  43(%a6),%d1                     | air_button_variant
        .word   0x6604                          | bne.s over the RTS
        rts
|@ decode 05D8EC "BNE.S $05D8F2"

|@ words 05D8E8 122E 002B 6604 4E75
|@ cycles 05D8E8 12
|@ cycles 05D8EC 10 t
|@ cycles 05D8EC 8 n
|@ cycles 05D8EE 16
        .section .at_05D8F2,"ax"
at_05D8F2:
        tst.b   140(%a3)                        | the other fighter's reaction_level
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05D8F6 "BEQ.S $05D8FC"

|@ words 05D8F2 4A2B 008C 6704 4E75
|@ cycles 05D8F2 12
|@ cycles 05D8F6 10 t
|@ cycles 05D8F6 8 n
|@ cycles 05D8F8 16
        .section .at_05D8FC,"ax"
at_05D8FC:
        bsr_far 0x5d9e0, 0x5d8fc                | test_landing_window
at_05D900:
        .word   0x6704                          | beq.s over the RTS
        rts
|@ decode 05D900 "BEQ.S $05D906"
|@ path 05D900 t to exit = 76 8
|@ path 05D900 n to exit = 24 2

|@ words 05D8FC 6100 00E2 6704 4E75
|@ decode 05D8FC "BSR.W $05D9E0" |g
|@ cycles 05D8FC 18
|@ cycles 05D900 10 t
|@ cycles 05D900 8 n
|@ cycles 05D902 16
        .section .at_05D906,"ax"
at_05D906:
        subq.w  #1,%d1
at_05D908:
        andi.w  #1,%d1                          | the variant's column
        add.w   %d0,%d0
        andi.w  #6,%d0                          | param_7's row
        add.w   %d0,%d1
        move.b  (0x5d91c-0x5d916,%pc,%d1.w),41(%a6) | buttons := air_button_table
        rts
|@ decode 05D914 "MOVE.B $6(PC,D1.W),$29(A6)"
|@ path 05D908 to exit = 62 6
|@ path 05D908 to 05D91A = 46 5





|@ words 05D906 5341 0241 0001 D040 0240 0006 D240 1D7B 1006 0029 4E75
|@ cycles 05D906 4
|@ cycles 05D908 8
|@ cycles 05D90C 4
|@ cycles 05D90E 8
|@ cycles 05D912 4
|@ cycles 05D914 22
|@ cycles 05D91A 16

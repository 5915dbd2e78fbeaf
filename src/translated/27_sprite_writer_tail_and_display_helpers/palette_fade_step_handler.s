| palette_fade_step_handler: once a frame, counts down every record of the task's palette fade
| and moves each record whose countdown has run out to its next step (advance_fade_record).
| While palette_bank_select ($1056B9) is non-zero the fades stand still.

        .section .at_007AFA,"ax"
at_007AFA:                                      | last word of the palette-set table at $007AD4
        .word   0x0000
|@ decode 007AFA "ORI.B #$2D,D0" 8
at_007AFC:                                      | palette_fade_step_handler
        tst.b   -0x2947(%a5)                    | palette_bank_select
at_007B00:
        bne.w   at_007B2C
at_007B04:
        lea     34(%a4),%a3                     | the first record
at_007B08:
        move.w  32(%a4),%d7                     | record count
at_007B0C:
        subq.w  #1,%d7
at_007B0E:                                      | loop head: one record
        subq.w  #1,8(%a3)                       | countdown; a borrow when it was 0
at_007B12:
        bcc.w   at_007B22
        movem.l %d7,-(%a7)
at_007B1A:
        jsr     0x7b9c.w                        | advance_fade_record
at_007B1E:
        movem.l (%a7)+,%d7
at_007B22:
        .word   0xd7fc                          | adda.l #12,a3: the next record
at_007B24:
        .word   0x0000, 0x000c
|@ decode 007B22 "ADDA.L #$C,A3" 16
at_007B28:
        dbf     %d7,at_007B0E
at_007B2C:
        rts
|@ words 007AFA 0000 4A2D D6B9 6600 002A 47EC 0022 3E2C 0020 5347
|@ words 007B0E 536B 0008 6400 000E 48E7 0100 4EB8 7B9C 4CDF 0080 D7FC 0000 000C 51CF FFE4 4E75
|@ chosen 007B1A 4 : JSR to the absolute short address, as the call of queue_palette_fade_from_table at $007AB8; JSR (d16,PC) is as long and as fast
|@ cycles 007AFC 12
|@ cycles 007B00 10 t
|@ path 007B00 n to 007B0C = 32 3
|@ cycles 007B0C 4
|@ cycles 007B0E 16
|@ path 007B12 n to 007B1A = 28 2
|@ cycles 007B1A 18
|@ cycles 007B1E 20
|@ path 007B12 t t to 007B0E = 36 3
|@ path 007B12 t x to 007B2C = 40 3
|@ path 007B22 t to 007B0E = 26 2
|@ path 007B22 x to 007B2C = 30 2
|@ cycles 007B2C 16
|@ path 007AFC t to exit = 38 3
|@ path 007AFC n t x to exit = 120 10
|@ decode 007AFE "ADD.L $6600002A.L,D3" 22
|@ path 007AFA to 007B0C = 50 4
|@ path 007AFE to 007B0C = 42 3
|@ inside 007B02 007B00
|@ decode 007B02 "ORI.B #$EC,$22(A2)" 20
|@ path 007B02 to 007B0E = 36 3
|@ inside 007B24 007B22
|@ decode 007B24 "ORI.B #$0C,D0" 8
|@ path 007B28 t to 007B0E = 10 1
|@ path 007B28 x to exit = 30 2
|@ path 007B24 t to 007B0E = 18 2

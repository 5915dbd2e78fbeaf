| move_routine_table ($04FFC6-$050005): sixteen move-start addresses of the block-7 fighter.
| Placed here are the last six but the low word of the fifteenth: the three record stubs of
| fighter block 8, the afterimage set-up of the shared library, the high word of a move of this
| block and $050D56. The first ten longs and the word at $050000 are left to the ROM.

        .section .at_04FFEE,"a"
at_04FFEE:
        .long   0x000518E0                      | record stub of fighter block 8
        .long   0x000518EA                      | record stub of fighter block 8
        .long   0x000518F4                      | record stub of fighter block 8
        .long   0x00046CA6                      | afterimage set-up
        .word   0x0005                          | a move of this block, $05xxyy
|@ decode 04FFF0 "MOVE.B -(A0),(A4)+"
|@ decode 04FFF2 "ORI.B #$EA,D5"
|@ decode 04FFF4 "MOVE.B $5(A2),(A4)+"
|@ decode 04FFF8 "MOVE.B $4(A4,D0.W),(A4)+"
|@ decode 04FFFA "ORI.B #$A6,D4"
|@ decode 04FFFC "BGE.S $04FFA4"

        .section .at_050002,"a"
at_050002:
        .long   0x00050D56
|@ decode 050002 "ORI.B #$56,D5"
|@ decode 050004 "BCHG D6,(A6)"

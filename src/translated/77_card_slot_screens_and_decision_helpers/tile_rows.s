| Tile words of the screens' backgrounds: blank tiles of palettes 2 ($2020) and 1 ($1020) in
| rows. No code reaches them as instructions; entered, $2020 is MOVE.L -(A0),D0 and $1020
| MOVE.B -(A0),D0, and each stretch runs into the code that follows it.

        .section .at_06E326,"ax"
at_06E326:
        .rept   5
        .word   0x2020
        .endr
        .rept   5
        .word   0x1020
        .endr
        .rept   5
        .word   0x2020
        .endr
        .rept   5
        .word   0x1020
        .endr
        .rept   5
        .word   0x2020
        .endr
        .rept   5
        .word   0x1020
        .endr
|@ decode 06E326 "MOVE.L -(A0),D0"
|@ decode 06E330 "MOVE.B -(A0),D0"
|@ decode 06E360 "MOVE.B -(A0),D0"

| Part of the section editor's background images (rows of 15 tile words).
        .section .at_06E90A,"ax"
at_06E90A:
        .rept   12
        .word   0x1020
        .endr
        .rept   15
        .word   0x2020
        .endr
        .rept   15
        .word   0x1020
        .endr
        .rept   15
        .word   0x2020
        .endr
        .rept   15
        .word   0x1020
        .endr
        .rept   15
        .word   0x2020
        .endr
        .rept   15
        .word   0x1020
        .endr
        .rept   15
        .word   0x2020
        .endr
        .rept   15
        .word   0x1020
        .endr
        .rept   15
        .word   0x2020
        .endr
        .rept   15
        .word   0x1020
        .endr
        .rept   15
        .word   0x2020
        .endr
        .rept   15
        .word   0x1020
        .endr
        .rept   15
        .word   0x2020
        .endr
        .rept   12
        .word   0x1020
        .endr
|@ decode 06E90A "MOVE.B -(A0),D0"
|@ decode 06E948 "MOVE.B -(A0),D0"
|@ decode 06EA12 "MOVE.L -(A0),D0"
|@ decode 06EABE "MOVE.B -(A0),D0"

| The block table's background rows, 2 x 29 tile words.
        .section .at_06F010,"ax"
at_06F010:
        .rept   3
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   3
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   3
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   3
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   5
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   3
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   3
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   3
        .word   0x2020
        .endr
        .rept   3
        .word   0x1020
        .endr
        .rept   3
        .word   0x2020
        .endr
        .rept   5
        .word   0x1020
        .endr
|@ decode 06F010 "MOVE.L -(A0),D0"
|@ decode 06F082 "MOVE.B -(A0),D0"

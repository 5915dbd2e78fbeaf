| emit_table_piece_row: one row of five one-tile sprites for the object in A4, called with bank 1
| selected, A2 = the row table and D1.w = the row's vertical coordinate. Piece 1 lies at the
| object's X; pieces 2-5 at X plus the four offsets of a 10-byte record (negated when the object
| is mirrored, scaled by its scale byte). The table entry is chosen by A4's type word, the
| record by A3's (counted from 1). Tile word $003A throughout, one attribute word per piece.
| The per-piece work is written out four times for each facing, so there is no loop.

        .section .at_003070,"ax"
at_003070:
        move.w  16(%a4),%d0                     | the object's type: entry of the row table
|@ words 003070 302C 0010
|@ cycles 003070 12
        add.w   %d0,%d0
|@ words 003074 D040
|@ cycles 003074 4
        add.w   %d0,%d0                         | 4 x type as a word
|@ words 003076 D040
|@ cycles 003076 4
        adda.w  %d0,%a2                         | A2 stays on the entry
|@ words 003078 D4C0
|@ cycles 003078 8
        movea.l (%a2),%a0                       | the block of records
|@ words 00307A 2052
|@ cycles 00307A 12
at_00307C:
        move.w  16(%a3),%d0                     | the second object's type: record number from 1
|@ words 00307C 302B 0010
|@ cycles 00307C 12
at_003080:
        subq.w  #1,%d0
|@ words 003080 5340
|@ cycles 003080 4
        mulu.w  #10,%d0                         | only the low word of the product is used
|@ words 003082 C0FC 000A
|@ cycles 003082 42
        adda.w  %d0,%a0                         | A0 := the record
|@ words 003086 D0C0
|@ cycles 003086 8
        move.w  #0x003a,%d6                     | the tile word of all five pieces
|@ words 003088 3C3C 003A
|@ cycles 003088 8
at_00308C:
        tst.b   88(%a4)                         | facing_flags bit 7: mirrored
|@ words 00308C 4A2C 0058
|@ cycles 00308C 12
at_003090:
        bmi.w   at_0030EA
|@ words 003090 6B00 0058
|@ cycles 003090 10 t
|@ cycles 003090 12 n
|@ inside 003092 003090
|@ decode 003092 "ORI.W #$302C,(A0)+" 16
|@ decode 003096 "ORI.B #$3C,-(A0)" 18
|@ decode 00309A "ASR.B #8,D0" 22

| Not mirrored: piece 1 at X, then each offset scaled and added to X.
at_003094:
        move.w  32(%a4),%d0                     | X
|@ words 003094 302C 0020
|@ cycles 003094 12
        move.w  #0xe000,%d5
|@ words 003098 3A3C E000
|@ cycles 003098 8
at_00309C:
        bsr.w   0x329e                          | write_one_tile_sprite
|@ words 00309C 6100 0200
|@ cycles 00309C 18

at_0030A0:
        move.w  (%a0)+,%d0                      | piece 2
|@ words 0030A0 3018
|@ cycles 0030A0 8
        bsr.w   0x32f8                          | scale_piece_offset_x
|@ words 0030A2 6100 0254
|@ cycles 0030A2 18
at_0030A6:
        add.w   32(%a4),%d0
|@ words 0030A6 D06C 0020
|@ cycles 0030A6 12
        move.w  #0xe700,%d5
|@ words 0030AA 3A3C E700
|@ cycles 0030AA 8
        bsr.w   0x329e
|@ words 0030AE 6100 01EE
|@ cycles 0030AE 18

at_0030B2:
        move.w  (%a0)+,%d0                      | piece 3
|@ words 0030B2 3018
|@ cycles 0030B2 8
        bsr.w   0x32f8
|@ words 0030B4 6100 0242
|@ cycles 0030B4 18
at_0030B8:
        add.w   32(%a4),%d0
|@ words 0030B8 D06C 0020
|@ cycles 0030B8 12
        move.w  #0xe100,%d5
|@ words 0030BC 3A3C E100
|@ cycles 0030BC 8
at_0030C0:
        bsr.w   0x329e
|@ words 0030C0 6100 01DC
|@ cycles 0030C0 18

at_0030C4:
        move.w  (%a0)+,%d0                      | piece 4
|@ words 0030C4 3018
|@ cycles 0030C4 8
        bsr.w   0x32f8
|@ words 0030C6 6100 0230
|@ cycles 0030C6 18
at_0030CA:
        add.w   32(%a4),%d0
|@ words 0030CA D06C 0020
|@ cycles 0030CA 12
|@ inside 0030CC 0030CA
|@ decode 0030CC "ORI.B #$3C,-(A0)" 18
|@ decode 0030D0 "ASR.B #2,D0" 10
        move.w  #0xe400,%d5
|@ words 0030CE 3A3C E400
|@ cycles 0030CE 8
at_0030D2:
        bsr.w   0x329e
|@ words 0030D2 6100 01CA
|@ cycles 0030D2 18

at_0030D6:
        move.w  (%a0)+,%d0                      | piece 5
|@ words 0030D6 3018
|@ cycles 0030D6 8
        bsr.w   0x32f8
|@ words 0030D8 6100 021E
|@ cycles 0030D8 18
at_0030DC:
        add.w   32(%a4),%d0
|@ words 0030DC D06C 0020
|@ cycles 0030DC 12
        move.w  #0xe500,%d5
|@ words 0030E0 3A3C E500
|@ cycles 0030E0 8
        bsr.w   0x329e
|@ words 0030E4 6100 01B8
|@ cycles 0030E4 18
at_0030E8:
        rts
|@ words 0030E8 4E75
|@ cycles 0030E8 16

| Mirrored: the same, each offset negated before it is scaled.
at_0030EA:
        move.w  32(%a4),%d0
|@ words 0030EA 302C 0020
|@ cycles 0030EA 12
        move.w  #0xe000,%d5
|@ words 0030EE 3A3C E000
|@ cycles 0030EE 8
at_0030F2:
        bsr.w   0x329e
|@ words 0030F2 6100 01AA
|@ cycles 0030F2 18

at_0030F6:
        move.w  (%a0)+,%d0                      | piece 2
|@ words 0030F6 3018
|@ cycles 0030F6 8
        neg.w   %d0
|@ words 0030F8 4440
|@ cycles 0030F8 4
        bsr.w   0x32f8
|@ words 0030FA 6100 01FC
|@ cycles 0030FA 18
at_0030FE:
        add.w   32(%a4),%d0
|@ words 0030FE D06C 0020
|@ cycles 0030FE 12
|@ inside 003100 0030FE
|@ decode 003100 "ORI.B #$3C,-(A0)" 18
|@ decode 003104 "ASL.B #3,D0" 12
at_003102:
        move.w  #0xe700,%d5
|@ words 003102 3A3C E700
|@ cycles 003102 8
        bsr.w   0x329e
|@ words 003106 6100 0196
|@ cycles 003106 18

at_00310A:
        move.w  (%a0)+,%d0                      | piece 3
|@ words 00310A 3018
|@ cycles 00310A 8
        neg.w   %d0
|@ words 00310C 4440
|@ cycles 00310C 4
at_00310E:
        bsr.w   0x32f8
|@ words 00310E 6100 01E8
|@ cycles 00310E 18
|@ inside 003110 00310E
|@ decode 003110 "BSET D0,-$2F94(A0)" 16
|@ decode 003114 "ORI.B #$3C,-(A0)" 18
|@ decode 003118 "ASL.B #8,D0" 22
at_003112:
        add.w   32(%a4),%d0
|@ words 003112 D06C 0020
|@ cycles 003112 12
        move.w  #0xe100,%d5
|@ words 003116 3A3C E100
|@ cycles 003116 8
at_00311A:
        bsr.w   0x329e
|@ words 00311A 6100 0182
|@ cycles 00311A 18
|@ inside 00311C 00311A
|@ decode 00311C "BCLR D0,D2" 10

at_00311E:
        move.w  (%a0)+,%d0                      | piece 4
|@ words 00311E 3018
|@ cycles 00311E 8
        neg.w   %d0
|@ words 003120 4440
|@ cycles 003120 4
at_003122:
        bsr.w   0x32f8
|@ words 003122 6100 01D4
|@ cycles 003122 18
at_003126:
        add.w   32(%a4),%d0
|@ words 003126 D06C 0020
|@ cycles 003126 12
        move.w  #0xe400,%d5
|@ words 00312A 3A3C E400
|@ cycles 00312A 8
        bsr.w   0x329e
|@ words 00312E 6100 016E
|@ cycles 00312E 18

at_003132:
        move.w  (%a0)+,%d0                      | piece 5
|@ words 003132 3018
|@ cycles 003132 8
        neg.w   %d0
|@ words 003134 4440
|@ cycles 003134 4
        bsr.w   0x32f8
|@ words 003136 6100 01C0
|@ cycles 003136 18
at_00313A:
        add.w   32(%a4),%d0
|@ words 00313A D06C 0020
|@ cycles 00313A 12
at_00313E:
        move.w  #0xe500,%d5
|@ words 00313E 3A3C E500
|@ cycles 00313E 8
|@ inside 003140 00313E
|@ decode 003140 "ASL.B #2,D0" 10
        bsr.w   0x329e
|@ words 003142 6100 015A
|@ cycles 003142 18
at_003146:
        rts
|@ words 003146 4E75
|@ cycles 003146 16

| Each native from its entry to its call or return.
|@ path 003070 n to exit = 176 15
|@ path 003070 t to exit = 174 15
|@ path 003080 n to exit = 124 9
|@ path 003080 t to exit = 122 9
|@ path 0030A0 to exit = 26 2
|@ path 0030B2 to exit = 26 2
|@ path 0030C4 to exit = 26 2
|@ path 0030D6 to exit = 26 2
|@ path 0030A6 to exit = 38 3
|@ path 0030B8 to exit = 38 3
|@ path 0030CA to exit = 38 3
|@ path 0030DC to exit = 38 3
|@ path 0030F6 to exit = 30 3
|@ path 00310A to exit = 30 3
|@ path 00311E to exit = 30 3
|@ path 003132 to exit = 30 3
|@ path 0030FE to exit = 38 3
|@ path 003112 to exit = 38 3
|@ path 003126 to exit = 38 3
|@ path 00313A to exit = 38 3
|@ path 0030E8 to exit = 16 1
|@ path 003146 to exit = 16 1
|@ path 0030C0 to exit = 18 1
|@ path 0030F2 to exit = 18 1
|@ path 003102 to exit = 26 2
|@ path 003122 to exit = 18 1
| Entries inside instructions.
|@ path 003092 to exit = 74 4
|@ path 0030CC to exit = 46 3
|@ path 003100 to exit = 48 3
|@ path 003110 to exit = 74 4
|@ path 00311C to exit = 40 4
|@ path 003140 to exit = 28 2
| The stretches of the whole routine, without the callees.
|@ path 003070 to 00307C = 40 5
|@ path 00307C to 003080 = 12 1
|@ path 003080 to 003090 = 74 5
|@ path 003090 n to 003098 = 24 2
|@ path 003090 t to 0030EE = 22 2
|@ path 003098 to exit = 26 2
|@ path 0030EE to exit = 26 2

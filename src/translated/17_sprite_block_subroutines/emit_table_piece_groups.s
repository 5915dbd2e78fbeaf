| emit_table_piece_groups: three groups of four box sprites for the object in A4, from one
| 24-byte record of a bank-1 table. The object's type picks the block (A2 is left on its
| pointer), the second object's type (A3) the record, counted from 1. A0 goes to the record's
| last word and each group emitter consumes one 8-byte group from the end, lowering A0 by 8.
| The mirror test is made once: the mirrored half, further down beyond emit_piece_group, calls
| emit_piece_group_mirrored with the same three attribute words (palettes $E7, $E5, $E4).

        .section .at_003148,"ax"
at_003148:                                      | emit_table_piece_groups
        move.w  16(%a4),%d0                     | the object's type: the block
|@ words 003148 302C 0010
|@ cycles 003148 12
        add.w   %d0,%d0
|@ words 00314C D040
|@ cycles 00314C 4
        add.w   %d0,%d0                         | 4k as a word, sign-extended below
|@ words 00314E D040
|@ cycles 00314E 4
        adda.w  %d0,%a2
|@ words 003150 D4C0
|@ cycles 003150 8
        movea.l (%a2),%a0                       | the block
|@ words 003152 2052
|@ cycles 003152 12
at_003154:
        move.w  16(%a3),%d0                     | the second object's type: the record
|@ words 003154 302B 0010
|@ cycles 003154 12
at_003158:
        mulu.w  #24,%d0
|@ words 003158 C0FC 0018
|@ cycles 003158 42
at_00315C:
        subq.w  #2,%d0                          | only the low word counts, sign-extended
|@ words 00315C 5540
|@ cycles 00315C 4
        adda.w  %d0,%a0                         | the record's last word
|@ words 00315E D0C0
|@ cycles 00315E 8
        tst.b   88(%a4)                         | facing_flags bit 7: mirrored
|@ words 003160 4A2C 0058
|@ cycles 003160 12
at_003164:
        bmi.w   at_0031E4
|@ words 003164 6B00 007E
|@ cycles 003164 10 t
|@ cycles 003164 12 n
at_003168:
        move.w  #0xe700,%d5
|@ words 003168 3A3C E700
|@ cycles 003168 8
at_00316C:
        bsr.w   0x3182                          | emit_piece_group
|@ words 00316C 6100 0014
|@ cycles 00316C 18
|@ inside 00316E 00316C
|@ decode 00316E "ORI.B #$3C,(A4)" 16
at_003170:
        move.w  #0xe500,%d5
|@ words 003170 3A3C E500
|@ cycles 003170 8
|@ inside 003172 003170
|@ decode 003172 "ASL.B #2,D0" 10
at_003174:
        bsr.w   0x3182
|@ words 003174 6100 000C
|@ cycles 003174 18
at_003178:
        move.w  #0xe400,%d5
|@ words 003178 3A3C E400
|@ cycles 003178 8
at_00317C:
        bsr.w   0x3182
|@ words 00317C 6100 0004
|@ cycles 00317C 18
at_003180:
        rts
|@ words 003180 4E75
|@ cycles 003180 16

        .section .at_0031E4,"ax"
at_0031E4:                                      | mirrored
        move.w  #0xe700,%d5
|@ words 0031E4 3A3C E700
|@ cycles 0031E4 8
at_0031E8:
        bsr.w   0x31fe                          | emit_piece_group_mirrored
|@ words 0031E8 6100 0014
|@ cycles 0031E8 18
at_0031EC:
        move.w  #0xe500,%d5
|@ words 0031EC 3A3C E500
|@ cycles 0031EC 8
at_0031F0:
        bsr.w   0x31fe
|@ words 0031F0 6100 000C
|@ cycles 0031F0 18
at_0031F4:
        move.w  #0xe400,%d5
|@ words 0031F4 3A3C E400
|@ cycles 0031F4 8
at_0031F8:
        bsr.w   0x31fe
|@ words 0031F8 6100 0004
|@ cycles 0031F8 18
at_0031FC:
        rts
|@ words 0031FC 4E75
|@ cycles 0031FC 16

| Each native from its entry to its call or return.
|@ path 003148 n to exit = 156 13
|@ path 003148 t to exit = 154 13
|@ path 003154 n to exit = 116 8
|@ path 003154 t to exit = 114 8
|@ path 003158 n to exit = 104 7
|@ path 003158 t to exit = 102 7
|@ path 00315C n to exit = 62 6
|@ path 00315C t to exit = 60 6
|@ path 00316E to exit = 44 3
|@ path 003170 to exit = 26 2
|@ path 003178 to exit = 26 2
|@ path 00317C to exit = 18 1
|@ path 003180 to exit = 16 1
|@ path 0031EC to exit = 26 2
|@ path 0031F4 to exit = 26 2
|@ path 0031FC to exit = 16 1
| The stretches of the whole routine, set-up to the branch and the branch to the first call.
|@ path 003148 to 003154 = 40 5
|@ path 003154 to 003158 = 12 1
|@ path 003158 to 003164 = 66 4
|@ path 003164 n to exit = 38 3
|@ path 003164 t to exit = 36 3

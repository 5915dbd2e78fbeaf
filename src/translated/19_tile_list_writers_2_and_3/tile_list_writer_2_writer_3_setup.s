| sprite_writer_3_setup: the set-up of writers 3 and 4, whose tile data starts with a two-byte
| header. The first byte's low nibble, when it is not zero, is ORed into bits 4-7 of the record's
| attribute low byte (tile number bits 16-19); the second is the high byte of every tile word
| (D2.w). A1 and A2 are set to the palette offsets and the bit pairs behind the tile bytes, then
| bit 0 of the attribute low byte (horizontal flip) picks the writer: clear, writer 3 from the
| first column on (D4 = $40 a column) through its column head; set, writer 4's set-up, which
| starts from the last column. Both paths are run here up to the jump into the tile steps, so
| writer 3's column head and writer 4's set-up and column head are placed here too.

        .section .at_003EBE,"ax"
at_003EBE:
        move.b  (%a0)+,%d2                      | header: tile number bits 16-19
|@ words 003EBE 1418
|@ cycles 003EBE 8
at_003EC0:
        beq.w   at_003ECA                       | none: the attribute byte stays as it is
|@ words 003EC0 6700 0008
|@ cycles 003EC0 10 t
|@ cycles 003EC0 12 n
at_003EC4:
        lsl.b   #4,%d2
|@ words 003EC4 E90A
|@ cycles 003EC4 14
at_003EC6:
        or.b    %d2,15(%a4)                     | into the attribute low byte, kept in the record
|@ words 003EC6 852C 000F
|@ cycles 003EC6 16
at_003ECA:
        move.b  (%a0)+,%d2                      | header: the tile words' high byte
|@ words 003ECA 1418
|@ cycles 003ECA 8
at_003ECC:
        lsl.w   #8,%d2
|@ words 003ECC E14A
|@ cycles 003ECC 22
at_003ECE:
        movea.l %a0,%a1                         | the palette offsets follow the tile bytes
|@ cycles 003ECE 4
at_003ED0:
        adda.l  %d1,%a1
|@ cycles 003ED0 6
at_003ED2:
        movea.l %a1,%a2                         | and the bit pairs follow them
|@ cycles 003ED2 4
at_003ED4:
        adda.l  %d1,%a2
|@ cycles 003ED4 6
|@ chosen 003ECE 8 : only the sums A1 = A0 + D1 and A2 = A1 + D1, four register instructions of 4, 6, 4 and 6 cycles without flags are known; the moves of the address registers and the ADDA.L forms are ours
|@ path 003ECE to 003ED6 = 20 4
at_003ED6:
        btst    #0,15(%a4)                      | horizontal flip: writer 4
|@ words 003ED6 082C 0000 000F
|@ cycles 003ED6 16
at_003EDC:
        bne.w   at_004210
|@ words 003EDC 6600 0332
|@ cycles 003EDC 10 t
|@ cycles 003EDC 12 n
at_003EE0:
        moveq   #0,%d7
|@ words 003EE0 7E00
|@ cycles 003EE0 4
at_003EE2:
        move.b  18(%a4),%d7                     | columns after the first
|@ words 003EE2 1E2C 0012
|@ cycles 003EE2 12
at_003EE6:
        moveq   #0,%d3                          | the first step loads a bit-pair byte
|@ words 003EE6 7600
|@ cycles 003EE6 4
at_003EE8:
        move.w  #0x0040,%d4                     | 64 words a column
|@ words 003EE8 383C 0040
|@ cycles 003EE8 8
at_003EEC:
        move.w  16(%a4),%d6                     | w: tiles per column - 1
|@ words 003EEC 3C2C 0010
|@ cycles 003EEC 12
at_003EF0:
        mulu.w  #48,%d6                         | 48 bytes a step
|@ words 003EF0 CCFC 0030
|@ cycles 003EF0 42
at_003EF4:
        lea     (0x41d4-0x3ef6,%pc),%a3         | writer 3's sixteenth step
|@ words 003EF4 47FA 02DE
|@ cycles 003EF4 8
at_003EF8:
        suba.l  %d6,%a3                         | back w steps
|@ words 003EF8 97C6
|@ cycles 003EF8 6
| Writer 3's column head.
at_003EFA:
        andi.w  #0xffc0,%d5                     | the start of the column's tile list
|@ words 003EFA 0245 FFC0
|@ cycles 003EFA 8
at_003EFE:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 003EFE 3D45 FFFE
|@ cycles 003EFE 12
at_003F02:
        jmp     (%a3)                           | into writer 3's steps
|@ words 003F02 4ED3
|@ cycles 003F02 8

| Writer 4's set-up: as writer 2's, from the last column's tile list down, 48 bytes a step.
        .section .at_004210,"ax"
at_004210:
        moveq   #0,%d7
|@ words 004210 7E00
|@ cycles 004210 4
at_004212:
        move.b  18(%a4),%d7
|@ words 004212 1E2C 0012
|@ cycles 004212 12
at_004216:
        beq.w   at_004220                       | one column: it is also the last
|@ words 004216 6700 0008
|@ cycles 004216 10 t
|@ cycles 004216 12 n
at_00421A:
        move.w  %d7,%d3
|@ words 00421A 3607
|@ cycles 00421A 4
at_00421C:
        lsl.w   #6,%d3
|@ words 00421C ED4B
|@ cycles 00421C 18
at_00421E:
        add.w   %d3,%d5                         | the last column's tile list
|@ words 00421E DA43
|@ cycles 00421E 4
at_004220:
        move.w  16(%a4),%d6
|@ words 004220 3C2C 0010
|@ cycles 004220 12
at_004224:
        mulu.w  #48,%d6
|@ words 004224 CCFC 0030
|@ cycles 004224 42
at_004228:
        lea     (0x450a-0x422a,%pc),%a3         | writer 4's sixteenth step
|@ words 004228 47FA 02E0
|@ cycles 004228 8
at_00422C:
        suba.l  %d6,%a3
|@ words 00422C 97C6
|@ cycles 00422C 6
at_00422E:
        moveq   #0,%d3
|@ words 00422E 7600
|@ cycles 00422E 4
| Writer 4's column head.
at_004230:
        andi.w  #0xffc0,%d5
|@ words 004230 0245 FFC0
|@ cycles 004230 8
at_004234:
        move.w  %d5,-2(%a6)
|@ words 004234 3D45 FFFE
|@ cycles 004234 12
at_004238:
        jmp     (%a3)
|@ words 004238 4ED3
|@ cycles 004238 8
|@ path 004210 t to exit = 126 11
|@ path 004210 n to exit = 154 14

| The set-up's runs to the jump into the steps: writer 3 or writer 4 (one column or more), with
| and without the header's nibble.
|@ path 003EBE t n to exit = 220 21
|@ path 003EBE n n to exit = 252 23
|@ path 003EBE t t t to exit = 220 21
|@ path 003EBE t t n to exit = 248 24
|@ path 003EBE n t t to exit = 252 23
|@ path 003EBE n t n to exit = 280 26
|@ path 003EDC t to 004216 = 26 3                | the branch, MOVEQ and MOVE.B: one sum

| Inside the BTST: its bit number and displacement words taken as ORI.B #$0F,D0, whose cleared
| Z makes the BNE.W always branch to writer 4's set-up.
|@ inside 003ED8 003ED6
|@ decode 003ED8 "ORI.B #$0F,D0"
|@ cycles 003ED8 8
|@ path 003ED8 t t to exit = 144 13
|@ path 003ED8 t n to exit = 172 16

| sprite_writer_3_setup: the set-up of writers 3 and 4, whose tile data starts with a two-byte
| header. The first byte's low nibble, when it is not zero, is ORed into bits 4-7 of the record's
| attribute low byte (tile number bits 16-19); the second is the high byte of every tile word
| (D2.w). A1 and A2 are set to the palette offsets and the bit pairs behind the tile bytes, then
| bit 0 of the attribute low byte (horizontal flip) picks the writer: clear, writer 3 from the
| first column on (D4 = $40 a column) through its column head; set, writer 4's set-up, which
| starts from the last column. Both paths run on into the code of those writers.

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
        bne.w   0x4210                          | writer 4's set-up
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
| Writer 3's set-up goes on at $003EE8 (tile_list_writer_3.s); writer 4's is at $004210
| (writer_4_preamble.s).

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

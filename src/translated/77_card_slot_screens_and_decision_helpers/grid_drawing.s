| The grid's drawing: grid_draw_background queues the thirteen background lines of 20 tiles
| (two overlapping tile rows, one for even and one for odd grid rows), each call returning to
| the next line; grid_draw_values reads the card block of (edit_data_subset, edit_data_set)
| from grid_block_table ($06E17A) and queues its 13 x 4 words as a sign and three hex digits,
| the palettes alternating like a chessboard; it leaves A6 at the block for the cell write.
| Rows of subsets 2-4 are 24 bytes, of which the first 8 are shown.

        .include "editor_screens.inc"

        .section .at_06DFAE,"ax"
        at_section 0x6dfae
at_06DFAE:                                      | grid row 10
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71ca,%d3
        lea_pc  0x6e326,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06DFAE 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DFC6:                                      | grid row 11
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71cb,%d3
        lea_pc  0x6e330,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06DFC6 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DFDE:                                      | grid row 12
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71cc,%d3
        lea_pc  0x6e326,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06DFDE 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06DFF6:                                      | grid row 13
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71cd,%d3
        lea_pc  0x6e330,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06DFF6 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E00E:                                      | grid row 14
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71ce,%d3
        lea_pc  0x6e326,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E00E 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E026:                                      | grid row 15
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71cf,%d3
        lea_pc  0x6e330,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E026 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E03E:                                      | grid row 16
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71d0,%d3
        lea_pc  0x6e326,%a0
at_06E04E:
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E03E 16 : the loads' order, MOVE.W #0 for D2 and LEA (PC)
|@ chosen 06E04E 8 : NOP as the instruction without effect, and with it the call: JSR abs.L against abs.W
at_06E056:                                      | grid row 17
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71d1,%d3
        lea_pc  0x6e330,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E056 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E06E:                                      | grid row 18
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71d2,%d3
        lea_pc  0x6e326,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E06E 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E086:                                      | grid row 19
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71d3,%d3
        lea_pc  0x6e330,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E086 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E09E:                                      | grid row 20
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71d4,%d3
        lea_pc  0x6e326,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E09E 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E0B6:                                      | grid row 21
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71d5,%d3
        lea_pc  0x6e330,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E0B6 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E0CE:                                      | grid row 22
        move.w  #0x13,%d1
        move.w  #0,%d2
        move.w  #0x71d6,%d3
        lea_pc  0x6e326,%a0
        nop
        jsr     0x16b6.l                        | queue_text_block
|@ chosen 06E0CE 24 : the loads' order, MOVE.W #0 for D2, LEA (PC) and a NOP, JSR abs.L against abs.W
at_06E0E6:
        rts

at_06E0E8:                                      | grid_draw_values
        move.w  0x60b2(%a5),%d0                 | edit_data_subset x 56
        mulu.w  #56,%d0
        move.w  0x60b0(%a5),%d1                 | + edit_data_set x 4
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d1
        lea_pc  0x6e17a,%a6                     | grid_block_table
        adda.w  %d1,%a6
        movea.l (%a6),%a6
        movea.l %a6,%a3
        move.w  #0x71ea,%d7                     | the first sign's text-layer address
        move.w  #0x2000,%d4
|@ words 06E108 383C 2000
|@ inside 06E10A 06E108
|@ decode 06E10A "MOVE.L D0,D0"
        moveq   #12,%d6                         | 13 rows
|@ chosen 06E0E8 32 : the settings read by A5, MULU.W #imm, the set's index by two ADD.W, the table read through LEA (PC), ADDA.W and (A6), MOVE.W #imm for D7
at_06E10E:                                      | row loop
        move.w  %d7,%d3
        moveq   #3,%d5                          | 4 cells
at_06E112:                                      | cell loop
        lea_pc  0x6dfac,%a0                     | grid_sign_chars
        tst.w   (%a3)
        bpl.w   grid_values_sign
        addq.w  #1,%a0                          | the negative sign
grid_values_sign:
        move.w  %d4,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        movem.l %d3,-(%a7)
        jsr     0x1686.l                        | queue_text: the sign
at_06E12E:
        movem.l (%a7)+,%d3
        addi.w  #0x20,%d3
        movem.l %d7,-(%a7)
        move.w  (%a3)+,%d7
        bpl.w   grid_values_digits
        neg.w   %d7                             | the magnitude
grid_values_digits:
        move.w  %d4,%d0
        move.w  #2,%d1
        jsr     0x187c.l                        | queue_hex_number: three digits
at_06E14E:
        movem.l (%a7)+,%d7
        addi.w  #0x80,%d3                       | the next cell
        eori.w  #0x3000,%d4
        dbf_w   5, at_06E112
|@ decode 06E15A "DBF D5,$06E112"
        eori.w  #0x3000,%d4                     | the next row starts with the other palette
        addq.w  #1,%d7
        cmpi.w  #2,0x60b2(%a5)
        blt.w   grid_values_next_row
        lea     16(%a3),%a3                     | 24-byte rows: past the 16 bytes not shown
grid_values_next_row:
        dbf_w   6, at_06E10E
|@ decode 06E172 "DBF D6,$06E10E"
        rts
|@ chosen 06E112 28 : LEA (PC), TST.W (A3) with a word branch, ADDQ.W #1 to A0, MOVEQ for the clears, MOVEM.L of one register, JSR abs.L against abs.W
|@ chosen 06E12E 32 : MOVEM.L of one register, ADDI.W, MOVE.W (A3)+ with a word branch and NEG.W, MOVE.W #2, JSR abs.L against abs.W
|@ chosen 06E14E 12 : MOVEM.L of one register, ADDI.W and EORI.W
|@ chosen 06E15E 20 : EORI.W, ADDQ.W, CMPI.W by A5 with a word branch and LEA 16(A3)

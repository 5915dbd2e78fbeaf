| The data editor's byte search (A4 = the COM TOOL block, A5 = $108000). search_handler
| ($06CD08) takes the value as the edit mode does (C, hex keys) and shows it; A searches from
| the byte after the cursor cell to the end of the data block, two bytes a pass of the loop,
| for the first byte equal to edit_value: a hit moves the cursor onto it (scrolling, and at the
| end of the data moving the cursor line) and installs search_hit_handler ($06CEA0), no hit
| installs search_miss_handler ($06CE04). B leaves through block_finish_handler ($06CCC2).

        .include "pc_relative.inc"

        .macro  status_line text, vram=0x70cd
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #\vram,%d3
        lea_pc  \text,%a0
        nop
        jsr     0x1686.l                        | queue_text
        .endm

        .section .at_06CD08,"ax"
        at_section 0x6cd08
at_06CD08:                                      | search_handler
        jsr_pc  0x6c520                         | edit_value_entry
at_06CD0C:
        status_line 0x6d754
at_06CD28:
        move.b  0x109c(%a5),%d7                 | edit_value
        move.w  #1,%d1
        move.w  #0x736d,%d3
        move.w  #0xf000,%d0
        jsr     0x187c.l                        | queue_hex_number
at_06CD3E:
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        btst    #5,%d0                          | B
        beq.s   at_06CD54
        clr.w   0x8a(%a4)                       | range_shown
        move.l  #0x6ccc2,(%a4)                  | block_finish_handler
at_06CD52:
        rts
at_06CD54:
        btst    #4,%d0                          | A
        beq.s   at_06CD52
        move.l  0x96(%a4),%d4                   | data_base
        move.w  0xe90(%a5),%d0                  | edit_top_row x 8
        lsl.w   #3,%d0
        move.w  0xe94(%a5),%d1                  | edit_cursor_row x 8
        lsl.w   #3,%d1
        move.w  0xe96(%a5),%d2                  | edit_cursor_column
        move.w  %d2,%d3
        addq.w  #1,%d2
        add.w   %d0,%d4
        add.w   %d1,%d4
        add.w   %d2,%d4
        move.l  %d4,%d7                         | the first byte to test
        bclr    #0,%d4
        movea.l %d4,%a6
        move.w  0x60ae(%a5),%d5                 | edit_data_kind
        add.w   %d5,%d5
        lea_pc  0x6c4aa,%a0                     | top_row_limit_table
        adda.w  %d5,%a0
        move.w  (%a0),%d4
        addq.w  #8,%d4                          | the bytes from the cursor cell to the end
        lsl.w   #3,%d4
        sub.w   %d0,%d4
        sub.w   %d1,%d4
        sub.w   %d3,%d4
        lsr.w   #1,%d4                          | pairs
        subq.w  #1,%d4
        bcs.s   at_06CDCA
        moveq   #0,%d6
        moveq   #0,%d0
        move.b  0x109c(%a5),%d0
        btst    #0,%d2
        bne.s   at_06CDB8
at_06CDAC:
        addq.l  #1,%d6                          | the high byte
        move.w  (%a6),%d1
        lsr.w   #8,%d1
        cmp.b   %d0,%d1
        beq.w   at_06CE2E
at_06CDB8:
        move.w  (%a6)+,%d1                      | the low byte
        andi.w  #0xff,%d1
        addq.l  #1,%d6
at_06CDC0:
        cmp.b   %d0,%d1
        beq.w   at_06CE2E
        dbf_w   4, at_06CDAC
|@ decode 06CDC6 "DBF D4,$06CDAC"
at_06CDCA:                                      | no hit
        status_line 0x6d78c
at_06CDE6:
        move.b  0x109c(%a5),%d7
        move.w  #1,%d1
        move.w  #0x716d,%d3
        move.w  #0xf000,%d0
        jsr     0x187c.l
at_06CDFC:
        move.l  #0x6ce04,(%a4)                  | search_miss_handler
        rts
|@ chosen 06CD0C 28 : the register loads by MOVE.W #imm, the text address by LEA (PC) with a NOP, JSR abs.l; the same after no hit and after a hit
|@ chosen 06CDCA 28 : as at $06CD0C
|@ chosen 06CD28 12 : MOVE.B by A5 and the order of the three MOVE.W #imm; the same after no hit
|@ chosen 06CDE6 12 : as after $06CD28
|@ chosen 06CD3E 110 : the byte read by A5, BTST #n of D0 and short branches with the B path first, the reads by A5, LSL.W #3, MOVE.W and ADDQ.W for the column, BCLR #0, the limit read through LEA (PC), ADDA.W and (A0), ADDQ.W, LSL.W, SUB.W, LSR.W and SUBQ.W, MOVEQ for the clears, BTST #0 of D2
|@ chosen 06CDAC 30 : ADDQ.L for the count, MOVE.W with LSR.W #8 and AND.W #$FF for the two bytes, CMP.B and word branches to the hit

        .section .at_06CE2E,"ax"
        at_section 0x6ce2e
at_06CE2E:                                      | a hit D6 bytes on from the cursor cell
        move.w  %d6,%d0
        andi.w  #7,%d0
        add.w   %d0,0xe96(%a5)                  | edit_cursor_column
        cmpi.w  #8,0xe96(%a5)
        blt.w   at_06CE4C
        andi.w  #7,0xe96(%a5)
        addi.w  #8,%d6
at_06CE4C:
        move.w  0xe94(%a5),%d1                  | edit_cursor_row
        move.w  %d6,%d0
        lsr.w   #3,%d0
        add.w   0xe90(%a5),%d0                  | + edit_top_row
        lea     0x6c4aa.l,%a0                   | top_row_limit_table
        move.w  0x60ae(%a5),%d2
        add.w   %d2,%d2
        move.w  (0,%a0,%d2.w),%d2
        cmp.w   %d0,%d2
        bge.w   at_06CE74
        sub.w   %d2,%d0                         | past the limit: the cursor line moves
        add.w   %d0,%d1
        move.w  %d2,%d0
at_06CE74:
        move.w  %d0,0xe90(%a5)
        move.w  %d1,0xe94(%a5)
        status_line 0x6d770
at_06CE98:
        move.l  #0x6cea0,(%a4)                  | search_hit_handler
        rts
|@ chosen 06CE7C 28 : as at $06CD0C
|@ chosen 06CE2E 78 : MOVE.W and AND.W #imm, ADD.W and CMPI.W #8 in memory with BLT.W, AND.W #7 in memory, ADDI.W #8, LSR.W #3, ADD.W from memory, LEA abs.l and the indexed read, CMP.W with BGE.W, the stores by A5

| The data editor's block menu (A4 = the COM TOOL block, A5 = $108000): three items in a 6 x 4
| box at $7388, block_menu_cursor ($108E8E, 0-2) moved by up/down, the item under it in
| palette 14. A starts range copy ($06C916), block write ($06CB38) or byte search ($06CD08)
| with the range highlight on and the function's status line; D closes the box and goes back
| to the settings screen.

        .include "pc_relative.inc"

        .section .at_06C702,"ax"
        at_section 0x6c702
at_06C702:                                      | block_menu_handler
        move.b  0x7d9d(%a5),%d0                 | p2_input_pressed
        andi.w  #0x80,%d0                       | D
|@ inside 06C708 06C706
|@ decode 06C708 "ORI.L #$660001E6,D0"
        bne.w   at_06C8F2
        move.b  0x7d9d(%a5),%d0
        move.w  %d0,%d1
        andi.w  #3,%d0
        add.w   %d0,%d0
        lea_pc  0x6d458,%a0                     | updown_delta_table
        adda.w  %d0,%a0
at_06C720:
        move.w  (%a0),%d0
        add.w   %d0,0xe8e(%a5)                  | block_menu_cursor
        cmpi.w  #2,0xe8e(%a5)
        ble.w   at_06C734
        clr.w   0xe8e(%a5)
at_06C734:
        tst.w   0xe8e(%a5)
        bge.w   at_06C742
        move.w  #2,0xe8e(%a5)
at_06C742:
        andi.w  #0x10,%d1                       | A
        beq.w   at_06C7DC
        cmpi.w  #0,0xe8e(%a5)
        bne.w   at_06C77E
        lea_pc  0x6d700,%a0
        move.w  #0xffff,0x8a(%a4)               | range_shown
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        nop
        jsr     0x1686.l
at_06C776:
        move.l  #0x6c916,(%a4)
        rts
at_06C77E:
        cmpi.w  #1,0xe8e(%a5)
        bne.w   at_06C7B2
        lea_pc  0x6d738,%a0
        move.w  #0xffff,0x8a(%a4)               | range_shown
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        nop
        jsr     0x1686.l
at_06C7AA:
        move.l  #0x6cb38,(%a4)
        rts
at_06C7B2:
        lea_pc  0x6d754,%a0
        move.w  #0xffff,0x8a(%a4)               | range_shown
        move.w  #0xf000,%d0
        move.w  #27,%d1
        move.w  #0,%d2
        move.w  #0x70cd,%d3
        nop
        jsr     0x1686.l
at_06C7D4:
        move.l  #0x6cd08,(%a4)
        rts
at_06C7DC:                                      | the three items
        cmpi.w  #0,0xe8e(%a5)
        bne.w   at_06C83C
        move.w  #0xe000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x7389,%d3
        lea_pc  0x6d898,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C802:
        move.w  #0x1000,%d0
        move.w  #5,%d1
at_06C80A:
        move.w  #0,%d2
        move.w  #0x738a,%d3
        lea_pc  0x6d89e,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C81E:
        move.w  #0x1000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x738b,%d3
        lea_pc  0x6d8a4,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C83A:
        rts
at_06C83C:
        cmpi.w  #1,0xe8e(%a5)
        bne.w   at_06C89C
        move.w  #0x1000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x7389,%d3
        lea_pc  0x6d898,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C862:
        move.w  #0xe000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x738a,%d3
        lea_pc  0x6d89e,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C87E:
        move.w  #0x1000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x738b,%d3
        lea_pc  0x6d8a4,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C89A:
        rts
at_06C89C:
        move.w  #0x1000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x7389,%d3
        lea_pc  0x6d898,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C8B8:
        move.w  #0x1000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x738a,%d3
        lea_pc  0x6d89e,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C8D4:
        move.w  #0xe000,%d0
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x738b,%d3
        lea_pc  0x6d8a4,%a0
        nop
        jsr     0x1686.l                        | queue_text
at_06C8F0:
        rts
at_06C8F2:                                      | D: close the box
        move.w  #0x1000,%d0
        move.w  #5,%d1
        move.w  #3,%d2
        move.w  #0x7388,%d3
at_06C902:
        lea_pc  0x6d8aa,%a0
        nop
        jsr     0x1686.l
at_06C90E:
        move.l  #0x6c3ba,(%a4)                  | editor_settings_handler
        rts
|@ chosen 06C70E 60 : the byte read by A5, the delta table read through LEA (PC), ADDA.W and (A0), the wrap tests by CMPI.W and TST.W, CLR.W, AND.W #imm and word branches
|@ chosen 06C754 34 : the text address loaded before the highlight store, the register loads and a NOP; the same in the other two starts
|@ chosen 06C788 34 : as for item 0
|@ chosen 06C7B2 34 : as for item 0
|@ chosen 06C750 4 : a word branch to the next test
|@ chosen 06C784 4 : a word branch to the search
|@ chosen 06C7E2 4 : a word branch to the drawing for cursor 1
|@ chosen 06C842 4 : a word branch to the drawing for cursor 2
|@ chosen 06C7F6 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C812 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C82E 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C856 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C872 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C88E 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C8AC 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C8C8 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C8E4 6 : the text address through LEA (PC) and a NOP before the call
|@ chosen 06C902 6 : the text address through LEA (PC) and a NOP before the call

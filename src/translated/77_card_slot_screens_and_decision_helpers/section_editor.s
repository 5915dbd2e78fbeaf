| The section editor. section_editor_start and the set list (up/down with auto-repeat pulses
| step edit_data_set within 0-13, start 2 shows the caption and opens the editor on the set,
| select 2 leaves to the tool menu); the editor's pass (select 2 back to the list, else the six
| steps); the line numbers over the background image of the page's parity, drawn only when
| edit_top_row changed; the 16 x 4 bytes of the page from the set's section (the long table at
| $200E98 of the banked window), the two columns in opposite palettes.
| A4 = the COM TOOL block, A5 = $108000.

        .include "editor_screens.inc"

        .section .at_06E362,"ax"
        at_section 0x6e362
at_06E362:                                      | section_editor_start
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x6e370,(%a4)                  | section_list_handler
        rts
at_06E370:                                      | section_list_handler
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #8,%d0                          | select 2: the tool menu
        beq.s   section_list_keys
        move.b  #7,-0x3e27(%a5)
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row
        move.l  #0x6c18a,(%a4)                  | com_tool_menu_start
        rts
section_list_keys:
        move.b  0x7d9e(%a5),%d0                 | p2_input_repeat
        btst    #0,%d0
        beq.s   section_list_down
        subi.w  #1,0x60b0(%a5)                  | edit_data_set
section_list_down:
        btst    #1,%d0
        beq.s   section_list_range
        addi.w  #1,0x60b0(%a5)
section_list_range:
        move.w  0x60b0(%a5),%d0
        cmpi.w  #0,%d0
        bge.s   section_list_high
        move.w  #13,0x60b0(%a5)
        bra.s   section_list_name
section_list_high:
        cmpi.w  #13,%d0
        ble.s   section_list_name
        clr.w   0x60b0(%a5)
section_list_name:
        move.w  0x60b0(%a5),%d0
        mulu.w  #13,%d0
        lea     0x6d4aa.l,%a0                   | the set names
        adda.l  %d0,%a0
        move.w  #0xe000,%d0
        move.w  #12,%d1
        move.w  #0,%d2
        move.w  #0x71d2,%d3
        jsr     0x1686.l                        | queue_text
at_06E3EC:
        move.b  0x7dad(%a5),%d0
        andi.w  #4,%d0                          | start 2: open the editor
        bne.w   section_list_open
        rts
section_list_open:
        move.w  #0xe000,%d0
        move.w  #14,%d1
        move.w  #1,%d2
        move.w  #0x7186,%d3
        lea_pc  0x6e7ac,%a0                     | the caption
|@ words 06E40A 41FA 03A0
|@ inside 06E40C 06E40A
|@ decode 06E40C "BCLR D1,-(A0)"
        nop
|@ words 06E40E 4E71
        jsr     0x1686.l
at_06E416:                                      | section_editor_enter
        move.w  0x60b0(%a5),%d0
        mulu.w  #13,%d0
        lea     0x6d4aa.l,%a0
        adda.l  %d0,%a0
        move.w  #0xe000,%d0
        move.w  #12,%d1
        move.w  #0,%d2
        move.w  #0x71a7,%d3                     | the editor's title line
        jsr     0x1686.l
at_06E43C:
        move.w  #0xffff,0xe92(%a5)              | edit_drawn_top_row: draw the page
        clr.w   0xe90(%a5)                      | edit_top_row
        clr.w   0xe96(%a5)                      | edit_cursor_column
        clr.w   0xe94(%a5)                      | edit_cursor_row
        move.l  #0x6e456,(%a4)                  | section_editor_handler
        rts
at_06E456:                                      | section_editor_handler
        move.b  0x7dad(%a5),%d0
        andi.w  #8,%d0                          | select 2: back to the list
        bne.w   section_editor_leave
        .word 0x6100, 0x6e48a-0x6e464                | section_cursor_step
at_06E466:
        .word 0x6100, 0x6e51e-0x6e468                | section_scroll_step
at_06E46A:
        .word 0x6100, 0x6e68e-0x6e46c                | section_value_entry
at_06E46E:
        .word 0x6100, 0x6e57e-0x6e470                     | section_draw_labels
at_06E472:
        .word 0x6100, 0x6e5fe-0x6e474                     | section_draw_bytes
at_06E476:
        .word 0x6100, 0x6e6e2-0x6e478                | section_cell_show_and_write
at_06E47A:
        rts
section_editor_leave:
        move.b  #7,-0x3e27(%a5)
        move.l  #0x6e370,(%a4)
        rts
|@ decode 06E462 "BSR.W $06E48A"
|@ decode 06E466 "BSR.W $06E51E"
|@ decode 06E46A "BSR.W $06E68E"
|@ decode 06E46E "BSR.W $06E57E"
|@ decode 06E472 "BSR.W $06E5FE"
|@ decode 06E476 "BSR.W $06E6E2"
|@ chosen 06E370 124 : byte reads by A5 with AND.W #imm and BTST, short branches, SUBI.W and ADDI.W in memory, CMPI.W #0 on D0, CLR.W, MULU.W #imm, LEA absolute and ADDA.L, the loads' order and MOVE.W #0 for D2
|@ chosen 06E3EC 14 : the byte read by A5 with AND.W #imm, a word branch over an RTS
|@ chosen 06E3FA 16 : the loads' order
|@ chosen 06E416 38 : the set read by A5, MULU.W #imm, LEA absolute and ADDA.L, the loads' order and MOVE.W #0 for D2, JSR abs.L against abs.W
|@ chosen 06E456 8 : the byte read by A5 with AND.W #imm

        .section .at_06E57E,"ax"
        at_section 0x6e57e
at_06E57E:                                      | section_draw_labels
        move.w  0xe90(%a5),%d0                  | edit_top_row
        cmp.w   0xe92(%a5),%d0                  | already drawn
        bne.w   section_labels_draw
        rts
section_labels_draw:
        move.w  %d0,0xe92(%a5)
        andi.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x6e7ca,%a0                     | the two background images
        nop
        adda.w  %d0,%a0
        movea.l (%a0),%a0
        move.w  #14,%d1
        move.w  #15,%d2
        move.w  #0x7188,%d3
        jsr     0x16b6.l                        | queue_text_block
at_06E5B4:
        move.w  #15,%d6                         | 16 line numbers
        move.w  #0x71a8,%d3
        move.w  #0x1000,%d4
        move.w  0xe90(%a5),%d0
        move.w  %d0,%d7
        tst.w   0x60b0(%a5)                     | edit_data_set other than 0: $80 on
        beq.w   section_labels_parity
        addi.w  #0x80,%d7
section_labels_parity:
        btst    #0,%d0
        bne.w   at_06E5DE
        eori.w  #0x3000,%d4
at_06E5DE:                                      | line number loop
        movem.l %d7,-(%a7)
        move.w  %d4,%d0
        moveq   #1,%d1
        jsr     0x187c.l                        | queue_hex_number
at_06E5EC:
        movem.l (%a7)+,%d7
        addq.w  #1,%d7
        eori.w  #0x3000,%d4
        addq.w  #1,%d3
        dbf_w   6, at_06E5DE
|@ decode 06E5F8 "DBF D6,$06E5DE"
        rts
at_06E5FE:                                      | section_draw_bytes
        lea     0x200e98.l,%a0                  | the sections of the banked window
        moveq   #0,%d0
        move.w  0x60b0(%a5),%d0
        lsl.w   #2,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a6
        move.w  0xe90(%a5),%d0
        lsl.w   #2,%d0
        adda.w  %d0,%a6                         | the page's first byte
        movea.l %a6,%a2
        move.w  #0x7208,%d3
        move.w  #0x7208,%d5
        move.w  #0x2000,%d4
        move.w  #7,%d7                          | eight passes of two lines
        btst    #0,0xe91(%a5)
        bne.w   at_06E638
        eori.w  #0x3000,%d4
at_06E638:
        move.w  %d5,%d3
        addq.w  #1,%d5
        move.w  #3,%d6
at_06E640:
        movem.l %d7,-(%a7)
        move.b  (%a2)+,%d7
        move.w  %d4,%d0
at_06E648:
        moveq   #1,%d1
        jsr     0x187c.l
at_06E650:
        movem.l (%a7)+,%d7
        addi.w  #96,%d3
        dbf_w   6, at_06E640
|@ decode 06E658 "DBF D6,$06E640"
        eori.w  #0x3000,%d4
        move.w  %d5,%d3
        addq.w  #1,%d5
        move.w  #3,%d6
at_06E668:
        movem.l %d7,-(%a7)
        move.b  (%a2)+,%d7
        move.w  %d4,%d0
        moveq   #1,%d1
        jsr     0x187c.l
at_06E678:
        movem.l (%a7)+,%d7
        addi.w  #96,%d3
        dbf_w   6, at_06E668
|@ decode 06E680 "DBF D6,$06E668"
        eori.w  #0x3000,%d4
        dbf_w   7, at_06E638
|@ decode 06E688 "DBF D7,$06E638"
        rts
|@ chosen 06E57E 8 : the rows by A5 with CMP.W from memory
|@ chosen 06E586 6 : a word branch over an RTS
|@ chosen 06E58C 40 : the store by A5, ANDI.W, two ADD.W, the table through LEA (PC), a NOP, ADDA.W and (A0), the loads' order, JSR abs.L against abs.W
|@ chosen 06E5B4 42 : the loads' order, the rows by A5, TST.W by A5, word branches, ADDI.W, BTST #0 and EORI.W
|@ chosen 06E5DE 14 : MOVEM.L of one register, MOVE.W, MOVEQ #1, JSR abs.L against abs.W
|@ chosen 06E5EC 12 : MOVEM.L of one register, ADDQ.W, EORI.W, ADDQ.W
|@ chosen 06E5FE 58 : LEA absolute, MOVEQ #0, the reads by A5, LSL.W #2, ADDA.L and ADDA.W, MOVEA.L, the loads' order, BTST #0 by A5 with a word branch and EORI.W
|@ chosen 06E638 24 : MOVE.W and ADDQ.W, MOVE.W #3, MOVEM.L of one register, MOVE.B (A2)+, MOVEQ #1, JSR abs.L against abs.W
|@ chosen 06E650 8 : MOVEM.L of one register, ADDI.W
|@ chosen 06E65C 28 : EORI.W, MOVE.W and ADDQ.W, MOVE.W #3, MOVEM.L of one register, MOVE.B (A2)+, MOVEQ #1, JSR abs.L against abs.W
|@ chosen 06E678 8 : MOVEM.L of one register, ADDI.W
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 06E364 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06E47E 1 ignored : the unused high byte of the byte immediate word

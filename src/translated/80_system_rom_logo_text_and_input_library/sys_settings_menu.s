| sys_settings_menu: the system settings page that the cartridge-slot menu opens. Five items, one
| every third row from row 8, with a cursor mark in column 3. Up and down move the cursor (down
| wins when both are pressed, both ends stop it), C returns to the slot menu, and on any other
| frame the handler of the item under the cursor runs once, through the table at $C1B13A, and
| returns to the frame wait. A5 = $10F300; A4 := $D08000 for the items' backup-RAM fields.

        .section .at_C1B0A4,"ax"

at_C1B0A4:                                      | sys_settings_menu
        .word   0x6100, (0xc13a3c-0xc1b0a6)&0xffff      | bsr.w sys_vram_clear_run
|@ decode C1B0A4 "BSR.W $C13A3C"
at_C1B0A8:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c1b450,(%a0)+              | the page's fixed texts
at_C1B0B6:                                      | copy from here
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        clr.l   0x9e2(%a5)                      | sys_menu_cursor and sys_menu_new_cursor
at_C1B0C2:                                      | copy from here
        move.b  #2,0x9e8(%a5)                   | sys_menu_column: nothing highlighted yet
at_C1B0C8:                                      | first drawing: every item in turn
        bsr.w   at_C1B3E6                       | sys_settings_menu_draw_item
at_C1B0CC:
        .word   0x6100, (0xc1871e-0xc1b0ce)&0xffff      | bsr.w sys_run_message_list
|@ decode C1B0CC "BSR.W $C1871E"
at_C1B0D0:
        lea     0xd08000.l,%a4                  | the items' backup-RAM base
        addq.w  #1,0x9e2(%a5)
        cmpi.w  #5,0x9e2(%a5)
        bne.s   at_C1B0C8
        clr.l   0x9e2(%a5)                      | the cursor back on item 0
        clr.b   0x9e8(%a5)                      | the first value of a coin pair
at_C1B0EA:                                      | the cursor has moved
        bsr.w   at_C1B408                       | sys_settings_menu_move_cursor
at_C1B0EE:
        .word   0x6100, (0xc1b1ba-0xc1b0f0)&0xffff      | bsr.w sys_settings_draw_coin_line_1
|@ decode C1B0EE "BSR.W $C1B1BA"
at_C1B0F2:
        .word   0x6100, (0xc1b1ae-0xc1b0f4)&0xffff      | bsr.w sys_settings_draw_coin_line_2
|@ decode C1B0F2 "BSR.W $C1B1AE"
at_C1B0F6:                                      | the frame loop
        .word   0x6100, (0xc1870c-0xc1b0f8)&0xffff      | bsr.w sys_wait_frame
|@ decode C1B0F6 "BSR.W $C1870C"
at_C1B0FA:
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        btst    #6,%d0                          | C leaves, whatever else is pressed
        beq.s   at_C1B106
        rts
at_C1B106:
        andi.b  #3,%d0                          | up or down
        bne.s   at_C1B120
        pea     0xc1b0f6.l                      | the handler returns to the frame wait
        move.w  0x9e2(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x1e(%pc,%d0.w),%a0            | the item's handler, table at $C1B13A
        jmp     (%a0)
at_C1B120:
        moveq   #1,%d1                          | down, also with up
        btst    #1,%d0
        bne.s   at_C1B12A
        moveq   #-1,%d1                         | up alone
at_C1B12A:
        add.w   0x9e2(%a5),%d1
        cmpi.w  #5,%d1                          | unsigned: -1 is above 4 too
        bcc.s   at_C1B0F6
        move.w  %d1,0x9e4(%a5)                  | sys_menu_new_cursor
        bra.s   at_C1B0EA
|@ decode C1B11A "MOVEA.L $1E(PC,D0.W),A0"
|@ chosen C1B0D0 2 : LEA rather than MOVEA.L # into A4
|@ chosen C1B0E6 2 : CLR.B rather than SF.B for the column
|@ chosen C1B106 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1B10C 12 : the return point pushed by an absolute PEA with four times the cursor as two additions (a PC-relative PEA with LSL.W #2 is as long)
|@ chosen C1B12E 2 : CMPI.W rather than CMP.W # of the same length and time

        .section .at_C1B3E6,"ax"

at_C1B3E6:                                      | sys_settings_menu_draw_item
        move.w  0x9e2(%a5),%d0                  | sys_menu_cursor
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 4(%pc,%d0.w),%a0               | the item's drawer, table at $C1B3F4
        jmp     (%a0)
|@ decode C1B3EE "MOVEA.L $4(PC,D0.W),A0"

        .section .at_C1B408,"ax"

at_C1B408:                                      | sys_settings_menu_move_cursor
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x20ff,%d1                     | a blank over the old mark
        bsr.w   at_C1B434
at_C1B41A:
        move.w  0x9e4(%a5),0x9e2(%a5)           | sys_menu_cursor := sys_menu_new_cursor
        move.w  #0x11ff,%d1                     | the mark, character $11
        bsr.w   at_C1B434
at_C1B428:
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts

at_C1B434:                                      | sys_settings_menu_cursor_record
        move.w  #3,(%a0)+                       | command 3: the mark's place
        move.w  0x9e2(%a5),%d0                  | sys_menu_cursor
        move.w  %d0,%d2
        add.w   %d0,%d0                         | D0 := 2 x cursor
        add.w   %d0,%d2                         | D2 := 3 x cursor
        addi.w  #0x7068,%d2                     | column 3, row 8 + 3 x cursor
        move.w  %d2,(%a0)+
        move.w  #0x1108,(%a0)+                  | command 8 in palette 1
        move.w  %d1,(%a0)+                      | the character and the text's end
        rts
|@ chosen C1B43C 10 : 3 x cursor as a copy and two additions, then ADDI.W (other orders leave the same D0 and D2)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1B0C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B100 1 ignored : the unused high byte of the bit number word
|@ chosen C1B108 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1B124 1 ignored : the unused high byte of the bit number word

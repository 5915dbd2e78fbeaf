| sys_slot_menu: the test mode's cartridge-slot menu. It lists every slot of backup_slot_table
| that holds a game under a fixed first row; up and down move the cursor (it stops at both ends),
| A opens the settings menu (row 0) or the slot's game-settings editor, C returns to the test
| menu. A page that was opened returns to sys_slot_menu_redraw, which draws the list again from
| the rows built at entry. A5 = $10F300; A4 = $D08000 for the backup-RAM fields.

        .section .at_C19B76,"ax"

at_C19B76:                                      | sys_slot_menu
        .word   0x6100, (0xc11fb2-0xc19b78)&0xffff      | bsr.w sys_sound_init_wait
|@ decode C19B76 "BSR.W $C11FB2"
at_C19B7A:
        move.b  #1,0xbbf(%a5)                   | sys_menu_active
        moveq   #0,%d0
        move.w  #0x1d,%d7                       | 30 longs: slot_menu_rows
        movea.l %a5,%a0
at_C19B88:
        move.l  %d0,(%a0)+
        dbra    %d7,at_C19B88
        lea     0xd08000.l,%a4
        moveq   #0,%d6                          | slot index
        clr.w   %d5                             | used slots
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        lea     -0x7d60(%a4),%a1                | backup_slot_names
        movea.l %a5,%a0                         | slot_menu_rows
at_C19BA2:                                      | one slot; the first is examined even for a count of 0
        tst.w   (%a2)
        beq.s   next_slot                       | no game in it: no row
        addq.b  #1,%d5
        move.w  %d6,(%a0)+                      | the slot index
        move.w  2(%a2),%d0                      | its block index
        move.w  %d0,(%a0)+
        lsl.w   #4,%d0                          | 16 name bytes per block
        move.l  0(%a1,%d0.w),(%a0)+
        move.l  4(%a1,%d0.w),(%a0)+
        move.l  8(%a1,%d0.w),(%a0)+
        move.l  12(%a1,%d0.w),(%a0)+
next_slot:
        addq.l  #4,%a2
        addq.b  #1,%d6
at_C19BC6:                                      | sys_slot_menu_scan_tail
        cmp.b   -0x7fb9(%a4),%d6                | backup_slot_count
        bcs.s   at_C19BA2
        move.b  %d5,0x9e6(%a5)                  | slot_menu_used_count
        addq.b  #1,%d5
        move.b  %d5,0x9e7(%a5)                  | slot_menu_row_count: the fixed row as well
        clr.w   0x9de(%a5)                      | slot_menu_cursor
at_C19BDA:                                      | sys_slot_menu_redraw: pages return here
        .word   0x6100, (0xc13a3c-0xc19bdc)&0xffff      | bsr.w sys_vram_clear_run
|@ decode C19BDA "BSR.W $C13A3C"
at_C19BDE:
        move.b  0x9e6(%a5),%d5                  | slot_menu_used_count
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c19cc6,(%a0)+              | the screen's fixed part
        clr.l   (%a0)+                          | the slot lines follow inline
        movea.l %a5,%a1                         | slot_menu_rows
at_C19BF4:                                      | one line per used slot (a count of 0 runs 256 times)
        move.l  #0x00050002,(%a0)+              | next text line
        move.w  #0x0108,(%a0)+
        move.b  #0x53,(%a0)+                    | "SLOT"
        move.b  #0x4c,(%a0)+
        move.b  #0x4f,(%a0)+
        move.b  #0x54,(%a0)+
        move.b  1(%a1),%d0                      | slot index, low byte
        addi.b  #0x31,%d0                       | "1" for slot 0
        move.b  %d0,(%a0)+
        move.b  #0x20,(%a0)+
        addq.l  #4,%a1                          | past the slot and block indices
        move.l  (%a1)+,(%a0)+                   | the 16 name bytes
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.w  #0xff00,(%a0)+                  | end of text, pad
        subq.b  #1,%d5
        bne.s   at_C19BF4
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        move.w  0x9de(%a5),0x9e0(%a5)           | slot_menu_new_cursor: draw on the same row
at_C19C3E:
        bsr.w   at_C19C7E                       | sys_slot_menu_move_cursor
at_C19C42:
        .word   0x6100, (0xc1870c-0xc19c44)&0xffff      | bsr.w sys_wait_frame
|@ decode C19C42 "BSR.W $C1870C"
at_C19C46:
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        btst    #6,%d0                          | C: back to the test menu
        beq.s   not_leaving
        clr.b   0xbbf(%a5)                      | sys_menu_active
        rts
not_leaving:
        btst    #4,%d0                          | A: open the row
        .word   0x6600, (0xc1a0f4-0xc19c5c)&0xffff      | bne.w open_row
|@ decode C19C5A "BNE.W $C1A0F4"
        andi.b  #3,%d0                          | up, down
        beq.s   at_C19C42
        moveq   #1,%d1
        btst    #1,%d0                          | down wins when both are pressed
        bne.s   have_step
        moveq   #-1,%d1
have_step:
        add.w   0x9de(%a5),%d1                  | slot_menu_cursor
        cmp.b   0x9e7(%a5),%d1                  | slot_menu_row_count: stops at both ends
        bcc.s   at_C19C42
        move.w  %d1,0x9e0(%a5)                  | slot_menu_new_cursor
        bra.s   at_C19C3E
|@ chosen C19B80 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C19B8E 2 : LEA rather than MOVEA.L # into A4
|@ chosen C19B94 2 : MOVEQ #0 rather than CLR.L for D6
|@ chosen C19B96 2 : CLR.W rather than MOVEQ #0 for D5
|@ chosen C19BB0 2 : LSL.W rather than ASL.W for the name offset
|@ chosen C19BC2 2 : ADDQ.L rather than ADDQ.W #4 into A2
|@ chosen C19C12 2 : ADDI.B rather than ADD.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C19C1C 2 : ADDQ.L rather than ADDQ.W #4 into A1
|@ chosen C19C5C 2 : the displacement to the row opening, which is placed so that its call returns to $C1A10C

| sys_slot_menu_move_cursor: erases the cursor mark at slot_menu_cursor, takes
| slot_menu_new_cursor and draws the mark there, in one inline record.
at_C19C7E:                                      | sys_slot_menu_move_cursor
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+
        move.w  #0x20ff,%d1                     | a blank
        bsr.w   at_C19CAA
at_C19C90:
        move.w  0x9e0(%a5),0x9de(%a5)
        move.w  #0x11ff,%d1                     | the cursor tile
        bsr.w   at_C19CAA
at_C19C9E:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts

| sys_slot_menu_cursor_record: one text of D1 at column 4, row 5 + 3 x slot_menu_cursor.
at_C19CAA:                                      | sys_slot_menu_cursor_record
        move.w  #3,(%a0)+                       | set the text address
        move.w  0x9de(%a5),%d0                  | slot_menu_cursor
        move.w  %d0,%d2
        add.w   %d0,%d0
        add.w   %d0,%d2                         | three rows per line
        addi.w  #0x7085,%d2
        move.w  %d2,(%a0)+
        move.w  #0x1108,(%a0)+
        move.w  %d1,(%a0)+
        rts
|@ chosen C19CB2 10 : $7085 + 3 x cursor as a copy and two additions, then ADDI.W (other orders leave the same D0 and D2)

| Opening a row: the page returns to sys_slot_menu_redraw. Row 0 is the settings menu; a slot row
| opens that slot's game-settings editor after the sound processor is ready and one frame passed.
        .section .at_C1A0F4,"ax"
open_row:
        pea     0xc19bda.l                      | sys_slot_menu_redraw
        tst.w   0x9de(%a5)                      | slot_menu_cursor
        bne.s   slot_row
        jmp     0xc1b0a4.l                      | the settings menu
slot_row:
        jsr     0xc11fb2.l                      | sys_sound_init_wait, out of a word call's reach
|@ decode C1A106 "JSR $C11FB2.L"
at_C1A10C:
        .word   0x6100, (0xc1870c-0xc1a10e)&0xffff      | bsr.w sys_wait_frame
|@ decode C1A10C "BSR.W $C1870C"
at_C1A110:
        move.b  #1,0xbbf(%a5)                   | sys_menu_active
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        move    #0x2700,%sr                     | no vertical blank while the editor selects the slot
|@ decode C1A11C "MOVE #$2700,SR"
|@ chosen C1A0F4 24 : the row opening placed so that its call returns to $C1A10C: a long push, the cursor test, long jumps to the settings menu and the sound wait
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C19B7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C00 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C04 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C08 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C0C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C14 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C4C 1 ignored : the unused high byte of the bit number word
|@ chosen C19C58 1 ignored : the unused high byte of the bit number word
|@ chosen C19C60 1 ignored : the unused high byte of the byte immediate word
|@ chosen C19C68 1 ignored : the unused high byte of the bit number word
|@ chosen C1A112 1 ignored : the unused high byte of the byte immediate word

| sys_slot_editor: the game-settings editor of one cartridge slot, opened from the slot menu on a
| slot row (the menu's hand-over unlocks backup RAM and masks interrupts, then falls in here).
| It selects the slot, copies the settings declaration of that cartridge's header, builds the
| item table of the declared settings, loads the slot's saved values and lists the settings
| eight to a page. Up and down move the cursor (a new page when it crosses a multiple of eight),
| left and right choose minutes or seconds of a time, A raises and B lowers the value, C stores
| all sixteen values back into the slot's block and returns to the slot menu's redraw point.
| A5 = $10F300: $10FCE2 sys_menu_cursor, $10FCE4 sys_menu_new_cursor, $10FCE8
| sys_slot_editor_row, $10FCEC slot_editor_item_count, $10FCEE slot_editor_first, $10FD00
| slot_editor_time_field, $10FD84 game_settings, $10F500 slot_editor_descriptors, $10F510
| slot_editor_texts, $10FC00 slot_editor_items.

| Button C: store the edited values into the slot's block and return. It lies before the
| slot menu's row opening; the key handling has no room for it.
        .section .at_C1A0C8,"ax"
at_C1A0C8:                                      | sys_slot_editor_store
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lea     0xd08000.l,%a4
        movea.l 0x9e8(%a5),%a0                  | sys_slot_editor_row
        move.w  2(%a0),%d0                      | its block index
        lsl.w   #4,%d0                          | 16 bytes per block
        lea     -0x7de0(%a4),%a0                | backup_slot_settings
        adda.w  %d0,%a0
        lea     0x10fd84.l,%a1                  | game_settings
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        rts                                     | to the slot menu's redraw point $C19BDA
|@ chosen C1A0C8 44 : the store placed out of line before the row opening (the key handling between $C1A328 and $C1A382 holds no 44 bytes); absolute byte move, A4-relative block address, four long moves

        .section .at_C1A120,"ax"

at_C1A120:                                      | sys_slot_editor (interrupts masked)
        move.w  0x9de(%a5),%d0                  | slot_menu_cursor: row 1 is the first slot row
        subq.w  #1,%d0
        mulu    #20,%d0                         | 20 bytes per row of slot_menu_rows
        lea     0(%a5,%d0.w),%a0
        move.l  %a0,0x9e8(%a5)                  | sys_slot_editor_row
        move.w  (%a0),%d5                       | slot index
        move.b  %d5,0x380021.l                  | SLOT_SELECT
        move.b  %d5,0x3a001b.l                  | SOURCES_FROM_CARTRIDGE: its header is readable
        moveq   #0,%d0
        move.b  0xc00401.l,%d0                  | sys_rom_region
        add.l   %d0,%d0
        add.l   %d0,%d0
        addi.l  #0x116,%d0                      | cart_settings_blocks
        movea.l %d0,%a1
        movea.l (%a1),%a1                       | the settings block of this region
        lea     0x200(%a5),%a2                  | slot_editor_descriptors
        lea     0x900(%a5),%a6                  | slot_editor_items
        moveq   #0,%d7                          | settings present
        adda.l  #16,%a1                         | past the block's name
        movea.l %a2,%a3
        move.l  (%a1)+,(%a3)+                   | the 16 descriptor bytes
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.w  (%a2)+,%d0                      | time setting 0: $FFFF when absent
        addq.w  #1,%d0
        beq.s   time_1
        move.l  (%a1)+,(%a3)+                   | its title
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.w  #0,(%a6)+                       | setting 0, value offset 0
        move.w  #0,(%a6)+
        addq.w  #1,%d7
time_1:
        move.w  (%a2)+,%d0                      | time setting 1
        addq.w  #1,%d0
        beq.s   count_2
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.w  #1,(%a6)+                       | setting 1, value offset 2
        move.w  #2,(%a6)+
        addq.w  #1,%d7
count_2:
        move.b  (%a2)+,%d0                      | count setting 2: $FF when absent
        addq.b  #1,%d0
        beq.s   count_3
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.w  #2,(%a6)+                       | setting 2, value offset 4
        move.w  #4,(%a6)+
        addq.w  #1,%d7
count_3:
        move.b  (%a2)+,%d0                      | count setting 3
        addq.b  #1,%d0
        beq.s   choices
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.w  #3,(%a6)+                       | setting 3, value offset 5
        move.w  #5,(%a6)+
        addq.w  #1,%d7
choices:
        moveq   #4,%d5                          | setting number
        moveq   #6,%d6                          | value offset
at_C1A1CC:                                      | one choice setting
        move.b  (%a2)+,%d0
        andi.b  #0x0f,%d0                       | number of choices; 0 ends the list
        beq.w   declared
        move.l  (%a1)+,(%a3)+                   | its title
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
at_C1A1DC:                                      | one text per choice
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        move.l  (%a1)+,(%a3)+
        subq.b  #1,%d0
        bne.s   at_C1A1DC
        move.w  %d5,(%a6)+
        move.w  %d6,(%a6)+
        addq.b  #1,%d5
        addq.b  #1,%d6
        addq.b  #1,%d7
        cmpi.b  #16,%d6                         | at most ten choice settings
        bne.s   at_C1A1CC
declared:
        move.b  %d5,0x3a000b.l                  | SOURCES_FROM_SYSTEM; SLOT_SELECT stays on the slot
        move    #0x2000,%sr
|@ decode C1A1FC "MOVE #$2000,SR"
|@ chosen C1A120 172 : the declaration's set-up up to the loop head at $C1A1CC: the item words as MOVE.W #0 and the step past the name as ADDA.L #16 balance each other in the room (CLR.W with a longer form elsewhere is as long)
|@ chosen C1A1CE 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1A1F0 2 : CMPI.B rather than CMP.B # of the same length and time

at_C1A200:                                      | sys_slot_editor_load
        move.w  %d7,0x9ec(%a5)                  | slot_editor_item_count
        lea     0xd08000.l,%a4
        movea.l 0x9e8(%a5),%a0                  | sys_slot_editor_row
        move.w  2(%a0),%d0                      | its block index
        lsl.w   #4,%d0
        lea     0x10fd84.l,%a1                  | game_settings
        lea     -0x7de0(%a4),%a0                | backup_slot_settings
        adda.w  %d0,%a0
at_C1A220:                                      | sys_slot_editor_reload
        move.l  (%a0)+,(%a1)+                   | the slot's saved values
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        clr.l   0x9e2(%a5)                      | sys_menu_cursor and sys_menu_new_cursor
        clr.w   0x9ee(%a5)                      | slot_editor_first

| The page: titles of up to eight settings from slot_editor_first, then their values and the mark.
at_C1A230:
        .word   0x6100, (0xc13a3c-0xc1a232)&0xffff      | bsr.w sys_vram_clear_run
|@ decode C1A230 "BSR.W $C13A3C"
at_C1A234:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        clr.l   0x10ff00.l                      | the list's first entry: records follow inline
        lea     0xc04(%a5),%a0
        move.w  #0x0003,(%a0)+
        move.w  #0x7144,(%a0)+                  | column 10, row 4
        move.w  #0x0108,(%a0)+
        movea.l 0x9e8(%a5),%a1                  | sys_slot_editor_row
        lea     4(%a1),%a1                      | the slot's name
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.w  #0xff00,(%a0)+
        move.w  #0x0003,(%a0)+
        move.w  #0x70c7,(%a0)+                  | column 6, row 7
        move.w  0x9ee(%a5),%d7                  | slot_editor_first
        moveq   #7,%d6
at_C1A270:                                      | one title line
        cmp.w   0x9ec(%a5),%d7                  | slot_editor_item_count
        bcc.w   lines_done
        moveq   #0,%d0                          | settings counted
        moveq   #0,%d4                          | descriptor position
        lea     0x200(%a5),%a2                  | slot_editor_descriptors
        lea     0x210(%a5),%a3                  | slot_editor_texts
at_C1A284:                                      | find the title of the D7-th present setting
        cmp.b   %d7,%d0
        beq.w   title_found
        cmpi.b  #2,%d4
        bcc.s   not_time
        move.w  (%a2)+,%d1                      | a time descriptor
        addq.w  #1,%d1
        bra.s   present
not_time:
        cmpi.b  #4,%d4
        bcc.s   choice_texts
        move.b  (%a2)+,%d1                      | a count descriptor
        addq.b  #1,%d1
present:
        beq.s   next_position                   | absent: no title
        addq.b  #1,%d0
        lea     12(%a3),%a3
        bra.s   next_position
choice_texts:
        moveq   #0,%d1
        move.b  (%a2)+,%d1
        andi.b  #0x0f,%d1
        addq.w  #1,%d1                          | the title and one text per choice
        mulu    #12,%d1
        adda.w  %d1,%a3
        addq.b  #1,%d0
next_position:
        addq.b  #1,%d4
        bra.s   at_C1A284
title_found:
        move.w  #0x0108,(%a0)+
        move.l  (%a3)+,(%a0)+
        move.l  (%a3)+,(%a0)+
        move.l  (%a3)+,(%a0)+
        move.w  #0xff00,(%a0)+
        move.l  #0x00050002,(%a0)+              | three rows down
        addq.b  #1,%d7
        dbra    %d6,at_C1A270
lines_done:
        subq.l  #2,%a0                          | the last four bytes become the end word
        clr.w   -2(%a0)
        move.l  %a0,0xabe(%a5)                  | message_list_end
        subq.b  #1,0xac2(%a5)
        .word   0x6100, (0xc1871e-0xc1a2ea)&0xffff      | bsr.w sys_run_message_list
|@ decode C1A2E8 "BSR.W $C1871E"
at_C1A2EC:
        clr.l   0xa00(%a5)                      | slot_editor_time_field and the word after it
        moveq   #7,%d7
        move.w  0x9ee(%a5),0x9e2(%a5)           | sys_menu_cursor := slot_editor_first
at_C1A2F8:                                      | one value
        move.w  0x9e2(%a5),%d0
        cmp.w   0x9ec(%a5),%d0
        bcc.w   at_C1A31A
        .word   0x6100, (0xc1a4c2-0xc1a306)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A304 "BSR.W $C1A4C2"
at_C1A308:
        addq.w  #1,0x9e2(%a5)
        dbra    %d7,at_C1A2F8
        .word   0x6100, (0xc1871e-0xc1a312)&0xffff      | bsr.w sys_run_message_list
|@ decode C1A310 "BSR.W $C1871E"
at_C1A314:
        move.w  0x9e4(%a5),0x9e2(%a5)
at_C1A31A:
        move.w  0x9e4(%a5),0x9e2(%a5)           | sys_menu_cursor := sys_menu_new_cursor
        .word   0x6100, (0xc1a6d2-0xc1a322)&0xffff      | bsr.w sys_slot_editor_move_cursor
|@ decode C1A320 "BSR.W $C1A6D2"

| The frame loop.
at_C1A324:
        .word   0x6100, (0xc1870c-0xc1a326)&0xffff      | bsr.w sys_wait_frame
|@ decode C1A324 "BSR.W $C1870C"
at_C1A328:
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        move.b  %d0,%d1
        btst    #6,%d0                          | C: store and leave
        .word   0x6600, (0xc1a0c8-0xc1a334)&0xffff      | bne.w sys_slot_editor_store
|@ decode C1A332 "BNE.W $C1A0C8"
|@ chosen C1A334 2 : the displacement to the store we placed at $C1A0C8: the 90 bytes from $C1A328 to the call at $C1A382 hold the frame's key reads, the C test and the up/down step (about 84 bytes in their shortest forms), and the store needs 42 more with a branch around it
        andi.b  #3,%d0                          | up, down
        beq.s   at_C1A3A4
        moveq   #1,%d1
        btst    #1,%d0                          | down wins when both are pressed
        bne.s   have_step
        moveq   #-1,%d1
have_step:
        add.w   0x9e2(%a5),%d1
        cmp.w   0x9ec(%a5),%d1                  | stops at both ends
        bcc.s   at_C1A324
        move.w  %d1,0x9e4(%a5)                  | sys_menu_new_cursor
        move.w  0x9e2(%a5),%d0
        eor.w   %d1,%d0
        btst    #3,%d0                          | another page of eight
        beq.w   same_page
        andi.w  #0xfff8,%d1
        move.w  %d1,0x9ee(%a5)                  | slot_editor_first
        bra.w   at_C1A230
same_page:
        move.w  0x9e2(%a5),%d0                  | a time value loses its highlight
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x900(%a5),%a6                  | slot_editor_items
        cmpi.w  #2,0(%a6,%d0.w)
        bcc.s   at_C1A386
        .word   0x6100, (0xc1a4c2-0xc1a384)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A382 "BSR.W $C1A4C2"
at_C1A386:
        .word   0x6100, (0xc1a6d2-0xc1a388)&0xffff      | bsr.w sys_slot_editor_move_cursor
|@ decode C1A386 "BSR.W $C1A6D2"
at_C1A38A:
        move.w  0x9e2(%a5),%d0                  | a time value gains it
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x900(%a5),%a6
        cmpi.w  #2,0(%a6,%d0.w)
        bcc.s   at_C1A3A2
        .word   0x6100, (0xc1a4c2-0xc1a3a0)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A39E "BSR.W $C1A4C2"
at_C1A3A2:
        bra.s   at_C1A324

| Neither up nor down: left/right on a time, then A/B (with auto-repeat) on the value.
| The entry table calls $C1A3A8 a resume copy of step 10 from its second instruction; the
| address is the second instruction of the key step that follows D6's load from the cursor
| (step 16 of the same steps, step 10 being the record's close), and that is the code here.
at_C1A3A4:
        move.w  0x9e2(%a5),%d6
at_C1A3A8:                                      | sys_slot_editor_keys
        lea     0xa84(%a5),%a1                  | game_settings
        lea     0x900(%a5),%a6                  | slot_editor_items
        add.w   %d6,%d6
        add.w   %d6,%d6
        move.w  0(%a6,%d6.w),%d5                | setting number
        cmpi.w  #2,%d5
        bcc.w   value_keys
        andi.b  #0x0c,%d1                       | left, right
        beq.w   value_keys
        bchg    #0,0xa01(%a5)                   | slot_editor_time_field: minutes or seconds
        .word   0x6100, (0xc1a4c2-0xc1a3d0)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A3CE "BSR.W $C1A4C2"
at_C1A3D2:
        bra.w   at_C1A324
value_keys:
        move.b  0xa98(%a5),%d0                  | p1_input_repeat
        andi.b  #0x30,%d0                       | A, B
        beq.w   at_C1A324
        cmpi.w  #2,%d5
        bcs.w   time_step
        beq.w   count_2_step
        cmpi.w  #3,%d5
        beq.w   count_3_step
        moveq   #1,%d1                          | a choice
        btst    #4,%d0
        bne.s   choice_up
        moveq   #-1,%d1                         | B alone
choice_up:
        move.w  2(%a6,%d6.w),%d3                | value offset
        lea     0x200(%a5),%a2                  | slot_editor_descriptors
        move.b  0(%a2,%d3.w),%d0
        andi.b  #0x0f,%d0                       | number of choices
        add.b   0(%a1,%d3.w),%d1
        bpl.s   choice_in_range
        move.b  %d0,%d1                         | below the first: the last
        subq.b  #1,%d1
choice_in_range:
        cmp.b   %d0,%d1
        bcs.s   at_C1A420
        moveq   #0,%d1                          | past the last: the first
at_C1A420:                                      | sys_slot_editor_store_choice
        move.b  %d1,0(%a1,%d3.w)
        .word   0x6100, (0xc1a4c2-0xc1a426)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A424 "BSR.W $C1A4C2"
at_C1A428:
        bra.w   at_C1A324

time_step:
        moveq   #1,%d1
        btst    #4,%d0
        bne.s   time_up
        move.b  #0x99,%d1                       | B alone: minus one in BCD
time_up:
        move.w  2(%a6,%d6.w),%d6                | value offset
        tst.w   0xa00(%a5)                      | slot_editor_time_field
        bne.w   seconds_step
        move.b  0(%a1,%d6.w),%d0                | minutes
at_C1A448:
        sub.b   %d2,%d2                         | X := 0, Z := 1
        abcd    %d1,%d0
        cmpi.b  #0x30,%d0                       | 00-29
        bcc.s   at_C1A448
        move.b  %d0,0(%a1,%d6.w)
        bra.w   time_done
seconds_step:
        move.b  1(%a1,%d6.w),%d0                | seconds
at_C1A45E:
        sub.b   %d2,%d2
        abcd    %d1,%d0
        bne.s   seconds_range
        tst.b   0(%a1,%d6.w)                    | 00:00 is stepped over
        beq.s   at_C1A45E
seconds_range:
        cmpi.b  #0x60,%d0                       | 00-59
        bcc.s   at_C1A45E
        move.b  %d0,1(%a1,%d6.w)
time_done:
        .word   0x6100, (0xc1a4c2-0xc1a476)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A474 "BSR.W $C1A4C2"
at_C1A478:
        bra.w   at_C1A324

count_2_step:
        moveq   #1,%d1
        btst    #4,%d0
        bne.s   count_2_up
        moveq   #-1,%d1
count_2_up:
        move.b  4(%a1),%d0
at_C1A48A:                                      | 1-99
        add.b   %d1,%d0
        beq.s   at_C1A48A
        cmpi.b  #100,%d0
        bcc.s   at_C1A48A
        move.b  %d0,4(%a1)
        .word   0x6100, (0xc1a4c2-0xc1a49a)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A498 "BSR.W $C1A4C2"
at_C1A49C:
        bra.w   at_C1A324

count_3_step:
        moveq   #1,%d1
        btst    #4,%d0
        bne.s   count_3_up
        moveq   #-1,%d1
count_3_up:
        move.b  5(%a1),%d0
at_C1A4AE:                                      | 0-100
        add.b   %d1,%d0
        cmpi.b  #101,%d0
        bcc.s   at_C1A4AE
        move.b  %d0,5(%a1)
        .word   0x6100, (0xc1a4c2-0xc1a4bc)&0xffff      | bsr.w sys_slot_editor_draw_value
|@ decode C1A4BA "BSR.W $C1A4C2"
at_C1A4BE:
        bra.w   at_C1A324
|@ chosen C1A200 32 : the load's forms up to $C1A220: the item count stored A5-relative with game_settings by an absolute LEA (an absolute store of D7 with an A5-relative LEA is as long), LEA rather than MOVEA.L # into A4, LSL.W rather than ASL.W for the block offset, the block through A4 (an A5-relative LEA with an absolute block address is as long)
|@ chosen C1A238 10 : the list head cleared by CLR.L to its absolute address and A0 loaded A5-relative (the other pairing is as long)
|@ chosen C1A252 4 : the step to the row's name as LEA 4(A1),A1
|@ chosen C1A274 16 : the line loop's exit as BCC.W with both table addresses A5-relative, MOVEQ #0 for D0 and D4 (BCC.S with one absolute LEA is as long)
|@ chosen C1A284 60 : the title search: its tests, their order and branch forms, up to the line's records at $C1A2C0
|@ chosen C1A2DA 2 : SUBQ.L rather than SUBQ.W #2 from A0
|@ chosen C1A336 2 : ANDI.B rather than AND.B #
|@ chosen C1A33A 40 : BEQ.S to the value keys with BEQ.W to the same page (the other pairing is as long)
|@ chosen C1A362 2 : ANDI.W rather than AND.W #
|@ chosen C1A3A8 42 : the key set-up's loads and the two word branches to the value keys (short branches with absolute loads are as long)
|@ chosen C1A3DA 2 : ANDI.B rather than AND.B #
|@ chosen C1A3E2 2 : CMPI.W rather than CMP.W #
|@ chosen C1A3E6 4 : BCS.W to the time step, with the descriptors' A5-relative LEA at $C1A404 (BCS.S with an absolute LEA is as long)
|@ chosen C1A3EE 2 : CMPI.W rather than CMP.W #
|@ chosen C1A404 4 : the descriptors' address A5-relative, paired with the BCS.W at $C1A3E6
|@ chosen C1A40C 2 : ANDI.B rather than AND.B #
|@ chosen C1A41E 2 : MOVEQ #0 rather than CLR.L for D1
|@ chosen C1A43C 8 : the time field's test and the word branch to the seconds (a short branch with an absolute test is as long)
|@ chosen C1A44C 2 : CMPI.B rather than CMP.B #
|@ chosen C1A46A 2 : CMPI.B rather than CMP.B #
|@ chosen C1A48E 2 : CMPI.B rather than CMP.B #
|@ chosen C1A4B0 2 : CMPI.B rather than CMP.B #
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1A1D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A1F2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A330 1 ignored : the unused high byte of the bit number word
|@ chosen C1A338 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A3DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A3FA 1 ignored : the unused high byte of the bit number word
|@ chosen C1A40E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A430 1 ignored : the unused high byte of the bit number word
|@ chosen C1A436 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A44E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A46C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A480 1 ignored : the unused high byte of the bit number word
|@ chosen C1A490 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1A4A4 1 ignored : the unused high byte of the bit number word
|@ chosen C1A4B2 1 ignored : the unused high byte of the byte immediate word

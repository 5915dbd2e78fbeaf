| The start-up sound check menu: states 6 and 7 of the start-up screen loop. Four lines, a cursor
| mark beside the line under the cursor, the chosen line drawn in its own text; button A picks a
| line and plays its sound, start 1 silences the sound and moves on to the card RAM test.
| A5 = $10F300 throughout.

        .section .at_C1771C,"ax"
at_C1771C:                                      | sys_startup_sound_menu_init
        move.l  #0x0e000000,0x400022.l          | colour 17 := $0E00 (the mark), colour 18 := 0
        .word   0x6100, (0xc178ce-0xc17728)&0xffff      | bsr.w sys_sound_menu_reset_sound
at_C1772A:
        .word   0x6100, (0xc13a3c-0xc1772c)&0xffff      | bsr.w sys_vram_clear_run
at_C1772E:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0xc178ea,(%a0)+                | the menu's fixed texts
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        clr.w   0x9de(%a5)                      | sound_menu_cursor, sound_menu_new_cursor
        clr.b   0x9e2(%a5)                      | sound_menu_choice
        .word   0x6100, (0xc1780a-0xc1774e)&0xffff      | bsr.w sys_sound_menu_draw_list
at_C17750:
        .word   0x6100, (0xc177c0-0xc17752)&0xffff      | bsr.w sys_sound_menu_draw_cursor
at_C17754:
        addq.w  #1,0x9d8(%a5)                   | startup_screen_state: 6 -> 7
        rts
|@ decode C17726 "BSR.W $C178CE"
|@ decode C1772A "BSR.W $C13A3C"
|@ decode C1774C "BSR.W $C1780A"
|@ decode C17750 "BSR.W $C177C0"
|@ inside C17720 C1771C
|@ decode C17720 "ORI.B #$40,D0"
|@ decode C17724 "ORI.B #$0,-(A2)"
|@ decode C17728 "BCLR D0,-(A6)"
|@ chosen C17726 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1772A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C1774C 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17750 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C1775A:                                      | sys_startup_sound_menu_step
        btst    #0,0xbdd(%a5)                   | start_select_pressed: start 1
        beq.s   1f
        move.b  #3,0x320000.l                   | SOUND_COMMAND: silence
        addq.w  #1,0x9d8(%a5)                   | startup_screen_state: 7 -> 8
        rts
1:      move.b  0xa97(%a5),%d0                  | p1_input_pressed
        btst    #4,%d0                          | A: the line under the cursor is chosen
        beq.s   at_C177A0
        move.b  0x9de(%a5),0x9e2(%a5)           | sound_menu_choice := sound_menu_cursor
        jsr     0xc1780a.l                      | sys_sound_menu_draw_list
at_C17786:
        move.b  0x9e2(%a5),%d0
        .word   0x6700, (0xc178ce-0xc1778c)&0xffff      | beq.w: line 0 resets the sound
        andi.w  #0x000f,%d0
        move.b  8(%pc,%d0.w),0x320000.l         | sound_menu_commands ($C1779C) to SOUND_COMMAND
        rts
|@ decode C17780 "JSR $C1780A.L"
|@ decode C1778A "BEQ.W $C178CE"
|@ chosen C17780 6 : the list call as JSR abs.L, which fills the room to $C17786 (a word call with a longer form elsewhere is as long)
|@ chosen C1778E 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)

| sound_menu_commands ($C1779C, four bytes) is system-ROM data.

        .section .at_C177A0,"ax"
at_C177A0:
        andi.b  #3,%d0                          | up and down
        bne.s   1f
at_C177A6:
        rts
1:      moveq   #1,%d1                          | down: one line on
        btst    #1,%d0
        bne.s   2f
        moveq   #-1,%d1                         | up: one line back
2:      add.b   0x9de(%a5),%d1
        cmpi.b  #4,%d1                          | off the four lines: no move
        bcc.s   at_C177A6
        move.b  %d1,0x9df(%a5)                  | sound_menu_new_cursor
at_C177C0:                                      | sys_sound_menu_draw_cursor
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x20ff,%d1                     | a space at the old line
        bsr.w   at_C177EC
at_C177D2:
        move.b  0x9df(%a5),0x9de(%a5)           | sound_menu_cursor := sound_menu_new_cursor
        move.w  #0x11ff,%d1                     | the mark at the new line
        bsr.w   at_C177EC
at_C177E0:
        clr.w   (%a0)+                          | end of the record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C177A0 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C177B6 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C177CE 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C177DC 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C177EC:                                      | sys_sound_menu_cursor_cmd
        move.w  #3,(%a0)+                       | command 3: set the text address
        moveq   #0,%d0
        move.b  0x9de(%a5),%d0                  | sound_menu_cursor
        move.w  %d0,%d2
        add.w   %d0,%d0
        add.w   %d0,%d2                         | 3 lines apart
        addi.w  #0x718a,%d2                     | column 12, row 10
        move.w  %d2,(%a0)+
        move.w  #0x1108,(%a0)+                  | command 8: text in palette 1
        move.w  %d1,(%a0)+                      | the character and the end byte
        rts
|@ chosen C177F0 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C177F6 10 : 3 x cursor as a copy and two additions, then ADDI.W (other orders leave the same D0 and D2)

at_C1780A:                                      | sys_sound_menu_draw_list
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.w  #3,(%a0)+                       | command 3: the list's first line
        move.w  #0x720a,(%a0)+
        lea     0xc17852-0xc1781e(%pc),%a1      | sound_menu_texts
at_C17820:
        moveq   #0,%d7                          | line number
at_C17822:
        move.l  (%a1),%d1                       | the chosen line's text
        cmp.b   0x9e2(%a5),%d7
        beq.s   1f
        move.l  4(%a1),%d1                      | an ordinary line's text
1:      move.w  #0x000a,(%a0)+                  | command 10: text from an address
        move.l  %d1,(%a0)+
        move.w  #0x0005,(%a0)+                  | command 5: on by two rows
        move.w  #0x0002,(%a0)+
        addq.w  #8,%a1
        addq.b  #1,%d7
        cmpi.b  #4,%d7
        bne.s   at_C17822
        clr.w   (%a0)+                          | end of the record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ decode C1781C "LEA $34(PC),A1"
|@ chosen C17820 2 : MOVEQ #0 rather than CLR.L for D7
|@ chosen C1783C 2 : ADDQ.W rather than ADDQ.L #8 into A1 (same length, time and effect)
|@ chosen C17840 2 : CMPI.B rather than CMP.B # of the same length and time

| sound_menu_texts ($C17852) and the records behind it up to $C178CE are system-ROM data.

        .section .at_C178CE,"ax"
at_C178CE:                                      | sys_sound_menu_reset_sound
        move.b  #3,0x320000.l                   | SOUND_COMMAND: silence
        moveq   #4,%d7                          | five frames
at_C178D8:
        .word   0x6100, (0xc1870c-0xc178da)&0xffff      | bsr.w sys_wait_frame
at_C178DC:
        .word   0x51cf, (0xc178d8-0xc178de)&0xffff      | dbra d7
        move.b  #7,0x320000.l                   | SOUND_COMMAND: reset the output
        rts
|@ decode C178D8 "BSR.W $C1870C"
|@ decode C178DC "DBF D7,$C178D8"
|@ chosen C178D8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1775C 1 ignored : the unused high byte of the bit number word
|@ chosen C17764 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17776 1 ignored : the unused high byte of the bit number word
|@ chosen C177A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C177AC 1 ignored : the unused high byte of the bit number word
|@ chosen C177B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17842 1 ignored : the unused high byte of the byte immediate word
|@ chosen C178D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C178E2 1 ignored : the unused high byte of the byte immediate word

| The cursor actions of the windows, entered through the action tables with A4 = the window's
| block: cursor up and down within 0..cursor_max, the task list's cursor with scrolling, the jump
| through the table of the cursor row, and a window of kind 4 on the task under the cursor.

        .section .at_06BD44,"ax"
at_06BD44:                                      | cursor_up
        subq.b  #1,131(%a4)
        bpl.s   at_06BD4E
        clr.b   131(%a4)
at_06BD4E:
        rts
at_06BD50:                                      | cursor_down
        addq.b  #1,131(%a4)
        move.b  132(%a4),%d0                    | cursor_max
        cmp.b   131(%a4),%d0
        bcc.s   at_06BD64
        move.b  132(%a4),131(%a4)
at_06BD64:
        rts
at_06BD66:                                      | list_up
        subq.b  #1,131(%a4)
        bpl.s   at_06BD7A
        clr.b   131(%a4)
        subq.b  #1,133(%a4)                     | first_entry
        spl     %d0
        and.b   %d0,133(%a4)                    | not below 0
at_06BD7A:
        rts
at_06BD7C:                                      | list_down
        move.b  133(%a4),%d0
        add.b   131(%a4),%d0
        ext.w   %d0
        addq.w  #1,%d0                          | the entry below the cursor
        cmp.w   -0x3e7c(%a5),%d0                | task_count
        bcc.s   at_06BDA0
        cmpi.b  #3,131(%a4)
        beq.s   at_06BD9C
        addq.b  #1,131(%a4)
        rts
at_06BD9C:
        addq.b  #1,133(%a4)                     | scroll by one
at_06BDA0:
        rts
at_06BDA2:                                      | jump_by_cursor
        moveq   #0,%d0
        move.b  131(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x6bdb2-0x6bdae(%pc,%d0.w),%a0
        jmp     (%a0)

        .section .at_06BDC2,"ax"
at_06BDC2:                                      | open_task_window
        move.b  131(%a4),%d1
        add.b   133(%a4),%d1
        ext.w   %d1
        .word   0x6100, 0x6be46-0x6bdce         | bsr.w task_at_list_position
at_06BDD0:
        movem.l %d0,-(%a7)
        moveq   #4,%d0
        .word   0x6100, 0x6b042-0x6bdd8         | bsr.w open_window
at_06BDDA:
        movem.l (%a7)+,%d0
        move.w  %d0,138(%a1)                    | target_task of the new window
        rts

|@ decode 06BDCC "BSR.W $06BE46"
|@ decode 06BDD6 "BSR.W $06B042"
|@ chosen 06BD50 20 : the ceiling's forms: the compare through D0 and the copy of cursor_max in memory
|@ chosen 06BD7C 30 : list_down's forms: the sum, the compare off A5, the row test and the steps
|@ chosen 06BD9C 4 : the scroll step by ADDQ
|@ chosen 06BDA2 14 : the doubling by two additions and the table read off PC
|@ chosen 06BDDA 8 : the pop by MOVEM and the store

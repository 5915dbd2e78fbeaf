| The openers and small actions of the windows: the replacement of the running window by the one
| its cursor chooses, nine openers of fixed kinds (MOVEQ and a branch back to open_window), the
| target task's block, the n-th block of the task list, the input hold toggle, the digit steps
| of the value, the cursor toggle, the empty action, the step cycle, and the step values (which
| run into send_window_to_back when entered as code). A4 = the window's block, A5 = $108000.

        .section .at_06BDE4,"ax"
at_06BDE4:                                      | open_window_from_cursor_table
        .word   0x6100, 0x6b146-0x6bde6         | bsr.w close_window
at_06BDE8:
        moveq   #0,%d0
        move.b  131(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x6be00-0x6bdf4(%pc,%d0.w),%a0
        jsr     (%a0)
at_06BDF8:
        move.w  138(%a4),138(%a1)               | the same target task
        rts

        .section .at_06BE18,"ax"
at_06BE18:                                      | open_window_5
        moveq   #5,%d0
        .word   0x6000, 0x6b042-0x6be1c
at_06BE1E:                                      | open_window_7
        moveq   #7,%d0
        .word   0x6000, 0x6b042-0x6be22
at_06BE24:                                      | open_window_8
        moveq   #8,%d0
        .word   0x6000, 0x6b042-0x6be28
at_06BE2A:                                      | open_window_9
        moveq   #9,%d0
        .word   0x6000, 0x6b042-0x6be2e
at_06BE30:                                      | open_window_10
        moveq   #10,%d0
        .word   0x6000, 0x6b042-0x6be34
at_06BE36:                                      | open_window_6
        moveq   #6,%d0
        .word   0x6000, 0x6b042-0x6be3a
at_06BE3C:                                      | get_target_task
        move.l  %a4,%d1
        move.w  138(%a4),%d1
        movea.l %d1,%a2
        rts
at_06BE46:                                      | task_at_list_position: D1.w = n
        lea     -0x7f00(%a5),%a0                | the list head $100100
        move.l  %a0,%d0
        tst.w   %d1
        beq.s   at_06BE5C
        subq.w  #1,%d1
at_06BE52:
        move.w  4(%a0),%d0                      | the next link
        movea.l %d0,%a0
        dbf     %d1,at_06BE52
at_06BE5C:
        rts
at_06BE5E:                                      | open_window_1
        moveq   #1,%d0
        .word   0x6000, 0x6b042-0x6be62
at_06BE64:                                      | open_window_2
        moveq   #2,%d0
        .word   0x6000, 0x6b042-0x6be68
at_06BE6A:                                      | open_window_3
        moveq   #3,%d0
        .word   0x6000, 0x6b042-0x6be6e
at_06BE70:                                      | toggle_window_input_hold
        not.b   0xd48(%a5)
        rts
at_06BE76:                                      | increment_value_digit
        moveq   #0,%d1
        move.w  134(%a4),%d0                    | value
        move.b  131(%a4),%d1                    | the digit number
        moveq   #1,%d2
        bsr.s   at_06BE9E
at_06BE84:
        move.w  %d0,134(%a4)
        rts
at_06BE8A:                                      | decrement_value_digit
        moveq   #0,%d1
        move.w  134(%a4),%d0
        move.b  131(%a4),%d1
        moveq   #-1,%d2
        bsr.s   at_06BE9E
at_06BE98:
        move.w  %d0,134(%a4)
        rts
at_06BE9E:                                      | add_to_digit: D0.w word, D1.w digit, D2.w step
        lsl.w   #2,%d1
        ror.w   %d1,%d0                         | the digit to bits 0-3
        move.w  %d0,%d3
        andi.w  #0xfff0,%d3
        add.w   %d2,%d0
        andi.w  #0xf,%d0
        or.w    %d3,%d0
        rol.w   %d1,%d0
        rts

        .section .at_06BEB6,"ax"
at_06BEB6:                                      | toggle_cursor
        addq.b  #1,131(%a4)
        andi.b  #1,131(%a4)
        rts
at_06BEC2:                                      | window_action_none
        rts
at_06BEC4:                                      | cycle_window_step
        addq.b  #1,136(%a4)                     | step
        cmpi.b  #5,136(%a4)
        bls.s   at_06BED4
        clr.b   136(%a4)
at_06BED4:
        moveq   #0,%d0
        move.b  136(%a4),%d0
        move.b  0x6bee2-0x6bedc(%pc,%d0.w),134(%a4) | the value's high byte
        rts
at_06BEE2:                                      | window_step_values
        .byte   0x00, 0x14, 0x00, 0x18, 0x19, 0x1a
at_06BEE8:                                      | send_window_to_back, which the step values run into
        move.l  #0x6bef8,%d0                    | send_window_to_back_handler
        move.l  (%a4),%d1                       | the pass handler as the continuation
        jsr     0x12e8.l                        | set_task_handler

|@ decode 06BDE4 "BSR.W $06B146"
|@ decode 06BE1A "BRA.W $06B042"
|@ decode 06BE6C "BRA.W $06B042"
|@ decode 06BEE2 "ORI.B #$18,(A4)"
|@ decode 06BEE6 "MOVE.B (A2)+,-(A4)"
|@ chosen 06BDE8 2 : MOVEQ #0 against CLR.L
|@ chosen 06BE4C 2 : the count test by TST.W
|@ chosen 06BE58 4 : DBF against SUBQ.W with BCC.S
|@ chosen 06BE76 2 : MOVEQ #0 against CLR.L
|@ chosen 06BE8A 2 : MOVEQ #0 against CLR.L
|@ chosen 06BE9E 2 : LSL.W against ASL.W (the rotate overwrites the flags)
|@ chosen 06BEA2 14 : add_to_digit's masks and the order of its steps
|@ chosen 06BEC4 16 : the step's wrap by an unsigned compare and the zero by CLR.B
|@ chosen 06BED4 12 : the table read off PC into the value's high byte
|@ chosen 06BEE4 1 ignored : the step value that is also the ORI.B's unused high immediate byte

|@ chosen 06BEBC 1 ignored : the unused high byte of the byte immediate word

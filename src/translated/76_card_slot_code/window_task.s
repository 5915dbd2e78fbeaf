| The WINDOW task and the window records: the task's first handler and its poll of bit 6 of
| game_flags_2 ($10E002), open_window (a window kind 0-10 becomes a task of band 15 with its
| fields from the kind tables at $06B096 and $06B0C2), the focus test of every window pass, and
| close_window with renumber_windows. A4 = the running task's block, A5 = $108000.

        .section .at_06AF68,"ax"
at_06AF68:                                      | window_system_task
        clr.b   0xd48(%a5)                      | window_input_hold
        clr.b   0xd49(%a5)                      | window_count
        move.l  #0x6af86,(%a4)
        move.l  #0x3c57494e,24(%a4)             | "<WIN"
        move.l  #0x444f573e,28(%a4)             | "DOW>"
at_06AF86:                                      | window_system_poll
        btst    #6,0x6002(%a5)                  | game_flags_2: the window system on
        beq.s   at_06AFA8
        moveq   #0,%d0                          | kind 0
        .word   0x6100, 0x6b042-0x6af92         | bsr.w open_window
at_06AF94:
        move.l  #0x6af9a,(%a4)
at_06AF9A:                                      | window_system_wait_off
        btst    #6,0x6002(%a5)
at_06AFA0:
        bne.s   at_06AFA8
        move.l  #0x6af86,(%a4)
at_06AFA8:
        rts

        .section .at_06B02A,"ax"
at_06B02A:                                      | update_window_focus
        clr.b   130(%a4)                        | state
at_06B02E:
        move.b  0xd49(%a5),%d0                  | window_count: the top window's number
        cmp.b   9(%a4),%d0                      | this window's number
        seq     %d0
        andi.b  #1,%d0
        or.b    %d0,130(%a4)
        rts
at_06B042:                                      | open_window: D0.w = kind
        move.w  %d0,%d1
        lsl.w   #2,%d0
        move.w  %d0,%d2
        move.l  %a4,%d6                         | the opener is the parent
        lea     0x6b096-0x6b04c(%pc),%a6               | window_first_handlers
        movea.l (%a6,%d0.w),%a6
        addq.b  #1,0xd49(%a5)
        move.b  0xd49(%a5),%d7
        andi.w  #0x3f,%d7
        ori.w   #0xff00,%d7                     | band 15, ordered by the stacking number
        movem.l %d1,-(%a7)                      | the flags of the OR stay
        jsr     0x126e.w                        | create_task
at_06B06A:                                      | open_window_finish: A1 = the new block
        movem.l (%a7)+,%d1
        move.w  %d2,%d0
        add.w   %d2,%d2
        add.w   %d0,%d2                         | 12 x kind
        lea     0x6b0c2-0x6b076(%pc,%d2.w),%a0         | window_kind_records
        move.b  %d1,128(%a1)                    | kind
        move.b  (%a0)+,92(%a1)                  | width
        move.b  (%a0)+,93(%a1)                  | height
        move.b  (%a0)+,32(%a1)                  | column
        move.b  (%a0)+,36(%a1)                  | row
        move.l  (%a0)+,24(%a1)                  | tag
        move.l  (%a0)+,28(%a1)
        rts

        .section .at_06B146,"ax"
at_06B146:                                      | close_window
        .word   0x6100, 0x6b29a-0x6b148         | bsr.w erase_window
at_06B14A:
        bsr.s   at_06B15A
at_06B14C:
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        bset    #7,130(%a4)                     | closed in this pass
        rts
at_06B15A:                                      | renumber_windows
        subi.b  #1,0xd49(%a5)
        btst    #0,130(%a4)                     | the top window closes
        beq.s   at_06B16A
        rts
at_06B16A:
        movem.l %a4,-(%a7)
        move.b  0xd49(%a5),%d0
        move.l  %a4,%d1
at_06B174:
        move.w  4(%a4),%d1                      | the next block
        movea.l %d1,%a4
        subq.w  #1,8(%a4)
        cmp.b   9(%a4),%d0
        bne.s   at_06B174
        movem.l (%a7)+,%a4
        rts

| The return point of a body's JSR set_task_handler, an RTS alone in front of
| send_window_to_back_handler.
        .section .at_06BEF6,"ax"
at_06BEF6:
        rts

|@ decode 06AF90 "BSR.W $06B042"
|@ decode 06B146 "BSR.W $06B29A"
|@ inside 06B02C 06B02A
|@ decode 06B02C "ORI.L #$102D0D49,D2"
|@ decode 06BEF6 "RTS"
|@ words 06B062 48E7 4000
|@ words 06B06A 4CDF 0002
|@ chosen 06AF8D 1 : the branch's target, the shared RTS at $06AFA8
|@ chosen 06AFA1 1 : the branch's target, the shared RTS
|@ chosen 06B038 4 : ANDI.B #1 against AND.B #1 of the same length and time
|@ chosen 06B042 32 : open_window's forms of its steps: the shift by two, the table read through A6, the count and the priority
|@ chosen 06B074 4 : the record address by LEA with D2 as the index
|@ chosen 06B15A 14 : the count by SUBI, the focus test and its branch over an RTS
|@ chosen 06B16A 30 : the save of A4 by MOVEM, the loop's loads, its step by SUBQ and its compare

|@ chosen 06AF88 1 ignored : the unused high byte of the bit number word
|@ chosen 06AF9C 1 ignored : the unused high byte of the bit number word
|@ chosen 06B154 1 ignored : the unused high byte of the bit number word

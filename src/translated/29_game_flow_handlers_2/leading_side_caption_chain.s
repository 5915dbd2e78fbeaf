| The leading side's caption chain: wait for the side objects' signal, start the caption or the
| side choice, wait for its signal, queue the result sound and go on to wait_30_then_advance.

        .section .at_00CEEC,"ax"
at_00CEEC:                                      | await_side_objects, back from create_task
        move.l  #0xcef2,(%a4)
at_00CEF2:
        cmpi.w  #0xfff0,34(%a4)
        beq.s   at_00CEFE
        rts
at_00CEFC:
        nop                                     | no path executes this word
at_00CEFE:                                      | start_caption_d
        lea     0x1ad3a.l,%a6                   | text_caption_handler_d
at_00CF04:
        move.w  #0x7000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_00CF10:
        clr.w   34(%a4)
at_00CF14:
        move.l  #0xd19c,(%a4)                   | handler := await_caption_signal
at_00CF1A:
        rts
|@ decode 00CF18 "ADD.L D0,(A4)+" 20
|@ inside 00CF18 00CF14
|@ chosen 00CEFC 2 : the unexecuted word after the RTS, taken as NOP
|@ cycles 00CEEC 20
|@ cycles 00CEF2 16
|@ cycles 00CEF8 10 t
|@ cycles 00CEF8 8 n
|@ cycles 00CEFE 12
|@ cycles 00CF04 8
|@ cycles 00CF0A 20
|@ cycles 00CF10 16
|@ cycles 00CF14 20
|@ path 00CEF2 n to exit = 40 3
|@ path 00CF10 to exit = 52 3
|@ path 00CF18 to exit = 36 2

        .section .at_00D156,"ax"
at_00D156:                                      | clear_score_timer_step
        clr.w   -0x298c(%a5)                    | match_score
        clr.w   -0x46(%a5)                      | grade_deduction
        move.b  -0x2999(%a5),%d0                | side 2 counter
        cmpi.w  #1,-0x3e2a(%a5)                 | player on side 1?
        beq.w   at_00D170
        move.b  -0x299a(%a5),%d0                | else side 1 counter
at_00D170:
        tst.b   %d0
        beq.w   at_00D1A8
        move.w  #30,-0x46(%a5)
        bra.w   at_00D1A8
at_00D180:                                      | start_side_choice_b
        lea     0x1aaec.l,%a6                   | side_choice_handler_b
        move.w  #0x7000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_00D192:
        clr.w   34(%a4)
        move.l  #0xd19c,(%a4)
at_00D19C:                                      | await_caption_signal
        cmpi.w  #0xfff1,34(%a4)
at_00D1A2:
        beq.s   at_00D1A8
        rts
at_00D1A6:
        nop                                     | no path executes this word
at_00D1A8:                                      | queue_result_sound
        move.w  #0x0a60,%d0
at_00D1AC:
        cmpi.w  #14,-0x29d6(%a5)                | flow_progress
        bne.w   at_00D1BA
        move.w  #0x0a40,%d0
at_00D1BA:
        jsr     0x75302.l                       | queue_sound_command
|@ chosen 00D1A6 2 : the unexecuted word after the RTS, taken as NOP
|@ cycles 00D156 16
|@ cycles 00D15A 16
|@ cycles 00D15E 12
|@ cycles 00D162 16
|@ cycles 00D168 10 t
|@ cycles 00D168 12 n
|@ cycles 00D170 4
|@ cycles 00D176 16
|@ cycles 00D17C 10
|@ cycles 00D180 12
|@ cycles 00D192 16
|@ cycles 00D196 20
|@ cycles 00D19C 16
|@ cycles 00D1A2 10 t
|@ cycles 00D1A2 8 n
|@ cycles 00D1A8 8
|@ cycles 00D1AC 16
|@ cycles 00D1B6 8
|@ cycles 00D1BA 20
|@ path 00D19C n to exit = 40 3

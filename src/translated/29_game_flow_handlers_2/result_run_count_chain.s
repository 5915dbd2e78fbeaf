| The result run-count exit chain: start caption A, wait for its signal, queue the result sound,
| wait 30 passes, clear the text layer, count the run of equal results in packed BCD and leave.

        .section .at_00CF5E,"ax"
at_00CF5E:                                      | start_caption_a
        lea     0x1ae00.l,%a6                   | text_caption_handler_a
        move.w  #0x7000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_00CF70:
        clr.w   34(%a4)
        move.l  #0xcf7a,(%a4)
at_00CF7A:                                      | await_caption_a
        cmpi.w  #0xfff1,34(%a4)
        beq.s   at_00CF86
        rts
at_00CF84:
        nop                                     | no path executes this word
at_00CF86:
        move.w  #0x0a60,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00CF90:
        move.w  #30,22(%a4)
        move.l  #0xcf9c,(%a4)
at_00CF9C:                                      | result_countdown
        subq.w  #1,22(%a4)
        bcs.s   at_00CFA6
        rts
at_00CFA4:
        nop                                     | no path executes this word
at_00CFA6:
        move.b  #0xfe,-0x3e27(%a5)              | screen_state
        move.l  #0xcfb2,(%a4)
at_00CFB2:                                      | result_clear_wait
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)
        beq.s   at_00CFC2
        rts
at_00CFC0:
        nop                                     | no path executes this word
at_00CFC2:
        tst.w   0x6052(%a5)                     | skip_records_flag
        bne.w   at_00D008
        move.b  44(%a4),%d0
        cmp.b   -0x2988(%a5),%d0                | result_run_value
        beq.w   at_00CFDE
        move.b  %d0,-0x2988(%a5)
        clr.w   -0x298a(%a5)                    | result_run_count
at_00CFDE:
        move.b  -0x2989(%a5),%d0                | the two lower BCD digits
        sub.b   %d1,%d1                         | X clear for the ABCD
        moveq   #1,%d1
        abcd    %d1,%d0
        bcc.w   at_00CFF0
        addq.b  #1,-0x298a(%a5)                 | hundreds
at_00CFF0:
        move.b  %d0,-0x2989(%a5)
        bsr.w   0xdfd2                          | settle_side_player_states
at_00CFF8:
        and.b   %d1,39(%a4)
        bsr.w   0xd38a                          | end_game_flow_screen
at_00D000:
        move.l  #0xd598,(%a4)                   | enter_mode_18_scene
        rts
at_00D008:
        bsr.w   0xd38a
at_00D00C:
        move.l  #0xd014,(%a4)                   | start_scene_step
        rts
|@ decode 00D004 "ADD.L D2,(A0)+" 20
|@ inside 00D004 00D000
|@ chosen 00CF84 2 : the unexecuted word after the RTS, taken as NOP
|@ chosen 00CFA4 2 : the unexecuted word after the RTS, taken as NOP
|@ chosen 00CFC0 2 : the unexecuted word after the RTS, taken as NOP
|@ chosen 00CFE2 2 : a 4-cycle operation that clears X before MOVEQ #1,D1
|@ cycles 00CF5E 12
|@ cycles 00CF70 16
|@ cycles 00CF74 20
|@ cycles 00CF7A 16
|@ cycles 00CF86 8
|@ cycles 00CF90 16
|@ cycles 00CF9C 16
|@ cycles 00CFA6 16
|@ cycles 00CFB2 16
|@ cycles 00CFB8 12
|@ cycles 00CFC2 12
|@ cycles 00CFC6 10 t
|@ cycles 00CFC6 12 n
|@ cycles 00CFCA 12
|@ cycles 00CFCE 12
|@ cycles 00CFD6 12
|@ cycles 00CFDA 16
|@ cycles 00CFDE 12
|@ cycles 00CFE2 4
|@ cycles 00CFE4 4
|@ cycles 00CFE6 6
|@ cycles 00CFEC 16
|@ cycles 00CFF0 12
|@ cycles 00CFF4 18
|@ cycles 00CFF8 16
|@ cycles 00D000 20
|@ path 00CF7A n to exit = 40 3
|@ path 00CF9C n to exit = 40 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00CFA8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CFB4 1 ignored : the unused high byte of the byte immediate word

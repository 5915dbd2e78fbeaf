| Game mode 20: skipped when both play states are 3 or the first settings choice is set;
| otherwise scene set 10, then code 86 (score addend, clear, back to mode 7 through the
| palette reload) or -20 (on to mode 23).

        .section .at_00D658,"ax"
at_00D658:                                      | enter_mode_20_screen
        move.w  #20,-0x3e30(%a5)                | game_mode
at_00D65E:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.b  #0xff,48(%a4)                   | mode_22_marker
        bsr.w   0xdfd2                          | settle_side_player_states
at_00D66E:
        cmpi.w  #0x0303,0x7db6(%a5)             | both play states 3?
        beq.w   at_00D68A
        tst.b   0x10fd8a.l                      | first settings choice
        bne.w   at_00D68A
        move.l  #0xd692,(%a4)                   | start_scene_10_step
        rts
at_00D68A:
        move.l  #0xd8ea,(%a4)                   | enter_mode_23_flow
at_00D690:
        rts
at_00D692:                                      | start_scene_10_step
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00D69C:
        move.w  #3,%d0
        jsr     0x75302.l
at_00D6A6:
        move.w  #7,%d0
        jsr     0x75302.l
at_00D6B0:
        jsr     0x1b370.l                       | start_scene_set_10
at_00D6B6:
        move.l  #0xd6bc,(%a4)
at_00D6BC:                                      | await_scene_10_outcome
        cmpi.w  #0x56,32(%a4)                   | flow_result 86
        beq.w   at_00D6D2
        cmpi.w  #0xffec,34(%a4)                 | flow_signal -20
        beq.w   0xd8ea                          | enter_mode_23_flow
        rts
at_00D6D2:
        clr.w   -0x2988(%a5)                    | result_run_value
        clr.w   -0x298a(%a5)                    | result_run_count
        clr.b   48(%a4)                         | mode_22_marker
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_00D6FC
        moveq   #0,%d0
        move.b  -0x40(%a5),%d0                  | pending_score_addend
        beq.w   at_00D6FC
        add.w   %d0,-0x42(%a5)                  | score_total
        subi.b  #10,-0x40(%a5)
at_00D6FC:
        move.b  #0xfe,-0x3e27(%a5)              | clear the text layer
        move.l  #0xd708,(%a4)
at_00D708:                                      | await_clear_then_mode_7
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)
        beq.s   at_00D718
        rts
        nop
at_00D718:
        move.w  #4,%d0
        jsr     0x75302.l
at_00D722:
        move.w  #3,%d0
        jsr     0x75302.l
at_00D72C:
        move.w  #7,%d0
        jsr     0x75302.l
at_00D736:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D744:
        bsr.w   0xe164                          | reset_raster_effects
at_00D748:
        move.l  #0xe6e8,%d0                     | palette_reload_handler
        move.l  #0xbcee,%d1                     | then enter_mode_7_set_5
at_00D754:
        jsr     0x12e8.l                        | set_task_handler
at_00D75A:
        rts
|@ decode 00D658 "MOVE.W #$0014,-$3E30(A5)" 16
|@ decode 00D65E "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00D664 "MOVE.B #$FF,$30(A4)" 16
|@ decode 00D66A "BSR.W $00DFD2" 18
|@ decode 00D66E "CMPI.W #$0303,$7DB6(A5)" 16
|@ decode 00D678 "TST.B $10FD8A.L" 16
|@ decode 00D6B0 "JSR $1B370.L" 20
|@ decode 00D6CC "BEQ.W $00D8EA"
|@ decode 00D6E8 "MOVEQ #0,D0" 4
|@ decode 00D6F2 "ADD.W D0,-$42(A5)" 16
|@ decode 00D6F6 "SUBI.B #$0A,-$40(A5)" 20
|@ decode 00D75A "RTS" 16
|@ chosen 00D66A 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ chosen 00D744 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ path 00D708 n to exit = 52 4
| Entries inside instructions.
|@ decode 00D686 "ADD.L (A2),D3" 14
|@ decode 00D698 "ORI.B #$02,D7" 8
|@ decode 00D69A "SUBQ.B #1,D2" 4
|@ decode 00D700 "MULS (A1)+,D0" 42
|@ decode 00D704 "ORI.B #$08,D0" 8
|@ decode 00D70C "MULS (A0)+,D0" 42
|@ decode 00D734 "SUBQ.B #1,D2" 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D660 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D666 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D6F8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D6FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D70A 1 ignored : the unused high byte of the byte immediate word

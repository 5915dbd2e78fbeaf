| The result sequence's judgement and the draw: judge_result ($043E58) compares judge_value (+137)
| with the other fighter's (player_1_object +148) as signed bytes; greater goes to the winner's
| start, smaller to the loser's ($044146), equal starts the draw on the next frame. The draw plays
| $1BC and $1BD, handing over through result_phase ($10567B: $55, then $99 and $68), and holds.
| Result codes: result_winner_code $10002D := 0, result_loser_code $10002E := 3.
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, +175, +182, +183.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_step_sound_g $070646.

        .section .at_043E58,"ax"
at_043E58:                                      | judge_result
        movea.l 148(%a4),%a3                    | the other fighter
        move.b  137(%a4),%d0                    | judge_value
        cmp.b   137(%a3),%d0
        .word   0x6e00, (0x43eee-0x43e66)&0xffff | bgt.w winner_start
        .word   0x6d00, (0x44146-0x43e6a)&0xffff | blt.w loser_start
        move.l  #0x43e8c,(%a4)
        jsr     0xea14.l
at_043E78:
        jsr     0x31120.l
at_043E7E:
        tst.b   175(%a4)
        bne.s   at_043E8A
        move.b  #1,183(%a4)
at_043E8A:
        rts
|@ decode 043E64 "BGT.W $043EEE"
|@ decode 043E68 "BLT.W $044146"
at_043E8C:                                      | draw_result_start
        move.b  #0x55,%d0
        cmp.b   -0x2985(%a5),%d0                | result_phase
        beq.s   at_043EA8
        move.b  %d0,-0x2985(%a5)
        clr.b   0x10002d.l                      | result_winner_code
        move.b  #3,0x10002e.l                   | result_loser_code
at_043EA8:                                      | join_draw_result
        clr.b   182(%a4)                        | the step of queue_step_sound_g
        move.w  #0x1bc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043EBC:
        move.l  #0x43ec2,(%a4)
at_043EC2:                                      | draw_action_handler
        bclr    #0,110(%a4)
        beq.w   at_043ED2
        jsr     0x70646.l                       | queue_step_sound_g
at_043ED2:
        btst    #7,126(%a4)
        .word   0x6600, (0x44210-0x43eda)&0xffff | bne.w the draw end
        jsr     0xea14.l
at_043EE2:
        jsr     0x31120.l
at_043EE8:
        rts
|@ decode 043ED8 "BNE.W $044210"
|@ chosen 043E58 146 : judge_result and the draw start written from the steps

| The draw end, behind the loser's tables
        .section .at_044210,"ax"
at_044210:
        cmpi.b  #0x99,-0x2985(%a5)
        beq.w   at_044224
        move.b  #0x99,-0x2985(%a5)
        bra.w   at_04422A
at_044224:
        move.b  #0x68,-0x2985(%a5)
at_04422A:
        move.w  #0x1bd,%d0
at_04422E:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04423A:
        move.l  #0x44240,(%a4)
at_044240:                                      | draw_second_action_handler
        bclr    #0,110(%a4)
at_044246:
        beq.w   at_044256
        jsr     0x70646.l
at_044250:
        move.l  #0x44256,(%a4)
at_044256:                                      | draw_hold_handler
        jsr     0xea14.l
at_04425C:
        jsr     0x31120.l
at_044262:
        rts
|@ chosen 044210 30 : the result_phase step and the action load
|@ inside 044230 04422E
|@ decode 044230 "ORI.B #$7F,D6"
|@ chosen 04423A 6 : the handler store
|@ chosen 044240 42 : the second action's cue wait and the hold

| The control block's frame driver, run with bank 1 of the banked program ROM selected: outside
| scene_phase $44 it only clears the fighter's pad record and the block's working fields; in
| $44 it runs the observation steps, the state machine and the response steps, then the pad and
| monitor steps. Beside it the block and parameter-table selection, the opponent hit tracker
| and the parameter-table lookup.
| Fighter (A4): slot_index +19, player_index +136, opponent_object +148. Opponent (A3): type
| +16, partner_object +152, attach_state +160, hit_code +180; its partner's move_table_index
| +188. Control block (A6): param_table +12, state +16, state_timer +18, pending_flag +23,
| decision_request +28, opp_hit_code +46, opp_hit_seen +47, opp_hit_count +48, reaction_mark
| +50, opp_attach_seen +51, reaction_countdown +55, hold_flag +64.
| Globals: scene_phase $10567A, object_slot_table $1041AA, the control blocks from $108BE6,
| START_SELECT_STATUS $380000, the card window's long $800100, the parameter tables $200F78
| and $200010, the hit-code filter table $05A560.
        .include "driver_far_calls.inc"

        .section .at_05A416,"ax"
at_05A416:                                      | run_control_block
        cmpi.b  #0x44,-0x2986(%a5)              | scene_phase
        beq.s   at_05A466
        jsr     0x5a4ac.l                       | select_control_block
at_05A424:
        move.b  19(%a4),%d1                     | slot_index
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x1041aa.l,%a0                  | object_slot_table
        clr.l   0(%a0,%d1.w)                    | the pad record
        clr.w   16(%a6)                         | state
        clr.w   18(%a6)                         | state_timer
        clr.b   50(%a6)                         | reaction_mark
        clr.b   64(%a6)                         | hold_flag
        clr.b   23(%a6)                         | pending_flag
        clr.b   46(%a6)                         | opp_hit_code
        clr.b   47(%a6)                         | opp_hit_seen
        clr.w   48(%a6)                         | opp_hit_count and the byte after it
        clr.b   51(%a6)                         | opp_attach_seen
        clr.b   55(%a6)                         | reaction_countdown
        move.b  #0xff,28(%a6)                   | decision_request
        rts
at_05A466:
        movea.l 148(%a4),%a3                    | opponent_object
        bsr.s   at_05A4AC                       | select_control_block
at_05A46C:
        bsr.s   at_05A4BC                       | select_param_table
at_05A46E:
        bsr.w   at_05A4EA                       | track_opponent_hits
at_05A472:
        bsr_far 0x5a5f8, 0x5a472                | update_distance_class
at_05A476:
        bsr_far 0x5a610, 0x5a476                | update_distance_class_b
at_05A47A:
        bsr_far 0x5a622, 0x5a47a                | update_position_zone
at_05A47E:
        bsr_far 0x5a6f6, 0x5a47e                | update_attack_active
at_05A482:
        bsr_far 0x5a71e, 0x5a482                | check_hit_reset
at_05A486:
        bne.s   at_05A4A2
        bsr_far 0x5a7e2, 0x5a488                | run_reaction_countdown
at_05A48C:
        bne.s   at_05A4A2
        bsr_far 0x5a828, 0x5a48e                | dispatch_control_state
at_05A492:
        bsr_far 0x5b36e, 0x5a492                | choose_weighted_response
at_05A496:
        bsr_far 0x5b3d6, 0x5a496                | start_response_step
at_05A49A:
        bsr_far 0x5b49e, 0x5a49a                | run_command_routine
at_05A49E:
        bsr_far 0x5b4ac, 0x5a49e                | finish_response
at_05A4A2:
        bsr_far 0x5b5ee, 0x5a4a2                | write_control_block_pad
at_05A4A6:
        bsr_far 0x5b786, 0x5a4a6                | draw_control_block_monitor
at_05A4AA:
        rts

at_05A4AC:                                      | select_control_block
        move.b  136(%a4),%d0                    | player_index
        lsl.w   #7,%d0                          | 128 bytes a block
        lea     0x108be6.l,%a6
        adda.w  %d0,%a6
        rts

at_05A4BC:                                      | select_param_table
        lea     0x200f78.l,%a2
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.w  #0x30,%d0                       | the card-slot detect bits
        bne.w   1f
        cmpi.l  #0x434f4d50,0x800100.l          | "COMP"
        bne.w   1f
        lea     0x200010.l,%a2
1:      move.l  %a2,12(%a6)                     | param_table
        rts

at_05A4EA:                                      | track_opponent_hits
        tst.b   160(%a3)                        | attach_state
        beq.s   1f
        movea.l 152(%a3),%a2                    | partner_object
        move.w  188(%a2),%d0                    | move_table_index
        move.b  51(%a6),%d1                     | opp_attach_seen as it was
        st      51(%a6)
        tst.b   %d1
        beq.s   3f                              | the attachment's first frame
        bra.s   2f
1:      clr.b   51(%a6)
2:      move.b  180(%a3),%d0                    | hit_code
        bne.s   4f
        clr.b   47(%a6)                         | opp_hit_seen
        rts
4:      tst.b   47(%a6)
        beq.s   3f
        cmp.b   46(%a6),%d0                     | opp_hit_code
        bne.s   5f
        st      47(%a6)
        rts
5:      move.b  %d0,%d1
        subi.b  #62,%d1
        bmi.s   3f                              | codes 1-61 and 190-255
        andi.w  #0xff,%d1
        move.w  16(%a3),%d2                     | type
        add.w   %d2,%d2
        add.w   %d2,%d2
        .word   0x41fa, (0x5a560-0x5a53e)&0xffff | lea the filter table(pc),a0
        movea.l 0(%a0,%d2.w),%a0
        cmpi.b  #1,0(%a0,%d1.w)
        beq.s   3f
        st      47(%a6)
        rts
3:      move.b  %d0,46(%a6)                     | recorded
        st      47(%a6)
        addq.b  #1,48(%a6)                      | opp_hit_count
        rts

        .section .at_05A5E8,"ax"
at_05A5E8:                                      | get_param_entry
        lsl.w   #2,%d0
        movea.l 12(%a6),%a0                     | param_table
        movea.l 0(%a0,%d0.w),%a0
        rts

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 05A416 10 : the forms of the described steps
|@ chosen 05A424 72 : the forms of the described steps
|@ chosen 05A46E 2 : the forms of the described steps
|@ chosen 05A472 2 : the forms of the described steps
|@ chosen 05A476 2 : the forms of the described steps
|@ chosen 05A47A 2 : the forms of the described steps
|@ chosen 05A47E 2 : the forms of the described steps
|@ chosen 05A482 2 : the forms of the described steps
|@ chosen 05A488 2 : the forms of the described steps
|@ chosen 05A48E 2 : the forms of the described steps
|@ chosen 05A492 2 : the forms of the described steps
|@ chosen 05A496 2 : the forms of the described steps
|@ chosen 05A49A 2 : the forms of the described steps
|@ chosen 05A49E 2 : the forms of the described steps
|@ chosen 05A4A2 2 : the forms of the described steps
|@ chosen 05A4A6 2 : the forms of the described steps
|@ chosen 05A4B0 4 : the forms of the described steps
|@ chosen 05A4BC 44 : the forms of the described steps
|@ chosen 05A4EA 116 : the forms of the described steps
|@ chosen 05A5E8 12 : the forms of the described steps

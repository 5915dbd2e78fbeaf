| The window move and the follow-up move of an actor: their phase starts, the per-pass handlers
| with the windows that hand the related object over, the leap of type 6, the frame tails and the
| end-pose handlers.

        .include "far_calls.inc"

        .section .at_065AD2,"ax"
at_065AD2:                                      | actor_window_move_start
        moveq   #1,%d0                          | the move's first child
        .word   0x4eba, 0x68254-0x65ad6         | jsr spawn_move_child(pc)
at_065AD8:
        move.w  96(%a4),%d0                     | the next action
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065AEA:
        move.l  #0x00065AF0,(%a4)
at_065AF0:                                      | actor_window_move_handler
        movea.l 148(%a4),%a3                    | the related object
        tst.b   137(%a3)
        bmi.w   at_065B30                       | no windows
        cmpi.w  #7,16(%a4)
        bne.s   at_065B30
at_065B04:
        btst    #3,106(%a4)                     | window A's frame bit
        beq.w   at_065B1C
at_065B0E:
        cmpi.b  #7,161(%a4)                     | action_request
        beq.w   at_065BA4
        bra.w   at_065B30
at_065B1C:
        btst    #4,106(%a4)                     | window B's frame bit
        beq.s   at_065B30
        cmpi.b  #8,161(%a4)
        bne.s   at_065B30
        bra.w   at_065BBE
at_065B30:
        btst    #7,126(%a4)                     | the animation has ended
        bne.s   at_065B3C
        bra.w   at_065BE8
at_065B3C:
        move.w  16(%a4),%d0                     | type
        move.b  180(%a4),%d1                    | hit_code
        jsr     0x676ce.l                       | actor_noop
at_065B4A:
        move.b  #15,139(%a4)
        move.l  #0x00065B86,(%a4)               | actor_end_pose_handler_a
        cmpi.w  #6,16(%a4)
        bne.w   at_065BE8
        .word   0x4eba, 0x673ca-0x65b62         | jsr set_gravity_for_type(pc)
at_065B64:
        move.l  #0x00070000,68(%a4)             | vspeed 7.0: the leap
        move.l  #0xfffd0000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_065B78:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_065B7E:
        move.l  #0x00066502,(%a4)
        bra.s   at_065BE8
|@ decode 065AD4 "JSR $277E(PC)"
|@ inside 065B08 065B04
|@ decode 065B08 "ORI.W #$6700,$10(A2)"
|@ decode 065B60 "JSR $1868(PC)"
|@ chosen 065ADE 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 065AD4 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065B60 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065AF8 12 : a word BMI to the animation-end test and a short BNE; a short BMI with a word BNE is as long
|@ chosen 065B14 28 : the branches to the windows and to the animation-end test
|@ chosen 065B30 26 : BTST of the animation end with a short branch past a word branch, MOVE.W and MOVE.B for the arguments, JSR by absolute long address

at_065B86:                                      | actor_end_pose_handler_a
        .word   0x4eba, 0x677c4-0x65b88         | jsr start_animation_by_move(pc)
at_065B8A:
        jsr     0x3116a.l                       | clear_attack_state
at_065B90:
        clr.b   175(%a4)
        move.l  #0x80000000,190(%a4)            | attack_bits
        jsr     0x32046.l                       | stop_fighter_motion
at_065BA2:
        rts
|@ decode 065B86 "JSR $1C3C(PC)"
|@ chosen 065B86 2 : JSR (d16,PC); BSR.W is as long

at_065BA4:                                      | window A taken
        movea.l 148(%a4),%a3
        move.l  #0x00050C3E,(%a4)
        move.l  #0x00066C6E,12(%a3)
        bset    #7,12(%a3)                      | switch at the end of the pass
        bra.s   at_065BE8
at_065BBE:                                      | window B taken: the related object's hit first
        movea.l %a4,%a3
        movea.l 148(%a4),%a4
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_065BCA:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_065BD0:
        exg     %a3,%a4
        move.l  #0x00050E68,(0.w,%a4)
        move.l  #0x00066C7C,12(%a3)
        bset    #7,12(%a3)
at_065BE8:                                      | frame tail 1
        bclr    #0,110(%a4)                     | a move sound is due
        beq.s   at_065BF6
        jsr     0x7193e.l                       | queue_move_sound_pair
at_065BF6:
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_065BFC:
        jsr     0xea14.l                        | update_fighter_object
at_065C02:
        jsr     0x31120.l                       | add_object_to_hit_list
at_065C08:
        rts
|@ chosen 065BA4 26 : MOVEA.L of +148, MOVE.L #imm for both handlers, BSET #7 for the switch, a short branch to the tail
|@ chosen 065BBE 42 : MOVEA.L for the exchange, JSR by absolute long address, EXG, MOVE.L #imm to 0(A4) and 12(A3), BSET #7

at_065C0A:                                      | actor_followup_move_setup
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.b  #0xff,175(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   235(%a4)
        clr.b   245(%a4)
        move.l  #0x40000000,202(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_065C3A:
        jsr     0x70b52.l                       | queue_move_sound_b
at_065C40:
        jsr     0x70f38.l                       | queue_type_sound_list
at_065C46:
        move.l  #0x00060332,%d0                 | actor_react_state_handler_b
at_065C4C:
        move.l  #0x00065C5A,%d1                 | then phase 1
at_065C52:
        jsr     0x12e8.l                        | set_task_handler
at_065C58:
        rts
|@ inside 065C4E 065C4C
|@ decode 065C4E "ORI.B #$5A,D6"

at_065C5A:                                      | actor_followup_move_phase1_start
        moveq   #1,%d0
        .word   0x4eba, 0x68254-0x65c5e         | jsr spawn_move_child(pc)
at_065C60:
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065C72:
        move.l  #0x00065C78,(%a4)
at_065C78:                                      | actor_followup_move_phase1_handler
        movea.l 148(%a4),%a3
        .word   0x4eba, 0x66b16-0x65c7e         | jsr actor_check_flag_235(pc)
at_065C80:
        btst    #7,126(%a4)
        beq.w   at_065D16
        btst    #7,235(%a4)                     | the follow-up flag
        beq.s   at_065CAE
        move.l  #0x00066756,(%a4)
        move.l  #0x0006714C,12(%a3)
        bset    #7,12(%a3)
        bclr    #7,235(%a3)
        bcc_short 0x60, 0x65d16, 0x65cac        | bra.s to the frame tail
at_065CAE:
        move.l  #0x00065CC4,(%a4)               | phase 2
        move.l  #0x00066DD4,12(%a3)
        bset    #7,12(%a3)
        bcc_short 0x60, 0x65d16, 0x65cc2        | bra.s to the frame tail
|@ decode 065C5C "JSR $25F6(PC)"
|@ chosen 065C5C 2 : JSR (d16,PC); BSR.W is as long
|@ decode 065C7C "JSR $E98(PC)"
|@ chosen 065C7C 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065C66 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 065C80 68 : BTST with a word and a short branch, MOVE.L #imm for the handlers, BSET and BCLR of bit 7, short branches to the tail

at_065CC4:                                      | actor_followup_move_phase2_start
        moveq   #2,%d0
        .word   0x4eba, 0x68254-0x65cc8         | jsr spawn_move_child(pc)
at_065CCA:
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065CDC:
        move.l  #0x00065CE2,(%a4)
at_065CE2:                                      | actor_followup_move_phase2_handler
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        bcc_short 0x67, 0x65d16, 0x65cec        | beq.s to the frame tail
        move.l  #0x00065CF6,(%a4)               | actor_end_pose_handler_b
        bcc_short 0x60, 0x65d16, 0x65cf4        | bra.s to the frame tail
|@ decode 065CC6 "JSR $258C(PC)"
|@ chosen 065CC6 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065CD0 4 : bit 6 set by BSET rather than ORI.B #$40

at_065CF6:                                      | actor_end_pose_handler_b
        .word   0x4eba, 0x677c4-0x65cf8         | jsr start_animation_by_move(pc)
at_065CFA:
        jsr     0x3116a.l                       | clear_attack_state
at_065D00:
        clr.b   175(%a4)
        move.l  #0x80000000,190(%a4)
        jsr     0x32046.l                       | stop_fighter_motion
at_065D12:
        rts
|@ decode 065CF6 "JSR $1ACC(PC)"
|@ chosen 065CF6 2 : JSR (d16,PC); BSR.W is as long

        .section .at_065D16,"ax"
at_065D16:                                      | frame tail 2
        bclr    #0,110(%a4)
        beq.s   at_065D24
        jsr     0x7193e.l                       | queue_move_sound_pair
at_065D24:
        jsr     0xea14.l                        | update_fighter_object
at_065D2A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_065D30:
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_065D36:
        rts

|@ chosen 065B06 1 ignored : the unused high byte of the bit number word
|@ chosen 065B4C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 065BEA 1 ignored : the unused high byte of the bit number word
|@ chosen 065C12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 065C18 1 ignored : the unused high byte of the byte immediate word
|@ chosen 065CE8 1 ignored : the unused high byte of the bit number word
|@ chosen 065D18 1 ignored : the unused high byte of the bit number word

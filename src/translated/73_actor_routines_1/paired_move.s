| The paired move of an actor: its two set-ups, the phase starts, the paired action of type 9 with
| the two objects kept at the table's offset, the slide and turn of type 9, phase 2, the end pose
| and the frame tail.

        .include "far_calls.inc"

        .section .at_065D38,"ax"
at_065D38:                                      | actor_paired_move_setup
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.b  #0xff,175(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   235(%a4)
        clr.b   245(%a4)
        move.l  #0x20000000,202(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_065D68:
        jsr     0x70b52.l                       | queue_move_sound_b
at_065D6E:
        jsr     0x70f38.l                       | queue_type_sound_list
at_065D74:
        move.l  #0x00060332,%d0                 | actor_react_state_handler_b
        move.l  #0x00065DF4,%d1                 | then phase 1
        jsr     0x12e8.l                        | set_task_handler
at_065D86:
        rts
|@ chosen 065D44 22 : MOVE.B #$FF and CLR.B for each byte; ST with MOVE.B from a register cleared by MOVEQ is as long

at_065D88:                                      | actor_paired_move_setup_direct
        movea.l 148(%a4),%a3
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.b  #0xff,175(%a4)
        clr.b   161(%a4)
        clr.b   162(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   235(%a4)
        clr.b   245(%a4)
        move.l  #0x80000000,190(%a4)            | attack_bits
        move.l  #0x20000000,202(%a4)
        move.b  #0x3a,180(%a4)                  | hit_code
        move.w  #0xdc,96(%a4)                   | action, stored directly
        jsr     0x70b52.l                       | queue_move_sound_b
at_065DD8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_065DDE:
        move.l  #0x00065DF4,(%a4)               | phase 1
        move.l  #0x00066D0A,12(%a3)             | the related object taken over
        bset    #7,12(%a3)
        rts
|@ chosen 065D98 30 : MOVE.B #$FF and CLR.B for each byte; ST with MOVE.B from a register cleared by MOVEQ is as long
|@ chosen 065DEC 4 : the switch bit set by BSET rather than ORI.B #$80

at_065DF4:                                      | actor_paired_move_phase1_start
        moveq   #1,%d0
        .word   0x4eba, 0x68254-0x65df8         | jsr spawn_move_child(pc)
at_065DFA:
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        cmpi.w  #9,16(%a4)
        bne.s   at_065E16
        cmpi.w  #0xdd,%d0
        bne.s   at_065E16
        move.w  %d0,248(%a4)                    | saved for the end of the paired action
        move.w  #0x89,%d0                       | the paired action
at_065E16:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065E22:
        move.l  #0x00065E28,(%a4)
at_065E28:                                      | actor_paired_move_phase1_handler
        movea.l 148(%a4),%a3
        .word   0x4eba, 0x66b16-0x65e2e         | jsr actor_check_flag_235(pc)
at_065E30:
        btst    #7,126(%a4)
        beq.w   at_065FA4
        cmpi.w  #9,16(%a4)
        bne.s   at_065E72
        cmpi.w  #0x89,96(%a4)
        bne.s   at_065E72
        move.w  248(%a4),%d0                    | both objects start their saved actions
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065E5A:
        exg     %a3,%a4
        move.w  248(%a4),%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065E6C:
        exg     %a3,%a4
        bra.w   at_065FA4
at_065E72:
        btst    #7,235(%a4)                     | the follow-up flag
        beq.s   at_065E98
        move.l  #0x000668A2,(%a4)
        move.l  #0x0006714C,12(%a3)
        bset    #7,12(%a3)
        bclr    #7,235(%a3)
        bra.w   at_065FA4
at_065E98:
        move.l  #0x00065F52,(%a4)               | phase 2
        move.l  #0x00066DD4,12(%a3)
        bset    #7,12(%a3)
        cmpi.w  #9,16(%a4)
        bne.w   at_065FA4
        move.l  #0x00030000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_065EC2:
        move.l  #0x00065ECC,(%a4)               | the slide instead
        bra.w   at_065FA4
|@ decode 065DF6 "JSR $245C(PC)"
|@ decode 065E2C "JSR $CE8(PC)"
|@ chosen 065DF6 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065E00 14 : the type tested ahead of the action, CMPI.W for both; the other order, or CMP.W #imm,D0, is as long
|@ chosen 065E2C 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065E30 26 : BTST of the animation end with a word BEQ and short branches on the type and action; TST.B with a word BPL and one word branch of those two is as long
|@ chosen 065E72 8 : BTST of the follow-up flag with a short BEQ; TST.B with a word BPL is as long
|@ chosen 065E16 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 065E4E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 065E60 4 : bit 7 set by BSET rather than ORI.B #$80
|@ chosen 065E88 4 : the switch bit set by BSET rather than ORI.B #$80
|@ chosen 065E8E 4 : bit 7 cleared by BCLR rather than ANDI.B #$7F
|@ chosen 065EA6 4 : the switch bit set by BSET rather than ORI.B #$80

at_065ECC:                                      | actor_paired_move_slide_start
        moveq   #2,%d0
        .word   0x4eba, 0x68254-0x65ed0         | jsr spawn_move_child(pc)
at_065ED2:
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065EE4:
        move.l  #0x00065EEA,(%a4)
at_065EEA:                                      | actor_paired_move_slide_handler
        btst    #7,126(%a4)
        beq.w   at_065FA4
        clr.l   52(%a4)                         | vel_x
        moveq   #3,%d0                          | 3.0
        swap    %d0
        move.l  #0xffffd000,%d1                 | -0.1875 a pass
        tst.b   88(%a4)
        beq.s   at_065F0C
        neg.l   %d0
at_065F0A:
        neg.l   %d1
at_065F0C:
        move.l  %d0,76(%a4)                     | aux_vel_x
        move.l  %d1,80(%a4)                     | aux_accel_x
        move.l  #0x00065F1A,(%a4)
at_065F1A:                                      | actor_paired_move_turn_handler
        tst.l   76(%a4)
        bne.s   at_065F3C
        eori.b  #0x80,88(%a4)                   | turn round
        move.w  #0x1c6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065F36:
        move.l  #0x00065F3E,(%a4)
at_065F3C:
        bcc_short 0x60, 0x65fa4, 0x65f3c        | bra.s to the frame tail
at_065F3E:                                      | actor_paired_move_turn_wait_handler
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        bcc_short 0x67, 0x65fa4, 0x65f48        | beq.s to the frame tail
        move.l  #0x00065F84,(%a4)               | actor_end_pose_handler_c
        bcc_short 0x60, 0x65fa4, 0x65f50        | bra.s to the frame tail
|@ decode 065ECE "JSR $2384(PC)"
|@ chosen 065ECE 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065ED8 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 065EEA 30 : the animation-end test (BTST with a word branch against TST.B with BPL.W), MOVEQ and SWAP for 3.0 against MOVE.L #imm, TST.B against CMPI.B #0 and the branch over the negations; from NEG.L D0 on the room to the stated second negation and the turn handler fixes each form
|@ chosen 065F1F 1 : which of the unconditional branches to the frame tail the short branch reaches
|@ chosen 065F2A 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 065F42 8 : BTST of the animation end with a short BEQ; TST.B with a word BPL is as long

at_065F52:                                      | actor_paired_move_phase2_start
        moveq   #2,%d0
        .word   0x4eba, 0x68254-0x65f56         | jsr spawn_move_child(pc)
at_065F58:
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_065F6A:
        move.l  #0x00065F70,(%a4)
at_065F70:                                      | actor_paired_move_phase2_handler
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        bcc_short 0x67, 0x65fa4, 0x65f7a        | beq.s to the frame tail
at_065F7C:
        move.l  #0x00065F84,(%a4)
        bcc_short 0x60, 0x65fa4, 0x65f82        | bra.s to the frame tail
|@ decode 065F54 "JSR $22FE(PC)"
|@ chosen 065F54 2 : JSR (d16,PC); BSR.W is as long
|@ chosen 065F5E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 065F74 8 : BTST of the animation end with a short BEQ; TST.B with a word BPL is as long

at_065F84:                                      | actor_end_pose_handler_c
        .word   0x4eba, 0x677c4-0x65f86         | jsr start_animation_by_move(pc)
at_065F88:
        jsr     0x3116a.l                       | clear_attack_state
at_065F8E:
        clr.b   175(%a4)
        move.l  #0x80000000,190(%a4)
        jsr     0x32046.l                       | stop_fighter_motion
at_065FA0:
        rts
|@ decode 065F84 "JSR $183E(PC)"
|@ chosen 065F84 2 : JSR (d16,PC); BSR.W is as long

        .section .at_065FA4,"ax"
at_065FA4:                                      | frame tail 3
        bclr    #0,110(%a4)
        beq.s   at_065FB2
        jsr     0x7193e.l                       | queue_move_sound_pair
at_065FB2:
        jsr     0xea14.l                        | update_fighter_object
at_065FB8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_065FBE:
        bsr.s   at_065FC8                       | actor_paired_align
at_065FC0:
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_065FC6:
        rts
at_065FC8:                                      | actor_paired_align
        cmpi.w  #9,16(%a4)
        bne.w   at_066010
        cmpi.w  #0x89,96(%a4)
        bne.w   at_066010
        move.w  16(%a4),%d1
        lsl.w   #3,%d1
        move.b  102(%a4),%d0                    | the animation step's counter
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d1,%d0
        move.w  0x2e(%pc,%d0.w),%d0             | the offset of $06601E
        cmpi.b  #0,88(%a4)
        bne.w   at_065FFE
        neg.w   %d0
at_065FFE:
        move.b  181(%a4),%d1
at_066002:
        andi.b  #2,%d1
        bne.s   at_066012
at_066008:                                      | the actor moves
        add.w   32(%a3),%d0
        move.w  %d0,32(%a4)
at_066010:
        rts
at_066012:                                      | the related object moves
        move.w  32(%a4),%d1
        sub.w   %d0,%d1
        move.w  %d1,32(%a3)
        rts
|@ chosen 065FC8 54 : the tests and the offset read in word-branch forms with CMPI.B #0 for the facing; the shortest forms leave 8 bytes before the byte load of +181, which the entries inside it fix at $065FFE
|@ words 065FFE 122C 00B5 0201 0002 660A
|@ decode 066000 "ORI.L #$2010002,$A(A5,D6.W)"
|@ words 066008 D06B 0020 3940 0020 4E75 322C 0020 9240 3741 0020 4E75

|@ chosen 065D94 1 ignored : the unused high byte of the byte immediate word
|@ chosen 065DC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 065F22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 065FA6 1 ignored : the unused high byte of the bit number word

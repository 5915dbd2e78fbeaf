| The move started at $053A7E: attack data $00008000, hit code 94, action $00CA with sound $1CDC;
| then sound $1A8E and a leap (4.375 up, gravity $5000, 4.5 forward) in action $00CB whose frames
| with bit 3 of +106 run check_grab_target_b. A grab: sound $1A6A, the motion stopped, the
| opponent to $03DE4A, then riding it in action $00CD (placed by place_on_grabbed_opponent at
| $053CD8 from the table at $053D3A), the opponent to $03DEAC, the effects $040F34 and $040E4E,
| action $0088 (placed from the table at $053DE4), the opponent to $03DED6; then sound $1A36,
| the effect $040F60 and a leap off it (4.5 up, gravity $4800, 4.0 forward) in action $00D7, the
| opponent to $03DF02 at the top, sound $1A35 and the fall in action $00D8, and the landing in
| action $00E7. A landing without a grab ends the move in action $00CC.
| Task block: handler +0, pos_x +32, pos_y +36, height +40, height_copy +48, motion longs,
| facing +88, frame counter +102, frame flags +106, action_flags +110, anim_flags +126,
| object_flags +127, opponent +148, hit_code +180, attack_bits +190, +206.
| Opponent (A3): pending handler +12, type +16, pos_x +32, pos_y +36, height +40.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, check_grab_target_b $053B64,
| queue_object_type_sound $071AEC, set_attack_pointer $031186, create_task $00126E,
| end_fighter_move_after_animation $0458FE.

        .section .at_053A7E,"ax"
at_053A7E:                                      | the move start
        jsr     0x45628.l                       | reset_fighter_action
at_053A84:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_053A90:
        bset    #5,206(%a4)
        move.b  #94,180(%a4)                    | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xca,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053AB4:
        move.w  #0x1cdc,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053ABE:
        move.l  #0x00053ac4,(%a4)
at_053AC4:                                      | action $00CA
        btst    #7,126(%a4)
        bne.w   at_053AEA                       | it has ended: leap
        jsr     0xea14.l                        | update_fighter_object
at_053AD4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053ADA:
        tst.b   175(%a4)
        bne.s   at_053AE6
        move.b  #1,183(%a4)
at_053AE6:
        rts

        .section .at_053AEA,"ax"
at_053AEA:
        move.w  #0x1a8e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053AF4:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00005000,72(%a4)
        move.l  #0x00046000,68(%a4)             | vertical speed 4.375
        move.l  #0x00048000,%d0                 | 4.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 053B0A 053B04
|@ decode 053B0A "ORI.W #$203C,D4"
|@ decode 053B0E "ORI.B #$0,D4"
at_053B18:
        move.w  #0xcb,%d0                       | the leap
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053B28:
        move.l  #0x00053b2e,(%a4)
at_053B2E:                                      | airborne state
        jsr     0xefce.l                        | gravity_step
at_053B34:
        tst.l   %d0
        ble.w   at_053C00                       | landed at 0 and below
        btst    #3,106(%a4)                     | the grab frame
at_053B40:
        beq.s   at_053B48
        .word   0x6120                          | bsr.s check_grab_target_b
|@ decode 053B42 "BSR.S $053B64"
at_053B44:
        beq.w   at_053C32                       | a grab
at_053B48:
        jsr     0xea14.l                        | update_fighter_object
at_053B4E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053B54:
        tst.b   175(%a4)
        bne.s   at_053B60
        move.b  #1,183(%a4)
at_053B60:
        rts
        .section .at_053C00,"ax"
at_053C00:
        jsr     0x71aec.l                       | queue_object_type_sound
at_053C06:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        move.w  #0xcc,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053C2A:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

        .section .at_053C32,"ax"
at_053C32:                                      | the grab
        move.w  #0x1a6a,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053C3C:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.l 148(%a4),%a3
        move.l  #0x00053c76,(%a4)               | riding
        move.l  #0x0003de4a,12(%a3)             | the opponent's grabbed state
        bset    #7,12(%a3)
        jsr     0xea14.l                        | update_fighter_object
at_053C6E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053C74:
        rts
at_053C76:                                      | riding, action $00CD
        move.w  #0xcd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053C86:
        move.l  #0x00053c8c,(%a4)
at_053C8C:
        btst    #7,126(%a4)
        beq.w   at_053CBC
        jsr     0xea14.l                        | update_fighter_object
at_053C9C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053CA2:
        movea.l 148(%a4),%a3                    | $00CD has ended: the opponent's next state
        move.l  #0x0003deac,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00053e38,(%a4)
        rts
at_053CBC:
        jsr     0xea14.l                        | update_fighter_object
at_053CC2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053CC8:
        moveq   #0,%d0                          | the table of six entries a row
        jsr     at_053CD8(%pc)                  | place_on_grabbed_opponent
at_053CCE:
        move.l  40(%a4),48(%a4)
        rts

        .section .at_053CD8,"ax"
at_053CD8:                                      | place_on_grabbed_opponent, D0.b = the table
        movea.l 148(%a4),%a3
        move.l  32(%a3),32(%a4)
        move.l  36(%a3),36(%a4)
        move.l  40(%a3),40(%a4)
        moveq   #0,%d1
        moveq   #0,%d2
        move.w  16(%a3),%d1                     | a row per type
        tst.b   %d0
        bne.s   at_053D08
        lea     0x53d3a.l,%a0
        mulu.w  #12,%d1
        bra.w   at_053D12
at_053D08:
        lea     0x53de4.l,%a0
        mulu.w  #6,%d1
at_053D12:
        move.b  102(%a4),%d2                    | the frame counter picks the entry
        add.w   %d2,%d2
        add.w   %d2,%d1
        adda.l  %d1,%a0
        move.b  (%a0)+,%d0
        ext.w   %d0
        tst.b   88(%a4)
at_053D24:
        bne.s   at_053D28
        neg.w   %d0                             | facing 0 mirrors the X offset
at_053D28:
        add.w   %d0,32(%a4)
        move.b  (%a0),%d0
        ext.w   %d0
        add.w   %d0,40(%a4)
        rts

        .section .at_053E38,"ax"
at_053E38:                                      | between the two riding actions
        movea.l #0x00040f34,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_053E4A:
        movea.l #0x00040e4e,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_053E5C:
        move.w  #0x88,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053E6C:
        move.l  #0x00053e72,(%a4)
at_053E72:                                      | riding, action $0088
        btst    #7,126(%a4)
        beq.w   at_053EA2
        jsr     0xea14.l                        | update_fighter_object
at_053E82:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053E88:
        movea.l 148(%a4),%a3                    | $0088 has ended: the opponent's next state
        move.l  #0x0003ded6,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00053ebe,(%a4)
        rts
at_053EA2:
        jsr     0xea14.l                        | update_fighter_object
at_053EA8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053EAE:
        moveq   #4,%d0                          | the table of three entries a row
        jsr     at_053CD8(%pc)                  | place_on_grabbed_opponent
at_053EB4:
        move.l  40(%a4),48(%a4)
        rts

        .section .at_053EBE,"ax"
at_053EBE:                                      | leaving the opponent
        move.w  #0x1a36,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053EC8:
        movea.l #0x00040f60,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_053EDA:
        move.l  #0x00004800,72(%a4)
        move.l  #0x00048000,68(%a4)             | vertical speed 4.5
        move.l  #0x00040000,%d0                 | 4.0 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_053EF6:
        move.w  #0xd7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053F06:
        move.l  #0x00053f0c,(%a4)
at_053F0C:                                      | rising off the opponent
        bclr    #0,110(%a4)                     | the action's sound cue
        beq.w   at_053F20
        move.w  #0x1e13,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053F20:
        jsr     0xefce.l                        | gravity_step
at_053F26:
        tst.l   68(%a4)                         | the top: the speed after the step at 0 and below
        bgt.w   at_053F54
        jsr     0xea14.l                        | update_fighter_object
at_053F34:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053F3A:
        movea.l 148(%a4),%a3
        move.l  #0x0003df02,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00053f62,(%a4)
        rts
at_053F54:
        jsr     0xea14.l                        | update_fighter_object
at_053F5A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053F60:
        rts
at_053F62:                                      | the top of the leap
        move.w  #0x1a35,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053F6C:
        move.w  #0xd8,%d0                       | falling
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053F7C:
        move.l  #0x00053f82,(%a4)
at_053F82:                                      | falling state
        jsr     0xefce.l                        | gravity_step
at_053F88:
        tst.l   %d0
        ble.w   at_053F9C                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_053F94:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053F9A:
        rts
at_053F9C:
        jsr     0x71aec.l                       | queue_object_type_sound
at_053FA2:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_053FAE:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        move.w  #0xe7,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053FD2:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 053A84 6 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053A90 30 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053AB4 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053AC4 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053ADA 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053AEA 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053AF4 30 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053B18 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053B34 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053B44 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053B54 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053C06 30 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053C32 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053C3C 44 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053C76 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053C8C 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053CA2 26 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053CC8 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053CD8 94 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053E38 12 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053E4A 12 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053E5C 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053E72 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053E88 26 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053EAE 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053EBE 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053EC8 12 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053EDA 22 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053EF6 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053F0C 14 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053F26 8 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053F3A 26 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053F62 4 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053F6C 10 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053F88 6 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053FA2 6 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses
|@ chosen 053FAE 30 : the forms of the steps: MOVE.L #, MOVE.W #, MOVEQ, CLR, BSET, BCLR, BTST, TST, BSR.W, LEA abs.l, MULU.W and the branch forms that fit the stated addresses

| The copy-shot move: the fighter takes the table row, the integer height, the side flags and
| byte +117 of the opponent's partner into its own partner and replaces the partner's handler;
| the partner plays the row's action from the table at $05777E (0: it detaches at once), stands
| at the fighter's position plus the row's x offset from $05786E and flies off with the row's
| shared velocity.
| Task block: handler +0, parent +10, type +16, pos_x +32, pos_y +36, height +40, facing_flags
| +88, action +96, side_flags +112, scale +114, display_flags +116, byte +117, opponent_object
| +148, partner_object +152, attach_state +160, step_mark_hold +175, owner_action_copy +184,
| type_copy +186, move_table_index +188, actor_param +230, state_flags +235.
| Services: queue_sound_command $075302, set_object_action $00E9DC, update_fighter_object
| $00EA14, add_object_to_hit_list $031120, set_x_velocity_from_table $046A90,
| finish_move_to_neutral $0456E6, detach_from_owner $046A70, fly_until_off_screen $046B54.
        .include "block13_steps.inc"

        .section .at_057640,"ax"
at_057640:                                      | b13_copy_shot_start
        queue_sound 0x1ed1
at_05764A:
        queue_sound 0x1a5d
at_057654:
        move.b  #0xff,175(%a4)                  | step_mark_hold
        clr.b   235(%a4)                        | state_flags
        movea.l 148(%a4),%a3                    | opponent_object
        movea.l 152(%a3),%a0                    | the opponent's partner
        movea.l 152(%a4),%a3                    | the own partner
        move.w  188(%a0),188(%a3)               | move_table_index
        move.w  40(%a0),40(%a3)                 | height, integer part
        move.b  112(%a0),112(%a3)               | side_flags
        move.b  117(%a0),117(%a3)
        move.l  #0x577d4,(%a3)                  | b13_partner_copy_shot_start, at its next turn
        start_action 0xc8
at_057698:
        move.l  #0x5774e,(%a4)                  | the wait, next pass
        update_and_list
at_0576AA:
        step_mark_and_return

        .section .at_05774E,"ax"
at_05774E:                                      | b13_copy_shot_wait
        btst    #7,126(%a4)
        beq.s   at_057764
at_057756:
        clr.w   230(%a4)                        | actor_param
        clr.b   175(%a4)                        | step_mark_hold
        jmp     0x456e6.l                       | finish_move_to_neutral
at_057764:
        update_and_list
at_057770:
        step_mark_and_return

        .section .at_0577D4,"ax"
at_0577D4:                                      | b13_partner_copy_shot_start
        move.w  188(%a4),%d0                    | move_table_index
        add.w   %d0,%d0
        .word   0x303b, 0x00a2                  | move.w the row's action from $05777E (pc,d0.w),d0
        bcc_far 0x6700, 0x5756a, 0x577de        | beq.w a jump to detach_from_owner
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0577EE:
        owner_to_a3
        move.b  88(%a3),88(%a4)                 | facing_flags
        move.w  32(%a3),32(%a4)                 | pos_x, integer part
        move.w  36(%a3),36(%a4)                 | pos_y, integer part
        clr.l   216(%a4)                        | extra_vel_x
        clr.l   220(%a4)                        | extra_accel_x
        clr.l   56(%a4)                         | vel_y
        clr.l   60(%a4)                         | vel_height
        clr.b   168(%a4)                        | move_stage
        clr.b   169(%a4)                        | move_substage
        move.b  #1,160(%a3)                     | the owner's attach_state
        move.w  96(%a3),184(%a4)                | owner_action_copy
        move.w  16(%a4),186(%a4)                | type_copy
        clr.b   116(%a4)                        | display_flags
        move.w  #0xffff,114(%a4)                | scale
        moveq   #0,%d0
        move.w  188(%a4),%d0
        add.w   %d0,%d0
        lea     0x5786e.l,%a0                   | the x offsets
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0
        tst.b   88(%a4)
        beq.s   at_057858
        neg.w   %d0
at_057858:
        add.w   %d0,32(%a4)                     | pos_x, integer part
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_057862:
        move.l  #0x57868,(%a4)
at_057868:                                      | b13_partner_copy_shot_fly
        jmp     0x46b54.l                       | fly_until_off_screen
|@ decode 0577DA "MOVE.W -$5E(PC,D0.W),D0"
|@ decode 0577DE "BEQ.W $05756A"
|@ inside 0577EA 0577E8
|@ decode 0577E8 "JSR $E9DC.L"
|@ decode 0577EA "ORI.B #$DC,D0"
|@ inside 057800 0577FE
|@ decode 0577FE "MOVE.W $20(A3),$20(A4)"
|@ decode 057800 "ORI.B #$20,-(A0)"
|@ decode 057804 "MOVE.W $24(A3),$24(A4)"
|@ inside 057820 05781E
|@ decode 05781E "CLR.B $A9(A4)"
|@ decode 057820 "ORI.L #$177C0001,$A0(A1)"
|@ decode 057828 "MOVE.W $60(A3),$B8(A4)"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 057654 10 : MOVE.B #$FF and CLR.B against ST and MOVE.B #0
|@ chosen 05768C 4 : BSET #6 against ORI.B #$40
|@ chosen 05774E 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 0577D4 10 : the row's table word: the load, the doubling and the PC-relative index
|@ chosen 0577E0 2 : the displacement: which JMP detach_from_owner of the block the zero entry branches to
|@ chosen 0577E2 4 : BSET #6 against ORI.B #$40
|@ chosen 0577EE 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W
|@ chosen 05783E 2 : MOVEQ #0 against CLR.L
|@ chosen 057844 2 : ADD.W against a shift by one
|@ chosen 057846 2 : LEA absolute against MOVEA.L #
|@ chosen 057838 6 : MOVE.W #$FFFF against MOVEQ #-1,D0 and MOVE.W D0 (as long and as fast; D0 is loaded again next)
|@ chosen 05775A 2 : CLR.B against SF (SF would leave the CLR.W's flags, which are the same)
|@ chosen 05781A 2 : CLR.B against SF (the flags are not read after it)
|@ chosen 05781E 2 : CLR.B against SF (the flags are not read after it; the entry at $057820 decodes only its displacement)
|@ chosen 057834 2 : CLR.B against SF (the flags are not read after it)

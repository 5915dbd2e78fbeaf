| Block 11's first move: the opening $CA (hit code 94, attack data $00008000), $CB with the effect
| $0410CE, $CC (hit code 95) with the effect $041168 and $CD, in which an action request of 7
| latches the follow-up that starts at the frame marked by bit 3 of byte +106: the hold $C2
| (hit code 96), which switches the opponent to $03E15E, the throw $C3 with an impact effect and
| a pause at each marked frame, $C8 with a pause at each frame marked by bit 4, and $C4.
| Bit 5 of anim_flags moves the move on to its next action, bit 4 closes that chance.
| Task block: handler +0, vel_x +52, +106, action_flags +110, anim_flags +126, object_flags
| +127, opponent_object +148, action_request +161, routine_list_timer +167, +168, +169, +174,
| +175, hit_code +180, +182, +183.
        .include "fighter_steps.inc"

        .section .at_054FFE,"ax"
at_054FFE:                                      | move start, $CA
        jsr     0x45628.l                       | reset_fighter_action
|@ inside 055000 054FFE
|@ decode 055000 "ORI.B #$28,D4"
at_055004:
        move.l  #0x8000,%d7
|@ inside 055008 055004
|@ decode 055008 "OR.B D0,D0"
        jsr     0x31196.l                       | set_attack_data
at_055010:
        hit_code 94
        start_action 0xca
at_05502E:
        move.l  #0x55034,(%a4)
at_055034:                                      | action $CA
        btst    #7,126(%a4)
        bne.w   .Lend_ca
        jsr     0xea14.l                        | update_fighter_object
at_055044:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05504A:
        exit_steps
.Lend_ca:
        queue_sound 0x1a21
at_055062:
        start_action 0xcb
at_055072:
        create_effect 0x410ce                   | HB_EFCT
at_055084:
        move.l  #0x5508a,(%a4)
at_05508A:                                      | action $CB
        btst    #5,126(%a4)                     | go on
        bne.w   .Lto_cc
        btst    #4,126(%a4)                     | the chance has passed
        beq.s   at_0550A2
        move.l  #0x550a2,(%a4)
at_0550A2:                                      | action $CB, chance closed
        bclr    #1,110(%a4)
        beq.w   at_0550B6
        queue_sound 0x1c79
at_0550B6:
        btst    #7,126(%a4)
        beq.s   .Lstep_cb
        jmp     0x456e6.l                       | end_fighter_move
.Lstep_cb:
        jsr     0xea14.l                        | update_fighter_object
at_0550CA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0550D0:
        exit_steps
.Lto_cc:
        queue_sound 0x1a21
at_0550E8:
        hit_code 95
        start_action 0xcc
at_055106:
        create_effect 0x41168                   | HB_EFCT
at_055118:
        move.l  #0x5511e,(%a4)
at_05511E:                                      | action $CC
        btst    #5,126(%a4)                     | go on
        bne.w   .Lto_cd
        btst    #4,126(%a4)                     | the chance has passed
        beq.s   at_055136
        move.l  #0x55136,(%a4)
at_055136:                                      | action $CC, chance closed
        bclr    #1,110(%a4)
        beq.w   at_05514A
        queue_sound 0x1c78
at_05514A:
        btst    #7,126(%a4)
        beq.s   .Lstep_cc
        jmp     0x456e6.l                       | end_fighter_move
.Lstep_cc:
        jsr     0xea14.l                        | update_fighter_object
at_05515E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_055164:
        exit_steps
.Lto_cd:
        clr.b   182(%a4)                        | follow-up latch
        clr.b   161(%a4)                        | action_request
        start_action 0xcd
at_05518A:
        move.l  #0x55190,(%a4)
at_055190:                                      | action $CD, window open
        cmpi.b  #7,161(%a4)                     | action_request
        bne.w   at_0551A6
        move.b  #1,182(%a4)
        move.l  #0x551a6,(%a4)
at_0551A6:                                      | action $CD, request seen
        btst    #3,106(%a4)                     | the deciding frame
        beq.s   at_0551BC
        tst.b   182(%a4)
        bne.w   .Lfollow_up
        move.l  #0x551bc,(%a4)
at_0551BC:                                      | action $CD, window closed
        bclr    #1,110(%a4)
        beq.w   at_0551D0
        move.w  #0x1ad9,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ inside 0551CE 0551CA
|@ decode 0551CE "SUBQ.B #1,D2"
at_0551D0:
        btst    #7,126(%a4)
        beq.s   .Lstep_cd
        jmp     0x456e6.l                       | end_fighter_move
.Lstep_cd:
        jsr     0xea14.l                        | update_fighter_object
at_0551E4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0551EA:
        exit_steps
|@ inside 0551F2 0551F0
|@ decode 0551F2 "ORI.B #$B7,D1"
.Lfollow_up:
        move.b  #96,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
|@ inside 055204 055202
|@ decode 055204 "ORI.L #$303C00C2,$8EC(A0)"
at_055206:
        move.w  #0xc2,%d0                       | the hold
        bset    #6,127(%a4)
|@ decode 05520C "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_055216:
        move.l  #0x5521c,(%a4)
at_05521C:                                      | the hold, $C2
        btst    #7,126(%a4)
        beq.w   .Lholding
        movea.l 148(%a4),%a3                    | opponent_object
        move.l  #0x3e15e,12(%a3)                | reaction_03E15E
        bset    #7,12(%a3)
        move.l  #0x5524c,(%a4)
.Lholding:
        jsr     0xea14.l                        | update_fighter_object
at_055244:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 055246 055244
|@ decode 055246 "ORI.B #$20,D3"
at_05524A:
        rts
at_05524C:                                      | start of the throw
        queue_sound 0x1c89
at_055256:
        move.l  #0x20000,%d0                    | 2.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_055262:
        start_action 0xc3
at_055272:
        move.b  #7,167(%a4)                     | routine_list_timer
        move.l  #0x5527e,(%a4)
at_05527E:                                      | the throw, $C3
        bclr    #3,106(%a4)                     | an impact frame
        beq.w   .Lno_impact
        create_effect 0x3ec30                   | init_effect_from_shared_record_a
at_05529A:
        movea.l 148(%a4),%a3                    | opponent_object
        bset    #3,106(%a3)
        move.b  #12,174(%a4)                    | pause count
        move.l  #0x37dac,%d0                    | fighter_countdown_174_handler
        move.l  (%a4),%d1                       | continue at this state
        jsr     0x12e8.l                        | set_task_handler
at_0552B8:
        jsr     0xea14.l                        | update_fighter_object
at_0552BE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0552C4:
        rts
.Lno_impact:
        btst    #7,126(%a4)
        bne.w   .Lend_c3
        jsr     0xea14.l                        | update_fighter_object
at_0552D6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0552DC:
        rts
.Lend_c3:
        queue_sound 0x1c8a
at_0552E8:
        start_action 0xc8
at_0552F8:
        move.l  #0x552fe,(%a4)
at_0552FE:                                      | action $C8
        bclr    #4,106(%a4)                     | a marked frame
        beq.w   .Lunmarked
        movea.l 148(%a4),%a3                    | opponent_object
        bset    #4,106(%a3)
        move.b  #12,174(%a4)                    | pause count
        move.l  #0x37dac,%d0                    | fighter_countdown_174_handler
        move.l  (%a4),%d1                       | continue at this state
        jsr     0x12e8.l                        | set_task_handler
at_055326:
        jsr     0xea14.l                        | update_fighter_object
at_05532C:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 05532E 05532C
|@ decode 05532E "ORI.B #$20,D3"
at_055332:
        rts
.Lunmarked:
        btst    #7,126(%a4)
        bne.w   .Lend_c8
        jsr     0xea14.l                        | update_fighter_object
at_055344:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05534A:
        rts
.Lend_c8:
        clr.l   52(%a4)
        start_action 0xc4
at_055360:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

| Bytes chosen: the rest is fixed by the room between the stated addresses and the decodes.
|@ chosen 055072 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)
|@ chosen 055090 12 : BNE.W to the bit-5 step with BEQ.S over the store, against BNE.S with BEQ.W
|@ chosen 0550B6 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W
|@ chosen 055106 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)
|@ chosen 055124 12 : BNE.W to the bit-5 step with BEQ.S over the store, against BNE.S with BEQ.W
|@ chosen 05514A 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W
|@ chosen 0551AC 10 : BEQ.S, TST.B and BNE.W to the follow-up, against BEQ.W with BNE.S or BEQ.S, CMPI.B #0 and BNE.S
|@ chosen 0551D0 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W
|@ chosen 055288 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)

|@ chosen 055022 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 055066 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0550FA 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 05517E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 055232 4 : BSET #7 against ORI.B #$80
|@ chosen 055266 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 05529E 4 : BSET #3 against ORI.B #$08
|@ chosen 0552EC 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 05530C 4 : BSET #4 against ORI.B #$10
|@ chosen 055354 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 055036 1 ignored : the unused high byte of the bit number word
|@ chosen 05508C 1 ignored : the unused high byte of the bit number word
|@ chosen 0550A4 1 ignored : the unused high byte of the bit number word
|@ chosen 055120 1 ignored : the unused high byte of the bit number word
|@ chosen 055138 1 ignored : the unused high byte of the bit number word
|@ chosen 055192 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05519C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0551A8 1 ignored : the unused high byte of the bit number word
|@ chosen 0551BE 1 ignored : the unused high byte of the bit number word
|@ chosen 05521E 1 ignored : the unused high byte of the bit number word
|@ chosen 055274 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055280 1 ignored : the unused high byte of the bit number word
|@ chosen 0552A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0552C8 1 ignored : the unused high byte of the bit number word
|@ chosen 055300 1 ignored : the unused high byte of the bit number word
|@ chosen 055314 1 ignored : the unused high byte of the byte immediate word

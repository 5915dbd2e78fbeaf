| Partner move 4 of the block-13 fighter: action $CE with attack data, the player's request-10
| flag marked; when the action ends the partner is commanded to attach (offset row $26) and the
| fighter plays $CF; then, as in move 3, the signal wait and a sustained phase of 150 frames
| (first interval 3) through the shared interval check, closing with action $D0.
| Task block: handler +0, anim_flags +126, object_flags +127, player_index +136,
| opponent_object +148, partner_object +152, attach_state +160, move_timer +164,
| routine_list_timer +167, move_stage +168, hit_code +180.
| Global: player_request_taken $108A88.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| wait_animation_then_neutral $0458FE.
        .include "block13_steps.inc"

        .section .at_0572EC,"ax"
at_0572EC:                                      | b13_partner_move_4_start
        jsr     0x45628.l                       | reset_fighter_action
at_0572F2:
        move_attack 0x4000, 0x62, 169, 168
        start_action 0xce
at_05731C:
        move.w  #0x1eb7,%d0
at_057320:                                      | b13_partner_move_4_pull
        jsr     0x75302.l                       | queue_sound_command
at_057326:
        lea     0x108a88.l,%a0                  | player_request_taken
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        st      0(%a0,%d0.w)
        move.l  #0x5733c,(%a4)
at_05733C:                                      | b13_partner_move_4_pull_wait
        btst    #7,126(%a4)
        beq.s   at_05735C
        partner_command 0x574fa                 | b13_partner_attach_2
        move.l  #0x57376,(%a4)                  | the follow-up, next pass
at_05735C:
        jsr     0xea14.l                        | update_fighter_object
at_057362:
        jsr     0x31120.l                       | add_object_to_hit_list
at_057368:
        tst.b   175(%a4)
        bne.s   at_057374
        move.b  #1,183(%a4)
at_057374:                                      | b13_partner_move_4_pull_return
        rts
at_057376:                                      | b13_partner_move_4_follow_up
        queue_sound 0x1a5a
at_057380:
        start_action 0xcf
at_057390:
        move.l  #0x573b0,(%a4)                  | the signal wait, next pass
        update_and_list
at_0573A2:
        step_mark_and_return
at_0573B0:                                      | b13_partner_move_4_signal_wait
        tst.b   160(%a4)                        | attach_state
        bcc_far 0x6700, 0x574e4, 0x573b4        | beq.w the closing action
        movea.l 152(%a4),%a3                    | partner_object
        btst    #4,126(%a3)
        bcc_far 0x6600, 0x574e4, 0x573c2        | bne.w the closing action
        btst    #5,126(%a3)
        beq.s   at_0573E2
        move.l  #0x5751e,12(%a3)                | b13_partner_hold_2_start
        bset    #7,12(%a3)
        move.l  #0x573fc,(%a4)
at_0573E2:
        jsr     0xea14.l                        | update_fighter_object
at_0573E8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0573EE:
        step_mark_and_return
at_0573FC:                                      | b13_partner_move_4_hold_start
        move.w  #150,164(%a4)                   | move_timer
        move.b  #3,167(%a4)                     | routine_list_timer
        move.l  #0x5740e,(%a4)
at_05740E:                                      | b13_partner_move_4_hold_step
        tst.b   160(%a4)
        bcc_far 0x6700, 0x574e4, 0x57412        | beq.w the closing action
        subq.w  #1,164(%a4)                     | move_timer, 1 or less before: out
        .word   0x6f68                          | ble.s the timeout at $057484
        subq.b  #1,167(%a4)                     | routine_list_timer; the test follows at $057420
|@ decode 0573B4 "BEQ.W $0574E4"
|@ decode 0573C2 "BNE.W $0574E4"
|@ decode 057412 "BEQ.W $0574E4"
|@ decode 05741A "BLE.S $057484"
|@ inside 0573E6 0573E2
|@ decode 0573E2 "JSR $EA14.L"
|@ decode 0573E6 "ROXR.B #5,D4"

        .section .at_057464,"ax"
at_057464:                                      | b13_partner_move_4_release_wait
        tst.b   160(%a4)
        beq.s   at_0574CE
        jsr     0xea14.l                        | update_fighter_object
at_057470:
        jsr     0x31120.l                       | add_object_to_hit_list
at_057476:
        step_mark_and_return
at_057484:                                      | the timeout
        partner_command 0x572c6                 | b13_partner_release_wait
        move.l  #0x5749c,(%a4)
at_05749C:                                      | b13_partner_move_4_timeout_wait
        tst.b   160(%a4)
        beq.s   at_0574BC
        jsr     0xea14.l                        | update_fighter_object
at_0574A8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0574AE:
        step_mark_and_return
at_0574BC:
        movea.l 148(%a4),%a3                    | opponent_object
        move.l  #0x3e774,12(%a3)                | type_decision_handler
        bset    #7,12(%a3)
at_0574CE:
        start_action 0xd0                       | the closing action
at_0574DE:
        jmp     0x458fe.l                       | wait_animation_then_neutral
at_0574E4:
        start_action 0xd0
at_0574F4:
        jmp     0x458fe.l                       | wait_animation_then_neutral

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 05730C 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 057326 2 : LEA absolute against MOVEA.L #
|@ chosen 05732C 2 : MOVEQ #0 against CLR.L
|@ chosen 05733C 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 057350 4 : BSET #7 against ORI.B #$80
|@ chosen 057380 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 0573D6 4 : BSET #7 against ORI.B #$80
|@ chosen 057490 4 : BSET #7 against ORI.B #$80
|@ chosen 0574C8 4 : BSET #7 against ORI.B #$80
|@ chosen 0574CE 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 0574E4 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40

|@ chosen 057370 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0573BE 1 ignored : the unused high byte of the bit number word
|@ chosen 0573C8 1 ignored : the unused high byte of the bit number word
|@ chosen 057404 1 ignored : the unused high byte of the byte immediate word

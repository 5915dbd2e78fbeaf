| Partner moves 1, 2 and 3 of the block-13 fighter: a gesture with attack data and a voice; when
| its animation ends the partner is commanded to strike (moves 1 and 2) or to attach (move 3)
| through its pending handler, and the fighter goes on with its follow-up action.
| Task block: handler +0, type +16, anim_flags +126, object_flags +127, partner_object +152,
| move_stage +168, hit_code +180, step_mark_hold +175, step_mark +183.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, create_task $00126E, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, wait_animation_then_neutral $0458FE.
        .include "block13_steps.inc"

        .section .at_056778,"ax"
at_056778:                                      | b13_partner_move_1_start
        jsr     0x45628.l                       | reset_fighter_action
at_05677E:
        move_attack 0x200000, 0x46
        start_action 0xb2
at_0567A8:
        word_by_type 0x1eb5, 0x1ece             | the voice
at_0567BA:                                      | b13_partner_move_1_launch
        jsr     0x75302.l                       | queue_sound_command
at_0567C0:
        queue_sound 0x1eeb
at_0567CA:
        movea.l #0x4144a,%a6                    | b13_effect_task
        move.w  #0x6000,%d7                     | priority
        move.l  %a4,%d6                         | parent: the fighter
        jsr     0x126e.l                        | create_task
at_0567DC:
        move.l  #0x567e2,(%a4)
at_0567E2:                                      | b13_partner_move_1_wait
        btst    #7,126(%a4)                     | animation ended
        beq.s   at_056802
        partner_command 0x56882                 | b13_partner_strike_1_start
        move.l  #0x5681c,(%a4)                  | the follow-up, next pass
at_056802:
        jsr     0xea14.l                        | update_fighter_object
at_056808:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05680E:
        step_mark_and_return
at_05681C:                                      | b13_partner_move_1_follow_up
        word_by_type 0x1a58, 0x1a58
at_05682E:
        jsr     0x75302.l                       | queue_sound_command
at_056834:
        start_action 0xb3
at_056844:
        move.l  #0x5684a,(%a4)
at_05684A:                                      | b13_partner_move_1_recover_wait
        btst    #7,126(%a4)
        bne.s   at_05686C
        update_and_list
at_05685E:
        step_mark_and_return
at_05686C:
        start_action 0xb4
at_05687C:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ inside 056810 05680E
|@ decode 05680E "TST.B $AF(A4)"
|@ decode 056810 "ORI.L #$6606197C,$1(A7)"
|@ decode 056818 "ORI.L #$4E75303C,$58(A7,D1.L)"
|@ decode 05681C "MOVE.W #$1A58,D0"
|@ decode 056812 "BNE.S $05681A"
|@ decode 056814 "MOVE.B #$1,$B7(A4)"

        .section .at_056948,"ax"
at_056948:                                      | b13_partner_move_2_start
        jsr     0x45628.l                       | reset_fighter_action
at_05694E:
        move_attack 0x100000, 0x4a
        start_action 0xb6
at_056978:
        word_by_type 0x1eb5, 0x1ece             | the voice
        jsr     0x75302.l                       | queue_sound_command
at_056990:
        queue_sound 0x1eeb
at_05699A:
        movea.l #0x4144a,%a6                    | b13_effect_task
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0569AC:
        move.l  #0x569b2,(%a4)
at_0569B2:                                      | b13_partner_move_2_wait
        btst    #7,126(%a4)
        beq.s   at_0569D2
        partner_command 0x56a52                 | b13_partner_strike_2_start
        move.l  #0x569ec,(%a4)
at_0569D2:
        jsr     0xea14.l                        | update_fighter_object
at_0569D8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0569DE:
        step_mark_and_return
at_0569EC:                                      | b13_partner_move_2_follow_up
        word_by_type 0x1a58, 0x1a58
        jsr     0x75302.l                       | queue_sound_command
at_056A04:
        start_action 0xb7
at_056A14:                                      | b13_partner_move_2_recover
        move.l  #0x56a1a,(%a4)
at_056A1A:                                      | b13_partner_move_2_recover_wait
        btst    #7,126(%a4)
        bne.s   at_056A3C
        update_and_list
at_056A2E:
        step_mark_and_return
at_056A3C:
        start_action 0xb8
at_056A4C:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ inside 056A06 056A04
|@ decode 056A04 "MOVE.W #$B7,D0"
|@ decode 056A06 "ORI.L #$08EC0006,$7F(A7,D0.W)"
|@ decode 056A08 "BSET #6,$7F(A4)"

        .section .at_056EC8,"ax"
at_056EC8:                                      | b13_partner_move_3_start
        jsr     0x45628.l                       | reset_fighter_action
at_056ECE:
        cmpi.w  #12,16(%a4)                     | type
        bne.s   at_056F0C
        move.l  #0x8000,%d7
        jsr     0x31196.l                       | set_attack_data
at_056EE2:
        move.b  #0x5e,180(%a4)                  | hit_code
        clr.b   168(%a4)
        clr.b   169(%a4)
        start_action 0xca
at_056F00:                                      | b13_partner_move_3_voice
        queue_sound 0x1eb7
at_056F0A:
        bra.s   at_056F40
at_056F0C:                                      | b13_partner_move_3_other_type
        move.l  #0x20000,%d7
        jsr     0x31196.l                       | set_attack_data
at_056F18:
        move.b  #0x56,180(%a4)                  | hit_code
        clr.b   168(%a4)
        clr.b   169(%a4)
        start_action 0xc2
at_056F36:
        queue_sound 0x1ed0
at_056F40:
        move.l  #0x56f46,(%a4)
at_056F46:                                      | b13_partner_move_3_wait
        btst    #7,126(%a4)
        beq.w   at_056F68
        partner_command 0x571c2                 | b13_partner_attach_1
        move.l  #0x56f82,(%a4)
at_056F68:
        jsr     0xea14.l                        | update_fighter_object
at_056F6E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_056F74:
        step_mark_and_return
at_056F82:                                      | b13_partner_move_3_follow_up
        word_by_type 0xcb, 0xc3
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_056FA0:
        move.l  #0x56fc0,(%a4)                  | the signal wait, next pass
        update_and_list
at_056FB2:
        step_mark_and_return
|@ inside 056F0E 056F0C
|@ decode 056F0C "MOVE.L #$20000,D7"
|@ decode 056F0E "ORI.B #$0,D2"
|@ inside 056F70 056F6E
|@ decode 056F70 "ORI.B #$20,D3"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 056798 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 0567A8 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 0567CA 2 : MOVEA.L # against LEA absolute
|@ chosen 0567E2 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 0567F6 4 : BSET #7 against ORI.B #$80
|@ chosen 056834 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 05684A 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 05686C 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056968 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056978 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 05699A 2 : MOVEA.L # against LEA absolute
|@ chosen 0569B2 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 0569C6 4 : BSET #7 against ORI.B #$80
|@ chosen 0569EC 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056A1A 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 056A3C 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056EF0 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056F26 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056F5C 4 : BSET #7 against ORI.B #$80
|@ chosen 056F82 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056F94 6 : the order of the type-chosen action and the bit-6 store; BSET against ORI.B #$40

|@ chosen 056EE4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 056F48 1 ignored : the unused high byte of the bit number word

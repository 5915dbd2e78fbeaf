| The big-shot move: actions $CE, $CF and $D0 one after the other, the player's request-10 flag
| marked; the partner, handed its start handler when the first action ends, attaches (row 42),
| grows by $1414 a frame, lets go only on the owner's detach request, and at full size is
| launched with the row's shared velocity and flown off the screen.
| Task block: handler +0, pending_handler +12, parent +10, scale +114, side_flags +112,
| anim_flags +126, object_flags +127, player_index +136, detach_request +140, partner_object
| +152, move_stage +168, hit_code +180, move_table_index +188.
| Global: player_request_taken $108A88.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, reset_motion_and_attach_to_owner $04693C, copy_parent_position
| $046C82, offset_position_by_table $04699A, set_x_velocity_from_table $046A90,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, finish_move_to_neutral
| $0456E6, fly_until_off_screen $046B54.
        .include "block13_steps.inc"

        .section .at_057AD8,"ax"
at_057AD8:                                      | b13_big_shot_start
        jsr     0x45628.l                       | reset_fighter_action
at_057ADE:
        move_attack 0x4000, 98, 169, 168
        start_action 0xce
at_057B08:
        queue_sound 0x1ed2
at_057B12:
        lea     0x108a88.l,%a0                  | player_request_taken
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        st      0(%a0,%d0.w)
        move.l  #0x57b28,(%a4)
at_057B28:                                      | b13_big_shot_windup
        btst    #7,126(%a4)
        beq.s   at_057B48
        partner_command 0x57bec                 | b13_partner_big_shot_start
        move.l  #0x57b62,(%a4)                  | the throw, next pass
at_057B48:
        jsr     0xea14.l                        | update_fighter_object
at_057B4E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_057B54:
        step_mark_and_return
at_057B62:                                      | b13_big_shot_throw_start
        queue_sound 0x1a5f
at_057B6C:
        queue_sound 0x1ed3
at_057B76:
        start_action 0xcf
at_057B86:
        move.l  #0x57b8c,(%a4)
at_057B8C:                                      | b13_big_shot_throw
        btst    #7,126(%a4)
        bne.s   at_057BAE
        update_and_list
at_057BA0:
        step_mark_and_return
at_057BAE:
        start_action 0xd0
at_057BBE:
        move.l  #0x57bc4,(%a4)
at_057BC4:                                      | b13_big_shot_recover
        btst    #7,126(%a4)
        beq.s   at_057BD2
        jmp     0x456e6.l                       | finish_move_to_neutral
at_057BD2:
        update_and_list
at_057BDE:
        step_mark_and_return
at_057BEC:                                      | b13_partner_big_shot_start
        move.w  #42,188(%a4)                    | move_table_index
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_057BF8:
        move.w  #0x1a5f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_057C02:
        move.w  #0x10,114(%a4)                  | scale
        clr.b   112(%a4)                        | side_flags
at_057C0C:
        start_action 39
at_057C1C:
        move.l  #0x57c22,(%a4)
at_057C22:                                      | b13_partner_big_shot_grow
        owner_to_a3
        tst.b   140(%a3)                        | the owner's detach_request
        bcc_far 0x6600, 0x57aac, 0x57c30        | bne.w b13_partner_shot_release
        addi.w  #0x1414,114(%a4)                | scale
        bcc.s   at_057C48
        move.w  #0xffff,114(%a4)                | full size
        move.l  #0x57c6e,(%a4)                  | the launch, next pass
at_057C48:
        jsr     0x46c82.l                       | copy_parent_position
at_057C4E:
        jsr     0x4699a.l                       | offset_position_by_table
at_057C54:
        jsr     0xea14.l                        | update_fighter_object
at_057C5A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_057C60:
        step_mark_and_return
at_057C6E:                                      | b13_partner_big_shot_launch
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_057C74:
        move.l  #0x57c7a,(%a4)
at_057C7A:                                      | b13_partner_big_shot_fly
        jmp     0x46b54.l                       | fly_until_off_screen
|@ inside 057B20 057B1E
|@ decode 057B1E "ST $0(A0,D0.W)"
|@ decode 057B20 "ORI.B #$BC,D0"
|@ decode 057B24 "ORI.B #$28,D5"
|@ inside 057C00 057BFC
|@ decode 057BFC "JSR $075302.L"
|@ decode 057C00 "SUBQ.B #1,D2"
|@ inside 057C20 057C1C
|@ decode 057C20 "MOVEQ #34,D6"
|@ decode 057C30 "BNE.W $057AAC"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 057AFC 4 : BSET #6 against ORI.B #$40
|@ chosen 057B12 2 : LEA absolute against MOVEA.L #
|@ chosen 057B18 2 : MOVEQ #0 against CLR.L
|@ chosen 057B28 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 057B3C 4 : BSET #7 against ORI.B #$80
|@ chosen 057B7A 4 : BSET #6 against ORI.B #$40
|@ chosen 057B8C 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 057BB2 4 : BSET #6 against ORI.B #$40
|@ chosen 057BC4 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 057C10 4 : BSET #6 against ORI.B #$40
|@ chosen 057C22 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W

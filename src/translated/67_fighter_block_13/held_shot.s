| The held-shot move: a wind-up; when it ends the partner is handed its start handler and the
| fighter holds action $CB while the partner stays attached, for 300 frames at most, then plays
| $CC and returns to neutral. The partner attaches (row 37), grows by $0C0C a frame while the
| owner holds, is launched at 4.0 at full size and shrinks while it flies; a detach request or
| the owner's leaving its hold releases it to shrink in place.
| Task block: handler +0, pending_handler +12, parent +10, vel_x +52, action +96, scale +114,
| side_flags +112, anim_flags +126, object_flags +127, detach_request +140, partner_object +152,
| attach_state +160, move_timer +164, move_stage +168, hit_code +180, move_table_index +188.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, reset_motion_and_attach_to_owner $04693C, copy_parent_position
| $046C82, offset_position_by_table $04699A, set_velocity_x_by_facing $00EFA6,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, finish_move_to_neutral
| $0456E6, detach_from_owner $046A70.
        .include "block13_steps.inc"

        .section .at_0578BE,"ax"
at_0578BE:                                      | b13_held_shot_start
        jsr     0x45628.l                       | reset_fighter_action
at_0578C4:
        move_attack 0x8000, 62, 169, 168
        start_action 0xca
at_0578EE:
        queue_sound 0x1ed2
at_0578F8:
        move.l  #0x578fe,(%a4)
at_0578FE:                                      | b13_held_shot_windup
        btst    #7,126(%a4)
        beq.s   at_05791E
        partner_command 0x579e6                 | b13_partner_held_shot_start
        move.l  #0x57938,(%a4)                  | the hold start, next pass
at_05791E:
        update_and_list
at_05792A:
        step_mark_and_return
at_057938:                                      | b13_held_shot_hold_start
        queue_sound 0x1ed3
at_057942:
        move.b  #1,168(%a4)                     | move_stage
        move.w  #300,164(%a4)                   | move_timer
        start_action 0xcb
at_05795E:
        move.l  #0x5797e,(%a4)                  | the hold, next pass
        update_and_list
at_057970:
        step_mark_and_return
at_05797E:                                      | b13_held_shot_hold
        tst.b   160(%a4)                        | attach_state
        beq.s   at_0579A6
        subq.w  #1,164(%a4)                     | move_timer: a borrow ends the hold
        bcs.w   at_0579A6
        update_and_list
at_057998:
        step_mark_and_return
at_0579A6:
        start_action 0xcc
at_0579B6:
        move.l  #0x579bc,(%a4)
at_0579BC:                                      | b13_held_shot_recover
        btst    #7,126(%a4)
        beq.s   at_0579CA
        jmp     0x456e6.l                       | finish_move_to_neutral
at_0579CA:
        update_and_list
at_0579D6:
        step_mark_and_return

        .section .at_0579E6,"ax"
at_0579E6:                                      | b13_partner_held_shot_start
        move.w  #37,188(%a4)                    | move_table_index
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_0579F2:
        queue_sound 0x1a5f
at_0579FC:
        clr.b   112(%a4)                        | side_flags
        move.w  #0x10,114(%a4)                  | scale
        start_action 39
at_057A16:
        move.l  #0x57a1c,(%a4)
at_057A1C:                                      | b13_partner_held_shot_grow
        owner_to_a3
        tst.b   140(%a3)                        | the owner's detach_request
        bne.w   at_057AAC
        cmpi.w  #203,96(%a3)                    | the owner's hold action
        bne.w   at_057AAC
        addi.w  #0xc0c,114(%a4)                 | scale
        bcc.s   at_057A58
        move.w  #0xffff,114(%a4)                | full size: the launch
        move.l  #0x40000,%d0                    | 4.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_057A52:
        move.l  #0x57a7e,(%a4)                  | the flight, next pass
at_057A58:
        jsr     0x46c82.l                       | copy_parent_position
at_057A5E:
        jsr     0x4699a.l                       | offset_position_by_table
at_057A64:
        update_and_list
at_057A70:
        step_mark_and_return
at_057A7E:                                      | b13_partner_held_shot_fly
        subi.w  #0xc0c,114(%a4)                 | scale
        bcc.s   at_057A92
        move.w  #0xffff,114(%a4)
        jmp     0x46a70.l                       | detach_from_owner
at_057A92:
        update_and_list
at_057A9E:
        step_mark_and_return
at_057AAC:                                      | b13_partner_shot_release
        clr.l   52(%a4)                         | vel_x
        move.l  #0x57ab6,(%a4)
at_057AB6:                                      | b13_partner_shot_fade
        subi.w  #0xc0c,114(%a4)                 | scale
        bcc.s   at_057ACA
        move.w  #0xffff,114(%a4)
        jmp     0x46a70.l                       | detach_from_owner
at_057ACA:
        jsr     0xea14.l                        | update_fighter_object
at_057AD0:                                      | b13_partner_shot_resume_points
        jsr     0x31120.l                       | add_object_to_hit_list
at_057AD6:
        rts

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 0578E2 4 : BSET #6 against ORI.B #$40
|@ chosen 0578FE 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 057912 4 : BSET #7 against ORI.B #$80
|@ chosen 057952 4 : BSET #6 against ORI.B #$40
|@ chosen 057982 10 : the two branch sizes: a short BEQ and a word BCS against a word BEQ and a short BCS
|@ chosen 0579AA 4 : BSET #6 against ORI.B #$40
|@ chosen 0579BC 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 057A0A 4 : BSET #6 against ORI.B #$40
|@ chosen 057A1C 10 : MOVEA.W and ADDA.L #$100000 against LEA $100000 and ADDA.W

|@ chosen 057944 1 ignored : the unused high byte of the byte immediate word

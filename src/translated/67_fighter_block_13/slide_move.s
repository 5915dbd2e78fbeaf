| The slide move: an effect task, an extra horizontal velocity of 2.75 pixels a frame against
| the facing that a constant counter-acceleration brings to rest, action $C8 with the copy
| shot's two sounds, and horizontal_motion_step every frame until the animation has ended.
| Task block: handler +0, facing_flags +88, anim_flags +126, object_flags +127, step_mark_hold
| +175, extra_vel_x +216, extra_accel_x +220, actor_param +230, state_flags +235.
| Services: create_task $00126E, set_extra_x_velocity $0311C2, set_extra_x_acceleration
| $0311CE, queue_sound_command $075302, set_object_action $00E9DC, horizontal_motion_step
| $037D1C, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| finish_move_to_neutral $0456E6.
        .include "block13_steps.inc"

        .section .at_0576B8,"ax"
at_0576B8:                                      | b13_slide_start
        movea.l #0x415bc,%a6                    | b13_slide_effect_task
        move.w  #0x6000,%d7                     | priority
        move.l  %a4,%d6                         | parent: the fighter
        jsr     0x126e.l                        | create_task
at_0576CA:
        move.l  #0xfffd4000,%d0                 | -2.75
        jsr     0x311c2.l                       | set_extra_x_velocity
at_0576D6:
        move.l  #0xffffe800,%d0                 | -0.09375
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_0576E2:                                      | b13_slide_start_sounds
        queue_sound 0x1ed1
at_0576EC:
        queue_sound 0x1a5d
at_0576F6:
        move.b  #0xff,175(%a4)                  | step_mark_hold
        clr.b   235(%a4)                        | state_flags
at_057700:                                      | b13_slide_action
        start_action 0xc8
at_057710:
        move.l  #0x57716,(%a4)
at_057716:                                      | b13_slide_wait
        btst    #7,126(%a4)
        beq.s   at_05772C
        clr.w   230(%a4)                        | actor_param
        clr.b   175(%a4)                        | step_mark_hold
        jmp     0x456e6.l                       | finish_move_to_neutral
at_05772C:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_057732:
        update_and_list
at_05773E:
        step_mark_and_return

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 0576B8 2 : MOVEA.L # against LEA absolute
|@ chosen 0576F6 10 : MOVE.B #$FF and CLR.B against ST and MOVE.B #0
|@ chosen 057704 4 : BSET #6 against ORI.B #$40
|@ chosen 057716 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI

| The ground recoil after the ground reaction: actor_ground_recoil_start (an effect object, the
| secondary motion, then the handler in the same pass); actor_ground_recoil_handler (a player's
| request taken ends it in start_requested_move, otherwise the frame's update, hit list and push
| until aux_vel_x is zero); actor_ground_recoil_end_handler (the state bytes cleared, then
| stop_fighter_motion).

        .include "far_calls.inc"

        .section .at_060AA0,"ax"
at_060AA0:                                      | actor_ground_recoil_start
        jsr     0x69d96.l                       | spawn_effect_at_object
at_060AA6:
        bsr.w   at_060B26                       | actor_set_aux_motion_from_table
at_060AAA:
        bsr.w   at_060B4E
at_060AAE:
        move.l  #0x00060ab4,(%a4)               | actor_ground_recoil_handler
at_060AB4:                                      | actor_ground_recoil_handler
        jsr     0x314f8.l                       | check_player_request
at_060ABA:
        beq.s   at_060AD2
        lea     0xa88(%a5),%a0                  | the per-player request bytes
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        move.b  #0xff,0(%a0,%d0.w)
        jmp     0x448c2.l                       | start_requested_move
at_060AD2:
        jsr     0xea14.l                        | update_fighter_object
at_060AD8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060ADE:
        tst.b   175(%a4)
        bne.s   at_060AEA
        move.b  #1,183(%a4)
at_060AEA:
        bsr_far 0x6292c, 0x60aea                | actor_push_related_object
at_060AEE:
        tst.l   76(%a4)                         | aux_vel_x
        beq.s   at_060AF6
        rts
at_060AF6:
        move.l  #0x00060b00,(%a4)               | actor_ground_recoil_end_handler
        rts
at_060AFE:
        rts
at_060B00:                                      | actor_ground_recoil_end_handler
        clr.b   175(%a4)
        clr.b   140(%a4)
at_060B08:
        clr.b   171(%a4)
at_060B0C:
        clr.b   170(%a4)
at_060B10:
        clr.b   236(%a4)
        clr.w   230(%a4)
        andi.b  #0x3f,206(%a4)
        jmp     0x32046.l                       | stop_fighter_motion

        .section .at_060B26,"ax"
at_060B26:                                      | actor_set_aux_motion_from_table
        bsr_far 0x629c4, 0x60b26                | actor_lookup_2c0730
at_060B2A:
        lsl.w   #3,%d0
        lea     0x2c0850.l,%a0                  | rows of two longs
        move.l  4(%a0,%d0.w),%d1
        move.l  0(%a0,%d0.w),%d0
        tst.b   88(%a4)                         | facing_flags
        beq.s   at_060B44
        neg.l   %d0
at_060B42:
        neg.l   %d1
at_060B44:
        move.l  %d0,76(%a4)                     | aux_vel_x
at_060B48:
        move.l  %d1,80(%a4)                     | aux_accel_x
        rts
at_060B4E:
        rts
|@ words 060AA0 4EB9 0006 9D96 6100 007E 6100 00A2 28BC 0006 0AB4 4EB9 0003 14F8 6716
|@ words 060ABC 41ED 0A88 7000 102C 0088 11BC 00FF 0000 4EF9 0004 48C2
|@ words 060AD2 4EB9 0000 EA14 4EB9 0003 1120 4A2C 00AF 6606 197C 0001 00B7
|@ decode 060AEA "BSR.W $06292C"
|@ words 060AEE 4AAC 004C 6702 4E75 28BC 0006 0B00 4E75 4E75
|@ words 060B00 422C 00AF 422C 008C 422C 00AB 422C 00AA 422C 00EC 426C 00E6 022C 003F 00CE 4EF9 0003 2046
|@ inside 060AD4 060AD2
|@ decode 060AD4 "ORI.B #$14,D0"
|@ decode 060B26 "BSR.W $0629C4"
|@ words 060B2A E748 41F9 002C 0850 2230 0004 2030 0000 4A2C 0058 6704 4480 4481 2940 004C 2941 0050 4E75 4E75

        .section .at_060E6A,"ax"
at_060E6A:                                      | actor_set_jump_motion_by_type
        movea.l 148(%a4),%a3                    | the related fighter
        move.w  16(%a3),%d0                     | its type
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  %d0,%d1
        add.w   %d0,%d0
        lea     0x38638.l,%a0                   | gravity rows
        lea     0x6273a-0x60e82(%pc),%a1        | vertical speeds
        move.l  0(%a0,%d0.w),72(%a4)            | gravity
        move.l  0(%a1,%d1.w),68(%a4)            | vspeed
        move.l  #0xfffe8000,%d0                 | -1.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_060E9C:
        rts
|@ words 060E6A 266C 0094 302B 0010 D040 D040 3200 D040 41F9 0003 8638 43FA 18B8
|@ words 060E84 2970 0000 0048 2971 1000 0044 203C FFFE 8000 4EB9 0000 EFA6 4E75

|@ chosen 060AC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060AE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060B1A 1 ignored : the unused high byte of the byte immediate word

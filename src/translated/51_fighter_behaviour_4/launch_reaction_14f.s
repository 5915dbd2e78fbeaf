| Launch reaction $014F: shaken in place for 14 passes (state timer 13, action $014F), then
| launched (gravity 0.25, vertical speed 4.0, vel_x -2.75 by the facing), falling until the
| gravity step's landing value is 0 or below; on landing the motion is cleared, the type's
| landing sound queued, action 9 started and the object idles: an action request runs its move
| or leaves the pass to dispatch_request_by_type; the end of the animation stops the fighter.
| The held reactions branch to the head when the object they would take hold of is in the air.
| Task block: handler +0, pending_handler +12, height +40, vel_x +52, vel_y +56,
| vel_height +60, vspeed +68, gravity +72, aux_vel_x +76, aux_accel_x +80, anim_flags +126,
| object_flags +127, state_timer +174, mark_inhibit +175, attack_flags/reaction_state +202,
| extra_vel_x +216, extra_accel_x +220.
| Services: set_object_action $00E9DC, get_target_player_entry $068F4A, set_task_handler $0012E8,
| actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, set_velocity_x_by_facing
| $00EFA6, gravity_step $00EFCE, queue_object_type_sound $071AEC, reset_fighter_motion $0637D8,
| get_action_request $0448A8, lookup_move_for_request $0311DC, dispatch_request_by_type $0448C2,
| stop_fighter_motion $032046.

        .section .at_03C46E,"ax"
at_03C46E:                                      | launch_reaction_14f
        move.b  #13,174(%a4)                    | state timer: 14 passes of shaking
        move.w  #0x14f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C484:
        bra.w   at_03C488
at_03C488:
        .word   0x6100, (0x3c43e-0x3c48a)&0xffff | bsr.w link_with_related_object
|@ decode 03C488 "BSR.W $03C43E"
at_03C48C:
        move.l  #0x4000,202(%a4)                | attack flags 0, reaction state $4000
        jsr     0x68f4a.l                       | get_target_player_entry
at_03C49A:
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3c4c6,%d1                    | then the take-off
        jsr     0x12e8.l                        | set_task_handler
at_03C4AC:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03C4B2:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03C4B8:
        jsr     0xea14.l                        | update_fighter_object
at_03C4BE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C4C4:
        rts
|@ words 03C46E 197C 000D 00AE 303C 014F 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03C484 6000 0002 6100 FFB4 297C 0000 4000 00CA 4EB9 0006 8F4A
|@ words 03C49A 203C 0003 C62C 223C 0003 C4C6 4EB9 0000 12E8
|@ words 03C4AC 4EB9 0006 2B8A 4EB9 0006 2E4C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03C46E 16
|@ cycles 03C474 8
|@ cycles 03C478 20
|@ cycles 03C47E 20
|@ cycles 03C484 10
|@ cycles 03C488 18
|@ cycles 03C48C 24
|@ cycles 03C49A 12
|@ cycles 03C4A0 12
|@ cycles 03C4C4 16
|@ path 03C46E to exit = 64 4
|@ path 03C484 to exit = 28 2
|@ path 03C48C to exit = 44 2
|@ path 03C49A to exit = 44 3
|@ path 03C4AC to exit = 20 1
|@ path 03C4C4 to exit = 16 1

at_03C4C6:                                      | launch_reaction_14f_takeoff
        move.l  #0x4000,72(%a4)                 | gravity 0.25
        move.l  #0x40000,68(%a4)                | vertical speed 4.0
        move.l  #-0x2c000,%d0                   | -2.75, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03C4E2:
        move.l  #0x3c4e8,(%a4)
at_03C4E8:                                      | launch_reaction_14f_air_handler
        jsr     0xefce.l                        | gravity_step
at_03C4EE:
        tst.l   %d0                             | landed at 0 and below
        ble.w   at_03C502
        jsr     0xea14.l                        | update_fighter_object
at_03C4FA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C500:
        rts
at_03C502:
        clr.l   76(%a4)                         | the motion clear
at_03C506:
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x71aec.l                       | queue_object_type_sound
at_03C530:
        jsr     0x637d8.l                       | reset_fighter_motion
at_03C536:
        clr.b   175(%a4)                        | mark_inhibit
        move.w  #9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C54A:
        move.l  #0x3c550,(%a4)
at_03C550:                                      | landed_idle_handler_9
        jsr     0x448a8.l                       | get_action_request
at_03C556:
        beq.s   at_03C566                       | no request
        jsr     0x311dc.l                       | lookup_move_for_request
at_03C55E:
        bne.s   at_03C566
        jmp     0x448c2.l                       | dispatch_request_by_type
at_03C566:
        btst    #7,126(%a4)                     | the animation has ended?
        beq.w   at_03C576
        jmp     0x32046.l                       | stop_fighter_motion
at_03C576:
        jsr     0xea14.l                        | update_fighter_object
at_03C57C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C582:
        rts
|@ words 03C4C6 297C 0000 4000 0048 297C 0004 0000 0044 203C FFFD 4000 4EB9 0000 EFA6
|@ words 03C4E2 28BC 0003 C4E8 4EB9 0000 EFCE 4A80 6F00 0010 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03C502 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 03C522 42AC 0044 42AC 0048 4EB9 0007 1AEC 4EB9 0006 37D8
|@ words 03C536 422C 00AF 303C 0009 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 C550 4EB9 0004 48A8
|@ words 03C556 670E 4EB9 0003 11DC 6606 4EF9 0004 48C2 082C 0007 007E 6700 0008 4EF9 0003 2046
|@ words 03C576 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03C4C6 24
|@ cycles 03C4CE 24
|@ cycles 03C4D6 12
|@ cycles 03C4E2 20
|@ cycles 03C4EE 4
|@ cycles 03C4F0 10 t
|@ cycles 03C4F0 12 n
|@ cycles 03C502 24
|@ cycles 03C506 24
|@ cycles 03C526 24
|@ cycles 03C536 16
|@ cycles 03C53A 8
|@ cycles 03C53E 20
|@ cycles 03C54A 20
|@ cycles 03C556 10 t
|@ cycles 03C556 8 n
|@ cycles 03C55E 10 t
|@ cycles 03C55E 8 n
|@ cycles 03C560 12
|@ cycles 03C566 16
|@ cycles 03C56C 10 t
|@ cycles 03C56C 12 n
|@ cycles 03C570 12
|@ path 03C4C6 to exit = 80 4
|@ path 03C4E2 to exit = 40 2
|@ path 03C4E8 to exit = 20 1
|@ path 03C4EE n to exit = 36 3
|@ path 03C4EE t to exit = 274 13
|@ path 03C506 to exit = 236 10
|@ path 03C536 to exit = 64 4
|@ path 03C54A to exit = 40 2
|@ path 03C556 t t to exit = 56 4
|@ path 03C556 t n to 03C570 = 38 3
|@ path 03C556 n to exit = 28 2
|@ path 03C55E n to 03C560 = 8 1
|@ path 03C55E t t to exit = 56 4
|@ path 03C582 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03C470 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C47A 1 ignored : the unused high byte of the bit number word
|@ chosen 03C540 1 ignored : the unused high byte of the bit number word
|@ chosen 03C568 1 ignored : the unused high byte of the bit number word

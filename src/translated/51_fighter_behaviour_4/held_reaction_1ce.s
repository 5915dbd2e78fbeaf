| Held reaction $01CE with timed release, and the air launch $01DD. After the linked object's
| routine and attack word 8, on the ground the fighter is detached, turned toward the object at
| +148, stilled and held in pose $01CE for up to 600 counted passes while that object's attach
| flag stays set; then the type's sound, the actor routines, a launch (gravity $4000, vertical
| speed 5.0, vel_x -2.875 by the facing), action $0150 and the fall to the release code. In the
| air it is linked and thrown low (vertical speed 1.5, vel_x -2.0) with action $01DD and a shake
| wait of 11 passes before the knock-down fall at $03D690.
| Task block: handler +0, the motion longs +40 .. +220, facing_flags +88, facing_saved +89,
| object_flags +127, facing_to_related +132, facing_hold +133, player_1_object +148,
| input_counter +164, state_timer +174, attack_flags/reaction_state +202; the other object's
| attach_flag +160.
| Services: call_linked_object_routine $064244, reset_actor_links $06061E, move_player_event_byte
| $037D84, set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_type_sound_word $0703A2, actor_set_byte_141_from_tables $062B8A,
| actor_check_bytes_137_141 $062E4C, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE,
| set_task_handler $0012E8.

        .section .at_03D538,"ax"
at_03D538:                                      | held_reaction_1ce
        jsr     0x64244.l                       | call_linked_object_routine
at_03D53E:
        move.l  #8,202(%a4)                     | attack word 8
        movea.l 148(%a4),%a3
        tst.l   40(%a4)                         | in the air?
        bgt.w   at_03D63A
        jsr     0x6061e.l                       | reset_actor_links
at_03D558:
        jsr     0x37d84.l                       | move_player_event_byte
at_03D55E:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the other
        move.b  132(%a4),89(%a4)
        clr.l   76(%a4)                         | the motion clear
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #600,164(%a4)                   | passes of the hold
        move.w  #0x1ce,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D5B4:
        move.l  #0x3d5ba,(%a4)
at_03D5BA:                                      | held_reaction_1ce_handler
        movea.l 148(%a4),%a3
        tst.b   160(%a3)                        | still attached?
        beq.w   at_03D5DC
        subq.w  #1,164(%a4)
        bcs.w   at_03D5DC                       | the counter was 0
        jsr     0xea14.l                        | update_fighter_object
at_03D5D4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D5DA:
        rts
at_03D5DC:
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D5E2:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03D5E8:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03D5EE:
        move.l  #0x4000,72(%a4)                 | gravity
        move.l  #0x50000,68(%a4)                | vertical speed 5.0
        move.l  #0xfffd2000,%d0                 | -2.875, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03D60A:
        move.w  #0x150,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D61A:
        move.l  #0x3d620,(%a4)
at_03D620:                                      | release_fall_150_handler
        jsr     0xefce.l                        | gravity_step
at_03D626:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3d62a)&0xffff | ble.w the release code
at_03D62C:                                      | release_fall_150_update
        jsr     0xea14.l                        | update_fighter_object
at_03D632:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D638:
        rts
at_03D63A:
        .word   0x6100, (0x3c43e-0x3d63c)&0xffff | bsr.w link_with_related_object
at_03D63E:
        move.l  #0x4000,72(%a4)                 | gravity
at_03D646:                                      | air_launch_1dd
        move.l  #0x18000,68(%a4)                | vertical speed 1.5
        move.l  #0xfffe0000,%d0                 | -2.0, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03D65A:
        move.w  #0x1dd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D66A:
        move.b  #10,174(%a4)                    | 11 passes of shaking
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3d690,%d1                    | then the knock-down fall
        jsr     0x12e8.l                        | set_task_handler
at_03D682:
        jsr     0xea14.l                        | update_fighter_object
at_03D688:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D68E:
        rts
|@ words 03D538 4EB9 0006 4244 297C 0000 0008 00CA 266C 0094 4AAC 0028 6E00 00EA 4EB9 0006 061E
|@ words 03D558 4EB9 0003 7D84 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059
|@ words 03D576 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 03D596 42AC 0044 42AC 0048 397C 0258 00A4 303C 01CE 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03D5B4 28BC 0003 D5BA 266C 0094 4A2B 00A0 6700 0018 536C 00A4 6500 0010 4EB9 0000 EA14
|@ words 03D5D4 4EB9 0003 1120 4E75 4EB9 0007 03A2 4EB9 0006 2B8A 4EB9 0006 2E4C
|@ words 03D5EE 297C 0000 4000 0048 297C 0005 0000 0044 203C FFFD 2000 4EB9 0000 EFA6
|@ words 03D60A 303C 0150 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 D620 4EB9 0000 EFCE 4A80 6F00 120E
|@ words 03D62C 4EB9 0000 EA14 4EB9 0003 1120 4E75 6100 EE02 297C 0000 4000 0048
|@ words 03D646 297C 0001 8000 0044 203C FFFE 0000 4EB9 0000 EFA6 303C 01DD 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03D66A 197C 000A 00AE 203C 0003 C62C 223C 0003 D690 4EB9 0000 12E8 4EB9 0000 EA14
|@ words 03D688 4EB9 0003 1120 4E75
|@ decode 03D628 "BLE.W $03E838"
|@ decode 03D63A "BSR.W $03C43E" 18
|@ cycles 03D53E 24
|@ cycles 03D546 16
|@ cycles 03D54A 16
|@ cycles 03D54E 10 t
|@ cycles 03D54E 12 n
|@ cycles 03D55E 20
|@ cycles 03D564 16
|@ cycles 03D576 24
|@ cycles 03D59E 16
|@ cycles 03D5A4 8
|@ cycles 03D5A8 20
|@ cycles 03D5B4 20
|@ cycles 03D5BA 16
|@ cycles 03D5BE 12
|@ cycles 03D5C2 10 t
|@ cycles 03D5C2 12 n
|@ cycles 03D5C6 16
|@ cycles 03D5CA 10 t
|@ cycles 03D5CA 12 n
|@ cycles 03D5EE 24
|@ cycles 03D5F6 24
|@ cycles 03D5FE 12
|@ cycles 03D60A 8
|@ cycles 03D61A 20
|@ cycles 03D626 4
|@ cycles 03D628 10 t
|@ cycles 03D628 12 n
|@ cycles 03D63E 24
|@ cycles 03D646 24
|@ cycles 03D64E 12
|@ cycles 03D65A 8
|@ cycles 03D66A 16
|@ cycles 03D670 12
|@ cycles 03D676 12
|@ path 03D538 to exit = 20 1
|@ path 03D53E t to exit = 84 5
|@ path 03D53E n to exit = 88 5
|@ path 03D55E to exit = 380 18
|@ path 03D5B4 t to exit = 78 5
|@ path 03D5B4 n t to exit = 106 7
|@ path 03D5B4 n n to exit = 108 7
|@ path 03D5BA t to exit = 58 4
|@ path 03D5BA n t to exit = 86 6
|@ path 03D5BA n n to exit = 88 6
|@ path 03D5EE to exit = 80 4
|@ path 03D60A to exit = 48 3
|@ path 03D61A to exit = 40 2
|@ path 03D626 n to exit = 36 3
|@ path 03D626 t t to exit = 88 7
|@ path 03D62C to exit = 20 1
|@ path 03D63E to exit = 80 4
|@ path 03D646 to exit = 56 3
|@ path 03D65A to exit = 48 3
|@ path 03D66A to exit = 60 4
|@ path 03D68E to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D566 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D5AA 1 ignored : the unused high byte of the bit number word
|@ chosen 03D610 1 ignored : the unused high byte of the bit number word
|@ chosen 03D660 1 ignored : the unused high byte of the bit number word
|@ chosen 03D66C 1 ignored : the unused high byte of the byte immediate word

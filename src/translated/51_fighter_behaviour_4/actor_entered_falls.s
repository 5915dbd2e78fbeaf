| Falls entered from the actor code. The fall to the ground keeps the vertical speed and gravity
| the actor code left and, on landing (landing value 0 or below), spawns a smoke manager, clears
| the motion and starts action $0193 into the fall recovery at $03D854. The launch queues the
| type's sound, starts action $0150, throws the fighter (gravity $6800, vertical speed 4.0625,
| vel_x -3.25 by the facing) and falls until the release code takes over.
| Task block: handler +0, the motion longs +40 .. +220, object_flags +127.
| Services: gravity_step $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| spawn_smoke_manager $069D62, set_object_action $00E9DC, queue_type_sound_word $0703A2,
| set_velocity_x_by_facing $00EFA6.

        .section .at_03D7F6,"ax"
at_03D7F6:                                      | fall_to_ground_193
        move.l  #0x3d7fc,(%a4)
at_03D7FC:                                      | fall_to_ground_handler
        jsr     0xefce.l                        | gravity_step
at_03D802:
        tst.l   %d0                             | landed at 0 and below
        ble.w   at_03D816
        jsr     0xea14.l                        | update_fighter_object
at_03D80E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D814:
        rts
at_03D816:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_03D81C:
        clr.l   76(%a4)                         | the motion clear, then action $0193 at $03D844
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
|@ words 03D7F6 28BC 0003 D7FC 4EB9 0000 EFCE 4A80 6F00 0010 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03D816 4EB9 0006 9D62 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038
|@ words 03D834 42AC 003C 42AC 0028 42AC 0044 42AC 0048
|@ cycles 03D7F6 20
|@ cycles 03D802 4
|@ cycles 03D804 10 t
|@ cycles 03D804 12 n
|@ cycles 03D81C 24
|@ path 03D7F6 to exit = 40 2
|@ path 03D802 n to exit = 36 3
|@ path 03D802 t to exit = 34 3
|@ path 03D814 to exit = 16 1
|@ path 03D81C to exit = 288 13

        .section .at_03D8F0,"ax"
at_03D8F0:                                      | launch_reaction_150
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D8F6:
        move.w  #0x150,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D906:                                      | launch_reaction_150_body
        move.l  #0x6800,72(%a4)                 | gravity
        move.l  #0x41000,68(%a4)                | vertical speed 4.0625
        move.l  #0xfffcc000,%d0                 | -3.25, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03D922:
        move.l  #0x3d928,(%a4)
at_03D928:                                      | launch_reaction_150_handler
        jsr     0xefce.l                        | gravity_step
at_03D92E:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3d932)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03D93A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D940:
        rts
|@ words 03D8F0 4EB9 0007 03A2 303C 0150 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03D906 297C 0000 6800 0048 297C 0004 1000 0044 203C FFFC C000 4EB9 0000 EFA6
|@ words 03D922 28BC 0003 D928 4EB9 0000 EFCE 4A80 6F00 0F06 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D930 "BLE.W $03E838"
|@ cycles 03D8F6 8
|@ cycles 03D8FA 20
|@ cycles 03D906 24
|@ cycles 03D90E 24
|@ cycles 03D916 12
|@ cycles 03D922 20
|@ cycles 03D92E 4
|@ cycles 03D930 10 t
|@ cycles 03D930 12 n
|@ path 03D8F0 to exit = 20 1
|@ path 03D8F6 to exit = 48 3
|@ path 03D906 to exit = 80 4
|@ path 03D922 to exit = 40 2
|@ path 03D92E n to exit = 36 3
|@ path 03D92E t t to exit = 88 7
|@ path 03D940 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D8FC 1 ignored : the unused high byte of the bit number word

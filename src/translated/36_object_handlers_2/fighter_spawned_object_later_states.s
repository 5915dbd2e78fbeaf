| Fighter-spawned object, later states: once the scene phase is $33 it plays action $21 and emits
| its first effect (sound $1A85) at the animation's trigger frame, plays action $22 twice, plays
| action $23 and emits its second effect (sound $18DB), releasing the launched child through byte
| +128, then hops by facing until its X word leaves $0111-$02AF.

        .section .at_0166F8,"ax"
at_0166F8:                                      | fighter_spawned_object_emit_start
        move.w  #0x21,%d0
|@ words 0166F8 303C 0021
|@ inside 0166FA 0166F8
|@ decode 0166FA "ORI.B #$EC,-(A1)"
        bset    #6,127(%a4)
|@ words 0166FC 08EC 0006 007F
|@ decode 0166FE "ORI.B #$7F,D6"
at_016702:
        jsr     0xe9dc.l                        | set_object_action
|@ words 016702 4EB9 0000 E9DC
|@ inside 016704 016702
|@ decode 016704 "ORI.B #$DC,D0"
at_016708:
        move.l  #0x1670e,(%a4)                  | the first emission wait, run at once
|@ words 016708 28BC 0001 670E
|@ inside 01670A 016708
|@ decode 01670A "ORI.B #$0E,D1"

at_01670E:                                      | fighter_spawned_object_first_emit_handler
        btst    #3,106(%a4)                     | trigger frame of the animation
|@ words 01670E 082C 0003 006A
|@ inside 016710 01670E
|@ decode 016710 "ORI.B #$6A,D3"
at_016714:
        beq.w   at_016746
|@ words 016714 6700 0030
|@ inside 016716 016714
|@ decode 016716 "ORI.B #$3C,-123(A0,D1.L)"
        move.w  #0x1a85,%d0
|@ words 016718 303C 1A85
        jsr     0x75302.l                       | queue_sound_command
|@ words 01671C 4EB9 0007 5302
at_016722:
        move.w  #24,130(%a4)                    | the effect's X offset
        move.w  #76,132(%a4)                    | and height
        lea     0x1689a.l,%a6                   | emitted_effect_start
        move.w  #0x6202,%d7
        move.l  %a4,%d6                         | parent: this object
        jsr     0x126e.l                        | create_task
|@ words 016722 397C 0018 0082 397C 004C 0084 4DF9 0001 689A 3E3C 6202 2C0C 4EB9 0000 126E
|@ chosen 01672E 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ inside 01673C 01673A
|@ decode 01673C "ORI.B #$6E,D0"
at_016740:
        move.l  #0x16746,(%a4)
|@ words 016740 28BC 0001 6746

at_016746:                                      | fighter_spawned_object_first_end_handler
        btst    #7,126(%a4)                     | animation ended
        bne.w   at_01675E
        jsr     0xe9f8.l                        | update_object
at_016756:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01675C:
        rts
|@ words 016746 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
at_01675E:
        move.w  #1,22(%a4)                      | action $22 plays twice
|@ words 01675E 397C 0001 0016

at_016764:                                      | fighter_spawned_object_repeat_start
        move.w  #0x22,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016774:
        move.l  #0x1677a,(%a4)
|@ words 016764 303C 0022 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 677A

at_01677A:                                      | fighter_spawned_object_repeat_handler
        btst    #7,126(%a4)
        beq.w   at_016792
        subq.w  #1,22(%a4)
        bcs.w   at_0167A0                       | the second end
        move.l  #0x16764,(%a4)                  | restart the action next turn
at_016792:
        jsr     0xe9f8.l                        | update_object
at_016798:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01679E:
        rts
|@ words 01677A 082C 0007 007E 6700 0010 536C 0016 6500 0016 28BC 0001 6764
|@ words 016792 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
at_0167A0:
        move.w  #0x23,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0167B0:
        move.l  #0x167b6,(%a4)
|@ words 0167A0 303C 0023 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 67B6

at_0167B6:                                      | fighter_spawned_object_second_emit_handler
        btst    #3,106(%a4)
        beq.w   at_0167F4
        move.w  #20,130(%a4)
        move.w  #24,132(%a4)
        lea     0x1689a.l,%a6                   | emitted_effect_start
at_0167D2:
        move.w  #0x6202,%d7
|@ inside 0167D4 0167D2
|@ decode 0167D4 "BHI.S $0167D8"
at_0167D6:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
|@ words 0167B6 082C 0003 006A 6700 0036 397C 0014 0082 397C 0018 0084 4DF9 0001 689A 3E3C 6202 2C0C 4EB9 0000 126E
|@ chosen 0167CC 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
at_0167DE:                                      | fighter_spawned_object_second_sound
        move.w  #0x18db,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0167E8:
        move.b  #0xff,128(%a4)                  | releases the launched child
        move.l  #0x167f4,(%a4)
|@ words 0167DE 303C 18DB 4EB9 0007 5302 197C 00FF 0080 28BC 0001 67F4

at_0167F4:                                      | fighter_spawned_object_second_end_handler
        btst    #7,126(%a4)
        bne.w   at_01680C
|@ inside 0167FC 0167FA
|@ decode 0167FC "ORI.B #$B9,(A0)"
        jsr     0xe9f8.l                        | update_object
|@ inside 016800 0167FE
|@ decode 016800 "ORI.B #$F8,D0"
at_016804:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01680A:
        rts
|@ words 0167F4 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75

at_01680C:                                      | fighter_spawned_object_hop_start
        clr.l   52(%a4)                         | vel_x
        clr.l   60(%a4)                         | vel_height
        move.l  #0x4000,72(%a4)                 | gravity 0.25
        move.l  #0x10000,68(%a4)                | vspeed 1.0
        move.w  #0x24,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016834:
        move.l  #0x1683a,(%a4)
|@ words 01680C 42AC 0034 42AC 003C 297C 0000 4000 0048 297C 0001 0000 0044
|@ words 016824 303C 0024 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 683A

at_01683A:                                      | fighter_spawned_object_hop_push_handler
        btst    #3,106(%a4)                     | take off at the trigger frame
        beq.w   at_016884
        move.l  #0xffff2000,%d0                 | -0.875 by facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_016850:
        move.l  #0x16856,(%a4)
|@ words 01683A 082C 0003 006A 6700 0042 203C FFFF 2000 4EB9 0000 EFA6 28BC 0001 6856

at_016856:                                      | fighter_spawned_object_hop_flight_handler
        cmpi.w  #0x110,32(%a4)                  | off the left of the range
        ble.w   at_016892
        cmpi.w  #0x2b0,32(%a4)                  | off the right
        bge.w   at_016892
at_01686A:
        jsr     0xefce.l                        | gravity_step
at_016870:
        tst.l   %d0
        bgt.w   at_016884
        clr.l   60(%a4)                         | landed
        clr.l   40(%a4)
        move.l  #0x1680c,(%a4)                  | the next hop, next turn
at_016884:
        jsr     0xe9f8.l                        | update_object
at_01688A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_016890:
        rts
at_016892:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 016856 0C6C 0110 0020 6F00 0034 0C6C 02B0 0020 6C00 002A 4EB9 0000 EFCE
|@ words 016870 4A80 6E00 0010 42AC 003C 42AC 0028 28BC 0001 680C
|@ words 016884 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 016748 1 ignored : the unused high byte of the bit number word
|@ chosen 01676A 1 ignored : the unused high byte of the bit number word
|@ chosen 01677C 1 ignored : the unused high byte of the bit number word
|@ chosen 0167A6 1 ignored : the unused high byte of the bit number word
|@ chosen 0167B8 1 ignored : the unused high byte of the bit number word
|@ chosen 0167EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0167F6 1 ignored : the unused high byte of the bit number word
|@ chosen 01682A 1 ignored : the unused high byte of the bit number word
|@ chosen 01683C 1 ignored : the unused high byte of the bit number word

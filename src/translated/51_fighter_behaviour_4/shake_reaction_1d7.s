| Shake reaction with input countdown: unless the object at +148 is linked (the actor code takes
| over), the fighter is linked to it, held and put in pose $01D7; when that animation ends, pose
| $01D8 with an input counter of 300. Each pass the other object's counter is lowered by the slot
| input, the own counter by 1, and while it stays above 0 the fighter shakes; then the type's
| sound, a launch (gravity $4000, vertical speed 5.0, vel_x -2.875 by the facing), action $0150
| and the fall to the release code.
| Task block: handler +0, vspeed +68, gravity +72, anim_flags +126, object_flags +127,
| player_1_object +148, input_counter +164, state_timer +174, attack_flags/reaction_state +202,
| hold_mark +234; the other object's link_state +140.
| Services: set_object_action $00E9DC, get_target_player_entry $068F4A, update_fighter_object
| $00EA14, add_object_to_hit_list $031120, queue_type_sound_word $0703A2,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE.

        .section .at_03E6E4,"ax"
at_03E6E4:                                      | shake_reaction_1d7
        movea.l 148(%a4),%a3                    | the other fighter
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3e6ee)&0xffff | bne.w the actor code's take-over
        .word   0x6100, (0x3c43e-0x3e6f2)&0xffff | bsr.w link_with_related_object
at_03E6F4:
        move.l  #8,202(%a4)                     | reaction state 8
        move.w  #0x1d7,%d0
at_03E700:
        bset    #6,127(%a4)
at_03E706:
        jsr     0xe9dc.l                        | set_object_action
at_03E70C:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03E712:
        move.b  #0xff,234(%a4)                  | held
        move.l  #0x3e71e,(%a4)
at_03E71E:                                      | shake_reaction_1d7_handler
        btst    #7,126(%a4)                     | the pose has ended?
        bne.w   at_03E736
        jsr     0xea14.l                        | update_fighter_object
at_03E72E:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 03E732 03E72E
|@ decode 03E732 "MOVE.B -(A0),-(A0)"
at_03E734:
        rts
at_03E736:
        move.w  #300,164(%a4)                   | passes of the countdown
        move.w  #0x1d8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 03E748 03E746
|@ decode 03E748 "ORI.B #$DC,D0"
at_03E74C:
        move.l  #0x3e752,(%a4)
at_03E752:                                      | shake_reaction_1d8_handler
        .word   0x6100, (0x3e7c6-0x3e754)&0xffff | bsr.w reduce_counter_by_slot_input
at_03E756:
        subq.w  #1,164(%a4)
        ble.w   at_03E774                       | counted out
        addq.b  #1,174(%a4)
        .word   0x6100, (0x3c648-0x3e764)&0xffff | bsr.w shake_step_by_state_timer
at_03E766:
        jsr     0xea14.l                        | update_fighter_object
at_03E76C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E772:
        rts
at_03E774:                                      | shake_release_150
        jsr     0x703a2.l                       | queue_type_sound_word
at_03E77A:
        move.l  #0x4000,72(%a4)                 | gravity
        move.l  #0x50000,68(%a4)                | vertical speed 5.0
        move.l  #0xfffd2000,%d0                 | -2.875, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03E796:
        move.w  #0x150,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E7A6:
        move.l  #0x3e7ac,(%a4)
at_03E7AC:                                      | shake_release_150_handler
        jsr     0xefce.l                        | gravity_step
at_03E7B2:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3e7b6)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03E7BE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E7C4:
        rts
|@ words 03E6E4 266C 0094 4A2B 008C 6600 D978 6100 DD4C 297C 0000 0008 00CA 303C 01D7 08EC 0006 007F
|@ words 03E706 4EB9 0000 E9DC 4EB9 0006 8F4A 197C 00FF 00EA 28BC 0003 E71E 082C 0007 007E 6600 0010
|@ words 03E728 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E736 397C 012C 00A4 303C 01D8 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 E752 6100 0072
|@ words 03E756 536C 00A4 6F00 0018 522C 00AE 6100 DEE4 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E774 4EB9 0007 03A2 297C 0000 4000 0048 297C 0005 0000 0044 203C FFFD 2000 4EB9 0000 EFA6
|@ words 03E796 303C 0150 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 E7AC 4EB9 0000 EFCE 4A80 6F00 0082
|@ words 03E7B8 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03E6EC "BNE.W $03C066"
|@ decode 03E6F0 "BSR.W $03C43E"
|@ decode 03E752 "BSR.W $03E7C6"
|@ decode 03E762 "BSR.W $03C648"
|@ decode 03E7B4 "BLE.W $03E838"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E702 1 ignored : the unused high byte of the bit number word
|@ chosen 03E714 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E720 1 ignored : the unused high byte of the bit number word
|@ chosen 03E742 1 ignored : the unused high byte of the bit number word
|@ chosen 03E79C 1 ignored : the unused high byte of the bit number word

| Release and launch after the animation, a pending head of fighter block 11: the other fighter
| as related object, pose $01D6 ($022F when its variant flags lack bit 7) with bit 7; once the
| animation has ended, the type's sound, the reaction code advanced, the actor routines, action
| $01E2 and a launch (gravity $6800, vertical speed 13.0, vel_x -2.875 by the facing; 14.625 and
| -3.125 when the other's variant flags have bit 6), then the fall to the release code.
| Task block: handler +0, vspeed +68, gravity +72, anim_flags +126, object_flags +127,
| player_1_object +148, related_object +156, reaction_code +233, reaction_entry +251,
| reaction_move +254; the other object's variant_flags +200.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_type_sound_word $0703A2, actor_set_byte_141_from_tables $062B8A,
| actor_check_bytes_137_141 $062E4C, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE.

        .section .at_03E506,"ax"
at_03E506:                                      | release_reaction_1d6
        movea.l 148(%a4),%a3
        move.l  148(%a4),156(%a4)               | related object := the other fighter
|@ inside 03E50C 03E50A
|@ decode 03E50C "ORI.L #$009C303C,(A4)"
        move.w  #0x1d6,%d0
|@ inside 03E512 03E510
|@ decode 03E512 "BSET D0,(A6)"
        btst    #7,200(%a3)
        bne.w   at_03E522
        move.w  #0x22f,%d0
at_03E522:
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E52E:
        move.l  #0x3e534,(%a4)
at_03E534:                                      | release_reaction_1d6_handler
        btst    #7,126(%a4)                     | the pose has ended?
        bne.s   at_03E54A
        jsr     0xea14.l                        | update_fighter_object
at_03E542:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E548:
        rts
at_03E54A:
        jsr     0x703a2.l                       | queue_type_sound_word
at_03E550:
        addq.b  #1,233(%a4)                     | reaction code + 1
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03E562:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03E568:
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E578:
        move.l  #0x6800,72(%a4)                 | gravity
        move.l  #0xd0000,68(%a4)                | vertical speed 13.0
        move.l  #0xfffd2000,%d0                 | -2.875, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03E594:
        movea.l 148(%a4),%a3
        btst    #6,200(%a3)                     | the variant that flies further
        beq.s   at_03E5BC
        move.l  #0x6800,72(%a4)
        move.l  #0xea000,68(%a4)                | vertical speed 14.625
        move.l  #0xfffce000,%d0                 | -3.125
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03E5BC:
        move.l  #0x3e5c2,(%a4)
at_03E5C2:                                      | release_reaction_1d6_fall_handler
        jsr     0xefce.l                        | gravity_step
at_03E5C8:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3e5cc)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03E5D4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E5DA:
        rts
|@ decode 03E51A "BNE.W $03E522"
|@ decode 03E53A "BNE.S $03E54A"
|@ decode 03E59E "BEQ.S $03E5BC"
|@ decode 03E5CA "BLE.W $03E838"
|@ words 03E506 266C 0094 296C 0094 009C 303C 01D6 082B 0007 00C8 6600 0006 303C 022F 08EC 0007
|@ words 03E526 007F 4EB9 0000 E9DC 28BC 0003 E534 082C 0007 007E 660E 4EB9 0000 EA14 4EB9 0003
|@ words 03E546 1120 4E75 4EB9 0007 03A2 522C 00E9 422C 00FB 426C 00FE 4EB9 0006 2B8A 4EB9 0006
|@ words 03E566 2E4C 303C 01E2 08EC 0006 007F 4EB9 0000 E9DC 297C 0000 6800 0048 297C 000D 0000
|@ words 03E586 0044 203C FFFD 2000 4EB9 0000 EFA6 266C 0094 082B 0006 00C8 671C 297C 0000 6800
|@ words 03E5A6 0048 297C 000E A000 0044 203C FFFC E000 4EB9 0000 EFA6 28BC 0003 E5C2 4EB9 0000
|@ words 03E5C6 EFCE 4A80 6F00 026C 4EB9 0000 EA14 4EB9 0003 1120 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E516 1 ignored : the unused high byte of the bit number word
|@ chosen 03E524 1 ignored : the unused high byte of the bit number word
|@ chosen 03E536 1 ignored : the unused high byte of the bit number word
|@ chosen 03E56E 1 ignored : the unused high byte of the bit number word
|@ chosen 03E59A 1 ignored : the unused high byte of the bit number word

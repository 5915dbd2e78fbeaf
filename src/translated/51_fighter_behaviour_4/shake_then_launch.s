| Shake-then-launch reactions, installed as pending heads by fighter block 7: the type's sound,
| a reaction sound, the pose ($0150 or $01F8) and one update; then 8 (or 12) passes that only
| display the fighter and toggle bit 0 (bit 1) of its pos_x word; then the release (the other
| object's bits 4 and 3 cleared, or the actor routines and action $01FB), a launch with gravity
| $6800 and a fall until the release code takes over.
| Task block: handler +0, pos_x +32, vspeed +68, gravity +72, object_flags +127,
| player_1_object +148, input_counter +164; the other object's flag byte +106.
| Services: queue_type_sound_word $0703A2, queue_random_reaction_sound $071172, set_object_action
| $00E9DC, update_object $00E9F8, update_fighter_object $00EA14, add_object_to_display_list
| $0024EE, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, add_object_to_hit_list
| $031120, actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C.

        .section .at_03D942,"ax"
at_03D942:                                      | shake_launch_150
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D948:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03D94E:
        move.w  #0x150,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D95E:
        jsr     0xe9f8.l                        | update_object
at_03D964:
        move.w  #8,164(%a4)                     | shake passes
        move.l  #0x3d970,(%a4)
at_03D970:                                      | shake_launch_150_shake_handler
        jsr     0x24ee.l                        | add_object_to_display_list
at_03D976:
        eori.w  #1,32(%a4)                      | shake
        subq.w  #1,164(%a4)
        ble.s   at_03D984
        rts
at_03D984:
        move.l  #0x3d98e,(%a4)                  | the release from the next pass
        rts
|@ words 03D942 4EB9 0007 03A2 4EB9 0007 1172 303C 0150 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0000 E9F8
|@ words 03D964 397C 0008 00A4 28BC 0003 D970 4EB9 0000 24EE 0A6C 0001 0020 536C 00A4 6F02 4E75
|@ words 03D984 28BC 0003 D98E 4E75
|@ cycles 03D94E 8
|@ cycles 03D952 20
|@ cycles 03D964 16
|@ cycles 03D96A 20
|@ cycles 03D976 20
|@ cycles 03D97C 16
|@ cycles 03D980 10 t
|@ cycles 03D980 8 n
|@ cycles 03D982 16
|@ cycles 03D984 20
|@ chosen 03D981 1 : the BLE.S's reach: the release handler's store and its RTS right after the RTS of the passes that go on shaking, the unrun word after them
|@ chosen 03D984 8 : the release handler's store and its RTS, placed in front of the unrun word rather than after it
|@ path 03D942 to exit = 20 1
|@ path 03D94E to exit = 48 3
|@ path 03D964 to exit = 56 3
|@ path 03D976 t to exit = 82 5
|@ path 03D976 n to exit = 60 4
        | $03D98C: a word that no path runs, left unplaced

        .section .at_03D98E,"ax"
at_03D98E:                                      | shake_launch_150_release
        movea.l 148(%a4),%a3
        bclr    #4,106(%a3)
        bclr    #3,106(%a3)
|@ inside 03D99A 03D998
|@ decode 03D99A "ORI.B #$6A,D3" 8
        move.l  #0x6800,72(%a4)                 | gravity
        move.l  #0x41000,68(%a4)                | vertical speed 4.0625
        move.l  #0xfffe8000,%d0                 | -1.5, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 03D9B8 03D9B4
|@ decode 03D9B8 "ASL.L D7,D6"
at_03D9BA:
        move.l  #0x3d9c0,(%a4)
at_03D9C0:                                      | shake_launch_150_fall_handler
        jsr     0xefce.l                        | gravity_step
at_03D9C6:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3d9ca)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03D9D2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D9D8:
        rts
|@ words 03D98E 266C 0094 08AB 0004 006A 08AB 0003 006A 297C 0000 6800 0048 297C 0004 1000 0044
|@ words 03D9AE 203C FFFE 8000 4EB9 0000 EFA6 28BC 0003 D9C0 4EB9 0000 EFCE 4A80 6F00 0E6E
|@ words 03D9CC 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D9C8 "BLE.W $03E838"
|@ cycles 03D98E 16
|@ cycles 03D992 20
|@ cycles 03D998 20
|@ cycles 03D99E 24
|@ cycles 03D9A6 24
|@ cycles 03D9AE 12
|@ cycles 03D9BA 20
|@ cycles 03D9C6 4
|@ cycles 03D9C8 10 t
|@ cycles 03D9C8 12 n
|@ path 03D98E to exit = 136 7
|@ path 03D99A to exit = 88 5
|@ path 03D9B8 c0 to exit = 48 3
|@ path 03D9B8 c32 to exit = 112 3
|@ path 03D9BA to exit = 40 2
|@ path 03D9C6 n to exit = 36 3
|@ path 03D9C6 t t to exit = 88 7

        .section .at_03D9DA,"ax"
at_03D9DA:                                      | shake_launch_1f8
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D9E0:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03D9E6:
        move.w  #0x1f8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D9F6:
        jsr     0xea14.l                        | update_fighter_object
at_03D9FC:
        move.w  #12,164(%a4)                    | shake passes
        move.l  #0x3da08,(%a4)
at_03DA08:                                      | shake_launch_1f8_shake_handler
        jsr     0x24ee.l                        | add_object_to_display_list
at_03DA0E:
        eori.w  #2,32(%a4)                      | shake
        subq.w  #1,164(%a4)
        ble.s   at_03DA1C
        rts
at_03DA1C:
        move.l  #0x3da26,(%a4)                  | the release from the next pass
        rts
|@ words 03D9DA 4EB9 0007 03A2 4EB9 0007 1172 303C 01F8 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0000 EA14
|@ words 03D9FC 397C 000C 00A4 28BC 0003 DA08 4EB9 0000 24EE 0A6C 0002 0020 536C 00A4 6F02 4E75
|@ words 03DA1C 28BC 0003 DA26 4E75
|@ cycles 03D9FC 16
|@ cycles 03DA0E 20
|@ cycles 03DA14 16
|@ cycles 03DA18 10 t
|@ cycles 03DA18 8 n
|@ chosen 03DA19 1 : the BLE.S's reach: the release handler's store and its RTS right after the RTS of the passes that go on shaking, the unrun word after them
|@ chosen 03DA1C 8 : the release handler's store and its RTS, placed in front of the unrun word rather than after it
|@ path 03D9DA to exit = 20 1
|@ path 03D9E6 to exit = 48 3
|@ path 03D9FC to exit = 56 3
|@ path 03DA0E t to exit = 82 5
|@ path 03DA0E n to exit = 60 4
        | $03DA24: a word that no path runs, left unplaced

        .section .at_03DA26,"ax"
at_03DA26:                                      | shake_launch_1fb_release
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03DA2C:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03DA32:
        move.w  #0x1fb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DA42:
        move.l  #0x6800,72(%a4)                 | gravity
        move.l  #0x5b000,68(%a4)                | vertical speed 5.6875
        move.l  #0xfffe0000,%d0                 | -2.0, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03DA5E:
        move.l  #0x3da64,(%a4)
at_03DA64:                                      | shake_launch_1fb_fall_handler
        jsr     0xefce.l                        | gravity_step
at_03DA6A:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3da6e)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03DA76:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DA7C:
        rts
|@ words 03DA26 4EB9 0006 2B8A 4EB9 0006 2E4C 303C 01FB 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03DA42 297C 0000 6800 0048 297C 0005 B000 0044 203C FFFE 0000 4EB9 0000 EFA6
|@ words 03DA5E 28BC 0003 DA64 4EB9 0000 EFCE 4A80 6F00 0DCA 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DA6C "BLE.W $03E838"
|@ cycles 03DA42 24
|@ cycles 03DA4A 24
|@ cycles 03DA52 12
|@ path 03DA26 to exit = 20 1
|@ path 03DA32 to exit = 48 3
|@ path 03DA42 to exit = 80 4
|@ path 03DA5E to exit = 40 2
|@ path 03DA6A n to exit = 36 3
|@ path 03DA6A t t to exit = 88 7
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D954 1 ignored : the unused high byte of the bit number word
|@ chosen 03D994 1 ignored : the unused high byte of the bit number word
|@ chosen 03D9EC 1 ignored : the unused high byte of the bit number word
|@ chosen 03DA38 1 ignored : the unused high byte of the bit number word

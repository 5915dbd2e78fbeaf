| Timed reaction $01F8 and the $01F9 launch: action $01F8 with 14 passes of shaking, the flight
| speeds set at once (gravity 0.25, vertical speed 5.0, vel_x -2.875 by the facing); after the
| wait the type's sound list, action $01F9 and the fall until the landing value is 0 or below,
| then the release code at $03E838. The held reactions' release at $03C88C sets the reaction
| fields (state timer 11, reaction code 63, entry and move cleared) and branches back to the head.
| Task block: handler +0, vspeed +68, gravity +72, object_flags +127, state_timer +174,
| attack_flags/reaction_state +202, reaction_code +233, reaction_entry +251, reaction_move +254.
| Services: set_object_action $00E9DC, get_target_player_entry $068F4A, set_task_handler
| $0012E8, actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C,
| set_velocity_x_by_facing $00EFA6, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_type_sound_list_c $0710C4, gravity_step $00EFCE, queue_sound_command $075302.

        .section .at_03C6B4,"ax"
at_03C6B4:                                      | timed_reaction_1f8
        move.b  #13,174(%a4)
        move.w  #0x1f8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C6CA:
        bra.w   at_03C6CE
at_03C6CE:
        .word   0x6100, (0x3c43e-0x3c6d0)&0xffff | bsr.w link_with_related_object
at_03C6D2:
        move.l  #8,202(%a4)                     | attack flags 0, reaction state 8
        jsr     0x68f4a.l                       | get_target_player_entry
at_03C6E0:
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3c72a,%d1                    | then the $01F9 launch
        jsr     0x12e8.l                        | set_task_handler
at_03C6F2:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03C6F8:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03C6FE:
        move.l  #0x4000,72(%a4)                 | gravity 0.25
at_03C706:
        move.l  #0x50000,68(%a4)                | vertical speed 5.0
        move.l  #-0x2e000,%d0                   | -2.875, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03C71A:
        jsr     0xea14.l                        | update_fighter_object
at_03C720:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C726:
        rts
|@ words 03C6B4 197C 000D 00AE 303C 01F8 08EC 0006 007F 4EB9 0000 E9DC 6000 0002 6100 FD6E
|@ words 03C6D2 297C 0000 0008 00CA 4EB9 0006 8F4A 203C 0003 C62C 223C 0003 C72A 4EB9 0000 12E8
|@ words 03C6F2 4EB9 0006 2B8A 4EB9 0006 2E4C 297C 0000 4000 0048 297C 0005 0000 0044
|@ words 03C70E 203C FFFD 2000 4EB9 0000 EFA6 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03C6CE "BSR.W $03C43E" 18
|@ cycles 03C6B4 16
|@ cycles 03C6BA 8
|@ cycles 03C6BE 20
|@ cycles 03C6C4 20
|@ cycles 03C6CA 10
|@ cycles 03C6D2 24
|@ cycles 03C6E0 12
|@ cycles 03C6E6 12
|@ cycles 03C6FE 24
|@ cycles 03C706 24
|@ cycles 03C70E 12
|@ path 03C6B4 to exit = 64 4
|@ path 03C6CA to exit = 28 2
|@ path 03C6D2 to exit = 44 2
|@ path 03C6E0 to exit = 44 3
|@ path 03C6FE to exit = 80 4
|@ path 03C706 to exit = 56 3
|@ path 03C726 to exit = 16 1
        | $03C728: a word that no path runs, left unplaced

        .section .at_03C72A,"ax"
at_03C72A:                                      | launch_1f9
        jsr     0x710c4.l                       | queue_type_sound_list_c
at_03C730:
        move.w  #0x1f9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C740:
        move.l  #0x3c746,(%a4)
at_03C746:                                      | launch_1f9_air_handler
        jsr     0xefce.l                        | gravity_step
at_03C74C:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3c750)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03C758:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C75E:
        rts
|@ words 03C72A 4EB9 0007 10C4 303C 01F9 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 C746
|@ words 03C746 4EB9 0000 EFCE 4A80 6F00 20E8 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03C74E "BLE.W $03E838"
|@ cycles 03C730 8
|@ cycles 03C734 20
|@ cycles 03C740 20
|@ cycles 03C74C 4
|@ cycles 03C74E 10 t
|@ cycles 03C74E 12 n
|@ path 03C72A to exit = 20 1
|@ path 03C730 to exit = 48 3
|@ path 03C740 to exit = 40 2
|@ path 03C746 to exit = 20 1
|@ path 03C74C n to exit = 36 3
|@ path 03C74C t t to exit = 88 7
|@ path 03C74C t n to exit = 110 8
|@ path 03C75E to exit = 16 1

| The held reactions' release: sound $1AB8, then the reaction fields and the head above.
        .section .at_03C882,"ax"
at_03C882:
        move.w  #0x1ab8,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ inside 03C884 03C882
|@ decode 03C884 "MOVE.B $4EB9.W,(A5)" 16
|@ inside 03C888 03C886
|@ decode 03C888 "ORI.B #$02,D7" 8
at_03C88C:
        move.b  #11,174(%a4)
        move.b  #63,233(%a4)                    | reaction code
        clr.b   251(%a4)                        | reaction entry
        clr.w   254(%a4)                        | reaction move
        bra.w   at_03C6B4
|@ words 03C882 303C 1AB8 4EB9 0007 5302
|@ words 03C88C 197C 000B 00AE 197C 003F 00E9 422C 00FB 426C 00FE 6000 FE12
|@ cycles 03C882 8
|@ cycles 03C88C 16
|@ cycles 03C892 16
|@ cycles 03C898 16
|@ cycles 03C89C 16
|@ cycles 03C8A0 10
|@ path 03C884 to exit = 162 11
|@ path 03C88C to exit = 138 9
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03C6B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C6C0 1 ignored : the unused high byte of the bit number word
|@ chosen 03C736 1 ignored : the unused high byte of the bit number word
|@ chosen 03C88E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C894 1 ignored : the unused high byte of the byte immediate word

| Timed launches: after the shake wait of the timed reaction $01E2, the fighter is thrown up
| (gravity $6C00 and vertical speed 12.0, or gravity $7A00, vertical speed 15.5 and vel_x -0.75
| by the facing) and falls with its height word held at 259 at most until the release code at
| $03E838 takes over. The second chain's head sets up its own wait like the first.
| Task block: handler +0, height +40, vspeed +68, gravity +72, object_flags +127, state_timer
| +174, attack_flags/reaction_state +202.
| Services: set_object_action $00E9DC, get_target_player_entry $068F4A,
| actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C, set_task_handler
| $0012E8, update_fighter_object $00EA14, add_object_to_hit_list $031120, set_velocity_x_by_facing
| $00EFA6, gravity_step $00EFCE.

        .section .at_03E120,"ax"
at_03E120:                                      | timed_reaction_1e2_launch
        move.l  #0x6c00,72(%a4)                 | gravity
        move.l  #0xc0000,68(%a4)                | vertical speed 12.0
        move.l  #0x3e136,(%a4)
at_03E136:                                      | timed_reaction_1e2_fall_handler
        cmpi.w  #259,40(%a4)                    | no higher than 259
        ble.s   at_03E144
        move.w  #259,40(%a4)
at_03E144:
        jsr     0xefce.l                        | gravity_step
at_03E14A:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3e14e)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03E156:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E15C:
        rts

        .section .at_03E250,"ax"
at_03E250:                                      | timed_reaction_1e2_b
        move.b  #12,174(%a4)                    | 13 passes of shaking
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E266:
        .word   0x6100, (0x3c43e-0x3e268)&0xffff | bsr.w link_with_related_object
at_03E26A:
        move.l  #8,202(%a4)                     | reaction state 8
        jsr     0x68f4a.l                       | get_target_player_entry
at_03E278:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03E27E:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03E284:
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3e2a6,%d1                    | then the launch
        jsr     0x12e8.l                        | set_task_handler
at_03E296:
        jsr     0xea14.l                        | update_fighter_object
at_03E29C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E2A2:
        rts
        | $03E2A4: a word that no path runs, left unplaced

        .section .at_03E2A6,"ax"
at_03E2A6:                                      | timed_reaction_1e2_b_launch
        move.l  #0x7a00,72(%a4)                 | gravity
        move.l  #0xf8000,68(%a4)                | vertical speed 15.5
        move.l  #0xffff4000,%d0                 | -0.75, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03E2C2:
        move.l  #0x3e2c8,(%a4)
at_03E2C8:                                      | timed_reaction_1e2_b_fall_handler
        cmpi.w  #259,40(%a4)                    | no higher than 259
        ble.s   at_03E2D6
        move.w  #259,40(%a4)
at_03E2D6:
        jsr     0xefce.l                        | gravity_step
at_03E2DC:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3e2e0)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03E2E8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E2EE:
        rts
|@ decode 03E13C "BLE.S $03E144"
|@ decode 03E14C "BLE.W $03E838"
|@ decode 03E266 "BSR.W $03C43E"
|@ decode 03E2CE "BLE.S $03E2D6"
|@ decode 03E2DE "BLE.W $03E838"
|@ words 03E120 297C 0000 6C00 0048 297C 000C 0000 0044 28BC 0003 E136 0C6C 0103 0028 6F06 397C
|@ words 03E140 0103 0028 4EB9 0000 EFCE 4A80 6F00 06EA 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E250 197C 000C 00AE 303C 01E2 08EC 0006 007F 4EB9 0000 E9DC 6100 E1D6 297C 0000 0008
|@ words 03E270 00CA 4EB9 0006 8F4A 4EB9 0006 2B8A 4EB9 0006 2E4C 203C 0003 C62C 223C 0003 E2A6
|@ words 03E290 4EB9 0000 12E8 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E2A6 297C 0000 7A00 0048 297C 000F 8000 0044 203C FFFF 4000 4EB9 0000 EFA6 28BC 0003
|@ words 03E2C6 E2C8 0C6C 0103 0028 6F06 397C 0103 0028 4EB9 0000 EFCE 4A80 6F00 0558 4EB9 0000
|@ words 03E2E6 EA14 4EB9 0003 1120 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E252 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E25C 1 ignored : the unused high byte of the bit number word

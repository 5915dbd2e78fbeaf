| Timed shake reactions that end in the $0150 launch: each head starts its action, sets the
| state timer (13, or 11 for the head at $03CAC0) and runs the common tail, which links the
| fighter to its holder, sets reaction state 8 and installs the shake wait with the launch at
| $03C5DC as its continuation. The head at $03D14A tests the holder's link first, runs the
| $0150 head in the air and otherwise shakes with action $0134 for 6 or 8 passes (6 when the
| attack data has any of the bits $00AA0000) before the drifting hold at $03D1CA.
| Task block: height +40, side_flags +112, anim_flags +126, object_flags +127,
| player_1_object +148, state_timer +174, move_step +182, attack_data +198,
| attack_flags/reaction_state +202; the holder's link_state +140.
| Services: set_object_action $00E9DC, get_target_player_entry $068F4A, set_task_handler
| $0012E8, actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_sound_command $075302,
| queue_type_sound_word $0703A2, queue_random_reaction_sound $071172, create_task $00126E,
| actor_take_over_object $06000E.

        .section .at_03C584,"ax"
at_03C584:                                      | timed_reaction_150
        move.b  #13,174(%a4)
        move.w  #0x150,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C59A:
        bra.w   at_03C59E
at_03C59E:                                      | the common tail
        .word   0x6100, (0x3c43e-0x3c5a0)&0xffff | bsr.w link_with_related_object
at_03C5A2:
        move.l  #8,202(%a4)                     | attack flags 0, reaction state 8
        jsr     0x68f4a.l                       | get_target_player_entry
at_03C5B0:
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3c5dc,%d1                    | then the $0150 launch
        jsr     0x12e8.l                        | set_task_handler
at_03C5C2:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03C5C8:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03C5CE:
        jsr     0xea14.l                        | update_fighter_object
at_03C5D4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C5DA:
        rts
|@ words 03C584 197C 000D 00AE 303C 0150 08EC 0006 007F 4EB9 0000 E9DC 6000 0002 6100 FE9E
|@ words 03C5A2 297C 0000 0008 00CA 4EB9 0006 8F4A 203C 0003 C62C 223C 0003 C5DC 4EB9 0000 12E8
|@ words 03C5C2 4EB9 0006 2B8A 4EB9 0006 2E4C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03C59E "BSR.W $03C43E" 18
|@ cycles 03C584 16
|@ cycles 03C58A 8
|@ cycles 03C58E 20
|@ cycles 03C594 20
|@ cycles 03C59A 10
|@ cycles 03C5A2 24
|@ cycles 03C5B0 12
|@ cycles 03C5B6 12
|@ cycles 03C5DA 16
|@ path 03C584 to exit = 64 4
|@ path 03C59A to exit = 28 2
|@ path 03C59E to exit = 18 1
|@ path 03C5A2 to exit = 44 2
|@ path 03C5B0 to exit = 44 3
|@ path 03C5DA to exit = 16 1

        .section .at_03C66C,"ax"
at_03C66C:                                      | timed_reaction_1c4_sound
        move.w  #0x153b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03C676:                                      | timed_reaction_1c4
        move.b  #13,174(%a4)
        move.w  #0x1c4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C68C:
        move.b  112(%a4),182(%a4)               | move_step := side_flags
        clr.b   112(%a4)
        bra.w   at_03C59E
at_03C69A:                                      | timed_reaction_1e2_c
        move.b  #13,174(%a4)
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C6B0:
        bra.w   at_03C59E
|@ words 03C66C 303C 153B 4EB9 0007 5302
|@ words 03C676 197C 000D 00AE 303C 01C4 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03C68C 196C 0070 00B6 422C 0070 6000 FF06
|@ words 03C69A 197C 000D 00AE 303C 01E2 08EC 0006 007F 4EB9 0000 E9DC 6000 FEEC
|@ cycles 03C66C 8
|@ cycles 03C68C 20
|@ cycles 03C692 16
|@ cycles 03C696 10
|@ cycles 03C6B0 10
|@ path 03C66C to exit = 28 2
|@ path 03C676 to exit = 64 4
|@ path 03C68C to exit = 64 4
|@ path 03C69A to exit = 64 4
|@ path 03C6B0 to exit = 28 2

        .section .at_03CAC0,"ax"
at_03CAC0:
        move.b  #11,174(%a4)
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03CAD6:
        bra.w   at_03C59E
|@ words 03CAC0 197C 000B 00AE 303C 01E2 08EC 0006 007F 4EB9 0000 E9DC 6000 FAC6
|@ cycles 03CAC0 16
|@ cycles 03CAC6 8
|@ cycles 03CACA 20
|@ cycles 03CAD6 10
|@ path 03CAC0 to exit = 64 4
|@ path 03CAD6 to exit = 28 2

| The link test's way out: the heads whose holder is already linked hand the pass to the actor
| code.
        .section .at_03C066,"ax"
at_03C066:
        jmp     0x6000e.l                       | actor_take_over_object
|@ cycles 03C066 12
|@ chosen 03C066 6 : the JMP that the heads' BNE.W reaches when the holder is linked, placed after the RTS of the last actor routine in front of the handler list

        .section .at_03D14A,"ax"
at_03D14A:                                      | timed_reaction_134
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked?
        bne.w   at_03C066
        tst.l   40(%a4)                         | in the air?
        bne.w   at_03C584
        .word   0x6100, (0x3c43e-0x3d160)&0xffff | bsr.w link_with_related_object
at_03D162:
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D168:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03D16E:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03D174:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03D17A:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03D180:
        move.w  #0x134,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D190:
        move.b  #6,174(%a4)
        move.l  198(%a4),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_03D1AA
        move.b  #8,174(%a4)                     | none of the bits: a longer shake
at_03D1AA:
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3d1ca,%d1                    | then drift_hold_13b
        jsr     0x12e8.l                        | set_task_handler
at_03D1BC:
        jsr     0xea14.l                        | update_fighter_object
at_03D1C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D1C8:
        rts
|@ words 03D14A 266C 0094 4A2B 008C 6600 EF12 4AAC 0028 6600 F428 6100 F2DE
|@ words 03D162 4EB9 0007 03A2 4EB9 0007 1172 4EB9 0006 8F4A 4EB9 0006 2B8A 4EB9 0006 2E4C
|@ words 03D180 303C 0134 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03D190 197C 0006 00AE 2E2C 00C6 0287 00AA 0000 6600 0008 197C 0008 00AE
|@ words 03D1AA 203C 0003 C62C 223C 0003 D1CA 4EB9 0000 12E8 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D15E "BSR.W $03C43E" 18
|@ cycles 03D14A 16
|@ cycles 03D14E 12
|@ cycles 03D152 10 t
|@ cycles 03D152 12 n
|@ cycles 03D156 16
|@ cycles 03D15A 10 t
|@ cycles 03D15A 12 n
|@ cycles 03D180 8
|@ cycles 03D184 20
|@ cycles 03D190 16
|@ cycles 03D196 16
|@ cycles 03D19A 14
|@ cycles 03D1A0 10 t
|@ cycles 03D1A0 12 n
|@ cycles 03D1A4 16
|@ cycles 03D1AA 12
|@ cycles 03D1B0 12
|@ path 03D14A t to 03C066 = 38 3
|@ path 03D14A n t to exit = 130 9
|@ path 03D14A n n to exit = 86 6
|@ path 03D162 to exit = 20 1
|@ path 03D180 to exit = 48 3
|@ path 03D190 t to exit = 100 7
|@ path 03D190 n to exit = 118 8
|@ path 03D1C8 to exit = 16 1

        .section .at_03D4C6,"ax"
at_03D4C6:
        .word   0x0000, 0x126e                  | ORI.B #$6E,D0 from the address of the last fragment task's create_task call
at_03D4CA:
        lea     0x40054.l,%a6                   | fragment_start_7
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03D4DC:
        lea     0x4006e.l,%a6                   | fragment_start_8
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03D4EE:
        bra.w   at_03CAC0
|@ decode 03D4C6 "ORI.B #$6E,D0" 8
|@ words 03D4CA 4DF9 0004 0054 3E3C 6000 2C0C 4EB9 0000 126E
|@ words 03D4DC 4DF9 0004 006E 3E3C 6000 2C0C 4EB9 0000 126E 6000 F5D0
|@ cycles 03D4CA 12
|@ cycles 03D4D0 8
|@ cycles 03D4D4 4
|@ cycles 03D4EE 10
|@ path 03D4C6 to exit = 52 5
|@ path 03D4CA to exit = 44 4
|@ path 03D4DC to exit = 44 4
|@ path 03D4EE to exit = 74 5

        .section .at_03D7DC,"ax"
at_03D7DC:
        btst    #7,126(%a4)                     | the animation has ended?
        beq.s   at_03D7E8
        bra.w   at_03C69A
at_03D7E8:
        jsr     0xea14.l                        | update_fighter_object
at_03D7EE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D7F4:
        rts
|@ words 03D7DC 082C 0007 007E 6704 6000 EEB4 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03D7DC 16
|@ cycles 03D7E2 10 t
|@ cycles 03D7E2 8 n
|@ cycles 03D7E4 10
|@ path 03D7DC t to exit = 46 3
|@ path 03D7DC n to exit = 98 7
|@ path 03D7F4 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03C586 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C590 1 ignored : the unused high byte of the bit number word
|@ chosen 03C678 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C682 1 ignored : the unused high byte of the bit number word
|@ chosen 03C69C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C6A6 1 ignored : the unused high byte of the bit number word
|@ chosen 03CAC2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CACC 1 ignored : the unused high byte of the bit number word
|@ chosen 03D186 1 ignored : the unused high byte of the bit number word
|@ chosen 03D192 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D1A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D7DE 1 ignored : the unused high byte of the bit number word

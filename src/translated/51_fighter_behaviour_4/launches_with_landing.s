| Launch reactions with landing, installed as pending heads by fighter blocks 9 to 11: the facing
| from facing_to_related, gravity $6800, a vertical speed ($8F000 or $B6000) and a horizontal
| speed by the facing (4.0 or 5.0), the pose $01F6 or $01F7 and the fall; at the landing
| (landing value 0 or below) landing_effect_count is set (1 or 3, after the type's sound for
| $01F7), the reaction code (94 or 98), the actor routines, the facing turned round and the
| release code at $03E838.
| Task block: handler +0, vspeed +68, gravity +72, facing_flags +88, facing_saved +89,
| object_flags +127, facing_to_related +132, reaction_code +233, reaction_entry +251,
| reaction_move +254. Global: landing_effect_count $1056B8 (-$2948(A5)).
| Services: set_velocity_x_by_facing $00EFA6, set_object_action $00E9DC, gravity_step $00EFCE,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_type_sound_word $0703A2,
| actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C.

        .section .at_03DF02,"ax"
at_03DF02:                                      | launch_reaction_1f6
        move.b  132(%a4),88(%a4)                | facing toward the other
        move.b  132(%a4),89(%a4)
        move.l  #0x6800,72(%a4)                 | gravity
        move.l  #0x8f000,68(%a4)                | vertical speed
        move.l  #0x40000,%d0                    | 4.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03DF2A:
        move.w  #0x1f6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DF3A:
        move.l  #0x3df40,(%a4)
at_03DF40:                                      | launch_reaction_1f6_handler
        jsr     0xefce.l                        | gravity_step
at_03DF46:
        tst.l   %d0                             | still above the ground?
        bgt.w   at_03DF76
        move.b  #1,-0x2948(%a5)                 | landing_effect_count
        move.b  #94,233(%a4)                    | reaction code
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03DF66:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03DF6C:
        eori.b  #0x80,88(%a4)                   | turned round
        .word   0x6000, (0x3e838-0x3df74)&0xffff | bra.w the release code
at_03DF76:
        jsr     0xea14.l                        | update_fighter_object
at_03DF7C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DF82:
        rts
|@ words 03DF02 196C 0084 0058 196C 0084 0059 297C 0000 6800 0048 297C 0008 F000 0044 203C 0004 0000
|@ words 03DF24 4EB9 0000 EFA6 303C 01F6 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 DF40
|@ words 03DF40 4EB9 0000 EFCE 4A80 6E00 002C 1B7C 0001 D6B8 197C 005E 00E9 422C 00FB 426C 00FE
|@ words 03DF60 4EB9 0006 2B8A 4EB9 0006 2E4C 0A2C 0080 0058 6000 08C4 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DF72 "BRA.W $03E838" 10
|@ cycles 03DF02 20
|@ cycles 03DF08 20
|@ cycles 03DF0E 24
|@ cycles 03DF16 24
|@ cycles 03DF1E 12
|@ cycles 03DF46 4
|@ cycles 03DF48 10 t
|@ cycles 03DF48 12 n
|@ cycles 03DF4C 16
|@ cycles 03DF52 16
|@ cycles 03DF6C 20
|@ path 03DF02 to exit = 120 6
|@ path 03DF2A to exit = 48 3
|@ path 03DF3A to exit = 40 2
|@ path 03DF46 t to exit = 34 3
|@ path 03DF46 n to exit = 100 7
|@ path 03DF6C t to exit = 104 7
|@ path 03DF6C n to exit = 126 8
|@ path 03DF82 to exit = 16 1

        .section .at_03E042,"ax"
at_03E042:                                      | launch_reaction_1f7
        move.b  132(%a4),88(%a4)                | facing toward the other
        move.b  132(%a4),89(%a4)
        move.l  #0x6800,72(%a4)                 | gravity
        move.l  #0xb6000,68(%a4)                | vertical speed
        move.l  #0x50000,%d0                    | 5.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03E06A:
        move.w  #0x1f7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E07A:
        move.l  #0x3e080,(%a4)
at_03E080:                                      | launch_reaction_1f7_handler
        jsr     0xefce.l                        | gravity_step
at_03E086:
        tst.l   %d0                             | still above the ground?
        bgt.w   at_03E0BC
        jsr     0x703a2.l                       | queue_type_sound_word
at_03E092:
        move.b  #3,-0x2948(%a5)                 | landing_effect_count
        move.b  #98,233(%a4)                    | reaction code
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03E0AC:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03E0B2:
        eori.b  #0x80,88(%a4)                   | turned round
        .word   0x6000, (0x3e838-0x3e0ba)&0xffff | bra.w the release code
at_03E0BC:
        jsr     0xea14.l                        | update_fighter_object
at_03E0C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E0C8:
        rts
|@ words 03E042 196C 0084 0058 196C 0084 0059 297C 0000 6800 0048 297C 000B 6000 0044 203C 0005 0000
|@ words 03E064 4EB9 0000 EFA6 303C 01F7 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 E080
|@ words 03E080 4EB9 0000 EFCE 4A80 6E00 0032 4EB9 0007 03A2 1B7C 0003 D6B8 197C 0062 00E9 422C 00FB
|@ words 03E0A2 426C 00FE 4EB9 0006 2B8A 4EB9 0006 2E4C 0A2C 0080 0058 6000 077E
|@ words 03E0BC 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03E0B8 "BRA.W $03E838" 10
|@ cycles 03E056 24
|@ cycles 03E05E 12
|@ cycles 03E088 10 t
|@ cycles 03E088 12 n
|@ cycles 03E092 16
|@ path 03E042 to exit = 120 6
|@ path 03E06A to exit = 48 3
|@ path 03E07A to exit = 40 2
|@ path 03E086 t to exit = 34 3
|@ path 03E086 n to exit = 36 3
|@ path 03E092 to exit = 84 5
|@ path 03E0B2 t to exit = 104 7
|@ path 03E0C8 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03DF30 1 ignored : the unused high byte of the bit number word
|@ chosen 03DF4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DF54 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DF6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E070 1 ignored : the unused high byte of the bit number word
|@ chosen 03E094 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E09A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E0B4 1 ignored : the unused high byte of the byte immediate word

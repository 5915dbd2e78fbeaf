| Held reaction states: unless the object at +148 is linked (the actor code takes over), the
| fighter is detached (or linked, for $0251), turned toward that object with its facing held,
| marked held (hold_mark $FF, reaction state 8) and put in its pose ($01C9 with bit 7 and the
| related object, $01CC, $022B with the target entry, $0251 with an extra velocity of -3.0 and a
| change of -1/16 a pass); the handler then animates it each pass ($0251 also moves it).
| Task block: handler +0, height +40, facing_flags +88, facing_saved +89, object_flags +127,
| facing_to_related +132, facing_hold +133, player_1_object +148, related_object +156,
| attack_flags/reaction_state +202, hold_mark +234; the other object's link_state +140.
| Services: reset_actor_links $06061E, move_player_event_byte $037D84, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, set_extra_x_velocity $0311C2,
| set_extra_x_acceleration $0311CE, horizontal_motion_step $037D1C, get_target_player_entry
| $068F4A.

        .section .at_03DBFC,"ax"
at_03DBFC:                                      | held_reaction_1c9
        movea.l 148(%a4),%a3                    | the holder
at_03DC00:
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3dc06)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03DC0E:
        jsr     0x37d84.l                       | move_player_event_byte
at_03DC14:
        move.l  #8,202(%a4)                     | reaction state 8
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        move.b  #0xff,234(%a4)                  | held
        move.l  148(%a4),156(%a4)               | related object := the holder
at_03DC40:
        move.w  #0x1c9,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DC50:
        move.l  #0x3dc56,(%a4)
at_03DC56:                                      | held_reaction_1c9_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DC5C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DC62:
        rts
|@ words 03DBFC 266C 0094 4A2B 008C 6600 E460 4EB9 0006 061E 4EB9 0003 7D84
|@ words 03DC14 297C 0000 0008 00CA 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059
|@ words 03DC34 197C 00FF 00EA 296C 0094 009C 303C 01C9 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03DC50 28BC 0003 DC56 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DC04 "BNE.W $03C066"
|@ cycles 03DBFC 16
|@ cycles 03DC00 12
|@ cycles 03DC04 10 t
|@ cycles 03DC04 12 n
|@ cycles 03DC14 24
|@ cycles 03DC1C 20
|@ cycles 03DC22 16
|@ cycles 03DC28 20
|@ cycles 03DC2E 20
|@ cycles 03DC34 16
|@ cycles 03DC3A 28
|@ cycles 03DC40 8
|@ cycles 03DC44 20
|@ cycles 03DC50 20
|@ path 03DBFC t to 03C066 = 38 3
|@ path 03DBFC n to exit = 60 4
|@ path 03DC00 t to 03C066 = 22 2
|@ path 03DC14 to exit = 192 10
|@ path 03DC40 to exit = 48 3
|@ path 03DC50 to exit = 40 2
|@ path 03DC62 to exit = 16 1

        .section .at_03DD24,"ax"
at_03DD24:                                      | held_reaction_251
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3dd2e)&0xffff | bne.w the actor code's take-over
        .word   0x6100, (0x3c43e-0x3dd32)&0xffff | bsr.w link_with_related_object
at_03DD34:
        move.l  #8,202(%a4)                     | reaction state 8
        move.b  #0xff,234(%a4)                  | held
        move.w  #0x251,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DD52:
        clr.l   40(%a4)                         | on the ground
        move.l  #0x3dd74,(%a4)
        move.l  #0xfffd0000,%d0                 | -3.0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_03DD68:
        move.l  #0xfffff000,%d0                 | -1/16 a pass
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_03DD74:                                      | held_reaction_251_handler
        jsr     0x37d1c.l                       | horizontal_motion_step
at_03DD7A:
        jsr     0xea14.l                        | update_fighter_object
at_03DD80:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DD86:
        rts
|@ words 03DD24 266C 0094 4A2B 008C 6600 E338 6100 E70C
|@ words 03DD34 297C 0000 0008 00CA 197C 00FF 00EA 303C 0251 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03DD52 42AC 0028 28BC 0003 DD74 203C FFFD 0000 4EB9 0003 11C2 203C FFFF F000 4EB9 0003 11CE
|@ words 03DD74 4EB9 0003 7D1C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DD2C "BNE.W $03C066"
|@ decode 03DD30 "BSR.W $03C43E" 18
|@ cycles 03DD34 24
|@ cycles 03DD3C 16
|@ cycles 03DD42 8
|@ cycles 03DD46 20
|@ cycles 03DD52 24
|@ cycles 03DD56 20
|@ cycles 03DD5C 12
|@ cycles 03DD68 12
|@ path 03DD24 t to 03C066 = 38 3
|@ path 03DD24 n to exit = 58 4
|@ path 03DD34 to exit = 88 5
|@ path 03DD52 to exit = 76 4
|@ path 03DD68 to exit = 32 2
|@ path 03DD74 to exit = 20 1
|@ path 03DD86 to exit = 16 1

        .section .at_03DE4A,"ax"
at_03DE4A:                                      | held_reaction_1cc
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3de54)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03DE5C:
        jsr     0x37d84.l                       | move_player_event_byte
at_03DE62:
        move.l  #8,202(%a4)                     | reaction state 8
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        move.b  #0xff,234(%a4)                  | held
        move.w  #0x1cc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DE98:
        move.l  #0x3de9e,(%a4)
at_03DE9E:                                      | held_reaction_1cc_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DEA4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DEAA:
        rts
|@ words 03DE4A 266C 0094 4A2B 008C 6600 E212 4EB9 0006 061E 4EB9 0003 7D84
|@ words 03DE62 297C 0000 0008 00CA 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059
|@ words 03DE82 197C 00FF 00EA 303C 01CC 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 DE9E
|@ words 03DE9E 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DE52 "BNE.W $03C066"
|@ cycles 03DE62 24
|@ cycles 03DE88 8
|@ cycles 03DE8C 20
|@ cycles 03DE98 20
|@ path 03DE4A t to 03C066 = 38 3
|@ path 03DE4A n to exit = 60 4
|@ path 03DE62 to exit = 164 9
|@ path 03DE98 to exit = 40 2
|@ path 03DEAA to exit = 16 1

        .section .at_03DF84,"ax"
at_03DF84:                                      | held_reaction_22b
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3df8e)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03DF96:
        jsr     0x37d84.l                       | move_player_event_byte
at_03DF9C:
        move.l  #8,202(%a4)                     | reaction state 8
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        move.b  #0xff,234(%a4)                  | held
        move.w  #0x22b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DFD2:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03DFD8:
        move.l  #0x3dfde,(%a4)
at_03DFDE:                                      | held_reaction_22b_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DFE4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DFEA:
        rts
|@ words 03DF84 266C 0094 4A2B 008C 6600 E0D8 4EB9 0006 061E 4EB9 0003 7D84
|@ words 03DF9C 297C 0000 0008 00CA 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059
|@ words 03DFBC 197C 00FF 00EA 303C 022B 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0006 8F4A 28BC 0003 DFDE
|@ words 03DFDE 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DF8C "BNE.W $03C066"
|@ cycles 03DF9C 24
|@ cycles 03DFC2 8
|@ cycles 03DFC6 20
|@ cycles 03DFD8 20
|@ path 03DF84 t to 03C066 = 38 3
|@ path 03DF84 n to exit = 60 4
|@ path 03DF9C to exit = 164 9
|@ path 03DFD2 to exit = 20 1
|@ path 03DFD8 to exit = 40 2
|@ path 03DFEA to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03DC24 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DC36 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DC46 1 ignored : the unused high byte of the bit number word
|@ chosen 03DD3E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DD48 1 ignored : the unused high byte of the bit number word
|@ chosen 03DE72 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DE84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DE8E 1 ignored : the unused high byte of the bit number word
|@ chosen 03DFAC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DFBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DFC8 1 ignored : the unused high byte of the bit number word

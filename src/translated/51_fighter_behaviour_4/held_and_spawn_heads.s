| Held and spawn reaction heads. The slide head and the $01C7 hold test the holder's link first
| (the actor code takes over when it is set); the slide turns the fighter toward the holder,
| starts action $013B with a secondary velocity of -2.0 and change -$800, creates a smoke manager
| and a follower and waits at $03D7DC; the hold marks the fighter linked and held, clears its
| motion and starts action $01C7, then only animates. The spawn head takes the other fighter as
| related object, starts action $0228 with bit 7 of object_flags and spawns one bound effect in
| the first pass the animation is running, then only animates at $03DB40.
| Task block: handler +0, the motion longs +40 .. +220, facing_flags +88, facing_saved +89,
| anim_flags +126, object_flags +127, facing_to_related +132, facing_hold +133, link_state +140,
| player_1_object +148, related_object +156, attack_flags/reaction_state +202, hold_mark +234;
| the holder's link_state +140.
| Services: reset_actor_links $06061E, move_player_event_byte $037D84, set_object_action $00E9DC,
| set_secondary_x_velocity $0311A8, set_secondary_x_acceleration $0311B4, create_task $00126E
| with smk_mst_start $041544 and parent_follower_start $04015E, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, spawn_bound_effect $068EFE.

        .section .at_03D744,"ax"
at_03D744:                                      | aux_slide_reaction_13b
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3d74e)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03D756:
        jsr     0x37d84.l                       | move_player_event_byte
at_03D75C:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        move.l  #8,202(%a4)                     | reaction state 8
        move.w  #0x13b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D78C:
        move.l  #0xfffe0000,%d0                 | -2.0
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_03D798:
        move.l  #0xfffff800,%d0                 | -$800 a step
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_03D7A4:
        lea     0x41544.l,%a6                   | smk_mst_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03D7B6:
        lea     0x4015e.l,%a6                   | parent_follower_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03D7C8:
        move.l  #0x3d7dc,(%a4)                  | wait for the animation's end
        jsr     0xea14.l                        | update_fighter_object
at_03D7D4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D7DA:
        rts
|@ words 03D744 266C 0094 4A2B 008C 6600 E918 4EB9 0006 061E 4EB9 0003 7D84
|@ words 03D75C 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059 297C 0000 0008 00CA
|@ words 03D77C 303C 013B 08EC 0006 007F 4EB9 0000 E9DC 203C FFFE 0000 4EB9 0003 11A8
|@ words 03D798 203C FFFF F800 4EB9 0003 11B4 4DF9 0004 1544 3E3C 6000 2C0C 4EB9 0000 126E
|@ words 03D7B6 4DF9 0004 015E 3E3C 6000 2C0C 4EB9 0000 126E 28BC 0003 D7DC 4EB9 0000 EA14
|@ words 03D7D4 4EB9 0003 1120 4E75
|@ decode 03D74C "BNE.W $03C066"
|@ cycles 03D744 16
|@ cycles 03D748 12
|@ cycles 03D74C 10 t
|@ cycles 03D74C 12 n
|@ cycles 03D774 24
|@ cycles 03D77C 8
|@ cycles 03D780 20
|@ cycles 03D78C 12
|@ cycles 03D798 12
|@ cycles 03D7A4 12
|@ cycles 03D7AA 8
|@ cycles 03D7AE 4
|@ cycles 03D7C8 20
|@ path 03D744 t to 03C066 = 38 3
|@ path 03D744 n to exit = 60 4
|@ path 03D75C to exit = 148 8
|@ path 03D78C to exit = 32 2
|@ path 03D798 to exit = 32 2
|@ path 03D7A4 to exit = 44 4
|@ path 03D7B6 to exit = 44 4
|@ path 03D7C8 to exit = 40 2
|@ path 03D7DA to exit = 16 1

        .section .at_03DA7E,"ax"
at_03DA7E:                                      | held_reaction_1c7
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3da88)&0xffff | bne.w the actor code's take-over
        move.b  #1,140(%a4)                     | linked
        jsr     0x6061e.l                       | reset_actor_links
at_03DA96:
        jsr     0x37d84.l                       | move_player_event_byte
at_03DA9C:
        move.l  #8,202(%a4)                     | reaction state 8
        clr.l   76(%a4)                         | the motion clear
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        move.b  #0xff,234(%a4)                  | held
        move.w  #0x1c7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DAFA:
        move.l  #0x3db00,(%a4)
at_03DB00:                                      | held_reaction_1c7_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DB06:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DB0C:
        rts
|@ words 03DA7E 266C 0094 4A2B 008C 6600 E5DE 197C 0001 008C 4EB9 0006 061E 4EB9 0003 7D84
|@ words 03DA9C 297C 0000 0008 00CA 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038
|@ words 03DABC 42AC 003C 42AC 0028 42AC 0044 42AC 0048 196C 0058 0059 197C 0080 0085 196C 0084 0058
|@ words 03DADE 196C 0084 0059 197C 00FF 00EA 303C 01C7 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03DAFA 28BC 0003 DB00 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03DA86 "BNE.W $03C066"
|@ cycles 03DA7E 16
|@ cycles 03DA82 12
|@ cycles 03DA86 10 t
|@ cycles 03DA86 12 n
|@ cycles 03DA8A 16
|@ cycles 03DA9C 24
|@ cycles 03DAA4 24
|@ cycles 03DAE4 16
|@ cycles 03DAEA 8
|@ cycles 03DAEE 20
|@ cycles 03DAFA 20
|@ path 03DA7E t to 03C066 = 38 3
|@ path 03DA7E n to exit = 76 5
|@ path 03DA9C to exit = 404 19
|@ path 03DAFA to exit = 40 2
|@ path 03DB0C to exit = 16 1

at_03DB0E:                                      | spawn_reaction_228
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x228,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DB24:
        move.l  #0x3db2a,(%a4)
at_03DB2A:                                      | spawn_reaction_228_handler
        btst    #7,126(%a4)                     | the animation has ended?
        bne.w   at_03DB40
        jsr     0x68efe.l                       | spawn_bound_effect
at_03DB3A:
        move.l  #0x3db40,(%a4)
at_03DB40:
        jsr     0xea14.l                        | update_fighter_object
at_03DB46:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DB4C:
        rts
|@ words 03DB0E 296C 0094 009C 303C 0228 08EC 0007 007F 4EB9 0000 E9DC 28BC 0003 DB2A
|@ words 03DB2A 082C 0007 007E 6600 000E 4EB9 0006 8EFE 28BC 0003 DB40 4EB9 0000 EA14
|@ words 03DB46 4EB9 0003 1120 4E75
|@ cycles 03DB0E 28
|@ cycles 03DB14 8
|@ cycles 03DB18 20
|@ cycles 03DB24 20
|@ cycles 03DB2A 16
|@ cycles 03DB30 10 t
|@ cycles 03DB30 12 n
|@ cycles 03DB3A 20
|@ path 03DB0E to exit = 76 4
|@ path 03DB24 t to exit = 66 4
|@ path 03DB24 n to exit = 68 4
|@ path 03DB2A t to exit = 46 3
|@ path 03DB2A n to exit = 48 3
|@ path 03DB3A to exit = 40 2
|@ path 03DB4C to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D764 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D782 1 ignored : the unused high byte of the bit number word
|@ chosen 03DA8C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DAD4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DAE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DAF0 1 ignored : the unused high byte of the bit number word
|@ chosen 03DB1A 1 ignored : the unused high byte of the bit number word
|@ chosen 03DB2C 1 ignored : the unused high byte of the bit number word

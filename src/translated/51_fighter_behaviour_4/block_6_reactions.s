| Reactions installed by fighter block 6, and the head of the table sequence. The seized reset
| clears all motion, resets the actor links, marks the fighter linked and held with its facing
| toward the other and restarts action 0 each pass. The pose chains take the holder's
| player_2_object as related object and start a pose with bit 7 of object_flags, then only
| animate. The turned release sets reaction code 78, sounds, runs the actor routines and a bound
| effect, turns the facing round, starts action $01DB at 1.5 by the facing and goes into the slide
| tail at $03E864. The table sequence's head tests the holder's link first.
| Task block: handler +0, the motion longs +40 .. +220, facing_flags +88, facing_saved +89,
| object_flags +127, facing_to_related +132, facing_hold +133, link_state +140,
| related_object +156, attack_flags/reaction_state +202, reaction_code +233, hold_mark +234,
| reaction_entry +251, reaction_move +254; the holder's link_state +140, player_2_object +152.
| Services: reset_actor_links $06061E, move_player_event_byte $037D84, set_object_action
| $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_type_sound_word
| $0703A2, queue_type_sound_for_stage $071B1C, actor_set_byte_141_from_tables $062B8A,
| actor_check_bytes_137_141 $062E4C, spawn_bound_effect $068EFE, set_velocity_x_by_facing $00EFA6.

        .section .at_03D294,"ax"
at_03D294:                                      | seized_reset_0
        movea.l 148(%a4),%a3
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
        jsr     0x6061e.l                       | reset_actor_links
at_03D2C6:
        jsr     0x37d84.l                       | move_player_event_byte
at_03D2CC:
        move.l  #0x400,202(%a4)                 | reaction state $400
        move.b  #1,140(%a4)                     | linked
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the other
        move.b  132(%a4),89(%a4)
        move.b  #0xff,234(%a4)                  | held
        move.w  #0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action: action 0 again
at_03D308:
        jsr     0xea14.l                        | update_fighter_object
at_03D30E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D314:
        rts
|@ words 03D294 266C 0094 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C
|@ words 03D2B4 42AC 0028 42AC 0044 42AC 0048 4EB9 0006 061E 4EB9 0003 7D84
|@ words 03D2CC 297C 0000 0400 00CA 197C 0001 008C 196C 0058 0059 197C 0080 0085 196C 0084 0058
|@ words 03D2EC 196C 0084 0059 197C 00FF 00EA 303C 0000 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03D308 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ cycles 03D294 16
|@ cycles 03D298 24
|@ cycles 03D2BC 24
|@ cycles 03D2CC 24
|@ cycles 03D2D4 16
|@ cycles 03D2DA 20
|@ cycles 03D2E0 16
|@ cycles 03D2E6 20
|@ cycles 03D2EC 20
|@ cycles 03D2F2 16
|@ cycles 03D2F8 8
|@ cycles 03D2FC 20
|@ path 03D294 to exit = 276 12
|@ path 03D2CC to exit = 180 10
|@ path 03D314 to exit = 16 1

at_03D316:                                      | pose_reaction_1ea
        movea.l 148(%a4),%a3
        move.l  152(%a3),156(%a4)               | related object := the holder's second object
        move.w  #0x1ea,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D330:
        move.l  #0x3d336,(%a4)
at_03D336:                                      | pose_reaction_handler
        jsr     0xea14.l                        | update_fighter_object
at_03D33C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D342:
        rts
at_03D344:                                      | pose_reaction_1eb
        movea.l 148(%a4),%a3
        move.l  152(%a3),156(%a4)
        move.w  #0x1eb,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D35E:
        bra.w   at_03D330
at_03D362:                                      | pose_reaction_1ec
        movea.l 148(%a4),%a3
        move.l  152(%a3),156(%a4)
        move.w  #0x1ec,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D37C:
        bra.w   at_03D330
|@ words 03D316 266C 0094 296B 0098 009C 303C 01EA 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03D330 28BC 0003 D336 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03D344 266C 0094 296B 0098 009C 303C 01EB 08EC 0007 007F 4EB9 0000 E9DC 6000 FFD0
|@ words 03D362 266C 0094 296B 0098 009C 303C 01EC 08EC 0007 007F 4EB9 0000 E9DC 6000 FFB2
|@ cycles 03D316 16
|@ cycles 03D31A 28
|@ cycles 03D320 8
|@ cycles 03D324 20
|@ cycles 03D330 20
|@ cycles 03D35E 10
|@ cycles 03D37C 10
|@ chosen 03D35E 4 : the BRA back in its word form (10 cycles like the short one), which fills the space to the next head at $03D362
|@ chosen 03D37C 4 : the same, up to the next head at $03D380
|@ path 03D316 to exit = 92 5
|@ path 03D330 to exit = 40 2
|@ path 03D344 to exit = 92 5
|@ path 03D35E to exit = 50 3
|@ path 03D362 to exit = 92 5
|@ path 03D37C to exit = 50 3
|@ path 03D342 to exit = 16 1

at_03D380:                                      | turned_release_1db
        move.b  #78,233(%a4)                    | reaction code
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D394:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_03D39A:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03D3A0:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03D3A6:
        jsr     0x68efe.l                       | spawn_bound_effect
at_03D3AC:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        eori.b  #0x80,88(%a4)                   | turned round
        move.w  #0x1db,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D3CE:
        move.l  #0x18000,%d0                    | 1.5, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03D3DA:
        .word   0x6000, (0x3e864-0x3d3dc)&0xffff | bra.w the slide tail
|@ words 03D380 197C 004E 00E9 422C 00FB 426C 00FE 4EB9 0007 03A2 4EB9 0007 1B1C 4EB9 0006 2B8A
|@ words 03D3A0 4EB9 0006 2E4C 4EB9 0006 8EFE 196C 0058 0059 197C 0080 0085 0A2C 0080 0058
|@ words 03D3BE 303C 01DB 08EC 0006 007F 4EB9 0000 E9DC 203C 0001 8000 4EB9 0000 EFA6 6000 1488
|@ decode 03D3DA "BRA.W $03E864" 10
|@ cycles 03D380 16
|@ cycles 03D386 16
|@ cycles 03D38A 16
|@ cycles 03D3AC 20
|@ cycles 03D3B2 16
|@ cycles 03D3B8 20
|@ cycles 03D3BE 8
|@ cycles 03D3C2 20
|@ cycles 03D3CE 12
|@ path 03D380 to exit = 68 4
|@ path 03D3AC to exit = 104 6
|@ path 03D3CE to exit = 32 2
|@ path 03D3DA to exit = 126 6

at_03D3DE:                                      | table_sequence_head
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3d3e8)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03D3F0:
        jsr     0x37d84.l                       | move_player_event_byte
|@ words 03D3DE 266C 0094 4A2B 008C 6600 EC7E 4EB9 0006 061E 4EB9 0003 7D84
|@ decode 03D3E6 "BNE.W $03C066"
|@ cycles 03D3DE 16
|@ cycles 03D3E2 12
|@ cycles 03D3E6 10 t
|@ cycles 03D3E6 12 n
|@ path 03D3DE t to 03C066 = 38 3
|@ path 03D3DE n to exit = 60 4
|@ path 03D3F0 to exit = 20 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D2D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D2E2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D2F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D2FE 1 ignored : the unused high byte of the bit number word
|@ chosen 03D326 1 ignored : the unused high byte of the bit number word
|@ chosen 03D354 1 ignored : the unused high byte of the bit number word
|@ chosen 03D372 1 ignored : the unused high byte of the bit number word
|@ chosen 03D382 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D3B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D3BA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D3C4 1 ignored : the unused high byte of the bit number word

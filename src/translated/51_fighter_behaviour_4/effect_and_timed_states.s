| Effect-spawning and timed reaction states. The $0229 chain (a pending head of fighter block 9)
| takes the other fighter as related object, starts the pose with bit 7 and spawns one bound
| effect in the first pass the animation is running, then only animates. The $01E2 chain sets a
| state timer of 12, links the fighter to the other, sets reaction state 8 and hands over to the
| shake wait with the timed launch at $03E120 as its continuation.
| Task block: handler +0, pending_handler +12, anim_flags +126, object_flags +127,
| player_1_object +148, related_object +156, state_timer +174, attack_flags/reaction_state +202.
| Services: set_object_action $00E9DC, spawn_bound_effect $068EFE, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, get_target_player_entry $068F4A, set_task_handler $0012E8,
| actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C.

        .section .at_03DDB2,"ax"
at_03DDB2:                                      | spawn_reaction_229
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x229,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DDC8:
        move.l  #0x3ddce,(%a4)
at_03DDCE:                                      | spawn_reaction_229_handler
        btst    #7,126(%a4)                     | the animation has ended?
        bne.w   at_03DDE4
        jsr     0x68efe.l                       | spawn_bound_effect
at_03DDDE:
        move.l  #0x3dde4,(%a4)
at_03DDE4:                                      | spawn_reaction_229_idle_handler
        jsr     0xea14.l                        | update_fighter_object
at_03DDEA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DDF0:
        rts
|@ words 03DDB2 296C 0094 009C 303C 0229 08EC 0007 007F 4EB9 0000 E9DC 28BC 0003 DDCE
|@ words 03DDCE 082C 0007 007E 6600 000E 4EB9 0006 8EFE 28BC 0003 DDE4 4EB9 0000 EA14
|@ words 03DDEA 4EB9 0003 1120 4E75
|@ cycles 03DDB2 28
|@ cycles 03DDB8 8
|@ cycles 03DDBC 20
|@ cycles 03DDC8 20
|@ cycles 03DDCE 16
|@ cycles 03DDD4 10 t
|@ cycles 03DDD4 12 n
|@ cycles 03DDDE 20
|@ path 03DDB2 to exit = 76 4
|@ path 03DDC8 t to exit = 66 4
|@ path 03DDC8 n to exit = 68 4
|@ path 03DDCE t to exit = 46 3
|@ path 03DDCE n to exit = 48 3
|@ path 03DDDE to exit = 40 2
|@ path 03DDF0 to exit = 16 1

        .section .at_03E0CA,"ax"
at_03E0CA:                                      | timed_reaction_1e2
        move.b  #12,174(%a4)                    | 13 passes of shaking
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E0E0:
        .word   0x6100, (0x3c43e-0x3e0e2)&0xffff | bsr.w link_with_related_object
at_03E0E4:
        move.l  #8,202(%a4)                     | reaction state 8
        jsr     0x68f4a.l                       | get_target_player_entry
at_03E0F2:
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3e120,%d1                    | then the timed launch
        jsr     0x12e8.l                        | set_task_handler
at_03E104:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
|@ inside 03E106 03E104
|@ decode 03E106 "ORI.B #$8A,D6" 8
|@ inside 03E108 03E104
|@ decode 03E108 "MOVE.L A2,-$47(A5,D4.L)" 18
at_03E10A:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
|@ inside 03E10C 03E10A
|@ decode 03E10C "ORI.B #$4C,D6" 8
at_03E110:
        jsr     0xea14.l                        | update_fighter_object
at_03E116:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E11C:
        rts
|@ words 03E0CA 197C 000C 00AE 303C 01E2 08EC 0006 007F 4EB9 0000 E9DC 6100 E35C
|@ words 03E0E4 297C 0000 0008 00CA 4EB9 0006 8F4A 203C 0003 C62C 223C 0003 E120 4EB9 0000 12E8
|@ words 03E104 4EB9 0006 2B8A 4EB9 0006 2E4C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03E0E0 "BSR.W $03C43E" 18
|@ cycles 03E0CA 16
|@ cycles 03E0D0 8
|@ cycles 03E0D4 20
|@ cycles 03E0E4 24
|@ cycles 03E0F2 12
|@ cycles 03E0F8 12
|@ path 03E0CA to exit = 64 4
|@ path 03E0E0 to exit = 18 1
|@ path 03E0E4 to exit = 44 2
|@ path 03E0F2 to exit = 44 3
|@ path 03E106 to exit = 28 2
|@ path 03E108 to exit = 46 3
|@ path 03E11C to exit = 16 1
        | $03E11E: a word that no path runs, left unplaced
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03DDBE 1 ignored : the unused high byte of the bit number word
|@ chosen 03DDD0 1 ignored : the unused high byte of the bit number word
|@ chosen 03E0CC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E0D6 1 ignored : the unused high byte of the bit number word

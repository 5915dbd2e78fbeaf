| Counted-hit hold $013B / $01CF: unless the holder is linked already, the fighter is unlinked,
| turned toward the holder and, on the ground, placed 40 pixels beside it (-40 with facing_flags
| zero, +40 otherwise) with pose $013B, waiting in actor_react_state_handler until $03C826 starts
| pose $01CF and the hold handler. Each pass the handler watches the holder's flag byte +106:
| bit 4 releases (sound $1AB8 and the release at $03C88C), bit 3 is a hit (cleared in the
| holder, sound $1A6C, a mark effect task, the hit counted in +167). In the air the launch
| reaction $014F takes over.
| Task block: handler +0, pos_x +32, height +40, facing_flags +88, facing_saved +89,
| object_flags +127, facing_to_related +132, facing_hold +133, player_1_object +148, hit count
| +167, state_timer +174, move_step +182, attack_flags/reaction_state +202; the holder's pos_x
| +32, flag byte +106, link_state +140.
| Services: reset_actor_links $06061E, move_player_event_byte $037D84, set_object_action
| $00E9DC, set_task_handler $0012E8 with actor_react_state_handler $060522,
| get_target_player_entry $068F4A, queue_type_sound_word $0703A2, queue_random_reaction_sound
| $071172, update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_sound_command
| $075302, create_task $00126E with mark_effect_start $03E962.

        .section .at_03C77C,"ax"
at_03C77C:                                      | counted_hit_hold_13b
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3c786)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03C78E:
        jsr     0x37d84.l                       | move_player_event_byte
at_03C794:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        tst.l   40(%a4)                         | in the air?
        .word   0x6600, (0x3c46e-0x3c7b2)&0xffff | bne.w launch_reaction_14f
        move.w  32(%a3),32(%a4)                 | beside the holder
        move.w  #0xffd8,%d0                     | -40
        tst.b   88(%a4)
        beq.w   at_03C7C8
        neg.w   %d0                             | +40
at_03C7C8:
        add.w   %d0,32(%a4)
        move.l  #8,202(%a4)                     | reaction state 8
        move.w  #0x13b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C7E4:
        move.b  #0,182(%a4)                     | move step 0
        move.b  #11,174(%a4)                    | state timer 11
        move.l  #0x60522,%d0                    | actor_react_state_handler
        move.l  #0x3c826,%d1                    | then pose $01CF
        jsr     0x12e8.l                        | set_task_handler
at_03C802:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03C808:
        clr.b   167(%a4)                        | no hits yet
        jsr     0x703a2.l                       | queue_type_sound_word
at_03C812:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03C818:
        jsr     0xea14.l                        | update_fighter_object
at_03C81E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C824:
        rts
|@ words 03C77C 266C 0094 4A2B 008C 6600 F8E0 4EB9 0006 061E 4EB9 0003 7D84
|@ words 03C794 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059 4AAC 0028 6600 FCBC
|@ words 03C7B4 396B 0020 0020 303C FFD8 4A2C 0058 6700 0004 4440 D16C 0020
|@ words 03C7CC 297C 0000 0008 00CA 303C 013B 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03C7E4 197C 0000 00B6 197C 000B 00AE 203C 0006 0522 223C 0003 C826 4EB9 0000 12E8
|@ words 03C802 4EB9 0006 8F4A 422C 00A7 4EB9 0007 03A2 4EB9 0007 1172 4EB9 0000 EA14
|@ words 03C81E 4EB9 0003 1120 4E75
|@ decode 03C784 "BNE.W $03C066"
|@ decode 03C7B0 "BNE.W $03C46E"
|@ cycles 03C77C 16
|@ cycles 03C780 12
|@ cycles 03C784 10 t
|@ cycles 03C784 12 n
|@ cycles 03C794 20
|@ cycles 03C79A 16
|@ cycles 03C7A0 20
|@ cycles 03C7A6 20
|@ cycles 03C7AC 16
|@ cycles 03C7B0 10 t
|@ cycles 03C7B0 12 n
|@ cycles 03C7B4 20
|@ cycles 03C7BA 8
|@ cycles 03C7BE 12
|@ cycles 03C7C2 10 t
|@ cycles 03C7C2 12 n
|@ cycles 03C7C6 4
|@ cycles 03C7C8 16
|@ cycles 03C7CC 24
|@ cycles 03C7D4 8
|@ cycles 03C7D8 20
|@ cycles 03C7E4 16
|@ cycles 03C7EA 16
|@ cycles 03C7F0 12
|@ cycles 03C7F6 12
|@ cycles 03C808 16
|@ cycles 03C824 16
|@ chosen 03C7E4 6 : move_step cleared by MOVE.B #0 (16 cycles, the flags of a CLR.B), the form that puts the return point of set_task_handler at $03C802
|@ path 03C77C t to 03C066 = 38 3
|@ path 03C77C n to exit = 60 4
|@ path 03C78E to exit = 20 1
|@ path 03C794 t to exit = 166 10
|@ path 03C794 n t to exit = 242 15
|@ path 03C794 n n to exit = 248 16
|@ path 03C7E4 to exit = 76 5
|@ path 03C808 to exit = 36 2
|@ path 03C824 to exit = 16 1

at_03C826:                                      | counted_hit_hold_1cf
        move.w  #0x1cf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03C836:
        move.l  #0x3c83c,(%a4)
at_03C83C:                                      | counted_hit_hold_handler_1cf
        movea.l 148(%a4),%a3                    | the holder
        btst    #4,106(%a3)                     | released?
        bne.w   at_03C882
        bclr    #3,106(%a3)                     | a hit frame? (cleared in the holder)
        beq.w   at_03C874
        move.w  #0x1a6c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03C85E:
        lea     0x3e962.l,%a6                   | mark_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03C870:
        addq.b  #1,167(%a4)                     | one more hit
at_03C874:
        jsr     0xea14.l                        | update_fighter_object
at_03C87A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C880:
        rts
at_03C882:
|@ words 03C826 303C 01CF 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 C83C
|@ words 03C83C 266C 0094 082B 0004 006A 6600 003A 08AB 0003 006A 6700 0022 303C 1A6C 4EB9 0007 5302
|@ words 03C85E 4DF9 0003 E962 3E3C 6000 2C0C 4EB9 0000 126E 522C 00A7 4EB9 0000 EA14
|@ words 03C87A 4EB9 0003 1120 4E75
|@ cycles 03C826 8
|@ cycles 03C82A 20
|@ cycles 03C836 20
|@ cycles 03C83C 16
|@ cycles 03C840 16
|@ cycles 03C846 10 t
|@ cycles 03C846 12 n
|@ cycles 03C84A 20
|@ cycles 03C850 10 t
|@ cycles 03C850 12 n
|@ cycles 03C854 8
|@ cycles 03C85E 12
|@ cycles 03C864 8
|@ cycles 03C868 4
|@ cycles 03C870 16
|@ path 03C826 to exit = 48 3
|@ path 03C836 t to exit = 90 6
|@ path 03C836 n t to exit = 114 7
|@ path 03C836 n n to exit = 124 8
|@ path 03C83C t to exit = 70 5
|@ path 03C83C n t to exit = 94 6
|@ path 03C83C n n to exit = 104 7
|@ path 03C85E to exit = 44 4
|@ path 03C870 to exit = 36 2
|@ path 03C880 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03C79C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C7DA 1 ignored : the unused high byte of the bit number word
|@ chosen 03C7EC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C82C 1 ignored : the unused high byte of the bit number word
|@ chosen 03C842 1 ignored : the unused high byte of the bit number word
|@ chosen 03C84C 1 ignored : the unused high byte of the bit number word

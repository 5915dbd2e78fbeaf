| Counted-hit holds with pose tables: the fighter is placed beside the holder and each hit shows
| the next pose of a word table by the hit count in +167. The $03C8A4 hold waits in
| actor_react_state_handler for its handler at $03C944, which releases on the holder's bit 4
| (sound $1AB8, then the release at $03C88C) and on bit 3 picks a voice by the hit count, shows
| the pose, counts the hit, creates a mark effect task and clears the bit in the holder. The
| $03C9C2 hold places the fighter also in the air and installs its handler $03CA4E at once.
| Task block: handler +0, pos_x +32, height +40, facing_flags +88, facing_saved +89,
| facing_to_related +132, facing_hold +133, player_1_object +148, hit count +167, move_step +182,
| attack_flags/reaction_state +202; the holder's pos_x +32, flag byte +106, link_state +140.
| Tables: poses $03C9B8 and $03CADA, voice selectors $03CC2C.
| Services: reset_actor_links $06061E, move_player_event_byte $037D84, get_target_player_entry
| $068F4A, set_task_handler $0012E8, queue_type_sound_word $0703A2, queue_random_reaction_sound
| $071172, update_fighter_object $00EA14, add_object_to_hit_list $031120, create_task $00126E.

        .section .at_03C8A4,"ax"
at_03C8A4:                                      | counted_hit_hold_1f8
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3c8ae)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03C8B6:
        jsr     0x37d84.l                       | move_player_event_byte
at_03C8BC:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03C8C2:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        tst.l   40(%a4)                         | in the air?
        .word   0x6600, (0x3c46e-0x3c8e0)&0xffff | bne.w launch_reaction_14f
        move.w  32(%a3),32(%a4)                 | beside the holder
        move.w  #0xffd8,%d0                     | -40
        tst.b   88(%a4)
        beq.w   at_03C8F6
        neg.w   %d0                             | +40
at_03C8F6:
        add.w   %d0,32(%a4)
        move.l  #8,202(%a4)                     | reaction state 8
        clr.b   167(%a4)                        | hit count 0
        move.b  #1,182(%a4)                     | move step 1
        lea     0x3c9b8-0x3c90e(%pc),%a0        | the poses
        .word   0x6100, (0x3c762-0x3c912)&0xffff | bsr.w start_action_from_table
at_03C914:
        move.l  #0x60522,%d0                    | actor_react_state_handler
        move.l  #0x3c944,%d1                    | then the hold handler
        jsr     0x12e8.l                        | set_task_handler
at_03C926:
        addq.b  #1,167(%a4)                     | hit count 1
        jsr     0x703a2.l                       | queue_type_sound_word
at_03C930:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03C936:
        jsr     0xea14.l                        | update_fighter_object
at_03C93C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C942:
        rts
|@ words 03C8A4 266C 0094 4A2B 008C 6600 F7B8 4EB9 0006 061E 4EB9 0003 7D84 4EB9 0006 8F4A
|@ words 03C8C2 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059 4AAC 0028 6600 FB8E
|@ words 03C8E2 396B 0020 0020 303C FFD8 4A2C 0058 6700 0004 4440 D16C 0020
|@ words 03C8FA 297C 0000 0008 00CA 422C 00A7 197C 0001 00B6 41FA 00AA 6100 FE50
|@ words 03C914 203C 0006 0522 223C 0003 C944 4EB9 0000 12E8 522C 00A7 4EB9 0007 03A2
|@ words 03C930 4EB9 0007 1172 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03C8AC "BNE.W $03C066"
|@ decode 03C8DE "BNE.W $03C46E"
|@ decode 03C90C "LEA $AA(PC),A0"                  | $03C9B8
|@ decode 03C910 "BSR.W $03C762"
|@ cycles 03C8A4 16
|@ cycles 03C8A8 12
|@ cycles 03C8AC 10 t
|@ cycles 03C8AC 12 n
|@ cycles 03C8C2 20
|@ cycles 03C8C8 16
|@ cycles 03C8CE 20
|@ cycles 03C8D4 20
|@ cycles 03C8DA 16
|@ cycles 03C8DE 10 t
|@ cycles 03C8DE 12 n
|@ cycles 03C8E2 20
|@ cycles 03C8E8 8
|@ cycles 03C8EC 12
|@ cycles 03C8F0 10 t
|@ cycles 03C8F0 12 n
|@ cycles 03C8F4 4
|@ cycles 03C8F6 16
|@ cycles 03C8FA 24
|@ cycles 03C902 16
|@ cycles 03C906 16
|@ cycles 03C90C 8
|@ cycles 03C910 18
|@ cycles 03C914 12
|@ cycles 03C91A 12
|@ cycles 03C926 16
|@ path 03C8A4 t to 03C066 = 38 3
|@ path 03C8A4 n to exit = 60 4
|@ path 03C8C2 t to exit = 166 10
|@ path 03C8C2 n t to exit = 252 16
|@ path 03C8C2 n n to exit = 258 17
|@ path 03C914 to exit = 44 3
|@ path 03C926 to exit = 36 2
|@ path 03C942 to exit = 16 1

at_03C944:                                      | counted_hit_hold_handler_1f8
        movea.l 148(%a4),%a3                    | the holder
        btst    #4,106(%a3)                     | released?
        .word   0x6600, (0x3c882-0x3c950)&0xffff | bne.w the release's sound
        btst    #3,106(%a3)                     | a hit frame?
        beq.w   at_03C988
        lea     0x3cc2c-0x3c95e(%pc),%a0        | voice selectors
        .word   0x6100, (0x3cc54-0x3c962)&0xffff | bsr.w queue_voice_for_hit_count
at_03C964:
        lea     0x3c9b8-0x3c966(%pc),%a0        | the poses
        .word   0x6100, (0x3c762-0x3c96a)&0xffff | bsr.w start_action_from_table
at_03C96C:
        addq.b  #1,167(%a4)                     | one more hit
        lea     0x3e962.l,%a6                   | mark_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03C982:
        bclr    #3,106(%a3)                     | the hit frame is taken
at_03C988:
        jsr     0xea14.l                        | update_fighter_object
at_03C98E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03C994:
        rts
|@ words 03C944 266C 0094 082B 0004 006A 6600 FF32 082B 0003 006A 6700 002E 41FA 02CE 6100 02F2
|@ words 03C964 41FA 0052 6100 FDF8 522C 00A7 4DF9 0003 E962 3E3C 6000 2C0C 4EB9 0000 126E
|@ words 03C982 08AB 0003 006A 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03C94E "BNE.W $03C882"
|@ decode 03C95C "LEA $2CE(PC),A0"                 | $03CC2C
|@ decode 03C960 "BSR.W $03CC54"
|@ decode 03C964 "LEA $52(PC),A0"                  | $03C9B8
|@ decode 03C968 "BSR.W $03C762"
|@ cycles 03C944 16
|@ cycles 03C948 16
|@ cycles 03C94E 10 t
|@ cycles 03C94E 12 n
|@ cycles 03C952 16
|@ cycles 03C958 10 t
|@ cycles 03C958 12 n
|@ cycles 03C95C 8
|@ cycles 03C960 18
|@ cycles 03C964 8
|@ cycles 03C968 18
|@ cycles 03C96C 16
|@ cycles 03C970 12
|@ cycles 03C976 8
|@ cycles 03C97A 4
|@ cycles 03C982 20
|@ path 03C882 to exit = 28 2
|@ path 03C944 t to exit = 70 5
|@ path 03C944 n t to exit = 90 6
|@ path 03C944 n n to exit = 98 7
|@ path 03C964 to exit = 26 2
|@ path 03C96C to exit = 60 5
|@ path 03C982 to exit = 40 2
|@ path 03C994 to exit = 16 1
        | $03C996-$03C9B7: words no path runs; $03C9B8: the pose table, ROM data

        .section .at_03C9C2,"ax"
at_03C9C2:                                      | counted_hit_hold_1e2
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3c9cc)&0xffff | bne.w the actor code's take-over
        jsr     0x6061e.l                       | reset_actor_links
at_03C9D4:
        jsr     0x37d84.l                       | move_player_event_byte
at_03C9DA:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03C9E0:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the holder
        move.b  132(%a4),89(%a4)
        move.l  #8,202(%a4)                     | reaction state 8
at_03CA00:                                      | counted_hit_hold_1e2_body
        move.w  32(%a3),32(%a4)                 | beside the holder, also in the air
        move.w  #0xffd8,%d0                     | -40
        tst.b   88(%a4)
        beq.w   at_03CA14
        neg.w   %d0                             | +40
at_03CA14:
        add.w   %d0,32(%a4)
        clr.b   167(%a4)                        | hit count 0
        move.b  #2,182(%a4)                     | move step 2
        lea     0x3cada-0x3ca24(%pc),%a0        | the poses
        .word   0x6100, (0x3c762-0x3ca28)&0xffff | bsr.w start_action_from_table
at_03CA2A:
        addq.b  #1,167(%a4)                     | hit count 1
        move.l  #0x3ca4e,(%a4)                  | counted_hit_hold_handler_1e2
        jsr     0x703a2.l                       | queue_type_sound_word
at_03CA3A:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03CA40:
        jsr     0xea14.l                        | update_fighter_object
at_03CA46:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CA4C:
        rts
|@ words 03C9C2 266C 0094 4A2B 008C 6600 F69A 4EB9 0006 061E 4EB9 0003 7D84 4EB9 0006 8F4A
|@ words 03C9E0 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059 297C 0000 0008 00CA
|@ words 03CA00 396B 0020 0020 303C FFD8 4A2C 0058 6700 0004 4440 D16C 0020 422C 00A7 197C 0002 00B6
|@ words 03CA22 41FA 00B6 6100 FD3A 522C 00A7 28BC 0003 CA4E 4EB9 0007 03A2 4EB9 0007 1172
|@ words 03CA40 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03C9CA "BNE.W $03C066"
|@ decode 03CA22 "LEA $B6(PC),A0"                  | $03CADA
|@ decode 03CA26 "BSR.W $03C762"
|@ cycles 03C9C2 16
|@ cycles 03C9C6 12
|@ cycles 03C9CA 10 t
|@ cycles 03C9CA 12 n
|@ cycles 03C9F8 24
|@ cycles 03CA00 20
|@ cycles 03CA06 8
|@ cycles 03CA0A 12
|@ cycles 03CA0E 10 t
|@ cycles 03CA0E 12 n
|@ cycles 03CA12 4
|@ cycles 03CA14 16
|@ cycles 03CA18 16
|@ cycles 03CA1C 16
|@ cycles 03CA22 8
|@ cycles 03CA26 18
|@ cycles 03CA2A 16
|@ cycles 03CA2E 20
|@ path 03C9C2 t to 03C066 = 38 3
|@ path 03C9C2 n to exit = 60 4
|@ path 03C9E0 t to exit = 224 14
|@ path 03C9E0 n to exit = 230 15
|@ path 03CA00 t to exit = 124 9
|@ path 03CA00 n to exit = 130 10
|@ path 03CA2A to exit = 56 3
|@ path 03CA4C to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03C8CA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C908 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03C94A 1 ignored : the unused high byte of the bit number word
|@ chosen 03C954 1 ignored : the unused high byte of the bit number word
|@ chosen 03C984 1 ignored : the unused high byte of the bit number word
|@ chosen 03C9E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CA1E 1 ignored : the unused high byte of the byte immediate word

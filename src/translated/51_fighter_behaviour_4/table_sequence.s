| Action-table sequence driven by the other fighter's animation flags. After the head's link
| test the set-up turns the fighter toward the other, sets reaction state 8, starts entry 0 of
| the pose table at $03CC0E and installs the handler. Each pass the handler watches the flag byte
| +106 of the object that +152 of the object at +148 names: bit 4 ends the sequence (the type's
| sound and six fragment tasks, then the code at $03D4CA creates two more and runs the eleven-pass
| head at $03CAC0); bit 3 advances it (sound $1A61, the next pose, the step counted, a mark effect
| task, bit 3 cleared).
| Task block: handler +0, facing_flags +88, facing_saved +89, facing_to_related +132,
| facing_hold +133, player_1_object +148, step index +167, move_step +182,
| attack_flags/reaction_state +202.
| Services: get_target_player_entry $068F4A, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_type_sound_word $0703A2, create_task $00126E, queue_sound_command $075302.

|@ inside 03D3F2 03D3F0
|@ decode 03D3F2 "ORI.B #$84,D3" 8
|@ path 03D3F2 to exit = 28 2

        .section .at_03D3F6,"ax"
at_03D3F6:                                      | table_sequence_start
        jsr     0x68f4a.l                       | get_target_player_entry
at_03D3FC:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.b  132(%a4),88(%a4)                | toward the other
        move.b  132(%a4),89(%a4)
        move.l  #8,202(%a4)                     | reaction state 8
        clr.b   167(%a4)                        | step 0
        move.b  #3,182(%a4)
        lea     0x3cc0e-0x3d428(%pc),%a0        | the poses
        .word   0x6100, (0x3c762-0x3d42c)&0xffff | bsr.w start_action_from_table
at_03D42E:
        addq.b  #1,167(%a4)
        move.l  #0x3d446,(%a4)                  | table_sequence_handler
        jsr     0xea14.l                        | update_fighter_object
at_03D43E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D444:
        rts
|@ words 03D3F6 4EB9 0006 8F4A 196C 0058 0059 197C 0080 0085 196C 0084 0058 196C 0084 0059
|@ words 03D414 297C 0000 0008 00CA 422C 00A7 197C 0003 00B6 41FA F7E6 6100 F336
|@ words 03D42E 522C 00A7 28BC 0003 D446 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D426 "LEA -$81A(PC),A0"                | $03CC0E
|@ decode 03D42A "BSR.W $03C762" 18
|@ cycles 03D3FC 20
|@ cycles 03D402 16
|@ cycles 03D408 20
|@ cycles 03D40E 20
|@ cycles 03D414 24
|@ cycles 03D41C 16
|@ cycles 03D420 16
|@ cycles 03D426 8
|@ cycles 03D42E 16
|@ cycles 03D432 20
|@ cycles 03D444 16
|@ path 03D3F6 to exit = 20 1
|@ path 03D3FC to exit = 158 9
|@ path 03D42E to exit = 56 3
|@ path 03D444 to exit = 16 1

at_03D446:                                      | table_sequence_handler
        movea.l 148(%a4),%a3
        movea.l 152(%a3),%a3                    | the watched object
        btst    #4,106(%a3)                     | the end?
        beq.w   at_03D4F2
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D45E:
        lea     0x3ffac.l,%a6                   | fragment_start_1
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03D470:
        lea     0x3ffca.l,%a6                   | fragment_start_2
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_03D482:
        lea     0x3ffe4.l,%a6                   | fragment_start_3
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_03D494:
        lea     0x40002.l,%a6                   | fragment_start_4
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_03D4A6:
        lea     0x40020.l,%a6                   | fragment_start_5
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_03D4B8:
        lea     0x4003a.l,%a6                   | fragment_start_6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | returns to the last two and the timed reaction
|@ words 03D446 266C 0094 266B 0098 082B 0004 006A 6700 009C 4EB9 0007 03A2
|@ words 03D45E 4DF9 0003 FFAC 3E3C 6000 2C0C 4EB9 0000 126E 4DF9 0003 FFCA 3E3C 6000 2C0C 4EB9 0000 126E
|@ words 03D482 4DF9 0003 FFE4 3E3C 6000 2C0C 4EB9 0000 126E 4DF9 0004 0002 3E3C 6000 2C0C 4EB9 0000 126E
|@ words 03D4A6 4DF9 0004 0020 3E3C 6000 2C0C 4EB9 0000 126E 4DF9 0004 003A 3E3C 6000 2C0C 4EB9 0000 126E
|@ cycles 03D446 16
|@ cycles 03D44A 16
|@ cycles 03D44E 16
|@ cycles 03D454 10 t
|@ cycles 03D454 12 n
|@ path 03D446 n to exit = 80 5
|@ path 03D446 t t to exit = 104 7
|@ path 03D446 t n to exit = 114 8
|@ path 03D45E to exit = 44 4
|@ path 03D4B8 to exit = 44 4

        .section .at_03D4F2,"ax"
at_03D4F2:
        btst    #3,106(%a3)                     | a step?
        beq.w   at_03D52A
        move.w  #0x1a61,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03D506:
        lea     0x3cc0e-0x3d508(%pc),%a0        | the poses
        .word   0x6100, (0x3c762-0x3d50c)&0xffff | bsr.w start_action_from_table
at_03D50E:
        addq.b  #1,167(%a4)                     | the next step
        lea     0x3e962.l,%a6                   | mark_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03D524:
        bclr    #3,106(%a3)                     | the step is taken
at_03D52A:
        jsr     0xea14.l                        | update_fighter_object
at_03D530:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D536:
        rts
|@ words 03D4F2 082B 0003 006A 6700 0030 303C 1A61 4EB9 0007 5302 41FA F706 6100 F256
|@ words 03D50E 522C 00A7 4DF9 0003 E962 3E3C 6000 2C0C 4EB9 0000 126E 08AB 0003 006A
|@ words 03D52A 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D506 "LEA -$8FA(PC),A0"                | $03CC0E
|@ decode 03D50A "BSR.W $03C762" 18
|@ cycles 03D4F2 16
|@ cycles 03D4F8 10 t
|@ cycles 03D4F8 12 n
|@ cycles 03D4FC 8
|@ cycles 03D506 8
|@ cycles 03D50E 16
|@ cycles 03D512 12
|@ cycles 03D518 8
|@ cycles 03D51C 4
|@ cycles 03D524 20
|@ path 03D506 to exit = 26 2
|@ path 03D50E to exit = 60 5
|@ path 03D524 to exit = 40 2
|@ path 03D536 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D404 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D422 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D450 1 ignored : the unused high byte of the bit number word
|@ chosen 03D4F4 1 ignored : the unused high byte of the bit number word
|@ chosen 03D526 1 ignored : the unused high byte of the bit number word

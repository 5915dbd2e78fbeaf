| Reaction with timed effect spawning, a pending head of fighter block 11: pose $01D4 ($022E when
| the other object's variant flags lack bit 7) with bit 7, then each pass a countdown in
| move_step that creates an effect task ($0413A2) whenever it goes negative and restarts at 5,
| and the fighter is animated.
| Task block: handler +0, object_flags +127, player_1_object +148, move_step +182; the other
| object's variant_flags +200.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, create_task $00126E.

        .section .at_03E4AA,"ax"
at_03E4AA:                                      | spawn_reaction_1d4
        movea.l 148(%a4),%a3
        move.w  #0x1d4,%d0
        btst    #7,200(%a3)
        bne.w   at_03E4C0
        move.w  #0x22e,%d0
at_03E4C0:
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E4CC:
        move.l  #0x3e4d2,(%a4)
at_03E4D2:                                      | spawn_reaction_1d4_handler
        bsr.s   at_03E4E2                       | spawn_effect_countdown
at_03E4D4:
        jsr     0xea14.l                        | update_fighter_object
at_03E4DA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E4E0:
        rts
at_03E4E2:                                      | spawn_effect_countdown
        subq.b  #1,182(%a4)
        .word   0x6b04                          | bmi.s $03E4EC past the RTS and the word after it
        rts
        | $03E4EA: a word that no path runs, left unplaced

        .section .at_03E4EC,"ax"
at_03E4EC:
        move.b  #5,182(%a4)                     | the next in six passes
        lea     0x413a2.l,%a6                   | the effect's first handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_03E504:
        rts
|@ words 03E4AA 266C 0094 303C 01D4 082B 0007 00C8 6600 0006 303C 022E 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03E4CC 28BC 0003 E4D2 610E 4EB9 0000 EA14 4EB9 0003 1120 4E75 532C 00B6 6B04 4E75
|@ words 03E4EC 197C 0005 00B6 4DF9 0004 13A2 3E3C 6000 2C0C 4EB9 0000 126E 4E75
|@ decode 03E4E6 "BMI.S $03E4EC"
|@ chosen 03E4E7 1 : the BMI.S past the RTS and the word after it, which puts the return point of create_task at $03E504
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E4B4 1 ignored : the unused high byte of the bit number word
|@ chosen 03E4C2 1 ignored : the unused high byte of the bit number word
|@ chosen 03E4EE 1 ignored : the unused high byte of the byte immediate word

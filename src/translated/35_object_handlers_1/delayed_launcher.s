| Delayed launcher: waits 30 passes unseen (the wait code at $014D6C), then starts action $6F,
| flies left at 2.0 a pass with sound $18BF, and is removed once its X word is 288 or less.

        .section .at_014D58,"ax"
at_014D58:                                      | delayed_launcher
        lea     0x15b5a-0x14d5a(%pc),%a0        | init record
        .word   0x4eba, 0xd462                  | jsr init_object_from_record(pc)
|@ decode 014D5C "JSR -$2B9E(PC)"
at_014D60:
        move.w  #30,22(%a4)                     | wait passes
        move.l  #0x14d6c,(%a4)                  | the wait code, run at once
|@ words 014D58 41FA 0E00 4EBA D462 397C 001E 0016 28BC 0001 4D6C

        .section .at_014D86,"ax"
at_014D86:                                      | launch, after the action start
        move.l  #0xfffe0000,52(%a4)             | vel_x -2.0
        move.w  #0x18bf,%d0
        jsr     0x75302.l                       | queue_sound_command
at_014D98:
        move.l  #0x14d9e,(%a4)                  | the flight code, run at once
|@ words 014D86 297C FFFE 0000 0034 303C 18BF 4EB9 0007 5302 28BC 0001 4D9E

        .section .at_014DAE,"ax"
at_014DAE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014DB4:
        rts
|@ words 014DAE 4EB9 0000 24EE 4E75

| The mode-22 sequence task (priority $8001, a child of the game-flow task) and its skip watcher
| (priority $8000, a child of the sequence task). The task plays ten timed screens one after
| another, each a sub-sequence entered with its return step in return_handler (+252): a step
| loads the first handler into D0 and the return step into D1, stores +252 and +0 and returns;
| the sub-sequence's last step stores +252 into +0. At the end it stores $FFEA in the parent's
| word +34, which the game flow waits for, and removes itself.
| The watcher sets the sequence's skip_flag (+250) after a first and a second new press of a
| button A-D; the steps between screens then go to the last screen (set3_screen $02B0BE), or,
| at the sixth step, through an ending hold first.
| Services: read_active_players_input $00A458, create_task $00126E, claim_palette_slot $072EFE,
| queue_sound_command $075302, reset_raster_effects $00E164, request_task_removal_by_priority
| $001362, task_wait_frames $0012FC, remove_task $001326, pair_sequence_0E $02B566.

        .section .at_028B10,"ax"
at_028B10:                                      | skip_watcher_task: waits for a first press
        jsr     0xa458.l                        | read_active_players_input
at_028B16:
        andi.w  #0xf0,%d6                       | buttons A-D newly pressed
        bne.s   at_028B20
        rts
        nop                                     | skipped by the branch
at_028B20:                                      | skip_watcher_arm
        move.w  #4,22(%a4)                      | its high byte is 0
        move.l  #0x28b2e,(%a4)
        rts
at_028B2E:                                      | skip_watcher_delay: the high byte of +22
        subq.b  #1,22(%a4)
        bcs.s   at_028B38                       | borrow: on at once
        rts
        nop                                     | skipped by the branch
at_028B38:
        move.w  #30,22(%a4)
        move.l  #0x28b44,(%a4)                  | and its code at once
at_028B44:                                      | skip_watcher_second_press
        jsr     0xa458.l                        | read_active_players_input
at_028B4A:
        andi.w  #0xf0,%d6
        bne.s   at_028B54
        rts
        nop                                     | skipped by the branch
at_028B54:
        move.l  #0x28b5a,(%a4)                  | and its code at once
at_028B5A:                                      | skip_watcher_signal
        movea.w 10(%a4),%a3                     | the sequence task
        adda.l  #0x100000,%a3
        move.w  #0xffff,250(%a3)                | skip_flag
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ words 028B10 4EB9 0000 A458 0246 00F0 6604 4E75 4E71 397C 0004 0016 28BC 0002 8B2E 4E75
|@ words 028B2E 532C 0016 6504 4E75 4E71 397C 001E 0016 28BC 0002 8B44
|@ words 028B44 4EB9 0000 A458 0246 00F0 6604 4E75 4E71 28BC 0002 8B5A
|@ words 028B5A 366C 000A D7FC 0010 0000 377C FFFF 00FA 28BC 0000 1326 4E75
|@ chosen 028B16 24 : the stated test and stores in the game's usual forms (ANDI.W, a branch over an RTS and a skipped NOP, immediate stores) that reach $028B20 and $028B2E
|@ chosen 028B2E 22 : SUBQ.B on the high byte, its borrow test as a branch over an RTS and a skipped NOP, immediate stores that reach $028B44
|@ chosen 028B4A 16 : as in the first state, the forms that reach $028B5A
|@ chosen 028B5A 24 : the parent pointer as MOVEA.W and ADDA.L, immediate stores that reach $028B72

at_028B72:                                      | mode_22_sequence_start
        clr.w   250(%a4)                        | skip_flag
        lea     0x28b10-0x28b78(%pc),%a6        | skip_watcher_task
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | a child of this task
        jsr     0x126e.l                        | create_task, not tested
at_028B86:
        move.w  #14,%d2
        move.w  #0xed,%d1
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_028B94:
        move.w  #14,%d2
        move.w  #0xe7,%d1
        jsr     0x72efe.l
at_028BA2:
        move.w  #14,%d2
        move.w  #7,%d1
        jsr     0x72efe.l
at_028BB0:
        move.w  #14,%d2
        move.w  #8,%d1
        jsr     0x72efe.l
at_028BBE:
        move.w  #14,%d2
        move.w  #9,%d1
        jsr     0x72efe.l
at_028BCC:
        move.w  #14,%d2
        move.w  #10,%d1
        jsr     0x72efe.l
at_028BDA:
        move.w  #14,%d2
        move.w  #11,%d1
        jsr     0x72efe.l
at_028BE8:
        btst    #7,-0x2955(%a5)                 | flow_route
        beq.s   at_028BFA
        move.w  #0x47,%d0                       | the start sound
        jsr     0x75302.l                       | queue_sound_command
at_028BFA:
        move.l  #0x28c02,(%a4)
        rts
|@ words 028B72 426C 00FA 4DFA FF98 3E3C 8000 2C0C 4EB9 0000 126E
|@ words 028B86 343C 000E 323C 00ED 4EB9 0007 2EFE 343C 000E 323C 00E7 4EB9 0007 2EFE
|@ words 028BA2 343C 000E 323C 0007 4EB9 0007 2EFE 343C 000E 323C 0008 4EB9 0007 2EFE
|@ words 028BBE 343C 000E 323C 0009 4EB9 0007 2EFE 343C 000E 323C 000A 4EB9 0007 2EFE
|@ words 028BDA 343C 000E 323C 000B 4EB9 0007 2EFE
|@ words 028BE8 082D 0007 D6AB 670A 303C 0047 4EB9 0007 5302 28BC 0002 8C02 4E75
|@ chosen 028B72 20 : CLR.W of the flag, the handler address as a PC-relative LEA (a backward reference), the word and long loads, the long call that reaches $028B86
|@ chosen 028B86 98 : each claim as word loads of D2 and D1 (both reloaded, which fills the 14 bytes between the resume points) and the long call
|@ chosen 028BE8 26 : the bit test on the A5-relative byte, a short branch over the request, the word load and long call, the immediate store of the next handler

at_028C02:                                      | mode_22_step_1: the first screen
        move.l  #0x28d72,%d0                  | the sub-sequence
        move.l  #0x28c16,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028C16:                                      | mode_22_step_2
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x28e60,%d0                  | the sub-sequence
        move.l  #0x28c32,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028C32:                                      | mode_22_step_3
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x2906e,%d0                  | the sub-sequence
        move.l  #0x28c4e,%d1                  | and the step it returns to
at_028C46:
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028C4E:                                      | mode_22_step_4
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x29458,%d0                  | the sub-sequence
        move.l  #0x28c6a,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028C6A:                                      | mode_22_step_5
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x29510,%d0                  | the sub-sequence
        move.l  #0x28c86,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028C86:                                      | mode_22_step_6
        tst.w   250(%a4)                        | skip_flag
        beq.w   at_028CCE                       | clear: on to the seventh step
        .word   0x6100, (0x2b566-0x28c90)&0xffff | bsr.w pair_sequence_0E
at_028C92:                                      | mode_22_ending_hold
        move.w  #120,22(%a4)                    | countdown
        move.l  #0x28c9e,(%a4)                  | and its first decrement in this pass
at_028C9E:
        subq.w  #1,22(%a4)
        bcs.s   at_028CA8                       | it was 0: the clean-up
        rts
        nop                                     | skipped by the branch
at_028CA8:
        jsr     0xe164.l                        | reset_raster_effects
at_028CAE:                                      | mode_22_ending_clear
        move.w  #0x9000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_028CBC:
        move.w  #2,%d0
        lea     0x28d46-0x28cc2(%pc),%a0        | mode_22_step_11 after the wait
        nop
        jsr     0x12fc.l                        | task_wait_frames
at_028CCC:
        rts
at_028CCE:
        move.l  #0x28cd6,(%a4)                  | mode_22_step_7 on the next pass
        rts
at_028CD6:                                      | mode_22_step_7
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x2a240,%d0                  | the sub-sequence
        move.l  #0x28cf2,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028CF2:                                      | mode_22_step_8
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x2a82e,%d0                  | the sub-sequence
        move.l  #0x28d0e,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028D0E:                                      | mode_22_step_9
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x2ab0c,%d0                  | the sub-sequence
        move.l  #0x28d2a,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028D2A:                                      | mode_22_step_10
        tst.w   250(%a4)                        | skip_flag
        bne.w   at_028D46                       | set: on to the last screen
        move.l  #0x2adca,%d0                  | the sub-sequence
        move.l  #0x28d46,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028D46:                                      | mode_22_step_11, also every skip: set3_screen
        move.l  #0x2b0be,%d0                  | the sub-sequence
        move.l  #0x28d5a,%d1                  | and the step it returns to
        move.l  %d1,252(%a4)                    | return_handler
        move.l  %d0,(%a4)
        rts
at_028D5A:                                      | mode_22_sequence_end
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xffea,34(%a3)                 | done_code: -22, mode 22 is over
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ words 028C02 203C 0002 8D72 223C 0002 8C16 2941 00FC 2880 4E75
|@ words 028C16 4A6C 00FA 6600 012A 203C 0002 8E60 223C 0002 8C32 2941 00FC 2880 4E75
|@ words 028C32 4A6C 00FA 6600 010E 203C 0002 906E 223C 0002 8C4E 2941 00FC 2880 4E75
|@ words 028C4E 4A6C 00FA 6600 00F2 203C 0002 9458 223C 0002 8C6A 2941 00FC 2880 4E75
|@ words 028C6A 4A6C 00FA 6600 00D6 203C 0002 9510 223C 0002 8C86 2941 00FC 2880 4E75
|@ words 028C86 4A6C 00FA 6700 0042 6100 28D6 397C 0078 0016 28BC 0002 8C9E
|@ words 028C9E 536C 0016 6504 4E75 4E71 4EB9 0000 E164 303C 9000 323C 9FFF 4EB9 0000 1362
|@ words 028CBC 303C 0002 41FA 0084 4E71 4EB9 0000 12FC 4E75 28BC 0002 8CD6 4E75
|@ words 028CD6 4A6C 00FA 6600 006A 203C 0002 A240 223C 0002 8CF2 2941 00FC 2880 4E75
|@ words 028CF2 4A6C 00FA 6600 004E 203C 0002 A82E 223C 0002 8D0E 2941 00FC 2880 4E75
|@ words 028D0E 4A6C 00FA 6600 0032 203C 0002 AB0C 223C 0002 8D2A 2941 00FC 2880 4E75
|@ words 028D2A 4A6C 00FA 6600 0016 203C 0002 ADCA 223C 0002 8D46 2941 00FC 2880 4E75
|@ words 028D46 203C 0002 B0BE 223C 0002 8D5A 2941 00FC 2880 4E75
|@ words 028D5A 366C 000A D7FC 0010 0000 377C FFEA 0022 28BC 0000 1326 4E75
|@ inside 028C20 028C1E
|@ decode 028C20 "ORI.B #$60,D2"
|@ inside 028C8C 028C8A
|@ decode 028C8C "ORI.W #$6100,D2"
|@ decode 028C90 "MOVE.L (A6),(A4)+"
|@ decode 028C8E "BSR.W $02B566"
|@ inside 028CAC 028CA8
|@ decode 028CAC "ASL.W D0,D4"
|@ chosen 028C02 20 : each sub-sequence call as long loads of D0 and D1 and the stores of +252 and +0 from them
|@ chosen 028C16 8 : the skip test as TST.W and a word branch to the shared call of the last screen
|@ chosen 028C1E 2 : the load of the sub-sequence address as MOVE.L #,D0 (its operand is stated by the decode at $028C20)
|@ chosen 028C24 14 : as at $028C02
|@ chosen 028C32 84 : steps 3 to 5 in the forms of step 2
|@ chosen 028C86 4 : the skip test as TST.W
|@ chosen 028C92 22 : the countdown and handler as immediate stores, the decrement's borrow test as a branch over an RTS and a skipped NOP
|@ chosen 028CAE 30 : word loads and long calls, the continuation as a PC-relative LEA with the NOP of a forward reference
|@ chosen 028CCE 8 : the immediate store of the next handler and its return
|@ chosen 028CD6 156 : steps 7 to 11 in the forms of step 2, and the end with the parent pointer as MOVEA.W and ADDA.L and immediate stores

| Fighter voice cue: queues the sound of a fighter type, waits the passes that voice_cue_table
| ($01A5BE, a sound word and a wait word per type) gives for it, then sets round_phase $66,
| queues the closing sound ($1EEA after a round_winner_code of 3, else $1EE8) and ends.

        .section .at_01A564,"ax"
at_01A564:                                      | voice_cue_winner
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        bra.w   at_01A570
|@ words 01A564 302D D662 6000 0006
at_01A56C:                                      | voice_cue_player
        move.w  -0x299c(%a5),%d0                | player_fighter_type
|@ words 01A56C 302D D664
at_01A570:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | 4 bytes a type
        lea     0x1a5be-0x1a576(%pc),%a0        | voice_cue_table
        move.w  2(%a0,%d0.w),128(%a4)           | the wait
        move.w  0(%a0,%d0.w),%d0                | the sound
        jsr     0x75302.l                       | queue_sound_command
|@ words 01A570 D040 D040 41FA 0048 3970 0002 0080 3030 0000 4EB9 0007 5302
at_01A588:
        move.l  #0x1a58e,(%a4)                  | voice_cue_wait, run at once
|@ words 01A588 28BC 0001 A58E
at_01A58E:                                      | voice_cue_wait
        subq.w  #1,128(%a4)
        bcs.w   at_01A598
        rts
|@ words 01A58E 536C 0080 6500 0004 4E75
at_01A598:
        move.b  #0x66,-0x2985(%a5)              | round_phase
        move.w  #0x1ee8,%d0                     | closing sound
        cmpi.b  #3,-0x7fd4(%a5)                 | round_winner_code
        bne.w   at_01A5B0
        move.w  #0x1eea,%d0
|@ words 01A598 1B7C 0066 D67B 303C 1EE8 0C2D 0003 802C 6600 0006 303C 1EEA
at_01A5B0:
        jsr     0x75302.l                       | queue_sound_command
|@ words 01A5B0 4EB9 0007 5302
at_01A5B6:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ chosen 01A564 8 : the winner's type load through A5 with a BRA.W to the shared look-up (a long absolute load with a BRA.S fills the same 8 bytes)
|@ chosen 01A58E 34 : the countdown and the closing-sound choice: SUBQ with BCS.W over the RTS and a BNE.W over the other sound (SUBI with a short BCS, or SUBI with BCS.W and a short BNE, fill the same bytes up to the call)
|@ words 01A5B6 28BC 0000 1326 4E75

| queue_table_sound_by_d7: queues the word at A0 + D7.w unless it is zero. Changes D0.w.

        .section .at_071F16,"ax"
at_071F16:                                      | queue_table_sound_by_d7
        move.w  0(%a0,%d7.w),%d0
        .word   0x6604                          | bne.s at_071F20
at_071F1C:                                      | the RTS taken for a zero word
        rts
|@ words 071F16 3030 7000 6604 4E75
|@ decode 071F16 "MOVE.W $0(A0,D7.W),D0"
|@ decode 071F1A "BNE.S $071F20"
|@ chosen 071F1A 2 : the zero test as a short branch over the RTS at $071F1C

| $071F1E-$071F1F: not known, unplaced.

        .section .at_071F20,"ax"
at_071F20:
        jsr     0x75302.l                       | queue_sound_command
at_071F26:                                      | return point
        rts
|@ words 071F20 4EB9 0007 5302 4E75
|@ chosen 071F20 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have

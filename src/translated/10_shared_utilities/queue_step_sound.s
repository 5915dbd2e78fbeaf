| queue_step_sound: advances the object's byte +186 and, for a type other than 0, queues the word
| at (type - 1) x 8 + (+182 AND 1) x 4 + (old +186 AND 1) x 2 of the table at $07096E unless it
| is zero. Changes D0, D1, A0 and +186.

        .section .at_070928,"ax"
at_070928:                                      | queue_step_sound
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  182(%a4),%d0                    | move_step
        move.b  186(%a4),%d1                    | move_step_b
        addq.b  #1,186(%a4)
        lea     0x7096e-0x7093a(%pc),%a0        | the table at $07096E
        andi.b  #1,%d0
        andi.b  #1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d0
        add.w   %d0,%d0
        add.w   %d1,%d0
        move.w  16(%a4),%d1                     | type
        .word   0x6604                          | bne.s at_070956
        rts
|@ words 070928 7000 7200 102C 00B6 122C 00BA 522C 00BA 41FA 0034 0200 0001 0201 0001
|@ words 070944 D241 D040 D040 D041 322C 0010 6604 4E75
|@ decode 070938 "LEA $34(PC),A0"
|@ decode 070950 "BNE.S $070956"
|@ chosen 070938 4 : A0 := the table as a PC-relative LEA
|@ chosen 07093C 2 : ANDI.B rather than AND.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 070940 2 : ANDI.B rather than AND.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 070944 6 : the scalings as additions, like the other members of the family
|@ chosen 070950 4 : the zero test as a short branch over an RTS

| $070954-$070955: not known, unplaced.

        .section .at_070956,"ax"
at_070956:
        subq.w  #1,%d1                          | rows start at type 1
        lsl.w   #3,%d1
        add.w   %d1,%d0
        move.w  0(%a0,%d0.w),%d0
        .word   0x6604                          | bne.s at_070966
        rts
|@ words 070956 5341 E749 D041 3030 0000 6604 4E75
|@ decode 070960 "BNE.S $070966"
|@ chosen 070958 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 070960 4 : the zero test as a short branch over an RTS

| $070964-$070965: not known, unplaced.

        .section .at_070966,"ax"
at_070966:
        jsr     0x75302.l                       | queue_sound_command
at_07096C:                                      | return point
        rts
|@ words 070966 4EB9 0007 5302 4E75
|@ chosen 070966 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 07093E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 070942 1 ignored : the unused high byte of the byte immediate word

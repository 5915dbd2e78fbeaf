| queue_step_sound_e and queue_step_sound_f: advance the object's step byte (+182 for e, +186 for
| f; 255 wraps to 0) and, for a type other than 0, queue the word at (type - 1) x 4 + old step x 2
| of their table ($070D06 for e, $070D3A for f; two words a type, type 1 first) unless it is zero.
| Steps past 1 read the rows of the following types. Change D0, D1.w and A0 (left at the word).

        .section .at_070CC0,"ax"
at_070CC0:                                      | queue_step_sound_e
        lea     0x70d06-0x70cc2(%pc),%a0        | the table at $070D06
        moveq   #0,%d0
        move.b  182(%a4),%d0                    | move_step
        addq.b  #1,182(%a4)                     | the step advances; the index uses the old value
at_070CCE:                                      | queue_step_sound_f joins here
        add.w   %d0,%d0                         | a word a step
        move.w  16(%a4),%d1                     | type
        .word   0x6604                          | bne.s at_070CDA
        rts
|@ words 070CC0 41FA 0044 7000 102C 00B6 522C 00B6 D040 322C 0010 6604 4E75
|@ decode 070CC0 "LEA $44(PC),A0"
|@ decode 070CD4 "BNE.S $070CDA"
|@ chosen 070CCE 2 : the doubling as an addition of D0 to itself
|@ chosen 070CD4 4 : the zero test as a short branch over an RTS

| $070CD8-$070CD9: not known, unplaced.

        .section .at_070CDA,"ax"
at_070CDA:
        subq.w  #1,%d1                          | rows start at type 1
        add.w   %d1,%d1
        add.w   %d1,%d1                         | x 4: two words a type
        add.w   %d1,%d0
        adda.l  %d0,%a0
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070CEC
        rts
|@ words 070CDA 5341 D241 D241 D041 D1C0 3010 6604 4E75
|@ decode 070CDA "SUBQ.W #1,D1"
|@ decode 070CE2 "ADDA.L D0,A0"
|@ decode 070CE6 "BNE.S $070CEC"
|@ chosen 070CDC 4 : x 4 as two additions, like the other members of the family
|@ chosen 070CE6 4 : the zero test as a short branch over an RTS

| $070CEA-$070CEB: not known, unplaced.

        .section .at_070CEC,"ax"
at_070CEC:
        jsr     0x75302.l                       | queue_sound_command
at_070CF2:                                      | return point
        rts
at_070CF4:                                      | queue_step_sound_f
        lea     0x70d3a-0x70cf6(%pc),%a0        | the table at $070D3A
        moveq   #0,%d0
        move.b  186(%a4),%d0                    | move_step_b
        addq.b  #1,186(%a4)
        bra.w   at_070CCE
|@ words 070CEC 4EB9 0007 5302 4E75 41FA 0044 7000 102C 00BA 522C 00BA 6000 FFCA
|@ decode 070CF4 "LEA $44(PC),A0"
|@ decode 070D02 "BRA.W $070CCE"
|@ chosen 070CEC 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 070D02 4 : the branch back as a word branch, which ends where the table at $070D06 begins

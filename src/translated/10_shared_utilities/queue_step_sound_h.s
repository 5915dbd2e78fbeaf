| queue_step_sound_h: while the object's step byte +182 is below 3 (signed, so $80-$FF pass too),
| advances it and queues the pair of words at type x 16 + (old +182) x 4 of the table at $071DEA:
| the first word unless it is zero, and only then the second unless it is zero. Changes D0, D1,
| A0 and +182.

        .section .at_071DA4,"ax"
at_071DA4:                                      | queue_step_sound_h
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  182(%a4),%d1                    | move_step
        cmpi.b  #3,%d1
        .word   0x6D04                          | blt.s at_071DB6
        rts
|@ words 071DA4 7000 7200 122C 00B6 0C01 0003 6D04 4E75
|@ decode 071DB0 "BLT.S $071DB6"
|@ chosen 071DAC 2 : CMPI.B rather than CMP.B with an immediate source, of equal length and time
|@ chosen 071DB0 4 : the limit test as a short branch over an RTS, the family's form

| $071DB4-$071DB5: not known, unplaced.

        .section .at_071DB6,"ax"
at_071DB6:
        addq.b  #1,182(%a4)                     | the index uses the value read before
        move.w  16(%a4),%d0                     | type
        lsl.w   #4,%d0                          | rows of 16 bytes
        add.w   %d1,%d1
        add.w   %d1,%d1                         | x 4: a pair of words a step
        add.w   %d1,%d0
        lea     0x71dea-0x71dc8(%pc),%a0        | the table at $071DEA
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0                      | the pair's first word
        .word   0x6604                          | bne.s at_071DD4
        rts
|@ words 071DB6 522C 00B6 302C 0010 E948 D241 D241 D041 41FA 0022 D1C0 3018 6604 4E75
|@ decode 071DC6 "LEA $22(PC),A0"
|@ decode 071DCE "BNE.S $071DD4"
|@ chosen 071DBE 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 071DC6 4 : A0 := the table as a PC-relative LEA
|@ chosen 071DCC 2 : the first word read with postincrement, which steps A0 to the second
|@ chosen 071DCE 4 : the zero test as a short branch over an RTS

| $071DD2-$071DD3: not known, unplaced.

        .section .at_071DD4,"ax"
at_071DD4:
        jsr     0x75302.l                       | queue_sound_command
at_071DDA:                                      | return point: the pair's second word
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_071DE2
        rts
|@ words 071DD4 4EB9 0007 5302 3010 6604 4E75
|@ decode 071DDC "BNE.S $071DE2"
|@ chosen 071DD4 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 071DDC 4 : the zero test as a short branch over an RTS

| $071DE0-$071DE1: not known, unplaced.

        .section .at_071DE2,"ax"
at_071DE2:
        jsr     0x75302.l                       | queue_sound_command
at_071DE8:                                      | return point
        rts
|@ words 071DE2 4EB9 0007 5302 4E75
|@ chosen 071DE2 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 071DAE 1 ignored : the unused high byte of the byte immediate word

| queue_step_sound_g: while the object's step byte +182 is at most 2 (signed), advances it and
| queues the pair of words of that step from the table at $07068C (rows of 8 bytes a type): the
| first word unless it is zero, then the second unless it is zero. Changes D0, D1, A0 and +182.
| Step 2 of a type reads the first pair of the next type's row (for type 13, the first words of
| queue_step_sound_c).

        .section .at_070646,"ax"
at_070646:                                      | queue_step_sound_g
        moveq   #0,%d0
        moveq   #0,%d1
at_07064A:
        move.w  16(%a4),%d0                     | type
        lsl.w   #3,%d0                          | x 8: the type's row
at_070650:
        move.b  182(%a4),%d1                    | move_step
        cmpi.b  #2,%d1
        .word   0x6F04                          | ble.s at_07065E
        rts
|@ words 070646 7000 7200 302C 0010 E748 122C 00B6 0C01 0002 6F04 4E75
|@ decode 070654 "CMPI.B #$2,D1"
|@ decode 070658 "BLE.S $07065E"
|@ chosen 07064E 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 070654 2 : CMPI.B rather than CMP.B with an immediate source, of equal length and time
|@ chosen 070658 4 : the limit test as a short branch over an RTS

| $07065C-$07065D: not known, unplaced.

        .section .at_07065E,"ax"
at_07065E:
        addq.b  #1,182(%a4)                     | the step advances; the index uses the old value
        add.w   %d1,%d1
        add.w   %d1,%d1                         | x 4: a pair of words a step
        add.w   %d1,%d0
        lea     0x7068c-0x7066a(%pc),%a0        | the table at $07068C
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0                      | the pair's first word
        .word   0x6604                          | bne.s at_070676
        rts
|@ words 07065E 522C 00B6 D241 D241 D041 41FA 0022 D1C0 3018 6604 4E75
|@ decode 070668 "LEA $22(PC),A0"
|@ decode 070670 "BNE.S $070676"
|@ chosen 070662 4 : x 4 as two additions, like the other members of the family
|@ chosen 070668 6 : A0 := table + D0 as a PC-relative LEA and ADDA.L, as at $070720
|@ chosen 07066E 2 : the first word read with postincrement, which steps A0 to the second
|@ chosen 070670 4 : the zero test as a short branch over an RTS

| $070674-$070675: not known, unplaced.

        .section .at_070676,"ax"
at_070676:
        jsr     0x75302.l                       | queue_sound_command
at_07067C:                                      | return point: the pair's second word
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070684
        rts
|@ words 070676 4EB9 0007 5302 3010 6604 4E75
|@ decode 07067E "BNE.S $070684"
|@ chosen 070676 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 07067E 4 : the zero test as a short branch over an RTS

| $070682-$070683: not known, unplaced.

        .section .at_070684,"ax"
at_070684:
        jsr     0x75302.l                       | queue_sound_command
at_07068A:                                      | return point
        rts
|@ words 070684 4EB9 0007 5302 4E75
|@ chosen 070684 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 070656 1 ignored : the unused high byte of the byte immediate word

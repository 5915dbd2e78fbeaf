| queue_type_sound_c: queues the pair of words of the object's type (row type x 4 of the table at
| $070C88, type 0 first, the type not tested): the first word unless it is zero, then the second
| unless it is zero; a zero first word does not stop the second. Changes D0 and A0 (left at the
| second word).
|
| Where a zero first word still lets the second be read, the test is a short branch to the call
| over a short branch on to the second word; the word after that branch is skipped like the one
| after the RTS of the plain zero test, and is left unplaced.

        .section .at_070C5C,"ax"
at_070C5C:                                      | queue_type_sound_c
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | type
        lsl.w   #2,%d0                          | x 4: a pair of words a type
        lea     0x70c88-0x70c66(%pc),%a0        | the table at $070C88
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0                      | the pair's first word
        .word   0x6604                          | bne.s at_070C72
        .word   0x6008                          | bra.s at_070C78
|@ words 070C5C 7000 302C 0010 E548 41FA 0022 D1C0 3018 6604 6008
|@ decode 070C62 "LSL.W #2,D0"
|@ decode 070C64 "LEA $22(PC),A0"
|@ decode 070C6C "BNE.S $070C72"
|@ decode 070C6E "BRA.S $070C78"
|@ chosen 070C62 2 : x 4 as LSL.W, the one form short enough to meet the return point at $070C78
|@ chosen 070C64 6 : A0 := table + D0 as a PC-relative LEA and ADDA.L
|@ chosen 070C6A 2 : the first word read with postincrement, which steps A0 to the second
|@ chosen 070C6C 4 : the zero test as a short branch to the call over a short branch to the second word

| $070C70-$070C71: not known, unplaced.

        .section .at_070C72,"ax"
at_070C72:
        jsr     0x75302.l                       | queue_sound_command
at_070C78:                                      | return point, and the second word after a zero first
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070C80
        rts
|@ words 070C72 4EB9 0007 5302 3010 6604 4E75
|@ decode 070C7A "BNE.S $070C80"
|@ chosen 070C72 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 070C7A 4 : the zero test as a short branch over an RTS

| $070C7E-$070C7F: not known, unplaced.

        .section .at_070C80,"ax"
at_070C80:
        jsr     0x75302.l                       | queue_sound_command
at_070C86:                                      | return point
        rts
|@ words 070C80 4EB9 0007 5302 4E75
|@ chosen 070C80 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have

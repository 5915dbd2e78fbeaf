| queue_move_sound_table: for the group number of the object's type (a byte a type at $070D6E,
| 0 = no sound), advances the step byte +182 and queues the pair of words at (group - 1) x 48,
| + 24 unless the hit code is 59, + old step x 4 of the table at $070DD2: the first word unless
| it is zero, then the second unless it is zero; a zero first word does not stop the second.
| Changes D0, D1, D2.w (the type) and A0 (left at the second word).

        .section .at_070D7C,"ax"
at_070D7C:                                      | queue_move_sound_table
        move.w  16(%a4),%d2                     | type
        moveq   #0,%d1
        move.b  0x70d6e-0x70d84(%pc,%d2.w),%d1  | the type's group number at $070D6E
        .word   0x6604                          | bne.s at_070D8C
        rts
|@ words 070D7C 342C 0010 7200 123B 20EA 6604 4E75
|@ decode 070D82 "MOVE.B -$16(PC,D2.W),D1"
|@ decode 070D86 "BNE.S $070D8C"
|@ chosen 070D82 4 : the group byte read PC-relative with D2.w as index
|@ chosen 070D86 4 : the zero test as a short branch over an RTS

| $070D8A-$070D8B: not known, unplaced.

        .section .at_070D8C,"ax"
at_070D8C:
        subq.b  #1,%d1                          | groups start at 1
        lea     0x70dd2-0x70d90(%pc),%a0        | the table at $070DD2
        mulu.w  #48,%d1                         | 48 bytes a group
        cmpi.b  #59,180(%a4)                    | hit_code
        .word   0x6704                          | beq.s at_070DA2
        addi.w  #24,%d1                         | the half for every other hit code
at_070DA2:
        moveq   #0,%d0
        move.b  182(%a4),%d0                    | move_step
        addq.b  #1,182(%a4)                     | the step advances; the index uses the old value
        add.w   %d0,%d0
        add.w   %d0,%d0                         | x 4: a pair of words a step
        add.w   %d0,%d1
        adda.l  %d1,%a0
        move.w  (%a0)+,%d0                      | the pair's first word
        .word   0x6604                          | bne.s at_070DBC
        .word   0x6008                          | bra.s at_070DC2
|@ words 070D8C 5301 41FA 0042 C2FC 0030 0C2C 003B 00B4 6704 0641 0018
|@ words 070DA2 7000 102C 00B6 522C 00B6 D040 D040 D240 D1C1 3018 6604 6008
|@ decode 070D8E "LEA $42(PC),A0"
|@ decode 070D92 "MULU #$30,D1"
|@ decode 070D96 "CMPI.B #$3B,$B4(A4)"
|@ decode 070D9C "BEQ.S $070DA2"
|@ decode 070DB6 "BNE.S $070DBC"
|@ decode 070DB8 "BRA.S $070DC2"
|@ chosen 070D96 6 : the hit code compared where it lies in the object
|@ chosen 070D9E 4 : ADDI.W rather than ADD.W with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 070DAC 4 : x 4 as two additions, like the other members of the family
|@ chosen 070DB4 2 : the first word read with postincrement, which steps A0 to the second
|@ chosen 070DB6 4 : the zero test as a short branch to the call over a short branch to the second word

| $070DBA-$070DBB: not known, unplaced.

        .section .at_070DBC,"ax"
at_070DBC:
        jsr     0x75302.l                       | queue_sound_command
at_070DC2:                                      | return point, and the second word after a zero first
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_070DCA
        rts
|@ words 070DBC 4EB9 0007 5302 3010 6604 4E75
|@ decode 070DC4 "BNE.S $070DCA"
|@ chosen 070DBC 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 070DC4 4 : the zero test as a short branch over an RTS

| $070DC8-$070DC9: not known, unplaced.

        .section .at_070DCA,"ax"
at_070DCA:
        jsr     0x75302.l                       | queue_sound_command
at_070DD0:                                      | return point
        rts
|@ words 070DCA 4EB9 0007 5302 4E75
|@ chosen 070DCA 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have

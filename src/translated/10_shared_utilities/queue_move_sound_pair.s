| queue_move_sound_pair: advances the object's step byte +182 on every call and, for the hit codes
| 56-59 only, queues the pair of words at type x 24 + (hit code - 56) x 8 + (old +182 AND 1) x 4
| of the table at $07199C: the first word unless it is zero, then the second unless it is zero,
| whether or not the first was queued. Changes D0, D1 (the offset into the table), D2, A0 and
| +182. Other code enters inside two of its instructions: at $071946, the step read's
| displacement, and at $07197C, the table load's displacement.

        .section .at_07193E,"ax"
at_07193E:                                      | queue_move_sound_pair
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
at_071944:
        move.b  182(%a4),%d2                    | move_step
        andi.b  #1,%d2                          | its parity picks the pair
        addq.b  #1,182(%a4)                     | advances also when no sound follows
        add.w   %d2,%d2
        add.w   %d2,%d2                         | x 4: a pair of words
        move.w  16(%a4),%d1                     | type
        mulu.w  #24,%d1                         | rows of 24 bytes
        move.b  180(%a4),%d0                    | hit_code
        subi.b  #56,%d0
        .word   0x6C04                          | bge.s at_07196A: below 56, $80-$FF included, returns
at_071966:
        rts
|@ words 07193E 7000 7200 7400 142C 00B6 0202 0001 522C 00B6 D442 D442 322C 0010 C2FC 0018
|@ words 07195C 102C 00B4 0400 0038 6C04 4E75
|@ inside 071946 071944
|@ decode 071946 "ORI.L #$02020001,$2C(A6,D5.W)"
|@ decode 07194E "ORI.L #$D442D442,$2C(A6,D3.W)"
|@ decode 071956 "ORI.B #$FC,(A0)"
|@ decode 07195A "ORI.B #$2C,(A0)+"
|@ decode 07195E "ORI.L #$04000038,$4(A4,D6.L)"
|@ decode 071958 "MULU #$18,D1"
|@ decode 071964 "BGE.S $07196A"
|@ chosen 071948 2 : ANDI.B rather than AND.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 071960 2 : SUBI.B rather than SUB.B with an immediate source, of the same length (8 cycles against 10; no count is stated for it)

| $071968-$071969: not known, unplaced; the lower limit's branch skips them.

        .section .at_07196A,"ax"
at_07196A:
        cmpi.b  #4,%d0
        .word   0x6D04                          | blt.s at_071974
        rts
|@ words 07196A 0C00 0004 6D04 4E75
|@ decode 07196E "BLT.S $071974"
|@ chosen 07196A 2 : CMPI.B rather than CMP.B with an immediate source, of equal length and time
|@ chosen 07196E 4 : the upper limit as a short branch over an RTS, the family's form

| $071972-$071973: not known, unplaced.

        .section .at_071974,"ax"
at_071974:
        lsl.w   #3,%d0                          | x 8: the hit code's two pairs
        add.w   %d2,%d1
        add.w   %d0,%d1
at_07197A:
        lea     0x7199c-0x7197c(%pc),%a0        | the table at $07199C
        adda.l  %d1,%a0                         | the whole long
at_071980:
        move.w  (%a0)+,%d0                      | the pair's first word
        beq.w   at_07198C                       | zero: straight on to the second
        jsr     0x75302.l                       | queue_sound_command
at_07198C:                                      | return point: the pair's second word
        move.w  (%a0),%d0
        .word   0x6604                          | bne.s at_071994
        rts
|@ words 071974 E748 D242 D240 41FA 0020 D1C1 3018 6700 0008 4EB9 0007 5302 3010 6604 4E75
|@ inside 07197C 07197A
|@ decode 07197A "LEA $20(PC),A0"
|@ decode 07197C "ORI.B #$C1,-(A0)"
|@ decode 07197E "ADDA.L D1,A0"
|@ decode 07198E "BNE.S $071994"
|@ chosen 071974 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 071980 6 : the first word read with postincrement and the zero test as a word branch over the call, which fill the bytes up to the return point
|@ chosen 071986 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
|@ chosen 07198E 4 : the zero test as a short branch over an RTS

| $071992-$071993: not known, unplaced.

        .section .at_071994,"ax"
at_071994:
        jsr     0x75302.l                       | queue_sound_command
at_07199A:                                      | return point
        rts
|@ words 071994 4EB9 0007 5302 4E75
|@ chosen 071994 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 07194A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 071962 1 ignored : the unused high byte of the byte immediate word
|@ chosen 07196C 1 ignored : the unused high byte of the byte immediate word

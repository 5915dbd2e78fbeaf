| queue_step_sound_c: while the object's byte +186 is below 4 (signed, so $80-$FF pass too) and
| its type is not 0, advances +186 and queues the word at (type - 1) x 24 + (+182) x 4 + (+186)
| x 2 of the table at $070748, the old +186 in the index, unless the word is zero. Changes D0,
| D1, D2, A0 and +186.

        .section .at_0706FC,"ax"
at_0706FC:                                      | queue_step_sound_c
        moveq   #0,%d0
        moveq   #0,%d1
at_070700:
        moveq   #0,%d2
at_070702:
        move.b  186(%a4),%d2                    | move_step_b
at_070706:
        cmpi.b  #4,%d2
at_07070A:
        .word   0x6D04                          | blt.s at_070710
at_07070C:
        rts
|@ words 0706FC 7000 7200 7400 142C 00BA 0C02 0004 6D04 4E75
|@ inside 070708 070706
|@ decode 070708 "ORI.B #$4,D4"
|@ decode 07070A "BLT.S $070710"
|@ chosen 070706 2 : CMPI.B rather than CMP.B with an immediate source, of equal length and time

| $07070E-$07070F: not known, unplaced; the limit branch skips them.

        .section .at_070710,"ax"
at_070710:
        move.w  16(%a4),%d0                     | type
        .word   0x6604                          | bne.s at_07071A
        rts
|@ words 070710 302C 0010 6604 4E75
|@ decode 070714 "BNE.S $07071A"
|@ chosen 070714 4 : the zero test as a short branch over an RTS

| $070718-$070719: not known, unplaced.

        .section .at_07071A,"ax"
at_07071A:
        subq.w  #1,%d0                          | rows start at type 1
        mulu.w  #24,%d0
at_070720:
        lea     0x70748-0x70722(%pc),%a0        | the table at $070748
        adda.l  %d0,%a0
at_070726:
        move.b  182(%a4),%d1                    | move_step
        addq.b  #1,186(%a4)                     | D2 keeps the value read before
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d2,%d2
        add.w   %d2,%d1
        move.w  0(%a0,%d1.w),%d0
        .word   0x6604                          | bne.s at_070740
        rts
|@ words 07071A 5340 C0FC 0018 41FA 0026 D1C0 122C 00B6 522C 00BA D241 D241 D442 D242
|@ words 070736 3030 1000 6604 4E75
|@ decode 07071C "MULU #$18,D0"
|@ decode 070720 "LEA $26(PC),A0"
|@ decode 07073A "BNE.S $070740"
|@ chosen 070720 6 : A0 := table + D0 as a PC-relative LEA and ADDA.L, which fill $070720-$070725
|@ chosen 070732 2 : D2.w x 2 as an addition, like the doublings of D1 before it
|@ chosen 07073A 4 : the zero test as a short branch over an RTS

| $07073E-$07073F: not known, unplaced.

        .section .at_070740,"ax"
at_070740:
        jsr     0x75302.l                       | queue_sound_command
at_070746:                                      | return point
        rts
|@ words 070740 4EB9 0007 5302 4E75
|@ chosen 070740 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have

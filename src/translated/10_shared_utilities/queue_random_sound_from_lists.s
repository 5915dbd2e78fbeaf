| queue_reaction_sound_for_related: with A3 := the object at +148 of A4, the type's row of the
| table at $07180C (8 bytes a type, type 0 included) gives a byte table that numbers a list by
| the hit code, and a table of list addresses; list 0 is the default list at $071908. Runs on
| into queue_random_sound_from_lists with the list in A1.
|
| queue_random_sound_from_lists: from a counted list at A1 (byte n, byte m, n sound numbers), a
| random byte masked with m, less n when past the last number, picks a sound number; its
| command word from reaction_sound_codes ($06F938) is queued unless the number or the word is
| zero. From $0717FA with the default list at $071908. Change D0, D1, D2, the low byte of D3,
| A0 and A1 (left at the chosen number); the first also A3.

        .section .at_07178C,"ax"
at_07178C:                                      | queue_reaction_sound_for_related
        movea.l 148(%a4),%a3                    | player_1_object
        moveq   #0,%d0
        lea     0x7180c-0x71794(%pc),%a0        | the rows of the table at $07180C
        move.w  16(%a3),%d0                     | type
        lsl.w   #3,%d0
        adda.l  %d0,%a0                         | the type's row
        movea.l (%a0),%a1                       | its list numbers, a byte a hit code
        moveq   #0,%d0
        move.b  180(%a3),%d0                    | hit_code
        move.b  0(%a1,%d0.w),%d0                | the list number
        beq.w   at_0717FA                       | 0: the default list
        subq.b  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 4(%a0),%a1                      | its list addresses, a long a list
        adda.l  %d0,%a1
        movea.l (%a1),%a1                       | the list
at_0717BC:                                      | queue_random_sound_from_lists
        moveq   #0,%d1
        moveq   #0,%d2
        move.b  (%a1)+,%d1                      | n, the number of entries
        move.b  %d1,%d3
        subq.b  #1,%d3                          | the last entry's number
        move.b  (%a1)+,%d2                      | m, the mask
        jsr     0x72e80.l                       | random_byte
at_0717CE:                                      | return point
        and.w   %d2,%d0
        cmp.b   %d3,%d0
        ble.s   at_0717D6
        sub.b   %d1,%d0                         | past the last entry: back by n
at_0717D6:
        adda.l  %d0,%a1                         | the chosen entry
        move.b  (%a1),%d2                       | the sound number
        .word   0x6604                          | bne.s at_0717E0
        rts
|@ words 07178C 266C 0094 7000 41FA 0078 302B 0010 E748 D1C0 2250 7000 102B 00B4 1031 0000
|@ words 0717AA 6700 004E 5300 D040 D040 2268 0004 D3C0 2251
|@ words 0717BC 7200 7400 1219 1601 5303 1419 4EB9 0007 2E80 C042 B003 6F02 9001 D3C0 1411
|@ words 0717DA 6604 4E75
|@ decode 071792 "LEA $78(PC),A0"
|@ decode 0717A6 "MOVE.B $0(A1,D0.W),D0"
|@ decode 0717AA "BEQ.W $0717FA"
|@ decode 0717DA "BNE.S $0717E0"
|@ chosen 07178C 48 : no words are known: MOVEQ for the clears, a PC-relative LEA for the table, LSL.W for x 8, ADDA.L for the whole-long additions, a word branch to the default list, additions for x 4, MOVEA.L for the long reads
|@ chosen 0717BC 34 : no words are known: MOVEQ for the clears, n and m read with postincrement, n - 1 formed in D3 by a copy and SUBQ.B, the call as JSR absolute long, the fold skipped by a short branch, ADDA.L, the zero test as a short branch over an RTS

| $0717DE-$0717DF: not known, unplaced.

        .section .at_0717E0,"ax"
at_0717E0:
        add.w   %d2,%d2
        lea     0x6f938.l,%a0                   | reaction_sound_codes
        move.w  0(%a0,%d2.w),%d0
        .word   0x6604                          | bne.s at_0717F2
        rts
|@ words 0717E0 D442 41F9 0006 F938 3030 2000 6604 4E75
|@ decode 0717EC "BNE.S $0717F2"
|@ chosen 0717E0 16 : LEA absolute long for reaction_sound_codes, the word read indexed by D2.w, the zero test as a short branch over an RTS

| $0717F0-$0717F1: not known, unplaced.

        .section .at_0717F2,"ax"
at_0717F2:
        jsr     0x75302.l                       | queue_sound_command
at_0717F8:                                      | return point
        rts
at_0717FA:                                      | with the default list
        lea     0x71908-0x717fc(%pc),%a1        | the default list at $071908
        .word   0x60BC                          | bra.s at_0717BC
|@ words 0717F2 4EB9 0007 5302 4E75 43FA 010C 60BC
|@ decode 0717FA "LEA $10C(PC),A1"
|@ decode 0717FE "BRA.S $0717BC"
|@ chosen 0717F2 6 : the call as JSR absolute long, the family's form
|@ chosen 0717FA 6 : the default list as a PC-relative LEA, the branch back as a short branch

| $071800-$07180B and the tables from $07180C: not known, unplaced.

| test_object_boxes: tries every pair of box records of the current object (A4) and a second
| object (A3), A4's records outside (A2), A3's inside (A1). Each pair goes to the handler that
| the code byte of A4's record selects from box_pair_table ($00F064). The first pair whose
| handler answers 0 in D0.w ends the search with D0 = 0; otherwise D0 = -1.

        .section .at_00EFFE,"ax"
at_00EFFE:                                      | test_object_boxes
        move.b  92(%a4),%d7                     | box_count_bits of A4
        andi.w  #0x00e0,%d7                     | bits 7-5: the number of records
        beq.w   at_00F04C                       | no boxes
at_00F00A:
        rol.b   #3,%d7                          | the count into bits 2-0
        subq.w  #1,%d7
at_00F00E:
        bcs.w   at_00F04C
at_00F012:
        move.b  92(%a3),%d6                     | the same for A3
        andi.w  #0x00e0,%d6
at_00F01A:
        beq.w   at_00F04C
        rol.b   #3,%d6
        subq.w  #1,%d6
        bcs.w   at_00F04C
at_00F026:
        move.w  %d6,6(%a5)                      | other_box_count
        movea.l 122(%a4),%a2                    | A4's first record
at_00F02E:                                      | outer loop head: one record of A4
        movea.l 122(%a3),%a1                    | A3's first record
        move.w  6(%a5),%d6                      | other_box_count
at_00F036:                                      | inner loop head: one pair
        bsr.w   at_00F054                       | dispatch_box_pair
at_00F03A:
        tst.w   %d0
        beq.w   at_00F050                       | the pair meets
at_00F040:
        addq.l  #5,%a1                          | A3's next record
        dbf     %d6,at_00F036
        addq.l  #5,%a2                          | A4's next record
        dbf     %d7,at_00F02E
at_00F04C:
        moveq   #-1,%d0                         | no pair meets
        rts
at_00F050:
        moveq   #0,%d0
        rts
|@ words 00EFFE 1E2C 005C 0247 00E0 6700 0044
|@ words 00F00A E71F 5347 6500 003C
|@ words 00F012 1C2B 005C 0246 00E0 6700 0030 E71E 5346 6500 0028
|@ words 00F026 3B46 0006 246C 007A
|@ words 00F02E 226B 007A 3C2D 0006 6100 001C
|@ words 00F03A 4A40 6700 0012 5A89 51CE FFF2 5A8A 51CF FFE4
|@ words 00F04C 70FF 4E75 7000 4E75
|@ chosen 00F040 2 : ADDQ.L rather than ADDQ.W to A1; both add to all 32 bits in 8 cycles
|@ chosen 00F046 2 : ADDQ.L rather than ADDQ.W to A2, for the same reason
|@ cycles 00EFFE 12
|@ cycles 00F002 8
|@ cycles 00F006 10 t
|@ cycles 00F006 12 n
|@ cycles 00F00A 12
|@ cycles 00F00C 4
|@ cycles 00F00E 10 t
|@ cycles 00F00E 12 n
|@ cycles 00F012 12
|@ cycles 00F016 8
|@ cycles 00F01E 12
|@ cycles 00F020 4
|@ cycles 00F026 12
|@ cycles 00F02A 16
|@ cycles 00F02E 16
|@ cycles 00F032 12
|@ cycles 00F036 18
|@ cycles 00F03A 4
|@ cycles 00F03C 10 t
|@ cycles 00F03C 12 n
|@ cycles 00F040 8
|@ cycles 00F042 10 t
|@ cycles 00F042 14 x
|@ cycles 00F046 8
|@ cycles 00F048 10 t
|@ cycles 00F048 14 x
|@ cycles 00F04C 4
|@ cycles 00F04E 16
|@ cycles 00F050 4
|@ path 00EFFE t to exit = 50 5                 | A4 has no boxes
|@ path 00EFFE n n t to exit = 110 11         | A3 has no boxes
|@ path 00EFFE n n n n to exit = 194 17       | to the first pair's call
|@ path 00F03A t to exit = 34 4                 | the pair meets
|@ path 00F03A n t to 00F036 = 34 4             | the next record of A3
|@ path 00F03A n x t to 00F02E = 56 6           | the next record of A4
|@ path 00F03A n x x to exit = 80 8             | no pair meets
| Entered inside the call of the inner loop, the displacement word and TST.W run as ORI.B.
|@ inside 00F038 00F036
|@ decode 00F038 "ORI.B #$40,(A4)+"
|@ cycles 00F038 16

| dispatch_box_pair: calls the handler of the code byte of A4's record (A2).
at_00F054:                                      | dispatch_box_pair
        moveq   #0,%d0
        move.b  (%a2),%d0                       | code byte
at_00F058:
        add.w   %d0,%d0
        add.w   %d0,%d0                         | code x 4
at_00F05C:
        movea.l 6(%pc,%d0.w),%a0                | box_pair_table
at_00F060:
        jsr     (%a0)
at_00F062:
        rts
|@ words 00F054 7000 1012 D040 D040 207B 0006 4E90 4E75
|@ cycles 00F054 4
|@ cycles 00F056 8
|@ cycles 00F058 4
|@ cycles 00F05A 4
|@ cycles 00F05C 18
|@ cycles 00F060 16
|@ cycles 00F062 16
|@ path 00F054 to exit = 54 6
| Entered on the MOVEA's extension word, the words run as ORI.B and reach the RTS.
|@ inside 00F05E 00F05C
|@ decode 00F05E "ORI.B #$90,D6"
|@ cycles 00F05E 8
|@ path 00F05E to exit = 24 2

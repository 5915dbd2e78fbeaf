| dispatch_by_other_code_1 to _5: each picks a handler from its own table of 21 longs by the code
| byte of A3's record (codes 7-27, signed) and calls it; codes below 7 fail with D0 = -1.

        .section .at_00F21C,"ax"
at_00F21C:                                      | dispatch_by_other_code_1
        moveq   #0,%d2
at_00F21E:
        move.b  (%a1),%d2                       | code of A3's record
at_00F220:
        subq.b  #7,%d2
at_00F222:
        blt.w   at_00F232                       | codes below 7
at_00F226:
        add.w   %d2,%d2
at_00F228:
        add.w   %d2,%d2                         | (code - 7) x 4
at_00F22A:
        movea.l 0xa(%pc,%d2.w),%a0             | other_code_table $00F236
        jsr     (%a0)
at_00F230:                                      | return point
        rts
at_00F232:                                      | failure exit
        moveq   #-1,%d0
        rts
|@ cycles 00F21C 4
|@ cycles 00F21E 8
|@ cycles 00F220 4
|@ cycles 00F222 10 t
|@ cycles 00F222 12 n
|@ cycles 00F226 4
|@ cycles 00F228 4
|@ cycles 00F22A 18
|@ cycles 00F22E 16
|@ path 00F21C t to exit = 46 6
|@ path 00F21C n to exit = 70 8
|@ path 00F230 to exit = 16 1

        .section .at_00F28A,"ax"
at_00F28A:                                      | dispatch_by_other_code_2
        moveq   #0,%d1
at_00F28C:
        move.b  (%a1),%d1                       | code of A3's record
at_00F28E:
        subq.b  #7,%d1
at_00F290:
        blt.w   at_00F2A4                       | codes below 7
at_00F294:
        add.w   %d1,%d1
at_00F296:
        add.w   %d1,%d1                         | (code - 7) x 4
at_00F298:
        movea.l 0xe(%pc,%d1.w),%a0             | other_code_table $00F2A8
        jsr     (%a0)
at_00F29E:                                      | return point
        bne.w   at_00F2A2
at_00F2A2:
        rts
at_00F2A4:                                      | failure exit
        moveq   #-1,%d0
        rts
|@ cycles 00F28A 4
|@ cycles 00F28C 8
|@ cycles 00F28E 4
|@ cycles 00F290 10 t
|@ cycles 00F290 12 n
|@ cycles 00F294 4
|@ cycles 00F296 4
|@ cycles 00F298 18
|@ cycles 00F29C 16
|@ path 00F28A t to exit = 46 6
|@ path 00F28A n to exit = 70 8
|@ chosen 00F2A0 2 : the BNE.W goes to the RTS right after it; any return is the same
|@ path 00F29E t to exit = 26 2
|@ path 00F29E n to exit = 28 2

        .section .at_00F2FC,"ax"
at_00F2FC:                                      | dispatch_by_other_code_3
        moveq   #0,%d1
at_00F2FE:
        move.b  (%a1),%d1                       | code of A3's record
at_00F300:
        subq.b  #7,%d1
at_00F302:
        blt.w   at_00F316                       | codes below 7
at_00F306:
        add.w   %d1,%d1
at_00F308:
        add.w   %d1,%d1                         | (code - 7) x 4
at_00F30A:
        movea.l 0xe(%pc,%d1.w),%a0             | other_code_table $00F31A
        jsr     (%a0)
at_00F310:                                      | return point
        bne.w   at_00F314
at_00F314:
        rts
at_00F316:                                      | failure exit
        moveq   #-1,%d0
        rts
|@ cycles 00F2FC 4
|@ cycles 00F2FE 8
|@ cycles 00F300 4
|@ cycles 00F302 10 t
|@ cycles 00F302 12 n
|@ cycles 00F306 4
|@ cycles 00F308 4
|@ cycles 00F30A 18
|@ cycles 00F30E 16
|@ path 00F2FC t to exit = 46 6
|@ path 00F2FC n to exit = 70 8
|@ chosen 00F312 2 : the BNE.W goes to the RTS right after it; any return is the same
|@ path 00F310 t to exit = 26 2
|@ path 00F310 n to exit = 28 2
| Entered on the BLT.W's displacement, its words run as ORI.B to (A2) and the second ADD.W follows.
|@ inside 00F304 00F302
|@ decode 00F304 "ORI.B #$41,(A2)"
|@ cycles 00F304 16
|@ path 00F304 to exit = 54 4

        .section .at_00F36E,"ax"
at_00F36E:                                      | dispatch_by_other_code_4
        moveq   #0,%d1
at_00F370:
        move.b  (%a1),%d1                       | code of A3's record
at_00F372:
        subq.b  #7,%d1
at_00F374:
        blt.w   at_00F388                       | codes below 7
at_00F378:
        add.w   %d1,%d1
at_00F37A:
        add.w   %d1,%d1                         | (code - 7) x 4
at_00F37C:
        movea.l 0xe(%pc,%d1.w),%a0             | other_code_table $00F38C
        jsr     (%a0)
at_00F382:                                      | return point
        bne.w   at_00F386
at_00F386:
        rts
at_00F388:                                      | failure exit
        moveq   #-1,%d0
        rts
|@ cycles 00F36E 4
|@ cycles 00F370 8
|@ cycles 00F372 4
|@ cycles 00F374 10 t
|@ cycles 00F374 12 n
|@ cycles 00F378 4
|@ cycles 00F37A 4
|@ cycles 00F37C 18
|@ cycles 00F380 16
|@ path 00F36E t to exit = 46 6
|@ path 00F36E n to exit = 70 8
|@ chosen 00F384 2 : the BNE.W goes to the RTS right after it; any return is the same
|@ path 00F382 t to exit = 26 2
|@ path 00F382 n to exit = 28 2
|@ inside 00F376 00F374
|@ decode 00F376 "ORI.B #$41,(A2)"
|@ cycles 00F376 16
|@ path 00F376 to exit = 54 4

        .section .at_00F3E0,"ax"
at_00F3E0:                                      | dispatch_by_other_code_5
        moveq   #0,%d1
at_00F3E2:
        move.b  (%a1),%d1                       | code of A3's record
at_00F3E4:
        subq.b  #7,%d1
at_00F3E6:
        blt.w   at_00F388                       | codes below 7
at_00F3EA:
        add.w   %d1,%d1
at_00F3EC:
        add.w   %d1,%d1                         | (code - 7) x 4
at_00F3EE:
        movea.l 0xe(%pc,%d1.w),%a0             | other_code_table $00F3FE
        jsr     (%a0)
at_00F3F4:                                      | return point
        bne.w   at_00F3F8
at_00F3F8:
        rts
|@ cycles 00F3E0 4
|@ cycles 00F3E2 8
|@ cycles 00F3E4 4
|@ cycles 00F3E6 10 t
|@ cycles 00F3E6 12 n
|@ cycles 00F3EA 4
|@ cycles 00F3EC 4
|@ cycles 00F3EE 18
|@ cycles 00F3F2 16
|@ path 00F3E0 t to exit = 46 6
|@ path 00F3E0 n to exit = 70 8
|@ chosen 00F3F6 2 : the BNE.W goes to the RTS right after it; any return is the same
|@ path 00F3F4 t to exit = 26 2
|@ path 00F3F4 n to exit = 28 2

|@ words 00F21C 7400 1411 5F02 6D00 000E D442 D442 207B 200A 4E90 4E75 70FF 4E75
|@ words 00F28A 7200 1211 5F01 6D00 0012 D241 D241 207B 100E 4E90 6600 0002 4E75 70FF 4E75
|@ words 00F2FC 7200 1211 5F01 6D00 0012 D241 D241 207B 100E 4E90 6600 0002 4E75 70FF 4E75
|@ words 00F36E 7200 1211 5F01 6D00 0012 D241 D241 207B 100E 4E90 6600 0002 4E75 70FF 4E75
|@ words 00F3E0 7200 1211 5F01 6D00 FFA0 D241 D241 207B 100E 4E90 6600 0002 4E75

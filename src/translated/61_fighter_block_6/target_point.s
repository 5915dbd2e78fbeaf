| The target point beside the object at +148: its position word plus the offset of the word table
| at $04E9E0 by bits 0-1 of +182, negated while +88 is non-zero ($04E9BE). The turn toward it
| ($04E964: compared unsigned with the own position, the faces of $04E106 and $04E11A) and the
| nearness test ($04E97C: with the object on the ground, D0 := 0 when the own position is within
| 8 of the point, +132 choosing which end counts; the other side from $04E1EA).
| Task block: pos_x +32, facing +88, +132, +148, +182; the +148 object's +32 and +40.

        .section .at_04E964,"ax"
at_04E964:                                      | the turn toward the target point
        movea.l 148(%a4),%a3
        bsr.w   at_04E9BE
at_04E96C:
        cmp.w   32(%a4),%d1
        .word   0x6200, (0x4e106-0x4e972)&0xffff | bhi.w: it lies higher
        .word   0x6500, (0x4e11a-0x4e976)&0xffff | bcs.w: it lies lower
        rts
|@ cycles 04E964 16
|@ path 04E968 to exit = 18 1
|@ decode 04E96C "CMP.W $20(A4),D1"
|@ cycles 04E96C 12
|@ decode 04E970 "BHI.W $04E106"
|@ cycles 04E970 10 t
|@ decode 04E974 "BCS.W $04E11A"
|@ path 04E970 n t to 04E11A = 22 2
|@ path 04E970 n n to exit = 40 3

        .section .at_04E97C,"ax"
at_04E97C:                                      | the nearness test
        movea.l 148(%a4),%a3
        tst.l   40(%a3)
        .word   0x6f04                          | ble.s $04E98A
        rts                                     | the object is in the air
        .section .at_04E98A,"ax"
at_04E98A:
        bsr.w   at_04E9BE
at_04E98E:
        move.w  32(%a4),%d2
        cmpi.b  #0,132(%a4)
        .word   0x6600, (0x4e1ea-0x4e99a)&0xffff | bne.w: from the other side
        subi.w  #8,%d1
        cmp.w   %d2,%d1
        .word   0x6f04                          | ble.s $04E9A8
        rts
        .section .at_04E9A8,"ax"
at_04E9A8:
        .word   0x6604                          | bne.s $04E9AE
        rts
        .section .at_04E9AE,"ax"
at_04E9AE:
        addi.w  #0x0010,%d1
        cmp.w   %d2,%d1
        .word   0x6c04                          | bge.s $04E9BA
        rts
        .section .at_04E9BA,"ax"
at_04E9BA:
        moveq   #0,%d0
        rts
|@ cycles 04E97C 16
|@ decode 04E980 "TST.L $28(A3)"
|@ cycles 04E980 16
|@ path 04E984 n to exit = 24 2
|@ path 04E984 t to exit = 28 2
|@ decode 04E98E "MOVE.W $20(A4),D2"
|@ cycles 04E98E 12
|@ decode 04E992 "CMPI.B #$00,$84(A4)"
|@ cycles 04E992 16
|@ decode 04E998 "BNE.W $04E1EA"
|@ cycles 04E998 10 t
|@ decode 04E99C "SUBI.W #$0008,D1"
|@ path 04E998 n to 04E9A2 = 24 3
|@ path 04E9A2 n to exit = 24 2
|@ path 04E9A2 t n to exit = 34 3
|@ path 04E9A2 t t to 04E9AE = 20 2
|@ decode 04E9AE "ADDI.W #$0010,D1"
|@ path 04E9AE to 04E9B4 = 12 2
|@ path 04E9B4 t to exit = 30 3
|@ path 04E9B4 n to exit = 24 2
|@ decode 04E984 "BLE.S $04E98A"
|@ decode 04E9A2 "BLE.S $04E9A8"
|@ decode 04E9A8 "BNE.S $04E9AE"
|@ decode 04E9B4 "BGE.S $04E9BA"
|@ chosen 04E9A3 1 : where the equal test and the far compare lie in the room before $04E9BE (three words no code gives)
|@ chosen 04E9A8 4 : the same
|@ chosen 04E9AE 10 : the same
|@ chosen 04E9BA 4 : the same

        .section .at_04E9BE,"ax"
at_04E9BE:                                      | the target point into D1, the offset in D0
        moveq   #0,%d0
        move.b  182(%a4),%d0
        andi.w  #3,%d0
        add.w   %d0,%d0
        move.w  (0x4e9e0-0x4e9cc,%pc,%d0.w),%d0 | the offsets
        tst.b   88(%a4)
        beq.w   at_04E9D8
        neg.w   %d0
at_04E9D8:
        move.w  32(%a3),%d1
        add.w   %d0,%d1
        rts
|@ cycles 04E9BE 4
|@ cycles 04E9C0 12
|@ decode 04E9C4 "ANDI.W #$0003,D0"
|@ cycles 04E9C4 8
|@ cycles 04E9C8 4
|@ decode 04E9CA "MOVE.W $14(PC,D0.W),D0"
|@ cycles 04E9CA 14
|@ cycles 04E9CE 12
|@ cycles 04E9D2 10 t
|@ path 04E9D2 n to 04E9D8 = 16 2
|@ decode 04E9D8 "MOVE.W $20(A3),D1"
|@ path 04E9D8 to exit = 32 3

|@ chosen 04E994 1 ignored : the unused high byte of the byte immediate word

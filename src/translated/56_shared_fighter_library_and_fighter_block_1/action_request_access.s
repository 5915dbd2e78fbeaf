| The action request (+161): its reader, which takes 32-127 for no request, and its dispatch
| through the fighter type's request table after the per-player pending flag moves to the
| taken flag; and the per-type byte look-up shared with the request checks.

        .section .at_0448A8,"ax"
at_0448A8:                                      | get_action_request: D1 := the request
        moveq   #0,%d1
        move.b  0xa1(%a4),%d1                   | action_request
        beq.w   9f
        cmpi.b  #32,%d1
        blt.w   9f                              | 1-31, and 128-255 as negative bytes
        moveq   #0,%d1
9:      rts
|@ chosen 0448A8 22 : MOVEQ, the request load, CMPI.B #32, the word branches to the RTS

        .section .at_0448C2,"ax"
at_0448C2:                                      | dispatch_action_request
        bsr.w   at_04492A
at_0448C6:
        lea     0x448f2.l,%a0                   | the types' request tables
        moveq   #0,%d0
        move.w  0x10(%a4),%d0                   | type
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        moveq   #0,%d1
        move.b  0xa1(%a4),%d1
        beq.w   9f
        subq.b  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        adda.l  %d1,%a0
        movea.l (%a0),%a0
        jmp     (%a0)                           | the request's routine returns to our caller
9:      rts
|@ chosen 0448C6 44 : the table loads through A0, the request load with BEQ.W to the RTS, JMP (A0)

        .section .at_044918,"ax"
        .word   0x2912                          | low word of type 9's request table address
|@ decode 044918 "MOVE.L (A2),-(A4)"

        .section .at_04492A,"ax"
at_04492A:                                      | move a pending dispatch flag to the taken flag
        lea     0x108a9d.l,%a0                  | dispatch_pending_flag
        moveq   #0,%d0
        moveq   #0,%d7
        move.b  0x88(%a4),%d0                   | player_index
        move.b  0(%a0,%d0.w),%d7
        beq.s   9f
        clr.b   0(%a0,%d0.w)
        lea     0x108a9f.l,%a0                  | dispatch_taken_flag
        move.b  #1,0(%a0,%d0.w)
9:      rts
|@ chosen 04492A 38 : the flag loads and stores through A0 with LEA.L, BEQ.S to the RTS

        .section .at_044F3A,"ax"
at_044F3A:                                      | lookup_type_byte: D0.b := byte D0.w of the type's table
        moveq   #0,%d1
        move.w  0x10(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x44f52-0x44f46(%pc),%a0        | the types' byte tables
        adda.l  %d1,%a0
        movea.l (%a0),%a0
        move.b  0(%a0,%d0.w),%d0
        rts
|@ chosen 044F3A 24 : the type index, the table loads through A0, the indexed byte load, RTS

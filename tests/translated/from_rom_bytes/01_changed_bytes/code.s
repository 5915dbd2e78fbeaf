| The reconstruction's bytes of the routines in routines.txt.
        .section .at_001000,"ax"
        moveq   #1,%d0
        add.w   %d1,%d0
        rts

        .section .at_001100,"ax"
        tst.w   %d0
        beq.s   1f
        addq.w  #1,%d0
1:      rts

        .section .at_001200,"ax"
0:      subq.w  #1,%d0
        bne.s   0b
        rts

        .section .at_001300,"ax"
        addq.w  #1,%d0
        nop
        addq.w  #2,%d0
        rts

        .section .at_001400,"ax"
        addq.w  #3,%d0
        rts

        .section .at_001500,"ax"
        addi.w  #1,%d0
        rts

        .section .at_001580,"ax"
        addi.w  #1,%d0
        rts

        .section .at_001600,"ax"
        moveq   #5,%d2
        moveq   #6,%d3
        rts

        .section .at_001700,"ax"
        addq.w  #1,%d0
        bra.w   1f
1:      rts

        .section .at_0FFFF8,"ax"
        nop
        nop
        nop
        rts

        .section .at_001900,"ax"
        jsr     0x1400.w
        rts

        .section .at_001B00,"ax"
        addq.w  #1,%d0
        nop
        addq.w  #2,%d0
        rts

        .section .at_001C00,"ax"
        moveq   #0,%d1
        nop
        addi.w  #1,%d0
        rts

| Branches inside a routine, a DBcc loop and a budget-tested loop, and every way out of a routine.
        .section .at_00A000,"ax"
        tst.w   %d1
        bhi.s   1f
        addq.w  #1,%d0
1:      bls.w   2f
        addq.w  #1,%d0
2:      bcc.s   3f
        addq.w  #1,%d0
3:      bcs.s   4f
        addq.w  #1,%d0
4:      bne.s   5f
        addq.w  #1,%d0
5:      beq.w   6f
        addq.w  #1,%d0
6:      bvc.s   7f
        addq.w  #1,%d0
7:      bvs.s   8f
        addq.w  #1,%d0
8:      bpl.s   9f
        addq.w  #1,%d0
9:      bmi.w   10f
        addq.w  #1,%d0
10:     bge.s   11f
        addq.w  #1,%d0
11:     blt.s   12f
        addq.w  #1,%d0
12:     bgt.s   13f
        addq.w  #1,%d0
13:     ble.w   14f
        addq.w  #1,%d0
14:     bra.s   15f
        addq.w  #1,%d0
15:     bra.w   16f
        addq.w  #1,%d0
16:     jmp     17f.l
        addq.w  #1,%d0
17:     rts

        .section .at_00A400,"ax"        | a DBcc loop; its head is an entry
        andi.w  #0x1f,%d1
at_00A404:
        addq.l  #1,%d0
        cmp.w   %d2,%d0
        dbeq    %d1,at_00A404
        rts

        .section .at_00A480,"ax"        | a loop closed by Bcc, over memory
at_00A480:
        move.b  (%a1)+,%d0
        subq.w  #1,%d1
        bne.s   at_00A480
        rts

        .section .at_00A500,"ax"        | DBF with every counter
at_00A500:
        dbf     %d1,at_00A500
        rts

        .section .at_00A580,"ax"
        lsl.l   %d1,%d0
        jmp     (%a1)

        .section .at_00A600,"ax"
        jsr     (%a1)
        .section .at_00A680,"ax"
        jsr     4(%a2)
        .section .at_00A700,"ax"
        jsr     -6(%a2,%d2.w)
        .section .at_00A780,"ax"
        jsr     0x1234.w
        .section .at_00A800,"ax"
        jsr     0x123456.l
        .section .at_00A880,"ax"
        jsr     4(%pc)
        .section .at_00A900,"ax"
        bsr.w   0xA000
        .section .at_00A980,"ax"
        bsr.s   1f
        nop
1:      rts
        .section .at_00AA00,"ax"
        jmp     4(%a1)
        .section .at_00AA80,"ax"
        jmp     6(%pc,%d3.w)
        .section .at_00AB00,"ax"
        rtr
        .section .at_00AB80,"ax"
        rte
        .section .at_00AC00,"ax"
        trap    #15
        .section .at_00AC80,"ax"
        trapv
        rts
        .section .at_00AD00,"ax"
        chk.w   %d1,%d0
        rts
        .section .at_00AD80,"ax"
        chk.w   (%a1),%d2
        rts
        .section .at_00AE00,"ax"
        divu.w  %d1,%d0
        rts
        .section .at_00AE80,"ax"
        divs.w  %d1,%d0
        rts
        .section .at_00AF00,"ax"
        divu.w  (%a1),%d2
        divs.w  #0xffff,%d3
        rts
        .section .at_00AF80,"ax"
        illegal
        .section .at_00B000,"ax"
        .word   0xa123
        .section .at_00B080,"ax"
        .word   0xf123
        .section .at_00B100,"ax"
        move.w  %d1,%sr
        .section .at_00B180,"ax"
        ori.w   #0x0700,%sr
        .section .at_00B200,"ax"
        andi.w  #0xdfff,%sr
        .section .at_00B280,"ax"
        eori.w  #0x2000,%sr
        .section .at_00B300,"ax"
        move.l  %a1,%usp
        move.l  %usp,%a2
        rts
        .section .at_00B380,"ax"
        divs.w  4(%a1),%d4
        rts
        .section .at_00B400,"ax"        | runs into STOP, which the interpreter runs
        addq.w  #1,%d0
        stop    #0x2000

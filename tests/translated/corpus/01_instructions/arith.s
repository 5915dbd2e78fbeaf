| Two-operand arithmetic and logic: <ea>,Dn, Dn,<ea>, the A, I and Q forms, the X forms and CMPM.
        .include "modes.inc"

        .section .at_003000,"ax"
        data_sources add.b, %d0
        all_sources add.w, %d0
        all_sources add.l, %d4
        data_sources sub.b, %d5
        all_sources sub.w, %d5
        all_sources sub.l, %d6
        data_sources cmp.b, %d0
        all_sources cmp.w, %d4
        all_sources cmp.l, %d5
        rts

        .section .at_003800,"ax"
        data_sources and.b, %d0
        data_sources and.w, %d4
        data_sources and.l, %d5
        data_sources or.b, %d6
        data_sources or.w, %d7
        data_sources or.l, %d0
        rts

        .section .at_004000,"ax"
        memory_dsts "add.b %d1,"
        memory_dsts "add.w %d2,"
        memory_dsts "add.l %d3,"
        memory_dsts "sub.b %d1,"
        memory_dsts "sub.w %d2,"
        memory_dsts "sub.l %d3,"
        memory_dsts "and.w %d1,"
        memory_dsts "or.l %d2,"
        alterable_dsts eor.b, %d1
        alterable_dsts eor.w, %d2
        alterable_dsts eor.l, %d3
        rts

        .section .at_004800,"ax"
        all_sources adda.w, %a4
        all_sources adda.l, %a5
        all_sources suba.w, %a6
        all_sources suba.l, %a4
        all_sources cmpa.w, %a5
        all_sources cmpa.l, %a6
        rts

        .section .at_005000,"ax"
        alterable_dsts addi.b, #0x81
        alterable_dsts addi.w, #0x8001
        alterable_dsts addi.l, #0x80000001
        alterable_dsts subi.w, #0x7fff
        alterable_dsts andi.b, #0x5a
        alterable_dsts ori.w, #0x1234
        alterable_dsts eori.l, #0xf0f0f0f0
        alterable_dsts cmpi.b, #0x80
        alterable_dsts cmpi.w, #0xffff
        alterable_dsts cmpi.l, #0x7fffffff
        rts

        .section .at_005800,"ax"
        alterable_dsts addq.b, #1
        alterable_dsts addq.w, #8
        alterable_dsts addq.l, #3
        alterable_dsts subq.b, #8
        alterable_dsts subq.w, #1
        alterable_dsts subq.l, #5
        addq.w  #4,%a4
        addq.l  #8,%a5
        subq.w  #1,%a6
        subq.l  #2,%a4
        addx.b  %d1,%d0
        addx.w  %d2,%d4
        addx.l  %d3,%d5
        subx.b  %d1,%d0
        subx.w  %d2,%d4
        subx.l  %d3,%d5
        addx.b  -(%a1),-(%a2)
        addx.w  -(%a1),-(%a2)
        addx.l  -(%a1),-(%a2)
        subx.b  -(%a7),-(%a2)
        subx.w  -(%a1),-(%a2)
        subx.l  -(%a1),-(%a1)
        cmpm.b  (%a1)+,(%a2)+
        cmpm.w  (%a1)+,(%a2)+
        cmpm.l  (%a1)+,(%a1)+
        rts

| Address calculation, stack frames, MOVEM, MOVEP, the condition codes and Scc.
        .include "modes.inc"

.macro control_sources op, dst
        \op     (%a1),\dst
        \op     4(%a1),\dst
        \op     -6(%a2,%d2.w),\dst
        \op     0x1234.w,\dst
        \op     0x108012.l,\dst
        \op     4(%pc),\dst
        \op     6(%pc,%d3.w),\dst
.endm
.macro control_one op
        \op     (%a1)
        \op     4(%a1)
        \op     -6(%a2,%d2.w)
        \op     0x1234.w
        \op     0x108012.l
        \op     4(%pc)
        \op     6(%pc,%d3.w)
.endm

        .section .at_008000,"ax"
        control_sources lea, %a4
        control_one pea
        link    %a6,#-8
        unlk    %a6
        link    %a7,#16
        unlk    %a7
        link    %a4,#0x7ffe
        unlk    %a4
        rts

        .section .at_008800,"ax"
        movem.l %d0-%d3/%a4,-(%a7)
        movem.w %d1/%a1-%a2,-(%a7)
        movem.l %a1/%d1,-(%a1)
        movem.l (%a7)+,%d4-%d7
        movem.w (%a7)+,%d0/%a4
        movem.l %d0-%d2,(%a1)
        movem.w %a3/%d4,4(%a2)
        movem.l %d1,0x108020.l
        movem.l (%a1),%d4-%d5
        movem.w -6(%a2,%d2.w),%d6/%a5
        movem.l (%a1)+,%a1/%d0
        movem.l 4(%pc),%d6
        movem.w 0x1234.w,%d7
        movem.l (%a2)+,%d0-%d7/%a0-%a6
        rts

        .section .at_009000,"ax"
        movep.w %d1,4(%a1)
        movep.l %d2,-6(%a2)
        movep.w 4(%a1),%d4
        movep.l -6(%a2),%d5
        move.w  %sr,%d0
        move.w  %sr,(%a1)
        move.w  %d1,%ccr
        move.w  (%a2),%ccr
        move.w  #0x1f,%ccr
        ori.b   #0x11,%ccr
        andi.b  #0x0e,%ccr
        eori.b  #0x1f,%ccr
        nop
        rts

.macro scc_all dst
        st      \dst
        sf      \dst
        shi     \dst
        sls     \dst
        scc     \dst
        scs     \dst
        sne     \dst
        seq     \dst
        svc     \dst
        svs     \dst
        spl     \dst
        smi     \dst
        sge     \dst
        slt     \dst
        sgt     \dst
        sle     \dst
.endm

        .section .at_009800,"ax"
        scc_all %d0
        scc_all (%a1)
        scc_all -(%a1)
        scc_all 4(%a2)
        rts

| One-operand operations, multiplication, BCD, EXT, SWAP, EXG.
        .include "modes.inc"

.macro all_sizes op
        alterable_dsts_one \op\().b
        alterable_dsts_one \op\().w
        alterable_dsts_one \op\().l
.endm
.macro alterable_dsts_one op
        \op     %d0
        memory_dsts \op
.endm

        .section .at_006000,"ax"
        all_sizes neg
        all_sizes negx
        all_sizes not
        all_sizes clr
        all_sizes tst
        alterable_dsts_one tas
        alterable_dsts_one nbcd
        rts

        .section .at_006800,"ax"
        data_sources mulu.w, %d4
        data_sources muls.w, %d5
        mulu.w  #0xffff,%d6
        muls.w  #0x8000,%d7
        abcd    %d1,%d0
        abcd    -(%a1),-(%a2)
        sbcd    %d2,%d4
        sbcd    -(%a1),-(%a1)
        abcd    -(%a7),-(%a7)
        ext.w   %d1
        ext.l   %d2
        ext.w   %d3
        swap    %d4
        exg     %d0,%d5
        exg     %a1,%a2
        exg     %d6,%a3
        rts

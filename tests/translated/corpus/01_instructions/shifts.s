| Shifts, rotates and bit operations.
        .include "modes.inc"

.macro shift_forms op
        \op\().b #1,%d0
        \op\().w #8,%d4
        \op\().l #5,%d5
        \op\().b %d1,%d6
        \op\().w %d2,%d7
        \op\().l %d3,%d0
        \op\().w (%a1)
        \op\().w 4(%a2)
.endm

        .section .at_007000,"ax"
        shift_forms asl
        shift_forms asr
        shift_forms lsl
        shift_forms lsr
        shift_forms rol
        shift_forms ror
        shift_forms roxl
        shift_forms roxr
        rts

.macro bit_forms op
        \op     #3,%d0
        \op     #31,%d4
        \op     %d1,%d5
        alterable_dsts_mem \op, #5
        alterable_dsts_mem \op, %d2
.endm
.macro alterable_dsts_mem op, src
        \op     \src,(%a1)
        \op     \src,(%a1)+
        \op     \src,-(%a1)
        \op     \src,4(%a2)
        \op     \src,0x108014.l
.endm

        .section .at_007800,"ax"
        bit_forms btst
        bit_forms bchg
        bit_forms bclr
        bit_forms bset
        btst    #2,4(%pc)
        btst    %d1,6(%pc,%d3.w)
        btst    %d1,#0x55
        rts

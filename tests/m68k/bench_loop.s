| Mixed workload for the core benchmark: moves, ALU, shifts, branches and memory through the
| page tables (work RAM at $100000). Loaded at $001000.
        .text
        .globl  _start
_start:
        lea     0x100000,a0
        lea     0x108000,a1
        moveq   #0,d1
        move.l  #0x12345678,d2
        moveq   #0,d3
        move.w  #1000,d4
outer:
        move.w  #255,d7
loop:
        move.l  d2,(a0)+
        move.w  (a1),d0
        add.w   d0,d1
        eor.l   d1,d2
        lsl.l   #1,d2
        addq.w  #1,d3
        cmp.w   d4,d3
        bne.s   1f
        moveq   #0,d3
1:      move.b  d2,3(a1,d3.w)
        btst    #0,d1
        beq.s   2f
        sub.l   d1,d2
2:      tst.l   d2
        bmi.s   3f
        addx.l  d3,d2
3:      jsr     sub
        dbra    d7,loop
        lea     0x100000,a0
        bra.s   outer
sub:
        move.l  d2,-(a7)
        andi.w  #0x7ff,d2
        move.w  0(a1,d2.w),d5
        move.l  (a7)+,d2
        rts

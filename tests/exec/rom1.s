| Program ROM 1 of the execution-core tests. Every block sits at a fixed address that the tests
| and the hand-written routines in routines.cpp name; comments give each instruction's address.

        .text
        .org    0x0000
        .long   0x0010F000              | reset SSP
        .long   0x00001F00              | reset PC: idle
        .org    0x0064
        .long   irq1_handler            | level 1 autovector
        .long   irq2_handler            | level 2
        .long   irq3_handler            | level 3

| Level 1: count, acknowledge the vertical blank, return.
        .org    0x0400
irq1_handler:
        addq.w  #1,0x100300             | $0400
        move.w  #4,0x3C000C             | $0406
        rte                             | $040E

| Level 2: count, acknowledge the timer, return.
        .org    0x0440
irq2_handler:
        addq.w  #1,0x100302             | $0440
        move.w  #2,0x3C000C             | $0446
        rte                             | $044E

| Level 3: count and return without acknowledging.
        .org    0x0480
irq3_handler:
        addq.w  #1,0x100304             | $0480
        rte                             | $0486

| A small program whose blocks are partly translated (routines at $1000/$1008, $1014, $1140).
        .org    0x1000
sum_start:
        lea     0x100000,%a0            | $1000
        moveq   #9,%d1                  | $1006
sum_loop:
        move.w  %d1,(%a0)+              | $1008
        add.w   %d1,%d0                 | $100A
        dbra    %d1,sum_loop            | $100C
        jsr     sum_sub                 | $1010 (PC-relative)
        move.l  %d0,0x100100            | $1014
        bsr.w   sum_tail                | $101A
        jmp     idle                    | $101E (PC-relative)

        .org    0x1100
sum_sub:
        addq.l  #1,%d0                  | $1100
        lsl.w   #2,%d0                  | $1102
        eor.w   %d0,%d2                 | $1104
        rts                             | $1106

        .org    0x1140
sum_tail:
        swap    %d0                     | $1140
        move.w  %d0,%d3                 | $1142
        rts                             | $1144

| Untranslated code for the miss list: sequential steps, a branch back, a long and a short
| forward branch, then a jump to translated code at $1A00.
        .org    0x1800
misses:
        moveq   #0,%d0                  | $1800
        moveq   #3,%d1                  | $1802
misses_loop:
        addq.w  #1,%d0                  | $1804
        dbra    %d1,misses_loop         | $1806
        move.l  #0x11223344,0x100200    | $180A (10 bytes)
        bra.w   misses_far              | $1814
        .org    0x1830
misses_far:
        nop                             | $1830
        bra.s   misses_near             | $1832
        nop                             | $1834
        nop                             | $1836
        nop                             | $1838
misses_near:
        jmp     0x1A00                  | $183A (absolute short)

        .org    0x1A00
        jmp     idle                    | $1A00 (translated; PC-relative)

| Arms the raster timer 200 cycles ahead from inside the interpreter, then spins.
        .org    0x1C00
timer_arm:
        move.w  #0x0020,0x3C0006        | $1C00 restart on reload
        move.w  #0,0x3C0008             | $1C08
        move.w  #99,0x3C000A            | $1C10 period 2 * (99 + 1)
timer_spin:
        bra.s   timer_spin              | $1C18

        .org    0x1D00
spin:
        bra.s   spin                    | $1D00

| Opens the interrupt mask from inside the interpreter, then spins.
        .org    0x1D80
unmask:
        move.w  #0x2000,%sr             | $1D80
unmask_spin:
        bra.s   unmask_spin             | $1D84

| Waits with interrupt mask 1.
        .org    0x1E00
wait:
        stop    #0x2100                 | $1E00
        bra.s   wait                    | $1E04

        .org    0x1F00
idle:
        stop    #0x2700                 | $1F00
        bra.s   idle                    | $1F04

| The verified block: writes, reads, adds and a long write, then leaves.
        .org    0x2000
check_block:
        moveq   #5,%d0                  | $2000
        move.w  %d0,0x100010            | $2002
        move.w  0x100012,%d1            | $2008
        add.w   %d1,%d0                 | $200E
        lea     0x100020,%a1            | $2010
        move.l  %d0,(%a1)               | $2016
        jmp     idle                    | $2018 (PC-relative)

| Two reads of the video line counter.
        .org    0x2200
line_reads:
        move.w  0x3C0006,%d0            | $2200
        move.w  0x3C0006,%d1            | $2206
        jmp     idle                    | $220C (PC-relative)

| 35 long writes: 73 instructions and 70 bus accesses in one block.
        .org    0x2300
fill_block:
        lea     0x100100,%a0            | $2300
        moveq   #34,%d1                 | $2306
fill_loop:
        move.l  %d0,(%a0)+              | $2308
        dbra    %d1,fill_loop           | $230A
        jmp     idle                    | $230E (PC-relative)

| Two waits on work RAM: a byte flag while it is set, a word of the globals while negative.
        .org    0x2400
wait_byte:
        tst.b   (%a0)                   | $2400
        bne.s   wait_byte               | $2402
        jmp     idle                    | $2404 (PC-relative)
        .org    0x2440
wait_word:
        tst.w   -0x10(%a5)              | $2440
        bmi.w   wait_word               | $2444
        jmp     idle                    | $2448 (PC-relative)

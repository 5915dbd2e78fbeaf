| Vector tables of the integration ROM set, which the reconstruction leaves unplaced: the
| system ROM's (reset into the cold start, the two interrupt levels into the call-table slots)
| and the cartridge's (the game's own interrupt handlers). Every other vector leads to a
| trap that records the exception and stops the program, so that a path into bytes nobody
| placed shows up in the run's work RAM instead of running on through $FF words.

        .section .at_C00000,"a"
        .long   0x0010F300              | supervisor stack
        .long   0x00C11002              | reset: the cold start
        .rept   23
        .long   0x00C1FF80              | bus and address error ... spurious interrupt
        .endr
        .long   0x00C00438              | level 1: the system's vertical-blank slot
        .long   0x00C0043E              | level 2: the system's raster-timer slot
        .rept   5
        .long   0x00C1FF80              | levels 3-7
        .endr

| The cartridge's stack pointer and reset PC are never loaded (a reset takes the system's), but
| their words are entered as code by the vector-word routines, which stand for what the game's
| own decode to: the stack pointer's words an ORI.B #0,D0 whose immediate's high byte $F3 makes
| a line-1111 word of no table time at $000002, and the reset PC's high word an unassigned one.
        .section .at_000000,"a"
        .long   0x0000F300
        .long   0x00C00402
        .rept   23
        .long   0x000FFF80
        .endr
        .long   0x00001000              | level 1: game_vblank_handler (the two words in front of it are no code)
        .long   0x000010BC              | level 2: game_timer_handler
        .rept   5
        .long   0x000FFF80
        .endr

| The traps: the stacked PC and the vector offset into the last bytes of work RAM, then a
| loop that keeps the watchdog quiet.
        .section .at_C1FF80,"ax"
        move.l  2(%sp),(0x10FFF8).l
        move.w  #0xDEAD,(0x10FFFC).l
1:      move.b  %d0,(0x300001).l
        bra.s   1b

        .section .at_0FFF80,"ax"
        move.l  2(%sp),(0x10FFF8).l
        move.w  #0xDEAD,(0x10FFFC).l
1:      move.b  %d0,(0x300001).l
        bra.s   1b

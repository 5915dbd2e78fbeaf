| set_task_handler, task_wait_frames and task_wait_handler: a running handler changes its own
| task's handler, or sleeps for a number of passes, unless a switch is pending for the end of
| the pass (bit 7 of +12).

        .section .at_0012E8,"ax"
at_0012E8:                                      | set_task_handler
        btst    #7,12(%a4)
        beq.s   at_0012F4
        rts
|@ words 0012E8 082C 0007 000C 6704 4E75
|@ cycles 0012E8 16
|@ cycles 0012EE 10 t
|@ cycles 0012EE 8 n
|@ cycles 0012F0 16

| The word at $0012F2 is never executed and is left to the sources that know it.

        .section .at_0012F4,"ax"
at_0012F4:
        move.l  %d1,12(%a4)
at_0012F8:
        move.l  %d0,(%a4)
        rts
|@ words 0012F4 2941 000C 2880 4E75
|@ cycles 0012F4 16
|@ cycles 0012F8 12
|@ path 0012E8 n to exit = 40 3
|@ path 0012E8 t to exit = 70 5
|@ path 0012F8 to exit = 28 2

at_0012FC:                                      | task_wait_frames
        btst    #7,12(%a4)
|@ words 0012FC 082C 0007 000C
|@ inside 0012FE 0012FC
|@ decode 0012FE "ORI.B #$0C,D7" 8
at_001302:
        beq.s   at_001308
at_001304:
        rts
at_001306:
        nop                                     | no visible effect, 4 cycles
|@ words 001302 6704 4E75 4E71
|@ cycles 001306 4
at_001308:
        move.l  %a0,12(%a4)
at_00130C:
        move.b  %d0,20(%a4)
        move.l  #0x00001318,(%a4)               | task_wait_handler
        rts
|@ words 001308 2948 000C 1940 0014 28BC 0000 1318 4E75
|@ cycles 001308 16
|@ cycles 00130C 12
|@ cycles 001310 20
|@ path 0012FC n to exit = 40 3
|@ path 0012FC t to exit = 90 6
|@ path 0012FE n to exit = 32 3
|@ path 001302 t to exit = 74 5
|@ path 001302 n to exit = 24 2
|@ path 001304 to exit = 16 1
|@ path 001306 to exit = 68 5
|@ path 001308 to exit = 64 4
|@ path 00130C to exit = 48 3

at_001318:                                      | task_wait_handler
        subq.b  #1,20(%a4)
        bgt.w   at_001324
at_001320:                                      | task_resume_continuation
        move.l  12(%a4),(%a4)
at_001324:
        rts
|@ words 001318 532C 0014 6E00 0006 28AC 000C 4E75
|@ cycles 001318 16
|@ cycles 00131C 10 t
|@ cycles 00131C 12 n
|@ cycles 001320 24
|@ path 001318 t to exit = 42 3
|@ path 001318 n to exit = 68 4
|@ path 001320 to exit = 40 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0012EA 1 ignored : the unused high byte of the bit number word

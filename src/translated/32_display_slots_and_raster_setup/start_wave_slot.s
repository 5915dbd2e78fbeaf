| start_wave_slot: a display-slot behaviour routine, entered once by the start gate. It clears
| the wave phase word, makes the frame code count 31 raster interrupts per frame, and turns the
| slot into the wave slot, whose handler at $010844 it runs at once.

        .section .at_010834,"ax"
at_010834:
        clr.w   128(%a4)                        | the wave phase starts at 0
|@ words 010834 426C 0080
|@ cycles 010834 16
at_010838:
        move.b  #31,-11792(%a5)                 | raster_step_byte: line writes per frame
|@ words 010838 1B7C 001F D1F0
|@ cycles 010838 16
at_01083E:
        move.l  #0x00010844,(%a4)               | wave_slot_handler from the next pass on
|@ words 01083E 28BC 0001 0844
|@ cycles 01083E 20
at_010844:                                      | wave_slot_handler begins here
        .word   0x6100, 0xfcfe                  | bsr.w follow_parent_x, returning to $010848
|@ decode 010844 "BSR.W $010544"
|@ words 010844 6100 FCFE
|@ cycles 010844 18

|@ path 010834 to exit = 70 4
|@ path 010838 to exit = 54 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01083A 1 ignored : the unused high byte of the byte immediate word

| The shared end of a command sequence, which the states of this module run themselves: the
| done-mask tail (done_mask := $FF) falls into end_control_sequence, whose BSR.S calls
| reset_control_block; the return point sets done_flag := $FF and returns from the state.
        .section .at_05F614,"ax"
at_05F614:                                      | done-mask tail
        move.b  #0xff,29(%a6)                   | done_mask
at_05F61A:                                      | end_control_sequence
        .word   0x612c                          | bsr.s reset_control_block at $05F648
at_05F61C:
        move.b  #0xff,30(%a6)                   | done_flag
        rts
|@ decode 05F61A "BSR.S $05F648"
|@ path 05F61C to exit = 32 2



|@ words 05F614 1D7C 00FF 001D 612C 1D7C 00FF 001E 4E75
|@ cycles 05F614 16
|@ cycles 05F61A 18
|@ cycles 05F61C 16
|@ cycles 05F622 16

| sys_wait_frame: waits for the next vertical blank. It sets sys_frame_flag and spins until the
| vertical-blank service clears it after walking the message list, so a blank that came before
| the call does not count. Only the flags change (N and Z of the last test, V and C cleared).

        .section .at_C1870C,"ax"

at_C1870C:                                      | sys_wait_frame
        move.b  #1,0x10fe8c.l                   | sys_frame_flag
at_C18714:                                      | loop head: a resume tests without setting again
        tst.b   0x10fe8c.l
at_C1871A:
        bne.s   at_C18714
at_C1871C:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1870E 1 ignored : the unused high byte of the byte immediate word

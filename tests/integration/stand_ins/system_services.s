| Stand-ins for system-ROM services that are not translated yet, each with the effect the
| callers on this run's path rely on.

        .section .at_C1870C,"ax"                | sys_wait_frame
        move.b  #1,(0x10FE8C).l                 | sys_frame_flag
1:      tst.b   (0x10FE8C).l
        bne.s   1b
        rts

        .section .at_C1850E,"ax"                | sys_read_inputs
        rts

| sys_timer_service: the level-2 interrupt while the system owns the machine. The system has no
| use for the raster timer: acknowledge it and switch its interrupt off.

        .section .at_C118CA,"ax"
at_C118CA:                                      | sys_timer_service
        move.w  #0x0002,0x3c000c.l              | IRQ_ACKNOWLEDGE: raster timer
|@ words C118CA 33FC 0002 003C 000C
|@ cycles C118CA 20
at_C118D2:
        move.w  #0x4000,0x3c0006.l              | VIDEO_CONTROL: timer interrupt off, animation speed $40
|@ words C118D2 33FC 4000 003C 0006
|@ cycles C118D2 20
at_C118DA:
        rte
|@ words C118DA 4E73
|@ cycles C118DA 20

|@ path C118CA to exit = 60 3

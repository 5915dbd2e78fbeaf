| sys_cold_start: where every cold-start slot of the call table leads. Masks all interrupts,
| acknowledges the three levels, stops the raster timer and runs the power-on sequence with the
| system's A5. Two video-register writes are also entered in the middle of their instruction.

        .section .at_C11002,"ax"
at_C11002:                                      | sys_cold_start
        move.w  #0x2700,%sr
|@ words C11002 46FC 2700
|@ cycles C11002 16
at_C11006:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
|@ words C11006 13C0 0030 0001
|@ cycles C11006 16
at_C1100C:
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three levels
|@ words C1100C 33FC 0007 003C 000C
|@ cycles C1100C 20
|@ inside C11010 C1100C
|@ decode C11010 "ORI #$0C,CCR" 20
at_C11014:
        move.w  #0x4000,0x3c0006.l              | VIDEO_CONTROL: timer off, animation speed $40
|@ words C11014 33FC 4000 003C 0006
|@ cycles C11014 20
|@ inside C11018 C11014
|@ decode C11018 "ORI #$06,CCR" 20
at_C1101C:
        lea     0x10f300.l,%a5
|@ words C1101C 4BF9 0010 F300
|@ cycles C1101C 12
at_C11022:
        jmp     0xc11a84.l                      | sys_power_on
|@ words C11022 4EF9 00C1 1A84
|@ cycles C11022 12

|@ path C11002 to exit = 16 1
|@ path C11006 to C11A84 = 80 5
|@ path C11010 to C11A84 = 64 4
|@ path C11018 to C11A84 = 44 3

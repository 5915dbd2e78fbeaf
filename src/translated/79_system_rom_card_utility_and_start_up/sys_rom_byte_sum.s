| sys_rom_byte_sum: adds up the program ROM bytes from $000000 to the header's end address, takes
| away the byte at $000186, stores the 8-bit result at $000186 (dropped: ROM) and at $100000, and
| stops in sys_halt_loop until the watchdog resets the machine.

        .section .at_C16C0E,"ax"
at_C16C0E:                                      | sys_rom_byte_sum
        move.w  #0x2700,%sr
at_C16C12:
        move.b  %d0,0x3a0013.l                  | VECTORS_FROM_CARTRIDGE
        lea     0.w,%a0
        movea.l 0x10a.l,%a1                     | cart_checksum_end
        moveq   #0,%d0
at_C16C24:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK, once per byte
        add.b   (%a0)+,%d0
        cmpa.l  %a1,%a0
        bne.s   at_C16C24
        sub.b   0x186.w,%d0
        move.b  %d0,0x186.w
        move.b  %d0,0x100000.l
at_C16C3E:                                      | sys_halt_loop: mask 7, no kicks, until the watchdog
        bra.s   at_C16C3E

|@ cycles C16C3E 10
|@ chosen C16C18 8 : A0 := 0 and the header long's read: LEA $0.W with an absolute-word MOVEA.L (SUBA.L A0,A0 with an absolute-long read is as long)
|@ chosen C16C22 2 : MOVEQ #0 rather than CLR.L for D0

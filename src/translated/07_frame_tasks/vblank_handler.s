| game_vblank_handler: the level-1 interrupt. While the system ROM owns the machine (bit 7 of
| sys_mode clear) the interrupt goes straight on to the system's own service; otherwise it is
| acknowledged, the watchdog kicked, the frame counted, and the frame work and the system's
| per-frame input service run with every register saved around them.
|
| set_record_bit5_store_7f sits in front of it; nothing in the program calls it.

        .section .at_000FEA,"ax"
at_000FEA:                                      | set_record_bit5_store_7f
        moveq   #0x1e,%d0
at_000FEC:
        bset    #5,6(%a4)
at_000FF2:
        move.w  #0x007f,(%a1)
at_000FF6:
        rts
|@ words 000FEA 701E 08EC 0005 0006 32BC 007F 4E75
|@ cycles 000FEA 4
|@ cycles 000FEC 20
|@ cycles 000FF2 12
|@ cycles 000FF6 16
|@ path 000FEA to exit = 52 4
|@ path 000FF2 to exit = 28 2

| The two words at $000FF8 are never executed and stay unplaced.

| Two words in front of the handler that no code runs; entered, they decode as instructions
| and join the handler's first steps.
        .section .at_000FFC,"ax"
at_000FFC:
        .word   0x0000
at_000FFE:
        .word   0x3637
|@ words 000FFC 0000 3637
|@ decode 000FFC "ORI.B #$37,D0" 8
|@ inside 000FFE 000FFC
|@ decode 000FFE "MOVE.W $39(A7,D4.L),D3" 14

at_001000:                                      | game_vblank_handler
        tst.b   0x10fd80.l                      | sys_mode: bit 7 set while the game runs
|@ words 001000 4A39 0010 FD80
|@ cycles 001000 16
|@ inside 001002 001000
|@ decode 001002 "ORI.B #$80,(A0)" 16
at_001006:
        bmi.w   at_001010
|@ words 001006 6B00 0008
|@ cycles 001006 10 t
|@ cycles 001006 12 n
at_00100A:
        jmp     0xc00438.l                      | sys_vblank_service ends the interrupt itself
|@ words 00100A 4EF9 00C0 0438
|@ cycles 00100A 12
at_001010:
        move.b  #0x00,0x3a0001.l                | SYSTEM_LATCH_0_SET
|@ words 001010 13FC 0000 003A 0001
|@ cycles 001010 20
at_001018:
        movem.l %d0-%d7/%a0-%a6,-(%a7)
|@ words 001018 48E7 FFFE
|@ cycles 001018 128
at_00101C:
        lea     0x108000.l,%a5                  | game globals
|@ words 00101C 4BF9 0010 8000
|@ cycles 00101C 12
at_001022:
        move.w  #0x0004,0x3c000c.l              | IRQ_ACKNOWLEDGE: vertical blank
|@ words 001022 33FC 0004 003C 000C
|@ cycles 001022 20
at_00102A:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK: any value will do
|@ words 00102A 13C0 0030 0001
|@ cycles 00102A 16
|@ inside 00102C 00102A
|@ decode 00102C "ORI.B #$01,$2D(A0,D5.W)" 22
|@ inside 00102E 00102A
|@ decode 00102E "ORI.B #$2D,D1" 8
at_001030:
        addq.b  #1,-0x3e69(%a5)                 | frame_counter
|@ words 001030 522D C197
|@ cycles 001030 16
|@ inside 001032 001030
|@ decode 001032 "AND.L D0,(A7)" 20
at_001034:
        bsr.w   0x1044                          | vblank_frame_work
|@ words 001034 6100 000E
|@ cycles 001034 18
at_001038:
        jsr     0xc0044a.l                      | sys_frame_io: coins, inputs, start buttons
|@ words 001038 4EB9 00C0 044A
|@ cycles 001038 20
at_00103E:
        movem.l (%a7)+,%d0-%d7/%a0-%a6
|@ words 00103E 4CDF 7FFF
|@ cycles 00103E 132
at_001042:
        rte
|@ words 001042 4E73
|@ cycles 001042 20

| Paths from every entry to where its block ends: the system's service, a call, or the RTE.
|@ path 001000 n to C00438 = 40 3
|@ path 001000 t to exit = 256 9
|@ path 001038 to exit = 20 1
|@ path 00103E to exit = 152 2
|@ path 001006 n to C00438 = 24 2
|@ path 001006 t to exit = 240 8
|@ path 001010 to exit = 230 7
|@ path 001018 to exit = 210 6
|@ path 001022 to exit = 70 4
|@ path 00102A to exit = 50 3
|@ path 001030 to exit = 34 2
|@ path 001034 to exit = 18 1
|@ path 001042 to exit = 20 1
|@ path 000FFC n to C00438 = 48 4
|@ path 000FFC t to exit = 264 10
|@ path 000FFE n to C00438 = 54 4
|@ path 000FFE t to exit = 270 10
|@ path 001002 n to C00438 = 40 3
|@ path 001002 t to exit = 256 9
|@ path 00102C to exit = 60 3
|@ path 00102E to exit = 46 3
|@ path 001032 to exit = 38 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 000FEE 1 ignored : the unused high byte of the bit number word
|@ chosen 001012 1 ignored : the unused high byte of the byte immediate word

| sys_return_to_system: where the game hands control back (call-table slot $C00444), and where
| the demo end and the system's own screens leave. The game's A5 is still loaded, so the first
| writes are absolute. After one frame the system's vectors, stack and A5 are back, the selected
| palette bank, the input blocks, the text layer and the sprites are cleared, and the return
| table by sys_state picks the handler that finishes the state and sets the next one.

        .section .at_C112D2,"ax"
        .set    sys_dispatch_state, at_C112D2 + (0xc11142 - 0xc112d2)
        .set    sys_wait_frame, at_C112D2 + (0xc1870c - 0xc112d2)
        .set    sys_reset_input_blocks, at_C112D2 + (0xc18462 - 0xc112d2)
        .set    sys_vram_clear_run, at_C112D2 + (0xc13a3c - 0xc112d2)
        .set    sys_clear_sprites, at_C112D2 + (0xc1839a - 0xc112d2)
at_C112D2:                                      | sys_return_to_system
        move.b  #0xff,0x10fee1.l                | start_hold_timer: no starts until a dispatch
|@ words C112D2 13FC 00FF 0010 FEE1
|@ cycles C112D2 20
at_C112DA:
        move.w  #0x4000,0x3c0006.l              | VIDEO_CONTROL: timer off, animation speed $40
|@ words C112DA 33FC 4000 003C 0006
|@ cycles C112DA 20
at_C112E2:
        bclr    #7,0x10fd80.l                   | sys_mode: the system has control
|@ words C112E2 08B9 0007 0010 FD80
|@ cycles C112E2 24
|@ chosen C112E2 2 : BCLR against ANDI.B #$7F, as long and as fast; the MOVE after it sets the flags again
|@ chosen C112E5 1 : the bit number 7 against the mask $7F
at_C112EA:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
|@ words C112EA 13C0 0030 0001
|@ cycles C112EA 16
at_C112F0:
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three levels
|@ words C112F0 33FC 0007 003C 000C
|@ cycles C112F0 20
at_C112F8:
        move.w  #0x2000,%sr                     | the system's vertical-blank service takes over
|@ words C112F8 46FC 2000
|@ cycles C112F8 16
at_C112FC:
        jsr     sys_wait_frame(%pc)
|@ words C112FC 4EBA 740E
|@ cycles C112FC 18
|@ decode C112FC "JSR $740E(PC)" 18           | sys_wait_frame
at_C11300:
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
|@ words C11300 13C0 003A 0003
|@ cycles C11300 16
at_C11306:
        lea     0x10f300.l,%a7
|@ words C11306 4FF9 0010 F300
|@ cycles C11306 12
at_C1130C:
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        moveq   #0,%d4
        moveq   #0,%d5
        moveq   #0,%d6
|@ words C1130C 7000 7200 7400 7600 7800 7A00 7C00
|@ cycles C1130C 4
|@ cycles C11318 4
at_C1131A:
        movea.l %d0,%a0                         | MOVEA.L D0 chosen over SUBA.L A0,A0 (same length)
|@ words C1131A 2040
|@ cycles C1131A 4
at_C1131C:
        move.w  #0x1f,%d7
|@ words C1131C 3E3C 001F
|@ cycles C1131C 8
at_C11320:
        lea     0x402000.l,%a1                  | the top of the selected palette bank
|@ words C11320 43F9 0040 2000
|@ cycles C11320 12
at_C11326:                                      | 32 passes of 256 bytes; too short to need a kick
        movem.l %d0-%d6/%a0,-(%a1)
        movem.l %d0-%d6/%a0,-(%a1)
        movem.l %d0-%d6/%a0,-(%a1)
        movem.l %d0-%d6/%a0,-(%a1)
        movem.l %d0-%d6/%a0,-(%a1)
        movem.l %d0-%d6/%a0,-(%a1)
        movem.l %d0-%d6/%a0,-(%a1)
        movem.l %d0-%d6/%a0,-(%a1)
|@ words C11326 48E1 FE80 48E1 FE80 48E1 FE80 48E1 FE80
|@ words C11336 48E1 FE80 48E1 FE80 48E1 FE80 48E1 FE80
|@ cycles C11326 72
|@ decode C11326 "MOVEM.L D0-D6/A0,-(A1)" 72
at_C11346:
        dbf     %d7,at_C11326
|@ words C11346 51CF FFDE
|@ cycles C11346 10 t
|@ cycles C11346 14 x
at_C1134A:
        jsr     sys_reset_input_blocks(%pc)
|@ words C1134A 4EBA 7116
|@ cycles C1134A 18
|@ decode C1134A "JSR $7116(PC)" 18           | sys_reset_input_blocks
at_C1134E:
        lea     0x10f300.l,%a5
|@ words C1134E 4BF9 0010 F300
|@ cycles C1134E 12
at_C11354:
        clr.b   0xac2(%a5)                      | message_list_lock
|@ words C11354 422D 0AC2
|@ cycles C11354 16
at_C11358:
        move.l  #0x10ff00,0xabe(%a5)            | message_list_end := message_list: empty
|@ words C11358 2B7C 0010 FF00 0ABE
|@ cycles C11358 24
at_C11360:
        jsr     sys_vram_clear_run(%pc)         | the text layer
|@ words C11360 4EBA 26DA
|@ cycles C11360 18
|@ decode C11360 "JSR $26DA(PC)" 18           | sys_vram_clear_run
at_C11364:
        jsr     sys_clear_sprites(%pc)          | returns into sys_dispatch_return_state
|@ words C11364 4EBA 7034
|@ cycles C11364 18
|@ decode C11364 "JSR $7034(PC)" 18           | sys_clear_sprites

| sys_dispatch_return_state: the return handler runs with sys_dispatch_state as its return
| address, the only long on the system stack.
at_C11368:                                      | sys_dispatch_return_state
        pea     sys_dispatch_state(%pc)
|@ words C11368 487A FDD8
|@ cycles C11368 16
|@ decode C11368 "PEA -$228(PC)" 16           | $C11142
at_C1136C:
        moveq   #0,%d0
|@ words C1136C 7000
|@ cycles C1136C 4
at_C1136E:
        move.b  0xa81(%a5),%d0                  | sys_state
|@ words C1136E 102D 0A81
|@ cycles C1136E 12
at_C11372:
        lsl.w   #2,%d0
|@ words C11372 E548
|@ cycles C11372 10
at_C11374:
        movea.l return_table(%pc,%d0.w),%a0
|@ words C11374 207B 0004
|@ cycles C11374 18
|@ decode C11374 "MOVEA.L $4(PC,D0.W),A0" 18
at_C11378:
        jmp     (%a0)
|@ words C11378 4ED0
|@ cycles C11378 8
| The return table (seven longs, states 0-6) follows at $C1137A; which handler each state
| leads to is not known here, so its bytes are left unplaced.
        .set    return_table, at_C11378 + 2

| Paths.
|@ path C112D2 to exit = 116 6
|@ path C112FC to exit = 18 1
|@ path C11300 to C11326 = 80 12
|@ path C11326 t to C11326 = 586 9
|@ path C11326 x to exit = 608 10
|@ path C1134E to exit = 70 4
|@ path C11364 to exit = 18 1
|@ path C11368 to exit = 68 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C112D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C112E4 1 ignored : the unused high byte of the bit number word

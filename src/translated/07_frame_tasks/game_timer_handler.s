| game_timer_handler: the level-2 (raster-timer) interrupt. A fixed trampoline: acknowledge,
| save what the handler and its callee may use, call raster_irq_routine with A5 = the globals,
| restore, return from the exception. The raster line's work is the called routine's business.

| The tail of update_palette_bank_and_slots: the entry at $0010B8 starts in the last address
| word of the bank-0 select and runs into the handler.
        .section .at_0010B2,"ax"
at_0010B2:
        move.b  #0xff,0x3a001f.l                | PALETTE_BANK_0_SELECT
|@ words 0010B2 13FC 00FF 003A 001F
|@ cycles 0010B2 20
|@ inside 0010B8 0010B2
|@ decode 0010B8 "ORI.B #$75,(A7)+" 16
at_0010BA:
        rts
|@ words 0010BA 4E75
|@ cycles 0010BA 16

        .section .at_0010BC,"ax"
at_0010BC:                                      | game_timer_handler
        move.w  #0x0002,0x3c000c.l              | IRQ_ACKNOWLEDGE: the raster timer
|@ words 0010BC 33FC 0002 003C 000C
|@ cycles 0010BC 20
|@ inside 0010C0 0010BC
|@ decode 0010C0 "ORI #$0C,CCR" 20
at_0010C4:
        movem.l %d0/%a0/%a5/%a6,-(%a7)
|@ words 0010C4 48E7 8086
|@ cycles 0010C4 40
at_0010C8:
        lea     0x108000.l,%a5
|@ words 0010C8 4BF9 0010 8000
|@ cycles 0010C8 12
|@ inside 0010CC 0010C8
|@ decode 0010CC "OR.B D0,D0" 4
at_0010CE:
        movea.l -0x2e16(%a5),%a0                | raster_irq_routine
|@ words 0010CE 206D D1EA
|@ cycles 0010CE 16
|@ inside 0010D0 0010CE
|@ decode 0010D0 "ADDA.L $4E90(A2),A0" 18
at_0010D2:
        jsr     (%a0)
|@ words 0010D2 4E90
|@ cycles 0010D2 16
at_0010D4:                                      | the raster routine returns here
        movem.l (%a7)+,%d0/%a0/%a5/%a6
|@ words 0010D4 4CDF 6101
|@ cycles 0010D4 44
at_0010D8:
        rte
|@ words 0010D8 4E73
|@ cycles 0010D8 20

|@ path 0010BC to exit = 104 5
|@ path 0010D4 to exit = 64 2
|@ path 0010B8 to exit = 120 6
|@ path 0010C0 to exit = 104 5
|@ path 0010CC to exit = 36 3
|@ path 0010D0 to exit = 82 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0010B4 1 ignored : the unused high byte of the byte immediate word

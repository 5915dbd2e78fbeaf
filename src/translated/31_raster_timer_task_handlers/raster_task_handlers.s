| The raster task's handlers. The raster task (scroll_block, A4) owns the raster timer and the
| five display-slot blocks; game code posts a request in raster_slot_word (bit 31 = pending,
| bits 0-23 = parameter list) and the timer task handler picks it up in its next pass.

        .section .at_00FF18,"ax"
at_00FF18:                                      | word pair ahead of the idle handler
        .word   0x0001, 0x00ff                  | ori.b #$ff,%d1
|@ decode 00FF18 "ORI.B #$FF,D1"
|@ cycles 00FF18 8
|@ chosen 00FF1A 1 ignored : high byte of the immediate word, never used by ORI.B
at_00FF1C:                                      | raster_task_idle_handler: the parked blocks' handler
        rts
|@ words 00FF1C 4E75
|@ cycles 00FF1C 16

| raster_task_reset_handler: one pass after reset_raster_effects. The flag goes first so the
| frame work stops driving the raster interrupt before the timer is reprogrammed.
at_00FF1E:
        clr.b   -11794(%a5)                     | sprite_pass_enable
|@ words 00FF1E 422D D1EE
|@ cycles 00FF1E 16
|@ inside 00FF20 00FF1E
|@ decode 00FF20 "ADDA.L $426D(A6),A0"
at_00FF22:
        clr.w   -11806(%a5)                     | display_slot_mask, display_slot_mask_latched
|@ words 00FF22 426D D1E2
|@ cycles 00FF22 16
|@ inside 00FF24 00FF22
|@ decode 00FF24 "ADDA.L -(A2),A0"
at_00FF26:
        clr.w   -11804(%a5)                     | raster_slot_mask, display_list_enable
|@ words 00FF26 426D D1E4
|@ cycles 00FF26 16
|@ inside 00FF28 00FF26
|@ decode 00FF28 "ADDA.L -(A4),A0"
at_00FF2A:
        jsr     0x2344.l                        | program_raster_timer
|@ words 00FF2A 4EB9 0000 2344
|@ cycles 00FF2A 20
|@ inside 00FF2C 00FF2A
|@ decode 00FF2C "ORI.B #$44,D0"
|@ inside 00FF2E 00FF2A
|@ decode 00FF2E "MOVE.L D4,$28BC(A1)"
at_00FF30:
        move.l  #0x0000ff38,(%a4)               | the request test from the next pass on
|@ words 00FF30 28BC 0000 FF38
|@ cycles 00FF30 20
|@ inside 00FF32 00FF30
|@ decode 00FF32 "ORI.B #$38,D0"
at_00FF36:
        rts
|@ words 00FF36 4E75
|@ cycles 00FF36 16

| raster_timer_task_handler, first half: the request test. With a list the call of
| program_raster_timer returns to the parameter-list code at $00FF54 with A0 kept; without one
| the branch goes to the ending at $010054, which the routine runs on to its RTS.
at_00FF38:
        move.l  -11810(%a5),%d0                 | raster_slot_word, one access
|@ words 00FF38 202D D1DE
|@ cycles 00FF38 16
at_00FF3C:
        bmi.s   at_00FF42                       | bit 31: a request is pending
|@ words 00FF3C 6B04
|@ cycles 00FF3C 10 t
|@ cycles 00FF3C 8 n
at_00FF3E:
        rts
|@ words 00FF3E 4E75
|@ cycles 00FF3E 16
at_00FF40:
        nop                                     | skipped by the branch above
|@ words 00FF40 4E71
|@ cycles 00FF40 4
at_00FF42:
        andi.l  #0x00ffffff,%d0                 | the list address; zero = no list
|@ words 00FF42 0280 00FF FFFF
|@ cycles 00FF42 14
at_00FF48:
        .word   0x6700, 0x010a                  | beq.w $010054: no list, straight to the ending
|@ decode 00FF48 "BEQ.W $010054"
|@ words 00FF48 6700 010A
|@ cycles 00FF48 10 t
|@ cycles 00FF48 12 n
|@ inside 00FF4A 00FF48
|@ decode 00FF4A "MOVEP.W $2040(A2),D0"
at_00FF4C:
        movea.l %d0,%a0
|@ words 00FF4C 2040
|@ cycles 00FF4C 4
at_00FF4E:
        jsr     0x2344.l                        | program_raster_timer, keeps A0
|@ words 00FF4E 4EB9 0000 2344
|@ cycles 00FF4E 20
|@ path 00FF38 n to exit = 40 3
|@ path 00FF1E to exit = 68 4

| The entries inside instructions, to the call or return they reach.
|@ path 00FF18 to exit = 24 2
|@ path 00FF20 to exit = 70 4
|@ path 00FF24 to exit = 52 3
|@ path 00FF28 to exit = 36 2
|@ path 00FF2C to exit = 44 3
|@ path 00FF2E to exit = 40 3
|@ path 00FF32 to exit = 24 2
|@ path 00FF4A to exit = 36 2
|@ path 00FF38 t n to exit = 76 6
| A request without a list, through the ending at $010054 to its RTS: code $FE, any other code.
|@ path 00FF38 t t t to exit = 156 11
|@ path 00FF38 t t n to exit = 158 11

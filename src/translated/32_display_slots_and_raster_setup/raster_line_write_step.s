| The two raster-timer interrupt steps, run by game_timer_handler through raster_irq_routine
| with A5 = $108000 (D0, A0, A5, A6 saved around them).
| raster_line_write_step writes one data word per interrupt to a fixed video RAM address while
| raster_countdown stays above zero; once it runs out it goes on into raster_reload_step, which
| loads the timer reload from the list header so the next interrupt falls where the header says.

| The entry at $0107D4 reads the tail of record_slot_position's last store (its index extension
| word and rts, placed with follow_parent_y.s) as ORI.B #$60,$4E75(A0) and runs on into the
| line-write step.
|@ decode 0107D4 "ORI.B #$60,$4E75(A0)"
|@ cycles 0107D4 20

        .section .at_0107DA,"ax"
at_0107DA:
        subq.b  #1,-11793(%a5)                  | raster_countdown
|@ words 0107DA 532D D1EF
|@ cycles 0107DA 16
at_0107DE:
        ble.w   at_010804                       | ran out (or wrapped from -128): reload instead
|@ words 0107DE 6F00 0024
|@ cycles 0107DE 10 t
|@ cycles 0107DE 12 n
at_0107E2:
        lea     0x3c0000.l,%a6                  | VRAM_ADDRESS
|@ words 0107E2 4DF9 003C 0000
|@ cycles 0107E2 12
at_0107E8:
        lea     -11784(%a5),%a0                 | raster_list
|@ words 0107E8 41ED D1F8
|@ cycles 0107E8 8
at_0107EC:
        move.w  -11786(%a5),%d0                 | raster_list_index: the half being played
|@ words 0107EC 302D D1F6
|@ cycles 0107EC 12
at_0107F0:
        move.w  12(%a0,%d0.w),(%a6)             | the address again before every data word
|@ words 0107F0 3CB0 000C
|@ cycles 0107F0 18
at_0107F4:
        add.w   -11790(%a5),%d0                 | raster_data_offset
|@ words 0107F4 D06D D1F2
|@ cycles 0107F4 12
|@ inside 0107F6 0107F4
|@ decode 0107F6 "ADDA.L $70(A2,D3.L),A0"
|@ cycles 0107F6 20
|@ decode 0107FA "ORI.B #$2,(A2)"
|@ cycles 0107FA 16
at_0107F8:
        move.w  18(%a0,%d0.w),2(%a6)            | VRAM_DATA := this line's word
|@ words 0107F8 3D70 0012 0002
|@ cycles 0107F8 22
at_0107FE:
        addq.w  #2,-11790(%a5)                  | next line's word
|@ words 0107FE 546D D1F2
|@ cycles 0107FE 16
|@ inside 010800 0107FE
|@ decode 010800 "ADDA.L $75(A2,D4.L),A0"
|@ cycles 010800 20
at_010802:
        rts
|@ words 010802 4E75
|@ cycles 010802 16

at_010804:                                      | raster_reload_step
        subq.b  #1,-11793(%a5)                  | raster_countdown
|@ words 010804 532D D1EF
|@ cycles 010804 16
|@ inside 010806 010804
|@ decode 010806 "ADDA.L $6F04(A7),A0"
|@ cycles 010806 18
at_010808:
        ble.s   at_01080E
|@ words 010808 6F04
|@ cycles 010808 10 t
|@ cycles 010808 8 n
at_01080A:
        rts                                     | count still above zero
|@ words 01080A 4E75
|@ cycles 01080A 16

| The word at $01080C is skipped by the branch above and never executed.
        .section .at_01080E,"ax"
at_01080E:
        lea     -11784(%a5),%a0                 | raster_list
|@ words 01080E 41ED D1F8
|@ cycles 01080E 8
at_010812:
        move.w  -11786(%a5),%d0                 | raster_list_index
|@ words 010812 302D D1F6
|@ cycles 010812 12
at_010816:
        tst.b   -15984(%a5)                     | raster_swap_inhibit
|@ words 010816 4A2D C190
|@ cycles 010816 12
at_01081A:
        bne.w   at_010822                       | halves kept: this half's header
|@ words 01081A 6600 0006
|@ cycles 01081A 10 t
|@ cycles 01081A 12 n
at_01081E:
        eori.w  #0x212,%d0                      | halves swap at the list's end: the other header
|@ words 01081E 0A40 0212
|@ cycles 01081E 8
at_010822:
        move.w  4(%a0,%d0.w),0x3c0008.l         | TIMER_RELOAD_HIGH first
|@ words 010822 33F0 0004 003C 0008
|@ cycles 010822 26
at_01082A:
        move.w  6(%a0,%d0.w),0x3c000a.l         | TIMER_RELOAD_LOW restarts the timer
|@ words 01082A 33F0 0006 003C 000A
|@ cycles 01082A 26
at_010832:
        rts
|@ words 010832 4E75
|@ cycles 010832 16

| Outcomes in order: ble.w at $0107DE, ble.s at $010808, bne.w at $01081A.
|@ path 0107D4 n to exit = 164 11
|@ path 0107D4 t t t to exit = 182 12
|@ path 0107D4 t t n to exit = 192 13
|@ path 0107D4 t n to exit = 86 6
|@ path 0107F6 to exit = 68 4
|@ path 010800 n to exit = 60 4
|@ path 010800 t t to exit = 156 10
|@ path 010800 t n to exit = 166 11
|@ path 010802 to exit = 16 1
|@ path 010804 n to exit = 40 3
|@ path 010804 t t to exit = 136 9
|@ path 010804 t n to exit = 146 10
|@ path 010806 to exit = 34 2
|@ path 010808 n to exit = 24 2
|@ path 010808 t t to exit = 120 8
|@ path 010808 t n to exit = 130 9
|@ path 01080E t to exit = 110 7
|@ path 01080E n to exit = 120 8
|@ path 010816 t to exit = 90 5
|@ path 010816 n to exit = 100 6

| set_scroll_window: the window pair scroll_window_left/right, set by the routine that
| scroll_window_table gives for match_player_sides; scroll_window_from_slot is one of them.

        .section .at_0104A2,"ax"
at_0104A2:
        move.w  -15914(%a5),%d0                 | match_player_sides
|@ words 0104A2 302D C1D6
|@ cycles 0104A2 12
at_0104A6:
        add.w   %d0,%d0
|@ words 0104A6 D040
|@ cycles 0104A6 4
at_0104A8:
        add.w   %d0,%d0
|@ words 0104A8 D040
|@ cycles 0104A8 4
at_0104AA:
        .word   0x207b, 0x0006                  | movea.l scroll_window_table(pc,%d0.w),%a0
|@ decode 0104AA "MOVEA.L $6(PC,D0.W),A0"
|@ words 0104AA 207B 0006
|@ cycles 0104AA 18
at_0104AE:
        jsr     (%a0)
|@ words 0104AE 4E90
|@ cycles 0104AE 16
at_0104B0:
        rts
|@ words 0104B0 4E75
|@ cycles 0104B0 16
|@ path 0104A2 to exit = 54 5
|@ path 0104B0 to exit = 16 1

| scroll_window_from_slot: the window from 80 to 240 pixels right of the view's edge.
        .section .at_0104F6,"ax"
at_0104F6:
        move.w  32(%a4),%d0                     | integer scroll_x
|@ words 0104F6 302C 0020
|@ cycles 0104F6 12
at_0104FA:
        move.w  %d0,%d1
|@ words 0104FA 3200
|@ cycles 0104FA 4
at_0104FC:
        addi.w  #80,%d0
|@ words 0104FC 0640 0050
|@ cycles 0104FC 8
at_010500:
        addi.w  #240,%d1
|@ words 010500 0641 00F0
|@ cycles 010500 8
at_010504:
        move.w  %d0,-10572(%a5)                 | scroll_window_left
|@ words 010504 3B40 D6B4
|@ cycles 010504 12
at_010508:
        move.w  %d1,-10570(%a5)                 | scroll_window_right
|@ words 010508 3B41 D6B6
|@ cycles 010508 12
|@ inside 01050A 010508
|@ decode 01050A "ADD.L $75(A6,D4.L),D3"
at_01050C:
        rts
|@ words 01050C 4E75
|@ cycles 01050C 16
|@ path 0104F6 to exit = 72 7
|@ path 010500 to exit = 48 4
|@ path 010504 to exit = 40 3
|@ path 010508 to exit = 28 2
| $01050A runs on into display_slot_start_gate.
|@ cycles 01050A 20
|@ path 01050A n to exit = 84 6
|@ path 01050A t to exit = 106 8

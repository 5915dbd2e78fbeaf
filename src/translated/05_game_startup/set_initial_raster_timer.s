| set_initial_raster_timer: the start-up raster timer. The reload is 262 lines of 384 pixel
| clocks, kept as the base of the raster entries in raster_reload_base; the two raster step
| bytes start at 0. The timer's low half is written first: with restart-on-reload set, that
| write starts the timer before the high half is in place.
| Called with A5 = $108000.

        .section .at_00A6C2,"ax"
at_00A6C2:                                      | set_initial_raster_timer
        move.w  #0x0106,%d1                     | 262 lines
        move.w  %d1,0x605c(%a5)                 | raster_reload_base
        mulu.w  #384,%d1                        | pixel clocks: $00018900
        move.w  %d1,0x3c000a.l                  | TIMER_RELOAD_LOW
        swap    %d1
        move.w  %d1,0x3c0008.l                  | TIMER_RELOAD_HIGH
        clr.b   -0x2e11(%a5)                    | raster_countdown
        clr.b   -0x2e10(%a5)                    | raster_step_byte
        rts
|@ words 00A6C2 323C 0106 3B41 605C C2FC 0180 33C1 003C 000A 4841 33C1 003C 0008
|@ words 00A6DC 422D D1EF 422D D1F0 4E75
|@ decode 00A6C2 "MOVE.W #$0106,D1"
|@ decode 00A6C6 "MOVE.W D1,$605C(A5)"
|@ decode 00A6CA "MULU #$0180,D1"
|@ decode 00A6CE "MOVE.W D1,$3C000A.L"
|@ decode 00A6D4 "SWAP D1"
|@ decode 00A6D6 "MOVE.W D1,$3C0008.L"
|@ decode 00A6DC "CLR.B -$2E11(A5)"
|@ decode 00A6E0 "CLR.B -$2E10(A5)"
|@ decode 00A6E4 "RTS"
|@ path 00A6C2 to exit = 146 9                  | MULU at a flat 38 + EA
| The RTS ends at $00A6E6, where handle_player_start begins.

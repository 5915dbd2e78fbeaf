| run_raster_lag_routine: the raster timer set-up of a lag frame. As on a finished frame, but the
| mode routines take no new samples: mode 8 repeats the stored first sample with a slightly
| shorter reload and uses up raster_step_byte, mode 12 only reloads the timer from the entry.

        .section .at_001152,"ax"
at_001152:                                      | run_raster_lag_routine
        moveq   #0,%d0
|@ words 001152 7000
|@ cycles 001152 4
at_001154:
        move.b  -0x2e12(%a5),%d0                | sprite_pass_enable: the raster mode
|@ words 001154 102D D1EE
|@ cycles 001154 12
|@ inside 001156 001154
|@ decode 001156 "ADDA.L $322D(A6),A0" 18
at_001158:
        move.w  -0x2e0a(%a5),%d1                | raster_list_index
|@ words 001158 322D D1F6
|@ cycles 001158 12
|@ inside 00115A 001158
|@ decode 00115A "ADDA.L -$13(A6,D4.W),A0" 20
at_00115C:
        lea     -0x2e08(%a5),%a1                | raster_list
|@ words 00115C 43ED D1F8
|@ cycles 00115C 8
|@ inside 00115E 00115C
|@ decode 00115E "ADDA.L $207B.W,A0" 18
at_001160:
        movea.l 0x14(%pc,%d0.w),%a0             | raster_lag_table, by the mode
|@ words 001160 207B 0014
|@ cycles 001160 18
|@ decode 001160 "MOVEA.L $14(PC,D0.W),A0" 18
|@ inside 001162 001160
|@ decode 001162 "ORI.B #$90,(A4)" 16
at_001164:
        jsr     (%a0)
|@ words 001164 4E90
|@ cycles 001164 16
at_001166:                                      | the mode routine returns here
        move.w  -0x2e24(%a5),%d0                | raster_timer_mode
|@ words 001166 302D D1DC
|@ cycles 001166 12
at_00116A:
        ori.w   #0x0090,%d0                     | timer interrupt on, reload at each firing
|@ words 00116A 0040 0090
|@ cycles 00116A 8
at_00116E:
        move.w  %d0,0x3c0006.l                  | VIDEO_CONTROL
|@ words 00116E 33C0 003C 0006
|@ cycles 00116E 16
at_001174:
        rts
|@ words 001174 4E75
|@ cycles 001174 16

|@ path 001152 to exit = 70 6
|@ path 001158 to exit = 54 4
|@ path 001166 to exit = 52 4
| Entries in the displacement words, joining at $001166.
|@ path 001156 to exit = 124 8
|@ path 00115A to exit = 106 7
|@ path 00115E to exit = 86 6

| raster_lag_table at $001176, a long per mode; mode 0's long at $001176 is left unplaced.
        .section .at_00117A,"ax"
at_00117A:
        .long   0x00001186                      | mode 4: raster_lag_nop
at_00117E:
        .long   0x0000119a                      | mode 8: raster_repeat_pair
at_001182:
        .long   0x00001188                      | mode 12: raster_reload_from_list_lag
|@ words 00117A 0000 1186 0000 119A 0000 1188
| Entered, the table words run as instructions down to the RTS of raster_lag_nop.
|@ decode 00117A "ORI.B #$86,D0" 8
|@ decode 00117E "ORI.B #$9A,D0" 8
|@ decode 001182 "ORI.B #$88,D0" 8

at_001186:                                      | raster_lag_nop: mode 4
        rts
|@ words 001186 4E75
|@ cycles 001186 16

|@ path 00117A to exit = 40 4
|@ path 001186 to exit = 16 1

at_001188:                                      | raster_reload_from_list_lag: mode 12
        move.w  10(%a1,%d1.w),0x3c000a.l        | TIMER_RELOAD_LOW first
|@ words 001188 33F1 100A 003C 000A
|@ cycles 001188 26
at_001190:
        move.w  8(%a1,%d1.w),0x3c0008.l         | TIMER_RELOAD_HIGH
|@ words 001190 33F1 1008 003C 0008
|@ cycles 001190 26
at_001198:
        rts
|@ words 001198 4E75
|@ cycles 001198 16

|@ path 001188 to exit = 68 3

at_00119A:                                      | raster_repeat_pair: mode 8
        move.w  14(%a1,%d1.w),12(%a1,%d1.w)     | the stored first sample again
|@ words 00119A 33B1 100E 100C
|@ cycles 00119A 24
at_0011A0:
        move.w  #0x0000,0x3c0008.l              | TIMER_RELOAD_HIGH
|@ words 0011A0 33FC 0000 003C 0008
|@ cycles 0011A0 20
at_0011A8:
        move.w  #0x05fc,0x3c000a.l              | TIMER_RELOAD_LOW
|@ words 0011A8 33FC 05FC 003C 000A
|@ cycles 0011A8 20
at_0011B0:
        move.b  -0x2e10(%a5),-0x2e11(%a5)       | raster_countdown := raster_step_byte
|@ words 0011B0 1B6D D1F0 D1EF
|@ cycles 0011B0 20
at_0011B6:
        clr.b   -0x2e10(%a5)                    | used up until the raster code stores another
|@ words 0011B6 422D D1F0
|@ cycles 0011B6 16
at_0011BA:
        rts
|@ words 0011BA 4E75
|@ cycles 0011BA 16

|@ path 00119A to exit = 116 6
|@ path 0011A8 to exit = 72 4

| run_raster_frame_routine: the raster timer set-up of a frame the main loop has finished. Calls
| the routine of the raster mode (sprite_pass_enable, in D0) with D1 = the current raster entry's
| offset and A1 = the raster list, then enables the timer interrupt with reload on every firing
| on top of the mode bits the raster code chose.
| The mode routines: 4 nothing (its task code programs the timer), 8 takes two new samples and
| repeats the first, 12 takes one new value and the entry's own reload.

        .section .at_0010DA,"ax"
at_0010DA:                                      | run_raster_frame_routine
        move.w  -0x2e0a(%a5),%d1                | raster_list_index
|@ words 0010DA 322D D1F6
|@ cycles 0010DA 12
at_0010DE:
        lea     -0x2e08(%a5),%a1                | raster_list
|@ words 0010DE 43ED D1F8
|@ cycles 0010DE 8
at_0010E2:
        movea.l 0x14(%pc,%d0.w),%a0             | raster_frame_table, by the mode
|@ words 0010E2 207B 0014
|@ cycles 0010E2 18
|@ decode 0010E2 "MOVEA.L $14(PC,D0.W),A0" 18
at_0010E6:
        jsr     (%a0)
|@ words 0010E6 4E90
|@ cycles 0010E6 16
at_0010E8:                                      | the mode routine returns here
        move.w  -0x2e24(%a5),%d0                | raster_timer_mode
|@ words 0010E8 302D D1DC
|@ cycles 0010E8 12
at_0010EC:
        ori.w   #0x0090,%d0                     | timer interrupt on, reload at each firing
|@ words 0010EC 0040 0090
|@ cycles 0010EC 8
at_0010F0:                                      | write_video_control_d0
        move.w  %d0,0x3c0006.l                  | VIDEO_CONTROL
|@ words 0010F0 33C0 003C 0006
|@ cycles 0010F0 16
at_0010F6:
        rts
|@ words 0010F6 4E75
|@ cycles 0010F6 16

|@ path 0010DA to exit = 54 4
|@ path 0010E8 to exit = 52 4
|@ path 0010F0 to exit = 32 2
|@ path 0010F6 to exit = 16 1

| raster_frame_table at $0010F8, a long per mode. Mode 0 never reaches the dispatcher, so its
| long at $0010F8 is left unplaced.
        .section .at_0010FC,"ax"
at_0010FC:
        .long   0x00001108                      | mode 4: raster_frame_nop
at_001100:
        .long   0x00001124                      | mode 8: raster_sample_pair
at_001104:
        .long   0x0000110a                      | mode 12: raster_reload_from_list
|@ words 0010FC 0000 1108 0000 1124 0000 110A
| Entered, the table words run as instructions down to the RTS of raster_frame_nop.
|@ decode 0010FC "ORI.B #$08,D0" 8
|@ decode 001100 "ORI.B #$24,D0" 8
|@ decode 001102 "MOVE.B -(A4),-(A0)" 14
|@ decode 001104 "ORI.B #$0A,D0" 8
|@ inside 001102 001100

at_001108:                                      | raster_frame_nop: mode 4
        rts
|@ words 001108 4E75
|@ cycles 001108 16

|@ path 0010FC to exit = 40 4
|@ path 001100 to exit = 32 3
|@ path 001102 to exit = 38 3
|@ path 001108 to exit = 16 1

at_00110A:                                      | raster_reload_from_list: mode 12
        movea.l -0x758c(%a5),%a6                | raster_source_a
|@ words 00110A 2C6D 8A74
|@ cycles 00110A 16
at_00110E:
        move.w  (%a6),12(%a1,%d1.w)             | the entry's current value
|@ words 00110E 3396 100C
|@ cycles 00110E 18
at_001112:
        move.w  10(%a1,%d1.w),0x3c000a.l        | TIMER_RELOAD_LOW first
|@ words 001112 33F1 100A 003C 000A
|@ cycles 001112 26
|@ inside 001116 001112
|@ decode 001116 "ORI #$0A,CCR" 20
at_00111A:
        move.w  8(%a1,%d1.w),0x3c0008.l         | TIMER_RELOAD_HIGH
|@ words 00111A 33F1 1008 003C 0008
|@ cycles 00111A 26
at_001122:
        rts
|@ words 001122 4E75
|@ cycles 001122 16

|@ path 00110A to exit = 102 5
|@ path 00110E to exit = 86 4
|@ path 001116 to exit = 62 3

at_001124:                                      | raster_sample_pair: mode 8
        movea.l -0x758c(%a5),%a6                | raster_source_a
|@ words 001124 2C6D 8A74
|@ cycles 001124 16
at_001128:
        move.w  (%a6),14(%a1,%d1.w)             | first sample
|@ words 001128 3396 100E
|@ cycles 001128 18
at_00112C:
        movea.l -0x7588(%a5),%a6                | raster_source_b
|@ words 00112C 2C6D 8A78
|@ cycles 00112C 16
at_001130:
        move.w  (%a6),16(%a1,%d1.w)             | second sample
|@ words 001130 3396 1010
|@ cycles 001130 18
at_001134:
        move.w  14(%a1,%d1.w),12(%a1,%d1.w)     | the first sample is the current value
|@ words 001134 33B1 100E 100C
|@ cycles 001134 24
at_00113A:
        move.w  #0x0000,0x3c0008.l              | TIMER_RELOAD_HIGH
|@ words 00113A 33FC 0000 003C 0008
|@ cycles 00113A 20
|@ inside 00113E 00113A
|@ decode 00113E "ORI #$08,CCR" 20
at_001142:
        move.w  #0x0600,0x3c000a.l              | TIMER_RELOAD_LOW
|@ words 001142 33FC 0600 003C 000A
|@ cycles 001142 20
at_00114A:
        move.b  -0x2e10(%a5),-0x2e11(%a5)       | raster_countdown := raster_step_byte
|@ words 00114A 1B6D D1F0 D1EF
|@ cycles 00114A 20
at_001150:
        rts
|@ words 001150 4E75
|@ cycles 001150 16

|@ path 001124 to exit = 168 9
|@ path 001130 to exit = 118 6
|@ path 001134 to exit = 100 5
| Entered in the address words of the high-word write: ORI #$08,CCR (20), the low-word write
| (20), the step-byte copy (20) and the RTS (16) come to 76, not 96.
|@ path 00113E to exit = 76 4
|@ path 00114A to exit = 36 2

| Mode 23 set-up after a stretch of play: the players' system requests, game mode 23, task bands
| 1 and 2 paused, text screen state 251, raster effects and player slot tasks torn down, tasks
| $6000-$9FFF removed and three sound commands; then the palette reload over the next passes and
| the choice between the ranking entry and the closing scene.

        .section .at_00D8EA,"ax"
at_00D8EA:                                      | enter_mode_23_flow
        .word   0x4eba,0x0768                   | take_system_player_requests
at_00D8EE:                                      | installed directly: no system requests
        move.w  #0x17,-0x3e30(%a5)              | game_mode := 23
at_00D8F4:
        move.w  #6,-0x3e76(%a5)                 | task_paused_bands: bands 1 and 2
        move.b  #0xfb,-0x3e27(%a5)              | screen_state 251
at_00D900:
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_00D906:
        .word   0x4eba,0x085c                   | reset_raster_effects
at_00D90A:
        .word   0x4eba,0x080c                   | park_player_slot_tasks
at_00D90E:
        move.w  #0x6000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D91C:
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00D926:
        move.w  #3,%d0
        jsr     0x75302.l
at_00D930:
        move.w  #7,%d0
        jsr     0x75302.l
at_00D93A:
        move.l  #0x0000d942,(%a4)               | next: reload_palettes_for_mode_23
at_00D940:
        rts
at_00D942:                                      | reload_palettes_for_mode_23
        move.l  #0x0000e6e8,%d0                 | palette_reload_handler
        move.l  #0x0000d958,%d1                 | its continuation
        jsr     0x12e8.l                        | set_task_handler
at_00D954:
        rts
        nop                                     | a word no path executes
at_00D958:                                      | choose_ranking_or_closing
        move.b  #0xfb,-0x3e27(%a5)
        move.b  #0xff,-0x3e28(%a5)
        tst.w   0x6052(%a5)                     | skip_records_flag
        bne.w   at_00DABC                       | straight on to the closing scene
        move.w  #13,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_00D978:
        move.l  #0x0000d980,(%a4)               | next: start_ranking_entry
        rts

        .section .at_00DABC,"ax"
at_00DABC:                                      | start_closing_scene
        move.b  #0xfb,-0x3e27(%a5)
at_00DAC2:
        move.b  #0xff,-0x3e28(%a5)
        jsr     0x1b932.l                       | start_scene_set_12

|@ decode 00D8EA "JSR $768(PC)" 18
|@ decode 00D8EE "MOVE.W #$0017,-$3E30(A5)" 16
|@ decode 00D8F4 "MOVE.W #$0006,-$3E76(A5)" 16
|@ decode 00D8FA "MOVE.B #$FB,-$3E27(A5)" 16
|@ decode 00D900 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00D906 "JSR $85C(PC)" 18
|@ decode 00D90A "JSR $80C(PC)" 18
|@ decode 00D90E "MOVE.W #$6000,D0" 8
|@ decode 00D912 "MOVE.W #$9FFF,D1" 8
|@ decode 00D916 "JSR $1362.L" 20
|@ decode 00D93A "MOVE.L #$0000D942,(A4)" 20
|@ decode 00D940 "RTS" 16
|@ decode 00D942 "MOVE.L #$0000E6E8,D0" 12
|@ decode 00D948 "MOVE.L #$0000D958,D1" 12
|@ decode 00D94E "JSR $12E8.L" 20
|@ decode 00D954 "RTS" 16
|@ chosen 00D956 2 : the word between the reload step's RTS and $00D958, which no path executes; a NOP
|@ decode 00D964 "TST.W $6052(A5)" 12
|@ decode 00D968 "BNE.W $00DABC"
|@ decode 00D96C "MOVE.W #$000D,-$2968(A5)" 16
|@ decode 00D972 "JSR $FB44.L" 20
|@ decode 00D978 "MOVE.L #$0000D980,(A4)" 20
|@ decode 00D97E "RTS" 16
|@ decode 00DAC8 "JSR $1B932.L" 20
|@ path 00D8EA to exit = 18 1
|@ path 00D8EE to exit = 82 5
|@ path 00D900 to exit = 34 2
|@ path 00D906 to exit = 18 1
|@ path 00D90A to exit = 18 1
|@ path 00D90E to exit = 36 3
|@ path 00D91C to exit = 28 2
|@ path 00D926 to exit = 28 2
|@ path 00D930 to exit = 28 2
|@ path 00D93A to exit = 36 2
|@ path 00D940 to exit = 16 1
|@ path 00D942 to exit = 44 3
|@ path 00D954 to exit = 16 1
|@ path 00D958 n to exit = 92 6
|@ path 00D958 t to exit = 106 7
|@ path 00D978 to exit = 36 2
| The last word of the mode store taken as MULS.W (A0),D0, then the band store on.
|@ inside 00D8F2 00D8EE
|@ decode 00D8F2 "MULS (A0),D0" 42
|@ path 00D8F2 to exit = 108 5
| The last word of the band store taken as EXG D0,A2, then the screen state on.
|@ inside 00D8F8 00D8F4
|@ decode 00D8F8 "EXG D0,A2" 6
|@ path 00D8F8 to exit = 56 4
| The address long of the first sound call taken as ORI.B #$02,D7, then commands 3 on.
|@ inside 00D922 00D920
|@ decode 00D922 "ORI.B #$02,D7" 8
|@ path 00D922 to exit = 36 3
| The reload handler's address long taken as ORI.B #$E8,D0, then the continuation on.
|@ inside 00D944 00D942
|@ decode 00D944 "ORI.B #$E8,D0" 8
|@ path 00D944 to exit = 40 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D8FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D902 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D95A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D960 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DABE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00DAC4 1 ignored : the unused high byte of the byte immediate word

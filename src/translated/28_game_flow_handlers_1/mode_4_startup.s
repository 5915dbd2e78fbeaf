| The game flow's first steps after the start-up: game mode 4, the sprite part of video RAM
| cleared, the task system rebuilt, the system's game settings applied, three sound commands,
| text-layer state $FB; on the next pass palette_reload_handler takes over with $00B31E as its
| continuation, which starts the credit title screen's scene set and installs its loop.

        .section .at_00B2C4,"ax"
at_00B2C4:                                      | the handler stored by the start-up code
        move.w  #4,-0x3e30(%a5)                 | game_mode
        bsr.w   0xe93a                          | clear_sprite_vram
at_00B2CE:
        jsr     0x13b4.l                        | init_task_system
at_00B2D4:
        bsr.w   0xad52                          | apply_system_game_settings
at_00B2D8:
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00B2E2:
        move.w  #3,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00B2EC:
        move.w  #7,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00B2F6:
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_00B302:
        move.l  #0x0000b30a,(%a4)               | game-flow handler: the palette reload next pass
        rts
|@ decode 00B2C4 "MOVE.W #$0004,-$3E30(A5)" 16
|@ decode 00B2CA "BSR.W $00E93A" 18
|@ decode 00B2CE "JSR $13B4.L" 20
|@ decode 00B2D4 "BSR.W $00AD52" 18
|@ chosen 00B2CA 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ chosen 00B2D4 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00B2D8 "MOVE.W #$0004,D0" 8
|@ decode 00B2DC "JSR $75302.L" 20
|@ decode 00B2E2 "MOVE.W #$0003,D0" 8
|@ decode 00B2EC "MOVE.W #$0007,D0" 8
|@ decode 00B2F6 "MOVE.B #$FB,-$3E27(A5)" 16
|@ decode 00B2FC "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00B302 "MOVE.L #$0000B30A,(A4)" 20
|@ decode 00B308 "RTS" 16
|@ path 00B2C4 to exit = 34 2
|@ path 00B2CE to exit = 20 1
|@ path 00B2D4 to exit = 18 1
|@ path 00B2D8 to exit = 28 2
|@ path 00B2E2 to exit = 28 2
|@ path 00B2EC to exit = 28 2
|@ path 00B2F6 to exit = 68 4
|@ path 00B302 to exit = 36 2
| The handler store's low word taken as code: ORI.B #$0A,D0, then the return.
|@ inside 00B304 00B302
|@ decode 00B304 "ORI.B #$0A,D0" 8
|@ path 00B304 to exit = 24 2

at_00B30A:                                      | the palette reload, then $00B31E
        move.l  #0xe6e8,%d0                     | palette_reload_handler
        move.l  #0xb31e,%d1                     | its continuation
        jsr     0x12e8.l                        | set_task_handler
at_00B31C:
        rts
|@ decode 00B30A "MOVE.L #$0000E6E8,D0" 12
|@ decode 00B310 "MOVE.L #$0000B31E,D1" 12
|@ decode 00B316 "JSR $12E8.L" 20
|@ decode 00B31C "RTS" 16
|@ path 00B30A to exit = 44 3
|@ path 00B31C to exit = 16 1

at_00B31E:                                      | after the palette reload
        jsr     0x1f024.l                       | start_scene_texts_set_11
at_00B324:
        lea     0x7d84(%a5),%a0                 | game_settings
        moveq   #0,%d0
        move.b  9(%a0),%d0                      | the setting choice byte
        move.w  %d0,0x604c(%a5)                 | $10E04C: the byte as a word
        move.l  #0x0000b33a,(%a4)               | game-flow handler: the credit title loop
at_00B338:
        rts
|@ decode 00B31E "JSR $1F024.L" 20
|@ decode 00B324 "LEA $7D84(A5),A0" 8
|@ decode 00B328 "MOVEQ #0,D0" 4
|@ decode 00B32A "MOVE.B $9(A0),D0" 12
|@ decode 00B32E "MOVE.W D0,$604C(A5)" 12
|@ decode 00B332 "MOVE.L #$0000B33A,(A4)" 20
|@ decode 00B338 "RTS" 16
|@ chosen 00B324 2 : LEA from the A5 offset, the byte then read at offset 9 of game_settings
|@ chosen 00B32A 4 : the byte read through A0 rather than from its own A5 offset
|@ chosen 00B32E 4 : the word written through its A5 offset
|@ path 00B31E to exit = 20 1
|@ path 00B324 to exit = 72 6
|@ path 00B338 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00B2F8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B2FE 1 ignored : the unused high byte of the byte immediate word

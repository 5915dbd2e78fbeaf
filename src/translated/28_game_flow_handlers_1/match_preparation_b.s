| The second chain of the match preparation: palettes by select_stage_palette_b, then the
| scroll block reset to 160.0, then the stage spawner and the stage palette task.

        .section .at_00C92A,"ax"
at_00C92A:                                      | prepare_match_step_b
        jsr     0x17a2(%pc)                     | start_player_slot_tasks ($00E0CE)
at_00C92E:
        jsr     0xf5e6.l                        | select_stage_palette_b
at_00C934:
        jsr     0x5b4ec.l                       | pick_setting_from_table_a
at_00C93A:
        jsr     0x5b57c.l                       | pick_setting_from_table_b
at_00C940:
        move.w  #1,%d0
        lea     0xc952.l,%a0                    | then reset_scroll_step
        jsr     0x12fc.l                        | task_wait_frames
at_00C950:
        rts
at_00C952:                                      | reset_scroll_step
        move.b  #17,-0x2986(%a5)                | scene_phase
        move.l  #0x00a00000,-0x75e0(%a5)        | scroll_x := 160.0
        move.l  #0,-0x75dc(%a5)
        move.l  #0,-0x75d8(%a5)
        move.b  #0xf0,-0x3e68(%a5)              | $104198
        move.l  #0x0000c97e,(%a4)               | game-flow handler: spawn_stage_step_b
at_00C97C:
        rts
at_00C97E:                                      | spawn_stage_step_b
        jsr     0x11b4a.l                       | run_stage_spawner
at_00C984:
        lea     0x7962.l,%a6                    | stage_palette_task
        move.w  #0x6000,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_00C996:
        move.l  #0x0000c99e,(%a4)               | game-flow handler: fight_start_step
        rts
|@ words 00C92A 4EBA 17A2 4EB9 0000 F5E6
|@ decode 00C92A "JSR $17A2(PC)" 18
|@ decode 00C934 "JSR $5B4EC.L" 20
|@ decode 00C944 "LEA $C952.L,A0" 12
|@ decode 00C950 "RTS" 16
|@ words 00C952 1B7C 0011 D67A
|@ decode 00C958 "MOVE.L #$00A00000,-$75E0(A5)" 24
|@ decode 00C960 "MOVE.L #$00000000,-$75DC(A5)" 24
|@ decode 00C968 "MOVE.L #$00000000,-$75D8(A5)" 24
|@ decode 00C976 "MOVE.L #$0000C97E,(A4)" 20
|@ decode 00C97C "RTS" 16
|@ decode 00C984 "LEA $7962.L,A6" 12
|@ decode 00C996 "MOVE.L #$0000C99E,(A4)" 20
|@ path 00C92A to exit = 18 1
|@ path 00C92E to exit = 20 1
|@ path 00C934 to exit = 20 1
|@ path 00C93A to exit = 20 1
|@ path 00C940 to exit = 40 3
|@ path 00C950 to exit = 16 1
|@ path 00C952 to exit = 140 7
|@ path 00C97C to exit = 16 1
|@ path 00C97E to exit = 20 1
|@ path 00C984 to exit = 44 4
|@ path 00C996 to exit = 36 2
| The call's displacement and the next call's opcode taken as code: MOVE.B -(A2),-71(A3,D4.L),
| then the address long as ORI.B #$E6,D0, then the settings call.
|@ inside 00C92C 00C92A
|@ decode 00C92C "MOVE.B -(A2),-$47(A3,D4.L)" 20
|@ decode 00C930 "ORI.B #$E6,D0" 8
|@ path 00C92C to exit = 48 3
| The phase value and the store's displacement taken as ORI.B #$7A,(A1), then the scroll reset.
|@ inside 00C954 00C952
|@ decode 00C954 "ORI.B #$7A,(A1)" 16
|@ path 00C954 to exit = 140 7
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C972 1 ignored : the unused high byte of the byte immediate word

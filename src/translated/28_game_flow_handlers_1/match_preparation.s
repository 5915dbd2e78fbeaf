| The match preparation of game mode 12, two chains of three handlers: the fighter set-up, the
| stage palettes and two settings words, a one-frame wait; then the phase byte with the display
| slots latched (first chain) or the scroll block reset (second chain); then the stage spawner
| and the stage palette task, with the fight start as the next handler.

        .section .at_00C896,"ax"
at_00C896:                                      | prepare_match_step
        jsr     0x1836(%pc)                     | start_player_slot_tasks ($00E0CE)
at_00C89A:
        jsr     0xf59c.l                        | select_stage_palette
at_00C8A0:
        jsr     0x5b4ec.l                       | pick_setting_from_table_a
at_00C8A6:
        jsr     0x5b57c.l                       | pick_setting_from_table_b
at_00C8AC:
        move.w  #1,%d0                          | one frame
        lea     0xc8be.l,%a0                    | then latch_display_slots_step
        jsr     0x12fc.l                        | task_wait_frames
at_00C8BC:
        rts
at_00C8BE:                                      | latch_display_slots_step
        move.b  #17,-0x2986(%a5)                | scene_phase
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)
        move.b  #0xf0,-0x3e68(%a5)              | $104198
        move.l  #0x0000c8de,(%a4)               | game-flow handler: spawn_stage_step
        rts
at_00C8DE:                                      | spawn_stage_step
        jsr     0x11b4a.l                       | run_stage_spawner
at_00C8E4:
        lea     0x7962.l,%a6                    | stage_palette_task
        move.w  #0x6000,%d7                     | priority
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_00C8F6:
        move.l  #0x0000c99e,(%a4)               | game-flow handler: fight_start_step
        rts
|@ decode 00C896 "JSR $1836(PC)" 18
|@ chosen 00C896 4 : JSR (d16,PC), the form of the same call at $00C92A
|@ decode 00C89A "JSR $F59C.L" 20
|@ decode 00C8A0 "JSR $5B4EC.L" 20
|@ decode 00C8A6 "JSR $5B57C.L" 20
|@ decode 00C8AC "MOVE.W #$0001,D0" 8
|@ decode 00C8B0 "LEA $C8BE.L,A0" 12
|@ decode 00C8B6 "JSR $12FC.L" 20
|@ decode 00C8BC "RTS" 16
|@ decode 00C8BE "MOVE.B #$11,-$2986(A5)" 16
|@ decode 00C8C4 "MOVE.B -$2E1E(A5),-$2E1D(A5)" 20
|@ decode 00C8CA "ORI.B #$80,-$2E1E(A5)" 20
|@ decode 00C8D0 "MOVE.B #$F0,-$3E68(A5)" 16
|@ decode 00C8D6 "MOVE.L #$0000C8DE,(A4)" 20
|@ decode 00C8DE "JSR $11B4A.L" 20
|@ decode 00C8E4 "LEA $7962.L,A6" 12
|@ decode 00C8EA "MOVE.W #$6000,D7" 8
|@ decode 00C8EE "MOVEQ #0,D6" 4
|@ decode 00C8F0 "JSR $126E.L" 20
|@ decode 00C8F6 "MOVE.L #$0000C99E,(A4)" 20
|@ decode 00C8FC "RTS" 16
|@ path 00C896 to exit = 18 1
|@ path 00C89A to exit = 20 1
|@ path 00C8A0 to exit = 20 1
|@ path 00C8A6 to exit = 20 1
|@ path 00C8AC to exit = 40 3
|@ path 00C8BC to exit = 16 1
|@ path 00C8BE to exit = 108 6
|@ path 00C8DE to exit = 20 1
|@ path 00C8E4 to exit = 44 4
|@ path 00C8F6 to exit = 36 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C8C0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C8CC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C8D2 1 ignored : the unused high byte of the byte immediate word

| The attract sequence's random match, one main-flow step per pass (A4 = $100000, A5 = $108000):
|   1. $00AEF2 sets game mode 2 and match_player_sides 4 and draws two stages from the 16-word
|      table at $00AF4A (the first is the stage played); equal draws bump fighter_flags_init_2;
|   2. $00AF6A resets the screen state, the sprite control words and the palette slots, clears
|      the fighters and queues the match's sound commands;
|   3. $00AFB0 starts the player-slot tasks, picks the stage palette and the two settings and
|      sleeps one pass;
|   4. $00AFD8 latches the display slots, turns them and the objects' input processing on;
|   5. $00AFF8 runs the stage's spawner and starts the stage palette task, then goes on at
|      $00B010.
| Several entries land inside instructions here; the comments give what those words decode to.

        .section .at_00AEF2,"ax"
at_00AEF2:                                      | random_match_handler
        move.w  #2,-0x3e30(%a5)                 | game_mode
        move.w  #4,-0x3e2a(%a5)                 | match_player_sides
        clr.w   -0x299a(%a5)                    | $105666
        clr.w   -0x2998(%a5)                    | $105668
        move.w  #1,-0x29d4(%a5)                 | flow_selector
        jsr     0x72e76.l                       | random_nibble
|@ words 00AEF2 3B7C 0002 C1D0 3B7C 0004 C1D6 426D D666 426D D668
|@ words 00AF06 3B7C 0001 D62C 4EB9 0007 2E76
|@ decode 00AEF2 "MOVE.W #$0002,-$3E30(A5)"
|@ decode 00AEF8 "MOVE.W #$0004,-$3E2A(A5)"
|@ decode 00AEFE "CLR.W -$299A(A5)"
|@ decode 00AF02 "CLR.W -$2998(A5)"
|@ decode 00AF06 "MOVE.W #$0001,-$29D4(A5)"
|@ decode 00AF0C "JSR $72E76.L"
| The displacement of the second CLR and the MOVE's opcode, taken as code from $00AF04, then the
| MOVE's immediate and displacement:
|@ inside 00AF04 00AF02
|@ decode 00AF04 "ADD.W $3B7C(A0),D3"
|@ decode 00AF08 "ORI.B #$2C,D1"
|@ inside 00AF0A 00AF06
|@ decode 00AF0A "ADD.B $4EB9(A4),D3"
|@ inside 00AF0E 00AF0C
|@ decode 00AF0E "ORI.B #$76,D7"

at_00AF12:                                      | random_match_pick: the first draw
        add.w   %d0,%d0
        move.w  0x34(%pc,%d0.w),%d0             | random_stage_table at $00AF4A
        move.w  %d0,-0x29da(%a5)                | stage_number
        move.w  %d0,-0x29e4(%a5)                | random_stage_pick_1
        jsr     0x72e76.l                       | random_nibble
|@ words 00AF12 D040 303B 0034 3B40 D626 3B40 D61C 4EB9 0007 2E76
|@ decode 00AF14 "MOVE.W $34(PC,D0.W),D0"            | $00AF16 + $34 = $00AF4A
|@ decode 00AF18 "MOVE.W D0,-$29DA(A5)"
|@ decode 00AF1C "MOVE.W D0,-$29E4(A5)"
at_00AF26:                                      | the second draw
        add.w   %d0,%d0
        move.w  0x20(%pc,%d0.w),%d0             | random_stage_table at $00AF4A
        move.w  %d0,-0x29e2(%a5)                | random_stage_pick_2
        move.l  #0x0000af6a,(%a4)               | main_flow_handler: the screen reset next pass
|@ words 00AF26 D040 303B 0020 3B40 D61E 28BC 0000 AF6A
|@ decode 00AF28 "MOVE.W $20(PC,D0.W),D0"            | $00AF2A + $20 = $00AF4A
|@ decode 00AF2C "MOVE.W D0,-$29E2(A5)"
|@ decode 00AF30 "MOVE.L #$0000AF6A,(A4)"
|@ inside 00AF2E 00AF2C
|@ decode 00AF2E "ADD.B (A6)+,D3"
        move.w  -0x29e4(%a5),%d0                | random_stage_pick_1
        cmp.w   -0x29e2(%a5),%d0                | random_stage_pick_2
| Word branch and two returns: that fills the stretch to the table exactly.
        beq.w   at_00AF44
        rts
at_00AF44:
        addq.b  #1,-0x29db(%a5)                 | fighter_flags_init_2: the same stage twice
        rts
|@ words 00AF36 302D D61C B06D D61E 6700 0004 4E75 522D D625 4E75
|@ decode 00AF36 "MOVE.W -$29E4(A5),D0"
|@ decode 00AF3A "CMP.W -$29E2(A5),D0"
|@ decode 00AF3E "BEQ.W $00AF44"
|@ decode 00AF44 "ADDQ.B #1,-$29DB(A5)"
| random_stage_table, 16 words at $00AF4A-$00AF69, is read from the ROM as it is.

        .section .at_00AF6A,"ax"
at_00AF6A:                                      | match_screen_reset_handler
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        bsr.w   0xe9ba                          | fill_sprite_control_8001
|@ words 00AF6A 1B7C 00FB C1D9 1B7C 00FF C1D8 6100 3A42
|@ decode 00AF6A "MOVE.B #$FB,-$3E27(A5)"
|@ decode 00AF70 "MOVE.B #$FF,-$3E28(A5)"
|@ decode 00AF76 "BSR.W $00E9BA"
at_00AF7A:
        jsr     0x72f84.l                       | clear_palette_slots
|@ words 00AF7A 4EB9 0007 2F84
at_00AF80:
        clr.b   -0x2986(%a5)                    | scene_phase
        clr.w   -0x299e(%a5)                    | opponent_fighter_type
        clr.w   -0x299c(%a5)                    | player_fighter_type
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ words 00AF80 422D D67A 426D D662 426D D664 303C 0004 4EB9 0007 5302
|@ decode 00AF80 "CLR.B -$2986(A5)"
|@ decode 00AF84 "CLR.W -$299E(A5)"
|@ decode 00AF88 "CLR.W -$299C(A5)"
|@ decode 00AF8C "MOVE.W #$0004,D0"
|@ decode 00AF90 "JSR $75302.L"
at_00AF96:
        tst.b   0x6054(%a5)                     | sound_choice
        bne.w   at_00AFA8
        move.w  #7,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ words 00AF96 4A2D 6054 6600 000C 303C 0007 4EB9 0007 5302
|@ decode 00AF96 "TST.B $6054(A5)"
|@ decode 00AF9A "BNE.W $00AFA8"
|@ decode 00AF9E "MOVE.W #$0007,D0"
|@ decode 00AFA2 "JSR $75302.L"
| The MOVE's immediate and the JSR's address words, taken as code from $00AFA0:
|@ inside 00AFA0 00AF9E
|@ decode 00AFA0 "ORI.B #$B9,D7"
|@ inside 00AFA4 00AFA2
|@ decode 00AFA4 "ORI.B #$02,D7"
at_00AFA8:
        move.l  #0x0000afb0,(%a4)               | main_flow_handler: the fighters next pass
        rts
|@ words 00AFA8 28BC 0000 AFB0 4E75

at_00AFB0:                                      | match_fighters_handler
        bsr.w   0xe0ce                          | start_player_slot_tasks
|@ words 00AFB0 6100 311C
|@ decode 00AFB0 "BSR.W $00E0CE"
at_00AFB4:
        jsr     0xf59c.l                        | select_stage_palette
|@ words 00AFB4 4EB9 0000 F59C
at_00AFBA:
        jsr     0x5b4ec.l                       | pick_setting_from_table_a
|@ words 00AFBA 4EB9 0005 B4EC
at_00AFC0:
        jsr     0x5b57c.l                       | pick_setting_from_table_b
|@ words 00AFC0 4EB9 0005 B57C
at_00AFC6:
        move.w  #1,%d0                          | one pass
        lea     0xafd8.l,%a0                    | then the enable step
        jsr     0x12fc.l                        | task_wait_frames
|@ words 00AFC6 303C 0001 41F9 0000 AFD8 4EB9 0000 12FC
|@ decode 00AFC6 "MOVE.W #$0001,D0"
|@ decode 00AFCA "LEA $AFD8.L,A0"
|@ decode 00AFD0 "JSR $12FC.L"
at_00AFD6:
        rts
|@ words 00AFD6 4E75

at_00AFD8:                                      | match_enable_handler
        move.b  #17,-0x2986(%a5)                | scene_phase
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask: slots on
        move.b  #0xf0,-0x3e68(%a5)              | input_mode: the objects' input too
        move.l  #0x0000aff8,(%a4)               | main_flow_handler: the spawn next pass
        rts
|@ words 00AFD8 1B7C 0011 D67A 1B6D D1E2 D1E3 002D 0080 D1E2 1B7C 00F0 C198
|@ words 00AFF0 28BC 0000 AFF8 4E75
|@ decode 00AFD8 "MOVE.B #$11,-$2986(A5)"
|@ decode 00AFDE "MOVE.B -$2E1E(A5),-$2E1D(A5)"
|@ decode 00AFE4 "ORI.B #$80,-$2E1E(A5)"
|@ decode 00AFEA "MOVE.B #$F0,-$3E68(A5)"
|@ decode 00AFF0 "MOVE.L #$0000AFF8,(A4)"

at_00AFF8:                                      | match_stage_spawn_handler
| Returning at $00AFFE takes six bytes: the absolute-long JSR, not a BSR.
        jsr     0x11b4a.l                       | run_stage_spawner
|@ words 00AFF8 4EB9 0001 1B4A
|@ decode 00AFF8 "JSR $11B4A.L"
at_00AFFE:
        lea     0x7962.l,%a6                    | stage_palette_task
        move.w  #0x6000,%d7                     | priority
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task; the step goes on at $00B010
|@ words 00AFFE 4DF9 0000 7962 3E3C 6000 7C00 4EB9 0000 126E
|@ decode 00AFFE "LEA $7962.L,A6"
|@ decode 00B004 "MOVE.W #$6000,D7"
|@ decode 00B008 "MOVEQ #0,D6"
|@ decode 00B00A "JSR $126E.L"
at_00B010:                                      | the step goes on here (game-flow code)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00AF6C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AF72 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AFDA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AFE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AFEC 1 ignored : the unused high byte of the byte immediate word

| The hand-over steps after the mode-7 scene's end code $FFF9: the sides in play recorded, the
| scene's tasks removed, the raster effects reset, then by the sides and the option bit the
| palette reload towards the next match, the mode-8 scene or one of three joystick choices.
| The watcher's code compares at $00BD10-$00BD2F, whose branch targets for the codes $0084 and
| $1255 are not known, is not placed here; it reaches this code at $00BD30.

        .section .at_00BD30,"ax"
at_00BD30:                                      | the code $FFF9
        clr.w   34(%a4)
        clr.w   32(%a4)
        move.b  36(%a4),%d0                     | the sides in play
        andi.w  #3,%d0
        move.w  %d0,-0x3e2a(%a5)                | match_player_sides
        cmpi.w  #3,-0x3e2a(%a5)
        beq.w   at_00BDA8                       | both sides
        move.w  #0x8000,%d0                     | removal band: $8000 ...
        move.w  #0x9fff,%d1                     | ... to $9FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00BD5C:
        bsr.w   0xe164                          | reset_raster_effects
at_00BD60:
        btst    #2,0x6001(%a5)                  | game_flags_2 bit 2: the joystick choice
        bne.w   at_00BDF8
        move.l  #0x0000e6e8,%d0                 | palette_reload_handler ...
        move.l  #0x0000bd7e,%d1                 | ... then leave_mode_7_scene
        jsr     0x12e8.l                        | set_task_handler
at_00BD7C:
        rts
at_00BD7E:                                      | leave_mode_7_scene
        tst.b   -0x2983(%a5)                    | run_started
        bmi.w   at_00BD94
        move.b  #0xff,-0x2983(%a5)              | the first time in a run: the mode-8 scene
        move.l  #0x0000c016,(%a4)               | game-flow handler: enter_mode_8_scene
        rts
at_00BD94:
        move.l  #0x0000c40c,%d0                 | game_mode_9_entry ...
at_00BD9A:
        move.l  #0x0000c54e,%d1                 | ... then a single mode-10 scene
        jsr     0x12e8.l                        | set_task_handler
at_00BDA6:
        rts
at_00BDA8:                                      | end_mode_7_two_sides
        move.b  #0xff,-0x2983(%a5)              | run_started
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00BDBC:
        bsr.w   0xe164                          | reset_raster_effects
at_00BDC0:
        move.l  #0x0000e6e8,%d0                 | palette_reload_handler ...
        move.l  #0x0000bdd4,%d1                 | ... then two_sides_next_match
        jsr     0x12e8.l                        | set_task_handler
at_00BDD2:
        rts
|@ decode 00BD30 "CLR.W $22(A4)" 16
|@ decode 00BD34 "CLR.W $20(A4)" 16
|@ decode 00BD38 "MOVE.B $24(A4),D0" 12
|@ decode 00BD3C "ANDI.W #$0003,D0" 8
|@ decode 00BD40 "MOVE.W D0,-$3E2A(A5)" 12
|@ decode 00BD44 "CMPI.W #$0003,-$3E2A(A5)" 16
|@ decode 00BD4A "BEQ.W $00BDA8"
|@ decode 00BD4E "MOVE.W #$8000,D0" 8
|@ decode 00BD52 "MOVE.W #$9FFF,D1" 8
|@ decode 00BD56 "JSR $1362.L" 20
|@ decode 00BD5C "BSR.W $00E164" 18
|@ decode 00BD60 "BTST #2,$6001(A5)" 16
|@ decode 00BD66 "BNE.W $00BDF8"
|@ decode 00BD6A "MOVE.L #$0000E6E8,D0" 12
|@ decode 00BD70 "MOVE.L #$0000BD7E,D1" 12
|@ decode 00BD76 "JSR $12E8.L" 20
|@ decode 00BD7C "RTS" 16
|@ decode 00BD7E "TST.B -$2983(A5)" 12
|@ decode 00BD82 "BMI.W $00BD94"
|@ decode 00BD86 "MOVE.B #$FF,-$2983(A5)" 16
|@ decode 00BD8C "MOVE.L #$0000C016,(A4)" 20
|@ decode 00BD92 "RTS" 16
|@ decode 00BD94 "MOVE.L #$0000C40C,D0" 12
|@ decode 00BD9A "MOVE.L #$0000C54E,D1" 12
|@ decode 00BDA0 "JSR $12E8.L" 20
|@ decode 00BDA6 "RTS" 16
|@ decode 00BDA8 "MOVE.B #$FF,-$2983(A5)" 16
|@ decode 00BDAE "MOVE.W #$8000,D0" 8
|@ decode 00BDB2 "MOVE.W #$9FFF,D1" 8
|@ decode 00BDB6 "JSR $1362.L" 20
|@ decode 00BDBC "BSR.W $00E164" 18
|@ decode 00BDC0 "MOVE.L #$0000E6E8,D0" 12
|@ decode 00BDC6 "MOVE.L #$0000BDD4,D1" 12
|@ decode 00BDCC "JSR $12E8.L" 20
|@ decode 00BDD2 "RTS" 16
|@ path 00BD5C to exit = 18 1
|@ path 00BD60 n to exit = 72 5                 | the palette reload, then leave_mode_7_scene
|@ path 00BD60 t n to exit = 154 12             | joystick: neither up nor down
|@ path 00BD60 t t t to exit = 166 14           | joystick: up
|@ path 00BD60 t t n to exit = 188 15           | joystick: down alone
|@ path 00BD7C to exit = 16 1
|@ path 00BD7E t to exit = 66 5
|@ path 00BD7E n to exit = 76 5
|@ path 00BD9A to exit = 32 2
|@ path 00BDA6 to exit = 16 1
|@ path 00BDA8 to exit = 52 4
|@ path 00BDBC to exit = 18 1
|@ path 00BDC0 to exit = 44 3
|@ path 00BDD2 to exit = 16 1
| two_sides_next_match ($00BDD4) is written by hand: its bytes up to $00BDF6 are not known.

        .section .at_00BDF6,"ax"
at_00BDF6:
        rts
at_00BDF8:                                      | the joystick choice
        move.b  36(%a4),%d0
        andi.w  #3,%d0
        move.w  %d0,-0x3e2a(%a5)                | match_player_sides
        move.b  0x7d96(%a5),%d0                 | p1_input_held
        andi.b  #3,%d0
        bne.w   at_00BE2A
        move.w  -0x29e4(%a5),-0x299e(%a5)       | opponent_fighter_type := side_1_fighter_type
        move.l  #0x0000e6e8,%d0
        move.l  #0x0000d7b8,%d1                 | enter_mode_21_scenes_34_38
        jsr     0x12e8.l                        | set_task_handler
at_00BE28:
        rts
at_00BE2A:
        andi.b  #1,%d0                          | up?
        bne.w   at_00BE52
        move.w  -0x29e4(%a5),-0x299e(%a5)       | down alone
at_00BE38:
        move.w  #11,-0x29da(%a5)                | stage_number
        move.l  #0x0000e6e8,%d0
        move.l  #0x0000d770,%d1                 | enter_mode_21_scene_27
        jsr     0x12e8.l                        | set_task_handler
at_00BE50:
        rts
at_00BE52:
        move.b  #3,-0x2955(%a5)                 | the sequence byte
at_00BE58:
        move.l  #0x0000e6e8,%d0
        move.l  #0x0000d83a,%d1                 | enter_mode_22_sequence
        .word   0x4eb9, 0x0000                  | jsr 0x12e8.l: its low address word is placed with the stage-select screen
|@ decode 00BDF6 "RTS" 16
|@ decode 00BDF8 "MOVE.B $24(A4),D0" 12
|@ decode 00BE04 "MOVE.B $7D96(A5),D0" 12
|@ decode 00BE08 "ANDI.B #$03,D0" 8
|@ decode 00BE0C "BNE.W $00BE2A"
|@ decode 00BE10 "MOVE.W -$29E4(A5),-$299E(A5)" 20
|@ decode 00BE22 "JSR $12E8.L" 20
|@ decode 00BE28 "RTS" 16
|@ decode 00BE2A "ANDI.B #$01,D0" 8
|@ decode 00BE2E "BNE.W $00BE52"
|@ decode 00BE38 "MOVE.W #$000B,-$29DA(A5)" 16
|@ decode 00BE44 "MOVE.L #$0000D770,D1" 12
|@ decode 00BE4A "JSR $12E8.L" 20
|@ decode 00BE50 "RTS" 16
|@ decode 00BE52 "MOVE.B #$03,-$2955(A5)" 16
|@ decode 00BE58 "MOVE.L #$0000E6E8,D0" 12
|@ decode 00BE64 "JSR $12E8.L" 20
|@ path 00BDF6 to exit = 16 1
|@ path 00BE28 to exit = 16 1
|@ path 00BE38 to exit = 60 4
|@ path 00BE50 to exit = 16 1
|@ path 00BE58 to exit = 44 3
| The MOVE.L's immediate low word taken as ADD.W D3,-71(A0,D4.L), then the JSR's address
| words as ORI.B #$E8,D0 and the RTS.
|@ inside 00BE48 00BE44
|@ decode 00BE48 "ADD.W D3,-$47(A0,D4.L)" 18
|@ path 00BE48 to exit = 42 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00BD62 1 ignored : the unused high byte of the bit number word
|@ chosen 00BD88 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BDAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BE0A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BE2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00BE54 1 ignored : the unused high byte of the byte immediate word

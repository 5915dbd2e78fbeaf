| The first main-flow steps of the attract start (request 2 names $00ACA8 as the main-flow
| handler). The main loop calls the step in main_flow_handler once per pass with A4 = $100000;
| each step does its work and names its successor there:
|   1. $00ACA8 resets the game's own systems (task list, palette slots, sound queue, palette copy
|      queue) and a handful of game variables, and latches palette bank 1;
|   2. $00ACFA clears the sprite part of video RAM and hands the flow to the palette reload,
|      which continues at $00AD12 when it is done;
|   3. $00AD12 hands the flow to the reload of the other bank, which continues at $00AD26;
|   4. $00AD26 sets the screen state, takes the system's settings and, in home mode, gives both
|      players their starting credits; the scene start $00AEAA follows.

        .section .at_00ACA8,"ax"
at_00ACA8:                                      | main_flow_start_handler
        clr.w   0x1041d0.l                      | game_mode
|@ words 00ACA8 4279 0010 41D0
|@ decode 00ACA8 "CLR.W $1041D0.L"
| The call below returns to $00ACB4, which leaves six bytes for this CLR: the absolute-long
| form, where the A5-relative one would leave a two-byte hole in the flow.
        jsr     0x13b4.l                        | init_task_system
|@ words 00ACAE 4EB9 0000 13B4
|@ decode 00ACAE "JSR $13B4.L"
at_00ACB4:
        jsr     0x72f84.l                       | clear_palette_slots
|@ words 00ACB4 4EB9 0007 2F84
at_00ACBA:
        jsr     0x752ce.l                       | reset_sound_queue
|@ words 00ACBA 4EB9 0007 52CE
at_00ACC0:
        jsr     0x9a2e.l                        | clear_palette_copy_queue
|@ words 00ACC0 4EB9 0000 9A2E
|@ decode 00ACC0 "JSR $9A2E.L"
at_00ACC6:
        clr.b   -0x2947(%a5)                    | palette_bank_select: no flip pending
        move.b  #0xff,0x3a000f.l                | PALETTE_BANK_1_SELECT
        clr.b   0x6054(%a5)                     | sound_choice (set again with the settings)
        clr.b   0x604a(%a5)                     | coin_sound_request
        clr.w   0x60ae(%a5)
        clr.w   0x10e0b4.l
        clr.w   0x60b2(%a5)
        clr.b   -0x2952(%a5)
        move.w  #1,0x60b0(%a5)
        move.l  #0x0000acfa,(%a4)               | main_flow_handler: the screen reset next pass
|@ words 00ACC6 422D D6B9 13FC 00FF 003A 000F 422D 6054 422D 604A
|@ words 00ACDA 426D 60AE 4279 0010 E0B4 426D 60B2 422D D6AE
|@ words 00ACEC 3B7C 0001 60B0 28BC 0000 ACFA
|@ decode 00ACC6 "CLR.B -$2947(A5)"
|@ decode 00ACCA "MOVE.B #$FF,$3A000F.L"
|@ decode 00ACDE "CLR.W $10E0B4.L"
|@ decode 00ACE8 "CLR.B -$2952(A5)"
|@ decode 00ACEC "MOVE.W #$0001,$60B0(A5)"
|@ decode 00ACF2 "MOVE.L #$0000ACFA,(A4)"
at_00ACF8:                                      | main_flow_start_return
        rts
|@ words 00ACF8 4E75

at_00ACFA:                                      | main_flow_screen_reset_handler
        bsr.w   0xe93a                          | clear_sprite_vram
|@ words 00ACFA 6100 3C3E
|@ decode 00ACFA "BSR.W $00E93A"
at_00ACFE:
        move.l  #0x0000e6e8,%d0                 | palette_reload_handler
        move.l  #0x0000ad12,%d1                 | then the other bank
        jsr     0x12e8.l                        | set_task_handler
|@ words 00ACFE 203C 0000 E6E8 223C 0000 AD12 4EB9 0000 12E8
|@ decode 00ACFE "MOVE.L #$0000E6E8,D0"
|@ decode 00AD04 "MOVE.L #$0000AD12,D1"
|@ decode 00AD0A "JSR $12E8.L"
at_00AD10:
        rts
|@ words 00AD10 4E75

at_00AD12:                                      | main_flow_other_bank_handler
        move.l  #0x0000e7fa,%d0                 | palette_reload_alt_bank_handler
        move.l  #0x0000ad26,%d1                 | then the settings step
        jsr     0x12e8.l                        | set_task_handler
|@ words 00AD12 203C 0000 E7FA 223C 0000 AD26 4EB9 0000 12E8
|@ decode 00AD1E "JSR $12E8.L"
|@ inside 00AD20 00AD1E
|@ decode 00AD20 "ORI.B #$E8,D0" 8
at_00AD24:                                      | also the end of the decode from $00AD20
        rts
|@ words 00AD24 4E75

at_00AD26:                                      | main_flow_settings_handler
        move.b  #7,-0x3e27(%a5)                 | screen_state
        bsr.w   0xad52                          | apply_system_game_settings
|@ words 00AD26 1B7C 0007 C1D9 6100 0024
|@ decode 00AD26 "MOVE.B #$07,-$3E27(A5)"
|@ decode 00AD2C "BSR.W $00AD52"
| TST.B d16(A5) with BNE.W and TST.B abs.L with BNE.S fill the stretch to $00AD52 alike; the
| game's variables are A5-relative and its branches word-sized.
at_00AD30:                                      | main_flow_home_defaults
        tst.b   0x7d82(%a5)                     | arcade_mode
        bne.w   at_00AD4A
        move.b  #4,0x6004(%a5)                  | home_credits, player 1
        move.b  #4,0x6005(%a5)                  | home_credits, player 2
        move.w  #0x0101,0x6006(%a5)             | player_can_start: both players
at_00AD4A:
        move.l  #0x0000aeaa,(%a4)               | main_flow_handler: scene_start_handler
        rts
|@ words 00AD30 4A2D 7D82 6600 0014 1B7C 0004 6004 1B7C 0004 6005
|@ words 00AD44 3B7C 0101 6006 28BC 0000 AEAA 4E75
|@ decode 00AD30 "TST.B $7D82(A5)"
|@ decode 00AD34 "BNE.W $00AD4A"
|@ decode 00AD44 "MOVE.W #$0101,$6006(A5)"
|@ decode 00AD4A "MOVE.L #$0000AEAA,(A4)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00ACCC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AD28 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AD3A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AD40 1 ignored : the unused high byte of the byte immediate word

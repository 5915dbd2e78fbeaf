| game_main_loop: one pass per video frame. The pass waits until the frame work has taken its
| frame flag, then runs the pause and credit steps, the mode hook, the main-flow routine, the
| task pass (thinned in slow motion), the palette-bank step, the sprite set-up, the status
| texts, the coin sound, the card-slot and sound-test steps and the status display, and sets
| system latch 0 before it starts again. A5 = $108000 throughout.

        .section .at_009C42,"ax"
at_009C42:                                      | pass start
        clr.b   -0x3e70(%a5)                    | main_pass_active
        move.b  #0xff,-0x3e73(%a5)              | palette_copy_request: the pass's frame flag
|@ words 009C42 422D C190 1B7C 00FF C18D
at_009C4C:                                      | frame wait: the frame work clears the flag
        tst.b   -0x3e73(%a5)
        bne.w   at_009C4C
|@ words 009C4C 4A2D C18D 6600 FFFA
        move.b  #0xff,-0x3e70(%a5)              | main_pass_active
|@ words 009C54 1B7C 00FF C190
        btst    #7,0x6002(%a5)                  | game_flags_3
|@ words 009C5A 082D 0007 6002
|@ inside 009C5E 009C5A
|@ decode 009C5E "BRA.S $009C62"
        beq.w   at_009C6C
|@ words 009C60 6700 000A
|@ inside 009C62 009C60
|@ decode 009C62 "ILLEGAL"
        move.b  #1,0x3a0011.l                   | SYSTEM_LATCH_0_CLEAR
|@ words 009C64 13FC 0001 003A 0011
|@ decode 009C64 "MOVE.B #$01,$3A0011.L"
at_009C6C:
        tst.b   0x7d82(%a5)                     | arcade_mode
        bne.w   at_009C7C
|@ words 009C6C 4A2D 7D82 6600 000A
|@ decode 009C6C "TST.B $7D82(A5)"
at_009C74:
        bsr.w   0x9ed6                          | update_pause
|@ words 009C74 6100 0260
|@ decode 009C74 "BSR.W $009ED6"
at_009C78:
        bne.w   at_009CDE                       | paused: straight to the sprite set-up
|@ words 009C78 6600 0064
|@ decode 009C78 "BNE.W $009CDE"
|@ inside 009C7A 009C78
|@ decode 009C7A "ORI.W #$6100,-(A4)"
at_009C7C:
        bsr.w   0xa8c2                          | request_credits
|@ words 009C7C 6100 0C44
|@ decode 009C7C "BSR.W $00A8C2"
|@ inside 009C7E 009C7C
|@ decode 009C7E "CMPI.W #$4EB9,D4"
at_009C80:
        jsr     0xe1fe.l                        | dispatch_mode_frame_hook
|@ words 009C80 4EB9 0000 E1FE
|@ decode 009C80 "JSR $E1FE.L"
|@ inside 009C82 009C80
|@ decode 009C82 "ORI.B #$FE,D0"
at_009C86:
        btst    #0,-0x3e75(%a5)                 | band 0 of task_paused_bands
        bne.w   at_009C98
        lea     -0x8000(%a5),%a4                | the main-flow block at $100000
        movea.l (%a4),%a0                       | main_flow_handler
at_009C96:
        jsr     (%a0)
|@ words 009C86 082D 0000 C18B 6600 000A 49ED 8000 2054 4E90
|@ decode 009C86 "BTST #0,-$3E75(A5)"
|@ decode 009C96 "JSR (A0)"
at_009C98:
        tst.b   -0x3e72(%a5)                    | task_pass_skip
        bne.w   at_009CDE
|@ words 009C98 4A2D C18E 6600 0040
|@ decode 009C9C "BNE.W $009CDE"
        moveq   #3,%d0                          | $FF: skip when the counter is a multiple of 4
        cmpi.b  #0xff,-0x3e6d(%a5)              | slow_motion_mode
        beq.w   at_009CB8
        cmpi.b  #0xfe,-0x3e6d(%a5)
        bne.w   at_009CCA
        moveq   #1,%d0                          | $FE: skip when the counter is even
|@ words 009CA0 7003 0C2D 00FF C193 6700 000E 0C2D 00FE C193 6600 0016 7001
at_009CB8:
        move.b  #0xff,-0x3e6f(%a5)              | task_pass_held
        and.b   -0x3e6a(%a5),%d0                | main_pass_counter
        beq.w   at_009CDA
        clr.b   -0x3e6f(%a5)
|@ words 009CB8 1B7C 00FF C191 C02D C196 6700 0016 422D C191
at_009CCA:                                      | task pass
        jsr     0x248c.l                        | clear_display_lists
|@ words 009CCA 4EB9 0000 248C
|@ decode 009CCA "JSR $248C.L"
at_009CD0:
        jsr     0x11bc.l                        | run_tasks
|@ words 009CD0 4EB9 0000 11BC
|@ decode 009CD0 "JSR $11BC.L"
at_009CD6:
        bsr.w   0xa24e                          | update_input_records
|@ words 009CD6 6100 0576
|@ decode 009CD6 "BSR.W $00A24E"
at_009CDA:
        bsr.w   0x9d44                          | step_palette_bank_flip
|@ words 009CDA 6100 0068
|@ decode 009CDA "BSR.W $009D44"
at_009CDE:
        jsr     0x361c.l                        | update_sprite_control_frame
|@ words 009CDE 4EB9 0000 361C
|@ decode 009CDE "JSR $361C.L"
at_009CE4:
        addq.b  #1,-0x3e6a(%a5)                 | main_pass_counter
|@ words 009CE4 522D C196
|@ inside 009CE6 009CE4
|@ decode 009CE6 "AND.L D0,(A6)"
at_009CE8:
        bsr.w   0x9d8a                          | draw_home_credits
|@ words 009CE8 6100 00A0
|@ decode 009CE8 "BSR.W $009D8A"
|@ inside 009CEA 009CE8
|@ decode 009CEA "ORI.L #$61000156,-(A0)"
at_009CEC:
        bsr.w   0x9e44                          | draw_level_notice
|@ words 009CEC 6100 0156
|@ decode 009CEC "BSR.W $009E44"
at_009CF0:
        cmpi.b  #0x84,0x604a(%a5)               | coin_sound_request: a coin was counted
        bne.w   at_009D08
        clr.b   0x604a(%a5)
        move.w  #0x007f,%d0                     | sound command $7F
|@ words 009CF0 0C2D 0084 604A 6600 0010 422D 604A 303C 007F
at_009D02:
        jsr     0x75302.l                       | queue_sound_command
|@ words 009D02 4EB9 0007 5302
|@ decode 009D02 "JSR $75302.L"
|@ inside 009D04 009D02
|@ decode 009D04 "ORI.B #$02,D7"
at_009D08:
        btst    #7,0x6001(%a5)                  | game_flags_2
        beq.w   at_009D18
at_009D12:
        jsr     0x2fcaa.l                       | draw_card_slot_status
|@ words 009D08 082D 0007 6001 6700 0008 4EB9 0002 FCAA
|@ decode 009D12 "JSR $2FCAA.L"
at_009D18:
        btst    #7,0x6001(%a5)                  | read again: the card step may have cleared it
|@ words 009D18 082D 0007 6001
at_009D1E:
        beq.w   at_009D26
|@ words 009D1E 6700 0006
|@ decode 009D1E "BEQ.W $009D26"
at_009D22:
        bsr.w   0xa05a                          | sound_test_step
|@ words 009D22 6100 0336
|@ decode 009D22 "BSR.W $00A05A"
at_009D26:
        btst    #5,0x6000(%a5)                  | game_flags
        beq.w   at_009D34
at_009D30:
        bsr.w   0xa224                          | check_four_buttons_held
|@ words 009D26 082D 0005 6000 6700 0006 6100 04F2
|@ decode 009D30 "BSR.W $00A224"
at_009D34:
        bsr.w   0xa922                          | draw_player_status
|@ words 009D34 6100 0BEC
|@ decode 009D34 "BSR.W $00A922"
at_009D38:
        clr.b   0x3a0001.l                      | SYSTEM_LATCH_0_SET
        bra.w   at_009C42
|@ words 009D38 4239 003A 0001 6000 FF02
|@ decode 009D38 "CLR.B $3A0001.L"
|@ decode 009D3E "BRA.W $009C42"
| The word at $009D42 in front of step_palette_bank_flip is neither executed nor known: unplaced.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 009C48 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009C56 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009C5C 1 ignored : the unused high byte of the bit number word
|@ chosen 009C66 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009C88 1 ignored : the unused high byte of the bit number word
|@ chosen 009CA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009CAE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009CBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009CF2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009D0A 1 ignored : the unused high byte of the bit number word
|@ chosen 009D1A 1 ignored : the unused high byte of the bit number word
|@ chosen 009D28 1 ignored : the unused high byte of the bit number word

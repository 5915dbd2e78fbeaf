| update_pause: the pause step of a home game, called once per main-loop pass before the credit
| request. Returns Z clear when the pass is to skip the game, Z set when it runs.
|   - normally: in game mode 13 the select button of an active player pauses; while paused, a
|     select press of an active player whose mark matches resumes (in any mode);
|   - with bit 7 of game_flags_2: player 1's select pauses and resumes in any mode, and while
|     paused player 2's select lets one pass run; task_pass_held tells the loop which passes
|     are held.
| A5 = $108000. Bits 1 and 3 of start_buttons_pressed are player 1's and player 2's select.

        .section .at_009ED6,"ax"
at_009ED6:                                      | update_pause
        clr.b   -0x3e6f(%a5)                    | task_pass_held
        move.b  0x6001(%a5),%d0                 | game_flags_2
        bmi.w   at_009F90                       | bit 7: the second path
|@ words 009ED6 422D C191 102D 6001 6B00 00B0
|@ decode 009ED6 "CLR.B -$3E6F(A5)"
|@ decode 009EDE "BMI.W $009F90"
        cmpi.w  #13,-0x3e30(%a5)                | game_mode: only mode 13 pauses
        beq.w   at_009EF4
        tst.b   -0x3e2e(%a5)                    | pause_flag
        beq.w   at_009F8A                       | running outside mode 13: nothing to do
|@ words 009EE2 0C6D 000D C1D0 6700 000A 4A2D C1D2 6700 0098
at_009EF4:                                      | select of player 1, if in the game
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #2,%d0
        btst    #0,-0x7fdc(%a5)                 | players_in_game_bits
|@ words 009EF4 102D 7DAD 0240 0002 082D 0000 8024
|@ decode 009EFC "BTST #0,-$7FDC(A5)"
|@ inside 009F00 009EFC
|@ decode 009F00 "OR.B -(A4),D0"
at_009F02:
        bne.w   at_009F08
|@ words 009F02 6600 0004
|@ decode 009F02 "BNE.W $009F08"
at_009F06:                                      | pause_p2_select_test
        moveq   #0,%d0
|@ words 009F06 7000
|@ decode 009F06 "MOVEQ #0,D0"
at_009F08:                                      | select of player 2, if in the game
        move.b  0x7dad(%a5),%d1                 | start_buttons_pressed
        andi.w  #8,%d1
        btst    #1,-0x7fdc(%a5)                 | players_in_game_bits
        bne.w   at_009F1C
        moveq   #0,%d1
|@ words 009F08 122D 7DAD 0241 0008 082D 0001 8024 6600 0004 7200
at_009F1C:
        or.w    %d1,%d0
        beq.w   at_009F8A                       | no select from an active player
|@ words 009F1C 8041 6700 006A
        moveq   #-1,%d1                         | the mark of the pause
|@ words 009F22 72FF
at_009F24:                                      | pause_mark_test
        btst    #0,%d0                          | bit 0 never comes from the select mask: -2
        bne.w   at_009F2E
        moveq   #-2,%d1
|@ words 009F24 0800 0000 6600 0004 72FE
|@ decode 009F24 "BTST #0,D0"
at_009F2E:
        tst.b   -0x3e2e(%a5)                    | pause_flag
        beq.w   at_009F40
        cmp.b   0x6064(%a5),%d1                 | pause_owner: only the same mark resumes
        bne.w   at_009F8A
        moveq   #0,%d1
|@ words 009F2E 4A2D C1D2 6700 000C B22D 6064 6600 004E 7200
at_009F40:
        move.b  %d1,0x6064(%a5)                 | pause_owner
|@ words 009F40 1B41 6064
at_009F44:                                      | pause_toggle
        not.b   -0x3e2e(%a5)                    | pause_flag
        beq.w   at_009F78                       | just resumed
|@ words 009F44 462D C1D2 6700 002E
|@ decode 009F44 "NOT.B -$3E2E(A5)"
        move.w  #0x0061,%d0                     | just paused: sound command $61
        jsr     0x75302.l                       | queue_sound_command
|@ words 009F4C 303C 0061 4EB9 0007 5302
|@ decode 009F50 "JSR $75302.L"
at_009F56:                                      | the pause text
        move.w  #0xa000,%d0
        move.w  #4,%d1
        move.w  #1,%d2
        move.w  #0x7239,%d3
        lea     0xa6ac.l,%a0
        jsr     0x16e4.l                        | queue_text_font_a
|@ words 009F56 303C A000 323C 0004 343C 0001 363C 7239 41F9 0000 A6AC 4EB9 0000 16E4
|@ decode 009F66 "LEA $A6AC.L,A0"
|@ decode 009F6C "JSR $16E4.L"
at_009F72:
        tst.b   -0x3e2e(%a5)                    | pause_flag: Z clear, the pass is held
        rts
|@ words 009F72 4A2D C1D2 4E75
at_009F78:                                      | just resumed: remove the pause text
        move.w  #5,%d1
        move.w  #1,%d2
        move.w  #0x7239,%d3
        jsr     0x1a00.l                        | queue_fill_blank
|@ words 009F78 323C 0005 343C 0001 363C 7239 4EB9 0000 1A00
|@ decode 009F84 "JSR $1A00.L"
at_009F8A:
        tst.b   -0x3e2e(%a5)                    | pause_flag: Z set while running
        rts
|@ words 009F8A 4A2D C1D2 4E75
|@ decode 009F8A "TST.B -$3E2E(A5)"

| ---- The second path (bit 7 of game_flags_2) --------------------------------------------------
at_009F90:
        tst.b   -0x3e6e(%a5)                    | code_entry_block
        bne.w   at_009FFA
        jsr     0x5b6c0.l                       | adjust_picked_settings
|@ words 009F90 4A2D C192 6600 0064 4EB9 0005 B6C0
|@ decode 009F98 "JSR $5B6C0.L"
at_009F9E:
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #2,%d0                          | player 1's select
        beq.w   at_009FE4
|@ words 009F9E 102D 7DAD 0240 0002 6700 003C
|@ decode 009F9E "MOVE.B $7DAD(A5),D0"
|@ inside 009FA8 009FA6
|@ decode 009FA8 "ORI #$2D,CCR"
        not.b   -0x3e2e(%a5)                    | pause_flag
|@ words 009FAA 462D C1D2
|@ inside 009FAC 009FAA
|@ decode 009FAC "MULS (A2),D0"
at_009FAE:
        beq.w   at_00A01C                       | now running
|@ words 009FAE 6700 006C
|@ decode 009FAE "BEQ.W $00A01C"
        move.w  #0x0061,%d0                     | now paused: sound command $61
        jsr     0x75302.l                       | queue_sound_command
|@ words 009FB2 303C 0061 4EB9 0007 5302
at_009FBC:                                      | the pause text
        move.w  #0xa000,%d0
        move.w  #4,%d1
        move.w  #1,%d2
        move.w  #0x7239,%d3
        lea     0xa6ac.l,%a0
        jsr     0x16e4.l                        | queue_text_font_a
|@ words 009FBC 303C A000 323C 0004 343C 0001 363C 7239 41F9 0000 A6AC 4EB9 0000 16E4
|@ decode 009FD2 "JSR $16E4.L"
at_009FD8:
        move.b  #0xff,-0x3e6f(%a5)              | task_pass_held
        tst.b   -0x3e2e(%a5)                    | pause_flag: Z clear
        rts
|@ words 009FD8 1B7C 00FF C191 4A2D C1D2 4E75
at_009FE4:                                      | no select from player 1
        tst.b   -0x3e2e(%a5)                    | pause_flag
        bne.w   at_009FFE
|@ words 009FE4 4A2D C1D2 6600 0014
|@ inside 009FEA 009FE8
|@ decode 009FEA "ORI.B #$2D,(A4)"
        tst.b   -0x3e72(%a5)                    | task_pass_skip
|@ words 009FEC 4A2D C18E
|@ inside 009FEE 009FEC
|@ decode 009FEE "EXG D0,A6"
at_009FF0:
        beq.w   at_009FFA
        move.b  #0xff,-0x3e6f(%a5)              | task_pass_held
|@ words 009FF0 6700 0008 1B7C 00FF C191
|@ decode 009FF0 "BEQ.W $009FFA"
at_009FFA:
        moveq   #0,%d0                          | Z set: the pass runs
        rts
|@ words 009FFA 7000 4E75
at_009FFE:                                      | paused: held unless player 2's select
        move.b  #0xff,-0x3e6f(%a5)              | task_pass_held
|@ words 009FFE 1B7C 00FF C191
|@ inside 00A002 009FFE
|@ decode 00A002 "AND.L D0,(A1)"
at_00A004:
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
|@ words 00A004 102D 7DAD
at_00A008:                                      | pause_single_pass_test
        andi.w  #8,%d0
        eori.w  #8,%d0
|@ words 00A008 0240 0008 0A40 0008
|@ decode 00A008 "ANDI.W #$0008,D0"
at_00A010:                                      | pause_single_pass_branch
        beq.s   at_00A014
        rts                                     | held: Z clear, D0 = 8
at_00A014:
        clr.b   -0x3e6f(%a5)                    | task_pass_held: this one pass runs
        rts
|@ words 00A010 6702 4E75 422D C191 4E75
|@ decode 00A010 "BEQ.S $00A014"
| The word at $00A01A is neither executed nor known: unplaced.

        .section .at_00A01C,"ax"
at_00A01C:                                      | now running: remove the pause texts
        btst    #3,0x6000(%a5)                  | game_flags: the second area is shown too
|@ words 00A01C 082D 0003 6000
|@ inside 00A020 00A01C
|@ decode 00A020 "BRA.W $010722"
        beq.w   at_00A038
|@ words 00A022 6700 0014
|@ inside 00A024 00A022
|@ decode 00A024 "ORI.B #$3C,(A4)"
at_00A026:                                      | resume_blank_wide
        move.w  #7,%d1
|@ words 00A026 323C 0007
|@ inside 00A028 00A026
|@ decode 00A028 "ORI.B #$3C,D7"
at_00A02A:                                      | resume_blank_wide_rows
        move.w  #1,%d2
|@ words 00A02A 343C 0001
|@ inside 00A02C 00A02A
|@ decode 00A02C "ORI.B #$3C,D1"
        move.w  #0x7210,%d3
|@ words 00A02E 363C 7210
|@ inside 00A030 00A02E
|@ decode 00A030 "MOVEQ #16,D1"
at_00A032:                                      | resume_blank_wide_call
        jsr     0x1a00.l                        | queue_fill_blank
|@ words 00A032 4EB9 0000 1A00
|@ decode 00A032 "JSR $1A00.L"
|@ inside 00A036 00A032
|@ decode 00A036 "MOVE.B D0,D5"
at_00A038:                                      | resume_blank_pause_text
        move.w  #5,%d1
        move.w  #1,%d2
        move.w  #0x7239,%d3
        jsr     0x1a00.l                        | queue_fill_blank
|@ words 00A038 323C 0005 343C 0001 363C 7239 4EB9 0000 1A00
|@ decode 00A038 "MOVE.W #$0005,D1"
at_00A04A:
        tst.b   -0x3e2e(%a5)                    | pause_flag: Z set
        rts
|@ words 00A04A 4A2D C1D2 4E75
| The six bytes $00A050-$00A055 are neither executed nor known: unplaced.

        .section .at_00A056,"ax"
at_00A056:                                      | pause_lone_return
        rts
|@ words 00A056 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 009EFE 1 ignored : the unused high byte of the bit number word
|@ chosen 009F12 1 ignored : the unused high byte of the bit number word
|@ chosen 009F26 1 ignored : the unused high byte of the bit number word
|@ chosen 009FDA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009FF6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A000 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A01E 1 ignored : the unused high byte of the bit number word

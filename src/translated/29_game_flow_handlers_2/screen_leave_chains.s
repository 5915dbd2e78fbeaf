| Three chains that end a game-flow screen: stay a number of passes, ask the text layer to
| clear, wait for the clear, close the screen and store the next step.

        .section .at_00D1C0,"ax"
at_00D1C0:                                      | chain A: stay 30 passes
        move.w  #30,22(%a4)
        move.l  #0xd1cc,(%a4)
at_00D1CC:
        subq.w  #1,22(%a4)
        bcs.s   at_00D1D6                       | the count ran out
        rts
        nop
at_00D1D6:
        move.b  #0xfe,-0x3e27(%a5)              | screen_state: ask for a clear
        move.l  #0xd1e2,(%a4)
at_00D1E2:
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_00D1E8:
        tst.b   -0x3e27(%a5)                    | clear over?
        beq.s   at_00D1F2
        rts
        nop
at_00D1F2:                                      | leave_to_game_flow_end
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress 5 records no slot
        beq.w   at_00D22C
        move.b  -0x29db(%a5),%d7                | fighter_flags_init_2
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_00D20E
        move.b  -0x29dc(%a5),%d7                | fighter_flags_init_1
at_00D20E:
        lea     -0x29ce(%a5),%a0                | progress_slot_table
        move.w  -0x29d6(%a5),%d0
        move.b  0(%a0,%d0.w),%d0                | the step's slot
        lea     -0x29be(%a5),%a1                | slot_done_flags
        lea     -0x29ae(%a5),%a0                | slot_result_bytes
at_00D222:
        move.b  #0xff,0(%a1,%d0.w)
        move.b  %d7,0(%a0,%d0.w)
at_00D22C:
        bsr.w   0xd38a                          | end_game_flow_screen
at_00D230:
        move.w  -0x298c(%a5),%d0                | match_score
        add.w   %d0,-0x42(%a5)                  | score_total
        addq.w  #1,-0x29d6(%a5)                 | flow_progress
        cmpi.w  #11,-0x299e(%a5)                | opponent_fighter_type
        bge.w   at_00D24E
        tst.b   -0x3f(%a5)                      | progress_variant_flag
        beq.w   at_00D25C
at_00D24E:
        cmpi.w  #5,-0x29d6(%a5)                 | step over progress 5
        bne.w   at_00D25C
        addq.w  #1,-0x29d6(%a5)
at_00D25C:
        move.l  #0xd3c6,(%a4)                   | choose_next_progress_scene
        rts

at_00D264:                                      | chain B: stay 60 passes
        move.w  #60,22(%a4)
        move.l  #0xd270,(%a4)
at_00D270:
        subq.w  #1,22(%a4)
        bcs.s   at_00D27A
        rts
        nop
at_00D27A:
        move.b  #0xfe,-0x3e27(%a5)
        move.l  #0xd286,(%a4)
at_00D286:
        move.b  #0xff,-0x3e28(%a5)
        tst.b   -0x3e27(%a5)
        beq.s   at_00D296
        rts
        nop
at_00D296:
        bsr.w   0xd38a                          | end_game_flow_screen
        move.l  #0xd5ea,(%a4)                   | enter_mode_19_scene
        rts

at_00D2A2:                                      | chain C: clear at once
        move.b  #0xfe,-0x3e27(%a5)
        move.l  #0xd2ae,(%a4)
at_00D2AE:
        move.b  #0xff,-0x3e28(%a5)
        tst.b   -0x3e27(%a5)
        beq.s   at_00D2BE
        rts
        nop
at_00D2BE:
        bsr.w   0xd38a                          | end_game_flow_screen
        move.l  #0xd658,(%a4)                   | enter_mode_20_screen
        rts
        nop
|@ chosen 00D2CA 2 : the word between the chains and the common exit, never executed
|@ decode 00D1C0 "MOVE.W #$001E,$16(A4)" 16
|@ decode 00D1C6 "MOVE.L #$0000D1CC,(A4)" 20
|@ decode 00D1CC "SUBQ.W #1,$16(A4)" 16
|@ decode 00D1D0 "BCS.S $00D1D6"
|@ decode 00D1D2 "RTS" 16
|@ decode 00D1D4 "NOP" 4
|@ decode 00D1D6 "MOVE.B #$FE,-$3E27(A5)" 16
|@ decode 00D1DC "MOVE.L #$0000D1E2,(A4)" 20
|@ decode 00D1E2 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00D1E8 "TST.B -$3E27(A5)" 12
|@ decode 00D1EC "BEQ.S $00D1F2"
|@ decode 00D1F2 "CMPI.W #$0005,-$29D6(A5)" 16
|@ decode 00D1F8 "BEQ.W $00D22C"
|@ decode 00D1FC "MOVE.B -$29DB(A5),D7" 12
|@ decode 00D200 "CMPI.W #$0001,-$3E2A(A5)" 16
|@ decode 00D206 "BEQ.W $00D20E"
|@ decode 00D20A "MOVE.B -$29DC(A5),D7" 12
|@ decode 00D20E "LEA -$29CE(A5),A0" 8
|@ decode 00D212 "MOVE.W -$29D6(A5),D0" 12
|@ decode 00D216 "MOVE.B $0(A0,D0.W),D0" 14
|@ decode 00D21A "LEA -$29BE(A5),A1" 8
|@ decode 00D21E "LEA -$29AE(A5),A0" 8
|@ decode 00D222 "MOVE.B #$FF,$0(A1,D0.W)" 18
|@ decode 00D228 "MOVE.B D7,$0(A0,D0.W)" 14
|@ decode 00D22C "BSR.W $00D38A" 18
|@ chosen 00D20E 16 : LEA of A5-relative addresses, the registers' loads as described
|@ chosen 00D22C 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00D230 "MOVE.W -$298C(A5),D0" 12
|@ decode 00D234 "ADD.W D0,-$42(A5)" 16
|@ decode 00D238 "ADDQ.W #1,-$29D6(A5)" 16
|@ decode 00D23C "CMPI.W #$000B,-$299E(A5)" 16
|@ decode 00D242 "BGE.W $00D24E"
|@ decode 00D246 "TST.B -$3F(A5)" 12
|@ decode 00D24A "BEQ.W $00D25C"
|@ decode 00D24E "CMPI.W #$0005,-$29D6(A5)" 16
|@ decode 00D254 "BNE.W $00D25C"
|@ decode 00D258 "ADDQ.W #1,-$29D6(A5)" 16
|@ decode 00D25C "MOVE.L #$0000D3C6,(A4)" 20
|@ decode 00D262 "RTS" 16
|@ decode 00D264 "MOVE.W #$003C,$16(A4)" 16
|@ decode 00D26A "MOVE.L #$0000D270,(A4)" 20
|@ decode 00D296 "BSR.W $00D38A" 18
|@ decode 00D29A "MOVE.L #$0000D5EA,(A4)" 20
|@ decode 00D2BE "BSR.W $00D38A" 18
|@ decode 00D2C2 "MOVE.L #$0000D658,(A4)" 20
|@ chosen 00D296 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ chosen 00D2BE 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ path 00D1C0 n to exit = 76 5
|@ path 00D264 n to exit = 76 5
|@ path 00D1CC t n to exit = 114 8
|@ path 00D1F2 t to exit = 44 3
|@ path 00D1F2 n n to exit = 180 14
|@ path 00D230 n t to exit = 130 9
| Entries inside instructions.
|@ decode 00D1DA "MULS (A1)+,D0" 42
|@ decode 00D1DE "ORI.B #$E2,D0" 8
|@ decode 00D1E6 "MULS (A0)+,D0" 42
|@ decode 00D202 "ORI.B #$D6,D1" 8
|@ path 00D202 n to 00D20E = 32 3
|@ decode 00D204 "MULS (A6),D0" 42
|@ decode 00D20C "ADD.B -(A4),D3" 10
|@ decode 00D25A "ADD.B $28BC(A2),D3" 12
|@ decode 00D25E "ORI.B #$C6,D0" 8
|@ path 00D25E to exit = 24 2
|@ decode 00D26C "ORI.B #$70,D0" 8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D1D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D1E4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D224 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D27C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D288 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D2A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D2B0 1 ignored : the unused high byte of the byte immediate word

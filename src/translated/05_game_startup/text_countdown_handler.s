| The text countdown: a main-flow step that queues one line of text, counts 241 passes and then
| hands the flow to the scene start at $00AEAA. In every pass the signal word +32 of the
| main-flow block is tested first: 64 there leaves the attract sequence for game mode 5 through
| the exit tail at $00B480, which makes $00B4A6 the next main-flow handler.
| The main loop calls the step with A4 = $100000 (the main-flow block) and A5 = $108000; game
| variables are A5-relative, the block's fields A4-relative. Branches are word branches, as in
| the rest of the start-up code, except the one test that the addresses leave two bytes for.

| ---- Bytes in front of the handler, reached only as code by the entry $00AE52 ----------------
| The last records of home_settings_table (regions 1 and 2: 1, 1, 95) and the word after them,
| as they decode: BTST D0,D1; ORI.W #$0101,(A7)+; ORI.W #$3B7C,(A7)+; then the handler's LEA.
        .section .at_00AE52,"ax"
at_00AE52:                                      | text_countdown_decode
        .word   0x0101                          | btst %d0,%d1
at_00AE54:
        .word   0x005f, 0x0101                  | ori.w #0x0101,(%a7)+
at_00AE58:
        .word   0x005f, 0x3b7c                  | ori.w #0x3b7c,(%a7)+
|@ words 00AE52 0101 005F 0101 005F 3B7C
|@ decode 00AE52 "BTST D0,D1" 6
|@ decode 00AE54 "ORI.W #$0101,(A7)+" 16
|@ decode 00AE58 "ORI.W #$3B7C,(A7)+" 16

| ---- text_countdown_handler --------------------------------------------------------------------
| The handler proper starts at $00AE5C; its native entry is $00AE62, after the text's address.
at_00AE5C:
        lea     0x30cbe.l,%a0                   | countdown_text (LEA chosen; MOVEA.L #imm is as long)
|@ words 00AE5C 41F9 0003 0CBE
|@ decode 00AE5C "LEA $30CBE.L,A0" 12
at_00AE62:                                      | text_countdown_handler
        move.w  #0x7300,%d0                     | attribute $73
        move.w  #0x000d,%d1                     | 14 wide
        move.w  #0,%d2                          | one row
        move.w  #0x71ae,%d3                     | text layer position
| The return address $00AE7C leaves four bytes between the moves and the call that no stated
| instruction fills: two NOPs, as the game's other text calls carry them (flags kept).
        nop
        nop
        jsr     0x1686.l                        | queue_text
|@ words 00AE62 303C 7300 323C 000D 343C 0000 363C 71AE 4E71 4E71 4EB9 0000 1686
|@ chosen 00AE72 4 : two NOPs fill the bytes no stated instruction fills
|@ decode 00AE62 "MOVE.W #$7300,D0" 8
|@ decode 00AE66 "MOVE.W #$000D,D1" 8
|@ decode 00AE6A "MOVE.W #$0000,D2" 8
|@ decode 00AE6E "MOVE.W #$71AE,D3" 8
|@ decode 00AE72 "NOP" 4
|@ decode 00AE76 "JSR $1686.L" 20
|@ path 00AE62 to exit = 60 7
|@ path 00AE52 to exit = 110 11                 | the three decoded words, the LEA, the text call
at_00AE7C:                                      | back from queue_text
        move.b  #0xf0,22(%a4)                   | main_flow_countdown
        move.l  #0x0000ae88,(%a4)               | main_flow_handler: the countdown step
|@ words 00AE7C 197C 00F0 0016 28BC 0000 AE88
|@ decode 00AE7C "MOVE.B #$F0,$16(A4)" 16
|@ decode 00AE82 "MOVE.L #$0000AE88,(A4)" 20

| ---- text_countdown_step: one pass of the countdown (also the rest of the handler's pass) -----
at_00AE88:                                      | text_countdown_step
        cmpi.w  #64,32(%a4)                     | main_flow_break_word: leave for mode 5?
|@ words 00AE88 0C6C 0040 0020
|@ decode 00AE88 "CMPI.W #$0040,$20(A4)" 16
at_00AE8E:                                      | text_countdown_step_branch
        beq.w   at_00B480
|@ words 00AE8E 6700 05F0
|@ decode 00AE8E "BEQ.W $00B480"
|@ cycles 00AE8E 10 t
|@ cycles 00AE8E 12 n
        subq.b  #1,22(%a4)                      | main_flow_countdown
        bcs.s   at_00AE9A                       | borrowed: the count is over
|@ words 00AE92 532C 0016 6502
|@ decode 00AE92 "SUBQ.B #1,$16(A4)" 16
|@ decode 00AE96 "BCS.S $00AE9A"
at_00AE98:                                      | text_countdown_return
        rts
|@ words 00AE98 4E75
at_00AE9A:
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x0000aeaa,(%a4)               | main_flow_handler: scene_start_handler
        rts
|@ words 00AE9A 1B7C 0007 C1D9 28BC 0000 AEAA 4E75
|@ decode 00AE9A "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00AEA0 "MOVE.L #$0000AEAA,(A4)" 20
| The two bytes from $00AEA8 to the scene start are neither reached nor known: left unplaced.

|@ path 00AE88 n n to exit = 68 5               | counting: no borrow
|@ path 00AE88 n t to exit = 106 7              | the borrow: on to the scene start
|@ path 00AE88 t to exit = 108 7                | the signal: the exit tail up to its first call
|@ path 00AE7C n n to exit = 104 7              | the handler's pass after its text call
|@ path 00AE7C t to exit = 144 9                | the signal already there in that pass

| ---- The exit tail towards game mode 5 --------------------------------------------------------
| Game mode 5, the signal word cleared, the text layer asked for state $FB; the raster tasks and
| the player-slot tasks parked; restart_task_system_step is the next main-flow handler.
        .section .at_00B480,"ax"
at_00B480:                                      | mode_5_exit_tail
        move.w  #5,-0x3e30(%a5)                 | game_mode
        clr.w   32(%a4)                         | main_flow_break_word
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        bsr.w   0xe164                          | reset_raster_effects
|@ words 00B480 3B7C 0005 C1D0 426C 0020 1B7C 00FB C1D9 1B7C 00FF C1D8 6100 2CCC
|@ decode 00B480 "MOVE.W #$0005,-$3E30(A5)" 16
|@ decode 00B486 "CLR.W $20(A4)" 16
|@ decode 00B48A "MOVE.B #$FB,-$3E27(A5)" 16
|@ decode 00B490 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00B496 "BSR.W $00E164" 18
at_00B49A:
        bsr.w   0xe118                          | park_player_slot_tasks
|@ words 00B49A 6100 2C7C
|@ decode 00B49A "BSR.W $00E118" 18
at_00B49E:
        move.l  #0x0000b4a6,(%a4)               | main_flow_handler: restart_task_system_step
        rts
|@ words 00B49E 28BC 0000 B4A6 4E75
|@ decode 00B49E "MOVE.L #$0000B4A6,(A4)" 20
|@ decode 00B4A4 "RTS" 16
|@ path 00B480 to exit = 82 5
|@ path 00B49A to exit = 18 1
|@ path 00B49E to exit = 36 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00AE7E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00AE9C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B48C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B492 1 ignored : the unused high byte of the byte immediate word

| The presentation screen task from the open step to the end of screen step 2. Every handler
| reads the newly pressed controls of the players in play first; a button (bits 4-7 of D6)
| cuts the screen short through the closing sequence at $020A74 (sound $0A60, then the end at
| $020A7E). Without one: the open wait asks the text layer each pass until screen_state is 0,
| then counts 30 (step 2 after it, with the side-1 palette sequences), then 90 (step 3).
| A count ends on the borrow of its word subtract, so a count N lasts N + 1 calls.
| A test that returns early branches over its RTS and the word after it (never run by these
| routines, so not placed here).

        .section .at_020966,"ax"

at_020966:                                      | wait_screen_open_or_button (other name: matchup_controller_wait_clear)
        jsr     0xa458.l                        | read_active_players_input
|@ words 020966 4EB9 0000 A458
at_02096C:
        andi.w  #0xf0,%d6                       | buttons only
|@ words 02096C 0246 00F0
        .word   0x6600, (0x20a74-0x20972)&0xffff | bne.w to the closing sequence
|@ decode 020970 "BNE.W $020A74"
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
|@ words 020974 1B7C 00FF C1D8
        tst.b   -0x3e27(%a5)                    | screen_state
|@ words 02097A 4A2D C1D9
        .word   0x6704                          | beq.s at_020984: the text layer is done
|@ decode 02097E "BEQ.S $020984"
        rts
|@ words 020980 4E75
|@ chosen 020974 12 : the request, test and short branch in the form of the later wait at $020A8A

        .section .at_020984,"ax"
at_020984:
        move.w  #30,0x16(%a4)                   | countdown := 30
|@ words 020984 397C 001E 0016
at_02098A:
        move.l  #0x20990,(%a4)                  | handler := wait_step_1_or_button
|@ words 02098A 28BC 0002 0990
|@ path 02098A to exit = 40 2
at_020990:                                      | wait_step_1_or_button
        jsr     0xa458.l                        | read_active_players_input
|@ words 020990 4EB9 0000 A458
|@ path 020990 to exit = 20 1
at_020996:
        andi.w  #0xf0,%d6
|@ words 020996 0246 00F0
        .word   0x6600, (0x20a74-0x2099c)&0xffff | bne.w to the closing sequence
|@ decode 02099A "BNE.W $020A74"
        subq.w  #1,0x16(%a4)                    | countdown step
|@ words 02099E 536C 0016
        .word   0x6504                          | bcs.s at_0209A8: the count is over
|@ decode 0209A2 "BCS.S $0209A8"
        rts
|@ words 0209A4 4E75
|@ path 020996 t to exit = 46 4
|@ path 020996 n n to exit = 60 5
|@ path 020996 n t to exit = 98 7

        .section .at_0209A8,"ax"
at_0209A8:
        move.w  #2,0x80(%a4)                    | screen_step := 2
|@ words 0209A8 397C 0002 0080
|@ inside 0209AC 0209A8
|@ decode 0209AC "ORI.L #$28BC0002,D0"
|@ decode 0209B2 "BCLR D4,$75(A6,D4.L)"
|@ path 0209AC to exit = 60 4
at_0209AE:
        move.l  #0x209b6,(%a4)                  | handler := start_side_1_palette_step
|@ words 0209AE 28BC 0002 09B6
|@ inside 0209B0 0209AE
|@ decode 0209B0 "ORI.B #$B6,D2"
|@ path 0209B0 to exit = 24 2
at_0209B4:
        rts
|@ words 0209B4 4E75

at_0209B6:                                      | start_side_1_palette_step
        lea     0x84(%a4),%a3                   | palette_keys_side_1
|@ words 0209B6 47EC 0084
        .word   0x6100, (0x20ba6-0x209bc)&0xffff | bsr.w start_palette_sequences_from_list
|@ decode 0209BA "BSR.W $020BA6"
|@ path 0209B6 to exit = 26 2
|@ inside 0209B8 0209B6
|@ decode 0209B8 "ORI.L #$610001EA,D4"
|@ path 0209B8 to exit = 72 4
at_0209BE:
        move.w  #90,0x16(%a4)                   | countdown := 90
|@ words 0209BE 397C 005A 0016
|@ inside 0209C2 0209BE
|@ decode 0209C2 "ORI.B #$BC,(A6)"
at_0209C4:
        move.l  #0x209ca,(%a4)                  | handler := wait_step_2_or_button
|@ words 0209C4 28BC 0002 09CA
|@ inside 0209C6 0209C4
|@ decode 0209C6 "ORI.B #$CA,D2"
|@ path 0209BE to exit = 56 3
at_0209CA:                                      | wait_step_2_or_button
        jsr     0xa458.l                        | read_active_players_input
|@ words 0209CA 4EB9 0000 A458
|@ path 0209CA to exit = 20 1
at_0209D0:                                      | (other name of $0209C6-$0209D0: matchup_controller_count_phase_3)
        andi.w  #0xf0,%d6
|@ words 0209D0 0246 00F0
        .word   0x6600, (0x20a74-0x209d6)&0xffff | bne.w to the closing sequence
|@ decode 0209D4 "BNE.W $020A74"
|@ inside 0209D6 0209D4
|@ decode 0209D6 "ORI.L #$536C0016,(A6)+"
at_0209D8:
        subq.w  #1,0x16(%a4)                    | countdown step
|@ words 0209D8 536C 0016
        .word   0x6504                          | bcs.s to $0209E2: the count is over
|@ decode 0209DC "BCS.S $0209E2"
        rts
|@ words 0209DE 4E75
|@ path 0209D0 t to exit = 46 4
|@ path 0209D0 n n to exit = 60 5
|@ path 0209D0 n t to exit = 114 8

| The end of step 2 ($0209E2) and the closing sequence ($020A74) are placed with the later waits.
|@ words 0209E2 397C 003C 0016
|@ words 0209E8 397C 0003 0080
|@ words 0209EE 28BC 0002 09F6
|@ words 0209F4 4E75
|@ path 0209E8 to exit = 52 3

|@ words 020A74 303C 0A60
|@ words 020A78 4EB9 0007 5302

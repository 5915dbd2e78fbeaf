| The arcade half of accept_player_start's marking: each accepted player (D7 bit 0 / bit 1)
| is put into play in the system's work area and in the game's own player bits. Expects
| A5 = $108000 and A3 = $100000 (game_globals_block), as accept_player_start leaves them.
| The same bytes as accept_player_start's run-on into this step; the entries here are the
| step's own: its first test, player 2's half, its last store, and three words that start
| inside a MOVE or an ORI (their second word is ORI.B #imm,D1).

        .section .at_00A880,"ax"
at_00A880:                                      | accept_player_start_mark
        btst    #0,%d7
        beq.w   at_00A8A0
at_00A888:
        move.b  #1,0x7db6(%a5)                  | player1_state: playing
at_00A88E:
        move.b  #2,0x7daf(%a5)                  | game_phase: a game under way
at_00A894:
        ori.b   #1,0x24(%a3)                    | players_in_game_bits
at_00A89A:
        move.b  #1,0x25(%a3)                    | last_started_player
at_00A8A0:                                      | accept_player_start_mark_p2
        btst    #1,%d7
        beq.w   at_00A8C0
at_00A8A8:
        move.b  #1,0x7db7(%a5)                  | player2_state
at_00A8AE:
        move.b  #2,0x7daf(%a5)                  | game_phase
at_00A8B4:
        ori.b   #2,0x24(%a3)                    | players_in_game_bits
at_00A8BA:                                      | accept_player_start_mark_last
        move.b  #2,0x25(%a3)                    | last_started_player
at_00A8C0:
        rts
|@ words 00A880 0807 0000 6700 001A 1B7C 0001 7DB6 1B7C 0002 7DAF 002B 0001 0024 177C 0001 0025
|@ words 00A8A0 0807 0001 6700 001A 1B7C 0001 7DB7 1B7C 0002 7DAF 002B 0002 0024 177C 0002 0025
|@ words 00A8C0 4E75
|@ decode 00A880 "BTST #0,D7"
|@ decode 00A884 "BEQ.W $00A8A0"
|@ decode 00A888 "MOVE.B #$01,$7DB6(A5)"
|@ decode 00A88E "MOVE.B #$02,$7DAF(A5)"
|@ decode 00A894 "ORI.B #$01,$24(A3)"
|@ decode 00A89A "MOVE.B #$01,$25(A3)"
|@ decode 00A8A0 "BTST #1,D7"
|@ decode 00A8A4 "BEQ.W $00A8C0"
|@ decode 00A8A8 "MOVE.B #$01,$7DB7(A5)"
|@ decode 00A8AE "MOVE.B #$02,$7DAF(A5)"
|@ decode 00A8B4 "ORI.B #$02,$24(A3)"
|@ decode 00A8BA "MOVE.B #$02,$25(A3)"
|@ decode 00A8C0 "RTS"
|@ inside 00A88A 00A888
|@ decode 00A88A "ORI.B #$B6,D1" 8
|@ inside 00A896 00A894
|@ decode 00A896 "ORI.B #$24,D1" 8
|@ inside 00A8AA 00A8A8
|@ decode 00A8AA "ORI.B #$B7,D1" 8
| Both players, neither, player 2's half alone, the last store.
|@ path 00A880 n n to exit = 196 13
|@ path 00A880 t t to exit = 56 5
|@ path 00A8A0 n to exit = 106 7
|@ path 00A8BA to exit = 32 2
| The words inside instructions: each ORI.B into D1, then the step's code from the next store.
|@ path 00A88A n to exit = 166 11
|@ path 00A88A t to exit = 96 7
|@ path 00A896 t to exit = 60 5
|@ path 00A8AA to exit = 76 5

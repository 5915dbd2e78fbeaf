| handle_player_start: the system has taken credits for the players in players_starting and
| asks the game which of them it takes. Every start is refused while the game is paused or
| while the current game mode's handler in player_start_table is refuse_player_start;
| accept_player_start checks each player, marks the accepted ones and hands their bits back
| to the system (arcade mode) or takes a home credit (home mode).
| Called with A5 = $108000 (enter_player_start); the system variables are A5-relative, except
| arcade_mode, which is read at its absolute address.

| Twelve bytes lie before the ADDs: room for the test, a word branch and the mode's load only,
| so a paused game is refused by refuse_player_start's own CLR and RTS.
        .section .at_00A6E6,"ax"
at_00A6E6:                                      | handle_player_start
        tst.b   -0x3e2e(%a5)                    | pause_flag
at_00A6EA:
        bne.w   at_00A762                       | paused: refuse_player_start
at_00A6EE:
        move.w  -0x3e30(%a5),%d0                | game_mode
        add.w   %d0,%d0
        add.w   %d0,%d0                         | 4 bytes a mode
at_00A6F6:
        movea.l 6(%pc,%d0.w),%a0                | player_start_table at $00A6FE
at_00A6FA:
        jsr     (%a0)
at_00A6FC:                                      | the handler's return point
        rts
|@ words 00A6E6 4A2D C1D2 6600 0076 302D C1D0 D040 D040 207B 0006 4E90 4E75
|@ decode 00A6E6 "TST.B -$3E2E(A5)"
|@ decode 00A6EA "BNE.W $00A762"
|@ decode 00A6EE "MOVE.W -$3E30(A5),D0"
|@ decode 00A6F2 "ADD.W D0,D0"
|@ decode 00A6F4 "ADD.W D0,D0"
|@ decode 00A6F6 "MOVEA.L $6(PC,D0.W),A0"
|@ decode 00A6FA "JSR (A0)"
|@ decode 00A6FC "RTS"
|@ path 00A6E6 n to exit = 78 7
|@ path 00A6E6 t to exit = 54 4
|@ path 00A6FC to exit = 16 1

| player_start_table at $00A6FE: 25 longs, one handler per game mode 0-24, read at run time.
| Which modes refuse and which accept is not known here, so the table stays unplaced; it ends
| where refuse_player_start begins. Taken as code from $00A706 its entries are ORI.B #imm,D0
| (each high word is 0), a stretch that runs the ROM's own words.

        .section .at_00A762,"ax"
at_00A762:                                      | refuse_player_start
        clr.b   0x7db4(%a5)                     | players_starting
        rts
|@ words 00A762 422D 7DB4 4E75
|@ decode 00A762 "CLR.B $7DB4(A5)"
|@ path 00A762 to exit = 32 2

at_00A768:                                      | accept_player_start
        move.b  0x7db4(%a5),%d0                 | players_starting
        clr.b   0x7db4(%a5)
        btst    #3,0x6000(%a5)                  | game_flags: only player 2's start counts
        beq.w   at_00A77E
        andi.w  #2,%d0
at_00A77E:
        andi.w  #3,%d0
        bne.w   at_00A788                       | over its own RTS: fills the bytes to $00A79C
        rts                                     | nobody starts
at_00A788:
        cmpi.w  #3,%d0
        bne.w   at_00A79A
        tst.w   0x6052(%a5)                     | double_start_rule
        beq.w   at_00A79A
        moveq   #2,%d0                          | both at once: player 2 only
at_00A79A:
        moveq   #0,%d7                          | the accepted players
|@ words 00A768 102D 7DB4 422D 7DB4 082D 0003 6000 6700 0006 0240 0002 0240 0003 6600 0004 4E75
|@ words 00A788 0C40 0003 6600 000C 4A6D 6052 6700 0004 7002 7E00
|@ decode 00A768 "MOVE.B $7DB4(A5),D0"
|@ decode 00A770 "BTST #3,$6000(A5)"
|@ decode 00A77A "ANDI.W #$0002,D0"
|@ decode 00A77E "ANDI.W #$0003,D0"
|@ decode 00A782 "BNE.W $00A788"
|@ decode 00A788 "CMPI.W #$0003,D0"
|@ decode 00A790 "TST.W $6052(A5)"
|@ decode 00A798 "MOVEQ #2,D0"
|@ decode 00A79A "MOVEQ #0,D7"

| Player 1 starts unless blocked, already playing (1) or out of play (3).
at_00A79C:
        btst    #0,%d0
        beq.w   at_00A7CC
        btst    #0,-0x3e2b(%a5)                 | start_blocked_bits
        bne.w   at_00A7CC
        cmpi.b  #1,0x7db6(%a5)                  | player1_state
        beq.w   at_00A7CC
        cmpi.b  #3,0x7db6(%a5)
        beq.w   at_00A7CC
        ori.b   #1,-0x3e2d(%a5)                 | mode_frame_hook_enable
at_00A7C8:
        ori.w   #1,%d7
|@ words 00A79C 0800 0000 6700 002A 082D 0000 C1D5 6600 0020 0C2D 0001 7DB6 6700 0016
|@ words 00A7B8 0C2D 0003 7DB6 6700 000C 002D 0001 C1D3 0047 0001
|@ decode 00A7A4 "BTST #0,-$3E2B(A5)"
|@ decode 00A7AE "CMPI.B #$01,$7DB6(A5)"
|@ decode 00A7B8 "CMPI.B #$03,$7DB6(A5)"
|@ decode 00A7C2 "ORI.B #$01,-$3E2D(A5)"
|@ decode 00A7C8 "ORI.W #$0001,D7"

| Player 2 alike.
at_00A7CC:
        btst    #1,%d0
        beq.w   at_00A7FC
        btst    #1,-0x3e2b(%a5)                 | start_blocked_bits
        bne.w   at_00A7FC
        cmpi.b  #1,0x7db7(%a5)                  | player2_state
        beq.w   at_00A7FC
        cmpi.b  #3,0x7db7(%a5)
        beq.w   at_00A7FC
        ori.b   #2,-0x3e2d(%a5)                 | mode_frame_hook_enable
        ori.w   #2,%d7
|@ words 00A7CC 0800 0001 6700 002A 082D 0001 C1D5 6600 0020 0C2D 0001 7DB7 6700 0016
|@ words 00A7E8 0C2D 0003 7DB7 6700 000C 002D 0002 C1D3 0047 0002

| The four-byte LEA from A5 is the only form that fits before $00A800 (A5 = $108000).
at_00A7FC:
        lea     -0x8000(%a5),%a3                | game_globals_block
at_00A800:
        tst.b   0x10fd82.l                      | arcade_mode
at_00A806:
        bne.w   at_00A87C
|@ words 00A7FC 47ED 8000 4A39 0010 FD82 6600 0074
|@ decode 00A7FC "LEA -$8000(A5),A3"
|@ decode 00A800 "TST.B $10FD82.L"
|@ decode 00A806 "BNE.W $00A87C"
|@ inside 00A802 00A800
|@ decode 00A802 "ORI.B #$82,(A0)"
|@ inside 00A808 00A806
|@ decode 00A808 "ORI.W #$0807,$0(A4,D0.W)"

| Home mode: a start costs a home credit unless the player's state is 2 (a free start) and
| start_cost_marker is not $FF. players_starting stays 0.
at_00A80A:
        btst    #0,%d7
at_00A80E:
        beq.w   at_00A842
at_00A812:
        cmpi.b  #0xff,0x30(%a3)                 | start_cost_marker
at_00A818:
        beq.w   at_00A826
at_00A81C:
        cmpi.b  #2,0x7db6(%a5)                  | player1_state
        beq.w   at_00A82A
at_00A826:
        subq.b  #1,0x6004(%a5)                  | player 1's home credits
at_00A82A:
        move.b  #1,0x7db6(%a5)                  | player1_state: playing
        move.b  #2,0x7daf(%a5)                  | game_phase: a game under way
        ori.b   #1,0x24(%a3)                    | players_in_game_bits
        move.b  #1,0x25(%a3)                    | last_started_player
|@ words 00A80A 0807 0000 6700 0032 0C2B 00FF 0030 6700 000C 0C2D 0002 7DB6 6700 0006
|@ words 00A826 532D 6004 1B7C 0001 7DB6 1B7C 0002 7DAF 002B 0001 0024 177C 0001 0025
|@ decode 00A80A "BTST #0,D7"
|@ decode 00A80E "BEQ.W $00A842"
|@ decode 00A812 "CMPI.B #$FF,$30(A3)"
|@ decode 00A818 "BEQ.W $00A826"
|@ decode 00A81C "CMPI.B #$02,$7DB6(A5)"
|@ decode 00A822 "BEQ.W $00A82A"
|@ decode 00A826 "SUBQ.B #1,$6004(A5)"
|@ decode 00A82A "MOVE.B #$01,$7DB6(A5)"
|@ decode 00A830 "MOVE.B #$02,$7DAF(A5)"
|@ decode 00A836 "ORI.B #$01,$24(A3)"
|@ decode 00A83C "MOVE.B #$01,$25(A3)"
|@ inside 00A810 00A80E
|@ decode 00A810 "ORI.B #$2B,-$1(A2,D0.W)"
|@ decode 00A816 "ORI.B #$00,$C(A0,D0.W)"
|@ inside 00A828 00A826
|@ decode 00A828 "BRA.S $00A82E"
|@ inside 00A82E 00A82A
|@ decode 00A82E "ILLEGAL"
at_00A842:
        btst    #1,%d7
at_00A846:
        beq.w   at_00A87A
        cmpi.b  #0xff,0x30(%a3)                 | start_cost_marker
at_00A850:
        beq.w   at_00A85E
        cmpi.b  #2,0x7db7(%a5)                  | player2_state
        beq.w   at_00A862
at_00A85E:
        subq.b  #1,0x6005(%a5)                  | player 2's home credits
at_00A862:
        move.b  #1,0x7db7(%a5)                  | player2_state
        move.b  #2,0x7daf(%a5)                  | game_phase
        ori.b   #2,0x24(%a3)                    | players_in_game_bits
        move.b  #2,0x25(%a3)                    | last_started_player
at_00A87A:
        rts
|@ words 00A842 0807 0001 6700 0032 0C2B 00FF 0030 6700 000C 0C2D 0002 7DB7 6700 0006
|@ words 00A85E 532D 6005 1B7C 0001 7DB7 1B7C 0002 7DAF 002B 0002 0024 177C 0002 0025 4E75
|@ decode 00A846 "BEQ.W $00A87A"
|@ decode 00A850 "BEQ.W $00A85E"
|@ decode 00A85E "SUBQ.B #1,$6005(A5)"
|@ decode 00A874 "MOVE.B #$02,$25(A3)"

| Arcade mode: the accepted bits go back to the system, then the same marking without credits.
at_00A87C:
        move.b  %d7,0x7db4(%a5)                 | players_starting
at_00A880:
        btst    #0,%d7
        beq.w   at_00A8A0
at_00A888:
        move.b  #1,0x7db6(%a5)                  | player1_state
at_00A88E:
        move.b  #2,0x7daf(%a5)                  | game_phase
at_00A894:
        ori.b   #1,0x24(%a3)                    | players_in_game_bits
at_00A89A:
        move.b  #1,0x25(%a3)                    | last_started_player
at_00A8A0:
        btst    #1,%d7
        beq.w   at_00A8C0
at_00A8A8:
        move.b  #1,0x7db7(%a5)                  | player2_state
at_00A8AE:
        move.b  #2,0x7daf(%a5)                  | game_phase
at_00A8B4:
        ori.b   #2,0x24(%a3)                    | players_in_game_bits
at_00A8BA:
        move.b  #2,0x25(%a3)                    | last_started_player
at_00A8C0:
        rts
|@ words 00A87C 1B47 7DB4 0807 0000 6700 001A 1B7C 0001 7DB6 1B7C 0002 7DAF 002B 0001 0024
|@ words 00A89A 177C 0001 0025 0807 0001 6700 001A 1B7C 0001 7DB7 1B7C 0002 7DAF 002B 0002 0024
|@ words 00A8BA 177C 0002 0025 4E75
|@ decode 00A87C "MOVE.B D7,$7DB4(A5)"
|@ decode 00A884 "BEQ.W $00A8A0"
|@ decode 00A8A4 "BEQ.W $00A8C0"
|@ inside 00A88A 00A888
|@ decode 00A88A "ORI.B #$B6,D1"
|@ inside 00A896 00A894
|@ decode 00A896 "ORI.B #$24,D1"
|@ inside 00A8AA 00A8A8
|@ decode 00A8AA "ORI.B #$B7,D1"

| Whole requests: nobody left after the masks; player 1 alone in arcade mode; player 1 alone on
| a home credit.
|@ path 00A768 n n to exit = 100 8
|@ path 00A768 t t t n n n n t t n t to exit = 420 34
|@ path 00A768 t t t n n n n t n n n n t to exit = 482 38

| accept_player_start_mark ($00A880): the step's own entries - its first test, player 2's half,
| its last store and three words that start inside a MOVE or an ORI (ORI.B #imm,D1).
|@ decode 00A880 "BTST #0,D7"
|@ decode 00A888 "MOVE.B #$01,$7DB6(A5)"
|@ decode 00A88E "MOVE.B #$02,$7DAF(A5)"
|@ decode 00A894 "ORI.B #$01,$24(A3)"
|@ decode 00A89A "MOVE.B #$01,$25(A3)"
|@ decode 00A8A0 "BTST #1,D7"
|@ decode 00A8A8 "MOVE.B #$01,$7DB7(A5)"
|@ decode 00A8AE "MOVE.B #$02,$7DAF(A5)"
|@ decode 00A8B4 "ORI.B #$02,$24(A3)"
|@ decode 00A8BA "MOVE.B #$02,$25(A3)"
|@ decode 00A8C0 "RTS"
|@ decode 00A88A "ORI.B #$B6,D1" 8
|@ decode 00A896 "ORI.B #$24,D1" 8
|@ decode 00A8AA "ORI.B #$B7,D1" 8
|@ path 00A880 n n to exit = 196 13
|@ path 00A880 t t to exit = 56 5
|@ path 00A8A0 n to exit = 106 7
|@ path 00A8BA to exit = 32 2
|@ path 00A88A n to exit = 166 11
|@ path 00A88A t to exit = 96 7
|@ path 00A896 t to exit = 60 5
|@ path 00A8AA to exit = 76 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00A772 1 ignored : the unused high byte of the bit number word
|@ chosen 00A79E 1 ignored : the unused high byte of the bit number word
|@ chosen 00A7A6 1 ignored : the unused high byte of the bit number word
|@ chosen 00A7B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A7BA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A7C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A7CE 1 ignored : the unused high byte of the bit number word
|@ chosen 00A7D6 1 ignored : the unused high byte of the bit number word
|@ chosen 00A7E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A7EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A7F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A80C 1 ignored : the unused high byte of the bit number word
|@ chosen 00A814 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A81E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A82C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A832 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A838 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A83E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A844 1 ignored : the unused high byte of the bit number word
|@ chosen 00A84C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A856 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A864 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A86A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A870 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A876 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A882 1 ignored : the unused high byte of the bit number word
|@ chosen 00A890 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A89C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A8A2 1 ignored : the unused high byte of the bit number word
|@ chosen 00A8B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A8B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A8BC 1 ignored : the unused high byte of the byte immediate word

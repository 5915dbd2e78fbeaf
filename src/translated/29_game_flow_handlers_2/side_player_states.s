| settle_side_player_states: the side that comes second in the dispatcher's order, if the side
| byte marks it, is kept in play; outside the coin-operated mode a player whose byte at $10E004
| (player 1) or $10E005 (player 2) is zero or negative is refused (state 3). The tail from the
| BCLR at $00E000 (player 2's refusal, the states of the players kept, the masks) is placed with
| the shared game services.

        .section .at_00DFD2,"ax"
at_00DFD2:                                      | settle_side_player_states
        move.b  46(%a4),%d0                     | trailing_side
        and.b   36(%a4),%d0                     | only if the side byte marks it
        andi.w  #3,%d0
        move.b  %d0,40(%a4)                     | flow_sides_saved
        tst.b   0x7d82(%a5)                     | arcade_mode: nobody is refused
        bne.w   0xe01e
        btst    #0,%d0
        beq.w   0xe004
        tst.b   0x6004(%a5)                     | player 1's byte
        bgt.w   0xe004
        move.b  #3,0x7db6(%a5)                  | player1_state: refused
|@ words 00DFD2 102C 002E C02C 0024 0240 0003 1940 0028
|@ chosen 00DFDA 4 : ANDI.W for the mask of the two side bits; AND.W #3,D0 is as long and as fast
|@ words 00DFE2 4A2D 7D82 6600 0036 0800 0000 6700 0014 4A2D 6004 6E00 000C 1B7C 0003 7DB6
|@ decode 00DFE6 "BNE.W $00E01E"
|@ decode 00DFEE "BEQ.W $00E004"
|@ decode 00DFF6 "BGT.W $00E004"
|@ cycles 00DFD2 12
|@ cycles 00DFD6 12
|@ cycles 00DFDA 8
|@ cycles 00DFDE 12
|@ cycles 00DFE2 12
|@ cycles 00DFE6 10 t
|@ cycles 00DFE6 12 n
|@ cycles 00DFEA 10
|@ cycles 00DFF2 12
|@ cycles 00DFFA 16
|@ cycles 00E000 14
|@ cycles 00E052 16
| arcade_mode set and no side kept: both state tests skip.
|@ path 00DFD2 t t t to exit = 178 15
| Player 1 refused.
|@ path 00DFD2 n n n to 00E000 = 130 11
| Player 2 kept by the test, refused: selection 2, arcade_mode 0, $10E005 = 0.
|@ path 00DFD2 n t n n t t to exit = 276 23
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00DFEC 1 ignored : the unused high byte of the bit number word
|@ chosen 00DFFC 1 ignored : the unused high byte of the byte immediate word

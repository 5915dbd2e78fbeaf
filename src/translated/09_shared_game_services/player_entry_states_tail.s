| The tail of set_player_entry_states, from the clear of player 1's bit that ends player 1's
| refusal: player 2's refusal, the state bytes of the players being entered, then the masks of
| the game-flow block (A4). The displacement words of the last three stores and loads decode as
| ORI.B instructions where the code is entered inside them.

        .section .at_00E000,"ax"
at_00E000:
        bclr    #0,%d0
|@ words 00E000 0880 0000
|@ chosen 00E000 4 : BCLR for the clear of bit 0; ANDI.B #$FE is as long and leaves the same D0.b
at_00E004:                                      | player 2 is refused while no entry is left
        btst    #1,%d0
        beq.w   at_00E01E
        tst.b   0x6005(%a5)                     | player_entries_left of player 2
        bgt.w   at_00E01E
        move.b  #3,0x7db7(%a5)                  | player2_state: refused
        bclr    #1,%d0
|@ words 00E004 0800 0001 6700 0014 4A2D 6005 6E00 000C 1B7C 0003 7DB7 0880 0001
|@ chosen 00E004 26 : player 2's refusal with word branches and A5-relative operands, the one uniform layout that fills $E004-$E041 with the two steps after it
at_00E01E:                                      | players still entered get state 2
        btst    #0,%d0
        beq.w   at_00E030
        move.b  #2,0x7db6(%a5)                  | player1_state: entered
        clr.b   0x0a84(%a5)                     | player_aux_flag of player 1
at_00E030:
        btst    #1,%d0
        beq.w   at_00E042
        move.b  #2,0x7db7(%a5)                  | player2_state: entered
        clr.b   0x0a85(%a5)                     | player_aux_flag of player 2
|@ words 00E01E 0800 0000 6700 000C 1B7C 0002 7DB6 422D 0A84
|@ words 00E030 0800 0001 6700 000C 1B7C 0002 7DB7 422D 0A85
|@ chosen 00E01E 36 : the two entry steps in the refusal's layout, the aux flags cleared with CLR.B
at_00E042:
        move.b  %d0,43(%a4)                     | the players entered
|@ words 00E042 1940 002B
|@ inside 00E044 00E042
|@ decode 00E044 "ORI.B #$2C,$2D(A3)"
at_00E046:
        move.b  45(%a4),%d1                     | mask of the request bits
|@ words 00E046 122C 002D
|@ inside 00E048 00E046
|@ decode 00E048 "ORI.B #$2C,$24(A5)"
at_00E04A:
        and.b   %d1,36(%a4)                     | requested_player_bits
|@ words 00E04A C32C 0024
|@ inside 00E04C 00E04A
|@ decode 00E04C "ORI.B #$2C,-(A4)"
at_00E04E:
        and.b   %d1,38(%a4)
|@ words 00E04E C32C 0026
|@ inside 00E050 00E04E
|@ decode 00E050 "ORI.B #$75,-(A6)"
at_00E052:
        rts
|@ words 00E052 4E75

| take_system_player_requests: takes each player's request out of the state byte shared with the
| system ROM, once the game-flow block (A4) holds the player's bit in +40, and runs the player's
| ranking check. check_player1_ranking and check_player2_ranking: bit n of +41 ends set exactly
| when insert_ranking_entry finds a row for the player's play count.

        .section .at_00E054,"ax"
at_00E054:                                      | take_system_player_requests
        move.b  0x7db6(%a5),%d0                 | player1_state
        beq.w   at_00E070
        bclr    #0,40(%a4)                      | side_flags_28: player 1's request to take
        beq.w   at_00E070
        move.b  #0,0x7db6(%a5)
        bsr.w   at_00E08E                       | check_player1_ranking
|@ words 00E054 102D 7DB6 6700 0016 08AC 0000 0028 6700 000C 1B7C 0000 7DB6 6100 0020
at_00E070:
        move.b  0x7db7(%a5),%d0                 | player2_state
        beq.w   at_00E08C
        bclr    #1,40(%a4)
|@ words 00E070 102D 7DB7 6700 0016 08AC 0001 0028
at_00E07E:
        beq.w   at_00E08C
        move.b  #0,0x7db7(%a5)
|@ words 00E07E 6700 000C 1B7C 0000 7DB7
at_00E088:
        bsr.w   at_00E0AE                       | check_player2_ranking
|@ words 00E088 6100 0024
|@ inside 00E08A 00E088
|@ decode 00E08A "ORI.B #$75,-(A4)"
at_00E08C:
        rts
|@ words 00E08C 4E75

at_00E08E:                                      | check_player1_ranking
        bclr    #0,41(%a4)                      | side_flags_29
|@ words 00E08E 08AC 0000 0029
|@ chosen 00E08E 6 : BCLR for the clear of bit 0; ANDI.B #$FE is as long and leaves the same byte
        move.l  0x6008(%a5),%d0                 | player_play_count of player 1
|@ words 00E094 202D 6008
        moveq   #0,%d1
|@ words 00E098 7200
|@ chosen 00E098 2 : MOVEQ #0 as player 2's MOVEQ #1; CLR.L D1 is as long
at_00E09A:
        jsr     0x2c1ce.l                       | insert_ranking_entry
|@ words 00E09A 4EB9 0002 C1CE
at_00E0A0:
        bge.s   at_00E0A6                       | a row was found
        rts
|@ words 00E0A0 6C04 4E75

| The word at $00E0A4 is never executed and is left unplaced.

        .section .at_00E0A6,"ax"
at_00E0A6:
        bset    #0,41(%a4)
|@ words 00E0A6 08EC 0000 0029
|@ inside 00E0A8 00E0A6
|@ decode 00E0A8 "ORI.B #$29,D0"
at_00E0AC:
        rts
|@ words 00E0AC 4E75

at_00E0AE:                                      | check_player2_ranking
        bclr    #1,41(%a4)
|@ words 00E0AE 08AC 0001 0029
|@ chosen 00E0AE 6 : BCLR for the clear of bit 1; ANDI.B #$FD is as long and leaves the same byte
at_00E0B4:
        move.l  0x600c(%a5),%d0                 | player_play_count of player 2
|@ words 00E0B4 202D 600C
|@ inside 00E0B6 00E0B4
|@ decode 00E0B6 "BRA.S $00E0C4"
        moveq   #1,%d1
|@ words 00E0B8 7201
at_00E0BA:
        jsr     0x2c1ce.l                       | insert_ranking_entry
|@ words 00E0BA 4EB9 0002 C1CE
at_00E0C0:
        bge.s   at_00E0C6
at_00E0C2:
        rts
at_00E0C4:
        nop                                     | between the RTS and the branch target
at_00E0C6:
        bset    #1,41(%a4)
at_00E0CC:
        rts
|@ words 00E0C0 6C04 4E75 4E71 08EC 0001 0029 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00E05E 1 ignored : the unused high byte of the bit number word
|@ chosen 00E068 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E07A 1 ignored : the unused high byte of the bit number word
|@ chosen 00E084 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E0C8 1 ignored : the unused high byte of the bit number word

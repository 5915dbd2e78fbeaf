| draw_player_status: while status_display_enable is set, queue once a pass a small panel on
| the text layer: the two players' play states from the system's work area (one digit each), a
| 14-character label, and four player-bit bytes of the main-flow block, each as two digits
| (player 2's bit left, player 1's bit right). Every register load is a word move, so the
| upper halves stay as found. A5 = $108000.

        .section .at_00A922,"ax"
at_00A922:                                      | draw_player_status
        tst.b   0x6065(%a5)                     | status_display_enable
        bne.w   at_00A92C                       | over the RTS: BEQ.W to the closing RTS would leave two bytes
        rts
|@ words 00A922 4A2D 6065 6600 0004 4E75
|@ decode 00A922 "TST.B $6065(A5)"
|@ decode 00A926 "BNE.W $00A92C"
|@ decode 00A92A "RTS"
at_00A92C:                                      | player 1's state: one digit
        move.b  0x7db6(%a5),%d7                 | player1_state ($10FDB6)
        move.w  #0,%d1
        move.w  #0x71fd,%d3
        move.w  #0x7f00,%d0
|@ words 00A92C 1E2D 7DB6 323C 0000 363C 71FD 303C 7F00
|@ decode 00A92C "MOVE.B $7DB6(A5),D7"
at_00A93C:                                      | draw_player_status_call
        jsr     0x187c.l                        | queue_hex_number
|@ words 00A93C 4EB9 0000 187C
|@ decode 00A93C "JSR $187C.L"
at_00A942:                                      | player 2's state: one digit
        move.b  0x7db7(%a5),%d7                 | player2_state ($10FDB7)
        move.w  #0,%d1
        move.w  #0x731d,%d3
        move.w  #0x7f00,%d0
        jsr     0x187c.l                        | queue_hex_number
|@ words 00A942 1E2D 7DB7 323C 0000 363C 731D 303C 7F00 4EB9 0000 187C
|@ decode 00A942 "MOVE.B $7DB7(A5),D7"
|@ decode 00A952 "JSR $187C.L"
at_00A958:                                      | the label
        move.w  #0xc300,%d0
        move.w  #0x000d,%d1                     | 14 characters
        move.w  #0,%d2                          | one row
        move.w  #0x71bc,%d3
        lea     0xa9de.l,%a0                    | status_label_text; LEA chosen over MOVEA.L #: same length and time
        jsr     0x1686.l                        | queue_text
|@ words 00A958 303C C300 323C 000D 343C 0000 363C 71BC 41F9 0000 A9DE 4EB9 0000 1686
|@ decode 00A968 "LEA $A9DE.L,A0"
|@ decode 00A96E "JSR $1686.L"
at_00A974:                                      | players_in_game_bits: two digits
        move.b  -0x7fdc(%a5),%d1                | $100024
        bsr.w   at_00A9EC                       | player_bits_to_digits
|@ words 00A974 122D 8024 6100 0072
|@ decode 00A974 "MOVE.B -$7FDC(A5),D1"
|@ decode 00A978 "BSR.W $00A9EC"
at_00A97C:
        move.w  #1,%d1
        move.w  #0x71dc,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l                        | queue_hex_number
|@ words 00A97C 323C 0001 363C 71DC 303C 6F00 4EB9 0000 187C
at_00A98E:                                      | the player-bit byte $100028
        move.b  -0x7fd8(%a5),%d1
        bsr.w   at_00A9EC
|@ words 00A98E 122D 8028 6100 0058
|@ decode 00A992 "BSR.W $00A9EC"
at_00A996:
        move.w  #1,%d1
        move.w  #0x725c,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l
|@ words 00A996 323C 0001 363C 725C 303C 6F00 4EB9 0000 187C
at_00A9A8:                                      | the player-bit byte $100029
        move.b  -0x7fd7(%a5),%d1
        bsr.w   at_00A9EC
|@ words 00A9A8 122D 8029 6100 003E
|@ decode 00A9AC "BSR.W $00A9EC"
at_00A9B0:
        move.w  #1,%d1
        move.w  #0x72dc,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l
|@ words 00A9B0 323C 0001 363C 72DC 303C 6F00 4EB9 0000 187C
at_00A9C2:                                      | active_player_bits ($100027)
        move.b  -0x7fd9(%a5),%d1
        bsr.w   at_00A9EC
|@ words 00A9C2 122D 8027 6100 0024
|@ decode 00A9C6 "BSR.W $00A9EC"
at_00A9CA:
        move.w  #1,%d1
        move.w  #0x735c,%d3
        move.w  #0x6f00,%d0
        jsr     0x187c.l
|@ words 00A9CA 323C 0001 363C 735C 303C 6F00 4EB9 0000 187C
at_00A9DC:
        rts
|@ words 00A9DC 4E75
| Display off; each group up to its call; the closing return.
|@ path 00A922 n to exit = 40 3
|@ path 00A922 t to exit = 78 7
|@ path 00A942 to exit = 56 5
|@ path 00A958 to exit = 64 6
|@ path 00A974 to exit = 30 2
|@ path 00A97C to exit = 44 4
|@ path 00A9DC to exit = 16 1

| $00A9DE-$00A9EB: status_label_text, 14 characters whose bytes are not known here: unplaced.

| player_bits_to_digits: bits 0 and 1 of D1 to D7 = $00, $01, $10 or $11, so that two hex
| digits show player 2's bit, then player 1's.
        .section .at_00A9EC,"ax"
at_00A9EC:                                      | player_bits_to_digits
        moveq   #0,%d7
        btst    #0,%d1
        beq.w   at_00A9FA
        move.w  #1,%d7                          | MOVE.W chosen: D7 is 0 here, so any 4-byte load of 1 does the same
|@ words 00A9EC 7E00 0801 0000 6700 0006 3E3C 0001
|@ decode 00A9EE "BTST #0,D1"
|@ decode 00A9F2 "BEQ.W $00A9FA"
|@ decode 00A9F6 "MOVE.W #$0001,D7"
at_00A9FA:
        btst    #1,%d1
at_00A9FE:
        beq.w   at_00AA06
|@ words 00A9FA 0801 0001 6700 0006
|@ decode 00A9FE "BEQ.W $00AA06"
at_00AA02:                                      | player_bits_to_digits_tail
        ori.w   #0x10,%d7
|@ words 00AA02 0047 0010
|@ decode 00AA02 "ORI.W #$0010,D7"
at_00AA06:
        rts
at_00AA08:                                      | a second RTS, reached only from inside the ORI.W
        rts
|@ words 00AA06 4E75 4E75
| The branch's displacement and the ORI.W taken as code; both run on to the RTS at $00AA08.
|@ inside 00AA00 00A9FE
|@ decode 00AA00 "ORI.B #$47,D6" 8
|@ inside 00AA04 00AA02
|@ decode 00AA04 "ORI.B #$75,(A0)" 16
|@ decode 00AA08 "RTS"
| Bits clear, bit 0 only, bit 1 only, both; the tail; the two decodes.
|@ path 00A9EC t t to exit = 60 6
|@ path 00A9EC n t to exit = 70 7
|@ path 00A9EC t n to exit = 70 7
|@ path 00A9EC n n to exit = 80 8
|@ path 00AA02 to exit = 24 2
|@ path 00AA00 to exit = 40 3
|@ path 00AA04 to exit = 32 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00A9F0 1 ignored : the unused high byte of the bit number word
|@ chosen 00A9FC 1 ignored : the unused high byte of the bit number word

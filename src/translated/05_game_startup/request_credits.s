| request_credits: once a pass in arcade mode, ask the system whether one credit is there for
| each player not yet in the game, and keep the answer in player_can_start for the title and
| start code. The system's routine runs with its own A5, so A5 is loaded again on return.

        .section .at_00A8C2,"ax"
at_00A8C2:                                      | request_credits
        tst.b   0x10fd82.l                      | arcade_mode
        bne.w   at_00A8CE                       | over the RTS: BEQ.W to the closing RTS would leave two bytes
        rts
at_00A8CE:
        clr.w   0x6006(%a5)                     | player_can_start
        clr.w   0x6066(%a5)                     | credit_request_build
        clr.b   0x6066(%a5)
        btst    #0,0x100024.l                   | players_in_game_bits: player 1 in the game
        bne.w   at_00A8EC
at_00A8E6:                                      | request_credits_p1
        move.b  #1,0x6066(%a5)                  | one credit for player 1
at_00A8EC:
        clr.b   0x6067(%a5)
        btst    #1,0x100024.l                   | player 2 in the game
        bne.w   at_00A902
at_00A8FC:
        move.b  #1,0x6067(%a5)                  | one credit for player 2
at_00A902:
        move.w  0x10e066.l,0x10fdb0.l           | credit_request
at_00A90C:
        jsr     0xc00450.l                      | sys_check_credits
at_00A912:
        lea     0x108000.l,%a5
        move.w  0x10fdb0.l,0x6006(%a5)          | the answer: player_can_start
        rts
|@ words 00A8C2 4A39 0010 FD82 6600 0004 4E75
|@ words 00A8CE 426D 6006 426D 6066 422D 6066 0839 0000 0010 0024 6600 0008
|@ words 00A8E6 1B7C 0001 6066 422D 6067 0839 0001 0010 0024 6600 0008 1B7C 0001 6067
|@ words 00A902 33F9 0010 E066 0010 FDB0 4EB9 00C0 0450
|@ words 00A912 4BF9 0010 8000 3B79 0010 FDB0 6006 4E75
|@ decode 00A8C2 "TST.B $10FD82.L"
|@ decode 00A8C8 "BNE.W $00A8CE"
|@ decode 00A8CC "RTS"
|@ decode 00A8CE "CLR.W $6006(A5)"
|@ decode 00A8D2 "CLR.W $6066(A5)"
|@ decode 00A8D6 "CLR.B $6066(A5)"
|@ decode 00A8DA "BTST #0,$100024.L"
|@ decode 00A8E2 "BNE.W $00A8EC"
|@ decode 00A8E6 "MOVE.B #$01,$6066(A5)"
|@ decode 00A8EC "CLR.B $6067(A5)"
|@ decode 00A8F0 "BTST #1,$100024.L"
|@ decode 00A8F8 "BNE.W $00A902"
|@ decode 00A8FC "MOVE.B #$01,$6067(A5)"
|@ decode 00A902 "MOVE.W $10E066.L,$10FDB0.L"
|@ decode 00A90C "JSR $C00450.L"
|@ decode 00A912 "LEA $108000.L,A5"
|@ decode 00A918 "MOVE.W $10FDB0.L,$6006(A5)"
|@ decode 00A920 "RTS"
| The MOVE.B's displacement $6067 taken as code: a short branch to an odd address.
|@ inside 00A900 00A8FC
|@ decode 00A900 "BRA.S $00A969"
| The copy's destination high word and low word taken as code: ORI.B #$B0,(A0), then the JSR.
|@ inside 00A908 00A902
|@ decode 00A908 "ORI.B #$B0,(A0)" 16
| Not arcade mode; both players already in; neither; player 2 already in.
|@ path 00A8C2 n to exit = 44 3
|@ path 00A8C2 t t t to exit = 198 12
|@ path 00A8C2 t n n to exit = 234 14
|@ path 00A8C2 t t n to exit = 216 13
|@ path 00A8E6 n to exit = 128 7
|@ path 00A912 to exit = 52 3
|@ path 00A900 to 00A969 = 10 1
|@ path 00A908 to exit = 36 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00A8DC 1 ignored : the unused high byte of the bit number word
|@ chosen 00A8E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00A8F2 1 ignored : the unused high byte of the bit number word
|@ chosen 00A8FE 1 ignored : the unused high byte of the byte immediate word

| draw_home_credits: in home operation, outside the screens that draw their own texts (screen
| state negative, game modes 21 and 22), queues every pass the two players' credit counts with
| their labels: "one or none" below 2, the plural label above. The counts are signed bytes.
| A5 = $108000; $10E004/$10E005 are home_credits of player 1 and player 2.

        .section .at_009D8A,"ax"
at_009D8A:                                      | draw_home_credits
        tst.b   0x7d82(%a5)                     | arcade_mode
        bne.w   at_009E42
        tst.b   -0x3e27(%a5)                    | screen_state
        bmi.w   at_009E42
        cmpi.w  #21,-0x3e30(%a5)                | game_mode
|@ words 009D8A 4A2D 7D82 6600 00B2 4A2D C1D9 6B00 00AA 0C6D 0015 C1D0
|@ decode 009D8A "TST.B $7D82(A5)"
|@ decode 009D96 "BMI.W $009E42"
        beq.w   at_009E42
|@ words 009DA0 6700 00A0
|@ inside 009DA2 009DA0
|@ decode 009DA2 "ORI.L #$0C6D0016,-(A0)"
        cmpi.w  #22,-0x3e30(%a5)
|@ words 009DA4 0C6D 0016 C1D0
|@ inside 009DA8 009DA4
|@ decode 009DA8 "MULS (A0),D0"
at_009DAA:
        beq.w   at_009E42
|@ words 009DAA 6700 0096
|@ decode 009DAA "BEQ.W $009E42"

        lea     0xa69c-0x9db0(%pc),%a0          | $00A69C: label for a count of 0 or 1
        cmpi.b  #1,0x6004(%a5)                  | home_credits of player 1
        ble.w   at_009DC2
|@ words 009DAE 41FA 08EC 0C2D 0001 6004 6F00 0008
|@ decode 009DAE "LEA $8EC(PC),A0"
|@ decode 009DB8 "BLE.W $009DC2"
at_009DBC:                                      | home_credits_plural_label
        lea     0xa6a4.l,%a0                    | label for a count above 1
|@ words 009DBC 41F9 0000 A6A4
|@ decode 009DBC "LEA $A6A4.L,A0"
at_009DC2:
        move.w  #0x0e00,%d0
        move.w  #6,%d1
        move.w  #0,%d2
        move.w  #0x707d,%d3
        jsr     0x1686.w                        | queue_text
|@ words 009DC2 303C 0E00 323C 0006 343C 0000 363C 707D 4EB8 1686
|@ decode 009DD2 "JSR $1686.W"
at_009DD6:                                      | player 2's label
        lea     0xa69c-0x9dd8(%pc),%a0          | $00A69C
        cmpi.b  #1,0x6005(%a5)                  | home_credits of player 2
        ble.w   at_009DEA
        lea     0xa6a4.l,%a0
at_009DEA:
        move.w  #0x0e00,%d0
        move.w  #6,%d1
        move.w  #0,%d2
        move.w  #0x73bd,%d3
        jsr     0x1686.w                        | queue_text
|@ words 009DD6 41FA 08C4 0C2D 0001 6005 6F00 0008 41F9 0000 A6A4
|@ words 009DEA 303C 0E00 323C 0006 343C 0000 363C 73BD 4EB8 1686
|@ decode 009DD6 "LEA $8C4(PC),A0"
at_009DFE:                                      | player 1's digit
        moveq   #0,%d1
|@ words 009DFE 7200
at_009E00:                                      | home_credits_p1_digit
        move.b  0x6004(%a5),%d1
|@ words 009E00 122D 6004
|@ decode 009E00 "MOVE.B $6004(A5),D1"
|@ inside 009E02 009E00
|@ decode 009E02 "BRA.S $009E08"
        lea     0xa692-0x9e06(%pc),%a0          | $00A692: the character row, one per value
|@ words 009E04 41FA 088C
|@ decode 009E04 "LEA $88C(PC),A0"
at_009E08:
        adda.l  %d1,%a0
        move.w  #0x0e00,%d0
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x715d,%d3
        jsr     0x1686.l                        | queue_text
|@ words 009E08 D1C1 303C 0E00 323C 0000 343C 0000 363C 715D 4EB9 0000 1686
|@ decode 009E1A "JSR $1686.L"
at_009E20:                                      | player 2's digit
        moveq   #0,%d1
|@ words 009E20 7200
at_009E22:                                      | home_credits_p2_digit
        move.b  0x6005(%a5),%d1
        lea     0xa692-0x9e28(%pc),%a0          | $00A692
        adda.l  %d1,%a0
        move.w  #0x0e00,%d0
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x749d,%d3
|@ words 009E22 122D 6005 41FA 086A D1C1 303C 0E00 323C 0000 343C 0000 363C 749D
|@ decode 009E22 "MOVE.B $6005(A5),D1"
        jsr     0x1686.l                        | queue_text
|@ words 009E3C 4EB9 0000 1686
|@ inside 009E3E 009E3C
|@ decode 009E3E "ORI.B #$86,D0"
at_009E42:                                      | home_credits_return
        rts
|@ words 009E42 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 009DB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009DDC 1 ignored : the unused high byte of the byte immediate word

| queue_notice_text: the notice screen's text. With region_code 0 one block of 12 x 6
| characters, otherwise five pieces, each with its own text-layer address and attribute. The
| strings follow the routine (from $00B200), plain bytes of width x rows each; queue_text takes
| D0.W (attribute in the high byte), D1.W (width - 1), D2.W (rows - 1), D3.W (VRAM address) and
| A0, and may change the registers, so every piece loads all five again.

        .section .at_00B14C,"ax"
at_00B14C:                                      | queue_notice_text
        tst.b   0x7d83(%a5)                     | region_code
        bne.w   at_00B172
        move.w  #0x1f00,%d0                     | the single block
        move.w  #11,%d1
        move.w  #5,%d2
        move.w  #0x7357,%d3
        lea     at_00B200(%pc),%a0
        nop
        jsr     0x1686.l                        | queue_text
at_00B170:
        rts
at_00B172:                                      | the five pieces
        move.w  #0x2f00,%d0
        move.w  #10,%d1
        move.w  #0,%d2
        move.w  #0x7377,%d3
        lea     at_00B200+72(%pc),%a0
        nop
        jsr     0x1686.l
at_00B18E:
        move.w  #0x2f00,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x7358,%d3
        lea     at_00B200+83(%pc),%a0
        nop
        jsr     0x1686.l
at_00B1AA:
        move.w  #0x2e00,%d0
        move.w  #11,%d1
        move.w  #2,%d2
at_00B1B6:
        move.w  #0x7359,%d3
        lea     at_00B200+95(%pc),%a0
        nop
        jsr     0x1686.l
at_00B1C6:
        move.w  #0x2e00,%d0
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x737c,%d3
        lea     at_00B200+131(%pc),%a0
        nop
        jsr     0x1686.l
at_00B1E2:
        move.w  #0x2c00,%d0
        move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x741c,%d3
        lea     at_00B200+136(%pc),%a0
        nop
        jsr     0x1686.l
at_00B1FE:
        rts
|@ decode 00B14C "TST.B $7D83(A5)" 12
|@ decode 00B150 "BNE.W $00B172"
|@ cycles 00B150 10 t
|@ cycles 00B150 12 n
|@ decode 00B154 "MOVE.W #$1F00,D0" 8
|@ decode 00B158 "MOVE.W #$000B,D1" 8
|@ decode 00B15C "MOVE.W #$0005,D2" 8
|@ decode 00B160 "MOVE.W #$7357,D3" 8
|@ decode 00B164 "LEA $9A(PC),A0" 8
|@ decode 00B168 "NOP" 4
|@ decode 00B16A "JSR $1686.L" 20
|@ decode 00B170 "RTS" 16
|@ decode 00B172 "MOVE.W #$2F00,D0" 8
|@ decode 00B176 "MOVE.W #$000A,D1" 8
|@ decode 00B17A "MOVE.W #$0000,D2" 8
|@ decode 00B17E "MOVE.W #$7377,D3" 8
|@ decode 00B182 "LEA $C4(PC),A0" 8
|@ decode 00B18E "MOVE.W #$2F00,D0" 8
|@ decode 00B192 "MOVE.W #$000B,D1" 8
|@ decode 00B19E "LEA $B3(PC),A0" 8
|@ decode 00B1AA "MOVE.W #$2E00,D0" 8
|@ decode 00B1B2 "MOVE.W #$0002,D2" 8
|@ decode 00B1B6 "MOVE.W #$7359,D3" 8
|@ decode 00B1BA "LEA $A3(PC),A0" 8
|@ decode 00B1C6 "MOVE.W #$2E00,D0" 8
|@ decode 00B1CA "MOVE.W #$0004,D1" 8
|@ decode 00B1D2 "MOVE.W #$737C,D3" 8
|@ decode 00B1D6 "LEA $AB(PC),A0" 8
|@ decode 00B1E2 "MOVE.W #$2C00,D0" 8
|@ decode 00B1E6 "MOVE.W #$0003,D1" 8
|@ decode 00B1EE "MOVE.W #$741C,D3" 8
|@ decode 00B1F2 "LEA $94(PC),A0" 8
|@ decode 00B1F8 "JSR $1686.L" 20
|@ decode 00B1FE "RTS" 16
|@ chosen 00B164 4 : LEA (d16,PC) gives A0 the string's address in 8 cycles (an absolute word would sign-extend)
|@ chosen 00B182 4 : LEA (d16,PC), as for the single block
|@ chosen 00B19E 4 : LEA (d16,PC), as for the single block
|@ chosen 00B1BA 4 : LEA (d16,PC), as for the single block
|@ chosen 00B1D6 4 : LEA (d16,PC), as for the single block
|@ chosen 00B1F2 4 : LEA (d16,PC), as for the single block
|@ path 00B14C n to exit = 88 9                 | region_code 0: the single block
|@ path 00B14C t to exit = 86 9                 | the first piece
|@ path 00B170 to exit = 16 1
|@ path 00B18E to exit = 64 7
|@ path 00B1AA to exit = 64 7
|@ path 00B1C6 to exit = 64 7
|@ path 00B1E2 to exit = 64 7
|@ path 00B1B6 to exit = 40 4
|@ path 00B1FE to exit = 16 1
| The last JSR's low address word taken as code: MOVE.B D6,(A3), then the return.
|@ inside 00B1FC 00B1F8
|@ decode 00B1FC "MOVE.B D6,(A3)" 8
|@ path 00B1FC to exit = 24 2

| The text's first ten bytes, which an entry at $00B200 runs as code: eight spaces (four
| MOVE.L -(A0),D0) and a BRA.S whose target, $00B26B, lies inside the text. The rest of the
| text is read at run time from the ROM and left unplaced here.
at_00B200:
        .word   0x2020, 0x2020, 0x2020, 0x2020
        .word   0x6061
|@ decode 00B200 "MOVE.L -(A0),D0" 14
|@ decode 00B202 "MOVE.L -(A0),D0" 14
|@ decode 00B204 "MOVE.L -(A0),D0" 14
|@ decode 00B206 "MOVE.L -(A0),D0" 14
|@ decode 00B208 "BRA.S $00B26B" 10
|@ path 00B200 to 00B26B = 66 5

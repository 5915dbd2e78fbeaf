| draw_title_text: one line of 19 characters on the text layer, chosen from the two fixed strings
| behind the routine or from the table of 19-byte records indexed by two game bytes; its position
| moves up by four cells in game mode 2.

        .section .at_00B3B8,"ax"
at_00B3B8:                                      | draw_title_text
        lea     at_00B3B8+(0xb40e-0xb3b8)(%pc),%a0              | the first fixed string
        btst    #6,-0x3e6a(%a5)                 | $104196 bit 6: the first string
        bne.w   at_00B3E8
        lea     at_00B3B8+(0xb421-0xb3b8)(%pc),%a0              | the second fixed string
        tst.b   0x7d82(%a5)                     | arcade_mode
        beq.w   at_00B3E8
        moveq   #0,%d0
at_00B3D4:
        move.b  0x6007(%a5),%d0                 | $10E007: the record index, counted twice
        add.b   %d0,%d0
        add.b   0x6006(%a5),%d0                 | plus $10E006, 8 bits
        mulu.w  #19,%d0                         | 19 bytes a record
        lea     at_00B3B8+(0xb434-0xb3b8)(%pc),%a0              | the record table
        adda.l  %d0,%a0
at_00B3E8:
        move.w  #0x7178,%d3                     | text-layer address
        cmpi.w  #2,-0x3e30(%a5)                 | game_mode 2: four cells further left
        bne.w   at_00B3FA
        move.w  #0x7174,%d3
at_00B3FA:
        move.w  #0x8300,%d0                     | attribute $83
        move.w  #0x12,%d1                       | 19 characters
        move.w  #0,%d2                          | one row
        jsr     0x1686.l                        | queue_text
at_00B40C:
        rts
|@ decode 00B3B8 "LEA $54(PC),A0" 8
|@ chosen 00B3B8 4 : LEA (d16,PC) loads the string's address in the 8 cycles charged
|@ decode 00B3BC "BTST #6,-$3E6A(A5)" 16
|@ decode 00B3C2 "BNE.W $00B3E8"
|@ cycles 00B3C2 10 t
|@ cycles 00B3C2 12 n
|@ decode 00B3C6 "LEA $59(PC),A0" 8
|@ chosen 00B3C6 4 : LEA (d16,PC), as the first load
|@ decode 00B3CA "TST.B $7D82(A5)" 12
|@ decode 00B3CE "BEQ.W $00B3E8"
|@ decode 00B3D2 "MOVEQ #0,D0" 4
|@ decode 00B3D4 "MOVE.B $6007(A5),D0" 12
|@ decode 00B3D8 "ADD.B D0,D0" 4
|@ decode 00B3DA "ADD.B $6006(A5),D0" 12
|@ decode 00B3DE "MULU #$13,D0" 42
|@ decode 00B3E2 "LEA $50(PC),A0" 8
|@ chosen 00B3E2 6 : LEA (d16,PC) and ADDA.L D0,A0 form the record's address in the 14 cycles charged
|@ decode 00B3E6 "ADDA.L D0,A0" 6
|@ decode 00B3E8 "MOVE.W #$7178,D3" 8
|@ decode 00B3EC "CMPI.W #$0002,-$3E30(A5)" 16
|@ decode 00B3F2 "BNE.W $00B3FA"
|@ decode 00B3F6 "MOVE.W #$7174,D3" 8
|@ decode 00B3FA "MOVE.W #$8300,D0" 8
|@ decode 00B3FE "MOVE.W #$0012,D1" 8
|@ decode 00B402 "MOVE.W #$0000,D2" 8
|@ decode 00B406 "JSR $1686.L" 20
|@ decode 00B40C "RTS" 16
|@ path 00B3B8 t t to exit = 112 10             | bit 6 set, game mode 2 not
|@ path 00B3B8 t n to exit = 122 11             | bit 6 set, game mode 2
|@ path 00B3B8 n t t to exit = 144 13           | the second string
|@ path 00B3B8 n n t to exit = 234 20           | a record
|@ path 00B40C to exit = 16 1
| The MOVE.B's displacement taken as code: BRA.S to the odd address $00B3DF.
|@ inside 00B3D6 00B3D4
|@ decode 00B3D6 "BRA.S $00B3DF" 10
|@ path 00B3D6 to 00B3DF = 10 1

| The strings and records behind the routine are game data read at run time: the first fixed
| string at $00B40E, the second at $00B421 and four 19-byte records from $00B434.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00B3BE 1 ignored : the unused high byte of the bit number word

| The end of build_sprite_blocks on the path with bit 6 of game_flags set and bit 7 clear: the
| boxes of the two player objects, each drawn by select_rom2_bank_1 with the other player as A3
| and its own vertical base in D1. A1 = scroll_block is loaded once; D7 runs on from the first
| call's emitters into the second's.
|
| $002F9C-$002FA7 (the D7 load) belong to build_sprite_blocks' own sources and stay unplaced
| here. $002FBA-$002FC3 are placed so that the whole tail can run: the sprite-block routine's
| natives enter there, these routines never do.

        .section .at_002FA8,"ax"
at_002FA8:                                      | first player's boxes
        lea     -0x7600(%a5),%a1                | scroll_block $100A00
at_002FAC:
        lea     -0x7c00(%a5),%a4                | player_object_1 $100400
at_002FB0:
        lea     -0x7b00(%a5),%a3                | player_object_2 $100500
at_002FB4:
        moveq   #0x40,%d1                       | vertical base 64
at_002FB6:
        bsr.w   0x2fca                          | select_rom2_bank_1
|@ words 002FA8 43ED 8A00 49ED 8400 47ED 8500 7240 6100 0012
|@ decode 002FA8 "LEA -$7600(A5),A1" 8
|@ decode 002FAC "LEA -$7C00(A5),A4" 8
|@ decode 002FB0 "LEA -$7B00(A5),A3" 8
|@ decode 002FB4 "MOVEQ #64,D1" 4
|@ decode 002FB6 "BSR.W $002FCA" 18
|@ chosen 002FB6 4 : BSR.W of the two four-byte calls of 18 cycles (JSR $2FCA.W is the other)
|@ path 002FA8 to exit = 46 5

at_002FBA:                                      | second player's boxes
        lea     -0x7b00(%a5),%a4                | player_object_2 $100500
at_002FBE:
        lea     -0x7c00(%a5),%a3                | player_object_1 $100400
at_002FC2:
        moveq   #0x48,%d1                       | vertical base 72
|@ words 002FBA 49ED 8500 47ED 8400 7248
|@ decode 002FBA "LEA -$7B00(A5),A4"
|@ decode 002FBE "LEA -$7C00(A5),A3"
|@ decode 002FC2 "MOVEQ #72,D1"
at_002FC4:
        bsr.w   0x2fca                          | select_rom2_bank_1
at_002FC8:
        rts
|@ words 002FC4 6100 0004 4E75
|@ decode 002FC4 "BSR.W $002FCA" 18
|@ decode 002FC8 "RTS" 16
|@ chosen 002FC4 4 : BSR.W of the two four-byte calls of 18 cycles (JSR $2FCA.W is the other)
|@ path 002FC4 to exit = 18 1
|@ path 002FC8 to exit = 16 1

| The sprite-block routine's last stretch: by two bits of game_flags, fill the sprite palette
| and draw the four fixed task blocks from the first sprite number down, fill it and go on with
| the two-player path, or return. The routine's own members translate it as part of the whole;
| these are the resume copies and the decodes inside its instructions.

        .section .at_002DA6,"ax"
at_002DA6:
        btst    #7,0x6000(%a5)                  | game_flags bit 7: draw the fixed blocks
|@ words 002DA6 082D 0007 6000
|@ cycles 002DA6 16
|@ inside 002DA8 002DA6
|@ decode 002DA8 "ORI.B #$0,D7" 8
        bne.w   at_002DBE
|@ words 002DAC 6600 0010
|@ cycles 002DAC 10 t
|@ cycles 002DAC 12 n
at_002DB0:
        btst    #6,0x6000(%a5)                  | bit 6: the two-player path
|@ words 002DB0 082D 0006 6000
|@ cycles 002DB0 16
        bne.w   0x2f98
|@ words 002DB6 6600 01E0
|@ cycles 002DB6 10 t
|@ cycles 002DB6 12 n
|@ inside 002DB8 002DB6
|@ decode 002DB8 "BSET D0,-(A0)" 14
at_002DBA:
        rts
|@ words 002DBA 4E75
|@ cycles 002DBA 16
        .section .at_002DBE,"ax"
at_002DBE:
        bsr.w   0x3264                          | fill_sprite_palette
|@ words 002DBE 6100 04A4
|@ cycles 002DBE 18
at_002DC2:
        move.w  -0x2930(%a5),%d7                | sprite_buffer_toggle
|@ words 002DC2 3E2D D6D0
|@ cycles 002DC2 12
        eori.b  #0xbe,%d7
|@ words 002DC6 0A07 00BE
|@ cycles 002DC6 8
at_002DCA:
        addi.w  #0x00be,%d7                     | the first sprite number
|@ words 002DCA 0647 00BE
|@ cycles 002DCA 8
        lea     -0x7600(%a5),%a1                | scroll_block
|@ words 002DCE 43ED 8A00
|@ cycles 002DCE 8
        lea     -0x7c00(%a5),%a4                | player_object_1
|@ words 002DD2 49ED 8400
|@ cycles 002DD2 8
        bsr.w   0x2e54                          | emit_object_sprite_pieces
|@ words 002DD6 6100 007C
|@ cycles 002DD6 18
at_002DDA:
        bsr.w   0x2dfc                          | emit_fighter_sprite_pieces
|@ words 002DDA 6100 0020
|@ cycles 002DDA 18
|@ inside 002DDC 002DDA
|@ decode 002DDC "ORI.B #$ED,-(A0)" 18
at_002DDE:
        lea     -0x7b00(%a5),%a4                | player_object_2
|@ words 002DDE 49ED 8500
|@ cycles 002DDE 8
|@ inside 002DE0 002DDE
|@ decode 002DE0 "SBCD D0,D2" 6
        bsr.w   0x2e54
|@ words 002DE2 6100 0070
|@ cycles 002DE2 18
        bsr.w   0x2dfc
|@ words 002DE6 6100 0014
|@ cycles 002DE6 18
        lea     -0x7a00(%a5),%a4                | player_slot_block_3
|@ words 002DEA 49ED 8600
|@ cycles 002DEA 8
at_002DEE:
        bsr.w   0x2e54
|@ words 002DEE 6100 0064
|@ cycles 002DEE 18
        lea     -0x7900(%a5),%a4                | player_slot_block_4
|@ words 002DF2 49ED 8700
|@ cycles 002DF2 8
        bsr.w   0x2e54
|@ words 002DF6 6100 005C
|@ cycles 002DF6 18
at_002DFA:
        rts
|@ words 002DFA 4E75
|@ cycles 002DFA 16

        .section .at_002F98,"ax"                | in the sprite-block routine: the two-player path's call
at_002F98:
        bsr.w   0x3264                          | fill_sprite_palette, returning to $002F9C
|@ words 002F98 6100 02CA
|@ cycles 002F98 18

| The resume copies and decodes, each to its exit.
|@ path 002DA8 t to exit = 36 3
|@ path 002DA8 n t to exit = 64 5
|@ path 002DA8 n n to exit = 64 5
|@ path 002DB0 t to exit = 44 3
|@ path 002DB0 n to exit = 44 3
|@ path 002DB8 to exit = 30 2
|@ path 002DBE to exit = 18 1
|@ path 002DCA to exit = 42 4
|@ path 002DDC to exit = 42 3
|@ path 002DEE to exit = 18 1
| The stretch itself: the bit-7 path to its first call, the bit-6 path, and neither bit.
|@ path 002DA6 n t to exit = 72 5
|@ path 002DA6 n n to exit = 72 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 002DB2 1 ignored : the unused high byte of the bit number word
|@ chosen 002DC8 1 ignored : the unused high byte of the byte immediate word

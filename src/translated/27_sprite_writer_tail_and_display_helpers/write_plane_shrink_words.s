| write_plane_shrink_words: the full-size shrink word $0FFF into the 21 control words of a
| plane strip in the $8000 block, $8001 + n to $8015 + n, n = sprite_buffer_toggle +
| sprite_slot_offset: 21 writes in a straight line, with no budget check between them.

        .section .at_007672,"ax"
at_007672:
        move.w  #0x8001,%d7                     | the $8000 block, sprite 1 on
|@ words 007672 3E3C 8001
|@ cycles 007672 8
        add.w   -0x2930(%a5),%d7                | + sprite_buffer_toggle
|@ words 007676 DE6D D6D0
|@ cycles 007676 12
|@ inside 007678 007676
|@ decode 007678 "ADDA.W (A0),A3" 12
        add.w   -0x9a0(%a5),%d7                 | + sprite_slot_offset
|@ words 00767A DE6D F660
|@ cycles 00767A 12
        swap    %d7
|@ words 00767E 4847
|@ cycles 00767E 4
        move.w  #0x0fff,%d7                     | largest horizontal and vertical shrink
|@ words 007680 3E3C 0FFF
|@ cycles 007680 8
at_007684:
        move.l  #0x00010000,%d6                 | the next sprite's word
|@ words 007684 2C3C 0001 0000
|@ cycles 007684 12
        move.l  %d7,(%a6)
|@ words 00768A 2C87
|@ cycles 00768A 12
        add.l   %d6,%d7
|@ words 00768C DE86
|@ cycles 00768C 6
        move.l  %d7,(%a6)
|@ words 00768E 2C87
|@ cycles 00768E 12
        add.l   %d6,%d7
|@ words 007690 DE86
|@ cycles 007690 6
        move.l  %d7,(%a6)
|@ words 007692 2C87
|@ cycles 007692 12
        add.l   %d6,%d7
|@ words 007694 DE86
|@ cycles 007694 6
        move.l  %d7,(%a6)
|@ words 007696 2C87
|@ cycles 007696 12
        add.l   %d6,%d7
|@ words 007698 DE86
|@ cycles 007698 6
        move.l  %d7,(%a6)
|@ words 00769A 2C87
|@ cycles 00769A 12
        add.l   %d6,%d7
|@ words 00769C DE86
|@ cycles 00769C 6
        move.l  %d7,(%a6)
|@ words 00769E 2C87
|@ cycles 00769E 12
        add.l   %d6,%d7
|@ words 0076A0 DE86
|@ cycles 0076A0 6
        move.l  %d7,(%a6)
|@ words 0076A2 2C87
|@ cycles 0076A2 12
        add.l   %d6,%d7
|@ words 0076A4 DE86
|@ cycles 0076A4 6
        move.l  %d7,(%a6)
|@ words 0076A6 2C87
|@ cycles 0076A6 12
        add.l   %d6,%d7
|@ words 0076A8 DE86
|@ cycles 0076A8 6
        move.l  %d7,(%a6)
|@ words 0076AA 2C87
|@ cycles 0076AA 12
        add.l   %d6,%d7
|@ words 0076AC DE86
|@ cycles 0076AC 6
        move.l  %d7,(%a6)
|@ words 0076AE 2C87
|@ cycles 0076AE 12
        add.l   %d6,%d7
|@ words 0076B0 DE86
|@ cycles 0076B0 6
        move.l  %d7,(%a6)
|@ words 0076B2 2C87
|@ cycles 0076B2 12
        add.l   %d6,%d7
|@ words 0076B4 DE86
|@ cycles 0076B4 6
        move.l  %d7,(%a6)
|@ words 0076B6 2C87
|@ cycles 0076B6 12
        add.l   %d6,%d7
|@ words 0076B8 DE86
|@ cycles 0076B8 6
        move.l  %d7,(%a6)
|@ words 0076BA 2C87
|@ cycles 0076BA 12
        add.l   %d6,%d7
|@ words 0076BC DE86
|@ cycles 0076BC 6
        move.l  %d7,(%a6)
|@ words 0076BE 2C87
|@ cycles 0076BE 12
        add.l   %d6,%d7
|@ words 0076C0 DE86
|@ cycles 0076C0 6
        move.l  %d7,(%a6)
|@ words 0076C2 2C87
|@ cycles 0076C2 12
        add.l   %d6,%d7
|@ words 0076C4 DE86
|@ cycles 0076C4 6
        move.l  %d7,(%a6)
|@ words 0076C6 2C87
|@ cycles 0076C6 12
        add.l   %d6,%d7
|@ words 0076C8 DE86
|@ cycles 0076C8 6
        move.l  %d7,(%a6)
|@ words 0076CA 2C87
|@ cycles 0076CA 12
        add.l   %d6,%d7
|@ words 0076CC DE86
|@ cycles 0076CC 6
        move.l  %d7,(%a6)
|@ words 0076CE 2C87
|@ cycles 0076CE 12
        add.l   %d6,%d7
|@ words 0076D0 DE86
|@ cycles 0076D0 6
        move.l  %d7,(%a6)
|@ words 0076D2 2C87
|@ cycles 0076D2 12
        add.l   %d6,%d7
|@ words 0076D4 DE86
|@ cycles 0076D4 6
        move.l  %d7,(%a6)
|@ words 0076D6 2C87
|@ cycles 0076D6 12
        add.l   %d6,%d7
|@ words 0076D8 DE86
|@ cycles 0076D8 6
        move.l  %d7,(%a6)
|@ words 0076DA 2C87
|@ cycles 0076DA 12
at_0076DC:
        rts
|@ words 0076DC 4E75
|@ cycles 0076DC 16

|@ path 007672 to exit = 444 48
|@ path 007678 to exit = 436 47
|@ path 007684 to exit = 400 43
|@ path 007672 to 00768C = 68 7
|@ path 00768C to 007690 = 18 2

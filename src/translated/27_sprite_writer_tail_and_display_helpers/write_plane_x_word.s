| write_plane_x_word: the horizontal word of a plane strip's first sprite (the other 20 are
| chained to it). The strip starts x AND 15 pixels left of position 0, x = word A4+32; the
| word goes to video RAM $8401 + n, n = sprite_buffer_toggle + sprite_slot_offset, and that
| address is kept at A4+96.

        .section .at_0075FC,"ax"
at_0075FC:
        move.w  #0x8401,%d7                     | the $8400 block, sprite 1 on
|@ words 0075FC 3E3C 8401
|@ cycles 0075FC 8
at_007600:
        add.w   -0x2930(%a5),%d7                | + sprite_buffer_toggle
|@ words 007600 DE6D D6D0
|@ cycles 007600 12
        add.w   -0x9a0(%a5),%d7                 | + sprite_slot_offset
|@ words 007604 DE6D F660
|@ cycles 007604 12
        move.w  %d7,0x60(%a4)
|@ words 007608 3947 0060
|@ cycles 007608 12
        swap    %d7                             | the address for VRAM_ADDRESS
|@ words 00760C 4847
|@ cycles 00760C 4
        move.w  0x20(%a4),%d7                   | x
|@ words 00760E 3E2C 0020
|@ cycles 00760E 12
        andi.w  #0x000f,%d7
|@ words 007612 0247 000F
|@ cycles 007612 8
        neg.w   %d7
|@ words 007616 4447
|@ cycles 007616 4
        lsl.w   #7,%d7                          | the position field, bits 15-7
|@ words 007618 EF4F
|@ cycles 007618 20
        move.l  %d7,(%a6)                       | VRAM_ADDRESS, then VRAM_DATA
|@ words 00761A 2C87
|@ cycles 00761A 12
at_00761C:
        rts
|@ words 00761C 4E75
|@ cycles 00761C 16

|@ path 0075FC to exit = 120 11
|@ path 007600 to exit = 112 10
|@ path 0075FC to 007604 = 20 2
|@ path 00760C to 007612 = 16 2
|@ path 007612 to 00761C = 44 4

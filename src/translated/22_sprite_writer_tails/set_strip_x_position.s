| set_strip_x_position: the horizontal position word of a display slot's first strip sprite,
| s1 = 1 + sprite_buffer_toggle + sprite_slot_offset. The strip starts 0 to 15 pixels left of
| the screen's edge: the word is minus the low four bits of the slot's position (word +32),
| shifted into bits 15-7.

        .section .at_0053D0,"ax"
at_0053D0:
        move.w  #0x8401,%d7                     | the $8400 block, sprite 1
|@ words 0053D0 3E3C 8401
|@ cycles 0053D0 8
        add.w   -0x2930(%a5),%d7                | + sprite_buffer_toggle
|@ words 0053D4 DE6D D6D0
|@ cycles 0053D4 12
at_0053D8:
        add.w   -0x9a0(%a5),%d7                 | + sprite_slot_offset
|@ words 0053D8 DE6D F660
|@ cycles 0053D8 12
at_0053DC:
        move.w  %d7,(%a6)                       | VRAM_ADDRESS := $8400 + s1
|@ words 0053DC 3C87
|@ cycles 0053DC 8
at_0053DE:
        moveq   #15,%d1
|@ words 0053DE 720F
|@ cycles 0053DE 4
        and.w   32(%a4),%d1                     | the pixel within the 16-pixel column
|@ words 0053E0 C26C 0020
|@ cycles 0053E0 12
at_0053E4:
        neg.w   %d1
|@ words 0053E4 4441
|@ cycles 0053E4 4
        lsl.w   #7,%d1                          | into the position bits 15-7
|@ words 0053E6 EF49
|@ cycles 0053E6 20
        move.w  %d1,2(%a6)                      | VRAM_DATA
|@ words 0053E8 3D41 0002
|@ cycles 0053E8 12
at_0053EC:
        rts
|@ words 0053EC 4E75
|@ cycles 0053EC 16

|@ path 0053D0 to exit = 108 10

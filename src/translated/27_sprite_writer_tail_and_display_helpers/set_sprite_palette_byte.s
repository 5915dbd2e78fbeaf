| set_sprite_palette_byte: once a sprite, sets the palette number (the high byte of
| sprite_attribute, $107F4E) to the level in D3 minus the next byte of the row at A0, or 0 on a
| borrow. With bit 7 of A4+31 clear, attribute byte $FF gives palette 15 and level 0 gives
| palette 0, both without reading the row.

        .section .at_007922,"ax"
at_007922:                                      | set_sprite_palette_byte
        move.b  0x1f(%a4),%d0
at_007926:
        bmi.w   at_007954
at_00792A:
        cmpi.b  #0xff,0xd(%a4)
at_007930:
        beq.w   at_00794C
at_007934:
        move.w  %d3,%d0                         | level
at_007936:
        beq.w   at_007946
at_00793A:
        sub.b   (%a0)+,%d0                      | minus the row's byte
at_00793C:
        bcs.w   at_007946
at_007940:
        move.b  %d0,-0xb2(%a5)
at_007944:
        rts
at_007946:                                      | palette 0
        clr.b   -0xb2(%a5)
at_00794A:
        rts
at_00794C:                                      | attribute byte $FF: palette 15
        move.b  #0x0f,-0xb2(%a5)
at_007952:
        rts
at_007954:                                      | bit 7 set: no short cuts
        move.w  %d3,%d0
        sub.b   (%a0)+,%d0
at_007958:
        bcs.w   at_007946
        move.b  %d0,-0xb2(%a5)
at_007960:
        rts
|@ words 007922 102C 001F 6B00 002C 0C2C 00FF 000D 6700 001A 3003 6700 000E 9018
|@ words 00793C 6500 0008 1B40 FF4E 4E75 422D FF4E 4E75 1B7C 000F FF4E 4E75
|@ words 007954 3003 9018 6500 FFEC 1B40 FF4E 4E75
|@ cycles 007922 12
|@ cycles 00792A 16
|@ cycles 007946 16
|@ cycles 00794C 16
|@ path 007926 n to 007930 = 28 2
|@ path 007930 t to exit = 42 3
|@ path 007930 n t to 007946 = 26 3
|@ path 007946 to exit = 32 2
|@ path 007930 n n to 00793C = 36 4
|@ path 00793C t to 007946 = 10 1
|@ path 00793C n to 007944 = 24 2
|@ path 007944 to exit = 16 1
|@ path 007926 t to 007958 = 22 3
|@ path 007958 t to 007946 = 10 1
|@ path 007958 n to exit = 40 3
|@ path 007922 n t to exit = 82 6
|@ path 007922 n n t to exit = 98 8
|@ path 007922 n n n t to exit = 118 10
|@ path 007922 n n n n to exit = 116 10
|@ path 007922 t n to exit = 74 7
|@ inside 007932 007930
|@ decode 007932 "ORI.B #$03,(A2)+" 16
|@ path 007932 t to 007946 = 26 2
|@ path 007932 n to 00793C = 36 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00792C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00794E 1 ignored : the unused high byte of the byte immediate word

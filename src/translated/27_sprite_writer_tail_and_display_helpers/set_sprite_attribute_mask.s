| set_sprite_attribute_mask: before a sprite loop, copies the object's attribute word A4+12 into
| sprite_attribute ($107F4E) with its high byte cleared, and takes two nibbles of one attribute
| byte (A4+13, or A4+12 when bit 7 of A4+31 is set): the low nibble picks a 32-byte row of
| sprite_palette_steps ($007722) into A0, the high nibble becomes the level in D3.W.
| The table itself ($007722-$007921) is ROM data read at run time and is not placed.

        .section .at_0076DE,"ax"
at_0076DE:                                      | set_sprite_attribute_mask
        move.w  0xc(%a4),-0xb2(%a5)             | sprite_attribute := attribute word
at_0076E4:
        andi.w  #0x00ff,-0xb2(%a5)              | keep its low byte
at_0076EA:
        move.b  0x1f(%a4),%d0                   | bit 7 chooses the attribute byte
at_0076EE:
        bmi.w   at_00770A
at_0076F2:
        moveq   #15,%d3                         | low nibble of byte A4+13
at_0076F4:
        and.w   0xc(%a4),%d3
at_0076F8:
        lsl.w   #5,%d3                          | 32 bytes a row
at_0076FA:
        .word   0x41fb, 0x3026                  | lea $007722(pc,d3.w),a0
|@ decode 0076FA "LEA $26(PC,D3.W),A0" 12
at_0076FE:
        move.w  0xc(%a4),%d3
at_007702:
        andi.w  #0x00f0,%d3                     | high nibble of byte A4+13
at_007706:
        lsr.w   #4,%d3
at_007708:
        rts
|@ words 0076DE 3B6C 000C FF4E 026D 00FF FF4E 102C 001F 6B00 001A 760F C66C 000C
|@ words 0076F8 EB4B 41FB 3026 362C 000C 0243 00F0 E84B 4E75
|@ cycles 0076DE 20
|@ cycles 0076E4 20
|@ cycles 0076EA 12
|@ cycles 0076EE 12 n
|@ cycles 0076EE 10 t
|@ path 0076F2 to 0076F8 = 16 2
|@ path 0076EE n to 0076F8 = 28 3
|@ path 0076F8 to 007702 = 40 3
|@ path 007702 to exit = 38 3
|@ inside 0076EC 0076EA
|@ decode 0076EC "ORI.B #$00,(A7)+" 16
|@ inside 0076F0 0076EE
|@ decode 0076F0 "ORI.B #$0F,(A2)+" 16
|@ path 0076EC to 0076F8 = 44 3
|@ path 0076EC to exit = 122 9

at_00770A:                                      | bit 7 set: byte A4+12
        moveq   #15,%d3
        and.b   0xc(%a4),%d3
at_007710:
        lsl.w   #5,%d3
        .word   0x41fb, 0x300e                  | lea $007722(pc,d3.w),a0
|@ decode 007712 "LEA $E(PC,D3.W),A0" 12
        move.b  0xc(%a4),%d3                    | only the low byte changes
at_00771A:
        andi.w  #0x00f0,%d3
        lsr.w   #4,%d3
at_007720:
        rts
|@ words 00770A 760F C62C 000C EB4B 41FB 300E 162C 000C 0243 00F0 E84B 4E75
|@ path 0076EE t to 007710 = 26 3
|@ path 007710 to 00771A = 40 3
|@ path 00771A to exit = 38 3
|@ path 007720 to exit = 16 1
|@ path 0076DE n to exit = 158 12
|@ path 0076DE t to exit = 156 12


| emit_object_sprite_pieces: draws a marker sprite at the object's position, then each 5-byte
| box record of its list (count in the top byte of TaskBlock.sprite_list_ptr, address in the
| low 24 bits) as four one-tile sprites at the box's corners. The horizontal offsets are negated,
| and the two columns' tiles exchanged, when bit 7 of facing_flags equals bit 7 of the frame data
| pointer's top byte. Every offset is a signed byte times 4, scaled by the object's scale byte.
| X1 is kept on the stack from the first sprite of a box to the last.

        .section .at_002E54,"ax"
at_002E54:                                      | emit_object_sprite_pieces
        move.w  32(%a4),%d0                     | X0
|@ words 002E54 302C 0020
|@ cycles 002E54 12
at_002E58:
        move.w  36(%a4),%d1
|@ words 002E58 322C 0024
|@ cycles 002E58 12
at_002E5C:
        add.w   40(%a4),%d1                     | Y0 = pos_y + height
|@ words 002E5C D26C 0028
|@ cycles 002E5C 12
at_002E60:
        move.w  #0x003a,%d6                     | the marker's tile
|@ words 002E60 3C3C 003A
|@ cycles 002E60 8
at_002E64:
        move.w  #0xe000,%d5                     | palette $E0
|@ words 002E64 3A3C E000
|@ cycles 002E64 8
at_002E68:
        bsr.w   0x329e                          | write_one_tile_sprite
|@ words 002E68 6100 0434
|@ cycles 002E68 18
at_002E6C:
        moveq   #0,%d2
|@ words 002E6C 7400
|@ cycles 002E6C 4
at_002E6E:
        move.b  122(%a4),%d2                    | the number of boxes
|@ words 002E6E 142C 007A
|@ cycles 002E6E 12
at_002E72:
        subq.w  #1,%d2                          | borrows for no boxes
|@ words 002E72 5342
|@ cycles 002E72 4
at_002E74:
        bcc.s   at_002E7A
|@ words 002E74 6404
|@ cycles 002E74 10 t
|@ cycles 002E74 8 n
at_002E76:
        rts
|@ words 002E76 4E75
|@ cycles 002E76 16

        .section .at_002E7A,"ax"
at_002E7A:
        movea.l 122(%a4),%a2                    | the first record; the count stays on top
|@ words 002E7A 246C 007A
|@ cycles 002E7A 16
at_002E7E:                                      | the fighter emitter joins here
        move.b  88(%a4),%d0                     | TaskBlock.facing_flags
|@ words 002E7E 102C 0058
|@ cycles 002E7E 12
at_002E82:
        move.b  106(%a4),%d1                    | top byte of TaskBlock.frame_data_ptr
|@ words 002E82 122C 006A
|@ cycles 002E82 12
at_002E86:
        eor.b   %d0,%d1
|@ words 002E86 B101
|@ cycles 002E86 4
at_002E88:
        bpl.w   at_002F10                       | bit 7s equal: offsets negated
|@ words 002E88 6A00 0086
|@ cycles 002E88 10 t
|@ cycles 002E88 12 n

| The box loop with the offsets as stored: A2 at the record, D2.w the boxes after this one.
at_002E8C:
        move.b  (%a2),%d5                       | BoxRecord.attr
|@ words 002E8C 1A12
|@ cycles 002E8C 8
at_002E8E:
        andi.w  #0x001f,%d5
|@ words 002E8E 0245 001F
|@ cycles 002E8E 8
at_002E92:
        addi.b  #0xe0,%d5
|@ words 002E92 0605 00E0
|@ cycles 002E92 8
at_002E96:
        lsl.w   #8,%d5                          | attribute word: palette $E0 + n
|@ words 002E96 E14D
|@ cycles 002E96 22
at_002E98:
        move.b  3(%a2),%d0                      | BoxRecord.dx1
|@ words 002E98 102A 0003
|@ cycles 002E98 12
at_002E9C:
        ext.w   %d0
|@ words 002E9C 4880
|@ cycles 002E9C 4
at_002E9E:
        lsl.w   #2,%d0
|@ words 002E9E E548
|@ cycles 002E9E 10
at_002EA0:
        bsr.w   0x32f8                          | scale_piece_offset_x
|@ words 002EA0 6100 0456
|@ cycles 002EA0 18
at_002EA4:
        add.w   32(%a4),%d0                     | X1
|@ words 002EA4 D06C 0020
|@ cycles 002EA4 12
at_002EA8:
        movem.l %d0,-(%a7)                      | kept for the fourth sprite
|@ words 002EA8 48E7 8000
|@ cycles 002EA8 16
at_002EAC:
        move.b  1(%a2),%d1                      | BoxRecord.dy1
|@ words 002EAC 122A 0001
|@ cycles 002EAC 12
at_002EB0:
        ext.w   %d1
|@ words 002EB0 4881
|@ cycles 002EB0 4
at_002EB2:
        lsl.w   #2,%d1
|@ words 002EB2 E549
|@ cycles 002EB2 10
at_002EB4:
        bsr.w   0x330a                          | scale_piece_offset_y
|@ words 002EB4 6100 0454
|@ cycles 002EB4 18
at_002EB8:
        add.w   36(%a4),%d1
|@ words 002EB8 D26C 0024
|@ cycles 002EB8 12
at_002EBC:
        add.w   40(%a4),%d1                     | Y1
|@ words 002EBC D26C 0028
|@ cycles 002EBC 12
at_002EC0:
        move.w  #0x003c,%d6
|@ words 002EC0 3C3C 003C
|@ cycles 002EC0 8
at_002EC4:
        bsr.w   0x329e                          | sprite 1 at (X1, Y1)
|@ words 002EC4 6100 03D8
|@ cycles 002EC4 18
at_002EC8:
        move.b  4(%a2),%d0                      | BoxRecord.dx2
|@ words 002EC8 102A 0004
|@ cycles 002EC8 12
at_002ECC:
        ext.w   %d0
|@ words 002ECC 4880
|@ cycles 002ECC 4
at_002ECE:
        lsl.w   #2,%d0
|@ words 002ECE E548
|@ cycles 002ECE 10
at_002ED0:
        bsr.w   0x32f8
|@ words 002ED0 6100 0426
|@ cycles 002ED0 18
at_002ED4:
        add.w   32(%a4),%d0                     | X2
|@ words 002ED4 D06C 0020
|@ cycles 002ED4 12
at_002ED8:
        move.w  #0x003d,%d6
|@ words 002ED8 3C3C 003D
|@ cycles 002ED8 8
at_002EDC:
        bsr.w   0x329e                          | sprite 2 at (X2, Y1)
|@ words 002EDC 6100 03C0
|@ cycles 002EDC 18
at_002EE0:
        move.b  2(%a2),%d1                      | BoxRecord.dy2
|@ words 002EE0 122A 0002
|@ cycles 002EE0 12
at_002EE4:
        ext.w   %d1
|@ words 002EE4 4881
|@ cycles 002EE4 4
at_002EE6:
        lsl.w   #2,%d1
|@ words 002EE6 E549
|@ cycles 002EE6 10
at_002EE8:
        bsr.w   0x330a
|@ words 002EE8 6100 0420
|@ cycles 002EE8 18
at_002EEC:
        add.w   36(%a4),%d1
|@ words 002EEC D26C 0024
|@ cycles 002EEC 12
at_002EF0:
        add.w   40(%a4),%d1                     | Y2
|@ words 002EF0 D26C 0028
|@ cycles 002EF0 12
at_002EF4:
        move.w  #0x003f,%d6
|@ words 002EF4 3C3C 003F
|@ cycles 002EF4 8
at_002EF8:
        bsr.w   0x329e                          | sprite 3 at (X2, Y2)
|@ words 002EF8 6100 03A4
|@ cycles 002EF8 18
at_002EFC:
        movem.l (%a7)+,%d0                      | X1 again
|@ words 002EFC 4CDF 0001
|@ cycles 002EFC 20
at_002F00:
        move.w  #0x003e,%d6
|@ words 002F00 3C3C 003E
|@ cycles 002F00 8
at_002F04:
        bsr.w   0x329e                          | sprite 4 at (X1, Y2)
|@ words 002F04 6100 0398
|@ cycles 002F04 18
at_002F08:
        addq.l  #5,%a2
|@ words 002F08 5A8A
|@ cycles 002F08 8
at_002F0A:
        dbf     %d2,at_002E8C
|@ words 002F0A 51CA FF80
|@ cycles 002F0A 10 t
|@ cycles 002F0A 14 x
at_002F0E:
        rts
|@ words 002F0E 4E75
|@ cycles 002F0E 16

| The same loop with the horizontal offsets negated and the columns' tiles exchanged.
at_002F10:
        move.b  (%a2),%d5
|@ words 002F10 1A12
|@ cycles 002F10 8
at_002F12:
        andi.w  #0x001f,%d5
|@ words 002F12 0245 001F
|@ cycles 002F12 8
at_002F16:
        addi.b  #0xe0,%d5
|@ words 002F16 0605 00E0
|@ cycles 002F16 8
at_002F1A:
        lsl.w   #8,%d5
|@ words 002F1A E14D
|@ cycles 002F1A 22
at_002F1C:
        move.b  3(%a2),%d0
|@ words 002F1C 102A 0003
|@ cycles 002F1C 12
at_002F20:
        ext.w   %d0
|@ words 002F20 4880
|@ cycles 002F20 4
at_002F22:
        lsl.w   #2,%d0
|@ words 002F22 E548
|@ cycles 002F22 10
at_002F24:
        neg.w   %d0
|@ words 002F24 4440
|@ cycles 002F24 4
at_002F26:
        bsr.w   0x32f8
|@ words 002F26 6100 03D0
|@ cycles 002F26 18
at_002F2A:
        add.w   32(%a4),%d0                     | X1
|@ words 002F2A D06C 0020
|@ cycles 002F2A 12
|@ inside 002F2C 002F2A
|@ decode 002F2C "ORI.B #$E7,-(A0)" 18
at_002F2E:
        movem.l %d0,-(%a7)
|@ words 002F2E 48E7 8000
|@ cycles 002F2E 16
|@ inside 002F30 002F2E
|@ decode 002F30 "OR.B D0,D0" 4
at_002F32:
        move.b  1(%a2),%d1
|@ words 002F32 122A 0001
|@ cycles 002F32 12
at_002F36:
        ext.w   %d1
|@ words 002F36 4881
|@ cycles 002F36 4
at_002F38:
        lsl.w   #2,%d1
|@ words 002F38 E549
|@ cycles 002F38 10
at_002F3A:
        bsr.w   0x330a
|@ words 002F3A 6100 03CE
|@ cycles 002F3A 18
at_002F3E:
        add.w   36(%a4),%d1
|@ words 002F3E D26C 0024
|@ cycles 002F3E 12
at_002F42:
        add.w   40(%a4),%d1                     | Y1
|@ words 002F42 D26C 0028
|@ cycles 002F42 12
at_002F46:
        move.w  #0x003d,%d6
|@ words 002F46 3C3C 003D
|@ cycles 002F46 8
at_002F4A:
        bsr.w   0x329e                          | sprite 1 at (X1, Y1)
|@ words 002F4A 6100 0352
|@ cycles 002F4A 18
at_002F4E:
        move.b  4(%a2),%d0
|@ words 002F4E 102A 0004
|@ cycles 002F4E 12
|@ inside 002F50 002F4E
|@ decode 002F50 "ORI.B #$80,D4" 8
at_002F52:
        ext.w   %d0
|@ words 002F52 4880
|@ cycles 002F52 4
at_002F54:
        lsl.w   #2,%d0
|@ words 002F54 E548
|@ cycles 002F54 10
at_002F56:
        neg.w   %d0
|@ words 002F56 4440
|@ cycles 002F56 4
at_002F58:
        bsr.w   0x32f8
|@ words 002F58 6100 039E
|@ cycles 002F58 18
at_002F5C:
        add.w   32(%a4),%d0                     | X2
|@ words 002F5C D06C 0020
|@ cycles 002F5C 12
at_002F60:
        move.w  #0x003c,%d6
|@ words 002F60 3C3C 003C
|@ cycles 002F60 8
at_002F64:
        bsr.w   0x329e                          | sprite 2 at (X2, Y1)
|@ words 002F64 6100 0338
|@ cycles 002F64 18
at_002F68:
        move.b  2(%a2),%d1
|@ words 002F68 122A 0002
|@ cycles 002F68 12
|@ inside 002F6A 002F68
|@ decode 002F6A "ORI.B #$81,D2" 8
at_002F6C:
        ext.w   %d1
|@ words 002F6C 4881
|@ cycles 002F6C 4
at_002F6E:
        lsl.w   #2,%d1
|@ words 002F6E E549
|@ cycles 002F6E 10
at_002F70:
        bsr.w   0x330a
|@ words 002F70 6100 0398
|@ cycles 002F70 18
at_002F74:
        add.w   36(%a4),%d1
|@ words 002F74 D26C 0024
|@ cycles 002F74 12
at_002F78:
        add.w   40(%a4),%d1                     | Y2
|@ words 002F78 D26C 0028
|@ cycles 002F78 12
|@ inside 002F7A 002F78
|@ decode 002F7A "ORI.B #$3C,$3E(A0)" 20
at_002F7C:
        move.w  #0x003e,%d6
|@ words 002F7C 3C3C 003E
|@ cycles 002F7C 8
at_002F80:
        bsr.w   0x329e                          | sprite 3 at (X2, Y2)
|@ words 002F80 6100 031C
|@ cycles 002F80 18
|@ inside 002F82 002F80
|@ decode 002F82 "BTST D1,(A4)+" 8
at_002F84:
        movem.l (%a7)+,%d0
|@ words 002F84 4CDF 0001
|@ cycles 002F84 20
at_002F88:
        move.w  #0x003f,%d6
|@ words 002F88 3C3C 003F
|@ cycles 002F88 8
at_002F8C:
        bsr.w   0x329e                          | sprite 4 at (X1, Y2)
|@ words 002F8C 6100 0310
|@ cycles 002F8C 18
at_002F90:
        addq.l  #5,%a2
|@ words 002F90 5A8A
|@ cycles 002F90 8
at_002F92:
        dbf     %d2,at_002F10
|@ words 002F92 51CA FF7C
|@ cycles 002F92 10 t
|@ cycles 002F92 14 x
at_002F96:
        rts
|@ words 002F96 4E75
|@ cycles 002F96 16

| The marker, then the count: no boxes returns at once.
|@ path 002E54 to exit = 70 6
|@ path 002E6C n to exit = 44 5
|@ path 002E6C t to 002E7E = 46 5
|@ path 002E74 n to exit = 24 2
|@ path 002E7E n to 002E8C = 40 4
|@ path 002E7E t to 002F10 = 38 4
| The stretches of the loop with the offsets as stored, each up to its call.
|@ path 002E8C to exit = 90 8
|@ path 002EA4 to exit = 72 6
|@ path 002EA8 to exit = 60 5
|@ path 002EB8 to exit = 50 4
|@ path 002EC8 to exit = 44 4
|@ path 002ED4 to exit = 38 3
|@ path 002EE0 to exit = 44 4
|@ path 002EEC to exit = 50 4
|@ path 002EFC to exit = 46 3
|@ path 002F00 to exit = 26 2
|@ path 002F08 t to 002E8C = 18 2
|@ path 002F08 x to exit = 38 3
| The negated loop, and the entries inside its instructions.
|@ path 002F10 to exit = 94 9
|@ path 002F22 to exit = 32 3
|@ path 002F2A to exit = 72 6
|@ path 002F36 to exit = 32 3
|@ path 002F3E to exit = 50 4
|@ path 002F4E to exit = 48 5
|@ path 002F5C to exit = 38 3
|@ path 002F68 to exit = 44 4
|@ path 002F74 to exit = 50 4
|@ path 002F84 to exit = 46 3
|@ path 002F90 t to 002F10 = 18 2
|@ path 002F90 x to exit = 38 3
|@ path 002F2C to exit = 66 6
|@ path 002F50 to exit = 40 4
|@ path 002F6A to exit = 36 3
|@ path 002F7A to exit = 38 2
|@ path 002F82 to exit = 54 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 002E94 1 ignored : the unused high byte of the byte immediate word
|@ chosen 002F18 1 ignored : the unused high byte of the byte immediate word

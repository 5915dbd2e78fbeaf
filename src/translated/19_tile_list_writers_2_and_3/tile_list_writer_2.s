| tile_list_writer_2: the sixteen tile steps of sprite writer 2, its column end and its loop end.
| Writer 2 draws a mirrored record: its set-up (sprite_writer_2_setup.s of the writer-1 folder)
| starts D5 at the record's last column and its column head at $003BC8 aligns D5, sets
| VRAM_ADDRESS and jumps to step 15 - w, so a column runs the last w + 1 steps. Each step writes
| one tile: the tile word from A0, then the attribute word: the record's base word +14 copied
| to sprite_word, the tile's palette offset from A1 added to its high byte, and the tile's two
| bits from the bit-pair stream (first: tile number bit 16, $0010; second: + 2). D3 counts the
| pairs left in D1 and the DBF refills D1 from A2 every fourth tile, across columns. The column
| end steps D5 below the column's tile list (the head's ANDI then gives the sprite before it),
| has sprite_writer_tail finish the list and loops back to the column head.
| Entries inside extension words decode as ORI.B forms; they are asserted below.

        .section .at_003BD2,"ax"
| step 0
at_003BD2:
        dbf     %d3,at_003BDA                   | bit pairs left in D1?
|@ words 003BD2 51CB 0006
|@ cycles 003BD2 10 t
|@ cycles 003BD2 14 x
at_003BD6:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003BD6 121A
|@ cycles 003BD6 8
at_003BD8:
        moveq   #3,%d3
|@ words 003BD8 7603
|@ cycles 003BD8 4
at_003BDA:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003BDA 3C98
|@ cycles 003BDA 12
at_003BDC:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003BDC 3B6C 000E FF56
|@ cycles 003BDC 20
at_003BE2:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003BE2 1019
|@ cycles 003BE2 8
at_003BE4:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003BE4 D12D FF56
|@ cycles 003BE4 16
at_003BE8:
        move.w  -0xaa(%a5),%d0
|@ words 003BE8 302D FF56
|@ cycles 003BE8 12
at_003BEC:
        add.b   %d1,%d1                         | first bit
|@ words 003BEC D201
|@ cycles 003BEC 4
at_003BEE:
        bcc.w   at_003BF6
|@ words 003BEE 6400 0006
|@ cycles 003BEE 10 t
|@ cycles 003BEE 12 n
at_003BF2:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003BF2 0040 0010
|@ cycles 003BF2 8
at_003BF6:
        add.b   %d1,%d1                         | second bit
|@ words 003BF6 D201
|@ cycles 003BF6 4
at_003BF8:
        bcc.w   at_003BFE
|@ words 003BF8 6400 0004
|@ cycles 003BF8 10 t
|@ cycles 003BF8 12 n
at_003BFC:
        addq.w  #2,%d0
|@ words 003BFC 5440
|@ cycles 003BFC 4
at_003BFE:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003BFE 3C80
|@ cycles 003BFE 8
| step 1
at_003C00:
        dbf     %d3,at_003C08                   | bit pairs left in D1?
|@ words 003C00 51CB 0006
|@ cycles 003C00 10 t
|@ cycles 003C00 14 x
at_003C04:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003C04 121A
|@ cycles 003C04 8
at_003C06:
        moveq   #3,%d3
|@ words 003C06 7603
|@ cycles 003C06 4
at_003C08:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003C08 3C98
|@ cycles 003C08 12
at_003C0A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003C0A 3B6C 000E FF56
|@ cycles 003C0A 20
at_003C10:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003C10 1019
|@ cycles 003C10 8
at_003C12:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003C12 D12D FF56
|@ cycles 003C12 16
at_003C16:
        move.w  -0xaa(%a5),%d0
|@ words 003C16 302D FF56
|@ cycles 003C16 12
at_003C1A:
        add.b   %d1,%d1                         | first bit
|@ words 003C1A D201
|@ cycles 003C1A 4
at_003C1C:
        bcc.w   at_003C24
|@ words 003C1C 6400 0006
|@ cycles 003C1C 10 t
|@ cycles 003C1C 12 n
at_003C20:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003C20 0040 0010
|@ cycles 003C20 8
at_003C24:
        add.b   %d1,%d1                         | second bit
|@ words 003C24 D201
|@ cycles 003C24 4
at_003C26:
        bcc.w   at_003C2C
|@ words 003C26 6400 0004
|@ cycles 003C26 10 t
|@ cycles 003C26 12 n
at_003C2A:
        addq.w  #2,%d0
|@ words 003C2A 5440
|@ cycles 003C2A 4
at_003C2C:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003C2C 3C80
|@ cycles 003C2C 8
| step 2
at_003C2E:
        dbf     %d3,at_003C36                   | bit pairs left in D1?
|@ words 003C2E 51CB 0006
|@ cycles 003C2E 10 t
|@ cycles 003C2E 14 x
at_003C32:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003C32 121A
|@ cycles 003C32 8
at_003C34:
        moveq   #3,%d3
|@ words 003C34 7603
|@ cycles 003C34 4
at_003C36:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003C36 3C98
|@ cycles 003C36 12
at_003C38:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003C38 3B6C 000E FF56
|@ cycles 003C38 20
at_003C3E:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003C3E 1019
|@ cycles 003C3E 8
at_003C40:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003C40 D12D FF56
|@ cycles 003C40 16
at_003C44:
        move.w  -0xaa(%a5),%d0
|@ words 003C44 302D FF56
|@ cycles 003C44 12
at_003C48:
        add.b   %d1,%d1                         | first bit
|@ words 003C48 D201
|@ cycles 003C48 4
at_003C4A:
        bcc.w   at_003C52
|@ words 003C4A 6400 0006
|@ cycles 003C4A 10 t
|@ cycles 003C4A 12 n
at_003C4E:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003C4E 0040 0010
|@ cycles 003C4E 8
at_003C52:
        add.b   %d1,%d1                         | second bit
|@ words 003C52 D201
|@ cycles 003C52 4
at_003C54:
        bcc.w   at_003C5A
|@ words 003C54 6400 0004
|@ cycles 003C54 10 t
|@ cycles 003C54 12 n
at_003C58:
        addq.w  #2,%d0
|@ words 003C58 5440
|@ cycles 003C58 4
at_003C5A:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003C5A 3C80
|@ cycles 003C5A 8
| step 3
at_003C5C:
        dbf     %d3,at_003C64                   | bit pairs left in D1?
|@ words 003C5C 51CB 0006
|@ cycles 003C5C 10 t
|@ cycles 003C5C 14 x
at_003C60:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003C60 121A
|@ cycles 003C60 8
at_003C62:
        moveq   #3,%d3
|@ words 003C62 7603
|@ cycles 003C62 4
at_003C64:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003C64 3C98
|@ cycles 003C64 12
at_003C66:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003C66 3B6C 000E FF56
|@ cycles 003C66 20
at_003C6C:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003C6C 1019
|@ cycles 003C6C 8
at_003C6E:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003C6E D12D FF56
|@ cycles 003C6E 16
at_003C72:
        move.w  -0xaa(%a5),%d0
|@ words 003C72 302D FF56
|@ cycles 003C72 12
at_003C76:
        add.b   %d1,%d1                         | first bit
|@ words 003C76 D201
|@ cycles 003C76 4
at_003C78:
        bcc.w   at_003C80
|@ words 003C78 6400 0006
|@ cycles 003C78 10 t
|@ cycles 003C78 12 n
at_003C7C:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003C7C 0040 0010
|@ cycles 003C7C 8
at_003C80:
        add.b   %d1,%d1                         | second bit
|@ words 003C80 D201
|@ cycles 003C80 4
at_003C82:
        bcc.w   at_003C88
|@ words 003C82 6400 0004
|@ cycles 003C82 10 t
|@ cycles 003C82 12 n
at_003C86:
        addq.w  #2,%d0
|@ words 003C86 5440
|@ cycles 003C86 4
at_003C88:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003C88 3C80
|@ cycles 003C88 8
| step 4
at_003C8A:
        dbf     %d3,at_003C92                   | bit pairs left in D1?
|@ words 003C8A 51CB 0006
|@ cycles 003C8A 10 t
|@ cycles 003C8A 14 x
at_003C8E:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003C8E 121A
|@ cycles 003C8E 8
at_003C90:
        moveq   #3,%d3
|@ words 003C90 7603
|@ cycles 003C90 4
at_003C92:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003C92 3C98
|@ cycles 003C92 12
at_003C94:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003C94 3B6C 000E FF56
|@ cycles 003C94 20
at_003C9A:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003C9A 1019
|@ cycles 003C9A 8
at_003C9C:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003C9C D12D FF56
|@ cycles 003C9C 16
at_003CA0:
        move.w  -0xaa(%a5),%d0
|@ words 003CA0 302D FF56
|@ cycles 003CA0 12
at_003CA4:
        add.b   %d1,%d1                         | first bit
|@ words 003CA4 D201
|@ cycles 003CA4 4
at_003CA6:
        bcc.w   at_003CAE
|@ words 003CA6 6400 0006
|@ cycles 003CA6 10 t
|@ cycles 003CA6 12 n
at_003CAA:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003CAA 0040 0010
|@ cycles 003CAA 8
at_003CAE:
        add.b   %d1,%d1                         | second bit
|@ words 003CAE D201
|@ cycles 003CAE 4
at_003CB0:
        bcc.w   at_003CB6
|@ words 003CB0 6400 0004
|@ cycles 003CB0 10 t
|@ cycles 003CB0 12 n
at_003CB4:
        addq.w  #2,%d0
|@ words 003CB4 5440
|@ cycles 003CB4 4
at_003CB6:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003CB6 3C80
|@ cycles 003CB6 8
| step 5
at_003CB8:
        dbf     %d3,at_003CC0                   | bit pairs left in D1?
|@ words 003CB8 51CB 0006
|@ cycles 003CB8 10 t
|@ cycles 003CB8 14 x
at_003CBC:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003CBC 121A
|@ cycles 003CBC 8
at_003CBE:
        moveq   #3,%d3
|@ words 003CBE 7603
|@ cycles 003CBE 4
at_003CC0:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003CC0 3C98
|@ cycles 003CC0 12
at_003CC2:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003CC2 3B6C 000E FF56
|@ cycles 003CC2 20
at_003CC8:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003CC8 1019
|@ cycles 003CC8 8
at_003CCA:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003CCA D12D FF56
|@ cycles 003CCA 16
at_003CCE:
        move.w  -0xaa(%a5),%d0
|@ words 003CCE 302D FF56
|@ cycles 003CCE 12
at_003CD2:
        add.b   %d1,%d1                         | first bit
|@ words 003CD2 D201
|@ cycles 003CD2 4
at_003CD4:
        bcc.w   at_003CDC
|@ words 003CD4 6400 0006
|@ cycles 003CD4 10 t
|@ cycles 003CD4 12 n
at_003CD8:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003CD8 0040 0010
|@ cycles 003CD8 8
at_003CDC:
        add.b   %d1,%d1                         | second bit
|@ words 003CDC D201
|@ cycles 003CDC 4
at_003CDE:
        bcc.w   at_003CE4
|@ words 003CDE 6400 0004
|@ cycles 003CDE 10 t
|@ cycles 003CDE 12 n
at_003CE2:
        addq.w  #2,%d0
|@ words 003CE2 5440
|@ cycles 003CE2 4
at_003CE4:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003CE4 3C80
|@ cycles 003CE4 8
| step 6
at_003CE6:
        dbf     %d3,at_003CEE                   | bit pairs left in D1?
|@ words 003CE6 51CB 0006
|@ cycles 003CE6 10 t
|@ cycles 003CE6 14 x
at_003CEA:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003CEA 121A
|@ cycles 003CEA 8
at_003CEC:
        moveq   #3,%d3
|@ words 003CEC 7603
|@ cycles 003CEC 4
at_003CEE:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003CEE 3C98
|@ cycles 003CEE 12
at_003CF0:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003CF0 3B6C 000E FF56
|@ cycles 003CF0 20
at_003CF6:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003CF6 1019
|@ cycles 003CF6 8
at_003CF8:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003CF8 D12D FF56
|@ cycles 003CF8 16
at_003CFC:
        move.w  -0xaa(%a5),%d0
|@ words 003CFC 302D FF56
|@ cycles 003CFC 12
at_003D00:
        add.b   %d1,%d1                         | first bit
|@ words 003D00 D201
|@ cycles 003D00 4
at_003D02:
        bcc.w   at_003D0A
|@ words 003D02 6400 0006
|@ cycles 003D02 10 t
|@ cycles 003D02 12 n
at_003D06:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003D06 0040 0010
|@ cycles 003D06 8
at_003D0A:
        add.b   %d1,%d1                         | second bit
|@ words 003D0A D201
|@ cycles 003D0A 4
at_003D0C:
        bcc.w   at_003D12
|@ words 003D0C 6400 0004
|@ cycles 003D0C 10 t
|@ cycles 003D0C 12 n
at_003D10:
        addq.w  #2,%d0
|@ words 003D10 5440
|@ cycles 003D10 4
at_003D12:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003D12 3C80
|@ cycles 003D12 8
| step 7
at_003D14:
        dbf     %d3,at_003D1C                   | bit pairs left in D1?
|@ words 003D14 51CB 0006
|@ cycles 003D14 10 t
|@ cycles 003D14 14 x
at_003D18:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003D18 121A
|@ cycles 003D18 8
at_003D1A:
        moveq   #3,%d3
|@ words 003D1A 7603
|@ cycles 003D1A 4
at_003D1C:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003D1C 3C98
|@ cycles 003D1C 12
at_003D1E:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003D1E 3B6C 000E FF56
|@ cycles 003D1E 20
at_003D24:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003D24 1019
|@ cycles 003D24 8
at_003D26:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003D26 D12D FF56
|@ cycles 003D26 16
at_003D2A:
        move.w  -0xaa(%a5),%d0
|@ words 003D2A 302D FF56
|@ cycles 003D2A 12
at_003D2E:
        add.b   %d1,%d1                         | first bit
|@ words 003D2E D201
|@ cycles 003D2E 4
at_003D30:
        bcc.w   at_003D38
|@ words 003D30 6400 0006
|@ cycles 003D30 10 t
|@ cycles 003D30 12 n
at_003D34:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003D34 0040 0010
|@ cycles 003D34 8
at_003D38:
        add.b   %d1,%d1                         | second bit
|@ words 003D38 D201
|@ cycles 003D38 4
at_003D3A:
        bcc.w   at_003D40
|@ words 003D3A 6400 0004
|@ cycles 003D3A 10 t
|@ cycles 003D3A 12 n
at_003D3E:
        addq.w  #2,%d0
|@ words 003D3E 5440
|@ cycles 003D3E 4
at_003D40:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003D40 3C80
|@ cycles 003D40 8
| step 8
at_003D42:
        dbf     %d3,at_003D4A                   | bit pairs left in D1?
|@ words 003D42 51CB 0006
|@ cycles 003D42 10 t
|@ cycles 003D42 14 x
at_003D46:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003D46 121A
|@ cycles 003D46 8
at_003D48:
        moveq   #3,%d3
|@ words 003D48 7603
|@ cycles 003D48 4
at_003D4A:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003D4A 3C98
|@ cycles 003D4A 12
at_003D4C:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003D4C 3B6C 000E FF56
|@ cycles 003D4C 20
at_003D52:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003D52 1019
|@ cycles 003D52 8
at_003D54:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003D54 D12D FF56
|@ cycles 003D54 16
at_003D58:
        move.w  -0xaa(%a5),%d0
|@ words 003D58 302D FF56
|@ cycles 003D58 12
at_003D5C:
        add.b   %d1,%d1                         | first bit
|@ words 003D5C D201
|@ cycles 003D5C 4
at_003D5E:
        bcc.w   at_003D66
|@ words 003D5E 6400 0006
|@ cycles 003D5E 10 t
|@ cycles 003D5E 12 n
at_003D62:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003D62 0040 0010
|@ cycles 003D62 8
at_003D66:
        add.b   %d1,%d1                         | second bit
|@ words 003D66 D201
|@ cycles 003D66 4
at_003D68:
        bcc.w   at_003D6E
|@ words 003D68 6400 0004
|@ cycles 003D68 10 t
|@ cycles 003D68 12 n
at_003D6C:
        addq.w  #2,%d0
|@ words 003D6C 5440
|@ cycles 003D6C 4
at_003D6E:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003D6E 3C80
|@ cycles 003D6E 8
| step 9
at_003D70:
        dbf     %d3,at_003D78                   | bit pairs left in D1?
|@ words 003D70 51CB 0006
|@ cycles 003D70 10 t
|@ cycles 003D70 14 x
at_003D74:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003D74 121A
|@ cycles 003D74 8
at_003D76:
        moveq   #3,%d3
|@ words 003D76 7603
|@ cycles 003D76 4
at_003D78:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003D78 3C98
|@ cycles 003D78 12
at_003D7A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003D7A 3B6C 000E FF56
|@ cycles 003D7A 20
at_003D80:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003D80 1019
|@ cycles 003D80 8
at_003D82:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003D82 D12D FF56
|@ cycles 003D82 16
at_003D86:
        move.w  -0xaa(%a5),%d0
|@ words 003D86 302D FF56
|@ cycles 003D86 12
at_003D8A:
        add.b   %d1,%d1                         | first bit
|@ words 003D8A D201
|@ cycles 003D8A 4
at_003D8C:
        bcc.w   at_003D94
|@ words 003D8C 6400 0006
|@ cycles 003D8C 10 t
|@ cycles 003D8C 12 n
at_003D90:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003D90 0040 0010
|@ cycles 003D90 8
at_003D94:
        add.b   %d1,%d1                         | second bit
|@ words 003D94 D201
|@ cycles 003D94 4
at_003D96:
        bcc.w   at_003D9C
|@ words 003D96 6400 0004
|@ cycles 003D96 10 t
|@ cycles 003D96 12 n
at_003D9A:
        addq.w  #2,%d0
|@ words 003D9A 5440
|@ cycles 003D9A 4
at_003D9C:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003D9C 3C80
|@ cycles 003D9C 8
| step 10
at_003D9E:
        dbf     %d3,at_003DA6                   | bit pairs left in D1?
|@ words 003D9E 51CB 0006
|@ cycles 003D9E 10 t
|@ cycles 003D9E 14 x
at_003DA2:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003DA2 121A
|@ cycles 003DA2 8
at_003DA4:
        moveq   #3,%d3
|@ words 003DA4 7603
|@ cycles 003DA4 4
at_003DA6:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003DA6 3C98
|@ cycles 003DA6 12
at_003DA8:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003DA8 3B6C 000E FF56
|@ cycles 003DA8 20
at_003DAE:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003DAE 1019
|@ cycles 003DAE 8
at_003DB0:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003DB0 D12D FF56
|@ cycles 003DB0 16
at_003DB4:
        move.w  -0xaa(%a5),%d0
|@ words 003DB4 302D FF56
|@ cycles 003DB4 12
at_003DB8:
        add.b   %d1,%d1                         | first bit
|@ words 003DB8 D201
|@ cycles 003DB8 4
at_003DBA:
        bcc.w   at_003DC2
|@ words 003DBA 6400 0006
|@ cycles 003DBA 10 t
|@ cycles 003DBA 12 n
at_003DBE:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003DBE 0040 0010
|@ cycles 003DBE 8
at_003DC2:
        add.b   %d1,%d1                         | second bit
|@ words 003DC2 D201
|@ cycles 003DC2 4
at_003DC4:
        bcc.w   at_003DCA
|@ words 003DC4 6400 0004
|@ cycles 003DC4 10 t
|@ cycles 003DC4 12 n
at_003DC8:
        addq.w  #2,%d0
|@ words 003DC8 5440
|@ cycles 003DC8 4
at_003DCA:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003DCA 3C80
|@ cycles 003DCA 8
| step 11
at_003DCC:
        dbf     %d3,at_003DD4                   | bit pairs left in D1?
|@ words 003DCC 51CB 0006
|@ cycles 003DCC 10 t
|@ cycles 003DCC 14 x
at_003DD0:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003DD0 121A
|@ cycles 003DD0 8
at_003DD2:
        moveq   #3,%d3
|@ words 003DD2 7603
|@ cycles 003DD2 4
at_003DD4:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003DD4 3C98
|@ cycles 003DD4 12
at_003DD6:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003DD6 3B6C 000E FF56
|@ cycles 003DD6 20
at_003DDC:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003DDC 1019
|@ cycles 003DDC 8
at_003DDE:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003DDE D12D FF56
|@ cycles 003DDE 16
at_003DE2:
        move.w  -0xaa(%a5),%d0
|@ words 003DE2 302D FF56
|@ cycles 003DE2 12
at_003DE6:
        add.b   %d1,%d1                         | first bit
|@ words 003DE6 D201
|@ cycles 003DE6 4
at_003DE8:
        bcc.w   at_003DF0
|@ words 003DE8 6400 0006
|@ cycles 003DE8 10 t
|@ cycles 003DE8 12 n
at_003DEC:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003DEC 0040 0010
|@ cycles 003DEC 8
at_003DF0:
        add.b   %d1,%d1                         | second bit
|@ words 003DF0 D201
|@ cycles 003DF0 4
at_003DF2:
        bcc.w   at_003DF8
|@ words 003DF2 6400 0004
|@ cycles 003DF2 10 t
|@ cycles 003DF2 12 n
at_003DF6:
        addq.w  #2,%d0
|@ words 003DF6 5440
|@ cycles 003DF6 4
at_003DF8:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003DF8 3C80
|@ cycles 003DF8 8
| step 12
at_003DFA:
        dbf     %d3,at_003E02                   | bit pairs left in D1?
|@ words 003DFA 51CB 0006
|@ cycles 003DFA 10 t
|@ cycles 003DFA 14 x
at_003DFE:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003DFE 121A
|@ cycles 003DFE 8
at_003E00:
        moveq   #3,%d3
|@ words 003E00 7603
|@ cycles 003E00 4
at_003E02:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003E02 3C98
|@ cycles 003E02 12
at_003E04:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003E04 3B6C 000E FF56
|@ cycles 003E04 20
at_003E0A:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003E0A 1019
|@ cycles 003E0A 8
at_003E0C:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003E0C D12D FF56
|@ cycles 003E0C 16
at_003E10:
        move.w  -0xaa(%a5),%d0
|@ words 003E10 302D FF56
|@ cycles 003E10 12
at_003E14:
        add.b   %d1,%d1                         | first bit
|@ words 003E14 D201
|@ cycles 003E14 4
at_003E16:
        bcc.w   at_003E1E
|@ words 003E16 6400 0006
|@ cycles 003E16 10 t
|@ cycles 003E16 12 n
at_003E1A:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003E1A 0040 0010
|@ cycles 003E1A 8
at_003E1E:
        add.b   %d1,%d1                         | second bit
|@ words 003E1E D201
|@ cycles 003E1E 4
at_003E20:
        bcc.w   at_003E26
|@ words 003E20 6400 0004
|@ cycles 003E20 10 t
|@ cycles 003E20 12 n
at_003E24:
        addq.w  #2,%d0
|@ words 003E24 5440
|@ cycles 003E24 4
at_003E26:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003E26 3C80
|@ cycles 003E26 8
| step 13
at_003E28:
        dbf     %d3,at_003E30                   | bit pairs left in D1?
|@ words 003E28 51CB 0006
|@ cycles 003E28 10 t
|@ cycles 003E28 14 x
at_003E2C:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003E2C 121A
|@ cycles 003E2C 8
at_003E2E:
        moveq   #3,%d3
|@ words 003E2E 7603
|@ cycles 003E2E 4
at_003E30:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003E30 3C98
|@ cycles 003E30 12
at_003E32:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003E32 3B6C 000E FF56
|@ cycles 003E32 20
at_003E38:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003E38 1019
|@ cycles 003E38 8
at_003E3A:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003E3A D12D FF56
|@ cycles 003E3A 16
at_003E3E:
        move.w  -0xaa(%a5),%d0
|@ words 003E3E 302D FF56
|@ cycles 003E3E 12
at_003E42:
        add.b   %d1,%d1                         | first bit
|@ words 003E42 D201
|@ cycles 003E42 4
at_003E44:
        bcc.w   at_003E4C
|@ words 003E44 6400 0006
|@ cycles 003E44 10 t
|@ cycles 003E44 12 n
at_003E48:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003E48 0040 0010
|@ cycles 003E48 8
at_003E4C:
        add.b   %d1,%d1                         | second bit
|@ words 003E4C D201
|@ cycles 003E4C 4
at_003E4E:
        bcc.w   at_003E54
|@ words 003E4E 6400 0004
|@ cycles 003E4E 10 t
|@ cycles 003E4E 12 n
at_003E52:
        addq.w  #2,%d0
|@ words 003E52 5440
|@ cycles 003E52 4
at_003E54:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003E54 3C80
|@ cycles 003E54 8
| step 14
at_003E56:
        dbf     %d3,at_003E5E                   | bit pairs left in D1?
|@ words 003E56 51CB 0006
|@ cycles 003E56 10 t
|@ cycles 003E56 14 x
at_003E5A:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003E5A 121A
|@ cycles 003E5A 8
at_003E5C:
        moveq   #3,%d3
|@ words 003E5C 7603
|@ cycles 003E5C 4
at_003E5E:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003E5E 3C98
|@ cycles 003E5E 12
at_003E60:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003E60 3B6C 000E FF56
|@ cycles 003E60 20
at_003E66:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003E66 1019
|@ cycles 003E66 8
at_003E68:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003E68 D12D FF56
|@ cycles 003E68 16
at_003E6C:
        move.w  -0xaa(%a5),%d0
|@ words 003E6C 302D FF56
|@ cycles 003E6C 12
at_003E70:
        add.b   %d1,%d1                         | first bit
|@ words 003E70 D201
|@ cycles 003E70 4
at_003E72:
        bcc.w   at_003E7A
|@ words 003E72 6400 0006
|@ cycles 003E72 10 t
|@ cycles 003E72 12 n
at_003E76:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003E76 0040 0010
|@ cycles 003E76 8
at_003E7A:
        add.b   %d1,%d1                         | second bit
|@ words 003E7A D201
|@ cycles 003E7A 4
at_003E7C:
        bcc.w   at_003E82
|@ words 003E7C 6400 0004
|@ cycles 003E7C 10 t
|@ cycles 003E7C 12 n
at_003E80:
        addq.w  #2,%d0
|@ words 003E80 5440
|@ cycles 003E80 4
at_003E82:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003E82 3C80
|@ cycles 003E82 8
| step 15
at_003E84:
        dbf     %d3,at_003E8C                   | bit pairs left in D1?
|@ words 003E84 51CB 0006
|@ cycles 003E84 10 t
|@ cycles 003E84 14 x
at_003E88:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003E88 121A
|@ cycles 003E88 8
at_003E8A:
        moveq   #3,%d3
|@ words 003E8A 7603
|@ cycles 003E8A 4
at_003E8C:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003E8C 3C98
|@ cycles 003E8C 12
at_003E8E:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003E8E 3B6C 000E FF56
|@ cycles 003E8E 20
at_003E94:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003E94 1019
|@ cycles 003E94 8
at_003E96:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003E96 D12D FF56
|@ cycles 003E96 16
at_003E9A:
        move.w  -0xaa(%a5),%d0
|@ words 003E9A 302D FF56
|@ cycles 003E9A 12
at_003E9E:
        add.b   %d1,%d1                         | first bit
|@ words 003E9E D201
|@ cycles 003E9E 4
at_003EA0:
        bcc.w   at_003EA8
|@ words 003EA0 6400 0006
|@ cycles 003EA0 10 t
|@ cycles 003EA0 12 n
at_003EA4:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003EA4 0040 0010
|@ cycles 003EA4 8
at_003EA8:
        add.b   %d1,%d1                         | second bit
|@ words 003EA8 D201
|@ cycles 003EA8 4
at_003EAA:
        bcc.w   at_003EB0
|@ words 003EAA 6400 0004
|@ cycles 003EAA 10 t
|@ cycles 003EAA 12 n
at_003EAE:
        addq.w  #2,%d0
|@ words 003EAE 5440
|@ cycles 003EAE 4
at_003EB0:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003EB0 3C80
|@ cycles 003EB0 8
| column end
at_003EB2:
        subq.w  #1,%d5                          | below this tile list: the head gives the one before
|@ words 003EB2 5345
|@ cycles 003EB2 4
at_003EB4:
        jsr     0x4f70.w                        | sprite_writer_tail
|@ words 003EB4 4EB8 4F70
|@ cycles 003EB4 18
| loop end, where the tail returns
at_003EB8:
        .word   0x51cf, 0xfd0e                  | dbf %d7: columns left, the column head
|@ words 003EB8 51CF FD0E
|@ decode 003EB8 "DBF D7,$003BC8"
|@ cycles 003EB8 10 t
|@ cycles 003EB8 14 x
at_003EBC:
        rts
|@ words 003EBC 4E75
|@ cycles 003EBC 16
|@ path 003EB8 t to exit = 38 4            | the next column's head inline, up to its JMP (A3)
|@ path 003EB8 x to exit = 30 2            | the last column: back to the caller

| Entries inside extension words, as the processor decodes them from there: in step 8 the first
| BCC.W's displacement and the ORI.W's words, in step 11 the ORI.W's immediate and the ADD.B.
|@ inside 003D60 003D5E
|@ decode 003D60 "ORI.B #$40,D6"
|@ cycles 003D60 8
|@ inside 003D64 003D62
|@ decode 003D64 "ORI.B #$01,(A0)"
|@ cycles 003D64 16
|@ path 003D60 to 003D68 = 24 2
|@ inside 003DEE 003DEC
|@ decode 003DEE "ORI.B #$01,(A0)"
|@ cycles 003DEE 16

| One step: no byte loaded and both bits 0; each bit set; a byte loaded; a byte and both bits.
|@ path 003BD2 t t t to 003C00 = 114 11
|@ path 003BD2 x n n to 003C00 = 146 15
|@ path 003C00 t t t to 003C2E = 114 11
|@ path 003C00 x n n to 003C2E = 146 15
|@ path 003C2E t t t to 003C5C = 114 11
|@ path 003C2E x n n to 003C5C = 146 15
|@ path 003C5C t t t to 003C8A = 114 11
|@ path 003C5C x n n to 003C8A = 146 15
|@ path 003C8A t t t to 003CB8 = 114 11
|@ path 003C8A x n n to 003CB8 = 146 15
|@ path 003CB8 t t t to 003CE6 = 114 11
|@ path 003CB8 x n n to 003CE6 = 146 15
|@ path 003CE6 t t t to 003D14 = 114 11
|@ path 003CE6 x n n to 003D14 = 146 15
|@ path 003D14 t t t to 003D42 = 114 11
|@ path 003D14 x n n to 003D42 = 146 15
|@ path 003D42 t t t to 003D70 = 114 11
|@ path 003D42 x n n to 003D70 = 146 15
|@ path 003D70 t t t to 003D9E = 114 11
|@ path 003D70 x n n to 003D9E = 146 15
|@ path 003D9E t t t to 003DCC = 114 11
|@ path 003D9E x n n to 003DCC = 146 15
|@ path 003DCC t t t to 003DFA = 114 11
|@ path 003DCC x n n to 003DFA = 146 15
|@ path 003DFA t t t to 003E28 = 114 11
|@ path 003DFA x n n to 003E28 = 146 15
|@ path 003E28 t t t to 003E56 = 114 11
|@ path 003E28 x n n to 003E56 = 146 15
|@ path 003E56 t t t to 003E84 = 114 11
|@ path 003E56 x n n to 003E84 = 146 15
|@ path 003E84 t t t to 003EB2 = 114 11
|@ path 003E84 x n n to 003EB2 = 146 15
|@ path 003BD2 t n t to 003C00 = 124 12
|@ path 003BD2 t t n to 003C00 = 120 12
|@ path 003BD2 x t t to 003C00 = 130 13
|@ path 003EB2 to exit = 22 2                | the column end
| Sixteen steps, each loading a byte with both bits set: the most a column can cost.
|@ path 003BD2 x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n to 003EB2 = 2336 240
| The rest of a column from each entry into the steps, with no byte loaded where the entry's D3
| allows and both bits of every tile 0 (C clear where an entry begins at a BCC.W), up to the
| call of the tail.
|@ path 003BEC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1768 172
|@ path 003C10 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1690 164
|@ path 003CBC t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t to exit = 1310 128
|@ path 003CC0 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1266 122
|@ path 003D60 t t t t t t t t t t t t t t t t t t t t t t to exit = 862 83
|@ path 003D90 t t t t t t t t t t t t t t t t t t t to exit = 736 72
|@ path 003DA6 t t t t t t t t t t t t t t t t t to exit = 696 67
|@ path 003DCA t t t t t t t t t t t t t t t to exit = 600 58
|@ path 003E30 t t t t t t t t to exit = 354 34
|@ path 003E80 t t t to exit = 148 15
|@ path 003DEE t t t t t t t t t t t t t to exit = 512 49
| The first, partial step of each entry that the tile steps' own control flow does not reach.
|@ path 003C36 t t to 003C5C = 104 10
|@ path 003C00 t t t to 003C2E = 114 11
|@ path 003C00 x t t to 003C2E = 130 13
|@ path 003C04 t t to 003C2E = 116 12
|@ path 003C06 t t to 003C2E = 108 11
|@ path 003C2C to 003C2E = 8 1
|@ path 003C3E t t to 003C5C = 72 8
|@ path 003C72 t t to 003C8A = 48 6
|@ path 003C82 t to 003C8A = 18 2
|@ path 003C82 n to 003C8A = 24 3
|@ path 003CFC t t to 003D14 = 48 6
|@ path 003D00 t t to 003D14 = 36 5
|@ path 003D02 t t to 003D14 = 32 4
|@ path 003D02 n t to 003D14 = 42 5
|@ path 003D0A t to 003D14 = 22 3
|@ path 003D40 to 003D42 = 8 1
|@ path 003E00 t t to 003E28 = 108 11
|@ path 003E16 t t to 003E28 = 32 4
|@ path 003E16 n t to 003E28 = 42 5
|@ path 003E2C t t to 003E56 = 116 12
|@ path 003E84 t t t to 003EB2 = 114 11
|@ path 003E84 x t t to 003EB2 = 130 13

| sprite_writer_3: writes a piece whose tiles are one byte each, column after column from the
| first sprite on. The column head points VRAM_ADDRESS at the column's tile list and jumps into
| 16 unrolled 48-byte steps at the one that leaves the piece's tiles per column (A3, from the
| set-up). Each step writes a tile word (D2's high byte, or $00 for a first bit of 1, over the
| tile byte) and an attribute word (the base word with the tile's palette offset added to its
| high byte, plus 2 for a second bit of 1); the bit pairs come from a byte at (A2)+ every fourth
| tile, across columns. After the steps D5 moves on to the next sprite, sprite_writer_tail
| finishes the column and DBF D7 loops to the head or returns to the set-up's caller.

| The set-up's last instructions, placed here as well for the routines entered inside them.
        .section .at_003EE8,"ax"
at_003EE8:
        move.w  #0x0040,%d4                     | 64 words a column
|@ words 003EE8 383C 0040
|@ cycles 003EE8 8
at_003EEC:
        move.w  16(%a4),%d6                     | w: tiles per column - 1
|@ words 003EEC 3C2C 0010
|@ cycles 003EEC 12
at_003EF0:
        mulu.w  #48,%d6                         | 48 bytes a step
|@ words 003EF0 CCFC 0030
|@ cycles 003EF0 42
at_003EF4:
        lea     (0x41d4-0x3ef6,%pc),%a3         | the sixteenth step
|@ words 003EF4 47FA 02DE
|@ cycles 003EF4 8
at_003EF8:
        suba.l  %d6,%a3                         | back w steps
|@ words 003EF8 97C6
|@ cycles 003EF8 6

| Entered on the set-up's extension words: the immediate $0040 reads as ORI.W #$3C2C,D0, the
| displacement 16 as ORI.B #$FC,(A0), the MULU's immediate 48 as ORI.B #$FA,-34(A0,D0.W) (the
| LEA's displacement taken as the index word); SUBA.L D6,A3 then works on A3 and D6 as found.
|@ inside 003EEA 003EE8
|@ decode 003EEA "ORI.W #$3C2C,D0"
|@ cycles 003EEA 8
|@ inside 003EEE 003EEC
|@ decode 003EEE "ORI.B #$FC,(A0)"
|@ cycles 003EEE 16
|@ inside 003EF2 003EF0
|@ decode 003EF2 "ORI.B #$FA,-34(A0,D0.W)"
|@ cycles 003EF2 22
|@ path 003EEA to exit = 80 7
|@ path 003EEE to exit = 72 6

| Column head.
at_003EFA:
        andi.w  #0xffc0,%d5                     | the start of the column's tile list
|@ words 003EFA 0245 FFC0
|@ cycles 003EFA 8
at_003EFE:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 003EFE 3D45 FFFE
|@ cycles 003EFE 12
at_003F02:
        jmp     (%a3)                           | into the steps: w + 1 of them
|@ words 003F02 4ED3
|@ cycles 003F02 8
|@ path 003EFA to exit = 28 3

| Step 0.
at_003F04:
        dbf     %d3,at_003F0C                   | bit pairs left in D1?
|@ words 003F04 51CB 0006
|@ cycles 003F04 10 t
|@ cycles 003F04 14 x
at_003F08:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 003F08 121A
|@ cycles 003F08 8
at_003F0A:
        moveq   #3,%d3
|@ words 003F0A 7603
|@ cycles 003F0A 4
at_003F0C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 003F0C 3002
|@ cycles 003F0C 4
at_003F0E:
        add.b   %d1,%d1                         | first bit
|@ words 003F0E D201
|@ cycles 003F0E 4
at_003F10:
        bcc.w   at_003F16
|@ words 003F10 6400 0004
|@ cycles 003F10 10 t
|@ cycles 003F10 12 n
at_003F14:
        moveq   #0,%d0                          | high byte $00
|@ words 003F14 7000
|@ cycles 003F14 4
at_003F16:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 003F16 1018
|@ cycles 003F16 8
at_003F18:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 003F18 3C80
|@ cycles 003F18 8
at_003F1A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 003F1A 3B6C 000E FF56
|@ cycles 003F1A 20
at_003F20:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003F20 1019
|@ cycles 003F20 8
at_003F22:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003F22 D12D FF56
|@ cycles 003F22 16
at_003F26:
        move.w  -0xaa(%a5),%d0
|@ words 003F26 302D FF56
|@ cycles 003F26 12
at_003F2A:
        add.b   %d1,%d1                         | second bit
|@ words 003F2A D201
|@ cycles 003F2A 4
at_003F2C:
        bcc.w   at_003F32
|@ words 003F2C 6400 0004
|@ cycles 003F2C 10 t
|@ cycles 003F2C 12 n
at_003F30:
        addq.w  #2,%d0                          | vertical flip
|@ words 003F30 5440
|@ cycles 003F30 4
at_003F32:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003F32 3C80
|@ cycles 003F32 8
| Step 1.
at_003F34:
        dbf     %d3,at_003F3C                   | bit pairs left in D1?
|@ words 003F34 51CB 0006
|@ cycles 003F34 10 t
|@ cycles 003F34 14 x
at_003F38:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 003F38 121A
|@ cycles 003F38 8
at_003F3A:
        moveq   #3,%d3
|@ words 003F3A 7603
|@ cycles 003F3A 4
at_003F3C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 003F3C 3002
|@ cycles 003F3C 4
at_003F3E:
        add.b   %d1,%d1                         | first bit
|@ words 003F3E D201
|@ cycles 003F3E 4
at_003F40:
        bcc.w   at_003F46
|@ words 003F40 6400 0004
|@ cycles 003F40 10 t
|@ cycles 003F40 12 n
at_003F44:
        moveq   #0,%d0                          | high byte $00
|@ words 003F44 7000
|@ cycles 003F44 4
at_003F46:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 003F46 1018
|@ cycles 003F46 8
at_003F48:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 003F48 3C80
|@ cycles 003F48 8
at_003F4A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 003F4A 3B6C 000E FF56
|@ cycles 003F4A 20
at_003F50:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003F50 1019
|@ cycles 003F50 8
at_003F52:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003F52 D12D FF56
|@ cycles 003F52 16
at_003F56:
        move.w  -0xaa(%a5),%d0
|@ words 003F56 302D FF56
|@ cycles 003F56 12
at_003F5A:
        add.b   %d1,%d1                         | second bit
|@ words 003F5A D201
|@ cycles 003F5A 4
at_003F5C:
        bcc.w   at_003F62
|@ words 003F5C 6400 0004
|@ cycles 003F5C 10 t
|@ cycles 003F5C 12 n
at_003F60:
        addq.w  #2,%d0                          | vertical flip
|@ words 003F60 5440
|@ cycles 003F60 4
at_003F62:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003F62 3C80
|@ cycles 003F62 8
| Step 2.
at_003F64:
        dbf     %d3,at_003F6C                   | bit pairs left in D1?
|@ words 003F64 51CB 0006
|@ cycles 003F64 10 t
|@ cycles 003F64 14 x
at_003F68:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 003F68 121A
|@ cycles 003F68 8
at_003F6A:
        moveq   #3,%d3
|@ words 003F6A 7603
|@ cycles 003F6A 4
at_003F6C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 003F6C 3002
|@ cycles 003F6C 4
at_003F6E:
        add.b   %d1,%d1                         | first bit
|@ words 003F6E D201
|@ cycles 003F6E 4
at_003F70:
        bcc.w   at_003F76
|@ words 003F70 6400 0004
|@ cycles 003F70 10 t
|@ cycles 003F70 12 n
at_003F74:
        moveq   #0,%d0                          | high byte $00
|@ words 003F74 7000
|@ cycles 003F74 4
at_003F76:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 003F76 1018
|@ cycles 003F76 8
at_003F78:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 003F78 3C80
|@ cycles 003F78 8
at_003F7A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 003F7A 3B6C 000E FF56
|@ cycles 003F7A 20
at_003F80:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003F80 1019
|@ cycles 003F80 8
at_003F82:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003F82 D12D FF56
|@ cycles 003F82 16
at_003F86:
        move.w  -0xaa(%a5),%d0
|@ words 003F86 302D FF56
|@ cycles 003F86 12
at_003F8A:
        add.b   %d1,%d1                         | second bit
|@ words 003F8A D201
|@ cycles 003F8A 4
at_003F8C:
        bcc.w   at_003F92
|@ words 003F8C 6400 0004
|@ cycles 003F8C 10 t
|@ cycles 003F8C 12 n
at_003F90:
        addq.w  #2,%d0                          | vertical flip
|@ words 003F90 5440
|@ cycles 003F90 4
at_003F92:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003F92 3C80
|@ cycles 003F92 8
| Step 3.
at_003F94:
        dbf     %d3,at_003F9C                   | bit pairs left in D1?
|@ words 003F94 51CB 0006
|@ cycles 003F94 10 t
|@ cycles 003F94 14 x
at_003F98:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 003F98 121A
|@ cycles 003F98 8
at_003F9A:
        moveq   #3,%d3
|@ words 003F9A 7603
|@ cycles 003F9A 4
at_003F9C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 003F9C 3002
|@ cycles 003F9C 4
at_003F9E:
        add.b   %d1,%d1                         | first bit
|@ words 003F9E D201
|@ cycles 003F9E 4
at_003FA0:
        bcc.w   at_003FA6
|@ words 003FA0 6400 0004
|@ cycles 003FA0 10 t
|@ cycles 003FA0 12 n
at_003FA4:
        moveq   #0,%d0                          | high byte $00
|@ words 003FA4 7000
|@ cycles 003FA4 4
at_003FA6:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 003FA6 1018
|@ cycles 003FA6 8
at_003FA8:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 003FA8 3C80
|@ cycles 003FA8 8
at_003FAA:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 003FAA 3B6C 000E FF56
|@ cycles 003FAA 20
at_003FB0:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003FB0 1019
|@ cycles 003FB0 8
at_003FB2:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003FB2 D12D FF56
|@ cycles 003FB2 16
at_003FB6:
        move.w  -0xaa(%a5),%d0
|@ words 003FB6 302D FF56
|@ cycles 003FB6 12
at_003FBA:
        add.b   %d1,%d1                         | second bit
|@ words 003FBA D201
|@ cycles 003FBA 4
at_003FBC:
        bcc.w   at_003FC2
|@ words 003FBC 6400 0004
|@ cycles 003FBC 10 t
|@ cycles 003FBC 12 n
at_003FC0:
        addq.w  #2,%d0                          | vertical flip
|@ words 003FC0 5440
|@ cycles 003FC0 4
at_003FC2:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003FC2 3C80
|@ cycles 003FC2 8
| Step 4.
at_003FC4:
        dbf     %d3,at_003FCC                   | bit pairs left in D1?
|@ words 003FC4 51CB 0006
|@ cycles 003FC4 10 t
|@ cycles 003FC4 14 x
at_003FC8:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 003FC8 121A
|@ cycles 003FC8 8
at_003FCA:
        moveq   #3,%d3
|@ words 003FCA 7603
|@ cycles 003FCA 4
at_003FCC:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 003FCC 3002
|@ cycles 003FCC 4
at_003FCE:
        add.b   %d1,%d1                         | first bit
|@ words 003FCE D201
|@ cycles 003FCE 4
at_003FD0:
        bcc.w   at_003FD6
|@ words 003FD0 6400 0004
|@ cycles 003FD0 10 t
|@ cycles 003FD0 12 n
at_003FD4:
        moveq   #0,%d0                          | high byte $00
|@ words 003FD4 7000
|@ cycles 003FD4 4
at_003FD6:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 003FD6 1018
|@ cycles 003FD6 8
at_003FD8:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 003FD8 3C80
|@ cycles 003FD8 8
at_003FDA:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 003FDA 3B6C 000E FF56
|@ cycles 003FDA 20
at_003FE0:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003FE0 1019
|@ cycles 003FE0 8
at_003FE2:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003FE2 D12D FF56
|@ cycles 003FE2 16
at_003FE6:
        move.w  -0xaa(%a5),%d0
|@ words 003FE6 302D FF56
|@ cycles 003FE6 12
at_003FEA:
        add.b   %d1,%d1                         | second bit
|@ words 003FEA D201
|@ cycles 003FEA 4
at_003FEC:
        bcc.w   at_003FF2
|@ words 003FEC 6400 0004
|@ cycles 003FEC 10 t
|@ cycles 003FEC 12 n
at_003FF0:
        addq.w  #2,%d0                          | vertical flip
|@ words 003FF0 5440
|@ cycles 003FF0 4
at_003FF2:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003FF2 3C80
|@ cycles 003FF2 8
| Step 5.
at_003FF4:
        dbf     %d3,at_003FFC                   | bit pairs left in D1?
|@ words 003FF4 51CB 0006
|@ cycles 003FF4 10 t
|@ cycles 003FF4 14 x
at_003FF8:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 003FF8 121A
|@ cycles 003FF8 8
at_003FFA:
        moveq   #3,%d3
|@ words 003FFA 7603
|@ cycles 003FFA 4
at_003FFC:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 003FFC 3002
|@ cycles 003FFC 4
at_003FFE:
        add.b   %d1,%d1                         | first bit
|@ words 003FFE D201
|@ cycles 003FFE 4
at_004000:
        bcc.w   at_004006
|@ words 004000 6400 0004
|@ cycles 004000 10 t
|@ cycles 004000 12 n
at_004004:
        moveq   #0,%d0                          | high byte $00
|@ words 004004 7000
|@ cycles 004004 4
at_004006:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 004006 1018
|@ cycles 004006 8
at_004008:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004008 3C80
|@ cycles 004008 8
at_00400A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 00400A 3B6C 000E FF56
|@ cycles 00400A 20
at_004010:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 004010 1019
|@ cycles 004010 8
at_004012:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 004012 D12D FF56
|@ cycles 004012 16
at_004016:
        move.w  -0xaa(%a5),%d0
|@ words 004016 302D FF56
|@ cycles 004016 12
at_00401A:
        add.b   %d1,%d1                         | second bit
|@ words 00401A D201
|@ cycles 00401A 4
at_00401C:
        bcc.w   at_004022
|@ words 00401C 6400 0004
|@ cycles 00401C 10 t
|@ cycles 00401C 12 n
at_004020:
        addq.w  #2,%d0                          | vertical flip
|@ words 004020 5440
|@ cycles 004020 4
at_004022:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004022 3C80
|@ cycles 004022 8
| Step 6.
at_004024:
        dbf     %d3,at_00402C                   | bit pairs left in D1?
|@ words 004024 51CB 0006
|@ cycles 004024 10 t
|@ cycles 004024 14 x
at_004028:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 004028 121A
|@ cycles 004028 8
at_00402A:
        moveq   #3,%d3
|@ words 00402A 7603
|@ cycles 00402A 4
at_00402C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 00402C 3002
|@ cycles 00402C 4
at_00402E:
        add.b   %d1,%d1                         | first bit
|@ words 00402E D201
|@ cycles 00402E 4
at_004030:
        bcc.w   at_004036
|@ words 004030 6400 0004
|@ cycles 004030 10 t
|@ cycles 004030 12 n
at_004034:
        moveq   #0,%d0                          | high byte $00
|@ words 004034 7000
|@ cycles 004034 4
at_004036:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 004036 1018
|@ cycles 004036 8
at_004038:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004038 3C80
|@ cycles 004038 8
at_00403A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 00403A 3B6C 000E FF56
|@ cycles 00403A 20
at_004040:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 004040 1019
|@ cycles 004040 8
at_004042:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 004042 D12D FF56
|@ cycles 004042 16
at_004046:
        move.w  -0xaa(%a5),%d0
|@ words 004046 302D FF56
|@ cycles 004046 12
at_00404A:
        add.b   %d1,%d1                         | second bit
|@ words 00404A D201
|@ cycles 00404A 4
at_00404C:
        bcc.w   at_004052
|@ words 00404C 6400 0004
|@ cycles 00404C 10 t
|@ cycles 00404C 12 n
at_004050:
        addq.w  #2,%d0                          | vertical flip
|@ words 004050 5440
|@ cycles 004050 4
at_004052:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004052 3C80
|@ cycles 004052 8
| Step 7.
at_004054:
        dbf     %d3,at_00405C                   | bit pairs left in D1?
|@ words 004054 51CB 0006
|@ cycles 004054 10 t
|@ cycles 004054 14 x
at_004058:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 004058 121A
|@ cycles 004058 8
at_00405A:
        moveq   #3,%d3
|@ words 00405A 7603
|@ cycles 00405A 4
at_00405C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 00405C 3002
|@ cycles 00405C 4
at_00405E:
        add.b   %d1,%d1                         | first bit
|@ words 00405E D201
|@ cycles 00405E 4
at_004060:
        bcc.w   at_004066
|@ words 004060 6400 0004
|@ cycles 004060 10 t
|@ cycles 004060 12 n
at_004064:
        moveq   #0,%d0                          | high byte $00
|@ words 004064 7000
|@ cycles 004064 4
at_004066:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 004066 1018
|@ cycles 004066 8
at_004068:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004068 3C80
|@ cycles 004068 8
at_00406A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 00406A 3B6C 000E FF56
|@ cycles 00406A 20
at_004070:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 004070 1019
|@ cycles 004070 8
at_004072:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 004072 D12D FF56
|@ cycles 004072 16
at_004076:
        move.w  -0xaa(%a5),%d0
|@ words 004076 302D FF56
|@ cycles 004076 12
at_00407A:
        add.b   %d1,%d1                         | second bit
|@ words 00407A D201
|@ cycles 00407A 4
at_00407C:
        bcc.w   at_004082
|@ words 00407C 6400 0004
|@ cycles 00407C 10 t
|@ cycles 00407C 12 n
at_004080:
        addq.w  #2,%d0                          | vertical flip
|@ words 004080 5440
|@ cycles 004080 4
at_004082:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004082 3C80
|@ cycles 004082 8
| Step 8.
at_004084:
        dbf     %d3,at_00408C                   | bit pairs left in D1?
|@ words 004084 51CB 0006
|@ cycles 004084 10 t
|@ cycles 004084 14 x
at_004088:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 004088 121A
|@ cycles 004088 8
at_00408A:
        moveq   #3,%d3
|@ words 00408A 7603
|@ cycles 00408A 4
at_00408C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 00408C 3002
|@ cycles 00408C 4
at_00408E:
        add.b   %d1,%d1                         | first bit
|@ words 00408E D201
|@ cycles 00408E 4
at_004090:
        bcc.w   at_004096
|@ words 004090 6400 0004
|@ cycles 004090 10 t
|@ cycles 004090 12 n
at_004094:
        moveq   #0,%d0                          | high byte $00
|@ words 004094 7000
|@ cycles 004094 4
at_004096:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 004096 1018
|@ cycles 004096 8
at_004098:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004098 3C80
|@ cycles 004098 8
at_00409A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 00409A 3B6C 000E FF56
|@ cycles 00409A 20
at_0040A0:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0040A0 1019
|@ cycles 0040A0 8
at_0040A2:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0040A2 D12D FF56
|@ cycles 0040A2 16
at_0040A6:
        move.w  -0xaa(%a5),%d0
|@ words 0040A6 302D FF56
|@ cycles 0040A6 12
at_0040AA:
        add.b   %d1,%d1                         | second bit
|@ words 0040AA D201
|@ cycles 0040AA 4
at_0040AC:
        bcc.w   at_0040B2
|@ words 0040AC 6400 0004
|@ cycles 0040AC 10 t
|@ cycles 0040AC 12 n
at_0040B0:
        addq.w  #2,%d0                          | vertical flip
|@ words 0040B0 5440
|@ cycles 0040B0 4
at_0040B2:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0040B2 3C80
|@ cycles 0040B2 8
| Step 9.
at_0040B4:
        dbf     %d3,at_0040BC                   | bit pairs left in D1?
|@ words 0040B4 51CB 0006
|@ cycles 0040B4 10 t
|@ cycles 0040B4 14 x
at_0040B8:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 0040B8 121A
|@ cycles 0040B8 8
at_0040BA:
        moveq   #3,%d3
|@ words 0040BA 7603
|@ cycles 0040BA 4
at_0040BC:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 0040BC 3002
|@ cycles 0040BC 4
at_0040BE:
        add.b   %d1,%d1                         | first bit
|@ words 0040BE D201
|@ cycles 0040BE 4
at_0040C0:
        bcc.w   at_0040C6
|@ words 0040C0 6400 0004
|@ cycles 0040C0 10 t
|@ cycles 0040C0 12 n
at_0040C4:
        moveq   #0,%d0                          | high byte $00
|@ words 0040C4 7000
|@ cycles 0040C4 4
at_0040C6:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 0040C6 1018
|@ cycles 0040C6 8
at_0040C8:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 0040C8 3C80
|@ cycles 0040C8 8
at_0040CA:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 0040CA 3B6C 000E FF56
|@ cycles 0040CA 20
at_0040D0:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0040D0 1019
|@ cycles 0040D0 8
at_0040D2:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0040D2 D12D FF56
|@ cycles 0040D2 16
at_0040D6:
        move.w  -0xaa(%a5),%d0
|@ words 0040D6 302D FF56
|@ cycles 0040D6 12
at_0040DA:
        add.b   %d1,%d1                         | second bit
|@ words 0040DA D201
|@ cycles 0040DA 4
at_0040DC:
        bcc.w   at_0040E2
|@ words 0040DC 6400 0004
|@ cycles 0040DC 10 t
|@ cycles 0040DC 12 n
at_0040E0:
        addq.w  #2,%d0                          | vertical flip
|@ words 0040E0 5440
|@ cycles 0040E0 4
at_0040E2:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0040E2 3C80
|@ cycles 0040E2 8
| Step 10.
at_0040E4:
        dbf     %d3,at_0040EC                   | bit pairs left in D1?
|@ words 0040E4 51CB 0006
|@ cycles 0040E4 10 t
|@ cycles 0040E4 14 x
at_0040E8:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 0040E8 121A
|@ cycles 0040E8 8
at_0040EA:
        moveq   #3,%d3
|@ words 0040EA 7603
|@ cycles 0040EA 4
at_0040EC:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 0040EC 3002
|@ cycles 0040EC 4
at_0040EE:
        add.b   %d1,%d1                         | first bit
|@ words 0040EE D201
|@ cycles 0040EE 4
at_0040F0:
        bcc.w   at_0040F6
|@ words 0040F0 6400 0004
|@ cycles 0040F0 10 t
|@ cycles 0040F0 12 n
at_0040F4:
        moveq   #0,%d0                          | high byte $00
|@ words 0040F4 7000
|@ cycles 0040F4 4
at_0040F6:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 0040F6 1018
|@ cycles 0040F6 8
at_0040F8:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 0040F8 3C80
|@ cycles 0040F8 8
at_0040FA:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 0040FA 3B6C 000E FF56
|@ cycles 0040FA 20
at_004100:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 004100 1019
|@ cycles 004100 8
at_004102:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 004102 D12D FF56
|@ cycles 004102 16
at_004106:
        move.w  -0xaa(%a5),%d0
|@ words 004106 302D FF56
|@ cycles 004106 12
at_00410A:
        add.b   %d1,%d1                         | second bit
|@ words 00410A D201
|@ cycles 00410A 4
at_00410C:
        bcc.w   at_004112
|@ words 00410C 6400 0004
|@ cycles 00410C 10 t
|@ cycles 00410C 12 n
at_004110:
        addq.w  #2,%d0                          | vertical flip
|@ words 004110 5440
|@ cycles 004110 4
at_004112:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004112 3C80
|@ cycles 004112 8
| Step 11.
at_004114:
        dbf     %d3,at_00411C                   | bit pairs left in D1?
|@ words 004114 51CB 0006
|@ cycles 004114 10 t
|@ cycles 004114 14 x
at_004118:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 004118 121A
|@ cycles 004118 8
at_00411A:
        moveq   #3,%d3
|@ words 00411A 7603
|@ cycles 00411A 4
at_00411C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 00411C 3002
|@ cycles 00411C 4
at_00411E:
        add.b   %d1,%d1                         | first bit
|@ words 00411E D201
|@ cycles 00411E 4
at_004120:
        bcc.w   at_004126
|@ words 004120 6400 0004
|@ cycles 004120 10 t
|@ cycles 004120 12 n
at_004124:
        moveq   #0,%d0                          | high byte $00
|@ words 004124 7000
|@ cycles 004124 4
at_004126:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 004126 1018
|@ cycles 004126 8
at_004128:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004128 3C80
|@ cycles 004128 8
at_00412A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 00412A 3B6C 000E FF56
|@ cycles 00412A 20
at_004130:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 004130 1019
|@ cycles 004130 8
at_004132:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 004132 D12D FF56
|@ cycles 004132 16
at_004136:
        move.w  -0xaa(%a5),%d0
|@ words 004136 302D FF56
|@ cycles 004136 12
at_00413A:
        add.b   %d1,%d1                         | second bit
|@ words 00413A D201
|@ cycles 00413A 4
at_00413C:
        bcc.w   at_004142
|@ words 00413C 6400 0004
|@ cycles 00413C 10 t
|@ cycles 00413C 12 n
at_004140:
        addq.w  #2,%d0                          | vertical flip
|@ words 004140 5440
|@ cycles 004140 4
at_004142:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004142 3C80
|@ cycles 004142 8
| Step 12.
at_004144:
        dbf     %d3,at_00414C                   | bit pairs left in D1?
|@ words 004144 51CB 0006
|@ cycles 004144 10 t
|@ cycles 004144 14 x
at_004148:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 004148 121A
|@ cycles 004148 8
at_00414A:
        moveq   #3,%d3
|@ words 00414A 7603
|@ cycles 00414A 4
at_00414C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 00414C 3002
|@ cycles 00414C 4
at_00414E:
        add.b   %d1,%d1                         | first bit
|@ words 00414E D201
|@ cycles 00414E 4
at_004150:
        bcc.w   at_004156
|@ words 004150 6400 0004
|@ cycles 004150 10 t
|@ cycles 004150 12 n
at_004154:
        moveq   #0,%d0                          | high byte $00
|@ words 004154 7000
|@ cycles 004154 4
at_004156:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 004156 1018
|@ cycles 004156 8
at_004158:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004158 3C80
|@ cycles 004158 8
at_00415A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 00415A 3B6C 000E FF56
|@ cycles 00415A 20
at_004160:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 004160 1019
|@ cycles 004160 8
at_004162:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 004162 D12D FF56
|@ cycles 004162 16
at_004166:
        move.w  -0xaa(%a5),%d0
|@ words 004166 302D FF56
|@ cycles 004166 12
at_00416A:
        add.b   %d1,%d1                         | second bit
|@ words 00416A D201
|@ cycles 00416A 4
at_00416C:
        bcc.w   at_004172
|@ words 00416C 6400 0004
|@ cycles 00416C 10 t
|@ cycles 00416C 12 n
at_004170:
        addq.w  #2,%d0                          | vertical flip
|@ words 004170 5440
|@ cycles 004170 4
at_004172:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004172 3C80
|@ cycles 004172 8
| Step 13.
at_004174:
        dbf     %d3,at_00417C                   | bit pairs left in D1?
|@ words 004174 51CB 0006
|@ cycles 004174 10 t
|@ cycles 004174 14 x
at_004178:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 004178 121A
|@ cycles 004178 8
at_00417A:
        moveq   #3,%d3
|@ words 00417A 7603
|@ cycles 00417A 4
at_00417C:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 00417C 3002
|@ cycles 00417C 4
at_00417E:
        add.b   %d1,%d1                         | first bit
|@ words 00417E D201
|@ cycles 00417E 4
at_004180:
        bcc.w   at_004186
|@ words 004180 6400 0004
|@ cycles 004180 10 t
|@ cycles 004180 12 n
at_004184:
        moveq   #0,%d0                          | high byte $00
|@ words 004184 7000
|@ cycles 004184 4
at_004186:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 004186 1018
|@ cycles 004186 8
at_004188:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004188 3C80
|@ cycles 004188 8
at_00418A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 00418A 3B6C 000E FF56
|@ cycles 00418A 20
at_004190:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 004190 1019
|@ cycles 004190 8
at_004192:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 004192 D12D FF56
|@ cycles 004192 16
at_004196:
        move.w  -0xaa(%a5),%d0
|@ words 004196 302D FF56
|@ cycles 004196 12
at_00419A:
        add.b   %d1,%d1                         | second bit
|@ words 00419A D201
|@ cycles 00419A 4
at_00419C:
        bcc.w   at_0041A2
|@ words 00419C 6400 0004
|@ cycles 00419C 10 t
|@ cycles 00419C 12 n
at_0041A0:
        addq.w  #2,%d0                          | vertical flip
|@ words 0041A0 5440
|@ cycles 0041A0 4
at_0041A2:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0041A2 3C80
|@ cycles 0041A2 8
| Step 14.
at_0041A4:
        dbf     %d3,at_0041AC                   | bit pairs left in D1?
|@ words 0041A4 51CB 0006
|@ cycles 0041A4 10 t
|@ cycles 0041A4 14 x
at_0041A8:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 0041A8 121A
|@ cycles 0041A8 8
at_0041AA:
        moveq   #3,%d3
|@ words 0041AA 7603
|@ cycles 0041AA 4
at_0041AC:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 0041AC 3002
|@ cycles 0041AC 4
at_0041AE:
        add.b   %d1,%d1                         | first bit
|@ words 0041AE D201
|@ cycles 0041AE 4
at_0041B0:
        bcc.w   at_0041B6
|@ words 0041B0 6400 0004
|@ cycles 0041B0 10 t
|@ cycles 0041B0 12 n
at_0041B4:
        moveq   #0,%d0                          | high byte $00
|@ words 0041B4 7000
|@ cycles 0041B4 4
at_0041B6:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 0041B6 1018
|@ cycles 0041B6 8
at_0041B8:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 0041B8 3C80
|@ cycles 0041B8 8
at_0041BA:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 0041BA 3B6C 000E FF56
|@ cycles 0041BA 20
at_0041C0:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0041C0 1019
|@ cycles 0041C0 8
at_0041C2:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0041C2 D12D FF56
|@ cycles 0041C2 16
at_0041C6:
        move.w  -0xaa(%a5),%d0
|@ words 0041C6 302D FF56
|@ cycles 0041C6 12
at_0041CA:
        add.b   %d1,%d1                         | second bit
|@ words 0041CA D201
|@ cycles 0041CA 4
at_0041CC:
        bcc.w   at_0041D2
|@ words 0041CC 6400 0004
|@ cycles 0041CC 10 t
|@ cycles 0041CC 12 n
at_0041D0:
        addq.w  #2,%d0                          | vertical flip
|@ words 0041D0 5440
|@ cycles 0041D0 4
at_0041D2:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0041D2 3C80
|@ cycles 0041D2 8
| Step 15.
at_0041D4:
        dbf     %d3,at_0041DC                   | bit pairs left in D1?
|@ words 0041D4 51CB 0006
|@ cycles 0041D4 10 t
|@ cycles 0041D4 14 x
at_0041D8:
        move.b  (%a2)+,%d1                      | the next four tiles' bit pairs
|@ words 0041D8 121A
|@ cycles 0041D8 8
at_0041DA:
        moveq   #3,%d3
|@ words 0041DA 7603
|@ cycles 0041DA 4
at_0041DC:
        move.w  %d2,%d0                         | the piece's tile-number high byte
|@ words 0041DC 3002
|@ cycles 0041DC 4
at_0041DE:
        add.b   %d1,%d1                         | first bit
|@ words 0041DE D201
|@ cycles 0041DE 4
at_0041E0:
        bcc.w   at_0041E6
|@ words 0041E0 6400 0004
|@ cycles 0041E0 10 t
|@ cycles 0041E0 12 n
at_0041E4:
        moveq   #0,%d0                          | high byte $00
|@ words 0041E4 7000
|@ cycles 0041E4 4
at_0041E6:
        move.b  (%a0)+,%d0                      | tile byte
|@ words 0041E6 1018
|@ cycles 0041E6 8
at_0041E8:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 0041E8 3C80
|@ cycles 0041E8 8
at_0041EA:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute word
|@ words 0041EA 3B6C 000E FF56
|@ cycles 0041EA 20
at_0041F0:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0041F0 1019
|@ cycles 0041F0 8
at_0041F2:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0041F2 D12D FF56
|@ cycles 0041F2 16
at_0041F6:
        move.w  -0xaa(%a5),%d0
|@ words 0041F6 302D FF56
|@ cycles 0041F6 12
at_0041FA:
        add.b   %d1,%d1                         | second bit
|@ words 0041FA D201
|@ cycles 0041FA 4
at_0041FC:
        bcc.w   at_004202
|@ words 0041FC 6400 0004
|@ cycles 0041FC 10 t
|@ cycles 0041FC 12 n
at_004200:
        addq.w  #2,%d0                          | vertical flip
|@ words 004200 5440
|@ cycles 004200 4
at_004202:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004202 3C80
|@ cycles 004202 8
| Column end.
at_004204:
        add.w   %d4,%d5                         | the next column's sprite
|@ words 004204 DA44
|@ cycles 004204 4
at_004206:
        jsr     0x4f70.w                        | sprite_writer_tail
|@ words 004206 4EB8 4F70
|@ cycles 004206 18
|@ chosen 004206 4 : the call's form: JSR (xxx).W and BSR.W to $004F70 are alike in size, time and effect; the absolute-short JSR as in the other writers
at_00420A:
        dbf     %d7,at_003EFA                   | columns left: the head again
|@ words 00420A 51CF FCEE
|@ decode 00420A "DBF D7,$003EFA"
|@ cycles 00420A 10 t
|@ cycles 00420A 14 x
at_00420E:
        rts
|@ words 00420E 4E75
|@ cycles 00420E 16
|@ path 00420A t to exit = 38 4                 | the next column's head in the same block
|@ path 00420A x to exit = 30 2                 | the last column: back to the set-up's caller

| Entries inside a step's extension words, as the processor decodes them from there: the DBF's
| displacement 6 reads as ORI.B #$1A,D6 and rejoins at +6 (no bit-pair byte load, D3 := 3);
| the first BCC.W's displacement as ORI.B #$00,D4 and rejoins at +18 (MOVEQ #0,D0 not run);
| the second BCC.W's as ORI.B #$40,D4 and rejoins at +46 (in place of ADDQ.W #2,D0).
|@ inside 003FC6 003FC4
|@ decode 003FC6 "ORI.B #$1A,D6"
|@ cycles 003FC6 8
|@ inside 0041D6 0041D4
|@ decode 0041D6 "ORI.B #$1A,D6"
|@ cycles 0041D6 8
|@ inside 004002 004000
|@ decode 004002 "ORI.B #$00,D4"
|@ cycles 004002 8
|@ inside 004032 004030
|@ decode 004032 "ORI.B #$00,D4"
|@ cycles 004032 8
|@ inside 004122 004120
|@ decode 004122 "ORI.B #$00,D4"
|@ cycles 004122 8
|@ inside 00413E 00413C
|@ decode 00413E "ORI.B #$40,D4"
|@ cycles 00413E 8
| One step: 122 cycles, 13 instructions; a bit-pair byte load +16 / 2; each bit of 1 +6 / 1.
|@ path 003F04 t t t to 003F34 = 122 13
|@ path 003F04 x t t to 003F34 = 138 15
|@ path 003F04 t n n to 003F34 = 134 15
|@ path 003F04 x n n to 003F34 = 150 17
| Into the steps at a step start, the tile-word write, the bit-pair byte load and the second
| bit test (each tested bit 0, no bit-pair byte load): the rest of the column to the tail's call.
|@ path 003F78 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1694 179
|@ path 003FC8 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1488 159
|@ path 003FEC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1382 147
|@ path 004144 t t t t t t t t t t t t to exit = 510 54
| From step 5 on: inside the first BCC.W (ORI.B #$00,D4), on ADDQ.W #2,D0, on the palette offset.
|@ path 004002 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1344 142
|@ path 004020 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1254 134
|@ path 004032 t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1222 129
|@ path 004040 t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1178 125
|@ path 004080 t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1010 108
| From step 10 on, to the column end itself.
|@ path 004100 t t t t t t t t t t t t t t t t to exit = 690 73
|@ path 004110 t t t t t t t t t t t t t t t to exit = 644 69
|@ path 004180 t t t t t t t t to exit = 370 38
|@ path 0041D4 t t t to exit = 144 15
|@ path 0041F0 t to exit = 80 8
|@ path 0041FA t to exit = 44 5
|@ path 004200 to exit = 34 4
|@ path 004204 to exit = 22 2
| The other resume points in the steps.
|@ path 003F64 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1730 184
|@ path 003FA6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1580 167
|@ path 003FC6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1488 159
|@ path 004000 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1346 142
|@ path 004010 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1300 138
|@ path 004012 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1292 137
|@ path 004088 t t t t t t t t t t t t t t t t t t t t t t t to exit = 1000 107
|@ path 004102 t t t t t t t t t t t t t t t t to exit = 682 72
|@ path 004112 t t t t t t t t t t t t t t t to exit = 640 68
|@ path 004122 t t t t t t t t t t t t t to exit = 612 64
|@ path 00413E t t t t t t t t t t t t to exit = 526 56
|@ path 004142 t t t t t t t t t t t t to exit = 518 55
|@ path 004160 t t t t t t t t t t to exit = 446 47
|@ path 0041D6 t t to exit = 146 16
|@ path 004202 to exit = 30 3
| A bit-pair byte load and a C flag of 1 at the BCC.W entry each add their cost.
|@ path 0041D4 x t t to exit = 160 17
|@ path 004180 n t t t t t t t to exit = 376 39

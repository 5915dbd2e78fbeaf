| tile_list_writer_7: the writer of a sprite group's tile lists from one tile byte per tile
| and two mask bits per tile, left to right. The front end (or the loop end) points
| VRAM_ADDRESS at the column's sprite and jumps to the step 16 - n, so a column runs the last
| n + 1 of the sixteen steps below, one tile each: the tile word (D2's high byte, or none when
| bit A is set, over the tile byte), then the attribute word (D4 masked with $FF31, + 2 when
| bit B is set). D3 counts the pairs left in the mask byte in D1 and a new byte is loaded every
| fourth tile, across columns. The column end moves D5 to the next sprite's list and has
| sprite_writer_tail finish it; the loop end starts the next column or returns.
| Entries inside the branches' displacement words decode as ORI.B forms, asserted per step.

        .section .at_004A50,"ax"
| loop head: the column's sprite tile list, then into the steps
at_004A50:
        andi.w  #0xffc0,%d5                     | the start of the sprite's tile list
|@ words 004A50 0245 FFC0
|@ cycles 004A50 8
at_004A54:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 004A54 3D45 FFFE
|@ cycles 004A54 12
at_004A58:
        jmp     (%a3)                           | step 16 - n
|@ words 004A58 4ED3
|@ cycles 004A58 8
|@ path 004A50 to exit = 28 3
|@ path 004A50 to 004A58 = 20 2
| step 1
at_004A5A:
        dbf     %d3,at_004A62                   | a pair left in D1?
|@ words 004A5A 51CB 0006
|@ cycles 004A5A 10 t
|@ cycles 004A5A 14 x
|@ inside 004A5C 004A5A
|@ decode 004A5C "ORI.B #$1A,D6"
|@ cycles 004A5C 8
at_004A5E:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004A5E 121A
|@ cycles 004A5E 8
at_004A60:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004A60 7603
|@ cycles 004A60 4
at_004A62:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004A62 3002
|@ cycles 004A62 4
at_004A64:
        add.b   %d1,%d1                         | bit A
|@ words 004A64 D201
|@ cycles 004A64 4
at_004A66:
        bcc.w   at_004A6C
|@ words 004A66 6400 0004
|@ cycles 004A66 10 t
|@ cycles 004A66 12 n
|@ inside 004A68 004A66
|@ decode 004A68 "ORI.B #$00,D4"
|@ cycles 004A68 8
|@ path 004A68 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1190 159      | no mask byte loaded, every bit clear
at_004A6A:
        moveq   #0,%d0                          | set: no high byte
|@ words 004A6A 7000
|@ cycles 004A6A 4
at_004A6C:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004A6C 1018
|@ cycles 004A6C 8
|@ path 004A6C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1182 158      | no mask byte loaded, every bit clear
|@ path 004A6C n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n to exit = 1432 197      | the most mask loads, every bit set
at_004A6E:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004A6E 3C80
|@ cycles 004A6E 8
at_004A70:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004A70 0244 FF31
|@ cycles 004A70 8
|@ path 004A70 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1166 156      | no mask byte loaded, every bit clear
at_004A74:
        add.b   %d1,%d1                         | bit B
|@ words 004A74 D201
|@ cycles 004A74 4
at_004A76:
        bcc.w   at_004A7C
|@ words 004A76 6400 0004
|@ cycles 004A76 10 t
|@ cycles 004A76 12 n
|@ inside 004A78 004A76
|@ decode 004A78 "ORI.B #$44,D4"
|@ cycles 004A78 8
|@ path 004A76 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1154 154      | no mask byte loaded, every bit clear
at_004A7A:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004A7A 5444
|@ cycles 004A7A 4
at_004A7C:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004A7C 3C84
|@ cycles 004A7C 8
| step 2
at_004A7E:
        dbf     %d3,at_004A86                   | a pair left in D1?
|@ words 004A7E 51CB 0006
|@ cycles 004A7E 10 t
|@ cycles 004A7E 14 x
|@ inside 004A80 004A7E
|@ decode 004A80 "ORI.B #$1A,D6"
|@ cycles 004A80 8
|@ path 004A80 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1138 153      | no mask byte loaded, every bit clear
at_004A82:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004A82 121A
|@ cycles 004A82 8
at_004A84:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004A84 7603
|@ cycles 004A84 4
at_004A86:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004A86 3002
|@ cycles 004A86 4
at_004A88:
        add.b   %d1,%d1                         | bit A
|@ words 004A88 D201
|@ cycles 004A88 4
at_004A8A:
        bcc.w   at_004A90
|@ words 004A8A 6400 0004
|@ cycles 004A8A 10 t
|@ cycles 004A8A 12 n
|@ inside 004A8C 004A8A
|@ decode 004A8C "ORI.B #$00,D4"
|@ cycles 004A8C 8
at_004A8E:
        moveq   #0,%d0                          | set: no high byte
|@ words 004A8E 7000
|@ cycles 004A8E 4
at_004A90:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004A90 1018
|@ cycles 004A90 8
at_004A92:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004A92 3C80
|@ cycles 004A92 8
at_004A94:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004A94 0244 FF31
|@ cycles 004A94 8
at_004A98:
        add.b   %d1,%d1                         | bit B
|@ words 004A98 D201
|@ cycles 004A98 4
at_004A9A:
        bcc.w   at_004AA0
|@ words 004A9A 6400 0004
|@ cycles 004A9A 10 t
|@ cycles 004A9A 12 n
|@ inside 004A9C 004A9A
|@ decode 004A9C "ORI.B #$44,D4"
|@ cycles 004A9C 8
at_004A9E:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004A9E 5444
|@ cycles 004A9E 4
at_004AA0:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004AA0 3C84
|@ cycles 004AA0 8
|@ path 004AA0 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1070 143      | no mask byte loaded, every bit clear
| step 3
at_004AA2:
        dbf     %d3,at_004AAA                   | a pair left in D1?
|@ words 004AA2 51CB 0006
|@ cycles 004AA2 10 t
|@ cycles 004AA2 14 x
|@ inside 004AA4 004AA2
|@ decode 004AA4 "ORI.B #$1A,D6"
|@ cycles 004AA4 8
at_004AA6:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004AA6 121A
|@ cycles 004AA6 8
at_004AA8:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004AA8 7603
|@ cycles 004AA8 4
|@ path 004AA8 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1056 142      | no mask byte loaded, every bit clear
at_004AAA:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004AAA 3002
|@ cycles 004AAA 4
at_004AAC:
        add.b   %d1,%d1                         | bit A
|@ words 004AAC D201
|@ cycles 004AAC 4
|@ path 004AAC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1048 140      | no mask byte loaded, every bit clear
|@ path 004AAC n n x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n to exit = 1280 176      | the most mask loads, every bit set
at_004AAE:
        bcc.w   at_004AB4
|@ words 004AAE 6400 0004
|@ cycles 004AAE 10 t
|@ cycles 004AAE 12 n
|@ inside 004AB0 004AAE
|@ decode 004AB0 "ORI.B #$00,D4"
|@ cycles 004AB0 8
at_004AB2:
        moveq   #0,%d0                          | set: no high byte
|@ words 004AB2 7000
|@ cycles 004AB2 4
at_004AB4:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004AB4 1018
|@ cycles 004AB4 8
at_004AB6:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004AB6 3C80
|@ cycles 004AB6 8
at_004AB8:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004AB8 0244 FF31
|@ cycles 004AB8 8
at_004ABC:
        add.b   %d1,%d1                         | bit B
|@ words 004ABC D201
|@ cycles 004ABC 4
at_004ABE:
        bcc.w   at_004AC4
|@ words 004ABE 6400 0004
|@ cycles 004ABE 10 t
|@ cycles 004ABE 12 n
|@ inside 004AC0 004ABE
|@ decode 004AC0 "ORI.B #$44,D4"
|@ cycles 004AC0 8
at_004AC2:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004AC2 5444
|@ cycles 004AC2 4
at_004AC4:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004AC4 3C84
|@ cycles 004AC4 8
| step 4
at_004AC6:
        dbf     %d3,at_004ACE                   | a pair left in D1?
|@ words 004AC6 51CB 0006
|@ cycles 004AC6 10 t
|@ cycles 004AC6 14 x
|@ inside 004AC8 004AC6
|@ decode 004AC8 "ORI.B #$1A,D6"
|@ cycles 004AC8 8
at_004ACA:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004ACA 121A
|@ cycles 004ACA 8
at_004ACC:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004ACC 7603
|@ cycles 004ACC 4
at_004ACE:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004ACE 3002
|@ cycles 004ACE 4
|@ path 004ACE t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 978 131      | no mask byte loaded, every bit clear
|@ path 004ACE n n x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n to exit = 1182 163      | the most mask loads, every bit set
at_004AD0:
        add.b   %d1,%d1                         | bit A
|@ words 004AD0 D201
|@ cycles 004AD0 4
at_004AD2:
        bcc.w   at_004AD8
|@ words 004AD2 6400 0004
|@ cycles 004AD2 10 t
|@ cycles 004AD2 12 n
|@ inside 004AD4 004AD2
|@ decode 004AD4 "ORI.B #$00,D4"
|@ cycles 004AD4 8
at_004AD6:
        moveq   #0,%d0                          | set: no high byte
|@ words 004AD6 7000
|@ cycles 004AD6 4
at_004AD8:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004AD8 1018
|@ cycles 004AD8 8
at_004ADA:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004ADA 3C80
|@ cycles 004ADA 8
at_004ADC:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004ADC 0244 FF31
|@ cycles 004ADC 8
at_004AE0:
        add.b   %d1,%d1                         | bit B
|@ words 004AE0 D201
|@ cycles 004AE0 4
at_004AE2:
        bcc.w   at_004AE8
|@ words 004AE2 6400 0004
|@ cycles 004AE2 10 t
|@ cycles 004AE2 12 n
|@ inside 004AE4 004AE2
|@ decode 004AE4 "ORI.B #$44,D4"
|@ cycles 004AE4 8
at_004AE6:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004AE6 5444
|@ cycles 004AE6 4
at_004AE8:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004AE8 3C84
|@ cycles 004AE8 8
| step 5
at_004AEA:
        dbf     %d3,at_004AF2                   | a pair left in D1?
|@ words 004AEA 51CB 0006
|@ cycles 004AEA 10 t
|@ cycles 004AEA 14 x
|@ inside 004AEC 004AEA
|@ decode 004AEC "ORI.B #$1A,D6"
|@ cycles 004AEC 8
at_004AEE:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004AEE 121A
|@ cycles 004AEE 8
at_004AF0:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004AF0 7603
|@ cycles 004AF0 4
at_004AF2:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004AF2 3002
|@ cycles 004AF2 4
at_004AF4:
        add.b   %d1,%d1                         | bit A
|@ words 004AF4 D201
|@ cycles 004AF4 4
at_004AF6:
        bcc.w   at_004AFC
|@ words 004AF6 6400 0004
|@ cycles 004AF6 10 t
|@ cycles 004AF6 12 n
|@ inside 004AF8 004AF6
|@ decode 004AF8 "ORI.B #$00,D4"
|@ cycles 004AF8 8
at_004AFA:
        moveq   #0,%d0                          | set: no high byte
|@ words 004AFA 7000
|@ cycles 004AFA 4
at_004AFC:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004AFC 1018
|@ cycles 004AFC 8
|@ path 004AFC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 886 118      | no mask byte loaded, every bit clear
at_004AFE:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004AFE 3C80
|@ cycles 004AFE 8
|@ path 004AFE t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 878 117      | no mask byte loaded, every bit clear
|@ path 004AFE n x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n to exit = 1064 146      | the most mask loads, every bit set
at_004B00:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004B00 0244 FF31
|@ cycles 004B00 8
|@ path 004B00 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 870 116      | no mask byte loaded, every bit clear
at_004B04:
        add.b   %d1,%d1                         | bit B
|@ words 004B04 D201
|@ cycles 004B04 4
at_004B06:
        bcc.w   at_004B0C
|@ words 004B06 6400 0004
|@ cycles 004B06 10 t
|@ cycles 004B06 12 n
|@ inside 004B08 004B06
|@ decode 004B08 "ORI.B #$44,D4"
|@ cycles 004B08 8
at_004B0A:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004B0A 5444
|@ cycles 004B0A 4
at_004B0C:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004B0C 3C84
|@ cycles 004B0C 8
| step 6
at_004B0E:
        dbf     %d3,at_004B16                   | a pair left in D1?
|@ words 004B0E 51CB 0006
|@ cycles 004B0E 10 t
|@ cycles 004B0E 14 x
|@ inside 004B10 004B0E
|@ decode 004B10 "ORI.B #$1A,D6"
|@ cycles 004B10 8
at_004B12:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004B12 121A
|@ cycles 004B12 8
at_004B14:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004B14 7603
|@ cycles 004B14 4
at_004B16:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004B16 3002
|@ cycles 004B16 4
at_004B18:
        add.b   %d1,%d1                         | bit A
|@ words 004B18 D201
|@ cycles 004B18 4
at_004B1A:
        bcc.w   at_004B20
|@ words 004B1A 6400 0004
|@ cycles 004B1A 10 t
|@ cycles 004B1A 12 n
|@ inside 004B1C 004B1A
|@ decode 004B1C "ORI.B #$00,D4"
|@ cycles 004B1C 8
at_004B1E:
        moveq   #0,%d0                          | set: no high byte
|@ words 004B1E 7000
|@ cycles 004B1E 4
at_004B20:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004B20 1018
|@ cycles 004B20 8
at_004B22:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004B22 3C80
|@ cycles 004B22 8
at_004B24:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004B24 0244 FF31
|@ cycles 004B24 8
at_004B28:
        add.b   %d1,%d1                         | bit B
|@ words 004B28 D201
|@ cycles 004B28 4
at_004B2A:
        bcc.w   at_004B30
|@ words 004B2A 6400 0004
|@ cycles 004B2A 10 t
|@ cycles 004B2A 12 n
|@ inside 004B2C 004B2A
|@ decode 004B2C "ORI.B #$44,D4"
|@ cycles 004B2C 8
at_004B2E:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004B2E 5444
|@ cycles 004B2E 4
at_004B30:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004B30 3C84
|@ cycles 004B30 8
| step 7
at_004B32:
        dbf     %d3,at_004B3A                   | a pair left in D1?
|@ words 004B32 51CB 0006
|@ cycles 004B32 10 t
|@ cycles 004B32 14 x
|@ inside 004B34 004B32
|@ decode 004B34 "ORI.B #$1A,D6"
|@ cycles 004B34 8
at_004B36:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004B36 121A
|@ cycles 004B36 8
at_004B38:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004B38 7603
|@ cycles 004B38 4
at_004B3A:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004B3A 3002
|@ cycles 004B3A 4
at_004B3C:
        add.b   %d1,%d1                         | bit A
|@ words 004B3C D201
|@ cycles 004B3C 4
at_004B3E:
        bcc.w   at_004B44
|@ words 004B3E 6400 0004
|@ cycles 004B3E 10 t
|@ cycles 004B3E 12 n
|@ inside 004B40 004B3E
|@ decode 004B40 "ORI.B #$00,D4"
|@ cycles 004B40 8
at_004B42:
        moveq   #0,%d0                          | set: no high byte
|@ words 004B42 7000
|@ cycles 004B42 4
at_004B44:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004B44 1018
|@ cycles 004B44 8
at_004B46:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004B46 3C80
|@ cycles 004B46 8
at_004B48:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004B48 0244 FF31
|@ cycles 004B48 8
at_004B4C:
        add.b   %d1,%d1                         | bit B
|@ words 004B4C D201
|@ cycles 004B4C 4
at_004B4E:
        bcc.w   at_004B54
|@ words 004B4E 6400 0004
|@ cycles 004B4E 10 t
|@ cycles 004B4E 12 n
|@ inside 004B50 004B4E
|@ decode 004B50 "ORI.B #$44,D4"
|@ cycles 004B50 8
at_004B52:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004B52 5444
|@ cycles 004B52 4
at_004B54:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004B54 3C84
|@ cycles 004B54 8
| step 8
at_004B56:
        dbf     %d3,at_004B5E                   | a pair left in D1?
|@ words 004B56 51CB 0006
|@ cycles 004B56 10 t
|@ cycles 004B56 14 x
|@ inside 004B58 004B56
|@ decode 004B58 "ORI.B #$1A,D6"
|@ cycles 004B58 8
at_004B5A:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004B5A 121A
|@ cycles 004B5A 8
at_004B5C:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004B5C 7603
|@ cycles 004B5C 4
at_004B5E:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004B5E 3002
|@ cycles 004B5E 4
at_004B60:
        add.b   %d1,%d1                         | bit A
|@ words 004B60 D201
|@ cycles 004B60 4
at_004B62:
        bcc.w   at_004B68
|@ words 004B62 6400 0004
|@ cycles 004B62 10 t
|@ cycles 004B62 12 n
|@ inside 004B64 004B62
|@ decode 004B64 "ORI.B #$00,D4"
|@ cycles 004B64 8
at_004B66:
        moveq   #0,%d0                          | set: no high byte
|@ words 004B66 7000
|@ cycles 004B66 4
at_004B68:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004B68 1018
|@ cycles 004B68 8
at_004B6A:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004B6A 3C80
|@ cycles 004B6A 8
|@ path 004B6A t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 656 87      | no mask byte loaded, every bit clear
|@ path 004B6A t x t t t t t t t t t t t x t t t t t t t t t t t to exit = 688 91      | the fewest mask loads a pair counter of 0-3 allows
|@ path 004B6A n x n n t n n t n n t n n x n n t n n t n n t n n to exit = 790 108      | the most mask loads, every bit set
at_004B6C:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004B6C 0244 FF31
|@ cycles 004B6C 8
at_004B70:
        add.b   %d1,%d1                         | bit B
|@ words 004B70 D201
|@ cycles 004B70 4
at_004B72:
        bcc.w   at_004B78
|@ words 004B72 6400 0004
|@ cycles 004B72 10 t
|@ cycles 004B72 12 n
|@ inside 004B74 004B72
|@ decode 004B74 "ORI.B #$44,D4"
|@ cycles 004B74 8
at_004B76:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004B76 5444
|@ cycles 004B76 4
at_004B78:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004B78 3C84
|@ cycles 004B78 8
| step 9
at_004B7A:
        dbf     %d3,at_004B82                   | a pair left in D1?
|@ words 004B7A 51CB 0006
|@ cycles 004B7A 10 t
|@ cycles 004B7A 14 x
|@ inside 004B7C 004B7A
|@ decode 004B7C "ORI.B #$1A,D6"
|@ cycles 004B7C 8
at_004B7E:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004B7E 121A
|@ cycles 004B7E 8
at_004B80:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004B80 7603
|@ cycles 004B80 4
at_004B82:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004B82 3002
|@ cycles 004B82 4
at_004B84:
        add.b   %d1,%d1                         | bit A
|@ words 004B84 D201
|@ cycles 004B84 4
at_004B86:
        bcc.w   at_004B8C
|@ words 004B86 6400 0004
|@ cycles 004B86 10 t
|@ cycles 004B86 12 n
|@ inside 004B88 004B86
|@ decode 004B88 "ORI.B #$00,D4"
|@ cycles 004B88 8
at_004B8A:
        moveq   #0,%d0                          | set: no high byte
|@ words 004B8A 7000
|@ cycles 004B8A 4
at_004B8C:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004B8C 1018
|@ cycles 004B8C 8
at_004B8E:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004B8E 3C80
|@ cycles 004B8E 8
at_004B90:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004B90 0244 FF31
|@ cycles 004B90 8
at_004B94:
        add.b   %d1,%d1                         | bit B
|@ words 004B94 D201
|@ cycles 004B94 4
at_004B96:
        bcc.w   at_004B9C
|@ words 004B96 6400 0004
|@ cycles 004B96 10 t
|@ cycles 004B96 12 n
|@ inside 004B98 004B96
|@ decode 004B98 "ORI.B #$44,D4"
|@ cycles 004B98 8
|@ path 004B96 t t t t t t t t t t t t t t t t t t t t t t to exit = 562 74      | no mask byte loaded, every bit clear
|@ path 004B96 t x t t t t t t t t t t t t t t t t t t t t to exit = 578 76      | the fewest mask loads a pair counter of 0-3 allows
|@ path 004B96 n x n n t n n t n n t n n x n n t n n t n n to exit = 684 93      | the most mask loads, every bit set
at_004B9A:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004B9A 5444
|@ cycles 004B9A 4
at_004B9C:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004B9C 3C84
|@ cycles 004B9C 8
| step 10
at_004B9E:
        dbf     %d3,at_004BA6                   | a pair left in D1?
|@ words 004B9E 51CB 0006
|@ cycles 004B9E 10 t
|@ cycles 004B9E 14 x
|@ inside 004BA0 004B9E
|@ decode 004BA0 "ORI.B #$1A,D6"
|@ cycles 004BA0 8
at_004BA2:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004BA2 121A
|@ cycles 004BA2 8
at_004BA4:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004BA4 7603
|@ cycles 004BA4 4
at_004BA6:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004BA6 3002
|@ cycles 004BA6 4
at_004BA8:
        add.b   %d1,%d1                         | bit A
|@ words 004BA8 D201
|@ cycles 004BA8 4
|@ path 004BA8 t t t t t t t t t t t t t t t t t t t t to exit = 530 70      | no mask byte loaded, every bit clear
|@ path 004BA8 t t x t t t t t t t t t t t t t t t t t to exit = 546 72      | the fewest mask loads a pair counter of 0-3 allows
|@ path 004BA8 n n x n n t n n t n n t n n x n n t n n to exit = 646 88      | the most mask loads, every bit set
at_004BAA:
        bcc.w   at_004BB0
|@ words 004BAA 6400 0004
|@ cycles 004BAA 10 t
|@ cycles 004BAA 12 n
|@ inside 004BAC 004BAA
|@ decode 004BAC "ORI.B #$00,D4"
|@ cycles 004BAC 8
at_004BAE:
        moveq   #0,%d0                          | set: no high byte
|@ words 004BAE 7000
|@ cycles 004BAE 4
at_004BB0:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004BB0 1018
|@ cycles 004BB0 8
at_004BB2:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004BB2 3C80
|@ cycles 004BB2 8
at_004BB4:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004BB4 0244 FF31
|@ cycles 004BB4 8
at_004BB8:
        add.b   %d1,%d1                         | bit B
|@ words 004BB8 D201
|@ cycles 004BB8 4
|@ path 004BB8 t t t t t t t t t t t t t t t t t t t to exit = 492 65      | no mask byte loaded, every bit clear
|@ path 004BB8 t x t t t t t t t t t t t t t t t t t to exit = 508 67      | the fewest mask loads a pair counter of 0-3 allows
|@ path 004BB8 n x n n t n n t n n t n n x n n t n n to exit = 602 82      | the most mask loads, every bit set
at_004BBA:
        bcc.w   at_004BC0
|@ words 004BBA 6400 0004
|@ cycles 004BBA 10 t
|@ cycles 004BBA 12 n
|@ inside 004BBC 004BBA
|@ decode 004BBC "ORI.B #$44,D4"
|@ cycles 004BBC 8
|@ path 004BBA t t t t t t t t t t t t t t t t t t t to exit = 488 64      | no mask byte loaded, every bit clear
at_004BBE:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004BBE 5444
|@ cycles 004BBE 4
at_004BC0:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004BC0 3C84
|@ cycles 004BC0 8
| step 11
at_004BC2:
        dbf     %d3,at_004BCA                   | a pair left in D1?
|@ words 004BC2 51CB 0006
|@ cycles 004BC2 10 t
|@ cycles 004BC2 14 x
|@ inside 004BC4 004BC2
|@ decode 004BC4 "ORI.B #$1A,D6"
|@ cycles 004BC4 8
at_004BC6:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004BC6 121A
|@ cycles 004BC6 8
at_004BC8:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004BC8 7603
|@ cycles 004BC8 4
|@ path 004BC8 t t t t t t t t t t t t t t t t t to exit = 464 62      | no mask byte loaded, every bit clear
at_004BCA:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004BCA 3002
|@ cycles 004BCA 4
at_004BCC:
        add.b   %d1,%d1                         | bit A
|@ words 004BCC D201
|@ cycles 004BCC 4
at_004BCE:
        bcc.w   at_004BD4
|@ words 004BCE 6400 0004
|@ cycles 004BCE 10 t
|@ cycles 004BCE 12 n
|@ inside 004BD0 004BCE
|@ decode 004BD0 "ORI.B #$00,D4"
|@ cycles 004BD0 8
at_004BD2:
        moveq   #0,%d0                          | set: no high byte
|@ words 004BD2 7000
|@ cycles 004BD2 4
at_004BD4:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004BD4 1018
|@ cycles 004BD4 8
at_004BD6:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004BD6 3C80
|@ cycles 004BD6 8
at_004BD8:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004BD8 0244 FF31
|@ cycles 004BD8 8
at_004BDC:
        add.b   %d1,%d1                         | bit B
|@ words 004BDC D201
|@ cycles 004BDC 4
at_004BDE:
        bcc.w   at_004BE4
|@ words 004BDE 6400 0004
|@ cycles 004BDE 10 t
|@ cycles 004BDE 12 n
|@ inside 004BE0 004BDE
|@ decode 004BE0 "ORI.B #$44,D4"
|@ cycles 004BE0 8
at_004BE2:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004BE2 5444
|@ cycles 004BE2 4
at_004BE4:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004BE4 3C84
|@ cycles 004BE4 8
| step 12
at_004BE6:
        dbf     %d3,at_004BEE                   | a pair left in D1?
|@ words 004BE6 51CB 0006
|@ cycles 004BE6 10 t
|@ cycles 004BE6 14 x
|@ inside 004BE8 004BE6
|@ decode 004BE8 "ORI.B #$1A,D6"
|@ cycles 004BE8 8
at_004BEA:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004BEA 121A
|@ cycles 004BEA 8
|@ path 004BEA t t t t t t t t t t t t t t to exit = 398 53      | no mask byte loaded, every bit clear
|@ path 004BEA t t t t t t t t t t t x t t to exit = 414 55      | the fewest mask loads a pair counter of 0-3 allows
|@ path 004BEA n n t n n t n n t n n x n n to exit = 474 65      | the most mask loads, every bit set
|@ path 004BEA n t t t n t n n t t t x t n to exit = 444 60      | mask bytes $9C and $40
at_004BEC:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004BEC 7603
|@ cycles 004BEC 4
at_004BEE:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004BEE 3002
|@ cycles 004BEE 4
at_004BF0:
        add.b   %d1,%d1                         | bit A
|@ words 004BF0 D201
|@ cycles 004BF0 4
at_004BF2:
        bcc.w   at_004BF8
|@ words 004BF2 6400 0004
|@ cycles 004BF2 10 t
|@ cycles 004BF2 12 n
|@ inside 004BF4 004BF2
|@ decode 004BF4 "ORI.B #$00,D4"
|@ cycles 004BF4 8
at_004BF6:
        moveq   #0,%d0                          | set: no high byte
|@ words 004BF6 7000
|@ cycles 004BF6 4
at_004BF8:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004BF8 1018
|@ cycles 004BF8 8
at_004BFA:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004BFA 3C80
|@ cycles 004BFA 8
at_004BFC:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004BFC 0244 FF31
|@ cycles 004BFC 8
at_004C00:
        add.b   %d1,%d1                         | bit B
|@ words 004C00 D201
|@ cycles 004C00 4
|@ path 004C00 t t t t t t t t t t t t t to exit = 344 45      | no mask byte loaded, every bit clear
|@ path 004C00 t x t t t t t t t t t t t to exit = 360 47      | the fewest mask loads a pair counter of 0-3 allows
|@ path 004C00 n x n n t n n t n n t n n to exit = 414 56      | the most mask loads, every bit set
at_004C02:
        bcc.w   at_004C08
|@ words 004C02 6400 0004
|@ cycles 004C02 10 t
|@ cycles 004C02 12 n
|@ inside 004C04 004C02
|@ decode 004C04 "ORI.B #$44,D4"
|@ cycles 004C04 8
|@ path 004C04 t t t t t t t t t t t t to exit = 338 44      | no mask byte loaded, every bit clear
at_004C06:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004C06 5444
|@ cycles 004C06 4
at_004C08:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004C08 3C84
|@ cycles 004C08 8
| step 13
at_004C0A:
        dbf     %d3,at_004C12                   | a pair left in D1?
|@ words 004C0A 51CB 0006
|@ cycles 004C0A 10 t
|@ cycles 004C0A 14 x
|@ inside 004C0C 004C0A
|@ decode 004C0C "ORI.B #$1A,D6"
|@ cycles 004C0C 8
at_004C0E:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004C0E 121A
|@ cycles 004C0E 8
at_004C10:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004C10 7603
|@ cycles 004C10 4
at_004C12:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004C12 3002
|@ cycles 004C12 4
at_004C14:
        add.b   %d1,%d1                         | bit A
|@ words 004C14 D201
|@ cycles 004C14 4
at_004C16:
        bcc.w   at_004C1C
|@ words 004C16 6400 0004
|@ cycles 004C16 10 t
|@ cycles 004C16 12 n
|@ inside 004C18 004C16
|@ decode 004C18 "ORI.B #$00,D4"
|@ cycles 004C18 8
at_004C1A:
        moveq   #0,%d0                          | set: no high byte
|@ words 004C1A 7000
|@ cycles 004C1A 4
at_004C1C:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004C1C 1018
|@ cycles 004C1C 8
at_004C1E:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004C1E 3C80
|@ cycles 004C1E 8
at_004C20:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004C20 0244 FF31
|@ cycles 004C20 8
at_004C24:
        add.b   %d1,%d1                         | bit B
|@ words 004C24 D201
|@ cycles 004C24 4
at_004C26:
        bcc.w   at_004C2C
|@ words 004C26 6400 0004
|@ cycles 004C26 10 t
|@ cycles 004C26 12 n
|@ inside 004C28 004C26
|@ decode 004C28 "ORI.B #$44,D4"
|@ cycles 004C28 8
at_004C2A:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004C2A 5444
|@ cycles 004C2A 4
at_004C2C:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004C2C 3C84
|@ cycles 004C2C 8
| step 14
at_004C2E:
        dbf     %d3,at_004C36                   | a pair left in D1?
|@ words 004C2E 51CB 0006
|@ cycles 004C2E 10 t
|@ cycles 004C2E 14 x
|@ inside 004C30 004C2E
|@ decode 004C30 "ORI.B #$1A,D6"
|@ cycles 004C30 8
at_004C32:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004C32 121A
|@ cycles 004C32 8
at_004C34:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004C34 7603
|@ cycles 004C34 4
at_004C36:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004C36 3002
|@ cycles 004C36 4
at_004C38:
        add.b   %d1,%d1                         | bit A
|@ words 004C38 D201
|@ cycles 004C38 4
at_004C3A:
        bcc.w   at_004C40
|@ words 004C3A 6400 0004
|@ cycles 004C3A 10 t
|@ cycles 004C3A 12 n
|@ inside 004C3C 004C3A
|@ decode 004C3C "ORI.B #$00,D4"
|@ cycles 004C3C 8
at_004C3E:
        moveq   #0,%d0                          | set: no high byte
|@ words 004C3E 7000
|@ cycles 004C3E 4
at_004C40:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004C40 1018
|@ cycles 004C40 8
at_004C42:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004C42 3C80
|@ cycles 004C42 8
at_004C44:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004C44 0244 FF31
|@ cycles 004C44 8
at_004C48:
        add.b   %d1,%d1                         | bit B
|@ words 004C48 D201
|@ cycles 004C48 4
at_004C4A:
        bcc.w   at_004C50
|@ words 004C4A 6400 0004
|@ cycles 004C4A 10 t
|@ cycles 004C4A 12 n
|@ inside 004C4C 004C4A
|@ decode 004C4C "ORI.B #$44,D4"
|@ cycles 004C4C 8
at_004C4E:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004C4E 5444
|@ cycles 004C4E 4
at_004C50:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004C50 3C84
|@ cycles 004C50 8
|@ path 004C50 t t t t t t to exit = 182 23      | no mask byte loaded, every bit clear
|@ path 004C50 x n n t n n to exit = 222 29      | the most mask loads, every bit set
| step 15
at_004C52:
        dbf     %d3,at_004C5A                   | a pair left in D1?
|@ words 004C52 51CB 0006
|@ cycles 004C52 10 t
|@ cycles 004C52 14 x
|@ inside 004C54 004C52
|@ decode 004C54 "ORI.B #$1A,D6"
|@ cycles 004C54 8
at_004C56:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004C56 121A
|@ cycles 004C56 8
at_004C58:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004C58 7603
|@ cycles 004C58 4
|@ path 004C58 t t t t t to exit = 168 22      | no mask byte loaded, every bit clear
|@ path 004C58 n n t n n to exit = 192 26      | the most mask loads, every bit set
at_004C5A:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004C5A 3002
|@ cycles 004C5A 4
at_004C5C:
        add.b   %d1,%d1                         | bit A
|@ words 004C5C D201
|@ cycles 004C5C 4
at_004C5E:
        bcc.w   at_004C64
|@ words 004C5E 6400 0004
|@ cycles 004C5E 10 t
|@ cycles 004C5E 12 n
|@ inside 004C60 004C5E
|@ decode 004C60 "ORI.B #$00,D4"
|@ cycles 004C60 8
|@ path 004C60 t t t t to exit = 154 19      | no mask byte loaded, every bit clear
|@ path 004C60 n x n n to exit = 188 24      | the most mask loads, every bit set
at_004C62:
        moveq   #0,%d0                          | set: no high byte
|@ words 004C62 7000
|@ cycles 004C62 4
at_004C64:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004C64 1018
|@ cycles 004C64 8
at_004C66:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004C66 3C80
|@ cycles 004C66 8
at_004C68:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004C68 0244 FF31
|@ cycles 004C68 8
at_004C6C:
        add.b   %d1,%d1                         | bit B
|@ words 004C6C D201
|@ cycles 004C6C 4
|@ path 004C6C t t t t to exit = 122 15      | no mask byte loaded, every bit clear
|@ path 004C6C n x n n to exit = 156 20      | the most mask loads, every bit set
at_004C6E:
        bcc.w   at_004C74
|@ words 004C6E 6400 0004
|@ cycles 004C6E 10 t
|@ cycles 004C6E 12 n
|@ inside 004C70 004C6E
|@ decode 004C70 "ORI.B #$44,D4"
|@ cycles 004C70 8
|@ path 004C70 t t t to exit = 116 14      | no mask byte loaded, every bit clear
|@ path 004C70 x n n to exit = 144 18      | the most mask loads, every bit set
at_004C72:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004C72 5444
|@ cycles 004C72 4
at_004C74:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004C74 3C84
|@ cycles 004C74 8
| step 16
at_004C76:
        dbf     %d3,at_004C7E                   | a pair left in D1?
|@ words 004C76 51CB 0006
|@ cycles 004C76 10 t
|@ cycles 004C76 14 x
|@ inside 004C78 004C76
|@ decode 004C78 "ORI.B #$1A,D6"
|@ cycles 004C78 8
|@ path 004C76 t t t to exit = 100 12      | no mask byte loaded, every bit clear
|@ path 004C76 x n n to exit = 128 16      | the most mask loads, every bit set
at_004C7A:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004C7A 121A
|@ cycles 004C7A 8
at_004C7C:
        moveq   #3,%d3                          | serves this tile and the next three
|@ words 004C7C 7603
|@ cycles 004C7C 4
at_004C7E:
        move.w  %d2,%d0                         | tile word from the tile high byte
|@ words 004C7E 3002
|@ cycles 004C7E 4
at_004C80:
        add.b   %d1,%d1                         | bit A
|@ words 004C80 D201
|@ cycles 004C80 4
at_004C82:
        bcc.w   at_004C88
|@ words 004C82 6400 0004
|@ cycles 004C82 10 t
|@ cycles 004C82 12 n
|@ inside 004C84 004C82
|@ decode 004C84 "ORI.B #$00,D4"
|@ cycles 004C84 8
at_004C86:
        moveq   #0,%d0                          | set: no high byte
|@ words 004C86 7000
|@ cycles 004C86 4
at_004C88:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004C88 1018
|@ cycles 004C88 8
at_004C8A:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004C8A 3C80
|@ cycles 004C8A 8
at_004C8C:
        andi.w  #0xff31,%d4                     | palette, bank bits 17-16, horizontal flip
|@ words 004C8C 0244 FF31
|@ cycles 004C8C 8
at_004C90:
        add.b   %d1,%d1                         | bit B
|@ words 004C90 D201
|@ cycles 004C90 4
at_004C92:
        bcc.w   at_004C98
|@ words 004C92 6400 0004
|@ cycles 004C92 10 t
|@ cycles 004C92 12 n
|@ inside 004C94 004C92
|@ decode 004C94 "ORI.B #$44,D4"
|@ cycles 004C94 8
at_004C96:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004C96 5444
|@ cycles 004C96 4
at_004C98:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004C98 3C84
|@ cycles 004C98 8
| column end: the next sprite's tile list; the tail finishes this one
at_004C9A:
        addi.w  #0x0040,%d5                     | 64 words a sprite
|@ words 004C9A 0645 0040
|@ cycles 004C9A 8
at_004C9E:
        jsr     0x4f70.w                        | sprite_writer_tail
|@ words 004C9E 4EB8 4F70
|@ cycles 004C9E 18
|@ chosen 004C9E 4 : the tail call as JSR $4F70.W like writers 6 and 8; BSR.W is as long and as fast
|@ path 004C9A to exit = 26 2
| loop end: the next column, or back to the front end's caller
at_004CA2:
        dbf     %d7,at_004A50                   | columns left
|@ words 004CA2 51CF FDAC
|@ cycles 004CA2 10 t
|@ cycles 004CA2 14 x
at_004CA6:
        rts
|@ words 004CA6 4E75
|@ cycles 004CA6 16
|@ path 004CA2 t to exit = 38 4
|@ path 004CA2 x to exit = 30 2

| A whole column from each landing point, no mask byte loaded and every bit clear.
|@ path 004C76 t t t to exit = 100 12
|@ path 004C52 t t t t t t to exit = 174 22
|@ path 004C2E t t t t t t t t t to exit = 248 32
|@ path 004C0A t t t t t t t t t t t t to exit = 322 42
|@ path 004BE6 t t t t t t t t t t t t t t t to exit = 396 52
|@ path 004BC2 t t t t t t t t t t t t t t t t t t to exit = 470 62
|@ path 004B9E t t t t t t t t t t t t t t t t t t t t t to exit = 544 72
|@ path 004B7A t t t t t t t t t t t t t t t t t t t t t t t t to exit = 618 82
|@ path 004B56 t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 692 92
|@ path 004B32 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 766 102
|@ path 004B0E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 840 112
|@ path 004AEA t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 914 122
|@ path 004AC6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 988 132
|@ path 004AA2 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1062 142
|@ path 004A7E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1136 152
|@ path 004A5A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1210 162
|@ path 004C2E x t n t n t t n n to exit = 288 38      | the first column of the worked group
|@ path 004C2E t t t x n t t t t to exit = 270 35      | its second column

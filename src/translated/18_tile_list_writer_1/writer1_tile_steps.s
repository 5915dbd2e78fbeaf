| tile_list_writer_1, second half: the 16 tile steps written out in line and the column end.
| The set-up jumps to the step 15 - R, so a column pass runs the last R + 1 steps, one tile
| entry each: the tile word, then the attribute word built from the node's base word +14, the
| tile's palette-offset byte (added to the palette byte through sprite_word) and its two bits
| from the bit-pair stream (first: tile number bit 16; second: + 2). D3 counts the bits left in
| the byte in D1 and refills it every fourth tile, across columns. The column end moves D5 to
| the next sprite, has sprite_writer_tail finish the tile map and loops to the column pass head.
| Entries inside the steps' extension words decode as ORI.B forms; they are asserted below.

        .section .at_0038BC,"ax"
| step 0
at_0038BC:
        dbf     %d3,at_0038C4                   | bits left in D1?
|@ words 0038BC 51CB 0006
|@ words 0038BE 0006 121A
|@ path 0038BC x t t to 0038EA = 130 13            | a byte loaded: DBF 14, MOVE.B 8, MOVEQ 4
|@ path 0038BC t n t to 0038EA = 124 12            | the first bit set: BCC.W 12, ORI.W 8
|@ path 0038BC t t n to 0038EA = 120 12            | the second bit set: BCC.W 12, ADDQ.W 4
|@ cycles 0038BC 10 t
|@ cycles 0038BC 14 x
|@ inside 0038BE 0038BC
|@ decode 0038BE "ORI.B #$1A,D6"
|@ cycles 0038BE 8
|@ path 0038BE t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1848 179
|@ path 0038BC x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n to exit = 2166 218      | sixteen tiles, four flag bytes, every bit 1
|@ path 0038BC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1846 178
at_0038C0:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0038C0 121A
|@ cycles 0038C0 8
at_0038C2:
        moveq   #3,%d3
|@ words 0038C2 7603
|@ cycles 0038C2 4
at_0038C4:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0038C4 3C98
|@ cycles 0038C4 12
at_0038C6:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 0038C6 3B6C 000E FF56
|@ cycles 0038C6 20
|@ path 0038C6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1824 176
at_0038CC:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0038CC 1019
|@ cycles 0038CC 8
at_0038CE:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0038CE D12D FF56
|@ cycles 0038CE 16
at_0038D2:
        move.w  -0xaa(%a5),%d0
|@ words 0038D2 302D FF56
|@ cycles 0038D2 12
|@ path 0038D2 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1780 173
at_0038D6:
        add.b   %d1,%d1                         | first bit
|@ words 0038D6 D201
|@ path 0038D6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1768 172
|@ cycles 0038D6 4
at_0038D8:
        bcc.w   at_0038E0
|@ words 0038D8 6400 0006
|@ words 0038DA 0006 0040
|@ cycles 0038D8 10 t
|@ cycles 0038D8 12 n
|@ inside 0038DA 0038D8
|@ decode 0038DA "ORI.B #$40,D6"
|@ cycles 0038DA 8
|@ path 0038DA t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1774 171
at_0038DC:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0038DC 0040 0010
|@ words 0038DE 0010 D201
|@ cycles 0038DC 8
|@ path 0038DC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1762 171
at_0038E0:
        add.b   %d1,%d1                         | second bit
|@ words 0038E0 D201
|@ path 0038E0 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1754 170
|@ cycles 0038E0 4
at_0038E2:
        bcc.w   at_0038E8
|@ words 0038E2 6400 0004
|@ words 0038E4 0004 5440
|@ path 0038E2 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1750 169
|@ path 0038E2 n t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1756 170     | carry set on entry: ADDQ.W #2,D0 runs
|@ cycles 0038E2 10 t
|@ cycles 0038E2 12 n
|@ inside 0038E4 0038E2
|@ decode 0038E4 "ORI.B #$40,D4"
|@ cycles 0038E4 8
|@ path 0038E4 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1748 169
at_0038E6:
        addq.w  #2,%d0
|@ words 0038E6 5440
|@ cycles 0038E6 4
at_0038E8:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0038E8 3C80
|@ cycles 0038E8 8
|@ path 0038E8 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1740 168
| step 1
at_0038EA:
        dbf     %d3,at_0038F2                   | bits left in D1?
|@ words 0038EA 51CB 0006
|@ words 0038EC 0006 121A
|@ cycles 0038EA 10 t
|@ cycles 0038EA 14 x
|@ path 0038EA t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1732 167
|@ inside 0038EC 0038EA
|@ decode 0038EC "ORI.B #$1A,D6"
|@ cycles 0038EC 8
|@ path 0038EC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1734 168
at_0038EE:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0038EE 121A
|@ cycles 0038EE 8
|@ path 0038EE t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1734 168
at_0038F0:
        moveq   #3,%d3
|@ words 0038F0 7603
|@ cycles 0038F0 4
at_0038F2:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0038F2 3C98
|@ cycles 0038F2 12
at_0038F4:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 0038F4 3B6C 000E FF56
|@ cycles 0038F4 20
|@ path 0038F4 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1710 165
at_0038FA:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0038FA 1019
|@ cycles 0038FA 8
|@ path 0038FA t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1690 164
at_0038FC:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0038FC D12D FF56
|@ cycles 0038FC 16
at_003900:
        move.w  -0xaa(%a5),%d0
|@ words 003900 302D FF56
|@ cycles 003900 12
|@ path 003900 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1666 162
at_003904:
        add.b   %d1,%d1                         | first bit
|@ words 003904 D201
|@ cycles 003904 4
at_003906:
        bcc.w   at_00390E
|@ words 003906 6400 0006
|@ words 003908 0006 0040
|@ cycles 003906 10 t
|@ cycles 003906 12 n
|@ inside 003908 003906
|@ decode 003908 "ORI.B #$40,D6"
|@ cycles 003908 8
|@ path 003908 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1660 160
at_00390A:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00390A 0040 0010
|@ words 00390C 0010 D201
|@ path 00390C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1652 159
|@ cycles 00390A 8
|@ inside 00390C 00390A
|@ decode 00390C "ORI.B #$01,(A0)"
|@ cycles 00390C 16
at_00390E:
        add.b   %d1,%d1                         | second bit
|@ words 00390E D201
|@ cycles 00390E 4
at_003910:
        bcc.w   at_003916
|@ words 003910 6400 0004
|@ words 003912 0004 5440
|@ cycles 003910 10 t
|@ cycles 003910 12 n
|@ inside 003912 003910
|@ decode 003912 "ORI.B #$40,D4"
|@ cycles 003912 8
at_003914:
        addq.w  #2,%d0
|@ words 003914 5440
|@ cycles 003914 4
at_003916:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003916 3C80
|@ cycles 003916 8
| step 2
at_003918:
        dbf     %d3,at_003920                   | bits left in D1?
|@ words 003918 51CB 0006
|@ words 00391A 0006 121A
|@ inside 00391A 003918
|@ decode 00391A "ORI.B #$1A,D6"
|@ cycles 00391A 8
|@ path 00391A t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t t t t x t t t t t to exit = 1668 163   | D3 from 3: loads at steps 6, 10, 14
|@ cycles 003918 10 t
|@ cycles 003918 14 x
at_00391C:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00391C 121A
|@ cycles 00391C 8
at_00391E:
        moveq   #3,%d3
|@ words 00391E 7603
|@ cycles 00391E 4
at_003920:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003920 3C98
|@ path 003920 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1608 155
|@ cycles 003920 12
at_003922:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003922 3B6C 000E FF56
|@ cycles 003922 20
at_003928:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003928 1019
|@ cycles 003928 8
at_00392A:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 00392A D12D FF56
|@ cycles 00392A 16
at_00392E:
        move.w  -0xaa(%a5),%d0
|@ words 00392E 302D FF56
|@ cycles 00392E 12
at_003932:
        add.b   %d1,%d1                         | first bit
|@ words 003932 D201
|@ cycles 003932 4
at_003934:
        bcc.w   at_00393C
|@ words 003934 6400 0006
|@ words 003936 0006 0040
|@ cycles 003934 10 t
|@ cycles 003934 12 n
|@ inside 003936 003934
|@ decode 003936 "ORI.B #$40,D6"
|@ cycles 003936 8
|@ path 003936 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1546 149
at_003938:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003938 0040 0010
|@ words 00393A 0010 D201
|@ path 003938 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1534 149
|@ cycles 003938 8
|@ inside 00393A 003938
|@ decode 00393A "ORI.B #$01,(A0)"
|@ cycles 00393A 16
at_00393C:
        add.b   %d1,%d1                         | second bit
|@ words 00393C D201
|@ cycles 00393C 4
|@ path 00393C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1526 148
at_00393E:
        bcc.w   at_003944
|@ words 00393E 6400 0004
|@ words 003940 0004 5440
|@ cycles 00393E 10 t
|@ cycles 00393E 12 n
|@ inside 003940 00393E
|@ decode 003940 "ORI.B #$40,D4"
|@ cycles 003940 8
|@ path 003940 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1520 147
at_003942:
        addq.w  #2,%d0
|@ words 003942 5440
|@ path 003942 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1516 147
|@ cycles 003942 4
at_003944:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003944 3C80
|@ cycles 003944 8
| step 3
at_003946:
        dbf     %d3,at_00394E                   | bits left in D1?
|@ words 003946 51CB 0006
|@ words 003948 0006 121A
|@ cycles 003946 10 t
|@ cycles 003946 14 x
|@ path 003946 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1504 145
|@ inside 003948 003946
|@ decode 003948 "ORI.B #$1A,D6"
|@ cycles 003948 8
at_00394A:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00394A 121A
|@ cycles 00394A 8
at_00394C:
        moveq   #3,%d3
|@ words 00394C 7603
|@ cycles 00394C 4
at_00394E:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00394E 3C98
|@ cycles 00394E 12
|@ path 00394E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1494 144
at_003950:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003950 3B6C 000E FF56
|@ cycles 003950 20
at_003956:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003956 1019
|@ cycles 003956 8
at_003958:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003958 D12D FF56
|@ cycles 003958 16
at_00395C:
        move.w  -0xaa(%a5),%d0
|@ words 00395C 302D FF56
|@ cycles 00395C 12
at_003960:
        add.b   %d1,%d1                         | first bit
|@ words 003960 D201
|@ cycles 003960 4
|@ path 003960 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1426 139
at_003962:
        bcc.w   at_00396A
|@ words 003962 6400 0006
|@ words 003964 0006 0040
|@ cycles 003962 10 t
|@ cycles 003962 12 n
|@ inside 003964 003962
|@ decode 003964 "ORI.B #$40,D6"
|@ cycles 003964 8
at_003966:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003966 0040 0010
|@ words 003968 0010 D201
|@ cycles 003966 8
|@ path 003966 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1420 138
at_00396A:
        add.b   %d1,%d1                         | second bit
|@ words 00396A D201
|@ cycles 00396A 4
at_00396C:
        bcc.w   at_003972
|@ words 00396C 6400 0004
|@ words 00396E 0004 5440
|@ cycles 00396C 10 t
|@ cycles 00396C 12 n
|@ path 00396C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1408 136
at_003970:
        addq.w  #2,%d0
|@ words 003970 5440
|@ cycles 003970 4
at_003972:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003972 3C80
|@ cycles 003972 8
| step 4
at_003974:
        dbf     %d3,at_00397C                   | bits left in D1?
|@ words 003974 51CB 0006
|@ words 003976 0006 121A
|@ path 003974 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1390 134
|@ cycles 003974 10 t
|@ cycles 003974 14 x
|@ inside 003976 003974
|@ decode 003976 "ORI.B #$1A,D6"
|@ cycles 003976 8
|@ path 003976 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1392 135
at_003978:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003978 121A
|@ cycles 003978 8
|@ path 003978 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1392 135
at_00397A:
        moveq   #3,%d3
|@ words 00397A 7603
|@ path 00397A t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t t t t to exit = 1416 138   | D3 from 3: loads at steps 8 and 12
|@ cycles 00397A 4
at_00397C:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00397C 3C98
|@ cycles 00397C 12
|@ path 00397C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1380 133
at_00397E:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 00397E 3B6C 000E FF56
|@ path 00397E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1368 132
|@ cycles 00397E 20
at_003984:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003984 1019
|@ cycles 003984 8
at_003986:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003986 D12D FF56
|@ path 003986 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1340 130
|@ cycles 003986 16
at_00398A:
        move.w  -0xaa(%a5),%d0
|@ words 00398A 302D FF56
|@ cycles 00398A 12
|@ path 00398A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1324 129
at_00398E:
        add.b   %d1,%d1                         | first bit
|@ words 00398E D201
|@ cycles 00398E 4
at_003990:
        bcc.w   at_003998
|@ words 003990 6400 0006
|@ words 003992 0006 0040
|@ inside 003992 003990
|@ decode 003992 "ORI.B #$40,D6"
|@ cycles 003992 8
|@ cycles 003990 10 t
|@ cycles 003990 12 n
at_003994:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003994 0040 0010
|@ words 003996 0010 D201
|@ inside 003996 003994
|@ decode 003996 "ORI.B #$01,(A0)"
|@ cycles 003996 16
|@ cycles 003994 8
at_003998:
        add.b   %d1,%d1                         | second bit
|@ words 003998 D201
|@ cycles 003998 4
at_00399A:
        bcc.w   at_0039A0
|@ words 00399A 6400 0004
|@ words 00399C 0004 5440
|@ inside 00399C 00399A
|@ decode 00399C "ORI.B #$40,D4"
|@ cycles 00399C 8
|@ cycles 00399A 10 t
|@ cycles 00399A 12 n
at_00399E:
        addq.w  #2,%d0
|@ words 00399E 5440
|@ cycles 00399E 4
at_0039A0:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0039A0 3C80
|@ cycles 0039A0 8
| step 5
at_0039A2:
        dbf     %d3,at_0039AA                   | bits left in D1?
|@ words 0039A2 51CB 0006
|@ words 0039A4 0006 121A
|@ cycles 0039A2 10 t
|@ cycles 0039A2 14 x
|@ inside 0039A4 0039A2
|@ decode 0039A4 "ORI.B #$1A,D6"
|@ cycles 0039A4 8
|@ path 0039A4 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1278 124
at_0039A6:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0039A6 121A
|@ cycles 0039A6 8
at_0039A8:
        moveq   #3,%d3
|@ words 0039A8 7603
|@ cycles 0039A8 4
at_0039AA:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0039AA 3C98
|@ cycles 0039AA 12
at_0039AC:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 0039AC 3B6C 000E FF56
|@ cycles 0039AC 20
at_0039B2:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0039B2 1019
|@ cycles 0039B2 8
at_0039B4:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0039B4 D12D FF56
|@ cycles 0039B4 16
at_0039B8:
        move.w  -0xaa(%a5),%d0
|@ words 0039B8 302D FF56
|@ cycles 0039B8 12
at_0039BC:
        add.b   %d1,%d1                         | first bit
|@ words 0039BC D201
|@ cycles 0039BC 4
at_0039BE:
        bcc.w   at_0039C6
|@ words 0039BE 6400 0006
|@ words 0039C0 0006 0040
|@ inside 0039C0 0039BE
|@ decode 0039C0 "ORI.B #$40,D6"
|@ cycles 0039C0 8
|@ cycles 0039BE 10 t
|@ cycles 0039BE 12 n
at_0039C2:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0039C2 0040 0010
|@ words 0039C4 0010 D201
|@ inside 0039C4 0039C2
|@ decode 0039C4 "ORI.B #$01,(A0)"
|@ cycles 0039C4 16
|@ cycles 0039C2 8
at_0039C6:
        add.b   %d1,%d1                         | second bit
|@ words 0039C6 D201
|@ cycles 0039C6 4
at_0039C8:
        bcc.w   at_0039CE
|@ words 0039C8 6400 0004
|@ words 0039CA 0004 5440
|@ inside 0039CA 0039C8
|@ decode 0039CA "ORI.B #$40,D4"
|@ cycles 0039CA 8
|@ cycles 0039C8 10 t
|@ cycles 0039C8 12 n
at_0039CC:
        addq.w  #2,%d0
|@ words 0039CC 5440
|@ cycles 0039CC 4
at_0039CE:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0039CE 3C80
|@ cycles 0039CE 8
| step 6
at_0039D0:
        dbf     %d3,at_0039D8                   | bits left in D1?
|@ words 0039D0 51CB 0006
|@ words 0039D2 0006 121A
|@ inside 0039D2 0039D0
|@ decode 0039D2 "ORI.B #$1A,D6"
|@ cycles 0039D2 8
|@ cycles 0039D0 10 t
|@ cycles 0039D0 14 x
at_0039D4:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0039D4 121A
|@ cycles 0039D4 8
at_0039D6:
        moveq   #3,%d3
|@ words 0039D6 7603
|@ cycles 0039D6 4
at_0039D8:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0039D8 3C98
|@ cycles 0039D8 12
at_0039DA:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 0039DA 3B6C 000E FF56
|@ cycles 0039DA 20
at_0039E0:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 0039E0 1019
|@ cycles 0039E0 8
at_0039E2:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 0039E2 D12D FF56
|@ cycles 0039E2 16
at_0039E6:
        move.w  -0xaa(%a5),%d0
|@ words 0039E6 302D FF56
|@ cycles 0039E6 12
at_0039EA:
        add.b   %d1,%d1                         | first bit
|@ words 0039EA D201
|@ cycles 0039EA 4
at_0039EC:
        bcc.w   at_0039F4
|@ words 0039EC 6400 0006
|@ words 0039EE 0006 0040
|@ inside 0039EE 0039EC
|@ decode 0039EE "ORI.B #$40,D6"
|@ cycles 0039EE 8
|@ cycles 0039EC 10 t
|@ cycles 0039EC 12 n
at_0039F0:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0039F0 0040 0010
|@ words 0039F2 0010 D201
|@ inside 0039F2 0039F0
|@ decode 0039F2 "ORI.B #$01,(A0)"
|@ cycles 0039F2 16
|@ cycles 0039F0 8
at_0039F4:
        add.b   %d1,%d1                         | second bit
|@ words 0039F4 D201
|@ cycles 0039F4 4
at_0039F6:
        bcc.w   at_0039FC
|@ words 0039F6 6400 0004
|@ words 0039F8 0004 5440
|@ inside 0039F8 0039F6
|@ decode 0039F8 "ORI.B #$40,D4"
|@ cycles 0039F8 8
|@ cycles 0039F6 10 t
|@ cycles 0039F6 12 n
at_0039FA:
        addq.w  #2,%d0
|@ words 0039FA 5440
|@ cycles 0039FA 4
at_0039FC:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0039FC 3C80
|@ cycles 0039FC 8
| step 7
at_0039FE:
        dbf     %d3,at_003A06                   | bits left in D1?
|@ words 0039FE 51CB 0006
|@ words 003A00 0006 121A
|@ inside 003A00 0039FE
|@ decode 003A00 "ORI.B #$1A,D6"
|@ cycles 003A00 8
|@ cycles 0039FE 10 t
|@ cycles 0039FE 14 x
at_003A02:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003A02 121A
|@ cycles 003A02 8
|@ path 003A02 t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1050 102
at_003A04:
        moveq   #3,%d3
|@ words 003A04 7603
|@ cycles 003A04 4
at_003A06:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003A06 3C98
|@ cycles 003A06 12
at_003A08:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003A08 3B6C 000E FF56
|@ cycles 003A08 20
at_003A0E:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003A0E 1019
|@ cycles 003A0E 8
at_003A10:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003A10 D12D FF56
|@ cycles 003A10 16
at_003A14:
        move.w  -0xaa(%a5),%d0
|@ words 003A14 302D FF56
|@ cycles 003A14 12
at_003A18:
        add.b   %d1,%d1                         | first bit
|@ words 003A18 D201
|@ cycles 003A18 4
at_003A1A:
        bcc.w   at_003A22
|@ words 003A1A 6400 0006
|@ words 003A1C 0006 0040
|@ inside 003A1C 003A1A
|@ decode 003A1C "ORI.B #$40,D6"
|@ cycles 003A1C 8
|@ cycles 003A1A 10 t
|@ cycles 003A1A 12 n
at_003A1E:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003A1E 0040 0010
|@ words 003A20 0010 D201
|@ cycles 003A1E 8
|@ inside 003A20 003A1E
|@ decode 003A20 "ORI.B #$01,(A0)"
|@ cycles 003A20 16
|@ path 003A20 t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 968 93
at_003A22:
        add.b   %d1,%d1                         | second bit
|@ words 003A22 D201
|@ cycles 003A22 4
at_003A24:
        bcc.w   at_003A2A
|@ words 003A24 6400 0004
|@ words 003A26 0004 5440
|@ inside 003A26 003A24
|@ decode 003A26 "ORI.B #$40,D4"
|@ cycles 003A26 8
|@ cycles 003A24 10 t
|@ cycles 003A24 12 n
at_003A28:
        addq.w  #2,%d0
|@ words 003A28 5440
|@ cycles 003A28 4
at_003A2A:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003A2A 3C80
|@ cycles 003A2A 8
| step 8
at_003A2C:
        dbf     %d3,at_003A34                   | bits left in D1?
|@ words 003A2C 51CB 0006
|@ words 003A2E 0006 121A
|@ inside 003A2E 003A2C
|@ decode 003A2E "ORI.B #$1A,D6"
|@ cycles 003A2E 8
|@ cycles 003A2C 10 t
|@ cycles 003A2C 14 x
at_003A30:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003A30 121A
|@ cycles 003A30 8
at_003A32:
        moveq   #3,%d3
|@ words 003A32 7603
|@ cycles 003A32 4
at_003A34:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003A34 3C98
|@ cycles 003A34 12
at_003A36:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003A36 3B6C 000E FF56
|@ path 003A36 t t t t t t t t t t t t t t t t t t t t t t t to exit = 912 88
|@ cycles 003A36 20
at_003A3C:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003A3C 1019
|@ path 003A3C t t t t t t t t t t t t t t t t t t t t t t t to exit = 892 87
|@ cycles 003A3C 8
at_003A3E:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003A3E D12D FF56
|@ cycles 003A3E 16
at_003A42:
        move.w  -0xaa(%a5),%d0
|@ words 003A42 302D FF56
|@ cycles 003A42 12
at_003A46:
        add.b   %d1,%d1                         | first bit
|@ words 003A46 D201
|@ cycles 003A46 4
at_003A48:
        bcc.w   at_003A50
|@ words 003A48 6400 0006
|@ words 003A4A 0006 0040
|@ inside 003A4A 003A48
|@ decode 003A4A "ORI.B #$40,D6"
|@ cycles 003A4A 8
|@ cycles 003A48 10 t
|@ cycles 003A48 12 n
at_003A4C:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003A4C 0040 0010
|@ words 003A4E 0010 D201
|@ inside 003A4E 003A4C
|@ decode 003A4E "ORI.B #$01,(A0)"
|@ cycles 003A4E 16
|@ cycles 003A4C 8
at_003A50:
        add.b   %d1,%d1                         | second bit
|@ words 003A50 D201
|@ cycles 003A50 4
|@ path 003A50 t t t t t t t t t t t t t t t t t t t t t t to exit = 842 82
at_003A52:
        bcc.w   at_003A58
|@ words 003A52 6400 0004
|@ words 003A54 0004 5440
|@ inside 003A54 003A52
|@ decode 003A54 "ORI.B #$40,D4"
|@ cycles 003A54 8
|@ cycles 003A52 10 t
|@ cycles 003A52 12 n
at_003A56:
        addq.w  #2,%d0
|@ words 003A56 5440
|@ cycles 003A56 4
at_003A58:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003A58 3C80
|@ cycles 003A58 8
| step 9
at_003A5A:
        dbf     %d3,at_003A62                   | bits left in D1?
|@ words 003A5A 51CB 0006
|@ words 003A5C 0006 121A
|@ inside 003A5C 003A5A
|@ decode 003A5C "ORI.B #$1A,D6"
|@ cycles 003A5C 8
|@ cycles 003A5A 10 t
|@ cycles 003A5A 14 x
at_003A5E:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003A5E 121A
|@ cycles 003A5E 8
at_003A60:
        moveq   #3,%d3
|@ words 003A60 7603
|@ cycles 003A60 4
at_003A62:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003A62 3C98
|@ cycles 003A62 12
at_003A64:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003A64 3B6C 000E FF56
|@ cycles 003A64 20
at_003A6A:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003A6A 1019
|@ cycles 003A6A 8
at_003A6C:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003A6C D12D FF56
|@ cycles 003A6C 16
at_003A70:
        move.w  -0xaa(%a5),%d0
|@ words 003A70 302D FF56
|@ cycles 003A70 12
at_003A74:
        add.b   %d1,%d1                         | first bit
|@ words 003A74 D201
|@ cycles 003A74 4
at_003A76:
        bcc.w   at_003A7E
|@ words 003A76 6400 0006
|@ words 003A78 0006 0040
|@ inside 003A78 003A76
|@ decode 003A78 "ORI.B #$40,D6"
|@ cycles 003A78 8
|@ path 003A76 t t t t t t t t t t t t t t t t t t t t to exit = 738 72
|@ path 003A76 n t t t t t t t t t t t t t t t t t t t to exit = 748 73      | carry set on entry: ORI.W #$0010,D0 runs
|@ cycles 003A76 10 t
|@ cycles 003A76 12 n
at_003A7A:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003A7A 0040 0010
|@ words 003A7C 0010 D201
|@ inside 003A7C 003A7A
|@ decode 003A7C "ORI.B #$01,(A0)"
|@ cycles 003A7C 16
|@ cycles 003A7A 8
|@ path 003A7A t t t t t t t t t t t t t t t t t t t to exit = 736 72
at_003A7E:
        add.b   %d1,%d1                         | second bit
|@ words 003A7E D201
|@ cycles 003A7E 4
at_003A80:
        bcc.w   at_003A86
|@ words 003A80 6400 0004
|@ words 003A82 0004 5440
|@ inside 003A82 003A80
|@ decode 003A82 "ORI.B #$40,D4"
|@ cycles 003A82 8
|@ cycles 003A80 10 t
|@ cycles 003A80 12 n
at_003A84:
        addq.w  #2,%d0
|@ words 003A84 5440
|@ cycles 003A84 4
at_003A86:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003A86 3C80
|@ cycles 003A86 8
| step 10
at_003A88:
        dbf     %d3,at_003A90                   | bits left in D1?
|@ words 003A88 51CB 0006
|@ words 003A8A 0006 121A
|@ inside 003A8A 003A88
|@ decode 003A8A "ORI.B #$1A,D6"
|@ cycles 003A8A 8
|@ cycles 003A88 10 t
|@ cycles 003A88 14 x
at_003A8C:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003A8C 121A
|@ cycles 003A8C 8
at_003A8E:
        moveq   #3,%d3
|@ words 003A8E 7603
|@ cycles 003A8E 4
at_003A90:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003A90 3C98
|@ cycles 003A90 12
at_003A92:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003A92 3B6C 000E FF56
|@ cycles 003A92 20
at_003A98:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003A98 1019
|@ cycles 003A98 8
at_003A9A:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003A9A D12D FF56
|@ cycles 003A9A 16
at_003A9E:
        move.w  -0xaa(%a5),%d0
|@ words 003A9E 302D FF56
|@ cycles 003A9E 12
at_003AA2:
        add.b   %d1,%d1                         | first bit
|@ words 003AA2 D201
|@ cycles 003AA2 4
at_003AA4:
        bcc.w   at_003AAC
|@ words 003AA4 6400 0006
|@ words 003AA6 0006 0040
|@ cycles 003AA4 10 t
|@ cycles 003AA4 12 n
at_003AA8:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003AA8 0040 0010
|@ words 003AAA 0010 D201
|@ cycles 003AA8 8
at_003AAC:
        add.b   %d1,%d1                         | second bit
|@ words 003AAC D201
|@ cycles 003AAC 4
at_003AAE:
        bcc.w   at_003AB4
|@ words 003AAE 6400 0004
|@ words 003AB0 0004 5440
|@ inside 003AB0 003AAE
|@ decode 003AB0 "ORI.B #$40,D4"
|@ cycles 003AB0 8
|@ cycles 003AAE 10 t
|@ cycles 003AAE 12 n
at_003AB2:
        addq.w  #2,%d0
|@ words 003AB2 5440
|@ cycles 003AB2 4
at_003AB4:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003AB4 3C80
|@ cycles 003AB4 8
| step 11
at_003AB6:
        dbf     %d3,at_003ABE                   | bits left in D1?
|@ words 003AB6 51CB 0006
|@ words 003AB8 0006 121A
|@ cycles 003AB6 10 t
|@ cycles 003AB6 14 x
|@ inside 003AB8 003AB6
|@ decode 003AB8 "ORI.B #$1A,D6"
|@ cycles 003AB8 8
|@ path 003AB8 t t t t t t t t t t t t t t to exit = 594 58
at_003ABA:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003ABA 121A
|@ cycles 003ABA 8
at_003ABC:
        moveq   #3,%d3
|@ words 003ABC 7603
|@ cycles 003ABC 4
at_003ABE:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003ABE 3C98
|@ cycles 003ABE 12
at_003AC0:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003AC0 3B6C 000E FF56
|@ cycles 003AC0 20
at_003AC6:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003AC6 1019
|@ cycles 003AC6 8
at_003AC8:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003AC8 D12D FF56
|@ cycles 003AC8 16
at_003ACC:
        move.w  -0xaa(%a5),%d0
|@ words 003ACC 302D FF56
|@ cycles 003ACC 12
at_003AD0:
        add.b   %d1,%d1                         | first bit
|@ words 003AD0 D201
|@ cycles 003AD0 4
at_003AD2:
        bcc.w   at_003ADA
|@ words 003AD2 6400 0006
|@ words 003AD4 0006 0040
|@ inside 003AD4 003AD2
|@ decode 003AD4 "ORI.B #$40,D6"
|@ cycles 003AD4 8
|@ cycles 003AD2 10 t
|@ cycles 003AD2 12 n
at_003AD6:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003AD6 0040 0010
|@ words 003AD8 0010 D201
|@ inside 003AD8 003AD6
|@ decode 003AD8 "ORI.B #$01,(A0)"
|@ cycles 003AD8 16
|@ cycles 003AD6 8
at_003ADA:
        add.b   %d1,%d1                         | second bit
|@ words 003ADA D201
|@ cycles 003ADA 4
at_003ADC:
        bcc.w   at_003AE2
|@ words 003ADC 6400 0004
|@ words 003ADE 0004 5440
|@ inside 003ADE 003ADC
|@ decode 003ADE "ORI.B #$40,D4"
|@ cycles 003ADE 8
|@ cycles 003ADC 10 t
|@ cycles 003ADC 12 n
at_003AE0:
        addq.w  #2,%d0
|@ words 003AE0 5440
|@ cycles 003AE0 4
at_003AE2:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003AE2 3C80
|@ cycles 003AE2 8
| step 12
at_003AE4:
        dbf     %d3,at_003AEC                   | bits left in D1?
|@ words 003AE4 51CB 0006
|@ words 003AE6 0006 121A
|@ inside 003AE6 003AE4
|@ decode 003AE6 "ORI.B #$1A,D6"
|@ cycles 003AE6 8
|@ cycles 003AE4 10 t
|@ cycles 003AE4 14 x
at_003AE8:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003AE8 121A
|@ cycles 003AE8 8
at_003AEA:
        moveq   #3,%d3
|@ words 003AEA 7603
|@ cycles 003AEA 4
at_003AEC:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003AEC 3C98
|@ cycles 003AEC 12
at_003AEE:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003AEE 3B6C 000E FF56
|@ cycles 003AEE 20
at_003AF4:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003AF4 1019
|@ cycles 003AF4 8
at_003AF6:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003AF6 D12D FF56
|@ cycles 003AF6 16
at_003AFA:
        move.w  -0xaa(%a5),%d0
|@ words 003AFA 302D FF56
|@ cycles 003AFA 12
at_003AFE:
        add.b   %d1,%d1                         | first bit
|@ words 003AFE D201
|@ cycles 003AFE 4
at_003B00:
        bcc.w   at_003B08
|@ words 003B00 6400 0006
|@ words 003B02 0006 0040
|@ cycles 003B00 10 t
|@ cycles 003B00 12 n
|@ path 003B00 t t t t t t t t t t t to exit = 396 39
|@ inside 003B02 003B00
|@ decode 003B02 "ORI.B #$40,D6"
|@ cycles 003B02 8
|@ path 003B02 t t t t t t t t t t to exit = 406 39
at_003B04:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003B04 0040 0010
|@ words 003B06 0010 D201
|@ cycles 003B04 8
|@ inside 003B06 003B04
|@ decode 003B06 "ORI.B #$01,(A0)"
|@ cycles 003B06 16
at_003B08:
        add.b   %d1,%d1                         | second bit
|@ words 003B08 D201
|@ cycles 003B08 4
at_003B0A:
        bcc.w   at_003B10
|@ words 003B0A 6400 0004
|@ words 003B0C 0004 5440
|@ inside 003B0C 003B0A
|@ decode 003B0C "ORI.B #$40,D4"
|@ cycles 003B0C 8
|@ cycles 003B0A 10 t
|@ cycles 003B0A 12 n
at_003B0E:
        addq.w  #2,%d0
|@ words 003B0E 5440
|@ cycles 003B0E 4
at_003B10:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003B10 3C80
|@ cycles 003B10 8
| step 13
at_003B12:
        dbf     %d3,at_003B1A                   | bits left in D1?
|@ words 003B12 51CB 0006
|@ words 003B14 0006 121A
|@ inside 003B14 003B12
|@ decode 003B14 "ORI.B #$1A,D6"
|@ cycles 003B14 8
|@ cycles 003B12 10 t
|@ cycles 003B12 14 x
at_003B16:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003B16 121A
|@ cycles 003B16 8
at_003B18:
        moveq   #3,%d3
|@ words 003B18 7603
|@ cycles 003B18 4
at_003B1A:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003B1A 3C98
|@ cycles 003B1A 12
at_003B1C:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003B1C 3B6C 000E FF56
|@ cycles 003B1C 20
at_003B22:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003B22 1019
|@ cycles 003B22 8
at_003B24:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003B24 D12D FF56
|@ cycles 003B24 16
at_003B28:
        move.w  -0xaa(%a5),%d0
|@ words 003B28 302D FF56
|@ cycles 003B28 12
at_003B2C:
        add.b   %d1,%d1                         | first bit
|@ words 003B2C D201
|@ cycles 003B2C 4
at_003B2E:
        bcc.w   at_003B36
|@ words 003B2E 6400 0006
|@ words 003B30 0006 0040
|@ inside 003B30 003B2E
|@ decode 003B30 "ORI.B #$40,D6"
|@ cycles 003B30 8
|@ cycles 003B2E 10 t
|@ cycles 003B2E 12 n
at_003B32:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003B32 0040 0010
|@ words 003B34 0010 D201
|@ inside 003B34 003B32
|@ decode 003B34 "ORI.B #$01,(A0)"
|@ cycles 003B34 16
|@ cycles 003B32 8
at_003B36:
        add.b   %d1,%d1                         | second bit
|@ words 003B36 D201
|@ cycles 003B36 4
at_003B38:
        bcc.w   at_003B3E
|@ words 003B38 6400 0004
|@ words 003B3A 0004 5440
|@ inside 003B3A 003B38
|@ decode 003B3A "ORI.B #$40,D4"
|@ cycles 003B3A 8
|@ cycles 003B38 10 t
|@ cycles 003B38 12 n
at_003B3C:
        addq.w  #2,%d0
|@ words 003B3C 5440
|@ cycles 003B3C 4
at_003B3E:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003B3E 3C80
|@ cycles 003B3E 8
| step 14
at_003B40:
        dbf     %d3,at_003B48                   | bits left in D1?
|@ words 003B40 51CB 0006
|@ words 003B42 0006 121A
|@ cycles 003B40 10 t
|@ cycles 003B40 14 x
|@ path 003B40 t t t t t t to exit = 250 24
at_003B44:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003B44 121A
|@ cycles 003B44 8
at_003B46:
        moveq   #3,%d3
|@ words 003B46 7603
|@ cycles 003B46 4
|@ path 003B46 t t t t t to exit = 244 24
at_003B48:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003B48 3C98
|@ cycles 003B48 12
at_003B4A:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003B4A 3B6C 000E FF56
|@ cycles 003B4A 20
at_003B50:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003B50 1019
|@ cycles 003B50 8
at_003B52:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003B52 D12D FF56
|@ cycles 003B52 16
at_003B56:
        move.w  -0xaa(%a5),%d0
|@ words 003B56 302D FF56
|@ cycles 003B56 12
at_003B5A:
        add.b   %d1,%d1                         | first bit
|@ words 003B5A D201
|@ cycles 003B5A 4
at_003B5C:
        bcc.w   at_003B64
|@ words 003B5C 6400 0006
|@ words 003B5E 0006 0040
|@ inside 003B5E 003B5C
|@ decode 003B5E "ORI.B #$40,D6"
|@ cycles 003B5E 8
|@ cycles 003B5C 10 t
|@ cycles 003B5C 12 n
at_003B60:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003B60 0040 0010
|@ words 003B62 0010 D201
|@ inside 003B62 003B60
|@ decode 003B62 "ORI.B #$01,(A0)"
|@ cycles 003B62 16
|@ cycles 003B60 8
at_003B64:
        add.b   %d1,%d1                         | second bit
|@ words 003B64 D201
|@ cycles 003B64 4
at_003B66:
        bcc.w   at_003B6C
|@ words 003B66 6400 0004
|@ words 003B68 0004 5440
|@ cycles 003B66 10 t
|@ cycles 003B66 12 n
|@ inside 003B68 003B66
|@ decode 003B68 "ORI.B #$40,D4"
|@ cycles 003B68 8
at_003B6A:
        addq.w  #2,%d0
|@ words 003B6A 5440
|@ cycles 003B6A 4
at_003B6C:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003B6C 3C80
|@ cycles 003B6C 8
| step 15
at_003B6E:
        dbf     %d3,at_003B76                   | bits left in D1?
|@ words 003B6E 51CB 0006
|@ words 003B70 0006 121A
|@ inside 003B70 003B6E
|@ decode 003B70 "ORI.B #$1A,D6"
|@ cycles 003B70 8
|@ cycles 003B6E 10 t
|@ cycles 003B6E 14 x
|@ path 003B6E t t t to exit = 136 13
at_003B72:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 003B72 121A
|@ cycles 003B72 8
at_003B74:
        moveq   #3,%d3
|@ words 003B74 7603
|@ cycles 003B74 4
at_003B76:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 003B76 3C98
|@ cycles 003B76 12
at_003B78:
        move.w  14(%a4),-0xaa(%a5)              | sprite_word := base attribute
|@ words 003B78 3B6C 000E FF56
|@ cycles 003B78 20
at_003B7E:
        move.b  (%a1)+,%d0                      | palette offset
|@ words 003B7E 1019
|@ cycles 003B7E 8
at_003B80:
        add.b   %d0,-0xaa(%a5)                  | added to the palette byte
|@ words 003B80 D12D FF56
|@ cycles 003B80 16
at_003B84:
        move.w  -0xaa(%a5),%d0
|@ words 003B84 302D FF56
|@ cycles 003B84 12
at_003B88:
        add.b   %d1,%d1                         | first bit
|@ words 003B88 D201
|@ cycles 003B88 4
at_003B8A:
        bcc.w   at_003B92
|@ words 003B8A 6400 0006
|@ words 003B8C 0006 0040
|@ inside 003B8C 003B8A
|@ decode 003B8C "ORI.B #$40,D6"
|@ cycles 003B8C 8
|@ cycles 003B8A 10 t
|@ cycles 003B8A 12 n
at_003B8E:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 003B8E 0040 0010
|@ words 003B90 0010 D201
|@ inside 003B90 003B8E
|@ decode 003B90 "ORI.B #$01,(A0)"
|@ cycles 003B90 16
|@ cycles 003B8E 8
at_003B92:
        add.b   %d1,%d1                         | second bit
|@ words 003B92 D201
|@ cycles 003B92 4
at_003B94:
        bcc.w   at_003B9A
|@ words 003B94 6400 0004
|@ words 003B96 0004 5440
|@ inside 003B96 003B94
|@ decode 003B96 "ORI.B #$40,D4"
|@ cycles 003B96 8
|@ cycles 003B94 10 t
|@ cycles 003B94 12 n
at_003B98:
        addq.w  #2,%d0
|@ words 003B98 5440
|@ cycles 003B98 4
at_003B9A:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 003B9A 3C80
|@ cycles 003B9A 8
| column end
at_003B9C:
        add.w   %d4,%d5                         | the next sprite's tile map
|@ words 003B9C DA44
|@ cycles 003B9C 4
at_003B9E:
        jsr     0x4f70.w                        | sprite_writer_tail
|@ words 003B9E 4EB8 4F70
|@ cycles 003B9E 18
at_003BA2:
        .word   0x51cf, 0xfd0e                  | dbf %d7: columns left, the column pass head
|@ words 003BA2 51CF FD0E
|@ path 003BA2 t to 0038B2 = 10 1
|@ path 003BA2 t to exit = 38 4                  | on through the column head to JMP (A3)
|@ path 003BA2 x to exit = 30 2
|@ decode 003BA2 "DBF D7,$0038B2"
|@ cycles 003BA2 10 t
|@ cycles 003BA2 14 x
at_003BA6:
        rts
|@ words 003BA6 4E75
|@ cycles 003BA6 16

| Entries inside extension words, as the processor decodes them from there.
|@ inside 0038DE 0038DC
|@ decode 0038DE "ORI.B #$01,(A0)"
|@ cycles 0038DE 16
|@ inside 003968 003966
|@ decode 003968 "ORI.B #$01,(A0)"
|@ cycles 003968 16
|@ inside 00396E 00396C
|@ decode 00396E "ORI.B #$40,D4"
|@ cycles 00396E 8
|@ inside 003AA6 003AA4
|@ decode 003AA6 "ORI.B #$40,D6"
|@ cycles 003AA6 8
|@ inside 003AAA 003AA8
|@ decode 003AAA "ORI.B #$01,(A0)"
|@ cycles 003AAA 16
|@ inside 003B42 003B40
|@ decode 003B42 "ORI.B #$1A,D6"
|@ cycles 003B42 8

| One step: no byte loaded and both bits 0; a byte loaded and both bits 1.
|@ path 0038BC t t t to 0038EA = 114 11
|@ path 0038BC x n n to 0038EA = 146 15
|@ path 0038EA t t t to 003918 = 114 11
|@ path 0038EA x n n to 003918 = 146 15
|@ path 003918 t t t to 003946 = 114 11
|@ path 003918 x n n to 003946 = 146 15
|@ path 003946 t t t to 003974 = 114 11
|@ path 003946 x n n to 003974 = 146 15
|@ path 003974 t t t to 0039A2 = 114 11
|@ path 003974 x n n to 0039A2 = 146 15
|@ path 0039A2 t t t to 0039D0 = 114 11
|@ path 0039A2 x n n to 0039D0 = 146 15
|@ path 0039D0 t t t to 0039FE = 114 11
|@ path 0039D0 x n n to 0039FE = 146 15
|@ path 0039FE t t t to 003A2C = 114 11
|@ path 0039FE x n n to 003A2C = 146 15
|@ path 003A2C t t t to 003A5A = 114 11
|@ path 003A2C x n n to 003A5A = 146 15
|@ path 003A5A t t t to 003A88 = 114 11
|@ path 003A5A x n n to 003A88 = 146 15
|@ path 003A88 t t t to 003AB6 = 114 11
|@ path 003A88 x n n to 003AB6 = 146 15
|@ path 003AB6 t t t to 003AE4 = 114 11
|@ path 003AB6 x n n to 003AE4 = 146 15
|@ path 003AE4 t t t to 003B12 = 114 11
|@ path 003AE4 x n n to 003B12 = 146 15
|@ path 003B12 t t t to 003B40 = 114 11
|@ path 003B12 x n n to 003B40 = 146 15
|@ path 003B40 t t t to 003B6E = 114 11
|@ path 003B40 x n n to 003B6E = 146 15
|@ path 003B6E t t t to 003B9C = 114 11
|@ path 003B6E x n n to 003B9C = 146 15
|@ path 003B9C to exit = 22 2

| Each native from its entry to the call of sprite_writer_tail, no byte loaded after the
| entry and every bit 0.
|@ path 0038C0 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1848 179
|@ path 0038C2 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1840 178
|@ path 0038CC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1804 175
|@ path 0038DE t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1766 170
|@ path 0038F0 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1726 167
|@ path 003904 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1654 161
|@ path 00390A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1648 160
|@ path 003910 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1636 158
|@ path 003914 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1630 158
|@ path 003916 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1626 157
|@ path 00391E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1612 156
|@ path 00394A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1506 146
|@ path 003950 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1482 143
|@ path 003958 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1454 141
|@ path 00395C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1438 140
|@ path 003962 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1422 138
|@ path 003968 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1424 137
|@ path 00396E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1406 136
|@ path 003972 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1398 135
|@ path 003A06 t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1038 100
|@ path 003A30 t t t t t t t t t t t t t t t t t t t t t t t to exit = 936 91
|@ path 003AA6 t t t t t t t t t t t t t t t t to exit = 634 61
|@ path 003AFA t t t t t t t t t t t to exit = 412 41
|@ path 003B04 t t t t t t t t t t to exit = 394 39
|@ path 003B42 t t t t t to exit = 252 25
|@ path 003B84 t t to exit = 70 8
| Entered at a bit test with the carry set: the bit counts as 1.
|@ path 003910 n t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1642 159
|@ path 003962 n t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1432 139

| Pairs of instructions charged together: a DBF that runs out with the byte load after it, a
| bit test that does not branch with the ORI.W or ADDQ.W after it.
|@ path 0038BC x to 0038C2 = 22 2
|@ path 0038D8 n to 0038E0 = 20 2
|@ path 0038E2 n to 0038E8 = 16 2
| From step 0 and two points inside it, every branch taken; and from step 0 with D3 = 0 and
| every bit 1 (a byte load on tiles 1, 5, 9 and 13).
|@ path 0038BC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1846 178
|@ path 0038C4 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1836 177
|@ path 0038CE t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1796 174
|@ path 0038BC x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n to exit = 2166 218
| The natives entered further in, every branch taken; a DBF runs out only where the entry
| itself set D3 to 3 (at +2, +4, +6), three and four steps later.
|@ path 0038D8 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1764 171
|@ path 0038E6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1744 169
|@ path 0038F2 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1722 166
|@ path 0038FC t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1682 163
|@ path 003906 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1650 160
|@ path 00390E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1640 159
|@ path 003912 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1634 158
|@ path 003918 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1618 156
|@ path 00391C t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t t t t x t t t t t to exit = 1668 163
|@ path 003922 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1596 154
|@ path 003928 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1576 153
|@ path 003932 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1540 150
|@ path 003934 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1536 149
|@ path 00393A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1538 148
|@ path 00393E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1522 147
|@ path 003944 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1512 146
|@ path 003948 t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t t t t x t t to exit = 1554 152
|@ path 00394C t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t t t t x t t to exit = 1546 151
|@ path 003956 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1462 142
|@ path 003964 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1432 138
|@ path 00396A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1412 137
|@ path 003970 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1402 136
|@ path 0039AA t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1266 122
|@ path 0039B2 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1234 120
|@ path 0039E0 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1120 109
|@ path 003A42 t t t t t t t t t t t t t t t t t t t t t t t to exit = 868 85
|@ path 003AB4 t t t t t t t t t t t t t t t to exit = 600 58
|@ path 003B64 t t t t to exit = 158 16
|@ path 003B68 t t t to exit = 152 15
|@ path 003B6C t t t to exit = 144 14

| tile_list_writer_6: writes the tile lists of one sprite record drawn mirrored left to right,
| from its last sprite back to its first. The set-up moves D5 to the last column's tile list
| (64 words a column), clears D3 so that the first tile loads a bit-pair byte, and points A3 at
| the first step of every column: 34 bytes a step back from the sixteenth, so that a column of
| n + 1 tiles runs the last n + 1 steps. Each step writes the next tile word from A0, then the
| attribute word: the template in D0 with bits 7-1 cleared, bit 4 (tile number bit 16) from
| the first bit of the tile's pair, + 2 (vertical flip) from the second. D3 counts the pairs
| left in the byte in D1 and a new byte comes from A2 every fourth tile, across columns. The
| column end steps D5 back into the sprite before, has sprite_writer_tail fill the rest of the
| tile list and loops on D7 to the column head.

        .section .at_0047B6,"ax"
at_0047B6:
        moveq   #0,%d7
|@ words 0047B6 7E00
|@ cycles 0047B6 4
at_0047B8:
        move.b  18(%a4),%d7                     | columns after the first
|@ words 0047B8 1E2C 0012
|@ cycles 0047B8 12
at_0047BC:
        beq.w   at_0047C6                       | one column: it is also the last
|@ words 0047BC 6700 0008
|@ cycles 0047BC 10 t
|@ cycles 0047BC 12 n
at_0047C0:
        move.w  %d7,%d3
|@ words 0047C0 3607
|@ cycles 0047C0 4
|@ chosen 0047C0 4 : MOVE.W and LSL.W for D3 := D7 << 6, as in writer 2's set-up; MOVE.L and ASL.W are as long and as fast
at_0047C2:
        lsl.w   #6,%d3                          | 64 words a column
|@ words 0047C2 ED4B
|@ cycles 0047C2 18
at_0047C4:
        add.w   %d3,%d5                         | the last column's tile list
|@ words 0047C4 DA43
|@ cycles 0047C4 4
at_0047C6:
        move.w  16(%a4),%d6                     | n: tiles per column - 1
|@ words 0047C6 3C2C 0010
|@ cycles 0047C6 12
at_0047CA:
        mulu.w  #0x22,%d6                       | 34 bytes a step
|@ words 0047CA CCFC 0022
|@ cycles 0047CA 42                             | the flat multiply of the runtime
at_0047CE:
        lea     (0x49de-0x47d0,%pc),%a3         | the sixteenth step
|@ words 0047CE 47FA 020E
|@ cycles 0047CE 8
|@ chosen 0047CE 4 : A3 := $49DE as a PC-relative LEA like the sister writers' set-ups; LEA $49DE.W,A3 and MOVEA.W #$49DE,A3 are as long and as fast
at_0047D2:
        suba.l  %d6,%a3                         | back n steps
|@ words 0047D2 97C6
|@ cycles 0047D2 6
at_0047D4:
        moveq   #0,%d3                          | the first step loads a bit-pair byte
|@ words 0047D4 7600
|@ cycles 0047D4 4
| The column head, also reached from the column loop for each further column.
at_0047D6:
        andi.w  #0xffc0,%d5                     | the start of the column's tile list
|@ words 0047D6 0245 FFC0
|@ cycles 0047D6 8
at_0047DA:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 0047DA 3D45 FFFE
|@ cycles 0047DA 12
at_0047DE:
        jmp     (%a3)                           | into the steps
|@ words 0047DE 4ED3
|@ cycles 0047DE 8

| step 1
at_0047E0:
        dbf     %d3,at_0047E8                   | pairs left in D1?
|@ words 0047E0 51CB 0006
|@ cycles 0047E0 10 t
|@ cycles 0047E0 14 x
|@ inside 0047E2 0047E0
|@ decode 0047E2 "ORI.B #$1A,D6"
|@ cycles 0047E2 8
at_0047E4:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0047E4 121A
|@ cycles 0047E4 8
at_0047E6:
        moveq   #3,%d3
|@ words 0047E6 7603
|@ cycles 0047E6 4
at_0047E8:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0047E8 3C98
|@ cycles 0047E8 12
at_0047EA:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0047EA 0240 FF01
|@ cycles 0047EA 8
at_0047EE:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0047EE D201
|@ cycles 0047EE 4
at_0047F0:
        bcc.w   at_0047F8
|@ words 0047F0 6400 0006
|@ cycles 0047F0 10 t
|@ cycles 0047F0 12 n
|@ inside 0047F2 0047F0
|@ decode 0047F2 "ORI.B #$40,D6"
|@ cycles 0047F2 8
|@ inside 0047F6 0047F4
|@ decode 0047F6 "ORI.B #$01,(A0)"
|@ cycles 0047F6 16
at_0047F4:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0047F4 0040 0010
|@ cycles 0047F4 8
at_0047F8:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0047F8 D201
|@ cycles 0047F8 4
at_0047FA:
        bcc.w   at_004800
|@ words 0047FA 6400 0004
|@ cycles 0047FA 10 t
|@ cycles 0047FA 12 n
|@ inside 0047FC 0047FA
|@ decode 0047FC "ORI.B #$40,D4"
|@ cycles 0047FC 8
at_0047FE:
        addq.w  #2,%d0                          | vertical flip
|@ words 0047FE 5440
|@ cycles 0047FE 4
at_004800:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004800 3C80
|@ cycles 004800 8
| step 2
at_004802:
        dbf     %d3,at_00480A                   | pairs left in D1?
|@ words 004802 51CB 0006
|@ cycles 004802 10 t
|@ cycles 004802 14 x
|@ inside 004804 004802
|@ decode 004804 "ORI.B #$1A,D6"
|@ cycles 004804 8
at_004806:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 004806 121A
|@ cycles 004806 8
at_004808:
        moveq   #3,%d3
|@ words 004808 7603
|@ cycles 004808 4
at_00480A:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00480A 3C98
|@ cycles 00480A 12
at_00480C:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00480C 0240 FF01
|@ cycles 00480C 8
at_004810:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004810 D201
|@ cycles 004810 4
at_004812:
        bcc.w   at_00481A
|@ words 004812 6400 0006
|@ cycles 004812 10 t
|@ cycles 004812 12 n
|@ inside 004814 004812
|@ decode 004814 "ORI.B #$40,D6"
|@ cycles 004814 8
|@ inside 004818 004816
|@ decode 004818 "ORI.B #$01,(A0)"
|@ cycles 004818 16
at_004816:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004816 0040 0010
|@ cycles 004816 8
at_00481A:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00481A D201
|@ cycles 00481A 4
at_00481C:
        bcc.w   at_004822
|@ words 00481C 6400 0004
|@ cycles 00481C 10 t
|@ cycles 00481C 12 n
|@ inside 00481E 00481C
|@ decode 00481E "ORI.B #$40,D4"
|@ cycles 00481E 8
at_004820:
        addq.w  #2,%d0                          | vertical flip
|@ words 004820 5440
|@ cycles 004820 4
at_004822:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004822 3C80
|@ cycles 004822 8
| step 3
at_004824:
        dbf     %d3,at_00482C                   | pairs left in D1?
|@ words 004824 51CB 0006
|@ cycles 004824 10 t
|@ cycles 004824 14 x
|@ inside 004826 004824
|@ decode 004826 "ORI.B #$1A,D6"
|@ cycles 004826 8
at_004828:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 004828 121A
|@ cycles 004828 8
at_00482A:
        moveq   #3,%d3
|@ words 00482A 7603
|@ cycles 00482A 4
at_00482C:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00482C 3C98
|@ cycles 00482C 12
at_00482E:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00482E 0240 FF01
|@ cycles 00482E 8
at_004832:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004832 D201
|@ cycles 004832 4
at_004834:
        bcc.w   at_00483C
|@ words 004834 6400 0006
|@ cycles 004834 10 t
|@ cycles 004834 12 n
|@ inside 004836 004834
|@ decode 004836 "ORI.B #$40,D6"
|@ cycles 004836 8
|@ inside 00483A 004838
|@ decode 00483A "ORI.B #$01,(A0)"
|@ cycles 00483A 16
at_004838:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004838 0040 0010
|@ cycles 004838 8
at_00483C:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00483C D201
|@ cycles 00483C 4
at_00483E:
        bcc.w   at_004844
|@ words 00483E 6400 0004
|@ cycles 00483E 10 t
|@ cycles 00483E 12 n
|@ inside 004840 00483E
|@ decode 004840 "ORI.B #$40,D4"
|@ cycles 004840 8
at_004842:
        addq.w  #2,%d0                          | vertical flip
|@ words 004842 5440
|@ cycles 004842 4
at_004844:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004844 3C80
|@ cycles 004844 8
| step 4
at_004846:
        dbf     %d3,at_00484E                   | pairs left in D1?
|@ words 004846 51CB 0006
|@ cycles 004846 10 t
|@ cycles 004846 14 x
|@ inside 004848 004846
|@ decode 004848 "ORI.B #$1A,D6"
|@ cycles 004848 8
at_00484A:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00484A 121A
|@ cycles 00484A 8
at_00484C:
        moveq   #3,%d3
|@ words 00484C 7603
|@ cycles 00484C 4
at_00484E:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00484E 3C98
|@ cycles 00484E 12
at_004850:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004850 0240 FF01
|@ cycles 004850 8
at_004854:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004854 D201
|@ cycles 004854 4
at_004856:
        bcc.w   at_00485E
|@ words 004856 6400 0006
|@ cycles 004856 10 t
|@ cycles 004856 12 n
|@ inside 004858 004856
|@ decode 004858 "ORI.B #$40,D6"
|@ cycles 004858 8
|@ inside 00485C 00485A
|@ decode 00485C "ORI.B #$01,(A0)"
|@ cycles 00485C 16
at_00485A:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00485A 0040 0010
|@ cycles 00485A 8
at_00485E:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00485E D201
|@ cycles 00485E 4
at_004860:
        bcc.w   at_004866
|@ words 004860 6400 0004
|@ cycles 004860 10 t
|@ cycles 004860 12 n
|@ inside 004862 004860
|@ decode 004862 "ORI.B #$40,D4"
|@ cycles 004862 8
at_004864:
        addq.w  #2,%d0                          | vertical flip
|@ words 004864 5440
|@ cycles 004864 4
at_004866:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004866 3C80
|@ cycles 004866 8
| step 5
at_004868:
        dbf     %d3,at_004870                   | pairs left in D1?
|@ words 004868 51CB 0006
|@ cycles 004868 10 t
|@ cycles 004868 14 x
|@ inside 00486A 004868
|@ decode 00486A "ORI.B #$1A,D6"
|@ cycles 00486A 8
at_00486C:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00486C 121A
|@ cycles 00486C 8
at_00486E:
        moveq   #3,%d3
|@ words 00486E 7603
|@ cycles 00486E 4
at_004870:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 004870 3C98
|@ cycles 004870 12
at_004872:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004872 0240 FF01
|@ cycles 004872 8
at_004876:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004876 D201
|@ cycles 004876 4
at_004878:
        bcc.w   at_004880
|@ words 004878 6400 0006
|@ cycles 004878 10 t
|@ cycles 004878 12 n
|@ inside 00487A 004878
|@ decode 00487A "ORI.B #$40,D6"
|@ cycles 00487A 8
|@ inside 00487E 00487C
|@ decode 00487E "ORI.B #$01,(A0)"
|@ cycles 00487E 16
at_00487C:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00487C 0040 0010
|@ cycles 00487C 8
at_004880:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 004880 D201
|@ cycles 004880 4
at_004882:
        bcc.w   at_004888
|@ words 004882 6400 0004
|@ cycles 004882 10 t
|@ cycles 004882 12 n
|@ inside 004884 004882
|@ decode 004884 "ORI.B #$40,D4"
|@ cycles 004884 8
at_004886:
        addq.w  #2,%d0                          | vertical flip
|@ words 004886 5440
|@ cycles 004886 4
at_004888:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004888 3C80
|@ cycles 004888 8
| step 6
at_00488A:
        dbf     %d3,at_004892                   | pairs left in D1?
|@ words 00488A 51CB 0006
|@ cycles 00488A 10 t
|@ cycles 00488A 14 x
|@ inside 00488C 00488A
|@ decode 00488C "ORI.B #$1A,D6"
|@ cycles 00488C 8
at_00488E:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00488E 121A
|@ cycles 00488E 8
at_004890:
        moveq   #3,%d3
|@ words 004890 7603
|@ cycles 004890 4
at_004892:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 004892 3C98
|@ cycles 004892 12
at_004894:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004894 0240 FF01
|@ cycles 004894 8
at_004898:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004898 D201
|@ cycles 004898 4
at_00489A:
        bcc.w   at_0048A2
|@ words 00489A 6400 0006
|@ cycles 00489A 10 t
|@ cycles 00489A 12 n
|@ inside 00489C 00489A
|@ decode 00489C "ORI.B #$40,D6"
|@ cycles 00489C 8
|@ inside 0048A0 00489E
|@ decode 0048A0 "ORI.B #$01,(A0)"
|@ cycles 0048A0 16
at_00489E:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00489E 0040 0010
|@ cycles 00489E 8
at_0048A2:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0048A2 D201
|@ cycles 0048A2 4
at_0048A4:
        bcc.w   at_0048AA
|@ words 0048A4 6400 0004
|@ cycles 0048A4 10 t
|@ cycles 0048A4 12 n
|@ inside 0048A6 0048A4
|@ decode 0048A6 "ORI.B #$40,D4"
|@ cycles 0048A6 8
at_0048A8:
        addq.w  #2,%d0                          | vertical flip
|@ words 0048A8 5440
|@ cycles 0048A8 4
at_0048AA:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0048AA 3C80
|@ cycles 0048AA 8
| step 7
at_0048AC:
        dbf     %d3,at_0048B4                   | pairs left in D1?
|@ words 0048AC 51CB 0006
|@ cycles 0048AC 10 t
|@ cycles 0048AC 14 x
|@ inside 0048AE 0048AC
|@ decode 0048AE "ORI.B #$1A,D6"
|@ cycles 0048AE 8
at_0048B0:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0048B0 121A
|@ cycles 0048B0 8
at_0048B2:
        moveq   #3,%d3
|@ words 0048B2 7603
|@ cycles 0048B2 4
at_0048B4:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0048B4 3C98
|@ cycles 0048B4 12
at_0048B6:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0048B6 0240 FF01
|@ cycles 0048B6 8
at_0048BA:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0048BA D201
|@ cycles 0048BA 4
at_0048BC:
        bcc.w   at_0048C4
|@ words 0048BC 6400 0006
|@ cycles 0048BC 10 t
|@ cycles 0048BC 12 n
|@ inside 0048BE 0048BC
|@ decode 0048BE "ORI.B #$40,D6"
|@ cycles 0048BE 8
|@ inside 0048C2 0048C0
|@ decode 0048C2 "ORI.B #$01,(A0)"
|@ cycles 0048C2 16
at_0048C0:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0048C0 0040 0010
|@ cycles 0048C0 8
at_0048C4:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0048C4 D201
|@ cycles 0048C4 4
at_0048C6:
        bcc.w   at_0048CC
|@ words 0048C6 6400 0004
|@ cycles 0048C6 10 t
|@ cycles 0048C6 12 n
|@ inside 0048C8 0048C6
|@ decode 0048C8 "ORI.B #$40,D4"
|@ cycles 0048C8 8
at_0048CA:
        addq.w  #2,%d0                          | vertical flip
|@ words 0048CA 5440
|@ cycles 0048CA 4
at_0048CC:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0048CC 3C80
|@ cycles 0048CC 8
| step 8
at_0048CE:
        dbf     %d3,at_0048D6                   | pairs left in D1?
|@ words 0048CE 51CB 0006
|@ cycles 0048CE 10 t
|@ cycles 0048CE 14 x
|@ inside 0048D0 0048CE
|@ decode 0048D0 "ORI.B #$1A,D6"
|@ cycles 0048D0 8
at_0048D2:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0048D2 121A
|@ cycles 0048D2 8
at_0048D4:
        moveq   #3,%d3
|@ words 0048D4 7603
|@ cycles 0048D4 4
at_0048D6:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0048D6 3C98
|@ cycles 0048D6 12
at_0048D8:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0048D8 0240 FF01
|@ cycles 0048D8 8
at_0048DC:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0048DC D201
|@ cycles 0048DC 4
at_0048DE:
        bcc.w   at_0048E6
|@ words 0048DE 6400 0006
|@ cycles 0048DE 10 t
|@ cycles 0048DE 12 n
|@ inside 0048E0 0048DE
|@ decode 0048E0 "ORI.B #$40,D6"
|@ cycles 0048E0 8
|@ inside 0048E4 0048E2
|@ decode 0048E4 "ORI.B #$01,(A0)"
|@ cycles 0048E4 16
at_0048E2:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0048E2 0040 0010
|@ cycles 0048E2 8
at_0048E6:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0048E6 D201
|@ cycles 0048E6 4
at_0048E8:
        bcc.w   at_0048EE
|@ words 0048E8 6400 0004
|@ cycles 0048E8 10 t
|@ cycles 0048E8 12 n
|@ inside 0048EA 0048E8
|@ decode 0048EA "ORI.B #$40,D4"
|@ cycles 0048EA 8
at_0048EC:
        addq.w  #2,%d0                          | vertical flip
|@ words 0048EC 5440
|@ cycles 0048EC 4
at_0048EE:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0048EE 3C80
|@ cycles 0048EE 8
| step 9
at_0048F0:
        dbf     %d3,at_0048F8                   | pairs left in D1?
|@ words 0048F0 51CB 0006
|@ cycles 0048F0 10 t
|@ cycles 0048F0 14 x
|@ inside 0048F2 0048F0
|@ decode 0048F2 "ORI.B #$1A,D6"
|@ cycles 0048F2 8
at_0048F4:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0048F4 121A
|@ cycles 0048F4 8
at_0048F6:
        moveq   #3,%d3
|@ words 0048F6 7603
|@ cycles 0048F6 4
at_0048F8:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0048F8 3C98
|@ cycles 0048F8 12
at_0048FA:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0048FA 0240 FF01
|@ cycles 0048FA 8
at_0048FE:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0048FE D201
|@ cycles 0048FE 4
at_004900:
        bcc.w   at_004908
|@ words 004900 6400 0006
|@ cycles 004900 10 t
|@ cycles 004900 12 n
|@ inside 004902 004900
|@ decode 004902 "ORI.B #$40,D6"
|@ cycles 004902 8
|@ inside 004906 004904
|@ decode 004906 "ORI.B #$01,(A0)"
|@ cycles 004906 16
at_004904:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004904 0040 0010
|@ cycles 004904 8
at_004908:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 004908 D201
|@ cycles 004908 4
at_00490A:
        bcc.w   at_004910
|@ words 00490A 6400 0004
|@ cycles 00490A 10 t
|@ cycles 00490A 12 n
|@ inside 00490C 00490A
|@ decode 00490C "ORI.B #$40,D4"
|@ cycles 00490C 8
at_00490E:
        addq.w  #2,%d0                          | vertical flip
|@ words 00490E 5440
|@ cycles 00490E 4
at_004910:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004910 3C80
|@ cycles 004910 8
| step 10
at_004912:
        dbf     %d3,at_00491A                   | pairs left in D1?
|@ words 004912 51CB 0006
|@ cycles 004912 10 t
|@ cycles 004912 14 x
|@ inside 004914 004912
|@ decode 004914 "ORI.B #$1A,D6"
|@ cycles 004914 8
at_004916:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 004916 121A
|@ cycles 004916 8
at_004918:
        moveq   #3,%d3
|@ words 004918 7603
|@ cycles 004918 4
at_00491A:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00491A 3C98
|@ cycles 00491A 12
at_00491C:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00491C 0240 FF01
|@ cycles 00491C 8
at_004920:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004920 D201
|@ cycles 004920 4
at_004922:
        bcc.w   at_00492A
|@ words 004922 6400 0006
|@ cycles 004922 10 t
|@ cycles 004922 12 n
|@ inside 004924 004922
|@ decode 004924 "ORI.B #$40,D6"
|@ cycles 004924 8
|@ inside 004928 004926
|@ decode 004928 "ORI.B #$01,(A0)"
|@ cycles 004928 16
at_004926:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004926 0040 0010
|@ cycles 004926 8
at_00492A:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00492A D201
|@ cycles 00492A 4
at_00492C:
        bcc.w   at_004932
|@ words 00492C 6400 0004
|@ cycles 00492C 10 t
|@ cycles 00492C 12 n
|@ inside 00492E 00492C
|@ decode 00492E "ORI.B #$40,D4"
|@ cycles 00492E 8
at_004930:
        addq.w  #2,%d0                          | vertical flip
|@ words 004930 5440
|@ cycles 004930 4
at_004932:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004932 3C80
|@ cycles 004932 8
| step 11
at_004934:
        dbf     %d3,at_00493C                   | pairs left in D1?
|@ words 004934 51CB 0006
|@ cycles 004934 10 t
|@ cycles 004934 14 x
|@ inside 004936 004934
|@ decode 004936 "ORI.B #$1A,D6"
|@ cycles 004936 8
at_004938:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 004938 121A
|@ cycles 004938 8
at_00493A:
        moveq   #3,%d3
|@ words 00493A 7603
|@ cycles 00493A 4
at_00493C:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00493C 3C98
|@ cycles 00493C 12
at_00493E:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 00493E 0240 FF01
|@ cycles 00493E 8
at_004942:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004942 D201
|@ cycles 004942 4
at_004944:
        bcc.w   at_00494C
|@ words 004944 6400 0006
|@ cycles 004944 10 t
|@ cycles 004944 12 n
|@ inside 004946 004944
|@ decode 004946 "ORI.B #$40,D6"
|@ cycles 004946 8
|@ inside 00494A 004948
|@ decode 00494A "ORI.B #$01,(A0)"
|@ cycles 00494A 16
at_004948:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 004948 0040 0010
|@ cycles 004948 8
at_00494C:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00494C D201
|@ cycles 00494C 4
at_00494E:
        bcc.w   at_004954
|@ words 00494E 6400 0004
|@ cycles 00494E 10 t
|@ cycles 00494E 12 n
|@ inside 004950 00494E
|@ decode 004950 "ORI.B #$40,D4"
|@ cycles 004950 8
at_004952:
        addq.w  #2,%d0                          | vertical flip
|@ words 004952 5440
|@ cycles 004952 4
at_004954:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004954 3C80
|@ cycles 004954 8
| step 12
at_004956:
        dbf     %d3,at_00495E                   | pairs left in D1?
|@ words 004956 51CB 0006
|@ cycles 004956 10 t
|@ cycles 004956 14 x
|@ inside 004958 004956
|@ decode 004958 "ORI.B #$1A,D6"
|@ cycles 004958 8
at_00495A:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00495A 121A
|@ cycles 00495A 8
at_00495C:
        moveq   #3,%d3
|@ words 00495C 7603
|@ cycles 00495C 4
at_00495E:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 00495E 3C98
|@ cycles 00495E 12
at_004960:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004960 0240 FF01
|@ cycles 004960 8
at_004964:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004964 D201
|@ cycles 004964 4
at_004966:
        bcc.w   at_00496E
|@ words 004966 6400 0006
|@ cycles 004966 10 t
|@ cycles 004966 12 n
|@ inside 004968 004966
|@ decode 004968 "ORI.B #$40,D6"
|@ cycles 004968 8
|@ inside 00496C 00496A
|@ decode 00496C "ORI.B #$01,(A0)"
|@ cycles 00496C 16
at_00496A:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00496A 0040 0010
|@ cycles 00496A 8
at_00496E:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 00496E D201
|@ cycles 00496E 4
at_004970:
        bcc.w   at_004976
|@ words 004970 6400 0004
|@ cycles 004970 10 t
|@ cycles 004970 12 n
|@ inside 004972 004970
|@ decode 004972 "ORI.B #$40,D4"
|@ cycles 004972 8
at_004974:
        addq.w  #2,%d0                          | vertical flip
|@ words 004974 5440
|@ cycles 004974 4
at_004976:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004976 3C80
|@ cycles 004976 8
| step 13
at_004978:
        dbf     %d3,at_004980                   | pairs left in D1?
|@ words 004978 51CB 0006
|@ cycles 004978 10 t
|@ cycles 004978 14 x
|@ inside 00497A 004978
|@ decode 00497A "ORI.B #$1A,D6"
|@ cycles 00497A 8
at_00497C:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00497C 121A
|@ cycles 00497C 8
at_00497E:
        moveq   #3,%d3
|@ words 00497E 7603
|@ cycles 00497E 4
at_004980:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 004980 3C98
|@ cycles 004980 12
at_004982:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 004982 0240 FF01
|@ cycles 004982 8
at_004986:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004986 D201
|@ cycles 004986 4
at_004988:
        bcc.w   at_004990
|@ words 004988 6400 0006
|@ cycles 004988 10 t
|@ cycles 004988 12 n
|@ inside 00498A 004988
|@ decode 00498A "ORI.B #$40,D6"
|@ cycles 00498A 8
|@ inside 00498E 00498C
|@ decode 00498E "ORI.B #$01,(A0)"
|@ cycles 00498E 16
at_00498C:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 00498C 0040 0010
|@ cycles 00498C 8
at_004990:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 004990 D201
|@ cycles 004990 4
at_004992:
        bcc.w   at_004998
|@ words 004992 6400 0004
|@ cycles 004992 10 t
|@ cycles 004992 12 n
|@ inside 004994 004992
|@ decode 004994 "ORI.B #$40,D4"
|@ cycles 004994 8
at_004996:
        addq.w  #2,%d0                          | vertical flip
|@ words 004996 5440
|@ cycles 004996 4
at_004998:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004998 3C80
|@ cycles 004998 8
| step 14
at_00499A:
        dbf     %d3,at_0049A2                   | pairs left in D1?
|@ words 00499A 51CB 0006
|@ cycles 00499A 10 t
|@ cycles 00499A 14 x
|@ inside 00499C 00499A
|@ decode 00499C "ORI.B #$1A,D6"
|@ cycles 00499C 8
at_00499E:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00499E 121A
|@ cycles 00499E 8
at_0049A0:
        moveq   #3,%d3
|@ words 0049A0 7603
|@ cycles 0049A0 4
at_0049A2:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0049A2 3C98
|@ cycles 0049A2 12
at_0049A4:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0049A4 0240 FF01
|@ cycles 0049A4 8
at_0049A8:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0049A8 D201
|@ cycles 0049A8 4
at_0049AA:
        bcc.w   at_0049B2
|@ words 0049AA 6400 0006
|@ cycles 0049AA 10 t
|@ cycles 0049AA 12 n
|@ inside 0049AC 0049AA
|@ decode 0049AC "ORI.B #$40,D6"
|@ cycles 0049AC 8
|@ inside 0049B0 0049AE
|@ decode 0049B0 "ORI.B #$01,(A0)"
|@ cycles 0049B0 16
at_0049AE:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0049AE 0040 0010
|@ cycles 0049AE 8
at_0049B2:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0049B2 D201
|@ cycles 0049B2 4
at_0049B4:
        bcc.w   at_0049BA
|@ words 0049B4 6400 0004
|@ cycles 0049B4 10 t
|@ cycles 0049B4 12 n
|@ inside 0049B6 0049B4
|@ decode 0049B6 "ORI.B #$40,D4"
|@ cycles 0049B6 8
at_0049B8:
        addq.w  #2,%d0                          | vertical flip
|@ words 0049B8 5440
|@ cycles 0049B8 4
at_0049BA:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0049BA 3C80
|@ cycles 0049BA 8
| step 15
at_0049BC:
        dbf     %d3,at_0049C4                   | pairs left in D1?
|@ words 0049BC 51CB 0006
|@ cycles 0049BC 10 t
|@ cycles 0049BC 14 x
|@ inside 0049BE 0049BC
|@ decode 0049BE "ORI.B #$1A,D6"
|@ cycles 0049BE 8
at_0049C0:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0049C0 121A
|@ cycles 0049C0 8
at_0049C2:
        moveq   #3,%d3
|@ words 0049C2 7603
|@ cycles 0049C2 4
at_0049C4:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0049C4 3C98
|@ cycles 0049C4 12
at_0049C6:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0049C6 0240 FF01
|@ cycles 0049C6 8
at_0049CA:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0049CA D201
|@ cycles 0049CA 4
at_0049CC:
        bcc.w   at_0049D4
|@ words 0049CC 6400 0006
|@ cycles 0049CC 10 t
|@ cycles 0049CC 12 n
|@ inside 0049CE 0049CC
|@ decode 0049CE "ORI.B #$40,D6"
|@ cycles 0049CE 8
|@ inside 0049D2 0049D0
|@ decode 0049D2 "ORI.B #$01,(A0)"
|@ cycles 0049D2 16
at_0049D0:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0049D0 0040 0010
|@ cycles 0049D0 8
at_0049D4:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0049D4 D201
|@ cycles 0049D4 4
at_0049D6:
        bcc.w   at_0049DC
|@ words 0049D6 6400 0004
|@ cycles 0049D6 10 t
|@ cycles 0049D6 12 n
|@ inside 0049D8 0049D6
|@ decode 0049D8 "ORI.B #$40,D4"
|@ cycles 0049D8 8
at_0049DA:
        addq.w  #2,%d0                          | vertical flip
|@ words 0049DA 5440
|@ cycles 0049DA 4
at_0049DC:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0049DC 3C80
|@ cycles 0049DC 8
| step 16, the jump's target for a column of one tile
at_0049DE:
        dbf     %d3,at_0049E6                   | pairs left in D1?
|@ words 0049DE 51CB 0006
|@ cycles 0049DE 10 t
|@ cycles 0049DE 14 x
|@ inside 0049E0 0049DE
|@ decode 0049E0 "ORI.B #$1A,D6"
|@ cycles 0049E0 8
at_0049E2:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 0049E2 121A
|@ cycles 0049E2 8
at_0049E4:
        moveq   #3,%d3
|@ words 0049E4 7603
|@ cycles 0049E4 4
at_0049E6:
        move.w  (%a0)+,(%a6)                    | tile word to VRAM_DATA
|@ words 0049E6 3C98
|@ cycles 0049E6 12
at_0049E8:
        andi.w  #0xff01,%d0                     | palette and horizontal flip stay
|@ words 0049E8 0240 FF01
|@ cycles 0049E8 8
at_0049EC:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 0049EC D201
|@ cycles 0049EC 4
at_0049EE:
        bcc.w   at_0049F6
|@ words 0049EE 6400 0006
|@ cycles 0049EE 10 t
|@ cycles 0049EE 12 n
|@ inside 0049F0 0049EE
|@ decode 0049F0 "ORI.B #$40,D6"
|@ cycles 0049F0 8
|@ inside 0049F4 0049F2
|@ decode 0049F4 "ORI.B #$01,(A0)"
|@ cycles 0049F4 16
at_0049F2:
        ori.w   #0x0010,%d0                     | tile number bit 16
|@ words 0049F2 0040 0010
|@ cycles 0049F2 8
at_0049F6:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 0049F6 D201
|@ cycles 0049F6 4
at_0049F8:
        bcc.w   at_0049FE
|@ words 0049F8 6400 0004
|@ cycles 0049F8 10 t
|@ cycles 0049F8 12 n
|@ inside 0049FA 0049F8
|@ decode 0049FA "ORI.B #$40,D4"
|@ cycles 0049FA 8
at_0049FC:
        addq.w  #2,%d0                          | vertical flip
|@ words 0049FC 5440
|@ cycles 0049FC 4
at_0049FE:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 0049FE 3C80
|@ cycles 0049FE 8
| The column end: D5 into the tile list of the sprite before.
at_004A00:
        subq.w  #1,%d5
|@ words 004A00 5345
|@ cycles 004A00 4
at_004A02:
        jsr     0x4f70.w                        | sprite_writer_tail fills the rest of the list
|@ words 004A02 4EB8 4F70
|@ cycles 004A02 18
at_004A06:
        dbf     %d7,at_0047D6                   | columns left: the column head
|@ words 004A06 51CF FDCE
|@ decode 004A06 "DBF D7,$0047D6"
|@ cycles 004A06 10 t
|@ cycles 004A06 14 x
at_004A0A:
        rts
|@ words 004A0A 4E75
|@ cycles 004A0A 16


| The set-up: one column (BEQ.W taken) and more, and the stretch from the read of n.
|@ path 0047B6 to 0047BC = 16 2
|@ path 0047BC t to 0047C6 = 10 1
|@ path 0047BC n to 0047C6 = 38 4
|@ path 0047C6 to 0047CA = 12 1
|@ path 0047CA to 0047DE = 80 6
|@ path 0047DE to exit = 8 1
|@ path 0047B6 t to exit = 126 11
|@ path 0047B6 n to exit = 154 14
|@ path 0047C6 to exit = 100 8
| The column head.
|@ path 0047D6 to 0047DE = 20 2
|@ path 0047D6 to exit = 28 3

| One step, by its pair: 66 / 8 with both bits 0, a byte load +16 / +2, the first bit +10 / +1,
| the second +6 / +1.
|@ path 0047E0 t t t to 004802 = 66 8
|@ path 0047E0 x t t to 004802 = 82 10
|@ path 0047E0 t n t to 004802 = 76 9
|@ path 0047E0 t t n to 004802 = 72 9
|@ path 0047E0 x n n to 004802 = 98 12
|@ path 0049DE t t t to 004A00 = 66 8
|@ path 0049DE x n n to 004A00 = 98 12
| The words inside the step's branches, as the processor decodes them from there.
|@ path 004804 to 004808 = 8 1
|@ path 004814 t to 004822 = 34 3
|@ path 00481E to 004822 = 8 1

| The column end and the column loop.
|@ path 004A00 to exit = 22 2
|@ path 004A06 t to 0047D6 = 10 1
|@ path 004A06 t to exit = 38 4
|@ path 004A06 x to exit = 30 2

| The entries inside the first steps: up to the next step, then to the call of the tail with
| every later bit 0 and no byte loaded.
|@ path 0047EA t t to 004802 = 44 6
|@ path 0047EA n t to 004802 = 54 7
|@ path 0047EA t n to 004802 = 50 7
|@ path 004800 to 004802 = 8 1
|@ path 004820 to 004824 = 12 2
|@ path 004828 t t to 004846 = 68 9
|@ path 004828 n n to 004846 = 84 11
|@ path 00482E t t to 004846 = 44 6
|@ path 004844 to 004846 = 8 1
|@ path 0047EA t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1056 128
|@ path 004800 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1020 123
|@ path 004802 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1012 122
|@ path 004820 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 958 116
|@ path 004828 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 948 115
|@ path 00482E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 924 112
|@ path 004844 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 888 107
|@ path 004846 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 880 106

| The entries from step 5 on: the part of the entry step, for each bit that the entry step reads.
|@ path 00487A t to 00488A = 42 4
|@ path 004882 t to 00488A = 18 2
|@ path 004882 n to 00488A = 24 3
|@ path 00488C t t to 0048AC = 68 9
|@ path 00488C n t to 0048AC = 78 10
|@ path 00488C t n to 0048AC = 74 10
|@ path 0048E0 t to 0048F0 = 42 4
|@ path 004900 t t to 004912 = 32 4
|@ path 004900 n t to 004912 = 42 5
|@ path 004900 t n to 004912 = 38 5
|@ path 004900 n n to 004912 = 48 6
|@ path 004902 t to 004912 = 42 4
|@ path 004904 t to 004912 = 30 4
|@ path 004904 n to 004912 = 36 5
|@ path 004920 t t to 004934 = 36 5
|@ path 004920 n t to 004934 = 46 6
|@ path 004920 t n to 004934 = 42 6
|@ path 004930 to 004934 = 12 2
|@ path 004968 t to 004978 = 42 4
|@ path 0049A8 t t to 0049BC = 36 5
|@ path 0049EE n t to exit = 64 7
|@ path 0049EE t n to exit = 60 7
|@ path 0049EE n n to exit = 70 8
|@ path 0049FA to exit = 38 4
| Each from its entry to the call of the tail, every later bit 0 and no byte loaded; the entry
| inside step 6's DBF resets D3 to 3, so that the steps 10 and 14 load a byte.
|@ path 00488C t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t to exit = 782 95
|@ path 004868 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 814 98
|@ path 00487A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 790 94
|@ path 004882 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 766 92
|@ path 004882 n t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 772 93
|@ path 00488C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 750 91
|@ path 0048E0 t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 592 70
|@ path 004900 t t t t t t t t t t t t t t t t t t t t t t t to exit = 516 62
|@ path 004902 t t t t t t t t t t t t t t t t t t t t t t to exit = 526 62
|@ path 004904 t t t t t t t t t t t t t t t t t t t t t t to exit = 514 62
|@ path 004920 t t t t t t t t t t t t t t t t t t t t to exit = 454 55
|@ path 004930 t t t t t t t t t t t t t t t t t t to exit = 430 52
|@ path 004968 t t t t t t t t t t t t t to exit = 328 38
|@ path 0049A8 t t t t t t t t to exit = 190 23
|@ path 0049EE t t to exit = 54 6

| The copies entered in the set-up, inside the DBFs and the second BCC.W of the steps, and at the
| call of the tail. Inside a DBF: ORI.B #$1A,D6, D3 := 3 and the tile word together.
|@ path 004804 to 00480C = 24 3
|@ path 0049BE to 0049C6 = 24 3
|@ path 004804 t t to 004824 = 68 9
|@ path 004840 to 004846 = 16 2
|@ path 004876 t t to 00488A = 36 5
|@ path 0048AA to 0048AC = 8 1
|@ path 004982 t t to 00499A = 44 6
|@ path 004A02 to exit = 18 1
|@ path 004804 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1014 123
|@ path 004840 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 896 108
|@ path 004876 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 784 95
|@ path 0048AA t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 690 83
|@ path 004982 t t t t t t t t t t t to exit = 264 32
|@ path 0049BC t t t t t t to exit = 154 18
|@ path 0049BE t t t t t to exit = 156 19
|@ path 0049DE t t t to exit = 88 10

| sprite_column_writer_14: the tiles of one object into the sprite tile maps of video RAM, one
| hardware sprite per column, with 16-bit tile words; the mirrored partner of writer 13, so the
| columns go from the last sprite of the run back to the first (D0 is subtracted per column).
| The prologue at $006822 sets A3 to the step that starts every column and runs into the loop
| head at $00682E, which masks D5 down to the sprite's first map word and jumps through A3 into
| sixteen unrolled 42-byte tile steps: a column of n tiles starts at step 17 - n. Each step
| writes the tile word from (A0)+, then the attribute word: D2 with bits 1-7 cleared, bit 4 (tile
| number bit 16) from the first bit of the tile's flag pair, bit 1 (vertical flip) from the
| second. D3 counts the four pairs of a flag byte from (A2)+; D1, D3 and both streams run on from
| one column to the next. The column end has the common tail fill the rest of the sprite's map
| unless byte 13 of the object is $FF, counts the sprite and steps D5 back by one sprite.
| Entries inside a step's extension words decode as ORI.Bs and rejoin the step; asserted beside
| them.

        .section .at_00682E,"ax"
at_00682E:
        andi.l  #0xffc00000,%d5                 | loop head: the sprite's first map word
|@ words 00682E 0285 FFC0 0000
|@ cycles 00682E 14
at_006834:
        jmp     (%a3)                           | into the step that starts every column
|@ words 006834 4ED3
|@ cycles 006834 8

| tile step 1: a column of 16 tiles starts here
at_006836:
        dbf     %d3,at_00683E                   | flag pairs left in D1?
|@ words 006836 51CB 0006
|@ cycles 006836 10 t
|@ cycles 006836 14 x
at_00683A:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 00683A 121A
|@ cycles 00683A 8
at_00683C:
        moveq   #3,%d3
|@ words 00683C 7603
|@ cycles 00683C 4
at_00683E:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 00683E 3A18
|@ cycles 00683E 8
at_006840:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006840 2C85
|@ cycles 006840 12
at_006842:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006842 DA84
|@ cycles 006842 6
at_006844:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006844 0242 FF01
|@ cycles 006844 8
at_006848:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006848 D201
|@ cycles 006848 4
at_00684A:
        bcc.w   at_006852
|@ words 00684A 6400 0006
|@ cycles 00684A 10 t
|@ cycles 00684A 12 n
at_00684E:
        ori.w   #0x0010,%d2
|@ words 00684E 0042 0010
|@ cycles 00684E 8
at_006852:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006852 D201
|@ cycles 006852 4
at_006854:
        bcc.w   at_00685A
|@ words 006854 6400 0004
|@ cycles 006854 10 t
|@ cycles 006854 12 n
at_006858:
        addq.w  #2,%d2
|@ words 006858 5442
|@ cycles 006858 4
at_00685A:
        move.w  %d2,%d5                         | the attribute word
|@ words 00685A 3A02
|@ cycles 00685A 4
at_00685C:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 00685C 2C85
|@ cycles 00685C 12
at_00685E:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00685E DA84
|@ cycles 00685E 6
| tile step 2: a column of 15 tiles starts here
at_006860:
        dbf     %d3,at_006868                   | flag pairs left in D1?
|@ words 006860 51CB 0006
|@ cycles 006860 10 t
|@ cycles 006860 14 x
at_006864:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006864 121A
|@ cycles 006864 8
at_006866:
        moveq   #3,%d3
|@ words 006866 7603
|@ cycles 006866 4
at_006868:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006868 3A18
|@ cycles 006868 8
at_00686A:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 00686A 2C85
|@ cycles 00686A 12
at_00686C:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00686C DA84
|@ cycles 00686C 6
at_00686E:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 00686E 0242 FF01
|@ cycles 00686E 8
at_006872:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006872 D201
|@ cycles 006872 4
at_006874:
        bcc.w   at_00687C
|@ words 006874 6400 0006
|@ cycles 006874 10 t
|@ cycles 006874 12 n
|@ inside 006876 006874
|@ decode 006876 "ORI.B #$42,D6" 8
|@ inside 00687A 006878
|@ decode 00687A "ORI.B #$01,(A0)" 16
at_006878:
        ori.w   #0x0010,%d2
|@ words 006878 0042 0010
|@ cycles 006878 8
at_00687C:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 00687C D201
|@ cycles 00687C 4
at_00687E:
        bcc.w   at_006884
|@ words 00687E 6400 0004
|@ cycles 00687E 10 t
|@ cycles 00687E 12 n
at_006882:
        addq.w  #2,%d2
|@ words 006882 5442
|@ cycles 006882 4
at_006884:
        move.w  %d2,%d5                         | the attribute word
|@ words 006884 3A02
|@ cycles 006884 4
at_006886:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006886 2C85
|@ cycles 006886 12
at_006888:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006888 DA84
|@ cycles 006888 6
| tile step 3: a column of 14 tiles starts here
at_00688A:
        dbf     %d3,at_006892                   | flag pairs left in D1?
|@ words 00688A 51CB 0006
|@ cycles 00688A 10 t
|@ cycles 00688A 14 x
at_00688E:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 00688E 121A
|@ cycles 00688E 8
at_006890:
        moveq   #3,%d3
|@ words 006890 7603
|@ cycles 006890 4
at_006892:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006892 3A18
|@ cycles 006892 8
at_006894:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006894 2C85
|@ cycles 006894 12
at_006896:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006896 DA84
|@ cycles 006896 6
at_006898:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006898 0242 FF01
|@ cycles 006898 8
at_00689C:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 00689C D201
|@ cycles 00689C 4
at_00689E:
        bcc.w   at_0068A6
|@ words 00689E 6400 0006
|@ cycles 00689E 10 t
|@ cycles 00689E 12 n
at_0068A2:
        ori.w   #0x0010,%d2
|@ words 0068A2 0042 0010
|@ cycles 0068A2 8
at_0068A6:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 0068A6 D201
|@ cycles 0068A6 4
at_0068A8:
        bcc.w   at_0068AE
|@ words 0068A8 6400 0004
|@ cycles 0068A8 10 t
|@ cycles 0068A8 12 n
at_0068AC:
        addq.w  #2,%d2
|@ words 0068AC 5442
|@ cycles 0068AC 4
at_0068AE:
        move.w  %d2,%d5                         | the attribute word
|@ words 0068AE 3A02
|@ cycles 0068AE 4
at_0068B0:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 0068B0 2C85
|@ cycles 0068B0 12
at_0068B2:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0068B2 DA84
|@ cycles 0068B2 6
| tile step 4: a column of 13 tiles starts here
at_0068B4:
        dbf     %d3,at_0068BC                   | flag pairs left in D1?
|@ words 0068B4 51CB 0006
|@ cycles 0068B4 10 t
|@ cycles 0068B4 14 x
at_0068B8:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 0068B8 121A
|@ cycles 0068B8 8
at_0068BA:
        moveq   #3,%d3
|@ words 0068BA 7603
|@ cycles 0068BA 4
at_0068BC:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 0068BC 3A18
|@ cycles 0068BC 8
at_0068BE:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 0068BE 2C85
|@ cycles 0068BE 12
at_0068C0:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0068C0 DA84
|@ cycles 0068C0 6
at_0068C2:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 0068C2 0242 FF01
|@ cycles 0068C2 8
at_0068C6:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 0068C6 D201
|@ cycles 0068C6 4
at_0068C8:
        bcc.w   at_0068D0
|@ words 0068C8 6400 0006
|@ cycles 0068C8 10 t
|@ cycles 0068C8 12 n
at_0068CC:
        ori.w   #0x0010,%d2
|@ words 0068CC 0042 0010
|@ cycles 0068CC 8
at_0068D0:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 0068D0 D201
|@ cycles 0068D0 4
at_0068D2:
        bcc.w   at_0068D8
|@ words 0068D2 6400 0004
|@ cycles 0068D2 10 t
|@ cycles 0068D2 12 n
at_0068D6:
        addq.w  #2,%d2
|@ words 0068D6 5442
|@ cycles 0068D6 4
at_0068D8:
        move.w  %d2,%d5                         | the attribute word
|@ words 0068D8 3A02
|@ cycles 0068D8 4
at_0068DA:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 0068DA 2C85
|@ cycles 0068DA 12
at_0068DC:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0068DC DA84
|@ cycles 0068DC 6
| tile step 5: a column of 12 tiles starts here
at_0068DE:
        dbf     %d3,at_0068E6                   | flag pairs left in D1?
|@ words 0068DE 51CB 0006
|@ cycles 0068DE 10 t
|@ cycles 0068DE 14 x
at_0068E2:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 0068E2 121A
|@ cycles 0068E2 8
at_0068E4:
        moveq   #3,%d3
|@ words 0068E4 7603
|@ cycles 0068E4 4
at_0068E6:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 0068E6 3A18
|@ cycles 0068E6 8
at_0068E8:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 0068E8 2C85
|@ cycles 0068E8 12
at_0068EA:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0068EA DA84
|@ cycles 0068EA 6
at_0068EC:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 0068EC 0242 FF01
|@ cycles 0068EC 8
at_0068F0:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 0068F0 D201
|@ cycles 0068F0 4
at_0068F2:
        bcc.w   at_0068FA
|@ words 0068F2 6400 0006
|@ cycles 0068F2 10 t
|@ cycles 0068F2 12 n
at_0068F6:
        ori.w   #0x0010,%d2
|@ words 0068F6 0042 0010
|@ cycles 0068F6 8
at_0068FA:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 0068FA D201
|@ cycles 0068FA 4
at_0068FC:
        bcc.w   at_006902
|@ words 0068FC 6400 0004
|@ cycles 0068FC 10 t
|@ cycles 0068FC 12 n
at_006900:
        addq.w  #2,%d2
|@ words 006900 5442
|@ cycles 006900 4
at_006902:
        move.w  %d2,%d5                         | the attribute word
|@ words 006902 3A02
|@ cycles 006902 4
at_006904:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006904 2C85
|@ cycles 006904 12
at_006906:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006906 DA84
|@ cycles 006906 6
| tile step 6: a column of 11 tiles starts here
at_006908:
        dbf     %d3,at_006910                   | flag pairs left in D1?
|@ words 006908 51CB 0006
|@ cycles 006908 10 t
|@ cycles 006908 14 x
at_00690C:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 00690C 121A
|@ cycles 00690C 8
at_00690E:
        moveq   #3,%d3
|@ words 00690E 7603
|@ cycles 00690E 4
at_006910:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006910 3A18
|@ cycles 006910 8
at_006912:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006912 2C85
|@ cycles 006912 12
at_006914:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006914 DA84
|@ cycles 006914 6
at_006916:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006916 0242 FF01
|@ cycles 006916 8
at_00691A:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 00691A D201
|@ cycles 00691A 4
at_00691C:
        bcc.w   at_006924
|@ words 00691C 6400 0006
|@ cycles 00691C 10 t
|@ cycles 00691C 12 n
at_006920:
        ori.w   #0x0010,%d2
|@ words 006920 0042 0010
|@ cycles 006920 8
at_006924:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006924 D201
|@ cycles 006924 4
at_006926:
        bcc.w   at_00692C
|@ words 006926 6400 0004
|@ cycles 006926 10 t
|@ cycles 006926 12 n
at_00692A:
        addq.w  #2,%d2
|@ words 00692A 5442
|@ cycles 00692A 4
at_00692C:
        move.w  %d2,%d5                         | the attribute word
|@ words 00692C 3A02
|@ cycles 00692C 4
at_00692E:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 00692E 2C85
|@ cycles 00692E 12
at_006930:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006930 DA84
|@ cycles 006930 6
| tile step 7: a column of 10 tiles starts here
at_006932:
        dbf     %d3,at_00693A                   | flag pairs left in D1?
|@ words 006932 51CB 0006
|@ cycles 006932 10 t
|@ cycles 006932 14 x
at_006936:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006936 121A
|@ cycles 006936 8
at_006938:
        moveq   #3,%d3
|@ words 006938 7603
|@ cycles 006938 4
at_00693A:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 00693A 3A18
|@ cycles 00693A 8
at_00693C:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 00693C 2C85
|@ cycles 00693C 12
at_00693E:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00693E DA84
|@ cycles 00693E 6
at_006940:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006940 0242 FF01
|@ cycles 006940 8
at_006944:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006944 D201
|@ cycles 006944 4
at_006946:
        bcc.w   at_00694E
|@ words 006946 6400 0006
|@ cycles 006946 10 t
|@ cycles 006946 12 n
at_00694A:
        ori.w   #0x0010,%d2
|@ words 00694A 0042 0010
|@ cycles 00694A 8
at_00694E:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 00694E D201
|@ cycles 00694E 4
at_006950:
        bcc.w   at_006956
|@ words 006950 6400 0004
|@ cycles 006950 10 t
|@ cycles 006950 12 n
at_006954:
        addq.w  #2,%d2
|@ words 006954 5442
|@ cycles 006954 4
at_006956:
        move.w  %d2,%d5                         | the attribute word
|@ words 006956 3A02
|@ cycles 006956 4
at_006958:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006958 2C85
|@ cycles 006958 12
at_00695A:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00695A DA84
|@ cycles 00695A 6
| tile step 8: a column of 9 tiles starts here
at_00695C:
        dbf     %d3,at_006964                   | flag pairs left in D1?
|@ words 00695C 51CB 0006
|@ cycles 00695C 10 t
|@ cycles 00695C 14 x
at_006960:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006960 121A
|@ cycles 006960 8
at_006962:
        moveq   #3,%d3
|@ words 006962 7603
|@ cycles 006962 4
at_006964:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006964 3A18
|@ cycles 006964 8
at_006966:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006966 2C85
|@ cycles 006966 12
at_006968:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006968 DA84
|@ cycles 006968 6
at_00696A:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 00696A 0242 FF01
|@ cycles 00696A 8
at_00696E:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 00696E D201
|@ cycles 00696E 4
at_006970:
        bcc.w   at_006978
|@ words 006970 6400 0006
|@ cycles 006970 10 t
|@ cycles 006970 12 n
at_006974:
        ori.w   #0x0010,%d2
|@ words 006974 0042 0010
|@ cycles 006974 8
at_006978:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006978 D201
|@ cycles 006978 4
at_00697A:
        bcc.w   at_006980
|@ words 00697A 6400 0004
|@ cycles 00697A 10 t
|@ cycles 00697A 12 n
at_00697E:
        addq.w  #2,%d2
|@ words 00697E 5442
|@ cycles 00697E 4
at_006980:
        move.w  %d2,%d5                         | the attribute word
|@ words 006980 3A02
|@ cycles 006980 4
at_006982:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006982 2C85
|@ cycles 006982 12
at_006984:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006984 DA84
|@ cycles 006984 6
| tile step 9: a column of 8 tiles starts here
at_006986:
        dbf     %d3,at_00698E                   | flag pairs left in D1?
|@ words 006986 51CB 0006
|@ cycles 006986 10 t
|@ cycles 006986 14 x
at_00698A:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 00698A 121A
|@ cycles 00698A 8
at_00698C:
        moveq   #3,%d3
|@ words 00698C 7603
|@ cycles 00698C 4
at_00698E:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 00698E 3A18
|@ cycles 00698E 8
at_006990:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006990 2C85
|@ cycles 006990 12
at_006992:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006992 DA84
|@ cycles 006992 6
at_006994:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006994 0242 FF01
|@ cycles 006994 8
at_006998:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006998 D201
|@ cycles 006998 4
at_00699A:
        bcc.w   at_0069A2
|@ words 00699A 6400 0006
|@ cycles 00699A 10 t
|@ cycles 00699A 12 n
at_00699E:
        ori.w   #0x0010,%d2
|@ words 00699E 0042 0010
|@ cycles 00699E 8
at_0069A2:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 0069A2 D201
|@ cycles 0069A2 4
at_0069A4:
        bcc.w   at_0069AA
|@ words 0069A4 6400 0004
|@ cycles 0069A4 10 t
|@ cycles 0069A4 12 n
at_0069A8:
        addq.w  #2,%d2
|@ words 0069A8 5442
|@ cycles 0069A8 4
at_0069AA:
        move.w  %d2,%d5                         | the attribute word
|@ words 0069AA 3A02
|@ cycles 0069AA 4
at_0069AC:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 0069AC 2C85
|@ cycles 0069AC 12
at_0069AE:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0069AE DA84
|@ cycles 0069AE 6
| tile step 10: a column of 7 tiles starts here
at_0069B0:
        dbf     %d3,at_0069B8                   | flag pairs left in D1?
|@ words 0069B0 51CB 0006
|@ cycles 0069B0 10 t
|@ cycles 0069B0 14 x
at_0069B4:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 0069B4 121A
|@ cycles 0069B4 8
at_0069B6:
        moveq   #3,%d3
|@ words 0069B6 7603
|@ cycles 0069B6 4
at_0069B8:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 0069B8 3A18
|@ cycles 0069B8 8
at_0069BA:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 0069BA 2C85
|@ cycles 0069BA 12
at_0069BC:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0069BC DA84
|@ cycles 0069BC 6
at_0069BE:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 0069BE 0242 FF01
|@ cycles 0069BE 8
at_0069C2:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 0069C2 D201
|@ cycles 0069C2 4
at_0069C4:
        bcc.w   at_0069CC
|@ words 0069C4 6400 0006
|@ cycles 0069C4 10 t
|@ cycles 0069C4 12 n
at_0069C8:
        ori.w   #0x0010,%d2
|@ words 0069C8 0042 0010
|@ cycles 0069C8 8
at_0069CC:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 0069CC D201
|@ cycles 0069CC 4
at_0069CE:
        bcc.w   at_0069D4
|@ words 0069CE 6400 0004
|@ cycles 0069CE 10 t
|@ cycles 0069CE 12 n
at_0069D2:
        addq.w  #2,%d2
|@ words 0069D2 5442
|@ cycles 0069D2 4
at_0069D4:
        move.w  %d2,%d5                         | the attribute word
|@ words 0069D4 3A02
|@ cycles 0069D4 4
at_0069D6:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 0069D6 2C85
|@ cycles 0069D6 12
at_0069D8:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0069D8 DA84
|@ cycles 0069D8 6
| tile step 11: a column of 6 tiles starts here
at_0069DA:
        dbf     %d3,at_0069E2                   | flag pairs left in D1?
|@ words 0069DA 51CB 0006
|@ cycles 0069DA 10 t
|@ cycles 0069DA 14 x
at_0069DE:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 0069DE 121A
|@ cycles 0069DE 8
at_0069E0:
        moveq   #3,%d3
|@ words 0069E0 7603
|@ cycles 0069E0 4
at_0069E2:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 0069E2 3A18
|@ cycles 0069E2 8
at_0069E4:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 0069E4 2C85
|@ cycles 0069E4 12
at_0069E6:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0069E6 DA84
|@ cycles 0069E6 6
at_0069E8:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 0069E8 0242 FF01
|@ cycles 0069E8 8
at_0069EC:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 0069EC D201
|@ cycles 0069EC 4
at_0069EE:
        bcc.w   at_0069F6
|@ words 0069EE 6400 0006
|@ cycles 0069EE 10 t
|@ cycles 0069EE 12 n
at_0069F2:
        ori.w   #0x0010,%d2
|@ words 0069F2 0042 0010
|@ cycles 0069F2 8
at_0069F6:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 0069F6 D201
|@ cycles 0069F6 4
at_0069F8:
        bcc.w   at_0069FE
|@ words 0069F8 6400 0004
|@ cycles 0069F8 10 t
|@ cycles 0069F8 12 n
at_0069FC:
        addq.w  #2,%d2
|@ words 0069FC 5442
|@ cycles 0069FC 4
at_0069FE:
        move.w  %d2,%d5                         | the attribute word
|@ words 0069FE 3A02
|@ cycles 0069FE 4
at_006A00:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006A00 2C85
|@ cycles 006A00 12
at_006A02:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A02 DA84
|@ cycles 006A02 6
| tile step 12: a column of 5 tiles starts here
at_006A04:
        dbf     %d3,at_006A0C                   | flag pairs left in D1?
|@ words 006A04 51CB 0006
|@ cycles 006A04 10 t
|@ cycles 006A04 14 x
at_006A08:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006A08 121A
|@ cycles 006A08 8
at_006A0A:
        moveq   #3,%d3
|@ words 006A0A 7603
|@ cycles 006A0A 4
at_006A0C:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006A0C 3A18
|@ cycles 006A0C 8
at_006A0E:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006A0E 2C85
|@ cycles 006A0E 12
at_006A10:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A10 DA84
|@ cycles 006A10 6
at_006A12:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006A12 0242 FF01
|@ cycles 006A12 8
at_006A16:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006A16 D201
|@ cycles 006A16 4
at_006A18:
        bcc.w   at_006A20
|@ words 006A18 6400 0006
|@ cycles 006A18 10 t
|@ cycles 006A18 12 n
at_006A1C:
        ori.w   #0x0010,%d2
|@ words 006A1C 0042 0010
|@ cycles 006A1C 8
|@ inside 006A1E 006A1C
|@ decode 006A1E "ORI.B #$01,(A0)" 16
at_006A20:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006A20 D201
|@ cycles 006A20 4
at_006A22:
        bcc.w   at_006A28
|@ words 006A22 6400 0004
|@ cycles 006A22 10 t
|@ cycles 006A22 12 n
at_006A26:
        addq.w  #2,%d2
|@ words 006A26 5442
|@ cycles 006A26 4
at_006A28:
        move.w  %d2,%d5                         | the attribute word
|@ words 006A28 3A02
|@ cycles 006A28 4
at_006A2A:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006A2A 2C85
|@ cycles 006A2A 12
at_006A2C:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A2C DA84
|@ cycles 006A2C 6
| tile step 13: a column of 4 tiles starts here
at_006A2E:
        dbf     %d3,at_006A36                   | flag pairs left in D1?
|@ words 006A2E 51CB 0006
|@ cycles 006A2E 10 t
|@ cycles 006A2E 14 x
|@ inside 006A30 006A2E
|@ decode 006A30 "ORI.B #$1A,D6" 8
at_006A32:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006A32 121A
|@ cycles 006A32 8
at_006A34:
        moveq   #3,%d3
|@ words 006A34 7603
|@ cycles 006A34 4
at_006A36:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006A36 3A18
|@ cycles 006A36 8
at_006A38:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006A38 2C85
|@ cycles 006A38 12
at_006A3A:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A3A DA84
|@ cycles 006A3A 6
at_006A3C:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006A3C 0242 FF01
|@ cycles 006A3C 8
at_006A40:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006A40 D201
|@ cycles 006A40 4
at_006A42:
        bcc.w   at_006A4A
|@ words 006A42 6400 0006
|@ cycles 006A42 10 t
|@ cycles 006A42 12 n
at_006A46:
        ori.w   #0x0010,%d2
|@ words 006A46 0042 0010
|@ cycles 006A46 8
at_006A4A:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006A4A D201
|@ cycles 006A4A 4
at_006A4C:
        bcc.w   at_006A52
|@ words 006A4C 6400 0004
|@ cycles 006A4C 10 t
|@ cycles 006A4C 12 n
|@ inside 006A4E 006A4C
|@ decode 006A4E "ORI.B #$42,D4" 8
at_006A50:
        addq.w  #2,%d2
|@ words 006A50 5442
|@ cycles 006A50 4
at_006A52:
        move.w  %d2,%d5                         | the attribute word
|@ words 006A52 3A02
|@ cycles 006A52 4
at_006A54:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006A54 2C85
|@ cycles 006A54 12
at_006A56:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A56 DA84
|@ cycles 006A56 6
| tile step 14: a column of 3 tiles starts here
at_006A58:
        dbf     %d3,at_006A60                   | flag pairs left in D1?
|@ words 006A58 51CB 0006
|@ cycles 006A58 10 t
|@ cycles 006A58 14 x
at_006A5C:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006A5C 121A
|@ cycles 006A5C 8
at_006A5E:
        moveq   #3,%d3
|@ words 006A5E 7603
|@ cycles 006A5E 4
at_006A60:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006A60 3A18
|@ cycles 006A60 8
at_006A62:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006A62 2C85
|@ cycles 006A62 12
at_006A64:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A64 DA84
|@ cycles 006A64 6
at_006A66:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006A66 0242 FF01
|@ cycles 006A66 8
at_006A6A:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006A6A D201
|@ cycles 006A6A 4
at_006A6C:
        bcc.w   at_006A74
|@ words 006A6C 6400 0006
|@ cycles 006A6C 10 t
|@ cycles 006A6C 12 n
at_006A70:
        ori.w   #0x0010,%d2
|@ words 006A70 0042 0010
|@ cycles 006A70 8
at_006A74:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006A74 D201
|@ cycles 006A74 4
at_006A76:
        bcc.w   at_006A7C
|@ words 006A76 6400 0004
|@ cycles 006A76 10 t
|@ cycles 006A76 12 n
at_006A7A:
        addq.w  #2,%d2
|@ words 006A7A 5442
|@ cycles 006A7A 4
at_006A7C:
        move.w  %d2,%d5                         | the attribute word
|@ words 006A7C 3A02
|@ cycles 006A7C 4
at_006A7E:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006A7E 2C85
|@ cycles 006A7E 12
at_006A80:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A80 DA84
|@ cycles 006A80 6
| tile step 15: a column of 2 tiles starts here
at_006A82:
        dbf     %d3,at_006A8A                   | flag pairs left in D1?
|@ words 006A82 51CB 0006
|@ cycles 006A82 10 t
|@ cycles 006A82 14 x
at_006A86:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006A86 121A
|@ cycles 006A86 8
at_006A88:
        moveq   #3,%d3
|@ words 006A88 7603
|@ cycles 006A88 4
at_006A8A:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006A8A 3A18
|@ cycles 006A8A 8
at_006A8C:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006A8C 2C85
|@ cycles 006A8C 12
at_006A8E:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006A8E DA84
|@ cycles 006A8E 6
at_006A90:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006A90 0242 FF01
|@ cycles 006A90 8
at_006A94:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006A94 D201
|@ cycles 006A94 4
at_006A96:
        bcc.w   at_006A9E
|@ words 006A96 6400 0006
|@ cycles 006A96 10 t
|@ cycles 006A96 12 n
at_006A9A:
        ori.w   #0x0010,%d2
|@ words 006A9A 0042 0010
|@ cycles 006A9A 8
at_006A9E:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006A9E D201
|@ cycles 006A9E 4
at_006AA0:
        bcc.w   at_006AA6
|@ words 006AA0 6400 0004
|@ cycles 006AA0 10 t
|@ cycles 006AA0 12 n
at_006AA4:
        addq.w  #2,%d2
|@ words 006AA4 5442
|@ cycles 006AA4 4
at_006AA6:
        move.w  %d2,%d5                         | the attribute word
|@ words 006AA6 3A02
|@ cycles 006AA6 4
at_006AA8:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006AA8 2C85
|@ cycles 006AA8 12
at_006AAA:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006AAA DA84
|@ cycles 006AAA 6
| tile step 16: a column of 1 tile starts here
at_006AAC:
        dbf     %d3,at_006AB4                   | flag pairs left in D1?
|@ words 006AAC 51CB 0006
|@ cycles 006AAC 10 t
|@ cycles 006AAC 14 x
at_006AB0:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006AB0 121A
|@ cycles 006AB0 8
at_006AB2:
        moveq   #3,%d3
|@ words 006AB2 7603
|@ cycles 006AB2 4
at_006AB4:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 006AB4 3A18
|@ cycles 006AB4 8
at_006AB6:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006AB6 2C85
|@ cycles 006AB6 12
at_006AB8:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006AB8 DA84
|@ cycles 006AB8 6
at_006ABA:
        andi.w  #0xff01,%d2                     | palette and horizontal flip stay
|@ words 006ABA 0242 FF01
|@ cycles 006ABA 8
at_006ABE:
        add.b   %d1,%d1                         | first bit: tile number bit 16
|@ words 006ABE D201
|@ cycles 006ABE 4
at_006AC0:
        bcc.w   at_006AC8
|@ words 006AC0 6400 0006
|@ cycles 006AC0 10 t
|@ cycles 006AC0 12 n
at_006AC4:
        ori.w   #0x0010,%d2
|@ words 006AC4 0042 0010
|@ cycles 006AC4 8
at_006AC8:
        add.b   %d1,%d1                         | second bit: vertical flip
|@ words 006AC8 D201
|@ cycles 006AC8 4
at_006ACA:
        bcc.w   at_006AD0
|@ words 006ACA 6400 0004
|@ cycles 006ACA 10 t
|@ cycles 006ACA 12 n
at_006ACE:
        addq.w  #2,%d2
|@ words 006ACE 5442
|@ cycles 006ACE 4
at_006AD0:
        move.w  %d2,%d5                         | the attribute word
|@ words 006AD0 3A02
|@ cycles 006AD0 4
at_006AD2:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006AD2 2C85
|@ cycles 006AD2 12
at_006AD4:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006AD4 DA84
|@ cycles 006AD4 6
| column end: the common tail fills the rest of the sprite's map unless byte 13 is $FF
at_006AD6:
        moveq   #1,%d6
|@ words 006AD6 7C01
|@ cycles 006AD6 4
at_006AD8:
        add.b   13(%a4),%d6                     | carries when byte 13 is $FF: no tail
|@ words 006AD8 DC2C 000D
|@ cycles 006AD8 12
at_006ADC:
        bcs.w   at_006AE4
|@ words 006ADC 6500 0006
|@ cycles 006ADC 10 t
|@ cycles 006ADC 12 n
at_006AE0:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 006AE0 4EB8 712E
|@ cycles 006AE0 18
|@ chosen 006AE0 4 : JSR abs.w as the other column writers call the tail (JSR d16(PC) is as long and as fast)
at_006AE4:
        addq.w  #1,-2462(%a5)                   | sprite_table_index
|@ words 006AE4 526D F662
|@ cycles 006AE4 16
at_006AE8:
        sub.l   %d0,%d5                         | back to the previous sprite
|@ words 006AE8 9A80
|@ cycles 006AE8 6
at_006AEA:
        dbf     %d7,at_00682E
|@ words 006AEA 51CF FD42
|@ cycles 006AEA 10 t
|@ cycles 006AEA 14 x
at_006AEE:
        rts
|@ words 006AEE 4E75
|@ cycles 006AEE 16

| One tile step: no flag byte and both bits clear, each bit set, a byte loaded, all of it.
|@ path 006836 t t t to 006860 = 94 12
|@ path 006836 t n t to 006860 = 104 13
|@ path 006836 t t n to 006860 = 100 13
|@ path 006836 x t t to 006860 = 110 14
|@ path 006836 x n n to 006860 = 126 16
| Sixteen tiles at their cheapest and at their dearest (a flag byte every fourth tile).
|@ path 006836 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 1504 192
|@ path 006836 x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n to 006AD6 = 1824 232
| The column end, the return point and the loop head.
|@ path 006AD4 to 006ADC = 22 3                 | step 16's last ADD.L, MOVEQ and ADD.B together
|@ path 006AD6 n to exit = 46 4                 | the tail called
|@ path 006ADC n to exit = 30 2
|@ path 006ADC t to 006AE8 = 26 2
|@ path 006AD6 t to 006AE4 = 26 3
|@ path 006AD6 t t to 00682E = 58 6             | no tail, the budget reached
|@ path 006AD6 t t to exit = 80 8               | no tail, the loop head run on
|@ path 006AD6 t x to exit = 78 7               | no tail, the last column
|@ path 006AE4 t to 00682E = 32 3               | from the tail's return
|@ path 006AE4 t to exit = 54 5
|@ path 006AE4 x to exit = 52 4
|@ path 006AE8 t to 00682E = 16 2
|@ path 006AE8 x to exit = 36 3
|@ path 00682E to exit = 22 2
| From every entry of the body: the rest of its step (both ways at a branch), then on to the
| column end with every flag pair clear and no byte loaded.
|@ path 006852 t to 006860 = 36 5
|@ path 006852 n to 006860 = 42 6
|@ path 006852 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 1446 185
|@ path 006876 t to 00688A = 56 6
|@ path 006876 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 1372 174
|@ path 00688A t t t to 0068B4 = 94 12
|@ path 00688A x t t to 0068B4 = 110 14
|@ path 00688A t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 1316 168
|@ path 006900 to 006908 = 26 4
|@ path 006900 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 1060 136
|@ path 006902 to 006908 = 22 3
|@ path 006902 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 1056 135
|@ path 00690C t t to 006932 = 96 13
|@ path 00690C n t to 006932 = 106 14
|@ path 00690C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 1036 133
|@ path 006920 t to 006932 = 44 6
|@ path 006920 n to 006932 = 50 7
|@ path 006920 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 984 126
|@ path 006930 to 006932 = 6 1
|@ path 006930 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 946 121
|@ path 006966 t t to 006986 = 76 10
|@ path 006966 n t to 006986 = 86 11
|@ path 006966 t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 828 106
|@ path 006970 t t to 006986 = 46 6
|@ path 006970 n t to 006986 = 56 7
|@ path 006970 t t t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 798 102
|@ path 006982 to 006986 = 18 2
|@ path 006982 t t t t t t t t t t t t t t t t t t t t t t t t to 006AD6 = 770 98
|@ path 0069C2 t t to 0069DA = 50 7
|@ path 0069C2 n t to 0069DA = 60 8
|@ path 0069C2 t t t t t t t t t t t t t t t t t t t t to 006AD6 = 614 79
|@ path 006A00 to 006A04 = 18 2
|@ path 006A00 t t t t t t t t t t t t t t t to 006AD6 = 488 62
|@ path 006A02 to 006A04 = 6 1
|@ path 006A02 t t t t t t t t t t t t t t t to 006AD6 = 476 61
|@ path 006A04 t t t to 006A2E = 94 12
|@ path 006A04 x t t to 006A2E = 110 14
|@ path 006A04 t t t t t t t t t t t t t t t to 006AD6 = 470 60
|@ path 006A0A t t to 006A2E = 88 12
|@ path 006A0A n t to 006A2E = 98 13
|@ path 006A0A t t t t t t t t t t t t t t to 006AD6 = 464 60
|@ path 006A1E t to 006A2E = 48 5
|@ path 006A1E t t t t t t t t t t t t t to 006AD6 = 424 53
|@ path 006A2A to 006A2E = 18 2
|@ path 006A2A t t t t t t t t t t t t to 006AD6 = 394 50
|@ path 006A30 t t to 006A58 = 96 13
|@ path 006A30 t t t t t t t t t t t to 006AD6 = 378 49
|@ path 006A34 t t to 006A58 = 88 12
|@ path 006A34 n t to 006A58 = 98 13
|@ path 006A34 t t t t t t t t t t t to 006AD6 = 370 48
|@ path 006A36 t t to 006A58 = 84 11
|@ path 006A36 n t to 006A58 = 94 12
|@ path 006A36 t t t t t t t t t t t to 006AD6 = 366 47
|@ path 006A42 t t to 006A58 = 46 6
|@ path 006A42 n t to 006A58 = 56 7
|@ path 006A42 t t t t t t t t t t t to 006AD6 = 328 42
|@ path 006A4E to 006A58 = 30 4
|@ path 006A4E t t t t t t t t t to 006AD6 = 312 40
|@ path 006A50 to 006A58 = 26 4
|@ path 006A50 t t t t t t t t t to 006AD6 = 308 40
|@ path 006A62 t t to 006A82 = 76 10
|@ path 006A62 n t to 006A82 = 86 11
|@ path 006A62 t t t t t t t t to 006AD6 = 264 34
|@ path 006A90 t t to 006AAC = 58 8
|@ path 006A90 n t to 006AAC = 68 9
|@ path 006A90 t t t t t to 006AD6 = 152 20
|@ path 006AAA to 006AAC = 6 1
|@ path 006AAA t t t to 006AD6 = 100 13
|@ path 006AAC t t t to 006AD6 = 94 12
|@ path 006AAC x t t to 006AD6 = 110 14

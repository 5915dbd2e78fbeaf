| sprite_column_writer_9: the tiles of one sprite piece into the sprite tile lists of video RAM,
| one hardware sprite per column, from left to right. The set-up at $0056C2 runs into the loop
| head at $0056F8, which masks D5 to the sprite's first list word and jumps through A3 into the
| sixteen unrolled tile steps: a column of n + 1 tiles starts at step 15 - n, so no tile counter
| is needed. Each step writes the tile word from (A0)+ and the attribute word: the piece's
| attribute word with the tile's byte from (A1)+ added to its palette byte (through sprite_word),
| then the tile's two mask bits, OR $0010 and + 2. D3 counts the four tiles of a mask byte from
| (A2)+; the byte and the count run on from one column to the next. The column end has the
| common tail fill the rest of the list, counts the sprite and moves D5 on by 64 words.
| Entries inside a step's words decode as ORI.Bs and rejoin the step; asserted beside them.

        .section .at_005700,"ax"
| tile step 0: a column of 16 tiles starts here
at_005700:
        dbf     %d3,at_005708                   | mask bits left in D1?
|@ words 005700 51CB 0006
|@ cycles 005700 10 t
|@ cycles 005700 14 x
at_005704:
        move.b  (%a2)+,%d1                      | no: the next mask byte, four tiles' worth
|@ words 005704 121A
|@ cycles 005704 8
at_005706:
        moveq   #3,%d3
|@ words 005706 7603
|@ cycles 005706 4
at_005708:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 005708 3A18
|@ cycles 005708 8
at_00570A:
        move.l  %d5,(%a6)                       | address, then the word
|@ words 00570A 2C85
|@ cycles 00570A 12
at_00570C:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00570C DA84
|@ cycles 00570C 6
at_00570E:
        move.w  14(%a4),-170(%a5)               | sprite_word := the piece's attribute word
|@ words 00570E 3B6C 000E FF56
|@ cycles 00570E 20
at_005714:
        move.b  (%a1)+,%d5                      | the tile's palette step
|@ words 005714 1A19
|@ cycles 005714 8
at_005716:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005716 DB2D FF56
|@ cycles 005716 16
at_00571A:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 00571A 3A2D FF56
|@ cycles 00571A 12
at_00571E:
        add.b   %d1,%d1                         | first mask bit
|@ words 00571E D201
|@ cycles 00571E 4
at_005720:
        bcc.w   at_005728
|@ words 005720 6400 0006
|@ cycles 005720 10 t
|@ cycles 005720 12 n
at_005724:
        ori.w   #0x0010,%d5                     | tile number bit 16
|@ words 005724 0045 0010
|@ cycles 005724 8
at_005728:
        add.b   %d1,%d1                         | second mask bit
|@ words 005728 D201
|@ cycles 005728 4
at_00572A:
        bcc.w   at_005730
|@ words 00572A 6400 0004
|@ cycles 00572A 10 t
|@ cycles 00572A 12 n
at_00572E:
        addq.w  #2,%d5                          | vertical flip (carries on when already set)
|@ words 00572E 5445
|@ cycles 00572E 4
at_005730:
        move.l  %d5,(%a6)
|@ words 005730 2C85
|@ cycles 005730 12
at_005732:
        add.l   %d4,%d5
|@ words 005732 DA84
|@ cycles 005732 6
| tile step 1: a column of 15 tiles starts here
at_005734:
        dbf     %d3,at_00573C
|@ words 005734 51CB 0006
|@ cycles 005734 10 t
|@ cycles 005734 14 x
at_005738:
        move.b  (%a2)+,%d1
|@ words 005738 121A
|@ cycles 005738 8
at_00573A:
        moveq   #3,%d3
|@ words 00573A 7603
|@ cycles 00573A 4
at_00573C:
        move.w  (%a0)+,%d5
|@ words 00573C 3A18
|@ cycles 00573C 8
at_00573E:
        move.l  %d5,(%a6)
|@ words 00573E 2C85
|@ cycles 00573E 12
at_005740:
        add.l   %d4,%d5
|@ words 005740 DA84
|@ cycles 005740 6
at_005742:
        move.w  14(%a4),-170(%a5)
|@ words 005742 3B6C 000E FF56
|@ cycles 005742 20
at_005748:
        move.b  (%a1)+,%d5
|@ words 005748 1A19
|@ cycles 005748 8
at_00574A:
        add.b   %d5,-170(%a5)
|@ words 00574A DB2D FF56
|@ cycles 00574A 16
at_00574E:
        move.w  -170(%a5),%d5
|@ words 00574E 3A2D FF56
|@ cycles 00574E 12
at_005752:
        add.b   %d1,%d1
|@ words 005752 D201
|@ cycles 005752 4
at_005754:
        bcc.w   at_00575C
|@ words 005754 6400 0006
|@ cycles 005754 10 t
|@ cycles 005754 12 n
at_005758:
        ori.w   #0x0010,%d5
|@ words 005758 0045 0010
|@ cycles 005758 8
at_00575C:
        add.b   %d1,%d1
|@ words 00575C D201
|@ cycles 00575C 4
at_00575E:
        bcc.w   at_005764
|@ words 00575E 6400 0004
|@ cycles 00575E 10 t
|@ cycles 00575E 12 n
at_005762:
        addq.w  #2,%d5
|@ words 005762 5445
|@ cycles 005762 4
at_005764:
        move.l  %d5,(%a6)
|@ words 005764 2C85
|@ cycles 005764 12
at_005766:
        add.l   %d4,%d5
|@ words 005766 DA84
|@ cycles 005766 6
| tile step 2: a column of 14 tiles starts here
at_005768:
        dbf     %d3,at_005770
|@ words 005768 51CB 0006
|@ cycles 005768 10 t
|@ cycles 005768 14 x
at_00576C:
        move.b  (%a2)+,%d1
|@ words 00576C 121A
|@ cycles 00576C 8
at_00576E:
        moveq   #3,%d3
|@ words 00576E 7603
|@ cycles 00576E 4
at_005770:
        move.w  (%a0)+,%d5
|@ words 005770 3A18
|@ cycles 005770 8
at_005772:
        move.l  %d5,(%a6)
|@ words 005772 2C85
|@ cycles 005772 12
at_005774:
        add.l   %d4,%d5
|@ words 005774 DA84
|@ cycles 005774 6
at_005776:
        move.w  14(%a4),-170(%a5)
|@ words 005776 3B6C 000E FF56
|@ cycles 005776 20
at_00577C:
        move.b  (%a1)+,%d5
|@ words 00577C 1A19
|@ cycles 00577C 8
at_00577E:
        add.b   %d5,-170(%a5)
|@ words 00577E DB2D FF56
|@ cycles 00577E 16
at_005782:
        move.w  -170(%a5),%d5
|@ words 005782 3A2D FF56
|@ cycles 005782 12
at_005786:
        add.b   %d1,%d1
|@ words 005786 D201
|@ cycles 005786 4
at_005788:
        bcc.w   at_005790
|@ words 005788 6400 0006
|@ cycles 005788 10 t
|@ cycles 005788 12 n
at_00578C:
        ori.w   #0x0010,%d5
|@ words 00578C 0045 0010
|@ cycles 00578C 8
at_005790:
        add.b   %d1,%d1
|@ words 005790 D201
|@ cycles 005790 4
at_005792:
        bcc.w   at_005798
|@ words 005792 6400 0004
|@ cycles 005792 10 t
|@ cycles 005792 12 n
|@ inside 005794 005792
|@ decode 005794 "ORI.B #$45,D4"
|@ cycles 005794 8
at_005796:
        addq.w  #2,%d5
|@ words 005796 5445
|@ cycles 005796 4
at_005798:
        move.l  %d5,(%a6)
|@ words 005798 2C85
|@ cycles 005798 12
at_00579A:
        add.l   %d4,%d5
|@ words 00579A DA84
|@ cycles 00579A 6
| tile step 3: a column of 13 tiles starts here
at_00579C:
        dbf     %d3,at_0057A4
|@ words 00579C 51CB 0006
|@ cycles 00579C 10 t
|@ cycles 00579C 14 x
at_0057A0:
        move.b  (%a2)+,%d1
|@ words 0057A0 121A
|@ cycles 0057A0 8
at_0057A2:
        moveq   #3,%d3
|@ words 0057A2 7603
|@ cycles 0057A2 4
at_0057A4:
        move.w  (%a0)+,%d5
|@ words 0057A4 3A18
|@ cycles 0057A4 8
at_0057A6:
        move.l  %d5,(%a6)
|@ words 0057A6 2C85
|@ cycles 0057A6 12
at_0057A8:
        add.l   %d4,%d5
|@ words 0057A8 DA84
|@ cycles 0057A8 6
at_0057AA:
        move.w  14(%a4),-170(%a5)
|@ words 0057AA 3B6C 000E FF56
|@ cycles 0057AA 20
at_0057B0:
        move.b  (%a1)+,%d5
|@ words 0057B0 1A19
|@ cycles 0057B0 8
at_0057B2:
        add.b   %d5,-170(%a5)
|@ words 0057B2 DB2D FF56
|@ cycles 0057B2 16
at_0057B6:
        move.w  -170(%a5),%d5
|@ words 0057B6 3A2D FF56
|@ cycles 0057B6 12
at_0057BA:
        add.b   %d1,%d1
|@ words 0057BA D201
|@ cycles 0057BA 4
at_0057BC:
        bcc.w   at_0057C4
|@ words 0057BC 6400 0006
|@ cycles 0057BC 10 t
|@ cycles 0057BC 12 n
at_0057C0:
        ori.w   #0x0010,%d5
|@ words 0057C0 0045 0010
|@ cycles 0057C0 8
at_0057C4:
        add.b   %d1,%d1
|@ words 0057C4 D201
|@ cycles 0057C4 4
at_0057C6:
        bcc.w   at_0057CC
|@ words 0057C6 6400 0004
|@ cycles 0057C6 10 t
|@ cycles 0057C6 12 n
at_0057CA:
        addq.w  #2,%d5
|@ words 0057CA 5445
|@ cycles 0057CA 4
at_0057CC:
        move.l  %d5,(%a6)
|@ words 0057CC 2C85
|@ cycles 0057CC 12
at_0057CE:
        add.l   %d4,%d5
|@ words 0057CE DA84
|@ cycles 0057CE 6
| tile step 4: a column of 12 tiles starts here
at_0057D0:
        dbf     %d3,at_0057D8
|@ words 0057D0 51CB 0006
|@ cycles 0057D0 10 t
|@ cycles 0057D0 14 x
at_0057D4:
        move.b  (%a2)+,%d1
|@ words 0057D4 121A
|@ cycles 0057D4 8
at_0057D6:
        moveq   #3,%d3
|@ words 0057D6 7603
|@ cycles 0057D6 4
at_0057D8:
        move.w  (%a0)+,%d5
|@ words 0057D8 3A18
|@ cycles 0057D8 8
at_0057DA:
        move.l  %d5,(%a6)
|@ words 0057DA 2C85
|@ cycles 0057DA 12
at_0057DC:
        add.l   %d4,%d5
|@ words 0057DC DA84
|@ cycles 0057DC 6
at_0057DE:
        move.w  14(%a4),-170(%a5)
|@ words 0057DE 3B6C 000E FF56
|@ cycles 0057DE 20
at_0057E4:
        move.b  (%a1)+,%d5
|@ words 0057E4 1A19
|@ cycles 0057E4 8
at_0057E6:
        add.b   %d5,-170(%a5)
|@ words 0057E6 DB2D FF56
|@ cycles 0057E6 16
at_0057EA:
        move.w  -170(%a5),%d5
|@ words 0057EA 3A2D FF56
|@ cycles 0057EA 12
at_0057EE:
        add.b   %d1,%d1
|@ words 0057EE D201
|@ cycles 0057EE 4
at_0057F0:
        bcc.w   at_0057F8
|@ words 0057F0 6400 0006
|@ cycles 0057F0 10 t
|@ cycles 0057F0 12 n
at_0057F4:
        ori.w   #0x0010,%d5
|@ words 0057F4 0045 0010
|@ cycles 0057F4 8
at_0057F8:
        add.b   %d1,%d1
|@ words 0057F8 D201
|@ cycles 0057F8 4
at_0057FA:
        bcc.w   at_005800
|@ words 0057FA 6400 0004
|@ cycles 0057FA 10 t
|@ cycles 0057FA 12 n
at_0057FE:
        addq.w  #2,%d5
|@ words 0057FE 5445
|@ cycles 0057FE 4
at_005800:
        move.l  %d5,(%a6)
|@ words 005800 2C85
|@ cycles 005800 12
at_005802:
        add.l   %d4,%d5
|@ words 005802 DA84
|@ cycles 005802 6
| tile step 5: a column of 11 tiles starts here
at_005804:
        dbf     %d3,at_00580C
|@ words 005804 51CB 0006
|@ cycles 005804 10 t
|@ cycles 005804 14 x
at_005808:
        move.b  (%a2)+,%d1
|@ words 005808 121A
|@ cycles 005808 8
at_00580A:
        moveq   #3,%d3
|@ words 00580A 7603
|@ cycles 00580A 4
at_00580C:
        move.w  (%a0)+,%d5
|@ words 00580C 3A18
|@ cycles 00580C 8
at_00580E:
        move.l  %d5,(%a6)
|@ words 00580E 2C85
|@ cycles 00580E 12
at_005810:
        add.l   %d4,%d5
|@ words 005810 DA84
|@ cycles 005810 6
at_005812:
        move.w  14(%a4),-170(%a5)
|@ words 005812 3B6C 000E FF56
|@ cycles 005812 20
at_005818:
        move.b  (%a1)+,%d5
|@ words 005818 1A19
|@ cycles 005818 8
at_00581A:
        add.b   %d5,-170(%a5)
|@ words 00581A DB2D FF56
|@ cycles 00581A 16
at_00581E:
        move.w  -170(%a5),%d5
|@ words 00581E 3A2D FF56
|@ cycles 00581E 12
at_005822:
        add.b   %d1,%d1
|@ words 005822 D201
|@ cycles 005822 4
at_005824:
        bcc.w   at_00582C
|@ words 005824 6400 0006
|@ cycles 005824 10 t
|@ cycles 005824 12 n
at_005828:
        ori.w   #0x0010,%d5
|@ words 005828 0045 0010
|@ cycles 005828 8
at_00582C:
        add.b   %d1,%d1
|@ words 00582C D201
|@ cycles 00582C 4
at_00582E:
        bcc.w   at_005834
|@ words 00582E 6400 0004
|@ cycles 00582E 10 t
|@ cycles 00582E 12 n
at_005832:
        addq.w  #2,%d5
|@ words 005832 5445
|@ cycles 005832 4
at_005834:
        move.l  %d5,(%a6)
|@ words 005834 2C85
|@ cycles 005834 12
at_005836:
        add.l   %d4,%d5
|@ words 005836 DA84
|@ cycles 005836 6
| tile step 6: a column of 10 tiles starts here
at_005838:
        dbf     %d3,at_005840
|@ words 005838 51CB 0006
|@ cycles 005838 10 t
|@ cycles 005838 14 x
at_00583C:
        move.b  (%a2)+,%d1
|@ words 00583C 121A
|@ cycles 00583C 8
at_00583E:
        moveq   #3,%d3
|@ words 00583E 7603
|@ cycles 00583E 4
at_005840:
        move.w  (%a0)+,%d5
|@ words 005840 3A18
|@ cycles 005840 8
at_005842:
        move.l  %d5,(%a6)
|@ words 005842 2C85
|@ cycles 005842 12
at_005844:
        add.l   %d4,%d5
|@ words 005844 DA84
|@ cycles 005844 6
at_005846:
        move.w  14(%a4),-170(%a5)
|@ words 005846 3B6C 000E FF56
|@ cycles 005846 20
at_00584C:
        move.b  (%a1)+,%d5
|@ words 00584C 1A19
|@ cycles 00584C 8
at_00584E:
        add.b   %d5,-170(%a5)
|@ words 00584E DB2D FF56
|@ cycles 00584E 16
at_005852:
        move.w  -170(%a5),%d5
|@ words 005852 3A2D FF56
|@ cycles 005852 12
at_005856:
        add.b   %d1,%d1
|@ words 005856 D201
|@ cycles 005856 4
at_005858:
        bcc.w   at_005860
|@ words 005858 6400 0006
|@ cycles 005858 10 t
|@ cycles 005858 12 n
at_00585C:
        ori.w   #0x0010,%d5
|@ words 00585C 0045 0010
|@ cycles 00585C 8
at_005860:
        add.b   %d1,%d1
|@ words 005860 D201
|@ cycles 005860 4
at_005862:
        bcc.w   at_005868
|@ words 005862 6400 0004
|@ cycles 005862 10 t
|@ cycles 005862 12 n
at_005866:
        addq.w  #2,%d5
|@ words 005866 5445
|@ cycles 005866 4
at_005868:
        move.l  %d5,(%a6)
|@ words 005868 2C85
|@ cycles 005868 12
at_00586A:
        add.l   %d4,%d5
|@ words 00586A DA84
|@ cycles 00586A 6
| tile step 7: a column of 9 tiles starts here
at_00586C:
        dbf     %d3,at_005874
|@ words 00586C 51CB 0006
|@ cycles 00586C 10 t
|@ cycles 00586C 14 x
at_005870:
        move.b  (%a2)+,%d1
|@ words 005870 121A
|@ cycles 005870 8
at_005872:
        moveq   #3,%d3
|@ words 005872 7603
|@ cycles 005872 4
at_005874:
        move.w  (%a0)+,%d5
|@ words 005874 3A18
|@ cycles 005874 8
at_005876:
        move.l  %d5,(%a6)
|@ words 005876 2C85
|@ cycles 005876 12
at_005878:
        add.l   %d4,%d5
|@ words 005878 DA84
|@ cycles 005878 6
at_00587A:
        move.w  14(%a4),-170(%a5)
|@ words 00587A 3B6C 000E FF56
|@ cycles 00587A 20
at_005880:
        move.b  (%a1)+,%d5
|@ words 005880 1A19
|@ cycles 005880 8
at_005882:
        add.b   %d5,-170(%a5)
|@ words 005882 DB2D FF56
|@ cycles 005882 16
at_005886:
        move.w  -170(%a5),%d5
|@ words 005886 3A2D FF56
|@ cycles 005886 12
at_00588A:
        add.b   %d1,%d1
|@ words 00588A D201
|@ cycles 00588A 4
at_00588C:
        bcc.w   at_005894
|@ words 00588C 6400 0006
|@ cycles 00588C 10 t
|@ cycles 00588C 12 n
at_005890:
        ori.w   #0x0010,%d5
|@ words 005890 0045 0010
|@ cycles 005890 8
at_005894:
        add.b   %d1,%d1
|@ words 005894 D201
|@ cycles 005894 4
at_005896:
        bcc.w   at_00589C
|@ words 005896 6400 0004
|@ cycles 005896 10 t
|@ cycles 005896 12 n
|@ inside 005898 005896
|@ decode 005898 "ORI.B #$45,D4"
|@ cycles 005898 8
at_00589A:
        addq.w  #2,%d5
|@ words 00589A 5445
|@ cycles 00589A 4
at_00589C:
        move.l  %d5,(%a6)
|@ words 00589C 2C85
|@ cycles 00589C 12
at_00589E:
        add.l   %d4,%d5
|@ words 00589E DA84
|@ cycles 00589E 6
| tile step 8: a column of 8 tiles starts here
at_0058A0:
        dbf     %d3,at_0058A8
|@ words 0058A0 51CB 0006
|@ cycles 0058A0 10 t
|@ cycles 0058A0 14 x
at_0058A4:
        move.b  (%a2)+,%d1
|@ words 0058A4 121A
|@ cycles 0058A4 8
at_0058A6:
        moveq   #3,%d3
|@ words 0058A6 7603
|@ cycles 0058A6 4
at_0058A8:
        move.w  (%a0)+,%d5
|@ words 0058A8 3A18
|@ cycles 0058A8 8
at_0058AA:
        move.l  %d5,(%a6)
|@ words 0058AA 2C85
|@ cycles 0058AA 12
at_0058AC:
        add.l   %d4,%d5
|@ words 0058AC DA84
|@ cycles 0058AC 6
at_0058AE:
        move.w  14(%a4),-170(%a5)
|@ words 0058AE 3B6C 000E FF56
|@ cycles 0058AE 20
at_0058B4:
        move.b  (%a1)+,%d5
|@ words 0058B4 1A19
|@ cycles 0058B4 8
at_0058B6:
        add.b   %d5,-170(%a5)
|@ words 0058B6 DB2D FF56
|@ cycles 0058B6 16
at_0058BA:
        move.w  -170(%a5),%d5
|@ words 0058BA 3A2D FF56
|@ cycles 0058BA 12
at_0058BE:
        add.b   %d1,%d1
|@ words 0058BE D201
|@ cycles 0058BE 4
at_0058C0:
        bcc.w   at_0058C8
|@ words 0058C0 6400 0006
|@ cycles 0058C0 10 t
|@ cycles 0058C0 12 n
at_0058C4:
        ori.w   #0x0010,%d5
|@ words 0058C4 0045 0010
|@ cycles 0058C4 8
at_0058C8:
        add.b   %d1,%d1
|@ words 0058C8 D201
|@ cycles 0058C8 4
at_0058CA:
        bcc.w   at_0058D0
|@ words 0058CA 6400 0004
|@ cycles 0058CA 10 t
|@ cycles 0058CA 12 n
at_0058CE:
        addq.w  #2,%d5
|@ words 0058CE 5445
|@ cycles 0058CE 4
at_0058D0:
        move.l  %d5,(%a6)
|@ words 0058D0 2C85
|@ cycles 0058D0 12
at_0058D2:
        add.l   %d4,%d5
|@ words 0058D2 DA84
|@ cycles 0058D2 6
| tile step 9: a column of 7 tiles starts here
at_0058D4:
        dbf     %d3,at_0058DC
|@ words 0058D4 51CB 0006
|@ cycles 0058D4 10 t
|@ cycles 0058D4 14 x
at_0058D8:
        move.b  (%a2)+,%d1
|@ words 0058D8 121A
|@ cycles 0058D8 8
at_0058DA:
        moveq   #3,%d3
|@ words 0058DA 7603
|@ cycles 0058DA 4
at_0058DC:
        move.w  (%a0)+,%d5
|@ words 0058DC 3A18
|@ cycles 0058DC 8
at_0058DE:
        move.l  %d5,(%a6)
|@ words 0058DE 2C85
|@ cycles 0058DE 12
at_0058E0:
        add.l   %d4,%d5
|@ words 0058E0 DA84
|@ cycles 0058E0 6
at_0058E2:
        move.w  14(%a4),-170(%a5)
|@ words 0058E2 3B6C 000E FF56
|@ cycles 0058E2 20
at_0058E8:
        move.b  (%a1)+,%d5
|@ words 0058E8 1A19
|@ cycles 0058E8 8
at_0058EA:
        add.b   %d5,-170(%a5)
|@ words 0058EA DB2D FF56
|@ cycles 0058EA 16
at_0058EE:
        move.w  -170(%a5),%d5
|@ words 0058EE 3A2D FF56
|@ cycles 0058EE 12
at_0058F2:
        add.b   %d1,%d1
|@ words 0058F2 D201
|@ cycles 0058F2 4
at_0058F4:
        bcc.w   at_0058FC
|@ words 0058F4 6400 0006
|@ cycles 0058F4 10 t
|@ cycles 0058F4 12 n
at_0058F8:
        ori.w   #0x0010,%d5
|@ words 0058F8 0045 0010
|@ cycles 0058F8 8
at_0058FC:
        add.b   %d1,%d1
|@ words 0058FC D201
|@ cycles 0058FC 4
at_0058FE:
        bcc.w   at_005904
|@ words 0058FE 6400 0004
|@ cycles 0058FE 10 t
|@ cycles 0058FE 12 n
at_005902:
        addq.w  #2,%d5
|@ words 005902 5445
|@ cycles 005902 4
at_005904:
        move.l  %d5,(%a6)
|@ words 005904 2C85
|@ cycles 005904 12
at_005906:
        add.l   %d4,%d5
|@ words 005906 DA84
|@ cycles 005906 6
| tile step 10: a column of 6 tiles starts here
at_005908:
        dbf     %d3,at_005910
|@ words 005908 51CB 0006
|@ cycles 005908 10 t
|@ cycles 005908 14 x
at_00590C:
        move.b  (%a2)+,%d1
|@ words 00590C 121A
|@ cycles 00590C 8
at_00590E:
        moveq   #3,%d3
|@ words 00590E 7603
|@ cycles 00590E 4
at_005910:
        move.w  (%a0)+,%d5
|@ words 005910 3A18
|@ cycles 005910 8
at_005912:
        move.l  %d5,(%a6)
|@ words 005912 2C85
|@ cycles 005912 12
at_005914:
        add.l   %d4,%d5
|@ words 005914 DA84
|@ cycles 005914 6
at_005916:
        move.w  14(%a4),-170(%a5)
|@ words 005916 3B6C 000E FF56
|@ cycles 005916 20
at_00591C:
        move.b  (%a1)+,%d5
|@ words 00591C 1A19
|@ cycles 00591C 8
at_00591E:
        add.b   %d5,-170(%a5)
|@ words 00591E DB2D FF56
|@ cycles 00591E 16
at_005922:
        move.w  -170(%a5),%d5
|@ words 005922 3A2D FF56
|@ cycles 005922 12
at_005926:
        add.b   %d1,%d1
|@ words 005926 D201
|@ cycles 005926 4
at_005928:
        bcc.w   at_005930
|@ words 005928 6400 0006
|@ cycles 005928 10 t
|@ cycles 005928 12 n
at_00592C:
        ori.w   #0x0010,%d5
|@ words 00592C 0045 0010
|@ cycles 00592C 8
at_005930:
        add.b   %d1,%d1
|@ words 005930 D201
|@ cycles 005930 4
at_005932:
        bcc.w   at_005938
|@ words 005932 6400 0004
|@ cycles 005932 10 t
|@ cycles 005932 12 n
at_005936:
        addq.w  #2,%d5
|@ words 005936 5445
|@ cycles 005936 4
at_005938:
        move.l  %d5,(%a6)
|@ words 005938 2C85
|@ cycles 005938 12
at_00593A:
        add.l   %d4,%d5
|@ words 00593A DA84
|@ cycles 00593A 6
| tile step 11: a column of 5 tiles starts here
at_00593C:
        dbf     %d3,at_005944
|@ words 00593C 51CB 0006
|@ cycles 00593C 10 t
|@ cycles 00593C 14 x
at_005940:
        move.b  (%a2)+,%d1
|@ words 005940 121A
|@ cycles 005940 8
at_005942:
        moveq   #3,%d3
|@ words 005942 7603
|@ cycles 005942 4
at_005944:
        move.w  (%a0)+,%d5
|@ words 005944 3A18
|@ cycles 005944 8
at_005946:
        move.l  %d5,(%a6)
|@ words 005946 2C85
|@ cycles 005946 12
at_005948:
        add.l   %d4,%d5
|@ words 005948 DA84
|@ cycles 005948 6
at_00594A:
        move.w  14(%a4),-170(%a5)
|@ words 00594A 3B6C 000E FF56
|@ cycles 00594A 20
at_005950:
        move.b  (%a1)+,%d5
|@ words 005950 1A19
|@ cycles 005950 8
at_005952:
        add.b   %d5,-170(%a5)
|@ words 005952 DB2D FF56
|@ cycles 005952 16
at_005956:
        move.w  -170(%a5),%d5
|@ words 005956 3A2D FF56
|@ cycles 005956 12
at_00595A:
        add.b   %d1,%d1
|@ words 00595A D201
|@ cycles 00595A 4
at_00595C:
        bcc.w   at_005964
|@ words 00595C 6400 0006
|@ cycles 00595C 10 t
|@ cycles 00595C 12 n
at_005960:
        ori.w   #0x0010,%d5
|@ words 005960 0045 0010
|@ cycles 005960 8
|@ inside 005962 005960
|@ decode 005962 "ORI.B #$01,(A0)"
|@ cycles 005962 16
at_005964:
        add.b   %d1,%d1
|@ words 005964 D201
|@ cycles 005964 4
at_005966:
        bcc.w   at_00596C
|@ words 005966 6400 0004
|@ cycles 005966 10 t
|@ cycles 005966 12 n
at_00596A:
        addq.w  #2,%d5
|@ words 00596A 5445
|@ cycles 00596A 4
at_00596C:
        move.l  %d5,(%a6)
|@ words 00596C 2C85
|@ cycles 00596C 12
at_00596E:
        add.l   %d4,%d5
|@ words 00596E DA84
|@ cycles 00596E 6
| tile step 12: a column of 4 tiles starts here
at_005970:
        dbf     %d3,at_005978
|@ words 005970 51CB 0006
|@ cycles 005970 10 t
|@ cycles 005970 14 x
at_005974:
        move.b  (%a2)+,%d1
|@ words 005974 121A
|@ cycles 005974 8
at_005976:
        moveq   #3,%d3
|@ words 005976 7603
|@ cycles 005976 4
at_005978:
        move.w  (%a0)+,%d5
|@ words 005978 3A18
|@ cycles 005978 8
at_00597A:
        move.l  %d5,(%a6)
|@ words 00597A 2C85
|@ cycles 00597A 12
at_00597C:
        add.l   %d4,%d5
|@ words 00597C DA84
|@ cycles 00597C 6
at_00597E:
        move.w  14(%a4),-170(%a5)
|@ words 00597E 3B6C 000E FF56
|@ cycles 00597E 20
at_005984:
        move.b  (%a1)+,%d5
|@ words 005984 1A19
|@ cycles 005984 8
at_005986:
        add.b   %d5,-170(%a5)
|@ words 005986 DB2D FF56
|@ cycles 005986 16
at_00598A:
        move.w  -170(%a5),%d5
|@ words 00598A 3A2D FF56
|@ cycles 00598A 12
at_00598E:
        add.b   %d1,%d1
|@ words 00598E D201
|@ cycles 00598E 4
at_005990:
        bcc.w   at_005998
|@ words 005990 6400 0006
|@ cycles 005990 10 t
|@ cycles 005990 12 n
at_005994:
        ori.w   #0x0010,%d5
|@ words 005994 0045 0010
|@ cycles 005994 8
at_005998:
        add.b   %d1,%d1
|@ words 005998 D201
|@ cycles 005998 4
at_00599A:
        bcc.w   at_0059A0
|@ words 00599A 6400 0004
|@ cycles 00599A 10 t
|@ cycles 00599A 12 n
at_00599E:
        addq.w  #2,%d5
|@ words 00599E 5445
|@ cycles 00599E 4
at_0059A0:
        move.l  %d5,(%a6)
|@ words 0059A0 2C85
|@ cycles 0059A0 12
at_0059A2:
        add.l   %d4,%d5
|@ words 0059A2 DA84
|@ cycles 0059A2 6
| tile step 13: a column of 3 tiles starts here
at_0059A4:
        dbf     %d3,at_0059AC
|@ words 0059A4 51CB 0006
|@ cycles 0059A4 10 t
|@ cycles 0059A4 14 x
at_0059A8:
        move.b  (%a2)+,%d1
|@ words 0059A8 121A
|@ cycles 0059A8 8
at_0059AA:
        moveq   #3,%d3
|@ words 0059AA 7603
|@ cycles 0059AA 4
at_0059AC:
        move.w  (%a0)+,%d5
|@ words 0059AC 3A18
|@ cycles 0059AC 8
at_0059AE:
        move.l  %d5,(%a6)
|@ words 0059AE 2C85
|@ cycles 0059AE 12
at_0059B0:
        add.l   %d4,%d5
|@ words 0059B0 DA84
|@ cycles 0059B0 6
at_0059B2:
        move.w  14(%a4),-170(%a5)
|@ words 0059B2 3B6C 000E FF56
|@ cycles 0059B2 20
at_0059B8:
        move.b  (%a1)+,%d5
|@ words 0059B8 1A19
|@ cycles 0059B8 8
at_0059BA:
        add.b   %d5,-170(%a5)
|@ words 0059BA DB2D FF56
|@ cycles 0059BA 16
at_0059BE:
        move.w  -170(%a5),%d5
|@ words 0059BE 3A2D FF56
|@ cycles 0059BE 12
at_0059C2:
        add.b   %d1,%d1
|@ words 0059C2 D201
|@ cycles 0059C2 4
at_0059C4:
        bcc.w   at_0059CC
|@ words 0059C4 6400 0006
|@ cycles 0059C4 10 t
|@ cycles 0059C4 12 n
at_0059C8:
        ori.w   #0x0010,%d5
|@ words 0059C8 0045 0010
|@ cycles 0059C8 8
at_0059CC:
        add.b   %d1,%d1
|@ words 0059CC D201
|@ cycles 0059CC 4
at_0059CE:
        bcc.w   at_0059D4
|@ words 0059CE 6400 0004
|@ cycles 0059CE 10 t
|@ cycles 0059CE 12 n
at_0059D2:
        addq.w  #2,%d5
|@ words 0059D2 5445
|@ cycles 0059D2 4
at_0059D4:
        move.l  %d5,(%a6)
|@ words 0059D4 2C85
|@ cycles 0059D4 12
at_0059D6:
        add.l   %d4,%d5
|@ words 0059D6 DA84
|@ cycles 0059D6 6
| tile step 14: a column of 2 tiles starts here
at_0059D8:
        dbf     %d3,at_0059E0
|@ words 0059D8 51CB 0006
|@ cycles 0059D8 10 t
|@ cycles 0059D8 14 x
at_0059DC:
        move.b  (%a2)+,%d1
|@ words 0059DC 121A
|@ cycles 0059DC 8
at_0059DE:
        moveq   #3,%d3
|@ words 0059DE 7603
|@ cycles 0059DE 4
at_0059E0:
        move.w  (%a0)+,%d5
|@ words 0059E0 3A18
|@ cycles 0059E0 8
at_0059E2:
        move.l  %d5,(%a6)
|@ words 0059E2 2C85
|@ cycles 0059E2 12
at_0059E4:
        add.l   %d4,%d5
|@ words 0059E4 DA84
|@ cycles 0059E4 6
at_0059E6:
        move.w  14(%a4),-170(%a5)
|@ words 0059E6 3B6C 000E FF56
|@ cycles 0059E6 20
at_0059EC:
        move.b  (%a1)+,%d5
|@ words 0059EC 1A19
|@ cycles 0059EC 8
at_0059EE:
        add.b   %d5,-170(%a5)
|@ words 0059EE DB2D FF56
|@ cycles 0059EE 16
at_0059F2:
        move.w  -170(%a5),%d5
|@ words 0059F2 3A2D FF56
|@ cycles 0059F2 12
at_0059F6:
        add.b   %d1,%d1
|@ words 0059F6 D201
|@ cycles 0059F6 4
at_0059F8:
        bcc.w   at_005A00
|@ words 0059F8 6400 0006
|@ cycles 0059F8 10 t
|@ cycles 0059F8 12 n
at_0059FC:
        ori.w   #0x0010,%d5
|@ words 0059FC 0045 0010
|@ cycles 0059FC 8
at_005A00:
        add.b   %d1,%d1
|@ words 005A00 D201
|@ cycles 005A00 4
at_005A02:
        bcc.w   at_005A08
|@ words 005A02 6400 0004
|@ cycles 005A02 10 t
|@ cycles 005A02 12 n
at_005A06:
        addq.w  #2,%d5
|@ words 005A06 5445
|@ cycles 005A06 4
at_005A08:
        move.l  %d5,(%a6)
|@ words 005A08 2C85
|@ cycles 005A08 12
at_005A0A:
        add.l   %d4,%d5
|@ words 005A0A DA84
|@ cycles 005A0A 6
| tile step 15: a column of 1 tile starts here
at_005A0C:
        dbf     %d3,at_005A14
|@ words 005A0C 51CB 0006
|@ cycles 005A0C 10 t
|@ cycles 005A0C 14 x
at_005A10:
        move.b  (%a2)+,%d1
|@ words 005A10 121A
|@ cycles 005A10 8
at_005A12:
        moveq   #3,%d3
|@ words 005A12 7603
|@ cycles 005A12 4
at_005A14:
        move.w  (%a0)+,%d5
|@ words 005A14 3A18
|@ cycles 005A14 8
at_005A16:
        move.l  %d5,(%a6)
|@ words 005A16 2C85
|@ cycles 005A16 12
at_005A18:
        add.l   %d4,%d5
|@ words 005A18 DA84
|@ cycles 005A18 6
at_005A1A:
        move.w  14(%a4),-170(%a5)
|@ words 005A1A 3B6C 000E FF56
|@ cycles 005A1A 20
at_005A20:
        move.b  (%a1)+,%d5
|@ words 005A20 1A19
|@ cycles 005A20 8
at_005A22:
        add.b   %d5,-170(%a5)
|@ words 005A22 DB2D FF56
|@ cycles 005A22 16
at_005A26:
        move.w  -170(%a5),%d5
|@ words 005A26 3A2D FF56
|@ cycles 005A26 12
at_005A2A:
        add.b   %d1,%d1
|@ words 005A2A D201
|@ cycles 005A2A 4
at_005A2C:
        bcc.w   at_005A34
|@ words 005A2C 6400 0006
|@ cycles 005A2C 10 t
|@ cycles 005A2C 12 n
at_005A30:
        ori.w   #0x0010,%d5
|@ words 005A30 0045 0010
|@ cycles 005A30 8
at_005A34:
        add.b   %d1,%d1
|@ words 005A34 D201
|@ cycles 005A34 4
at_005A36:
        bcc.w   at_005A3C
|@ words 005A36 6400 0004
|@ cycles 005A36 10 t
|@ cycles 005A36 12 n
at_005A3A:
        addq.w  #2,%d5
|@ words 005A3A 5445
|@ cycles 005A3A 4
at_005A3C:
        move.l  %d5,(%a6)
|@ words 005A3C 2C85
|@ cycles 005A3C 12
at_005A3E:
        add.l   %d4,%d5
|@ words 005A3E DA84
|@ cycles 005A3E 6
| column end: the tail fills the rest of the sprite's list unless byte +13 is $FF
at_005A40:
        moveq   #1,%d6
|@ words 005A40 7C01
|@ cycles 005A40 4
at_005A42:
        add.b   13(%a4),%d6                     | D6 := 1 + byte +13 for the tail
|@ words 005A42 DC2C 000D
|@ cycles 005A42 12
at_005A46:
        bcs.w   at_005A4E                       | $FF: no tail
|@ words 005A46 6500 0006
|@ cycles 005A46 10 t
|@ cycles 005A46 12 n
at_005A4A:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 005A4A 4EB8 712E
|@ cycles 005A4A 18
at_005A4E:
        addq.w  #1,-2462(%a5)                   | the tail returns here
|@ words 005A4E 526D F662
|@ cycles 005A4E 16
at_005A52:
        add.l   %d0,%d5                         | the next sprite
|@ words 005A52 DA80
|@ cycles 005A52 6
at_005A54:
        .word   0x51cf, 0xfca2                  | dbf %d7 to the loop head
|@ words 005A54 51CF FCA2
|@ decode 005A54 "DBF D7,$0056F8"
|@ cycles 005A54 10 t
|@ cycles 005A54 14 x
at_005A58:
        rts                                     | to the caller of the set-up
|@ words 005A58 4E75
|@ cycles 005A58 16

| One tile step: both mask bits clear without a mask byte load, then each extra.
|@ path 005700 t t t to 005734 = 138 14
|@ path 005700 x t t to 005734 = 154 16
|@ path 005700 t n t to 005734 = 148 15
|@ path 005700 t t n to 005734 = 144 15
|@ path 005700 x n n to 005734 = 170 18
| The column end, its parts, and the loop head.
|@ path 005A40 n to exit = 46 4                 | the tail called
|@ path 005A40 t t to 0056F8 = 58 6             | no tail, back to the loop head
|@ path 005A40 t t to exit = 80 8               | and the loop head run on
|@ path 005A40 t x to exit = 78 7               | no tail, the last column
|@ path 005A4E t to 0056F8 = 32 3               | from the tail's return
|@ path 005A4E x to exit = 52 4
|@ path 005A40 to 005A46 = 16 2
|@ path 005A46 n to exit = 30 2
|@ path 005A46 t to 005A52 = 26 2
|@ path 005A54 x to exit = 30 2
| Counted-together groups of the entries that start inside a step.
|@ path 005774 to 00577C = 26 2                 | ADD.L D4,D5 and the sprite_word copy
|@ path 005802 t to 00580C = 16 2               | ADD.L D4,D5 and the next DBF D3
|@ path 005802 x to 00580A = 28 3               | with the mask byte load
|@ path 005858 t to 005860 = 10 1
|@ path 005858 n to 005860 = 20 2
|@ path 005898 to 00589E = 20 2                 | ORI.B #$45,D4 and the attribute write
|@ path 00595A t to 005964 = 14 2
|@ path 00595A n to 005964 = 24 3
|@ path 005998 t to 0059A0 = 14 2
|@ path 005998 n to 0059A0 = 20 3
|@ path 0059AA to 0059AE = 12 2
|@ path 005A02 t to 005A08 = 10 1
|@ path 005A02 n to 005A08 = 16 2
|@ path 005A0C t to 005A14 = 10 1
|@ path 005A0C x to 005A12 = 22 2
|@ path 005A3E to 005A46 = 22 3                 | step 15's ADD.L D4,D5 and the column end's first two
| Resume points to the tail call, all mask bits clear and no mask byte due: the part before
| the first whole step, then the whole run.
|@ path 005776 t t to 00579C = 102 10
|@ path 005776 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t n to exit = 1942 196
|@ path 005794 to 00579C = 26 3
|@ path 005794 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t n to exit = 1866 189
|@ path 0057C0 t to 0057D0 = 40 5
|@ path 0057C0 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t n to exit = 1742 177
|@ path 005908 t t t t t t t t t t t t t t t t t t n to exit = 874 88
|@ path 005962 t to 005970 = 44 4
|@ path 005962 t t t t t t t t t t t t t n to exit = 642 64

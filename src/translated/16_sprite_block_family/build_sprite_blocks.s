| build_sprite_blocks: the once-a-frame sprite pass. Flips the sprite double buffer, writes zero
| over the vertical control words of the half that the toggle now names (the slots are hidden until
| the frame's sprite set-up fills them), re-sends the other half's words from sprite_control_buffer
| when a display list is live, zeroes the RAM copy of the named half, and then, by bits 7 and 6 of
| game_flags, goes on to the object tail ($002DBE) or the player tail ($002F98), or returns.
| The video-RAM stores run unrolled, 95 a pass for two passes, so the budget is tested once per
| 95 words.

        .section .at_002850,"ax"
at_002850:                                      | build_sprite_blocks
        lea     0x3c0000.l,%a6                  | the video registers
|@ words 002850 4DF9 003C 0000
|@ decode 002850 "LEA $3C0000.L,A6"
|@ cycles 002850 12
|@ chosen 002850 2 : LEA with an absolute long address rather than MOVEA.L #imm, as long and as fast
| Entered at its second word, the constant's halves run as ORI #0,CCR and A6 keeps its value.
|@ inside 002852 002850
|@ decode 002852 "ORI #$0,CCR" 20
at_002856:
        eori.w  #0x00be,-0x2930(%a5)            | sprite_buffer_toggle ($1056D0): flip the halves
|@ words 002856 0A6D 00BE D6D0
|@ cycles 002856 20
at_00285C:
        eori.w  #0x00be,-0x00a6(%a5)            | sprite_buffer_toggle_2 ($107F5A)
|@ words 00285C 0A6D 00BE FF5A
|@ cycles 00285C 20
at_002862:
        move.w  -0x2930(%a5),%d6                | T, the half now named
|@ words 002862 3C2D D6D0
|@ cycles 002862 12
at_002866:
        addi.w  #0x8201,%d6                     | its first vertical control word
|@ words 002866 0646 8201
|@ decode 002866 "ADDI.W #$8201,D6"
|@ cycles 002866 8
| Entered at its immediate word, $8201 runs as OR.B D1,D1: D6 goes out as found, unflipped.
|@ inside 002868 002866
|@ decode 002868 "OR.B D1,D1" 4
|@ path 002852 to 002878 = 116 9
|@ path 002866 to 002878 = 44 5
|@ path 002868 to 002878 = 40 5
at_00286A:
        move.w  %d6,(%a6)                       | VRAM_ADDRESS
|@ words 00286A 3C86
|@ cycles 00286A 8
at_00286C:
        move.w  #1,4(%a6)                       | VRAM_MODULO: one word a store
|@ words 00286C 3D7C 0001 0004
|@ cycles 00286C 16
at_002872:
        move.w  #1,%d7                          | two passes
|@ words 002872 3E3C 0001
|@ cycles 002872 8
at_002876:
        moveq   #0,%d0
|@ words 002876 7000
|@ cycles 002876 4
|@ path 002850 to 002878 = 108 9
|@ path 002850 to 00285C = 32 2
|@ path 002872 to 002878 = 12 2
| To the budget test after the first pass: 108 + 1150 = 1258 cycles, 9 + 96 = 105 instructions.
|@ path 002850 t x to 0029F8 = 2412 201
|@ path 002850 t x to 0029FC = 2424 202         | with the display test's first read

at_002878:                                      | loop head: 95 zero words
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_002880:                                      | store 3
        move.w  %d0,2(%a6)
|@ path 002880 t to 002878 = 1126 94
|@ path 002880 x to 0029F8 = 1130 94
|@ path 002880 t x to 0029F8 = 2280 190         | 93 writes, then a whole pass
        move.w  %d0,2(%a6)
at_002888:                                      | store 5
        move.w  %d0,2(%a6)
|@ path 002888 t to 002878 = 1102 92
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_0028BC:                                      | store 18
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_0028D8:                                      | store 25
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_002900:                                      | store 35
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_002920:                                      | store 43
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_002930:                                      | store 47
        move.w  %d0,2(%a6)
|@ path 002930 t to 002878 = 598 50
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_002940:                                      | store 51
        move.w  %d0,2(%a6)
|@ path 002940 t to 002878 = 550 46
        move.w  %d0,2(%a6)
at_002948:                                      | store 53
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_002950:                                      | store 55
        move.w  %d0,2(%a6)
at_002954:                                      | store 56
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_00296C:                                      | store 62
        move.w  %d0,2(%a6)
at_002970:                                      | store 63
        move.w  %d0,2(%a6)
at_002974:                                      | store 64
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_00297C:                                      | store 66
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_002998:                                      | store 73
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
        move.w  %d0,2(%a6)
at_0029E0:                                      | store 91
        move.w  %d0,2(%a6)
at_0029E4:                                      | store 92
        move.w  %d0,2(%a6)
at_0029E8:                                      | store 93
        move.w  %d0,2(%a6)
at_0029EC:                                      | store 94
        move.w  %d0,2(%a6)
at_0029F0:                                      | store 95
        move.w  %d0,2(%a6)
|@ path 0029F0 t to 002878 = 22 2
|@ words 002878 3D40 0002
|@ decode 002878 "MOVE.W D0,$2(A6)"
|@ cycles 002878 12
|@ words 00287C 3D40 0002
|@ decode 00287C "MOVE.W D0,$2(A6)"
|@ cycles 00287C 12
|@ words 002880 3D40 0002
|@ decode 002880 "MOVE.W D0,$2(A6)"
|@ cycles 002880 12
|@ words 002884 3D40 0002
|@ decode 002884 "MOVE.W D0,$2(A6)"
|@ cycles 002884 12
|@ words 002888 3D40 0002
|@ decode 002888 "MOVE.W D0,$2(A6)"
|@ cycles 002888 12
|@ words 00288C 3D40 0002
|@ decode 00288C "MOVE.W D0,$2(A6)"
|@ cycles 00288C 12
|@ words 002890 3D40 0002
|@ decode 002890 "MOVE.W D0,$2(A6)"
|@ cycles 002890 12
|@ words 002894 3D40 0002
|@ decode 002894 "MOVE.W D0,$2(A6)"
|@ cycles 002894 12
|@ words 002898 3D40 0002
|@ decode 002898 "MOVE.W D0,$2(A6)"
|@ cycles 002898 12
|@ words 00289C 3D40 0002
|@ decode 00289C "MOVE.W D0,$2(A6)"
|@ cycles 00289C 12
|@ words 0028A0 3D40 0002
|@ decode 0028A0 "MOVE.W D0,$2(A6)"
|@ cycles 0028A0 12
|@ words 0028A4 3D40 0002
|@ decode 0028A4 "MOVE.W D0,$2(A6)"
|@ cycles 0028A4 12
|@ words 0028A8 3D40 0002
|@ decode 0028A8 "MOVE.W D0,$2(A6)"
|@ cycles 0028A8 12
|@ words 0028AC 3D40 0002
|@ decode 0028AC "MOVE.W D0,$2(A6)"
|@ cycles 0028AC 12
|@ words 0028B0 3D40 0002
|@ decode 0028B0 "MOVE.W D0,$2(A6)"
|@ cycles 0028B0 12
|@ words 0028B4 3D40 0002
|@ decode 0028B4 "MOVE.W D0,$2(A6)"
|@ cycles 0028B4 12
|@ words 0028B8 3D40 0002
|@ decode 0028B8 "MOVE.W D0,$2(A6)"
|@ cycles 0028B8 12
|@ words 0028BC 3D40 0002
|@ decode 0028BC "MOVE.W D0,$2(A6)"
|@ cycles 0028BC 12
|@ words 0028C0 3D40 0002
|@ decode 0028C0 "MOVE.W D0,$2(A6)"
|@ cycles 0028C0 12
|@ words 0028C4 3D40 0002
|@ decode 0028C4 "MOVE.W D0,$2(A6)"
|@ cycles 0028C4 12
|@ words 0028C8 3D40 0002
|@ decode 0028C8 "MOVE.W D0,$2(A6)"
|@ cycles 0028C8 12
|@ words 0028CC 3D40 0002
|@ decode 0028CC "MOVE.W D0,$2(A6)"
|@ cycles 0028CC 12
|@ words 0028D0 3D40 0002
|@ decode 0028D0 "MOVE.W D0,$2(A6)"
|@ cycles 0028D0 12
|@ words 0028D4 3D40 0002
|@ decode 0028D4 "MOVE.W D0,$2(A6)"
|@ cycles 0028D4 12
|@ words 0028D8 3D40 0002
|@ decode 0028D8 "MOVE.W D0,$2(A6)"
|@ cycles 0028D8 12
|@ words 0028DC 3D40 0002
|@ decode 0028DC "MOVE.W D0,$2(A6)"
|@ cycles 0028DC 12
|@ words 0028E0 3D40 0002
|@ decode 0028E0 "MOVE.W D0,$2(A6)"
|@ cycles 0028E0 12
|@ words 0028E4 3D40 0002
|@ decode 0028E4 "MOVE.W D0,$2(A6)"
|@ cycles 0028E4 12
|@ words 0028E8 3D40 0002
|@ decode 0028E8 "MOVE.W D0,$2(A6)"
|@ cycles 0028E8 12
|@ words 0028EC 3D40 0002
|@ decode 0028EC "MOVE.W D0,$2(A6)"
|@ cycles 0028EC 12
|@ words 0028F0 3D40 0002
|@ decode 0028F0 "MOVE.W D0,$2(A6)"
|@ cycles 0028F0 12
|@ words 0028F4 3D40 0002
|@ decode 0028F4 "MOVE.W D0,$2(A6)"
|@ cycles 0028F4 12
|@ words 0028F8 3D40 0002
|@ decode 0028F8 "MOVE.W D0,$2(A6)"
|@ cycles 0028F8 12
|@ words 0028FC 3D40 0002
|@ decode 0028FC "MOVE.W D0,$2(A6)"
|@ cycles 0028FC 12
|@ words 002900 3D40 0002
|@ decode 002900 "MOVE.W D0,$2(A6)"
|@ cycles 002900 12
|@ words 002904 3D40 0002
|@ decode 002904 "MOVE.W D0,$2(A6)"
|@ cycles 002904 12
|@ words 002908 3D40 0002
|@ decode 002908 "MOVE.W D0,$2(A6)"
|@ cycles 002908 12
|@ words 00290C 3D40 0002
|@ decode 00290C "MOVE.W D0,$2(A6)"
|@ cycles 00290C 12
|@ words 002910 3D40 0002
|@ decode 002910 "MOVE.W D0,$2(A6)"
|@ cycles 002910 12
|@ words 002914 3D40 0002
|@ decode 002914 "MOVE.W D0,$2(A6)"
|@ cycles 002914 12
|@ words 002918 3D40 0002
|@ decode 002918 "MOVE.W D0,$2(A6)"
|@ cycles 002918 12
|@ words 00291C 3D40 0002
|@ decode 00291C "MOVE.W D0,$2(A6)"
|@ cycles 00291C 12
|@ words 002920 3D40 0002
|@ decode 002920 "MOVE.W D0,$2(A6)"
|@ cycles 002920 12
|@ words 002924 3D40 0002
|@ decode 002924 "MOVE.W D0,$2(A6)"
|@ cycles 002924 12
|@ words 002928 3D40 0002
|@ decode 002928 "MOVE.W D0,$2(A6)"
|@ cycles 002928 12
|@ words 00292C 3D40 0002
|@ decode 00292C "MOVE.W D0,$2(A6)"
|@ cycles 00292C 12
|@ words 002930 3D40 0002
|@ decode 002930 "MOVE.W D0,$2(A6)"
|@ cycles 002930 12
|@ words 002934 3D40 0002
|@ decode 002934 "MOVE.W D0,$2(A6)"
|@ cycles 002934 12
|@ words 002938 3D40 0002
|@ decode 002938 "MOVE.W D0,$2(A6)"
|@ cycles 002938 12
|@ words 00293C 3D40 0002
|@ decode 00293C "MOVE.W D0,$2(A6)"
|@ cycles 00293C 12
|@ words 002940 3D40 0002
|@ decode 002940 "MOVE.W D0,$2(A6)"
|@ cycles 002940 12
|@ words 002944 3D40 0002
|@ decode 002944 "MOVE.W D0,$2(A6)"
|@ cycles 002944 12
|@ words 002948 3D40 0002
|@ decode 002948 "MOVE.W D0,$2(A6)"
|@ cycles 002948 12
|@ words 00294C 3D40 0002
|@ decode 00294C "MOVE.W D0,$2(A6)"
|@ cycles 00294C 12
|@ words 002950 3D40 0002
|@ decode 002950 "MOVE.W D0,$2(A6)"
|@ cycles 002950 12
|@ words 002954 3D40 0002
|@ decode 002954 "MOVE.W D0,$2(A6)"
|@ cycles 002954 12
|@ words 002958 3D40 0002
|@ decode 002958 "MOVE.W D0,$2(A6)"
|@ cycles 002958 12
|@ words 00295C 3D40 0002
|@ decode 00295C "MOVE.W D0,$2(A6)"
|@ cycles 00295C 12
|@ words 002960 3D40 0002
|@ decode 002960 "MOVE.W D0,$2(A6)"
|@ cycles 002960 12
|@ words 002964 3D40 0002
|@ decode 002964 "MOVE.W D0,$2(A6)"
|@ cycles 002964 12
|@ words 002968 3D40 0002
|@ decode 002968 "MOVE.W D0,$2(A6)"
|@ cycles 002968 12
|@ words 00296C 3D40 0002
|@ decode 00296C "MOVE.W D0,$2(A6)"
|@ cycles 00296C 12
|@ words 002970 3D40 0002
|@ decode 002970 "MOVE.W D0,$2(A6)"
|@ cycles 002970 12
|@ words 002974 3D40 0002
|@ decode 002974 "MOVE.W D0,$2(A6)"
|@ cycles 002974 12
|@ words 002978 3D40 0002
|@ decode 002978 "MOVE.W D0,$2(A6)"
|@ cycles 002978 12
|@ words 00297C 3D40 0002
|@ decode 00297C "MOVE.W D0,$2(A6)"
|@ cycles 00297C 12
|@ words 002980 3D40 0002
|@ decode 002980 "MOVE.W D0,$2(A6)"
|@ cycles 002980 12
|@ words 002984 3D40 0002
|@ decode 002984 "MOVE.W D0,$2(A6)"
|@ cycles 002984 12
|@ words 002988 3D40 0002
|@ decode 002988 "MOVE.W D0,$2(A6)"
|@ cycles 002988 12
|@ words 00298C 3D40 0002
|@ decode 00298C "MOVE.W D0,$2(A6)"
|@ cycles 00298C 12
|@ words 002990 3D40 0002
|@ decode 002990 "MOVE.W D0,$2(A6)"
|@ cycles 002990 12
|@ words 002994 3D40 0002
|@ decode 002994 "MOVE.W D0,$2(A6)"
|@ cycles 002994 12
|@ words 002998 3D40 0002
|@ decode 002998 "MOVE.W D0,$2(A6)"
|@ cycles 002998 12
|@ words 00299C 3D40 0002
|@ decode 00299C "MOVE.W D0,$2(A6)"
|@ cycles 00299C 12
|@ words 0029A0 3D40 0002
|@ decode 0029A0 "MOVE.W D0,$2(A6)"
|@ cycles 0029A0 12
|@ words 0029A4 3D40 0002
|@ decode 0029A4 "MOVE.W D0,$2(A6)"
|@ cycles 0029A4 12
|@ words 0029A8 3D40 0002
|@ decode 0029A8 "MOVE.W D0,$2(A6)"
|@ cycles 0029A8 12
|@ words 0029AC 3D40 0002
|@ decode 0029AC "MOVE.W D0,$2(A6)"
|@ cycles 0029AC 12
|@ words 0029B0 3D40 0002
|@ decode 0029B0 "MOVE.W D0,$2(A6)"
|@ cycles 0029B0 12
|@ words 0029B4 3D40 0002
|@ decode 0029B4 "MOVE.W D0,$2(A6)"
|@ cycles 0029B4 12
|@ words 0029B8 3D40 0002
|@ decode 0029B8 "MOVE.W D0,$2(A6)"
|@ cycles 0029B8 12
|@ words 0029BC 3D40 0002
|@ decode 0029BC "MOVE.W D0,$2(A6)"
|@ cycles 0029BC 12
|@ words 0029C0 3D40 0002
|@ decode 0029C0 "MOVE.W D0,$2(A6)"
|@ cycles 0029C0 12
|@ words 0029C4 3D40 0002
|@ decode 0029C4 "MOVE.W D0,$2(A6)"
|@ cycles 0029C4 12
|@ words 0029C8 3D40 0002
|@ decode 0029C8 "MOVE.W D0,$2(A6)"
|@ cycles 0029C8 12
|@ words 0029CC 3D40 0002
|@ decode 0029CC "MOVE.W D0,$2(A6)"
|@ cycles 0029CC 12
|@ words 0029D0 3D40 0002
|@ decode 0029D0 "MOVE.W D0,$2(A6)"
|@ cycles 0029D0 12
|@ words 0029D4 3D40 0002
|@ decode 0029D4 "MOVE.W D0,$2(A6)"
|@ cycles 0029D4 12
|@ words 0029D8 3D40 0002
|@ decode 0029D8 "MOVE.W D0,$2(A6)"
|@ cycles 0029D8 12
|@ words 0029DC 3D40 0002
|@ decode 0029DC "MOVE.W D0,$2(A6)"
|@ cycles 0029DC 12
|@ words 0029E0 3D40 0002
|@ decode 0029E0 "MOVE.W D0,$2(A6)"
|@ cycles 0029E0 12
|@ words 0029E4 3D40 0002
|@ decode 0029E4 "MOVE.W D0,$2(A6)"
|@ cycles 0029E4 12
|@ words 0029E8 3D40 0002
|@ decode 0029E8 "MOVE.W D0,$2(A6)"
|@ cycles 0029E8 12
|@ words 0029EC 3D40 0002
|@ decode 0029EC "MOVE.W D0,$2(A6)"
|@ cycles 0029EC 12
|@ words 0029F0 3D40 0002
|@ decode 0029F0 "MOVE.W D0,$2(A6)"
|@ cycles 0029F0 12
at_0029F4:
        dbf     %d7,at_002878
|@ words 0029F4 51CF FE82
|@ decode 0029F4 "DBF D7,$002878"
|@ cycles 0029F4 10 t
|@ cycles 0029F4 14 x
|@ path 002878 t to 002878 = 1150 96
|@ path 002878 x to 0029F8 = 1154 96
|@ path 002878 t x to 0029F8 = 2304 192
|@ path 002878 to 0029F4 = 1140 95              | one pass of 95 writes
| Resumed inside the run: the rest of the pass, then the budget test or the expiry.
|@ path 0028BC t to 002878 = 946 79
|@ path 0028BC x to 0029F8 = 950 79
|@ path 0028D8 t to 002878 = 862 72
|@ path 0028D8 x to 0029F8 = 866 72
|@ path 002900 t to 002878 = 742 62
|@ path 002900 x to 0029F8 = 746 62
|@ path 002948 t to 002878 = 526 44
|@ path 002948 x to 0029F8 = 530 44
|@ path 002954 t to 002878 = 490 41
|@ path 002954 x to 0029F8 = 494 41
|@ path 002974 t to 002878 = 394 33
|@ path 002974 x to 0029F8 = 398 33
|@ path 002998 t to 002878 = 286 24
|@ path 002998 x to 0029F8 = 290 24
|@ path 0029E0 t to 002878 = 70 6
|@ path 0029E0 x to 0029F8 = 74 6
|@ path 0029E8 t to 002878 = 46 4
|@ path 0029E8 x to 0029F8 = 50 4
|@ path 0029F0 x to 0029F8 = 26 2
| From the head with one pass left: no budget test before the re-send's first pass ends
| (1258 + 1530 = 2788 cycles, 107 + 96 = 203 instructions), and none at all without a re-send.
|@ path 002878 x n to 002A1E = 1258 107
|@ path 002878 x t n n to exit = 2180 128
|@ path 002878 x t n t to exit = 2180 128
|@ path 002878 x t t to exit = 2152 126

| The other half goes back to video RAM only while a display list is live.
at_0029F8:
        move.b  -0x2e1d(%a5),%d0                | display_slot_mask_latched ($1051E3)
|@ words 0029F8 102D D1E3
|@ cycles 0029F8 12
at_0029FC:
        or.b    -0x2e1b(%a5),%d0                | display_list_enable ($1051E5)
|@ words 0029FC 802D D1E5
|@ cycles 0029FC 12
at_002A00:
        beq.w   at_002B9E
|@ words 002A00 6700 019C
|@ cycles 002A00 10 t
|@ cycles 002A00 12 n
|@ path 0029F8 t to 002B9E = 34 3
|@ path 0029F8 n to 002A04 = 36 3
|@ path 0029F8 n to 002A1E = 104 11
|@ path 0029F8 n t x to 002B9E = 3168 203       | the whole re-send
|@ path 0029F4 x to 0029FC = 26 2
|@ path 0029F4 x t to 002B9E = 48 4
| Entered at the branch, it decides on Z as found.
|@ path 002A00 t to 002B9E = 10 1
|@ path 002A00 n to 002A0C = 32 3
|@ path 002A00 n to 002A1E = 80 9
| Entered at its displacement word, that word runs as a bit clear through A4.
|@ inside 002A02 002A00
|@ decode 002A02 "BCLR D0,(A4)+" 12
|@ path 002A02 to 002A1E = 80 9
| To the budget test after the first pass: 80 + 1530 = 1610 cycles, 9 + 96 = 105 instructions.
at_002A04:
        lea     -0x0c98(%a5),%a0                | sprite_control_buffer ($107368)
|@ words 002A04 41ED F368
|@ cycles 002A04 8
at_002A08:
        move.w  -0x2930(%a5),%d6                | sprite_buffer_toggle
|@ words 002A08 3C2D D6D0
|@ cycles 002A08 12
|@ path 002A08 to 002A1E = 60 7
| To the budget test after the first pass: 60 + 1530 = 1590 cycles, 7 + 96 = 103 instructions.
| Entered at the displacement word, it runs as an addition to A3; A0 keeps its value.
|@ inside 002A0A 002A08
|@ decode 002A0A "ADDA.W (A0),A3" 12
|@ path 002A0A to 002A1E = 60 7
| To the budget test after the first pass: 60 + 1530 = 1590 cycles, 7 + 96 = 103 instructions.
at_002A0C:
        eori.w  #0x00be,%d6                     | the other half
|@ words 002A0C 0A46 00BE
|@ cycles 002A0C 8
at_002A10:
        adda.w  %d6,%a0                         | two bytes a slot
at_002A12:
        adda.w  %d6,%a0
|@ words 002A10 D0C6 D0C6
|@ cycles 002A10 8
|@ cycles 002A12 8
|@ path 002A10 to 002A18 = 24 3
|@ path 002A10 to 002A1E = 40 5
| To the budget test after the first pass: 40 + 1530 = 1570 cycles, 5 + 96 = 101 instructions.
|@ path 002A0C to 002A18 = 32 4
at_002A14:
        addi.w  #0x8201,%d6
|@ words 002A14 0646 8201
|@ decode 002A14 "ADDI.W #$8201,D6"
|@ cycles 002A14 8
at_002A18:
        move.w  %d6,(%a6)                       | VRAM_ADDRESS; the modulo stays 1
|@ words 002A18 3C86
|@ cycles 002A18 8
at_002A1A:
        move.w  #1,%d7                          | two passes
|@ words 002A1A 3E3C 0001
|@ cycles 002A1A 8
|@ path 002A04 to 002A1E = 68 8

at_002A1E:                                      | loop head: 95 words re-sent
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002A2A:                                      | move 4
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002A62:                                      | move 18
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002A6E:                                      | move 21
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002A7A:                                      | move 24
        move.w  (%a0)+,2(%a6)
|@ path 002A7A t to 002A1E = 1162 73
        move.w  (%a0)+,2(%a6)
at_002A82:                                      | move 26
        move.w  (%a0)+,2(%a6)
|@ path 002A82 t to 002A1E = 1130 71
at_002A86:                                      | move 27
        move.w  (%a0)+,2(%a6)
at_002A8A:                                      | move 28
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002A9A:                                      | move 32
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002AA2:                                      | move 34
        move.w  (%a0)+,2(%a6)
|@ path 002AA2 t to 002A1E = 1002 63
        move.w  (%a0)+,2(%a6)
at_002AAA:                                      | move 36
        move.w  (%a0)+,2(%a6)
|@ path 002AAA t to 002A1E = 970 61
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002AC6:                                      | move 43
        move.w  (%a0)+,2(%a6)
at_002ACA:                                      | move 44
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002AD6:                                      | move 47
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002ADE:                                      | move 49
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002AEE:                                      | move 53
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002B02:                                      | move 58
        move.w  (%a0)+,2(%a6)
|@ path 002B02 t to 002A1E = 618 39
        move.w  (%a0)+,2(%a6)
at_002B0A:                                      | move 60
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002B52:                                      | move 78
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002B96:                                      | move 95
        move.w  (%a0)+,2(%a6)
|@ words 002A1E 3D58 0002
|@ decode 002A1E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A1E 16
|@ words 002A22 3D58 0002
|@ decode 002A22 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A22 16
|@ words 002A26 3D58 0002
|@ decode 002A26 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A26 16
|@ words 002A2A 3D58 0002
|@ decode 002A2A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A2A 16
|@ words 002A2E 3D58 0002
|@ decode 002A2E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A2E 16
|@ words 002A32 3D58 0002
|@ decode 002A32 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A32 16
|@ words 002A36 3D58 0002
|@ decode 002A36 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A36 16
|@ words 002A3A 3D58 0002
|@ decode 002A3A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A3A 16
|@ words 002A3E 3D58 0002
|@ decode 002A3E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A3E 16
|@ words 002A42 3D58 0002
|@ decode 002A42 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A42 16
|@ words 002A46 3D58 0002
|@ decode 002A46 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A46 16
|@ words 002A4A 3D58 0002
|@ decode 002A4A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A4A 16
|@ words 002A4E 3D58 0002
|@ decode 002A4E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A4E 16
|@ words 002A52 3D58 0002
|@ decode 002A52 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A52 16
|@ words 002A56 3D58 0002
|@ decode 002A56 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A56 16
|@ words 002A5A 3D58 0002
|@ decode 002A5A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A5A 16
|@ words 002A5E 3D58 0002
|@ decode 002A5E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A5E 16
|@ words 002A62 3D58 0002
|@ decode 002A62 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A62 16
|@ words 002A66 3D58 0002
|@ decode 002A66 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A66 16
|@ words 002A6A 3D58 0002
|@ decode 002A6A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A6A 16
|@ words 002A6E 3D58 0002
|@ decode 002A6E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A6E 16
|@ words 002A72 3D58 0002
|@ decode 002A72 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A72 16
|@ words 002A76 3D58 0002
|@ decode 002A76 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A76 16
|@ words 002A7A 3D58 0002
|@ decode 002A7A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A7A 16
|@ words 002A7E 3D58 0002
|@ decode 002A7E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A7E 16
|@ words 002A82 3D58 0002
|@ decode 002A82 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A82 16
|@ words 002A86 3D58 0002
|@ decode 002A86 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A86 16
|@ words 002A8A 3D58 0002
|@ decode 002A8A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A8A 16
|@ words 002A8E 3D58 0002
|@ decode 002A8E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A8E 16
|@ words 002A92 3D58 0002
|@ decode 002A92 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A92 16
|@ words 002A96 3D58 0002
|@ decode 002A96 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A96 16
|@ words 002A9A 3D58 0002
|@ decode 002A9A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A9A 16
|@ words 002A9E 3D58 0002
|@ decode 002A9E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002A9E 16
|@ words 002AA2 3D58 0002
|@ decode 002AA2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AA2 16
|@ words 002AA6 3D58 0002
|@ decode 002AA6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AA6 16
|@ words 002AAA 3D58 0002
|@ decode 002AAA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AAA 16
|@ words 002AAE 3D58 0002
|@ decode 002AAE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AAE 16
|@ words 002AB2 3D58 0002
|@ decode 002AB2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AB2 16
|@ words 002AB6 3D58 0002
|@ decode 002AB6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AB6 16
|@ words 002ABA 3D58 0002
|@ decode 002ABA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002ABA 16
|@ words 002ABE 3D58 0002
|@ decode 002ABE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002ABE 16
|@ words 002AC2 3D58 0002
|@ decode 002AC2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AC2 16
|@ words 002AC6 3D58 0002
|@ decode 002AC6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AC6 16
|@ words 002ACA 3D58 0002
|@ decode 002ACA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002ACA 16
|@ words 002ACE 3D58 0002
|@ decode 002ACE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002ACE 16
|@ words 002AD2 3D58 0002
|@ decode 002AD2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AD2 16
|@ words 002AD6 3D58 0002
|@ decode 002AD6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AD6 16
|@ words 002ADA 3D58 0002
|@ decode 002ADA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002ADA 16
|@ words 002ADE 3D58 0002
|@ decode 002ADE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002ADE 16
|@ words 002AE2 3D58 0002
|@ decode 002AE2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AE2 16
|@ words 002AE6 3D58 0002
|@ decode 002AE6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AE6 16
|@ words 002AEA 3D58 0002
|@ decode 002AEA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AEA 16
|@ words 002AEE 3D58 0002
|@ decode 002AEE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AEE 16
|@ words 002AF2 3D58 0002
|@ decode 002AF2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AF2 16
|@ words 002AF6 3D58 0002
|@ decode 002AF6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AF6 16
|@ words 002AFA 3D58 0002
|@ decode 002AFA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AFA 16
|@ words 002AFE 3D58 0002
|@ decode 002AFE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002AFE 16
|@ words 002B02 3D58 0002
|@ decode 002B02 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B02 16
|@ words 002B06 3D58 0002
|@ decode 002B06 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B06 16
|@ words 002B0A 3D58 0002
|@ decode 002B0A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B0A 16
|@ words 002B0E 3D58 0002
|@ decode 002B0E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B0E 16
|@ words 002B12 3D58 0002
|@ decode 002B12 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B12 16
|@ words 002B16 3D58 0002
|@ decode 002B16 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B16 16
|@ words 002B1A 3D58 0002
|@ decode 002B1A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B1A 16
|@ words 002B1E 3D58 0002
|@ decode 002B1E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B1E 16
|@ words 002B22 3D58 0002
|@ decode 002B22 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B22 16
|@ words 002B26 3D58 0002
|@ decode 002B26 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B26 16
|@ words 002B2A 3D58 0002
|@ decode 002B2A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B2A 16
|@ words 002B2E 3D58 0002
|@ decode 002B2E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B2E 16
|@ words 002B32 3D58 0002
|@ decode 002B32 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B32 16
|@ words 002B36 3D58 0002
|@ decode 002B36 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B36 16
|@ words 002B3A 3D58 0002
|@ decode 002B3A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B3A 16
|@ words 002B3E 3D58 0002
|@ decode 002B3E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B3E 16
|@ words 002B42 3D58 0002
|@ decode 002B42 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B42 16
|@ words 002B46 3D58 0002
|@ decode 002B46 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B46 16
|@ words 002B4A 3D58 0002
|@ decode 002B4A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B4A 16
|@ words 002B4E 3D58 0002
|@ decode 002B4E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B4E 16
|@ words 002B52 3D58 0002
|@ decode 002B52 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B52 16
|@ words 002B56 3D58 0002
|@ decode 002B56 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B56 16
|@ words 002B5A 3D58 0002
|@ decode 002B5A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B5A 16
|@ words 002B5E 3D58 0002
|@ decode 002B5E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B5E 16
|@ words 002B62 3D58 0002
|@ decode 002B62 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B62 16
|@ words 002B66 3D58 0002
|@ decode 002B66 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B66 16
|@ words 002B6A 3D58 0002
|@ decode 002B6A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B6A 16
|@ words 002B6E 3D58 0002
|@ decode 002B6E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B6E 16
|@ words 002B72 3D58 0002
|@ decode 002B72 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B72 16
|@ words 002B76 3D58 0002
|@ decode 002B76 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B76 16
|@ words 002B7A 3D58 0002
|@ decode 002B7A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B7A 16
|@ words 002B7E 3D58 0002
|@ decode 002B7E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B7E 16
|@ words 002B82 3D58 0002
|@ decode 002B82 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B82 16
|@ words 002B86 3D58 0002
|@ decode 002B86 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B86 16
|@ words 002B8A 3D58 0002
|@ decode 002B8A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B8A 16
|@ words 002B8E 3D58 0002
|@ decode 002B8E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B8E 16
|@ words 002B92 3D58 0002
|@ decode 002B92 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B92 16
|@ words 002B96 3D58 0002
|@ decode 002B96 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002B96 16
at_002B9A:
        dbf     %d7,at_002A1E
|@ words 002B9A 51CF FE82
|@ decode 002B9A "DBF D7,$002A1E"
|@ cycles 002B9A 10 t
|@ cycles 002B9A 14 x
|@ path 002A1E t to 002A1E = 1530 96
|@ path 002A1E x to 002B9E = 1534 96
|@ path 002A1E t x to 002B9E = 3064 192
| Resumed inside the run.
|@ path 002A86 t to 002A1E = 1114 70
|@ path 002A86 x to 002B9E = 1118 70
|@ path 002ACA t to 002A1E = 842 53
|@ path 002ACA x to 002B9E = 846 53
|@ path 002ADE t to 002A1E = 762 48
|@ path 002ADE x to 002B9E = 766 48
|@ path 002B0A t to 002A1E = 586 37
|@ path 002B0A x to 002B9E = 590 37
|@ path 002B96 t to 002A1E = 26 2
|@ path 002B96 x to 002B9E = 30 2
|@ path 002B9A x to 002BA6 = 34 3

| The named half of the RAM copy is zeroed from its top down, 32 bytes a MOVEM, for the frame's
| sprite set-up to fill.
at_002B9E:
        lea     -0x0b1c(%a5),%a0                | the top of the first half ($1074E4)
|@ words 002B9E 41ED F4E4
|@ cycles 002B9E 8
at_002BA2:
        move.w  -0x2930(%a5),%d6                | T
|@ words 002BA2 3C2D D6D0
|@ cycles 002BA2 12
at_002BA6:
        add.w   %d6,%d6
|@ words 002BA6 DC46
|@ cycles 002BA6 4
at_002BA8:
        adda.w  %d6,%a0
|@ words 002BA8 D0C6
|@ cycles 002BA8 8
at_002BAA:
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        moveq   #0,%d4
        moveq   #0,%d5
        moveq   #0,%d6
        moveq   #0,%d7
|@ words 002BAA 7000 7200 7400 7600 7800 7A00 7C00 7E00
|@ cycles 002BAA 4
|@ cycles 002BAC 4
|@ cycles 002BAE 4
|@ cycles 002BB0 4
|@ cycles 002BB2 4
|@ cycles 002BB4 4
|@ cycles 002BB6 4
|@ cycles 002BB8 4
at_002BBA:
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
        movem.l %d0-%d7,-(%a0)
|@ words 002BBA 48E0 FF00
|@ decode 002BBA "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BBA 72
|@ words 002BBE 48E0 FF00
|@ decode 002BBE "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BBE 72
|@ words 002BC2 48E0 FF00
|@ decode 002BC2 "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BC2 72
|@ words 002BC6 48E0 FF00
|@ decode 002BC6 "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BC6 72
|@ words 002BCA 48E0 FF00
|@ decode 002BCA "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BCA 72
|@ words 002BCE 48E0 FF00
|@ decode 002BCE "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BCE 72
|@ words 002BD2 48E0 FF00
|@ decode 002BD2 "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BD2 72
|@ words 002BD6 48E0 FF00
|@ decode 002BD6 "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BD6 72
|@ words 002BDA 48E0 FF00
|@ decode 002BDA "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BDA 72
|@ words 002BDE 48E0 FF00
|@ decode 002BDE "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BDE 72
|@ words 002BE2 48E0 FF00
|@ decode 002BE2 "MOVEM.L D0-D7,-(A0)"
|@ cycles 002BE2 72
at_002BE6:
        movem.l %d0-%d6,-(%a0)
|@ words 002BE6 48E0 FE00
|@ decode 002BE6 "MOVEM.L D0-D6,-(A0)"
|@ cycles 002BE6 64
|@ path 002B9E to 002BEA = 920 24
|@ path 002BBA to 002BEA = 856 12               | the twelve stores
|@ path 002B9E to 002BF0 = 936 25
|@ path 002B9E t to exit = 964 27
|@ path 002B9E n t to exit = 992 29
|@ path 002B9E n n to exit = 992 29
|@ path 002B9E to 002BA6 = 20 2
|@ path 002BA8 to 002BBE = 112 10
|@ path 002BDA to 002BEA = 280 4                | the last four stores

| Bit 7 of game_flags: the object tail; bit 6: the player tail; neither: done.
at_002BEA:
        btst    #7,0x6000(%a5)                  | game_flags ($10E000)
|@ words 002BEA 082D 0007 6000
|@ cycles 002BEA 16
at_002BF0:
        bne.w   0x2dbe
|@ words 002BF0 6600 01CC
|@ decode 002BF0 "BNE.W $002DBE"
|@ cycles 002BF0 10 t
|@ cycles 002BF0 12 n
at_002BF4:
        btst    #6,0x6000(%a5)
|@ words 002BF4 082D 0006 6000
|@ cycles 002BF4 16
at_002BFA:
        bne.w   0x2f98
|@ words 002BFA 6600 039C
|@ decode 002BFA "BNE.W $002F98"
|@ cycles 002BFA 10 t
|@ cycles 002BFA 12 n
at_002BFE:
        rts
|@ words 002BFE 4E75
|@ cycles 002BFE 16
|@ path 002BEA n n to exit = 72 5               | neither bit
|@ path 002BEA t to exit = 44 3                 | bit 7: the object tail's call
|@ path 002BEA n t to exit = 72 5               | bit 6 alone: the player tail's call
| Entered at the bit-6 branch, it decides on Z as found.
|@ path 002BFA t to exit = 28 2
|@ path 002BFA n to exit = 28 2
|@ path 002BF0 t to exit = 28 2
|@ path 002BF0 n to 002BFA = 28 2

| Whole calls: display lists off / live, then the return, the object tail's call, the player tail's.
|@ path 002850 t x t n n to exit = 3438 233
|@ path 002850 t x n t x n n to exit = 6572 433
|@ path 002850 t x t t to exit = 3410 231
|@ path 002850 t x n t x t to exit = 6544 431
|@ path 002850 t x t n t to exit = 3438 233
|@ path 002850 t x n t x n t to exit = 6572 433
| From inside the first instruction: the ORI costs 8 more than the load.
|@ path 002852 t x t n n to exit = 3446 233
| From the clear loop's head, without and with a re-send.
|@ path 002878 t x t n n to exit = 3330 224
|@ path 002878 t x n t x t to exit = 6436 422
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 002BEC 1 ignored : the unused high byte of the bit number word
|@ chosen 002BF6 1 ignored : the unused high byte of the bit number word

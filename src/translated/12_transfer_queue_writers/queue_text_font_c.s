| queue_text_font_c: appends one record of large-font text to the video-RAM transfer queue, each
| character a block of six tiles, two wide and three tall, looked up in font_c_char_map
| ($002148, six bytes a character: upper left, upper right, middle left, middle right, lower
| left, lower right, indexed by the character minus $20 modulo 256).
| In: D0 bits 15-8 the attribute (the tile bank $0D is ORed in), D1.w 2 x characters - 1,
| D2.w tile rows - 1 (2 for a line), D3.w VRAM address, A0 the string (no end mark), A5 = $108000.
| Every block of three tile rows reads the same characters three times from the string's start,
| which D7 keeps; D2 counts the blocks down by three.
| Out: A0 past the characters, A1 at the terminating $FFFF, D1.w halved, D2.w less 3 per block,
| D3.w $FFFF, D4 the last map offset, D0's low byte the last lower-right tile, D7 and A2 kept.
| The offset counts the header and every tile word as it is stored, so a budget exit at any of
| the four loop heads leaves the queue consistent.
| The closing MOVEM and RTS at $001876 lie with the number writer that follows (its source
| places them, with the entries inside them).

        .section .at_0017D2,"ax"
at_0017D2:                                      | queue_text_font_c
        ori.w   #0x0d00,%d0                     | tile bank $D00-$DFF
|@ words 0017D2 0040 0D00
|@ cycles 0017D2 8
at_0017D6:
        lea     -0x3e24(%a5),%a1                | transfer_queue
|@ words 0017D6 43ED C1DC
|@ cycles 0017D6 8
at_0017DA:
        adda.w  -0x3e26(%a5),%a1                | + transfer_queue_offset: where the record goes
|@ words 0017DA D2ED C1DA
|@ cycles 0017DA 16
at_0017DE:
        addq.w  #6,-0x3e26(%a5)                 | the header's three words
|@ words 0017DE 5C6D C1DA
|@ cycles 0017DE 16
at_0017E2:
        move.w  %d3,(%a1)+                      | VRAM address
|@ words 0017E2 32C3
|@ cycles 0017E2 8
at_0017E4:
        move.w  %d1,(%a1)+                      | tile columns - 1
|@ words 0017E4 32C1
|@ cycles 0017E4 8
at_0017E6:
        move.w  %d2,(%a1)+                      | tile rows - 1
|@ words 0017E6 32C2
|@ cycles 0017E6 8
at_0017E8:
        movem.l %d7/%a2,-(%a7)
|@ words 0017E8 48E7 0120
|@ decode 0017E8 "MOVEM.L D7/A2,-(A7)" 24
at_0017EC:
        .word   0x45fa, 0x095a                  | lea font_c_char_map(%pc),%a2: $002148
|@ words 0017EC 45FA 095A
|@ decode 0017EC "LEA $95A(PC),A2" 8
|@ chosen 0017EC 4 : a PC-relative LEA as in writers A and B; LEA $2148.W,A2 takes the same four bytes and cycles
at_0017F0:
        move.l  %a0,%d7                         | the string's start, for every pass
|@ words 0017F0 2E08
|@ cycles 0017F0 4
at_0017F2:
        lsr.w   #1,%d1                          | tile columns - 1 into characters - 1
|@ words 0017F2 E249
|@ cycles 0017F2 8

| The blocks: three passes over the same characters, upper, middle and lower tiles.
at_0017F4:                                      | outer-loop head
        move.w  %d1,%d3
|@ words 0017F4 3601
|@ cycles 0017F4 4
at_0017F6:
        movea.l %d7,%a0
|@ words 0017F6 2047
|@ cycles 0017F6 4
at_0017F8:                                      | upper tiles
        moveq   #0,%d4
|@ words 0017F8 7800
|@ cycles 0017F8 4
at_0017FA:
        move.b  (%a0)+,%d4
|@ words 0017FA 1818
|@ cycles 0017FA 8
at_0017FC:
        subi.b  #0x20,%d4                       | the map starts at the space
|@ words 0017FC 0404 0020
|@ cycles 0017FC 8
| The SUBI's immediate with the words after it, entered there, ORs into the byte below A0 and
| into D6 and negates D0's low byte before the tile word is stored.
|@ inside 0017FE 0017FC
|@ decode 0017FE "ORI.B #$FC,-(A0)" 18
|@ decode 001802 "ORI.B #$32,D6" 8
|@ decode 001806 "NEGX.B D0" 4
at_001800:
        mulu.w  #6,%d4                          | six bytes a character
|@ words 001800 C8FC 0006
|@ cycles 001800 42
|@ inside 001802 001800
at_001804:
        move.b  0(%a2,%d4.w),%d0                | upper-left tile
|@ words 001804 1032 4000
|@ decode 001804 "MOVE.B $0(A2,D4.W),D0" 14
|@ inside 001806 001804
at_001808:
        move.w  %d0,(%a1)+
|@ words 001808 32C0
|@ cycles 001808 8
at_00180A:
        addq.w  #2,-0x3e26(%a5)                 | counted at once: the offset never lags the data
|@ words 00180A 546D C1DA
|@ cycles 00180A 16
at_00180E:
        move.b  1(%a2,%d4.w),%d0                | upper-right tile
|@ words 00180E 1032 4001
|@ decode 00180E "MOVE.B $1(A2,D4.W),D0" 14
|@ chosen 001810 1 : scale bits of the index word, which the 68000 ignores
at_001812:
        move.w  %d0,(%a1)+
|@ words 001812 32C0
|@ cycles 001812 8
at_001814:
        addq.w  #2,-0x3e26(%a5)
|@ words 001814 546D C1DA
|@ cycles 001814 16
at_001818:
        dbf     %d3,at_0017F8
|@ words 001818 51CB FFDE
|@ cycles 001818 10 t
|@ cycles 001818 14 x

at_00181C:
        move.w  %d1,%d3
|@ words 00181C 3601
|@ cycles 00181C 4
at_00181E:
        movea.l %d7,%a0                         | the same characters again
|@ words 00181E 2047
|@ cycles 00181E 4
at_001820:                                      | middle tiles
        moveq   #0,%d4
|@ words 001820 7800
|@ cycles 001820 4
at_001822:
        move.b  (%a0)+,%d4
|@ words 001822 1818
|@ cycles 001822 8
at_001824:
        subi.b  #0x20,%d4
|@ words 001824 0404 0020
|@ cycles 001824 8
at_001828:
        mulu.w  #6,%d4
|@ words 001828 C8FC 0006
|@ cycles 001828 42
| The MULU's immediate with the next word, entered there, ORs into D6 and negates D2's low
| byte, which decides how many blocks follow.
|@ inside 00182A 001828
|@ decode 00182A "ORI.B #$32,D6" 8
|@ decode 00182E "NEGX.B D2" 4
at_00182C:
        move.b  2(%a2,%d4.w),%d0                | middle-left tile
|@ words 00182C 1032 4002
|@ decode 00182C "MOVE.B $2(A2,D4.W),D0" 14
|@ inside 00182E 00182C
at_001830:
        move.w  %d0,(%a1)+
|@ words 001830 32C0
|@ cycles 001830 8
at_001832:
        addq.w  #2,-0x3e26(%a5)
|@ words 001832 546D C1DA
|@ cycles 001832 16
at_001836:
        move.b  3(%a2,%d4.w),%d0                | middle-right tile
|@ words 001836 1032 4003
|@ decode 001836 "MOVE.B $3(A2,D4.W),D0" 14
|@ chosen 001838 1 : scale bits of the index word, which the 68000 ignores
at_00183A:
        move.w  %d0,(%a1)+
|@ words 00183A 32C0
|@ cycles 00183A 8
at_00183C:
        addq.w  #2,-0x3e26(%a5)
|@ words 00183C 546D C1DA
|@ cycles 00183C 16
| The ADDQ's displacement, entered on its own, is a multiply that moves A2 on.
|@ inside 00183E 00183C
|@ decode 00183E "MULS (A2)+,D0" 42
at_001840:
        dbf     %d3,at_001820
|@ words 001840 51CB FFDE
|@ cycles 001840 10 t
|@ cycles 001840 14 x

at_001844:
        move.w  %d1,%d3
|@ words 001844 3601
|@ cycles 001844 4
at_001846:
        movea.l %d7,%a0
|@ words 001846 2047
|@ cycles 001846 4
at_001848:                                      | lower tiles
        moveq   #0,%d4
|@ words 001848 7800
|@ cycles 001848 4
at_00184A:
        move.b  (%a0)+,%d4
|@ words 00184A 1818
|@ cycles 00184A 8
at_00184C:
        subi.b  #0x20,%d4
|@ words 00184C 0404 0020
|@ cycles 00184C 8
| As in the upper tiles' pass, but the negated byte is D4's.
|@ inside 00184E 00184C
|@ decode 00184E "ORI.B #$FC,-(A0)" 18
|@ decode 001852 "ORI.B #$32,D6" 8
|@ decode 001856 "NEGX.B D4" 4
at_001850:
        mulu.w  #6,%d4
|@ words 001850 C8FC 0006
|@ cycles 001850 42
at_001854:
        move.b  4(%a2,%d4.w),%d0                | lower-left tile
|@ words 001854 1032 4004
|@ decode 001854 "MOVE.B $4(A2,D4.W),D0" 14
at_001858:
        move.w  %d0,(%a1)+
|@ words 001858 32C0
|@ cycles 001858 8
at_00185A:
        addq.w  #2,-0x3e26(%a5)
|@ words 00185A 546D C1DA
|@ cycles 00185A 16
at_00185E:
        move.b  5(%a2,%d4.w),%d0                | lower-right tile
|@ words 00185E 1032 4005
|@ decode 00185E "MOVE.B $5(A2,D4.W),D0" 14
|@ chosen 001860 1 : scale bits of the index word, which the 68000 ignores
at_001862:
        move.w  %d0,(%a1)+
|@ words 001862 32C0
|@ cycles 001862 8
at_001864:
        addq.w  #2,-0x3e26(%a5)
|@ words 001864 546D C1DA
|@ cycles 001864 16
|@ inside 001866 001864
|@ decode 001866 "MULS (A2)+,D0" 42
at_001868:
        dbf     %d3,at_001848
|@ words 001868 51CB FFDE
|@ cycles 001868 10 t
|@ cycles 001868 14 x

at_00186C:
        subq.w  #3,%d2                          | one block of three tile rows done
|@ words 00186C 5742
|@ cycles 00186C 4
at_00186E:
        bcc.w   at_0017F4                       | until D2 borrows
|@ words 00186E 6400 FF84
|@ cycles 00186E 10 t
|@ cycles 00186E 12 n
at_001872:
        move.w  #0xffff,(%a1)                   | end of the queue, not counted in the offset
|@ words 001872 32BC FFFF
|@ cycles 001872 12
| Then MOVEM.L (A7)+,D7/A2 (28) at $001876 and RTS (16) at $00187A.

| A whole call of N characters and T blocks is 174 + T x (444 x N + 50) cycles and
| 14 + T x (33 x N + 8) instructions: one character; two characters; one character in two blocks.
|@ path 0017D2 x x x n to exit = 668 55
|@ path 0017D2 t x t x t x n to exit = 1112 88
|@ path 0017D2 x x x t x x x n to exit = 1162 96
| One block of one character from the other entries.
|@ path 0017D6 x x x n to exit = 660 54
|@ path 0017F4 x x x n to exit = 552 44
|@ path 0017F8 x x x n to exit = 544 42
|@ path 0017FE x x x n to exit = 498 40
|@ path 001800 x x x n to exit = 524 39
|@ path 001802 x x x n to exit = 480 39
|@ path 001804 x x x n to exit = 482 38
|@ path 001806 x x x n to exit = 472 38
|@ path 001808 x x x n to exit = 468 37
|@ path 00180A x x x n to exit = 460 36
|@ path 001812 x x x n to exit = 430 34
|@ path 001818 x x x n to exit = 406 32
|@ path 001820 x x n to exit = 384 29
|@ path 001828 x x n to exit = 364 26
|@ path 00182A x x n to exit = 320 26
|@ path 00182C x x n to exit = 322 25
|@ path 00182E x x n to exit = 312 25
|@ path 001832 x x n to exit = 300 23
|@ path 001836 x x n to exit = 284 22
|@ path 00183E x x n to exit = 288 20
|@ path 001848 x n to exit = 224 16
|@ path 00184E x n to exit = 178 14
|@ path 001854 x n to exit = 162 12
|@ path 001862 x n to exit = 110 8
|@ path 001866 x n to exit = 128 7
|@ path 001868 x n to exit = 86 6
| Each loop back to its head.
|@ path 0017F4 to 0017F8 = 8 2
|@ path 0017F8 t to 0017F8 = 148 11
|@ path 0017F8 x to 001820 = 160 13
|@ path 001820 t to 001820 = 148 11
|@ path 001820 x to 001848 = 160 13
|@ path 001848 t to 001848 = 148 11
|@ path 001848 x t to 0017F4 = 166 13
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 001826 1 ignored : the unused high byte of the byte immediate word

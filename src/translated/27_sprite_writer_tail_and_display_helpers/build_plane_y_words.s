| build_plane_y_words: the vertical words of a plane strip's 21 sprites, into sprite_y_words
| ($107368, one word a sprite) at entries n to n + 20, n = sprite_slot_offset +
| sprite_buffer_toggle; video RAM is not written. The first word is
| ((depth + vertical offset - height) << 7) OR word A4+74, the 20 after it the same with the
| chain bit $40. The control words' video RAM address $8201 + n is kept at A4+100.

        .section .at_007620,"ax"
at_007620:
        lea     -0xc98(%a5),%a1                 | sprite_y_words
|@ words 007620 43ED F368
|@ cycles 007620 8
at_007624:
        moveq   #0,%d0
|@ words 007624 7000
|@ cycles 007624 4
        move.w  -0x9a0(%a5),%d0                 | sprite_slot_offset
|@ words 007626 302D F660
|@ cycles 007626 12
        add.w   -0x2930(%a5),%d0                | + sprite_buffer_toggle: n
|@ words 00762A D06D D6D0
|@ cycles 00762A 12
at_00762E:
        move.w  #0x8201,0x64(%a4)
|@ words 00762E 397C 8201 0064
|@ cycles 00762E 16
|@ inside 007632 00762E
|@ decode 007632 "ORI.W #$D16C,-(A4)" 18
        add.w   %d0,0x64(%a4)                   | the first control word's address
|@ words 007634 D16C 0064
|@ cycles 007634 16
|@ inside 007636 007634
|@ decode 007636 "ORI.W #$D040,-(A4)" 18
        add.w   %d0,%d0
|@ words 007638 D040
|@ cycles 007638 4
        adda.l  %d0,%a1                         | entry n
|@ words 00763A D3C0
|@ cycles 00763A 6
at_00763C:
        move.w  0x24(%a4),%d1                   | depth
|@ words 00763C 322C 0024
|@ cycles 00763C 12
        add.w   0x54(%a4),%d1                   | + vertical offset
|@ words 007640 D26C 0054
|@ cycles 007640 12
        sub.w   0x28(%a4),%d1                   | - height above the ground
|@ words 007644 926C 0028
|@ cycles 007644 12
        lsl.w   #7,%d1                          | the position field, bits 15-7
|@ words 007648 EF49
|@ cycles 007648 20
at_00764A:
        or.w    0x4a(%a4),%d1                   | the height in tiles
|@ words 00764A 826C 004A
|@ cycles 00764A 12
        move.w  %d1,(%a1)+                      | the first sprite's word
|@ words 00764E 32C1
|@ cycles 00764E 8
        adda.l  #0x28,%a1                       | behind entry n + 20
|@ words 007650 D3FC 0000 0028
|@ cycles 007650 16
|@ inside 007654 007650
|@ decode 007654 "ORI.B #$41,$40(A0)" 20
        ori.w   #0x0040,%d1                     | the chain bit for the 20 others
|@ words 007656 0041 0040
|@ cycles 007656 8
        move.w  %d1,%d0                         | the word into both halves of D1 ...
|@ words 00765A 3001
|@ cycles 00765A 4
        swap    %d1
|@ words 00765C 4841
|@ cycles 00765C 4
        move.w  %d0,%d1
|@ words 00765E 3200
|@ cycles 00765E 4
        move.l  %d1,%d0                         | ... and of D0 and D2 to D4
|@ words 007660 2001
|@ cycles 007660 4
        move.l  %d1,%d2
|@ words 007662 2401
|@ cycles 007662 4
|@ chosen 00765A 10 : the five moves that put the word into both halves of D1, D0 and D2 (a word move to D0, SWAP, a word move back, two long moves); the Part gives only their effect and the last two of the seven
at_007664:
        move.l  %d1,%d3
|@ words 007664 2601
|@ cycles 007664 4
        move.l  %d1,%d4
|@ words 007666 2801
|@ cycles 007666 4
at_007668:
        movem.l %d0-%d4,-(%a1)                  | entries n + 11 to n + 20
|@ words 007668 48E1 F800
|@ cycles 007668 48
        movem.l %d0-%d4,-(%a1)                  | entries n + 1 to n + 10
|@ words 00766C 48E1 F800
|@ cycles 00766C 48
        rts
|@ words 007670 4E75
|@ cycles 007670 16

|@ path 007620 to exit = 318 26
|@ path 007624 to exit = 310 25
|@ path 00762E to exit = 282 22
|@ path 007632 to exit = 282 21
|@ path 00763C to exit = 240 18
|@ path 00764A to exit = 184 14
|@ path 007654 to exit = 160 11
|@ path 007664 to exit = 120 5
|@ path 007668 to exit = 112 3
|@ path 007620 to 00762E = 36 4
|@ path 00762E to 00763C = 42 4
|@ path 007632 to 00763C = 42 3
|@ path 00763C to 00764A = 56 4
|@ path 00764A to 00765A = 44 4
|@ path 007650 to 007668 = 52 9

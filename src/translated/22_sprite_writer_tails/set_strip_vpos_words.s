| set_strip_vpos_words: the 21 vertical words of a display slot's sprite strip, stored in
| sprite_vpos_table (one word per sprite, the word of sprite s at $107368 + 2 x (s - 1)). The
| first sprite gets the slot's vertical position (words +36 + +84 - +40) in bits 15-7 and its
| height in tiles (word +74); the twenty chained sprites get the same word with the chain bit,
| stored downwards from the end by two five-register stores.

        .section .at_0053F0,"ax"
at_0053F0:
        lea     -0xc98(%a5),%a1                 | sprite_vpos_table
|@ words 0053F0 43ED F368
|@ cycles 0053F0 8
        move.w  -0x9a0(%a5),%d0                 | sprite_slot_offset
|@ words 0053F4 302D F660
|@ cycles 0053F4 12
        add.w   -0x2930(%a5),%d0                | + sprite_buffer_toggle = s1 - 1
|@ words 0053F8 D06D D6D0
|@ cycles 0053F8 12
        add.w   %d0,%d0
|@ words 0053FC D040
|@ cycles 0053FC 4
        adda.w  %d0,%a1                         | the word of sprite s1
|@ words 0053FE D2C0
|@ cycles 0053FE 8
at_005400:
        move.w  36(%a4),%d1                     | vertical position
|@ words 005400 322C 0024
|@ cycles 005400 12
        add.w   84(%a4),%d1                     | + the slot's vertical offset
|@ words 005404 D26C 0054
|@ cycles 005404 12
        sub.w   40(%a4),%d1                     | - the height word
|@ words 005408 926C 0028
|@ cycles 005408 12
        lsl.w   #7,%d1                          | into bits 15-7
|@ words 00540C EF49
|@ cycles 00540C 20
        or.w    74(%a4),%d1                     | tiles per column: the height field
|@ words 00540E 826C 004A
|@ cycles 00540E 12
        move.w  %d1,(%a1)+                      | the first sprite's word
|@ words 005412 32C1
|@ cycles 005412 8
        ori.w   #0x0040,%d1                     | the chain bit for the other twenty
|@ words 005414 0041 0040
|@ cycles 005414 8
        adda.l  #40,%a1                         | past the twentieth: the stores go downwards
|@ words 005418 D3FC 0000 0028
|@ cycles 005418 16
        move.w  %d1,%d2
|@ words 00541E 3401
|@ cycles 00541E 4
at_005420:
        swap    %d1                             | the word in both halves of D1
|@ words 005420 4841
|@ cycles 005420 4
        move.w  %d2,%d1
|@ words 005422 3202
|@ cycles 005422 4
        move.l  %d1,%d0
|@ words 005424 2001
        move.l  %d1,%d2
|@ words 005426 2401
        move.l  %d1,%d3
|@ words 005428 2601
        move.l  %d1,%d4
|@ words 00542A 2801
|@ cycles 005424 4
|@ cycles 005426 4
|@ cycles 005428 4
|@ cycles 00542A 4
|@ chosen 005424 8 : the order of the four register copies (D0, D2, D3, D4 all take D1's long)
        movem.l %d0-%d4,-(%a1)                  | ten words
|@ words 00542C 48E1 F800
|@ cycles 00542C 48
        movem.l %d0-%d4,-(%a1)                  | and the ten below them
|@ words 005430 48E1 F800
|@ cycles 005430 48
        rts
|@ words 005434 4E75
|@ cycles 005434 16

|@ path 0053F0 to exit = 284 23
|@ path 005400 to exit = 240 18
|@ path 005420 to exit = 136 9
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 00540D 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)

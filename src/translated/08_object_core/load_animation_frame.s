| load_animation_frame: makes frame frame_index of the current animation the displayed one.
| The action's timing list gives the frame's action flags and duration, the sequence's frame
| record its graphic number and frame flags; the graphic number is then looked up in the kind's
| graphic table in the banked window, and the graphic record's header, long, piece list (count
| in the top byte) and the address of the data after the pieces are stored for the sprite and
| collision code. A graphic without pieces gets a sprite list pointer of 0.
| Several entries lie inside instructions; their decodes are asserted beside the words.

        .section .at_00EC50,"ax"
at_00EC50:                                      | load_animation_frame
        moveq   #0,%d5
at_00EC52:
        move.b  102(%a4),%d5                    | frame_index
|@ words 00EC50 7A00 1A2C 0066
|@ cycles 00EC50 4
|@ cycles 00EC52 12
|@ inside 00EC54 00EC52
|@ decode 00EC54 "ORI.W #$DA45,-(A6)" 18
at_00EC56:
        add.w   %d5,%d5
at_00EC58:
        movea.l 106(%a4),%a0                    | frame_data_ptr: the action's timing list
|@ words 00EC56 DA45 206C 006A
|@ cycles 00EC56 4
|@ cycles 00EC58 16
at_00EC5C:
        move.w  (%a0,%d5.w),110(%a4)            | action_flags and frame_timer in one word
|@ words 00EC5C 3970 5000 006E
|@ cycles 00EC5C 22
|@ inside 00EC5E 00EC5C
|@ decode 00EC5E "ADDQ.B #8,D0" 4
|@ decode 00EC60 "ORI.W #$DA45,$206C(A6)" 20
|@ decode 00EC66 "ORI.W #$3E30,-(A6)" 18
|@ decode 00EC6A "ADDQ.B #8,D0" 4
at_00EC62:
        add.w   %d5,%d5
at_00EC64:
        movea.l 102(%a4),%a0                    | frame_ptr: the sequence's frame records
at_00EC68:
        move.w  (%a0,%d5.w),%d7                 | graphic number
|@ words 00EC62 DA45 206C 0066 3E30 5000
|@ cycles 00EC62 4
|@ cycles 00EC64 16
|@ cycles 00EC68 14
at_00EC6C:
        move.w  %d7,94(%a4)                     | graphic_number
        move.b  (2,%a0,%d5.w),106(%a4)          | frame_flags
|@ words 00EC6C 3947 005E 1970 5002 006A
|@ cycles 00EC6C 12
|@ cycles 00EC70 22
at_00EC76:
        move.w  16(%a4),%d2                     | type
|@ words 00EC76 342C 0010
|@ cycles 00EC76 12
|@ inside 00EC78 00EC76
|@ decode 00EC78 "ORI.B #$42,(A0)" 16
at_00EC7A:
        add.w   %d2,%d2
at_00EC7C:
        move.w  (0xecd2-0xec7e,%pc,%d2.w),%d1   | kind_bank_offset_table: the kind's slot offset
|@ words 00EC7A D442 323B 2054
|@ cycles 00EC7A 4
|@ cycles 00EC7C 14
|@ decode 00EC7C "MOVE.W $54(PC,D2.W),D1" 14
at_00EC80:
        lea     0x200000.l,%a1                  | kind_graphic_tables, through the selected bank
        movea.l (%a1,%d1.w),%a1                 | the kind's graphic table
|@ words 00EC80 43F9 0020 0000 2271 1000
|@ cycles 00EC80 12
|@ cycles 00EC86 18
at_00EC8A:
        add.w   %d7,%d7
at_00EC8C:
        moveq   #0,%d6
        move.w  (%a1,%d7.w),%d6                 | the graphic's word offset
|@ words 00EC8A DE47 7C00 3C31 7000
|@ cycles 00EC8A 4
|@ cycles 00EC8C 4
|@ cycles 00EC8E 14
at_00EC92:
        add.l   %d6,%d6                         | unsigned: records reach 128 KB into the table
        adda.l  %d6,%a1
at_00EC96:
        move.w  (%a1)+,%d6                      | header: bits 15-13 count the pieces
        move.w  %d6,92(%a4)                     | graphic_header
        move.l  (%a1)+,84(%a4)                  | graphic_data
        move.l  %a1,122(%a4)                    | sprite_list_ptr: the pieces follow
|@ words 00EC92 DC86 D3C6 3C19 3946 005C 2959 0054 2949 007A
|@ cycles 00EC92 6
|@ cycles 00EC94 6
|@ cycles 00EC96 8
|@ cycles 00EC98 12
|@ cycles 00EC9C 24
|@ cycles 00ECA0 16
at_00ECA4:
        andi.w  #0xe000,%d6
at_00ECA8:
        rol.w   #3,%d6                          | number of pieces, 0 to 7
        beq.w   at_00ECC8
|@ words 00ECA4 0246 E000 E75E 6700 001C
|@ cycles 00ECA4 8
|@ cycles 00ECA8 12
|@ cycles 00ECAA 10 t
|@ cycles 00ECAA 12 n
        move.l  %a1,122(%a4)                    | the same pointer once more
        or.b    %d6,122(%a4)                    | the count goes into the top byte
|@ words 00ECAE 2949 007A 8D2C 007A
|@ cycles 00ECAE 16
|@ cycles 00ECB2 16
at_00ECB6:
        mulu.w  #5,%d6                          | 5 bytes a piece
at_00ECBA:
        addq.w  #1,%d6
at_00ECBC:
        andi.w  #0xfffe,%d6                     | rounded up to even
        adda.l  %d6,%a1
        move.l  %a1,118(%a4)                    | graphic_tail_ptr
|@ words 00ECB6 CCFC 0005 5246 0246 FFFE D3C6 2949 0076
|@ cycles 00ECB6 42
|@ cycles 00ECBA 4
|@ cycles 00ECBC 8
|@ cycles 00ECC0 6
|@ cycles 00ECC2 16
|@ inside 00ECC4 00ECC2
|@ decode 00ECC4 "ORI.W #$4E75,$49(A6,D2.L)" 22
|@ decode 00ECCA "ORI.W #$42AC,$7A(A6,D0.W)" 22
at_00ECC6:
        rts
|@ words 00ECC6 4E75
|@ cycles 00ECC6 16

at_00ECC8:                                      | no pieces: the tail follows the long
        move.l  %a1,118(%a4)                    | graphic_tail_ptr
        clr.l   122(%a4)                        | sprite_list_ptr
at_00ECD0:
        rts
|@ words 00ECC8 2949 0076 42AC 007A 4E75
|@ cycles 00ECC8 16
|@ cycles 00ECCC 24
|@ cycles 00ECD0 16

| The routine up to the piece count, then its two ends.
|@ path 00EC50 to 00ECA4 = 280 24
|@ path 00EC50 n to exit = 436 35               | with pieces
|@ path 00EC50 t to exit = 366 30               | without pieces
|@ path 00ECA4 n to exit = 156 11
|@ path 00ECA4 t to exit = 86 6
|@ path 00ECA4 n to 00ECB2 = 48 4               | count, branch, the second store
|@ path 00ECA4 t to 00ECCC = 46 4               | count, branch, the tail store
|@ path 00ECB6 to 00ECC6 = 76 5                 | tail of the pieces

| Every other entry, on both ends where it reaches the branch.
|@ path 00EC52 n to exit = 432 34
|@ path 00EC52 t to exit = 362 29
|@ path 00EC54 to 00EC58 = 18 1
|@ path 00EC54 n to exit = 434 33
|@ path 00EC54 t to exit = 364 28
|@ path 00EC5C n to exit = 400 31
|@ path 00EC5C t to exit = 330 26
|@ path 00EC5E to 00EC6C = 46 4
|@ path 00EC5E n to exit = 390 31
|@ path 00EC5E t to exit = 320 26
|@ path 00EC6C n to exit = 344 27
|@ path 00EC6C t to exit = 274 22
|@ path 00EC78 to 00EC7C = 16 1
|@ path 00EC78 n to exit = 310 24
|@ path 00EC78 t to exit = 240 19
|@ path 00EC8C n to exit = 246 19
|@ path 00EC8C t to exit = 176 14
|@ path 00EC96 n to exit = 216 15
|@ path 00EC96 t to exit = 146 10
|@ path 00ECA8 n to exit = 148 10
|@ path 00ECA8 t to exit = 78 5
|@ path 00ECB6 to exit = 92 6
|@ path 00ECBA to exit = 50 5
|@ path 00ECBC to exit = 46 4
|@ path 00ECC4 to exit = 60 3
|@ path 00ECC8 to exit = 56 3

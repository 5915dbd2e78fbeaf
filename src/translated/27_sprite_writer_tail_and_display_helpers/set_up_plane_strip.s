| set_up_plane_strip: the per-frame routine of one background plane (A4 the plane object,
| D7 its slot number, A6 = $3C0000), called from the raster-record walk. A plane not shown this
| frame only forgets the sprite offsets of its last two draws, so that the next shown frame
| copies its tile maps again. A shown plane gets its 21-sprite strip: tile maps, horizontal
| word, vertical words and shrink words, and then the strip's entries in the two RAM sprite
| tables are filled with ones and both sprite counters move on by 21.

        .section .at_0073E0,"ax"
at_0073E0:
        btst    %d7,-0x2e1d(%a5)                | display_slot_mask_latched
|@ words 0073E0 0F2D D1E3
|@ cycles 0073E0 12
at_0073E4:
        beq.w   at_007450                       | not shown
|@ words 0073E4 6700 006A
|@ cycles 0073E4 10 t
|@ cycles 0073E4 12 n
|@ chosen 0073E6 2 : the branch displacement, which follows where the hidden case was placed
        move.w  -0x9a0(%a5),%d0                 | sprite_slot_offset
|@ words 0073E8 302D F660
|@ cycles 0073E8 12
        addi.w  #0x8201,%d0
|@ words 0073EC 0640 8201
|@ cycles 0073EC 8
        move.w  %d0,96(%a4)
|@ words 0073F0 3940 0060
|@ cycles 0073F0 12
at_0073F4:
        bsr.w   0x745e                          | write_plane_tile_maps
|@ words 0073F4 6100 0068
|@ cycles 0073F4 18
at_0073F8:
        bsr.w   0x75fc                          | write_plane_x_word
|@ words 0073F8 6100 0202
|@ cycles 0073F8 18
at_0073FC:
        bsr.w   0x7620                          | build_plane_y_words
|@ words 0073FC 6100 0222
|@ cycles 0073FC 18
at_007400:
        bsr.w   0x7672                          | write_plane_shrink_words
|@ words 007400 6100 0270
|@ cycles 007400 18
|@ chosen 0073F4 16 : BSR.W for the four calls of the strip writers; JSR abs.w is as long and as fast
at_007404:
        move.w  -0x99e(%a5),%d0                 | sprite_table_index
|@ words 007404 302D F662
|@ cycles 007404 12
        add.w   -0xa6(%a5),%d0                  | + sprite_buffer_toggle_2: e
|@ words 007408 D06D FF5A
|@ cycles 007408 12
        lea     -0x946(%a5),%a0                 | behind long entry 20 of the table at $107666
|@ words 00740C 41ED F6BA
|@ cycles 00740C 8
at_007410:
        lea     -0x380(%a5),%a1                 | behind word entry 20 of the table at $107C56
|@ words 007410 43ED FC80
|@ cycles 007410 8
        add.w   %d0,%d0
|@ words 007414 D040
|@ cycles 007414 4
        adda.w  %d0,%a1
|@ words 007416 D2C0
|@ cycles 007416 8
        add.w   %d0,%d0
|@ words 007418 D040
|@ cycles 007418 4
        adda.w  %d0,%a0
|@ words 00741A D0C0
|@ cycles 00741A 8
        moveq   #-1,%d0
|@ words 00741C 70FF
|@ cycles 00741C 4
        move.l  %d0,%d1
|@ words 00741E 2200
|@ cycles 00741E 4
at_007420:
        move.l  %d0,%d2
|@ words 007420 2400
|@ cycles 007420 4
        move.l  %d0,%d3
|@ words 007422 2600
|@ cycles 007422 4
at_007424:
        move.l  %d0,%d4
|@ words 007424 2800
|@ cycles 007424 4
        move.l  %d0,%d5
|@ words 007426 2A00
|@ cycles 007426 4
        movem.l %d0-%d4,-(%a0)                  | 21 long entries: 20 + 20 + 20 + 24 bytes
|@ words 007428 48E0 F800
|@ cycles 007428 48
        movem.l %d0-%d4,-(%a0)
|@ words 00742C 48E0 F800
|@ cycles 00742C 48
        movem.l %d0-%d4,-(%a0)
|@ words 007430 48E0 F800
|@ cycles 007430 48
        movem.l %d0-%d5,-(%a0)
|@ words 007434 48E0 FC00
|@ cycles 007434 56
        movem.l %d0-%d4,-(%a1)                  | 22 word entries, from the one before e
|@ words 007438 48E1 F800
|@ cycles 007438 48
        movem.l %d0-%d5,-(%a1)
|@ words 00743C 48E1 FC00
|@ cycles 00743C 56
        addi.w  #21,-0x99e(%a5)                 | sprite_table_index
|@ words 007440 066D 0015 F662
|@ cycles 007440 20
        addi.w  #21,-0x9a0(%a5)                 | sprite_slot_offset
|@ words 007446 066D 0015 F660
|@ cycles 007446 20
|@ inside 007448 007446
|@ decode 007448 "ORI.B #$60,(A5)" 16
at_00744C:
        rts
|@ words 00744C 4E75
|@ cycles 00744C 16

| The hidden case: both remembered sprite offsets invalid.
        .section .at_007450,"ax"
|@ chosen 007450 14 : the hidden case placed at the end of the gap before write_plane_tile_maps, after the two bytes behind the RTS at $00744C (a filler, left unplaced); the Part does not give its address
at_007450:
        move.w  #0xffff,86(%a4)
|@ words 007450 397C FFFF 0056
|@ cycles 007450 16
        move.w  #0xffff,88(%a4)
|@ words 007456 397C FFFF 0058
|@ cycles 007456 16
        rts
|@ words 00745C 4E75
|@ cycles 00745C 16

|@ path 0073E0 n to exit = 74 6
|@ path 0073E0 t to exit = 70 5
|@ path 0073E0 t to 007456 = 38 3
|@ path 0073F8 to exit = 18 1
|@ path 0073FC to exit = 18 1
|@ path 007400 to exit = 18 1
| The reservation from the return of the last writer, from the second LEA, and from the
| later register copies, each to the return.
|@ path 007404 to exit = 448 23
|@ path 007404 to 00742C = 136 15
|@ path 007410 to exit = 416 20
|@ path 007410 to 00742C = 104 12
|@ path 007420 to 00742C = 64 5
|@ path 007424 to 00742C = 56 3
|@ path 00742C to exit = 312 8
|@ path 007440 to exit = 56 3
|@ path 007448 to exit = 32 2

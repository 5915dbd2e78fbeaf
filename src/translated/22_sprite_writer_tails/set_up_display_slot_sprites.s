| set_up_display_slot_sprites: the raster-record handler of a display slot. When the slot's bit
| of display_slot_mask_latched is set it claims 21 consecutive sprites: it records the video RAM
| address of the strip's first vertical word at +96, has the four strip routines write the tile
| blocks and control words, marks the 21 sprites' entries of both sprite-block caches invalid
| (-1) and advances sprite_table_index and sprite_slot_offset by 21. A disabled slot only gets
| its set-up history (+86, +88) reset to $FFFF, so that it is set up in full once enabled again.
| Entered with A4 = the slot record, A5 = $108000, A6 = $3C0000, D7 = the slot number.

        .section .at_005224,"ax"
at_005224:
        btst    %d7,-0x2e1d(%a5)                | display_slot_mask_latched
|@ words 005224 0F2D D1E3
|@ cycles 005224 12
        beq.w   at_005292                       | slot disabled
|@ words 005228 6700 0068
|@ cycles 005228 10 t
|@ cycles 005228 12 n
|@ chosen 00522A 2 : the branch reaches the disabled-slot code, whose start after the RTS is our choice
at_00522C:
        move.w  -0x9a0(%a5),%d0                 | sprite_slot_offset
|@ words 00522C 302D F660
|@ cycles 00522C 12
at_005230:
        addi.w  #0x8201,%d0                     | vertical word $8200 + s of the strip's first sprite
|@ words 005230 0640 8201
|@ cycles 005230 8
at_005234:
        move.w  %d0,96(%a4)
|@ words 005234 3940 0060
|@ cycles 005234 12
at_005238:
        bsr.w   0x52a2                          | start_display_slot_tile_blocks
|@ words 005238 6100 0068
|@ cycles 005238 18
at_00523C:
        bsr.w   0x53d0                          | set_strip_x_position
|@ words 00523C 6100 0192
|@ cycles 00523C 18
at_005240:
        bsr.w   0x53f0                          | set_strip_vpos_words
|@ words 005240 6100 01AE
|@ cycles 005240 18
at_005244:
        bsr.w   0x5436                          | fill_strip_shrink_words
|@ words 005244 6100 01F0
|@ cycles 005244 18
|@ chosen 005238 16 : the four calls as BSR.W; JSR to an absolute word address has the same length and cost

| The cache entries of the strip's sprites: s = sprite_table_index + sprite_buffer_toggle_2,
| A0 just past key entry s + 20, A1 just past byte entry s + 20.
at_005248:
        move.w  -0x99e(%a5),%d0                 | sprite_table_index
|@ words 005248 302D F662
|@ cycles 005248 12
        add.w   -0xa6(%a5),%d0                  | + sprite_buffer_toggle_2
|@ words 00524C D06D FF5A
|@ cycles 00524C 12
        add.w   %d0,%d0
|@ words 005250 D040
|@ cycles 005250 4
        lea     -0x380(%a5),%a1                 | sprite_slot_byte_cache entry 21
|@ words 005252 43ED FC80
|@ cycles 005252 8
        adda.w  %d0,%a1
|@ words 005256 D2C0
|@ cycles 005256 8
        add.w   %d0,%d0
|@ words 005258 D040
|@ cycles 005258 4
        lea     -0x946(%a5),%a0                 | sprite_slot_key_cache entry 21
|@ words 00525A 41ED F6BA
|@ cycles 00525A 8
        adda.w  %d0,%a0
|@ words 00525E D0C0
|@ cycles 00525E 8
at_005260:
        moveq   #-1,%d0
|@ words 005260 70FF
|@ cycles 005260 4
        moveq   #-1,%d1
|@ words 005262 72FF
|@ cycles 005262 4
        moveq   #-1,%d2
|@ words 005264 74FF
|@ cycles 005264 4
        moveq   #-1,%d3
|@ words 005266 76FF
|@ cycles 005266 4
        moveq   #-1,%d4
|@ words 005268 78FF
|@ cycles 005268 4
        moveq   #-1,%d5
|@ words 00526A 7AFF
|@ cycles 00526A 4
|@ chosen 005260 12 : the order of the six MOVEQ #-1 (D0 to D5); any order has the same effect and cost
at_00526C:
        movem.l %d0-%d4,-(%a0)                  | 21 key-cache longs
|@ words 00526C 48E0 F800
|@ cycles 00526C 48
at_005270:
        movem.l %d0-%d4,-(%a0)
|@ words 005270 48E0 F800
|@ cycles 005270 48
at_005274:
        movem.l %d0-%d4,-(%a0)
|@ words 005274 48E0 F800
|@ cycles 005274 48
at_005278:
        movem.l %d0-%d5,-(%a0)
|@ words 005278 48E0 FC00
|@ cycles 005278 56
at_00527C:
        movem.l %d0-%d4,-(%a1)                  | 22 byte-cache words
|@ words 00527C 48E1 F800
|@ cycles 00527C 48
at_005280:
        movem.l %d0-%d5,-(%a1)
|@ words 005280 48E1 FC00
|@ cycles 005280 56
at_005284:
        addi.w  #21,-0x99e(%a5)                 | sprite_table_index
|@ words 005284 066D 0015 F662
|@ cycles 005284 20
at_00528A:
        addi.w  #21,-0x9a0(%a5)                 | sprite_slot_offset
|@ words 00528A 066D 0015 F660
|@ cycles 00528A 20
at_005290:
        rts
|@ words 005290 4E75
|@ cycles 005290 16

| Slot disabled: forget the set-up history.
at_005292:
        move.w  #-1,86(%a4)
|@ words 005292 397C FFFF 0056
|@ cycles 005292 16
        move.w  #-1,88(%a4)
|@ words 005298 397C FFFF 0058
|@ cycles 005298 16
        rts
|@ words 00529E 4E75
|@ cycles 00529E 16
|@ chosen 005292 14 : this code lies somewhere in the 16 bytes after the RTS; placed right after it

|@ path 005224 n to exit = 74 6
|@ path 005224 t to exit = 70 5
|@ path 005234 to exit = 30 2
|@ path 00523C to exit = 18 1
|@ path 005240 to exit = 18 1
|@ path 005244 to exit = 18 1
|@ path 005248 to exit = 448 23
|@ path 005280 to exit = 112 4

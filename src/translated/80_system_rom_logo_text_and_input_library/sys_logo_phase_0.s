| sys_logo_phase_0: the first step of the system's start-up logo, one call from the logo driver
| (A5 = $10F300). Clears both palette banks (bank 0 stays selected), then, with the message list
| locked, clears the text layer and the sprites, draws the two rows of 18 logo columns, sets
| sprite 0's tile words, queues the logo's text record, fills the three sprite buffers for the
| animation, makes palette record 0 pending and moves on to step 1.

        .section .at_C17F0E,"ax"

at_C17F0E:                                      | sys_logo_phase_0
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        move.b  %d0,0x3a000f.l                  | PALETTE_BANK_1_SELECT
        move.w  #0x007f,%d7                     | 128 passes of 64 bytes
at_C17F20:                                      | resume copy starts here
        lea     0x402000.l,%a0                  | the end of the bank
at_C17F26:                                      | clear bank 1 from the top down
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C17F26
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT: stays selected
        move.w  #0x007f,%d7
        lea     0x402000.l,%a0
at_C17F4A:                                      | clear bank 0 the same way
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C17F4A
        addq.b  #1,0xac2(%a5)                   | message_list_lock: the list stays untouched
        .word   0x6100, (0xc1835e-0xc17f64)&0xffff  | bsr.w sys_clear_text_layer
|@ decode C17F62 "BSR.W $C1835E"
at_C17F66:
        .word   0x6100, (0xc1839a-0xc17f68)&0xffff  | bsr.w sys_clear_sprites
|@ decode C17F66 "BSR.W $C1839A"
at_C17F6A:
        move.l  #0x0ddd0000,0x400002.l          | colour 1 := $0DDD, colour 2 := 0
        lea     0xc1f27e.l,%a0                  | tile bytes of sprites 1-18
        move.w  #0x0040,%d0                     | sprite 1's tile map
        move.b  0x115.w,%d2                     | cart_logo_tile_bank
        lsl.w   #8,%d2                          | the high byte of every tile number
        move.w  #0x0f01,%d1                     | attribute word of the first row
        .word   0x6100, (0xc1830a-0xc17f8a)&0xffff  | bsr.w sys_logo_draw_columns
|@ decode C17F88 "BSR.W $C1830A"
at_C17F8C:
        lea     0xc1f2c6.l,%a0                  | tile bytes of sprites 19-36
        move.w  #0x04c0,%d0                     | sprite 19's tile map
        move.w  #0x0f00,%d1                     | attribute word of the second row
        .word   0x6100, (0xc1830a-0xc17f9c)&0xffff  | bsr.w sys_logo_draw_columns
|@ decode C17F9A "BSR.W $C1830A"
at_C17F9E:                                      | A1 = VRAM_DATA, D2.B = $FF from the writer
        move.w  #0,-2(%a1)                      | VRAM_ADDRESS := sprite 0's tile map
        move.w  #2,2(%a1)                       | VRAM_MODULO: tile-number words only
        moveq   #31,%d6
at_C17FAC:                                      | sprite 0: 32 tiles of bank × 256 + $FF
        move.w  %d2,(%a1)
        dbra    %d6,at_C17FAC
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c1f30e,(%a0)+              | queue the logo's text record
        move.l  %a0,0xabe(%a5)
        lea     0x948(%a5),%a0                  | sys_logo_sprite_y
        move.w  #0xe404,(%a0)+                  | sprite 1 leads the first row
        moveq   #0x44,%d0                       | chained, four tiles tall
        moveq   #34,%d7
at_C17FCC:                                      | sprites 2-36 chained
        move.w  %d0,(%a0)+
        dbra    %d7,at_C17FCC
        clr.w   0x96c(%a5)                      | sprite 19 leads the second row
        move.w  #0x4b80,0x900(%a5)              | sys_logo_sprite_x: sprite 1 at 151
        move.w  #0x00ff,%d0                     | first row: no width yet, full height
        lea     0x990(%a5),%a0                  | sys_logo_sprite_shrink
        moveq   #17,%d7
at_C17FE6:
        move.w  %d0,(%a0)+
        dbra    %d7,at_C17FE6
        move.w  #0x0fff,%d0                     | second row: full size
        moveq   #17,%d7
at_C17FF2:
        move.w  %d0,(%a0)+
        dbra    %d7,at_C17FF2
        move.w  #0,%d0                          | palette record 0
        .word   0x6100, (0xc18346-0xc17ffe)&0xffff  | bsr.w sys_logo_select_palette
|@ decode C17FFC "BSR.W $C18346"
at_C18000:
        move.w  #0,0x9dc(%a5)                   | sys_screen_timer
        move.w  #1,0x9d8(%a5)                   | sys_screen_phase: step 1 next frame
        subq.b  #1,0xac2(%a5)                   | message_list_lock
        rts
|@ decode C17F26 "MOVEM.L D0-D3,-(A0)"
|@ decode C17F36 "DBF D7,$C17F26"
|@ decode C17F5A "DBF D7,$C17F4A"
|@ chosen C17F0E 260 : the steps in their order, quick loads of zero, word loads of D7 and D0, the 64-byte pass as four MOVEMs, A5-relative variables, word calls, the sprite-y fill through A0 after its first store, a clear of word 18, the loads and stores sized to fit the stated entries and the routine at $C18012

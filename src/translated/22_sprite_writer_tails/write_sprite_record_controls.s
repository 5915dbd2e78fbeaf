| write_sprite_record_controls: the control words of the sprites of one display-list sprite
| record, one sprite per column from s1 = 1 + sprite_buffer_toggle + sprite_slot_offset: per
| column one long write each of the shrink word ($8000 + s) and the horizontal position word
| ($8400 + s), which set the video address and store the word, and the vertical word into
| sprite_vpos_table (its height cleared for a column whose visibility bit is 0, and for every
| column on the passes that a flickering record skips). sprite_slot_offset grows by one a column.

        .section .at_005538,"ax"
at_005538:
        bsr.w   0x76de                          | set_sprite_attribute_mask
|@ words 005538 6100 21A4
|@ cycles 005538 18
|@ chosen 005538 4 : BSR.W rather than JSR abs.w (same length and time), as the calls of the sprite code at $0036F0 have
at_00553C:
        move.w  -0xac(%a5),%d5                  | sprite_chain_link_b: vertical screen position
|@ words 00553C 3A2D FF54
|@ cycles 00553C 12
at_005540:
        subi.w  #0x00f0,%d5
|@ words 005540 0445 00F0
|@ cycles 005540 8
        lsl.w   #7,%d5                          | into bits 15-7 of the vertical word
|@ words 005544 EF4D
|@ cycles 005544 20
        move.l  22(%a4),%d2                     | the column visibility mask
|@ words 005546 242C 0016
|@ cycles 005546 16
        moveq   #0x41,%d0                       | the flicker bits of byte +30
|@ words 00554A 7041
|@ cycles 00554A 4
        and.b   30(%a4),%d0
|@ words 00554C C02C 001E
|@ cycles 00554C 12
at_005550:
        beq.w   at_005562                       | no flicker: always shown
|@ words 005550 6700 0010
|@ cycles 005550 10 t
|@ cycles 005550 12 n
at_005554:
        move.b  -0x3e6a(%a5),%d1                | main_loop_pass_counter: bit 0 the phase
|@ words 005554 122D C196
|@ cycles 005554 12
at_005558:
        eor.b   %d1,%d0
|@ words 005558 B300
|@ cycles 005558 4
        btst    #0,%d0
|@ words 00555A 0800 0000
|@ cycles 00555A 10
        beq.w   at_005568                       | not shown on this pass: height 0
|@ words 00555E 6700 0008
|@ cycles 00555E 10 t
|@ cycles 00555E 12 n
at_005562:
        or.b    17(%a4),%d5                     | the height field
|@ words 005562 8A2C 0011
|@ cycles 005562 12
        addq.b  #1,%d5
|@ words 005566 5205
|@ cycles 005566 4
at_005568:
        moveq   #0,%d7
|@ words 005568 7E00
|@ cycles 005568 4
        move.b  18(%a4),%d7                     | columns - 1: the countdown
|@ words 00556A 1E2C 0012
|@ cycles 00556A 12
        lea     -0xc98(%a5),%a1                 | sprite_vpos_table
|@ words 00556E 43ED F368
|@ cycles 00556E 8
        move.w  -0x9a0(%a5),%d6                 | sprite_slot_offset
|@ words 005572 3C2D F660
|@ cycles 005572 12
        add.w   -0x2930(%a5),%d6                | + sprite_buffer_toggle = s1 - 1
|@ words 005576 DC6D D6D0
|@ cycles 005576 12
        move.w  %d6,%d0
|@ words 00557A 3006
|@ cycles 00557A 4
        add.w   %d0,%d0
|@ words 00557C D040
|@ cycles 00557C 4
        adda.w  %d0,%a1                         | the vertical word of sprite s1
|@ words 00557E D2C0
|@ cycles 00557E 8
        addi.w  #0x8001,%d6                     | the shrink word's address $8000 + s1
|@ words 005580 0646 8001
|@ cycles 005580 8
        swap    %d6                             | ... in the high word
|@ words 005584 4846
|@ cycles 005584 4
        move.l  %d6,%d4
|@ words 005586 2806
|@ cycles 005586 4
        addi.l  #0x04000000,%d4                 | the position word's address $8400 + s1
|@ words 005588 0684 0400 0000
|@ cycles 005588 16
|@ chosen 005588 6 : ADDI.L rather than ADD.L #imm (same length and time)
        move.w  -0xae(%a5),%d4                  | sprite_chain_link_a: horizontal screen position
|@ words 00558E 382D FF52
|@ cycles 00558E 12
        lsl.w   #7,%d4                          | into bits 15-7 of the position word
|@ words 005592 EF4C
|@ cycles 005592 20
        move.l  #0x00010000,%d1                 | one video RAM word in the high half
|@ words 005594 223C 0001 0000
|@ cycles 005594 12
at_00559A:
        bsr.w   0x7922                          | set_sprite_palette_byte: this column's width
|@ words 00559A 6100 2386
|@ cycles 00559A 18
|@ chosen 00559A 4 : BSR.W rather than JSR abs.w (same length and time), as the calls of the sprite code at $0036F0 have
at_00559E:
        move.w  -0xb2(%a5),%d6                  | sprite_attribute: the shrink word
|@ words 00559E 3C2D FF4E
|@ cycles 00559E 12
        move.l  %d6,(%a6)                       | its address, then the word
|@ words 0055A2 2C86
|@ cycles 0055A2 12
        add.l   %d1,%d6                         | the next sprite
|@ words 0055A4 DC81
|@ cycles 0055A4 6
        move.l  %d4,(%a6)                       | the horizontal position word
|@ words 0055A6 2C84
|@ cycles 0055A6 12
        add.l   %d1,%d4
|@ words 0055A8 D881
|@ cycles 0055A8 6
        move.w  %d5,(%a1)+                      | the vertical word
|@ words 0055AA 32C5
|@ cycles 0055AA 8
        add.l   %d2,%d2                         | this column's visibility bit
|@ words 0055AC D482
|@ cycles 0055AC 6
        bcs.w   at_0055B6
|@ words 0055AE 6500 0006
|@ cycles 0055AE 10 t
|@ cycles 0055AE 12 n
        clr.b   -1(%a1)                         | hidden: height 0
|@ words 0055B2 4229 FFFF
|@ cycles 0055B2 16
at_0055B6:
        move.w  #0x0100,%d0                     | the next column: this one's width + 1 pixels
|@ words 0055B6 303C 0100
|@ cycles 0055B6 8
        add.w   -0xb2(%a5),%d0
|@ words 0055BA D06D FF4E
|@ cycles 0055BA 12
        clr.b   %d0
|@ words 0055BE 4200
|@ cycles 0055BE 4
|@ chosen 0055BE 2 : CLR.B D0 for the step that zeroes the low byte (4 cycles)
        lsr.w   #1,%d0                          | (width + 1) x 128
|@ words 0055C0 E248
|@ cycles 0055C0 8
        add.w   %d0,%d4
|@ words 0055C2 D840
|@ cycles 0055C2 4
        addq.w  #1,-0x9a0(%a5)                  | sprite_slot_offset: one sprite a column
|@ words 0055C4 526D F660
|@ cycles 0055C4 16
        dbf     %d7,at_00559A
|@ words 0055C8 51CF FFD0
|@ cycles 0055C8 10 t
|@ cycles 0055C8 14 x
at_0055CC:
        rts
|@ words 0055CC 4E75
|@ cycles 0055CC 16

|@ path 005538 to exit = 18 1
|@ path 00559A to exit = 18 1
| Up to the call of set_sprite_palette_byte: no flicker (A), shown (B), not shown (C).
|@ path 00553C t to exit = 256 25
|@ path 00553C n n to exit = 296 29
|@ path 00553C n t to exit = 278 27
|@ path 005540 t to exit = 244 24
|@ path 005540 n n to exit = 284 28
|@ path 005540 n t to exit = 266 26
|@ path 005550 t to exit = 184 19
|@ path 005550 n n to exit = 224 23
|@ path 005550 n t to exit = 206 21
|@ path 005554 n to exit = 212 22
|@ path 005554 t to exit = 194 20
|@ path 005556 n to exit = 220 22
|@ path 005556 t to exit = 202 20
| A column from the return point: visible / hidden, to the next call, the loop head, the return.
|@ path 00559E t t to exit = 152 16
|@ path 00559E n t to exit = 170 17
|@ path 00559E t t to 00559A = 134 15
|@ path 00559E n t to 00559A = 152 16
|@ path 00559E t x to exit = 154 16
|@ path 00559E n x to exit = 172 17

| Entered at the displacement word of the pass counter's read: AND.L D0,(A6), then on at $005558.
|@ inside 005556 005554
|@ decode 005556 "AND.L D0,(A6)" 20
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00555C 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 005593 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)

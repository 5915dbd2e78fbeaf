| write_sprite_control_words: for each column of a display-list node, one hardware sprite's
| shrink and horizontal position words go to video RAM ($8000 and $8400 blocks, through a
| modulo of $400) and its vertical word to the work-RAM buffer, with the low byte cleared for
| the columns the node's mask turns off.

        .section .at_0036F0,"ax"
at_0036F0:
        bsr.w   0x76de                          | write_sprite_control_words: set_sprite_vertical_shrink
|@ words 0036F0 6100 3FEC
at_0036F4:
        move.w  -0xae(%a5),%d4                  | display_node_screen_x
|@ words 0036F4 382D FF52
        lsl.w   #7,%d4
|@ words 0036F8 EF4C
        move.w  -0xac(%a5),%d5                  | display_node_screen_y
|@ words 0036FA 3A2D FF54
        subi.w  #0x00f0,%d5
|@ words 0036FE 0445 00F0
        lsl.w   #7,%d5
|@ words 003702 EF4D
        move.l  22(%a4),%d2                     | the column mask
|@ words 003704 242C 0016
at_003708:
        moveq   #0x41,%d0                       | alternate-frame display?
|@ words 003708 7041
        and.b   30(%a4),%d0
|@ words 00370A C02C 001E
        beq.w   at_003720
|@ words 00370E 6700 0010
        move.b  -0x3e69(%a5),%d1                | frame_counter
|@ words 003712 122D C197
        eor.b   %d1,%d0
|@ words 003716 B300
        btst    #0,%d0
|@ words 003718 0800 0000
        beq.w   at_003726
|@ words 00371C 6700 0008
at_003720:
        or.b    17(%a4),%d5
|@ words 003720 8A2C 0011
        addq.b  #1,%d5
|@ words 003724 5205
at_003726:
        moveq   #0,%d7
|@ words 003726 7E00
        move.b  18(%a4),%d7                     | columns - 1
|@ words 003728 1E2C 0012
        lea     -0xc98(%a5),%a1                 | sprite_y_words
|@ words 00372C 43ED F368
        move.w  -0x9a0(%a5),%d6                 | sprite_slot_offset
|@ words 003730 3C2D F660
        add.w   -0x2930(%a5),%d6                | + sprite_buffer_toggle
|@ words 003734 DC6D D6D0
        move.w  %d6,%d0
|@ words 003738 3006
        subi.w  #0x7fff,%d6                     | $8001 + s
|@ words 00373A 0446 7FFF
        add.w   %d0,%d0
|@ words 00373E D040
        adda.w  %d0,%a1
|@ words 003740 D2C0
at_003742:
        move.w  #0x0400,4(%a6)                  | VRAM_MODULO: the $8400 block next
|@ words 003742 3D7C 0400 0004
at_003748:
        move.w  %d6,(%a6)                       | column loop head
|@ words 003748 3C86
        bsr.w   0x7922                          | set_sprite_horizontal_shrink
|@ words 00374A 6100 41D6
at_00374E:
        move.w  -0xb2(%a5),2(%a6)               | the shrink word
|@ words 00374E 3D6D FF4E 0002
        move.w  %d4,2(%a6)                      | the horizontal position
|@ words 003754 3D44 0002
        move.w  %d5,(%a1)+                      | the vertical word
|@ words 003758 32C5
        add.l   %d2,%d2
|@ words 00375A D482
        bcs.s   at_003762
|@ words 00375C 6504
        clr.b   -1(%a1)                         | masked off
|@ words 00375E 4229 FFFF
at_003762:
        move.w  #0x0100,%d0
|@ words 003762 303C 0100
        add.w   -0xb2(%a5),%d0
|@ words 003766 D06D FF4E
        lsr.w   #1,%d0
|@ words 00376A E248
        andi.w  #0x7f80,%d0                     | the column's width step
|@ words 00376C 0240 7F80
        add.w   %d0,%d4
|@ words 003770 D840
        addq.w  #1,%d6
|@ words 003772 5246
        addq.w  #1,-0x9a0(%a5)
|@ words 003774 526D F660
        dbf     %d7,at_003748
|@ words 003778 51CF FFCE
at_00377C:
        rts
|@ words 00377C 4E75
|@ inside 003706 003704
|@ decode 003706 "ORI.B #$41,(A6)" 16
|@ inside 003736 003734
|@ decode 003736 "ADDA.W (A0),A3" 12
|@ inside 003756 003754
|@ decode 003756 "ORI.B #$C5,D2" 8
|@ path 0036F0 to exit = 18 1
|@ path 0036F4 t to exit = 244 23
|@ path 0036F4 n n to exit = 284 27
|@ path 0036F4 n t to exit = 266 25
|@ path 00374E t to 003762 = 56 5
|@ path 00374E n to 003762 = 70 6
|@ path 003762 to 003778 = 60 7
|@ path 003778 t to exit = 36 3
|@ path 003778 x to exit = 30 2
| A whole column from its data writes to the next column's call: mask bit 1, mask bit 0.
|@ path 00374E t t to exit = 152 15
|@ path 00374E n t to exit = 166 16
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00371A 1 ignored : the unused high byte of the bit number word

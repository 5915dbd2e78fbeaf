| clip_sprite_chain: a display-list node's chain of 16-pixel sprite columns moved by its layer's
| scroll (unless fixed to the screen) into the screen position the sprite writers read, then
| off the screen, cut on the left, cut on the right or whole, by its ends against the screen
| bounds. The right cut lies between the two clip tables; where is not known, so it is placed
| right before the right table.

        .section .at_0026E8,"ax"
at_0026E8:
        move.w  8(%a4),%d7                      | clip_sprite_chain: x
|@ words 0026E8 3E2C 0008
|@ cycles 0026E8 12
at_0026EC:
        move.w  10(%a4),%d6                     | y
|@ words 0026EC 3C2C 000A
|@ cycles 0026EC 12
at_0026F0:
        move.b  31(%a4),%d0                     | display flags
|@ words 0026F0 102C 001F
|@ cycles 0026F0 12
at_0026F4:
        btst    #6,%d0                          | fixed to the screen?
|@ words 0026F4 0800 0006
|@ cycles 0026F4 10
at_0026F8:
        bne.w   at_00270C
|@ words 0026F8 6600 0012
|@ cycles 0026F8 10 t
|@ cycles 0026F8 12 n
at_0026FC:
        lea     -30208(%a5),%a1                 | scroll_block
|@ words 0026FC 43ED 8A00
|@ cycles 0026FC 8
at_002700:
        andi.w  #0x000c,%d0                     | 4 x layer
|@ words 002700 0240 000C
|@ cycles 002700 8
at_002704:
        sub.w   76(%a1,%d0.w),%d7               | layer_scroll_x
|@ words 002704 9E71 004C
|@ cycles 002704 14
at_002708:
        sub.w   96(%a1,%d0.w),%d6               | layer_scroll_y
|@ words 002708 9C71 0060
|@ cycles 002708 14
at_00270C:
        move.w  %d7,-174(%a5)                   | sprite_chain_screen_x
|@ words 00270C 3B47 FF52
|@ cycles 00270C 12
at_002710:
        move.w  %d6,-172(%a5)                   | sprite_chain_screen_y
|@ words 002710 3B46 FF54
|@ cycles 002710 12
at_002714:
        moveq   #1,%d6                          | width: 16 x (n + 1)
|@ words 002714 7C01
|@ cycles 002714 4
at_002716:
        add.b   18(%a4),%d6
|@ words 002716 DC2C 0012
|@ cycles 002716 12
|@ inside 002718 002716
|@ decode 002718 "ORI.B #$4E,(A2)" 16
at_00271A:
        lsl.w   #4,%d6
|@ words 00271A E94E
|@ cycles 00271A 14
at_00271C:
        moveq   #1,%d0
|@ words 00271C 7001
|@ cycles 00271C 4
at_00271E:
        add.b   12(%a4),%d0                     | 1 + scale
|@ words 00271E D02C 000C
|@ cycles 00271E 12
at_002722:
        bcs.w   at_00272A                       | $FF: unscaled
|@ words 002722 6500 0006
|@ cycles 002722 10 t
|@ cycles 002722 12 n
at_002726:
        muls.w  %d0,%d6
|@ words 002726 CDC0
|@ cycles 002726 38
at_002728:
        lsr.w   #8,%d6                          | only the low word
|@ words 002728 E04E
|@ cycles 002728 22
at_00272A:
        add.w   %d7,%d6                         | the right end
|@ words 00272A DC47
|@ cycles 00272A 4
at_00272C:
        cmpi.w  #0xfff8,%d6
|@ words 00272C 0C46 FFF8
|@ cycles 00272C 8
at_002730:
        ble.w   at_002756                       | off to the left
|@ words 002730 6F00 0024
|@ cycles 002730 10 t
|@ cycles 002730 12 n
at_002734:
        cmpi.w  #0x0148,%d7
|@ words 002734 0C47 0148
|@ cycles 002734 8
at_002738:
        bge.w   at_002756                       | off to the right
|@ words 002738 6C00 001C
|@ cycles 002738 10 t
|@ cycles 002738 12 n
at_00273C:
        cmpi.w  #0xffe8,%d7
|@ words 00273C 0C47 FFE8
|@ cycles 00273C 8
at_002740:
        ble.w   at_00275E                       | the left cut
|@ words 002740 6F00 001C
|@ cycles 002740 10 t
|@ cycles 002740 12 n
at_002744:
        cmpi.w  #0x0148,%d6
|@ words 002744 0C46 0148
|@ cycles 002744 8
at_002748:
        bge.w   at_0027DC                       | the right cut
|@ words 002748 6C00 0092
|@ cycles 002748 10 t
|@ cycles 002748 12 n
at_00274C:
        move.l  #0xffffffff,22(%a4)             | no column cut
|@ words 00274C 297C FFFF FFFF 0016
|@ cycles 00274C 24
at_002754:
        rts
|@ words 002754 4E75
|@ cycles 002754 16
at_002756:
        bset    #7,30(%a4)                      | off the screen
|@ words 002756 08EC 0007 001E
|@ cycles 002756 20
|@ inside 002758 002756
|@ decode 002758 "ORI.B #$1E,D7" 8
at_00275C:
        rts
|@ words 00275C 4E75
|@ cycles 00275C 16
at_00275E:
        moveq   #-8,%d6
|@ words 00275E 7CF8
|@ cycles 00275E 4
at_002760:
        sub.w   %d7,%d6                         | -8 - x
|@ words 002760 9C47
|@ cycles 002760 4
at_002762:
        lsr.w   #2,%d6
|@ words 002762 E44E
|@ cycles 002762 10
at_002764:
        andi.w  #0xfffc,%d6                     | 4 x c
|@ words 002764 0246 FFFC
|@ cycles 002764 8
at_002768:
        beq.w   at_002774
|@ words 002768 6700 000A
|@ cycles 002768 10 t
|@ cycles 002768 12 n
at_00276C:
        move.l  (at_00277E-.-2,%pc,%d6.w),22(%a4)| chain_clip_left_table
|@ words 00276C 297B 6010 0016
|@ cycles 00276C 30
at_002772:
        rts
|@ words 002772 4E75
|@ cycles 002772 16
at_002774:
        move.l  #0xffffffff,22(%a4)
|@ words 002774 297C FFFF FFFF 0016
|@ cycles 002774 24
at_00277C:
        rts
|@ words 00277C 4E75
|@ cycles 00277C 16
at_00277E:                                      | chain_clip_left_table: longs that come with the ROM
        .section .at_0027DC,"ax"
at_0027DC:
        move.w  #0x0157,%d7                     | the right cut
|@ words 0027DC 3E3C 0157
|@ cycles 0027DC 8
at_0027E0:
        sub.w   %d7,%d6                         | right end - 343
|@ words 0027E0 9C47
|@ cycles 0027E0 4
at_0027E2:
        bcs.w   at_002774
|@ words 0027E2 6500 FF90
|@ cycles 0027E2 10 t
|@ cycles 0027E2 12 n
at_0027E6:
        lsr.w   #4,%d6                          | q
|@ words 0027E6 E84E
|@ cycles 0027E6 14
at_0027E8:
        moveq   #1,%d7
|@ words 0027E8 7E01
|@ cycles 0027E8 4
at_0027EA:
        add.b   18(%a4),%d7
|@ words 0027EA DE2C 0012
|@ cycles 0027EA 12
at_0027EE:
        sub.b   %d6,%d7                         | r = n + 1 - q
|@ words 0027EE 9E06
|@ cycles 0027EE 4
at_0027F0:
        add.w   %d7,%d7
|@ words 0027F0 DE47
|@ cycles 0027F0 4
at_0027F2:
        add.w   %d7,%d7
|@ words 0027F2 DE47
|@ cycles 0027F2 4
at_0027F4:
        move.l  (at_0027DC+32-.-2,%pc,%d7.w),22(%a4)| chain_clip_right_table at $0027FC
|@ words 0027F4 297B 7006 0016
|@ cycles 0027F4 30
at_0027FA:
        rts
|@ words 0027FA 4E75
|@ cycles 0027FA 16
|@ chosen 0027DC 32 : the right cut's place between the clip tables; its forms are stated

| The stated totals without scroll and with scale $FF: whole, off the screen, cut left, cut right.
|@ path 0026E8 t t n n n n to exit = 260 24
|@ path 0026E8 t t t to exit = 194 18
|@ path 0026E8 t t n n t n to exit = 282 27
|@ path 0026E8 t t n n n t n to exit = 330 33
| Scrolled, and scaled: 4 instructions and 46 cycles more, 2 and 62 more.
|@ path 0026E8 n t n n n n to exit = 306 28
|@ path 0026E8 t n n n n n to exit = 322 26
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0026F6 1 ignored : the unused high byte of the bit number word

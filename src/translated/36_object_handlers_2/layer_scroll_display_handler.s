| Scenery in a parallax layer: the screen position follows the scroll by the layer's factors (in
| sixteenths), and the object is drawn only while its sprite overlaps the screen. The visibility
| test is shared by most objects; it writes no memory.

        .section .at_017952,"ax"
at_017952:                                      | layer_scroll_display_handler
        move.w  -0x75e0(%a5),%d0                | scroll_x, integer word
        move.w  -0x75de(%a5),%d1                | its fraction word, not used
        move.w  136(%a4),%d2                    | X parallax factor
        mulu.w  %d2,%d0
        asr.w   #4,%d0
        move.w  128(%a4),32(%a4)                | X := layer X - scaled scroll
        sub.w   %d0,32(%a4)
        move.w  -0x75d8(%a5),%d0                | scroll_height
        move.w  138(%a4),%d1                    | height parallax factor
        mulu.w  %d1,%d0
        asr.w   #4,%d0
        add.w   -0x7584(%a5),%d0                | scroll_height_offset
        move.w  132(%a4),40(%a4)                | height := layer height - scaled scroll
        sub.w   %d0,40(%a4)
        jsr     0xe9f8.l                        | update_object
at_01798C:
        bsr.w   at_01799E                       | apply_layer_scroll_x
at_017990:
        beq.w   at_017996
        rts                                     | off screen: not drawn
at_017996:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01799C:
        rts

at_01799E:                                      | apply_layer_scroll_x
        move.w  32(%a4),%d2                     | X
        move.w  84(%a4),%d1                     | sprite left offset
        move.b  116(%a4),%d0                    | display flags
        btst    #6,%d0
        bne.w   at_0179BE                       | X is a screen position already
        andi.w  #0xc,%d0                        | layer x 4
        lea     -0x7600(%a5),%a0                | scroll_block
        sub.w   0x4c(%a0,%d0.w),%d2             | minus that layer's scroll
at_0179BE:
        moveq   #1,%d3
        add.b   92(%a4),%d3                     | width in 16-pixel columns
        lsl.w   #4,%d3                          | in pixels
        btst    #0,113(%a4)
        bne.w   at_0179D8
        move.b  106(%a4),%d0                    | frame flags
        bpl.w   at_0179DE
at_0179D8:                                      | offset measured from the sprite's other side
        move.w  %d3,%d0
        sub.w   %d1,%d0
        move.w  %d0,%d1
at_0179DE:
        moveq   #1,%d0
        add.b   115(%a4),%d0                    | scale byte + 1
        bcs.w   at_0179F0                       | $FF: full size
        muls.w  %d0,%d1
        asr.l   #8,%d1
        muls.w  %d0,%d3
        asr.l   #8,%d3
at_0179F0:
        sub.w   %d1,%d2                         | left edge
        add.w   %d2,%d3                         | right edge
        cmpi.w  #0xfff8,%d3
        ble.w   at_017A08
        cmpi.w  #0x148,%d2
        bge.w   at_017A08
        moveq   #0,%d0                          | visible: Z set
        rts
at_017A08:                                      | off screen
        moveq   #-1,%d0
        rts
|@ words 017952 302D 8A20 322D 8A22 342C 0088 C0C2 E840 396C 0080 0020 916C 0020
|@ words 01796C 302D 8A28 322C 008A C0C1 E840 D06D 8A7C 396C 0084 0028 916C 0028
|@ words 017986 4EB9 0000 E9F8 6100 0010 6700 0004 4E75 4EB9 0000 24EE 4E75
|@ words 01799E 342C 0020 322C 0054 102C 0074 0800 0006 6600 000E 0240 000C 41ED 8A00 9470 004C
|@ words 0179BE 7601 D62C 005C E94B 082C 0000 0071 6600 000A 102C 006A 6A00 0008
|@ words 0179D8 3003 9041 3200 7001 D02C 0073 6500 000A C3C0 E081 C7C0 E083
|@ words 0179F0 9441 D642 0C43 FFF8 6F00 000E 0C42 0148 6C00 0006 7000 4E75 70FF 4E75
|@ chosen 017952 52 : the globals through A5 and the layer X and height written in place, the form of the stated steps that fills $017952-$017986 exactly
|@ chosen 017990 6 : BEQ.W over an RTS: the twelve bytes from $017990 to the display call's return at $01799C hold the test, the early return and a six-byte JSR
|@ chosen 01799E 106 : word-sized branches and the frame flags tested through the sign of their load, the form of the stated steps that ends at the shared exit at $017A08

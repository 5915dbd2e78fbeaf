| Scenery fragments: four pieces that a landing parallax piece throws out. Each takes the
| piece's layer position (its parent's +128/+132) as its own, flies sideways at a constant speed
| in the direction of its facing and up and down under gravity in the same parallax layer
| (factors 18 and 17), and removes itself when its layer height comes back to 0 or below.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, negate_by_facing $00EFB6,
| apply_gravity_to_vertical_speed $00EFEE, layer_scroll_display_handler $017952.

        .section .at_0161C0,"ax"
at_0161C0:                                      | scenery_fragment_constructor_0161c0
        lea     0x165ba-0x161c2(%pc),%a0        | fragment record 1
        .word   0x6100, 0xbffa                  | bsr.w init_object_from_record
|@ decode 0161C4 "BSR.W $0121C0"
at_0161C8:
        move.b  #0x80,88(%a4)                   | facing: towards smaller X
        move.l  #0x00002000,72(%a4)             | gravity 0.125
        move.l  #0x00040000,68(%a4)             | vspeed 4.0
        move.l  #0x00004000,64(%a4)             | speed_x 0.25
        move.w  #0x10d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0161F6:
        move.l  #0x162b4,(%a4)                  | scenery_fragment_start
        rts
|@ words 0161C0 41FA 03F8 6100 BFFA 197C 0080 0058 297C 0000 2000 0048 297C 0004 0000 0044
|@ words 0161DE 297C 0000 4000 0040 303C 010D 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 62B4 4E75
|@ chosen 0161C0 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $0161C8

at_0161FE:                                      | scenery_fragment_constructor_0161fe
        lea     0x165c8-0x16200(%pc),%a0        | fragment record 2
at_016202:
        .word   0x6100, 0xbfbc                  | bsr.w init_object_from_record
|@ decode 016202 "BSR.W $0121C0"
at_016206:
        clr.b   88(%a4)                         | facing: towards larger X
        move.l  #0x00002000,72(%a4)             | gravity 0.125
        move.l  #0x00040000,68(%a4)             | vspeed 4.0
        move.l  #0x00004000,64(%a4)             | speed_x 0.25
        move.w  #0x10e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016232:
        move.l  #0x162b4,(%a4)                  | scenery_fragment_start
        rts
|@ words 0161FE 41FA 03C8 6100 BFBC 422C 0058 297C 0000 2000 0048 297C 0004 0000 0044
|@ words 01621A 297C 0000 4000 0040 303C 010E 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 62B4 4E75
|@ chosen 0161FE 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $016206
|@ chosen 016206 2 : the facing byte $00 stored with CLR.B, the four-byte form that brings the action call's return to $016232

at_01623A:                                      | scenery_fragment_constructor_01623a
        lea     0x165d6-0x1623c(%pc),%a0        | fragment record 3
        .word   0x6100, 0xbf80                  | bsr.w init_object_from_record
|@ decode 01623E "BSR.W $0121C0"
at_016242:
        move.b  #0x80,88(%a4)                   | facing: towards smaller X
        move.l  #0x00002000,72(%a4)             | gravity 0.125
        move.l  #0x00030000,68(%a4)             | vspeed 3.0
        move.l  #0x00006000,64(%a4)             | speed_x 0.375
        move.w  #0x10f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016270:
        move.l  #0x162b4,(%a4)                  | scenery_fragment_start
        rts
|@ words 01623A 41FA 039A 6100 BF80 197C 0080 0058 297C 0000 2000 0048 297C 0003 0000 0044
|@ words 016258 297C 0000 6000 0040 303C 010F 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 62B4 4E75
|@ chosen 01623A 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $016242

at_016278:                                      | scenery_fragment_constructor_016278
        lea     0x165e4-0x1627a(%pc),%a0        | fragment record 4
        .word   0x6100, 0xbf42                  | bsr.w init_object_from_record
|@ decode 01627C "BSR.W $0121C0"
at_016280:
        clr.b   88(%a4)                         | facing: towards larger X
        move.l  #0x00002000,72(%a4)             | gravity 0.125
        move.l  #0x00030000,68(%a4)             | vspeed 3.0
        move.l  #0x00006000,64(%a4)             | speed_x 0.375
        move.w  #0x10d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0162AC:
        move.l  #0x162b4,(%a4)                  | scenery_fragment_start
        rts
|@ words 016278 41FA 036A 6100 BF42 422C 0058 297C 0000 2000 0048 297C 0003 0000 0044
|@ words 016294 297C 0000 6000 0040 303C 010D 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 62B4 4E75
|@ chosen 016278 8 : the record load and call in the PC-relative LEA and BSR.W form, the only eight-byte pair that brings the return to $016280
|@ chosen 016280 2 : the facing byte $00 stored with CLR.B, the four-byte form that brings the action call's return to $0162AC

| Second turn: start from the piece's layer position, in the piece's layer.
at_0162B4:                                      | scenery_fragment_start
        movea.w 10(%a4),%a3                     | parent offset
        adda.l  #0x00100000,%a3                 | the piece's block
        move.l  128(%a3),32(%a4)                | pos_x := the piece's layer X
        move.l  132(%a3),40(%a4)                | height := the piece's layer height
        move.l  32(%a4),128(%a4)                | own layer X
        move.l  40(%a4),132(%a4)                | own layer height
        move.w  #18,136(%a4)                    | X parallax factor
        move.w  #17,138(%a4)                    | height parallax factor
        move.l  #0x162e8,(%a4)                  | scenery_fragment_handler, in this frame too
|@ words 0162B4 366C 000A D7FC 0010 0000 296B 0080 0020 296B 0084 0028
|@ words 0162CA 296C 0020 0080 296C 0028 0084 397C 0012 0088 397C 0011 008A 28BC 0001 62E8
|@ chosen 0162B4 10 : the parent link as MOVEA.W and ADDA.L, the form the other children of these objects use

at_0162E8:                                      | scenery_fragment_handler
        move.l  64(%a4),%d0                     | speed_x
        jsr     0xefb6.l                        | negate_by_facing
at_0162F2:
        add.l   %d0,128(%a4)                    | sideways in the layer
        jsr     0xefee.l                        | apply_gravity_to_vertical_speed
at_0162FC:
        add.l   %d0,132(%a4)                    | up or down in the layer
at_016300:
        ble.w   at_01630A                       | back at the ground: end
        .word   0x6100, 0x164c                  | bsr.w layer_scroll_display_handler
|@ decode 016304 "BSR.W $017952"
at_016308:
        rts
at_01630A:
        move.l  #0x1326,(%a4)                   | remove_task on the next turn, not drawn now
        rts
|@ words 0162E8 202C 0040 4EB9 0000 EFB6 D1AC 0080 4EB9 0000 EFEE D1AC 0084 6F00 0008
|@ words 016304 6100 164C 4E75 28BC 0000 1326 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0161CA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0161EC 1 ignored : the unused high byte of the bit number word
|@ chosen 016228 1 ignored : the unused high byte of the bit number word
|@ chosen 016244 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016266 1 ignored : the unused high byte of the bit number word
|@ chosen 0162A2 1 ignored : the unused high byte of the bit number word

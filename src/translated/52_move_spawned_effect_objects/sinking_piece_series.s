| The sinking piece series of fighter block 3: four tagged types whose first handlers load the
| action (D0.w), the x offset (D1.w, negated when the facing byte is 0), the height offset
| (D2.w) and the sinking speed (D3, into vel_height) before the shared start, which places the
| piece on its owner and plays it out through play_until_animation_end.
| Task block: handler +0, tag +24, pos_x +32, height +40, vel_height +60, the motion longs,
| facing_flags +88, byte +112, object_flags +127; the owner's byte +112.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC.

        .include "piece_series.inc"

        .section .at_03F71E,"ax"
        sinking_piece_first 03F71E, 0x524d3120, 0xfa, 0xffe8, 0x4f, 0xfffe8000  | type 1
        bra.w   at_03F7B2
        sinking_piece_first 03F744, 0x524d3220, 0xfa, 0x17, 0x6a, 0xfffec800  | type 2
        bra.w   at_03F7B2
        sinking_piece_first 03F76A, 0x524d3320, 0xfb, 0xfff5, 0x6e, 0xfffea800  | type 3
        bra.w   at_03F7B2
        sinking_piece_first 03F790, 0x524d3420, 0xfb, 0xd, 0x3c, 0xffff0000  | type 4, move_effect_2
at_03F7B2:
        .word   0x41fa, (0x43222-0x3f7b4)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F7BE:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_03F7EC:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        bset    #6,127(%a4)
at_03F7FE:
        jsr     0xe9dc.l                        | set_object_action
at_03F804:
        tst.b   88(%a4)
        bne.w   at_03F80E
        neg.w   %d1                             | facing 0: the other side
at_03F80E:
        add.w   %d1,32(%a4)
        add.w   %d2,40(%a4)
        move.l  %d3,60(%a4)                     | the sinking speed
        .word   0x6000, (0x3ec60-0x3f81c)&0xffff | bra.w play_until_animation_end
|@ chosen 03F720 4 : the tag, which the ROM check settles
|@ chosen 03F728 4 : the same
|@ chosen 03F746 4 : the tag, which the ROM check settles
|@ chosen 03F74E 4 : the same
|@ chosen 03F76C 4 : the tag, which the ROM check settles
|@ chosen 03F774 4 : the same
|@ chosen 03F792 4 : the tag, which the ROM check settles
|@ chosen 03F79A 4 : the same
|@ inside 03F800 03F7FE
|@ decode 03F800 "ORI.B #$DC,D0"
|@ decode 03F81A "BRA.W $03EC60"
|@ cycles 03F740 10
|@ path 03F71E to exit = 126 10
|@ path 03F790 to exit = 116 9
|@ path 03F804 t to 03EC60 = 80 6
|@ path 03F800 n to 03EC60 = 94 8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03F7F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F7FA 1 ignored : the unused high byte of the bit number word

| The sinking piece series of fighter block 3: four tagged types whose first handlers load the
| action (D0.w), the x offset (D1.w, negated when the facing byte is 0), the height offset
| (D2.w) and the sinking speed (D3, into vel_height) before the shared start, which places the
| piece on its owner and plays it out through play_until_animation_end.
| Task block: handler +0, tag +24, pos_x +32, height +40, vel_height +60, the motion longs,
| facing_flags +88, byte +112, object_flags +127; the owner's byte +112.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC.

        .section .at_03F71E,"ax"
at_03F71E:                                      | move_effect_series_m, type 1
        move.l  #0x4d565345,24(%a4)             | the tag
        move.l  #0x524d3120,28(%a4)
        move.w  #0xfa,%d0
        move.w  #0xffe8,%d1
        move.w  #0x4f,%d2
        move.l  #0xfffe8000,%d3
        bra.w   at_03F7B2
at_03F744:                                      | move_effect_series_m, type 2
        move.l  #0x4d565345,24(%a4)             | the tag
        move.l  #0x524d3220,28(%a4)
        move.w  #0xfa,%d0
        move.w  #0x17,%d1
        move.w  #0x6a,%d2
        move.l  #0xfffec800,%d3
        bra.w   at_03F7B2
at_03F76A:                                      | move_effect_series_m, type 3
        move.l  #0x4d565345,24(%a4)             | the tag
        move.l  #0x524d3320,28(%a4)
        move.w  #0xfb,%d0
        move.w  #0xfff5,%d1
        move.w  #0x6e,%d2
        move.l  #0xfffea800,%d3
        bra.w   at_03F7B2
at_03F790:                                      | move_effect_series_m, type 4
        move.l  #0x4d565345,24(%a4)             | the tag
        move.l  #0x524d3420,28(%a4)
        move.w  #0xfb,%d0
        move.w  #0xd,%d1
        move.w  #0x3c,%d2
        move.l  #0xffff0000,%d3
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
|@ chosen 03F72E 4 : the constants as MOVE.W and MOVE.L immediates
|@ chosen 03F7B2 104 : the record LEA and NOP, CLR.L of each motion long, the byte copy with ANDI.B, the long calls, TST.B with a word branch over NEG.W and a BRA.W to the play-out, which fit $03F7BE, $03F7EC, $03F7FE, $03F804 and $03F81E
|@ inside 03F800 03F7FE
|@ decode 03F800 "ORI.B #$DC,D0"
|@ decode 03F81A "BRA.W $03EC60"
|@ cycles 03F740 10
|@ path 03F71E to exit = 126 10
|@ path 03F790 to exit = 116 9
|@ path 03F804 t to 03EC60 = 80 6
|@ path 03F800 n to 03EC60 = 94 8

| The driven sprite's two per-frame subroutines: the bob moves the height on a sine around the
| bob centre (24 up in the first half turn, 8 down in the second), the position places the
| sprite from its anchor, the split's sway and the raster block's vertical offset.

        .section .at_0118A6,"ax"
at_0118A6:                                      | driven_sprite_bob
        addq.b  #1,144(%a4)                     | bob phase, wrapping
        move.b  144(%a4),%d1
        bmi.w   at_0118C8
|@ chosen 0118A6 12 : the phase step as ADDQ on the field, the half chosen by the N flag of the load and a word branch
        move.l  #0x00180000,%d0                 | 24.0 above the centre
        jsr     0x72b90.l                       | multiply_by_sine
at_0118BE:
        add.l   136(%a4),%d0
        move.l  %d0,40(%a4)                     | height := offset + bob centre
        rts
|@ chosen 0118BE 8 : the sum formed in D0 and stored whole
at_0118C8:
        move.l  #0x00080000,%d0                 | 8.0 below it (multiply_by_sine negates)
        jsr     0x72b90.l
at_0118D4:
        add.l   136(%a4),%d0
        move.l  %d0,40(%a4)
        rts
|@ chosen 0118D4 8 : the same two instructions as at $0118BE

at_0118DE:                                      | driven_sprite_position
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the raster-split block
        move.l  140(%a3),%d0                    | its sway value
        move.w  #6,%d1
        jsr     0x72b5a.l                       | mul_long_by_word_signed: D0 := sway x 6 / 65536
|@ chosen 0118DE 18 : the parent look-up as MOVEA and ADDA, the factor as a word immediate
at_0118F6:
        asr.w   #4,%d0
        move.w  #64,%d1
        add.w   %d1,%d0                         | the parallax offset
|@ chosen 0118F8 4 : 64 loaded into D1 as a word immediate (MOVEQ and a filler word take as long)
at_0118FE:
        move.w  128(%a4),%d1                    | anchor X word
|@ words 0118FE 322C 0080
|@ inside 011900 0118FE
|@ decode 011900 "ORI.L #$92403941,D0"
at_011902:
        sub.w   %d0,%d1
|@ words 011902 9240
at_011904:
        move.w  %d1,32(%a4)                     | pos_x word
|@ words 011904 3941 0020
|@ decode 011906 "ORI.B #$6D,-(A0)"
at_011908:
        move.w  -0x7584(%a5),36(%a4)            | scroll_block's vertical offset word ...
|@ words 011908 396D 8A7C 0024
|@ decode 01190A "OR.W #$24,D5"
at_01190E:
        neg.w   36(%a4)                         | ... negated, as the pos_y word
|@ words 01190E 446C 0024
at_011912:
        rts

| Placement handlers: put the object at one of eight columns relative to the stage scroll,
| then hand over to palette_effect_play, which shows it until its animation ends.

        .section .at_013866,"ax"
at_013866:                                      | random_column_handler_a
        jsr     0x72e80.l                       | random_byte
at_01386C:
        andi.w  #0xe,%d0                        | even offset of one of eight words
        move.w  0x138c2-0x13872(%pc,%d0.w),%d0  | column table a
        add.w   -0x75e0(%a5),%d0                | + integer scroll_x
        move.w  %d0,32(%a4)                     | integer pos_x; the fraction stays
        move.l  #0x138a2,(%a4)                  | handler := palette_effect_play
        rts
at_013884:                                      | random_column_handler_b
        jsr     0x72e80.l                       | random_byte
at_01388A:
        andi.w  #0xe,%d0
        move.w  0x138d2-0x13890(%pc,%d0.w),%d0  | column table b
        add.w   -0x75e0(%a5),%d0
        move.w  %d0,32(%a4)
        move.l  #0x138a2,(%a4)
        rts
|@ decode 013870 "MOVE.W $50(PC,D0.W),D0"
|@ decode 01388E "MOVE.W $42(PC,D0.W),D0"

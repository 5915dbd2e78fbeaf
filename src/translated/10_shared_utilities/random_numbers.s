| The game's random numbers: a byte of the system ROM's 256-byte random table, indexed by the
| raster line (the line counter divided by 8) plus a counter that every call advances, and that
| byte cut down to 0-15. The counter is read before it is incremented, and the flags left are
| those of the increment, not of D0.

        .section .at_072E76,"ax"
at_072E76:                                      | random_nibble
        bsr.w   at_072E80
at_072E7A:                                      | return point
        andi.w  #0x000f,%d0                     | the upper word of D0 is already 0
|@ decode 072E7A "ANDI.W #$F,D0"
        rts

at_072E80:                                      | random_byte
        move.l  %a6,-(%a7)
        moveq   #0,%d0
        move.w  0x3c0006.l,%d0                  | VIDEO_CONTROL: line counter in bits 7-15
        lsr.w   #8,%d0
        lsr.w   #2,%d0                          | bits 10-15: the line counter / 8, 0-63
|@ chosen 072E8A 4 : the shift by 10 as 8 then 2; 2 then 8 costs the same
        add.b   0x60b8(%a5),%d0                 | + random_counter
        lea     0xc04200.l,%a6                  | random_table
        move.b  (0,%a6,%d0.w),%d0             | D0.w is 0-255: the index is never negative
        movea.l (%a7)+,%a6
        addq.b  #1,0x60b8(%a5)                  | the flags the caller sees come from here
        rts

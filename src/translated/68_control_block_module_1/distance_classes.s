| The distance and position classes of the control block: the horizontal distance between the
| fighters against the thresholds of parameter entries 5 and 6 (per pair of types), and the
| first of three boxes of parameter entry 7, placed by the fighter's facing, that holds the
| opponent.
| Fighter (A4) and opponent (A3): type +16, the integer words of pos_x +32 and height +40; the
| fighter's facing_flags +88 and class_key +135. Control block (A6): distance_class +20,
| distance_class_b +21, position_zone +22, distance_steps +38, distance_steps_b +39,
| distance_class_prev +65. The zone values are the words at $05A6F0.
| Service: get_param_entry $05A5E8.

        .section .at_05A5F8,"ax"
at_05A5F8:                                      | update_distance_class
        move.b  20(%a6),65(%a6)                 | distance_class_prev
        moveq   #5,%d0
        .word   0x61e6                          | bsr.s get_param_entry
at_05A602:
        .word   0x612c                          | bsr.s classify_distance
at_05A604:
        move.b  %d0,20(%a6)                     | distance_class
        move.b  %d1,38(%a6)                     | distance_steps
        rts

        .section .at_05A610,"ax"
at_05A610:                                      | update_distance_class_b
        moveq   #6,%d0
        .word   0x61d4                          | bsr.s get_param_entry
at_05A614:
        bsr.s   at_05A630
at_05A616:
        move.b  %d0,21(%a6)                     | distance_class_b
        move.b  %d1,39(%a6)                     | distance_steps_b
        rts
at_05A620:
        nop
at_05A622:                                      | update_position_zone
        moveq   #7,%d0
        .word   0x61c2                          | bsr.s get_param_entry
at_05A626:
        bsr.w   at_05A682                       | find_position_zone
at_05A62A:
        move.b  %d0,22(%a6)                     | position_zone
        rts

at_05A630:                                      | classify_distance
        moveq   #0,%d7
        move.w  16(%a4),%d7                     | the fighter's type
        add.w   %d7,%d7
        add.w   %d7,%d7
        movea.l 0(%a0,%d7.w),%a0
        moveq   #0,%d7
        move.w  16(%a3),%d7                     | the opponent's type
        subq.w  #1,%d7
        lsl.w   #3,%d7                          | 8 bytes a record
        adda.w  %d7,%a0
        movea.l %a0,%a1
        move.w  32(%a3),%d2                     | the distance in x
        sub.w   32(%a4),%d2
        bpl.s   1f
        neg.w   %d2
1:      moveq   #0,%d0
        moveq   #2,%d7
at_05A65C:                                      | a threshold
        cmp.w   (%a1)+,%d2
        ble.s   2f
        addq.w  #1,%d0
        dbf     %d7,at_05A65C
2:      move.w  %d0,%d1                         | the steps
        tst.b   135(%a4)                        | class_key
        beq.w   4f
        cmp.w   6(%a0),%d2                      | the fourth word
        bhi.s   3f
        move.b  #4,%d0
        rts
3:      move.b  #5,%d0
4:      rts

at_05A682:                                      | find_position_zone
        moveq   #0,%d7
        move.w  16(%a4),%d7
        lsl.w   #2,%d7
        movea.l 0(%a0,%d7.w),%a0
        move.w  16(%a3),%d7
        mulu    #24,%d7                         | 24 bytes a block
        adda.w  %d7,%a0                         | the end of the opponent type's block
        moveq   #0,%d0
        move.w  32(%a3),%d3                     | the opponent's x
        move.w  40(%a3),%d4                     | and height
at_05A6A2:                                      | a box, read downwards
        move.w  32(%a4),%d1
        move.w  %d1,%d2
        tst.b   88(%a4)                         | facing_flags
        bne.s   1f
        add.w   -(%a0),%d1                      | left: x + near
        add.w   -(%a0),%d2                      | right: x + far
        bra.s   2f
1:      sub.w   -(%a0),%d2                      | right: x - near
        sub.w   -(%a0),%d1                      | left: x - far
2:      cmp.w   %d1,%d3
        blt.s   4f
        cmp.w   %d2,%d3
        bgt.s   4f
        move.w  40(%a4),%d1
        move.w  %d1,%d2
        add.w   -(%a0),%d1                      | low: height + lower
        add.w   -(%a0),%d2                      | high: height + upper
        cmp.w   %d1,%d4
        blt.s   5f
        cmp.w   %d2,%d4
        bgt.s   5f
        add.w   %d0,%d0
        .word   0x303b, 0x0000 + ((0x5a6f0-0x5a6d6)&0xff) | move.w the zone value(pc,d0.w),d0
        rts
4:      subq.l  #4,%a0                          | past the box's height words
5:      addq.w  #1,%d0
        cmpi.w  #3,%d0
        bne.s   at_05A6A2
        moveq   #-1,%d0
        rts


| One instruction before update_position_zone, with no effect.
|@ decode 05A620 "NOP"
|@ decode 05A602 "BSR.S $05A630"

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 05A626 2 : the forms of the described steps
|@ chosen 05A630 184 : the forms of the described steps

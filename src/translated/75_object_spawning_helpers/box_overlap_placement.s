| The placement of a new effect at the middle of the overlap of one box of the current object and
| one box of the other object, each box mirrored by its owner's facing, and the overlap midpoint.

        .section .at_0691AA,"ax"
at_0691AA:                                      | place_effect_at_box_overlap
        movem.l %a1,-(%a7)
        move.l  %a1,%d2
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  136(%a4),%d0                    | player_index
        move.b  136(%a3),%d1
        lsl.w   #3,%d0
        lsl.w   #3,%d1
        lea     0xd26(%a5),%a0                  | player_box_pointers
        movea.l 0(%a0,%d0.w),%a2                | the current object's box
        movea.l 4(%a0,%d1.w),%a1                | the other object's box
        movea.l %d2,%a0                         | the new block
        move.w  32(%a4),%d0
        move.b  3(%a2),%d1
        ext.w   %d1
        move.b  4(%a2),%d2
        ext.w   %d2
        btst    #7,106(%a4)                     | the frame's mirror bit, 0 or 1
        sne     %d6
        andi.b  #1,%d6
        move.b  113(%a4),%d7                    | not_mirrored
        eor.b   %d7,%d6
        beq.s   1f
        exg     %d1,%d2                         | [left, right] becomes [-right, -left]
        neg.w   %d1
        neg.w   %d2
1:
        move.w  32(%a3),%d3
        move.b  3(%a1),%d4
        ext.w   %d4
        move.b  4(%a1),%d5
        ext.w   %d5
        btst    #7,106(%a3)
        sne     %d6
        andi.b  #1,%d6
        move.b  113(%a3),%d7
        eor.b   %d7,%d6
        beq.s   at_069222
        exg     %d4,%d5
        neg.w   %d4
at_069220:
        neg.w   %d5
at_069222:
        bsr.w   at_06925E
at_069226:
        move.w  %d1,34(%a0)                     | spawn_x
        move.w  40(%a4),%d0
        move.b  2(%a2),%d1
        ext.w   %d1
        move.b  1(%a2),%d2
        ext.w   %d2
        move.w  40(%a3),%d3
        move.b  2(%a1),%d4
        ext.w   %d4
        move.b  1(%a1),%d5
        ext.w   %d5
        bsr.w   at_06925E
at_06924E:
        move.w  %d1,42(%a0)                     | spawn_height
        move.w  36(%a4),38(%a0)                 | spawn_y: the current object's depth
        movem.l (%a7)+,%a1
        rts

at_06925E:                                      | box_overlap_midpoint
        add.w   %d1,%d1
        add.w   %d1,%d1
        add.w   %d0,%d1
        add.w   %d2,%d2
        add.w   %d2,%d2
        add.w   %d0,%d2
        add.w   %d4,%d4
        add.w   %d4,%d4
        add.w   %d3,%d4
        add.w   %d5,%d5
        add.w   %d5,%d5
        add.w   %d3,%d5
        cmp.w   %d4,%d1
        bge.s   1f
        exg     %d1,%d4                         | D1: the larger lower bound
1:      cmp.w   %d5,%d2
        ble.s   2f
        exg     %d2,%d5                         | D2: the smaller upper bound
2:      sub.w   %d1,%d2
        asr.w   #1,%d2
        add.w   %d2,%d1
        rts
|@ decode 069220 "NEG.W D5"
|@ decode 069222 "BSR.W $06925E"
|@ decode 06924A "BSR.W $06925E"
|@ decode 0691AA "MOVEM.L A1,-(A7)"
|@ decode 069258 "MOVEM.L (A7)+,A1"
|@ decode 0691BC "LSL.W #3,D0"
|@ decode 0691BE "LSL.W #3,D1"
|@ chosen 0691AE 6 : D2 by MOVE.L, D0 and D1 cleared by MOVEQ
|@ chosen 0691B4 8 : the player indexes by MOVE.B d16(An)
|@ chosen 0691C0 14 : the row by LEA d16(A5) and MOVEA.L d8(A0,Dn.W), the block back into A0 by MOVEA.L D2
|@ chosen 0691CE 42 : the extents by MOVE.B and EXT.W, the mirror bit by BTST, SNE and ANDI.B #1, EOR.B D7,D6 and a short BEQ
|@ chosen 0691F8 40 : the other object's range as the current object's
|@ chosen 069226 36 : the stores and the vertical extents by MOVE.W, MOVE.B and EXT.W
|@ chosen 06924E 10 : the two stores by MOVE.W
|@ chosen 069276 12 : CMP.W with short BGE and BLE around the EXGs

| Lookups of the jump states: the vertical motion of a type, the codes of the input bytes, the
| facing-relative direction codes and the direction bytes, and the air move of a row and column.

        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_038606,"ax"
at_038606:                                      | set_y_motion_from_table
        lea     (0x38638-0x38608)(%pc),%a0
        move.w  0x10(%a4),%d0                   | type
at_03860E:
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  %d0,%d7                         | 4 x type
        add.w   %d0,%d0
        move.l  0xbe(%a4),%d1
        andi.l  #0x001c0000,%d1
at_038620:
        beq.s   1f
        lea     (0x386aa-0x38624)(%pc),%a0
1:      move.l  0(%a0,%d0.w),0x48(%a4)          | gravity
        move.l  4(%a0,%d0.w),0x44(%a4)          | vertical speed
        rts
|@ decode 03860C "ORI.B #$40,(A0)"
|@ inside 03860C 03860A
|@ chosen 03861A 2 : ANDI.L against AND.L with the immediate source
|@ chosen 038620 20 : BEQ.S over the second LEA (PC), MOVE.L with index into d16(A4), the RTS

        .section .at_03871A,"ax"
at_03871A:                                      | fighter_lookup_03871a
        bsr.w   at_038802
at_03871E:
        beq.s   1f
at_038720:
        rts
1:      andi.b  #0x0f,%d7
        lea     (0x38812-0x38728)(%pc),%a0
        adda.l  %d7,%a0
        move.b  (%a0),%d0
        rts
|@ chosen 038722 14 : ANDI.B, LEA (PC) with ADDA.L, MOVE.B (A0), RTS

        .section .at_03876C,"ax"
at_03876C:                                      | fighter_lookup_03876c
        move.b  (0x387d4-0x3876e)(%pc,%d6.w),%d5
        bne.s   1f
        lea     (0x38812-0x38774)(%pc),%a0
        adda.l  %d7,%a0
        move.b  (%a0),%d0
1:      rts
|@ chosen 03876C 16 : MOVE.B with the PC index, BNE.S to the RTS, LEA (PC) with ADDA.L, MOVE.B (A0)

        .section .at_038782,"ax"
at_038782:                                      | fighter_lookup_038782
        andi.w  #0xfff0,%d6
        lsr.w   #4,%d6
        andi.b  #0x0f,%d7
        moveq   #0,%d0
        lea     (0x38980-0x38790)(%pc),%a0
        tst.b   0x58(%a4)                       | facing
        beq.s   1f
        lea     (0x38990-0x3879a)(%pc),%a0
1:      move.b  0(%a0,%d7.w),%d0                | the direction code
        lea     (0x387e4-0x387a2)(%pc),%a0
        btst    #7,0xbf(%a4)
        bne.s   2f
        lea     (0x387ee-0x387ae)(%pc),%a0
        btst    #6,0xbf(%a4)
        bne.s   2f
        lea     (0x387f8-0x387ba)(%pc),%a0
2:      move.b  0(%a0,%d0.w),%d0                | the gate
        beq.s   3f
        move.b  (0x387d4-0x387c4)(%pc,%d6.w),%d0
3:      rts
|@ chosen 038782 70 : ANDI.W with LSR.W, ANDI.B, MOVEQ, PC-relative LEAs, TST.B and BTST with short branches, index forms, BEQ.S to the RTS

        .section .at_038802,"ax"
at_038802:                                      | fighter_lookup_038802
        moveq   #0,%d5
        andi.w  #0xfff0,%d6
        lsr.w   #4,%d6
        move.b  (0x387d4-0x3880c)(%pc,%d6.w),%d5
        rts
|@ chosen 038802 14 : MOVEQ, ANDI.W with LSR.W, MOVE.B with the PC index

        .section .at_038864,"ax"
at_038864:                                      | fighter_lookup_389aa
        lsl.w   #3,%d0
        andi.w  #0xfff0,%d6
        lsr.w   #4,%d6
        lea     (0x387d4-0x3886e)(%pc),%a0
        move.b  0(%a0,%d6.w),%d6                | the column
        lea     (0x389aa-0x38876)(%pc),%a0
        moveq   #0,%d1
        move.w  0x10(%a4),%d2                   | type
        move.b  0(%a0,%d2.w),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x389b8.l,%a0
        adda.l  %d1,%a0
        movea.l (%a0),%a0                       | the type's row table
        adda.l  %d0,%a0
        move.b  0(%a0,%d6.w),%d6                | the air move
        rts
at_038898:                                      | fighter_lookup_38a9c
        lsl.w   #3,%d0
        andi.w  #0xfff0,%d6
        lsr.w   #4,%d6
        lea     (0x387d4-0x388a2)(%pc),%a0
        move.b  0(%a0,%d6.w),%d6
        lea     (0x389aa-0x388aa)(%pc),%a0
        moveq   #0,%d1
        move.w  0x10(%a4),%d2
        move.b  0(%a0,%d2.w),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x38a9c.l,%a0
        adda.l  %d1,%a0
        movea.l (%a0),%a0
        adda.l  %d0,%a0
        move.b  0(%a0,%d6.w),%d6
        rts
|@ chosen 038864 104 : LSL.W, ANDI.W with LSR.W, PC-relative LEAs and LEA abs.l for the row tables, index forms, MOVEQ, ADD.W, ADDA.L, MOVEA.L (A0): the forms that put the second lookup at $038898 and the air-move call at $0388CC

        .section .at_038912,"ax"
at_038912:                                      | set_direction_bytes_by_facing_b
        lea     0x38980.l,%a0
        tst.b   0x58(%a4)
        beq.w   1f
        lea     (0x38990-0x38922)(%pc),%a0
1:      andi.b  #0x0f,%d7
        adda.l  %d7,%a0
        moveq   #0,%d0
        move.b  (%a0),%d0                       | the direction code
        move.b  0x80(%a4),0x81(%a4)
        move.b  %d0,0x80(%a4)
        move.b  (0x38970-0x3893a)(%pc,%d7.w),0x86(%a4)
        cmp.b   0x81(%a4),%d0
        bne.s   2f
        move.b  0x58(%a4),%d1
        cmp.b   0x59(%a4),%d1
2:      rts
|@ decode 038922 "ORI.W #$0207,$F(A6)"
|@ inside 038922 038920
|@ decode 038924 "ANDI.B #$F,D7"
|@ chosen 038912 14 : LEA abs.l, TST.B and BEQ.W: the forms that put the second LEA at $038920
|@ chosen 038928 36 : ADDA.L, MOVEQ with MOVE.B (A0), MOVE.B memory to memory, the PC-indexed MOVE.B into +134, CMP.B with BNE.S to the RTS

        .section .at_038952,"ax"
at_038952:                                      | facing_table_pointer
        lea     0x38980.l,%a0
        tst.b   0x58(%a4)
        beq.w   1f
        lea     (0x38990-0x38962)(%pc),%a0
1:      andi.b  #0x0f,%d7
        adda.l  %d7,%a0
        moveq   #0,%d0
        move.b  (%a0),%d0
        rts
|@ chosen 038952 30 : the forms of the same steps in set_direction_bytes_by_facing_b, which fit the table at $038970

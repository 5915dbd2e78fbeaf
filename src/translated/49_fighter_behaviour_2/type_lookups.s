| Per-type lookups of the fighter moves: the byte for a hit code (1 to 8) and type (1 to 13),
| and the extra X motion of the type (velocity from the travel speeds, acceleration a word).

        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_03790C,"ax"
at_03790C:                                      | fighter_lookup_by_hit_code
        moveq   #0,%d0
|@ cycles 03790C 4
        moveq   #0,%d1
|@ cycles 03790E 4
        move.b  0xb4(%a4),%d0                   | hit code
|@ cycles 037910 12
        bne.s   1f
|@ cycles 037914 10 t
|@ cycles 037914 8 n
        rts
|@ cycles 037916 16
1:      cmpi.b  #9,%d0
|@ cycles 037918 8
        bge.w   out_of_range
|@ cycles 03791C 10 t
|@ cycles 03791C 12 n
        subq.b  #1,%d0
|@ cycles 037920 4
        move.w  0x10(%a4),%d1                   | type
|@ cycles 037922 12
        bne.s   1f
|@ cycles 037926 10 t
|@ cycles 037926 8 n
        rts
|@ cycles 037928 16
1:      subq.w  #1,%d1
|@ cycles 03792A 4
        lsl.w   #3,%d1
|@ cycles 03792C 12
        add.w   %d0,%d1
|@ cycles 03792E 4
        lea     (0x37942-0x37932)(%pc),%a0
|@ cycles 037930 8
        adda.l  %d1,%a0
|@ cycles 037934 6
        move.b  (%a0),%d0
|@ cycles 037936 8
        rts
|@ cycles 037938 16
out_of_range:
        moveq   #0,%d0
|@ cycles 03793A 4
        rts
|@ cycles 03793C 16
|@ path 03790C n to exit = 44 5
|@ path 03790C t t to exit = 68 8
|@ path 03790C t n n to exit = 90 10
|@ path 03790C t n t to exit = 134 16
|@ chosen 03790C 50 : MOVEQ, MOVE.B and MOVE.W d16(A4), short branches over an RTS, CMPI.B with BGE.W to the clearing return beside the table, SUBQ, LSL.W, ADD.W, LEA (PC), ADDA.L, MOVE.B (A0)

        .section .at_0379AA,"ax"
at_0379AA:                                      | set_extra_x_motion_from_type
        clr.l   0x34(%a4)
|@ cycles 0379AA 24
        bsr_far 0x37196, 0x379ae                | type_table_long_b
|@ decode 0379AE "BSR.W $037196"
|@ cycles 0379AE 18
at_0379B2:
        jsr     0x311c2.l                       | set_extra_x_velocity
|@ cycles 0379B2 20
at_0379B8:
        bsr.s   at_0379C2                       | type_table_word_0379c2
|@ cycles 0379B8 18
at_0379BA:
        jsr     0x311ce.l                       | set_extra_x_acceleration
|@ cycles 0379BA 20
at_0379C0:
        rts
|@ cycles 0379C0 16
at_0379C2:                                      | type_table_word_0379c2
        move.w  0x10(%a4),%d0
|@ cycles 0379C2 12
        add.w   %d0,%d0
|@ cycles 0379C6 4
        move.w  (0x379d2-0x379ca)(%pc,%d0.w),%d0
|@ cycles 0379C8 14
        ext.l   %d0
|@ cycles 0379CC 4
        rts
|@ cycles 0379CE 16
|@ path 0379C2 to exit = 50 5

| Move-condition checks on the fighter named by the current object's related_object (+148), and
| the three computed-call routines through which the move-request lookup runs them. The routine
| table at $031210 and the per-type byte table at $03121C are ROM data between the code.

        .section .at_031200,"ax"
at_031200:                                      | call_move_check
        lea     0x31210-0x31202(%pc),%a0        | the routine table
at_031204:                                      | call_table_routine
        adda.l  %d0,%a0
        movea.l (%a0),%a0
at_031208:                                      | call_routine_at_a0
        jsr     (%a0)
at_03120A:
        rts
at_03120C:                                      | move_check_always
        moveq   #1,%d0
        rts

        .section .at_0312FC,"ax"
at_0312FC:                                      | check_object_148_busy
        moveq   #8,%d0
        bra.w   at_031302
at_031302:
        movea.l 0x94(%a4),%a3                   | related_object
        cmp.b   0x8e(%a3),%d0
at_03130A:
        bhi.s   at_031328                       | byte +142 below 8
        tst.w   0x28(%a3)                       | height
        bne.s   at_031328
        tst.b   0x87(%a3)
        bne.s   at_031328
        move.l  0xca(%a3),%d0
at_03131C:                                      | test_attack_mask_busy
        andi.l  #0x0001ff18,%d0
        bne.s   at_031328
        moveq   #0,%d0
        rts
at_031328:
        moveq   #1,%d0
        rts
|@ words 0312FE 6000 0002
|@ words 031302 266C 0094 B02B 008E
|@ inside 031300 0312FE
|@ decode 031300 "ORI.B #$6C,D2"
|@ decode 031304 "ORI.L #$B02B008E,(A4)"
|@ chosen 0312FE 2 : BRA.W as the branch whose displacement word is $0002
|@ chosen 03131C 2 : ANDI.L against AND.L #imm,D0, the other form of the same length

at_03132C:                                      | check_object_148_attacking
        movea.l 0x94(%a4),%a3
        move.l  0xbe(%a3),%d0                   | attack_bits
        andi.l  #0x00001f38,%d0
        beq.w   at_031340
        rts
at_031340:                                      | test_object_148_byte_135
        tst.b   0x87(%a3)
        rts
|@ chosen 031330 10 : MOVE.L then ANDI.L, against the AND.L #imm form or MOVE.L # then AND.L d16(A3), all ten bytes

at_031346:                                      | distance_x_to_object_148
        movea.l 0x94(%a4),%a3
        move.w  0x20(%a4),%d0
        sub.w   0x20(%a3),%d0
        bpl.w   at_031358
        neg.w   %d0
at_031358:
        rts

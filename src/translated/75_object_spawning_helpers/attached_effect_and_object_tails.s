| The POWRMARK effect that rides on its grandparent with a per-kind offset, the shared tail that
| steps, displays and ends an effect with its animation, and the grandparent lookup.

        .include "far_branches.inc"

| POWRMARK's first handler: tag, record, the grandparent's facing, then the start steps of the
| attached effect in its own copy up to the action start.
        .section .at_069BEA,"ax"
at_069BEA:                                      | powrmark_start
        move.l  #0x506f7772,24(%a4)             | "PowrMark"
        move.l  #0x4d61726b,28(%a4)
        lea_pc  0x69cba, 0x69bfa, 0
        jsr     0x121c0.l                       | init_object_from_record
at_069C04:
        bsr_far 0x6a310, 0x69c04                | get_grandparent
at_069C08:
        move.b  88(%a3),88(%a4)
        moveq   #0,%d0
at_069C10:                                      | attached_effect_start
        moveq   #0,%d1
        move.b  184(%a4),%d1                    | attach_kind
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.b  169(%a4),%d0                    | attach_row
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x69cc8, 0x69c22, 0             | the kinds' offset rows
        movea.l 0(%a0,%d1.w),%a0
        tst.w   0(%a0,%d0.w)                    | the row's x offset
        bmi.s   1f
        eori.b  #0x80,88(%a4)
1:      lsr.w   #1,%d1
        lea_pc  0x69d0c, 0x69c38, 0             | the kinds' actions
        move.w  0(%a0,%d1.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_069C4C:
        move.l  #0x69c52,(%a4)
at_069C52:                                      | attached_effect_state
        btst    #7,126(%a4)                     | the animation has ended
        bne.s   at_069CB2
        bsr_far 0x6a310, 0x69c5a                | get_grandparent
at_069C5E:
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  184(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        move.b  169(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea_pc  0x69cc8, 0x69c84, 0
        movea.l 0(%a0,%d1.w),%a0
        move.w  0(%a0,%d0.w),%d1                | x offset
        move.w  2(%a0,%d0.w),%d2                | height offset
        tst.b   88(%a3)                         | the grandparent's whole facing byte
        beq.s   2f
        neg.w   %d1
2:      add.w   %d1,32(%a4)
        add.w   %d2,40(%a4)
        jsr     0xe9f8.l                        | update_object
at_069CAA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_069CB0:
        rts
at_069CB2:
        move.l  #0x1326,(%a4)                   | remove_task
        rts

| The kinds' action table, whose words decode as code from its start: ORI.B #$12,D0,
| ORI.B #$13,(A1), BTST D0,-(A0) and a 4-cycle instruction, into the shared tail.
        .section .at_069D0C,"ax"
at_069D0C:
        .word   0x0000, 0x0012                  | ori.b #0x12,%d0
        .word   0x0011, 0x0013                  | ori.b #0x13,(%a1)
        .word   0x0120                          | btst %d0,-(%a0)
        nop
at_069D18:                                      | display_until_animation_end
        jsr     0xe9f8.l                        | update_object
at_069D1E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_069D24:
        btst    #7,126(%a4)
        beq.s   1f
        move.l  #0x1326,(%a4)                   | remove_task
1:      rts

        .section .at_06A310,"ax"
at_06A310:                                      | get_grandparent
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        movea.l %a4,%a6
        movea.l %a3,%a4
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        movea.l %a6,%a4
        rts

|@ decode 069BFA "LEA $BE(PC),A0"
|@ decode 069C04 "BSR.W $06A310"
|@ decode 069C22 "LEA $A4(PC),A0"
|@ decode 069C38 "LEA $D2(PC),A0"
|@ decode 069C5A "BSR.W $06A310"
|@ decode 069C84 "LEA $42(PC),A0"
|@ decode 069D0C "ORI.B #$12,D0"
|@ decode 069D10 "ORI.B #$13,(A1)"
|@ decode 069D14 "BTST D0,-(A0)"
|@ chosen 069D0E 1 ignored : the high byte of the first ORI.B's immediate
|@ chosen 069D12 1 ignored : the high byte of the second ORI.B's immediate
|@ chosen 069D16 2 : the 4-cycle instruction without a further effect, a NOP
|@ chosen 069BEA 26 : the record by LEA (d16,PC), JSR abs.l, the facing by MOVE.B
|@ chosen 069C08 6 : the record by LEA (d16,PC), JSR abs.l, the facing by MOVE.B
|@ chosen 069C12 36 : the indexes by MOVE.B and ADD.W, the rows by LEA (d16,PC) and MOVEA.L indexed, TST.W with BMI, EORI.B #$80, MOVE.W indexed, JSR abs.l, the handler by MOVE.L #imm,(A4), BTST #7 with a short BNE, the copies by MOVE.W, TST.B with BEQ, ADD.W into the integer words
|@ chosen 069C38 8 : the indexes by MOVE.B and ADD.W, the rows by LEA (d16,PC) and MOVEA.L indexed, TST.W with BMI, EORI.B #$80, MOVE.W indexed, JSR abs.l, the handler by MOVE.L #imm,(A4), BTST #7 with a short BNE, the copies by MOVE.W, TST.B with BEQ, ADD.W into the integer words
|@ chosen 069C46 20 : the indexes by MOVE.B and ADD.W, the rows by LEA (d16,PC) and MOVEA.L indexed, TST.W with BMI, EORI.B #$80, MOVE.W indexed, JSR abs.l, the handler by MOVE.L #imm,(A4), BTST #7 with a short BNE, the copies by MOVE.W, TST.B with BEQ, ADD.W into the integer words
|@ chosen 069C5E 18 : the indexes by MOVE.B and ADD.W, the rows by LEA (d16,PC) and MOVEA.L indexed, TST.W with BMI, EORI.B #$80, MOVE.W indexed, JSR abs.l, the handler by MOVE.L #imm,(A4), BTST #7 with a short BNE, the copies by MOVE.W, TST.B with BEQ, ADD.W into the integer words
|@ chosen 069C74 60 : the indexes by MOVE.B and ADD.W, the rows by LEA (d16,PC) and MOVEA.L indexed, TST.W with BMI, EORI.B #$80, MOVE.W indexed, JSR abs.l, the handler by MOVE.L #imm,(A4), BTST #7 with a short BNE, the copies by MOVE.W, TST.B with BEQ, ADD.W into the integer words
|@ chosen 069CB2 6 : the indexes by MOVE.B and ADD.W, the rows by LEA (d16,PC) and MOVEA.L indexed, TST.W with BMI, EORI.B #$80, MOVE.W indexed, JSR abs.l, the handler by MOVE.L #imm,(A4), BTST #7 with a short BNE, the copies by MOVE.W, TST.B with BEQ, ADD.W into the integer words
|@ chosen 069D18 26 : JSR abs.l, BTST #7 with a short BEQ, MOVE.L #imm,(A4)
|@ chosen 06A310 26 : MOVEA.W and ADDA.L #$100000 for each parent, MOVEA.L for the saves
|@ cycles 069D16 4
|@ decode 069C0E "MOVEQ #0,D0"

|@ chosen 069C42 1 ignored : the unused high byte of the bit number word

| The subroutines of the entry sequences: select_response_codes walks the class table (type,
| then the gauge pair, then the sub-index) to the eight codes of the attack class;
| select_response_weights takes the type's weight records and lets select_record_by_setting_b
| choose one; the two range checks turn the sub-index into 6 or 7 when the opponent (or the
| partner it has attached) is close.
        .include "decision_calls.inc"

        .section .at_05ACAC,"ax"
at_05ACAC:                                      | select_response_codes
        move.w  16(%a4),%d1                     | fighter type
        add.w   %d1,%d1
        add.w   %d1,%d1
        movea.l 0(%a0,%d1.w),%a0
        moveq   #4,%d1                          | the second long of the pair
        cmpi.b  #32,137(%a4)                    | gauge
        bcs.s   t_second
        cmpi.b  #32,-0x2980(%a5)                | $105680
        bcs.s   t_second
        moveq   #0,%d1
t_second:
        movea.l 0(%a0,%d1.w),%a0
        move.b  %d0,53(%a6)                     | sub-index
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0(%a0,%d0.w),%a0
        moveq   #0,%d0
        move.b  27(%a6),%d0                     | attack class
        lsl.w   #3,%d0
        adda.w  %d0,%a0
        move.l  %a0,4(%a6)                      | response codes
        rts
|@ chosen 05ACAC 64 : the walk is known by its steps only: two ADD.W for each times four, indexed MOVEA.L for the levels, MOVEQ for the pair offset with unsigned CMPI.B and short BCS, LSL.W #3 and ADDA.W for the record

        .section .at_05ACF0,"ax"
at_05ACF0:                                      | select_response_weights
        bsr_far 0x5a5e8, 0x5acf4                | get_param_entry
at_05ACF4:
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0(%a0,%d0.w),%a0
        bsr_far 0x5b5c0, 0x5ad04                | select_record_by_setting_b
at_05AD04:
        move.l  %a0,8(%a6)                      | response weights
        rts

at_05AD0A:                                      | range_check_sub_index_6
        cmpi.b  #0,135(%a4)                     | class key
        bne.w   r6_return
        cmpi.b  #0,181(%a4)
        beq.w   r6_return
        tst.b   160(%a3)                        | the opponent's attach state
        beq.s   r6_opponent
        movea.l 152(%a3),%a2                    | its partner
        move.w  32(%a4),%d1
at_05AD2C:
        move.w  32(%a2),%d2
        tst.b   88(%a4)                         | facing
        beq.s   r6_unmirrored
        neg.w   %d1
        neg.w   %d2
r6_unmirrored:
        sub.w   %d2,%d1
        cmpi.w  #-32,%d1
        blt.s   r6_opponent
        cmpi.w  #128,%d1
        ble.s   r6_hit
r6_opponent:
        movea.l %a3,%a2
        move.w  32(%a2),%d2
        sub.w   32(%a4),%d2
        bpl.s   r6_distance
        neg.w   %d2
r6_distance:
        cmpi.w  #128,%d2
        ble.w   r6_hit
r6_return:
        rts
r6_hit:
        move.b  #6,%d0
        move.b  #1,50(%a6)                      | reaction mark
        rts

at_05AD6C:                                      | range_check_sub_index_7
        move.w  36(%a6),%d1
        cmpi.w  #0x00ff,%d1                     | the fighter's attack ended this frame
        bne.w   r7_return
        tst.b   160(%a3)
        beq.s   r7_opponent
        movea.l 152(%a3),%a2
        move.w  32(%a4),%d1
        move.w  32(%a2),%d2
        tst.b   88(%a4)
        beq.s   r7_unmirrored
        neg.w   %d1
        neg.w   %d2
r7_unmirrored:
        sub.w   %d2,%d1
        cmpi.w  #-32,%d1
        blt.s   r7_opponent
        cmpi.w  #128,%d1
        ble.s   r7_hit
r7_opponent:
        movea.l %a3,%a2
        move.w  32(%a2),%d2
        sub.w   32(%a4),%d2
        bpl.s   at_05ADB0
        neg.w   %d2
at_05ADB0:
        cmpi.w  #128,%d2
        ble.w   r7_hit
r7_return:
        rts
r7_hit:
        move.b  #7,%d0
        move.b  #2,50(%a6)
        rts
|@ inside 05AD20 05AD1E
|@ decode 05AD1E "TST.B $A0(A3)"
|@ decode 05AD22 "BEQ.S $05AD48"
|@ decode 05AD24 "MOVEA.L $98(A3),A2"
|@ decode 05AD28 "MOVE.W $20(A4),D1"
|@ decode 05AD20 "ORI.L #$6724246B,-(A0)"
|@ decode 05AD26 "ORI.L #$322C0020,(A0)+"
|@ decode 05AD2C "MOVE.W $20(A2),D2"
|@ chosen 05ACF0 2 : BSR.W against JSR (d16,PC) for the lookup
|@ chosen 05ACF4 12 : two ADD.W and an indexed MOVEA.L for the type's pointer
|@ chosen 05AD0A 20 : the first test: CMPI.B #0 and word branches, the fill of the room up to the attach test
|@ chosen 05AD30 60 : the distance tests are known by their steps only: TST.B and NEG.W for the mirroring, CMPI.W and signed branches, MOVEA.L A3 for the opponent, SUB.W from memory with BPL over NEG.W; the hit values by MOVE.B; the room up to range_check_sub_index_7
|@ chosen 05AD6C 90 : in the forms of range_check_sub_index_6, the word test of +36 through D1 and the room up to control_block_reset_step

| Close-range attack choice: at or under the close_range_table ($03403C) threshold for the
| attacker's type, the opponent's type and the button, the far variant of an attack (action in
| D0.w, hit code in +180) becomes the close one (both lowered by 2), D1 = 1; otherwise D1 = 0.

        .section .at_033FE4,"ax"
at_033FE4:                                      | choose_close_attack_variant
        movea.l 0x94(%a4),%a3                   | the opponent
        moveq   #0,%d1
        moveq   #0,%d2
        lea     0x3403c-0x33fee(%pc),%a0        | close_range_table
        move.w  0x10(%a4),%d2                   | the attacker's type
        bne.s   at_033FFA
        rts
        .section .at_033FFA,"ax"
at_033FFA:
        subq.w  #1,%d2
        mulu    #52,%d2
at_034000:
        adda.l  %d2,%a0
        move.w  0x10(%a3),%d1                   | the opponent's type
at_034006:
        bne.s   at_03400C
at_034008:
        rts
        .section .at_03400C,"ax"
at_03400C:
        subq.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
at_034012:
        andi.w  #3,%d7                          | the button
        add.w   %d7,%d1
        move.b  0(%a0,%d1.w),%d2
        ext.w   %d2
        move.w  0x20(%a4),%d1                   | pos_x
        sub.w   0x20(%a3),%d1
        bpl.s   1f
        neg.w   %d1
1:      cmp.w   %d2,%d1
        bgt.s   2f
        moveq   #1,%d1
        subq.w  #2,%d0
        subq.b  #2,0xb4(%a4)                    | hit_code
        rts
2:      moveq   #0,%d1
        rts
|@ words 034002 322B 0010 6604 4E75
|@ inside 034004 034002
|@ decode 034004 "ORI.B #$4,(A0)"
|@ chosen 033FEC 10 : a PC-relative LEA and BNE.S over the RTS and an unrun word, against LEA abs.l and BNE.S over the RTS alone
|@ chosen 03402C 16 : BGT.S to the far outcome after the close one, against BLE.S to the close outcome after the far one
|@ words 034012 0247 0003 D247
|@ inside 034014 034012
|@ decode 034014 "ORI.B #$47,D3"

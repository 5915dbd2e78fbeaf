| Move-condition matching: up to four 6-byte condition records per type (move_condition_table,
| $03542E) against the button code, the hit code and the direction code; a match stores the
| record's byte +4 in +174 and leaves the record number in +182, which set_move_pointer_from_type
| turns into the move table of move_table_lists ($03535E).

        .section .at_0346C0,"ax"
at_0346C0:                                      | match_move_conditions
        moveq   #0,%d0
        moveq   #0,%d1
        clr.b   0xba(%a4)                       | move_table_closed
        clr.l   0xd0(%a4)                       | move_table
        move.w  0x10(%a4),%d1                   | type
        bne.s   at_0346D6
        rts
        .section .at_0346D6,"ax"
at_0346D6:
        subq.w  #1,%d1
        mulu    #24,%d1
        lea     0x3542e-0x346de(%pc),%a0        | move_condition_table
        adda.l  %d1,%a0
        move.b  #1,0xb6(%a4)
        move.b  (%a0),%d0                       | its button code
        beq.w   no_match
        cmp.b   0x82(%a4),%d0                   | button_code
        bne.w   record_2
        move.b  2(%a0),%d0
        beq.s   direction_1
at_0346FC:
        cmp.b   0xb4(%a4),%d0                   | hit_code
        beq.s   direction_1
        move.b  3(%a0),%d0
        cmp.b   0xb4(%a4),%d0
        bne.w   record_2
direction_1:
        move.b  1(%a0),%d0
        cmpi.b  #0xff,%d0                       | any direction
        beq.w   match_exit
        cmp.b   0x80(%a4),%d0                   | direction_code
        beq.w   match_exit
record_2:
        move.b  #2,0xb6(%a4)                  | the record number
        addq.l  #6,%a0
        move.b  (%a0),%d0                       | its button code
        beq.w   no_match
        cmp.b   0x82(%a4),%d0                   | button_code
        bne.w   record_3
        move.b  2(%a0),%d0
        beq.s   direction_2
        cmp.b   0xb4(%a4),%d0                   | hit_code
        beq.s   direction_2
        move.b  3(%a0),%d0
        cmp.b   0xb4(%a4),%d0
        bne.w   record_3
direction_2:
        move.b  1(%a0),%d0
        cmpi.b  #0xff,%d0                       | any direction
        beq.w   match_exit
        cmp.b   0x80(%a4),%d0                   | direction_code
        beq.w   match_exit
record_3:
        move.b  #3,0xb6(%a4)                  | the record number
        addq.l  #6,%a0
        move.b  (%a0),%d0                       | its button code
        beq.w   no_match
        cmp.b   0x82(%a4),%d0                   | button_code
        bne.w   record_4
        move.b  2(%a0),%d0
        beq.s   direction_3
        cmp.b   0xb4(%a4),%d0                   | hit_code
        beq.s   direction_3
        move.b  3(%a0),%d0
        cmp.b   0xb4(%a4),%d0
        bne.w   record_4
direction_3:
        move.b  1(%a0),%d0
        cmpi.b  #0xff,%d0                       | any direction
        beq.w   match_exit
        cmp.b   0x80(%a4),%d0                   | direction_code
        beq.w   match_exit
record_4:
        move.b  #4,0xb6(%a4)                  | the record number
        addq.l  #6,%a0
        move.b  (%a0),%d0                       | its button code
        beq.w   no_match
        cmp.b   0x82(%a4),%d0                   | button_code
        bne.w   no_match
        move.b  2(%a0),%d0
        beq.s   direction_4
at_0347C2:
        cmp.b   0xb4(%a4),%d0                   | hit_code
        beq.s   direction_4
        move.b  3(%a0),%d0
        cmp.b   0xb4(%a4),%d0
        bne.w   no_match
direction_4:
        move.b  1(%a0),%d0
        cmpi.b  #0xff,%d0                       | any direction
        beq.w   match_exit
        cmp.b   0x80(%a4),%d0                   | direction_code
        beq.w   match_exit
        rts
match_exit:
        move.b  4(%a0),0xae(%a4)
        moveq   #0,%d0
        rts
no_match:
        moveq   #1,%d0
        rts
|@ words 0346D0 6604 4E75
|@ chosen 0346D0 2 : BNE.S over the RTS and the word after it
|@ chosen 0346D6 8 : MULU #24 and a PC-relative LEA
|@ chosen 0346E2 26 : MOVE.B # into +182, BEQ.W and BNE.W, CMP.B d16(A4), MOVE.B 2(A0), BEQ.S to the direction test: the forms that fit $0346FC
|@ chosen 0346FC 198 : each record in the same forms, ADDQ.L #6,A0: the forms that fit $0347C2
|@ chosen 0347C2 54 : the last record, an RTS after its direction test, the match and no-match exits: the forms that fit $0347F8

        .section .at_0347F8,"ax"
at_0347F8:                                      | set_move_pointer_from_type
        moveq   #0,%d2
        move.b  0xb6(%a4),%d2                   | the matched record
        bne.s   at_034804
        rts
        .section .at_034804,"ax"
at_034804:
        moveq   #0,%d1
        move.w  0x10(%a4),%d1
        bne.s   at_034810
        rts
        .section .at_034810,"ax"
at_034810:
        subq.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x3535e-0x34818(%pc),%a0        | move_table_lists
        movea.l 0(%a0,%d1.w),%a0
        subq.w  #1,%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        adda.l  %d2,%a0
        movea.l (%a0),%a0
        move.l  %a0,0xd0(%a4)                   | move_table
        rts
|@ words 034806 322C 0010 6604 4E75
|@ inside 034808 034806
|@ decode 034808 "ORI.B #$4,(A0)"
|@ chosen 0347F8 8 : MOVEQ #0 and MOVE.B, BNE.S over the RTS and the word after it
|@ chosen 034804 2 : MOVEQ #0,D1
|@ chosen 03481A 4 : MOVEA.L (d8,A0,D1.W) against the index as D1.L (the upper word of D1 is 0)
|@ chosen 034824 2 : ADDA.L against ADDA.W

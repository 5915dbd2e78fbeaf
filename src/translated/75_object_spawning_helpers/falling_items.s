| The two items that drop from a fighter-side object and then lie on the ground: the cap, whose tag
| names its character, and the sensu.

        .include "far_branches.inc"

        .section .at_06A144,"ax"
at_06A144:                                      | cap_object_start
        move.l  #0x20436170,24(%a4)             | the tag that names the cap's character
        move.l  #0x20202020,28(%a4)
        lea_pc  0x6a32c, 0x6a154, 0
        jsr     0x121c0.l                       | init_object_from_record
at_06A15E:
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        subi.w  #5,32(%a4)
        addi.w  #96,40(%a4)
        move.b  112(%a3),112(%a4)
        tst.b   88(%a4)
        beq.s   1f
        neg.l   %d0                             | D0 as the task runner entered: 0
1:      move.l  %d0,52(%a4)                     | vel_x
        move.l  #0x50000,68(%a4)                | vspeed 5.0
        move.l  #0x2800,72(%a4)                 | gravity
        move.w  #0xab,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06A1BE:
        jsr     0xe9f8.l                        | update_object
at_06A1C4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06A1CA:
        move.l  #0x6a1d2,(%a4)
        rts
|@ inside 06A164 06A162
|@ decode 06A164 "ORI.B #0,(A0)"

at_06A1D2:                                      | cap_object_fall_state
        bsr_far 0x6a2fa, 0x6a1d2                | item_fall_step
at_06A1D6:
        bgt.w   at_06A20C
        move.w  #0xac,%d0                       | landed
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06A1EA:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)                         | exactly on the ground
        move.l  #0x6a20c,(%a4)
at_06A20C:                                      | cap_object_rest_state
        jsr     0xe9f8.l                        | update_object
at_06A212:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06A218:
        rts

        .section .at_06A21C,"ax"
at_06A21C:                                      | sensu_object_start
        move.l  #0x2073656e,24(%a4)             | " sensu  "
        move.l  #0x73752020,28(%a4)
        lea_pc  0x6a32c, 0x6a22c, 0
        jsr     0x121c0.l                       | init_object_from_record
at_06A236:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.w  #0xfff8,%d1
        add.w   %d1,32(%a4)                     | 8 pixels back for either facing
        addi.w  #16,40(%a4)
        move.b  112(%a3),112(%a4)
        move.l  #0xffff0000,%d0                 | -1.0
        tst.b   88(%a4)
        beq.s   1f
        neg.l   %d0
1:      move.l  %d0,52(%a4)
        move.l  #0x40000,68(%a4)                | vspeed 4.0
        move.l  #0x1800,72(%a4)                 | gravity
        move.w  #0xe8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06A29E:
        jsr     0xe9f8.l                        | update_object
at_06A2A4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06A2AA:
        move.l  #0x6a2b2,(%a4)
        rts
at_06A2B2:                                      | sensu_object_fall_state
        bsr.w   at_06A2FA
at_06A2B6:
        bgt.w   at_06A2EC
        move.w  #0xe9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06A2CA:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        move.l  #0x6a2ec,(%a4)
at_06A2EC:                                      | sensu_object_rest_state
        jsr     0xe9f8.l                        | update_object
at_06A2F2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_06A2F8:
        rts
at_06A2FA:                                      | item_fall_step
        move.l  72(%a4),%d0                     | gravity
        sub.l   %d0,68(%a4)
        move.l  68(%a4),%d0
        move.l  %d0,60(%a4)                     | vel_height
        add.l   40(%a4),%d0                     | the height after this frame's step
        rts
|@ chosen 06A146 4 : the cap's tag characters, which the code does not fix
|@ chosen 06A14E 4 : the cap's tag characters, which the code does not fix

|@ decode 06A154 "LEA $1D6(PC),A0"
|@ decode 06A1D2 "BSR.W $06A2FA"
|@ decode 06A22C "LEA $FE(PC),A0"
|@ decode 06A2B2 "BSR.W $06A2FA"
|@ chosen 06A154 14 : the record by LEA (d16,PC), JSR abs.l, MOVE.B and MOVE.W copies, SUBI.W #5 and ADDI.W, TST.B with BEQ, MOVE.L into the fields, the action by MOVE.W #imm, the handler by MOVE.L #imm,(A4)
|@ chosen 06A168 74 : the record by LEA (d16,PC), JSR abs.l, MOVE.B and MOVE.W copies, SUBI.W #5 and ADDI.W, TST.B with BEQ, MOVE.L into the fields, the action by MOVE.W #imm, the handler by MOVE.L #imm,(A4)
|@ chosen 06A1B8 24 : the record by LEA (d16,PC), JSR abs.l, MOVE.B and MOVE.W copies, SUBI.W #5 and ADDI.W, TST.B with BEQ, MOVE.L into the fields, the action by MOVE.W #imm, the handler by MOVE.L #imm,(A4)
|@ chosen 06A1D6 8 : a word BGT, the action by MOVE.W #imm, JSR abs.l, CLR.L for the longs, the handler by MOVE.L #imm,(A4)
|@ chosen 06A1E4 52 : a word BGT, the action by MOVE.W #imm, JSR abs.l, CLR.L for the longs, the handler by MOVE.L #imm,(A4)
|@ chosen 06A21C 118 : as the cap, the shift by MOVE.W #$FFF8 into D1
|@ chosen 06A298 24 : as the cap, the shift by MOVE.W #$FFF8 into D1
|@ chosen 06A2B6 8 : as the cap, the shift by MOVE.W #$FFF8 into D1
|@ chosen 06A2C4 52 : as the cap, the shift by MOVE.W #$FFF8 into D1
|@ chosen 06A2FA 20 : MOVE.L, SUB.L, ADD.L in their memory forms

|@ chosen 06A1B4 1 ignored : the unused high byte of the bit number word
|@ chosen 06A1E0 1 ignored : the unused high byte of the bit number word
|@ chosen 06A294 1 ignored : the unused high byte of the bit number word
|@ chosen 06A2C0 1 ignored : the unused high byte of the bit number word

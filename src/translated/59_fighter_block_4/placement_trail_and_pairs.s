| Block subroutines: the placement beside a reference object ($04A800), the trail spawner
| ($04A85C) with its effect ($04A89C, $04A8FA), and the action pairs ($04A926, $04A92E,
| $04A936) that pick one of two actions of a ROM table by bit 0 of the variant (+128).
| The words of the action tables at $04A958 and of part of the trail's offset table at $04A916
| are placed here because their entries run them as code.

        .section .at_04A800,"ax"
at_04A800:                                      | fb4_place_relative_to_object
        ext.w   %d1                             | x offset
        ext.w   %d2                             | depth offset
        tst.b   128(%a4)                        | the variant mirrors both
        beq.s   at_04A80E
        neg.w   %d1
        neg.w   %d2
at_04A80E:
        tst.b   88(%a4)                         | the facing mirrors x
        beq.s   at_04A816
        neg.w   %d1
at_04A816:
        tst.b   %d0                             | the caller mirrors the depth
        beq.s   at_04A81C
        neg.w   %d2
at_04A81C:
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
|@ inside 04A820 04A81C
|@ decode 04A820 "ORI.B #$6B,-(A0)"
|@ inside 04A824 04A822
|@ decode 04A824 "ORI.B #$24,-(A4)"
at_04A828:
        add.w   %d1,32(%a4)
        add.w   %d2,36(%a4)
        rts
|@ chosen 04A804 24 : TST.B with BEQ.S over the negations, TST.B D0

        .section .at_04A85C,"ax"
at_04A85C:                                      | fb4_spawn_trail_effect
        move.w  164(%a4),%d0                    | state_timer
        subi.w  #16,%d0
        tst.w   %d0
        bpl.w   at_04A89A
        move.w  164(%a4),%d0
        andi.w  #3,%d0
        cmpi.w  #3,%d0
        bne.w   at_04A89A
        lea     0x4a89c.l,%a6                   | fb4_trail_effect_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04A88C:
        move.w  164(%a4),%d0
        lsr.w   #2,%d0
        andi.w  #3,%d0
        move.w  %d0,128(%a1)                    | the new block's variant
at_04A89A:
        rts
|@ chosen 04A85C 48 : MOVE.W of the timer, SUBI.W # and TST.W with BPL.W, ANDI.W # and CMPI.W # with BNE.W, LEA abs.L, MOVE.W # into D7, MOVE.L A4 into D6, JSR abs.L (other word and short forms fill the same room)
|@ chosen 04A88C 14 : MOVE.W of the timer, LSR.W #2, ANDI.W #, MOVE.W into +128 of the new block

at_04A89C:                                      | fb4_trail_effect_start
        .word   0x41fa, 0xff94                  | LEA $04A832(PC),A0: the initialisation record
|@ decode 04A89C "LEA -$6C(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_04A8A6:
        jsr     0x46c82.l                       | copy_parent_position
at_04A8AC:
        moveq   #0,%d0
        clr.b   112(%a4)                        | side_flags
        btst    #0,112(%a3)
        beq.s   at_04A8C0
        move.b  #0x88,112(%a4)
at_04A8C0:
        move.w  128(%a4),%d0                    | the variant, as a word
        lsl.w   #2,%d0
        .word   0x323b, 0x004e                  | MOVE.W from $04A916: x offset
|@ decode 04A8C6 "MOVE.W $4E(PC,D0.W),D1"
        .word   0x343b, 0x004c                  | MOVE.W from $04A918: height offset
|@ decode 04A8CA "MOVE.W $4C(PC,D0.W),D2"
        move.b  88(%a3),88(%a4)                 | the owner's facing
        tst.b   88(%a4)
        beq.s   at_04A8DC
        neg.w   %d1
at_04A8DC:
        add.w   %d1,32(%a4)
        add.w   %d2,40(%a4)
        move.w  #0x13,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04A8F4:
        move.l  #0x0004a8fa,(%a4)
at_04A8FA:                                      | fb4_trail_effect_step
        btst    #7,126(%a4)
at_04A900:
        beq.s   at_04A908
        move.l  #0x00001326,(%a4)               | remove_task on the next turn
at_04A908:
        jsr     0xe9f8.l                        | update_object
at_04A90E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04A914:
        rts
|@ chosen 04A8AC 66 : MOVEQ #0, CLR.B, BTST #0 with BEQ.S over MOVE.B #, MOVE.W and LSL.W #2 of the variant, MOVE.W (d8,PC,D0.W) for each offset, the facing byte moved then tested with TST.B, BEQ.S over NEG.W, and the bit set as BSET #6
|@ chosen 04A8FA 8 : BTST #7 with BEQ.S over the handler store

| The last ten bytes of the trail's offset table: variant 1's height offset $0058, variant 2's
| offsets -32 and 48, variant 3's 0 and 64; entered as code they are two ORs.
        .section .at_04A91C,"ax"
at_04A91C:
        .word   0x0058, 0xffe0
|@ decode 04A91C "ORI.W #$FFE0,(A0)+"
        .word   0x0030, 0x0000, 0x0040
|@ decode 04A920 "ORI.B #$00,$40(A0,D0.W)"
|@ chosen 04A922 1 : the high byte of the OR's immediate word, read as data by the trail effect
at_04A926:                                      | fb4_set_action_pair_a
        lea     0x4a958.l,%a0
at_04A92C:                                      | the shared entry, A0 as the caller left it
        bra.s   at_04A93C
at_04A92E:                                      | fb4_set_action_pair_b
        lea     0x4a95c.l,%a0
        bra.s   at_04A93C
at_04A936:                                      | fb4_set_action_pair_c
        lea     0x4a960.l,%a0
at_04A93C:
        move.b  128(%a4),%d0                    | bit 0 of the variant picks the second word
        andi.w  #1,%d0
        add.w   %d0,%d0
        move.w  0(%a0,%d0.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A956:
        rts
at_04A958:                                      | the three action tables
        .word   0x0113, 0x0112
|@ decode 04A958 "BTST D0,(A3)"
|@ decode 04A95A "BTST D0,(A2)"
at_04A95C:
        .word   0x0115, 0x0114
|@ decode 04A95C "BTST D0,(A5)"
|@ decode 04A95E "BTST D0,(A4)"
at_04A960:
        .word   0x0117, 0x0116
|@ decode 04A960 "BTST D0,(A7)"
|@ decode 04A962 "BTST D0,(A6)"
|@ chosen 04A926 2 : the table load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04A92E 2 : the table load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04A936 2 : the table load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04A93C 14 : MOVE.B, ANDI.W #1 and ADD.W for the word index, MOVE.W (d8,A0,D0.W)
|@ chosen 04A94A 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

| The per-frame checks of the two fighters: the counters +246 and +142, the distance display, the
| contact tests of each side's attack and of the partner objects, the push-apart of the two
| fighters in a frame without a contact with the selection of a fighter's body box record, and the
| registration of a contact in both objects.

        .include "far_calls.inc"

        .section .at_0643B0,"ax"
at_0643B0:                                      | run_print_steps_108d46
        move.l  %a4,-(%a7)
        bsr.w   at_0643D8                       | count_down_246_both_players
at_0643B6:
        bsr.s   at_064420                       | count_up_142_both_players
at_0643B8:
        jsr     0x5ba3e.l                       | print_object_pair_numbers
at_0643BE:
        clr.b   0xd46(%a5)                      | frame_contact_result
        bsr.w   at_064530                       | check_partner_contacts
at_0643C6:
        bsr.w   at_064462                       | check_player_1_contacts
at_0643CA:
        bsr.w   at_0644CA                       | check_player_2_contacts
at_0643CE:
        bsr.w   at_064570                       | push_fighters_apart
at_0643D2:
        move.l  (%a7)+,%a4
        rts

        .section .at_0643D8,"ax"
at_0643D8:                                      | count_down_246_both_players
        lea     -0x7c00(%a5),%a4                | player_object_1
        bsr.s   at_0643E2
at_0643DE:
        lea     -0x7b00(%a5),%a4                | player_object_2
at_0643E2:                                      | count_down_246
        tst.w   246(%a4)
        beq.s   at_06440A
        tst.b   140(%a4)
        bne.s   at_06440A
        btst    #0,203(%a4)
        bne.s   at_06440A
        move.b  206(%a4),%d0
        andi.b  #0xc0,%d0
        bne.s   at_06440A
        subq.w  #1,246(%a4)
        bne.s   at_06440A
        clr.b   144(%a4)
at_06440A:
        rts
|@ chosen 0643E2 42 : TST and BTST to memory, MOVE.B and ANDI.B for the bits of +206, SUBQ.W, short branches to the RTS

        .section .at_064420,"ax"
at_064420:                                      | count_up_142_both_players
        lea     -0x7c00(%a5),%a4
        bsr.s   at_06442A
at_064426:
        lea     -0x7b00(%a5),%a4
at_06442A:                                      | count_up_142
        cmpi.b  #0xff,142(%a4)
        beq.s   at_06444E
        tst.b   140(%a4)
        bne.s   at_06444E
        btst    #0,203(%a4)
        bne.s   at_06444E
        move.b  206(%a4),%d0
        andi.b  #0xc0,%d0
        bne.s   at_06444E
        addq.b  #1,142(%a4)
at_06444E:
        rts
|@ chosen 06442A 38 : CMPI.B for the top, the stop tests as count_down_246 has them, ADDQ.B

        .section .at_064462,"ax"
at_064462:                                      | check_player_1_contacts
        lea     -0x7c00(%a5),%a4
        tst.b   183(%a4)
        beq.s   at_0644C2
at_06446C:
        tst.b   -0x7a60(%a5)                    | +160 of player_object_2
        beq.s   at_06449A
        lea     -0x7900(%a5),%a3                | player_slot_block_4
        move.b  175(%a4),%d0
        or.b    168(%a3),%d0
        or.b    229(%a3),%d0
at_064482:
        bne.s   at_06449A
        jsr     0xeffe.l                        | test_object_boxes
at_06448A:
        bne.s   at_06449A
at_06448C:
        bsr.w   at_064664                       | store_contact_boxes
at_064490:
        bsr.w   at_064684                       | dispatch_contact_handler
at_064494:
        or.b    %d0,0xd46(%a5)                  | frame_contact_result
        bra.s   at_0644C2
at_06449A:
        lea     -0x7b00(%a5),%a3                | player_object_2
        move.b  175(%a4),%d0
        or.b    168(%a3),%d0
        bne.s   at_0644C2
        tst.b   180(%a3)                        | hit_code
        beq.s   at_0644C2
        jsr     0xeffe.l                        | test_object_boxes
at_0644B4:
        bne.s   at_0644C2
        bsr.w   at_064664                       | store_contact_boxes
at_0644BA:
        bsr.w   at_064684                       | dispatch_contact_handler
at_0644BE:
        or.b    %d0,0xd46(%a5)
at_0644C2:
        clr.b   183(%a4)
        rts
at_0644C8:
        nop
at_0644CA:                                      | check_player_2_contacts
        lea     -0x7b00(%a5),%a4
        tst.b   183(%a4)
        beq.s   at_06452A
        tst.b   -0x7b60(%a5)                    | +160 of player_object_1
        beq.s   at_064502
        lea     -0x7a00(%a5),%a3                | player_slot_block_3
        move.b  175(%a4),%d0
        or.b    168(%a3),%d0
        or.b    229(%a3),%d0
        bne.s   at_064502
        jsr     0xeffe.l                        | test_object_boxes
at_0644F2:
        bne.s   at_064502
        bsr.w   at_064664
at_0644F8:
        bsr.w   at_064684
at_0644FC:
        or.b    %d0,0xd46(%a5)
at_064500:
        bra.s   at_06452A
at_064502:
        lea     -0x7c00(%a5),%a3                | player_object_1
        move.b  175(%a4),%d0
        or.b    168(%a3),%d0
        bne.s   at_06452A
        tst.b   180(%a3)
        beq.s   at_0644C2                       | the clear of player 1's check
        jsr     0xeffe.l                        | test_object_boxes
at_06451C:
        bne.s   at_06452A
        bsr.w   at_064664
at_064522:
        bsr.w   at_064684
at_064526:
        or.b    %d0,0xd46(%a5)
at_06452A:
        clr.b   183(%a4)
        rts
|@ chosen 064466 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 06446C 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 064476 2 : D0 for the bytes combined; any data register is as long
|@ chosen 06447A 2 : D0 for the bytes combined; any data register is as long
|@ chosen 06447E 2 : D0 for the bytes combined; any data register is as long
|@ chosen 06449E 2 : D0 for the bytes combined; any data register is as long
|@ chosen 0644A2 2 : D0 for the bytes combined; any data register is as long
|@ chosen 0644A8 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 0644C8 2 : NOP for the instruction without effect; EXG of a register with itself is as long
|@ chosen 0644CE 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 0644D4 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 0644DE 2 : D0 for the bytes combined; any data register is as long
|@ chosen 0644E2 2 : D0 for the bytes combined; any data register is as long
|@ chosen 0644E6 2 : D0 for the bytes combined; any data register is as long
|@ chosen 064506 2 : D0 for the bytes combined; any data register is as long
|@ chosen 06450A 2 : D0 for the bytes combined; any data register is as long
|@ chosen 064510 2 : TST.B; MOVE.B to a data register is as long

at_064530:                                      | check_partner_contacts
        lea     -0x7a00(%a5),%a4                | player_slot_block_3
        lea     -0x7900(%a5),%a3                | player_slot_block_4
        tst.b   -0x7b60(%a5)
        beq.s   at_064564
        tst.b   -0x7a60(%a5)
        beq.s   at_064564
        move.b  183(%a4),%d0
        and.b   183(%a3),%d0
        beq.s   at_064564
        move.b  175(%a4),%d0
        or.b    168(%a3),%d0
        bne.s   at_064564
        jsr     0xeffe.l                        | test_object_boxes
at_06455E:
        bne.s   at_064564
        bsr.w   at_064716                       | contact_link_both_kind5
at_064564:
        clr.b   183(%a4)
        clr.b   183(%a3)
        rts
|@ chosen 064538 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 06453E 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 064544 2 : D0 for the bytes combined; any data register is as long
|@ chosen 064548 2 : D0 for the bytes combined; any data register is as long
|@ chosen 06454E 2 : D0 for the bytes combined; any data register is as long
|@ chosen 064552 2 : D0 for the bytes combined; any data register is as long

        .section .at_064570,"ax"
at_064570:                                      | push_fighters_apart
        tst.b   0xd46(%a5)                      | frame_contact_result
        beq.s   at_064578
        rts
at_064578:
        move.b  -0x7b16(%a5),%d0                | +234 of player_object_1
        or.b    -0x7a16(%a5),%d0                | and of player_object_2
        beq.s   at_064584
        rts
at_064584:
        lea     -0x7c00(%a5),%a4
        move.w  16(%a4),%d0                     | type
        move.l  190(%a4),%d1                    | attack_bits
        move.l  198(%a4),%d2                    | attack_data
        move.l  40(%a4),%d3                     | height
at_064598:
        bsr.w   at_064628                       | select_box_record
at_06459C:
        movea.l %a0,%a2
        lea     -0x7b00(%a5),%a3
        move.w  16(%a3),%d0
        move.l  190(%a3),%d1
        move.l  198(%a3),%d2
        move.l  40(%a3),%d3
        bsr.s   at_064628
at_0645B4:
        movea.l %a0,%a1
        jsr     0xf0d4.l                        | test_box_record
at_0645BC:
        bne.s   at_064620                       | no overlap
        move.l  32(%a4),%d0
        move.l  32(%a3),%d1
        cmp.l   %d0,%d1
        bpl.s   at_0645D0
        exg     %d0,%d1                         | A4 the fighter on the left
        exg     %a1,%a2
        exg     %a3,%a4
at_0645D0:
        moveq   #0,%d2
        moveq   #0,%d3
        btst    #7,106(%a4)
        seq     %d2
        btst    #7,106(%a3)
        sne     %d3
        add.b   113(%a4),%d2                    | not_mirrored
at_0645E8:
        add.b   113(%a3),%d3
at_0645EC:
        andi.w  #1,%d2
at_0645F0:
        andi.w  #1,%d3
        move.b  3(%a2,%d2.w),%d2                | the extent facing the other fighter
        bpl.s   at_0645FC
at_0645FA:
        neg.b   %d2
at_0645FC:
        move.b  3(%a1,%d3.w),%d3
        bpl.s   at_064604
        neg.b   %d3
at_064604:
        ext.w   %d2
        ext.w   %d3
        asl.w   #2,%d2
        asl.w   #2,%d3
        swap    %d2
        swap    %d3
        add.l   %d3,%d2
        sub.l   %d0,%d1                         | the distance
        sub.l   %d1,%d2                         | the overlap
        asr.l   #1,%d2
        sub.l   %d2,32(%a4)
        add.l   %d2,32(%a3)
at_064620:
        rts
|@ inside 0645EA 0645E8
|@ decode 0645EA "ORI.W #$0242,$1(A1,D0.W)"
|@ chosen 064570 2 : TST.B; MOVE.B to a data register is as long
|@ chosen 064574 4 : BEQ.S over an RTS of its own; BNE.W to the RTS at $064620 is as long
|@ chosen 064578 2 : D0 for the bytes combined; any data register is as long
|@ chosen 06457C 2 : D0 for the bytes combined; any data register is as long
|@ chosen 064580 4 : BEQ.S over an RTS of its own; BNE.W to the RTS at $064620 is as long
|@ chosen 06459C 2 : MOVEA.L for A2 := A0; LEA (A0),A2 is as long
|@ chosen 0645B4 2 : MOVEA.L for A1 := A0; LEA (A0),A1 is as long
|@ chosen 0645BC 40 : a short BNE to the closing RTS with BTST and Scc for both bit tests; BEQ.S over an RTS of its own with TST.B and SPL or SMI for one of them is as long, and MOVEQ #0 against CLR.L for the two clears
|@ chosen 0645F0 2 : ANDI.W for the masking of D3; AND.W #1,D3 is as long
|@ chosen 0645F8 1 : the negative test of D2 by BPL.S; BGE.S is as long and goes the same way after the MOVE.B, which clears V
|@ chosen 064600 1 : the negative test of D3 by BPL.S; BGE.S is as long and goes the same way after the MOVE.B, which clears V
|@ chosen 064604 30 : EXT.W, ASL.W #2 and SWAP for each extent in this order, the sums; no stated address bounds the routine's end, so longer forms of the multiply fit before $064628

        .section .at_064628,"ax"
at_064628:                                      | select_box_record
        lea     0x3a4(%pc),%a0                  | $0649CE, in the air
        tst.l   %d3
        beq.s   at_06463E
        andi.l  #0x00ffc000,%d2
        beq.s   at_06465C
        lea     0x474(%pc),%a0                  | $064AAE
        bra.s   at_06465C
at_06463E:
        lea     0x31e(%pc),%a0                  | $06495E
        move.l  %d1,%d2
        andi.l  #0x1c000044,%d2
        bne.s   at_06465C
        lea     0x3f0(%pc),%a0                  | $064A3E
        andi.l  #0x0000e000,%d1
        bne.s   at_06465C
        lea     0x294(%pc),%a0                  | $0648EE
at_06465C:
        lsl.w   #3,%d0
        adda.w  %d0,%a0
        rts
|@ decode 064628 "LEA $3A4(PC),A0"
|@ decode 064638 "LEA $474(PC),A0"
|@ decode 06463E "LEA $31E(PC),A0"
|@ decode 06464C "LEA $3F0(PC),A0"
|@ decode 064658 "LEA $294(PC),A0"
|@ chosen 064628 58 : the tables PC-relative, TST.L and ANDI.L with short branches, LSL.W #3 and ADDA.W

        .section .at_064664,"ax"
at_064664:                                      | store_contact_boxes
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  136(%a4),%d0                    | the attacker's player_index
        move.b  136(%a3),%d1                    | the defender's
        lsl.w   #3,%d0
        lsl.w   #3,%d1
        lea     0xd26(%a5),%a0                  | player_contact_boxes
        move.l  %a2,(0,%a0,%d0.w)
        move.l  %a1,(4,%a0,%d1.w)
        rts
|@ chosen 064664 30 : MOVEQ and MOVE.B for the indexes, LSL.W #3, the records A5-relative, indexed stores

        .section .at_064684,"ax"
at_064684:                                      | dispatch_contact_handler
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0xa9d(%a5),%a0                  | player_contact_flag
        move.b  #1,(0,%a0,%d0.w)
        move.b  (%a1),%d0                       | the touched box's kind
        andi.w  #0x1f,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x4(%pc,%d0.w),%a0              | the handler of $0646A4
        jmp     (%a0)
|@ decode 06469E "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 064684 32 : MOVEQ and MOVE.B for the index, the flags A5-relative, MOVE.B #1 indexed, ANDI.W, two ADD.W, the table PC-relative

        .section .at_064716,"ax"
at_064716:                                      | contact_link_both_kind5
        move.b  (%a2),231(%a4)
        move.b  (%a1),231(%a3)
        move.b  #5,229(%a4)
        move.b  #5,229(%a3)
        move.l  %a3,156(%a4)
        move.l  %a4,156(%a3)
        moveq   #-1,%d0
        rts
|@ chosen 064716 32 : MOVE.B to memory for each byte, MOVE.L of the links, MOVEQ #-1

at_064736:                                      | contact_ignore
        moveq   #0,%d0
        rts
|@ chosen 064736 4 : MOVEQ #0 and RTS

at_06473A:                                      | contact_class_kind2
        nop
at_06473C:
        bsr.w   at_0647F6                       | check_contact_class
at_064740:
        beq.s   at_064758
        clr.b   142(%a4)                        | no match: the attacker's count cleared, codes 2
        moveq   #2,%d1
        moveq   #2,%d2
        move.b  191(%a4),%d0                    | attack_bits AND $00FC0000
        andi.b  #0xfc,%d0
        bne.s   at_064760
        moveq   #3,%d2
        bra.s   at_064760
at_064758:                                      | a class match: the defender's count cleared, codes 6
        clr.b   142(%a3)
        moveq   #6,%d1
        moveq   #6,%d2
at_064760:                                      | the box kinds, the codes in D1 and D2, the link
        move.b  (%a2),230(%a4)
        move.b  (%a1),231(%a3)
        move.b  %d1,228(%a4)
        move.b  %d2,229(%a3)
        move.l  %a3,156(%a4)
        moveq   #-1,%d0
        rts
|@ words 06473A 4E71
|@ cycles 06473A 4
|@ chosen 06473C 60 : BSR.W, a short branch to the other outcome, the codes in D1 and D2 for a shared tail, the bits of +190 by its byte +191

at_064778:                                      | contact_class_kind4
        bsr.w   at_0647F6
at_06477C:
        beq.w   at_064758                       | a match as for kind 2
        clr.b   142(%a4)
        move.b  (%a2),230(%a4)
        move.b  (%a1),231(%a3)
at_06478C:                                      | contact_kind4
        move.b  #4,228(%a4)
        move.b  #4,229(%a3)
        move.l  %a3,156(%a4)
        moveq   #-1,%d0
        rts
|@ chosen 064778 40 : BSR.W, a word branch to the shared match, CLR.B, MOVE.B to memory, MOVE.L of the link, MOVEQ #-1

        .section .at_0647A2,"ax"
at_0647A2:                                      | contact_kind1
        clr.b   142(%a4)
        move.b  (%a2),230(%a4)
        move.b  (%a1),231(%a3)
        move.b  #1,228(%a4)
        move.b  #1,229(%a3)
        move.l  %a3,156(%a4)
        moveq   #-1,%d0
        rts
|@ chosen 0647A2 32 : the same forms as contact_kind4

        .section .at_0647C8,"ax"
at_0647C8:                                      | contact_class_kind5
        bsr.w   at_0647F6
at_0647CC:
        beq.w   at_064758
        clr.b   142(%a4)
        move.b  (%a2),230(%a4)
        move.b  (%a1),231(%a3)
        move.b  #5,228(%a4)
        move.b  #5,229(%a3)
        move.l  %a3,156(%a4)
        move.l  %a4,156(%a3)
        moveq   #-1,%d0
        rts
|@ chosen 0647C8 44 : the same forms as contact_class_kind4

        .section .at_0647F6,"ax"
at_0647F6:                                      | check_contact_class
        moveq   #1,%d1
        cmpi.b  #0x13,(%a2)                     | the attacker's box kind
        beq.s   at_06480A
        moveq   #2,%d1
        cmpi.b  #0x14,(%a1)                     | the defender's box kind
        beq.s   at_06480A
        rts
at_064808:
        moveq   #-1,%d0
at_06480A:
        moveq   #0,%d0
        move.w  16(%a4),%d2                     | the attacker's type
        move.b  0x3e(%pc,%d2.w),%d0             | its class of $064850
        bne.w   at_06481C
        moveq   #-1,%d0                         | no class table
        rts
at_06481C:
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0x3c(%pc,%d0.w),%a0             | the class table of $06485E
        moveq   #0,%d0
        move.b  (%a1),%d0
        move.b  (0,%a0,%d0.w),%d0
        cmp.b   %d1,%d0
        bne.w   at_064846
        cmpi.w  #5,16(%a4)
        bne.w   at_064848
        move.l  194(%a3),%d0
at_064840:                                      | mask_guard_bits
        andi.l  #0x03000000,%d0
at_064846:
        rts
at_064848:
        moveq   #0,%d0
        rts
|@ decode 064810 "MOVE.B $3E(PC,D2.W),D0"
|@ decode 064820 "MOVEA.L $3C(PC,D0.W),A0"
|@ inside 064844 064840
|@ decode 064844 "ORI.B #$75,D0"
|@ chosen 0647F6 18 : MOVEQ for the expected class, CMPI.B on the records, short branches, an RTS of its own
|@ cycles 064808 4
|@ chosen 064808 2 : a MOVEQ into D0 that the next instruction overwrites
|@ chosen 06480A 50 : MOVEQ, MOVE.W of the type, the tables PC-relative, word branches, two ADD.W, CMP.B, CMPI.W to memory
|@ chosen 064840 12 : ANDI.L, MOVEQ #0 and the RTS instructions

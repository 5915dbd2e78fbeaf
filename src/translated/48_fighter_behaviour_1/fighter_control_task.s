| The fighter control task, the game's first task: by scene_phase ($10567A) it runs the control
| step for both main fighters ($100400, $100500) in play, lets each player latch a flag from the
| input record first in phase $33 with flow_selector 1, and only faces them at each other from
| phase $66 on. The task's own A4 is kept on the stack while it serves a fighter.

        .include "far_branches.inc"

        .section .at_031548,"ax"
at_031548:                                      | fighter_control_task
        cmpi.b  #0x44,-0x2986(%a5)              | scene_phase: play
        beq.s   at_031584
        cmpi.b  #0x66,-0x2986(%a5)
        bcc.w   at_03166A                       | $66 and up: facing only
        cmpi.b  #0x33,-0x2986(%a5)
        bne.w   at_0315A8
        cmpi.w  #1,0x10562c.l                   | flow_selector
        bne.w   at_031584
        move.l  %a4,-(%a7)
        lea     -0x7c00(%a5),%a4                | player_object_1
        bsr.w   at_0315AC                       | latch_player_input_flag
at_03157A:
        lea     -0x7b00(%a5),%a4                | player_object_2
        bsr.w   at_0315AC
at_031582:
        movea.l (%a7)+,%a4
at_031584:
        move.l  %a4,-(%a7)
        lea     -0x7c00(%a5),%a4
        bsr.w   at_031600                       | fighter_control_step
at_03158E:
        movea.l 0x98(%a4),%a4                   | linked_object
        bsr.w   at_031668                       | fighter_hook_stub
at_031596:
        lea     -0x7b00(%a5),%a4
        bsr.w   at_031600
at_03159E:
        movea.l 0x98(%a4),%a4
        bsr.w   at_031668
at_0315A6:
        movea.l (%a7)+,%a4
at_0315A8:
        rts
|@ words 031556 6400 0112
|@ inside 031558 031556
|@ decode 031558 "BTST D0,(A2)"
|@ chosen 03155A 80 : CMPI.B d16(A5) and CMPI.W abs.l with word branches, MOVE.L A4,-(A7), LEA d16(A5) and BSR.W per fighter, MOVEA.L (A7)+,A4: the forms that fit the return points from $03157A to $0315A6

        .section .at_0315AC,"ax"
at_0315AC:                                      | latch_player_input_flag
        lea     0x108a84.l,%a0
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        tst.b   0(%a0,%d0.w)
        bne.w   at_0315FE
        moveq   #0,%d1
        moveq   #0,%d7
        move.b  0x13(%a4),%d1                   | slot_index
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x1041aa.l,%a1                  | object_slot_table
        adda.l  %d1,%a1
        move.b  (%a1),%d7
        cmpi.b  #0xf0,%d7
        bne.w   at_0315FE
        jsr     0xa444.l                        | read_player_input_d0
at_0315E4:
        andi.b  #1,%d6
        beq.w   at_0315FE
        lea     0x108a84.l,%a0
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        move.b  #0xff,0(%a0,%d0.w)
at_0315FE:
        rts
|@ chosen 0315AC 84 : LEA abs.l, MOVEQ #0 and MOVE.B, TST.B and CMPI.B with BNE.W to the shared RTS, LEA then ADDA.L, ANDI.B, MOVE.B #$FF indexed: the forms that fit $0315E4 and $031600

        .section .at_031600,"ax"
at_031600:                                      | fighter_control_step
        movea.l 0x94(%a4),%a3                   | related_object
        bsr_far 0x31772, 0x31604                         | fighter_face_object_148
|@ decode 031604 "BSR.W $031772"
at_031608:
        bsr.w   at_031682                       | classify_distance_to_object
at_03160C:
        tst.b   0xaa(%a4)
        beq.w   at_03161A
        move.b  #12,0xa3(%a4)
at_03161A:
        cmpi.b  #3,0x12(%a4)
        beq.w   at_03163C
        jsr     0x44638.l                       | run_fighter_control_table
at_03162A:
        jsr     0x44950.l                       | fighter_update_bytes_161_215
at_031630:
        jsr     0x447d2.l                       | scan_slot_button_tables
at_031636:
        jsr     0x449b0.l                       | fighter_update_bytes_212_213
at_03163C:
        jsr     0x44a8c.l                       | lookup_fighter_type_value
at_031642:
        moveq   #0,%d0
        move.b  0xa1(%a4),%d0                   | action_request
        tst.l   %d0
        beq.w   at_031666
        btst    #0,0x10e001.l
        bne.w   at_031660
        jsr     0x449d0.l                       | pick_random_action_request
at_031660:
        jsr     0x44cba.l                       | dispatch_action_request_by_type
at_031666:
        rts
at_031668:                                      | fighter_hook_stub
        rts
at_03166A:                                      | the facing path of fighter_control_task
        move.l  %a4,-(%a7)
        lea     -0x7c00(%a5),%a4
        bsr_far 0x31772, 0x31670                         | fighter_face_object_148
|@ decode 031670 "BSR.W $031772"
at_031674:
        lea     -0x7b00(%a5),%a4
        bsr_far 0x31772, 0x31678
|@ decode 031678 "BSR.W $031772"
at_03167C:
        movea.l (%a7)+,%a4
        rts
|@ inside 03162C 03162A
|@ decode 03162C "ORI.B #$50,D4"
|@ chosen 031600 8 : MOVEA.L d16(A4) and BSR.W, the forms that fit $031608
|@ chosen 03160C 14 : TST.B with BEQ.W over MOVE.B #12, the forms that fit $03161A
|@ chosen 03161A 10 : CMPI.B d16(A4) and BEQ.W over the four calls
|@ chosen 031642 24 : MOVEQ #0, MOVE.B, TST.L, BEQ.W to the RTS, BTST abs.l with BNE.W: the forms that fit $03165A and $031660
|@ chosen 03166A 22 : MOVE.L A4,-(A7), LEA d16(A5) and BSR.W per fighter, MOVEA.L (A7)+,A4: the forms that fit $031674 and $03167C

        .section .at_031682,"ax"
at_031682:                                      | classify_distance_to_object
        move.l  0x20(%a4),%d0                   | pos_x
        sub.l   0x20(%a3),%d0
        bpl.w   at_031690
        neg.l   %d0
at_031690:
        lea     0x316b8-0x31692(%pc),%a0        | the two thresholds
        cmp.l   (%a0)+,%d0
        bgt.w   at_0316A2
        move.b  #0,0xe0(%a4)                    | distance_class
        rts
at_0316A2:
        cmp.l   (%a0),%d0
        bgt.w   at_0316B0
        move.b  #1,0xe0(%a4)
        rts
at_0316B0:
        move.b  #2,0xe0(%a4)
        rts
|@ chosen 031682 54 : MOVE.L and SUB.L d16(An), BPL.W over NEG.L, a PC-relative LEA, CMP.L (A0)+ and CMP.L (A0) with BGT.W, MOVE.B # per class with its own RTS: the forms that fit the thresholds at $0316B8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03154A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 031552 1 ignored : the unused high byte of the byte immediate word

| A throw of fighter block 1 with the voices $1C30 and $1C31: the mover plays six actions in a
| row and ends with a seventh through finish_action_then_end_move. At the end of the first, third
| and fifth action it switches its second object (+152) to the held state through that object's
| pending handler, with the stage 0, 1 or 2 in the object's word +164; the held state moves the
| object by the stage's release distance, plays action $90 and detaches.

        .macro  closing_mark
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
        .endm
        .macro  release_to next, stage
        movea.l 0x98(%a4),%a3                   | second_object
        move.l  #0x467d4,0xc(%a3)               | its pending handler, then the switch bit
        bset    #7,0xc(%a3)
        move.l  #\next,(%a4)
        move.w  #\stage,0xa4(%a3)               | the stage, after the handler store
        .endm

        .section .at_0465A2,"ax"
at_0465A2:                                      | the throw
        .word   0x6100, (0x45624-0x465a4)&0xffff | reset_fighter_state
|@ decode 0465A2 "BSR.W $045624"
at_0465A6:
        move.l  #0x00004000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0465B2:
        move.b  #0x62,0xb4(%a4)                 | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xce,%d0
at_0465C4:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0465D0:
        move.l  #0x465d6,(%a4)
at_0465D6:                                      | first state
        btst    #7,0x7e(%a4)
        beq.w   at_046618
        release_to 0x46646, 0
        jsr     0xea14.l                        | update_fighter_object
|@ words 0465FE 4EB9 0000 EA14
|@ inside 046600 0465FE
|@ decode 046600 "ORI.B #$14,D0"
at_046604:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ words 046604 4EB9 0003 1120
|@ inside 046606 046604
|@ decode 046606 "ORI.B #$20,D3"
at_04660A:
        tst.b   0xaf(%a4)
at_04660E:
        bne.s   9f
at_046610:
        move.b  #1,0xb7(%a4)
9:      rts
at_046618:                                      | the voice only while $CE plays
        bclr    #0,0x6e(%a4)
|@ words 046618 08AC 0000 006E
|@ inside 04661A 046618
|@ decode 04661A "ORI.B #$6E,D0"
        beq.w   at_04662C
        move.w  #0x1c30,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ words 046622 303C 1C30 4EB9 0007 5302
|@ inside 046624 046622
|@ decode 046624 "MOVE.B -$47(A0,D4.L),D6"
|@ inside 046628 046626
|@ decode 046628 "ORI.B #$2,D7"
at_04662C:
        jsr     0xea14.l
at_046632:
        jsr     0x31120.l
at_046638:
        closing_mark
|@ words 04663E 197C 0001 00B7
|@ inside 046640 04663E
|@ decode 046640 "ORI.B #$B7,D1"
|@ words 046644 4E75
at_046646:                                      | second state
        move.w  #0xcf,%d0
at_04664A:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046656:
        move.l  #0x4665c,(%a4)
|@ words 046656 28BC 0004 665C
|@ inside 04665A 046656
|@ decode 04665A "BNE.S $0466B8"
at_04665C:                                      | the voice $1C31, then $D0 at the end of $CF
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c31,%d0
        jsr     0x75302.l
at_046670:
1:      btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l
at_046680:
        jsr     0x31120.l
at_046686:
        closing_mark
1:      move.w  #0xd0,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0466A4:
        move.l  #0x466aa,(%a4)
at_0466AA:                                      | release of stage 1 at the end of $D0
        btst    #7,0x7e(%a4)
        beq.w   at_0466D2
        movea.l 0x98(%a4),%a3
at_0466B8:
        move.l  #0x467d4,0xc(%a3)
        bset    #7,0xc(%a3)
        move.l  #0x466ec,(%a4)
at_0466CC:
        move.w  #1,0xa4(%a3)
at_0466D2:
        jsr     0xea14.l
at_0466D8:
        jsr     0x31120.l
|@ words 0466D8 4EB9 0003 1120
|@ inside 0466DC 0466D8
|@ decode 0466DC "MOVE.B -(A0),-(A0)"
at_0466DE:
        closing_mark
at_0466EC:                                      | the flag reset, then $D1
        .word   0x6100, (0x45694-0x466ee)&0xffff | the common flag reset
|@ decode 0466EC "BSR.W $045694"
at_0466F0:
        move.w  #0xd1,%d0
at_0466F4:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046700:
        move.l  #0x46706,(%a4)
|@ words 046700 28BC 0004 6706
|@ inside 046704 046700
|@ decode 046704 "BEQ.S $04670C"
at_046706:                                      | $C5 at the end of $D1
        btst    #7,0x7e(%a4)
|@ words 046706 082C 0007 007E
|@ inside 046708 046706
|@ decode 046708 "ORI.B #$7E,D7"
at_04670C:
        bne.w   1f
        jsr     0xea14.l
|@ words 046710 4EB9 0000 EA14
|@ inside 046712 046710
|@ decode 046712 "ORI.B #$14,D0"
at_046716:
        jsr     0x31120.l
at_04671C:
        closing_mark
|@ words 046722 197C 0001 00B7
|@ inside 046724 046722
|@ decode 046724 "ORI.B #$B7,D1"
1:      move.w  #0xc5,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_04673A:
        move.l  #0x46740,(%a4)
at_046740:                                      | release of stage 2 at the end of $C5
        btst    #7,0x7e(%a4)
        beq.w   at_046768
        release_to 0x46782, 2
|@ words 046762 377C 0002 00A4
|@ inside 046766 046762
|@ decode 046766 "ORI.L #$4EB90000,-(A4)"
|@ decode 04676C "ROXR.B #5,D4"
at_046768:
        jsr     0xea14.l
at_04676E:
        jsr     0x31120.l
at_046774:
        closing_mark
at_046782:                                      | the flag reset, then $C9
        .word   0x6100, (0x45694-0x46784)&0xffff
|@ decode 046782 "BSR.W $045694"
at_046786:
        move.w  #0xc9,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046796:
        move.l  #0x4679c,(%a4)
at_04679C:                                      | $CD at the end of $C9, and the end of the move
        btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l
at_0467AC:
        jsr     0x31120.l
at_0467B2:
        closing_mark
1:      move.w  #0xcd,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0467D0:
        .word   0x6000, (0x458fe-0x467d2)&0xffff | finish_action_then_end_move
|@ decode 0467D0 "BRA.W $0458FE"
at_0467D4:                                      | held state, in the second object
        move.w  #4,0xbc(%a4)                    | move index
        .word   0x6100, (0x4693c-0x467dc)&0xffff | reset_motion_and_attach_to_owner: A3 := the owner
|@ decode 0467DA "BSR.W $04693C"
at_0467DE:
        move.b  0x70(%a3),0x70(%a4)
        andi.b  #1,0x70(%a4)
at_0467EA:
        move.w  #0x1a14,%d0
at_0467EE:
        jsr     0x75302.l
at_0467F4:
        moveq   #0,%d1
        move.w  0xa4(%a4),%d1                   | the stage
        lsl.w   #2,%d1
        lea     0x4687a-0x467fe(%pc),%a0        | the release distances
        move.l  0(%a0,%d1.w),%d0                | no bound: a stage above 2 reads on
        tst.b   0x58(%a4)                       | facing_flags
        beq.w   1f
|@ words 046804 4A2C 0058 6700 0004
|@ inside 046806 046804
|@ decode 046806 "ORI.W #$6700,(A0)+"
        neg.l   %d0
|@ decode 04680A "ORI.B #$80,D4"
1:      add.l   %d0,0x20(%a4)                   | pos_x
        move.b  #0x84,0x75(%a4)
        move.w  #0x90,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046828:
        move.l  #0x4682e,(%a4)
at_04682E:                                      | the held object's last state
        btst    #3,0x7e(%a4)
        beq.s   1f
        st      0xa8(%a4)
1:      btst    #7,0x7e(%a4)
        beq.s   at_04685E
        movea.l #0x3f1e0,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_046854:
        clr.w   0xa4(%a4)                       | the stage
        jmp     0x46a70.l                       | detach_from_owner
at_04685E:
        jsr     0xea14.l
at_046864:
        jsr     0x31120.l
at_04686A:
        closing_mark
|@ chosen 0465A2 2 : BSR.W against JSR (d16,PC) for the call of reset_fighter_state
|@ chosen 0465C4 4 : BSET #6 against ORI.B #$40
|@ chosen 0465EC 4 : BSET #7 against ORI.B #$80 for the switch bit of the held object's +12
|@ chosen 04664A 4 : BSET #6 against ORI.B #$40
|@ chosen 046698 4 : BSET #6 against ORI.B #$40
|@ chosen 0466C0 4 : BSET #7 against ORI.B #$80 for the switch bit of the held object's +12
|@ chosen 0466EC 2 : BSR.W against JSR (d16,PC) for the call of the common flag reset
|@ chosen 0466F4 4 : BSET #6 against ORI.B #$40
|@ chosen 04672E 4 : BSET #6 against ORI.B #$40
|@ chosen 046756 4 : BSET #7 against ORI.B #$80 for the switch bit of the held object's +12
|@ chosen 046782 2 : BSR.W against JSR (d16,PC) for the call of the common flag reset
|@ chosen 04678A 4 : BSET #6 against ORI.B #$40
|@ chosen 0467C4 4 : BSET #6 against ORI.B #$40
|@ chosen 0467DA 2 : BSR.W against JSR (d16,PC) for the call
|@ chosen 0467F4 16 : the distance read in the 16 bytes to the facing test: MOVEQ and MOVE.W, LSL.W #2 for the two doublings with LEA d16(PC) and the indexed long, against two ADD.W with LEA d8(PC,D1.W) and MOVE.L (A0)
|@ chosen 04681C 4 : BSET #6 against ORI.B #$40
|@ chosen 046836 12 : ST with BTST #7 and BEQ.S against MOVE.B #$FF with TST.B and BPL.S: both fill the 38 bytes to $046854
|@ chosen 046842 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 046854 10 : CLR.W with JMP abs.L against MOVE.W #0 with JMP (d16,PC) in the 10 bytes to $04685E
|@ chosen 04686A 14 : the closing mark with BNE.S: nothing after it is stated before the distances at $04687A, which the 16-byte forms would reach as well

|@ chosen 0465B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0465D8 1 ignored : the unused high byte of the bit number word
|@ chosen 0466AC 1 ignored : the unused high byte of the bit number word
|@ chosen 046742 1 ignored : the unused high byte of the bit number word
|@ chosen 04679E 1 ignored : the unused high byte of the bit number word
|@ chosen 0467E6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046830 1 ignored : the unused high byte of the bit number word

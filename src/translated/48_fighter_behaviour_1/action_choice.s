| Action choice: the resting action by whether the related fighter (+148) attacks, the posture
| byte +224 and the own attack bits; and the short form that only acts on pending hit bits.

        .section .at_03237C,"ax"
at_03237C:                                      | select_action_from_related_object
        movea.l 0x94(%a4),%a3                   | related_object
        move.l  0xbe(%a3),%d1                   | its attack_bits
        andi.l  #0x00001f38,%d1
        bne.s   1f
        tst.b   0x87(%a3)
        beq.s   3f
1:      move.w  #0x5c,%d0                       | the related fighter attacks
        cmpi.b  #1,0x87(%a3)
        beq.s   2f
        move.w  #0x5e,%d0
2:      tst.b   0xe0(%a4)                       | posture
        beq.s   2f
        addq.w  #1,%d0
2:      move.l  0xbe(%a4),%d1
        andi.l  #0x14000000,%d1
        beq.s   2f
        addq.w  #4,%d0
2:      rts
3:      move.l  0xbe(%a4),%d1
        andi.l  #0x14000000,%d1
        beq.s   4f
        move.w  #4,%d0
        rts
4:      move.w  #1,%d0
        cmpi.b  #0,0xe0(%a4)
        bne.s   5f
        clr.w   %d0
5:      rts
|@ chosen 03237C 90 : MOVEA.L, MOVE.L then ANDI.L, TST.B and CMPI.B d16(An) with BNE.S/BEQ.S over the next step, MOVE.W # for each action: the forms that keep D0's upper word

        .section .at_032578,"ax"
at_032578:                                      | clear_hit_attack_bits
        move.l  0xbe(%a4),%d1
        andi.l  #0x14000004,%d1
        bne.s   at_032588
        rts
        .section .at_032588,"ax"
at_032588:
        move.b  #0,0x85(%a4)                    | facing_lock
        move.l  #0x10000000,0xbe(%a4)
        bsr.w   at_03237C                       | select_action_from_related_object
at_03259A:
        rts
|@ chosen 032578 12 : MOVE.L then ANDI.L, BNE.S over the RTS and the word after it
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03258A 1 ignored : the unused high byte of the byte immediate word

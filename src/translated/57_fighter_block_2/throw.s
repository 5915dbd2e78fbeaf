| The throw after a catch of the leaping grab: the set-up at $0475CC (attack bits $80000000, the
| motion cleared, the effect task $03F2E2, action $B5), the hold at $04762C that places this
| fighter on the opponent each frame ($047690, with the offsets of the opponent's type) and
| plays the step sounds ($047758), and the release at $047788 (the opponent to $03CF78, a leap
| of 5.6875 up and 4.5 forward in action $C5) that lands through the grab's landing at $047520.
| Task block: handler +0, pending handler +12, type +16, pos_x +32, pos_y +36, height +40,
| pos_x_copy +44, height_copy +48, motion longs, facing +88, frame counter +102, action_flags
| +110, anim_flags +126, object_flags +127, opponent +148, +164, step counter +182, attack bits
| +190, +245. Tables: $0476E4 (pair number per frame), $0476F0 (offset pairs per type), $047780.

        .section .at_0475CC,"ax"
at_0475CC:                                      | the throw's set-up
        move.l  #0x80000000,190(%a4)
        clr.b   182(%a4)                        | the step counter
        clr.b   164(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
at_047600:
        clr.l   72(%a4)
        lea     0x3f2e2.l,%a6                   | the throw's effect
|@ chosen 047604 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_047616:
        move.w  #0xb5,%d0                       | the throw
        bset    #6,127(%a4)
|@ chosen 04761A 4 : bit 6 set by BSET (ORI.B #$40 is as long)
at_047620:
        jsr     0xe9dc.l                        | set_object_action
at_047626:
        move.l  #0x0004762c,(%a4)
at_04762C:                                      | hold state
        btst    #7,126(%a4)
        beq.w   at_04764E
        move.l  #0x00047788,(%a4)               | the release from the next pass
        movea.l 148(%a4),%a3
        move.l  #0x0003cf78,12(%a3)             | the opponent is thrown
        bset    #7,12(%a3)
|@ chosen 047648 4 : bit 7 set by BSET (ORI.B #$80 is as long)
at_04764E:
        bclr    #0,110(%a4)
        beq.w   at_047662
        move.w  #0x1a16,%d0
        jsr     0x75302.l                       | queue_sound_command
at_047662:
        bsr.w   at_047758                       | the step sound
|@ decode 047662 "BSR.W $047758"
at_047666:
        clr.b   245(%a4)
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_047670:
        jsr     0xea14.l                        | update_fighter_object
at_047676:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04767C:
        bsr.w   at_047690                       | on the opponent
|@ decode 04767C "BSR.W $047690"
at_047680:
        move.l  32(%a4),44(%a4)
        move.l  40(%a4),48(%a4)
        rts

        .section .at_047690,"ax"
at_047690:                                      | the fighter placed on the opponent
        movea.l 148(%a4),%a3
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        moveq   #0,%d0
        moveq   #0,%d2
        move.w  16(%a3),%d2                     | the opponent's type
        beq.s   at_0476E0
        subq.w  #1,%d2
        lsl.w   #3,%d2
        lea     0x476f0.l,%a0                   | the offset pairs
        adda.l  %d2,%a0
        move.b  102(%a4),%d0                    | the frame
        move.b  (0x476e4-0x476c2,%pc,%d0.w),%d0  | its pair number
        add.w   %d0,%d0
        adda.w  %d0,%a0
        move.b  (%a0)+,%d0
        ext.w   %d0
        move.b  (%a0),%d1
        ext.w   %d1
        add.w   %d1,40(%a4)
        tst.b   88(%a4)
        bne.s   at_0476DC
        neg.w   %d0
at_0476DC:
        add.w   %d0,32(%a4)
at_0476E0:
        rts
|@ chosen 047690 80 : the register use, the index arithmetic and the table loads of the placement
|@ decode 0476C0 "MOVE.B $22(PC,D0.W),D0"

        .section .at_047758,"ax"
at_047758:                                      | the step sound
        bclr    #1,110(%a4)
        beq.w   at_04777E
        moveq   #0,%d0
        move.b  182(%a4),%d0
        addi.b  #1,182(%a4)
        andi.w  #3,%d0
        add.w   %d0,%d0
        move.w  (0x47780-0x47776,%pc,%d0.w),%d0
        jsr     0x75302.l
at_04777E:
        rts
|@ chosen 04775E 26 : BEQ.W to the RTS, the counter's load and ADDI.B, the index and the table load
|@ decode 047774 "MOVE.W $A(PC,D0.W),D0"

        .section .at_047788,"ax"
at_047788:                                      | the release
        move.l  #0x00200000,190(%a4)
        move.l  #0x00006800,72(%a4)             | gravity 0.40625
        move.l  #0x0005b000,68(%a4)             | 5.6875 up
        move.l  #0x00048000,%d0                 | 4.5 forward
at_0477A6:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0477AC:
        move.w  #0xc5,%d0
        bset    #6,127(%a4)
|@ chosen 0477B0 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0477BC:
        move.l  #0x000477c2,(%a4)
at_0477C2:                                      | airborne after the release
        jsr     0xefce.l                        | gravity_step
at_0477C8:
        tst.l   %d0
        .word   0x6f00, (0x47520-0x477cc)&0xffff  | BLE.W the landing at $047520
|@ decode 0477CA "BLE.W $047520"
        jsr     0xea14.l
at_0477D4:
        jsr     0x31120.l
at_0477DA:
        tst.b   175(%a4)
        bne.w   at_0477E8
        move.b  #1,183(%a4)
at_0477E8:
        rts
|@ chosen 0477DE 4 : BNE.W over the closing mark

|@ chosen 04762E 1 ignored : the unused high byte of the bit number word
|@ chosen 047650 1 ignored : the unused high byte of the bit number word
|@ chosen 04775A 1 ignored : the unused high byte of the bit number word
|@ chosen 0477E4 1 ignored : the unused high byte of the byte immediate word

| The descending and settling effect: made ahead of time, it waits unseen until its owner plays
| action $1B1, enters 180 above and 80 behind the owner, crosses at 4.25 while sinking in two
| stages against the owner's height (+131, then +99, signed words), settles 31 ahead and 99
| above the owner, counts 12 frames of its settling action and plays action 178 twice.
| Task block as in the falling effects; besides: move_counter +164.

        .section .at_0429F2,"ax"
at_0429F2:                                      | descending_settle_effect
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
at_0429FC:
        cmpi.w  #0x1b1,96(%a3)
at_042A02:
        beq.s   at_042A08
at_042A04:
        rts                                     | waiting, not drawn
at_042A06:
        nop
at_042A08:
        .word   0x41fa, (0x43222-0x42a0a)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
at_042A0E:
        jsr     0x121c0.l                       | init_object_from_record
at_042A14:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_042A42:
        clr.b   112(%a4)
        move.w  #-80,%d0                        | 80 behind a facing byte of 0
        tst.b   88(%a4)
        beq.w   at_042A54
        neg.w   %d0
at_042A54:
        add.w   %d0,32(%a4)
        addi.w  #180,40(%a4)
        move.l  #0x4000,72(%a4)                 | gravity
        move.l  #0,68(%a4)                      | no vertical speed
        move.l  #0x44000,%d0                    | 4.25, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_042A7A:
        move.w  #174,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042A8A:
        move.l  #0x42a90,(%a4)
at_042A90:                                      | first descent
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  40(%a3),%d0
        addi.w  #131,%d0                        | the owner's height + 131
        cmp.w   40(%a4),%d0
        bge.w   at_042ABE                       | down to it (signed words)
        jsr     0xefce.l                        | gravity_step, its answer unused
at_042AB0:
        jsr     0xe9f8.l                        | update_object
at_042AB6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042ABC:
        rts
at_042ABE:
        move.l  #0x2000,72(%a4)                 | gravity halved
        move.w  #175,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042AD6:
        move.l  #0x42adc,(%a4)
at_042ADC:                                      | second descent
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  40(%a3),%d0
at_042AEA:
        addi.w  #99,%d0                         | the owner's height + 99
        cmp.w   40(%a4),%d0
        bge.w   at_042B0A                       | down to it (signed words)
        jsr     0xefce.l                        | gravity_step, its answer unused
at_042AFC:
        jsr     0xe9f8.l                        | update_object
at_042B02:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042B08:
        rts
at_042B0A:                                      | settled at the owner
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
at_042B22:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
at_042B2E:
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_042B38:
        move.w  #12,164(%a4)                    | frames of the settling action
        move.w  #31,%d0                         | 31 ahead of a facing byte of 0
        tst.b   88(%a4)
        beq.w   at_042B4C
        neg.w   %d0
at_042B4C:
        add.w   %d0,32(%a4)
        addi.w  #99,40(%a4)
        move.w  #173,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042B66:
        move.l  #0x42b6c,(%a4)
at_042B6C:                                      | counting
        subq.w  #1,164(%a4)
        bcs.w   at_042B82                       | the count was 0
        jsr     0xe9f8.l                        | update_object
at_042B7A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042B80:
        rts
at_042B82:
        move.w  #1,164(%a4)                     | one more play
        move.w  #178,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042B98:
        move.l  #0x42b9e,(%a4)
at_042B9E:                                      | repeating
        btst    #7,126(%a4)
        beq.w   at_042BC6
        move.w  #178,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042BB8:
        subq.w  #1,164(%a4)
        bgt.w   at_042BC6
        move.l  #0x42bc6,(%a4)
at_042BC6:                                      | held on the last frame
        jsr     0xe9f8.l                        | update_object
at_042BCC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042BD2:
        rts
|@ chosen 0429F2 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 042A06 2 : the do-nothing word as a NOP
|@ chosen 042A08 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 042A42 44 : +112 cleared by CLR.B, the facing test as TST.B with a word branch, vspeed cleared by MOVE.L #0 (MOVE.B #0, CMPI.B #0 and CLR.L fill the same room)
|@ chosen 042A90 10 : the owner formed as in the first handler
|@ chosen 042ADC 10 : the same
|@ chosen 042A9E 2 : the sum by ADDI.W (ADD.W # is as long)
|@ chosen 042AEA 2 : the same
|@ chosen 042B42 8 : the facing test as TST.B with a word branch over the NEG (a CMPI.B #0 with a short branch is as long)
|@ inside 042A00 0429FC
|@ decode 042A00 "ORI.W #$6704,-(A0)"
|@ inside 042A10 042A0E
|@ decode 042A10 "ORI.B #$C0,D1"
|@ inside 042B04 042B02
|@ decode 042B04 "ORI.B #$EE,D0"
|@ decode 042B06 "MOVE.L $4E75(A6),(A2)+"
|@ inside 042B24 042B22
|@ decode 042B24 "ORI #$AC,CCR"
|@ decode 042B28 "ORI.B #$AC,68(A0)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 042A80 1 ignored : the unused high byte of the bit number word
|@ chosen 042ACC 1 ignored : the unused high byte of the bit number word
|@ chosen 042B5C 1 ignored : the unused high byte of the bit number word
|@ chosen 042B8E 1 ignored : the unused high byte of the bit number word
|@ chosen 042BA0 1 ignored : the unused high byte of the bit number word
|@ chosen 042BAE 1 ignored : the unused high byte of the bit number word

| The launched fragment effect: made ahead of time, it waits unseen until its owner plays
| action $1AF, is then built at the owner and thrown by row 0 of fragment_launch_table ($042954,
| rows 12 bytes apart, 16 bytes read), falls, lands and holds its landing action.
| launch_from_table applies one row: the x offset mirrored by any non-zero facing byte, the
| height offset, gravity +72, vspeed +68 and the speed through set_velocity_x_by_facing.
| Task block as in the falling effects; besides: launch_row +128.

        .section .at_042820,"ax"
at_042820:                                      | launched_fragment_effect
        move.b  #0,128(%a4)                     | launch_row
at_042826:
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        cmpi.w  #0x1af,96(%a3)
        beq.s   at_04283C
        rts                                     | waiting, not drawn
at_04283A:
        nop
at_04283C:
        bra.w   at_042854
        | $042840-$042853: words that no entry reaches, left unplaced

        .section .at_042854,"ax"
at_042854:                                      | built at the owner
        .word   0x41fa, (0x43222-0x42856)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_042860:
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
at_04288E:
        bsr.w   at_04291A                       | launch_from_table
at_042892:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)                     | only the owner's bit 0
        move.w  #171,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0428AE:
        move.l  #0x428b4,(%a4)
at_0428B4:                                      | fall
        jsr     0xefce.l                        | gravity_step
at_0428BA:
        tst.l   %d0
at_0428BC:
        ble.w   at_0428CE                       | landed
        jsr     0xe9f8.l                        | update_object
at_0428C6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0428CC:
        rts
at_0428CE:
        clr.l   76(%a4)                         | on the ground, stopped
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #172,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042906:
        move.l  #0x4290c,(%a4)
at_04290C:                                      | held on the ground
        jsr     0xe9f8.l                        | update_object
at_042912:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042918:
        rts
at_04291A:                                      | launch_from_table
        moveq   #0,%d0
        move.b  128(%a4),%d0                    | launch_row
        mulu.w  #12,%d0
at_042924:
        lea     0x42954.l,%a0                   | fragment_launch_table
        adda.w  %d0,%a0
        move.w  (%a0)+,%d0                      | x offset
        tst.b   88(%a4)
        beq.s   at_042936
        neg.w   %d0                             | mirrored for any non-zero facing
at_042936:
        add.w   %d0,32(%a4)
        move.w  (%a0)+,%d0                      | height offset
        add.w   %d0,40(%a4)
at_042940:
        move.l  (%a0)+,72(%a4)                  | gravity
        move.l  (%a0)+,68(%a4)                  | vertical speed
        move.l  (%a0),%d0                       | horizontal speed, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_042950:
        rts
|@ inside 042822 042820
|@ decode 042822 "ORI.B #$80,D0"
|@ chosen 042837 1 : the short branch's target: the branch to the construction (the construction itself is in reach)
|@ chosen 04283A 6 : the do-nothing word as a NOP, the branch to the construction a word branch
|@ chosen 042854 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 042826 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 04291A 10 : the row offset by MOVEQ, MOVE.B and MULU
|@ chosen 042924 8 : the row address by an absolute LEA with ADDA.W of the offset
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 04289A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0428A4 1 ignored : the unused high byte of the bit number word
|@ chosen 0428FC 1 ignored : the unused high byte of the bit number word

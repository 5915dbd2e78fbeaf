| The dust effects of fighter block 7: a cloud beside the owner that slides away with a slowing
| extra velocity while action $F6 plays and is removed when that animation ends; dust_effect_2
| is the mirror image. The first handlers' tag stores are the ROM's own and are left unplaced.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing_flags +88, byte +117,
| anim_flags +126, object_flags +127, extra_vel_x +216, extra_accel_x +220.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_extra_x_velocity $0311C2, set_extra_x_acceleration $0311CE, set_object_action $00E9DC,
| horizontal_motion_step $037D1C, update_object $00E9F8, add_object_to_display_list $0024EE,
| end_effect $03EC5A.

        .section .at_04066E,"ax"
at_04066E:                                      | the record, after the tag
        .word   0x41fa, (0x43222-0x40670)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_04067A:
        clr.l   76(%a4)
at_04067E:
        clr.l   80(%a4)
at_040682:
        clr.l   216(%a4)
at_040686:
        clr.l   220(%a4)
at_04068A:
        clr.l   52(%a4)
at_04068E:
        clr.l   56(%a4)
at_040692:
        clr.l   60(%a4)
at_040696:
        clr.l   40(%a4)
at_04069A:
        clr.l   68(%a4)
at_04069E:
        clr.l   72(%a4)
at_0406A2:
        jsr     0x46c82.l                       | copy_parent_position
at_0406A8:
        move.w  #0x8,%d0
        tst.b   88(%a4)                         | any facing byte mirrors the offset
        beq.w   at_0406B6
at_0406B4:
        neg.w   %d0
at_0406B6:
        add.w   %d0,32(%a4)
        addi.w  #4,40(%a4)
        move.l  #0x60000,%d0
at_0406C6:
        jsr     0x311c2.l                       | set_extra_x_velocity
at_0406CC:
        move.l  #0x1c00,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_0406D8:
        move.b  #0x48,117(%a4)
at_0406DE:
        move.w  #0xf6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0406EE:
        move.l  #0x406f4,(%a4)
at_0406F4:                                      | the per-frame handler
        jsr     0x37d1c.l                       | horizontal_motion_step
at_0406FA:
        btst    #7,126(%a4)                     | the animation has ended?
at_040700:
        .word   0x6600, (0x3ec5a-0x40702)&0xffff | bne.w end_effect
at_040704:
        jsr     0xe9f8.l                        | update_object
at_04070A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040710:
        rts
|@ words 04066E 41FA 2BB2 4E71 4EB9 0001 21C0
|@ decode 040700 "BNE.W $03EC5A"
|@ path 04066E to exit = 32 3
|@ path 04067A to exit = 260 11
|@ path 0406A8 t to exit = 98 7
|@ path 0406A8 n to exit = 104 8
|@ path 0406CC to exit = 32 2
|@ path 0406D8 to exit = 64 4
|@ path 0406EE to exit = 40 2
|@ path 0406FA n to exit = 48 3
|@ path 0406FA t to 001326 = 38 3

        .section .at_040722,"ax"
at_040722:                                      | the record, after the tag
        .word   0x41fa, (0x43222-0x40724)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_04072E:
        clr.l   76(%a4)
at_040732:
        clr.l   80(%a4)
at_040736:
        clr.l   216(%a4)
at_04073A:
        clr.l   220(%a4)
at_04073E:
        clr.l   52(%a4)
at_040742:
        clr.l   56(%a4)
at_040746:
        clr.l   60(%a4)
at_04074A:
        clr.l   40(%a4)
at_04074E:
        clr.l   68(%a4)
at_040752:
        clr.l   72(%a4)
at_040756:
        jsr     0x46c82.l                       | copy_parent_position
at_04075C:
        move.w  #0xfff8,%d0
        tst.b   88(%a4)                         | any facing byte mirrors the offset
        beq.w   at_04076A
at_040768:
        neg.w   %d0
at_04076A:
        add.w   %d0,32(%a4)
        addi.w  #4,40(%a4)
        move.l  #0xfffa0000,%d0
at_04077A:
        jsr     0x311c2.l                       | set_extra_x_velocity
at_040780:
        move.l  #0xffffe400,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_04078C:
        move.b  #0x84,117(%a4)
at_040792:
        move.w  #0xf6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0407A2:
        move.l  #0x407a8,(%a4)
at_0407A8:                                      | the per-frame handler
        jsr     0x37d1c.l                       | horizontal_motion_step
at_0407AE:
        btst    #7,126(%a4)                     | the animation has ended?
at_0407B4:
        .word   0x6600, (0x3ec5a-0x407b6)&0xffff | bne.w end_effect
at_0407B8:
        jsr     0xe9f8.l                        | update_object
at_0407BE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0407C4:
        rts
|@ words 040722 41FA 2AFE 4E71 4EB9 0001 21C0
|@ decode 0407B4 "BNE.W $03EC5A"
|@ path 040722 to exit = 32 3
|@ path 04072E to exit = 260 11
|@ path 04075C t to exit = 98 7
|@ path 04075C n to exit = 104 8
|@ path 040780 to exit = 32 2
|@ path 04078C to exit = 64 4
|@ path 0407A2 to exit = 40 2
|@ path 0407AE n to exit = 48 3
|@ path 0407AE t to 001326 = 38 3
| The words entered as opcodes of their own.
|@ inside 0406DC 0406D8
|@ decode 0406DC "ORI.W #$303C,-$A(A5,D0.W)"
|@ inside 0406F0 0406EE
|@ decode 0406F0 "ORI.B #$F4,D4"
|@ inside 04070C 04070A
|@ decode 04070C "ORI.B #$EE,D0"
|@ inside 04070E 04070A
|@ decode 04070E "MOVE.L $4E75(A6),(A2)+"
|@ inside 040740 04073E
|@ decode 040740 "ORI.B #$AC,$38(A4,D0.W)"
|@ inside 040748 040746
|@ decode 040748 "ORI #$AC,CCR"
|@ decode 04074C "ORI.B #$AC,$44(A0)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0406DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0406E4 1 ignored : the unused high byte of the bit number word
|@ chosen 0406FC 1 ignored : the unused high byte of the bit number word
|@ chosen 04078E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 040798 1 ignored : the unused high byte of the bit number word
|@ chosen 0407B0 1 ignored : the unused high byte of the bit number word

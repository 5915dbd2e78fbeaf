| The owner-cued entrance effects: the release effect follows its owner through the owner's
| actions $1C2 and $1C3 and is then released into a slide; the drop effect waits in place until
| the owner's action $1BF, is thrown upward and falls until it lands or passes the screen edge.
| Both only draw themselves while scene_phase (A5-$2986) is $22.
| Task block as in the falling effects; besides: move_counter +164.

        .section .at_042512,"ax"
at_042512:                                      | owner_cued_release_effect
        .word   0x41fa, (0x43222-0x42514)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_04251E:
        jsr     0x46c82.l                       | copy_parent_position, before the clear
at_042524:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
at_042540:
        clr.l   40(%a4)                         | so it starts at height 0
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.b   112(%a4)
        move.w  #104,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042560:
        jsr     0xe9f8.l                        | update_object
at_042566:
        move.l  #0x4256c,(%a4)
at_04256C:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
        bne.w   at_04257E
        jsr     0x24ee.l                        | add_object_to_display_list
at_04257C:
        rts
at_04257E:
        move.w  #184,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04258E:
        move.l  #0x42594,(%a4)
at_042594:                                      | following, waiting for the owner's $1C2
        jsr     0x46c82.l                       | copy_parent_position
at_04259A:
        cmpi.w  #0x1c2,96(%a3)
        beq.w   at_0425B2
        jsr     0xe9f8.l                        | update_object
at_0425AA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0425B0:
        rts
at_0425B2:
        move.w  #185,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0425C2:
        move.l  #0x425c8,(%a4)
at_0425C8:                                      | following, waiting for the owner's $1C3
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        cmpi.w  #0x1c3,96(%a3)
        beq.w   at_0425F0
        jsr     0x46c82.l                       | copy_parent_position
at_0425E2:
        jsr     0xe9f8.l                        | update_object
at_0425E8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0425EE:
        rts
at_0425F0:
        move.w  #0x18d0,%d0                     | released: not attached again
        jsr     0x75302.l                       | queue_sound_command
at_0425FA:
        move.w  #186,%d0
at_0425FE:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04260A:
        move.l  #0x18000,%d0                    | 1.5, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_042616:
        move.w  #12,164(%a4)
        move.b  #0x84,117(%a4)
        move.l  #0x42628,(%a4)
at_042628:                                      | sliding until the action ends
        btst    #7,126(%a4)
at_04262E:
        .word   0x6600, (0x3ec46-0x42630)&0xffff | bne.w $03EC46
at_042632:
        jsr     0xe9f8.l                        | update_object
at_042638:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04263E:
        rts
|@ chosen 042512 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 0425C8 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ inside 042600 0425FE
|@ decode 042600 "ORI.B #$7F,D6"
|@ inside 042630 04262E
|@ decode 042630 "AND.B (A6),D3"
|@ decode 04262E "BNE.W $03EC46"

at_042640:                                      | owner_cued_drop_effect
        .word   0x41fa, (0x43222-0x42642)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_04264C:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
at_04266C:
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_04267A:
        clr.b   112(%a4)
        move.w  #187,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04268E:
        jsr     0xe9f8.l                        | update_object
at_042694:
        move.l  #0x4269a,(%a4)
at_04269A:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
        bne.w   at_0426AC
        jsr     0x24ee.l                        | add_object_to_display_list
at_0426AA:
        rts
at_0426AC:
        move.w  #187,%d0                        | the action again from its first frame
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0426BC:
        move.l  #0x426c2,(%a4)
at_0426C2:                                      | in place, waiting for the owner's $1BF
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        cmpi.w  #0x1bf,96(%a3)
        beq.w   at_0426E4
        jsr     0xe9f8.l                        | update_object
at_0426DC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0426E2:
        rts
at_0426E4:
        move.l  #0x2800,72(%a4)                 | gravity
        move.l  #0x32000,68(%a4)                | vertical speed
        move.l  #0xfffe0000,%d0                 | -2.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_042700:
        move.w  #188,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042710:
        move.l  #0x42716,(%a4)
at_042716:                                      | fall
        .word   0x6100, (0x42bd4-0x42718)&0xffff | bsr.w test_screen_edge_passed
at_04271A:
        .word   0x6600, (0x3ec46-0x4271c)&0xffff | bne.w $03EC46: past the screen edge
        jsr     0xefce.l                        | gravity_step
at_042724:
        tst.l   %d0
at_042726:
        .word   0x6f00, (0x3ec46-0x42728)&0xffff | ble.w $03EC46: on the ground
at_04272A:
        jsr     0xe9f8.l                        | update_object
at_042730:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042736:
        rts
|@ chosen 042640 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 0426C2 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ inside 042728 042726
|@ decode 042728 "AND.B D2,(A6)+"
|@ decode 042716 "BSR.W $042BD4"
|@ decode 04271A "BNE.W $03EC46"
|@ decode 042726 "BLE.W $03EC46"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 042556 1 ignored : the unused high byte of the bit number word
|@ chosen 04256E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 042584 1 ignored : the unused high byte of the bit number word
|@ chosen 0425B8 1 ignored : the unused high byte of the bit number word
|@ chosen 04261E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04262A 1 ignored : the unused high byte of the bit number word
|@ chosen 042684 1 ignored : the unused high byte of the bit number word
|@ chosen 04269C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0426B2 1 ignored : the unused high byte of the bit number word
|@ chosen 042706 1 ignored : the unused high byte of the bit number word

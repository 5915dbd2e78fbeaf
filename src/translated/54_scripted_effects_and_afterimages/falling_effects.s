| The three falling effects that a fighter's routine list and entrances start: each takes the
| shared effect record, attaches to its owner (the creator, parent word +10), plays one or two
| actions, is thrown off and falls until it lands or passes the screen edge ahead of it.
| Task block: handler +0, tag +24, pos_x +32, height +40, vel_x/vel_y/vel_height +52/+56/+60,
| vspeed +68, gravity +72, aux_vel_x +76, aux_accel_x +80, extra_vel_x +216, extra_accel_x +220,
| facing_flags +88, sprite_attr +112, sprite_mode +117, anim_flags +126, object_flags +127.
| scene_phase is A5-$2986 ($10567A): $22 freezes an effect in its wait.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE, queue_sound_command
| $075302, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, test_screen_edge_passed
| $042BD4, effect_end_tail $03EC46.

        .section .at_0416F8,"ax"
at_0416F8:                                      | falling_effect_a
        .word   0x41fa, (0x43222-0x416fa)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041704:
        clr.l   76(%a4)
at_041708:                                      | the same construction without the record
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
at_041732:
        move.w  #-54,%d0                        | 54 behind a facing byte of 0
        tst.b   88(%a4)
        beq.w   at_041740
        neg.w   %d0                             | any other facing: 54 ahead
at_041740:
        add.w   %d0,32(%a4)
        addi.w  #96,40(%a4)
        move.b  112(%a3),112(%a4)               | the owner's sprite attribute
        move.b  #0x84,117(%a4)
        move.l  #0x2800,72(%a4)                 | gravity
        move.l  #0x37000,68(%a4)                | vertical speed
        move.l  #0xfffd0000,%d0                 | -3.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_041772:
        move.w  #0x8f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041782:
        move.l  #0x41788,(%a4)
at_041788:                                      | falling_effect_a's fall
        .word   0x6100, (0x42bd4-0x4178a)&0xffff | bsr.w test_screen_edge_passed
at_04178C:
        .word   0x6600, (0x3ec46-0x4178e)&0xffff | bne.w $03EC46: past the screen edge
        jsr     0xefce.l                        | gravity_step
at_041796:
        tst.l   %d0
at_041798:
        .word   0x6f00, (0x3ec46-0x4179a)&0xffff | ble.w $03EC46: on the ground
        jsr     0xe9f8.l                        | update_object
at_0417A2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0417A8:
        rts
|@ chosen 0416F8 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 041736 8 : the facing test as TST.B with a word branch over the NEG (a CMPI.B #0 with a short branch is as long)
|@ decode 041788 "BSR.W $042BD4"
|@ decode 04178C "BNE.W $03EC46"
|@ decode 041798 "BLE.W $03EC46"

at_0417AA:                                      | falling_effect_b
        move.l  #0x46414c4c,24(%a4)             | "FALLEFB" and its zero byte
        move.l  #0x45464200,28(%a4)
        .word   0x41fa, (0x43222-0x417b4)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0417C6:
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
at_0417F4:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)                     | only the owner's bit 0
at_041800:
        move.w  #0x9c,%d0
at_041804:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041810:
        jsr     0xe9f8.l                        | update_object
at_041816:
        move.l  #0x4181c,(%a4)
at_04181C:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
        bne.w   at_04182E
        jsr     0x24ee.l                        | add_object_to_display_list
at_04182C:
        rts
at_04182E:
        move.w  #0x9c,%d0                       | the action again from its first frame
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04183E:
        move.l  #0x41844,(%a4)
at_041844:                                      | first animation
        btst    #7,126(%a4)
        bne.w   at_04185C
        jsr     0xe9f8.l                        | update_object
at_041854:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04185A:
        rts
at_04185C:
        move.w  #0x1a50,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041866:
        move.w  #0x9d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041876:
        move.l  #0x4187c,(%a4)
at_04187C:                                      | second animation
        btst    #7,126(%a4)
        bne.w   at_041894
        jsr     0xe9f8.l                        | update_object
at_04188C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041892:
        rts
at_041894:
        move.l  #0x3000,72(%a4)                 | gravity
        move.l  #0x12000,68(%a4)                | vertical speed
        move.l  #0xfffe0000,%d0                 | -2.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0418B0:
        move.w  #0x9e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0418C0:
        move.b  #0x84,117(%a4)
        move.l  #0x418cc,(%a4)
at_0418CC:                                      | falling_effect_b's fall
        .word   0x6100, (0x42bd4-0x418ce)&0xffff | bsr.w test_screen_edge_passed
at_0418D0:
        .word   0x6600, (0x3ec46-0x418d2)&0xffff | bne.w $03EC46: past the screen edge
        jsr     0xefce.l                        | gravity_step
at_0418DA:
        tst.l   %d0
        .word   0x6f00, (0x3ec46-0x418de)&0xffff | ble.w $03EC46: on the ground
        jsr     0xe9f8.l                        | update_object
at_0418E6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0418EC:
        rts
|@ chosen 0417AE 4 : the tag's text
|@ chosen 0417B6 4 : the tag's text
|@ chosen 0417BA 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ inside 041806 041804
|@ decode 041806 "ORI.B #$7F,D6"
|@ decode 0418CC "BSR.W $042BD4"
|@ decode 0418D0 "BNE.W $03EC46"
|@ decode 0418DC "BLE.W $03EC46"

        .section .at_041AA4,"ax"
at_041AA4:                                      | falling_effect_c
        .word   0x41fa, (0x43222-0x41aa6)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041AB0:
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
at_041ADE:
        move.b  112(%a3),112(%a4)
        move.w  #0x9c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041AF4:
        jsr     0xe9f8.l                        | update_object
at_041AFA:
        move.l  #0x41b00,(%a4)
at_041B00:                                      | frozen while the fighters enter
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
at_041B06:
        bne.w   at_041B12
        jsr     0x24ee.l                        | add_object_to_display_list
at_041B10:
        rts
at_041B12:
        move.w  #0x9c,%d0                       | the action again from its first frame
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041B22:
        move.l  #0x41b28,(%a4)
at_041B28:                                      | first animation
        btst    #7,126(%a4)
        bne.w   at_041B40
        jsr     0xe9f8.l                        | update_object
at_041B38:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041B3E:
        rts
| From here on the same bytes as the falling tail that ends the effect series of the moves.
at_041B40:
        move.w  #0x9f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041B50:
        move.l  #0x41b56,(%a4)
at_041B56:                                      | second animation
        btst    #7,126(%a4)
        bne.w   at_041B6E
        jsr     0xe9f8.l                        | update_object
at_041B66:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041B6C:
        rts
at_041B6E:
        move.w  #0x1a50,%d0
        jsr     0x75302.l                       | queue_sound_command
at_041B78:
        move.l  #0x3000,72(%a4)                 | gravity
        move.l  #0x12000,68(%a4)                | vertical speed
        move.l  #0xfffe0000,%d0                 | -2.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_041B94:
        move.w  #0x9e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041BA4:
        move.b  #0x84,117(%a4)
        move.l  #0x41bb0,(%a4)
at_041BB0:                                      | falling_effect_c's fall
        .word   0x4eba, (0x42bd4-0x41bb2)&0xffff | jsr test_screen_edge_passed(pc)
at_041BB4:
        .word   0x6600, (0x3ec46-0x41bb6)&0xffff | bne.w $03EC46: past the screen edge
        jsr     0xefce.l                        | gravity_step
at_041BBE:
        tst.l   %d0
        .word   0x6f00, (0x3ec46-0x41bc2)&0xffff | ble.w $03EC46: on the ground
        jsr     0xe9f8.l                        | update_object
at_041BCA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041BD0:
        rts
|@ chosen 041AA4 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ decode 041B06 "BNE.W $041B12"
|@ decode 041BB0 "JSR $1022(PC)"
|@ decode 041BB4 "BNE.W $03EC46"
|@ decode 041BC0 "BLE.W $03EC46"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 041752 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041778 1 ignored : the unused high byte of the bit number word
|@ chosen 0417FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04181E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041834 1 ignored : the unused high byte of the bit number word
|@ chosen 041846 1 ignored : the unused high byte of the bit number word
|@ chosen 04186C 1 ignored : the unused high byte of the bit number word
|@ chosen 04187E 1 ignored : the unused high byte of the bit number word
|@ chosen 0418B6 1 ignored : the unused high byte of the bit number word
|@ chosen 0418C2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041AEA 1 ignored : the unused high byte of the bit number word
|@ chosen 041B02 1 ignored : the unused high byte of the byte immediate word
|@ chosen 041B18 1 ignored : the unused high byte of the bit number word
|@ chosen 041B2A 1 ignored : the unused high byte of the bit number word
|@ chosen 041B46 1 ignored : the unused high byte of the bit number word
|@ chosen 041B58 1 ignored : the unused high byte of the bit number word
|@ chosen 041B9A 1 ignored : the unused high byte of the bit number word
|@ chosen 041BA6 1 ignored : the unused high byte of the byte immediate word

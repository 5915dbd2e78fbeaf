| The falling effect series: four members that differ in the X speed (D0), the gravity (D1),
| the X offset (D2.w) and the height offset (D3.w) loaded by their first handlers; the shared
| start puts the piece at the offset from its owner, sets the speed by the facing (which leaves
| the facing byte in the low byte of D1, and so in the gravity), starts action $126 and falls
| until the ground or the animation's end; while the owner is held it is only shown.
| Task block: handler +0, pos_x +32, height +40, vel_x +52, vel_y +56, vspeed +68,
| gravity +72, aux_vel_x +76, aux_accel_x +80, facing_flags +88, byte +112, anim_flags +126,
| object_flags +127, resume_handler +130; the owner's byte +112 and hold_flags +206.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_velocity_x_by_facing $00EFA6, set_object_action $00E9DC, gravity_step $00EFCE,
| update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_03F4E8,"ax"
at_03F4E8:                                      | falling_effect_1
        move.l  #0x34000,%d0                    | 3.25
        move.l  #0x3c00,%d1
        move.w  #0xffe0,%d2                     | -32
        move.w  #0x50,%d3
        bra.w   at_03F544
at_03F500:                                      | falling_effect_2
        move.l  #0x30000,%d0
        move.l  #0x3400,%d1
        move.w  #0xffd8,%d2
        move.w  #0x40,%d3
        bra.w   at_03F544
at_03F518:                                      | falling_effect_3
        move.l  #0x3c000,%d0
        move.l  #0x2c00,%d1
        move.w  #0xffd4,%d2
        move.w  #0x30,%d3
        bra.w   at_03F544
at_03F530:                                      | falling_effect_4
        move.l  #0x28000,%d0
        move.l  #0x2400,%d1
        move.w  #0xffd0,%d2
        move.w  #0x28,%d3
at_03F544:
        .word   0x41fa, (0x43222-0x3f546)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F550:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   56(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_03F562:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03F568:
        clr.l   68(%a4)
        move.l  %d1,72(%a4)                     | the gravity, with the facing byte
        move.w  %d2,%d0
        tst.b   88(%a4)
        beq.w   at_03F57C
        neg.w   %d0
at_03F57C:
        add.w   %d0,32(%a4)
        add.w   %d3,40(%a4)
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0x126,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03F5A0:
        move.l  #0x3f5a6,(%a4)
at_03F5A6:                                      | falling_effect_handler
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec46-0x3f5ae)&0xffff | bne.w final_frame_and_remove
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        btst    #7,206(%a3)                     | the owner held?
        bne.w   at_03F5DE
        jsr     0xefce.l                        | gravity_step
at_03F5CA:
        tst.l   %d0
        .word   0x6f00, (0x3ec46-0x3f5ce)&0xffff | ble.w final_frame_and_remove
        jsr     0xe9f8.l                        | update_object
at_03F5D6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F5DC:
        rts
at_03F5DE:
        move.l  (%a4),130(%a4)
        move.l  #0x3f5e8,(%a4)
at_03F5E8:                                      | falling_effect_hold_handler
        btst    #7,206(%a3)                     | A3 as the last code left it
        bne.w   at_03F5F6
        move.l  130(%a4),(%a4)
at_03F5F6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F5FC:
        rts
|@ chosen 03F5B0 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long); the constant loads, the CLR.L runs, the named tests and the word branches are fixed by the stated return points
|@ decode 03F5AC "BNE.W $03EC46"
|@ decode 03F5CC "BLE.W $03EC46"
|@ path 03F4E8 to exit = 82 8
|@ path 03F530 to exit = 72 7
|@ path 03F5CA t to exit = 54 4
|@ path 03F5E8 t to exit = 46 3
|@ path 03F5E8 n to exit = 72 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03F58C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F596 1 ignored : the unused high byte of the bit number word
|@ chosen 03F5A8 1 ignored : the unused high byte of the bit number word
|@ chosen 03F5BC 1 ignored : the unused high byte of the bit number word
|@ chosen 03F5EA 1 ignored : the unused high byte of the bit number word

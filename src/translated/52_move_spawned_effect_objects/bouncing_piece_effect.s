| move_effect_37: a piece thrown off near its owner (the random offset of $03FF50) that falls
| with a random gravity and sideways speed, bounces once on landing with a new random upward
| speed, gravity and sideways speed (display byte $84 from then on) and ends at the second
| landing through final_frame_and_remove. Tables behind the code: bounce_gravity_table
| $03FE42 (8 words), bounce_vspeed_table $03FE52 (8 longs), bounce_xspeed_table $03FE72
| (16 longs).
| Task block: handler +0, vel_height +60, height +40, vspeed +68, gravity +72, the motion longs,
| byte +112, byte +117, object_flags +127; the owner's byte +112.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, random_byte
| $072E80, set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list
| $0024EE, gravity_step $00EFCE, set_velocity_x_by_facing $00EFA6.

        .section .at_03FD02,"ax"
at_03FD02:                                      | move_effect_37, first handler
        .word   0x41fa, (0x43222-0x3fd04)&0xffff | lea $043222(pc),a0: shared_effect_record
at_03FD06:
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FD0E:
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
at_03FD3C:
        clr.b   112(%a4)
        moveq   #0,%d0
        move.b  112(%a3),%d0
        andi.b  #1,%d0
        beq.s   at_03FD52
        move.b  #0x88,112(%a4)
at_03FD52:
        .word   0x6100, (0x3ff50-0x3fd54)&0xffff | bsr.w add_random_position_offset
at_03FD56:
        bsr.w   at_03FDFC                       | pick_bounce_motion from its second draw
at_03FD5A:
        jsr     0x72e80.l                       | random_byte
at_03FD60:
        move.w  %d0,%d1
        move.w  #1,%d0
        andi.w  #1,%d1
        beq.w   at_03FD72
        move.w  #2,%d0
at_03FD72:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03FD7E:
        move.l  #0x3fd92,(%a4)
        jsr     0xe9f8.l                        | update_object
at_03FD8A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03FD90:
        rts
at_03FD92:                                      | the first flight
        jsr     0xefce.l                        | gravity_step
at_03FD98:
        tst.l   %d0
        ble.w   at_03FDAC                       | landed
        jsr     0xe9f8.l                        | update_object
at_03FDA4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03FDAA:
        rts
at_03FDAC:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.b  #0x84,117(%a4)
        bsr.w   at_03FDE6                       | pick_bounce_motion
at_03FDC6:
        move.l  #0x3fdcc,(%a4)
at_03FDCC:                                      | the second flight
        jsr     0xefce.l                        | gravity_step
at_03FDD2:
        tst.l   %d0
        .word   0x6f00, (0x3ec46-0x3fdd6)&0xffff | ble.w final_frame_and_remove
        jsr     0xe9f8.l                        | update_object
at_03FDDE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03FDE4:
        rts
at_03FDE6:                                      | pick_bounce_motion
        jsr     0x72e80.l                       | random_byte
at_03FDEC:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x203b, 0x005c                  | move.l $03FE52(pc,d0.w),d0: bounce_vspeed_table
        move.l  %d0,68(%a4)                     | vspeed
at_03FDFC:
        jsr     0x72e80.l                       | random_byte
at_03FE02:
        move.w  %d0,%d1                         | the second draw: bit 0 turns the speed
at_03FE04:
        jsr     0x72e80.l
at_03FE0A:
        andi.w  #7,%d0
        add.w   %d0,%d0
        .word   0x303b, 0x0030                  | move.w $03FE42(pc,d0.w),d0: bounce_gravity_table
        ext.l   %d0
        move.l  %d0,72(%a4)                     | gravity
        jsr     0x72e80.l
at_03FE20:
        andi.w  #15,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, (0x3fe72-0x3fe2a)&0xffff | lea $03FE72(pc),a0: bounce_xspeed_table
        move.l  0(%a0,%d0.w),%d0
        andi.w  #1,%d1
        beq.w   at_03FE3A
        neg.l   %d0
at_03FE3A:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03FE40:
        rts
|@ chosen 03FD40 2 : D0 := 0 by MOVEQ (CLR.L is as long)
|@ chosen 03FD46 2 : ANDI.B for the side bit (AND.B # is as long)
|@ chosen 03FD52 2 : the offset called by BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 03FD56 2 : the same for pick_bounce_motion
|@ chosen 03FD66 2 : ANDI.W for the coin's bit (AND.W # is as long)
|@ chosen 03FDC2 2 : pick_bounce_motion called by BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 03FDEC 8 : the index by ANDI.W and two ADD.W (AND.W # and shifts by one are as long)
|@ chosen 03FE0A 6 : the same, with one ADD.W
|@ chosen 03FE20 12 : the index by ANDI.W and two ADD.W and the table base by a PC-relative LEA (a shift by two with an absolute LEA is as long)
|@ chosen 03FE30 2 : ANDI.W for the second draw's bit (AND.W # is as long)
|@ decode 03FD52 "BSR.W $03FF50"
|@ decode 03FDF4 "MOVE.L $5C(PC,D0.W),D0"
|@ decode 03FE10 "MOVE.W $30(PC,D0.W),D0"
|@ decode 03FDD4 "BLE.W $03EC46"
|@ inside 03FDFE 03FDFC
|@ decode 03FDFE "ORI.B #$80,D7"
|@ path 03FDFE to exit = 32 3
|@ path 03FD98 t to exit = 144 8
|@ path 03FDD2 t to exit = 54 4
|@ path 03FE20 t to exit = 80 8
        | $03FE42-$03FEB1: the three tables, data that no path runs
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03FD48 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FD4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FD74 1 ignored : the unused high byte of the bit number word
|@ chosen 03FDBE 1 ignored : the unused high byte of the byte immediate word

| The release flight of an object let go from a hold: it waits for the end of its action, then
| launches with an effect task, action $15 and an extra horizontal velocity that grows each
| frame in its facing direction, and moves each frame into step_until_off_screen.

        .section .at_046406,"ax"
at_046406:                                      | wait for the end of the action
        btst    #7,0x7e(%a4)
at_04640C:
        bne.w   1f
at_046410:
        jsr     0xea14.l                        | update_fighter_object
at_046416:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04641C:
        tst.b   0xaf(%a4)
        bne.w   9f
        move.b  #1,0xb7(%a4)
9:      rts
1:      movea.l #0x3f140,%a6                    | the launch
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04643E:
        move.w  #0x15,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04644E:
        moveq   #0,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing: vel_x := 0
at_046456:
        move.l  #0x00014000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_046462:
        move.l  #0x00005400,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_04646E:
        neg.l   0xdc(%a4)                       | extra_accel_x: now the sense of the velocity
        move.l  #0x46478,(%a4)
at_046478:                                      | in flight
        jsr     0x37d1c.l                       | horizontal_motion_step
at_04647E:
        .word   0x6000, (0x46b54-0x46480)&0xffff | step_until_off_screen
|@ decode 04647E "BRA.W $046B54"
|@ chosen 04641C 8 : TST.B with BNE.W against CMPI.B #0 with BNE.S: both fill the 16 bytes to the launch
|@ chosen 04642C 2 : MOVEA.L # against LEA abs.L for A6
|@ chosen 046442 4 : BSET #6 against ORI.B #$40
|@ chosen 04644E 2 : MOVEQ #0 against CLR.L for D0 := 0

|@ chosen 046426 1 ignored : the unused high byte of the byte immediate word

| sliding_effect: starts beside its owner (32 to one side, plus 4), plays action $F6 and slides
| with an extra X velocity of 4.0 that an acceleration of 0.25 brings back to zero; shown once
| more and removed on its next turn when its animation ends.
| Task block: handler +0, pos_x +32, the motion longs, facing_flags +88, byte +112, byte +117,
| anim_flags +126, object_flags +127, extra_vel_x +216, extra_accel_x +220.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_extra_x_velocity $0311C2, set_extra_x_acceleration $0311CE, set_object_action $00E9DC,
| horizontal_motion_step $037D1C, update_object $00E9F8, add_object_to_display_list $0024EE,
| final_frame_and_remove $03EC46.

        .section .at_0413A2,"ax"
at_0413A2:                                      | sliding_effect
        .word   0x41fa, (0x43222-0x413a4)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0413AE:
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
at_0413D6:
        jsr     0x46c82.l                       | copy_parent_position
at_0413DC:
        clr.b   112(%a4)
        move.b  #0x84,117(%a4)
        move.w  #0xffe0,%d0                     | -32
        tst.b   88(%a4)                         | any facing byte mirrors the offset
        beq.w   at_0413F4
        neg.w   %d0
at_0413F4:
        add.w   %d0,32(%a4)
        addi.w  #4,32(%a4)
        move.l  #0x40000,%d0                    | 4.0
at_041404:
        jsr     0x311c2.l                       | set_extra_x_velocity
at_04140A:
        move.l  #0x4000,%d0                     | 0.25
at_041410:
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_041416:
        move.w  #0xf6,%d0
at_04141A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_041426:
        move.l  #0x4142c,(%a4)
at_04142C:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_041432:
        btst    #7,126(%a4)                     | the animation has ended?
        .word   0x6600, (0x3ec46-0x4143a)&0xffff | bne.w final_frame_and_remove
at_04143C:
        jsr     0xe9f8.l                        | update_object
at_041442:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041448:
        rts
|@ decode 041438 "BNE.W $03EC46"
|@ chosen 0413DC 22 : CLR.B of byte +112 with a word branch over NEG.W (MOVE.B #0 with a short branch is as long), then MOVE.B of +117, MOVE.W of the offset and TST.B of the facing byte
|@ path 0413A2 to exit = 32 3
|@ path 0413AE to exit = 260 11
|@ path 0413DC t to exit = 130 9
|@ path 0413DC n to exit = 136 10
|@ path 04140A to exit = 32 2
|@ path 041416 to exit = 48 3
|@ path 041426 to exit = 40 2
|@ path 041432 n to exit = 48 3
|@ path 041432 t to exit = 66 4
|@ inside 041400 0413FE
|@ decode 041400 "ORI.B #$00,D4"
|@ words 0413A2 41FA 1E7E 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 04141C 1 ignored : the unused high byte of the bit number word
|@ chosen 041434 1 ignored : the unused high byte of the bit number word

| The falling object: placed beside and above its owner, it drops under gravity while drifting
| forward; on the ground it plays its landing sound and starts its landing action, whose
| set_object_action returns into the end-of-animation states of the one-shot effects ($042412).
| Task block as in the falling effects.

        .section .at_042334,"ax"
at_042334:                                      | falling_object
        .word   0x41fa, (0x43222-0x42336)&0xffff | lea $043222(pc),a0: effect_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_042340:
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
at_04236E:
        moveq   #31,%d0                         | 31 ahead of a facing byte of 0
        tst.b   88(%a4)
        beq.w   at_04237A
        neg.w   %d0                             | any other facing: 31 behind
at_04237A:
        add.w   %d0,32(%a4)
        addi.w  #71,40(%a4)
        move.l  #0x8000,72(%a4)                 | gravity 0.5
        move.l  #0,68(%a4)                      | no vertical speed
        move.l  #0x10000,%d0                    | 1.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0423A0:
        move.w  #0xa3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0423B0:
        move.l  #0x423b6,(%a4)
at_0423B6:                                      | fall
        jsr     0xefce.l                        | gravity_step
at_0423BC:
        tst.l   %d0
        ble.w   at_0423D0                       | on the ground
        jsr     0xe9f8.l                        | update_object
at_0423C8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0423CE:
        rts
at_0423D0:
        move.w  #0x18d5,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0423DA:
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
        move.w  #0xa4,%d0
        bset    #6,127(%a4)
at_04240C:
        jsr     0xe9dc.l                        | set_object_action, returning to $042412
|@ chosen 042334 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 042370 8 : the facing test as TST.B with a word branch over the NEG (a CMPI.B #0 with a short branch is as long)
|@ inside 042408 042406
|@ decode 042408 "ORI.B #$7F,D6"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0423A6 1 ignored : the unused high byte of the bit number word

| Play-once effects of fighter block 6 that stand on their owner while it stays in one action:
| move_effect_34 (action $0152 bound to $00B0) and move_effect_35 (action $0153 bound to $00C3,
| whose first handler loads A0 in front of $04060E). Both end their first frame in the tail at
| $03FC02, which installs track_owner_action_once_handler and runs the first owner test.
| Task block: handler +0, the motion longs, object_flags +127, bound_action +128.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, check_owner_animation $03ECB0, update_object $00E9F8, add_object_to_display_list
| $0024EE.

        .section .at_03FBB2,"ax"
at_03FBB2:                                      | move_effect_34, first handler
        .word   0x41fa, (0x43222-0x3fbb4)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FBBE:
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
at_03FBEC:
        move.w  #0x152,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03FBFC:
        move.w  #0xb0,128(%a4)
at_03FC02:                                      | the shared tail
        move.l  #0x3f0f2,(%a4)                  | track_owner_action_once_handler
        .word   0x4eba, (0x3ecb0-0x3fc0a)&0xffff | jsr $03ECB0(pc): check_owner_animation
at_03FC0C:
        .word   0x6600, (0x3ec5a-0x3fc0e)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_03FC16:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03FC1C:
        rts
|@ chosen 03FC08 2 : the 4-byte PC-relative call as JSR (a BSR.W has the same length and time)
|@ words 03FC02 28BC 0003 F0F2
|@ cycles 03FC08 18
|@ cycles 03FBB6 4
|@ cycles 03FBB8 20
|@ cycles 03FBBE 24
|@ cycles 03FC0C 10 t
|@ inside 03FC04 03FC02
|@ decode 03FC04 "ORI.B #$F2,D3"
|@ decode 03FC0C "BNE.W $03EC5A"
|@ path 03FC04 to exit = 26 2
|@ path 03FBFC to exit = 54 3
|@ path 03FC0C t to 001326 = 22 2
|@ path 03FC0C n to exit = 32 2

| move_effect_35's start from the NOP after its first handler's record load.
        .section .at_04060E,"ax"
at_04060E:
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040616:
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
at_040644:
        move.w  #0x153,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040654:
        move.w  #0xc3,128(%a4)
        .word   0x6000, (0x3fc02-0x4065c)&0xffff | bra.w the shared tail
|@ decode 04065A "BRA.W $03FC02"
|@ path 040654 to 03FC02 = 26 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03FBF2 1 ignored : the unused high byte of the bit number word
|@ chosen 04064A 1 ignored : the unused high byte of the bit number word

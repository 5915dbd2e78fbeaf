| Owner-matched effects tracked by track_owner_action_airborne_handler: move_effect_31 and
| move_effect_32 make their own choice of the bound action and the action by the owner's attack
| mask and go on in the chain of plain_owner_matched_effect ($03F644, $03F650);
| move_effect_33 (bound $00D1, action $0135) runs a chain of its own.
| Task block: handler +0, the motion longs, byte +112, object_flags +127, bound_action +128;
| the owner's byte +112 and attack_data +198.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, check_owner_animation $03ECB0, update_object $00E9F8, add_object_to_display_list
| $0024EE.

        .section .at_03F6D4,"ax"
at_03F6D4:                                      | move_effect_31, first handler
        .word   0x41fa, (0x43222-0x3f6d6)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F6E0:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xb3,128(%a4)
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_03F704
        move.w  #0xb7,128(%a4)
at_03F704:
        move.w  #0xda,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_03F71A
        move.w  #0xdb,%d0
at_03F71A:
        .word   0x6000, (0x3f644-0x3f71c)&0xffff | bra.w the owner's byte in the plain chain
|@ chosen 03F6E0 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ cycles 03F70C 14
|@ words 03F6FE 397C 00B7 0080 303C 00DA
|@ cycles 03F6F4 14
|@ inside 03F702 03F6FE
|@ decode 03F702 "ORI.L #$303C00DA,D0"
|@ decode 03F71A "BRA.W $03F644"
|@ path 03F702 t to 03F644 = 66 5
|@ path 03F702 n to 03F644 = 76 6

        .section .at_03F81E,"ax"
at_03F81E:                                      | move_effect_32, first handler
        .word   0x41fa, (0x3f874-0x3f820)&0xffff | lea $03F874(pc),a0: its own record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F82A:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0xbb,128(%a4)
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_03F85A
        move.w  #0xc0,128(%a4)
at_03F85A:
        move.w  #0xbb,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_03F870
        move.w  #0xc0,%d0
at_03F870:
        .word   0x6000, (0x3f650-0x3f872)&0xffff | bra.w the action start in the plain chain
|@ chosen 03F82A 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ cycles 03F84A 14
|@ cycles 03F862 14
|@ decode 03F870 "BRA.W $03F650"
|@ path 03F82A t t to 03F650 = 182 13
        | $03F874-$03F881: move_effect_32's record, data that no path runs

        .section .at_03F882,"ax"
at_03F882:                                      | move_effect_33, first handler
        .word   0x41fa, (0x43222-0x3f884)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F88E:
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
at_03F8BC:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0xd1,128(%a4)
        move.w  #0x135,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03F8DE:
        .word   0x6100, (0x3ecb0-0x3f8e0)&0xffff | bsr.w check_owner_animation
at_03F8E2:
        .word   0x6600, (0x3ec5a-0x3f8e4)&0xffff | bne.w end_effect
        move.l  #0x3f6a6,(%a4)                  | track_owner_action_airborne_handler
        jsr     0xe9f8.l                        | update_object
at_03F8F2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F8F8:
        rts
|@ chosen 03F8DE 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03F8DE "BSR.W $03ECB0"
|@ decode 03F8E2 "BNE.W $03EC5A"
|@ path 03F8E2 n to exit = 52 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03F83C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F8C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F8D4 1 ignored : the unused high byte of the bit number word

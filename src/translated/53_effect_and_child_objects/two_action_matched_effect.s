| two_action_matched_effect: its action and two bound owner actions from the owner's attack
| bits (the action also by the owner's type), updated and shown while the owner stays in either
| action and its own animation runs.
| Task block: handler +0, the motion longs, byte +112, anim_flags +126, object_flags +127,
| bound_action +128, bound_action_2 +142; the owner's type +16 and attack_data +198.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, check_owner_action_changed $03ECE6, update_object $00E9F8,
| add_object_to_display_list $0024EE, end_effect $03EC5A.

        .section .at_04144A,"ax"
at_04144A:                                      | two_action_matched_effect
        .word   0x41fa, (0x43222-0x4144c)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_041456:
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
at_04147E:
        jsr     0x46c82.l                       | copy_parent_position
at_041484:
        clr.b   112(%a4)
        move.l  198(%a3),%d0
        andi.l  #0xaa0000,%d0                   | the owner's attack bits
        beq.w   at_0414B8
        move.w  #0x12d,%d0
        cmpi.w  #12,16(%a3)                     | the owner's type
        beq.w   at_0414A8
        move.w  #0x131,%d0
at_0414A8:
        move.w  #0xb2,128(%a4)
        move.w  #0xb3,142(%a4)
        bra.w   at_0414D6
at_0414B8:
        move.w  #0x12f,%d0
        cmpi.w  #12,16(%a3)
        beq.w   at_0414CA
        move.w  #0x133,%d0
at_0414CA:
        move.w  #0xb6,128(%a4)
        move.w  #0xb7,142(%a4)
at_0414D6:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0414E2:
        move.l  #0x414f6,(%a4)
        jsr     0xe9f8.l                        | update_object
at_0414EE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0414F4:
        rts
at_0414F6:
        .word   0x6100, (0x3ece6-0x414f8)&0xffff | bsr.w check_owner_action_changed
at_0414FA:
        .word   0x6600, (0x3ec5a-0x414fc)&0xffff | bne.w end_effect
        btst    #7,126(%a4)                     | the animation has ended?
        .word   0x6600, (0x3ec5a-0x41506)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_04150E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_041514:
        rts
|@ decode 0414F6 "BSR.W $03ECE6"
|@ decode 0414FA "BNE.W $03EC5A"
|@ decode 041504 "BNE.W $03EC5A"
|@ chosen 041488 78 : reconstructed from the stated steps: the attack long loaded into D0 and masked by ANDI.L (the mask loaded and ANDed with the long is as long), the arm for set bits first with MOVE.W loads of the actions around CMPI.W of the owner's type, MOVE.W stores of the two bound actions, word branches, which fit the BSET and call before $0414E2
|@ path 04144A to exit = 32 3
|@ path 041456 to exit = 260 11
|@ path 041484 n t to exit = 174 12
|@ path 041484 n n to exit = 184 13
|@ path 041484 t t to exit = 162 11
|@ path 041484 t n to exit = 172 12
|@ path 0414E2 to exit = 40 2
|@ path 0414FA n n to exit = 60 4
|@ path 0414FA t to 001326 = 22 2
|@ path 0414FA n t to 001326 = 50 4
|@ inside 041500 0414FE
|@ decode 041500 "ORI.B #$7E,D7"
|@ words 04144A 41FA 1DD6 4E71 4EB9 0001 21C0   | the record load, the NOP and the call
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0414D8 1 ignored : the unused high byte of the bit number word

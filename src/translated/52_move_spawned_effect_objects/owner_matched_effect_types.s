| Owner-matched effect types: each first frame takes shared_effect_record, clears the motion,
| stands on the owner, picks the owner action it belongs to (TaskBlock.bound_action +128) and
| the action it plays by the owner's attack data (the mask $00AA0000 of the long +198, or bit 6
| of the owner's byte +200), installs its per-frame handler and runs the first owner test,
| update and display; an owner already in another action ends it at once.
| Task block: handler +0, tag +24, the motion longs, byte +112, object_flags +127,
| bound_action +128, bound_action_2 +142; the owner's byte +112, attack_data +198, byte +200.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE, check_owner_animation
| $03ECB0, test_owner_action_past_bounds $03ECC4.

        .include "owner_matched_effect.inc"

        .section .at_03EE72,"ax"                 | move_effect_21
        owner_matched_start 03EE72, 03EE8E, 03EEBC, 0x4d4f5645, 0x46583231
        owner_matched_mask_choice 0xab, 0xaf, 0xcc, 0xcd
        owner_matched_finish 03EF04, 03EF0E, 03EF18, 03EF1E, 0x3ef22
|@ chosen 03EE74 4 : the tag, which the ROM check settles
|@ chosen 03EE7C 4 : the same
|@ chosen 03EED2 2 : ANDI.L for the attack mask (AND.L # is as long)
|@ chosen 03EEEA 2 : the same
|@ chosen 03EF0A 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03EF0E "BNE.W $03EC5A"
|@ path 03EE72 to exit = 80 5
|@ path 03EF0E t to 001326 = 22 2
|@ path 03EF0E n to exit = 32 2
|@ inside 03EF06 03EF04
|@ decode 03EF06 "ORI.B #$22,D3"
|@ path 03EF06 to exit = 26 2

        .section .at_03EF58,"ax"                 | move_effect_22
        owner_matched_start 03EF58, 03EF74, 03EFA2, 0x4d4f5645, 0x46583232
        owner_matched_mask_choice 0xb3, 0xb7, 0xce, 0xd0
        owner_matched_finish 03EFEA, 03EFF4, 03EFFE, 03F004, 0x3f006
|@ chosen 03EF5A 4 : the tag, which the ROM check settles
|@ chosen 03EF62 4 : the same
|@ chosen 03EFB8 2 : ANDI.L for the attack mask (AND.L # is as long)
|@ chosen 03EFD0 2 : the same
|@ chosen 03EFF0 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03EFF4 "BNE.W $03EC5A"
|@ path 03EF58 to exit = 80 5
|@ path 03EFF4 t to 001326 = 22 2
|@ path 03EFF4 n to exit = 32 2
|@ inside 03F000 03EFFE
|@ decode 03F000 "ORI.B #$EE,D0"
|@ path 03F000 to exit = 24 2

        .section .at_03F03A,"ax"                 | move_effect_23
        owner_matched_start 03F03A, 03F056, 03F084, 0x4d4f5645, 0x46583233
        owner_matched_mask_choice 0xb4, 0xb8, 0xcf, 0xd1
        owner_matched_finish 03F0CC, 03F0D6, 03F0E0, 03F0E6, 0x3f0e8
|@ chosen 03F03C 4 : the tag, which the ROM check settles
|@ chosen 03F044 4 : the same
|@ chosen 03F09A 2 : ANDI.L for the attack mask (AND.L # is as long)
|@ chosen 03F0B2 2 : the same
|@ chosen 03F0D2 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03F0D6 "BNE.W $03EC5A"
|@ path 03F03A to exit = 80 5
|@ path 03F0D6 t to 001326 = 22 2
|@ path 03F0D6 n to exit = 32 2

        .section .at_03F234,"ax"                 | move_effect_24
        owner_matched_start 03F234, 03F250, 03F27E, 0x4d4f5645, 0x46583234
        owner_matched_mask_choice 0xbb, 0xbf, 0x110, 0x111
        owner_matched_finish 03F2C6, 03F2D0, 03F2DA, 03F2E0, 0x3f006
|@ chosen 03F236 4 : the tag, which the ROM check settles
|@ chosen 03F23E 4 : the same
|@ chosen 03F294 2 : ANDI.L for the attack mask (AND.L # is as long)
|@ chosen 03F2AC 2 : the same
|@ chosen 03F2CC 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03F2D0 "BNE.W $03EC5A"
|@ path 03F234 to exit = 80 5
|@ path 03F2D0 t to 001326 = 22 2
|@ path 03F2D0 n to exit = 32 2
|@ inside 03F276 03F274
|@ decode 03F276 "ILLEGAL"

        .section .at_03F3B0,"ax"                 | move_effect_25
        owner_matched_start 03F3B0, 03F3CC, 03F3FA, 0x4d4f5645, 0x46583235
        owner_matched_bit14_choice 0xcf, 0xcb, 0x91, 0x3d
        owner_matched_finish 03F430, 03F43A, 03F444, 03F44A, 0x3f006
|@ chosen 03F3B2 4 : the tag, which the ROM check settles
|@ chosen 03F3BA 4 : the same
|@ chosen 03F436 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03F43A "BNE.W $03EC5A"
|@ path 03F3B0 to exit = 80 5
|@ path 03F43A t to 001326 = 22 2
|@ path 03F43A n to exit = 32 2

        .section .at_03F44C,"ax"                 | move_effect_26
        owner_matched_start 03F44C, 03F468, 03F496, 0x4d4f5645, 0x46583236
        owner_matched_bit14_choice 0xd0, 0xcc, 0x92, 0x3e
        owner_matched_finish 03F4CC, 03F4D6, 03F4E0, 03F4E6, 0x3f6a6
|@ chosen 03F44E 4 : the tag, which the ROM check settles
|@ chosen 03F456 4 : the same
|@ chosen 03F4D2 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03F4D6 "BNE.W $03EC5A"
|@ path 03F44C to exit = 80 5
|@ path 03F4D6 t to 001326 = 22 2
|@ path 03F4D6 n to exit = 32 2

| move_effect_1: both owner actions ($AA/$AC or $AE/$B0) from one test, the range test of the
| two bounds, and the in-bounds handler $03EE3A.
        .section .at_03ED84,"ax"
at_03ED84:                                      | move_effect_1, first handler
        move.l  #0x4d4f5645,24(%a4)             | the tag
        move.l  #0x46583031,28(%a4)
        .word   0x41fa, (0x43222-0x3ed96)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03EDA0:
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
at_03EDCE:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        movea.w 10(%a4),%a3                     | the owner again
        adda.l  #0x100000,%a3
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        beq.s   at_03EE02
        move.w  #0x143,%d0
        move.w  #0xaa,128(%a4)
        move.w  #0xac,142(%a4)
        bra.s   at_03EE12
at_03EE02:
        move.w  #0x144,%d0
at_03EE06:
        move.w  #0xae,128(%a4)
        move.w  #0xb0,142(%a4)
at_03EE12:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03EE1E:
        move.l  #0x3ee3a,(%a4)                  | follow_owner_in_bounds_handler
        .word   0x6100, (0x3ecc4-0x3ee26)&0xffff | bsr.w test_owner_action_past_bounds
at_03EE28:
        .word   0x6600, (0x3ec5a-0x3ee2a)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_03EE32:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EE38:
        rts
|@ chosen 03ED86 4 : the tag, which the ROM check settles
|@ chosen 03ED8E 4 : the same
|@ chosen 03EDDA 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 03EDE8 2 : ANDI.L for the attack mask (AND.L # is as long)
|@ chosen 03EE24 2 : the range test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03EE24 "BSR.W $03ECC4"
|@ decode 03EE28 "BNE.W $03EC5A"
|@ path 03ED84 to exit = 80 5
|@ path 03EDCE t to exit = 188 12
|@ path 03EDCE n to exit = 196 13
|@ path 03EE06 to exit = 72 4

| plain_owner_matched_effect: no tag; the choice before the owner's byte, the action before the
| motion clear, and the handler installed only when the first owner test has passed.
        .section .at_03F5FE,"ax"
at_03F5FE:                                      | init_effect_from_shared_record_b
        .word   0x41fa, (0x43222-0x3f600)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03F60A:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xab,128(%a4)
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   1f
        move.w  #0xaf,128(%a4)
1:
        move.w  #0xd8,%d0
        move.l  198(%a3),%d7
        andi.l  #0xaa0000,%d7
        bne.w   at_03F644
        move.w  #0xd9,%d0
at_03F644:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
at_03F650:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03F65C:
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
at_03F68A:
        .word   0x6100, (0x3ecb0-0x3f68c)&0xffff | bsr.w check_owner_animation
at_03F68E:
        .word   0x6600, (0x3ec5a-0x3f690)&0xffff | bne.w end_effect
        move.l  #0x3f6a6,(%a4)                  | track_owner_action_airborne_handler
        jsr     0xe9f8.l                        | update_object
at_03F69E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F6A4:
        rts
|@ chosen 03F60A 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 03F61E 2 : ANDI.L for the attack mask (AND.L # is as long)
|@ chosen 03F636 2 : the same
|@ chosen 03F68A 2 : the owner test called by BSR.W (JSR d16(PC) is as long and as fast)
|@ decode 03F68A "BSR.W $03ECB0"
|@ decode 03F68E "BNE.W $03EC5A"
|@ path 03F5FE to exit = 32 3
|@ path 03F644 to exit = 80 4
|@ path 03F68E n to exit = 52 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03EDD6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EE14 1 ignored : the unused high byte of the bit number word
|@ chosen 03EEC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EEFA 1 ignored : the unused high byte of the bit number word
|@ chosen 03EFAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EFE0 1 ignored : the unused high byte of the bit number word
|@ chosen 03F08C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F0C2 1 ignored : the unused high byte of the bit number word
|@ chosen 03F286 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F2BC 1 ignored : the unused high byte of the bit number word
|@ chosen 03F402 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F412 1 ignored : the unused high byte of the bit number word
|@ chosen 03F426 1 ignored : the unused high byte of the bit number word
|@ chosen 03F49E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F4AE 1 ignored : the unused high byte of the bit number word
|@ chosen 03F4C2 1 ignored : the unused high byte of the bit number word
|@ chosen 03F64C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03F652 1 ignored : the unused high byte of the bit number word

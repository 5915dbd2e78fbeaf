| Per-frame handlers that keep an effect on its owner while the owner stays in the effect's
| action (TaskBlock.bound_action +128): each pass the owner's position, the action test (the
| effect ends at once when it fails), the hold when the owner is held, else update and display.
| The airborne handlers also end the effect once the owner's height is 0; the release handler
| lets go of the owner when the frame's flag bit 3 of +106 is set and plays the animation out.
| Task block: handler +0, byte +106, anim_flags +126, bound_action +128, resume_handler +130;
| the owner's height +40 and hold_flags +206.
| Services: copy_parent_position $046C82, check_owner_animation $03ECB0, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_03EF22,"ax"
at_03EF22:                                      | track_owner_action_airborne_handler_b
        jsr     0x46c82.l                       | copy_parent_position
at_03EF28:
        .word   0x6100, (0x3ecb0-0x3ef2a)&0xffff | bsr.w check_owner_animation
at_03EF2C:
        .word   0x6600, (0x3ec5a-0x3ef2e)&0xffff | bne.w end_effect
        tst.l   40(%a3)                         | the owner back on the ground?
        .word   0x6700, (0x3ec5a-0x3ef36)&0xffff | beq.w end_effect
        btst    #7,206(%a3)
        beq.w   at_03EF4A
        move.l  (%a4),130(%a4)
        .word   0x6000, (0x3ed30-0x3ef48)&0xffff | bra.w hold_for_owner
at_03EF4A:
        jsr     0xe9f8.l                        | update_object
at_03EF50:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EF56:
        rts
|@ decode 03EF28 "BSR.W $03ECB0"
|@ decode 03EF2C "BNE.W $03EC5A"
|@ decode 03EF34 "BEQ.W $03EC5A"
|@ decode 03EF46 "BRA.W $03ED30"
|@ path 03EF2C t to 001326 = 22 2
|@ path 03EF2C n t to 001326 = 50 4

        .section .at_03F006,"ax"
at_03F006:                                      | track_owner_action_handler
        jsr     0x46c82.l                       | copy_parent_position
at_03F00C:
        .word   0x6100, (0x3ecb0-0x3f00e)&0xffff | bsr.w check_owner_animation
at_03F010:
        .word   0x6600, (0x3ec5a-0x3f012)&0xffff | bne.w end_effect
        btst    #7,206(%a3)
        .byte   0x66, 0x0e                      | bne.s save_handler_and_hold
        jsr     0xe9f8.l                        | update_object
at_03F022:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F028:
        rts
|@ chosen 03F014 8 : the owner's bit 7 by BTST with a short BNE to the save (TST.B with a word BMI is as long)
|@ decode 03F00C "BSR.W $03ECB0"
|@ decode 03F010 "BNE.W $03EC5A"
|@ decode 03F01A "BNE.S $03F02A"
|@ path 03F010 n t to 03F02A = 38 3

        .section .at_03F0E8,"ax"
at_03F0E8:                                      | track_owner_until_release_handler
        btst    #3,106(%a4)                     | the frame lets go of the owner
        bne.w   at_03F122
at_03F0F2:                                      | track_owner_action_once_handler
        jsr     0x46c82.l                       | copy_parent_position
at_03F0F8:
        .word   0x6100, (0x3ecb0-0x3f0fa)&0xffff | bsr.w check_owner_animation
at_03F0FC:
        .word   0x6600, (0x3ec5a-0x3f0fe)&0xffff | bne.w end_effect
        btst    #7,206(%a3)                     | the owner held: tested at $03F106
|@ decode 03F0F8 "BSR.W $03ECB0"
|@ decode 03F0FC "BNE.W $03EC5A"
|@ path 03F0E8 n to exit = 48 3
|@ path 03F0FC n to 03F106 = 28 2

        .section .at_03F122,"ax"
at_03F122:
        move.l  #0x3f128,(%a4)                  | play the animation out from now on
at_03F128:                                      | play_out_animation_handler
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec5a-0x3f130)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_03F138:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F13E:
        rts
|@ decode 03F12E "BNE.W $03EC5A"
|@ path 03F0E8 t n to exit = 94 6

        .section .at_03F6A6,"ax"
at_03F6A6:                                      | track_owner_action_airborne_handler
        jsr     0x46c82.l                       | copy_parent_position
at_03F6AC:
        .word   0x6100, (0x3ecb0-0x3f6ae)&0xffff | bsr.w check_owner_animation
at_03F6B0:
        .word   0x6600, (0x3ec5a-0x3f6b2)&0xffff | bne.w end_effect
        tst.l   40(%a3)
        .word   0x6700, (0x3ec5a-0x3f6ba)&0xffff | beq.w end_effect
        btst    #7,206(%a3)
        .word   0x6600, (0x3f02a-0x3f6c4)&0xffff | bne.w save_handler_and_hold
        jsr     0xe9f8.l                        | update_object
at_03F6CC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F6D2:
        rts
|@ decode 03F6AC "BSR.W $03ECB0"
|@ decode 03F6B0 "BNE.W $03EC5A"
|@ decode 03F6B8 "BEQ.W $03EC5A"
|@ decode 03F6C2 "BNE.W $03F02A"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03EF3A 1 ignored : the unused high byte of the bit number word
|@ chosen 03F0EA 1 ignored : the unused high byte of the bit number word
|@ chosen 03F102 1 ignored : the unused high byte of the bit number word
|@ chosen 03F12A 1 ignored : the unused high byte of the bit number word
|@ chosen 03F6BE 1 ignored : the unused high byte of the bit number word

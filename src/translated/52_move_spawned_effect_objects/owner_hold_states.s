| The hold states: while the owner's hold bit (bit 7 of its +206) is set, an effect that watches
| it keeps its handler in resume_handler (+130), only follows the owner (and is shown, but for
| hold_in_bounds), and takes the saved handler back on the pass the bit clears; a failed owner
| test ends it through end_effect. With them: the tail of the once-tracking handler, the
| per-frame handler of move_effect_1 and an owner-follow step of a two-action effect.
| Task block: handler +0, parent +10, pending_handler +12, byte +106, anim_flags +126,
| resume_handler +130; the owner's hold_flags +206.
| Services: copy_parent_position $046C82, update_object $00E9F8, add_object_to_display_list
| $0024EE, the owner tests $03ECB0, $03ECC4 and $03ECE6.

        .section .at_03ED0A,"ax"
at_03ED0A:                                      | hold_for_owner_resume_pending
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        btst    #7,206(%a3)                     | the owner still held?
        bne.w   at_03ED22
        move.l  12(%a4),(%a4)                   | resume the pending handler
at_03ED22:
        jsr     0x46c82.l                       | copy_parent_position
at_03ED28:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03ED2E:
        rts
at_03ED30:                                      | hold_for_owner
        move.l  #0x3ed36,(%a4)
at_03ED36:                                      | hold_for_owner_handler
        .word   0x4eba, (0x3ecb0-0x3ed38)&0xffff   | jsr 0x3ecb0(pc): check_owner_animation
at_03ED3A:
        .word   0x6600, (0x3ec5a-0x3ed3c)&0xffff | bne.w end_effect
at_03ED3E:
        btst    #7,206(%a3)
        bne.s   at_03ED4A
at_03ED46:
        move.l  130(%a4),(%a4)                  | resume the saved handler
at_03ED4A:
        jsr     0x46c82.l                       | copy_parent_position
at_03ED50:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03ED56:
        rts
at_03ED58:                                      | hold_in_bounds
        move.l  #0x3ed5e,(%a4)
at_03ED5E:                                      | hold_in_bounds_handler
        .word   0x4eba, (0x3ecc4-0x3ed60)&0xffff   | jsr 0x3ecc4(pc): test_owner_action_past_bounds
at_03ED62:
        .word   0x6600, (0x3ec5a-0x3ed64)&0xffff | bne.w end_effect
        btst    #7,206(%a3)
        bne.s   at_03ED72
        move.l  130(%a4),(%a4)
at_03ED72:
        rts
at_03ED74:                                      | hold_two_actions
        move.l  #0x3ed7a,(%a4)
at_03ED7A:                                      | hold_two_actions_handler
        .word   0x4eba, (0x3ece6-0x3ed7c)&0xffff   | jsr 0x3ece6(pc): check_owner_action_changed
at_03ED7E:
        .word   0x6600, (0x3ec5a-0x3ed80)&0xffff | bne.w end_effect
        bra.s   at_03ED3E
|@ chosen 03ED0A 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 03ED3E 8 : the owner's bit 7 by BTST with a short BNE over the copy (TST.B with a word BMI is as long)
|@ chosen 03ED66 8 : the same
|@ decode 03ED3A "BNE.W $03EC5A"
|@ decode 03ED62 "BNE.W $03EC5A"
|@ decode 03ED7E "BNE.W $03EC5A"
|@ decode 03ED36 "JSR -$88(PC)"
|@ decode 03ED5E "JSR -$9C(PC)"
|@ decode 03ED7A "JSR -$96(PC)"
|@ inside 03ED48 03ED46
|@ decode 03ED48 "ORI.L #$4EB90004,D2"
|@ decode 03ED4E "BGE.S $03ECD2"
|@ path 03ED48 t to 03ECD2 = 26 2
|@ path 03ED48 n to exit = 44 3
|@ path 03ED0A t to exit = 74 5
|@ path 03ED0A n to exit = 100 6
|@ path 03ED30 to exit = 38 2

        .section .at_03EE3A,"ax"
at_03EE3A:                                      | follow_owner_in_bounds_handler
        btst    #3,106(%a4)                     | the frame lets go of the owner
        .word   0x6600, (0x3ec60-0x3ee42)&0xffff | bne.w play_until_animation_end
        jsr     0x46c82.l                       | copy_parent_position
at_03EE4A:
        .word   0x4eba, (0x3ecc4-0x3ee4c)&0xffff   | jsr 0x3ecc4(pc): test_owner_action_past_bounds
at_03EE4E:
        .word   0x6600, (0x3ec5a-0x3ee50)&0xffff | bne.w end_effect
        btst    #7,206(%a3)
        beq.w   at_03EE64
        move.l  (%a4),130(%a4)
        .word   0x6000, (0x3ed58-0x3ee62)&0xffff | bra.w hold_in_bounds
at_03EE64:
        jsr     0xe9f8.l                        | update_object
at_03EE6A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EE70:
        rts
|@ decode 03EE40 "BNE.W $03EC60"
|@ decode 03EE4E "BNE.W $03EC5A"
|@ decode 03EE60 "BRA.W $03ED58"
|@ path 03EE3A t to 03EC60 = 26 2

        .section .at_03F02A,"ax"
at_03F02A:                                      | save_handler_and_hold
        move.l  (%a4),130(%a4)
        .word   0x6000, (0x3ed30-0x3f030)&0xffff | bra.w hold_for_owner
at_03F032:                                      | save_handler_and_hold_two_actions
        move.l  (%a4),130(%a4)
        .word   0x6000, (0x3ed74-0x3f038)&0xffff | bra.w hold_two_actions
|@ decode 03F02E "BRA.W $03ED30"
|@ decode 03F036 "BRA.W $03ED74"

        .section .at_03F106,"ax"
at_03F106:                                      | follow_owner_once_tail
        .word   0x6600, (0x3f02a-0x3f108)&0xffff | bne.w save_handler_and_hold
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec5a-0x3f112)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_03F11A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03F120:
        rts
|@ decode 03F106 "BNE.W $03F02A"
|@ decode 03F110 "BNE.W $03EC5A"

        .section .at_041284,"ax"
at_041284:                                      | follow_owner_two_actions_step
        jsr     0x46c82.l                       | copy_parent_position
at_04128A:
        .word   0x4eba, (0x3ece6-0x4128c)&0xffff   | jsr 0x3ece6(pc): check_owner_action_changed
at_04128E:
        .word   0x6600, (0x3ec5a-0x41290)&0xffff | bne.w end_effect
        btst    #7,206(%a3)
        .word   0x6600, (0x3f032-0x4129a)&0xffff | bne.w save_handler_and_hold_two_actions
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec5a-0x412a4)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_0412AC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0412B2:
        rts
|@ decode 04128E "BNE.W $03EC5A"
|@ decode 041298 "BNE.W $03F032"
|@ decode 0412A2 "BNE.W $03EC5A"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03ED16 1 ignored : the unused high byte of the bit number word
|@ chosen 03EE3C 1 ignored : the unused high byte of the bit number word
|@ chosen 03EE54 1 ignored : the unused high byte of the bit number word
|@ chosen 03F10C 1 ignored : the unused high byte of the bit number word
|@ chosen 041294 1 ignored : the unused high byte of the bit number word
|@ chosen 04129E 1 ignored : the unused high byte of the bit number word

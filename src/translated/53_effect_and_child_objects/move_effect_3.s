| move_effect_3: stands on its owner and plays action $12B or $12C (by bit 7 of the owner's byte
| +200) while the owner's action stays in a window of four actions; held while the owner's
| hold bit is set, removed when the owner leaves the window or its own animation ends.
| The first handler's tag stores and test_owner_action_window are the ROM's own words and are
| left unplaced.
| Task block: handler +0, the motion longs, byte +112, anim_flags +126, object_flags +127,
| resume_handler +130; the owner's byte +200 and hold_flags +206.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE,
| test_owner_action_window $040886, end_effect $03EC5A.

        .section .at_0407D6,"ax"
at_0407D6:                                      | the record, after the tag
        .word   0x41fa, (0x43222-0x407d8)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0407E2:
        clr.l   76(%a4)
        clr.l   80(%a4)
at_0407EA:
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
at_040802:
        clr.l   68(%a4)
at_040806:
        clr.l   72(%a4)
at_04080A:
        jsr     0x46c82.l                       | copy_parent_position
at_040810:
        clr.b   112(%a4)
        move.w  #0x12b,%d0
        btst    #7,200(%a3)                     | the owner's attack variant
        bne.w   at_040826
        move.w  #0x12c,%d0
at_040826:
        bset    #6,127(%a4)
at_04082C:
        jsr     0xe9dc.l                        | set_object_action
at_040832:
        move.l  #0x4084e,(%a4)                  | move_effect_3_handler
        .word   0x6100, (0x40886-0x4083a)&0xffff | bsr.w test_owner_action_window
at_04083C:
        .word   0x6600, (0x3ec5a-0x4083e)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_040846:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04084C:
        rts
at_04084E:                                      | move_effect_3_handler
        jsr     0x46c82.l                       | copy_parent_position
at_040854:
        .word   0x6100, (0x40886-0x40856)&0xffff | bsr.w test_owner_action_window
at_040858:
        .word   0x6600, (0x3ec5a-0x4085a)&0xffff | bne.w end_effect: outside the window
        tst.b   206(%a3)                        | the owner held?
        bpl.s   at_04086E
        move.l  (%a4),130(%a4)                  | the running handler kept
        move.l  #0x408d0,(%a4)                  | move_effect_3_hold_handler
        .word   0x6062                          | bra.s move_effect_3_hold_handler
at_04086E:
        btst    #7,126(%a4)                     | the animation has ended?
        .word   0x6600, (0x3ec5a-0x40876)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_04087E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040884:
        rts
|@ decode 040858 "BNE.W $03EC5A"
|@ words 040862 2954 0082 28BC 0004 08D0 6062
|@ decode 04086C "BRA.S $0408D0"
|@ chosen 04085C 6 : the owner's hold bit tested by TST.B and BPL.S, the only test of bit 7 that fits the room before $04086E with the handler save, the store and the short branch to the hold handler
|@ path 040858 n t n to exit = 82 6
|@ path 040858 n n to exit = 104 7
|@ path 040858 t to 001326 = 22 2
|@ decode 040874 "BNE.W $03EC5A"
|@ path 04086E n to exit = 48 3
|@ path 04086E t to 001326 = 38 3
|@ inside 040870 04086E
|@ decode 040870 "ORI.B #$7E,D7"

| The hold handler: the window test, the normal handler back once the owner's hold bit is
| clear, and the frame without an animation step.
        .section .at_0408D0,"ax"
at_0408D0:                                      | move_effect_3_hold_handler
        .word   0x6100, (0x40886-0x408d2)&0xffff | bsr.w test_owner_action_window
at_0408D4:
        .word   0x6600, (0x3ec5a-0x408d6)&0xffff | bne.w end_effect
        btst    #7,206(%a3)                     | the owner still held?
        bne.w   at_0408E6
        move.l  130(%a4),(%a4)                  | the normal handler back
at_0408E6:
        jsr     0x46c82.l                       | copy_parent_position
at_0408EC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0408F2:
        rts
|@ decode 0408D0 "BSR.W $040886"
|@ decode 0408D4 "BNE.W $03EC5A"
|@ path 0408D4 n n to exit = 84 5
|@ path 0408D4 n t to exit = 58 4
|@ path 0408D4 t to 001326 = 22 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 04081A 1 ignored : the unused high byte of the bit number word
|@ chosen 040828 1 ignored : the unused high byte of the bit number word
|@ chosen 0408DA 1 ignored : the unused high byte of the bit number word

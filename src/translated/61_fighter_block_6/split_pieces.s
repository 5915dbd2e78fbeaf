| The three pieces of the split: copies of the fighter placed at their offsets from it (negated
| when its facing byte is non-zero), facing $80 on a random bit, playing action $F6 to its end,
| then the action of their index in the table at $04D794, a fall under their own gravity with a
| random drift, the landing action from the table at $04D79A, a lie of 12 and 6 frames (+117 :=
| $84 between) and action $30 into run_animation_then_remove. Drawn each frame, never listed
| for hits. Entries inside the instructions read their words as other instructions.
| Task block: handler +0, parent +10, pos_x +32, height +40, the motion longs, facing +88,
| +112, +117, +126, +127, index +128, +164, +167, gravity to use +208.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, random_byte $072E80,
| set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE,
| gravity_step $00EFCE, set_action_from_index_table $04D7A0, random_drift_step $04D5AE,
| run_animation_then_remove $03EC60.

        .include "block_6_steps.inc"

        .section .at_04D602,"ax"
at_04D602:                                      | piece 0
        move.w  #0,128(%a4)
        move.w  #0x0008,%d0                     | X offset
        move.w  #0x0010,%d1                     | height offset
        move.l  #0x00001200,%d2                 | gravity
        bra.w   at_04D644
at_04D61A:                                      | piece 1
        move.w  #1,128(%a4)
        move.w  #0x0010,%d0
        move.w  #0x0020,%d1
        move.l  #0x00001c00,%d2
|@ decode 04D62C "MOVE.B D0,D6"
        bra.s   at_04D644
at_04D630:                                      | piece 2
        move.w  #2,128(%a4)
        move.w  #0xfff8,%d0
        move.w  #0xfff0,%d1
        move.l  #0x00002000,%d2
at_04D644:                                      | the shared set-up
        lea     0x43222.l,%a0                   | the object record
        jsr     0x121c0.l                       | init_object_from_record
at_04D650:
        clear_ten_motion_longs
        jsr     0x46c82.l                       | copy_parent_position
at_04D67E:
        tst.b   88(%a4)
        beq.w   at_04D688
        neg.w   %d0                             | the other side
at_04D688:
        add.w   %d0,32(%a4)
        add.w   %d1,40(%a4)
        move.l  %d2,208(%a4)
        jsr     0x72e80.l                       | random_byte
|@ decode 04D698 "MOVE.L D0,(A7)"
at_04D69A:
        andi.w  #1,%d0
        beq.s   at_04D6A6
        move.b  #0x80,88(%a4)
at_04D6A6:
        action_change 0x00f6
at_04D6B6:
        move.l  #0x0004d6bc,(%a4)
at_04D6BC:                                      | holding the split action
        btst    #7,126(%a4)
        bne.s   at_04D6D2
        jsr     0xe9f8.l                        | update_object
at_04D6CA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04D6D0:
        rts
at_04D6D2:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the fighter
|@ decode 04D6D8 "ORI.B #$00,(A0)"
        move.b  112(%a3),112(%a4)               | its whole side byte
        lea     (0x4d794-0x4d6e4,%pc),%a0       | the hold's end actions
        .word   0x6100, (0x4d7a0-0x4d6e8)&0xffff | bsr.w set_action_from_index_table
at_04D6EA:
        move.l  208(%a4),72(%a4)
        clr.w   164(%a4)
        move.l  #0x0004d6fa,(%a4)
at_04D6FA:                                      | falling, each frame
        jsr     0xefce.l                        | gravity_step
at_04D700:
        tst.l   %d0
        ble.s   at_04D716
        .word   0x6100, (0x4d5ae-0x4d706)&0xffff | bsr.w random_drift_step
at_04D708:
        jsr     0xe9f8.l                        | update_object
at_04D70E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04D714:
        rts
at_04D716:                                      | landed
        lea     (0x4d79a-0x4d718,%pc),%a0       | the landing actions
        .word   0x6100, (0x4d7a0-0x4d71c)&0xffff | bsr.w set_action_from_index_table
at_04D71E:
        clear_ten_motion_longs
        move.w  #0x000c,164(%a4)
        move.b  #0x06,167(%a4)
        move.l  #0x0004d758,(%a4)
at_04D758:                                      | the first countdown
        subq.w  #1,164(%a4)
        bgt.s   at_04D770
        move.b  #0x84,117(%a4)
        move.l  #0x0004d76a,(%a4)
at_04D76A:                                      | the second countdown
        subq.b  #1,167(%a4)
        ble.s   at_04D77E
at_04D770:
        jsr     0xe9f8.l                        | update_object
at_04D776:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04D77C:
        rts
at_04D77E:
        action_change 0x0030
at_04D78E:
        jmp     0x3ec60.l                       | run_animation_then_remove
|@ cycles 04D602 16
|@ path 04D608 to 04D644 = 38 4
|@ chosen 04D616 4 : BRA.W over the next set-up; a BRA.S with two unknown bytes behind it fits the room as well
|@ cycles 04D61A 16
|@ path 04D620 to 04D644 = 38 4
|@ path 04D62C to exit = 46 4
|@ cycles 04D630 16
|@ path 04D636 to 04D644 = 28 3
|@ path 04D644 to exit = 32 2
|@ path 04D650 to 04D678 = 240 10
|@ path 04D678 to exit = 20 1
|@ cycles 04D67E 12
|@ cycles 04D682 10 t
|@ cycles 04D682 12 n
|@ cycles 04D686 4
|@ cycles 04D688 16
|@ cycles 04D68C 16
|@ cycles 04D690 16
|@ path 04D694 to exit = 20 1
|@ cycles 04D698 12
|@ cycles 04D69A 8
|@ cycles 04D69E 10 t
|@ cycles 04D69E 8 n
|@ cycles 04D6A0 16
|@ path 04D6A6 to 04D6B0 = 28 2
|@ path 04D6B0 to exit = 20 1
|@ cycles 04D6B6 20
|@ cycles 04D6BC 16
|@ cycles 04D6C2 8 n
|@ cycles 04D6C2 10 t
|@ path 04D6C4 to exit = 20 1
|@ path 04D6CA to exit = 20 1
|@ path 04D6D0 to exit = 16 1
|@ cycles 04D6D2 12
|@ path 04D6D6 to 04D6E2 = 36 2
|@ decode 04D6E6 "BSR.W $04D7A0"
|@ path 04D6E2 to exit = 26 2
|@ path 04D6D8 to exit = 62 4
|@ cycles 04D6EA 28
|@ cycles 04D6F0 16
|@ cycles 04D6F4 20
|@ path 04D6FA to exit = 20 1
|@ cycles 04D700 4
|@ cycles 04D702 8 n
|@ cycles 04D702 10 t
|@ path 04D704 to exit = 18 1
|@ path 04D708 to exit = 20 1
|@ path 04D70E to exit = 20 1
|@ cycles 04D716 8
|@ decode 04D71A "BSR.W $04D7A0"
|@ decode 04D704 "BSR.W $04D5AE"
|@ path 04D71A to exit = 18 1
|@ path 04D71E to 04D746 = 240 10
|@ cycles 04D746 16
|@ cycles 04D74C 16
|@ cycles 04D752 20
|@ cycles 04D758 16
|@ cycles 04D75C 10 t
|@ cycles 04D75C 8 n
|@ cycles 04D75E 16
|@ cycles 04D764 20
|@ cycles 04D76A 16
|@ cycles 04D76E 10 t
|@ cycles 04D76E 8 n
|@ path 04D770 to exit = 20 1
|@ path 04D776 to exit = 20 1
|@ path 04D77C to exit = 16 1
|@ path 04D77E to 04D788 = 28 2
|@ path 04D788 to exit = 20 1
|@ cycles 04D78E 12

|@ chosen 04D6BE 1 ignored : the unused high byte of the bit number word
|@ chosen 04D74E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D760 1 ignored : the unused high byte of the byte immediate word

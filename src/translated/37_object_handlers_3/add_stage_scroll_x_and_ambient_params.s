| Helpers shared by the stage decoration objects: the layer scroll shift of an object's X, the
| word countdown that switches a task to its pending handler, the random countdown and height,
| and the four-word parameter block of a freshly initialised ambient object.

        .section .at_0188A8,"ax"
at_0188A8:                                      | add_stage_scroll_x
        lea     -0x7600(%a5),%a0                | the scroll block at $100A00
        move.l  76(%a0,%d0.w),%d1               | layer_scroll_x long chosen by D0
        add.l   %d1,32(%a4)                     | pos_x
        rts

at_0188B6:                                      | countdown_wait_handler
        subq.w  #1,22(%a4)                      | countdown, unsigned
        bcc.w   at_0188C2                       | no borrow: keep waiting
        move.l  12(%a4),(%a4)                   | pending handler, switch bits included
at_0188C2:
        rts
|@ chosen 0188B6 14 : word decrement, BCC.W over the whole-long copy of the pending handler; the two bytes before $0188C6 are left unplaced

        .section .at_0188C6,"ax"
at_0188C6:                                      | set_random_countdown
        jsr     0x72e80.l                       | random_byte
at_0188CC:
        move.w  %d0,22(%a4)                     | countdown
        rts
|@ words 0188C6 4eb9 0007 2e80

at_0188D2:                                      | add_random_height
        jsr     0x72e80.l                       | random_byte
at_0188D8:
        and.w   %d1,%d0                         | the caller's mask
        add.w   %d0,40(%a4)                     | integer word of the height
        rts
|@ words 0188D2 4eb9 0007 2e80

at_0188E0:                                      | apply_ambient_params
        move.w  (%a0)+,128(%a4)                 | ambient_kind: the speed row
        move.w  (%a0)+,130(%a4)                 | ambient_variant
        move.w  (%a0)+,%d0                      | action
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0188F6:
        jsr     0x72e80.l                       | random_byte
at_0188FC:
        and.w   (%a0),%d0                       | height mask, A0 left on it
        add.w   %d0,40(%a4)
        .word   0x6100, 0x18dc4-0x18904         | bsr.w set_random_ambient_speed
at_018906:
        rts
|@ words 0188F0 4eb9 0000 e9dc
|@ words 0188F6 4eb9 0007 2e80
|@ decode 018902 "BSR.W $018DC4"
|@ chosen 0188EA 4 : BSET of bit 6 (over ORI.B #$40)

        .section .at_018DC4,"ax"
at_018DC4:                                      | set_random_ambient_speed
        jsr     0x72e80.l                       | random_byte
at_018DCA:
        andi.w  #0xc,%d0                        | column 0-3, as a byte offset
        move.w  128(%a4),%d1                    | ambient_kind, 1-based
        subq.w  #1,%d1
        lsl.w   #4,%d1                          | 16 bytes a row
        add.w   %d1,%d0
        move.l  0x18de6-0x18dda(%pc,%d0.w),64(%a4) | speed table at $018DE6 into speed_x
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_018DE4:
        rts
|@ words 018DC4 4eb9 0007 2e80
|@ words 018DDE 4eb9 0000 efa2
|@ chosen 018DCA 4 : ANDI.W over AND.W # for the column (the other forms of the 20 bytes to $018DDE are fixed by their length)
|@ chosen 018DD4 2 : LSL.W over ASL.W for the row

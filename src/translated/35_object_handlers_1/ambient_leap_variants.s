| Ambient object, leaping variants c and d: launched upward with a horizontal speed and a
| gravity, braked sideways every pass by leap_drag_x (+194) and handed to the leap handler at
| $0141C8, which is not placed here. Bit 13 of display_attr is set at random at the set-up.

        .section .at_014156,"ax"
at_014156:                                      | ambient_leap_c_create
        lea     0x14328-0x14158(%pc),%a0        | ambient_leap_c_record
        .word   0x4eba, 0xe064                  | jsr init_object_from_record(pc)
|@ decode 01415A "JSR -$1F9C(PC)"
at_01415E:
        move.w  #0x60,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01416E:
        jsr     0x19ca0.l                       | random_mirror_object
at_014174:
        moveq   #12,%d0                         | the fourth layer scroll long ($100A58)
        jsr     0x188a8.l                       | add_stage_scroll_x
at_01417C:
        move.l  #0x1c000,68(%a4)                | vspeed 1.75
        move.l  #0x400,72(%a4)                  | gravity
        move.l  #0x14000,64(%a4)                | speed_x 1.25
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01419A:
        move.l  #0x200,%d0                      | drag, against the facing
        jsr     0xefb6.l                        | negate_by_facing
at_0141A6:
        move.l  %d0,194(%a4)                    | leap_drag_x
        move.l  #0x141c8,(%a4)                  | ambient_leap_handler, from the next pass
        jsr     0x72e80.l                       | random_byte
at_0141B6:
        andi.w  #1,%d0
        bne.w   at_0141C0                       | odd: the other display list
        rts
at_0141C0:
        ori.w   #0x2000,90(%a4)                 | display_attr bit 13
        rts
|@ chosen 014162 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 0141B6 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0141BA 12 : the bit-13 set as BNE.W over an RTS to the OR and its own RTS, which fills the room to the next routine (BEQ.S over the OR would leave four bytes unrun)

| The leap handler's display calls: update_object, then add_object_to_display_list returning
| to the handler's RTS.
        .section .at_0141EE,"ax"
at_0141EE:                                      | ambient_leap_display
        jsr     0xe9f8.l                        | update_object
at_0141F4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0141FA:
        rts

at_0141FC:                                      | ambient_leap_d_create
        lea     0x14336-0x141fe(%pc),%a0        | ambient_leap_d_record
at_014200:                                      | ambient_leap_d_init
        .word   0x4eba, 0xdfbe                  | jsr init_object_from_record(pc)
|@ decode 014200 "JSR -$2042(PC)"
at_014204:
        move.w  #0x60,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 014204 303C 0060 08EC 0006 007F 4EB9 0000 E9DC
|@ inside 014206 014204
|@ decode 014206 "ORI.W #$08EC,-(A0)"
|@ decode 01420A "ORI.B #$7F,D6"
at_014214:
        jsr     0x19ca0.l                       | random_mirror_object
at_01421A:
        moveq   #12,%d0
        jsr     0x188a8.l                       | add_stage_scroll_x
at_014222:
        move.l  #0x18000,68(%a4)                | vspeed 1.5
        move.l  #0x300,72(%a4)                  | gravity
        move.l  #0x12000,64(%a4)                | speed_x 1.125
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_014240:
        clr.l   194(%a4)                        | no drag
        move.l  #0x141c8,(%a4)                  | ambient_leap_handler
        jsr     0x72e80.l                       | random_byte
at_014250:
        andi.w  #1,%d0
        bne.w   at_01425A
        rts
at_01425A:
        ori.w   #0x2000,90(%a4)
        rts
|@ chosen 014208 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 014250 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 014254 12 : the bit-13 set as BNE.W over an RTS to the OR and its own RTS, which fills the room to the next routine (BEQ.S over the OR would leave four bytes unrun)

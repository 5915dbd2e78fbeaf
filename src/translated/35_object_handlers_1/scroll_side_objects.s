| Scroll-side objects: placed every pass at X 80 while the integer word S of scroll_x is below
| 320 and at X 880 while it is above, the facing following the side; at S = 320 nothing moves.
| Variant a places itself with facing $80 on the low side; b and c use place_at_scroll_side
| (facing 0 on the low side). Variant c stays 3,000 passes, then sinks while drifting away from
| its side and is removed once its height word is -96 or less.

        .section .at_014A10,"ax"
at_014A10:                                      | side_object_a_create
        lea     0x14c98-0x14a12(%pc),%a0        | side_object_a_record
        .word   0x4eba, 0xd7aa                  | jsr init_object_from_record(pc)
|@ decode 014A14 "JSR -$2856(PC)"
at_014A18:
        move.w  #0x6d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014A28:
        move.l  #0x14a2e,(%a4)                  | side_object_a_handler, run at once
at_014A2E:                                      | side_object_a_handler
        cmpi.w  #0x140,-0x75e0(%a5)             | scroll_x integer word against 320
        blt.w   at_014A44
        cmpi.w  #0x140,-0x75e0(%a5)             | read again
        bgt.w   at_014A5E
        rts                                     | exactly 320: neither updated nor drawn
at_014A44:
        move.w  #0x50,32(%a4)
        move.b  #0x80,88(%a4)
        jsr     0xe9f8.l                        | update_object
at_014A56:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014A5C:
        rts
at_014A5E:
        move.w  #0x370,32(%a4)
        clr.b   88(%a4)
        jsr     0xe9f8.l                        | update_object
at_014A6E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014A74:
        rts
|@ chosen 014A34 16 : the three-way test's branches: BLT.W, then the compare again and BGT.W over the equal case's RTS (BLT.S with BLE.W to an RTS and BRA.W, or BLT.W with a short BLE and BRA, fill the room up to $014A44 as well)

        .section .at_014A7E,"ax"
at_014A7E:                                      | side_object_b_create
        lea     0x14ca6-0x14a80(%pc),%a0        | side_object_b_record
        .word   0x4eba, 0xd73c                  | jsr init_object_from_record(pc)
|@ decode 014A82 "JSR -$28C4(PC)"
at_014A86:
        move.w  #0x67,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014A96:
        move.l  #0x14a9c,(%a4)                  | side_object_b_handler, run at once
at_014A9C:                                      | side_object_b_handler
        .word   0x4eba, 0x018a                  | jsr place_at_scroll_side(pc)
|@ decode 014A9C "JSR $18A(PC)"
at_014AA0:
        jsr     0xe9f8.l                        | update_object
at_014AA6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014AAC:
        rts

at_014AAE:                                      | side_object_c_create
        lea     0x14cb4-0x14ab0(%pc),%a0        | side_object_c_record
        .word   0x4eba, 0xd70c                  | jsr init_object_from_record(pc)
|@ decode 014AB2 "JSR -$28F4(PC)"
at_014AB6:
        move.w  #0x68,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014AC6:
        clr.w   132(%a4)                        | toggle word
        clr.l   128(%a4)                        | drift accumulator
        move.l  #0x6000,64(%a4)                 | speed_x 0.375
        move.w  #3000,22(%a4)                   | countdown
        move.l  #0x14ae2,(%a4)                  | side_object_c_wait_handler, run at once
at_014AE2:                                      | side_object_c_wait_handler
        subq.w  #1,22(%a4)
        bcs.w   at_014AFC
        .word   0x4eba, 0x013c                  | jsr place_at_scroll_side(pc)
|@ decode 014AEA "JSR $13C(PC)"
at_014AEE:
        jsr     0xe9f8.l                        | update_object
at_014AF4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014AFA:
        rts
at_014AFC:
        move.l  #0xffff6000,60(%a4)             | vel_height -0.625
        move.l  #0x14b0a,(%a4)                  | side_object_c_sink_handler, run at once
at_014B0A:                                      | side_object_c_sink_handler
        tst.l   40(%a4)                         | height above the ground?
        bgt.w   at_014B2A
        move.l  #0x1800,64(%a4)                 | the slow drift below the ground
        move.l  #0x14b20,(%a4)                  | side_object_c_under_handler, run at once
at_014B20:                                      | side_object_c_under_handler
        cmpi.w  #0xffa0,40(%a4)                 | height word against -96
        .word   0x6f00, 0x00f8                  | ble.w to the removal at $014C20
|@ decode 014B26 "BLE.W $014C20"
at_014B2A:
        .word   0x4eba, 0x00fc                  | jsr place_at_scroll_side(pc)
|@ decode 014B2A "JSR $FC(PC)"
at_014B2E:                                      | the drift step
        move.l  64(%a4),%d0
        add.l   %d0,128(%a4)
        move.w  128(%a4),%d0
        jsr     0xefb6.l                        | negate_by_facing
at_014B40:
        eori.w  #1,132(%a4)
        add.w   132(%a4),%d0
        add.w   %d0,32(%a4)
        jsr     0xe9f8.l                        | update_object
at_014B54:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014B5A:
        rts
|@ chosen 014A8A 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 014AE6 8 : the wait's borrow test and call: BCS.W with JSR (d16,PC) (BCS.S with JSR abs.L is as long up to $014AEE)
|@ chosen 014B28 2 : the displacement to the removal placed at $014C20

        .section .at_014C20,"ax"
at_014C20:                                      | the removal before place_at_scroll_side
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_014C28:                                      | place_at_scroll_side
        cmpi.w  #0x140,-0x75e0(%a5)             | scroll_x integer word against 320
        blt.s   at_014C40
        beq.s   at_014C3E                       | exactly 320: nothing
        move.w  #0x370,32(%a4)
        move.b  #0x80,88(%a4)
at_014C3E:
        rts
at_014C40:
        move.w  #0x50,32(%a4)
        clr.b   88(%a4)
        rts
|@ chosen 014C20 8 : the removal in the eight bytes between the sinking objects' display tail at $014C1E and place_at_scroll_side, where the under test's word branch reaches it forward
|@ chosen 014C2E 4 : short branches, the equal case sharing the greater case's RTS
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 014A1E 1 ignored : the unused high byte of the bit number word
|@ chosen 014A4C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 014ABC 1 ignored : the unused high byte of the bit number word
|@ chosen 014C3A 1 ignored : the unused high byte of the byte immediate word

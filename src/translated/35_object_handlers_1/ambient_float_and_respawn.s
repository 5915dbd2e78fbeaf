| Ambient object: a scenery object that takes one of four variants at random (through
| ambient_variant_table at $01406C, ROM data), lives until it has left the view, waits 601
| passes unseen and then picks again. Here: the pick, the two floating variants (sideways at a
| constant speed, height on a sine wave of 16.0 around a random base of 0-31) and the respawn
| wait that all four variants end in. The set-up tail at $014106 and the countdown handler at
| $014116 lie between them and are not placed here.

        .section .at_014058,"ax"
at_014058:                                      | ambient_variant_pick
        jsr     0x72e80.l                       | random_byte
at_01405E:
        andi.w  #3,%d0                          | one of four variants
        add.w   %d0,%d0
        add.w   %d0,%d0                         | x 4: a long per variant
        movea.l 0x1406c-0x14068(%pc,%d0.w),%a0  | ambient_variant_table
        jmp     (%a0)                           | the set-up runs in this pass
|@ words 014066 207B 0004 4ED0
|@ decode 014066 "MOVEA.L $4(PC,D0.W),A0"
|@ chosen 01405E 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)

        .section .at_01407C,"ax"
at_01407C:                                      | ambient_float_a_create
        lea     0x1430c-0x1407e(%pc),%a0        | ambient_float_a_record
        .word   0x4eba, 0xe13e                  | jsr init_object_from_record(pc)
|@ decode 014080 "JSR -$1EC2(PC)"
at_014084:
        move.w  #0x60,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014094:
        move.l  #0x12000,64(%a4)                | speed_x := 1.125
        jsr     0x19ca0.l                       | random_mirror_object
at_0140A2:
        moveq   #12,%d0                         | the fourth layer scroll long ($100A58)
        jsr     0x188a8.l                       | add_stage_scroll_x
at_0140AA:
        move.l  #0x140e8,(%a4)                  | ambient_float_start, from the next pass
        rts
|@ chosen 014088 4 : BSET #6 rather than ORI.B #$40 (same length and time)

at_0140B2:                                      | ambient_float_b_create
        lea     0x1431a-0x140b4(%pc),%a0        | ambient_float_b_record
        .word   0x4eba, 0xe108                  | jsr init_object_from_record(pc)
|@ decode 0140B6 "JSR -$1EF8(PC)"
at_0140BA:
        move.w  #0x61,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0140CA:
        move.l  #0x14000,64(%a4)                | speed_x := 1.25
        jsr     0x19ca0.l                       | random_mirror_object
at_0140D8:
        moveq   #12,%d0
        jsr     0x188a8.l                       | add_stage_scroll_x
at_0140E0:
        move.l  #0x140e8,(%a4)
        rts
|@ chosen 0140BE 4 : BSET #6 rather than ORI.B #$40 (same length and time)

at_0140E8:                                      | ambient_float_start
        jsr     0x72e80.l                       | random_byte
at_0140EE:
        andi.w  #0x1f,%d0                       | base height 0-31
        move.w  %d0,132(%a4)                    | float_base_height, integer word
        clr.w   134(%a4)                        | and no fraction
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_014100:
        jsr     0x72e80.l                       | random_byte: the start angle, taken at $014106
|@ words 014100 4EB9 0007 2E80
|@ inside 014102 014100
|@ decode 014102 "ORI.B #$80,D7"
|@ chosen 0140EE 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)

| The countdown handler's branch to the sine step, its store of the watch handler and the watch
| handler's view test: the entry at $01411C decodes from the branch's displacement word.
        .section .at_01411A,"ax"
at_01411A:
        bcc.w   at_01412C                       | ambient_float_handler: delay not yet over
        move.l  #0x14124,(%a4)                  | ambient_float_watch
at_014124:                                      | ambient_float_watch
        jsr     0x1799e-0x14126(%pc)            | apply_layer_scroll_x
at_014128:
        bne.w   at_014262                       | outside the view: respawn start
at_01412C:                                      | sine step
        move.l  #0x100000,%d0                   | amplitude 16.0
        move.b  22(%a4),%d1                     | float_angle
        addq.b  #1,22(%a4)                      | advances after it is read
        jsr     0x72b90.l                       | multiply_by_sine
at_014140:
        add.l   132(%a4),%d0                    | + float_base_height
        move.l  %d0,40(%a4)                     | height
        jsr     0xe9f8.l                        | update_object
at_01414E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014154:
        rts
|@ words 01411A 6400 0010 28BC 0001 4124
|@ inside 01411C 01411A
|@ decode 01411C "ORI.B #$BC,(A0)"
|@ decode 014120 "ORI.B #$24,D1"
|@ words 014124 4EBA 3878
|@ chosen 014124 2 : the view test's call opcode: JSR (d16,PC) rather than BSR.W (same length and time)

| Respawn start, reached by forward branches from the view test above and from the leaping
| variants' handler, and the wait itself.
        .section .at_014262,"ax"
at_014262:                                      | ambient_respawn_start
        move.w  #600,22(%a4)                    | countdown
        move.l  #0x1426e,(%a4)                  | ambient_respawn_wait, first step in this pass
at_01426E:                                      | ambient_respawn_wait
        subq.w  #1,22(%a4)
        bcs.s   at_014276                       | borrow: 601 passes are over
        rts
at_014276:
        move.l  #0x14058,(%a4)                  | ambient_variant_pick, from the next pass
        rts
|@ chosen 01426E 16 : the wait's decrement and borrow test: SUBQ.W with a short BCS over an RTS, a word left unrun after the last RTS (a word BCS, or SUBI.W with a short one, fills the room to $014280)

| Swaying object family: turn about, pause a random time, sway while rising for three
| waves (amplitude +8.0 a wave), drift for 60 passes, sway while sinking for three waves
| (amplitude -8.0 a wave), and start over. Never ends.

        .section .at_013EA0,"ax"
at_013EA0:                                      | swaying_object_create_a
        lea     0x142d4-0x13ea2(%pc),%a0        | swaying_object_record_a
        jsr     0x121c0-0x13ea6(%pc)            | init_object_from_record
at_013EA8:
        move.l  #0x100000,130(%a4)              | sway_amplitude 16.0
        move.l  #0x2000,134(%a4)                | sway_rise_speed
        move.l  #0x13f00,(%a4)                  | handler := swaying_object_cycle
        rts

        .section .at_013F00,"ax"
at_013F00:                                      | swaying_object_cycle (the turn)
        eori.b  #0x80,88(%a4)                   | facing
        clr.l   52(%a4)                         | vel_x
        clr.l   60(%a4)                         | vel_height
        jsr     0x72e76.l                       | random_nibble
at_013F14:
        andi.w  #0xf,%d0
        addq.w  #3,%d0
        lsl.w   #6,%d0                          | 192 to 1152
        move.w  %d0,22(%a4)                     | countdown
        move.w  #0x5a,%d0                       | pause action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013F30:
        move.l  #0x13f36,(%a4)                  | handler := swaying_object_pause
at_013F36:                                      | swaying_object_pause
        subq.w  #1,22(%a4)
        bcs.w   at_013F4C
        jsr     0xe9f8.l                        | update_object
at_013F44:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013F4A:
        rts
at_013F4C:
        move.w  #0x59,%d0                       | sway action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013F5C:                                      | start of the rising phase
        move.l  32(%a4),138(%a4)                | sway_centre_x := pos_x
        clr.b   128(%a4)                        | sway_angle
        move.w  #2,22(%a4)                      | waves left after this one
        move.l  134(%a4),60(%a4)                | vel_height := sway_rise_speed
        move.l  #0x13f78,(%a4)                  | handler := swaying_object_rise
at_013F78:                                      | swaying_object_rise
        addq.b  #1,128(%a4)
        bcc.w   at_013F90
        addi.l  #0x80000,130(%a4)               | amplitude += 8.0 at each wave end
        subq.w  #1,22(%a4)
        bcs.w   at_013FBA                       | third wave done
at_013F90:
        move.l  130(%a4),%d0
        jsr     0xefb6.l                        | negate_by_facing
at_013F9A:
        move.b  128(%a4),%d1
        jsr     0x72b90.l                       | multiply_by_sine
at_013FA4:
        add.l   138(%a4),%d0
        move.l  %d0,32(%a4)                     | pos_x := centre + sway
        jsr     0xe9f8.l                        | update_object
at_013FB2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013FB8:
        rts
at_013FBA:
        move.l  130(%a4),%d0
        jsr     0xefb6.l                        | negate_by_facing
at_013FC4:                                      | end of the rising phase
        moveq   #1,%d1
        jsr     0x72b90.l                       | multiply_by_sine
at_013FCC:
        move.l  %d0,52(%a4)                     | drift velocity
        clr.l   60(%a4)
        move.w  #60,22(%a4)
        move.l  #0x13fe0,(%a4)                  | handler := swaying_object_drift
at_013FE0:                                      | swaying_object_drift
        subq.w  #1,22(%a4)
        bcs.w   at_013FF6
        jsr     0xe9f8.l                        | update_object
at_013FEE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013FF4:
        rts
at_013FF6:                                      | start of the sinking phase
        move.l  32(%a4),138(%a4)                | sway_centre_x := pos_x
        clr.b   128(%a4)
at_014000:
        move.w  #2,22(%a4)
        move.l  134(%a4),60(%a4)
        neg.l   60(%a4)                         | vel_height := -sway_rise_speed
        move.l  #0x14016,(%a4)                  | handler := swaying_object_sink
at_014016:                                      | swaying_object_sink
        addq.b  #1,128(%a4)
        bcc.w   at_01402E
        subi.l  #0x80000,130(%a4)               | amplitude -= 8.0 at each wave end
        subq.w  #1,22(%a4)
        bcs.w   at_013F00                       | third wave done: turn again
at_01402E:
        move.l  130(%a4),%d0
at_014032:
        jsr     0xefb6.l                        | negate_by_facing
at_014038:
        move.b  128(%a4),%d1
        jsr     0x72b90.l                       | multiply_by_sine
at_014042:
        add.l   138(%a4),%d0
        move.l  %d0,32(%a4)
        jsr     0xe9f8.l                        | update_object
at_014050:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014056:
        rts
|@ inside 014012 014010
|@ decode 014012 "ORI.B #$16,D1"
|@ inside 014022 01401E
|@ decode 014022 "ORI.B #$82,D0"
|@ words 01401E 04AC 0008 0000 0082
|@ decode 01402A "BCS.W $013F00"
|@ chosen 013F14 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 013F1A 2 : LSL.W rather than ASL.W
|@ chosen 013F24 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 013F62 2 : CLR.B rather than SF.B for the angle
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013F02 1 ignored : the unused high byte of the byte immediate word
|@ chosen 013F52 1 ignored : the unused high byte of the bit number word

| Swaying floater constructors b and c: the init record, the swing amplitude and the vertical
| drift speed of each size; the cycle they install starts with a turn at $013F00.

        .section .at_013EC0,"ax"
at_013EC0:                                      | sway_floater_constructor_a
        lea     0x142e2-0x13ec2(%pc),%a0        | sway_floater_record_a
        jsr     0x121c0-0x13ec6(%pc)            | init_object_from_record
at_013EC8:
        move.l  #0xe0000,130(%a4)               | amplitude 14.0
        move.l  #0x1400,134(%a4)                | drift speed 0.078125
        move.l  #0x13f00,(%a4)                  | handler := the turn and hover set-up
        rts
at_013EE0:                                      | sway_floater_constructor_b
        lea     0x142f0-0x13ee2(%pc),%a0        | sway_floater_record_b
        jsr     0x121c0-0x13ee6(%pc)            | init_object_from_record
at_013EE8:
        move.l  #0x120000,130(%a4)              | amplitude 18.0
        move.l  #0x2400,134(%a4)                | drift speed 0.140625
        move.l  #0x13f00,(%a4)
        rts

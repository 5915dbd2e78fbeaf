| Four-way random object: the start of the bobbing state with its countdown, and the handler of
| the falling hop, which brakes, falls through the ground line and blinks on the way down.

        .section .at_014106,"ax"
at_014106:                                      | bob_state_start
        move.b  %d0,22(%a4)                     | bob angle := the random byte
        move.w  #60,192(%a4)                    | bob countdown
        move.l  #0x14116,(%a4)                  | handler := bob_countdown_handler
at_014116:                                      | bob_countdown_handler
        subq.w  #1,192(%a4)
|@ words 014110 28BC 0001 4116
|@ inside 014112 014110
|@ decode 014112 "ORI.B #$16,D1"

        .section .at_0141C8,"ax"
at_0141C8:                                      | hop_drift_handler
        tst.l   68(%a4)                         | vspeed
        bgt.w   at_0141D6                       | still rising
        eori.w  #0x2000,90(%a4)                 | display_attr bit 13
at_0141D6:
        move.l  194(%a4),%d0                    | hop brake
        sub.l   %d0,52(%a4)                     | vel_x
        jsr     0xefce.l                        | gravity_step; its D0 is not looked at
at_0141E4:
        cmpi.w  #-32,40(%a4)                    | height integer word
        .word   0x6d00, 0x0076                  | blt.w $014262: far below the ground line, the end wait
|@ decode 0141EA "BLT.W $014262"

| The undulating flier: constructors start action $70 and store one of two set-ups; a set-up
| gives vel_x -2.875 and gravity -$800 and enters a loop of three 32-pass phases: drift (the
| velocities kept), swoop (vel_x -1/16 a pass, rising by gravity_step from rest) and sink (vel_x
| +1/16 a pass, falling at a fixed -0.375). Every step first removes the object once its X word
| is 288 or less. The constructors at $014DF6 and $014E16 are placed for the entries inside them.

        .section .at_014DB6,"ax"
at_014DB6:                                      | undulating_flier_create
        lea     0x15b68-0x14db8(%pc),%a0
        .word   0x4eba, 0xd404                  | jsr init_object_from_record(pc)
|@ decode 014DBA "JSR -$2BFC(PC)"
at_014DBE:
        move.w  #0x70,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014DCE:
        move.l  #0x14e36,(%a4)                  | undulating_flier_setup_drift
        rts
|@ words 014DB6 41FA 0DB0 4EBA D404 303C 0070 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 4E36 4E75
|@ chosen 014DC2 4 : BSET #6 rather than ORI.B #$40 (same length and time)

        .section .at_014DF6,"ax"
at_014DF6:                                      | the constructor at $014DF6
        lea     0x15b84-0x14df8(%pc),%a0
at_014DFA:                                      | undulating_flier_init_call_014DFA
        .word   0x6100, 0xd3c4                  | bsr.w init_object_from_record
|@ decode 014DFA "BSR.W $0121C0"
at_014DFE:
        move.w  #0x70,%d0
at_014E02:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014E0E:
        move.l  #0x14e4e,(%a4)                  | undulating_flier_setup_swoop
        rts
at_014E16:                                      | the constructor at $014E16
        lea     0x15b92-0x14e18(%pc),%a0
        .word   0x6100, 0xd3a4                  | bsr.w init_object_from_record
|@ decode 014E1A "BSR.W $0121C0"
at_014E1E:
        move.w  #0x70,%d0
        bset    #6,127(%a4)
at_014E28:                                      | undulating_flier_action_call_014E28
        jsr     0xe9dc.l                        | set_object_action
at_014E2E:
        move.l  #0x14e36,(%a4)                  | undulating_flier_setup_drift
        rts
|@ words 014DF6 41FA 0D8C 6100 D3C4 303C 0070 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 4E4E 4E75
|@ words 014E16 41FA 0D7A 6100 D3A4 303C 0070 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 4E36 4E75
|@ inside 014E04 014E02
|@ decode 014E04 "ORI.B #$7F,D6"

at_014E36:                                      | undulating_flier_setup_drift
        move.l  #0xfffd2000,52(%a4)             | vel_x -2.875
        move.l  #0xfffff800,72(%a4)             | gravity
        move.l  #0x14e66,(%a4)
        rts
at_014E4E:                                      | undulating_flier_setup_swoop
        move.l  #0xfffd2000,52(%a4)
        move.l  #0xfffff800,72(%a4)
        move.l  #0x14e92,(%a4)
        rts
|@ words 014E36 297C FFFD 2000 0034 297C FFFF F800 0048 28BC 0001 4E66 4E75
|@ words 014E4E 297C FFFD 2000 0034 297C FFFF F800 0048 28BC 0001 4E92 4E75

at_014E66:                                      | undulating_flier_drift: phase set-up
        move.w  #32,22(%a4)
        move.l  #0x14e72,(%a4)
at_014E72:                                      | drift step
        cmpi.w  #288,32(%a4)
        ble.w   at_014F20
        subq.w  #1,22(%a4)
        bcs.w   at_014E92
        jsr     0xe9f8.l                        | update_object
at_014E8A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014E90:
        rts
at_014E92:                                      | undulating_flier_swoop: phase set-up
        move.l  #0xfffff000,128(%a4)            | accel_x -1/16
        clr.l   68(%a4)                         | vspeed
        clr.l   60(%a4)                         | vel_height
        move.w  #32,22(%a4)
        move.l  #0x14eae,(%a4)
at_014EAE:                                      | swoop step
        cmpi.w  #288,32(%a4)
        ble.w   at_014F20
at_014EB8:
        subq.w  #1,22(%a4)
at_014EBC:
        bcs.w   at_014EDC
        move.l  128(%a4),%d0
        add.l   %d0,52(%a4)                     | vel_x += accel_x
        jsr     0xefce.l                        | gravity_step
at_014ECE:
        jsr     0xe9f8.l                        | update_object
at_014ED4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014EDA:
        rts
at_014EDC:                                      | sink phase set-up
        move.l  #0x1000,128(%a4)                | accel_x +1/16
        move.l  #0xffffa000,60(%a4)             | vel_height -0.375
        move.w  #32,22(%a4)
        move.l  #0x14ef8,(%a4)
at_014EF8:                                      | sink step
        cmpi.w  #288,32(%a4)
        ble.w   at_014F20
        subq.w  #1,22(%a4)
        bcs.w   at_014E66                       | back to the drift phase
        move.l  128(%a4),%d0
        add.l   %d0,52(%a4)
        jsr     0xe9f8.l                        | update_object
at_014F18:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014F1E:
        rts
at_014F20:                                      | the removal
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 014E66 397C 0020 0016 28BC 0001 4E72
|@ words 014E72 0C6C 0120 0020 6F00 00A6 536C 0016 6500 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 014E92 297C FFFF F000 0080 42AC 0044 42AC 003C 397C 0020 0016 28BC 0001 4EAE
|@ words 014EAE 0C6C 0120 0020 6F00 006A 536C 0016 6500 001E 202C 0080 D1AC 0034 4EB9 0000 EFCE
|@ words 014ECE 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 014EDC 297C 0000 1000 0080 297C FFFF A000 003C 397C 0020 0016 28BC 0001 4EF8
|@ words 014EF8 0C6C 0120 0020 6F00 0020 536C 0016 6500 FF5E 202C 0080 D1AC 0034 4EB9 0000 E9F8
|@ words 014F18 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ inside 014EBA 014EB8
|@ decode 014EBA "ORI.B #$00,(A6)"
|@ decode 014EBE "ORI.B #$2C,(A6)+"
|@ decode 014EC2 "ORI.L #$D1AC0034,D0"
|@ decode 014EC8 "JSR $EFCE.L"

| The two constructors' record loads, as the constructors' own table gives them:
|@ decode 014DF6 "LEA $D8C(PC),A0"
|@ decode 014E16 "LEA $D7A(PC),A0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 014E24 1 ignored : the unused high byte of the bit number word

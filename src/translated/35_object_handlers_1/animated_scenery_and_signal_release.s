| Animated scenery object: set up from its record, action $7A, then the shared
| update-and-display handler.

        .section .at_013DC2,"ax"
at_013DC2:                                      | object_constructor_013DC2
        lea     0x142aa-0x13dc4(%pc),%a0        | scenery_object_record_013DC2
        .word   0x4eba, 0xe3f8                  | jsr init_object_from_record(pc)
at_013DCA:
        move.w  #0x7a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013DDA:
        move.l  #0x17900,(%a4)                  | handler := animate_and_display_handler
        rts
|@ decode 013DC6 "JSR -$1C08(PC)"
|@ chosen 013DC6 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 013DCE 4 : BSET #6 rather than ORI.B #$40 (same length and time)

| Signal-release object: plays its action until stage_shared_word reads $1589, then takes
| stage_shared_facing, starts action $10C and at the take-off frame jumps off sideways,
| falls under gravity, and rests where it lands.

        .section .at_013E02,"ax"
at_013E02:                                      | signal_release_object_wait
        cmpi.w  #0x1589,0x12(%a5)               | stage_shared_word
        beq.w   at_013E1A
        jsr     0xe9f8.l                        | update_object
at_013E12:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013E18:
        rts
at_013E1A:
        move.b  0x16(%a5),88(%a4)               | facing := stage_shared_facing
        move.l  #0xfffe0000,64(%a4)             | speed_x := -2.0
        move.w  #0x10c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013E38:
        move.l  #0x13e3e,(%a4)                  | handler := signal_release_object_takeoff_wait
at_013E3E:                                      | signal_release_object_takeoff_wait
        btst    #3,106(%a4)                     | the take-off frame
        bne.w   at_013E56
        jsr     0xe9f8.l                        | update_object
at_013E4E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013E54:
        rts
at_013E56:
        clr.l   68(%a4)                         | vspeed
        move.l  #0x4000,72(%a4)                 | gravity
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_013E68:
        move.l  #0x13e6e,(%a4)                  | handler := signal_release_object_fall
at_013E6E:                                      | signal_release_object_fall
        jsr     0xefce.l                        | gravity_step
at_013E74:
        tst.l   %d0
        bgt.w   at_013E92                       | still in the air
        move.w  #0x18cd,%d0                     | landing sound
        jsr     0x75302.l                       | queue_sound_command
at_013E84:
        clr.l   52(%a4)                         | vel_x
        clr.l   60(%a4)                         | vel_height
        move.l  #0x13e92,(%a4)                  | handler := signal_release_object_rest
at_013E92:                                      | signal_release_object_rest
        jsr     0xe9f8.l                        | update_object
at_013E98:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013E9E:
        rts
|@ inside 013E1C 013E1A
|@ decode 013E1C "ORI.B #$58,(A6)"
|@ words 013E1A 196D 0016 0058
|@ chosen 013E02 10 : the compare off A5 with BEQ.W (an absolute CMPI.W with BEQ.S is as long up to $013E0C)
|@ chosen 013E2C 4 : BSET #6 rather than ORI.B #$40 (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013E40 1 ignored : the unused high byte of the bit number word

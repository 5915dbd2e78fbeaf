| Two objects that move toward smaller X and remove themselves. The left dash runs action $71 at
| -3.0 for 61 passes (sound $18C5 at the start), then action $72 until that animation ends. The
| delayed mover counts 30 passes unseen, then its continuation at $014D86 launches it; it flies
| until its X word is 288 or less. Both removals share the one after the flier loop ($014F20).

        .section .at_014CDE,"ax"
at_014CDE:                                      | left_dash_object_create
        lea     0x15b4c-0x14ce0(%pc),%a0        | left dash record
        .word   0x4eba, 0xd4dc                  | jsr init_object_from_record(pc)
|@ decode 014CE2 "JSR -$2B24(PC)"
at_014CE6:
        move.w  #0x71,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014CF6:
        move.w  #60,22(%a4)                     | countdown
        move.l  #0xfffd0000,52(%a4)             | vel_x -3.0
        move.w  #0x18c5,%d0
at_014D08:                                      | left_dash_object_states
        jsr     0x75302.l                       | queue_sound_command
at_014D0E:
        move.l  #0x14d14,(%a4)
at_014D14:                                      | countdown step
        subq.w  #1,22(%a4)
        bcs.w   at_014D2A
        jsr     0xe9f8.l                        | update_object
at_014D22:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014D28:
        rts
at_014D2A:
        move.w  #0x72,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014D3A:
        move.l  #0x14d40,(%a4)
at_014D40:                                      | end-wait step
        btst    #7,126(%a4)                     | animation ended
        .word   0x6600, 0x01d8                  | bne.w the removal at $014F20
|@ decode 014D46 "BNE.W $014F20"
        jsr     0xe9f8.l                        | update_object
at_014D50:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014D56:
        rts
|@ words 014CDE 41FA 0E6C 4EBA D4DC 303C 0071 08EC 0006 007F 4EB9 0000 E9DC
|@ words 014CF6 397C 003C 0016 297C FFFD 0000 0034 303C 18C5 4EB9 0007 5302 28BC 0001 4D14
|@ words 014D14 536C 0016 6500 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 014D2A 303C 0072 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 4D40
|@ words 014D40 082C 0007 007E 6600 01D8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ chosen 014CEA 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 014D48 2 : the displacement to the removal at $014F20, the flier loop's (the end-wait step has no room for its own before $014D4A)

        .section .at_014D6C,"ax"
at_014D6C:                                      | delayed_left_mover_wait
        subq.w  #1,22(%a4)
        bcs.w   at_014D76
        rts                                     | waits unseen: no update, no display
at_014D76:
        move.w  #0x6f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action, on at $014D86
|@ words 014D6C 536C 0016 6500 0004 4E75 303C 006F 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 014D70 6 : BCS.W over the RTS (BCS.S over the RTS and an unused word is as long up to $014D76, with the RTS at $014D72)

        .section .at_014D9E,"ax"
at_014D9E:                                      | delayed_left_mover_step
        cmpi.w  #288,32(%a4)
        .word   0x6f00, 0x017a                  | ble.w the removal at $014F20
|@ decode 014DA4 "BLE.W $014F20"
        jsr     0xe9f8.l                        | update_object, on at $014DAE
|@ words 014D9E 0C6C 0120 0020 6F00 017A 4EB9 0000 E9F8
|@ chosen 014DA6 2 : the displacement to the removal at $014F20
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 014D30 1 ignored : the unused high byte of the bit number word
|@ chosen 014D42 1 ignored : the unused high byte of the bit number word
|@ chosen 014D7C 1 ignored : the unused high byte of the bit number word

| Exit behaviour of the hopping object: after its fourth draw, and only in the middle stretch of
| the stage (integer pos_x 240..652), it plays its leave action, jumps, lands and ends its task.
| Otherwise it falls back to the repeat behaviour at $01348C.

        .section .at_013622,"ax"
at_013622:                                      | exit_attempt_behaviour
        addq.w  #1,130(%a4)                     | pick counter
        cmpi.w  #4,130(%a4)
        .word   0x6d00, 0xfe5e                  | blt.w repeat behaviour: drawn fewer than four times
        cmpi.w  #240,32(%a4)
        .word   0x6d00, 0xfe54                  | blt.w repeat behaviour: left of the middle stretch
        cmpi.w  #652,32(%a4)
        .word   0x6e00, 0xfe4a                  | bgt.w repeat behaviour: right of the middle stretch
        move.w  #0xa5,%d0                       | leave action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013654:
        move.w  #180,22(%a4)                    | frames before the jump
        move.l  #0x13660,(%a4)                  | handler := hopping_object_leap_wait
|@ decode 01362C "BLT.W $01348C"
|@ decode 013636 "BLT.W $01348C"
|@ decode 013640 "BGT.W $01348C"

        .section .at_01371E,"ax"
at_01371E:                                      | exit_landing_handler
        jsr     0xefce.l                        | gravity_step
at_013724:
        tst.l   %d0                             | above the ground after this frame's move
        ble.w   at_013738
        jsr     0xe9f8.l                        | update_object
at_013730:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013736:
        rts
at_013738:                                      | landed: stop on the ground, vel_x kept
        clr.l   40(%a4)                         | height
        clr.l   60(%a4)                         | vel_height
        clr.l   56(%a4)                         | vel_y
        move.w  #0x18d3,%d0                     | landing sound
        jsr     0x75302.l                       | queue_sound_command
at_01374E:
        move.w  #0xa6,%d0                       | final action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01375E:
        move.l  #0x13764,(%a4)                  | handler := exit_final_action_handler
at_013764:                                      | exit_final_action_handler
        btst    #7,126(%a4)                     | the final action has ended
        .word   0x6600, 0x0010                  | bne.w $01377C: remove the task
        jsr     0xe9f8.l                        | update_object
at_013774:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01377A:
        rts
|@ decode 01376A "BNE.W $01377C"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01364A 1 ignored : the unused high byte of the bit number word
|@ chosen 013754 1 ignored : the unused high byte of the bit number word
|@ chosen 013766 1 ignored : the unused high byte of the bit number word

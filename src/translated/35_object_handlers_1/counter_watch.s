| States of the counter-reactive object between its idle action start ($013AD8) and the
| end-action wait ($013BAA): idle on action $74 until scroll_block_counter turns non-zero,
| play action $75 to its end, then count 300 frames on action $6E (only on the ground and
| only once the counter has dropped to zero), hopping once when the counter comes back.

        .section .at_013AD8,"ax"
at_013AD8:
        move.l  #0x13ade,(%a4)                  | handler := counter_watch_idle_handler
at_013ADE:                                      | counter_watch_idle_handler
        tst.w   -0x75bc(%a5)                    | scroll_block_counter
        bne.w   at_013AF4
        jsr     0xe9f8.l                        | update_object
at_013AEC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013AF2:
        rts
at_013AF4:
        move.w  #0x75,%d0                       | reaction action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013B04:
        move.l  #0x13b0a,(%a4)                  | handler := counter_watch_react_handler
|@ inside 013B06 013B04
|@ decode 013B06 "ORI.B #$0A,D1"
at_013B0A:                                      | counter_watch_react_handler
        btst    #7,126(%a4)                     | the reaction has ended
        bne.w   at_013B22
        jsr     0xe9f8.l                        | update_object
at_013B1A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013B20:
        rts
at_013B22:
        move.w  #0x6e,%d0                       | waiting action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013B32:
        move.w  #300,22(%a4)                    | period
        move.l  #0x13b3e,(%a4)                  | handler := counter_watch_wait_handler
at_013B3E:                                      | counter_watch_wait_handler
        tst.w   -0x75bc(%a5)                    | wait, uncounted, while the counter is still set
        bne.w   at_013B86
        move.l  #0x13b4c,(%a4)                  | handler := counter_watch_hop_handler
at_013B4C:                                      | counter_watch_hop_handler
        tst.w   -0x75bc(%a5)
        beq.w   at_013B7E                       | counter clear: count this frame
        move.l  #0x4000,72(%a4)                 | gravity 0.25
        move.l  #0x20000,68(%a4)                | vspeed 2.0
        move.l  #0x13b6a,(%a4)                  | handler := counter_reactive_object_air

        .section .at_013B70,"ax"
at_013B70:
        tst.l   %d0                             | still in the air
        bgt.w   at_013B86
        clr.l   60(%a4)                         | landed: vel_height
        clr.l   40(%a4)                         | height
at_013B7E:
        subq.w  #1,22(%a4)                      | period: ends on the borrow
        bcs.w   at_013B94
at_013B86:
        jsr     0xe9f8.l                        | update_object
at_013B8C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013B92:
        rts
at_013B94:
        move.w  #0x76,%d0                       | end action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013BA4:
        move.l  #0x13baa,(%a4)                  | handler := counter_reactive_object_end_wait
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013AFA 1 ignored : the unused high byte of the bit number word
|@ chosen 013B0C 1 ignored : the unused high byte of the bit number word
|@ chosen 013B28 1 ignored : the unused high byte of the bit number word
|@ chosen 013B9A 1 ignored : the unused high byte of the bit number word

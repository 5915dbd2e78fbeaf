| The stage figures of the long-wait spawner: a walker that goes out to the left and comes back,
| a dasher, a diver that sinks and climbs back in hops, a riser and a pauser. Each starts on the
| spawner's own block and, once done, stores ambient_wait_long_handler so the block waits again.

        .section .at_01917C,"ax"
at_01917C:                                      | ambient_turnback_walker_init
        lea     0x191f2-0x1917e(%pc),%a0
        jsr     0x121c0-0x19182(%pc)            | init_object_from_record
at_019184:
        move.w  #10,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019194:
        move.b  #0x80,88(%a4)                   | facing left
        move.l  #0xfffe0000,52(%a4)             | -2.0 a pass
        move.l  #0x191a8,(%a4)
at_0191A8:                                      | ambient_turnback_walker_left
        cmpi.w  #-32,32(%a4)
        blt.w   at_0191C0
|@ inside 0191AC 0191A8
|@ decode 0191AC "ORI.B #$00,-(A0)"
|@ decode 0191B0 "ORI.B #$B9,(A0)"
|@ decode 0191B4 "ORI.B #$F8,D0"
        jsr     0xe9f8.l                        | update_object
at_0191B8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0191BE:
        rts
at_0191C0:
        clr.b   88(%a4)                         | facing right
        move.l  #0x20000,52(%a4)                | +2.0 a pass
        move.l  #0x191d2,(%a4)
at_0191D2:                                      | ambient_turnback_walker_right
        cmpi.w  #992,32(%a4)
        bgt.w   at_0191EA
        jsr     0xe9f8.l                        | update_object
at_0191E2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0191E8:
        rts
at_0191EA:
        move.l  #0x19040,(%a4)                  | ambient_wait_long_handler
        rts
|@ chosen 019188 4 : BSET of bit 6 over ORI.B #$40, its opcode and bit words (the walker's other forms are fixed by its return points and what the entry $0191AC decodes)
|@ chosen 0191C0 2 : CLR.B rather than SF.B for the facing byte (same length and time)
|@ chosen 0191D2 10 : the bound compared in place by CMPI.W with a word branch (a copy in D0 with a short branch fills the same bytes)

        .section .at_019200,"ax"
at_019200:                                      | ambient_dasher_init
        lea     0x19300-0x19202(%pc),%a0
        jsr     0x121c0-0x19206(%pc)            | init_object_from_record
at_019208:
        move.w  #42,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019218:
        moveq   #8,%d0
        jsr     0x188a8-0x1921c(%pc)            | add_stage_scroll_x: third layer
at_01921E:
        move.l  #0x40000,64(%a4)                | speed 4.0
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01922C:
        move.l  #0x19232,(%a4)
at_019232:                                      | ambient_dasher_restart
        move.w  #120,22(%a4)                    | passes without the visibility test
        move.l  #0x1923e,(%a4)
at_01923E:                                      | ambient_dasher_count
        subq.w  #1,22(%a4)
        bcc.s   at_019254
        move.l  #0x1924a,(%a4)
at_01924A:                                      | ambient_dasher_check
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_019250:
        bne.w   at_0192F8                       | out of view: the diver's exit
at_019254:
        jsr     0xe9f8.l                        | update_object
at_01925A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019260:
        rts
at_019262:                                      | ambient_diver_init
        lea     0x1930e-0x19264(%pc),%a0
        jsr     0x121c0-0x19268(%pc)            | init_object_from_record
at_01926A:
        move.w  #43,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01927A:
        moveq   #8,%d0
        jsr     0x188a8-0x1927e(%pc)            | add_stage_scroll_x: third layer
at_019280:
        move.l  #0xfffe0000,60(%a4)             | sinking 2.0 a pass
        clr.l   52(%a4)
        move.l  #0x19292,(%a4)
at_019292:                                      | ambient_diver_descend
        cmpi.w  #32,40(%a4)
        ble.w   at_0192AA
        jsr     0xe9f8.l                        | update_object
at_0192A2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0192A8:
        rts
at_0192AA:                                      | ambient_diver_flap
        move.l  #0x2000,72(%a4)                 | gravity 0.125
        move.l  #0x20000,68(%a4)                | upward speed 2.0
        move.w  #44,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0192CA:
        move.l  #0x192d0,(%a4)
at_0192D0:                                      | ambient_diver_climb
        btst    #7,126(%a4)
        bne.w   at_0192AA                       | the hop has ended: the next one
        jsr     0xefce.l                        | gravity_step
at_0192E0:
        cmpi.w  #256,40(%a4)
        bge.w   at_0192F8
        jsr     0xe9f8.l                        | update_object
at_0192F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0192F6:
        rts
at_0192F8:
        move.l  #0x19040,(%a4)                  | ambient_wait_long_handler
        rts
|@ chosen 01920C 4 : BSET of bit 6 over ORI.B #$40, its opcode and bit words (the dasher's and diver's other forms are fixed by their return points)
|@ chosen 019252 2 : the out-of-view branch goes to the diver's exit; the walker's at $0191EA stores and returns the same
|@ chosen 01926E 4 : BSET of bit 6 over ORI.B #$40
|@ chosen 019292 10 : the bound compared in place by CMPI.W with a word branch (a copy in D0 with a short branch fills the same bytes)
|@ chosen 0192BE 4 : BSET of bit 6 over ORI.B #$40
|@ chosen 0192E0 10 : the bound compared in place by CMPI.W with a word branch (a copy in D0 with a short branch fills the same bytes)

        .section .at_0193EA,"ax"
at_0193EA:                                      | ambient_riser_init
        lea     0x19446-0x193ec(%pc),%a0
        jsr     0x121c0-0x193f0(%pc)            | init_object_from_record
at_0193F2:
        move.w  #252,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019402:                                      | ambient_riser_setup
        move.l  #0x10000,60(%a4)                | rising 1.0 a pass
        move.l  #0x10000,64(%a4)                | speed 1.0
        jsr     0x19ca0-0x19414(%pc)            | random_mirror_object
at_019416:
        moveq   #4,%d0
        jsr     0x188a8-0x1941a(%pc)            | add_stage_scroll_x: second layer
at_01941C:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_019422:
        move.l  #0x19428,(%a4)
at_019428:                                      | ambient_riser_rise
        cmpi.w  #256,40(%a4)
        blt.w   at_019438
        move.l  #0x19040,(%a4)                  | done after this pass
at_019438:
        jsr     0xe9f8.l                        | update_object
at_01943E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019444:
        rts
|@ chosen 0193F6 4 : BSET of bit 6 over ORI.B #$40, its opcode and bit words (the riser's other forms are fixed by its return points)
|@ chosen 019428 10 : the bound compared in place by CMPI.W with a word branch (a copy in D0 with a short branch fills the same bytes)

        .section .at_019454,"ax"
at_019454:                                      | ambient_pauser_init
        lea     0x194e6-0x19456(%pc),%a0
        jsr     0x121c0-0x1945a(%pc)            | init_object_from_record
at_01945C:
        move.w  #240,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01946C:
        move.l  #0x20000,52(%a4)                | +2.0 whatever the facing
        clr.l   60(%a4)
        moveq   #8,%d0
        jsr     0x188a8-0x1947c(%pc)            | add_stage_scroll_x: third layer
at_01947E:
        move.w  #100,22(%a4)                    | passes without the visibility test
|@ inside 019480 01947E
|@ decode 019480 "ORI.W #$0016,-(A4)"
        move.l  #0x1948a,(%a4)
at_01948A:                                      | ambient_pauser_count
        subq.w  #1,22(%a4)
        bcc.s   at_0194D0
        move.w  #245,%d0                        | the gesture
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0194A0:
        move.l  #0x194a6,(%a4)
at_0194A6:                                      | ambient_pauser_gesture
        btst    #7,126(%a4)
        beq.w   at_0194C6
        move.w  #240,%d0                        | back to the walk
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0194C0:
        move.l  #0x194c6,(%a4)
at_0194C6:                                      | ambient_pauser_check
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_0194CC:
        bne.w   at_0194DE
at_0194D0:
        jsr     0xe9f8.l                        | update_object
at_0194D6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0194DC:
        rts
at_0194DE:
        move.l  #0x19040,(%a4)                  | ambient_wait_long_handler
        rts
|@ chosen 019460 4 : BSET of bit 6 over ORI.B #$40, its opcode and bit words (the pauser's other forms are fixed by its return points and what the entry $019480 decodes)
|@ chosen 019494 4 : BSET of bit 6 over ORI.B #$40
|@ chosen 0194B4 4 : BSET of bit 6 over ORI.B #$40
|@ chosen 0194CE 2 : the out-of-view branch goes to the pauser's own exit; the diver's at $0192F8 stores and returns the same
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 019196 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0192D2 1 ignored : the unused high byte of the bit number word
|@ chosen 0194A8 1 ignored : the unused high byte of the bit number word

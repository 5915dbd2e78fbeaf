| Scroll-placed stage prop 4 and the looping drifter, two background objects of the stages.
| Prop 4 stands at one of two places chosen every pass by the third layer's scroll word
| ($100A54 = A5 - $75AC); the drifter plays its action in place, rises, hides for 60 passes
| and starts again from its record with the current scroll ($100A20) added to its X.

        .section .at_019E30,"ax"
at_019E30:                                      | stage_prop_4_init
        lea     0x19ec2-0x19e32(%pc),%a0        | stage_prop_4_record
        jsr     0x121c0-0x19e36(%pc)            | init_object_from_record
at_019E38:
        move.w  #0x29,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019E48:
        move.l  #0x19e4e,(%a4)                  | stage_prop_4_handler, run at once
at_019E4E:                                      | stage_prop_4_handler
        cmpi.w  #407,-0x75ac(%a5)
        blt.w   at_019E64                       | below 407: left place
        cmpi.w  #407,-0x75ac(%a5)
        bge.w   at_019E7E                       | 407 or more: right place
        rts                                     | (no scroll value comes here)
at_019E64:
        move.w  #375,32(%a4)
        move.w  #80,36(%a4)
        jsr     0xe9f8.l                        | update_object
at_019E76:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019E7C:
        rts
at_019E7E:
        move.w  #729,32(%a4)
        move.w  #112,36(%a4)
        jsr     0xe9f8.l                        | update_object
at_019E90:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019E96:
        rts
|@ chosen 019E34 2 : JSR (d16,PC) rather than BSR.W: the steps only say the record is initialised
|@ chosen 019E3C 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 019E4E 22 : the scroll test in the 22 bytes before the first placement: a lower and an upper test against the one threshold 407 with an RTS between them, the form of the scroll-switched props with both limits equal; a single test leaves 12 bytes that nothing describes

        .section .at_019ED0,"ax"
at_019ED0:                                      | looping_drifter_start
        lea     0x19f44-0x19ed2(%pc),%a0        | looping_drifter_record
        jsr     0x121c0-0x19ed6(%pc)            | init_object_from_record
at_019ED8:
        move.w  -0x75e0(%a5),%d0                | integer word of scroll_x ($100A20)
        add.w   %d0,32(%a4)
        move.w  #9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019EF0:
        move.l  #0x19ef6,(%a4)                  | looping_drifter_wait_anim, run at once
at_019EF6:                                      | looping_drifter_wait_anim
        btst    #7,126(%a4)
        beq.w   at_019F20                       | animation still running: draw in place
at_019F00:                                      | start of the rise
        move.l  #0x4000,52(%a4)                 | 0.25 a pass to the right
        move.l  #0x20000,60(%a4)                | 2.0 a pass upwards
        move.l  #0x19f16,(%a4)                  | looping_drifter_rise, run at once
at_019F16:                                      | looping_drifter_rise
        cmpi.w  #288,40(%a4)
        bge.w   at_019F2E
at_019F20:
        jsr     0xe9f8.l                        | update_object
at_019F26:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019F2C:
        rts
at_019F2E:
        move.w  #60,22(%a4)                     | hidden pause
        move.l  #0x19f3a,(%a4)                  | looping_drifter_pause, run at once
at_019F3A:                                      | looping_drifter_pause
        subq.w  #1,22(%a4)
        bcs.w   at_019ED0                       | count was 0: start again in this pass
        rts
|@ chosen 019ED4 2 : JSR (d16,PC) rather than BSR.W: the steps only say the record is initialised
|@ chosen 019EE4 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 019F18 2 : CMPI.W #288 with BGE.W against #287 with BGT.W
|@ chosen 019F1C 1 : BGE.W against BGT.W with #287
|@ chosen 019F3A 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length to the record)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 019EF8 1 ignored : the unused high byte of the bit number word

| Depth-gliding object: waits out its countdown, then glides along the depth axis at -0.5 per
| frame as kind 12 with a scale that starts at 160 and grows by a quarter each frame, stops at
| depth 50.0 once its depth is 32.0 or less, pauses 121 frames on action $0193, plays actions
| $012F and $01AB to their ends and drifts left at -0.75 on action $0002 under
| animate_and_display_handler_0178E4. Every frame of every state is updated and drawn; all state
| changes fall into the new state's code except the arrival, whose pause starts next frame.
| Calls: set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_0177C4,"ax"
at_0177C4:                                      | depth_glide_wait_handler
        subq.w  #1,22(%a4)
at_0177C8:
        .word   0x6400, 0x004e                  | bcc.w still waiting: draw at $017818
        move.w  #0xa0,114(%a4)                  | scale 160
        move.l  #0x00a00000,128(%a4)            | scale accumulator 160.0
        move.l  #0xffff8000,56(%a4)             | vel_y -0.5
at_0177E2:
        move.w  #12,16(%a4)                     | kind 12 before the action, so its tables are used
at_0177E8:
        move.w  #0x19a,%d0
at_0177EC:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0177F8:
        move.l  #0x177fe,(%a4)                  | depth_glide_handler, run at once
at_0177FE:                                      | depth_glide_handler
        addi.l  #0x00004000,128(%a4)            | scale grows by a quarter per frame
        move.w  128(%a4),114(%a4)
        cmpi.l  #0x00200000,36(%a4)             | depth 32.0 or less: arrived
at_017814:
        .word   0x6f00, 0x0010                  | ble.w the arrival at $017826
at_017818:
        jsr     0xe9f8.l                        | update_object (moves the depth by vel_y)
at_01781E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017824:
        rts
at_017826:
        clr.l   56(%a4)                         | stop
        move.l  #0x00320000,36(%a4)             | depth 50.0
        move.w  #0x193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017842:
        move.l  #0x17856,(%a4)                  | depth_glide_pause_start, next frame
        jsr     0xe9f8.l                        | update_object
at_01784E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017854:
        rts
at_017856:                                      | depth_glide_pause_start
        move.w  #120,22(%a4)
at_01785C:
        move.l  #0x17862,(%a4)                  | depth_glide_pause_handler, run at once
at_017862:                                      | depth_glide_pause_handler
        subq.w  #1,22(%a4)
at_017866:
        .word   0x6400, 0x0022                  | bcc.w still pausing: draw at $01788A
        move.w  #0x12f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01787A:
        move.l  #0x17880,(%a4)                  | depth_glide_first_animation_handler, run at once
at_017880:                                      | depth_glide_first_animation_handler
        btst    #7,126(%a4)                     | has the animation ended?
at_017886:
        .word   0x6600, 0x0010                  | bne.w the next action at $017898
at_01788A:
        jsr     0xe9f8.l                        | update_object
at_017890:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017896:
        rts
at_017898:
        move.w  #0x1ab,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0178A8:
        move.l  #0x178ae,(%a4)                  | depth_glide_second_animation_handler, run at once
at_0178AE:                                      | depth_glide_second_animation_handler
        btst    #7,126(%a4)
at_0178B4:
        .word   0x6600, 0x0010                  | bne.w the hand-over at $0178C6
        jsr     0xe9f8.l                        | update_object
at_0178BE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0178C4:
        rts
at_0178C6:
        move.w  #2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0178D6:
        move.l  #0xffff4000,52(%a4)             | vel_x -0.75
        move.l  #0x178e4,(%a4)                  | animate_and_display_handler_0178E4, run at once
| falls into animate_and_display_handler_0178E4 (animate_and_display_handlers.s)
|@ words 0177C4 536C 0016 6400 004E 397C 00A0 0072 297C 00A0 0000 0080 297C FFFF 8000 0038
|@ words 0177E2 397C 000C 0010 303C 019A 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 77FE
|@ words 0177FE 06AC 0000 4000 0080 396C 0080 0072 0CAC 0020 0000 0024 6F00 0010
|@ words 017818 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017826 42AC 0038 297C 0032 0000 0024 303C 0193 08EC 0006 007F 4EB9 0000 E9DC
|@ words 017842 28BC 0001 7856 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017856 397C 0078 0016 28BC 0001 7862
|@ words 017862 536C 0016 6400 0022 303C 012F 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 7880
|@ words 017880 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017898 303C 01AB 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 78AE
|@ words 0178AE 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0178C6 303C 0002 08EC 0006 007F 4EB9 0000 E9DC 297C FFFF 4000 0034 28BC 0001 78E4
|@ decode 0177C8 "BCC.W $017818"
|@ decode 017814 "BLE.W $017826"
|@ decode 017866 "BCC.W $01788A"
|@ decode 017886 "BNE.W $017898"
|@ decode 0178B4 "BNE.W $0178C6"
|@ inside 0177E6 0177E2
|@ decode 0177E6 "ORI.B #$3C,(A0)"
|@ decode 0177EA "BCLR D0,(A2)+"
|@ inside 017820 01781E
|@ decode 017820 "ORI.B #$EE,D0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0177EE 1 ignored : the unused high byte of the bit number word
|@ chosen 017838 1 ignored : the unused high byte of the bit number word
|@ chosen 017870 1 ignored : the unused high byte of the bit number word
|@ chosen 017882 1 ignored : the unused high byte of the bit number word
|@ chosen 01789E 1 ignored : the unused high byte of the bit number word
|@ chosen 0178B0 1 ignored : the unused high byte of the bit number word
|@ chosen 0178CC 1 ignored : the unused high byte of the bit number word

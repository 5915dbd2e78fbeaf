| Game mode 19: start a scene, wait for its -18, then close it and go on to the mode 20 screen;
| and the direct reset that leads to the mode 20 screen.

        .section .at_00D5EA,"ax"
at_00D5EA:                                      | enter_mode_19_scene
        move.w  #19,-0x3e30(%a5)                | game_mode
        clr.b   -0x294e(%a5)                    | scene_start_flag
        jsr     0x22f2c.l                       | start_scene_022F4C
at_00D5FA:
        move.l  #0xd600,(%a4)                   | wait for it in this same call
at_00D600:
        cmpi.w  #0xffee,34(%a4)                 | flow_signal -18: the scene is over
at_00D606:
        beq.s   at_00D60C
        rts
        nop
at_00D60C:                                      | leave_mode_19_scene
        move.w  #6,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00D616:
        move.w  #7,%d0
        jsr     0x75302.l
at_00D620:
        bsr.w   0xe164                          | reset_raster_effects
at_00D624:
        move.w  #0x6000,%d0                     | remove bands $6000-$9FFF
        move.w  #0x9fff,%d1
at_00D62C:
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D632:
        move.l  #0xd658,(%a4)                   | enter_mode_20_screen
at_00D638:
        rts

at_00D63A:                                      | reset_for_mode_20
        bsr.w   0xe164                          | reset_raster_effects
at_00D63E:
        bsr.w   0xe118                          | park_player_slot_tasks
at_00D642:
        move.w  #0x6000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l
at_00D650:
        move.l  #0xd658,(%a4)
        rts
|@ decode 00D5EA "MOVE.W #$0013,-$3E30(A5)" 16
|@ decode 00D5F0 "CLR.B -$294E(A5)" 16
|@ decode 00D5F4 "JSR $22F2C.L" 20
|@ decode 00D5FA "MOVE.L #$0000D600,(A4)" 20
|@ decode 00D600 "CMPI.W #$FFEE,$22(A4)" 16
|@ decode 00D606 "BEQ.S $00D60C"
|@ decode 00D608 "RTS" 16
|@ decode 00D60A "NOP" 4
|@ decode 00D60C "MOVE.W #$0006,D0" 8
|@ decode 00D610 "JSR $75302.L" 20
|@ decode 00D620 "BSR.W $00E164" 18
|@ decode 00D624 "MOVE.W #$6000,D0" 8
|@ decode 00D62C "JSR $1362.L" 20
|@ decode 00D632 "MOVE.L #$0000D658,(A4)" 20
|@ decode 00D638 "RTS" 16
|@ decode 00D63A "BSR.W $00E164" 18
|@ decode 00D63E "BSR.W $00E118" 18
|@ decode 00D64A "JSR $1362.L" 20
|@ decode 00D656 "RTS" 16
|@ chosen 00D620 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ chosen 00D63A 8 : BSR.W rather than JSR (d16,PC), same length and time
|@ path 00D600 n to exit = 40 3
|@ path 00D624 to exit = 36 3
|@ path 00D632 to exit = 36 2
|@ path 00D642 to exit = 36 3

| Waits for the started scene to report: 132 in flow_result ends it (game mode 17 and a notice
| box), -18 in flow_signal removes the scene's tasks and goes back to game mode 9.

        .section .at_00D4CE,"ax"
at_00D4CE:
        cmpi.w  #0x84,32(%a4)                   | flow_result 132: the scene is over
        beq.w   0xdca4                          | game mode 17 and the notice box
        cmpi.w  #0xffee,34(%a4)                 | flow_signal -18: back to mode 9
        beq.s   at_00D4E4
        rts
        nop
at_00D4E4:
        move.w  #0x8000,%d0                     | remove the scene bands $8000-$9FFF
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D4F2:
        bsr.w   0xe164                          | reset_raster_effects
at_00D4F6:
        move.l  #0xc40c,%d0                     | game_mode_9_entry
        move.l  #0xc54e,%d1                     | then enter_mode_10_scene_021216
        jsr     0x12e8.l                        | set_task_handler
at_00D508:
        rts
|@ decode 00D4CE "CMPI.W #$0084,$20(A4)" 16
|@ decode 00D4D4 "BEQ.W $00DCA4"
|@ decode 00D4D8 "CMPI.W #$FFEE,$22(A4)" 16
|@ decode 00D4DE "BEQ.S $00D4E4"
|@ decode 00D4E0 "RTS" 16
|@ decode 00D4E2 "NOP" 4
|@ decode 00D4E4 "MOVE.W #$8000,D0" 8
|@ decode 00D4E8 "MOVE.W #$9FFF,D1" 8
|@ decode 00D4EC "JSR $1362.L" 20
|@ decode 00D4F2 "BSR.W $00E164" 18
|@ chosen 00D4F2 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00D4F6 "MOVE.L #$0000C40C,D0" 12
|@ decode 00D4FC "MOVE.L #$0000C54E,D1" 12
|@ decode 00D502 "JSR $12E8.L" 20
|@ decode 00D508 "RTS" 16
|@ path 00D4CE n n to exit = 68 5
|@ path 00D4CE n t to exit = 90 7
|@ path 00D4F6 to exit = 44 3
| Entries inside instructions.
|@ decode 00D4DC "ORI.B #$04,-(A2)" 18
|@ path 00D4DC to exit = 34 2
|@ decode 00D504 "ORI.B #$E8,D0" 8
|@ path 00D504 to exit = 24 2

        .section .at_00D598,"ax"
at_00D598:                                      | enter_mode_18_scene
        move.w  #18,-0x3e30(%a5)                | game_mode
        clr.b   -0x294e(%a5)                    | scene_start_flag
        jsr     0x22f2c.l                       | start_scene_022F4C
at_00D5A8:
        move.l  #0xd5ae,(%a4)                   | wait for it in this same call
|@ decode 00D598 "MOVE.W #$0012,-$3E30(A5)" 16
|@ decode 00D59E "CLR.B -$294E(A5)" 16
|@ decode 00D5A2 "JSR $22F2C.L" 20
|@ decode 00D5A8 "MOVE.L #$0000D5AE,(A4)" 20
|@ path 00D5A8 n n to exit = 88 6
at_00D5AE:
        cmpi.w  #0x84,32(%a4)                   | flow_result 132: the scene is over
        beq.w   0xdca4                          | game mode 17 and the notice box
        cmpi.w  #0xffee,34(%a4)                 | flow_signal -18: back to mode 9
        beq.s   at_00D5C4
        rts
        nop
at_00D5C4:
        move.w  #0x8000,%d0                     | remove the scene bands $8000-$9FFF
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D5D2:
        bsr.w   0xe164                          | reset_raster_effects
at_00D5D6:
        move.l  #0xc40c,%d0                     | game_mode_9_entry
        move.l  #0xc54e,%d1                     | then enter_mode_10_scene_021216
        jsr     0x12e8.l                        | set_task_handler
at_00D5E8:
        rts
|@ decode 00D5AE "CMPI.W #$0084,$20(A4)" 16
|@ decode 00D5B4 "BEQ.W $00DCA4"
|@ decode 00D5B8 "CMPI.W #$FFEE,$22(A4)" 16
|@ decode 00D5BE "BEQ.S $00D5C4"
|@ decode 00D5C0 "RTS" 16
|@ decode 00D5C2 "NOP" 4
|@ decode 00D5C4 "MOVE.W #$8000,D0" 8
|@ decode 00D5C8 "MOVE.W #$9FFF,D1" 8
|@ decode 00D5CC "JSR $1362.L" 20
|@ decode 00D5D2 "BSR.W $00E164" 18
|@ chosen 00D5D2 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00D5D6 "MOVE.L #$0000C40C,D0" 12
|@ decode 00D5DC "MOVE.L #$0000C54E,D1" 12
|@ decode 00D5E2 "JSR $12E8.L" 20
|@ decode 00D5E8 "RTS" 16
|@ path 00D5AE n n to exit = 68 5
|@ path 00D5AE n t to exit = 90 7
|@ path 00D5D6 to exit = 44 3

| Game mode 8's scene: its start (mode 8, the scene set of palette set 7 with the game flow as
| the parent of its first task) and the watcher that waits for the scene's report. $0084 leaves
| through the shared text exit; $FFF8 removes the scene's tasks and goes on after the scene.

        .section .at_00C016,"ax"
at_00C016:                                      | enter_mode_8_scene
        move.w  #8,-0x3e30(%a5)                 | game_mode
        jsr     0x1ff36.l                       | start_scene_set_7
at_00C022:
        move.l  #0x0000c02a,(%a4)               | game-flow handler: the end watcher
        rts
|@ words 00C016 3B7C 0008 C1D0
|@ decode 00C016 "MOVE.W #$0008,-$3E30(A5)" 16
|@ decode 00C01C "JSR $1FF36.L" 20
|@ decode 00C022 "MOVE.L #$0000C02A,(A4)" 20
|@ decode 00C028 "RTS" 16
|@ path 00C016 to exit = 36 2
|@ path 00C022 to exit = 36 2
| The displacement word of the game_mode store taken as code: MULS.W (A0),D0, then the call.
|@ inside 00C01A 00C016
|@ decode 00C01A "MULS (A0),D0" 42
|@ path 00C01A to exit = 62 2

at_00C02A:                                      | watch_mode_8_scene_end
        cmpi.w  #0x84,32(%a4)                   | signal: close the scene at once
        beq.w   0xdca4                          | the shared closing steps of game mode 17
        cmpi.w  #0xfff8,34(%a4)                 | report: the mode-8 scene is over
at_00C03A:
        beq.s   at_00C040
        rts
        nop
at_00C040:
        clr.w   34(%a4)
        move.w  #0x8000,%d0                     | the scene's priority band
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00C052:
        move.l  #0x0000c05a,(%a4)               | game-flow handler: after_mode_8_scene
        rts
|@ decode 00C02A "CMPI.W #$0084,$20(A4)" 16
|@ decode 00C030 "BEQ.W $00DCA4"
|@ decode 00C034 "CMPI.W #$FFF8,$22(A4)" 16
|@ decode 00C03A "BEQ.S $00C040"
|@ decode 00C03C "RTS" 16
|@ decode 00C03E "NOP" 4
|@ chosen 00C03E 2 : filler between the return and the branch target
|@ decode 00C040 "CLR.W $22(A4)" 16
|@ decode 00C044 "MOVE.W #$8000,D0" 8
|@ decode 00C048 "MOVE.W #$9FFF,D1" 8
|@ decode 00C04C "JSR $1362.L" 20
|@ decode 00C052 "MOVE.L #$0000C05A,(A4)" 20
|@ decode 00C058 "RTS" 16
|@ path 00C02A n n to exit = 68 5
|@ path 00C02A n t to exit = 106 8
|@ path 00C03A n to exit = 24 2
|@ path 00C03A t to exit = 62 5
|@ path 00C052 to exit = 36 2

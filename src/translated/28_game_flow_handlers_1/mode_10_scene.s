| Game mode 10 with a single scene (two scene starters), and the wait handler both install:
| it runs in the pass of the scene start and then once per pass until the scene reports -10
| (its tasks removed, the raster effects reset, the scene sequence next) or the end request 132.

        .section .at_00C532,"ax"
at_00C532:                                      | enter_mode_10_scene_0210EC
        move.w  #10,-0x3e30(%a5)                | game_mode
        move.w  #7,-0x2968(%a5)                 | palette_set_number
        jsr     0x21096.l                       | start_scene_0210EC
at_00C544:
        move.l  #0x0000c566,(%a4)               | game-flow handler: the wait
        bra.w   at_00C566
at_00C54E:                                      | enter_mode_10_scene_021216
        move.w  #10,-0x3e30(%a5)
        move.w  #7,-0x2968(%a5)
        jsr     0x210be.l                       | start_scene_021216
at_00C560:
        move.l  #0x0000c566,(%a4)
at_00C566:                                      | mode_10_scene_wait
        cmpi.w  #132,32(%a4)                    | end request
        beq.w   0xdca4                          | the shared closing steps of game mode 17
        cmpi.w  #-10,34(%a4)                    | the scene is over
        beq.s   at_00C57C
        rts
        nop
at_00C57C:
        clr.w   34(%a4)
        move.w  #0x8000,%d0                     | the scene's priority band
        move.w  #0x9fff,%d1
at_00C588:
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00C58E:
        jsr     0x1bd4(%pc)                     | reset_raster_effects ($00E164)
at_00C592:
        move.l  #0x0000c59a,(%a4)               | game-flow handler: enter_mode_10_scenes
        rts
|@ decode 00C532 "MOVE.W #$000A,-$3E30(A5)" 16
|@ decode 00C538 "MOVE.W #$0007,-$2968(A5)" 16
|@ decode 00C53E "JSR $21096.L" 20
|@ decode 00C544 "MOVE.L #$0000C566,(A4)" 20
|@ decode 00C54A "BRA.W $00C566" 10
|@ chosen 00C54A 4 : BRA.W, the length that puts the second entry step at its address
|@ decode 00C55A "JSR $210BE.L" 20
|@ decode 00C566 "CMPI.W #$0084,$20(A4)" 16
|@ decode 00C56C "BEQ.W $00DCA4"
|@ decode 00C570 "CMPI.W #$FFF6,$22(A4)" 16
|@ decode 00C576 "BEQ.S $00C57C"
|@ decode 00C57A "NOP" 4
|@ chosen 00C57A 2 : filler between the return and the branch target
|@ decode 00C588 "JSR $1362.L" 20
|@ decode 00C58E "JSR $1BD4(PC)" 18
|@ chosen 00C58E 4 : JSR (d16,PC), the form the 4-byte calls take at $00C92A
|@ decode 00C592 "MOVE.L #$0000C59A,(A4)" 20
|@ decode 00C598 "RTS" 16
|@ path 00C532 to exit = 52 3
|@ path 00C544 n n to exit = 98 7
|@ path 00C54E to exit = 52 3
|@ path 00C560 n n to exit = 88 6
|@ path 00C566 n n to exit = 68 5
|@ path 00C566 n t to exit = 106 8
|@ path 00C588 to exit = 20 1
|@ path 00C58E to exit = 18 1
|@ path 00C592 to exit = 36 2
| The displacement word of the palette_set_number store taken as code: ADD.L (A0)+,D3, then the call.
|@ inside 00C558 00C554
|@ decode 00C558 "ADD.L (A0)+,D3" 14
|@ path 00C558 to exit = 34 2

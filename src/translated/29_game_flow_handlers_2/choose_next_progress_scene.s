| After a progress step is counted: game mode 18, then the scene of the stage, the scene sets
| 35-37, a graded progress 13 or the result routes of progress 13 to 15.

        .section .at_00D3C6,"ax"
at_00D3C6:
        move.w  #18,-0x3e30(%a5)                | game_mode
        cmpi.w  #15,-0x29d6(%a5)                | flow_progress 15
        beq.w   0xd52c                          | progress_14_result_route, second half
        cmpi.w  #11,-0x299e(%a5)                | opponent_fighter_type
        bge.w   at_00D410
        tst.b   -0x3f(%a5)                      | progress_variant_flag
at_00D3E4:
        bne.w   at_00D410
        cmpi.w  #6,-0x29d6(%a5)
        beq.w   at_00D450
at_00D3F2:
        cmpi.w  #15,-0x29da(%a5)                | stage_number
        beq.w   at_00D450
        cmpi.w  #13,-0x29d6(%a5)
        beq.w   at_00D45E
        cmpi.w  #14,-0x29d6(%a5)
        beq.w   0xd50a                          | progress_14_result_route
at_00D410:
        cmpi.w  #13,-0x29d6(%a5)
        bne.w   at_00D43E
        move.w  -0x42(%a5),%d6                  | score_total graded
        move.w  #12,%d0
        cmpi.w  #160,%d6
        blt.w   at_00D43A
        move.w  #13,%d0
        cmpi.w  #180,%d6
        blt.w   at_00D43A
        move.w  #14,%d0
at_00D43A:
        move.w  %d0,-0x44(%a5)                  | score_grade
at_00D43E:
        clr.b   -0x294e(%a5)                    | scene_start_flag
at_00D442:
        jsr     0x22f2c.l                       | start_scene_022F4C
at_00D448:
        move.l  #0xd4ce,(%a4)                   | await_scene_outcome
        rts
at_00D450:
        jsr     0x2591e.l                       | start_scene_sets_35_37
at_00D456:
        move.l  #0xd4ce,(%a4)
        rts
at_00D45E:
        tst.b   -0x3d(%a5)                      | progress_override_byte
|@ decode 00D3C6 "MOVE.W #$0012,-$3E30(A5)" 16
|@ decode 00D3CC "CMPI.W #$000F,-$29D6(A5)" 16
|@ decode 00D3D2 "BEQ.W $00D52C"
|@ decode 00D3D6 "CMPI.W #$000B,-$299E(A5)" 16
|@ decode 00D3DC "BGE.W $00D410"
|@ decode 00D3E0 "TST.B -$3F(A5)" 12
|@ decode 00D3E4 "BNE.W $00D410"
|@ cycles 00D3E4 10 t
|@ cycles 00D3E4 12 n
|@ decode 00D3E8 "CMPI.W #$0006,-$29D6(A5)" 16
|@ decode 00D3EE "BEQ.W $00D450"
|@ decode 00D3F2 "CMPI.W #$000F,-$29DA(A5)" 16
|@ decode 00D3F8 "BEQ.W $00D450"
|@ decode 00D3FC "CMPI.W #$000D,-$29D6(A5)" 16
|@ decode 00D402 "BEQ.W $00D45E"
|@ decode 00D406 "CMPI.W #$000E,-$29D6(A5)" 16
|@ decode 00D40C "BEQ.W $00D50A"
|@ decode 00D410 "CMPI.W #$000D,-$29D6(A5)" 16
|@ decode 00D416 "BNE.W $00D43E"
|@ decode 00D41A "MOVE.W -$42(A5),D6" 12
|@ decode 00D41E "MOVE.W #$000C,D0" 8
|@ decode 00D422 "CMPI.W #$00A0,D6" 8
|@ decode 00D426 "BLT.W $00D43A"
|@ decode 00D42A "MOVE.W #$000D,D0" 8
|@ decode 00D42E "CMPI.W #$00B4,D6" 8
|@ decode 00D432 "BLT.W $00D43A"
|@ decode 00D436 "MOVE.W #$000E,D0" 8
|@ decode 00D43A "MOVE.W D0,-$44(A5)" 12
|@ decode 00D43E "CLR.B -$294E(A5)" 16
|@ decode 00D442 "JSR $22F2C.L" 20
|@ decode 00D448 "MOVE.L #$0000D4CE,(A4)" 20
|@ decode 00D44E "RTS" 16
|@ decode 00D450 "JSR $2591E.L" 20
|@ decode 00D456 "MOVE.L #$0000D4CE,(A4)" 20
|@ decode 00D45C "RTS" 16
|@ decode 00D45E "TST.B -$3D(A5)" 12
|@ chosen 00D422 4 : CMPI.W #,D6 rather than CMP.W #,D6, same length and time
|@ chosen 00D42E 4 : CMPI.W #,D6 rather than CMP.W #,D6, same length and time
|@ path 00D3C6 t to 00D52C = 42 3
|@ path 00D3C6 n t t to exit = 132 9
|@ path 00D442 to exit = 20 1

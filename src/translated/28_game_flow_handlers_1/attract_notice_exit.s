| The attract notice screen's exit: poll the text layer until the clear asked for with $FE is
| over, close the screen, sleep 4 passes, ask for the removal of the priority band $5000-$9FFF,
| sleep 1 pass and go on with the scene-set-4 title loop at $00B28C.

        .section .at_00B0F2,"ax"
at_00B0F2:                                      | poll the text layer
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)                    | screen_state back to 0?
        beq.s   at_00B102
        rts
at_00B100:
        nop
at_00B102:
        clr.b   -0x3e6d(%a5)                    | $104193
        bsr.w   0xd38a                          | end_game_flow_screen
|@ decode 00B0F2 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00B0F8 "TST.B -$3E27(A5)" 12
|@ decode 00B0FC "BEQ.S $00B102"
|@ cycles 00B0FC 10 t
|@ cycles 00B0FC 8 n
|@ decode 00B0FE "RTS" 16
|@ decode 00B100 "NOP" 4
|@ decode 00B102 "CLR.B -$3E6D(A5)" 16
|@ decode 00B106 "BSR.W $00D38A" 18
|@ chosen 00B106 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ path 00B0F2 n to exit = 52 4                 | still busy
|@ path 00B0F2 t to exit = 72 5                 | the clear is over: close the screen
|@ path 00B100 to exit = 38 3

at_00B10A:                                      | back from end_game_flow_screen
        clr.b   -0x2986(%a5)                    | scene_phase
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.w  #4,%d0                          | the wait's count
        lea     0xb12c.l,%a0                    | then the removal request
        jsr     0x12fc.l                        | task_wait_frames
at_00B12A:
        rts
|@ decode 00B10A "CLR.B -$2986(A5)" 16
|@ decode 00B10E "MOVE.B #$FB,-$3E27(A5)" 16
|@ decode 00B114 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00B11A "MOVE.W #$0004,D0" 8
|@ decode 00B11E "LEA $B12C.L,A0" 12
|@ chosen 00B11E 6 : LEA of the absolute long rather than MOVEA.L #, same length and time
|@ decode 00B124 "JSR $12FC.L" 20
|@ decode 00B12A "RTS" 16
|@ path 00B10A to exit = 88 6
|@ path 00B12A to exit = 16 1

at_00B12C:                                      | after the wait of 4
        move.w  #0x5000,%d0                     | removal band: $5000 ...
at_00B130:
        move.w  #0x9fff,%d1                     | ... to $9FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00B13A:
        move.w  #1,%d0                          | the wait's count
        lea     0xb28c.l,%a0                    | then the scene-set-4 title loop
        jsr     0x12fc.l                        | task_wait_frames
at_00B14A:
        rts
|@ decode 00B12C "MOVE.W #$5000,D0" 8
|@ decode 00B130 "MOVE.W #$9FFF,D1" 8
|@ decode 00B134 "JSR $1362.L" 20
|@ decode 00B13A "MOVE.W #$0001,D0" 8
|@ decode 00B13E "LEA $B28C.L,A0" 12
|@ chosen 00B13E 6 : LEA of the absolute long rather than MOVEA.L #, same length and time
|@ decode 00B144 "JSR $12FC.L" 20
|@ decode 00B14A "RTS" 16
|@ path 00B12C to exit = 36 3
|@ path 00B130 to exit = 28 2
|@ path 00B13A to exit = 40 3
|@ path 00B14A to exit = 16 1
| The JSR's address word taken as code: ORI.B #$FC,D0, then the return.
|@ inside 00B146 00B144
|@ decode 00B146 "ORI.B #$FC,D0" 8
|@ path 00B146 to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00B0F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B110 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B116 1 ignored : the unused high byte of the byte immediate word

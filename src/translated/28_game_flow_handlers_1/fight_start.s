| The fight start: game mode 13, the fight time from the settings (shorter for the selector
| values 4 and 5, never below 10 seconds there), the presentation object and the fight-start
| sound task created, the result bytes cleared and the screen state handed on.

        .section .at_00C99E,"ax"
at_00C99E:                                      | fight_start_step
        move.w  #13,-0x3e30(%a5)                | game_mode
        move.b  0x604e(%a5),%d0                 | fight_time_setting (BCD)
        cmpi.b  #0xaa,%d0                       | no time limit: kept as it is
        beq.w   at_00CA00
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector
        ble.w   at_00CA00
        cmpi.w  #4,-0x29d4(%a5)
        bne.s   at_00C9DC
        sub.w   %d1,%d1                         | X clear for the decimal subtract
        move.l  #0x15,%d1
        sbcd    %d1,%d0                         | 15 seconds less
        bcc.w   at_00C9D2
        moveq   #0,%d0
at_00C9D2:
        cmpi.b  #0x10,%d0                       | at least 10 seconds
        bcc.w   at_00CA00
        moveq   #0x10,%d0
at_00C9DC:
        cmpi.w  #5,-0x29d4(%a5)
        bne.s   at_00CA00
        sub.w   %d1,%d1
        move.l  #0x30,%d1
        sbcd    %d1,%d0                         | 30 seconds less
        bcc.w   at_00C9F4
        moveq   #0x10,%d0
at_00C9F4:
        cmpi.b  #0x10,%d0
        bcc.w   at_00CA00
        move.w  #0x10,%d0
at_00CA00:
        move.b  %d0,-0x2980(%a5)                | fight_time_bcd
        clr.b   -0x297f(%a5)                    | fight_time_frames
        lea     0x19f52.l,%a6                   | presentation_object_019F52
        move.w  #0x6000,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_00CA1A:
        clr.b   -0x2985(%a5)                    | $10567B
        clr.b   -0x2984(%a5)                    | $10567C
        clr.w   34(%a4)                         | the children's report code
        clr.b   44(%a4)
        clr.b   45(%a4)
        clr.b   46(%a4)
        move.b  #0x22,-0x2986(%a5)              | scene_phase
        lea     0x1a4(%pc),%a6                  | fight_start_sound_task ($00CBDE)
        move.w  #0x6000,%d7
        move.l  %a4,%d6                         | the game flow is its parent
        nop
        jsr     0x126e.l                        | create_task
at_00CA4A:
        move.b  4(%a5),-0x3e27(%a5)             | screen_state := the state kept at $108004
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.l  #0x0000ca5e,(%a4)               | game-flow handler: fight_countdown_step
        rts
|@ decode 00C99E "MOVE.W #$000D,-$3E30(A5)" 16
|@ decode 00C9A4 "MOVE.B $604E(A5),D0" 12
|@ decode 00C9A8 "CMPI.B #$AA,D0" 8
|@ decode 00C9B0 "CMPI.W #$0003,-$29D4(A5)" 16
|@ decode 00C9B6 "BLE.W $00CA00"
|@ decode 00C9C0 "BNE.S $00C9DC"
|@ decode 00C9C2 "SUB.W D1,D1" 4
|@ chosen 00C9C2 2 : SUB.W D1,D1 as the two-byte instruction that clears X
|@ words 00C9C4 223C 0000 0015 8101
|@ decode 00C9CC "BCC.W $00C9D2"
|@ decode 00C9D2 "CMPI.B #$10,D0" 8
|@ decode 00C9D6 "BCC.W $00CA00"
|@ decode 00C9DA "MOVEQ #16,D0" 4
|@ decode 00C9DC "CMPI.W #$0005,-$29D4(A5)" 16
|@ decode 00C9E2 "BNE.S $00CA00"
|@ decode 00C9E4 "SUB.W D1,D1" 4
|@ chosen 00C9E4 2 : as at $00C9C2
|@ decode 00C9E6 "MOVE.L #$00000030,D1" 12
|@ decode 00C9EC "SBCD D1,D0" 6
|@ decode 00C9EE "BCC.W $00C9F4"
|@ decode 00C9FC "MOVE.W #$0010,D0" 8
|@ decode 00CA00 "MOVE.B D0,-$2980(A5)" 12
|@ decode 00CA04 "CLR.B -$297F(A5)" 16
|@ decode 00CA08 "LEA $19F52.L,A6" 12
|@ decode 00CA14 "JSR $126E.L" 20
|@ decode 00CA32 "MOVE.B #$22,-$2986(A5)" 16
|@ decode 00CA38 "LEA $1A4(PC),A6" 8
|@ chosen 00CA38 4 : the task address loaded PC-relative, with the NOP the five instructions the call takes
|@ decode 00CA40 "MOVE.L A4,D6" 4
|@ decode 00CA42 "NOP" 4
|@ chosen 00CA40 4 : the NOP after the parent load
|@ decode 00CA4A "MOVE.B $4(A5),-$3E27(A5)" 20
|@ decode 00CA56 "MOVE.L #$0000CA5E,(A4)" 20
|@ decode 00CA5C "RTS" 16
|@ path 00C99E t to exit = 118 10
|@ path 00C99E n t to exit = 146 12
|@ path 00C99E n n n t t to exit = 222 20
|@ path 00C99E n n t n t t to exit = 248 22
|@ path 00C99E n n t t to exit = 200 16
|@ path 00CA00 to exit = 72 6
|@ path 00CA1A to exit = 156 12
|@ path 00CA4A to exit = 72 4
| The immediate word of MOVE.L #$15,D1 taken as ORI.B #$01,(A5), then the borrow test (C clear).
|@ inside 00C9C8 00C9C4
|@ decode 00C9C8 "ORI.B #$01,(A5)" 16
|@ path 00C9C8 t t to exit = 116 10
| The displacement word of the CLR.B taken as ADD.L D1,D3, then the presentation object call.
|@ inside 00CA06 00CA04
|@ decode 00CA06 "ADD.L D1,D3"
|@ path 00CA06 to exit = 50 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00C9AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C9D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00C9F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CA34 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CA52 1 ignored : the unused high byte of the byte immediate word

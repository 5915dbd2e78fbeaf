| The attract notice screen: the game flow's first chain after the stage palette task has been
| started. It prepares the screen, waits for the text layer, queues the notice, holds it for 61
| passes and then runs the title loop for at most 1,800 passes. Every waiting pass checks the
| signal word +32 of the game-flow block: $40 leaves for game mode 5 through mode_5_exit_tail.
| A4 = $100000 (the game-flow block); globals are reached from A5 = $108000.

| ---- Entries inside the step that creates the stage palette task ($00AFFE, placed with it) ----
| The LEA's address word taken as code: ORI.B #$62,D0, then the task creation.
|@ inside 00B000 00AFFE
|@ decode 00B000 "ORI.B #$62,D0" 8
|@ path 00B000 to exit = 40 4
| The MOVE.W's immediate taken as code: BRA.W into the object code at $012C08.
|@ inside 00B006 00B004
|@ decode 00B006 "BRA.W $012C08" 10
|@ path 00B006 to exit = 54 4
| The JSR's address word taken as code: ORI.B #$6E,D0, then the handler store.
|@ inside 00B00C 00B00A
|@ decode 00B00C "ORI.B #$6E,D0" 8
|@ path 00B00C to exit = 44 3

        .section .at_00B010,"ax"
at_00B010:                                      | back from create_task: the next step
        move.l  #0x0000b018,(%a4)               | game-flow handler: the screen preparation
        rts
|@ decode 00B010 "MOVE.L #$0000B018,(A4)" 20
|@ decode 00B016 "RTS" 16
|@ path 00B010 to exit = 36 2

at_00B018:                                      | the screen preparation
        move.b  0x604e(%a5),-0x2980(%a5)        | the setting byte $10E04E copied to $105680
        clr.b   -0x297f(%a5)                    | $105681
        lea     0x19f52.l,%a6                   | the presentation object task
        move.w  #0x6000,%d7                     | its priority
at_00B02C:
        moveq   #0,%d6                          | parent: the game-flow block
        jsr     0x126e.l                        | create_task; D7 = -1 (no free block) is not looked at
|@ decode 00B018 "MOVE.B $604E(A5),-$2980(A5)" 20
|@ decode 00B01E "CLR.B -$297F(A5)" 16
|@ decode 00B022 "LEA $19F52.L,A6" 12
|@ decode 00B028 "MOVE.W #$6000,D7" 8
|@ decode 00B02C "MOVEQ #0,D6" 4
|@ decode 00B02E "JSR $126E.L" 20
|@ path 00B018 to exit = 80 6
|@ path 00B02C to exit = 24 2
|@ chosen 00B018 6 : the copy as one MOVE.B between two A5 offsets
|@ chosen 00B022 6 : LEA of the absolute long rather than MOVEA.L #, same length and time

at_00B034:                                      | back from create_task
        clr.b   -0x2985(%a5)                    | $10567B
        clr.b   -0x2984(%a5)                    | $10567C
        clr.w   34(%a4)                         | report word
        move.b  #0x22,-0x2986(%a5)              | scene_phase
        move.b  #0xff,-0x3e27(%a5)              | screen_state
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        move.l  #0x0000b05a,(%a4)               | game-flow handler: wait for the text layer
        rts
|@ decode 00B034 "CLR.B -$2985(A5)" 16
|@ decode 00B038 "CLR.B -$2984(A5)" 16
|@ decode 00B03C "CLR.W $22(A4)" 16
|@ decode 00B040 "MOVE.B #$22,-$2986(A5)" 16
|@ decode 00B046 "MOVE.B #$FF,-$3E27(A5)" 16
|@ decode 00B04C "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00B052 "MOVE.L #$0000B05A,(A4)" 20
|@ decode 00B058 "RTS" 16
|@ path 00B034 to exit = 132 8

| ---- Wait for the text layer, then queue the notice -------------------------------------------
at_00B05A:
        cmpi.w  #0x40,32(%a4)                   | signal: leave for game mode 5?
        beq.w   0xb480                          | mode_5_exit_tail
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
at_00B06A:
        tst.b   -0x3e27(%a5)                    | screen_state back to 0?
        beq.s   at_00B074
        rts
at_00B072:
        nop
at_00B074:
        bsr.w   0xb14c                          | queue_notice_text
at_00B078:                                      | back from queue_notice_text
        bset    #7,-0x76e0(%a5)                 | play_side_flags: the notice is queued
        move.w  #60,-0x50(%a5)                  | flow_frame_timer: the notice hold
        move.l  #0x0000b08a,(%a4)               | game-flow handler: the notice hold
|@ decode 00B05A "CMPI.W #$0040,$20(A4)" 16
|@ decode 00B060 "BEQ.W $00B480"
|@ cycles 00B060 10 t
|@ cycles 00B060 12 n
|@ decode 00B064 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00B06A "TST.B -$3E27(A5)" 12
|@ decode 00B06E "BEQ.S $00B074"
|@ decode 00B070 "RTS" 16
|@ decode 00B072 "NOP" 4
|@ decode 00B074 "BSR.W $00B14C" 18
|@ chosen 00B074 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00B078 "BSET #7,-$76E0(A5)" 20
|@ decode 00B07E "MOVE.W #$003C,-$50(A5)" 16
|@ decode 00B084 "MOVE.L #$0000B08A,(A4)" 20
|@ path 00B05A t to exit = 108 7                | the signal: the exit tail up to its first call
|@ path 00B05A n n to exit = 80 6               | the text layer still busy
|@ path 00B05A n t to exit = 84 6               | the notice text queued
|@ path 00B072 to exit = 22 2
| The TST.B's displacement word taken as code: MULS.W (A1)+,D0, then the branch on its product.
|@ inside 00B06C 00B06A
|@ decode 00B06C "MULS (A1)+,D0" 42
|@ path 00B06C t to exit = 70 3
|@ path 00B06C n to exit = 66 3

| ---- The notice hold: 61 passes -----------------------------------------------------------------
at_00B08A:
        cmpi.w  #0x40,32(%a4)                   | signal: leave for game mode 5?
        beq.w   0xb480                          | mode_5_exit_tail
        subq.w  #1,-0x50(%a5)                   | flow_frame_timer
        bcs.s   at_00B09E                       | borrowed: the hold is over
        rts
        nop
at_00B09E:
        move.b  #0x33,-0x2986(%a5)              | scene_phase
        move.w  #1800,-0x50(%a5)                | flow_frame_timer: the title loop's length
at_00B0AA:
        move.l  #0x0000b0b0,(%a4)               | game-flow handler: the title loop
|@ decode 00B08A "CMPI.W #$0040,$20(A4)" 16
|@ decode 00B090 "BEQ.W $00B480"
|@ decode 00B094 "SUBQ.W #1,-$50(A5)" 16
|@ decode 00B098 "BCS.S $00B09E"
|@ cycles 00B098 10 t
|@ cycles 00B098 8 n
|@ decode 00B09A "RTS" 16
|@ decode 00B09C "NOP" 4
|@ chosen 00B09C 2 : a NOP between the return and the branch target fills the two bytes the step leaves
|@ decode 00B09E "MOVE.B #$33,-$2986(A5)" 16
|@ decode 00B0A4 "MOVE.W #$0708,-$50(A5)" 16
|@ decode 00B0AA "MOVE.L #$0000B0B0,(A4)" 20
|@ path 00B08A t to exit = 108 7
|@ path 00B08A n n to exit = 68 5               | holding
|@ path 00B078 n n to exit = 124 8             | the first hold pass after the text call

| ---- The title loop: at most 1,800 passes -------------------------------------------------------
at_00B0B0:
        cmpi.w  #0x40,32(%a4)                   | signal: leave for game mode 5?
        beq.w   0xb480                          | mode_5_exit_tail
        cmpi.w  #0xfaec,34(%a4)                 | report: fight result -1300
        beq.w   at_00B0E6
        cmpi.w  #0xfae2,34(%a4)                 | report: fight result -1310
        beq.w   at_00B0E6
        cmpi.w  #0xface,34(%a4)                 | report: fight result -1330
        beq.w   at_00B0E6
        subq.w  #1,-0x50(%a5)                   | flow_frame_timer
        bcs.w   at_00B0E6                       | borrowed: the loop's time is over
        bsr.w   0xb3b8                          | draw_title_text
at_00B0E4:
        rts
at_00B0E6:                                      | the end steps
        move.b  #0xfe,-0x3e27(%a5)              | screen_state: clear the text layer
        move.l  #0x0000b0f2,(%a4)               | game-flow handler: the exit steps, run on at once
|@ decode 00B0B0 "CMPI.W #$0040,$20(A4)" 16
|@ decode 00B0B6 "BEQ.W $00B480"
|@ decode 00B0BA "CMPI.W #$FAEC,$22(A4)" 16
|@ decode 00B0C0 "BEQ.W $00B0E6"
|@ cycles 00B0C0 10 t
|@ cycles 00B0C0 12 n
|@ decode 00B0C4 "CMPI.W #$FAE2,$22(A4)" 16
|@ decode 00B0CA "BEQ.W $00B0E6"
|@ decode 00B0CE "CMPI.W #$FACE,$22(A4)" 16
|@ decode 00B0D4 "BEQ.W $00B0E6"
|@ decode 00B0D8 "SUBQ.W #1,-$50(A5)" 16
|@ decode 00B0DC "BCS.W $00B0E6"
|@ decode 00B0E0 "BSR.W $00B3B8" 18
|@ chosen 00B0E0 4 : BSR.W rather than JSR (d16,PC), same length and time
|@ decode 00B0E4 "RTS" 16
|@ decode 00B0E6 "MOVE.B #$FE,-$3E27(A5)" 16
|@ decode 00B0EC "MOVE.L #$0000B0F2,(A4)" 20
|@ path 00B0B0 t to exit = 108 7
|@ path 00B0B0 n n n n n to exit = 158 11       | a title pass
|@ path 00B0B0 n t n to exit = 142 10           | report -1300: the end steps, then the poll's return
|@ path 00B0B0 n n t n to exit = 170 12         | report -1310
|@ path 00B0B0 n n n t n to exit = 198 14       | report -1330
|@ path 00B0B0 n n n n t n to exit = 226 16     | the time is over
|@ path 00B08A n t n n n n n to exit = 264 18   | the last hold pass runs the first title pass
|@ path 00B0E4 to exit = 16 1
| The handler store's low word taken as code: ORI.B #$B0,D0, then the title loop.
|@ inside 00B0AC 00B0AA
|@ decode 00B0AC "ORI.B #$B0,D0" 8
|@ path 00B0AC n n n n n to exit = 166 12

| ---- The BRA.W hidden in the MOVE.W at $00B004 leads into the object code here -----------------
| The words are the object code's own (placed with the roaming object's walks): a branch
| displacement and the velocity call before the handler tail from $012C10 (update, display list,
| return).
|@ decode 012C08 "ORI.B #$B9,(A6)" 16
|@ decode 012C0C "ORI.B #$A2,D0" 8
|@ decode 012C10 "JSR $E9F8.L" 20
|@ decode 012C16 "JSR $24EE.L" 20
|@ decode 012C1C "RTS" 16
|@ path 012C10 to exit = 20 1
|@ path 012C16 to exit = 20 1
|@ path 012C1C to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00B042 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B048 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B04E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B066 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B07A 1 ignored : the unused high byte of the bit number word
|@ chosen 00B0A0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B0E8 1 ignored : the unused high byte of the byte immediate word

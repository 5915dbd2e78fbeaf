| The scene of the attract start: scene_start_handler sets game mode 1 and starts the scene;
| scene_wait_step then queues the title text every pass until the scene reports its end with
| -1 in word +34 of the main-flow block, removes the scene's tasks (priorities $8000-$9FFF)
| and hands the flow to random_match_handler at $00AEF2. The signal 64 in word +32 is tested
| first in every pass and leaves for game mode 5 through the exit tail at $00B480.
| A4 = $100000 (the main-flow block), A5 = $108000.

        .section .at_00AEAA,"ax"
at_00AEAA:                                      | scene_start_handler
        move.w  #1,-0x3e30(%a5)                 | game_mode
        jsr     0x1ce04.l                       | start_mode1_scene
|@ words 00AEAA 3B7C 0001 C1D0 4EB9 0001 CE04
|@ decode 00AEAA "MOVE.W #$0001,-$3E30(A5)" 16
|@ decode 00AEB0 "JSR $1CE04.L" 20
|@ path 00AEAA to exit = 36 2
at_00AEB6:                                      | back from start_mode1_scene
        move.l  #0x0000aebc,(%a4)               | main_flow_handler: scene_wait_step
|@ words 00AEB6 28BC 0000 AEBC
|@ decode 00AEB6 "MOVE.L #$0000AEBC,(A4)" 20

at_00AEBC:                                      | scene_wait_step
        cmpi.w  #64,32(%a4)                     | main_flow_break_word: leave for mode 5?
|@ words 00AEBC 0C6C 0040 0020
|@ decode 00AEBC "CMPI.W #$0040,$20(A4)" 16
| The immediate and the displacement taken as code: ORI.W #$20,D0, which leaves Z clear, so
| the branch that follows is not taken.
|@ inside 00AEBE 00AEBC
|@ decode 00AEBE "ORI.W #$0020,D0" 8
at_00AEC2:
        beq.w   0xb480                          | mode_5_exit_tail
        cmpi.w  #-1,34(%a4)                     | main_flow_scene_word: the scene is over?
        beq.w   at_00AED6
        bsr.w   0xb3b8                          | draw_title_text
|@ words 00AEC2 6700 05BC 0C6C FFFF 0022 6700 0008 6100 04E6
|@ decode 00AEC2 "BEQ.W $00B480"
|@ decode 00AEC6 "CMPI.W #$FFFF,$22(A4)" 16
|@ decode 00AECC "BEQ.W $00AED6"
|@ decode 00AED0 "BSR.W $00B3B8" 18
at_00AED4:
        rts
|@ words 00AED4 4E75
at_00AED6:                                      | the scene is over: remove its tasks
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #0x8000,%d0                     | lowest priority of the scene's tasks
        move.w  #0x9fff,%d1                     | highest
|@ words 00AED6 1B7C 0007 C1D9 303C 8000 323C 9FFF
|@ decode 00AED6 "MOVE.B #$07,-$3E27(A5)" 16
|@ decode 00AEDC "MOVE.W #$8000,D0" 8
|@ decode 00AEE0 "MOVE.W #$9FFF,D1" 8
at_00AEE4:                                      | scene_wait_removal_call
        jsr     0x1362.l                        | request_task_removal_by_priority
|@ words 00AEE4 4EB9 0000 1362
|@ decode 00AEE4 "JSR $1362.L" 20
| The call's low address word and the store below taken as code: MOVE.B -(A2),$28BC(A1), then
| ORI.B #$F2,D0 from the store's low word, then the store's RTS.
|@ inside 00AEE8 00AEE4
|@ decode 00AEE8 "MOVE.B -(A2),$28BC(A1)" 18
|@ inside 00AEEC 00AEEA
|@ decode 00AEEC "ORI.B #$F2,D0" 8
at_00AEEA:                                      | back from the removal request
        move.l  #0x0000aef2,(%a4)               | main_flow_handler: random_match_handler
        rts
|@ words 00AEEA 28BC 0000 AEF2 4E75
|@ decode 00AEEA "MOVE.L #$0000AEF2,(A4)" 20

|@ path 00AEBC n n to exit = 74 5               | the scene runs on: the title text
|@ path 00AEBC n t to exit = 106 8              | the scene is over: the removal request
|@ path 00AEBC t to exit = 108 7                | the signal: the exit tail up to its first call
|@ path 00AEB6 n n to exit = 94 6               | the start's pass after the scene's start
|@ path 00AEB6 n t to exit = 126 9
|@ path 00AEBE n n to exit = 66 5               | the decoded ORI, then the scene test
|@ path 00AEBE n t to exit = 98 8
|@ path 00AEEA to exit = 36 2
|@ path 00AEE8 to exit = 42 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00AED8 1 ignored : the unused high byte of the byte immediate word

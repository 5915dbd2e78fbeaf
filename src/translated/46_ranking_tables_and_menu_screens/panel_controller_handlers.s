| The fight display task's wait for the bout, its wait before the opening and its main per-frame
| handler (A4 = the display's task, A5 = $108000). The wait for the bout runs the players' end
| flows each frame and builds both gauge strings and panel images once scene_phase reaches $33;
| 121 frames later the digit blocks are built and the opening starts. The main handler steps the
| bout timer and both sides' gauges, names, scores and portraits while no screen request is
| pending, the end flows always; then the end request starts the wind-down, and scene_phase 0
| hands the task back to its idle handler through the shared store at $02D19C.
| Services: run_side_end_flows $02DFEC (run_player_end_steps), the panel routines of this folder.

        .section .at_02CD5C,"ax"
at_02CD5C:                                      | the wait for the bout (panel_controller_intro)
        tst.b   -0x2986(%a5)                    | scene_phase
        .word   0x6700, 0x2d19c-0x2cd62         | beq.w: handler := idle
        .word   0x6100, 0x2dfec-0x2cd66         | bsr.w run_side_end_flows
at_02CD68:
        cmpi.b  #0x33,-0x2986(%a5)
        .word   0x6704                          | beq.s $02CD74
        rts

        .section .at_02CD74,"ax"
at_02CD74:
        lea     -0x7c00(%a5),%a3                | player_object_1
        .word   0x6100, 0x2d672-0x2cd7a         | bsr.w build_p1_gauge_strings (draw_gauge_cells)
at_02CD7C:
        .word   0x6100, 0x2d1a4-0x2cd7e         | bsr.w build_left_panel_image (build_left_panel_text)
at_02CD80:
        lea     -0x7b00(%a5),%a3                | player_object_2
        .word   0x6100, 0x2d7b6-0x2cd86         | bsr.w build_p2_gauge_strings
at_02CD88:
        .word   0x6100, 0x2d2b0-0x2cd8a         | bsr.w build_right_panel_image (build_right_panel_text)
at_02CD8C:
        clr.w   128(%a4)                        | hud_anim_count (shrink_width)
        move.w  #120,22(%a4)                    | hud_countdown
        move.l  #0x2cd9e,(%a4)
        rts
at_02CD9E:                                      | the wait before the opening (panel_controller_intro_wait)
        .word   0x6100, 0x2dfec-0x2cda0         | bsr.w run_side_end_flows
at_02CDA2:
        subq.w  #1,22(%a4)
        .word   0x6504                          | bcs.s $02CDAC
        rts

        .section .at_02CDAC,"ax"
at_02CDAC:
        .word   0x6100, 0x2d4ec-0x2cdae         | bsr.w build_timer_digit_blocks
at_02CDB0:
        move.l  #0x2cdb8,(%a4)                  | hud_open_handler
        rts

        .section .at_02CF7C,"ax"
at_02CF7C:                                      | hud_main_handler (panel_controller_update)
        tst.b   -0x3e28(%a5)                    | screen_state_request
        bne.w   at_02CFB0
        .word   0x6100, 0x2d3ae-0x2cf86         | bsr.w the bout timer step (timer_countdown_step)
at_02CF88:
        lea     -0x7c00(%a5),%a3
        .word   0x6100, 0x2d5d2-0x2cf8e         | bsr.w the first side's gauge step (step_player_gauge)
at_02CF90:
        .word   0x6100, 0x2d98e-0x2cf92         | bsr.w blink_player_1_name
at_02CF94:
        .word   0x6100, 0x2daec-0x2cf96         | bsr.w the first side's score slot
at_02CF98:
        .word   0x6100, 0x2de72-0x2cf9a         | bsr.w the first side's portrait hit step
at_02CF9C:
        lea     -0x7b00(%a5),%a3
        .word   0x6100, 0x2d714-0x2cfa2         | bsr.w p2_gauge_step
at_02CFA4:
        .word   0x6100, 0x2d9e2-0x2cfa6         | bsr.w blink_player_2_name
at_02CFA8:
        .word   0x6100, 0x2dc20-0x2cfaa         | bsr.w update_p2_score_display
at_02CFAC:
        .word   0x6100, 0x2dee2-0x2cfae         | bsr.w p2_portrait_hit_step
at_02CFB0:
        .word   0x6100, 0x2dfec-0x2cfb2         | bsr.w run_side_end_flows
at_02CFB4:
        tst.b   33(%a4)                         | hud_end_request
        bne.w   at_02CFC6
        tst.b   -0x2986(%a5)                    | scene_phase
        .word   0x6700, 0x2d19c-0x2cfc2         | beq.w: handler := idle
        rts
at_02CFC6:
        move.w  #30,22(%a4)                     | hud_countdown
        move.l  #0x2cfd4,(%a4)                  | hud_wind_down_handler (panel_controller_hold)
        rts

|@ decode 02CD60 "BEQ.W $02D19C"
|@ decode 02CD64 "BSR.W $02DFEC"
|@ cycles 02CD5C 12
|@ path 02CD5C t to exit = 58 4
|@ path 02CD5C n to exit = 42 3
|@ cycles 02CD68 16
|@ decode 02CD6E "BEQ.S $02CD74"
|@ path 02CD6E t to exit = 36 3
|@ path 02CD6E n to exit = 24 2
|@ cycles 02CD7C 18
|@ decode 02CD78 "BSR.W $02D672"
|@ decode 02CD7C "BSR.W $02D1A4"
|@ path 02CD80 to exit = 26 2
|@ decode 02CD84 "BSR.W $02D7B6"
|@ cycles 02CD88 18
|@ decode 02CD88 "BSR.W $02D2B0"
|@ path 02CD8C to exit = 68 4
|@ cycles 02CD9E 18
|@ cycles 02CDA2 16
|@ path 02CDA6 t to exit = 28 2
|@ path 02CDA6 n to exit = 24 2
|@ decode 02CDAC "BSR.W $02D4EC"
|@ cycles 02CDB0 20
|@ path 02CDB0 to exit = 36 2
|@ cycles 02CF7C 12
|@ path 02CF80 n to exit = 30 2
|@ cycles 02CF80 10 t
|@ decode 02CF84 "BSR.W $02D3AE"
|@ path 02CF88 to exit = 26 2
|@ decode 02CF8C "BSR.W $02D5D2"
|@ cycles 02CF90 18
|@ decode 02CF90 "BSR.W $02D98E"
|@ cycles 02CF94 18
|@ decode 02CF94 "BSR.W $02DAEC"
|@ cycles 02CF98 18
|@ decode 02CF98 "BSR.W $02DE72"
|@ path 02CF9C to exit = 26 2
|@ decode 02CFA0 "BSR.W $02D714"
|@ cycles 02CFA4 18
|@ decode 02CFA4 "BSR.W $02D9E2"
|@ cycles 02CFA8 18
|@ decode 02CFA8 "BSR.W $02DC20"
|@ cycles 02CFAC 18
|@ decode 02CFAC "BSR.W $02DEE2"
|@ cycles 02CFB0 18
|@ decode 02CFB0 "BSR.W $02DFEC"
|@ cycles 02CFB4 12
|@ path 02CFB8 t to exit = 62 4
|@ path 02CFB8 n n to exit = 52 4
|@ path 02CFB8 n t to exit = 70 5
|@ chosen 02CD74 4 : the first object's address taken from A5
|@ chosen 02CD80 4 : the second object's address taken from A5
|@ chosen 02CF88 4 : the first object's address taken from A5
|@ chosen 02CF9C 4 : the second object's address taken from A5
|@ chosen 02CD64 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CD78 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CD7C 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CD84 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CD88 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CD9E 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CDAC 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF84 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF8C 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF90 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF94 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF98 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFA0 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFA4 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFA8 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFAC 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFB0 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CD62 2 : the branch to the shared store back to idle at $02D19C
|@ chosen 02CFC2 2 : the branch to the shared store back to idle at $02D19C
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02CD6A 1 ignored : the unused high byte of the byte immediate word

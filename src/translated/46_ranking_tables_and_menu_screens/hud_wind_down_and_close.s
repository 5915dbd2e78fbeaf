| The fight display's wind-down and closing (A4 = the display's task, A5 = $108000). The
| wind-down keeps both sides' gauges, scores and portraits live for 31 frames without the bout
| timer and the end flows; in the frame its countdown borrows, both panel images are rebuilt, the
| notice areas under the panels are blanked and the closing starts at once. The closing blanks
| columns 0-39, rows 2-6 each frame and redraws the digit blocks and both panels 3n columns wide
| (n = 6 ... 1), as the opening does, then hands the task back to its idle handler: the shared
| handler store at $02D19C, which the other handlers branch to as well.
| Services: queue_fill_blank $001A00, queue_text $001686, queue_text_block $0016B6.

        .section .at_02CFD4,"ax"
at_02CFD4:                                      | hud_wind_down_handler (panel_controller_hold)
        lea     -0x7c00(%a5),%a3                | player_object_1
        .word   0x6100, 0x2d5d2-0x2cfda         | bsr.w the first side's gauge step
at_02CFDC:
        .word   0x6100, 0x2daec-0x2cfde         | bsr.w the first side's score slot
at_02CFE0:
        .word   0x6100, 0x2de72-0x2cfe2         | bsr.w the first side's portrait hit step
at_02CFE4:
        lea     -0x7b00(%a5),%a3                | player_object_2
        .word   0x6100, 0x2d714-0x2cfea         | bsr.w p2_gauge_step
at_02CFEC:
        .word   0x6100, 0x2dc20-0x2cfee         | bsr.w update_p2_score_display
at_02CFF0:
        .word   0x6100, 0x2dee2-0x2cff2         | bsr.w p2_portrait_hit_step
at_02CFF4:
        subq.w  #1,22(%a4)                      | hud_countdown
        .word   0x6504                          | bcs.s $02CFFE
        rts

        .section .at_02CFFE,"ax"
at_02CFFE:                                      | the last wind-down frame
        lea     -0x7c00(%a5),%a3
        jsr     0x2d1a4-0x2d004(%pc)            | build_left_panel_image (build_left_panel_text)
at_02D006:
        lea     -0x7b00(%a5),%a3
        .word   0x6100, 0x2d2b0-0x2d00c         | bsr.w build_right_panel_image (build_right_panel_text)
at_02D00E:                                      | hud_close_start
        move.w  #4,%d1                          | 5 columns
        move.w  #1,%d2                          | 2 rows
        move.w  #0x7067,%d3                     | column 3, row 7
        jsr     0x1a00.l                        | queue_fill_blank
at_02D020:
        move.w  #4,%d1
        move.w  #1,%d2
        move.w  #0x7407,%d3                     | column 32, row 7
        jsr     0x1a00.l
at_02D032:
        move.w  #7,128(%a4)                     | hud_anim_count (shrink_width)
        move.l  #0x2d03e,(%a4)                  | hud_close_handler (panel_shrink_frame), run at once
at_02D03E:                                      | hud_close_handler
        move.w  #0x27,%d1                       | 40 columns
        move.w  #4,%d2                          | 5 rows
        move.w  #0x7002,%d3                     | column 0, row 2
        jsr     0x1a00.l
at_02D050:
        subq.w  #1,128(%a4)
        beq.w   at_02D19C                       | handler := idle
        .word   0x6100, 0x2d4ec-0x2d05a         | bsr.w build_timer_digit_blocks
at_02D05C:
        move.w  128(%a4),%d2
        subq.w  #2,%d2
        bmi.w   at_02D0A0
        lea     0x824(%a5),%a0                  | the tens block's last row
        suba.w  %d2,%a0
        suba.w  %d2,%a0
        move.w  #0x3e00,%d0
        move.w  #1,%d1
        move.w  #0x7242,%d3
        jsr     0x1686.l                        | queue_text
at_02D080:
        move.w  128(%a4),%d2
        subq.w  #2,%d2
        lea     0x82e(%a5),%a0                  | the ones block's last row
        suba.w  %d2,%a0
        suba.w  %d2,%a0
        move.w  #0x3e00,%d0
        move.w  #1,%d1
        move.w  #0x7282,%d3
        jsr     0x1686.l
at_02D0A0:
        move.w  #6,%d7
        sub.w   128(%a4),%d7
        mulu.w  #6,%d7
        lea     0x832(%a5),%a0                  | hud_left_panel_image, row 0
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7003,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02D0CA:
        lea     0x856(%a5),%a0                  | hud_left_panel_image, row 1
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7004,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02D0E8:
        lea     0x87a(%a5),%a0                  | hud_left_panel_image, row 2
at_02D0EC:
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7005,%d3
at_02D100:
        jsr     0x16b6.l                        | queue_text_block
at_02D106:
        lea     0x89e(%a5),%a0                  | hud_left_panel_image, row 3
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7006,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02D124:
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        lsl.w   #5,%d1
        move.w  #0x7503,%d3
        sub.w   %d1,%d3                         | column 40 - 3n, row 3
        lea     0x8c2(%a5),%a0                  | hud_right_panel_image, row 0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        jsr     0x16b6.l
at_02D14C:
        addq.w  #1,%d3
        lea     0x8e6(%a5),%a0                  | hud_right_panel_image, row 1
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        jsr     0x16b6.l
at_02D166:
        addq.w  #1,%d3
        lea     0x90a(%a5),%a0                  | hud_right_panel_image, row 2
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        jsr     0x16b6.l
at_02D180:
        addq.w  #1,%d3
        lea     0x92e(%a5),%a0                  | hud_right_panel_image, row 3
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        jsr     0x16b6.l
at_02D19A:
        rts
at_02D19C:                                      | the handlers' way back to idle
        move.l  #0x2cc7e,(%a4)                  | scene_controller_task_02CC7E (panel_controller_idle)
        rts

|@ decode 02CFD8 "BSR.W $02D5D2"
|@ decode 02CFDC "BSR.W $02DAEC"
|@ decode 02CFE0 "BSR.W $02DE72"
|@ decode 02CFE8 "BSR.W $02D714"
|@ decode 02CFEC "BSR.W $02DC20"
|@ decode 02CFF0 "BSR.W $02DEE2"
|@ decode 02CFF8 "BCS.S $02CFFE"
|@ inside 02D000 02CFFE
|@ decode 02D000 "OR.B D0,D2"
|@ decode 02D002 "JSR $1A0(PC)"
|@ cycles 02D002 18
|@ path 02D006 to exit = 26 2
|@ decode 02D00A "BSR.W $02D2B0"
|@ inside 02D040 02D03E
|@ decode 02D040 "ORI.B #$3C,-(A7)"
|@ decode 02D044 "ORI.B #$3C,D4"
|@ decode 02D048 "MOVEQ #2,D0"
|@ decode 02D058 "BSR.W $02D4EC"
|@ decode 02D0E8 "LEA $87A(A5),A0"
|@ decode 02D0EC "ADDA.W D7,A0"
|@ decode 02D100 "JSR $16B6.L"
|@ path 02D106 to exit = 110 8
|@ path 02D124 to exit = 176 11
|@ path 02D14C to exit = 98 7
|@ path 02D166 to exit = 98 7
|@ path 02D180 to exit = 98 7
|@ cycles 02D19A 16
|@ chosen 02CFD4 4 : the first object's address taken from A5
|@ chosen 02CFE4 4 : the second object's address taken from A5
|@ chosen 02CFF4 6 : the countdown's decrement and borrow test in this form
|@ chosen 02D00E 48 : the notice blanks' loads and the count's and handler's stores in this form
|@ chosen 02D050 12 : the count's decrement and zero test in this form
|@ chosen 02D05C 68 : the digit rows' count and addresses in the form of the opening
|@ chosen 02D0A0 12 : the left slices' byte offset computed in the form of the opening
|@ chosen 02D0AC 60 : the first two left slices' loads, products and calls in the forms of the last rows
|@ chosen 02D0EC 20 : the third left slice's offset, product and loads in the forms of the last rows
|@ chosen 02D19C 8 : the shared handler store back to idle
|@ chosen 02CFD8 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFDC 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFE0 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFE8 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFEC 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CFF0 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02D00A 2 : the call as BSR.W (against JSR with a PC-relative address)
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02D12D 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)

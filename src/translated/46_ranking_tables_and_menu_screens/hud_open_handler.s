| The fight display's opening (hud_open_handler; A4 = the display's task, A5 = $108000). Frames
| 1-6: the rectangle of columns 0-39, rows 2-5 is blanked, the digit blocks grow down from row 2
| (the last k + 1 rows, k = n - 2) and the panels slide in 3n columns wide, the left one from the
| right end of its image at column 0, the right one from the left end of its image ending at
| column 39; the end flows run each frame. From the seventh frame (also entered at $02CF2C from
| the set-up) the whole display is drawn once from the live values and the main handler follows.
| scene_phase 0 hands the task back to its idle handler at once, without drawing.
| Services: queue_fill_blank $001A00, queue_text $001686, queue_text_block $0016B6.

        .section .at_02CDB8,"ax"
at_02CDB8:                                      | hud_open_handler
        tst.b   -0x2986(%a5)                    | scene_phase
        .word   0x6700, 0x2d19c-0x2cdbe         | beq.w: handler := idle
        addq.w  #1,128(%a4)                     | hud_anim_count
        cmpi.w  #6,128(%a4)
        .word   0x6e00, 0x2cf24-0x2cdcc         | bgt.w the first full draw ($02CF24)
        move.w  #0x27,%d1                       | 40 columns
        move.w  #3,%d2                          | 4 rows
        move.w  #0x7002,%d3                     | column 0, row 2
        jsr     0x1a00.l                        | queue_fill_blank
at_02CDE0:
        move.w  128(%a4),%d2
        subq.w  #2,%d2                          | k: rows of the digit blocks less one
        bmi.w   at_02CE24
        lea     0x824(%a5),%a0                  | the tens block's last row
        suba.w  %d2,%a0
        suba.w  %d2,%a0
        move.w  #0x3e00,%d0
        move.w  #1,%d1
        move.w  #0x7242,%d3                     | column 18, row 2
        jsr     0x1686.l                        | queue_text
at_02CE04:
        move.w  128(%a4),%d2
        subq.w  #2,%d2
        lea     0x82e(%a5),%a0                  | the ones block's last row
        suba.w  %d2,%a0
        suba.w  %d2,%a0
        move.w  #0x3e00,%d0
        move.w  #1,%d1
        move.w  #0x7282,%d3                     | column 20, row 2
        jsr     0x1686.l
at_02CE24:
        move.w  #6,%d7
        sub.w   128(%a4),%d7
        mulu.w  #6,%d7                          | the byte offset of column 3 x (6 - n)
        lea     0x832(%a5),%a0                  | hud_left_panel_image, row 0
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1                          | 3n columns
        move.w  #0,%d2
        move.w  #0x7003,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02CE4E:
        lea     0x856(%a5),%a0                  | hud_left_panel_image, row 1
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1                          | 3n columns
        move.w  #0,%d2
        move.w  #0x7004,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02CE6C:
        lea     0x87a(%a5),%a0                  | hud_left_panel_image, row 2
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1                          | 3n columns
        move.w  #0,%d2
        move.w  #0x7005,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02CE8A:
        lea     0x89e(%a5),%a0                  | hud_left_panel_image, row 3
        adda.w  %d7,%a0
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1                          | 3n columns
        move.w  #0,%d2
        move.w  #0x7006,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02CEA8:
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
at_02CED0:
        addq.w  #1,%d3
at_02CED2:
        lea     0x8e6(%a5),%a0                  | hud_right_panel_image, row 1
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        jsr     0x16b6.l
at_02CEEA:
        addq.w  #1,%d3
at_02CEEC:
        lea     0x90a(%a5),%a0                  | hud_right_panel_image, row 2
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        jsr     0x16b6.l
at_02CF04:
        addq.w  #1,%d3
at_02CF06:
        lea     0x92e(%a5),%a0                  | hud_right_panel_image, row 3
        move.w  128(%a4),%d1
        mulu.w  #3,%d1
        subq.w  #1,%d1
        move.w  #0,%d2
        jsr     0x16b6.l
at_02CF1E:
        .word   0x6100, 0x2dfec-0x2cf20         | bsr.w run_side_end_flows
at_02CF22:
        rts

        .section .at_02CF2C,"ax"
at_02CF2C:                                      | the first full draw, after the timer digits
        lea     -0x7c00(%a5),%a3                | player_object_1
        .word   0x6100, 0x2d672-0x2cf32         | bsr.w build_p1_gauge_strings
at_02CF34:
        move.w  #0x3000,%d0
        .word   0x6100, 0x2d6dc-0x2cf3a         | bsr.w print_p1_gauge (queue_gauge_rows)
at_02CF3C:
        .word   0x6100, 0x2d85c-0x2cf3e         | bsr.w the first side's name (draw_player_1_header)
at_02CF40:
        .word   0x6100, 0x2daec-0x2cf42         | bsr.w the first side's score (draw_player_1_score_line)
at_02CF44:
        .word   0x6100, 0x2dd7c-0x2cf46         | bsr.w the first side's portrait strip (init_player_1_portrait)
at_02CF48:
        lea     -0x7b00(%a5),%a3                | player_object_2
        .word   0x6100, 0x2d7b6-0x2cf4e         | bsr.w build_p2_gauge_strings
at_02CF50:
        move.w  #0x3000,%d0
        .word   0x6100, 0x2d822-0x2cf56         | bsr.w print_p2_gauge
at_02CF58:
        .word   0x6100, 0x2d8f4-0x2cf5a         | bsr.w print_p2_name_and_marks
at_02CF5C:
        .word   0x6100, 0x2dc20-0x2cf5e         | bsr.w update_p2_score_display
at_02CF60:
        .word   0x6100, 0x2ddaa-0x2cf62         | bsr.w build_p2_portrait_strip
at_02CF64:
        clr.w   -0x297e(%a5)                    | bout_elapsed_frames
        clr.l   -0x2970(%a5)                    | bout_start_long_a
        clr.l   -0x296c(%a5)                    | bout_start_long_b
        .word   0x6100, 0x2dfec-0x2cf72         | bsr.w run_side_end_flows
at_02CF74:
        move.l  #0x2cf7c,(%a4)                  | hud_main_handler
        rts

|@ decode 02CDBC "BEQ.W $02D19C"
|@ decode 02CDCA "BGT.W $02CF24"
|@ decode 02CE06 "ORI.L #$554241ED,D0"
|@ decode 02CE0C "BTST #$C2,-$6F3E(A6)"
|@ inside 02CE06 02CE04
|@ decode 02CF04 "ADDQ.W #1,D3"
|@ decode 02CF1E "BSR.W $02DFEC"
|@ decode 02CF30 "BSR.W $02D672"
|@ decode 02CF38 "BSR.W $02D6DC"
|@ decode 02CF3C "BSR.W $02D85C"
|@ decode 02CF40 "BSR.W $02DAEC"
|@ decode 02CF44 "BSR.W $02DD7C"
|@ decode 02CF4C "BSR.W $02D7B6"
|@ decode 02CF54 "BSR.W $02D822"
|@ decode 02CF58 "BSR.W $02D8F4"
|@ decode 02CF5C "BSR.W $02DC20"
|@ decode 02CF60 "BSR.W $02DDAA"
|@ decode 02CF70 "BSR.W $02DFEC"
|@ path 02CEA8 to exit = 176 11
|@ path 02CED0 to exit = 98 7
|@ path 02CEEA to exit = 98 7
|@ path 02CF04 to exit = 98 7
|@ chosen 02CDB8 40 : the scene_phase test, the count's increase and compare and the blank fill's loads in this form
|@ chosen 02CDE0 38 : the digit rows' count and the tens row's address in this form
|@ chosen 02CE12 18 : the ones row's loads and call in the forms of the tens row's
|@ chosen 02CE30 238 : the left and right slices' loads, products and calls in the forms of the closing animation's rows
|@ chosen 02CF1E 2 : the call of the end flows as BSR.W
|@ chosen 02CE24 12 : the left slices' byte offset computed in this form
|@ chosen 02CF2C 8 : the first object's address taken from A5
|@ chosen 02CF48 4 : the second object's address taken from A5
|@ chosen 02CF64 12 : the three clears in this form
|@ chosen 02CF38 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF3C 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF40 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF44 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF4C 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF54 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF58 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF5C 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF60 2 : the call as BSR.W (against JSR with a PC-relative address)
|@ chosen 02CF70 2 : the call as BSR.W (against JSR with a PC-relative address)

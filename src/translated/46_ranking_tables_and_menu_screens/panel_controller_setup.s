| The fight display task's idle handler and its set-up handler (A4 = the display's task, A5 =
| $108000). Idle: the players' end flows each pass, then the restart check. Set-up: the gauge
| length less one (hud_gauge_length, $108992) is 14 when match_player_sides is 3, else 11; the
| first side's gauge address (hud_gauge_vram_address, $108830) is $7004 + 32 x (17 - length);
| both shown scores are set to -1 so that the first comparison prints; the bonus fields and the
| end request are cleared. With flow_selector 1 the choice palettes are queued and the task waits
| for the bout; otherwise the timer digits are drawn and the first full draw follows at $02CF2C.
| Services: run_side_end_flows $02DFEC (run_player_end_steps), draw_timer_digits $02D46A.

        .section .at_02CC7E,"ax"
at_02CC7E:                                      | scene_controller_task_02CC7E (panel_controller_idle)
        .word   0x6100, 0x2dfec-0x2cc80         | bsr.w run_side_end_flows

        .section .at_02CC9A,"ax"
at_02CC9A:                                      | hud_setup_handler (panel_controller_setup)
        move.w  #0xe,%d1                        | 15 cells
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_02CCAC
        move.w  #0xb,%d1                        | 12 cells
at_02CCAC:
        move.w  %d1,0x992(%a5)                  | hud_gauge_length
        move.w  #17,%d3
        sub.w   %d1,%d3
        lsl.w   #5,%d3
        addi.w  #0x7004,%d3                     | column 17 - length, row 4
        move.w  %d3,0x830(%a5)                  | hud_gauge_vram_address
        move.l  #0xffffffff,0xa16(%a5)          | p1_shown_score: no score shows it
        move.l  #0xffffffff,0xa1a(%a5)          | p2_shown_score
        clr.l   46(%a4)                         | bonus_points and bonus_frames of both sides
        clr.w   50(%a4)
        clr.l   52(%a4)
        clr.w   56(%a4)
        clr.b   33(%a4)                         | hud_end_request
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
        bne.w   at_02CF24
        .word   0x6100, 0x2ccfe-0x2ccf0         | bsr.w queue_choice_palettes

        .section .at_02CF24,"ax"
at_02CF24:                                      | the timer digits, then the first full draw
        move.w  #0x3e00,%d0
        jsr     0x2d46a-0x2cf2a(%pc)            | draw_timer_digits, returning to $02CF2C

|@ words 02CC7E 6100 136C
|@ words 02CC9A 323C 000E 0C6D 0003 C1D6 6700 0006 323C 000B 3B41 0992 363C 0011 9641 EB4B 0643
|@ words 02CCBA 7004 3B43 0830 2B7C FFFF FFFF 0A16 2B7C FFFF FFFF 0A1A 42AC 002E 426C 0032 42AC
|@ words 02CCDA 0034 426C 0038 422C 0021 0C6D 0001 D62C 6600 0238 6100 000E
|@ words 02CF24 303C 3E00 4EBA 0540
|@ cycles 02CC7E 18
|@ decode 02CC7E "BSR.W $02DFEC"
|@ path 02CC9A to 02CCA4 = 24 2
|@ path 02CCA4 t to 02CCAC = 10 1
|@ path 02CCA4 n to 02CCAC = 20 2
|@ cycles 02CCAC 12
|@ path 02CCB0 to 02CCC0 = 48 5
|@ cycles 02CCC0 24
|@ cycles 02CCC8 24
|@ cycles 02CCD0 24
|@ cycles 02CCD4 16
|@ cycles 02CCD8 24
|@ cycles 02CCDC 16
|@ cycles 02CCE0 16
|@ cycles 02CCE4 16
|@ path 02CCEA n to exit = 30 2
|@ path 02CCEA t to exit = 36 3
|@ chosen 02CCB0 16 : the gauge address computed in this order and form
|@ decode 02CF28 "JSR $540(PC)"                | $02D46A
|@ chosen 02CCEE 2 : the call as BSR.W (against JSR with a PC-relative address)

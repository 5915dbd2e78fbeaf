| Scene 35's controller from scene_35_show to its end: the intro wait (a button ends the scene at
| once), the fighter's message of set 5, the scroll to -32.0 while that message finishes, the
| hand-over to the figure (-4 and -5 in +130), the box clear, the finishing task and the end
| value $FFEE in the parent's +34. +22 counts the waits, then holds the flags of the scroll loop
| (bit 0: message ended, bit 1: scroll stopped), then the finishing task's answer.
| Globals (from A5 = $108000): screen_state $1041D9, scroll_x $100A20, scroll_x_step $100A30.
| Services: scene_button_test $0271FC, scene_message_skip $027208, start_fighter_scene_message
| $02590A, step_screen_message $022B1E, queue_fill_blank $001A00, create_task $00126E,
| queue_sound_command $075302; the finishing task starts at $01B1E4.

        .section .at_025BDC,"ax"
at_025BDC:                                      | scene_35_show
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  #0x25be8,(%a4)                  | scene_35_intro_wait, run now
at_025BE8:                                      | scene_35_intro_wait
        .word   0x6100, (0x271fc-0x25bea)&0xffff | bsr.w scene_button_test
at_025BEC:
        bne.w   at_025D52                       | a button ends the scene
        subq.w  #1,22(%a4)
        bcs.w   intro_over
        rts
intro_over:
        move.l  #0x25c02,(%a4)                  | scene_35_first_message, next pass
at_025C00:
        rts
at_025C02:                                      | scene_35_first_message
        move.w  #2,128(%a4)                     | step 2
        lea     0x26084-0x25c0a(%pc),%a0        | the message numbers of set 5 |=
        moveq   #5,%d6
        .word   0x6100, (0x2590a-0x25c10)&0xffff | bsr.w start_fighter_scene_message
at_025C12:
        move.l  #0x25c18,(%a4)                  | scene_35_message_loop, run now
at_025C18:                                      | scene_35_message_loop
        .word   0x6100, (0x27208-0x25c1a)&0xffff | bsr.w scene_message_skip
at_025C1C:
        jsr     0x22b1e.l                       | step_screen_message
at_025C22:
        tst.w   %d0
        bne.w   message_stepped_on
        rts
message_stepped_on:                             | a page pause ran out or the end was drawn
        move.w  #60,22(%a4)
        move.l  #0x25c36,(%a4)                  | scene_35_message_hold, run now
at_025C36:                                      | scene_35_message_hold
        .word   0x6100, (0x271fc-0x25c38)&0xffff | bsr.w scene_button_test
at_025C3A:
        bne.w   start_scroll
        subq.w  #1,22(%a4)
        bcs.w   start_scroll
        rts
start_scroll:
        move.w  #3,128(%a4)                     | step 3
at_025C4E:
        move.l  #0xffff0000,-0x75d0(%a5)        | scroll_x_step -1.0
        clr.w   22(%a4)                         | the two flags
        move.l  #0x25c60,(%a4)                  | scene_35_scroll_loop, run now
at_025C60:                                      | scene_35_scroll_loop
        .word   0x6100, (0x27208-0x25c62)&0xffff | bsr.w scene_message_skip
at_025C64:
        bsr.w   at_025C96                       | scene_35_message_end_flag
at_025C68:
        bsr.w   at_025CB8                       | scene_35_scroll_stop_flag
at_025C6C:
        cmpi.w  #3,22(%a4)                      | both flags
        beq.w   scroll_done
        rts
scroll_done:
        move.w  #60,22(%a4)
        move.l  #0x25c84,(%a4)                  | scene_35_scroll_hold, run now
at_025C84:                                      | scene_35_scroll_hold
        .word   0x6100, (0x271fc-0x25c86)&0xffff | bsr.w scene_button_test
at_025C88:
        bne.w   step_4
        subq.w  #1,22(%a4)
        bcs.w   step_4
        rts
at_025C96:                                      | scene_35_message_end_flag
        btst    #0,23(%a4)
        beq.w   message_not_ended
        rts
message_not_ended:
        jsr     0x22b1e.l                       | step_screen_message
at_025CA8:
        tst.w   %d0
        bmi.w   message_ended
        rts
message_ended:
        ori.w   #1,22(%a4)
        rts
at_025CB8:                                      | scene_35_scroll_stop_flag
        btst    #1,23(%a4)
        beq.w   scroll_not_stopped
        rts
scroll_not_stopped:
        cmpi.l  #0xffe00000,-0x75e0(%a5)        | scroll_x against -32.0, signed
        ble.w   scroll_reached
        rts
scroll_reached:
        move.l  #0xffe00000,-0x75e0(%a5)        | clamped to -32.0
        clr.l   -0x75d0(%a5)                    | scroll_x_step
        ori.w   #2,22(%a4)
        rts
step_4:
        move.w  #4,128(%a4)                     | step 4
        move.w  #0x1f,%d1                       | clear the message box
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_025CFE:
        move.l  #0x25d04,(%a4)                  | scene_35_wait_zoom, run now
at_025D04:                                      | scene_35_wait_zoom
        cmpi.w  #-4,130(%a4)                    | the figure's zoom is complete
        beq.w   zoom_done
        rts
zoom_done:
        move.l  #0x25d18,(%a4)                  | scene_35_talk_step, next pass
        rts
at_025D18:                                      | scene_35_talk_step
        move.w  #5,128(%a4)                     | step 5
        move.l  #0x25d24,(%a4)                  | scene_35_talk_loop, run now
at_025D24:                                      | scene_35_talk_loop
        .word   0x6100, (0x27208-0x25d26)&0xffff | bsr.w scene_message_skip
at_025D28:
        cmpi.w  #-5,130(%a4)                    | the figure's message has ended
        beq.w   talk_done
        rts
talk_done:
        move.w  #60,22(%a4)
        move.l  #0x25d40,(%a4)                  | scene_35_final_wait, run now
at_025D40:                                      | scene_35_final_wait
        .word   0x6100, (0x271fc-0x25d42)&0xffff | bsr.w scene_button_test
at_025D44:
        bne.w   at_025D52
        subq.w  #1,22(%a4)
        bcs.w   at_025D52
        rts
at_025D52:                                      | step 6, also a button in the intro wait
        move.w  #6,128(%a4)
        move.w  #0x1f,%d1
        move.w  #5,%d2
        move.w  #0x7096,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_025D6A:
        clr.w   22(%a4)                         | the finishing task stores $FFFF here
        lea     0x1b1e4.l,%a6                   | the finishing task
        move.w  #0x9000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_025D80:
        move.l  #0x25d86,(%a4)                  | scene_35_wait_finish, run now
at_025D86:                                      | scene_35_wait_finish
        tst.w   22(%a4)
        bne.w   finished
        rts
finished:
        movea.w 10(%a4),%a3                     | the game-flow task
        adda.l  #0x100000,%a3
        move.w  #0xffee,34(%a3)                 | the scene is over
        move.w  #3,%d0
        jsr     0x75302.l                       | queue_sound_command
at_025DAA:
        move.w  #7,%d0
        jsr     0x75302.l
at_025DB4:
        move.l  #0x25dba,(%a4)                  | scene_35_idle
at_025DBA:                                      | scene_35_idle
        rts
|@ inside 025C06 025C02
|@ decode 025C06 "ORI.L #$41FA047A,D0"
|@ inside 025CEA 025CE6
|@ decode 025CEA "ORI.L #$323C001F,D0"
|@ words 025BDC 1B7C 0007 C1D9 28BC 0002 5BE8 6100 1612 6600 0164 536C 0016 6500 0004 4E75 28BC 0002 5C02
|@ words 025C00 4E75 397C 0002 0080 41FA 047A 7C05 6100 FCFA 28BC 0002 5C18 6100 15EE 4EB9 0002 2B1E 4A40
|@ words 025C24 6600 0004 4E75 397C 003C 0016 28BC 0002 5C36 6100 15C4 6600 000C 536C 0016 6500 0004 4E75
|@ words 025C48 397C 0003 0080 2B7C FFFF 0000 8A30 426C 0016 28BC 0002 5C60 6100 15A6 6100 0030 6100 004E
|@ words 025C6C 0C6C 0003 0016 6700 0004 4E75 397C 003C 0016 28BC 0002 5C84 6100 1576 6600 005C 536C 0016
|@ words 025C90 6500 0054 4E75 082C 0000 0017 6700 0004 4E75 4EB9 0002 2B1E 4A40 6B00 0004 4E75 006C 0001
|@ words 025CB4 0016 4E75 082C 0001 0017 6700 0004 4E75 0CAD FFE0 0000 8A20 6F00 0004 4E75 2B7C FFE0 0000
|@ words 025CD8 8A20 42AD 8A30 006C 0002 0016 4E75 397C 0004 0080 323C 001F 343C 0005 363C 7096 4EB9 0000
|@ words 025CFC 1A00 28BC 0002 5D04 0C6C FFFC 0082 6700 0004 4E75 28BC 0002 5D18 4E75 397C 0005 0080 28BC
|@ words 025D20 0002 5D24 6100 14E2 0C6C FFFB 0082 6700 0004 4E75 397C 003C 0016 28BC 0002 5D40 6100 14BA
|@ words 025D44 6600 000C 536C 0016 6500 0004 4E75 397C 0006 0080 323C 001F 343C 0005 363C 7096 4EB9 0000
|@ words 025D68 1A00 426C 0016 4DF9 0001 B1E4 3E3C 9000 2C0C 4EB9 0000 126E 28BC 0002 5D86 4A6C 0016 6600
|@ words 025D8C 0004 4E75 366C 000A D7FC 0010 0000 377C FFEE 0022 303C 0003 4EB9 0007 5302 303C 0007 4EB9
|@ words 025DB0 0007 5302 28BC 0002 5DBA 4E75
|@ chosen 025BDC 6 : A5-relative addressing
|@ chosen 025BE8 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025BEC 4 : the branch and its form
|@ chosen 025BF4 4 : the branch and its form
|@ chosen 025C0E 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025C18 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025C24 4 : the branch and its form
|@ chosen 025C36 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025C3A 4 : the branch and its form
|@ chosen 025C42 4 : the branch and its form
|@ chosen 025C4E 8 : A5-relative addressing
|@ chosen 025C60 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025C64 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025C68 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025C72 4 : the branch and its form
|@ chosen 025C84 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025C88 4 : the branch and its form
|@ chosen 025C90 4 : the branch and its form
|@ chosen 025C9C 4 : the branch and its form
|@ chosen 025CAA 4 : the branch and its form
|@ chosen 025CBE 4 : the branch and its form
|@ chosen 025CC4 12 : A5-relative addressing, the branch and its form
|@ chosen 025CD2 12 : A5-relative addressing
|@ chosen 025D0A 4 : the branch and its form
|@ chosen 025D24 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025D2E 4 : the branch and its form
|@ chosen 025D40 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 025D44 4 : the branch and its form
|@ chosen 025D4C 4 : the branch and its form
|@ chosen 025D6E 6 : the form of the address load
|@ chosen 025D8A 4 : the branch and its form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 025C98 1 ignored : the unused high byte of the bit number word
|@ chosen 025CBA 1 ignored : the unused high byte of the bit number word

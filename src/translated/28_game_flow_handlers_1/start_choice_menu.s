| The start choice menu of game mode 5: two lines, the cursor from up and down, the chosen line
| highlighted and a ten-second countdown; the first button, a start button or the end of the
| count confirms: line 0 goes on to card_load_step, line 1 to game_start_step with both sides
| in play.

        .section .at_00B6D2,"ax"
at_00B6D2:                                      | start_choice_menu_init
        move.w  #5,-0x3e30(%a5)                 | game_mode
        jsr     0x1bbb6.l                       | start_scene_set_11
at_00B6DE:
        move.w  #0x1000,-0x50(%a5)              | flow_frame_timer: 10 seconds (BCD), 0 frames
        clr.w   0x6052(%a5)                     | start_choice: line 0
        move.l  #0x0000b6f0,(%a4)               | game-flow handler: start_choice_menu_handler
        rts
at_00B6F0:                                      | start_choice_menu_handler
        move.w  #0xb000,%d0                     | both lines, attribute $B0
        move.w  #15,%d1
        move.w  #3,%d2
        move.w  #0x7190,%d3
        lea     at_00B6D2+(0xb800-0xb6d2)(%pc),%a0
        nop
        jsr     0x174e.l                        | queue_text_font_b
at_00B70C:
        jsr     0xa458.l                        | read_active_players_input
at_00B712:
        andi.w  #3,%d6                          | up or down?
        beq.w   at_00B73C
        moveq   #0,%d0                          | up (also with down): line 0
        andi.w  #1,%d6
at_00B720:
        bne.w   at_00B726
        moveq   #1,%d0                          | down alone: line 1
at_00B726:
        cmp.w   0x6052(%a5),%d0                 | start_choice unchanged?
        beq.w   at_00B73C
        move.w  %d0,0x6052(%a5)
        move.w  #0x60,%d0                       | the cursor sound
        jsr     0x75302.l                       | queue_sound_command
at_00B73C:                                      | the chosen line highlighted
        move.w  0x6052(%a5),%d0
        lsl.w   #3,%d0                          | eight characters a line
        lea     at_00B6D2+(0xb800-0xb6d2)(%pc),%a0
        adda.w  %d0,%a0
        move.w  #0x7190,%d3
        add.w   0x6052(%a5),%d3                 | two rows a line
        add.w   0x6052(%a5),%d3
        move.w  #0xd000,%d0                     | attribute $D0
        move.w  #15,%d1
        move.w  #1,%d2
        jsr     0x174e.l                        | queue_text_font_b
at_00B766:
        jsr     0xa458.l                        | read_active_players_input
at_00B76C:
        andi.w  #0x10,%d6                       | the first button
        bne.w   at_00B7B4
        andi.w  #5,%d4                          | a start button
        bne.w   at_00B7B4
        subq.b  #1,-0x4f(%a5)                   | frames left in this second
        bcc.w   at_00B79C
        move.b  #60,-0x4f(%a5)
        moveq   #0,%d0                          | one, with X clear for the decimal count
        addq.b  #1,%d0
        move.b  -0x50(%a5),%d7                  | seconds (BCD)
        sbcd    %d0,%d7
        bcs.w   at_00B7B4                       | the count is over: confirm
        move.b  %d7,-0x50(%a5)
at_00B79C:
        move.b  -0x50(%a5),%d7
        move.w  #0x7276,%d3                     | the seconds' low digit
        move.w  #0xa000,%d0
        move.w  #1,%d1
        jsr     0x18c4.l                        | queue_number_font_b
at_00B7B2:
        rts
at_00B7B4:                                      | confirmed
        move.w  #0x61,%d0                       | the confirmation sound
        jsr     0x75302.l                       | queue_sound_command
at_00B7BE:
        move.w  #0x8000,%d0                     | removal band: $8000 ...
        move.w  #0x9fff,%d1                     | ... to $9FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00B7CC:
        bsr.w   0xe164                          | reset_raster_effects
at_00B7D0:
        move.w  0x6052(%a5),%d0                 | start_choice
        bne.w   at_00B7E0
        move.l  #0x0000b810,(%a4)               | game-flow handler: card_load_step
        rts
at_00B7E0:                                      | line 1: both sides in play
        move.b  #3,36(%a4)
        move.b  #1,37(%a4)
        move.b  #3,39(%a4)
        move.w  #0x0101,0x7db6(%a5)             | player1_state and player2_state
        move.l  #0x0000bb8e,(%a4)               | game-flow handler: game_start_step
        rts
|@ decode 00B6D2 "MOVE.W #$0005,-$3E30(A5)" 16
|@ decode 00B6D8 "JSR $1BBB6.L" 20
|@ decode 00B6DE "MOVE.W #$1000,-$50(A5)" 16
|@ decode 00B6E4 "CLR.W $6052(A5)" 16
|@ decode 00B6E8 "MOVE.L #$0000B6F0,(A4)" 20
|@ decode 00B6EE "RTS" 16
|@ decode 00B6F0 "MOVE.W #$B000,D0" 8
|@ decode 00B700 "LEA $FE(PC),A0" 8
|@ decode 00B704 "NOP" 4
|@ decode 00B706 "JSR $174E.L" 20
|@ decode 00B70C "JSR $A458.L" 20
|@ decode 00B712 "ANDI.W #$0003,D6" 8
|@ decode 00B716 "BEQ.W $00B73C"
|@ decode 00B71A "MOVEQ #0,D0" 4
|@ decode 00B71C "ANDI.W #$0001,D6" 8
|@ decode 00B720 "BNE.W $00B726"
|@ decode 00B724 "MOVEQ #1,D0" 4
|@ decode 00B726 "CMP.W $6052(A5),D0" 12
|@ decode 00B72A "BEQ.W $00B73C"
|@ decode 00B72E "MOVE.W D0,$6052(A5)" 12
|@ decode 00B732 "MOVE.W #$0060,D0" 8
|@ decode 00B736 "JSR $75302.L" 20
|@ decode 00B73C "MOVE.W $6052(A5),D0" 12
|@ decode 00B740 "LSL.W #3,D0" 12
|@ decode 00B742 "LEA $BC(PC),A0" 8
|@ decode 00B746 "ADDA.W D0,A0" 8
|@ decode 00B748 "MOVE.W #$7190,D3" 8
|@ decode 00B74C "ADD.W $6052(A5),D3" 12
|@ decode 00B750 "ADD.W $6052(A5),D3" 12
|@ decode 00B754 "MOVE.W #$D000,D0" 8
|@ decode 00B760 "JSR $174E.L" 20
|@ decode 00B766 "JSR $A458.L" 20
|@ decode 00B76C "ANDI.W #$0010,D6" 8
|@ decode 00B770 "BNE.W $00B7B4"
|@ decode 00B774 "ANDI.W #$0005,D4" 8
|@ decode 00B778 "BNE.W $00B7B4"
|@ decode 00B77C "SUBQ.B #1,-$4F(A5)" 16
|@ decode 00B780 "BCC.W $00B79C"
|@ decode 00B784 "MOVE.B #$3C,-$4F(A5)" 16
|@ decode 00B78A "MOVEQ #0,D0" 4
|@ decode 00B78C "ADDQ.B #1,D0" 4
|@ decode 00B78E "MOVE.B -$50(A5),D7" 12
|@ decode 00B792 "SBCD D0,D7" 6
|@ decode 00B794 "BCS.W $00B7B4"
|@ decode 00B798 "MOVE.B D7,-$50(A5)" 12
|@ decode 00B79C "MOVE.B -$50(A5),D7" 12
|@ decode 00B7A0 "MOVE.W #$7276,D3" 8
|@ decode 00B7AC "JSR $18C4.L" 20
|@ decode 00B7B2 "RTS" 16
|@ decode 00B7B4 "MOVE.W #$0061,D0" 8
|@ decode 00B7B8 "JSR $75302.L" 20
|@ decode 00B7BE "MOVE.W #$8000,D0" 8
|@ decode 00B7C6 "JSR $1362.L" 20
|@ decode 00B7CC "BSR.W $00E164" 18
|@ decode 00B7D0 "MOVE.W $6052(A5),D0" 12
|@ decode 00B7D4 "BNE.W $00B7E0"
|@ decode 00B7D8 "MOVE.L #$0000B810,(A4)" 20
|@ decode 00B7DE "RTS" 16
|@ decode 00B7E0 "MOVE.B #$03,$24(A4)" 16
|@ decode 00B7E6 "MOVE.B #$01,$25(A4)" 16
|@ decode 00B7EC "MOVE.B #$03,$27(A4)" 16
|@ decode 00B7F2 "MOVE.W #$0101,$7DB6(A5)" 16
|@ decode 00B7F8 "MOVE.L #$0000BB8E,(A4)" 20
|@ decode 00B7FE "RTS" 16
|@ chosen 00B6F0 28 : the order of the loads, LEA (d16,PC) and the no-operation instruction before the call
|@ chosen 00B740 8 : LEA (d16,PC) and ADDA.W D0,A0 form the line's address in the 16 cycles charged
|@ chosen 00B78A 4 : MOVEQ #0 and ADDQ.B #1 give D0 = 1 with X clear in the 8 cycles charged
|@ chosen 00B79C 22 : the order of the digit's loads
|@ path 00B6D2 to exit = 36 2
|@ path 00B6DE to exit = 68 4
|@ path 00B6F0 to exit = 64 7
|@ path 00B70C to exit = 20 1
|@ path 00B712 t to exit = 134 13               | no direction
|@ path 00B712 n t t to exit = 180 18           | up, line 0 already
|@ path 00B712 n t n to exit = 106 10           | up, line 0 newly
|@ path 00B712 n n n to exit = 112 11           | down, line 1 newly
|@ path 00B73C to exit = 116 11
|@ path 00B766 to exit = 20 1
|@ path 00B76C t to exit = 46 4                 | the first button
|@ path 00B76C n t to exit = 66 6               | a start button
|@ path 00B76C n n t to exit = 122 11           | a frame counted
|@ path 00B76C n n n n to exit = 190 18         | a second counted
|@ path 00B76C n n n t to exit = 148 14         | the count is over
|@ path 00B7B2 to exit = 16 1
|@ path 00B7BE to exit = 36 3
|@ path 00B7CC to exit = 18 1
|@ path 00B7D0 n to exit = 60 4                 | line 0
|@ path 00B7D0 t to exit = 122 8                | line 1
| The MOVE.W's immediate low word $C1D0 taken as MULS.W (A0),D0, then the scene's call.
|@ inside 00B6D6 00B6D2
|@ decode 00B6D6 "MULS (A0),D0" 42
|@ path 00B6D6 to exit = 62 2
| The JSR's address long taken as ORI.B #$B6,D1, then the start from the countdown's load.
|@ inside 00B6DA 00B6D8
|@ decode 00B6DA "ORI.B #$B6,D1" 8
|@ path 00B6DA to exit = 76 5
| The MOVE.B's immediate and displacement taken as ORI.B #$27,D3, then line 1's last steps.
|@ inside 00B7EE 00B7EC
|@ decode 00B7EE "ORI.B #$27,D3" 8
|@ path 00B7EE to exit = 60 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00B786 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B7E2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00B7E8 1 ignored : the unused high byte of the byte immediate word

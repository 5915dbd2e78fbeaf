| The top slot of each side's panel (A4 = the display's task, A5 = $108000). With the side's bit
| of +32 (hud_side_bits) set it shows the score: while match_player_sides is 3 the streak count
| or the text $02E504 (unless streak_display_off), otherwise a pending bonus long once (shifted
| left by 8, attribute $5F, with the bonus label), held for 60 frames, and after the hold the score
| whenever it differs from the side's shown score. With the bit clear it shows the caption, unless
| the side's end flow is running (+58 AND $05 or $0A); print_side_caption swaps in $02E4E8 for a
| side in state 3 and $02E4F4 while bit 6 of blink_timer is set, both in $83.
| Services: queue_counter_display $0018EE, queue_text $001686, queue_text_block $0016B6.

        .section .at_02DAEC,"ax"
at_02DAEC:                                      | the first side's score slot (draw_player_1_score_line)
        btst    #0,32(%a4)                      | hud_side_bits: score shown
        beq.w   at_02DBE8
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_02DB88
        move.l  46(%a4),%d7                     | bonus_points
        bne.w   at_02DB4E
        tst.w   50(%a4)                         | bonus_frames
        bne.w   at_02DB82
        move.l  0x6008(%a5),%d7                 | player_1_score
        cmp.l   0xa16(%a5),%d7                  | p1_shown_score
        bne.w   at_02DB1E
        rts
at_02DB1E:
        move.l  %d7,0xa16(%a5)
        move.w  #0x7143,%d3                     | column 10, row 3
        move.w  #0x6f00,%d0
        jsr     0x18ee.l                        | queue_counter_display
at_02DB30:
        move.w  #0x9c00,%d0
        move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x70c3,%d3                     | column 6, row 3
        lea     0x2e51c-0x2db42(%pc),%a0        | the score label
        nop
        jsr     0x1686.l                        | queue_text
at_02DB4C:
        rts
at_02DB4E:
        clr.l   46(%a4)
        move.w  #60,50(%a4)
        lsl.l   #8,%d7                          | two hexadecimal digits
        move.w  #0x7143,%d3
        move.w  #0x5f00,%d0
        jsr     0x18ee.l
at_02DB68:
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x70c3,%d3
        lea     0x2e520-0x2db76(%pc),%a0        | the bonus label
        nop
        jsr     0x16b6.l                        | queue_text_block
at_02DB80:
        rts
at_02DB82:
        subq.w  #1,50(%a4)
        rts
at_02DB88:
        tst.w   0x6052(%a5)                     | streak_display_off
        .word   0x6704                          | beq.s $02DB92
        rts

        .section .at_02DB92,"ax"
at_02DB92:
        btst    #0,-0x7fdb(%a5)                 | streak_label_bits at $100025
        bne.w   at_02DBCA
        moveq   #0,%d7
        move.w  -0x298a(%a5),%d7                | streak_count
        move.w  #0x70e3,%d3
        move.w  #0x6f00,%d0
        jsr     0x18ee.l
at_02DBB0:
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x70c3,%d3
        lea     0x2e510-0x2dbbe(%pc),%a0
        nop
        jsr     0x16b6.l
at_02DBC8:
        rts
at_02DBCA:
        move.w  #0x6f00,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x70c3,%d3
        lea     0x2e504-0x2dbdc(%pc),%a0
        nop
        jsr     0x1686.l
at_02DBE6:
        rts
at_02DBE8:
        move.b  58(%a4),%d0                     | side_flow_bits (end_flags)
        andi.w  #5,%d0
        .word   0x6704                          | beq.s $02DBF6
        rts

        .section .at_02DBF6,"ax"
at_02DBF6:
        move.w  #0x7300,%d0
        lea     0x2e4d0-0x2dbfc(%pc),%a0        | the caption
        tst.b   0x6006(%a5)                     | side_caption_select
        beq.w   at_02DC0E
        move.w  #0x8300,%d0
        lea     0x2e4dc-0x2dc0c(%pc),%a0
at_02DC0E:
        move.w  #0x70c3,%d3
        cmpi.b  #3,0x7db6(%a5)                  | player1_state
        .word   0x6100, 0x2dd52-0x2dc1a         | bsr.w print_side_caption (pick_score_line_message)
at_02DC1C:
        rts

        .section .at_02DC20,"ax"
at_02DC20:                                      | update_p2_score_display
        btst    #1,32(%a4)
        beq.w   at_02DD1C
        cmpi.w  #3,-0x3e2a(%a5)
        beq.w   at_02DCBC
        move.l  52(%a4),%d7
        bne.w   at_02DC82
        tst.w   56(%a4)
        bne.w   at_02DCB6
        move.l  0x600c(%a5),%d7                 | player_2_score
        cmp.l   0xa1a(%a5),%d7                  | p2_shown_score
        bne.w   at_02DC52
        rts
at_02DC52:
        move.l  %d7,0xa1a(%a5)
        move.w  #0x7343,%d3                     | column 26, row 3
        move.w  #0x6f00,%d0
        jsr     0x18ee.l
at_02DC64:
        move.w  #0x9c00,%d0
        move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x72c3,%d3                     | column 22, row 3
        lea     0x2e51c-0x2dc76(%pc),%a0
        nop
        jsr     0x1686.l
at_02DC80:
        rts
at_02DC82:
        clr.l   52(%a4)
        move.w  #60,56(%a4)
        lsl.l   #8,%d7
        move.w  #0x7343,%d3
        move.w  #0x5f00,%d0
        jsr     0x18ee.l
at_02DC9C:
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x72c3,%d3
        lea     0x2e520-0x2dcaa(%pc),%a0
        nop
        jsr     0x16b6.l
at_02DCB4:
        rts
at_02DCB6:
        subq.w  #1,56(%a4)
        rts
at_02DCBC:
        tst.w   0x6052(%a5)
        .word   0x6704                          | beq.s $02DCC6
        rts

        .section .at_02DCC6,"ax"
at_02DCC6:
        btst    #1,-0x7fdb(%a5)
        bne.w   at_02DCFE
        moveq   #0,%d7
        move.w  -0x298a(%a5),%d7
        move.w  #0x7303,%d3
        move.w  #0x6f00,%d0
        jsr     0x18ee.l
at_02DCE4:
        move.w  #5,%d1
        move.w  #0,%d2
        move.w  #0x72e3,%d3
        lea     0x2e510-0x2dcf2(%pc),%a0
        nop
        jsr     0x16b6.l
at_02DCFC:
        rts
at_02DCFE:
        move.w  #0x6f00,%d0
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x72e3,%d3
        lea     0x2e504-0x2dd10(%pc),%a0
        nop
        jsr     0x1686.l
at_02DD1A:
        rts
at_02DD1C:
        move.b  58(%a4),%d0
        andi.w  #0xa,%d0
        .word   0x6704                          | beq.s $02DD2A
        rts

        .section .at_02DD2A,"ax"
at_02DD2A:
        move.w  #0x7300,%d0
        lea     0x2e4d0-0x2dd30(%pc),%a0
        tst.b   0x6007(%a5)
        beq.w   at_02DD42
        move.w  #0x8300,%d0
        lea     0x2e4dc-0x2dd40(%pc),%a0
at_02DD42:
        move.w  #0x72c3,%d3
        cmpi.b  #3,0x7db7(%a5)                  | player2_state
        bsr.w   at_02DD52
at_02DD50:
        rts
at_02DD52:                                      | print_side_caption (pick_score_line_message), Z = state 3
        bne.w   at_02DD5E
        move.w  #0x8300,%d0
        lea     0x2e4e8-0x2dd5c(%pc),%a0
at_02DD5E:
        btst    #6,-0x3e6a(%a5)                 | blink_timer
        beq.w   at_02DD70
        move.w  #0x8300,%d0
        lea     0x2e4f4-0x2dd6e(%pc),%a0
at_02DD70:
        moveq   #11,%d1
        moveq   #0,%d2
        jsr     0x1686.l
at_02DD7A:
        rts

|@ cycles 02DAEC 16
|@ path 02DAF2 t to 02DBEC = 22 2
|@ path 02DAF2 n to 02DAFC = 28 2
|@ path 02DAFC t to 02DB8C = 22 2
|@ path 02DAFC n to 02DB04 = 28 2
|@ path 02DB04 t to 02DB52 = 34 2
|@ cycles 02DB52 16
|@ path 02DB58 to exit = 60 4
|@ path 02DB04 n to 02DB0C = 24 2
|@ path 02DB0C t to exit = 42 3
|@ path 02DB0C n to 02DB14 = 28 2
|@ cycles 02DB14 18
|@ path 02DB18 n to exit = 28 2
|@ path 02DB18 t to 02DB22 = 26 2
|@ path 02DB22 to exit = 36 3
|@ path 02DB30 to exit = 64 7
|@ cycles 02DB4C 16
|@ path 02DB68 to exit = 56 6
|@ cycles 02DB80 16
|@ path 02DB8C n to exit = 24 2
|@ path 02DB8C t to 02DB98 = 26 2
|@ path 02DB98 t to exit = 74 8
|@ path 02DB98 n to 02DBA2 = 28 3
|@ path 02DBA2 to exit = 36 3
|@ path 02DBB0 to exit = 56 6
|@ cycles 02DBC8 16
|@ cycles 02DBE6 16
|@ path 02DBEC n to exit = 32 3
|@ path 02DBEC t to 02DC02 = 46 5
|@ path 02DC02 n to 02DC0E = 28 3
|@ cycles 02DC02 10 t
|@ path 02DC0E to exit = 42 3
|@ cycles 02DC1C 16
|@ inside 02DC46 02DC44
|@ decode 02DC46 "BRA.S $02DC54"
|@ inside 02DC54 02DC52
|@ decode 02DC54 "EORI.B #$3C,(A2)+"
|@ path 02DC46 to 02DC58 = 26 2
|@ inside 02DC58 02DC56
|@ decode 02DC44 "MOVE.L $600C(A5),D7"        | the score's load, whose displacement is the BRA.S
|@ decode 02DC52 "MOVE.L D7,$0A1A(A5)"        | the shown score's store around the EORI.B
|@ decode 02DC56 "MOVE.W #$7343,D3"           | the digits' address, whose low word is the illegal word
|@ words 02DC80 4E75
|@ words 02DCB4 4E75
|@ words 02DCFC 4E75
|@ words 02DD1A 4E75
|@ words 02DD50 4E75
|@ words 02DD7A 4E75
|@ chosen 02DB38 14 : the zero for D2 as MOVE.W #0 with the text's PC-relative load (against CLR.W with an absolute LEA), and the one instruction that changes nothing
|@ chosen 02DB6C 14 : as at $02DB38
|@ chosen 02DBB4 14 : as at $02DB38
|@ chosen 02DBD2 14 : as at $02DB38
|@ chosen 02DC20 36 : the second side's slot tests in the forms of the first side's
|@ chosen 02DC48 10 : the second side's score compare in the form of the first side's
|@ chosen 02DC5A 38 : the second side's score and label in the forms of the first side's
|@ chosen 02DC82 50 : the second side's bonus in the forms of the first side's
|@ chosen 02DCB6 6 : the second side's bonus countdown in the form of the first side's
|@ chosen 02DCBC 8 : the second side's streak test in the form of the first side's
|@ chosen 02DCC6 54 : the second side's streak count in the forms of the first side's
|@ chosen 02DCFE 28 : the second side's streak text in the form of the first side's
|@ chosen 02DD1C 12 : the second side's end-flow test in the form of the first side's
|@ chosen 02DD2A 38 : the second side's caption in the forms of the first side's
|@ chosen 02DD52 40 : the caption's choice in this form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02DAEE 1 ignored : the unused high byte of the bit number word
|@ chosen 02DB94 1 ignored : the unused high byte of the bit number word
|@ chosen 02DC14 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02DB59 1 : LSL.L rather than ASL.L (same length and time; V is written again before anything reads it)

| The side's name lines, emblem, marks and notice of the fight display (A3 = the side's object,
| A4 = the display's task, A5 = $108000). The name record of the type word +16 is queued at
| $70C6 or $72C6 in $6F, or $CF when the side's name_highlight_flags byte is set; the emblem long
| of byte +18 at $7063 or $7463, the marks when match_player_sides is 3, the notice $02E4C6 when
| the side's byte of $105666 is 1 and the byte at $10562C is not 5. The blink routines redraw a
| highlighted name every frame while its panel_blink_flag is set ($6F while bit 3 of blink_timer
| is set, else $CF), and once more in $CF after the flag clears; bits 0 and 1 of +192 keep what
| was drawn last.
| Services: queue_text $001686, queue_text_block $0016B6.

        .section .at_02D85C,"ax"
at_02D85C:                                      | the first side's name (draw_player_1_header)
        move.w  #0x6f00,%d0
        tst.b   0xa84(%a5)
        beq.w   at_02D86C
        move.w  #0xcf00,%d0
at_02D86C:
        bsr.w   at_02DA36
at_02D870:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x70c6,%d3                     | column 3, row 6
        jsr     0x1686.l
at_02D882:
        moveq   #0,%d0
        move.b  18(%a3),%d0                     | the emblem (panel_icon)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2e52a-0x2d88e(%pc),%a0
        adda.w  %d0,%a0
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7063,%d3
        jsr     0x16b6.l                        | queue_text_block
at_02D8A4:
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        bne.w   at_02D8C6
        move.w  #0,%d1
        move.w  #1,%d2
        move.w  #0x7044,%d3
        lea     0x2e4be-0x2d85e-(.-at_02D85C)(%pc),%a0                   | the marks
        nop
        jsr     0x16b6.l
at_02D8C6:
        cmpi.b  #1,-0x299a(%a5)                 | the notice flag at $105666
        bne.s   at_02D8F2
        cmpi.b  #5,-0x29d4(%a5)                 | the high byte of flow_selector
        beq.s   at_02D8F2
        move.w  #0xaf00,%d0
        move.w  #4,%d1
        move.w  #1,%d2
        move.w  #0x7067,%d3
        lea     0x2e4c6-0x2d85e-(.-at_02D85C)(%pc),%a0                   | the notice
        nop
        jsr     0x1686.l
at_02D8F2:
        rts
at_02D8F4:                                      | print_p2_name_and_marks
        move.w  #0x6f00,%d0
        tst.b   0xa85(%a5)
        beq.w   at_02D904
at_02D900:
        move.w  #0xcf00,%d0
at_02D904:
        bsr.w   at_02DA36
at_02D908:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x72c6,%d3                     | column 22, row 6
        jsr     0x1686.l
at_02D91A:
        moveq   #0,%d0
        move.b  18(%a3),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2e52a-0x2d926(%pc),%a0
        adda.w  %d0,%a0
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7463,%d3
        jsr     0x16b6.l
at_02D93C:
        cmpi.w  #3,-0x3e2a(%a5)
        bne.w   at_02D95E
        move.w  #0,%d1
        move.w  #1,%d2
        move.w  #0x74a4,%d3
        lea     0x2e4c2-0x2d85e-(.-at_02D85C)(%pc),%a0
        nop
        jsr     0x16b6.l
at_02D95E:
        cmpi.b  #1,-0x2999(%a5)                 | the notice flag at $105667
        bne.w   at_02D98C
        cmpi.b  #5,-0x29d4(%a5)
        beq.s   at_02D98C
        move.w  #0xaf00,%d0
        move.w  #4,%d1
        move.w  #1,%d2
        move.w  #0x7407,%d3
        lea     0x2e4c6-0x2d85e-(.-at_02D85C)(%pc),%a0
        nop
        jsr     0x1686.l
at_02D98C:
        rts

        .section .at_02D98E,"ax"
at_02D98E:                                      | blink_player_1_name
        tst.b   0xa84(%a5)                   | name_highlight_flags (panel_side_flag)
        .word   0x6604                          | bne.s 02D998
        rts

        .section .at_02D998,"ax"
at_02D998:
        tst.b   0xa86(%a5)                   | panel_blink_flag
        bne.w   at_02D9AC
        btst    #0,192(%a4)                    | last drawn in $CF
        beq.w   at_02D9C0
        rts
at_02D9AC:
        move.w  #0x6f00,%d0
        bclr    #0,192(%a4)
        btst    #3,-0x3e6a(%a5)                 | blink_timer
        bne.w   at_02D9CA
at_02D9C0:
        move.w  #0xcf00,%d0
        bset    #0,192(%a4)
at_02D9CA:
        bsr.w   at_02DA36                       | get_fighter_name_record (fighter_name_text)
at_02D9CE:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x70c6,%d3
        jsr     0x1686.l                        | queue_text
at_02D9E0:
        rts

        .section .at_02D9E2,"ax"
at_02D9E2:                                      | blink_player_2_name
        tst.b   0xa85(%a5)                   | name_highlight_flags (panel_side_flag)
        .word   0x6604                          | bne.s 02D9EC
        rts

        .section .at_02D9EC,"ax"
at_02D9EC:
        tst.b   0xa87(%a5)                   | panel_blink_flag
        bne.w   at_02DA00
        btst    #1,192(%a4)                    | last drawn in $CF
        beq.w   at_02DA14
        rts
at_02DA00:
        move.w  #0x6f00,%d0
        bclr    #1,192(%a4)
        btst    #3,-0x3e6a(%a5)                 | blink_timer
        bne.w   at_02DA1E
at_02DA14:
        move.w  #0xcf00,%d0
        bset    #1,192(%a4)
at_02DA1E:
        bsr.w   at_02DA36                       | get_fighter_name_record (fighter_name_text)
at_02DA22:
        move.w  #11,%d1
        move.w  #0,%d2
        move.w  #0x72c6,%d3
        jsr     0x1686.l                        | queue_text
at_02DA34:
        rts
at_02DA36:                                      | get_fighter_name_record (fighter_name_text)
        move.w  16(%a3),%d1                     | the fighter type
        mulu.w  #12,%d1
        lea     0x2da44-0x2da40(%pc,%d1.w),%a0  | its 12-character name
        rts

|@ path 02D85C to 02D864 = 20 2
|@ cycles 02D864 10 t
|@ path 02D864 n to 02D86C = 20 2
|@ cycles 02D86C 18
|@ path 02D870 to exit = 44 4
|@ path 02D882 to 02D888 = 16 2
|@ path 02D888 to exit = 68 8
|@ cycles 02D8A4 16
|@ cycles 02D8AA 10 t
|@ path 02D8AA n to exit = 68 7
|@ cycles 02D8C6 16
|@ cycles 02D8CC 10 t
|@ path 02D8CC n to 02D8D4 = 24 2
|@ cycles 02D8D4 10 t
|@ path 02D8D4 n to exit = 72 8
|@ cycles 02D8F2 16
|@ path 02D992 n to exit = 24 2
|@ cycles 02D98E 12
|@ path 02D992 t to 02D99C = 22 2
|@ path 02D99C t to 02D9B6 = 38 3
|@ path 02D99C n to 02D9A6 = 28 2
|@ path 02D9A6 n to exit = 28 2
|@ cycles 02D9A6 10 t
|@ cycles 02D9B6 16
|@ cycles 02D9BC 10 t
|@ cycles 02D9BC 12 n
|@ path 02D9C0 to 02D9CA = 28 2
|@ cycles 02D9CA 18
|@ path 02D9CE to exit = 44 4
|@ cycles 02D9E0 16
|@ chosen 02D88A 20 : the emblem's address as a PC-relative LEA and ADDA.W with the zero for D2 as MOVE.W #0 (against an absolute LEA with CLR.W)
|@ chosen 02D8AE 18 : the zero for D1 as MOVE.W #0 with the marks' PC-relative load (against CLR.W with an absolute LEA), and the one instruction that changes nothing
|@ chosen 02D8E6 6 : the notice's PC-relative load and the one instruction that changes nothing, in this order
|@ chosen 02D993 1 : the unknown word left after the first RTS rather than after the second, so the short branch skips it
|@ chosen 02D998 20 : as at $02D993: the blink tests from $02D998 on rather than from $02D996
|@ decode 02D900 "MOVE.W #$CF00,D0"
|@ words 02D98C 4E75
|@ chosen 02D8F4 12 : the second side's attribute choice in the form of the first side's
|@ chosen 02D904 2 : the name record's call as BSR.W (against JSR with the same displacement)
|@ chosen 02D908 132 : the second side's name, emblem, marks and notice in the forms of the first side's
|@ chosen 02D9E7 1 : as at $02D993
|@ chosen 02D9EC 20 : as at $02D998
|@ cycles 02D9E2 12
|@ path 02D9E6 n to exit = 24 2
|@ path 02D9E6 t to 02D9F0 = 22 2
|@ path 02D9F0 t to 02DA0A = 38 3
|@ path 02D9F0 n to 02D9FA = 28 2
|@ path 02D9FA n to exit = 28 2
|@ cycles 02D9FA 10 t
|@ cycles 02DA0A 16
|@ cycles 02DA10 10 t
|@ cycles 02DA10 12 n
|@ path 02DA14 to 02DA1E = 28 2
|@ cycles 02DA1E 18
|@ path 02DA22 to exit = 44 4
|@ cycles 02DA34 16
|@ chosen 02DA36 14 : the name record's lookup in this form
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02D8C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D8D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02D9B2 1 ignored : the unused high byte of the bit number word
|@ chosen 02D9B8 1 ignored : the unused high byte of the bit number word
|@ chosen 02D9C6 1 ignored : the unused high byte of the bit number word
|@ chosen 02DA06 1 ignored : the unused high byte of the bit number word
|@ chosen 02DA0C 1 ignored : the unused high byte of the bit number word
|@ chosen 02DA1A 1 ignored : the unused high byte of the bit number word

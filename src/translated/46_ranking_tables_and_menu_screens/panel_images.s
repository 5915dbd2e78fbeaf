| The panel images of the fight display (A3 = the side's object, A5 = $108000): 72 words of
| the blank tile $0320, the gauge strings rebuilt and copied into rows 1 and 2 (right-aligned to
| column 17 in the left panel, from column 0 in the right one, attributes $3E and $33), the
| fighter's name into row 3 (the left from the type word +16, the right from player_2_choice,
| $6F or $CF by name_highlight_flags), the emblem long of byte +18 into row 0; then the two marks
| when match_player_sides is 3, else the 3 x 3 portrait, record 2 when the actual gauge value is
| $20 or more (signed), record 0 below, its attribute byte ORed with $E0 or $F0.

        .section .at_02D1A4,"ax"
at_02D1A4:                                      | build_left_panel_image (build_left_panel_text)
        lea     0x832(%a5),%a0                  | hud_left_panel_image
        move.w  #71,%d0                         | 72 words
at_02D1AC:
        move.w  #0x320,(%a0)+                   | the blank tile
        dbf     %d0,at_02D1AC
        .word   0x6100, 0x2d672-0x2d1b6         | bsr.w build_p1_gauge_strings (draw_gauge_cells)
at_02D1B8:
        move.w  #0x11,%d7
        sub.w   0x992(%a5),%d7                  | hud_gauge_length
        add.w   %d7,%d7                         | the gauge rows end at column 17
        move.w  #0x3e00,%d0
        lea     0x856(%a5),%a0                  | row 1
        adda.w  %d7,%a0
        lea     0x952(%a5),%a1                  | p1_gauge_top
        move.w  0x992(%a5),%d6
at_02D1D4:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)+
        dbf     %d6,at_02D1D4
        move.w  #0x3300,%d0
        lea     0x87a(%a5),%a0                  | row 2
        adda.w  %d7,%a0
        lea     0x962(%a5),%a1                  | p1_gauge_bottom
at_02D1EA:
        move.w  0x992(%a5),%d6
at_02D1EE:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)+
        dbf     %d6,at_02D1EE
        lea     0x8aa(%a5),%a0                  | row 3, column 6
        move.w  16(%a3),%d0                     | the fighter type
        mulu.w  #12,%d0
        lea     0x840(%pc),%a1        | the name records
        adda.w  %d0,%a1
        move.w  #0x6f00,%d0
        tst.b   0xa84(%a5)                   | name_highlight_flags (panel_side_flag)
        beq.w   at_02D218
        move.w  #0xcf00,%d0
at_02D218:
        move.w  #11,%d1
at_02D21C:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)+
        dbf     %d1,at_02D21C
        lea     0x838(%a5),%a0                  | row 0, the emblem's columns
        moveq   #0,%d0
        move.b  18(%a3),%d0                     | the emblem (panel_icon)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x12f6(%pc),%a1
        adda.w  %d0,%a1
        move.l  (%a1),(%a0)
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        bne.w   at_02D252
        move.w  #0x3ecf,0x85a(%a5)              | the marks
        move.w  #0x3340,0x87e(%a5)
        rts
at_02D252:
        moveq   #2,%d1                          | record 2
        cmpi.b  #0x20,137(%a3)                  | the actual gauge value
        bge.w   at_02D260
        moveq   #0,%d1                          | record 0 below $20
at_02D260:
        lea     0x12d8(%pc),%a1        | the portrait table
        move.w  16(%a3),%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        adda.w  %d2,%a1
        movea.l (%a1),%a1
        mulu.w  #10,%d1
        adda.w  %d1,%a1
        move.w  (%a1),%d1
        ori.w   #0xe000,%d1
        lea     0x85c(%a5),%a0                  | portrait row 0
        addq.l  #1,%a1
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        lea     0x880(%a5),%a0                  | portrait row 1
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        lea     0x8a4(%a5),%a0                  | portrait row 2
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        rts

        .section .at_02D2B0,"ax"
at_02D2B0:                                      | build_right_panel_image (build_right_panel_text)
        lea     0x8c2(%a5),%a0                  | hud_right_panel_image
        move.w  #71,%d0                         | 72 words
at_02D2B8:
        move.w  #0x320,(%a0)+                   | the blank tile
        dbf     %d0,at_02D2B8
        .word   0x6100, 0x2d7b6-0x2d2c2         | bsr.w build_p2_gauge_strings
at_02D2C4:
        move.w  #0x3e00,%d0
        lea     0x8e6(%a5),%a0                  | row 1
        lea     0x972(%a5),%a1                  | p2_gauge_top
        move.w  0x992(%a5),%d6
at_02D2D4:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)+
        dbf     %d6,at_02D2D4
        move.w  #0x3300,%d0
        lea     0x90a(%a5),%a0                  | row 2
        lea     0x982(%a5),%a1                  | p2_gauge_bottom
        move.w  0x992(%a5),%d6
at_02D2EC:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)+
        dbf     %d6,at_02D2EC
        lea     0x92e(%a5),%a0                  | row 3, column 0
        move.w  -0x29e2(%a5),%d0                | player_2_choice
        mulu.w  #12,%d0
        lea     0x742(%pc),%a1        | the name records
        adda.w  %d0,%a1
        move.w  #0x6f00,%d0
        tst.b   0xa85(%a5)                   | name_highlight_flags (panel_side_flag)
        beq.w   at_02D316
        move.w  #0xcf00,%d0
at_02D316:
        move.w  #11,%d1
at_02D31A:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)+
        dbf     %d1,at_02D31A
        lea     0x8dc(%a5),%a0                  | row 0, the emblem's columns
        moveq   #0,%d0
        move.b  18(%a3),%d0                     | the emblem (panel_icon)
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x11f8(%pc),%a1
        adda.w  %d0,%a1
        move.l  (%a1),(%a0)
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        bne.w   at_02D350
        move.w  #0x3ede,0x904(%a5)              | the marks
        move.w  #0x33fa,0x928(%a5)
        rts
at_02D350:
        moveq   #2,%d1                          | record 2
        cmpi.b  #0x20,137(%a3)                  | the actual gauge value
        bge.w   at_02D35E
        moveq   #0,%d1                          | record 0 below $20
at_02D35E:
        lea     0x11da(%pc),%a1        | the portrait table
        move.w  16(%a3),%d2
        add.w   %d2,%d2
        add.w   %d2,%d2
        adda.w  %d2,%a1
        movea.l (%a1),%a1
        mulu.w  #10,%d1
        adda.w  %d1,%a1
        move.w  (%a1),%d1
        ori.w   #0xf000,%d1
        lea     0x8fe(%a5),%a0                  | portrait row 0
        addq.l  #1,%a1
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        lea     0x922(%a5),%a0                  | portrait row 1
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        lea     0x946(%a5),%a0                  | portrait row 2
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        move.b  (%a1)+,%d1
        move.w  %d1,(%a0)+
        rts

|@ path 02D1C4 to 02D1D4 = 40 5
|@ decode 02D1C4 "MOVE.W D0,D7"
|@ inside 02D1C4 02D1C2
|@ cycles 02D1D4 8
|@ cycles 02D1D6 8
|@ cycles 02D1D8 10 t
|@ path 02D1D8 x to 02D1EE = 58 6
|@ path 02D1F2 x to 02D1FE = 34 3
|@ path 02D1FE to 02D210 = 78 5
|@ cycles 02D210 10 t
|@ path 02D210 n to 02D218 = 20 2
|@ cycles 02D218 8
|@ path 02D220 x to 02D22E = 38 4
|@ cycles 02D22E 4
|@ cycles 02D230 4
|@ path 02D232 to 02D23A = 36 3
|@ cycles 02D23A 16
|@ path 02D240 n to 02D24A = 28 2
|@ path 02D24A to exit = 32 2
|@ decode 02D242 "ORI.B #$7C,(A0)"
|@ inside 02D242 02D240
|@ decode 02D246 "MOVE.W A7,(A7)+"
|@ decode 02D248 "BCHG #$7C,(A2)+"
|@ decode 02D24C "MOVE.W D0,$087E(A1)"
|@ path 02D240 t to 02D25A = 30 3
|@ path 02D25A n to 02D260 = 16 2
|@ cycles 02D25A 10 t
|@ path 02D260 to 02D268 = 20 2
|@ cycles 02D268 4
|@ cycles 02D26A 4
|@ path 02D26C to 02D270 = 20 2
|@ path 02D270 to 02D278 = 58 3
|@ path 02D278 to 02D284 = 32 4
|@ path 02D28E to 02D294 = 16 2
|@ path 02D29E to 02D2A4 = 16 2
|@ decode 02D202 "LEA $840(PC),A1"
|@ decode 02D232 "LEA $12F6(PC),A1"
|@ decode 02D260 "LEA $12D8(PC),A1"
|@ cycles 02D2AE 16
|@ chosen 02D1A4 30 : the blank fill and the gauge rows' offset in this form
|@ chosen 02D2B0 36 : the blank fill and the gauge rows' loads in the forms of the left panel
|@ chosen 02D2F4 38 : the name's loads and copy in the forms of the left panel
|@ chosen 02D322 94 : the emblem, the marks and the portrait in the forms of the left panel
|@ chosen 02D3A8 6 : the last portrait row in the form of the left panel
|@ chosen 02D280 2 : the step over the attribute byte as ADDQ.L (against ADDQ.W, the same on an address register)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02D256 1 ignored : the unused high byte of the byte immediate word

| draw_display_list: a raster record's handler. For an enabled list it walks the display-list
| nodes in link order; each node is placed on the screen, and one that is on screen and whose
| sprites (one per column) still fit into the frame's 190 is counted and drawn by
| draw_list_node: its control words, then its tile maps where they changed.

        .section .at_003694,"ax"
at_003694:
        btst    %d7,-0x2e1b(%a5)                | display_list_enable: bit D7 mod 8
|@ decode 003694 "BTST D7,-$2E1B(A5)"
|@ cycles 003694 12
at_003698:
        beq.w   at_0036E4                       | list off
|@ decode 003698 "BEQ.W $0036E4"
|@ cycles 003698 10 t
|@ cycles 003698 12 n
at_00369C:
        move.w  4(%a4),%d0                      | loop head: the link to the next node
|@ decode 00369C "MOVE.W $4(A4),D0"
|@ cycles 00369C 12
at_0036A0:
        cmpi.w  #0x0020,%d0                     | $0020 ends the list
|@ decode 0036A0 "CMPI.W #$0020,D0"
|@ cycles 0036A0 8
at_0036A4:
        beq.w   at_0036E4
|@ decode 0036A4 "BEQ.W $0036E4"
|@ cycles 0036A4 10 t
|@ cycles 0036A4 12 n
at_0036A8:
        movea.l 10(%a3),%a4                     | the list base, read again each step
|@ decode 0036A8 "MOVEA.L $A(A3),A4"
|@ cycles 0036A8 16
at_0036AC:
        adda.w  %d0,%a4                         | plus the link, sign-extended
|@ decode 0036AC "ADDA.W D0,A4"
|@ cycles 0036AC 8
at_0036AE:
        bsr.w   0x26e8                          | place_display_node
|@ decode 0036AE "BSR.W $0026E8"
|@ cycles 0036AE 18
at_0036B2:
        move.b  30(%a4),%d0                     | bit 7: not drawn
|@ decode 0036B2 "MOVE.B $1E(A4),D0"
|@ cycles 0036B2 12
at_0036B6:
        bmi.w   at_00369C
|@ decode 0036B6 "BMI.W $00369C"
|@ cycles 0036B6 10 t
|@ cycles 0036B6 12 n
at_0036BA:
        moveq   #1,%d7                          | the node's sprites: columns, modulo 32
|@ decode 0036BA "MOVEQ #1,D7"
|@ cycles 0036BA 4
at_0036BC:
        add.b   18(%a4),%d7
|@ decode 0036BC "ADD.B $12(A4),D7"
|@ cycles 0036BC 12
at_0036C0:
        andi.w  #0x001f,%d7
|@ decode 0036C0 "ANDI.W #$001F,D7"
|@ cycles 0036C0 8
at_0036C4:
        add.w   -0x2e18(%a5),%d7                | + sprite_control_word
|@ decode 0036C4 "ADD.W -$2E18(A5),D7"
|@ cycles 0036C4 12
at_0036C8:
        cmpi.w  #190,%d7                        | the frame's limit
|@ decode 0036C8 "CMPI.W #$00BE,D7"
|@ cycles 0036C8 8
at_0036CC:
        bgt.w   at_00369C                       | too many: skip the node, count unchanged
|@ decode 0036CC "BGT.W $00369C"
|@ cycles 0036CC 10 t
|@ cycles 0036CC 12 n
at_0036D0:
        move.w  %d7,-0x2e18(%a5)
|@ decode 0036D0 "MOVE.W D7,-$2E18(A5)"
|@ cycles 0036D0 12
at_0036D4:
        movem.l %a3,-(%a7)
|@ decode 0036D4 "MOVEM.L A3,-(A7)"
|@ cycles 0036D4 16
at_0036D8:
        bsr.w   at_0036E6                       | draw_list_node
|@ decode 0036D8 "BSR.W $0036E6"
|@ cycles 0036D8 18
at_0036DC:
        movem.l (%a7)+,%a3
|@ decode 0036DC "MOVEM.L (A7)+,A3"
|@ cycles 0036DC 20
at_0036E0:
        bra.w   at_00369C
|@ decode 0036E0 "BRA.W $00369C"
|@ cycles 0036E0 10
at_0036E4:
        rts
|@ decode 0036E4 "RTS"
|@ cycles 0036E4 16

| draw_list_node: a node's control words, then its tile-map refresh.
at_0036E6:
        bsr.w   0x36f0                          | write_sprite_control_words
|@ decode 0036E6 "BSR.W $0036F0"
|@ cycles 0036E6 18
at_0036EA:
        bsr.w   0x3780                          | refresh_sprite_tile_map
|@ decode 0036EA "BSR.W $003780"
|@ cycles 0036EA 18
at_0036EE:
        rts
|@ decode 0036EE "RTS"
|@ cycles 0036EE 16

|@ path 003694 t to exit = 38 3
|@ path 00369C t to exit = 46 4
|@ path 00369C n to exit = 74 6
|@ path 0036B2 t to 00369C = 22 2
|@ path 0036B2 n t to 00369C = 78 8
|@ path 0036B2 n n to exit = 126 11
|@ path 0036DC to 00369C = 30 2
|@ path 003694 n to 00369C = 24 2
|@ path 0036E6 to exit = 18 1
|@ path 0036EA to exit = 18 1
|@ path 0036EE to exit = 16 1

| Centre slide presenter: in a match against the computer it first keeps the human side's
| vitality as a BCD bonus figure for the match tally; then it slides in from the right at 8 pixels
| a frame, stops at x = 160 or less and tells the game-mode dispatcher ($FFF0 in its word +34) on
| the 30th pass after its creation. It never removes itself.

        .section .at_01AA48,"ax"
at_01AA48:                                      | centre_slide_presenter
        cmpi.w  #3,-0x3e2a(%a5)                 | versus match: no bonus figure
        beq.w   at_01AA7C
        cmpi.b  #3,-0x7fd4(%a5)                 | byte $10002C = 3: no bonus figure either
        beq.w   at_01AA7C
        moveq   #0,%d7
        move.b  -0x7b77(%a5),%d7                | side 1's vitality
        cmpi.w  #1,-0x3e2a(%a5)
        beq.s   at_01AA6E
        move.b  -0x7a77(%a5),%d7                | side 2's vitality
at_01AA6E:
        jsr     0x1b0ee.l                       | count_to_bcd
at_01AA74:
        clr.w   0x1a(%a5)                       | vitality_bonus_a := vitality in BCD x 100
        move.b  %d7,0x1a(%a5)
at_01AA7C:
        lea     0x1aade-0x1aa7e(%pc),%a0        | centre_presenter_record
        jsr     0x121c0.l                       | init_object_from_record
at_01AA86:
        move.w  #0x139,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01AA96:
        move.l  #0xfff80000,52(%a4)             | -8.0 pixels a frame
        move.w  #30,22(%a4)                     | passes to the signal
        move.l  #0x1aaaa,(%a4)                  | centre_slide_presenter_step, run at once
at_01AAAA:                                      | centre_slide_presenter_step
        cmpi.w  #160,32(%a4)
        bgt.w   at_01AAB8
        clr.l   52(%a4)                         | at or left of the centre: stop
at_01AAB8:
        subq.w  #1,22(%a4)
        bcc.w   at_01AAD0
        movea.w 10(%a4),%a3                     | the dispatcher, sign-extended
        adda.l  #0x100000,%a3
        move.w  #0xfff0,34(%a3)
at_01AAD0:
        jsr     0xe9f8.l                        | update_object
at_01AAD6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01AADC:
        rts
|@ decode 01AA4E "BEQ.W $01AA7C"
|@ decode 01AA58 "BEQ.W $01AA7C"
|@ decode 01AA7C "LEA $60(PC),A0"
|@ decode 01AAB0 "BGT.W $01AAB8"
|@ decode 01AABC "BCC.W $01AAD0"
|@ chosen 01AA4E 38 : the two skip tests' BEQ.W, MOVEQ #0 (or CLR.L) of D7, BEQ.S over side 2's load and JSR abs.L of count_to_bcd, against short skip branches with a word BEQ or JSR (d16,PC), in trades of the same length to $01AA74
|@ chosen 01AA8A 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01AAAC 2 : CMPI.W #160 with BGT.W against #161 with BGE.W
|@ chosen 01AAB0 16 : BGT.W, CLR.L, SUBQ.W and BCC.W against SUBI.W #1 with one of the two branches short (same length to the parent)
|@ chosen 01AAC0 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)

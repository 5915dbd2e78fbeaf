| Tally grade badges and round markers: the children of the tally controller for one side. The
| badge grades the side's round (choose_round_grade starts its action) and, outside a versus
| match, adds the bonus to the side's score; the marker shows action $132. Both slide in from
| the side's edge, 8 passes at 32 pixels, and are then placed at the X kept in +128.
| round_points_p1/p2 ($105690/$105694) and player_object_1/2 ($100400/$100500) through A5 = $108000.

        .section .at_01A248,"ax"
at_01A248:                                      | tally_grade_side1
        lea     0x1a2ea-0x1a24a(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A248 41FA 00A0 4EB9 0001 21C0
at_01A252:
        move.l  #0x6c0000,128(%a4)              | final X 108.0
        lea     -0x2970(%a5),%a0                | round_points_p1
        lea     -0x7c00(%a5),%a3                | player_object_1
        .word   0x4eba, 0x1a5f6-0x1a264         | choose_round_grade: D0 = bonus, Z = versus match
|@ decode 01A262 "JSR $392(PC)"
|@ words 01A252 297C 006C 0000 0080 41ED D690 47ED 8400 4EBA 0392
at_01A266:
        beq.w   at_01A270                       | no points in a versus match
        moveq   #1,%d1                          | side 1
        .word   0x4eba, 0x1b110-0x1a26e         | add_points_to_score
|@ decode 01A26C "JSR $EA2(PC)"
|@ words 01A266 6700 0008 7201 4EBA 0EA2
at_01A270:
        move.l  #0x1a2a2,(%a4)                  | tally_piece_slide_start_side1
        rts
|@ words 01A270 28BC 0001 A2A2 4E75
at_01A278:                                      | round_marker_side1
        lea     0x1a2f8-0x1a27a(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A278 41FA 007E 4EB9 0001 21C0
at_01A282:
        move.l  #0x400000,128(%a4)              | final X 64.0
        move.w  #0x132,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 01A282 297C 0040 0000 0080 303C 0132 08EC 0006 007F 4EB9 0000 E9DC
at_01A29A:
        move.l  #0x1a2a2,(%a4)                  | tally_piece_slide_start_side1
        rts
|@ words 01A29A 28BC 0001 A2A2 4E75
at_01A2A2:                                      | tally_piece_slide_start_side1
        move.l  #0x200000,52(%a4)               | +32.0 a pass
        move.b  #8,22(%a4)                      | slide count (a byte)
        move.l  #0x1a2b6,(%a4)                  | tally_piece_slide_side1, run at once
|@ words 01A2A2 297C 0020 0000 0034 197C 0008 0016 28BC 0001 A2B6
at_01A2B6:                                      | tally_piece_slide_side1
        subq.b  #1,22(%a4)
        bcc.w   at_01A2CE
        clr.l   52(%a4)
        move.l  128(%a4),32(%a4)                | the final X, fraction included
        move.l  #0x1a2ce,(%a4)                  | tally_piece_show_side1
|@ words 01A2B6 532C 0016 6400 0012 42AC 0034 296C 0080 0020 28BC 0001 A2CE
at_01A2CE:                                      | tally_piece_show_side1
        jsr     0xe9f8.l                        | update_object
|@ words 01A2CE 4EB9 0000 E9F8
at_01A2D4:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A2D4 4EB9 0000 24EE
at_01A2DA:
        rts
|@ words 01A2DA 4E75

        .section .at_01A3D2,"ax"
at_01A3D2:                                      | tally_grade_side2
        lea     0x1a474-0x1a3d4(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01A3D2 41FA 00A0 4EB9 0001 21C0
at_01A3DC:
        move.l  #0xd40000,128(%a4)              | final X 212.0
        lea     -0x296c(%a5),%a0                | round_points_p2
        lea     -0x7b00(%a5),%a3                | player_object_2
        .word   0x4eba, 0x1a5f6-0x1a3ee         | choose_round_grade
|@ decode 01A3EC "JSR $208(PC)"
|@ words 01A3DC 297C 00D4 0000 0080 41ED D694 47ED 8500 4EBA 0208
at_01A3F0:
        beq.w   at_01A3FA
        moveq   #2,%d1                          | side 2
        .word   0x4eba, 0x1b110-0x1a3f8         | add_points_to_score
|@ decode 01A3F6 "JSR $D18(PC)"
|@ words 01A3F0 6700 0008 7202 4EBA 0D18
at_01A3FA:
        move.l  #0x1a42c,(%a4)                  | tally_piece_slide_start_side2
        rts
|@ words 01A3FA 28BC 0001 A42C 4E75
at_01A402:                                      | round_marker_side2
        lea     0x1a482-0x1a404(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
|@ inside 01A408 01A406
|@ decode 01A408 "ORI.B #$C0,D1"
|@ words 01A402 41FA 007E 4EB9 0001 21C0
at_01A40C:
        move.l  #0x1000000,128(%a4)             | final X 256.0
        move.w  #0x132,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 01A420 01A41E
|@ decode 01A420 "ORI.B #$DC,D0"
|@ words 01A40C 297C 0100 0000 0080 303C 0132 08EC 0006 007F 4EB9 0000 E9DC
at_01A424:
        move.l  #0x1a42c,(%a4)                  | tally_piece_slide_start_side2
        rts
|@ words 01A424 28BC 0001 A42C 4E75
at_01A42C:                                      | tally_piece_slide_start_side2
        move.l  #0xffe00000,52(%a4)             | -32.0 a pass
        move.b  #8,22(%a4)
        move.l  #0x1a440,(%a4)                  | tally_piece_slide_side2, run at once
|@ words 01A42C 297C FFE0 0000 0034 197C 0008 0016 28BC 0001 A440
at_01A440:                                      | tally_piece_slide_side2
        subq.b  #1,22(%a4)
        bcc.w   at_01A458
        clr.l   52(%a4)
        move.l  128(%a4),32(%a4)
        move.l  #0x1a458,(%a4)                  | tally_piece_show_side2
|@ words 01A440 532C 0016 6400 0012 42AC 0034 296C 0080 0020 28BC 0001 A458
at_01A458:                                      | tally_piece_show_side2
        jsr     0xe9f8.l                        | update_object
|@ words 01A458 4EB9 0000 E9F8
at_01A45E:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01A45E 4EB9 0000 24EE
at_01A464:
        rts
|@ chosen 01A266 10 : BEQ.W with JSR (d16,PC) against BEQ.S with JSR abs.L (same length to $01A270)
|@ chosen 01A28E 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A2B6 8 : SUBQ.B with BCC.W rather than SUBI.B #1 with BCC.S (same length)
|@ chosen 01A3F0 10 : BEQ.W with JSR (d16,PC) against BEQ.S with JSR abs.L (same length to $01A3FA)
|@ chosen 01A418 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01A440 8 : SUBQ.B with BCC.W rather than SUBI.B #1 with BCC.S (same length)
|@ words 01A464 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01A2AC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01A436 1 ignored : the unused high byte of the byte immediate word

| Versus result screen: for the side that won the last round it prints the time of each round it
| won (seconds and a two-character frame fraction), then the best round time, highlighted and
| stored when one of these times beat it, and a closing caption; after 180 passes it tells the
| game-mode dispatcher ($FFF1 in its word +34) and ends. split_frames_to_seconds turns a frame
| count into BCD seconds and the offset of the fraction's table entry.

| The last two bytes of the round-lead caption's string; read as code they subtract 1 from A7.
        .section .at_01ADFE,"ax"
at_01ADFE:
        .word   0x534f                          | subq.w #1,%a7
at_01AE00:                                      | versus_result_screen
        move.w  #0xd000,%d0                     | title, column 11, row 14
        move.w  #0x11,%d1
        move.w  #1,%d2
        move.w  #0x716e,%d3
        lea     0x1b0d8.l,%a0
        jsr     0x174e.l                        | queue_text_font_b
at_01AE1C:
        movea.w 10(%a4),%a3                     | the dispatcher, sign-extended
        adda.l  #0x100000,%a3
        lea     -0x297c(%a5),%a6                | round_times_p1
        cmpi.b  #1,44(%a3)                      | the side that won the last round
        beq.s   at_01AE36
        lea     -0x2978(%a5),%a6                | round_times_p2
at_01AE36:
        tst.w   (0.w,%a6)
        beq.s   at_01AE58
        move.w  #0x6300,%d0                     | first slot's label, column 15, row 18
        move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x71f2,%d3
        lea     0x1ad7f.l,%a0
at_01AE52:
        jsr     0x1686.l                        | queue_text
at_01AE58:
        tst.w   2(%a6)
        beq.s   at_01AE7A
        move.w  #0x6300,%d0                     | second slot's label, column 15, row 21
        move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x71f5,%d3
        lea     0x1ad83.l,%a0
        jsr     0x1686.l                        | queue_text
at_01AE7A:
        moveq   #0,%d0
        move.w  (%a6),%d0                       | first slot's time
        beq.w   at_01AEEC
        jsr     at_01B044(%pc)                  | split_frames_to_seconds
at_01AE86:
        lea     0x1b060-0x1ae88(%pc),%a0        | frame_fraction_table
        adda.w  %d0,%a0
        move.w  #0x8c00,%d0                     | the fraction, column 25, row 18
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7332,%d3
        jsr     0x1686.l                        | queue_text
at_01AEA2:
        move.w  #0x8000,%d0                     | the seconds, column 22, row 17
        move.w  #1,%d1
        move.w  #0x72d1,%d3
        jsr     0x1992.l                        | queue_number_font_c
at_01AEB4:
        move.w  #0x6300,%d0                     | first mark, column 21, row 17
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x72b1,%d3
        lea     0x1b0e1.l,%a0
        jsr     0x1686.l                        | queue_text
at_01AED0:
        move.w  #0x6300,%d0                     | second mark, column 24, row 17
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x7311,%d3
        lea     0x1b0e2.l,%a0
        jsr     0x1686.l                        | queue_text
at_01AEEC:
        moveq   #0,%d0
        move.w  2(%a6),%d0                      | second slot's time
        beq.w   at_01AF60
        jsr     at_01B044(%pc)                  | split_frames_to_seconds
at_01AEFA:
        lea     0x1b060-0x1aefc(%pc),%a0
        adda.w  %d0,%a0
        move.w  #0x8c00,%d0                     | column 25, row 22
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7336,%d3
        jsr     0x1686.l
at_01AF16:
        move.w  #0x8000,%d0                     | column 22, row 21
        move.w  #1,%d1
        move.w  #0x72d5,%d3
        jsr     0x1992.l
at_01AF28:
        move.w  #0x6300,%d0                     | column 21, row 21
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x72b5,%d3
        lea     0x1b0e1.l,%a0
        jsr     0x1686.l
at_01AF44:
        move.w  #0x6300,%d0                     | column 24, row 21
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x7315,%d3
        lea     0x1b0e2.l,%a0
        jsr     0x1686.l
at_01AF60:
        move.w  #0x8c00,%d6                     | the best time's attribute, $AC00 for a record
        move.w  (%a6),%d0
        beq.w   at_01AF7A
        cmp.w   0x6048(%a5),%d0                 | below best_round_time (unsigned)?
        bcc.w   at_01AF7A
        move.w  #0xac00,%d6
        move.w  %d0,0x6048(%a5)
at_01AF7A:
        move.w  2(%a6),%d0                      | then the second, against the record as it now is
        beq.w   at_01AF92
        cmp.w   0x6048(%a5),%d0
        bcc.w   at_01AF92
        move.w  #0xac00,%d6
        move.w  %d0,0x6048(%a5)
at_01AF92:
        moveq   #0,%d0
        move.w  0x6048(%a5),%d0                 | best_round_time
        jsr     at_01B044(%pc)                  | split_frames_to_seconds
at_01AF9C:
        lea     0x1b060-0x1af9e(%pc),%a0
at_01AFA0:
        adda.w  %d0,%a0
        move.w  %d6,%d0                         | column 25, row 26
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x733a,%d3
        jsr     0x1686.l                        | queue_text
at_01AFB6:
        moveq   #1,%d1                          | the seconds, column 22, row 25; D0's high byte
        move.w  #0x72d9,%d3                     | is still the best time's attribute
        jsr     0x1992.l                        | queue_number_font_c
at_01AFC2:
        move.w  #0x6300,%d0                     | column 21, row 25
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x72b9,%d3
        lea     0x1b0e1.l,%a0
        jsr     0x1686.l
at_01AFDE:
        move.w  #0x6300,%d0                     | column 24, row 25
        move.w  #0,%d1
        move.w  #0,%d2
        move.w  #0x7319,%d3
        lea     0x1b0e2.l,%a0
        jsr     0x1686.l
at_01AFFA:
        move.w  #0x6300,%d0                     | closing caption, column 14, row 25
        move.w  #4,%d1
        move.w  #1,%d2
        move.w  #0x71d9,%d3
        lea     0x1b0e3.l,%a0
        jsr     0x1686.l
at_01B016:
        move.w  #180,22(%a4)
        move.l  #0x1b022,(%a4)                  | versus_result_wait_step, run at once
at_01B022:                                      | versus_result_wait_step
        subq.w  #1,22(%a4)
        bcs.s   at_01B02A
        rts
at_01B02A:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfff1,34(%a3)                 | screen done
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
at_01B042:
        rts
at_01B044:                                      | split_frames_to_seconds
        divu.w  #60,%d0                         | seconds low, frames left over high
at_01B048:
        moveq   #0,%d7
        moveq   #1,%d1
        subq.w  #1,%d0
        bcs.w   at_01B058                       | no whole second
at_01B052:
        abcd    %d1,%d7                         | one second in BCD, carry into the next pass
        dbf     %d0,at_01B052
at_01B058:
        swap    %d0                             | the frame remainder
        add.w   %d0,%d0                         | two bytes an entry
        moveq   #-1,%d1
        rts
|@ decode 01ADFE "SUBQ.W #1,A7"
|@ decode 01AE3A "BEQ.S $01AE58"
|@ decode 01AE5C "BEQ.S $01AE7A"
|@ decode 01AE86 "LEA $1D8(PC),A0"
|@ decode 01AEFA "LEA $164(PC),A0"
|@ decode 01AF9C "LEA $C2(PC),A0"
|@ decode 01B04E "BCS.W $01B058"
|@ decode 01AE82 "JSR $1C0(PC)"
|@ decode 01AEF6 "JSR $14C(PC)"
|@ decode 01AF98 "JSR $AA(PC)"
|@ chosen 01ADFF 1 : SUBQ #1 from A7 is $534F as a word or $538F as a long, alike in effect and time; the word form, an ASCII letter, is taken for the string's last byte
|@ chosen 01AE10 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AE1C 54 : the room to the label call at $01AE52: MOVEA.W/ADDA.L #imm against LEA abs.L/ADDA.W for the parent, which slot table falls through, TST.W (0,A6) with BEQ.S against TST.W (A6) with BEQ.W, MOVEQ or MOVE.W loads and the string by LEA abs.L or (d16,PC)
|@ chosen 01AE58 34 : TST.W with BEQ.S against BEQ.W with a MOVEQ load of D1 or D2, LEA abs.L against (d16,PC), in trades of the same length to $01AE7A
|@ chosen 01AE7A 8 : MOVEQ #0 rather than CLR.L; MOVE.W (A6) with BEQ.W against (0,A6) with BEQ.S
|@ chosen 01AE86 28 : the fraction: a PC-relative LEA and ADDA.W with the loads as MOVE.W, against LEA abs.L with a MOVEQ for D1 or D2 (or CLR.W of D2), or an absolute short call, in trades of the same length
|@ chosen 01AEC4 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AEE0 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AEEC 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01AEFA 28 : the fraction: a PC-relative LEA and ADDA.W with the loads as MOVE.W, against LEA abs.L with a MOVEQ for D1 or D2 (or CLR.W of D2), or an absolute short call, in trades of the same length
|@ chosen 01AF38 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AF54 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AF60 56 : the record checks to the call at $01AF98: word branches against short ones traded with (0,A6) or other shapes of the two tests (a BCS to the store), MOVEQ #0 rather than CLR.L
|@ chosen 01AFD2 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AFEE 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B00A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01B02A 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01B048 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01B04C 6 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length to the loop head)
|@ chosen 01B05A 2 : ADD.W rather than LSL.W #1 or ASL.W #1

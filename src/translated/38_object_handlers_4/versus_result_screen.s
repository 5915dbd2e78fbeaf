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
        bsr.w   at_01B044                       | split_frames_to_seconds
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
        bsr.w   at_01B044                       | split_frames_to_seconds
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
        bsr.w   at_01B044                       | split_frames_to_seconds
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
|@ chosen 01ADFF 1 : SUBQ #1 from A7 is $534F as a word or $538F as a long, alike in effect and time; the word form, an ASCII letter, is taken for the string's last byte
|@ chosen 01AE00 126 : the texts as MOVE.W of their registers, an absolute LEA of the string and a long JSR; the parent formed by MOVEA.W and ADDA.L, the slot tables by A5-relative LEA, TST.W with a displacement and a short branch per label: the forms that fit $01AE1C, the label call at $01AE52 and $01AE7A
|@ chosen 01AE7E 226 : each time loaded by MOVEQ and MOVE.W with a word branch on its zero, the table entry by a PC-relative LEA and ADDA.W, the number writer's loads as MOVE.W: the forms that fit every return point from $01AE86 to $01AF60
|@ chosen 01AF60 60 : the record checks as MOVE.W, CMP.W against the global and word branches, the best time zero-extended by MOVEQ before BSR.W: the forms that put the return at $01AF9C
|@ chosen 01AF9C 168 : the best time's texts in the forms above, MOVEQ for the seconds' digit count (12 bytes to $01AFC2), the wait's SUBQ.W and short BCS over an RTS, ending before the lone RTS at $01B042
|@ chosen 01B044 28 : DIVU.W #60, MOVEQ of D7 and D1, SUBQ.W and a word BCS past the loop, ABCD with DBF, SWAP, ADD.W D0,D0 and MOVEQ #-1: the forms that fit $01B048, the loop head at $01B052 and the fraction table at $01B060

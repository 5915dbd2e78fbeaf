| Caption tasks of the round-end tally: the erase wait blanks the three-row caption at $716F
| once round_phase is $68 and its count has run out; the other task writes the caption $01A842
| at $712C when round_phase is $66 and holds it for 60 passes. Both count one event in the BCD
| byte tally_count ($10566A, saturating at $99) and set round_phase ($10567B) to $77.

        .section .at_01A780,"ax"
at_01A780:                                      | tally_caption_erase_wait
        subq.w  #1,22(%a4)
        cmpi.b  #0x68,0x10567b.l                | round_phase
        bne.w   at_01A7CE
        subq.w  #1,22(%a4)
        bpl.w   at_01A7CE
        move.b  -0x2996(%a5),%d0                | tally_count
        moveq   #0,%d1
        addq.w  #1,%d1                          | D1 = 1, extend flag 0
        abcd    %d1,%d0
        bcc.w   erase_store_count
        move.b  #0x99,%d0
erase_store_count:
        move.b  %d0,-0x2996(%a5)
        move.b  #0x77,0x10567b.l
        move.w  #0x11,%d1                       | 18 columns
        move.w  #2,%d2                          | 3 rows
        move.w  #0x716f,%d3                     | column 11, row 15
        jsr     0x1a00.l                        | queue_fill_blank
at_01A7C8:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
at_01A7CE:
        rts
|@ chosen 01A780 72 : the erase wait to $01A7C8 leaves the shapes open: round_phase at its absolute long address or through A5, word or short branches (the no-$68 and not-negative returns to the RTS at $01A7CE), SUBQ.W or SUBI.W, MOVEQ #0 with ADDQ.W #1 or other forms that clear the extend flag, MOVE.W or MOVEQ loads for the fill, JSR abs.L or abs.W

        .section .at_01A7E0,"ax"
at_01A7E0:                                      | tally_caption_wait_phase_66
        cmpi.b  #0x66,0x10567b.l                | round_phase
        bne.w   at_01A81C
        move.w  #60,22(%a4)
        move.w  #0xa000,%d0
        move.w  #0x15,%d1                       | 22 columns
        move.w  #2,%d2                          | 3 rows
        move.w  #0x712c,%d3                     | column 9, row 12
        lea     0x1a842-0x1a804(%pc),%a0        | the caption
        nop                                     | the long LEA's length kept
at_01A808:
        jsr     0x17d2.l                        | queue_text_font_c
at_01A80E:
        move.l  #0x1a814,(%a4)                  | tally_caption_hold, run at once
at_01A814:                                      | tally_caption_hold
        subq.w  #1,22(%a4)
        bcs.w   at_01A81E
at_01A81C:
        rts
at_01A81E:
        move.b  -0x2996(%a5),%d0                | tally_count
at_01A822:
        moveq   #0,%d1
        addq.w  #1,%d1                          | D1 = 1, extend flag 0
        abcd    %d1,%d0
        bcc.s   at_01A82E
        move.b  #0x99,%d0
at_01A82E:
        move.w  %d0,-0x2996(%a5)                | a word: the count goes to $10566B
        move.b  #0x77,0x10567b.l
        jsr     0x1326.l                        | remove_task
at_01A840:
        rts
|@ inside 01A820 01A81E
|@ decode 01A820 "ADD.W $7200(A2),D3"
|@ decode 01A824 "ADDQ.W #1,D1"
|@ decode 01A826 "ABCD D1,D0"
|@ chosen 01A802 6 : the caption address by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01A814 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length to $01A81E)
|@ chosen 01A828 24 : BCC.S over the saturation with round_phase at its absolute long address and JSR abs.L, against BCC.W with A5-relative, or JSR abs.W: the same 24 bytes to $01A840
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01A7E2 1 ignored : the unused high byte of the byte immediate word

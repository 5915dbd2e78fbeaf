| Match result tally and the round-lead caption. The tally (outside flow 5) prints the two
| vitality bonus figures of the human side, the flow's caption and bonus and their total, adds
| the total to the human side's score and requests sound $62; in flow 5 it writes only the short
| caption. Both captions then wait 120 passes and tell the game-mode dispatcher ($FFF1 in its
| word +34) before they end.

        .section .at_01AAEC,"ax"
at_01AAEC:                                      | match_result_tally
        cmpi.w  #5,-0x29d4(%a5)                 | flow_selector 5: the short caption only
        beq.w   at_01AD3A
        moveq   #0,%d7
        move.b  -0x7b77(%a5),%d7                | side 1's vitality
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides: human on side 1?
        beq.s   at_01AB08
        move.b  -0x7a77(%a5),%d7                | side 2's vitality
at_01AB08:
        jsr     0x1b0ee.l                       | count_to_bcd
at_01AB0E:
        clr.w   0x1c(%a5)                       | vitality_bonus_b := vitality in BCD x 100
        move.b  %d7,0x1c(%a5)
        move.w  #0xa000,%d0                     | title, column 8, row 14
        move.w  #23,%d1
        move.w  #1,%d2
        move.w  #0x710e,%d3
        lea     0x1ad5e.l,%a0
        jsr     0x174e.l                        | queue_text_font_b
at_01AB32:
        move.w  #0xd000,%d0                     | first row label, column 6, row 18
        move.w  #9,%d1
        move.w  #1,%d2
        move.w  #0x70d2,%d3
        lea     0x1ad6a.l,%a0
        jsr     0x16e4.l                        | queue_text_font_a
at_01AB4E:
        move.w  #0x8000,%d0                     | second row label, column 6, row 22
        move.w  #10,%d1
        move.w  #1,%d2
        move.w  #0x70d6,%d3
        lea     0x1ad74.l,%a0
        jsr     0x16e4.l                        | queue_text_font_a
at_01AB6A:
        move.w  #0x6300,%d0                     | first column label, column 21, row 17
at_01AB6E:
        move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x72b1,%d3
        lea     0x1ad7f.l,%a0
        jsr     0x1686.l                        | queue_text
at_01AB86:
        move.w  #0x6300,%d0                     | second column label, column 28, row 17
        move.w  #3,%d1
        move.w  #0,%d2
        move.w  #0x7391,%d3
        lea     0x1ad83.l,%a0
        jsr     0x1686.l                        | queue_text
at_01ABA2:
        move.w  #0xd000,%d0                     | vitality_bonus_a, column 21, row 18
        move.w  #3,%d1
        move.w  #0x72b2,%d3
        move.w  0x1a(%a5),%d7
        jsr     0x1992.l                        | queue_number_font_c
at_01ABB8:
        move.w  #0xd000,%d0                     | vitality_bonus_b, column 28, row 18
        move.w  #3,%d1
        move.w  #0x7392,%d3
        move.w  0x1c(%a5),%d7
        jsr     0x1992.l                        | queue_number_font_c
at_01ABCE:
        clr.l   0x1e(%a5)                       | flow_bonus
        lea     0x1ad02.l,%a0                   | flow_bonus_table
        move.w  -0x29d4(%a5),%d0                | 4 x (flow_selector - 2)
        subq.w  #2,%d0
        lsl.w   #2,%d0
        moveq   #0,%d1
        cmpi.w  #5,-0x29d4(%a5)                 | flow 5: no bonus
        beq.s   at_01AC10
        cmpi.w  #2,-0x29d4(%a5)
        bne.s   at_01AC06
        lea     0x1acce.l,%a0                   | flow 2: flow2_bonus_table by the tally count
        move.w  0x2a(%a5),%d1                   | flow2_tally_count, taken before the increment
        addq.w  #1,0x2a(%a5)
        lsl.w   #2,%d1
        adda.w  %d1,%a0
        bra.s   at_01AC0A
at_01AC06:
        clr.w   0x2a(%a5)                       | any other flow restarts the flow-2 count
at_01AC0A:
        move.l  0(%a0,%d0.w),0x1e(%a5)
at_01AC10:
        lea     0x1acbe.l,%a0                   | flow_caption_table
        movea.l 0(%a0,%d0.w),%a0
        move.w  #0xd000,%d0                     | the flow's caption, column 6, row 20
        move.l  #29,%d1
        move.l  #1,%d2
        move.w  #0x70d4,%d3
        jsr     0x16e4.l                        | queue_text_font_a
at_01AC34:
        cmpi.w  #2,-0x29d4(%a5)
        bne.w   at_01AC54
        move.l  0x1e(%a5),%d7                   | the flow-2 bonus, column 26, row 20
        move.w  #0xd000,%d0
        move.w  #5,%d1
        move.w  #0x7354,%d3
        jsr     0x1992.l                        | queue_number_font_c
at_01AC54:
        lea     0x22(%a5),%a0                   | bonus_total := 0
        clr.l   (%a0)
        moveq   #0,%d0
        move.b  0x1a(%a5),%d0                   | + vitality_bonus_a's BCD byte
        bsr.w   .+(0x1b160-0x1ac60)             | add_bcd_to_counter
at_01AC64:
        moveq   #0,%d0
        move.b  0x1c(%a5),%d0                   | + vitality_bonus_b's BCD byte
        bsr.w   .+(0x1b160-0x1ac6a)
at_01AC6E:
        move.l  0x1e(%a5),%d0                   | + flow_bonus without its last two digits
        lsr.l   #8,%d0
        jsr     0x1b160.l
at_01AC7A:
        move.l  0x22(%a5),%d7                   | the total, column 26, row 22
        move.w  #0x8000,%d0
        move.w  #5,%d1
        move.w  #0x7356,%d3
        jsr     0x1992.l                        | queue_number_font_c
at_01AC90:
        move.l  0x22(%a5),%d0                   | the total's three counter bytes
        lsr.l   #8,%d0
        lea     0x6008(%a5),%a0                 | score_p1
        cmpi.w  #1,-0x3e2a(%a5)
        beq.s   at_01ACA6
        lea     0x600c(%a5),%a0                 | score_p2
at_01ACA6:
        jsr     0x1b160.l                       | add_bcd_to_counter
at_01ACAC:
        move.w  #0x62,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01ACB6:
        move.l  #0x1ad0e,(%a4)                  | result_caption_wait on the next pass
        rts
|@ decode 01AAF2 "BEQ.W $01AD3A"
|@ decode 01AC3A "BNE.W $01AC54"
|@ decode 01AC60 "BSR.W $01B160"
|@ decode 01AC6A "BSR.W $01B160"
|@ chosen 01AAEC 34 : the flow test as CMPI.W through A5 with a word branch, MOVEQ and A5-relative MOVE.B of the vitality, a short branch over side 2's load and a long JSR, which bring the return of count_to_bcd to $01AB0E
|@ chosen 01AB0E 192 : CLR.W and MOVE.B of the bonus word; each text as MOVE.W of its registers, an absolute LEA of the string and a long JSR (28 bytes), each number as three MOVE.W and a long JSR (22 bytes): the forms that fit the writers' returns from $01AB32 to $01ABCE
|@ chosen 01ABCE 66 : the bonus choice as a scaled index in D0 (SUBQ, LSL), flow compares with the global and short branches, the flow-2 index added to A0 and a shared indexed load: the forms that put the clear of the count at $01AC06 and the caption at $01AC10
|@ chosen 01AC10 36 : the caption's address read through an absolute LEA and an indexed MOVEA, and D1 and D2 loaded as longs, the forms that fill the room to the return at $01AC34
|@ chosen 01AC34 32 : CMPI.W and a word branch over the flow-2 figure, whose loads are MOVE.L and MOVE.W before a long JSR
|@ chosen 01AC54 38 : the total's clear through LEA, each byte addend zero-extended by MOVEQ and MOVE.B, two BSR.W and, for the shifted flow bonus, a long JSR: the forms that fit $01AC64, $01AC6E and $01AC7A
|@ chosen 01AC7A 68 : the total's figure in the number writer's form, the score chosen between two A5-relative LEAs by a short branch, the sound request and the stored wait handler before an RTS, filling the room to the caption table at $01ACBE

        .section .at_01AD0E,"ax"
at_01AD0E:                                      | result_caption_wait
        move.w  #120,22(%a4)
        move.l  #0x1ad1a,(%a4)                  | result_caption_wait_step, run at once
at_01AD1A:                                      | result_caption_wait_step
        subq.w  #1,22(%a4)
at_01AD1E:
        bcs.s   at_01AD22
        rts
at_01AD22:
        movea.w 10(%a4),%a3                     | the dispatcher, sign-extended
        adda.l  #0x100000,%a3
        move.w  #0xfff1,34(%a3)                 | caption done
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
at_01AD3A:                                      | round_lead_caption
        move.w  #0xb000,%d0                     | column 12, row 16
        move.w  #15,%d1
        move.w  #1,%d2
        move.w  #0x7190,%d3
        lea     0x1adf7.l,%a0
        jsr     0x174e.l                        | queue_text_font_b
at_01AD56:
        move.l  #0x1ad0e,(%a4)                  | result_caption_wait on the next pass
        rts
|@ chosen 01AD0E 44 : MOVE.W of the count and MOVE.L of the handler, SUBQ.W and a short BCS over an RTS, the parent formed by MOVEA.W and ADDA.L: the forms that fit $01AD1A, $01AD1E and the caption at $01AD3A
|@ chosen 01AD3A 36 : the short caption in the text form of the tally (MOVE.W, absolute LEA, long JSR) and the stored wait handler, ending before the title string at $01AD5E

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
        .word   0x4eba, 0x1b160-0x1ac62         | add_bcd_to_counter
at_01AC64:
        moveq   #0,%d0
        move.b  0x1c(%a5),%d0                   | + vitality_bonus_b's BCD byte
        .word   0x4eba, 0x1b160-0x1ac6c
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
|@ decode 01AC60 "JSR $4FE(PC)"
|@ decode 01AC6A "JSR $4F4(PC)"
|@ chosen 01AAF6 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01AB02 12 : BEQ.S with JSR abs.L against BEQ.W with JSR (d16,PC) (same length to $01AB0E)
|@ chosen 01AB0E 36 : CLR.W of the bonus word with LEA abs.L of the title against MOVE.W #0 with LEA (d16,PC), or an absolute short call (same length to $01AB32)
|@ chosen 01AB42 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AB5E 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AB7A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01AB96 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 01ABCE 56 : the flow bonus to the clear at $01AC06: the table address by LEA abs.L or (d16,PC), the index by SUBQ and LSL (or ASL, or ADD twice), MOVEQ #0 or CLR.L of D1, the two flow tests with short or word branches, the flow-2 index scaled and added to A0
|@ chosen 01AC0A 42 : the flow bonus stored from an indexed long read, and the caption loads to the call at $01AC34: LEA abs.L of the caption table, MOVE.L #imm rather than MOVEQ or MOVE.W for D1 and D2, in trades of the same length
|@ chosen 01AC5A 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01AC64 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01ACA0 12 : BEQ.S with JSR abs.L against BEQ.W with JSR (d16,PC) (same length to $01ACAC)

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
|@ chosen 01AD22 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01AD4A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)

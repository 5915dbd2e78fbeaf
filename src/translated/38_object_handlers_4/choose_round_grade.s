| choose_round_grade: classifies a side's round points (descending limits) and the round time
| (ascending limits), looks the pair up in the grade matrix, makes the grade one step better
| with full vitality, starts the grade's action on the caller and returns the grade's bonus in
| D0 with the flags of the versus-match test (Z set: no score addition).

        .section .at_01A5F6,"ax"
at_01A5F6:
        moveq   #0,%d6                          | points class
        moveq   #6,%d5
        move.l  (%a0),%d4                       | round points (BCD long, signed compare)
        lea     0x1a724-0x1a5fe(%pc),%a0        | grade_points_thresholds
at_01A600:
        cmp.l   (%a0)+,%d4
        bge.s   at_01A60A
        addq.w  #1,%d6
        dbf     %d5,at_01A600
at_01A60A:
        moveq   #11,%d7                         | time row 11: flow selector 5
        cmpi.w  #5,-0x29d4(%a5)                 | flow_selector
        beq.w   at_01A63A
        moveq   #10,%d7                         | time row 10: no time limit
        cmpi.b  #0xff,0x105680.l                | round_time_limit
at_01A620:
        beq.w   at_01A63A
        moveq   #0,%d7
        moveq   #8,%d5
        move.w  -0x297e(%a5),%d4                | round_time_frames
        lea     0x1a744-0x1a62e(%pc),%a0        | grade_time_thresholds
at_01A630:
        cmp.w   (%a0)+,%d4
        ble.s   at_01A63A
        addq.w  #1,%d7
        dbf     %d5,at_01A630
at_01A63A:
        move.w  #0x60,%d0                       | full vitality
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides: versus match?
        bne.w   at_01A64C
        move.w  #0x78,%d0                       | full vitality in a versus match
at_01A64C:
        moveq   #0,%d5
        cmp.b   137(%a3),%d0
        bne.w   at_01A658
        moveq   #2,%d5                          | one grade better
at_01A658:
        lsl.w   #3,%d7
        add.w   %d6,%d7                         | row x 8 + column
        lea     0x1a6c4-0x1a65e(%pc),%a0        | grade_matrix
        move.b  0(%a0,%d7.w),%d6
        beq.s   at_01A668                       | grade 0 stays 0
        sub.b   %d5,%d6
at_01A668:
        lea     0x1a694-0x1a66a(%pc),%a0        | grade_action_table
        move.w  0(%a0,%d6.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01A67C:
        moveq   #0,%d0
        add.w   %d6,%d6                         | four bytes a grade
        move.w  0x1a6a4-0x1a682(%pc,%d6.w),%d0  | bonus points (BCD)
        move.w  0x1a6a6-0x1a686(%pc,%d6.w),%d1  | tally word
        add.w   %d1,-0x298c(%a5)                | grade_tally
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides: Z set in a versus match
        rts
|@ chosen 01A5F6 2 : MOVEQ #0 rather than CLR.L for D6 := 0
|@ chosen 01A602 30 : the loop exit BGE.S and ADDQ.W of the class, then the flow and time-limit tests to $01A620: word or short branches traded with round_time_limit at its absolute long address or through A5, ADDQ.W or ADDQ.L
|@ chosen 01A620 16 : BEQ.W with the time table by LEA (d16,PC), against BEQ.S with LEA abs.L (same length to the loop head $01A630)
|@ chosen 01A632 74 : the time loop's exit and count, the full-vitality step and the matrix and action look-ups, with no stated address between $01A630 and $01A67C: short or word branches, LEA (d16,PC) with an indexed read or one PC-indexed read, LSL.W or ASL.W #3, MOVEQ or CLR.L, BSET or ORI.B, in shapes of the same 74 bytes
|@ chosen 01A67C 2 : MOVEQ #0 rather than CLR.L
|@ chosen 01A67E 2 : ADD.W rather than LSL.W #1 or ASL.W #1
|@ chosen 01A682 2 : the index register as .W rather than .L in the extension word (its upper word is clear)
|@ chosen 01A686 2 : the index register as .W rather than .L in the extension word (its upper word is clear)

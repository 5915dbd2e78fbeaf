| The table move: the start handler that fetches the move class, the request window, the step
| that scans the move table and hands over to the next row, the set-up of that row, and the
| row handlers with the follow-up request window of row 0's byte +5.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_0363E0,"ax"
at_0363E0:                                      | table_move_start_handler
        bsr_far 0x36736, 0x363e0                | set_move_class_from_table
|@ decode 0363E0 "BSR.W $036736"
at_0363E4:
        cmpi.b  #2,0xad(%a4)                    | move class
        bne.w   install_step
        move.b  #8,0xa6(%a4)                    | window counter
        .word   0x297c, 0x0003, 0x63fc, 0x0000  | move.l #$0363FC,0(a4)
|@ decode 0363F4 "MOVE.L #$363FC,$0(A4)"
at_0363FC:                                      | table_move_window_handler
        btst    #5,0x7e(%a4)
        bne.w   take_request
at_036406:                                      | table_move_window_resume_036406
        btst    #4,0x7e(%a4)
        beq.w   at_036434
take_request:
        jsr     0x448a8.l                       | get_action_request
at_036416:
        beq.s   count_window
        jsr     0x311dc.l                       | lookup_move_for_request
at_03641E:
        bne.s   count_window
        jmp     0x448c2.l                       | run_request_routine
count_window:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_036434
install_step:
        move.l  #0x36434,(%a4)
at_036434:                                      | table_move_step_handler
        bclr    #0,0x6e(%a4)
        beq.s   1f
        jsr     0x710fa.l                       | queue_move_sound
at_036442:
1:      bclr    #1,0x6e(%a4)
        beq.s   1f
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_036450:
1:      btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x36456        | animation ended: end_fighter_move
|@ decode 036456 "BNE.W $0366B0"
        bsr_far 0x352cc, 0x3645a                | scan_move_table
|@ decode 03645A "BSR.W $0352CC"
at_03645E:
        tst.b   0xae(%a4)
        beq.s   1f
        btst    #5,0x7e(%a4)
        beq.s   no_row
1:      btst    #2,0x6e(%a4)
        beq.s   no_row
        move.b  0xa7(%a4),%d0                   | next row
        cmp.b   0xbb(%a4),%d0                   | rows matched
        blt.s   at_0364AC
no_row:
        btst    #3,0x6a(%a4)
        beq.s   update
        jsr     0x34508.l                       | fighter_direction_lookup
at_03648C:
        bcc_far 0x6700, 0x3456a, 0x3648c        | direction_table_jump
|@ decode 03648C "BEQ.W $03456A"
update:
        jsr     0xea14.l                        | update_fighter_object
at_036496:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03649C:
        end_of_frame_test
at_0364AC:                                      | start_next_table_move_row
        move.l  #1,0xca(%a4)
        moveq   #0,%d0
        moveq   #0,%d2
        move.b  0xa7(%a4),%d0
        addq.b  #1,0xa7(%a4)
        movea.l 0xd0(%a4),%a0                   | row 0
        mulu    #26,%d0
at_0364C8:
        adda.l  %d0,%a0
        move.b  2(%a0),%d2
        lea     10(%a0),%a0                     | the attack-record number
        jsr     0x34994.l                       | load_attack_record
at_0364D8:
        .word   0x6006                          | bra.s $0364E0
|@ decode 0364D8 "BRA.S $0364E0"
|@ chosen 0363E0 2 : BSR.W against JSR (d16,PC)
|@ chosen 0363E4 24 : CMPI.B, BNE.W to the shared step install, MOVE.B #8, MOVE.L # into the d16 form of (A4): the forms that put the window handler at $0363FC
|@ chosen 036426 14 : SUBQ.B with BCC.W against SUBI.B with BCC.S, MOVE.L # into (A4)
|@ chosen 03645A 2 : BSR.W against JSR (d16,PC)
|@ chosen 03645E 46 : TST.B, BTST with short branches, MOVE.B and CMP.B d16(A4), BLT.S, JSR abs.l: the forms that fit $03648C
|@ chosen 03649C 16 : the frame test with a word branch
|@ chosen 0364AC 24 : MOVE.L #1, MOVEQ, MOVE.B, ADDQ.B, MOVEA.L: the forms that fit the multiply at $0364C4
|@ chosen 0364C8 18 : ADDA.L, MOVE.B d16(A0), LEA d16(A0), JSR abs.l, BRA.S
|@ decode 03640E "ORI.B #$B9,-(A6)"
|@ inside 03640E 03640C
|@ decode 036412 "ORI.B #$A8,D4"
|@ decode 036414 "MOVEM.W D1-D3/A0-A2/A5-A6,$4EB9(A0)"
|@ inside 036414 036410
|@ decode 03641A "ORI.B #$DC,D3"
|@ decode 0364C4 "MULU #$1A,D0"
|@ decode 0364C6 "ORI.B #$C0,(A2)+"
|@ inside 0364C6 0364C4

        .section .at_0364DC,"ax"
at_0364DC:                                      | next_row_resume_0364dc
        nop
at_0364DE:
        nop
at_0364E0:                                      | finish_table_move_row
        bsr_far 0x34aec, 0x364e0                | apply_action_param_list
|@ decode 0364E0 "BSR.W $034AEC"
at_0364E4:
        clr.b   0xae(%a4)
at_0364E8:
        move.l  #0x3650a,(%a4)                  | table_move_row_handler
        jsr     0xea14.l                        | update_fighter_object
at_0364F4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0364FA:
        tst.b   0xaf(%a4)
        bne.s   1f
at_036500:
        move.b  #1,0xb7(%a4)
1:      rts
|@ chosen 0364E0 2 : BSR.W against JSR (d16,PC)

        .section .at_03650A,"ax"
at_03650A:                                      | table_move_row_handler
        move.b  #8,0xa6(%a4)
        movea.l 0xd0(%a4),%a0
        tst.b   5(%a0)                          | the follow-up request
        beq.s   open_window
        lea     0xa88(%a5),%a0                  | follow-up taken, per player
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        tst.b   0(%a0,%d0.w)
        bne.w   install_row_step
        lea     0xa86(%a5),%a0                  | follow-up awaited, per player
        move.b  #0xff,0(%a0,%d0.w)
open_window:
        move.l  #0x3653c,(%a4)
at_03653C:                                      | table_move_row_window_handler
        moveq   #0,%d0
        movea.l 0xd0(%a4),%a0
        move.b  5(%a0),%d0
        beq.w   install_row_step
        btst    #2,0x6e(%a4)
        beq.s   at_03658A
        btst    #5,0x7e(%a4)
        beq.s   at_03658A
        moveq   #0,%d1
        move.b  0xa1(%a4),%d1                   | action request
        beq.s   count_row_window
        cmp.b   %d1,%d0
        bne.s   count_row_window
        lea     0xa88(%a5),%a0
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        move.b  #0xff,0(%a0,%d0.w)              | the follow-up is taken
        jmp     0x448c2.l                       | run_request_routine
count_row_window:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_03658A
install_row_step:
        move.l  #0x3658a,(%a4)
at_03658A:                                      | table_move_row_step_handler
        bclr    #0,0x6e(%a4)
        beq.s   1f
        jsr     0x710fa.l                       | queue_move_sound
at_036598:
1:      bclr    #1,0x6e(%a4)
        beq.s   1f
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_0365A6:
1:      btst    #7,0x7e(%a4)
        bne.s   end_of_row_move
        jsr     0x34b2c.l                       | scan_move_table_and_compare_timer
at_0365B4:
        beq.s   next_row
        jsr     0x37d1c.l                       | horizontal_motion_step
at_0365BC:
        jsr     0xea14.l                        | update_fighter_object
at_0365C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0365C8:
        end_of_frame_test_short
next_row:
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0xa86(%a5),%a0
        clr.b   0(%a0,%d0.w)                    | no follow-up awaited
        bra_far 0x364ac, 0x365e4                | start_next_table_move_row
|@ decode 0365E4 "BRA.W $0364AC"
end_of_row_move:
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0xa86(%a5),%a0
        clr.b   0(%a0,%d0.w)
        bra_far 0x366b0, 0x365f6                | end_fighter_move
|@ decode 0365F6 "BRA.W $0366B0"
|@ chosen 03650A 50 : MOVE.B #8, MOVEA.L d16(A4), TST.B d16(A0), LEA d16(A5), MOVEQ, index forms, BEQ.S and BNE.W, MOVE.B #$FF, MOVE.L # into (A4): the forms that fit $03653C
|@ chosen 03653C 78 : MOVEQ, MOVEA.L, MOVE.B, BEQ.W, BTST with short branches, CMP.B, LEA d16(A5), index forms, JMP abs.l, SUBQ.B with BCC.W, MOVE.L # into (A4): the forms that fit $03658A
|@ chosen 0365AC 16 : BNE.S with JSR abs.l and BEQ.S with JSR abs.l, against word branches with 4-byte calls
|@ chosen 0365C8 50 : the frame test with a short branch, MOVEQ, MOVE.B, LEA d16(A5), CLR.B with the index, BRA.W: the two clears of the awaited follow-up that fit the table at $0365FA
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0363FE 1 ignored : the unused high byte of the bit number word
|@ chosen 036408 1 ignored : the unused high byte of the bit number word
|@ chosen 036436 1 ignored : the unused high byte of the bit number word
|@ chosen 036502 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03658C 1 ignored : the unused high byte of the bit number word

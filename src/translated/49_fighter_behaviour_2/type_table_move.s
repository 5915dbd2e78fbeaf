| A move started from the per-type tables: the move fields reset, the type's entry of the pair
| table at $036BD8, the 8-byte move record at $036BE2 and the action started; then the two
| condition tables that may hand the move over, the move class, and the window and step
| handlers.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_036A6A,"ax"
at_036A6A:                                      | start_move_from_type_tables
        lea     (0x36a5a-0x36a6c)(%pc),%a0               | the per-type table
at_036A6E:                                      | start_move_from_type_tables_body
        clr.b   0xab(%a4)
        clr.b   0xaa(%a4)
        move.b  0xcd(%a4),%d1
        andi.b  #0x1f,%d1
        move.b  %d1,0xcd(%a4)
        move.l  #0x80000000,0xbe(%a4)           | attack long
        facing_setup
        clr.l   0x34(%a4)                       | vel_x
        moveq   #0,%d1
        moveq   #0,%d7
        move.w  0x10(%a4),%d1                   | type
        subq.w  #1,%d1
        move.b  0(%a0,%d1.w),%d7                | pair number, from 1
        bne.s   1f
        rts
1:      subq.b  #1,%d7
        add.w   %d7,%d7
        moveq   #0,%d0
        lea     0x36bd8.l,%a0
        move.b  0(%a0,%d7.w),%d0                | record number, from 1
        lea     0x36bd9.l,%a0
        adda.w  %d7,%a0
        bne.s   1f
        rts
1:      tst.b   (%a0)
        beq.s   1f
        move.l  #0x10000000,0xbe(%a4)
1:      subq.b  #1,%d0
        lsl.w   #3,%d0
        lea     0x36be6.l,%a1
        adda.w  %d0,%a1
        move.l  -4(%a1),0xc6(%a4)               | the record's long
        move.w  (%a1)+,%d0                      | action
        move.b  (%a1),%d1                       | move code
        move.b  %d1,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        bset    #6,0x7f(%a4)
at_036B08:                                      | finish_move_from_type_tables
        jsr     0xe9dc.l                        | set_object_action
at_036B0E:
        bsr_far 0x346c0, 0x36b0e                | match_move_conditions
|@ decode 036B0E "BSR.W $0346C0"
at_036B12:
        bcc_far 0x6700, 0x3482e, 0x36b12        | a condition record matched
|@ decode 036B12 "BEQ.W $03482E"
|@ decode 036B14 "ADD.B D6,(A2)+"
|@ inside 036B14 036B12
        bsr_far 0x362bc, 0x36b16                | check_player_move_table_3629e
|@ decode 036B16 "BSR.W $0362BC"
at_036B1A:
        bcc_far 0x6700, 0x3635a, 0x36b1a        | the per-player record matched
|@ decode 036B1A "BEQ.W $03635A"
        bsr_far 0x36736, 0x36b1e                | set_move_class_from_table
|@ decode 036B1E "BSR.W $036736"
at_036B22:
        cmpi.b  #3,0xad(%a4)
        beq.w   open_window
        cmpi.b  #2,0xad(%a4)
        bne.w   install_step
        btst    #3,0x6a(%a4)
        bne.w   install_step
open_window:
        move.b  #8,0xa6(%a4)
        move.l  #0x36b4c,(%a4)
at_036B4C:                                      | type_move_window_handler
        cmpi.b  #3,0xad(%a4)
        beq.w   1f
        btst    #3,0x6a(%a4)
        bne.w   install_step
1:      btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_036B98
1:      jsr     0x448a8.l                       | get_action_request
at_036B7A:
        beq.s   count_window
        jsr     0x311dc.l                       | lookup_move_for_request
at_036B82:
        bne.s   count_window
        jmp     0x448c2.l                       | run_request_routine
count_window:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_036B98
install_step:
        move.l  #0x36b98,(%a4)
at_036B98:                                      | type_move_step_handler
        bclr    #0,0x6e(%a4)
        beq.s   1f
        jsr     0x710fa.l                       | queue_move_sound
at_036BA6:
1:      bclr    #1,0x6e(%a4)
        beq.s   1f
        jsr     0x709d6.l                       | queue_random_type_sound
at_036BB4:
1:      btst    #7,0x7e(%a4)
        bne.w   at_036C0A
        jsr     0xea14.l                        | update_fighter_object
at_036BC4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_036BCA:
        end_of_frame_test_short
|@ chosen 036A6E 154 : LEA (PC), CLR.B, MOVE.B with ANDI.B, MOVE.L #, the facing set-up, CLR.L, MOVEQ, MOVE.W, SUBQ.W, index forms, BNE.S over an RTS, LEA abs.l with ADDA.W, TST.B (A0), LSL.W, MOVE.L -4(A1), MOVE.W (A1)+, BSET: the forms that fit $036A6E and $036B08
|@ chosen 036B0E 2 : BSR.W against JSR (d16,PC)
|@ chosen 036B16 2 : BSR.W against JSR (d16,PC)
|@ chosen 036B1E 2 : BSR.W against JSR (d16,PC)
|@ chosen 036B22 42 : CMPI.B and BTST with word branches, MOVE.B #8, MOVE.L # into (A4): the forms that fit $036B4C
|@ chosen 036B7A 30 : BEQ.S with JSR abs.l, BNE.S, JMP abs.l, SUBQ.B with BCC.W, MOVE.L # into (A4): the forms that fit $036B82 and $036B98

        .section .at_036C08,"ax"
at_036C08:                                      | store_and_end_move_036c08, the records' last word
        move.l  %d0,-(%a0)
|@ words 036C08 2100
at_036C0A:
        bra_far 0x366b0, 0x36c0a                | end_fighter_move
|@ decode 036C0A "BRA.W $0366B0"
at_036C0E:                                      | start_move_from_type_tables_b
        lea     (0x36c16-0x36c10)(%pc),%a0
        bra_far 0x36a6e, 0x36c12
|@ decode 036C12 "BRA.W $036A6E"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 036B4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 036B58 1 ignored : the unused high byte of the bit number word
|@ chosen 036B6C 1 ignored : the unused high byte of the bit number word
|@ chosen 036B9A 1 ignored : the unused high byte of the bit number word
|@ chosen 036BD2 1 ignored : the unused high byte of the byte immediate word

| The fighter selection's two cursor tasks, children of the scene task (A3 = the scene's block).
| Each waits for its side to join, becomes a cursor object on the side's start entry (or on a kept
| choice, which counts as chosen at once), moves over the roster through the scene's move table,
| and on button A or D (or when the countdown has run out) records the entry and the variant.
| Globals are A5-relative ($108000): chosen_entry_1/2 $10561C/E, cursor_home_1/2 $105620/2,
| fighter_flags_init_1/2 $105624/5, select_start_held $1056AE; joined_player_bits and
| kept_choice_bits are read from $100000 + 36 and + 38.

        .section .at_01F772,"ax"
at_01F772:                                      | cursor_task_side_1
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the scene
        lea     -0x8000(%a5),%a2                | $100000
        btst    #0,36(%a2)                      | joined_player_bits: side 1 in play?
        beq.w   at_01F808                       | not yet: wait
        lea     0x1fb36.l,%a0                   | cursor_init_record
        jsr     0x121c0.l                       | init_object_from_record
at_01F796:
        move.w  #0x0e,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01F7A6:
        move.b  #1,19(%a4)                      | slot_index: player 1
        move.w  #0,128(%a4)                     | cursor_side
        move.w  -0x29e0(%a5),130(%a4)           | cursor_entry := cursor_home_1
        move.w  -0x29e0(%a5),134(%a3)           | the scene's cursor_entry_1
        move.l  #0x1f8a2,(%a4)                  | handler: cursor_select_step
        lea     0x100000.l,%a0
        btst    #0,38(%a0)                      | kept_choice_bits
        bne.w   at_01F7F0
        clr.w   -0x29e4(%a5)                    | chosen_entry_1
        clr.b   -0x29dc(%a5)                    | fighter_flags_init_1
        btst    #1,36(%a0)                      | side 2 in play: keep its choice
        bne.w   at_01F7EE
        clr.w   -0x29e2(%a5)                    | chosen_entry_2
at_01F7EA:                                      | cursor_clear_side_2_flag
        clr.b   -0x29db(%a5)                    | fighter_flags_init_2
at_01F7EE:
        rts
at_01F7F0:                                      | side 1 keeps its earlier choice
        move.w  -0x29e4(%a5),130(%a4)           | cursor_entry := chosen_entry_1
        move.w  130(%a4),134(%a3)
        move.b  #1,112(%a4)
        move.l  #0x1f9bc,(%a4)                  | handler: cursor_kept_choice
at_01F808:                                      | cursor_side_1_return
        rts

at_01F80A:                                      | cursor_task_side_2
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        lea     -0x8000(%a5),%a2
        btst    #1,36(%a2)                      | joined_player_bits: side 2 in play?
|@ inside 01F81A 01F818
|@ decode 01F81A "ORI.B #$24,D1"
        beq.w   at_01F8A0
        lea     0x1fb36.l,%a0
        jsr     0x121c0.l
at_01F82E:
        move.w  #0x0f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01F83E:
        move.b  #2,19(%a4)                      | slot_index: player 2
        move.w  #1,128(%a4)
        move.w  -0x29de(%a5),130(%a4)           | cursor_entry := cursor_home_2
        move.w  -0x29de(%a5),136(%a3)           | the scene's cursor_entry_2
        move.l  #0x1f8a2,(%a4)
        lea     0x100000.l,%a0
        btst    #1,38(%a0)
        bne.w   at_01F888
        clr.w   -0x29e2(%a5)                    | chosen_entry_2
        clr.b   -0x29db(%a5)                    | fighter_flags_init_2
        btst    #0,36(%a0)                      | side 1 in play: keep its choice
        bne.w   at_01F886
        clr.w   -0x29e4(%a5)                    | chosen_entry_1
        clr.b   -0x29dc(%a5)                    | fighter_flags_init_1
at_01F886:
        rts
at_01F888:
        move.w  -0x29e2(%a5),130(%a4)           | cursor_entry := chosen_entry_2
        move.w  130(%a4),136(%a3)
        move.b  #1,112(%a4)
        move.l  #0x1f9bc,(%a4)
at_01F8A0:
        rts

at_01F8A2:                                      | cursor_select_step
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        jsr     0xa428.l                        | read_player_input_by_slot
at_01F8B2:
        andi.w  #0x000f,%d5                     | directions, newly pressed or repeating
        beq.w   at_01F8EA
        moveq   #0,%d0
        move.b  (0x50,%pc,%d5.w),%d0            | cursor_direction_table at $01F90E
|@ decode 01F8BC "MOVE.B $50(PC,D5.W),D0"
        bmi.w   at_01F8EA                       | no move that way
        bsr.w   at_01FA5C                       | lookup_cursor_move
at_01F8C8:
        tst.w   %d1
        bmi.w   at_01F8EA                       | no entry that way
        move.w  128(%a4),%d0                    | cursor_side
        add.w   %d0,%d0
        lea     134(%a3),%a0                    | the scene's cursor_entry_1/2
        move.w  %d1,130(%a4)                    | cursor_entry
        move.w  %d1,0(%a0,%d0.w)
        move.w  #0x0060,%d0
        jsr     0x75302.l                       | queue_sound_command: move
at_01F8EA:
        bsr.w   at_01FA0E                       | place_cursor
at_01F8EE:
        andi.w  #0x0090,%d6                     | buttons A and D
        bne.w   at_01F91E
        moveq   #0x10,%d6                       | a forced choice counts as button A
        tst.b   138(%a3)                        | timer_digit: run out?
        bmi.w   at_01F91E
        jsr     0xe9f8.l                        | update_object
at_01F906:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01F90C:
        rts

        .section .at_01F91E,"ax"
at_01F91E:                                      | the choice is made
        move.w  #0x0061,%d0
        jsr     0x75302.l                       | queue_sound_command: confirm
at_01F928:
        moveq   #0,%d7                          | variant 0 for button A
        btst    #4,%d6
        bne.w   at_01F934
        moveq   #1,%d7                          | variant 1 for button D
at_01F934:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  128(%a4),%d0
        bset    %d0,128(%a3)                    | chosen_sides
        lea     -0x29dc(%a5),%a0                | fighter_flags_init_1/2
        lea     -0x29e4(%a5),%a1                | chosen_entry_1/2
        lea     -0x29e0(%a5),%a2                | cursor_home_1/2
        move.w  128(%a4),%d0                    | this side
        move.w  %d0,%d1
        move.w  %d0,%d2
        eori.w  #1,%d2                          | the other side
        move.w  %d2,%d3
        add.w   %d1,%d1
        add.w   %d3,%d3
        move.b  %d7,0(%a0,%d0.w)
        move.w  130(%a4),%d4                    | cursor_entry
        move.w  %d4,0(%a1,%d1.w)
        move.w  %d4,0(%a2,%d1.w)                | the start entry next time
        cmp.w   0(%a1,%d3.w),%d4                | the other side's entry and variant
        bne.w   at_01F98E
        cmp.b   0(%a0,%d2.w),%d7
        bne.w   at_01F98E
        addq.w  #1,%d7                          | both the same: take the other variant
        andi.w  #1,%d7
        move.b  %d7,0(%a0,%d0.w)
at_01F98E:
        jsr     0xa444.l                        | read_slot_start_select
at_01F994:
        andi.b  #1,%d7                          | start held
        beq.w   at_01F9A2
        move.b  #0xff,-0x2952(%a5)              | select_start_held
at_01F9A2:
        move.l  #0x1f9e6,(%a4)                  | handler: cursor_chosen_idle
        move.b  #1,112(%a4)
        jsr     0xe9f8.l
at_01F9B4:
        jsr     0x24ee.l
at_01F9BA:
        rts

at_01F9BC:                                      | cursor_kept_choice
        bsr.w   at_01FA0E                       | place_cursor
at_01F9C0:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  128(%a4),%d0
        bset    %d0,128(%a3)                    | chosen_sides
        move.l  #0x1f9e6,(%a4)
        jsr     0xe9f8.l
at_01F9DE:
        jsr     0x24ee.l
at_01F9E4:
        rts

at_01F9E6:                                      | cursor_chosen_idle
        jsr     0xe9f8.l
at_01F9EC:
        jsr     0x24ee.l
at_01F9F2:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  128(%a3),%d0                    | chosen_sides, bit 7: the screen is over
at_01FA00:                                      | cursor_chosen_end_test
        bge.w   at_01FA0C
at_01FA04:                                      | cursor_chosen_end
        move.l  #0x1326,(0.w,%a4)               | remove_task
at_01FA0C:
        rts
|@ decode 01FA00 "BGE.W $01FA0C"

at_01FA0E:                                      | place_cursor
        move.w  130(%a4),%d0                    | cursor_entry
        add.w   %d0,%d0
        add.w   %d0,%d0
at_01FA16:                                      | place_cursor_scaled
        move.w  (0x0c,%pc,%d0.w),32(%a4)        | x from cursor_position_table at $01FA24
        move.w  (0x08,%pc,%d0.w),40(%a4)        | height from $01FA26
        rts
|@ decode 01FA16 "MOVE.W $C(PC,D0.W),$20(A4)"
|@ decode 01FA1C "MOVE.W $8(PC,D0.W),$28(A4)"

        .section .at_01FA5C,"ax"
at_01FA5C:                                      | lookup_cursor_move
        move.w  130(%a4),%d1                    | cursor_entry
        lsl.w   #3,%d1                          | eight bytes a row
        add.w   %d1,%d0
        movea.l 130(%a3),%a0                    | the scene's cursor_move_table
        move.w  0(%a0,%d0.w),%d1
        rts
|@ chosen 01F772 36 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too); A2 by LEA -$8000(A5) with BEQ.W and A0 by LEA abs.l (A2 or A0 by a 6-byte load with BEQ.S, or A0 by LEA (d16,PC), fills the room too)
|@ chosen 01F7AC 62 : the start steps: MOVE.W #0 for cursor_side, LEA abs.l for A0, CLR for the clears, word branches (CLR.W, LEA -$8000(A5), short branches and MOVE.L #,(0,A4) trade within the room up to $01F7EA)
|@ chosen 01F80A 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01F822 2 : A0 by LEA abs.l (MOVEA.L # is as long; the BEQ.W before it cannot reach $01F8A0 in the short form)
|@ chosen 01F820 2 : the wait's exit to the RTS at $01F8A0 (the RTS at $01F886 is as near in the word form)
|@ chosen 01F844 94 : the start steps in the forms of side 1 (CLR.W, LEA -$8000(A5), short branches and MOVE.L #,(0,A4) trade within the room up to $01F8A2)
|@ chosen 01F8A2 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01F8B2 2 : ANDI.W #$F,D5 (AND.W #$F,D5 is as long and sets the same flags)
|@ chosen 01F8BA 2 : MOVEQ #0,D0 (CLR.L D0 is as long and sets the same flags)
|@ chosen 01F8C8 6 : TST.W D1 with BMI.W (CMPI.W #0,D1 with BMI.S is as long)
|@ chosen 01F8EE 18 : ANDI.W #$90,D6, BNE.W, TST.B with BMI.W (AND.W; BNE.S with BTST #7 and BNE.W; BNE.W with BTST #7 and BNE.S fill the room too)
|@ chosen 01F928 2 : MOVEQ #0,D7 (CLR.L D7 is as long and sets the same flags)
|@ chosen 01F92E 88 : the variant and record steps: BNE.W, MOVEQ #1, the parent link, A5-relative LEAs, word branches and ADDQ.W (BNE.S, MOVE.L #1, LEA abs.l or MOVEA.L #, the other parent link and ADDI.W trade within the room up to the ANDI)
|@ chosen 01F986 2 : ANDI.W #1,D7 (AND.W #1,D7 is as long and sets the same flags)
|@ chosen 01F994 20 : ANDI.B #1,D7, BEQ.W over the store, MOVE.L #,(A4) (AND.B; BEQ.S with MOVE.L #,(0,A4) is as long)
|@ chosen 01F9C0 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01F9F2 10 : the parent link as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long and keeps the flags too)
|@ chosen 01FA02 2 : the end test's exit to the RTS at $01FA0C (any other RTS in reach, such as $01F9E4, does the same)
|@ chosen 01FA04 10 : the end store as MOVE.L #,(0,A4) and the RTS (MOVE.L #,(A4) with the RTS and two unused bytes fits too)
|@ chosen 01FA60 2 : LSL.W #3,D1 (ASL.W #3,D1 gives the same word; the addition after it sets the flags)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01F79C 1 ignored : the unused high byte of the bit number word
|@ chosen 01F7A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F7FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F834 1 ignored : the unused high byte of the bit number word
|@ chosen 01F840 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01F92C 1 ignored : the unused high byte of the bit number word
|@ chosen 01F9AA 1 ignored : the unused high byte of the byte immediate word

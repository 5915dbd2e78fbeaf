| The WINNER figure of the result scene (first handler $023552, priority $8210, the master as
| parent): the opposing side's fighter type. Its row (word +128) comes from the pair table
| $023730 or the type table $023838 (by the column byte); it is invisible until the master's
| phase 2, walks for 32 frames and reports -2, types its quote from phase 3 on (set 1 or set 4,
| chosen by choose_winner_message) with its status in +130, reports -3 and rests.
| Globals (from A5 = $108000): match_player_sides $1041D6, $10002C, $10002D, $107FC1,
| opponent_fighter_type $105662, player_fighter_type $105664, scene_fighter_index $10569A,
| scene_second_index $10569C, scene_fighter_flags $10569E, column bytes $1056A0/$1056A1,
| scene_exit_code $1056A6, screen_message_shown $1056A8, screen_message_delay $1056AA,
| message_reveal_count $10E050.
| Services: create_task $00126E, init_object_from_record $0121C0, set_velocity_x_from_speed
| $00EFA2, update_object $00E9F8, add_object_to_display_list $0024EE, step_screen_message
| $022B1E, start_screen_message $022BCC, place_figure_from_row $023B72; tasks: the loop overlay
| $02395A, the message overlay $023A40, follower_piece_constructor $022892.

        .section .at_023552,"ax"
at_023552:                                      | winner_figure_setup
        move.l  #0x2057494e,24(%a4)             | tag " WIN
        move.l  #0x4e455220,28(%a4)             | NER "
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        beq.w   row_of_type
        cmpi.b  #3,-0x7fd4(%a5)                 | $10002C
        bne.s   row_of_pair
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        cmpi.w  #2,%d0
        bgt.s   row_of_t
        cmpi.w  #5,-0x299c(%a5)                 | player_fighter_type
        bne.s   row_of_t
        addi.w  #13,%d0
        bra.s   row_of_t
row_of_pair:
        cmpi.w  #11,-0x299e(%a5)
        bge.w   row_of_type
        tst.b   -0x3f(%a5)                      | $107FC1
        bne.w   row_of_type
        move.w  -0x299e(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x23730-0x235a8(%pc),%a0        | pair tables by opposing type
        movea.l 0(%a0,%d0.w),%a0
        move.w  -0x2964(%a5),%d0                | scene_second_index
        bra.s   row_byte
row_of_type:
        move.w  -0x299e(%a5),%d0
row_of_t:
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x23838-0x235be(%pc),%a0        | row tables by T
        movea.l 0(%a0,%d0.w),%a0
        moveq   #0,%d0                          | the column byte
        cmpi.b  #1,-0x7fd3(%a5)                 | $10002D
        bne.s   column_0
        move.b  -0x295f(%a5),%d0                | $1056A1
        bra.s   row_byte
column_0:
        move.b  -0x2960(%a5),%d0                | $1056A0
row_byte:
        moveq   #0,%d1
        move.b  0(%a0,%d0.w),%d1
        move.w  %d1,128(%a4)                    | the figure row
        lea     0x2394c-0x235e4(%pc),%a0        | the init record
        jsr     0x121c0.l                       | init_object_from_record
at_0235EC:
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_flags
        lea     0x2395a-0x235f4(%pc),%a6        | talker_loop_overlay_start
        nop
        move.w  #0x8211,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_023604:
        cmpi.w  #3,128(%a4)                     | row 3 has a follower piece
        bne.w   at_023624
        clr.w   130(%a4)
        lea     0x22892-0x23614(%pc),%a6        | follower_piece_constructor
        nop
        move.w  #0x9fff,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_023624:
        lea     0x238b4-0x23626(%pc),%a1        | the WINNER row table
        jsr     0x23b72-0x2362a(%pc)            | place_figure_from_row
at_02362C:
        move.l  #0x23634,(%a4)                  | winner_figure_wait_phase, next turn
        rts
|@ words 023552 297C 2057 494E 0018 297C 4E45 5220 001C
|@ words 0235E2 41FA 0368 4EB9 0001 21C0 196D D69E 0070
|@ words 0235F2 4DFA 0366 4E71 3E3C 8211 2C0C 4EB9 0000 126E
|@ words 023604 0C6C 0003 0080 6600 0018 426C 0082 4DFA F27E 4E71 3E3C 9FFF 2C0C 4EB9 0000 126E
|@ words 023624 43FA 028E 4EBA 0548 28BC 0002 3634 4E75
|@ inside 023630 02362C
|@ decode 023630 "MOVE.W $75(A4,D4.L),D3"
|@ chosen 023552 16 : long immediate stores of the tag
|@ chosen 023562 128 : the row choice in the game's usual forms (CMPI on the A5-relative globals, word branches to the type load, short branches elsewhere, ADDI.W of 13, ADD.W twice for the index, PC-relative LEAs and indexed MOVEA.L of the pointer tables, MOVEQ #0 and byte loads for the zero-extended column byte and row); the forms that reach the init record's load at $0235E2
|@ chosen 0235E2 4 : a PC-relative LEA of the init record
|@ chosen 0235EC 18 : a memory-to-memory byte move, the creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 023604 32 : CMPI.W on d16(A4), BNE.W past the follower piece, CLR.W of +130, the creation step
|@ chosen 023624 8 : a PC-relative LEA of the row table and the PC-relative form of the JSR
|@ chosen 02362C 2 : the handler store's opcode (its address words are fixed by the word taken as MOVE.W and its index word)

        .section .at_023634,"ax"
at_023634:                                      | winner_figure_wait_phase
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)                     | phase 2: walk
        beq.w   at_02364A
        rts                                     | neither updated nor displayed
at_02364A:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_023650:
        move.w  #32,22(%a4)                     | countdown: 33 turns
        move.l  #0x2365c,(%a4)                  | winner_figure_walk, run now
at_02365C:                                      | winner_figure_walk
        subq.w  #1,22(%a4)
        bcc.w   at_02367E
        clr.l   52(%a4)                         | vel_x
        movea.w 10(%a4),%a3
at_02366C:
        adda.l  #0x100000,%a3
        move.w  #0xfffe,130(%a3)                | report: the walk has ended
        move.l  #0x2368c,(%a4)                  | winner_figure_await_message, next turn
at_02367E:
        jsr     0xe9f8.l                        | update_object
at_023684:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02368A:
        rts
at_02368C:                                      | winner_figure_await_message
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #3,128(%a3)                     | phase 3: the quote
        bne.w   at_0236FE
        cmpi.w  #0xffff,-0x295a(%a5)            | scene_exit_code: the scene ends
        beq.w   at_02370C
        jsr     0x23ba8-0x236ac(%pc)            | choose_winner_message
at_0236AE:
        lea     0x23a40-0x236b0(%pc),%a6        | talker_message_overlay_start
        nop
        move.w  #0x8211,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_0236C0:
        move.b  #0xff,255(%a4)
        move.l  #0x236cc,(%a4)                  | winner_figure_message, run now
at_0236CC:                                      | winner_figure_message
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xfffe,-0x295a(%a5)            | scene_exit_code: hurry
        bne.w   at_0236EE
        move.w  0x6050(%a5),-0x2958(%a5)        | screen_message_shown := message_reveal_count
        clr.b   -0x2956(%a5)                    | screen_message_delay
        clr.w   -0x295a(%a5)                    | scene_exit_code
at_0236EE:
        jsr     0x22b1e.l                       | step_screen_message
at_0236F4:
        move.w  %d7,130(%a4)                    | the message status
        tst.w   %d0
        bmi.w   at_02370C                       | the quote has ended
at_0236FE:
        jsr     0xe9f8.l                        | update_object
at_023704:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02370A:
        rts
at_02370C:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfffd,130(%a3)                | report: the quote has ended
        move.l  #0x23722,(%a4)                  | winner_figure_rest, run now
at_023722:                                      | winner_figure_rest
        jsr     0xe9f8.l                        | update_object
at_023728:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02372E:
        rts
|@ words 023634 366C 000A D7FC 0010 0000 0C6B 0002 0080 6700 0004 4E75 4EB9 0000 EFA2
|@ words 023650 397C 0020 0016 28BC 0002 365C 536C 0016 6400 001C 42AC 0034 366C 000A
|@ words 02366C D7FC 0010 0000 377C FFFE 0082 28BC 0002 368C 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02368C 366C 000A D7FC 0010 0000 0C6B 0003 0080 6600 0060 0C6D FFFF D6A6 6700 0064 4EBA 04FC
|@ words 0236AE 4DFA 0390 4E71 3E3C 8211 2C0C 4EB9 0000 126E 197C 00FF 00FF 28BC 0002 36CC
|@ words 0236CC 366C 000A D7FC 0010 0000 0C6D FFFE D6A6 6600 0010 3B6D 6050 D6A8 422D D6AA 426D D6A6
|@ words 0236EE 4EB9 0002 2B1E 3947 0082 4A40 6B00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02370C 366C 000A D7FC 0010 0000 377C FFFD 0082 28BC 0002 3722 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 02363C 023638
|@ decode 02363C "ORI.B #$6B,D0"
|@ inside 023640 02363E
|@ decode 023640 "ORI.B #$80,D2"
|@ inside 023708 023704
|@ decode 023708 "MOVE.L $4E75(A6),(A2)+"
|@ chosen 023634 8 : the parent link as MOVEA.W and the ADDA.L's opcode and high immediate word (its low word is fixed by the word taken as ORI.B)
|@ chosen 023650 28 : MOVE.W #,d16(A4) for the countdown, the handler store, SUBQ.W on d16(A4), BCC.W to the drawing, CLR.L of vel_x, the parent link as MOVEA.W and ADDA.L, MOVE.W #,d16(A3) for the report
|@ chosen 023672 12 : MOVE.W #,d16(A3) for the report, the handler store
|@ chosen 02368C 34 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3) and on the A5-relative word, word branches, the PC-relative form of the JSR
|@ chosen 0236AE 30 : the creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6), MOVE.B # for +255, the handler store
|@ chosen 0236CC 34 : the parent link as MOVEA.W and ADDA.L, CMPI.W on the A5-relative word, BNE.W past the hurry, a memory-to-memory word move and CLR forms for the screen message globals
|@ chosen 0236F4 10 : MOVE.W D7 into +130, TST.W and BMI.W for the end of the quote
|@ chosen 02370C 22 : the parent link as MOVEA.W and ADDA.L, MOVE.W #,d16(A3) for the report, the handler store

        .section .at_023BA8,"ax"
at_023BA8:                                      | choose_winner_message
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        beq.w   set_4_of_type
        cmpi.b  #3,-0x7fd4(%a5)                 | $10002C
        beq.w   set_4_with_rule
        tst.b   -0x3f(%a5)                      | $107FC1
        bne.w   set_4_of_type
        cmpi.w  #11,-0x2966(%a5)                | scene_fighter_index
        bge.w   set_4_of_type
        move.w  -0x2966(%a5),%d1                | message set 1
        subq.w  #1,%d1
        move.w  -0x2964(%a5),%d0                | scene_second_index
        subq.w  #1,%d0
        mulu.w  #11,%d1
        add.w   %d1,%d0
        moveq   #0,%d7
        move.b  0x23bee-0x23be4(%pc,%d0.w),%d7  | the message number
        moveq   #1,%d6
        jsr     0x22bcc-0x23bea(%pc)            | start_screen_message
at_023BEC:
        rts
|@ words 023BA8 0C6D 0003 C1D6 6700 00E0 0C2D 0003 802C 6700 00BE 4A2D FFC1 6600 00CE
|@ words 023BC4 0C6D 000B D69A 6C00 00C4 322D D69A 5341 302D D69C 5340 C2FC 000B D041 7E00
|@ words 023BE2 1E3B 000A 7C01 4EBA EFE2 4E75
|@ chosen 023BA8 68 : CMPI and TST on the A5-relative globals with word branches to the set-4 code, SUBQ.W, MULU.W #11, ADD.W, MOVEQ for D7 and D6, a PC-relative indexed read of the table that follows, the PC-relative form of the JSR; the forms that put the return point at $023BEC

| $023BEE onward: the message numbers of set 1, ROM data.

        .section .at_023C78,"ax"
set_4_with_rule:                                | T with the +13 rule
        move.w  -0x299e(%a5),%d1                | opponent_fighter_type
        cmpi.w  #2,%d1
        bgt.s   set_4_column
        cmpi.w  #5,-0x299c(%a5)                 | player_fighter_type
        bne.s   set_4_column
        addi.w  #13,%d1
        bra.s   set_4_column
set_4_of_type:
        move.w  -0x299e(%a5),%d1
set_4_column:
        moveq   #0,%d0                          | the column byte
        cmpi.b  #1,-0x7fd3(%a5)                 | $10002D
        bne.s   set_4_column_0
        move.b  -0x295f(%a5),%d0                | $1056A1
        bra.s   set_4_index
set_4_column_0:
        move.b  -0x2960(%a5),%d0                | $1056A0
set_4_index:
        add.w   %d1,%d1
        add.w   %d1,%d1
        subq.w  #4,%d1
at_023CAE:
        add.w   %d0,%d1                         | 4 x (T - 1) + column
        move.b  0x23cbe-0x23cb2(%pc,%d1.w),%d7  | the message number, low byte only
        moveq   #4,%d6
        jsr     0x22bcc.l                       | start_screen_message
at_023CBC:
        rts
|@ words 023CAE D240 1E3B 100C 7C04 4EB9 0002 2BCC 4E75
|@ chosen 023C78 68 : the set-4 message choice in the forms of the row choice (a word load of the type, CMPI and short branches, ADDI.W of 13, MOVEQ #0 and byte loads for the column byte, ADD.W twice and SUBQ.W #4, ADD.W, a PC-relative indexed byte read, MOVEQ for D6, an absolute long call); where it starts is ours, the table before it being of unstated length

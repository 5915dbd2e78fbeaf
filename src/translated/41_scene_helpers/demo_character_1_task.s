| DEMOCHR1, the speaking figure of the demonstration scene (created by the master with priority
| $8110 and the master as parent). Its first turn writes the tag, builds the object, creates the
| random-pause follower, records the side flags of the fighter shown, reads the figure's kind from
| the pairing table ($022244: row demo_fighter_number - 1, column demo_stage_number) and calls the
| kind's routine from the routine table at $021FF6. Every kind routine ends in the common tail
| $0220DA, which places the figure from its placement row and installs the wait for the cue.
| Services: init_object_from_record $0121C0, create_task $00126E, apply_placement_record $022A22
| (also called place_scene_figure).

        .macro  create handler, prio, here
        lea     \handler-(\here+2)(%pc),%a6
        nop                                     | the game's creation steps have this word
        move.w  #\prio,%d7
        .endm

        .section .at_021F86,"ax"
at_021F86:                                      | demo_character_1_task (also demochr1_setup)
        move.l  #0x44454d4f,24(%a4)             | tag "DEMO
        move.l  #0x43485231,28(%a4)             |      CHR1"
        lea     0x2254a-0x21f98(%pc),%a0        | demo_character_1_record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 021F96 41FA 05B2
|@ path 021F86 to exit = 76 4
at_021FA0:
        create  0x22394, 0x8111, 0x021FA0       | random_pause_follower (also figure_prop_setup)
        move.l  %a4,%d6                         | the figure is its parent
        jsr     0x126e.l                        | create_task, not tested
|@ path 021FA0 to exit = 44 5
|@ chosen 021FA4 2 : the no-effect word of the creation step, as the one at $020374 (which an entry inside it fixes) has it; the one at $022086 holds the same word
at_021FB2:
        move.b  -0x29db(%a5),%d0                | fighter_flags_init_2
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_021FC4
        move.b  -0x29dc(%a5),%d0                | fighter_flags_init_1
at_021FC4:
        move.b  %d0,-0x2961(%a5)                | demo_side_flags ($10569F)
        move.b  %d0,112(%a4)
        lea     0x22244-0x21fce(%pc),%a0        | demo_character_1_kind_table
        move.w  -0x2966(%a5),%d0                | demo_fighter_number: its row, from 1
        subq.w  #1,%d0
        lsl.w   #4,%d0
        add.w   -0x2964(%a5),%d0                | demo_stage_number: the column
        moveq   #0,%d1
        move.b  (0,%a0,%d0.w),%d1               | the kind, never range-checked
        move.w  %d1,128(%a4)                    | demo_character_kind
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x21ff6-0x21fec(%pc),%a1        | demo_character_1_routine_table
        movea.l (0,%a1,%d1.w),%a0
        jsr     (%a0)                           | the kind's routine
at_021FF4:
        rts
|@ path 021FB2 t to exit = 192 18
|@ path 021FB2 n to exit = 206 19
|@ path 021FF4 to exit = 16 1

| The routine table's rows that both descriptions of the code give (rows 2, 3, 10, 13-15, 17);
| the others are left to the ROM. Decoded as code, a long is ORI.B #low byte,D2 and its low word
| $20xx a long move (demo_character_1_routine_table_words runs those entries).
        .section .at_021FFE,"a"
        .long   0x220da, 0x2204e                | rows 2 and 3
|@ words 021FFE 0002 20DA 0002 204E
|@ decode 022000 "MOVE.L (A2)+,(A0)+"
|@ decode 022002 "ORI.B #$4E,D2"
|@ decode 022004 "MOVEA.L A6,A0"
        .section .at_02201E,"a"
        .long   0x22082                         | row 10
|@ words 02201E 0002 2082
|@ decode 022020 "MOVE.L D2,(A0)"
        .section .at_02202A,"a"
        .long   0x22068, 0x220d6, 0x220da       | rows 13, 14 and 15
|@ words 02202A 0002 2068 0002 20D6 0002 20DA
|@ decode 02202A "ORI.B #$68,D2"
|@ decode 02202C "MOVEA.L $2(A0),A0"
|@ decode 022030 "MOVE.L (A6),(A0)+"
|@ decode 022034 "MOVE.L (A2)+,(A0)+"
        .section .at_02203A,"a"
        .long   0x22098                         | row 17
|@ words 02203A 0002 2098
|@ decode 02203C "MOVE.L (A0)+,(A0)"

| The kind routines: each prepares what its companions read, creates them with the figure as
| parent and goes on to the common tail.
        .section .at_02204E,"ax"
at_02204E:                                      | kind 3: the follower piece
        clr.w   130(%a4)                        | demo_talk_status
        create  0x22892, 0x9fff, 0x022052       | follower_piece_constructor
        move.l  %a4,%d6
        jsr     0x126e.l
at_022064:
        bra.w   at_0220DA
at_022068:                                      | kind 13: the tile pair
        clr.b   255(%a4)                        | demo_talk_started
at_02206C:
        create  0x221e8, 0x9fff, 0x02206C       | demo_tile_pair_task (also talk_marker_task)
        move.l  %a4,%d6
        jsr     0x126e.l
at_02207E:
        bra.w   at_0220DA
at_022082:                                      | kind 10: a scene figure
        create  0x22906, 0x811f, 0x022082       | scene_figure_task
        move.l  %a4,%d6
        jsr     0x126e.l
at_022094:
        bra.w   at_0220DA
at_022098:                                      | kind 17: the jacket
        create  0x2294e, 0x811f, 0x022098       | jacket_task " JACKET "
        move.l  %a4,%d6
        jsr     0x126e.l
at_0220AA:
        bra.w   at_0220DA
at_0220AE:                                      | the COAT L pair
        create  0x22986, 0x811f, 0x0220AE       | coat_l_task_a
        move.l  %a4,%d6
        jsr     0x126e.l
at_0220C0:
        create  0x229be, 0x811f, 0x0220C0       | coat_l_task_b
        move.l  %a4,%d6
        jsr     0x126e.l
at_0220D2:
        bra.w   at_0220DA
at_0220D6:                                      | kind 14: no side flags
        clr.b   112(%a4)
at_0220DA:                                      | demo_character_1_place, the common tail
        lea     0x222e4-0x220dc(%pc),%a1        | demo_character_1_placement_table
        jsr     0x22a22-0x220e0(%pc)            | apply_placement_record (row +128)
at_0220E2:
        move.l  #0x220ea,(%a4)                  | demo_character_1_wait_cue_handler, next turn
        rts
|@ words 02207E 6000 005A
|@ words 022082 4DFA 0882 4E71
|@ inside 022080 02207E
|@ decode 022080 "ORI.W #$4DFA,(A2)+"
|@ cycles 022080 16
|@ decode 022084 "BCLR #$71,D2"
|@ cycles 022084 14
|@ path 022080 to exit = 62 5
|@ path 02204E to exit = 60 6
|@ path 022068 to exit = 60 6
|@ path 0220AE to exit = 44 5
|@ path 0220C0 to exit = 44 5
|@ path 022064 to exit = 36 3
|@ path 02207E to exit = 36 3
|@ path 022094 to exit = 36 3
|@ path 0220AA to exit = 36 3
|@ path 0220D2 to exit = 36 3
|@ path 0220DA to exit = 26 2
|@ path 0220E2 to exit = 36 2
|@ chosen 022056 2 : the no-effect word of the creation step, as at $022086 (which the entry at $022080 fixes)
|@ chosen 022070 2 : the no-effect word of the creation step, as at $022086
|@ chosen 02209C 2 : the no-effect word of the creation step, as at $022086
|@ chosen 0220B2 2 : the no-effect word of the creation step, as at $022086
|@ chosen 0220C4 2 : the no-effect word of the creation step, as at $022086
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 021FD7 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)

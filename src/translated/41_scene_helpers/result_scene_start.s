| start_scene_022F4C starts the result scene: palette_set_number := stage_number + $8010 and the
| master task result_master_start (priority $8000, the calling game-flow task as parent).
| result_master_start writes the tag "DEMO MAS", clears the phase word +128, publishes the two
| fighter types and the two side flag bytes for the figures, and creates the four parentless
| backdrop pieces and the LOSER, SUPPORT and WINNER figures; the state goes on at $023008.
| Globals (from A5 = $108000): stage_number $105626, palette_set_number $105698,
| opponent_fighter_type $105662, player_fighter_type $105664, scene_fighter_index $10569A,
| scene_second_index $10569C, fighter_flags_init_1/2 $105624/$105625, round_winner_side $10002D,
| scene_fighter_flags $10569E, scene_second_flags $10569F.
| Services: create_task $00126E (its result is not tested).

        .section .at_022F2C,"ax"
at_022F2C:                                      | start_scene_022F4C
        move.w  -0x29da(%a5),%d0                | stage_number
at_022F30:
        addi.w  #0x8010,%d0
        move.w  %d0,-0x2968(%a5)                | palette_set_number
        lea     0x22f4c-0x22f3a(%pc),%a6        | result_master_start
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l                        | create_task
at_022F4A:
        rts
|@ words 022F2C 302D D626 0640 8010 3B40 D698 4DFA 0012 4E71 3E3C 8000 2C0C 4EB9 0000 126E 4E75
|@ inside 022F2E 022F2C
|@ decode 022F2E "ADD.B -(A6),D3" 10
|@ path 022F30 to exit = 64 7
|@ path 022F4A to exit = 16 1
|@ chosen 022F3C 2 : NOP as the creation block's instruction without effect

at_022F4C:                                      | result_master_start
        move.l  #0x44454d4f,24(%a4)             | tag "DEMO
        move.l  #0x204d4153,28(%a4)             |  MAS"
        move.w  #0,128(%a4)                     | phase 0
        move.w  -0x299e(%a5),-0x2966(%a5)       | scene_fighter_index := opponent_fighter_type
        move.w  -0x299c(%a5),-0x2964(%a5)       | scene_second_index := player_fighter_type
        move.b  -0x29dc(%a5),%d0                | fighter_flags_init_1
        move.b  -0x29db(%a5),%d1                | fighter_flags_init_2
        cmpi.b  #1,-0x7fd3(%a5)                 | round_winner_side
        beq.w   at_022F82
        exg     %d0,%d1
at_022F82:
        move.b  %d0,-0x2962(%a5)                | scene_fighter_flags
        move.b  %d1,-0x2961(%a5)                | scene_second_flags
        lea     0x22da2-0x22f8c(%pc),%a6        | scene_piece_constructor_e
        nop
        move.w  #0x9ff1,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_022F9C:
        lea     0x22dc4-0x22f9e(%pc),%a6        | scene_piece_constructor_f
        nop
        move.w  #0x9ff2,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_022FAE:
        lea     0x22de6-0x22fb0(%pc),%a6        | scene_piece_constructor_g
        nop
        move.w  #0x9ff3,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_022FC0:
        lea     0x22e08-0x22fc2(%pc),%a6        | scene_piece_constructor_h
        nop
        move.w  #0x9ff4,%d7
        moveq   #0,%d6
        jsr     0x126e.l
at_022FD2:
        lea     0x23300-0x22fd4(%pc),%a6        | the LOSER figure
        nop
        move.w  #0x8110,%d7
        move.l  %a4,%d6                         | the master is the parent
        jsr     0x126e.l
at_022FE4:
        lea     0x234a0-0x22fe6(%pc),%a6        | the SUPPORT figure
        nop
        move.w  #0x8120,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_022FF6:
        lea     0x23552-0x22ff8(%pc),%a6        | the WINNER figure; the state goes on at $023008
        nop
        move.w  #0x8210,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
|@ words 022F4C 297C 4445 4D4F 0018 297C 204D 4153 001C 397C 0000 0080 3B6D D662 D69A 3B6D D664 D69C
|@ words 022F6E 102D D624 122D D625 0C2D 0001 802D 6700 0004 C141 1B40 D69E 1B41 D69F
|@ words 022F8A 4DFA FE16 4E71 3E3C 9FF1 7C00 4EB9 0000 126E
|@ words 022F9C 4DFA FE26 4E71 3E3C 9FF2 7C00 4EB9 0000 126E
|@ words 022FAE 4DFA FE36 4E71 3E3C 9FF3 7C00 4EB9 0000 126E
|@ words 022FC0 4DFA FE46 4E71 3E3C 9FF4 7C00 4EB9 0000 126E
|@ words 022FD2 4DFA 032C 4E71 3E3C 8110 2C0C 4EB9 0000 126E
|@ words 022FE4 4DFA 04BA 4E71 3E3C 8120 2C0C 4EB9 0000 126E
|@ words 022FF6 4DFA 055A 4E71 3E3C 8210 2C0C 4EB9 0000 126E
|@ path 022F8A to exit = 44 5
|@ path 022FD2 to exit = 44 5
|@ chosen 022F4C 62 : the stated steps in the game's usual forms (long immediate stores of the tag, A5-relative globals, a word branch over EXG); the MOVE.W #0 of the phase and the word branch are ours, the forms that make the creations start at $022F8A
|@ chosen 022F8A 126 : the seven task creation blocks (PC-relative A6, a NOP as the instruction without effect, MOVEQ #0 or MOVE.L A4 into D6), which place the return points 18 bytes apart

| The winner's side of the result sequence: it stands until the loser reports $88, takes the
| result ($55, opponent_fighter_type $105662, the codes at $10002C-$10002E), stands until the $66
| signal, counts the win (win_count $105666/$105667; a second win or final_result_flag $10567E
| takes $1AE and the second index table), plays its winning action with the type's routine from
| win_routine_table ($04412C), reports $77 and plays the next action.
| Task block: handler +0, type +16, +18, facing +88/+89, action +96, action_flags +110,
| anim_flags +126, object_flags +127, +133, player_index +136, +170, +171, +182, +186,
| attack_bits +190, +205. Services: get_related_object_state $03237C, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_step_sound_c $0706FC.

        .section .at_043EEE,"ax"
at_043EEE:                                      | winner_start
        clr.b   133(%a4)
        jsr     0x3237c.l                       | get_related_object_state
at_043EF8:
        cmp.w   96(%a4),%d0                     | the standing action
        beq.s   at_043F0A
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043F0A:
        clr.b   182(%a4)
        clr.b   186(%a4)
        move.l  #0x43f18,(%a4)
at_043F18:                                      | winner_wait_handler
        cmpi.b  #0x88,-0x2985(%a5)              | the loser's first action done
        bne.w   at_043FAA
at_043F22:
        move.b  #0x55,-0x2985(%a5)              | result taken
at_043F28:
        move.w  16(%a4),-0x299e(%a5)            | opponent_fighter_type
        move.b  #1,%d0
        move.b  #2,%d1
        tst.b   136(%a4)
        beq.w   at_043F46
        move.b  #2,%d0
        move.b  #1,%d1
at_043F46:
        lea     -0x8000(%a5),%a0                | game_globals_block
        move.b  %d0,45(%a0)                     | result_winner_code
        move.b  %d1,46(%a0)                     | result_loser_code
        move.b  18(%a4),44(%a0)                 | result_winner_byte
        move.l  #0x43f5e,(%a4)
at_043F5E:                                      | winner_signal_wait_handler
        cmpi.b  #0x66,-0x2985(%a5)              | the go signal
        bne.w   at_043FAA
        jsr     at_044096(%pc)                  | count_win_and_pick_action
at_043F6C:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043F78:
        jsr     at_0440F0(%pc)                  | call_type_routine
at_043F7C:
        move.l  #0x43f82,(%a4)
at_043F82:                                      | winner_action_handler
        bclr    #0,110(%a4)
        beq.w   at_043F92
        jsr     0x706fc.l                       | queue_step_sound_c
at_043F92:
        btst    #7,126(%a4)
        bne.w   at_044264
        jsr     0xea14.l
at_043FA2:
        jsr     0x31120.l
at_043FA8:
        rts
|@ chosen 043EEE 52 : winner_start and the result take written from the steps
|@ inside 043F24 043F22
|@ decode 043F24 "ORI.W #$D67B,(A5)"
|@ chosen 043F28 68 : the codes and the signal wait
|@ chosen 043F6C 6 : the flag set before the winning action
|@ chosen 043F78 50 : the handler store and the winning action's frame

| result_standing_step, shared by the two waiting handlers
at_043FAA:
        move.b  88(%a4),%d1                     | facing_flags
        cmp.b   89(%a4),%d1                     | facing_saved
        bne.w   at_04405C
        btst    #7,190(%a4)                     | bit 31 of attack_bits
        bne.w   at_043FFA
        move.l  190(%a4),%d0
        btst    #3,190(%a4)                     | bit 27
        bne.w   at_04400E
        moveq   #0,%d0
        move.b  171(%a4),%d0
        bne.w   at_04400E
        andi.l  #0x80,%d2                       | D2 as the code before left it
        bne.w   at_04400E
        jsr     0x3237c.l
at_043FE8:
        cmp.w   96(%a4),%d0
        beq.s   at_043FFA
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043FFA:
        jsr     0xea14.l
at_044000:
        jsr     0x31120.l
at_044006:
        rts

        .section .at_04400E,"ax"
at_04400E:
        btst    #7,126(%a4)                     | the current action has ended
        beq.w   at_043FFA
        clr.b   171(%a4)
        clr.b   170(%a4)
        move.b  205(%a4),%d1
        andi.b  #0x1f,%d1
        move.b  %d1,205(%a4)
        move.l  #0x80000000,190(%a4)
        jsr     0x3237c.l
at_04403A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_044046:
        jsr     0xea14.l
at_04404C:
        jsr     0x31120.l
at_044052:
        rts
|@ chosen 043FAA 94 : result_standing_step written from the steps
|@ chosen 04400E 70 : the reset after the action's end

        .section .at_04405C,"ax"
at_04405C:                                      | a turn
        clr.b   171(%a4)
        clr.b   170(%a4)
        move.b  205(%a4),%d1
        andi.b  #0x1f,%d1
        move.b  %d1,205(%a4)
        move.l  #0x80,190(%a4)
        move.w  #0x58,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_044088:
        jsr     0xea14.l
at_04408E:
        jsr     0x31120.l
at_044094:
        rts
at_044096:                                      | count_win_and_pick_action
        lea     0x44110-0x44098(%pc),%a0                | win_routine_index_table
        move.w  #0x1ac,%d0
        clr.b   182(%a4)
        tst.b   136(%a4)
        bne.w   at_0440D4
        addq.b  #1,-0x299a(%a5)                 | win_count, side 0
        move.b  -0x299a(%a5),%d1
        cmpi.b  #2,%d1
        beq.w   at_0440C4
        tst.w   -0x2982(%a5)                    | final_result_flag
        bne.w   at_0440C4
        rts
at_0440C4:
        lea     0x4411e-0x440c6(%pc),%a0                | match_win_routine_index_table
        move.w  #0x1ae,%d0
        move.b  #2,182(%a4)
        rts
at_0440D4:
        addq.b  #1,-0x2999(%a5)                 | win_count, side 1
        move.w  -0x299a(%a5),%d1
        cmpi.b  #2,%d1
        beq.w   at_0440C4
        tst.w   -0x2982(%a5)
        bne.w   at_0440C4
        rts
|@ chosen 04405C 44 : the turn written from the steps
|@ chosen 044096 88 : count_win_and_pick_action written from the steps

        .section .at_0440F0,"ax"
at_0440F0:                                      | call_type_routine
        moveq   #0,%d1
        move.w  16(%a4),%d0                     | type
        move.b  0(%a0,%d0.w),%d1                | its index
        tst.l   %d1
        beq.w   at_04410E
at_044100:
        add.w   %d1,%d1
        add.w   %d1,%d1
at_044104:
        lea     0x4412c-0x44106(%pc),%a0                | win_routine_table
        adda.l  %d1,%a0
        movea.l (%a0),%a0
        jsr     (%a0)
at_04410E:
        rts
|@ chosen 0440F0 20 : the index load and test, the scaling
|@ inside 044106 044104
|@ decode 044106 "ORI.B #$C1,-(A6)"
|@ decode 044104 "LEA $26(PC),A0"

| The winning action's end, behind the draw code
        .section .at_044264,"ax"
at_044264:
        move.b  #0x77,-0x2985(%a5)              | the winner's action done
at_04426A:
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04427C:
        move.l  #0x44282,(%a4)
at_044282:                                      | winner_hold_handler
        bclr    #0,110(%a4)
        beq.w   at_044292
        jsr     0x706fc.l
at_044292:
        jsr     0xea14.l
at_044298:
        jsr     0x31120.l
at_04429E:
        rts
|@ chosen 044264 6 : the result_phase store
|@ inside 04426C 04426A
|@ decode 04426C "ORI.W #$5240,-(A0)"
|@ chosen 044270 48 : the action start and the hold

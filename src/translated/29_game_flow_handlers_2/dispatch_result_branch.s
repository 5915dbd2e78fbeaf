| The match result decision after the game-mode dispatcher's wait, when match_player_sides is not
| 3: D0.b holds the result code (+44) with N and Z from its load. Result 0 compares the sides'
| first counters and records which side leads; 3 is the trailing side's branch.

        .section .at_00CE06,"ax"
at_00CE06:                                      | dispatch_result_branch
        beq.w   at_00CE56                       | not decided yet
at_00CE0A:
        cmpi.b  #3,%d0
        beq.w   at_00CF1C                       | the other side leads
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress
        beq.w   0xd156                          | clear_score_timer_step
        moveq   #0,%d0
        move.b  45(%a4),%d0                     | leading side
        lea     -0x299b(%a5),%a0                | $105665 + side = its first counter
        cmpi.b  #2,(0,%a0,%d0.w)
        beq.w   0xd180                          | start_side_choice_b
        cmpi.w  #5,-0x29d4(%a5)                 | flow_selector
        beq.w   0xd180
        cmpi.w  #3,-0x29d4(%a5)
        ble.w   0xd088                          | start_side_choice_a
        move.b  -0x299a(%a5),%d0
        move.b  -0x2999(%a5),%d1
        cmp.b   %d0,%d1
        beq.w   0xd082                          | mark_equal_counters
        bra.w   0xcefe                          | start_caption_d
at_00CE56:                                      | decide_match_result
        cmpi.w  #5,-0x29d4(%a5)
        beq.w   0xd2a2                          | clear_then_leave
        cmpi.w  #3,-0x29d4(%a5)
        ble.w   0xd088
        move.b  -0x299a(%a5),%d0                | side 1 counter
        moveq   #1,%d2
        move.b  -0x2999(%a5),%d1                | side 2 counter
        moveq   #2,%d3
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides: player on side 1?
        beq.w   at_00CE84
        exg     %d0,%d1
        exg     %d2,%d3
at_00CE84:                                      | D0/D2 the player side, D1/D3 the other
        cmp.b   %d1,%d0
        beq.w   0xd082
        bgt.w   at_00CEC0
        move.b  %d3,45(%a4)                     | the other side leads
        move.b  %d2,46(%a4)
        move.b  #3,44(%a4)
        lea     0x1a9c2.l,%a6                   | spawn_side_presenters
        move.w  #0x7000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_00CEAE:
        move.l  #0xceb4,(%a4)
at_00CEB4:                                      | await_side_presenters
        cmpi.w  #0xfff0,34(%a4)
        beq.w   0xd264                          | wait_60_then_leave
        rts
at_00CEC0:                                      | the player side leads
        moveq   #1,%d0
        cmpi.w  #1,-0x3e2a(%a5)
        beq.w   at_00CECE
        moveq   #2,%d0
at_00CECE:
        move.b  %d2,45(%a4)
        move.b  %d3,46(%a4)
        move.b  %d0,44(%a4)
at_00CEDA:                                      | start_side_objects
        lea     0x1a84e.l,%a6                   | player_side_objects_handler
        move.w  #0x7000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l

        .section .at_00CF1C,"ax"
at_00CF1C:                                      | trailing_result_branch
        moveq   #0,%d0
        move.b  45(%a4),%d0
        lea     -0x299b(%a5),%a0
        cmpi.b  #2,(0,%a0,%d0.w)
        bge.w   0xd264
        subq.w  #5,-0x42(%a5)                   | score_total
        cmpi.w  #5,-0x29d4(%a5)
        beq.w   0xd264
        cmpi.w  #3,-0x29d4(%a5)
        ble.w   0xd088
        move.b  -0x299a(%a5),%d0
        move.b  -0x2999(%a5),%d1
        cmp.b   %d0,%d1
        beq.w   0xd082
        move.l  #0xd264,(%a4)
        rts
|@ decode 00CE04 "ORI.B #$00,$4E(A4)" 20
|@ inside 00CE04 00CE02
|@ cycles 00CE06 10 t
|@ cycles 00CE06 12 n
|@ cycles 00CE0A 8
|@ cycles 00CE12 16
|@ cycles 00CE1C 4
|@ cycles 00CE1E 12
|@ cycles 00CE22 8
|@ cycles 00CE26 18
|@ cycles 00CE44 12
|@ cycles 00CE4C 4
|@ cycles 00CE52 10
|@ cycles 00CE76 16
|@ cycles 00CE80 6
|@ cycles 00CE82 6
|@ cycles 00CE84 4
|@ cycles 00CE8E 12
|@ cycles 00CE96 16
|@ cycles 00CE9C 12
|@ cycles 00CEA2 8
|@ cycles 00CEA6 4
|@ cycles 00CEA8 20
|@ cycles 00CEAE 20
|@ cycles 00CEB4 16
|@ cycles 00CEBA 10 t
|@ cycles 00CEBA 12 n
|@ cycles 00CEBE 16
|@ cycles 00CEC0 4
|@ cycles 00CED6 12
|@ cycles 00CF26 18
|@ cycles 00CF30 16
|@ cycles 00CF56 20
|@ cycles 00CF5C 16
|@ path 00CEB4 n to exit = 44 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00CE0C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CE28 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CE98 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CF28 1 ignored : the unused high byte of the byte immediate word

| Side presenter spawner for a computer lead: records the fighter types with the side ahead (the
| computer's) first, creates the side presenter of the side the human does not play, waits 121
| passes and tells the game-mode dispatcher ($FFF0 in its word +34) before it ends.

        .section .at_01A9C2,"ax"
at_01A9C2:                                      | spawn_side_presenters
        cmpi.w  #1,-0x3e2a(%a5)                 | match_player_sides: human on side 1?
at_01A9C8:
        bne.w   at_01A9F6
at_01A9CC:
        move.w  -0x7af0(%a5),-0x299e(%a5)       | opponent_fighter_type := side 2's type
        move.w  -0x7bf0(%a5),-0x299c(%a5)       | player_fighter_type := side 1's type
        lea     0x1a4ac-0x1a9da(%pc),%a6        | the side presenter of side 2
        move.w  #0x7001,%d7
        move.l  %a4,%d6                         | parent: this spawner
        jsr     0x126e.l                        | create_task (result not tested)
at_01A9E8:
        move.w  #120,22(%a4)
        move.l  #0x1aa20,(%a4)                  | side_presenter_spawner_wait
        rts
at_01A9F6:
        move.w  -0x7bf0(%a5),-0x299e(%a5)       | opponent_fighter_type := side 1's type
        move.w  -0x7af0(%a5),-0x299c(%a5)       | player_fighter_type := side 2's type
        lea     0x1a4fa-0x1aa04(%pc),%a6        | the side presenter of side 1
        move.w  #0x7002,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_01AA12:
        move.w  #120,22(%a4)
        move.l  #0x1aa20,(%a4)
        rts
at_01AA20:                                      | side_presenter_spawner_wait
        subq.w  #1,22(%a4)
        bcs.w   at_01AA2A
        rts
at_01AA2A:
        move.l  #0x1aa30,(%a4)                  | side_presenter_spawner_finish, run at once
at_01AA30:                                      | side_presenter_spawner_finish
        movea.w 10(%a4),%a3                     | the dispatcher, sign-extended
        adda.l  #0x100000,%a3
        move.w  #0xfff0,34(%a3)                 | presenters done
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
|@ decode 01A9C8 "BNE.W $01A9F6"
|@ decode 01A9D8 "LEA -$52E(PC),A6"
|@ decode 01AA02 "LEA -$50A(PC),A6"
|@ decode 01AA24 "BCS.W $01AA2A"
|@ chosen 01A9C8 32 : BNE.W with LEA (d16,PC) of the presenter and JSR abs.L, against BNE.S with LEA abs.L (or MOVEA.L #imm), or LEA abs.L with JSR abs.W: the same 32 bytes to $01A9E8
|@ chosen 01AA02 16 : LEA (d16,PC) of the presenter with JSR abs.L against LEA abs.L (or MOVEA.L #imm) with JSR abs.W (same length to $01AA12)
|@ chosen 01AA20 8 : SUBQ.W with BCS.W rather than SUBI.W #1 with BCS.S (same length)
|@ chosen 01AA30 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)

| The LOSER figure of the result scene (first handler $023300, priority $8110, the master as
| parent): the player side's fighter type, placed by a row chosen from both fighter types, stands
| until the master's phase word is 2, then moves by its speed for 32 frames and removes itself.
| Globals (from A5 = $108000): match_player_sides $1041D6, scene_fighter_index $10569A,
| scene_second_index $10569C, scene_second_flags $10569F.
| ROM tables: row offsets by opposing type $023366 (bytes), rows $023376 (words), placement rows
| $0233FC, pos_y words $023474, init record $023492.
| Services: init_object_from_record $0121C0, place_figure_from_row $023B72,
| set_velocity_x_from_speed $00EFA2, update_object $00E9F8, add_object_to_display_list $0024EE,
| remove_task $001326.

| The last pair and end word of a palette pair list, run as ORI.L #$03F0FFFF,-(A0).
        .section .at_0232FA,"ax"
at_0232FA:
        .word   0x00a0, 0x03f0, 0xffff
|@ decode 0232FA "ORI.L #$03F0FFFF,-(A0)"
at_023300:                                      | loser_figure_setup
        move.l  #0x204c4f53,24(%a4)             | tag " LOS
        move.l  #0x45522020,28(%a4)             |  ER  "
        lea     0x23492-0x23312(%pc),%a0        | the init record
        jsr     0x121c0.l                       | init_object_from_record
at_02331A:
        move.b  -0x2961(%a5),112(%a4)           | scene_second_flags
        moveq   #0,%d0                          | no row offset with sides 3
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_023334
        move.w  -0x2966(%a5),%d0                | scene_fighter_index
        move.b  0x23366-0x23332(%pc,%d0.w),%d0  | its row offset, in the low byte
at_023334:
        add.w   -0x2964(%a5),%d0                | scene_second_index
        add.w   %d0,%d0
        move.w  0x23376-0x2333c(%pc,%d0.w),128(%a4) | the figure's row
        lea     0x233fc-0x23342(%pc),%a1        | placement rows
        jsr     0x23b72-0x23346(%pc)            | place_figure_from_row
at_023348:
        moveq   #0,%d1
        move.w  128(%a4),%d1
        add.w   %d1,%d1
        lea     0x23474-0x23352(%pc),%a0        | pos_y words
        move.w  0(%a0,%d1.w),36(%a4)
        clr.w   38(%a4)
        move.l  #0x233b6,(%a4)                  | loser_figure_wait_phase, next turn
        rts
|@ words 023300 297C 204C 4F53 0018 297C 4552 2020 001C 41FA 0180 4EB9 0001 21C0
|@ words 02331A 196D D69F 0070 7000 0C6D 0003 C1D6 6700 000A 302D D69A 103B 0034
|@ words 023334 D06D D69C D040 397B 003A 0080 43FA 00BA 4EBA 082C
|@ words 023348 7200 322C 0080 D241 41FA 0122 3970 1000 0024 426C 0026 28BC 0002 33B6 4E75
|@ chosen 023300 16 : long immediate stores of the tag
|@ chosen 023310 4 : a PC-relative LEA of the init record
|@ chosen 02331A 42 : a memory-to-memory byte move, MOVEQ #0, CMPI.W on the A5-relative word, BEQ.W, PC-relative indexed reads of the two tables that follow, ADD.W for the sum and the doubling, a PC-relative LEA of the placement rows, the PC-relative form of the JSR, the forms that put the return point at $023348
|@ chosen 023348 30 : MOVEQ #0 and MOVE.W for the zero-extended row, ADD.W, a PC-relative LEA and an indexed read of the pos_y words (beyond the reach of a PC-relative index), CLR.W of the fraction, the handler store; the forms that put the table at $023366

| $023366-$0233B5: the row offsets and the rows, ROM data.

        .section .at_0233B6,"ax"
at_0233B6:                                      | loser_figure_wait_phase
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
at_0233C0:
        cmpi.w  #2,128(%a3)                     | phase 2: move off
        bne.w   at_0233EE
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_0233D0:
        move.w  #32,22(%a4)                     | countdown: 33 turns
        move.l  #0x233dc,(%a4)                  | loser_figure_walk, run now
at_0233DC:                                      | loser_figure_walk
        subq.w  #1,22(%a4)
        bcc.w   at_0233EE
        clr.l   52(%a4)                         | vel_x: drawn once more where it stopped
        move.l  #0x1326,(%a4)                   | remove_task, next turn
at_0233EE:
        jsr     0xe9f8.l                        | update_object
at_0233F4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0233FA:
        rts
|@ words 0233B6 366C 000A D7FC 0010 0000 0C6B 0002 0080 6600 0026 4EB9 0000 EFA2
|@ words 0233D0 397C 0020 0016 28BC 0002 33DC 536C 0016 6400 000C 42AC 0034 28BC 0000 1326
|@ words 0233EE 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 0233BC 0233BA
|@ decode 0233BC "ORI.B #$00,(A0)"
|@ chosen 0233B6 6 : the parent link as MOVEA.W and the ADDA.L opcode (its immediate is fixed by the words taken as ORI.B)
|@ chosen 0233C0 10 : CMPI.W on d16(A3), BNE.W to the drawing
|@ chosen 0233D0 30 : MOVE.W #,d16(A4) for the countdown, the handler stores, SUBQ.W on d16(A4), BCC.W to the drawing, CLR.L of vel_x

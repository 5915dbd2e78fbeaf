| The SUPPORT figure of the result scene (first handler $0234A0, priority $8120, the master as
| parent): shown only for the player side's type 7 against an opposing type of 4 or less (a
| signed compare), when neither match_player_sides nor the byte $10002C is 3; it stands until
| the master's phase word is 2, then moves at its speed of -9.0 for 32 frames and is removed.
| Globals (from A5 = $108000): match_player_sides $1041D6, $10002C, scene_fighter_index $10569A,
| scene_second_index $10569C. Init record $023544 (ROM data).
| Services: init_object_from_record $0121C0, set_object_action $00E9DC,
| set_velocity_x_from_speed $00EFA2, update_object $00E9F8, add_object_to_display_list $0024EE,
| remove_task $001326.

        .section .at_0234A0,"ax"
at_0234A0:                                      | support_figure_setup
        move.l  #0x53555050,24(%a4)             | tag "SUPP
        move.l  #0x4f525420,28(%a4)             | ORT "
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        beq.w   at_02353C                       | left out
        cmpi.b  #3,-0x7fd4(%a5)                 | $10002C
        beq.w   at_02353C
        cmpi.w  #4,-0x2966(%a5)                 | scene_fighter_index, signed
        bgt.w   at_02353C
        cmpi.w  #7,-0x2964(%a5)                 | scene_second_index
        bne.w   at_02353C
        lea     0x23544-0x234da(%pc),%a0        | the init record
        jsr     0x121c0.l                       | init_object_from_record
at_0234E2:
        move.w  #0xd5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0234F2:
        move.l  #0xfff70000,64(%a4)             | speed_x -9.0
        move.l  #0x23500,(%a4)                  | support_figure_wait_phase, run now
at_023500:                                      | support_figure_wait_phase
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)                     | phase 2: move off
        bne.w   at_02352E
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_02351A:
        move.w  #32,22(%a4)                     | countdown: 33 turns
        move.l  #0x23526,(%a4)                  | support_figure_walk, run now
at_023526:                                      | support_figure_walk
        subq.w  #1,22(%a4)
        bcs.w   at_02353C
at_02352E:
        jsr     0xe9f8.l                        | update_object
at_023534:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02353A:
        rts
at_02353C:
        move.l  #0x1326,(%a4)                   | remove_task, next turn
        rts
|@ words 0234A0 297C 5355 5050 0018 297C 4F52 5420 001C
|@ words 0234B0 0C6D 0003 C1D6 6700 0084 0C2D 0003 802C 6700 007A 0C6D 0004 D69A 6E00 0070
|@ words 0234CE 0C6D 0007 D69C 6600 0066 41FA 006A 4EB9 0001 21C0
|@ words 0234E2 303C 00D5 08EC 0006 007F 4EB9 0000 E9DC 297C FFF7 0000 0040 28BC 0002 3500
|@ words 023500 366C 000A D7FC 0010 0000 0C6B 0002 0080 6600 001C 4EB9 0000 EFA2
|@ words 02351A 397C 0020 0016 28BC 0002 3526 536C 0016 6500 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02353C 28BC 0000 1326 4E75
|@ inside 023508 023504
|@ decode 023508 "ORI.B #$6B,D0"
|@ inside 02350C 02350A
|@ decode 02350C "ORI.B #$80,D2"
|@ inside 023536 023534
|@ decode 023536 "ORI.B #$EE,D0"
|@ chosen 0234A0 56 : long immediate stores of the tag, CMPI on the A5-relative globals with word branches to the shared removal, a PC-relative LEA of the init record, MOVE.W # for the action, BSET for bit 6, a long immediate store of the speed, the handler store; the forms that put the return points at $0234E2 and $0234F2 and state 2 at $023500
|@ chosen 023500 8 : the parent link as MOVEA.W and the ADDA.L's opcode and high immediate word (its low word is fixed by the word taken as ORI.B)
|@ chosen 02351A 20 : MOVE.W #,d16(A4) for the countdown, the handler store, SUBQ.W on d16(A4), BCS.W to the removal
|@ chosen 02353C 8 : the handler store of remove_task and RTS
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0234E8 1 ignored : the unused high byte of the bit number word

| The four companions of the board scene's lead object (the stage map's pieces), created by
| it without a parent: companion 1 ($8110, action $5F); companion 2 ($8120, action $60), which
| in variant A slides 8.0 left and 8.0 down a frame for seven frames and in variant B stands
| still; companion 3 ($8130), its action picked by scene_stage_number from the words at
| $021670; companion 4 ($8140), its action picked by flow_progress from the words at $0216BA,
| where 0 means no companion 4 (the task ends itself). Companions 1 and 2 are drawn from the
| frame they start in; 3 and 4 from the next one.
| Task block: handler +0, countdown +22, vel_x +52, vel_height +60, object_flags +127.
| Globals: scene_stage_number $10E06C, flow_progress $10562A (A5 = $108000).
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE; remove_task $001326 stored as the next handler.

        .section .at_021592,"ax"
at_021592:                                      | stage_map_piece_1 (companion 1)
        lea     0x2170a-0x21594(%pc),%a0        | companion 1's init record
        jsr     0x121c0.l                       | init_object_from_record
at_02159C:
        move.w  #0x005f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0215AC:
        move.l  #0x215b2,(%a4)                  | companion_1_rest, and on into it
at_0215B2:                                      | companion_1_rest (stage_map_piece_rest)
        jsr     0xe9f8.l                        | update_object
|@ cycles 0215B2 20
|@ path 0215B2 to exit = 20 1
at_0215B8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0215BE:
        rts

at_0215C0:                                      | stage_map_piece_2_slide (companion 2, variant A)
        lea     0x21718-0x215c2(%pc),%a0        | the sliding companion's init record
        jsr     0x121c0.l                       | init_object_from_record
at_0215CA:
        move.w  #0x0060,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0215DA:
        move.l  #0xfff80000,52(%a4)             | 8.0 a frame to the left
        move.l  #0xfff80000,60(%a4)             | and 8.0 down
        move.w  #7,22(%a4)                      | moves while the count reads 6 to 0
        move.l  #0x215f6,(%a4)                  | the slide step, and on into it
at_0215F6:                                      | stage_map_piece_2_slide_step
        subq.w  #1,22(%a4)
at_0215FA:
        bcc.w   at_02160C                       | no borrow: still sliding
|@ words 0215FA 6400 0010
at_0215FE:
        clr.l   52(%a4)                         | the count has run out: stop
|@ words 0215FE 42AC 0034
|@ inside 021600 0215FE
|@ decode 021600 "ORI.B #$AC,$3C(A4,D0.W)" 22
at_021602:
        clr.l   60(%a4)
|@ words 021602 42AC 003C
at_021606:
        move.l  #0x2160c,(%a4)                  | the resting handler, and on into it
|@ path 021606 to exit = 40 2
|@ path 021600 to exit = 62 3
at_02160C:                                      | the resting handler of the sliding companion
        jsr     0xe9f8.l                        | update_object
|@ words 02160C 4EB9 0000 E9F8
|@ inside 02160E 02160C
|@ decode 02160E "ORI.B #$F8,D0" 8
at_021612:
        jsr     0x24ee.l                        | add_object_to_display_list
at_021618:
        rts

at_02161A:                                      | companion_2b (stage_map_piece_2_direct)
        lea     0x21726-0x2161c(%pc),%a0        | the still companion's init record
|@ cycles 02161A 8
        jsr     0x121c0.l                       | init_object_from_record
|@ path 02161A to exit = 28 2
at_021624:
        move.w  #0x0060,%d0
|@ cycles 021624 8
        bset    #6,127(%a4)
|@ cycles 021628 20
at_02162E:
        jsr     0xe9dc.l                        | set_object_action
|@ words 02162E 4EB9 0000 E9DC
|@ inside 021630 02162E
|@ decode 021630 "ORI.B #$DC,D0" 8
|@ path 021624 to exit = 48 3
at_021634:
        move.l  #0x2163a,(%a4)                  | its resting handler, and on into it
|@ words 021634 28BC 0002 163A
|@ inside 021636 021634
|@ decode 021636 "ORI.B #$3A,D2" 8
|@ path 021636 to exit = 28 2
at_02163A:                                      | companion_2b_rest
        jsr     0xe9f8.l                        | update_object
at_021640:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ path 021640 to exit = 20 1
at_021646:
        rts
|@ path 021646 to exit = 16 1

at_021648:                                      | stage_map_piece_3 (companion 3)
        lea     0x21734-0x2164a(%pc),%a0        | companion 3's init record
        jsr     0x121c0.l                       | init_object_from_record
at_021652:
        move.w  0x606c(%a5),%d1                 | scene_stage_number
        add.w   %d1,%d1
at_021658:
        move.w  0x21670-0x2165a(%pc,%d1.w),%d0  | its action from the words at $021670
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_021668:
        move.l  #0x216d8,(%a4)                  | stage_map_piece_step from the next frame
        rts
|@ words 021658 303B 1016

        .section .at_02168E,"ax"
at_02168E:                                      | stage_map_piece_4 (companion 4)
        lea     0x21742-0x21690(%pc),%a0        | companion 4's init record
        jsr     0x121c0.l                       | init_object_from_record
at_021698:
        move.w  -0x29d6(%a5),%d1                | flow_progress
        add.w   %d1,%d1
at_02169E:
        move.w  0x216ba-0x216a0(%pc,%d1.w),%d0  | its action from the words at $0216BA
|@ words 02169E 303B 101A
at_0216A2:
        .word   0x6700, 0x216e6-0x216a4         | beq.w $0216E6: 0, no companion 4 at this point of the game
|@ decode 0216A2 "BEQ.W $0216E6" 
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0216B2:
        move.l  #0x216d8,(%a4)                  | stage_map_piece_step from the next frame
        rts

        .section .at_0216D8,"ax"
at_0216D8:                                      | stage_map_piece_step (companions 3 and 4)
        jsr     0xe9f8.l                        | update_object
at_0216DE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0216E4:
        rts
at_0216E6:
        move.l  #0x1326,(%a4)                   | remove_task on its next turn, never drawn
        rts

|@ chosen 0215A0 4 : bit 6 of +127 set by BSET, the form of the game's other constructors; ORI.B #$40 would take the same bytes and time
|@ chosen 0215CE 4 : the same bit set by BSET
|@ chosen 0215F6 8 : the count stepped by SUBQ.W and a word branch past the stop when there is no borrow (SUBI.W and a short branch would fit the same eight bytes up to the stop at $0215FE)
|@ chosen 021628 4 : the same bit set by BSET
|@ chosen 021652 16 : scene_stage_number read relative to A5, doubled by ADD.W and used as the index of a PC-relative word load, then the bit set by BSET, which fit the return point $021668
|@ chosen 021698 20 : flow_progress read and used in the same forms, a word branch on zero to the removal at $0216E6 and the bit set by BSET, which fit the return point $0216B2
|@ chosen 0216E6 8 : the removal as an immediate long store and RTS in the eight bytes between the step's RTS and the first init record, the only place in this code where it fits

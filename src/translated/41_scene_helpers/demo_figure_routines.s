| The kind routines of the demonstration scene's second figure (DEMOCHR2), called with JSR (A0)
| from its first handler while A4 is the figure's block, and the handlers they install. The cue is
| the parent's (the scene master's) word +128 reaching 2; until then nothing is displayed.
| - demo_end_routine: the figure removes itself.
| - demo_hop_routine: at the cue stand on the ground (depth 48, height 0) with the horizontal
|   velocity from the speed, gravity 0.25 per frame, and hop at 4.0 whenever the animation frame
|   sets bit 3 of +106; horizontal motion for the 32 frames counted in +192.
| - demo_piece_sound_routine, demo_prop_routine: a sound request, or the figure's side flags and
|   a prop (figure_prop_constructor, priority $8111), then demo_walk_wait_handler.
| - demo_walk_wait_handler: at the cue walk for 32 frames (count +22), then demo_stand_handler.
| Services: set_velocity_x_from_speed $00EFA2, gravity_step $00EFCE, update_object $00E9F8,
| add_object_to_display_list $0024EE, queue_sound_command $075302, create_task $00126E,
| remove_task $001326.

        .section .at_02271C,"ax"
at_02271C:                                      | demo_end_routine
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ path 02271C to exit = 36 2
        | $022724: a word that no path runs, left unplaced

        .section .at_022726,"ax"
at_022726:                                      | demo_hop_routine
        movea.w 10(%a4),%a3                     | the scene master
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)                     | cued?
        .word   0x6704                          | beq.s $02273C past the RTS and the word after it
        rts                                     | not yet: this routine runs again next frame
        | $02273A: a word that no path runs, left unplaced

        .section .at_02273C,"ax"
at_02273C:
        move.w  #48,36(%a4)                     | on the ground: depth 48
        clr.l   40(%a4)                         | height 0
        jsr     0xefa2.l                        | set_velocity_x_from_speed
|@ decode 022736 "BEQ.S $02273C"
|@ path 022726 n to exit = 68 5
|@ path 022726 t to exit = 114 7
at_02274C:
        clr.l   68(%a4)                         | vertical speed 0
        move.l  #0x4000,72(%a4)                 | gravity 0.25
        move.w  #32,192(%a4)                    | frames of horizontal motion
        move.l  #0x22764,(%a4)                  | demo_hop_ground_handler
at_022764:                                      | demo_hop_ground_handler
        btst    #3,106(%a4)                     | does the animation frame ask for a hop?
        beq.w   at_02279A
        move.l  #0x40000,68(%a4)                | hop at 4.0
        move.l  #0x2277c,(%a4)                  | demo_hop_air_handler
at_02277C:                                      | demo_hop_air_handler
        jsr     0xefce.l                        | gravity_step
at_022782:
        tst.l   %d0                             | above the ground or rising?
        bgt.w   at_02279A
        clr.l   40(%a4)                         | landed: height, velocity and speed 0
        clr.l   60(%a4)
        clr.l   68(%a4)
        move.l  #0x22764,(%a4)                  | demo_hop_ground_handler
at_02279A:
        jsr     0xe9f8.l                        | update_object
at_0227A0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0227A6:
        subq.w  #1,192(%a4)                     | horizontal motion countdown
        bcc.w   at_0227B2
        clr.l   52(%a4)                         | it borrowed: the motion stops
at_0227B2:
        rts
|@ path 02274C t to exit = 130 7
|@ path 02274C n to exit = 176 9
|@ path 022764 t to exit = 46 3
|@ path 022764 n to exit = 92 5
|@ path 02277C to exit = 20 1
|@ path 022782 t to exit = 34 3
|@ path 022782 n to exit = 128 7
|@ path 0227A0 to exit = 20 1
|@ path 0227A6 t to exit = 42 3
|@ path 0227A6 n to exit = 68 4
|@ path 0227B2 to exit = 16 1

at_0227B4:                                      | demo_piece_sound_routine
        move.w  #0x45,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0227BE:
        move.l  #0x227e6,(%a4)                  | demo_walk_wait_handler
        rts
|@ path 0227BE to exit = 36 2
at_0227C6:                                      | demo_prop_routine
        move.b  -0x2961(%a5),112(%a4)           | side flags := scene_second_flags ($10569F)
at_0227CC:
        lea     0x2283c-0x227ce(%pc),%a6        | figure_prop_constructor
        nop
        move.w  #0x8111,%d7
        move.l  %a4,%d6                         | the figure is the prop's parent
        jsr     0x126e.l                        | create_task, not tested
|@ decode 0227CC "LEA $6E(PC),A6"                 | $02283C
at_0227DE:
        move.l  #0x227e6,(%a4)                  | demo_walk_wait_handler
        rts
|@ chosen 0227C6 6 : the flags byte read A5-relative, which puts the A6 load at $0227CC
|@ chosen 0227CC 18 : the usual task creation block (PC-relative A6, a NOP, priority, D6 := A4, JSR), which puts the return point at $0227DE
at_0227E6:                                      | demo_walk_wait_handler
        movea.w 10(%a4),%a3                     | the scene master
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)                     | cued?
        .word   0x6704                          | beq.s $0227FC past the RTS and the word after it
        rts                                     | not yet, not displayed
        | $0227FA: a word that no path runs, left unplaced

        .section .at_0227FC,"ax"
at_0227FC:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
|@ inside 022800 0227FC
|@ decode 022800 "ASL.L D7,D2"
at_022802:
        move.w  #32,22(%a4)                     | walking frames
|@ inside 022804 022802
|@ decode 022804 "ORI.B #$16,-(A0)"
        move.l  #0x2280e,(%a4)                  | demo_walk_handler
|@ inside 02280A 022808
|@ decode 02280A "ORI.B #$0E,D2"
at_02280E:                                      | demo_walk_handler
        subq.w  #1,22(%a4)
at_022812:
        bcc.w   at_022820
        clr.l   52(%a4)                         | the count borrowed: stop and stand
        move.l  #0x2282e,(%a4)                  | demo_stand_handler
at_022820:
        jsr     0xe9f8.l                        | update_object
at_022826:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02282C:
        rts
|@ decode 0227F6 "BEQ.S $0227FC"
|@ path 0227E6 n to exit = 68 5
|@ path 0227E6 t to exit = 74 5
|@ path 022802 t to exit = 82 5
|@ path 022802 n to exit = 128 7
|@ path 02280E t to exit = 46 3
|@ path 02280E n to exit = 92 5
|@ path 022812 t to exit = 30 2
|@ path 022812 n to exit = 76 4
|@ path 022826 to exit = 20 1
|@ path 02282C to exit = 16 1
at_02282E:                                      | demo_stand_handler
        jsr     0xe9f8.l                        | update_object
at_022834:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02283A:
        rts
|@ path 02282E to exit = 20 1
|@ path 022834 to exit = 20 1
|@ path 02283A to exit = 16 1

at_02283C:                                      | figure_prop_constructor
        lea     0x22884-0x2283e(%pc),%a0        | the prop's init record
        jsr     0x121c0.l                       | init_object_from_record
at_022846:
|@ decode 02283C "LEA $46(PC),A0"                 | $022884
        movea.w 10(%a4),%a3                     | the owner (DEMOCHR2)
        adda.l  #0x100000,%a3
        move.w  90(%a3),%d0                     | display attribute += the owner's
        add.w   %d0,90(%a4)
        move.w  128(%a3),%d0                    | the owner's pairing code
        add.w   %d0,%d0
        move.w  0x22872-0x22860(%pc,%d0.w),%d0  | its action
|@ decode 02285E "MOVE.W $12(PC,D0.W),D0"         | $022872
        move.w  %d0,128(%a4)
        .word   0x6700, (0x22460-0x22868)&0xffff | beq.w $022460: no action, the removal tail
        move.l  #0x22402,(%a4)                  | play from the next turn
        rts
|@ decode 022866 "BEQ.W $022460"
|@ chosen 02283C 54 : the stated steps in the game's usual forms (PC-relative record and table, the parent link, ADD.W for the sum and the doubling, a word BEQ back to the removal tail), which put the return point at $022846 and the action table at $022872
        | $022872-$022891: the prop's action table and init record, ROM data (the record is
        | entered as code by prop_and_follower_record_entries)

| The removal tail at $022460, which figure_prop_constructor branches back to when its action
| word is 0, is the random-pause follower's (handler := remove_task, RTS).
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 022766 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 022726 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 0227E6 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)

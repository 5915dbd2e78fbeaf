| DEMOCHR1 after its placement: it waits, undrawn, for the master's state 2, walks for 32 turns,
| answers the master with $FFFE, starts the pair's caption with a listening companion, types it
| turn by turn (publishing step_screen_message's D7 in its own +130 for the companions) and
| answers $FFFD when the caption has ended, or at once when the scene is being ended
| (scene_skip_request $FFFF). From then on it only stands, drawn. A hurry request ($FFFE) makes
| the next step draw the whole page and is consumed.
| Services: set_velocity_x_from_speed $00EFA2, update_object $00E9F8,
| add_object_to_display_list $0024EE, start_demo_message $022A58 (also start_pair_caption),
| create_task $00126E, step_screen_message $022B1E.

        .section .at_0220EA,"ax"
at_0220EA:                                      | demo_character_1_wait_cue_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the master
        cmpi.w  #2,128(%a3)                     | demo_state 2: walk in
        .word   0x6704                          | beq.s $022100, over the RTS and the skipped word
at_0220FC:
        rts
| $0220FE holds the skipped word, which no path runs.
|@ decode 0220FA "BEQ.S $022100"
|@ path 0220EA t to exit = 74 5
|@ path 0220EA n to exit = 68 5
|@ path 0220FC to exit = 16 1

        .section .at_022100,"ax"
at_022100:                                      | demo_figure_walk_in
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_022106:
        move.w  #32,22(%a4)                     | 32 turns of motion
        move.l  #0x22112,(%a4)                  | the walk, run now
at_022112:                                      | demo_character_1_walk_handler
        subq.w  #1,22(%a4)
        bcc.w   at_022134                       | no borrow: still walking
        clr.l   52(%a4)                         | vel_x: arrived
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfffe,130(%a3)                | demo_reply: walked in
        move.l  #0x22142,(%a4)                  | demo_character_1_talk_start_handler, next turn
at_022134:
        jsr     0xe9f8.l                        | update_object
at_02213A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_022140:
        rts
|@ words 022100 4EB9 0000 EFA2
|@ words 022106 397C 0020 0016
|@ words 022122 D7FC 0010 0000
|@ words 022128 377C FFFE 0082
|@ words 02212E 28BC 0002 2142
|@ words 02213A 4EB9 0000 24EE 4E75
|@ path 022112 n to exit = 136 8
|@ path 022112 t to exit = 46 3
|@ path 02213A to exit = 20 1
|@ path 022140 to exit = 16 1
|@ inside 022102 022100
|@ decode 022102 "ORI.B #$A2,D0"
|@ inside 022104 022100
|@ decode 022104 "ASL.L D7,D2"
|@ path 022104 c0 t to exit = 90 6
|@ path 022104 c5 t to exit = 100 6
|@ path 022104 c5 n to exit = 190 11
|@ path 022104 c63 n to exit = 306 11
|@ inside 022108 022106
|@ decode 022108 "ORI.B #$16,-(A0)"
|@ path 022108 n to exit = 174 10
|@ path 022108 t to exit = 84 5
|@ inside 022124 022122
|@ decode 022124 "ORI.B #$0,(A0)"
|@ inside 02212C 022128
|@ decode 02212C "ORI.L #$28BC0002,D2"
|@ decode 022132 "MOVE.L D2,$4EB9(A0)"
|@ decode 022136 "ORI.B #$F8,D0"
|@ path 02212C to exit = 60 4
|@ inside 022132 02212E
|@ path 022132 to exit = 44 3
|@ inside 022130 02212E
|@ decode 022130 "ORI.B #$42,D2"
|@ path 022130 to exit = 28 2

at_022142:                                      | demo_character_1_talk_start_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xffff,-0x295a(%a5)            | scene_skip_request: the scene is being ended
        beq.w   at_0221B6                       | leave without a caption
        jsr     0x22a58-0x22158(%pc)            | start_demo_message
at_02215A:
        lea     0x22468-0x2215c(%pc),%a6        | cued_follower (also talking_companion)
        nop                                     | the game's creation steps have this word
        move.w  #0x8111,%d7
        move.l  %a4,%d6                         | the figure is its parent
        jsr     0x126e.l                        | create_task, not tested
at_02216C:
        move.b  #0xff,255(%a4)                  | demo_talk_started: releases the tile pair
        move.l  #0x22178,(%a4)                  | the talk, run now
at_022178:                                      | demo_character_1_talk_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xfffe,-0x295a(%a5)            | scene_skip_request: hurry
        bne.w   at_02219A
        move.w  0x6050(%a5),-0x2958(%a5)        | screen_message_count := message_reveal_count
        clr.b   -0x2956(%a5)                    | screen_message_delay
        clr.w   -0x295a(%a5)                    | the request is consumed
at_02219A:
        jsr     0x22b1e-0x2219c(%pc)            | step_screen_message
at_02219E:
        move.w  %d7,130(%a4)                    | demo_talk_status, before the end test
        tst.w   %d0
        bmi.w   at_0221B6                       | the caption has ended
        jsr     0xe9f8.l                        | update_object
at_0221AE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0221B4:
        rts
at_0221B6:                                      | the leave block
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xfffd,130(%a3)                | demo_reply: done
        move.l  #0x221da,(%a4)                  | demo_character_1_idle_handler, next turn
        jsr     0xe9f8.l                        | update_object
at_0221D2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0221D8:
        rts
at_0221DA:                                      | demo_character_1_idle_handler
        jsr     0xe9f8.l                        | update_object
at_0221E0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0221E6:
        rts
|@ words 0221BA D7FC 0010 0000
|@ path 022142 t to exit = 138 9
|@ path 022142 n to exit = 74 5
|@ path 02215A to exit = 44 5
|@ path 02216C n to exit = 162 10
|@ path 02216C t to exit = 108 7
|@ path 022178 n to exit = 126 8
|@ path 022178 t to exit = 72 5
|@ path 02219E t to exit = 110 8
|@ path 02219E n to exit = 48 4
|@ path 0221AE to exit = 20 1
|@ path 0221B4 to exit = 16 1
|@ path 0221D2 to exit = 20 1
|@ path 0221D8 to exit = 16 1
|@ path 0221DA to exit = 20 1
|@ path 0221E0 to exit = 20 1
|@ path 0221E6 to exit = 16 1
|@ inside 02213E 02213A
|@ decode 02213E "MOVE.L $4E75(A6),(A2)+"
|@ cycles 02213E 24
|@ path 02213E t to exit = 162 10
|@ path 02213E n to exit = 98 6
|@ inside 0221BC 0221BA
|@ decode 0221BC "ORI.B #$0,(A0)"
|@ cycles 0221BC 16
|@ path 0221BC to exit = 72 4
|@ chosen 02215E 2 : the no-effect word of the creation step, as at $022086 (which an entry inside it fixes)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02216E 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0220EA 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 022142 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 022178 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)

| Phased ambient figures: ten constructors (two sets of five that differ in the base action)
| that a kind-1 or kind-2 spawner jumps to, turning its own block into a figure, and the four
| scripts that move the figure and run it through the directional phases before it hands the
| block back to the spawner of its kind.

        .section .at_0190AC,"ax"
at_0190AC:
        .word   0x9262                          | low word of the last slot of ambient_long_table
|@ decode 0190AC "SUB.W -(A2),D1"
at_0190AE:                                      | phased_figure_setup_a
        move.w  #247,192(%a4)                   | base action of set A
        jsr     0x198ec-0x190b6(%pc)            | pick_random_speed
at_0190B8:
        moveq   #8,%d0
        jsr     0x188a8-0x190bc(%pc)            | add_stage_scroll_x: third layer
at_0190BE:
        rts
at_0190C0:                                      | set A, walk, height 0-63
        lea     0x19136-0x190c2(%pc),%a0
        jsr     0x121c0-0x190c6(%pc)            | init_object_from_record
at_0190C8:
        jsr     0x190ae-0x190ca(%pc)            | phased_figure_setup_a
at_0190CC:
        moveq   #63,%d1
        jsr     0x188d2-0x190d0(%pc)            | add_random_height
at_0190D2:
        move.l  #0x1950e,(%a4)                  | phased_figure_walk
        rts
at_0190DA:                                      | set A, linger and rise
        lea     0x19144-0x190dc(%pc),%a0
        jsr     0x121c0-0x190e0(%pc)
at_0190E2:
        jsr     0x190ae-0x190e4(%pc)
at_0190E6:
        move.l  #0x19558,(%a4)                  | phased_figure_linger_rise
        rts
at_0190EE:                                      | set A, move and rise, height 0-63
        lea     0x19152-0x190f0(%pc),%a0
        jsr     0x121c0-0x190f4(%pc)
at_0190F6:
        jsr     0x190ae-0x190f8(%pc)
at_0190FA:
        moveq   #63,%d1
        jsr     0x188d2-0x190fe(%pc)
at_019100:
        move.l  #0x195ea,(%a4)                  | phased_figure_move_rise
        rts
at_019108:                                      | set A, linger and walk
        lea     0x19160-0x1910a(%pc),%a0
        jsr     0x121c0-0x1910e(%pc)
at_019110:
        jsr     0x190ae-0x19112(%pc)
at_019114:
        move.l  #0x1964c,(%a4)                  | phased_figure_linger_walk
        rts
at_01911C:                                      | set A, walk, height 0-31
        lea     0x1916e-0x1911e(%pc),%a0
        jsr     0x121c0-0x19122(%pc)
at_019124:
        jsr     0x190ae-0x19126(%pc)
at_019128:
        moveq   #31,%d1
        jsr     0x188d2-0x1912c(%pc)
at_01912E:
        move.l  #0x1950e,(%a4)
        rts

        .section .at_01931C,"ax"
at_01931C:                                      | phased_figure_setup_b
        move.w  #240,192(%a4)                   | base action of set B
        jsr     0x198ec-0x19324(%pc)            | pick_random_speed
at_019326:
        moveq   #8,%d0
        jsr     0x188a8-0x1932a(%pc)            | add_stage_scroll_x: third layer
at_01932C:
        rts
at_01932E:                                      | set B, walk, height 0-63
        lea     0x193a4-0x19330(%pc),%a0
        jsr     0x121c0-0x19334(%pc)
at_019336:
        jsr     0x1931c-0x19338(%pc)            | phased_figure_setup_b
at_01933A:
        moveq   #63,%d1
        jsr     0x188d2-0x1933e(%pc)
at_019340:
        move.l  #0x1950e,(%a4)
        rts
at_019348:                                      | set B, linger and rise
        lea     0x193b2-0x1934a(%pc),%a0
        jsr     0x121c0-0x1934e(%pc)
at_019350:
        jsr     0x1931c-0x19352(%pc)
at_019354:
        move.l  #0x19558,(%a4)
        rts
at_01935C:                                      | set B, move and rise, height 0-63
        lea     0x193c0-0x1935e(%pc),%a0
        jsr     0x121c0-0x19362(%pc)
at_019364:
        jsr     0x1931c-0x19366(%pc)
at_019368:
        moveq   #63,%d1
        jsr     0x188d2-0x1936c(%pc)
at_01936E:
        move.l  #0x195ea,(%a4)
        rts
at_019376:                                      | set B, linger and walk
        lea     0x193ce-0x19378(%pc),%a0
        jsr     0x121c0-0x1937c(%pc)
at_01937E:
        jsr     0x1931c-0x19380(%pc)
at_019382:
        move.l  #0x1964c,(%a4)
        rts
at_01938A:                                      | set B, walk, height 0-31
        lea     0x193dc-0x1938c(%pc),%a0
        jsr     0x121c0-0x19390(%pc)
at_019392:
        jsr     0x1931c-0x19394(%pc)
at_019396:
        moveq   #31,%d1
        jsr     0x188d2-0x1939a(%pc)
at_01939C:
        move.l  #0x1950e,(%a4)
        rts

        .section .at_0194F4,"ax"
at_0194F4:                                      | phased_figure_exit
        cmpi.w  #2,128(%a4)
        bne.w   at_019506
        move.l  #0x18ff4,(%a4)                  | ambient_wait_kind_2_handler
        rts
at_019506:
        move.l  #0x18f9c,(%a4)                  | ambient_wait_kind_1_handler
        rts
|@ chosen 0194F4 26 : the kind-2 test by CMPI.W with a word branch to the other store; the two stores and returns end at $01950E
at_01950E:                                      | phased_figure_walk
        move.w  192(%a4),%d0                    | the base action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01951E:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
|@ inside 019520 01951E
|@ decode 019520 "ORI.B #$A2,D0"
at_019524:
        clr.l   60(%a4)
        move.w  #120,22(%a4)                    | passes without the visibility test
        move.l  #0x19534,(%a4)
at_019534:                                      | phased_figure_walk_count
        subq.w  #1,22(%a4)
        bcc.s   at_01954A
        move.l  #0x19540,(%a4)
at_019540:                                      | phased_figure_walk_check
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_019546:
        bne.w   at_0194F4                       | out of view: back to the spawner
at_01954A:
        jsr     0xe9f8.l                        | update_object
at_019550:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019556:
        rts
|@ chosen 019512 4 : BSET of bit 6 over ORI.B #$40 (the walk's other forms are fixed by its return points and the entries inside it)
at_019558:                                      | phased_figure_linger_rise
        move.l  #0x19678,%d0                    | phase_1_handler
        move.l  #0x1956e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_01956A:
        .word   0x6000, (0x19678-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $019678
at_01956E:
        move.l  #0x196ea,%d0                    | phase_3_handler
        move.l  #0x19584,%d1
        jsr     0x12e8.l
at_019580:
        .word   0x6000, (0x196ea-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $0196EA
at_019584:
        move.w  192(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_019594:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01959A:
        clr.l   60(%a4)
        move.w  #10,22(%a4)
        move.l  #0x195aa,(%a4)
at_0195AA:                                      | phased_figure_linger_rise_count
        subq.w  #1,22(%a4)
        bcs.s   at_0195BE
        jsr     0xe9f8.l                        | update_object
at_0195B6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0195BC:
        rts
at_0195BE:
        move.l  #0x19722,%d0                    | phase_4_handler
        move.l  #0x195d4,%d1
        jsr     0x12e8.l
at_0195D0:
        .word   0x6000, (0x19722-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $019722
at_0195D4:
        move.l  #0x196b6,%d0                    | phase_2_handler
        move.l  #0x194f4,%d1                    | then phased_figure_exit
        jsr     0x12e8.l
at_0195E6:
        .word   0x6000, (0x196b6-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $0196B6
at_0195EA:                                      | phased_figure_move_rise
        move.w  192(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0195FA:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_019600:
        move.w  #150,22(%a4)
|@ inside 019604 019600
|@ decode 019604 "ORI.B #$BC,(A6)"
|@ decode 019608 "ORI.B #$0C,D1"
at_019606:
        move.l  #0x1960c,(%a4)
at_01960C:                                      | phased_figure_move_rise_count
        subq.w  #1,22(%a4)
        bcs.s   at_019620
        jsr     0xe9f8.l                        | update_object
at_019618:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01961E:
        rts
at_019620:
        move.l  #0x19722,%d0                    | phase_4_handler
        move.l  #0x19636,%d1
        jsr     0x12e8.l
at_019632:
        .word   0x6000, (0x19722-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $019722
at_019636:
        move.l  #0x196b6,%d0                    | phase_2_handler
        move.l  #0x194f4,%d1                    | then phased_figure_exit
        jsr     0x12e8.l
at_019648:
        .word   0x6000, (0x196b6-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $0196B6
at_01964C:                                      | phased_figure_linger_walk
        move.l  #0x19678,%d0                    | phase_1_handler
        move.l  #0x19662,%d1
        jsr     0x12e8.l
at_01965E:
        .word   0x6000, (0x19678-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $019678
at_019662:
        move.l  #0x196ea,%d0                    | phase_3_handler
        move.l  #0x1950e,%d1                    | then phased_figure_walk
        jsr     0x12e8.l
at_019674:
        .word   0x6000, (0x196ea-(0x194f4+(.-at_0194F4)))&0xffff | bra.w $0196EA
|@ decode 01956A "BRA.W $019678"
|@ decode 019580 "BRA.W $0196EA"
|@ decode 0195D0 "BRA.W $019722"
|@ decode 0195E6 "BRA.W $0196B6"
|@ decode 019632 "BRA.W $019722"
|@ decode 019648 "BRA.W $0196B6"
|@ decode 01965E "BRA.W $019678"
|@ decode 019674 "BRA.W $0196EA"
|@ chosen 019588 4 : BSET of bit 6 over ORI.B #$40 (the scripts' other forms are fixed by their return points and the entries inside them)
|@ chosen 0195EE 4 : BSET of bit 6 over ORI.B #$40

| The phase handlers that the scripts branch to are placed with the directional phase handlers.

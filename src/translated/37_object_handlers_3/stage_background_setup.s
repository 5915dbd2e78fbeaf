| The stage background set-up task: on its first pass it picks one of four sets of background
| objects from the game-flow words and creates them, at once or after a wait, then ends (or, in
| the prop set, turns its own block into stage prop 1). No creation checks for a free block.

        .section .at_018060,"ax"
at_018060:                                      | stage_background_setup
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides: versus match
        beq.w   at_018074
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress
        beq.w   at_019CC4                       | the prop set
at_018074:
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
        beq.w   at_0180AE                       | show set
        cmpi.w  #2,-0x29d4(%a5)
        beq.w   at_0181F4                       | drifter set
        cmpi.w  #3,-0x29d4(%a5)
        beq.w   at_0182FE                       | switched-prop set
        cmpi.w  #4,-0x29d4(%a5)
        beq.w   at_0180AE
        cmpi.w  #5,-0x29d4(%a5)
        beq.w   at_0181F4
        move.l  #0x1326,(%a4)                   | any other value: remove_task, nothing created
        rts
at_0180AE:                                      | the show set
        clr.w   24(%a5)                         | background_set_word
        move.w  #120,22(%a4)                    | countdown
        move.l  #0x180be,(%a4)                  | show_set_countdown, run at once
at_0180BE:                                      | show_set_countdown
        subq.w  #1,22(%a4)
        bcs.w   at_0180C8                       | borrow: the animations
        rts
at_0180C8:
        lea     0x18378-0x180ca(%pc),%a6        | oneshot_anim_1_init
        nop
at_0180CE:
        move.w  #0x6401,%d7
at_0180D2:
        move.l  %a4,%d6                         | parent: the set-up task
at_0180D4:
        jsr     0x126e.l                        | create_task
at_0180DA:
        lea     0x18398-0x180dc(%pc),%a6        | oneshot_anim_2_init
        nop
at_0180E0:
        move.w  #0x6402,%d7
at_0180E4:
        move.l  %a4,%d6                         | parent: the set-up task
at_0180E6:
        jsr     0x126e.l                        | create_task
at_0180EC:
        lea     0x183b8-0x180ee(%pc),%a6        | oneshot_anim_3_init
        nop
at_0180F2:
        move.w  #0x6403,%d7
at_0180F6:
        move.l  %a4,%d6                         | parent: the set-up task
at_0180F8:
        jsr     0x126e.l                        | create_task
at_0180FE:
        lea     0x183d8.l,%a6                   | oneshot_anim_4_init, in one instruction
at_018104:                                      | (the second instruction from $0180FE)
        move.w  #0x6404,%d7
at_018108:
        move.l  %a4,%d6                         | parent: the set-up task
at_01810A:
        jsr     0x126e.l                        | create_task
at_018110:
        lea     0x183f8-0x18112(%pc),%a6        | oneshot_anim_5_init
        nop
at_018116:
        move.w  #0x6405,%d7
at_01811A:
        move.l  %a4,%d6                         | parent: the set-up task
at_01811C:
        jsr     0x126e.l                        | create_task
at_018122:
        lea     0x18418-0x18124(%pc),%a6        | oneshot_anim_6_init
        nop
at_018128:
        move.w  #0x6406,%d7
at_01812C:
        move.l  %a4,%d6                         | parent: the set-up task
at_01812E:
        jsr     0x126e.l                        | create_task
at_018134:
        lea     0x18438-0x18136(%pc),%a6        | oneshot_anim_7_init
        nop
at_01813A:
        move.w  #0x6407,%d7
at_01813E:
        move.l  %a4,%d6                         | parent: the set-up task
at_018140:
        jsr     0x126e.l                        | create_task
at_018146:
        lea     0x18458-0x18148(%pc),%a6        | oneshot_anim_8_init
        nop
at_01814C:
        move.w  #0x6408,%d7
at_018150:
        move.l  %a4,%d6                         | parent: the set-up task
at_018152:
        jsr     0x126e.l                        | create_task
at_018158:
        lea     0x18478-0x1815a(%pc),%a6        | oneshot_anim_9_init
        nop
at_01815E:
        move.w  #0x6409,%d7
at_018162:
        move.l  %a4,%d6                         | parent: the set-up task
at_018164:
        jsr     0x126e.l                        | create_task
at_01816A:
        lea     0x18498-0x1816c(%pc),%a6        | oneshot_anim_10_init
        nop
at_018170:
        move.w  #0x640a,%d7
at_018174:
        move.l  %a4,%d6                         | parent: the set-up task
at_018176:
        jsr     0x126e.l                        | create_task
at_01817C:
        move.w  #0x18c1,%d0
        jsr     0x75302.l                       | queue_sound_command
at_018186:
        move.w  #150,22(%a4)
        move.l  #0x18192,(%a4)                  | show_set_hold, run at once
at_018192:                                      | show_set_hold
        subq.w  #1,22(%a4)
        bcs.w   at_01819C
        rts
at_01819C:
        move.l  #0x181a4,(%a4)                  | show_set_finish on the next pass
        rts
at_0181A4:
        lea     0x18910-0x181a6(%pc),%a6        | ambient_wait_a_handler
        nop
at_0181AA:
        move.w  #0x7011,%d7
at_0181AE:
        move.l  %a4,%d6                         | parent: the set-up task
at_0181B0:
        jsr     0x126e.l                        | create_task
at_0181B6:
        lea     0x18910-0x181b8(%pc),%a6        | ambient_wait_a_handler
        nop
at_0181BC:
        move.w  #0x7012,%d7
at_0181C0:
        move.l  %a4,%d6                         | parent: the set-up task
at_0181C2:
        jsr     0x126e.l                        | create_task
at_0181C8:
        lea     0x18978-0x181ca(%pc),%a6        | ambient_wait_b_handler
        nop
at_0181CE:
        move.w  #0x7013,%d7
at_0181D2:
        move.l  %a4,%d6                         | parent: the set-up task
at_0181D4:
        jsr     0x126e.l                        | create_task
at_0181DA:
        lea     0x189c4-0x181dc(%pc),%a6        | pick_ambient_c
        nop
at_0181E0:
        move.w  #0x7101,%d7
at_0181E4:
        move.l  %a4,%d6                         | parent: the set-up task
at_0181E6:
        jsr     0x126e.l                        | create_task
at_0181EC:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_0181F4:                                      | the drifter set
        move.w  #4,24(%a5)                      | background_set_word
        lea     0x185e8-0x181fc(%pc),%a6        | switched_prop_c_init
        nop
at_018200:
        move.w  #0x6301,%d7
at_018204:
        moveq   #0,%d6
at_018206:
        jsr     0x126e.l                        | create_task
at_01820C:
        lea     0x18674-0x1820e(%pc),%a6        | switched_prop_d_init
        nop
at_018212:
        move.w  #0x6302,%d7
at_018216:
        moveq   #0,%d6
at_018218:
        jsr     0x126e.l                        | create_task
at_01821E:
        lea     0x18700-0x18220(%pc),%a6        | window_prop_init
        nop
at_018224:
        move.w  #0x6303,%d7
at_018228:
        moveq   #0,%d6
at_01822A:
        jsr     0x126e.l                        | create_task
at_018230:
        lea     0x1979a-0x18232(%pc),%a6        | rising_drifter_init_1
        nop
at_018236:
        move.w  #0x6401,%d7
at_01823A:
        moveq   #0,%d6
at_01823C:
        jsr     0x126e.l                        | create_task
at_018242:
        lea     0x197ba-0x18244(%pc),%a6        | rising_drifter_init_2
        nop
at_018248:
        move.w  #0x6402,%d7
at_01824C:
        moveq   #0,%d6
at_01824E:
        jsr     0x126e.l                        | create_task
at_018254:
        lea     0x197da-0x18256(%pc),%a6        | rising_drifter_init_3
        nop
at_01825A:
        move.w  #0x6403,%d7
at_01825E:
        moveq   #0,%d6
at_018260:
        jsr     0x126e.l                        | create_task
at_018266:
        lea     0x197fa-0x18268(%pc),%a6        | rising_drifter_init_4
        nop
at_01826C:
        move.w  #0x6404,%d7
at_018270:
        moveq   #0,%d6
at_018272:
        jsr     0x126e.l                        | create_task
at_018278:
        lea     0x1981a-0x1827a(%pc),%a6        | rising_drifter_init_5
        nop
at_01827E:
        move.w  #0x6405,%d7
at_018282:
        moveq   #0,%d6
at_018284:
        jsr     0x126e.l                        | create_task
at_01828A:
        move.w  #300,132(%a4)                   | the drifter set's wait
        move.l  #0x18296,(%a4)                  | drifter_set_hold, run at once
at_018296:                                      | drifter_set_hold
        subq.w  #1,132(%a4)
        bcc.w   at_0182FC                       | no borrow: this pass ends
at_01829E:
        lea     0x18f90-0x182a0(%pc),%a6        | ambient_kind_1_start
        nop
at_0182A4:
        move.w  #0x7011,%d7
at_0182A8:
        move.l  %a4,%d6                         | parent: the set-up task
at_0182AA:
        jsr     0x126e.l                        | create_task
at_0182B0:
        lea     0x18f90-0x182b2(%pc),%a6        | ambient_kind_1_start
        nop
at_0182B6:
        move.w  #0x7012,%d7
at_0182BA:
        move.l  %a4,%d6                         | parent: the set-up task
at_0182BC:
        jsr     0x126e.l                        | create_task
at_0182C2:
        lea     0x18fe8-0x182c4(%pc),%a6        | ambient_kind_2_start
        nop
at_0182C8:
        move.w  #0x7013,%d7
at_0182CC:
        move.l  %a4,%d6                         | parent: the set-up task
at_0182CE:
        jsr     0x126e.l                        | create_task
at_0182D4:
        lea     0x19040-0x182d6(%pc),%a6        | ambient_wait_long_handler
        nop
at_0182DA:
        move.w  #0x7101,%d7
at_0182DE:
        move.l  %a4,%d6                         | parent: the set-up task
at_0182E0:
        jsr     0x126e.l                        | create_task
at_0182E6:
        move.l  #0x1326,(%a4)                   | remove_task
        rts

        .section .at_0182FC,"ax"
at_0182FC:
        rts
at_0182FE:                                      | the switched-prop set
        move.w  #8,24(%a5)                      | background_set_word
at_018304:
        lea     0x184d0-0x18306(%pc),%a6        | switched_prop_a_init
        nop
at_01830A:
        move.w  #0x6110,%d7
at_01830E:
        moveq   #0,%d6
at_018310:
        jsr     0x126e.l                        | create_task
at_018316:
        lea     0x1855c-0x18318(%pc),%a6        | switched_prop_b_init
        nop
at_01831C:
        move.w  #0x6120,%d7
at_018320:
        moveq   #0,%d6
at_018322:
        jsr     0x126e.l                        | create_task
at_018328:
        lea     0x1990e-0x1832a(%pc),%a6        | ambient_wait_d_handler
        nop
at_01832E:
        move.w  #0x7011,%d7
at_018332:
        moveq   #0,%d6
at_018334:
        jsr     0x126e.l                        | create_task
at_01833A:
        lea     0x1990e-0x1833c(%pc),%a6        | ambient_wait_d_handler
        nop
at_018340:
        move.w  #0x7012,%d7
at_018344:
        moveq   #0,%d6
at_018346:
        jsr     0x126e.l                        | create_task
at_01834C:
        lea     0x1990e-0x1834e(%pc),%a6        | ambient_wait_d_handler
        nop
at_018352:
        move.w  #0x7013,%d7
at_018356:
        moveq   #0,%d6
at_018358:
        jsr     0x126e.l                        | create_task
at_01835E:
        lea     0x1990e-0x18360(%pc),%a6        | ambient_wait_d_handler
        nop
at_018364:
        move.w  #0x7014,%d7
at_018368:
        moveq   #0,%d6
at_01836A:
        jsr     0x126e.l                        | create_task
at_018370:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 018060 0c6d 0003 c1d6
|@ words 01806A 0c6d 0005 d62a
|@ words 018074 0c6d 0001 d62c
|@ words 0182FE 3b7c 0008 0018
|@ words 018304 4dfa 01ca 4e71
|@ inside 018302 0182FE
|@ decode 018302 "ORI.B #$FA,(A0)+"
|@ inside 018306 018304
|@ decode 018306 "MOVEP.L D0,$4E71(A2)"
|@ decode 01830A "MOVE.W #$6110,D7"
|@ chosen 018060 78 : A5-relative word compares with BEQ.W branches in the stated order, then the store of remove_task; the sizes that put the show set at $0180AE
|@ chosen 0180AE 16 : CLR.W of the set word, the countdown and the handler store that put show_set_countdown at $0180BE
|@ chosen 0180BE 10 : word decrement and BCS.W to the creations over an RTS
|@ decode 018104 "MOVE.W #$6404,D7"
|@ chosen 0180C8 180 : each creation as LEA (PC)+NOP (the switched-prop set's form), MOVE.W of the priority, the parent and JSR create_task; animation 4's A6 load is one 6-byte instruction, since $018104 is the second instruction from $0180FE, and LEA.L over MOVEA.L # is the choice there
|@ chosen 01817C 22 : the sound request, the hold's countdown and handler store
|@ chosen 018196 14 : BCS.W over an RTS to the store of show_set_finish
|@ chosen 0181A4 86 : the four creations, the store of remove_task and the drifter set's set word
|@ chosen 0181FA 156 : the eight creations, the wait count and the store of drifter_set_hold
|@ chosen 018296 8 : word decrement and BCC.W to the RTS at $0182FC
|@ chosen 01829E 80 : the four creations after the wait and the store of remove_task; the 14 bytes from $0182EE are left unplaced
|@ chosen 0182FC 2 : the RTS that ends a pass of drifter_set_hold
|@ chosen 018316 98 : creations 2-6 and the store of remove_task

        .section .at_019CC4,"ax"
at_019CC4:                                      | the prop set
        lea     0x19d60-0x19cc6(%pc),%a6        | stage_prop_2_init
        nop
at_019CCA:
        move.w  #0x6101,%d7
at_019CCE:
        moveq   #0,%d6
at_019CD0:
        jsr     0x126e.l                        | create_task
at_019CD6:
        lea     0x19dc8-0x19cd8(%pc),%a6        | stage_prop_3_init
        nop
at_019CDC:
        move.w  #0x6102,%d7
at_019CE0:
        moveq   #0,%d6
at_019CE2:
        jsr     0x126e.l                        | create_task
at_019CE8:
        lea     0x19e30-0x19cea(%pc),%a6        | the object at $019E30
        nop
at_019CEE:
        move.w  #0x6102,%d7
at_019CF2:
        moveq   #0,%d6
at_019CF4:
        jsr     0x126e.l                        | create_task
at_019CFA:
        move.l  #0x19d00,(%a4)                  | stage_prop_1_init, run at once
| runs on into stage_prop_1_init (scroll_placed_stage_props.s)
|@ chosen 019CC4 60 : the three creations in the form of the other sets and the store of stage_prop_1_init

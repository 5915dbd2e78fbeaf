| Scene 36's spawning actor and its spawned figure. The actor plays $00FB until its controller's
| step is 7, then creates the spawned figure (priority $8111, itself as parent) and plays $00FC;
| in the first pass that finds that animation ended it reports $FFF9 into the controller's +130.
| The spawned figure plays $00FD. Both read the record $026952; the record in front of the actor
| ($026756, the fighter figure's) is also entered as code and runs into the actor's JSR.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, create_task $00126E,
| update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_026756,"ax"
at_026756:                                      | the fighter figure's record, as code
        .word   0x0011, 0x0060                  | ori.b #$60,(a1)
        .word   0x1160, 0x0000                  | move.b -(a0),0(a0)
        .word   0x0000, 0x00ff                  | ori.b #$ff,d0
        .word   0x0000                          | ori.b #$fa,d0, its immediate the LEA's opcode
at_026764:                                      | scene_36_spawning_actor
        lea     0x26952-0x26766(%pc),%a0        | the record
        jsr     0x121c0.l                       | init_object_from_record
at_02676E:
        move.w  #0xfb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_02677E:
        move.l  #0x26784,(%a4)                  | scene_36_spawning_actor_wait, run now
at_026784:                                      | scene_36_spawning_actor_wait
        movea.w 10(%a4),%a3                     | the controller
        adda.l  #0x100000,%a3
        cmpi.w  #7,128(%a3)
        beq.w   at_0267A6
        jsr     0xe9f8.l                        | update_object
at_02679E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0267A4:
        rts
at_0267A6:
        lea     0x267fc-0x267a8(%pc),%a6        | scene_36_spawned_figure
        nop
        move.w  #0x8111,%d7
        move.l  %a4,%d6                         | itself as parent
        jsr     0x126e.l                        | create_task
at_0267B8:
        move.w  #0xfc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0267C8:
        move.l  #0x267ce,(%a4)                  | scene_36_spawning_actor_play, run now
at_0267CE:                                      | scene_36_spawning_actor_play
        btst    #7,126(%a4)                     | the animation has ended
        beq.w   at_0267EE
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
at_0267E2:
        move.w  #0xfff9,130(%a3)                | the report
        move.l  #0x267ee,(%a4)                  | scene_36_spawning_actor_show, run now
at_0267EE:                                      | scene_36_spawning_actor_show
        jsr     0xe9f8.l
at_0267F4:
        jsr     0x24ee.l
at_0267FA:
        rts
at_0267FC:                                      | scene_36_spawned_figure
        lea     0x26952-0x267fe(%pc),%a0
        jsr     0x121c0.l
at_026806:
        move.w  #0xfd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_026816:
        move.l  #0x2681c,(%a4)                  | scene_36_spawned_figure_show, run now
at_02681C:                                      | scene_36_spawned_figure_show
        jsr     0xe9f8.l
at_026822:
        jsr     0x24ee.l
at_026828:
        rts
|@ decode 026756 "ORI.B #$60,(A1)"
|@ decode 02675A "MOVE.B -(A0),$0(A0)"
|@ decode 02675E "ORI.B #$FF,D0"
|@ decode 026762 "ORI.B #$FA,D0"
|@ inside 026766 026764
|@ decode 026766 "BSET D0,$4EB9(A4)"
|@ decode 02676A "ORI.B #$C0,D1"
|@ inside 02676A 026768
|@ chosen 026758 1 ignored : the unused high byte of an ORI.B immediate
|@ chosen 026760 1 ignored : the unused high byte of an ORI.B immediate
|@ words 026756 0011 0060 1160 0000 0000 00FF 0000 41FA 01EC 4EB9 0001 21C0 303C 00FB 08EC 0006 007F 4EB9
|@ words 02677A 0000 E9DC 28BC 0002 6784 366C 000A D7FC 0010 0000 0C6B 0007 0080 6700 0010 4EB9 0000 E9F8
|@ words 02679E 4EB9 0000 24EE 4E75 4DFA 0054 4E71 3E3C 8111 2C0C 4EB9 0000 126E 303C 00FC 08EC 0006 007F
|@ words 0267C2 4EB9 0000 E9DC 28BC 0002 67CE 082C 0007 007E 6700 0018 366C 000A D7FC 0010 0000 377C FFF9
|@ words 0267E6 0082 28BC 0002 67EE 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 41FA 0154 4EB9 0001 21C0 303C 00FD
|@ words 02680A 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 681C 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 026774 1 ignored : the unused high byte of the bit number word
|@ chosen 0267BE 1 ignored : the unused high byte of the bit number word
|@ chosen 0267D0 1 ignored : the unused high byte of the bit number word
|@ chosen 02680C 1 ignored : the unused high byte of the bit number word

| Scene 36's figures: each initialises itself from its record, starts its action and from then on
| is updated and shown every pass. The fighter figure takes scene_fighter_type as its type and
| plays $025A; the two poses play scene_fighter_type + $00DE or + $010C; the three copy
| scene_fighter_flags into +112; the still figure plays $0120.
| Globals (from A5 = $108000): scene_fighter_type $10569A, scene_fighter_flags $10569E.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_02670C,"ax"
at_02670C:                                      | scene_36_fighter_figure
        lea     0x26756-0x2670e(%pc),%a0        | its record
        jsr     0x121c0.l                       | init_object_from_record
at_026716:
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
at_02671A:
        move.w  %d0,16(%a4)                     | is its type, before the action
        move.w  #0x25a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_02672E:
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_flags
        move.l  #0x2673a,(%a4)                  | scene_36_fighter_figure_show, run now
at_02673A:                                      | scene_36_fighter_figure_show
        jsr     0xe9f8.l                        | update_object
at_026740:
        jsr     0x24ee.l                        | add_object_to_display_list
at_026746:
        rts

        .section .at_02698A,"ax"
at_02698A:                                      | scene_36_fighter_pose_1
        lea     0x26a28-0x2698c(%pc),%a0        | the poses' record
        jsr     0x121c0.l
at_026994:
        move.w  -0x2966(%a5),%d0
        addi.w  #0xde,%d0                    | the fighter's pose
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0269A8:
        move.b  -0x2962(%a5),112(%a4)
        move.l  #0x269b4,(%a4)                 | scene_36_fighter_pose_1_show, run now
at_0269B4:                                      | scene_36_fighter_pose_1_show
        jsr     0xe9f8.l
at_0269BA:
        jsr     0x24ee.l
at_0269C0:
        rts
at_0269C2:                                      | scene_36_fighter_pose_2
        lea     0x26a28-0x269c4(%pc),%a0        | the poses' record
        jsr     0x121c0.l
at_0269CC:
        move.w  -0x2966(%a5),%d0
        addi.w  #0x10c,%d0                    | the fighter's pose
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0269E0:
        move.b  -0x2962(%a5),112(%a4)
        move.l  #0x269ec,(%a4)                 | scene_36_fighter_pose_2_show, run now
at_0269EC:                                      | scene_36_fighter_pose_2_show
        jsr     0xe9f8.l
at_0269F2:
        jsr     0x24ee.l
at_0269F8:
        rts
at_0269FA:                                      | scene_36_still_figure
        lea     0x26a36-0x269fc(%pc),%a0
        jsr     0x121c0.l
at_026A04:
        move.w  #0x120,%d0
at_026A08:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_026A14:
        move.l  #0x26a1a,(%a4)                  | scene_36_still_figure_show, run now
at_026A1A:                                      | scene_36_still_figure_show
        jsr     0xe9f8.l
at_026A20:
        jsr     0x24ee.l
at_026A26:
        rts
|@ inside 026712 026710
|@ decode 026712 "ORI.B #$C0,D1"
|@ inside 02671C 02671A
|@ decode 02671C "ORI.B #$3C,(A0)"
|@ decode 026720 "ANDI.W #$08EC,(A2)+"
|@ decode 026724 "ORI.B #$7F,D6"
|@ inside 0269F6 0269F2
|@ decode 0269F6 "MOVE.L $4E75(A6),(A2)+"
|@ inside 026A00 0269FE
|@ decode 026A00 "ORI.B #$C0,D1"
|@ inside 026A02 0269FE
|@ decode 026A02 "MOVE.L D0,$303C.W"
|@ decode 026A06 "BTST D0,-(A0)"
|@ inside 026A06 026A04
|@ words 02670C 41FA 0048 4EB9 0001 21C0 302D D69A 3940 0010 303C 025A 08EC 0006 007F 4EB9 0000 E9DC 196D
|@ words 026730 D69E 0070 28BC 0002 673A 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02698A 41FA 009C 4EB9 0001 21C0 302D D69A 0640 00DE 08EC 0006 007F 4EB9 0000 E9DC 196D D69E 0070
|@ words 0269AE 28BC 0002 69B4 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 41FA 0064 4EB9 0001 21C0 302D D69A 0640
|@ words 0269D2 010C 08EC 0006 007F 4EB9 0000 E9DC 196D D69E 0070 28BC 0002 69EC 4EB9 0000 E9F8 4EB9 0000
|@ words 0269F6 24EE 4E75 41FA 003A 4EB9 0001 21C0 303C 0120 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 6A1A
|@ words 026A1A 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02699E 1 ignored : the unused high byte of the bit number word
|@ chosen 0269D6 1 ignored : the unused high byte of the bit number word
|@ chosen 026A0A 1 ignored : the unused high byte of the bit number word

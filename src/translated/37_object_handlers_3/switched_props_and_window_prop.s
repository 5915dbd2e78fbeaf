| The four scroll-switched props: each stands at one of two fixed places chosen by the third
| layer scroll word. A chooser places the prop and installs the left or right state; a state
| draws while the scroll stays on its side and hands back to the chooser otherwise. And the
| window-drawn prop, drawn only on passes its layer's window shows it.

        .section .at_0184D0,"ax"
at_0184D0:                                      | switched_prop_a_init
        lea     0x18854-0x184d2(%pc),%a0        | the prop's init record
        jsr     0x121c0-0x184d6(%pc)            | init_object_from_record
at_0184D8:
        move.w  #0xc0,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0184E8:
        move.l  #0x184ee,(%a4)                  | the chooser, run at once
at_0184EE:                                      | switched_prop_a_choose
        cmpi.w  #104,-0x75ac(%a5)               | scroll word at $100A54 below L
        blt.w   at_018504
at_0184F8:
        cmpi.w  #112,-0x75ac(%a5)               | above U
        bgt.w   at_01852C
at_018502:
        rts                                     | in between: hidden, chooser stays
at_018504:                                      | place left
        move.l  #0x00580000,32(%a4)          | pos_x 88.0
        move.l  #0x18514,(%a4)                  | switched_prop_a_left
        rts
at_018514:                                      | switched_prop_a_left
        cmpi.w  #104,-0x75ac(%a5)
        bge.w   at_018554                     | scroll left the side: back to the chooser
        jsr     0xe9f8.l                        | update_object
at_018524:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01852A:
        rts
at_01852C:                                      | place right
        move.l  #0x01c00000,32(%a4)          | pos_x 448.0
        move.l  #0x1853c,(%a4)                  | switched_prop_a_right
        rts
at_01853C:                                      | switched_prop_a_right
        cmpi.w  #112,-0x75ac(%a5)
        ble.w   at_018554
        jsr     0xe9f8.l                        | update_object
at_01854C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018552:
        rts
at_018554:                                      | back to the chooser, nothing drawn
        move.l  #0x184ee,(%a4)
        rts
|@ words 0184EE 0c6d 0068 8a54
|@ words 0184F8 0c6d 0070 8a54
|@ words 018504 297c 0058 0000 0020
|@ words 01852C 297c 01c0 0000 0020
|@ words 0184E2 4eb9 0000 e9dc
|@ words 018524 4eb9 0000 24ee
|@ chosen 0184DC 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the JSR (d16,PC) and the MOVE.W of the action are fixed by the return points)
|@ chosen 0184EE 20 : A5-relative compares of the scroll word with word branches, the forms that the entries inside props c and d fix there
|@ chosen 018514 10 : compare and BGE.W to the shared hand-back to the chooser
|@ chosen 01853C 10 : compare and BLE.W to the shared hand-back to the chooser
|@ chosen 018554 8 : the hand-back after the right state, shared by both states

        .section .at_01855C,"ax"
at_01855C:                                      | switched_prop_b_init
        lea     0x18854-0x1855e(%pc),%a0        | the prop's init record
        jsr     0x121c0-0x18562(%pc)            | init_object_from_record
at_018564:
        move.w  #0xc0,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018574:
        move.l  #0x1857a,(%a4)                  | the chooser, run at once
at_01857A:                                      | switched_prop_b_choose
        cmpi.w  #352,-0x75ac(%a5)               | scroll word at $100A54 below L
        blt.w   at_018590
at_018584:
        cmpi.w  #392,-0x75ac(%a5)               | above U
        bgt.w   at_0185B8
at_01858E:
        rts                                     | in between: hidden, chooser stays
at_018590:                                      | place left
        move.l  #0x01500000,32(%a4)          | pos_x 336.0
        move.l  #0x185a0,(%a4)                  | switched_prop_b_left
        rts
at_0185A0:                                      | switched_prop_b_left
        cmpi.w  #352,-0x75ac(%a5)
        bge.w   at_0185E0                     | scroll left the side: back to the chooser
        jsr     0xe9f8.l                        | update_object
at_0185B0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0185B6:
        rts
at_0185B8:                                      | place right
        move.l  #0x02d80000,32(%a4)          | pos_x 728.0
        move.l  #0x185c8,(%a4)                  | switched_prop_b_right
        rts
at_0185C8:                                      | switched_prop_b_right
        cmpi.w  #392,-0x75ac(%a5)
        ble.w   at_0185E0
        jsr     0xe9f8.l                        | update_object
at_0185D8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0185DE:
        rts
at_0185E0:                                      | back to the chooser, nothing drawn
        move.l  #0x1857a,(%a4)
        rts
|@ words 01857A 0c6d 0160 8a54
|@ words 018584 0c6d 0188 8a54
|@ words 018590 297c 0150 0000 0020
|@ words 0185B8 297c 02d8 0000 0020
|@ words 01856E 4eb9 0000 e9dc
|@ words 0185B0 4eb9 0000 24ee
|@ chosen 018568 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the JSR (d16,PC) and the MOVE.W of the action are fixed by the return points)
|@ chosen 01857A 20 : A5-relative compares of the scroll word with word branches, the forms that the entries inside props c and d fix there
|@ chosen 0185A0 10 : compare and BGE.W to the shared hand-back to the chooser
|@ chosen 0185C8 10 : compare and BLE.W to the shared hand-back to the chooser
|@ chosen 0185E0 8 : the hand-back after the right state, shared by both states

        .section .at_0185E8,"ax"
at_0185E8:                                      | switched_prop_c_init
        lea     0x18854-0x185ea(%pc),%a0        | the prop's init record
        jsr     0x121c0-0x185ee(%pc)            | init_object_from_record
at_0185F0:
        move.w  #0xc0,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018600:
        move.l  #0x18606,(%a4)                  | the chooser, run at once
at_018606:                                      | switched_prop_c_choose
        cmpi.w  #104,-0x75ac(%a5)               | scroll word at $100A54 below L
        blt.w   at_01861C
at_018610:
        cmpi.w  #168,-0x75ac(%a5)               | above U
        bgt.w   at_018644
at_01861A:
        rts                                     | in between: hidden, chooser stays
at_01861C:                                      | place left
        move.l  #0x00580000,32(%a4)          | pos_x 88.0
        move.l  #0x1862c,(%a4)                  | switched_prop_c_left
        rts
at_01862C:                                      | switched_prop_c_left
        cmpi.w  #104,-0x75ac(%a5)
        bge.w   at_01866C                     | scroll left the side: back to the chooser
        jsr     0xe9f8.l                        | update_object
at_01863C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018642:
        rts
at_018644:                                      | place right
        move.l  #0x01f80000,32(%a4)          | pos_x 504.0
        move.l  #0x18654,(%a4)                  | switched_prop_c_right
        rts
at_018654:                                      | switched_prop_c_right
        cmpi.w  #168,-0x75ac(%a5)
        ble.w   at_01866C
        jsr     0xe9f8.l                        | update_object
at_018664:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01866A:
        rts
at_01866C:                                      | back to the chooser, nothing drawn
        move.l  #0x18606,(%a4)
        rts
|@ words 018606 0c6d 0068 8a54
|@ words 018610 0c6d 00a8 8a54
|@ words 01861C 297c 0058 0000 0020
|@ words 018644 297c 01f8 0000 0020
|@ words 0185FA 4eb9 0000 e9dc
|@ words 01863C 4eb9 0000 24ee
|@ chosen 0185F4 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the JSR (d16,PC) and the MOVE.W of the action are fixed by the return points)
|@ chosen 018610 10 : the compare with U and its BGT.W (the compare with L and its BLT.W are fixed by the entry inside them)
|@ chosen 01862C 10 : compare and BGE.W to the shared hand-back to the chooser
|@ chosen 018654 10 : compare and BLE.W to the shared hand-back to the chooser
|@ chosen 01866C 8 : the hand-back after the right state, shared by both states

        .section .at_018674,"ax"
at_018674:                                      | switched_prop_d_init
        lea     0x18862-0x18676(%pc),%a0        | the prop's init record
        jsr     0x121c0-0x1867a(%pc)            | init_object_from_record
at_01867C:
        move.w  #0xc0,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01868C:
        move.l  #0x18692,(%a4)                  | the chooser, run at once
at_018692:                                      | switched_prop_d_choose
        cmpi.w  #312,-0x75ac(%a5)               | scroll word at $100A54 below L
        blt.w   at_0186A8
at_01869C:
        cmpi.w  #360,-0x75ac(%a5)               | above U
        bgt.w   at_0186D0
at_0186A6:
        rts                                     | in between: hidden, chooser stays
at_0186A8:                                      | place left
        move.l  #0x01280000,32(%a4)          | pos_x 296.0
        move.l  #0x186b8,(%a4)                  | switched_prop_d_left
        rts
at_0186B8:                                      | switched_prop_d_left
        cmpi.w  #312,-0x75ac(%a5)
        bge.w   at_0186F8                     | scroll left the side: back to the chooser
        jsr     0xe9f8.l                        | update_object
at_0186C8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0186CE:
        rts
at_0186D0:                                      | place right
        move.l  #0x02b80000,32(%a4)          | pos_x 696.0
        move.l  #0x186e0,(%a4)                  | switched_prop_d_right
        rts
at_0186E0:                                      | switched_prop_d_right
        cmpi.w  #360,-0x75ac(%a5)
        ble.w   at_0186F8
        jsr     0xe9f8.l                        | update_object
at_0186F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0186F6:
        rts
at_0186F8:                                      | back to the chooser, nothing drawn
        move.l  #0x18692,(%a4)
        rts
|@ words 018692 0c6d 0138 8a54
|@ words 01869C 0c6d 0168 8a54
|@ words 0186A8 297c 0128 0000 0020
|@ words 0186D0 297c 02b8 0000 0020
|@ words 018686 4eb9 0000 e9dc
|@ words 0186C8 4eb9 0000 24ee
|@ chosen 018680 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the JSR (d16,PC) and the MOVE.W of the action are fixed by the return points)
|@ chosen 018692 10 : the compare with L and its BLT.W (the compare with U and its BGT.W are fixed by the entry inside them)
|@ chosen 0186B8 10 : compare and BGE.W to the shared hand-back to the chooser
|@ chosen 0186E0 10 : compare and BLE.W to the shared hand-back to the chooser
|@ chosen 0186F8 8 : the hand-back after the right state, shared by both states

| Entries inside instructions of the props' code.
|@ inside 01852E 01852C
|@ decode 01852E "BSET D0,D0"
|@ decode 018530 "ORI.B #$20,D0"
|@ inside 0185FC 0185FA
|@ decode 0185FC "ORI.B #$DC,D0"
|@ inside 018604 018600
|@ decode 018604 "OR.B D6,D3"
|@ inside 01860A 018606
|@ decode 01860A "OR.W (A4),D5"
|@ inside 018620 01861C
|@ decode 018620 "ORI.B #$20,D0"
|@ inside 0186A0 01869C
|@ decode 0186A0 "OR.W (A4),D5"
|@ inside 0186CA 0186C8
|@ decode 0186CA "ORI.B #$EE,D0"
|@ decode 0186CE "RTS"

        .section .at_018700,"ax"
at_018700:                                      | window_prop_init
        lea     0x18870-0x18702(%pc),%a0        | the window prop's init record
        jsr     0x121c0-0x18706(%pc)            | init_object_from_record
at_018708:
        move.w  #0xc0,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_018718:
        move.l  #0x1871e,(%a4)                  | window_prop_handler, run at once
at_01871E:                                      | window_prop_handler
        jsr     0xe9f8.l                        | update_object: animates drawn or not
at_018724:
        jsr     0x1799e-0x18726(%pc)            | apply_layer_scroll_x
at_018728:
        beq.w   at_01872E                       | Z set: inside its layer's window
        rts
at_01872E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018734:
        rts
|@ words 01871E 4eb9 0000 e9f8
|@ inside 018720 01871E
|@ decode 018720 "ORI.B #$F8,D0"
|@ chosen 01870C 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the JSR (d16,PC) and the MOVE.W of the action are fixed by the return points)
|@ chosen 018728 12 : BEQ.W over an RTS to the draw call whose return point is $018734

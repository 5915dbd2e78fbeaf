| Edge-bounded ambient figures: four one-way figures that cross the stage at a fixed speed and
| are recycled once X leaves -64..944, and a returning figure that goes out to the right, stays
| hidden for 301 passes at X 992 and comes back leftwards, re-initialised, until X is below -64.
| A figure that is done stores pick_ambient_c, so the next figure is picked on the next pass.

        .section .at_018C06,"ax"
at_018C06:                                      | edge figure, rightwards at 1.75
        lea     0x18c56-0x18c08(%pc),%a0        | init record
        jsr     0x121c0-0x18c0c(%pc)            | init_object_from_record
at_018C0E:
        move.w  #0xcf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018C1E:
        move.l  #0x1c000,52(%a4)
        move.l  #0x18cea,(%a4)
        rts
|@ inside 018C20 018C1E
|@ decode 018C20 "ORI.B #$00,D1"
|@ decode 018C24 "ORI.B #$BC,$1(A4,D0.W)"
|@ decode 018C2A "DIVU $4E75(A2),D6"
|@ path 018C20 to 018C2A = 30 2
|@ cycles 018C2A 148
|@ chosen 018C12 4 : BSET of bit 6 over ORI.B #$40 (the other forms are fixed by the return points and by what the entry $018C20 decodes)
at_018C2E:                                      | edge figure, leftwards at 1.75
        lea     0x18c64-0x18c30(%pc),%a0        | init record
        jsr     0x121c0-0x18c34(%pc)            | init_object_from_record
at_018C36:
        move.w  #0xcf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018C46:
        move.l  #0xfffe4000,52(%a4)
        move.l  #0x18cea,(%a4)
        rts
|@ chosen 018C3A 4 : BSET of bit 6 over ORI.B #$40

        .section .at_018C72,"ax"
at_018C72:                                      | edge figure, rightwards at 2.0, up to 63 higher
        lea     0x18cce-0x18c74(%pc),%a0        | init record
        jsr     0x121c0-0x18c78(%pc)            | init_object_from_record
at_018C7A:
        move.w  #0xcc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018C8A:
        moveq   #63,%d1
        jsr     0x188d2-0x18c8e(%pc)            | add_random_height
at_018C90:
        move.l  #0x20000,52(%a4)
        move.l  #0x18cea,(%a4)
        rts
|@ chosen 018C7E 4 : BSET of bit 6 over ORI.B #$40
at_018CA0:                                      | edge figure, leftwards at 2.0, up to 31 higher
        lea     0x18cce-0x18ca2(%pc),%a0        | init record
        jsr     0x121c0-0x18ca6(%pc)            | init_object_from_record
at_018CA8:
        move.w  #0xcc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018CB8:
        moveq   #31,%d1
        jsr     0x188d2-0x18cbc(%pc)            | add_random_height
at_018CBE:
        move.l  #0xfffe0000,52(%a4)
        move.l  #0x18cea,(%a4)
        rts
|@ chosen 018CAC 4 : BSET of bit 6 over ORI.B #$40

        .section .at_018CEA,"ax"
at_018CEA:                                      | edge_figure_handler
        cmpi.w  #-64,32(%a4)
        blt.w   at_018D0C                       | past the left limit
        cmpi.w  #944,32(%a4)
        bgt.w   at_018D0C                       | past the right limit
        jsr     0xe9f8.l                        | update_object
at_018D04:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018D0A:
        rts
at_018D0C:                                      | rejoin_pick_ambient_c
        move.l  #0x189c4,(%a4)                  | pick_ambient_c from the next pass
        rts
at_018D14:                                      | returning figure, outbound at 1.5
        lea     0x18da8-0x18d16(%pc),%a0        | init record
        jsr     0x121c0-0x18d1a(%pc)            | init_object_from_record
at_018D1C:
        move.w  #0xcd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018D2C:
        move.l  #0x18000,52(%a4)
        move.l  #0x18d3a,(%a4)
at_018D3A:                                      | returning_figure_out
        cmpi.w  #992,32(%a4)
        blt.w   at_018D5C
        move.w  #300,22(%a4)                    | hidden for 301 passes
        move.l  #0x188b6,%d0                    | countdown_wait_handler
        move.l  #0x18d6a,%d1                    | then returning_figure_back
        jsr     0x12e8.l                        | set_task_handler
at_018D5C:
        jsr     0xe9f8.l                        | update_object
at_018D62:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018D68:
        rts
at_018D6A:                                      | returning_figure_back
        lea     0x18db6-0x18d6c(%pc),%a0        | init record
        jsr     0x121c0-0x18d70(%pc)            | init_object_from_record
at_018D72:
        move.w  #0xce,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_018D82:
        move.l  #0xfffee000,52(%a4)
        move.l  #0x18d90,(%a4)
at_018D90:                                      | returning_figure_back_step
        cmpi.w  #-64,32(%a4)
        blt.w   at_018D0C                       | rejoin_pick_ambient_c
        jsr     0xe9f8.l                        | update_object
at_018DA0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018DA6:
        rts
|@ decode 018D90 "CMPI.W #$FFC0,$20(A4)"
|@ decode 018D96 "BLT.W $018D0C"
|@ chosen 018CEA 20 : the limits compared in place by CMPI.W with word branches (a copy of X in D0 would fill the same bytes)
|@ chosen 018D20 4 : BSET of bit 6 over ORI.B #$40
|@ chosen 018D3A 10 : the limit compared in place by CMPI.W with a BLT.W (a copy of X in D0 with a BLT.S would fill the same bytes)
|@ chosen 018D76 4 : BSET of bit 6 over ORI.B #$40
|@ chosen 018D90 10 : the limit compared in place by CMPI.W with a BLT.W (MOVEQ #-64,D0, CMP.W 32(A4),D0 and a BGT.W fill the same bytes in the same time)

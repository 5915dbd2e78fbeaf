| The drift object moves right at 1.0 with its facing cleared, updated and drawn every frame.
| State a runs while its X word is below 816; state b, which also stops the depth velocity,
| while it is above 352; each switch happens inside the pass that finds the limit.

        .section .at_012628,"ax"
at_012628:                                      | drift_object_create
        lea     0x133a8-0x1262a(%pc),%a0        | drift_object_record
        jsr     0x121c0-0x1262e(%pc)            | init_object_from_record
at_012630:
        move.w  #6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012640:
        move.l  #0x12648,(%a4)                  | drift_object_start_a
        rts
at_012648:                                      | drift_object_start_a
        move.b  #0,88(%a4)                      | facing_flags
        move.l  #0x10000,52(%a4)                | vel_x 1.0
at_012656:
        move.l  #0x1265c,(%a4)                  | drift_object_state_a
at_01265C:                                      | drift_object_state_a
        cmpi.w  #816,32(%a4)
        bge.w   at_012674
        jsr     0xe9f8.l                        | update_object
at_01266C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012672:
        rts
at_012674:                                      | state b start
        clr.b   88(%a4)
        move.l  #0x10000,52(%a4)
        clr.l   56(%a4)                         | vel_y
        move.l  #0x1268a,(%a4)                  | drift_object_state_b
at_01268A:                                      | drift_object_state_b
        cmpi.w  #352,32(%a4)
        ble.w   at_012648
        jsr     0xe9f8.l                        | update_object
at_01269A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0126A0:
        rts
|@ words 012648 197C 0000 0058 297C 0001 0000 0034 28BC 0001 265C
|@ inside 012658 012656
|@ decode 012658 "ORI.B #$5C,D1"
|@ words 01265C 0C6C 0330 0020 6C00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 012674 422C 0058 297C 0001 0000 0034 42AC 0038 28BC 0001 268A
|@ words 01268A 0C6C 0160 0020 6F00 FFB6
|@ chosen 012634 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
|@ chosen 012648 6 : MOVE.B #0 for the clear (ANDI.B #0 is as long)
|@ chosen 012662 4 : a word branch to the state-b start
|@ chosen 012674 2 : CLR.B for the clear (SF.B is as long)
|@ chosen 012690 4 : a word branch back to the state-a start

| The two walkers of scene set 33 (priorities $9031 and $9032, the master as parent), action $EF
| and speed 1.5 from their records at $02518A and $025198; from the master's phase 7 they join
| the walk-off states, shared with the cued figures: from phase 9 a figure walks at its speed in
| the direction of its facing bit and is removed once its X is at most -128 or at least 448,
| tested before the move.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| set_velocity_x_from_speed $00EFA2, add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_025070,"ax"
at_025070:                                      | walker_pair_start_1
        lea     0x2518a-0x25072(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_02507A:
        move.w  #0xef,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_02508A:
        move.l  #0x18000,64(%a4)                | speed_x 1.5
        move.l  #0x250c4,(%a4)                  | walker_pair_await_cue, next turn
        rts
at_02509A:                                      | walker_pair_start_2
        lea     0x25198-0x2509c(%pc),%a0
        jsr     0x121c0.l
at_0250A4:
        move.w  #0xef,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0250B4:
        move.l  #0x18000,64(%a4)
        move.l  #0x250c4,(%a4)
        rts
at_0250C4:                                      | walker_pair_await_cue
        movea.w 10(%a4),%a3                     | the master
        adda.l  #0x100000,%a3
        cmpi.w  #7,128(%a3)                     | phase 7
        bne.w   walker_display
        move.l  #0x250ec,(%a4)                  | walk_off_wait, next turn
walker_display:
        jsr     0xe9f8.l                        | update_object
at_0250E4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0250EA:
        rts
at_0250EC:                                      | walk_off_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #9,128(%a3)                     | phase 9: walk off
        bne.w   at_025120
at_025100:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_025106:
        move.l  #0x2510c,(%a4)                  | walk_off_step, run now
at_02510C:                                      | walk_off_step
        cmpi.w  #-128,32(%a4)                   | X, signed, before the move
at_025112:
        ble.w   off_screen
        cmpi.w  #448,32(%a4)
        bge.w   off_screen
at_025120:
        jsr     0xe9f8.l
at_025126:
        jsr     0x24ee.l
at_02512C:
        rts
off_screen:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 025070 41FA 0118 4EB9 0001 21C0 303C 00EF 08EC 0006 007F 4EB9 0000 E9DC 297C 0001 8000 0040 28BC 0002 50C4 4E75
|@ words 02509A 41FA 00FC 4EB9 0001 21C0 303C 00EF 08EC 0006 007F 4EB9 0000 E9DC 297C 0001 8000 0040 28BC 0002 50C4 4E75
|@ words 0250C4 366C 000A D7FC 0010 0000 0C6B 0007 0080 6600 0008 28BC 0002 50EC 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0250EC 366C 000A D7FC 0010 0000 0C6B 0009 0080 6600 0022 4EB9 0000 EFA2 28BC 0002 510C
|@ words 02510C 0C6C FF80 0020 6F00 001A 0C6C 01C0 0020 6C00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ inside 025102 025100
|@ decode 025102 "ORI.B #$A2,D0"
|@ inside 025104 025100
|@ decode 025104 "ASL.L D7,D2"
|@ inside 025122 025120
|@ decode 025122 "ORI.B #$F8,D0"
|@ chosen 025070 4 : a PC-relative LEA of the record
|@ chosen 02507A 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 02508A 16 : a long immediate store of the speed, the handler store, RTS
|@ chosen 02509A 4 : a PC-relative LEA of the record
|@ chosen 0250A4 10 : MOVE.W # for the action, BSET for bit 6
|@ chosen 0250B4 16 : a long immediate store of the speed, the handler store, RTS
|@ chosen 0250C4 26 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BNE.W past the handler store, the handler store
|@ chosen 0250EC 20 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BNE.W to the drawing
|@ chosen 025106 20 : the handler store, CMPI.W on d16(A4) with word branches to the removal
|@ chosen 02512E 8 : the handler store of remove_task and RTS

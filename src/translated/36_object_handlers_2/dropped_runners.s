| Dropped runners: eight objects of one kind created together by the height-limit event task.
| Each starts at its record's place with its X moved once by the first layer's scroll, falls
| from the record's height under gravity (action $102), runs at 2.0 pixels per frame by its
| facing after landing (action $100), and ends when it leaves the horizontal screen window.
| Calls: init_object_from_record $0121C0, add_stage_scroll_x $0188A8, set_object_action
| $00E9DC, gravity_step $00EFCE, set_velocity_x_from_speed $00EFA2, apply_layer_scroll_x
| $01799E, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_016312,"ax"
at_016312:                                      | dropped_runner_constructor_016312
        lea     0x165f2-0x16314(%pc),%a0        | runner record 1
at_016316:
        .word   0x6100, 0xbea8                  | bsr.w init_object_from_record
|@ decode 016316 "BSR.W $0121C0"
at_01631A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016312 41FA 02DE 6100 BEA8 28BC 0001 6392 4E75
|@ chosen 016312 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01631A

at_016322:                                      | dropped_runner_constructor_016322
        lea     0x16600-0x16324(%pc),%a0        | runner record 2
        .word   0x6100, 0xbe98                  | bsr.w init_object_from_record
|@ decode 016326 "BSR.W $0121C0"
at_01632A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016322 41FA 02DC 6100 BE98 28BC 0001 6392 4E75
|@ chosen 016322 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01632A

at_016332:                                      | dropped_runner_constructor_016332
        lea     0x1660e-0x16334(%pc),%a0        | runner record 3
        .word   0x6100, 0xbe88                  | bsr.w init_object_from_record
|@ decode 016336 "BSR.W $0121C0"
at_01633A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016332 41FA 02DA 6100 BE88 28BC 0001 6392 4E75
|@ chosen 016332 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01633A

at_016342:                                      | dropped_runner_constructor_016342
        lea     0x1661c-0x16344(%pc),%a0        | runner record 4
        .word   0x6100, 0xbe78                  | bsr.w init_object_from_record
|@ decode 016346 "BSR.W $0121C0"
at_01634A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016342 41FA 02D8 6100 BE78 28BC 0001 6392 4E75
|@ chosen 016342 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01634A

at_016352:                                      | dropped_runner_constructor_016352
        lea     0x1662a-0x16354(%pc),%a0        | runner record 5
        .word   0x6100, 0xbe68                  | bsr.w init_object_from_record
|@ decode 016356 "BSR.W $0121C0"
at_01635A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016352 41FA 02D6 6100 BE68 28BC 0001 6392 4E75
|@ chosen 016352 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01635A

at_016362:                                      | dropped_runner_constructor_016362
        lea     0x16638-0x16364(%pc),%a0        | runner record 6
        .word   0x6100, 0xbe58                  | bsr.w init_object_from_record
|@ decode 016366 "BSR.W $0121C0"
at_01636A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016362 41FA 02D4 6100 BE58 28BC 0001 6392 4E75
|@ chosen 016362 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01636A

at_016372:                                      | dropped_runner_constructor_016372
        lea     0x16646-0x16374(%pc),%a0        | runner record 7
        .word   0x6100, 0xbe48                  | bsr.w init_object_from_record
|@ decode 016376 "BSR.W $0121C0"
at_01637A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016372 41FA 02D2 6100 BE48 28BC 0001 6392 4E75
|@ chosen 016372 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01637A

at_016382:                                      | dropped_runner_constructor_016382
        lea     0x16654-0x16384(%pc),%a0        | runner record 8
        .word   0x6100, 0xbe38                  | bsr.w init_object_from_record
|@ decode 016386 "BSR.W $0121C0"
at_01638A:
        move.l  #0x16392,(%a4)                  | dropped_runner_start
        rts
|@ words 016382 41FA 02D0 6100 BE38 28BC 0001 6392 4E75
|@ chosen 016382 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $01638A

| Second turn: into the layer, then start the fall in the same frame.
at_016392:                                      | dropped_runner_start
        moveq   #0,%d0                          | the first layer scroll long
        jsr     0x188a8.l                       | add_stage_scroll_x
at_01639A:
        clr.l   68(%a4)                         | vspeed
        move.l  #0x00002000,72(%a4)             | gravity 0.125
        move.l  #0x00020000,64(%a4)             | speed_x 2.0, the run speed
        move.w  #0x102,%d0                      | falling
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0163BE:
        move.l  #0x163c4,(%a4)                  | dropped_runner_fall_handler, in this frame too
at_0163C4:                                      | dropped_runner_fall_handler
        jsr     0xefce.l                        | gravity_step
at_0163CA:
        tst.l   %d0
        ble.w   at_0163DE                       | reaches the ground in this frame
at_0163D0:
        jsr     0xe9f8.l                        | update_object
at_0163D6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0163DC:
        rts
at_0163DE:
        clr.l   40(%a4)                         | height
        clr.l   60(%a4)                         | vel_height
        move.w  #0x100,%d0                      | running
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0163F6:
        jsr     0xefa2.l                        | set_velocity_x_from_speed: 2.0 by facing
at_0163FC:
        move.l  #0x16402,(%a4)                  | dropped_runner_run_handler, in this frame too
at_016402:                                      | dropped_runner_run_handler
        .word   0x6100, 0x159a                  | bsr.w apply_layer_scroll_x
|@ decode 016402 "BSR.W $01799E"
at_016406:
        bne.w   at_016418                       | left the screen window
at_01640A:
        jsr     0xe9f8.l                        | update_object
at_016410:
        jsr     0x24ee.l                        | add_object_to_display_list
at_016416:
        rts
at_016418:
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ words 016392 7000 4EB9 0001 88A8 42AC 0044 297C 0000 2000 0048 297C 0002 0000 0040
|@ words 0163AE 303C 0102 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 63C4
|@ words 0163C4 4EB9 0000 EFCE 4A80 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 0163DE 42AC 0028 42AC 003C 303C 0100 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0163F6 4EB9 0000 EFA2 28BC 0001 6402
|@ words 016402 6100 159A 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ inside 0163D2 0163D0
|@ decode 0163D2 "ORI.B #$F8,D0"
|@ inside 016400 0163FC
|@ decode 016400 "BCC.S $016404"
|@ inside 016404 016402
|@ decode 016404 "MOVE.B (A2)+,$0(A2,D6.W)"
|@ decode 016408 "ORI.B #$B9,(A0)"
|@ inside 01640C 01640A
|@ decode 01640C "ORI.B #$F8,D0"
|@ chosen 01639A 20 : the speed clear as CLR.L and the two constants as MOVE.L immediate, the forms that bring the action call's return to $0163BE
|@ chosen 0163DE 8 : the two clears as CLR.L, the form that brings the action call's return to $0163F6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0163B4 1 ignored : the unused high byte of the bit number word
|@ chosen 0163EC 1 ignored : the unused high byte of the bit number word

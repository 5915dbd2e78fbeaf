| Fast dropped runner: created last by the height-limit event task. It does its whole set-up in
| its first turn and falls in that turn already (action $8D); in the frame in which the first
| gravity step reaches the ground it takes a second one before it lands, then runs at 4.0
| pixels per frame by its facing with action $8B, restarting that action whenever it ends, and
| ends when it leaves the horizontal screen window.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, add_stage_scroll_x
| $0188A8, gravity_step $00EFCE, set_velocity_x_from_speed $00EFA2, apply_layer_scroll_x
| $01799E, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_016420,"ax"
at_016420:                                      | fast_runner_constructor
        lea     0x16662-0x16422(%pc),%a0        | fast runner record
        .word   0x6100, 0xbd9a                  | bsr.w init_object_from_record
|@ decode 016424 "BSR.W $0121C0"
at_016428:
        move.w  #0x8d,%d0                       | falling
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_016438:
        moveq   #0,%d0                          | the first layer scroll long
        jsr     0x188a8.l                       | add_stage_scroll_x
at_016440:
        clr.l   68(%a4)                         | vspeed
        move.l  #0x00002000,72(%a4)             | gravity 0.125
        move.l  #0x00040000,64(%a4)             | speed_x 4.0, the run speed
        move.l  #0x1645a,(%a4)                  | fast_runner_fall_handler, in this frame too
at_01645A:                                      | fast_runner_fall_handler
        jsr     0xefce.l                        | gravity_step
at_016460:
        tst.l   %d0
        ble.w   at_016474                       | first test: on the ground
        jsr     0xe9f8.l                        | update_object
at_01646C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_016472:
        rts
at_016474:
        jsr     0xefce.l                        | gravity_step, a second time
at_01647A:
        tst.l   %d0
        ble.w   at_01648E                       | second test: lands
        jsr     0xe9f8.l                        | update_object
at_016486:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01648C:
        rts
at_01648E:
        clr.l   40(%a4)                         | height
        clr.l   60(%a4)                         | vel_height
        jsr     0xefa2.l                        | set_velocity_x_from_speed: 4.0 by facing
at_01649C:
        move.w  #0x8b,%d0                       | running, also restarted when it ends
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0164AC:
        move.l  #0x164b2,(%a4)                  | fast_runner_run_handler, in this frame too
at_0164B2:                                      | fast_runner_run_handler
        btst    #7,126(%a4)                     | the run animation has ended:
        bne.s   at_01649C                       | start it again
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_0164C0:
        bne.w   at_0164D2                       | left the screen window
        jsr     0xe9f8.l                        | update_object
at_0164CA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0164D0:
        rts
at_0164D2:
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ words 016420 41FA 0240 6100 BD9A 303C 008D 08EC 0006 007F 4EB9 0000 E9DC
|@ words 016438 7000 4EB9 0001 88A8 42AC 0044 297C 0000 2000 0048 297C 0004 0000 0040 28BC 0001 645A
|@ words 01645A 4EB9 0000 EFCE 4A80 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 016474 4EB9 0000 EFCE 4A80 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 01648E 42AC 0028 42AC 003C 4EB9 0000 EFA2 303C 008B 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0164AC 28BC 0001 64B2 082C 0007 007E 66E2 4EB9 0001 799E 6600 0010 4EB9 0000 E9F8
|@ words 0164CA 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ chosen 016420 8 : the record load and call in the PC-relative LEA and BSR.W form of the other constructors, the only eight-byte pair that brings the return to $016428
|@ chosen 016440 20 : the speed clear as CLR.L and the two constants as MOVE.L immediate, the forms that bring the handler store to $016454
|@ chosen 01648E 8 : the two clears as CLR.L, the form that brings the call's return to $01649C
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01642E 1 ignored : the unused high byte of the bit number word
|@ chosen 0164A2 1 ignored : the unused high byte of the bit number word
|@ chosen 0164B4 1 ignored : the unused high byte of the bit number word

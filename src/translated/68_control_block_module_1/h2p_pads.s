| The pad button pictures "H2P padA" to "H2P padD" in a row right of scroll_x, each pressed
| for 24 frames when the controller's marker names it (4-7 one button, 8 A and B, 9 B and C),
| and the static picture, which only animates.
| Task block: handler +0, parent +10, pending_handler +12 (the idle handler kept by
| set_task_handler), tag +24, pos_x +32, height +40, action +96, object_flags +127, h2p_timer
| +128. Controller: demo_marker +144. Globals: scroll_x $100A20 and the long $100A28.
| Services: init_h2p_object $059DD2, init_object_from_record $0121C0, set_object_action
| $00E9DC, set_task_handler $0012E8, update_object $00E9F8, add_object_to_display_list
| $0024EE.
        .include "presentation_objects.inc"

| The first frame of a button: tag, set-up, place, the released look, then the idle step.
        .macro  pad_first_frame tag_low, x_offset, action, idle, here
        move.l  #0x48325020,24(%a4)             | "H2P "
        move.l  #\tag_low,28(%a4)
        .word   0x6100, (0x59dd2-(\here+18))&0xffff | bsr.w init_h2p_object
        move.l  -0x75e0(%a5),%d0                | scroll_x
        addi.l  #\x_offset,%d0
        move.l  %d0,32(%a4)                     | pos_x
        move.l  -0x75d8(%a5),%d0                | $100A28
        addi.l  #0x100000,%d0
        move.l  %d0,40(%a4)                     | height
        change_action \action
        move.l  #\idle,(%a4)
        .endm

| The pressed look asked for: the idle handler kept as the continuation, then h2p_pad_press.
        .macro  pad_press_request idle
        move.l  #0x5a252,%d0                    | h2p_pad_press
        move.l  #\idle,%d1
        jsr     0x12e8.l                        | set_task_handler
        .endm

        .section .at_05A032,"ax"
at_05A032:                                      | h2p_pad_a_task
        pad_first_frame 0x70616441, 0x740000, 0x1b9, 0x5a078, 0x5a032
at_05A078:                                      | h2p_pad_a_frame
        controller_to_a3
        move.b  144(%a3),%d0                    | demo_marker
        cmpi.b  #4,%d0
        beq.w   1f
        cmpi.b  #8,%d0
        beq.w   1f
        jsr     0xe9f8.l                        | update_object
at_05A09C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_05A0A2:
        rts
1:      pad_press_request 0x5a078
at_05A0B6:
        bra.w   at_05A252

at_05A0BA:                                      | h2p_pad_b_task
        pad_first_frame 0x70616442, 0xa40000, 0x1bb, 0x5a100, 0x5a0ba
at_05A100:                                      | h2p_pad_b_frame
        controller_to_a3
        move.b  144(%a3),%d0
        cmpi.b  #5,%d0
        beq.w   1f
        cmpi.b  #8,%d0
        beq.w   1f
        cmpi.b  #9,%d0
        beq.w   1f
        jsr     0xe9f8.l
at_05A12C:
        jsr     0x24ee.l
at_05A132:
        rts
1:      pad_press_request 0x5a100
at_05A146:
        bra.w   at_05A252

at_05A14A:                                      | h2p_pad_c_task
        pad_first_frame 0x70616443, 0xd40000, 0x1bd, 0x5a190, 0x5a14a
at_05A190:                                      | h2p_pad_c_frame
        controller_to_a3
        move.b  144(%a3),%d0
        cmpi.b  #6,%d0
        beq.w   1f
        cmpi.b  #9,%d0
        beq.w   1f
        jsr     0xe9f8.l
at_05A1B4:
        jsr     0x24ee.l
at_05A1BA:
        rts
1:      pad_press_request 0x5a190
at_05A1CE:
        bra.w   at_05A252

at_05A1D2:                                      | h2p_pad_d_task
        pad_first_frame 0x70616444, 0x1040000, 0x1bf, 0x5a218, 0x5a1d2
at_05A218:                                      | h2p_pad_d_frame
        controller_to_a3
        move.b  144(%a3),%d0
        cmpi.b  #7,%d0
        beq.w   1f
        jsr     0xe9f8.l
at_05A234:
        jsr     0x24ee.l
at_05A23A:
        rts
1:      pad_press_request 0x5a218
at_05A24E:
        bra.w   at_05A252

at_05A252:                                      | h2p_pad_press
        move.w  96(%a4),%d0                     | action
        addq.w  #1,%d0                          | the pressed look
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_05A264:                                      | the pressed look starts
        move.b  #24,128(%a4)                    | h2p_timer
        move.l  #0x5a270,(%a4)
at_05A270:                                      | h2p_pad_pressed_frame
        subq.b  #1,128(%a4)
        bgt.w   1f
        clr.b   144(%a3)                        | the marker, through A3 as it stands
        move.w  96(%a4),%d0
        subq.w  #1,%d0                          | the released look
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05A28E:
        move.l  12(%a4),(%a4)                   | back to the idle handler kept in +12
1:      jsr     0xe9f8.l                        | update_object
at_05A298:
        jsr     0x24ee.l                        | add_object_to_display_list
at_05A29E:
        rts

        .section .at_05A2B0,"ax"
at_05A2B0:                                      | h2p_static_object_task
        .word   0x41fa, (0x5a2de-0x5a2b2)&0xffff | lea the record(pc),a0
        jsr     0x121c0.l                       | init_object_from_record
at_05A2BA:
        change_action 0x1c1
at_05A2CA:
        move.l  #0x5a2d0,(%a4)
at_05A2D0:                                      | h2p_static_object_frame
        jsr     0xe9f8.l
at_05A2D6:
        jsr     0x24ee.l
at_05A2DC:
        rts

| Entered inside the store of pos_x, the words of the height's set-up decode to three ORs, then
| the store of the height and the action change.
|@ decode 05A050 "MOVE.L D0,$20(A4)"
|@ inside 05A052 05A050
|@ decode 05A052 "ORI.B #$2D,-(A0)"
|@ decode 05A056 "OR.B $680(A0),D5"
|@ decode 05A05A "ORI.B #$00,(A0)"
|@ decode 05A05E "MOVE.L D0,$28(A4)"
|@ decode 05A062 "MOVE.W #$01B9,D0"

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 05A032 18 : the forms of the described steps
|@ chosen 05A046 10 : the forms of the described steps
|@ chosen 05A066 4 : the forms of the described steps
|@ chosen 05A078 10 : the forms of the described steps
|@ chosen 05A086 16 : the forms of the described steps
|@ chosen 05A0A4 12 : the forms of the described steps
|@ chosen 05A0B6 2 : the forms of the described steps
|@ chosen 05A0BA 18 : the forms of the described steps
|@ chosen 05A0CE 10 : the forms of the described steps
|@ chosen 05A0EE 4 : the forms of the described steps
|@ chosen 05A100 10 : the forms of the described steps
|@ chosen 05A10E 24 : the forms of the described steps
|@ chosen 05A134 12 : the forms of the described steps
|@ chosen 05A146 2 : the forms of the described steps
|@ chosen 05A14A 18 : the forms of the described steps
|@ chosen 05A15E 10 : the forms of the described steps
|@ chosen 05A17E 4 : the forms of the described steps
|@ chosen 05A190 10 : the forms of the described steps
|@ chosen 05A19E 16 : the forms of the described steps
|@ chosen 05A1BC 12 : the forms of the described steps
|@ chosen 05A1CE 2 : the forms of the described steps
|@ chosen 05A1D2 18 : the forms of the described steps
|@ chosen 05A1E6 10 : the forms of the described steps
|@ chosen 05A206 4 : the forms of the described steps
|@ chosen 05A218 10 : the forms of the described steps
|@ chosen 05A226 8 : the forms of the described steps
|@ chosen 05A23C 12 : the forms of the described steps
|@ chosen 05A24E 4 : the forms of the described steps
|@ chosen 05A258 4 : the forms of the described steps
|@ chosen 05A270 12 : the forms of the described steps
|@ chosen 05A282 4 : the forms of the described steps
|@ chosen 05A2BE 4 : the forms of the described steps

|@ chosen 05A266 1 ignored : the unused high byte of the byte immediate word

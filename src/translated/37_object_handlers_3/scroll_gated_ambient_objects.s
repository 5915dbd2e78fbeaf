| The scroll-gated ambient objects: nine constructors that turn a spawner's block into a figure
| (init record, parameter block with random height and speed, X shifted by the layer-2 scroll), and
| the two handler chains that move and draw it for 120 passes unseen, then while it is visible,
| and hand the block back to its spawner once it has left the view.

        .section .at_0189F8,"ax"
at_0189F8:                                      | ambient constructor, chain A
        lea     0x18a52-0x189fa(%pc),%a0        | init record
        jsr     0x121c0-0x189fe(%pc)            | init_object_from_record
at_018A00:
        lea     0x18a7c-0x18a02(%pc),%a0        | parameter block
        jsr     0x188e0-0x18a06(%pc)            | apply_ambient_params
at_018A08:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18a0c(%pc)            | add_stage_scroll_x
at_018A0E:
        move.l  #0x18e16,(%a4)                  | gated_ambient_start_a
        rts
at_018A16:                                      | ambient constructor, chain A
        lea     0x18a60-0x18a18(%pc),%a0        | init record
        jsr     0x121c0-0x18a1c(%pc)            | init_object_from_record
at_018A1E:
        lea     0x18a84-0x18a20(%pc),%a0        | parameter block
        jsr     0x188e0-0x18a24(%pc)            | apply_ambient_params
at_018A26:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18a2a(%pc)            | add_stage_scroll_x
at_018A2C:
        move.l  #0x18e16,(%a4)                  | gated_ambient_start_a
        rts
at_018A34:                                      | ambient constructor, turning walker
        lea     0x18a6e-0x18a36(%pc),%a0        | init record
        jsr     0x121c0-0x18a3a(%pc)            | init_object_from_record
at_018A3C:
        lea     0x18a8c-0x18a3e(%pc),%a0        | parameter block
        jsr     0x188e0-0x18a42(%pc)            | apply_ambient_params
at_018A44:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18a48(%pc)            | add_stage_scroll_x
at_018A4A:
        move.l  #0x18e48,(%a4)                  | turning_walker_start
        rts

        .section .at_018A94,"ax"
at_018A94:                                      | ambient constructor, chain A
        lea     0x18aee-0x18a96(%pc),%a0        | init record
        jsr     0x121c0-0x18a9a(%pc)            | init_object_from_record
at_018A9C:
        lea     0x18b18-0x18a9e(%pc),%a0        | parameter block
        jsr     0x188e0-0x18aa2(%pc)            | apply_ambient_params
at_018AA4:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18aa8(%pc)            | add_stage_scroll_x
at_018AAA:
        move.l  #0x18e16,(%a4)                  | gated_ambient_start_a
        rts
at_018AB2:                                      | ambient constructor, chain A
        lea     0x18afc-0x18ab4(%pc),%a0        | init record
        jsr     0x121c0-0x18ab8(%pc)            | init_object_from_record
at_018ABA:
        lea     0x18b20-0x18abc(%pc),%a0        | parameter block
        jsr     0x188e0-0x18ac0(%pc)            | apply_ambient_params
at_018AC2:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18ac6(%pc)            | add_stage_scroll_x
at_018AC8:
        move.l  #0x18e16,(%a4)                  | gated_ambient_start_a
        rts
at_018AD0:                                      | ambient constructor, turning walker
        lea     0x18b0a-0x18ad2(%pc),%a0        | init record
        jsr     0x121c0-0x18ad6(%pc)            | init_object_from_record
at_018AD8:
        lea     0x18b28-0x18ada(%pc),%a0        | parameter block
        jsr     0x188e0-0x18ade(%pc)            | apply_ambient_params
at_018AE0:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18ae4(%pc)            | add_stage_scroll_x
at_018AE6:
        move.l  #0x18e48,(%a4)                  | turning_walker_start
        rts

        .section .at_018B30,"ax"
at_018B30:                                      | ambient constructor, chain B
        lea     0x18bc4-0x18b32(%pc),%a0        | init record
        jsr     0x121c0-0x18b36(%pc)            | init_object_from_record
at_018B38:
        lea     0x18bee-0x18b3a(%pc),%a0        | parameter block
        jsr     0x188e0-0x18b3e(%pc)            | apply_ambient_params
at_018B40:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18b44(%pc)            | add_stage_scroll_x
at_018B46:
        move.l  #0x18b8a,(%a4)                  | gated_ambient_start_b
        rts
at_018B4E:                                      | ambient constructor, chain B
        lea     0x18bd2-0x18b50(%pc),%a0        | init record
        jsr     0x121c0-0x18b54(%pc)            | init_object_from_record
at_018B56:
        lea     0x18bf6-0x18b58(%pc),%a0        | parameter block
        jsr     0x188e0-0x18b5c(%pc)            | apply_ambient_params
at_018B5E:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18b62(%pc)            | add_stage_scroll_x
at_018B64:
        move.l  #0x18b8a,(%a4)                  | gated_ambient_start_b
        rts
at_018B6C:                                      | ambient constructor, chain B
        lea     0x18be0-0x18b6e(%pc),%a0        | init record
        jsr     0x121c0-0x18b72(%pc)            | init_object_from_record
at_018B74:
        lea     0x18bfe-0x18b76(%pc),%a0        | parameter block
        jsr     0x188e0-0x18b7a(%pc)            | apply_ambient_params
at_018B7C:
        moveq   #8,%d0                          | layer_scroll_x long 2
        jsr     0x188a8-0x18b80(%pc)            | add_stage_scroll_x
at_018B82:
        move.l  #0x18b8a,(%a4)                  | gated_ambient_start_b
        rts
at_018B8A:                                      | gated_ambient_start_b
        move.w  #120,22(%a4)                    | 120 passes without the visibility test
        move.l  #0x18b96,(%a4)
at_018B96:                                      | gated_ambient_count_b
        subq.w  #1,22(%a4)
        bcc.w   at_018BAE                       | still counting: move and draw
        move.l  #0x18ba4,(%a4)
at_018BA4:                                      | gated_ambient_gate_b
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_018BAA:
        bne.w   at_018BBC                       | outside the view: back to the spawner
at_018BAE:
        jsr     0xe9f8.l                        | update_object
at_018BB4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018BBA:
        rts
at_018BBC:
        move.l  #0x18978,(%a4)                  | ambient_wait_b_handler
        rts
|@ chosen 018B8A 26 : the start and count steps: immediate stores of the count and handler, SUBQ.W with BCC.W and a store to (A4) (SUBI.W with BCC.S, or a store to 0(A4), fill the same 14 bytes); the gate step's long calls and BNE.W are fixed by its return points

        .section .at_018E16,"ax"
at_018E16:                                      | gated_ambient_start_a
        move.w  #120,22(%a4)
        move.l  #0x18e22,(%a4)
at_018E22:                                      | gated_ambient_count_a
        subq.w  #1,22(%a4)
        bcc.w   at_018E3A
        move.l  #0x18e30,(%a4)
at_018E30:                                      | gated_ambient_gate_a
        jsr     0x1799e.l                       | apply_layer_scroll_x
at_018E36:
        .word   0x6600, (0x18908-0x18e38)&0xffff| bne.w rejoin_ambient_wait_a
|@ decode 018E36 "BNE.W $018908"
at_018E3A:
        jsr     0xe9f8.l                        | update_object
at_018E40:
        jsr     0x24ee.l                        | add_object_to_display_list
at_018E46:
        rts
|@ chosen 018E16 26 : the start and count steps in the forms of chain b



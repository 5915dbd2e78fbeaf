| The two halves of a continue-countdown digit, "CONT CNT", children of the controller. Per digit
| a half loads its record, takes the digit's action from its own table, slides at 16 pixels a
| pass until X is exactly 160, holds 21 passes and shrinks the scale byte +114 by 7 a pass; when
| it runs out the half sets the controller's +134 and restarts from the constructor kept in +12.
| A button pass (controller's +132) snaps, ends the hold or ends the shrink at once. A negative
| digit removes the half. Only half A sounds $1A58 at the launch.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, set_task_handler $0012E8,
| queue_sound_command $075302, set_velocity_x_from_speed $00EFA2, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_01B6F4,"ax"
at_01B6F4:                                      | countdown_half_a_task
        move.l  #0x434f4e54,24(%a4)             | "CONT"
        move.l  #0x20434e54,28(%a4)             | " CNT"
at_01B704:
        lea     0x1b916-0x1b706(%pc),%a0        | half A's record
at_01B708:
        jsr     0x121c0.l                       | init_object_from_record
at_01B70E:
        move.l  #0xfff00000,64(%a4)             | speed -16.0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
at_01B720:
        move.w  128(%a3),%d1                    | the digit
        bmi.w   at_01B87C                       | past 0: remove the half
        add.w   %d1,%d1
        move.w  0x1b74e-0x1b72c(%pc,%d1.w),%d0  | countdown_half_a_actions
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01B73A:
        move.l  #0x1b7d0,%d0                    | countdown_half_a_launch_sound
        move.l  #0x1b6f4,%d1                    | back here for the next digit
        jsr     0x12e8.l                        | set_task_handler
at_01B74C:
        rts
|@ decode 01B704 "LEA $210(PC),A0"
|@ decode 01B724 "BMI.W $01B87C"
|@ decode 01B72A "MOVE.W $22(PC,D1.W),D0"
|@ chosen 01B6F4 16 : the tag as two MOVE.L #imm to +24 and +28 rather than through A0 (LEA 24(A4),A0 and two MOVE.L #imm,(A0)+/(A0), the same 16 bytes)
|@ chosen 01B716 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01B726 2 : the displacement of BMI.W to the removal placed after the shrink, which nothing places
|@ chosen 01B728 2 : ADD.W rather than LSL.W #1 or ASL.W #1 of the digit
|@ chosen 01B72E 4 : BSET #6 rather than ORI.B #$40 (same length)

        .section .at_01B762,"ax"
at_01B762:                                      | countdown_half_b_task
        move.l  #0x434f4e54,24(%a4)             | "CONT"
        move.l  #0x20434e54,28(%a4)             | " CNT"
        lea     0x1b924-0x1b774(%pc),%a0        | half B's record
        jsr     0x121c0.l                       | init_object_from_record
at_01B77C:
        move.l  #0x100000,64(%a4)               | speed +16.0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
        move.w  128(%a3),%d1                    | the digit
        bmi.w   at_01B87C                       | past 0: remove the half
        add.w   %d1,%d1
        move.w  0x1b7bc-0x1b79a(%pc,%d1.w),%d0  | countdown_half_b_actions
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01B7A8:
        move.l  #0x1b7da,%d0                    | countdown_half_launch
        move.l  #0x1b762,%d1                    | back here for the next digit
        jsr     0x12e8.l                        | set_task_handler
at_01B7BA:
        rts
|@ decode 01B772 "LEA $1B0(PC),A0"
|@ decode 01B792 "BMI.W $01B87C"
|@ decode 01B798 "MOVE.W $22(PC,D1.W),D0"
|@ chosen 01B762 16 : the tag as two MOVE.L #imm to +24 and +28 rather than through A0 (LEA 24(A4),A0 and two MOVE.L #imm,(A0)+/(A0), the same 16 bytes)
|@ chosen 01B784 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01B794 2 : the displacement of BMI.W to the removal placed after the shrink, which nothing places
|@ chosen 01B796 2 : ADD.W rather than LSL.W #1 or ASL.W #1 of the digit
|@ chosen 01B79C 4 : BSET #6 rather than ORI.B #$40 (same length)

        .section .at_01B7D0,"ax"
at_01B7D0:                                      | countdown_half_a_launch_sound
        move.w  #0x1a58,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01B7DA:                                      | countdown_half_launch
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01B7E0:
        move.l  #0x1b7e6,(%a4)                  | countdown_half_slide, run at once
at_01B7E6:                                      | countdown_half_slide
        jsr     0xe9f8.l                        | update_object
at_01B7EC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B7F2:
        bsr.w   at_01B884                       | test_parent_button_flag
at_01B7F6:
        bne.w   at_01B806                       | a button: snap with a sound
        cmpi.w  #160,32(%a4)
        beq.w   at_01B810                       | exactly at 160: stop
        rts
at_01B806:                                      | countdown_half_snap
        move.w  #0x1558,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01B810:
        clr.l   52(%a4)
        move.l  #0xa00000,32(%a4)               | exactly 160.0
        move.w  #20,22(%a4)                     | the hold
        move.l  #0x1b82a,(%a4)                  | countdown_half_hold on the next pass
        rts
at_01B82A:                                      | countdown_half_hold
        jsr     0xe9f8.l                        | update_object
at_01B830:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B836:
        bsr.w   at_01B884                       | test_parent_button_flag
at_01B83A:
        bne.w   at_01B848                       | a button ends the hold
        subq.w  #1,22(%a4)
        bcs.w   at_01B848                       | decremented from 0: the hold is over
        rts
at_01B848:
        move.l  #0x1b850,(%a4)                  | countdown_half_shrink on the next pass
        rts
at_01B850:                                      | countdown_half_shrink
        jsr     0xe9f8.l                        | update_object
at_01B856:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01B85C:
        bsr.w   at_01B884                       | test_parent_button_flag
at_01B860:
        bne.w   at_01B870                       | a button finishes the digit
        subi.b  #7,114(%a4)                     | the scale byte
        bcs.w   at_01B870                       | it ran out
        rts
at_01B870:
        move.w  #0xffff,134(%a3)                | tell the controller
        move.l  12(%a4),(%a4)                   | the constructor again on the next pass
        rts
at_01B87C:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts
at_01B884:                                      | test_parent_button_flag
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
        tst.w   132(%a3)                        | its button flag
        rts
|@ decode 01B7F2 "BSR.W $01B884"
|@ decode 01B7F6 "BNE.W $01B806"
|@ decode 01B800 "BEQ.W $01B810"
|@ decode 01B83A "BNE.W $01B848"
|@ decode 01B842 "BCS.W $01B848"
|@ decode 01B860 "BNE.W $01B870"
|@ decode 01B86A "BCS.W $01B870"
|@ chosen 01B83A 12 : BNE.W, SUBQ.W and BCS.W rather than SUBI.W #1 with one of the two branches short (same length to the RTS)
|@ chosen 01B884 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01B866 1 ignored : the unused high byte of the byte immediate word

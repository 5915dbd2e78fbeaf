| The actor's fall states: the stage fall, the floor fall with its sinking and idle ends, the
| impact freezes with their falls and bounce, the grounded start, and the drop, bounce and launch
| chains. Most passes end in actor_update_and_draw (the object update, the scroll correction,
| the display list) or in its copy after the scale update at $063D50.

        .include "far_calls.inc"

        .section .at_06385C,"ax"
at_06385C:                                      | start_stage_fall
        jsr     0x6a08c.l                       | dispatch_by_type_b
at_063862:
        move.l  #0x00063868,(%a4)
at_063868:                                      | stage_fall_handler
        bsr_far 0x63db8, 0x63868                | set_scale_from_stage_table
at_06386C:
        jsr     0xefce.l                        | gravity_step
at_063872:
        jsr     0x17a0c.l                       | stage_selector_value
at_063878:
        andi.w  #7,%d7
        add.w   %d7,%d7
        add.w   %d7,%d7
        movea.l 4(%pc,%d7.w),%a0                | the routine for the result, from $063886
at_063884:
        jmp     (%a0)
|@ decode 063868 "BSR.W $063DB8"
|@ decode 063880 "MOVEA.L $4(PC,D7.W),A0"
|@ chosen 063878 8 : ANDI.W and two ADD.W for the index; AND.W #imm and LSL.W #1 are as long

        .section .at_06389A,"ax"
at_06389A:                                      | actor_update_and_draw
        moveq   #0,%d7
        jsr     0xe9f8.l                        | update_object
at_0638A2:
        jsr     0xedc6.l                        | adjust_object_x_to_scroll
at_0638A8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0638AE:
        rts
|@ chosen 06389A 2 : D7 cleared by MOVEQ; CLR.L is as long

at_0638B0:                                      | start_floor_fall
        move.l  #0x000638B6,(%a4)
at_0638B6:                                      | floor_fall_handler
        jsr     0xefce.l                        | gravity_step
at_0638BC:
        bsr_far 0x63f64, 0x638bc                | compare_height_with_stage_floor
at_0638C0:
        bgt.w   at_06389A                       | still above the floor
        move.l  52(%a4),%d0                     | a quarter of vel_x, vel_y and gravity
        asr.l   #2,%d0
        move.l  %d0,52(%a4)
        move.l  56(%a4),%d1
        asr.l   #2,%d1
        move.l  %d1,56(%a4)
        move.l  72(%a4),%d2
        asr.l   #2,%d2
        move.l  %d2,72(%a4)
        clr.l   68(%a4)                         | vspeed
        move.b  #15,139(%a4)
        lea     0x17dd2.l,%a6                   | the effect task
        move.w  #0x6800,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0638FE:
        move.l  #0x00063904,(%a4)
at_063904:                                      | floor_sink_handler
        subq.b  #1,139(%a4)
at_063908:
        bmi.s   at_063926
at_06390A:
        jsr     0xefce.l                        | gravity_step
at_063910:
        moveq   #0,%d7
        jsr     0xe9f8.l                        | update_object
at_063918:
        jsr     0xedc6.l                        | adjust_object_x_to_scroll
at_06391E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_063924:
        rts
at_063926:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
at_063932:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
at_06393E:
        clr.b   -0x3e6d(%a5)                    | $104193, the frame pacing back to normal
at_063942:
        bsr_far 0x6417c, 0x63942                | toggle_phase_byte_10567b
at_063946:
        bsr_far 0x637d8, 0x63946                | reset_fighter_motion
at_06394A:
        move.l  #0x00063950,(%a4)               | idle_handler
at_063950:                                      | idle_handler
        rts
|@ decode 0638BC "BSR.W $063F64"
|@ inside 06390C 06390A
|@ decode 06390C "ORI.B #$CE,D0"
|@ inside 063940 06393E
|@ decode 063940 "AND.L D0,(A3)"
|@ decode 063942 "BSR.W $06417C"
|@ decode 063946 "BSR.W $0637D8"
|@ chosen 0638C0 38 : a word branch to the tail, each long loaded, shifted and stored in turn, CLR.L and MOVE.B #imm
|@ chosen 0638EA 20 : LEA abs.l for the handler, MOVE.W #imm for the priority, MOVE.L A4 for the parent, JSR by absolute long address, MOVE.L #imm to (A4)
|@ chosen 063910 2 : the same MOVEQ as actor_update_and_draw

at_063952:                                      | impact_freeze_start
        move.w  %d2,248(%a4)                    | the depth speed's index
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.b  #12,139(%a4)
        move.w  #0x19e,%d0                      | held in place
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063984:
        move.w  #6,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063990:
        move.l  #0x00063996,(%a4)
at_063996:                                      | impact_freeze_handler
        subq.b  #1,139(%a4)
        bgt.w   at_06389A
        move.w  #0x19f,%d0                      | falling
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0639AE:
        bsr.w   at_063B22                       | set_depth_velocity_from_table
at_0639B2:
        move.l  #0x000639B8,(%a4)
at_0639B8:                                      | impact_fall_handler
        jsr     0xefce.l                        | gravity_step
at_0639BE:
        bgt.w   at_06389A
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)                         | height
        move.b  #4,139(%a4)
        move.l  #0x00063A0A,(%a4)
        move.w  #9,-0x75bc(%a5)                 | scroll_block_counter
        move.w  #0x1a1,%d0                      | landed
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063A00:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063A06:
        bra.w   at_06389A

at_063A0A:                                      | bounce_wait_handler
        subq.b  #1,139(%a4)
        bne.w   at_06389A
        move.l  #0x00060000,68(%a4)             | the hop
        move.l  #0x00006000,72(%a4)
        move.l  #0x00063A28,(%a4)
at_063A28:                                      | bounce_fall_handler
        jsr     0xefce.l                        | gravity_step
at_063A2E:
        bgt.w   at_06389A
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.b   -0x3e6d(%a5)                    | $104193
        clr.l   40(%a4)
at_063A52:
        bsr_far 0x6417c, 0x63a52                | toggle_phase_byte_10567b
at_063A56:
        bsr_far 0x637d8, 0x63a56                | reset_fighter_motion
at_063A5A:
        move.w  #9,-0x75bc(%a5)                 | scroll_block_counter
        move.w  #0x23b,%d0                      | down
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063A70:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063A76:
        move.l  #0x0006389A,(%a4)               | actor_update_and_draw for good
        bra.w   at_06389A
|@ decode 063A52 "BSR.W $06417C"
|@ decode 063A56 "BSR.W $0637D8"

at_063A80:                                      | impact_freeze_start_b
        move.b  #8,139(%a4)
        move.w  #9,-0x75bc(%a5)                 | scroll_block_counter
        move.w  #0x19e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063A9C:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063AA2:
        move.l  #0x00063AA8,(%a4)
at_063AA8:                                      | impact_freeze_handler_b
        subq.b  #1,139(%a4)
        bgt.w   at_06389A
        move.w  #0x19f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063AC0:
        bsr.w   at_063B22                       | set_depth_velocity_from_table
at_063AC4:
        move.l  #0x00063ACA,(%a4)
at_063ACA:                                      | impact_fall_handler_b
        jsr     0xefce.l                        | gravity_step
at_063AD0:
        bgt.w   at_06389A
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.b   -0x3e6d(%a5)                    | $104193
        clr.l   40(%a4)
at_063AF4:
        bsr_far 0x6417c, 0x63af4                | toggle_phase_byte_10567b
at_063AF8:
        bsr_far 0x637d8, 0x63af8                | reset_fighter_motion
at_063AFC:
        move.w  #0x1a1,%d0
        bset    #6,127(%a4)
at_063B06:
        jsr     0xe9dc.l                        | set_object_action
at_063B0C:
        move.w  #9,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063B18:
        move.l  #0x0006389A,(%a4)
        bra.w   at_06389A
|@ decode 063AF4 "BSR.W $06417C"
|@ decode 063AF8 "BSR.W $0637D8"
|@ inside 063B08 063B06
|@ decode 063B08 "ORI.B #$DC,D0"

at_063B22:                                      | set_depth_velocity_from_table
        move.w  248(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  6(%pc,%d0.w),56(%a4)            | vel_y from the speeds of $063B32
at_063B30:
        rts
|@ decode 063B2A "MOVE.L $6(PC,D0.W),$38(A4)"
|@ chosen 063B26 4 : two ADD.W for the index; LSL.W #1 twice is as long

        .section .at_063B4A,"ax"
at_063B4A:                                      | start_floor_fall_b
        move.l  #0x00063B50,(%a4)
at_063B50:                                      | floor_fall_handler_b
        jsr     0xefce.l                        | gravity_step
at_063B56:
        bsr_far 0x63f64, 0x63b56                | compare_height_with_stage_floor
at_063B5A:
        bgt.w   at_06389A
        lea     0x17dd2.l,%a6                   | the effect task
        move.w  #0x6800,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_063B70:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
at_063B7C:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.b   -0x3e6d(%a5)                    | $104193
at_063B8C:
        bsr_far 0x6417c, 0x63b8c                | toggle_phase_byte_10567b
at_063B90:
        bsr_far 0x637d8, 0x63b90                | reset_fighter_motion
at_063B94:
        move.l  #0x00063B9A,(%a4)               | idle_handler_b
at_063B9A:                                      | idle_handler_b
        rts
|@ decode 063B56 "BSR.W $063F64"
|@ decode 063B8C "BSR.W $06417C"
|@ decode 063B90 "BSR.W $0637D8"
|@ chosen 063B5A 22 : a word branch to the tail and the forms of the floor fall's task creation

at_063B9C:                                      | start_grounded_state
        jsr     0x6a08c.l                       | dispatch_by_type_b
at_063BA2:
        movea.l 148(%a4),%a3
        move.l  #0x00200000,190(%a4)            | attack_bits
        moveq   #0,%d1
        move.l  #0x00063BB6,(%a4)
at_063BB6:                                      | stage_wait_handler
        bsr_far 0x6420a, 0x63bb6                | put_object_on_ground
at_063BBA:
        jsr     0xefce.l                        | gravity_step
at_063BC0:
        jsr     0x17a0c.l                       | stage_selector_value
at_063BC6:
        beq.w   at_06389A                       | not yet
        move.l  #0x00006800,72(%a4)             | gravity
        move.w  #0x1e3,%d0                      | the drop
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063BE2:
        move.l  #0x00063BE8,(%a4)
at_063BE8:                                      | drop_fall_handler
        bsr_far 0x6420a, 0x63be8                | put_object_on_ground
at_063BEC:
        jsr     0xefce.l                        | gravity_step
at_063BF2:
        bgt.w   at_06389A
        jsr     0x69d62.l                       | spawn_smoke_manager
at_063BFC:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063C02:
        clr.l   60(%a4)                         | vel_height
        move.b  #3,139(%a4)
at_063C0C:
        move.l  #0x00063C18,(%a4)
at_063C12:
        move.w  #6,-0x75bc(%a5)                 | scroll_block_counter
at_063C18:                                      | bounce_delay_handler
        subq.b  #1,139(%a4)
        bne.w   at_06389A
        move.l  #0x00060000,68(%a4)             | the bounce
        move.l  #0x00006800,72(%a4)
        move.w  #0x1a1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063C40:
        jsr     0x6a0e8.l                       | dispatch_by_type_a
at_063C46:
        move.l  #0x00063C4C,(%a4)
at_063C4C:                                      | bounce_land_handler
        jsr     0xefce.l                        | gravity_step
at_063C52:
        bgt.w   at_06389A
        jsr     0x69d62.l                       | spawn_smoke_manager
at_063C5C:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        clr.b   -0x3e6d(%a5)                    | $104193
at_063C7C:
        bsr_far 0x6417c, 0x63c7c                | toggle_phase_byte_10567b
at_063C80:
        bsr_far 0x637d8, 0x63c80                | reset_fighter_motion
at_063C84:
        move.l  #0x0006389A,(%a4)               | actor_update_and_draw for good
        move.w  #6,-0x75bc(%a5)                 | scroll_block_counter
        move.w  #0x23b,%d0                      | down
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063CA0:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063CA6:
        rts
|@ decode 063BB6 "BSR.W $06420A"
|@ decode 063BE8 "BSR.W $06420A"
|@ inside 063C0E 063C0C
|@ decode 063C0E "ORI.B #$18,D6"
|@ decode 063C7C "BSR.W $06417C"
|@ decode 063C80 "BSR.W $0637D8"
|@ chosen 063BAE 2 : D1 cleared by MOVEQ; CLR.L is as long
|@ chosen 063BD6 4 : bit 6 set by BSET rather than ORI.B #$40

at_063CA8:                                      | anim_fall_start
        move.w  #0x1aa9,%d0                     | the launch sound
        jsr     0x75302.l                       | queue_sound_command
at_063CB2:
        jsr     0x6a0e8.l                       | dispatch_by_type_a
at_063CB8:
        move.l  #0x00063CBE,(%a4)
at_063CBE:                                      | anim_fall_handler
        jsr     0xefce.l                        | gravity_step
at_063CC4:
        btst    #7,126(%a4)                     | the launch animation has ended
        beq.w   at_063D56
        move.w  #0x1a0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_063CDE:
        move.l  #0x00063CE6,(%a4)
        bra.s   at_063D50
at_063CE6:                                      | apex_wait_handler
        tst.w   60(%a4)                         | the upper word of vel_height
        bne.s   at_063D00
        move.l  #0x00063D00,(%a4)
        cmpi.w  #14,-0x29da(%a5)                | stage_number
        bne.s   at_063D00
        ori.w   #0x1000,90(%a4)                 | display_attr: the second display list
at_063D00:                                      | floor_land_handler
        jsr     0xefce.l                        | gravity_step
at_063D06:
        bsr_far 0x63f64, 0x63d06                | compare_height_with_stage_floor
at_063D0A:
        bgt.w   at_063D50
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
at_063D1A:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.b   -0x3e6d(%a5)                    | $104193
at_063D2A:
        bsr_far 0x6417c, 0x63d2a                | toggle_phase_byte_10567b
at_063D2E:
        bsr_far 0x637d8, 0x63d2e                | reset_fighter_motion
at_063D32:
        move.w  #6,-0x75bc(%a5)                 | scroll_block_counter
        move.w  #0x1aa2,%d0                     | the landing sound
        jsr     0x75302.l                       | queue_sound_command
at_063D42:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_063D48:
        move.l  #0x00063D4E,(%a4)
at_063D4E:                                      | idle_handler_land
        rts
at_063D50:
        bsr_far 0x63d6c, 0x63d50                | set_scale_from_depth
at_063D54:
        moveq   #0,%d7
at_063D56:
        moveq   #0,%d7
        jsr     0xe9f8.l                        | update_object
at_063D5E:
        jsr     0xedc6.l                        | adjust_object_x_to_scroll
at_063D64:
        jsr     0x24ee.l                        | add_object_to_display_list
at_063D6A:
        rts
|@ decode 063D06 "BSR.W $063F64"
|@ decode 063D2A "BSR.W $06417C"
|@ decode 063D2E "BSR.W $0637D8"
|@ decode 063D50 "BSR.W $063D6C"
|@ chosen 063CD2 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 063CFA 4 : bit 12 of display_attr set by ORI.W; BSET #4 of its high byte is as long
|@ chosen 063D54 2 : D7 cleared after the scale update as the tail clears it
|@ chosen 063D56 2 : the same MOVEQ as actor_update_and_draw

|@ chosen 0638E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063970 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06397A 1 ignored : the unused high byte of the bit number word
|@ chosen 0639A4 1 ignored : the unused high byte of the bit number word
|@ chosen 0639E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0639F6 1 ignored : the unused high byte of the bit number word
|@ chosen 063A66 1 ignored : the unused high byte of the bit number word
|@ chosen 063A82 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063A92 1 ignored : the unused high byte of the bit number word
|@ chosen 063AB6 1 ignored : the unused high byte of the bit number word
|@ chosen 063B02 1 ignored : the unused high byte of the bit number word
|@ chosen 063C08 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063C36 1 ignored : the unused high byte of the bit number word
|@ chosen 063C96 1 ignored : the unused high byte of the bit number word
|@ chosen 063CC6 1 ignored : the unused high byte of the bit number word

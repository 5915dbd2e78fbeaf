| The dash attacks, $04B44E-$04B7A2: A ($04B44E) and B ($04B5F6) have the same four phases: a
| wind-up, a run of at most 31 more passes at a fixed X speed (stopped at once by bit 4 of
| anim_flags), a slide on bit 5 with an extra X speed that decays and a pause through
| fighter_countdown_174_handler when the frame flags ask for it, and a stop that clears the motion.
| B also clears the attack bits in its stop, and reaches the shared end at $04B58C by a branch.
| Task block: handler +0, pending handler +12, the motion longs, frame flags +106, action_flags
| +110, anim_flags +126, object_flags +127, state_timer +164, move marks +168/+169, pause count
| +174, update marks +175/+183, hit code +180, control_flags +206.

        .section .at_04B44E,"ax"
at_04B44E:                                      | dash A
        jsr     0x45628.l                       | reset_fighter_action
at_04B454:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04B460:
        move.b  #0x4e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xba,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04B47E:
        move.w  #0x1a49,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04B488:
        move.l  #0x0004b48e,(%a4)
at_04B48E:                                      | state 1: the wind-up
        btst    #7,126(%a4)
        bne.w   at_04B4B4
        jsr     0xea14.l                        | update_fighter_object
|@ inside 04B49C 04B498
|@ decode 04B49C "ROXR.B #5,D4"
at_04B49E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04B4A4:
        tst.b   175(%a4)
        bne.w   at_04B4B2
        move.b  #1,183(%a4)
at_04B4B2:
        rts
at_04B4B4:
        move.w  #0x1e6b,%d0
        jsr     0x75302.l
at_04B4BE:
        move.w  #0xbb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B4CE:
        move.w  #31,164(%a4)
        move.l  #0x00048000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04B4E0:
        move.l  #0x0004b4e6,(%a4)
at_04B4E6:                                      | state 2: the run
        btst    #4,126(%a4)
        bne.w   at_04B592
        btst    #5,126(%a4)
        bne.w   at_04B51E
        subq.w  #1,164(%a4)
        bcs.w   at_04B592
        jsr     0xea14.l
at_04B508:
        jsr     0x31120.l
at_04B50E:
        tst.b   175(%a4)
        bne.w   at_04B51C
        move.b  #1,183(%a4)
at_04B51C:
        rts
at_04B51E:                                      | the slide
        move.b  #0x4f,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        clr.l   52(%a4)
        move.l  #0x00048000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_04B53C:
        move.l  #0x00003800,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_04B548:
        move.w  #0xbc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B558:
        move.b  #8,174(%a4)
        move.l  #0x0004b564,(%a4)
at_04B564:                                      | state 3: the slide, until a pause
        btst    #4,106(%a4)
        bne.w   at_04B5D0
at_04B56E:                                      | the slide after the pause
        btst    #7,126(%a4)
        bne.w   at_04B58C
        jsr     0x37d1c.l                       | horizontal_motion_step
at_04B57E:
        jsr     0xea14.l
at_04B584:
        jsr     0x31120.l
at_04B58A:
        rts
at_04B58C:
        jmp     0x456e6.l                       | end_move_to_neutral
at_04B592:                                      | the stop
        clr.l   76(%a4)
at_04B596:
        clr.l   80(%a4)
at_04B59A:
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xbd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B5CA:
        jmp     0x458fe.l                       | wait_animation_then_neutral
at_04B5D0:                                      | the pause
        bset    #7,206(%a4)
        move.l  #0x00037dac,%d0                 | fighter_countdown_174_handler
        move.l  #0x0004b56e,%d1
        jsr     0x12e8.l                        | set_task_handler
at_04B5E8:
        jsr     0xea14.l
at_04B5EE:
        jsr     0x31120.l
at_04B5F4:
        rts
at_04B5F6:                                      | dash B
        jsr     0x45628.l
at_04B5FC:
        move.l  #0x00040000,%d7
        jsr     0x31196.l
at_04B608:
        move.b  #0x52,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xbe,%d0
        bset    #6,127(%a4)
at_04B620:
        jsr     0xe9dc.l
at_04B626:
        move.w  #0x1a49,%d0
        jsr     0x75302.l
at_04B630:
        move.l  #0x0004b636,(%a4)
at_04B636:                                      | state 1
        btst    #7,126(%a4)
        bne.w   at_04B65C
        jsr     0xea14.l
at_04B646:
        jsr     0x31120.l
at_04B64C:
        tst.b   175(%a4)
        bne.w   at_04B65A
        move.b  #1,183(%a4)
at_04B65A:
        rts
at_04B65C:
        move.w  #0x1e6b,%d0
        jsr     0x75302.l
at_04B666:
        move.w  #0xbf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B676:
        move.w  #31,164(%a4)
        move.l  #0x00058000,%d0
        jsr     0xefa6.l
at_04B688:
        move.l  #0x0004b68e,(%a4)
at_04B68E:                                      | state 2
        btst    #4,126(%a4)
        bne.w   at_04B732
        btst    #5,126(%a4)
        bne.w   at_04B6C4
        subq.w  #1,164(%a4)
        bcs.w   at_04B732
        jsr     0xea14.l
at_04B6B0:
        jsr     0x31120.l
at_04B6B6:
        tst.b   175(%a4)
        bne.s   at_04B6C2
        move.b  #1,183(%a4)
at_04B6C2:
        rts
at_04B6C4:                                      | the slide
        move.b  #0x53,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        clr.l   52(%a4)
        move.l  #0x00058000,%d0
        jsr     0x311c2.l
at_04B6E2:
        move.l  #0x00004000,%d0
        jsr     0x311ce.l
at_04B6EE:
        move.w  #0xc0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B6FE:
        move.b  #10,174(%a4)
        move.l  #0x0004b70a,(%a4)
at_04B70A:                                      | state 3
        btst    #4,106(%a4)
        bne.w   at_04B77C
at_04B714:                                      | after the pause
        btst    #7,126(%a4)
        bne.w   at_04B58C
        jsr     0x37d1c.l
|@ inside 04B720 04B71E
|@ decode 04B720 "ORI.B #$1C,D3"
at_04B724:
        jsr     0xea14.l
at_04B72A:
        jsr     0x31120.l
at_04B730:
        rts
at_04B732:                                      | the stop
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
|@ inside 04B73A 04B738
|@ decode 04B73A "ORI.B #$86,D3"
at_04B73E:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xc1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B776:
        jmp     0x458fe.l
at_04B77C:                                      | the pause
        bset    #7,206(%a4)
        move.l  #0x00037dac,%d0
        move.l  #0x0004b714,%d1
        jsr     0x12e8.l
at_04B794:
        jsr     0xea14.l
at_04B79A:
        jsr     0x31120.l
at_04B7A0:
        rts

|@ chosen 04B472 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B4A4 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B4C2 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B4E6 28 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B50E 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B54C 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B564 20 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B5BE 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B5D0 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04B61A 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B64C 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B66A 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B68E 28 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B6B6 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B6F2 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B70A 20 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B76A 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B77C 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)

|@ chosen 04B462 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B490 1 ignored : the unused high byte of the bit number word
|@ chosen 04B4AE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B518 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B520 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B55A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B60A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B638 1 ignored : the unused high byte of the bit number word
|@ chosen 04B656 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B6BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B6C6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B700 1 ignored : the unused high byte of the byte immediate word

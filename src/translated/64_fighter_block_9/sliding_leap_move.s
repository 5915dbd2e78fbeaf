| The move started at $0534B0: attack data $00080000, hit code $4E, wind-up action $00BA with
| sound $1CDB; when it has ended sound $1AB1, the effect $040D4A and a low leap (gravity $4200,
| vertical speed $00029400, 5.5 forward) in action $00BB; at the landing the motion cleared, a
| slide of 4.0 by the facing slowed by $1000 a pass, action $00BC and the effect $041558; when
| that has ended the slide stops and action $00BD ends the move.
| The steps from $0534C2 to the call at $05352C are run by fighter block 7's routine that decodes
| the words at $0508AC and branches to $0534C2; their bytes are placed here.
| Task block: handler +0, motion longs, anim_flags +126, object_flags +127, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| create_task $00126E, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE,
| set_extra_x_velocity $0311C2, set_extra_x_acceleration $0311CE, horizontal_motion_step
| $037D1C, end_fighter_move_after_animation $0458FE.

        .section .at_0534B0,"ax"
at_0534B0:                                      | the move start
        jsr     0x45628.l                       | reset_fighter_action
at_0534B6:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0534C2:
        move.b  #0x4e,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xba,%d0                       | the wind-up
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0534E0:
        move.w  #0x1cdb,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0534EA:
        move.l  #0x000534f0,(%a4)
at_0534F0:                                      | wind-up state
        btst    #7,126(%a4)
        bne.w   at_053516                       | the wind-up has ended: leap
        jsr     0xea14.l                        | update_fighter_object
at_053500:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053506:
        tst.b   175(%a4)
        bne.s   at_053512
at_05350C:
        move.b  #1,183(%a4)
at_053512:
        rts

        .section .at_053516,"ax"
at_053516:
        move.w  #0x1ab1,%d0
        jsr     0x75302.l                       | queue_sound_command
at_053520:
        movea.l #0x00040d4a,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
at_05352C:
        jsr     0x126e.l                        | create_task
at_053532:
        move.l  #0x00004200,72(%a4)
        move.l  #0x00029400,68(%a4)
        move.l  #0x00058000,%d0                 | 5.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05354E:
        move.w  #0xbb,%d0                       | the leap
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05355E:
        move.l  #0x00053564,(%a4)
at_053564:                                      | airborne state
        jsr     0xefce.l                        | gravity_step
at_05356A:
        tst.l   %d0
        ble.w   at_05358A                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_053576:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05357C:
        tst.b   175(%a4)
        bne.s   at_053588
        move.b  #1,183(%a4)
at_053588:
        rts
at_05358A:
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
        move.l  #0x00040000,%d0                 | the slide: 4.0 by the facing
        jsr     0x311c2.l                       | set_extra_x_velocity
at_0535BE:
        move.l  #0x00001000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_0535CA:
        move.w  #0xbc,%d0                       | the slide
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0535DA:
        movea.l #0x00041558,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0535EC:
        move.l  #0x000535f2,(%a4)
at_0535F2:                                      | slide state
        btst    #7,126(%a4)
        bne.w   at_05361C                       | the slide action has ended
        jsr     0x37d1c.l                       | horizontal_motion_step
at_053602:
        jsr     0xea14.l                        | update_fighter_object
at_053608:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05360E:
        tst.b   175(%a4)
        bne.s   at_05361A
        move.b  #1,183(%a4)
at_05361A:
        rts
at_05361C:
        clr.l   216(%a4)
        clr.l   220(%a4)
        move.w  #0xbd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053634:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 0534B6 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0534C2 24 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0534E0 4 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0534F0 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05350E 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 053516 4 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053520 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 053532 22 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05354E 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05356A 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05357C 60 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0535BE 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0535CA 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0535DA 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 0535F2 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses
|@ chosen 05360E 32 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BTST and TST with the branch forms that fit the stated addresses

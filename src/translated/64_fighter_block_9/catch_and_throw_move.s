| The move started at $05363A: attack data $00040000, hit code $52, wind-up action $00BE with
| sound $1CDB; then sound $1AB1 and a low leap (gravity $4200, vertical speed $00029400, 5.5
| forward) in action $00BF. Bit 5 of +126 in the air is a catch: the effect $040DCA, the motion
| cleared and the hold action $01B0, the fighter pinned to the opponent's X each pass; then the
| opponent to $03DD88, sound $1E11, a slide with the opponent's extra speed in action $00C8, the
| opponent to $03DDB2, action $00C9 with the slide, the opponent to $03DDF2, the effect $040DF6,
| action $00D3 with two sound cues, action $00D5 and a backward leap in action $0014 that lands
| through the state at $053A64. Without a catch the landing starts a slide of 4.0 slowed by
| $1000 a pass in action $00C0 with the effect $041558, and action $00C1 ends the move.
| Task block: handler +0, pos_x +32, pos_x_copy +44, motion longs, facing +88, frame counter
| +102, action_flags +110, anim_flags +126, object_flags +127, opponent +148, hit_code +180.
| Opponent (A3): pending handler +12, type +16, pos_x +32, extra_vel_x +216, extra_accel_x +220.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, set_extra_x_velocity $0311C2,
| set_extra_x_acceleration $0311CE, create_task $00126E, horizontal_motion_step $037D1C,
| spawn_effect_by_flag $068F12, end_fighter_move_after_animation $0458FE.

        .section .at_05363A,"ax"
at_05363A:                                      | the move start
        jsr     0x45628.l                       | reset_fighter_action
|@ inside 05363C 05363A
|@ decode 05363C "ORI.B #$28,D4"
at_053640:
        move.l  #0x00040000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05364C:
        move.b  #0x52,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xbe,%d0                       | the wind-up
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05366A:
        move.w  #0x1cdb,%d0
|@ inside 05366C 05366A
|@ decode 05366C "MOVE.B (A3)+,(A6)+"
        jsr     0x75302.l                       | queue_sound_command
at_053674:
        move.l  #0x0005367a,(%a4)
at_05367A:                                      | wind-up state
        btst    #7,126(%a4)
        bne.w   at_0536A0                       | the wind-up has ended: leap
        jsr     0xea14.l                        | update_fighter_object
at_05368A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053690:
        tst.b   175(%a4)
        bne.s   at_05369C
        move.b  #1,183(%a4)
at_05369C:
        rts

        .section .at_0536A0,"ax"
at_0536A0:
        move.w  #0x1ab1,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0536AA:
        move.l  #0x00004200,72(%a4)
        move.l  #0x00029400,68(%a4)
        move.l  #0x00058000,%d0                 | 5.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0536C6:
        move.w  #0xbf,%d0                       | the leap
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0536D6:
        move.l  #0x000536dc,(%a4)
at_0536DC:                                      | airborne state
        btst    #5,126(%a4)                     | a catch
        bne.w   at_0537C0
        jsr     0xefce.l                        | gravity_step
at_0536EC:
        tst.l   %d0
        ble.w   at_05370E                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_0536F8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0536FE:
        tst.b   175(%a4)
        bne.s   at_05370A
        move.b  #1,183(%a4)
at_05370A:
        rts

        .section .at_05370E,"ax"
at_05370E:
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
at_053742:
        move.l  #0x00001000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_05374E:
        move.w  #0xc0,%d0                       | the slide
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05375E:
        movea.l #0x00041558,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_053770:
        move.l  #0x00053776,(%a4)
at_053776:                                      | slide state
        btst    #7,126(%a4)
        bne.w   at_0537A0                       | the slide action has ended
        jsr     0x37d1c.l                       | horizontal_motion_step
at_053786:
        jsr     0xea14.l                        | update_fighter_object
at_05378C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053792:
        tst.b   175(%a4)
        bne.s   at_05379E
        move.b  #1,183(%a4)
at_05379E:
        rts
at_0537A0:
        clr.l   216(%a4)
        clr.l   220(%a4)
        move.w  #0xc1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0537B8:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

        .section .at_0537C0,"ax"
at_0537C0:                                      | the catch
        movea.l #0x00040dca,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0537D2:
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
        move.w  #0x1b0,%d0                      | the hold
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05380A:
        movea.l 148(%a4),%a3
        clr.l   40(%a4)
        move.l  #0x00053818,(%a4)
at_053818:                                      | hold state
        btst    #7,126(%a4)
        beq.w   at_05383A
        movea.l 148(%a4),%a3                    | the hold has ended: the opponent's reaction
        move.l  #0x000538ca,(%a4)
        move.l  #0x0003dd88,12(%a3)
        bset    #7,12(%a3)
at_05383A:
        jsr     0xea14.l                        | update_fighter_object
at_053840:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053846:
        bsr.w   at_053854                       | pin_to_held_opponent
at_05384A:
        move.l  32(%a4),44(%a4)
        rts

        .section .at_053854,"ax"
at_053854:                                      | pin_to_held_opponent
        movea.l 148(%a4),%a3
        move.w  32(%a3),32(%a4)                 | the integer word only
        move.l  #0,%d0
        move.b  102(%a4),%d0                    | the frame counter picks the offset
        andi.w  #3,%d0
        move.w  16(%a3),%d1                     | kind 0 has no offsets
        beq.w   at_053892
        lsl.w   #2,%d1
        subq.w  #4,%d1
        add.w   %d1,%d0
        lea     0x53894.l,%a0                   | four offsets per kind from kind 1
        adda.l  %d0,%a0
        move.b  (%a0),%d0
        ext.w   %d0
        tst.b   88(%a4)
        bne.s   at_05388E
        neg.w   %d0                             | facing 0 mirrors the offset
at_05388E:
        add.w   %d0,32(%a4)
at_053892:
        rts

        .section .at_0538CA,"ax"
at_0538CA:                                      | the release
        move.w  #0x1e11,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0538D4:
        movea.l 148(%a4),%a3                    | the opponent's slide, in our facing
        move.l  216(%a3),%d0
        bpl.s   at_0538E0
        neg.l   %d0
at_0538E0:
        jsr     0x311c2.l                       | set_extra_x_velocity
at_0538E6:
        move.l  220(%a3),%d0
        bpl.s   at_0538EE
        neg.l   %d0
at_0538EE:
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_0538F4:
        move.w  #0xc8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053904:
        move.l  #0x0005390a,(%a4)
at_05390A:                                      | action $00C8
        btst    #7,126(%a4)
        beq.s   at_05392A
        movea.l 148(%a4),%a3                    | it has ended: the opponent's next reaction
        move.l  #0x0005393e,(%a4)
        move.l  #0x0003ddb2,12(%a3)
        bset    #7,12(%a3)
at_05392A:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_053930:
        jsr     0xea14.l                        | update_fighter_object
at_053936:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05393C:
        rts
at_05393E:                                      | action $00C9
        move.w  #0xc9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05394E:
        move.l  #0x00053954,(%a4)
at_053954:
        btst    #7,126(%a4)
        beq.w   at_053976
        movea.l 148(%a4),%a3                    | it has ended: the opponent's next reaction
        move.l  #0x0003ddf2,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x0005398a,(%a4)
at_053976:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_05397C:
        jsr     0xea14.l                        | update_fighter_object
at_053982:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053988:
        rts
at_05398A:                                      | the throw
        movea.l #0x00040df6,%a6                 | effect_040DF6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_05399C:
        move.w  #0xd3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0539AC:
        move.l  #0x000539b2,(%a4)
at_0539B2:                                      | action $00D3
        btst    #7,126(%a4)
        bne.w   at_0539FA
        bclr    #0,110(%a4)                     | the first sound cue
        beq.s   at_0539CE
        move.w  #0x1a96,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0539CE:
        bclr    #1,110(%a4)                     | the second sound cue
        beq.w   at_0539E2
        move.w  #0x1cdd,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0539E2:
        clr.b   245(%a4)
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_0539EC:
        jsr     0xea14.l                        | update_fighter_object
at_0539F2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0539F8:
        rts
at_0539FA:
        move.w  #0xd5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053A0A:
        move.l  #0x00053a10,(%a4)
at_053A10:                                      | action $00D5
        btst    #7,126(%a4)
        bne.s   at_053A32
        jsr     0xea14.l                        | update_fighter_object
at_053A1E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053A24:
        tst.b   175(%a4)
        bne.s   at_053A30
        move.b  #1,183(%a4)
at_053A30:
        rts
at_053A32:
        move.l  #0x00005800,72(%a4)
        move.l  #0x00058000,68(%a4)             | vertical speed 5.5
        move.l  #0xfffb8000,%d0                 | -4.5 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_053A4E:
        move.w  #0x14,%d0                       | the backward leap
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053A5E:
        move.l  #0x00053a64,(%a4)               | its landing state follows
|@ chosen 053640 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05364C 24 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05367A 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053690 14 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0536A0 4 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0536AA 22 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0536C6 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0536DC 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0536EC 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0536FE 14 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05370E 46 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053742 6 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05374E 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05375E 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053776 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053792 32 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0537C0 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0537D2 50 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05380A 48 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053846 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053854 64 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0538CA 4 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0538D4 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0538E6 8 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0538F4 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05390A 32 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05393E 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053954 34 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05398A 12 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 05399C 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0539B2 22 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0539CE 14 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0539E2 4 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 0539FA 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053A10 8 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053A24 36 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses
|@ chosen 053A4E 10 : the forms of the steps: MOVE.L #, MOVE.W #, CLR, BSET, BCLR, BTST, TST, NEG, BSR.W and the branch forms that fit the stated addresses

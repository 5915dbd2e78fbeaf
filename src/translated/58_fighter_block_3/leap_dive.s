| The leap-and-dive move, $0487C8-$048A68: a wind-up (action $AE), a take-off (sound $1A11,
| 8.0 forward, vspeed 3.75 with gravity 0.25, effect task $03F5FE, timer 10), a rise that
| counts the timer down to the second sound $1C69, then either the dive (cue bit 5 of +126:
| action $B0 on a decaying extra velocity, then a fall) or the fall from the apex (action $AC),
| and a landing (the type's sound, the motion clear, action $B1) to $0458FE.
| Task block: handler +0, motion longs, action_flags +110, anim_flags +126, object_flags +127,
| state_timer +164, hit code +180, attack bits +190.

        .section .at_0487C8,"ax"
at_0487C8:
        jsr     0x45628.l                       | reset_fighter_action
at_0487CE:
        move.l  #0x00400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0487DA:
        move.b  #0x42,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xae,%d0                       | the wind-up
        bset    #6,127(%a4)
|@ chosen 0487EC 4 : BSET #6 for the action start
        jsr     0xe9dc.l                        | set_object_action
at_0487F8:
        move.l  #0x000487fe,(%a4)
at_0487FE:                                      | wind-up
        bclr    #0,110(%a4)
|@ inside 048800 0487FE
|@ decode 048800 "ORI.B #$6E,D0"
        beq.w   at_048812
        move.w  #0x1c68,%d0
        jsr     0x75302.l                       | queue_sound_command
at_048812:
        btst    #7,126(%a4)
        .word   0x661c                          | BNE.S the take-off at $048836
|@ decode 048818 "BNE.S $048836"
        jsr     0xea14.l                        | update_fighter_object
at_048820:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 048824 048820
|@ decode 048824 "MOVE.B -(A0),-(A0)"
at_048826:
        tst.b   175(%a4)
        bne.s   at_048832
        move.b  #1,183(%a4)
at_048832:
        rts
|@ chosen 048826 14 : the tail's end test with BNE.S over the store, which leaves two unrun bytes before the code at $048836 that the next return point places; a BNE.W (or CMPI.B #0) would fill them
|@ chosen 048812 8 : BTST #7 with BNE.S to the take-off

        .section .at_048836,"ax"
at_048836:                                      | take-off
        move.w  #0x1a11,%d0
        jsr     0x75302.l
at_048840:
        move.l  #0x00400000,190(%a4)
        move.w  #0xaf,%d0                       | the leap
        bset    #6,127(%a4)
|@ chosen 04884C 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048858:
        move.l  #0x00004000,72(%a4)
        move.l  #0x0003c000,68(%a4)
        move.l  #0x00080000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_048874:
        lea     0x3f5fe.l,%a6                   | the leap's effect
|@ chosen 048874 2 : LEA against MOVEA.L # for the effect handler
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_048886:
        move.w  #10,164(%a4)
        move.l  #0x00048892,(%a4)
at_048892:                                      | rise, counting down to the second sound
        subq.w  #1,164(%a4)
        bgt.s   at_0488AE
        move.w  #0x1c69,%d0
        jsr     0x75302.l
at_0488A2:
        move.w  #0xffff,164(%a4)                | the sound has played
        move.l  #0x000488ae,(%a4)
at_0488AE:                                      | rise
        btst    #5,126(%a4)
        bne.s   at_0488DE                       | the dive cue
        jsr     0xefce.l                        | gravity_step
at_0488BC:
        tst.l   68(%a4)
        ble.w   at_0489C6                       | the apex
        jsr     0xea14.l
at_0488CA:
        jsr     0x31120.l
at_0488D0:
        tst.b   175(%a4)
        bne.s   at_0488DC
        move.b  #1,183(%a4)
at_0488DC:
        rts
at_0488DE:                                      | dive set-up
        clr.l   72(%a4)
        clr.l   68(%a4)
        clr.l   52(%a4)
        clr.l   60(%a4)
        move.b  #0x43,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00060000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_048908:
        move.l  #0x00003000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_048914:
        move.w  #0xb0,%d0                       | the dive
        bset    #6,127(%a4)
|@ chosen 048918 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048924:
        move.l  #0x0004892a,(%a4)
at_04892A:                                      | dive, still counting
        cmpi.w  #0xffff,164(%a4)
        beq.s   at_048942
        subq.w  #1,164(%a4)
        bgt.s   at_048948
        move.w  #0x1c69,%d0
        jsr     0x75302.l
at_048942:
        move.l  #0x00048948,(%a4)
at_048948:                                      | dive
        btst    #7,126(%a4)
        bne.s   at_048970
at_048950:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_048956:
        jsr     0xea14.l
at_04895C:
        jsr     0x31120.l
at_048962:
        tst.b   175(%a4)
        bne.s   at_04896E
        move.b  #1,183(%a4)
at_04896E:
        rts
at_048970:                                      | the dive has ended
        move.l  #0x00400000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04897C:
        move.l  #0x00007c00,72(%a4)
        clr.l   68(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        move.l  #0x00038000,%d0
        jsr     0xefa6.l
at_04899C:
        move.l  #0x000489a2,(%a4)
at_0489A2:                                      | fall after the dive
        jsr     0xefce.l
at_0489A8:
        tst.l   %d0
        ble.s   at_048A18                       | landed
        jsr     0xea14.l
at_0489B2:
        jsr     0x31120.l
at_0489B8:
        tst.b   175(%a4)
        bne.s   at_0489C4
        move.b  #1,183(%a4)
at_0489C4:
        rts
at_0489C6:                                      | apex set-up
        move.l  #0x00400000,%d0
        jsr     0x31186.l
at_0489D2:
        move.l  #0x00038000,%d0
        jsr     0xefa6.l
at_0489DE:
        move.w  #0xac,%d0                       | the fall
        bset    #6,127(%a4)
|@ chosen 0489E2 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0489EE:
        move.l  #0x000489f4,(%a4)
at_0489F4:                                      | fall from the apex
        jsr     0xefce.l
at_0489FA:
        tst.l   %d0
        bmi.s   at_048A18                       | landed
        jsr     0xea14.l
at_048A04:
        jsr     0x31120.l
at_048A0A:
        tst.b   175(%a4)
        bne.s   at_048A16
        move.b  #1,183(%a4)
at_048A16:
        rts
at_048A18:                                      | landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_048A1E:
        move.l  #0x80000000,%d0
        jsr     0x31186.l
at_048A2A:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
|@ inside 048A44 048A42
|@ decode 048A44 "ORI #$AC,CCR"
|@ decode 048A48 "ORI.B #$AC,$44(A0)"
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xb1,%d0                       | the landing
at_048A56:
        bset    #6,127(%a4)
|@ chosen 048A56 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_048A62:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 048948 8 : BTST #7 with BNE.S to the end of the dive
|@ chosen 0489A8 4 : TST.L D0 with BLE.S to the landing
|@ chosen 0489FA 4 : TST.L D0 with BMI.S to the landing

|@ chosen 0487DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0488B0 1 ignored : the unused high byte of the bit number word
|@ chosen 0488D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0488F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04896A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0489C0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 048A12 1 ignored : the unused high byte of the byte immediate word

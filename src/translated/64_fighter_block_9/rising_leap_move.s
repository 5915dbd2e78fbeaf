| The move started at $053040: ground action $00B2 (hit code $46); when it has ended the type's
| take-off sound, the effect $040C44 and the take-off (7.125 up, gravity 0.375, 1.5 forward),
| then action $00B3 while rising with the X speed half the vertical speed, at the apex attack
| bits $00800000, gravity $3000, 1.75 forward and action $00B4, and at the landing the type's
| landing sound, attack bits $80000000, the motion cleared and action $00B5.
| The words at $05303C are the end of place_on_opponent's last ADD.W and its RTS.
| Task block: handler +0, motion longs, facing +88, action_flags +110, anim_flags +126,
| object_flags +127, hit_code +180, attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_object_type_sound_2
| $07190E, create_task $00126E, set_velocity_x_by_facing $00EFA6, queue_sound_command $075302,
| gravity_step $00EFCE, set_attack_pointer $031186, queue_object_type_sound $071AEC,
| end_fighter_move_after_animation $0458FE.

        .section .at_053040,"ax"
at_053040:                                      | the move start
        jsr     0x45628.l                       | reset_fighter_action
|@ inside 05303C 05303A
|@ decode 05303C "ORI.B #$75,$4EB9(A0)"
|@ inside 053042 053040
|@ decode 053042 "ORI.B #$28,D4"
at_053046:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_053052:
        move.b  #0x46,180(%a4)                  | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb2,%d0                       | the ground action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_053070:
        move.l  #0x00053076,(%a4)
at_053076:                                      | ground state
        btst    #7,126(%a4)
        bne.w   at_05309C                       | the ground action has ended: take off
        jsr     0xea14.l                        | update_fighter_object
at_053086:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05308C:
        tst.b   175(%a4)
        bne.s   at_053098
        move.b  #1,183(%a4)
at_053098:
        rts

        .section .at_05309C,"ax"
at_05309C:
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_0530A2:
        movea.l #0x00040c44,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0530B4:
        move.l  #0x00400000,190(%a4)
        move.l  #0x00006000,72(%a4)             | gravity 0.375
        move.l  #0x00072000,68(%a4)             | vertical speed 7.125
        move.l  #0x00018000,%d0                 | 1.5 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 0530C6 0530C4
|@ decode 0530C6 "ORI.B #$00,D7"
|@ decode 0530CA "ORI.W #$203C,D4"
|@ decode 0530CE "ORI.B #$00,D1"
at_0530D8:
        move.w  #0xb3,%d0                       | rising
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0530E8:
        move.l  #0x000530ee,(%a4)
at_0530EE:                                      | rising state
        bclr    #0,110(%a4)                     | the action's sound cue
        beq.w   at_053102
        move.w  #0x1cef,%d0
at_0530FC:
        jsr     0x75302.l                       | queue_sound_command
at_053102:
        move.l  68(%a4),%d0                     | X speed: half the vertical speed
        tst.b   88(%a4)
at_05310A:
        beq.w   at_053110
        neg.l   %d0
at_053110:
        asr.l   #1,%d0
        move.l  %d0,52(%a4)
        jsr     0xefce.l                        | gravity_step
at_05311C:
        tst.l   68(%a4)                         | the speed after the step: the apex at 0 and below
        ble.w   at_05313E
        jsr     0xea14.l                        | update_fighter_object
|@ inside 053122 053120
|@ decode 053122 "ORI.B #$B9,(A4)+"
|@ decode 053126 "ORI.B #$14,D0"
at_05312A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_053130:
        tst.b   175(%a4)
        bne.s   at_05313C
        move.b  #1,183(%a4)
at_05313C:
        rts
at_05313E:
        move.l  #0x00800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_05314A:
        move.l  #0x00003000,72(%a4)
        move.l  #0x0001c000,%d0                 | 1.75 forward
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05315E:
        move.w  #0xb4,%d0                       | falling
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_05316E:
        move.l  #0x00053174,(%a4)
at_053174:                                      | falling state
        jsr     0xefce.l                        | gravity_step
at_05317A:
        tst.l   %d0
        ble.w   at_05319A                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_053186:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05318C:
        tst.b   175(%a4)
        bne.s   at_053198
        move.b  #1,183(%a4)
at_053198:
        rts
at_05319A:
        jsr     0x71aec.l                       | queue_object_type_sound
at_0531A0:
        move.l  #0x80000000,190(%a4)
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
        move.w  #0xb5,%d0                       | the landing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0531E0:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 053046 6 : MOVE.L # into D7
|@ chosen 053052 24 : MOVE.B #, CLR.B, MOVE.W # and BSET d16(A4) for the set-up of the action
|@ chosen 053076 10 : BTST with BNE.W to the take-off past the frame step
|@ chosen 05308C 14 : TST.B with BNE.S over MOVE.B #1 and the RTS, with an unrun word after it
|@ chosen 0530A2 12 : MOVEA.L # (against LEA abs.l), MOVE.W # and MOVE.L A4,D6
|@ chosen 0530B4 16 : MOVE.L # into +190 and +72
|@ chosen 0530D8 10 : MOVE.W # and BSET
|@ chosen 0530EE 14 : BCLR with BEQ.W over the sound, MOVE.W #
|@ chosen 053102 20 : MOVE.L, TST.B, BEQ.W over NEG.L, ASR.L #1 and MOVE.L into +52
|@ chosen 053138 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05313E 6 : MOVE.L # into D0
|@ chosen 05314A 14 : MOVE.L # into +72 and D0
|@ chosen 05315E 10 : MOVE.W # and BSET
|@ chosen 05317A 6 : TST.L D0 with BLE.W to the landing
|@ chosen 053194 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0531A0 58 : MOVE.L #, CLR.L d16(A4) for the ten motion longs, MOVE.W # and BSET

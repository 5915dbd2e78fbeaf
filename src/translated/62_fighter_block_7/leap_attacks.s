| Leap attacks 186, 190 and 198 of the block-7 fighter: a wind-up on the ground with the attack
| data set, a leap forward with the launch sound when the wind-up animation has run out, and for
| 186 and 190 a landing that stops all motion, slides on the secondary X speed and lets the
| landing action finish. The air phase of 198 follows at $050EF2 (leap_air_phase.s).
| Task block: handler +0, motion longs, gravity +72, vspeed +68, action_flags +110,
| anim_flags +126, object_flags +127, hit_code +180, bytes +168/+169, +175/+183.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, set_velocity_x_by_facing
| $00EFA6, queue_sound_command $075302, gravity_step $00EFCE, set_secondary_x_velocity
| $0311A8, set_secondary_x_acceleration $0311B4, finish_animation_then_neutral $0458FE.

        .section .at_0509D6,"ax"
at_0509D6:                                      | leap_attack_186
        jsr     0x45628.l                       | reset_fighter_action
|@ inside 0509D8 0509D6
|@ decode 0509D8 "ORI.B #$28,D4"
at_0509DC:
        move.l  #0x00080000,%d7
at_0509E2:
        jsr     0x31196.l                       | set_attack_data
at_0509E8:
        move.b  #78,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #186,%d0
        bset    #6,127(%a4)
at_050A00:
        jsr     0xe9dc.l                        | set_object_action
at_050A06:
        move.l  #0x00050A0C,(%a4)
|@ inside 050A08 050A06
|@ decode 050A08 "ORI.B #$0C,D5"
at_050A0C:                                      | the ground handler
        btst    #7,126(%a4)
|@ inside 050A0E 050A0C
|@ decode 050A0E "ORI.B #$7E,D7"
        bne.w   at_050A30                       | the wind-up has run out
        jsr     0xea14.l                        | update_fighter_object
at_050A1C:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 050A1E 050A1C
|@ decode 050A1E "ORI.B #$20,D3"
at_050A22:
        tst.b   175(%a4)
        bne.s   at_050A2E
        move.b  #1,183(%a4)
at_050A2E:
        rts
at_050A30:                                      | the launch
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        move.l  #0x0001B000,68(%a4)             | vertical speed 1.6875
        move.l  #0x00024000,%d0                 | 2.25 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_050A4C:
        move.w  #187,%d0
at_050A50:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050A5C:
        move.w  #0x1a25,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050A66:
        move.l  #0x00050A6C,(%a4)
at_050A6C:                                      | the air handler
        bclr    #0,110(%a4)
        beq.w   at_050A80
        move.w  #0x1ca8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050A80:
        jsr     0xefce.l                        | gravity_step
at_050A86:
        tst.l   %d0
        ble.w   at_050AA6                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_050A92:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050A98:
        tst.b   175(%a4)
        bne.s   at_050AA4
        move.b  #1,183(%a4)
at_050AA4:
        rts
at_050AA6:                                      | the landing
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
|@ inside 050AC4 050AC2
|@ decode 050AC4 "ORI.B #$AC,68(A0)"
        clr.l   68(%a4)
at_050ACA:
        clr.l   72(%a4)
        move.b  #79,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00024000,%d0                 | slide 2.25
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_050AE8:
        move.l  #0x00002000,%d0                 | slowing by 0.125
        jsr     0x311b4.l                       | set_secondary_x_acceleration
|@ inside 050AF0 050AEE
|@ decode 050AF0 "ORI.B #$B4,D3"
at_050AF4:
        move.w  #188,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 050B00 050AFE
|@ decode 050B00 "ORI.B #$DC,D0"
at_050B04:
        jmp     0x458fe.l                       | finish_animation_then_neutral

at_050B0A:                                      | leap_attack_190
        jsr     0x45628.l                       | reset_fighter_action
at_050B10:
        move.l  #0x00040000,%d7
at_050B16:
        jsr     0x31196.l                       | set_attack_data
at_050B1C:
        move.b  #82,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #190,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050B3A:
        move.l  #0x00050B40,(%a4)
at_050B40:                                      | the ground handler
        btst    #7,126(%a4)
        bne.w   at_050B64                       | the wind-up has run out
        jsr     0xea14.l                        | update_fighter_object
at_050B50:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 050B54 050B50
|@ decode 050B54 "MOVE.B -(A0),-(A0)"
at_050B56:
        tst.b   175(%a4)
        bne.s   at_050B62
        move.b  #1,183(%a4)
at_050B62:
        rts
at_050B64:                                      | the launch
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        move.l  #0x00024000,68(%a4)             | vertical speed 2.25
        move.l  #0x00040000,%d0                 | 4.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_050B80:
        move.w  #191,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050B90:
        move.w  #0x1a25,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050B9A:
        move.l  #0x00050BA0,(%a4)
at_050BA0:                                      | the air handler
        bclr    #0,110(%a4)
        beq.w   at_050BB4
        move.w  #0x1ca8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050BB4:
        jsr     0xefce.l                        | gravity_step
|@ inside 050BB6 050BB4
|@ decode 050BB6 "ORI.B #$CE,D0"
at_050BBA:
        tst.l   %d0
        ble.w   at_050BDA                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_050BC6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050BCC:
        tst.b   175(%a4)
        bne.s   at_050BD8
        move.b  #1,183(%a4)
at_050BD8:
        rts
at_050BDA:                                      | the landing
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
at_050BEE:
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.b  #83,180(%a4)
|@ inside 050C06 050C02
|@ decode 050C06 "ORI.L #$422C00A9,44(A4,D4.W)"
|@ decode 050C0E "ORI.L #$203C0004,0(A0)"
at_050C08:
        clr.b   169(%a4)
|@ inside 050C0A 050C08
|@ decode 050C0A "ORI.L #$422C00A8,8252(A1)"
|@ inside 050C12 050C10
|@ decode 050C12 "ORI.B #$00,D4"
        clr.b   168(%a4)
        move.l  #0x00040000,%d0                 | slide 4.0
at_050C16:
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_050C1C:
        move.l  #0x00003000,%d0                 | slowing by 0.1875
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_050C28:
        move.w  #192,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050C38:
        jmp     0x458fe.l                       | finish_animation_then_neutral

        .section .at_050E68,"ax"
at_050E68:                                      | leap_attack_198
        jsr     0x45628.l                       | reset_fighter_action
at_050E6E:
        move.l  #0x00010000,%d7
        jsr     0x31196.l                       | set_attack_data
at_050E7A:
        move.b  #90,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #198,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050E98:
        move.l  #0x00050E9E,(%a4)
at_050E9E:                                      | the ground handler
        btst    #7,126(%a4)
        bne.w   at_050EB6                       | the wind-up has run out
        jsr     0xea14.l                        | update_fighter_object
at_050EAE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050EB4:
        rts
at_050EB6:                                      | the launch
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        move.l  #0x00024000,68(%a4)             | vertical speed 2.25
        move.l  #0x00040000,%d0                 | 4.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_050ED2:
        move.w  #199,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050EE2:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050EEC:
        move.l  #0x00050EF2,(%a4)               | air_phase_handler, which follows

|@ chosen 0509EA 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050A2A 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050AA0 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050AD0 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050C04 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050B1E 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050B5E 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050BD4 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050E7C 1 ignored : the unused high byte of the hit code's immediate word

|@ chosen 0509FC 1 ignored : the unused high byte of the bit number word
|@ chosen 050A52 1 ignored : the unused high byte of the bit number word
|@ chosen 050A6E 1 ignored : the unused high byte of the bit number word
|@ chosen 050B30 1 ignored : the unused high byte of the bit number word
|@ chosen 050B42 1 ignored : the unused high byte of the bit number word
|@ chosen 050B86 1 ignored : the unused high byte of the bit number word
|@ chosen 050BA2 1 ignored : the unused high byte of the bit number word
|@ chosen 050C2E 1 ignored : the unused high byte of the bit number word
|@ chosen 050E8E 1 ignored : the unused high byte of the bit number word
|@ chosen 050EA0 1 ignored : the unused high byte of the bit number word
|@ chosen 050ED8 1 ignored : the unused high byte of the bit number word

| leap_attack: a ground action ($AA) that takes off early on bit 5 of +126 (attack bits $200000,
| action $AB) or late at its end (action $AD), a rise of 6.1875 under gravity 0.28125 at -1.0
| along the facing, attack bits $800000 from the top of the leap, and a landing that clears the
| motion and lets action $AC finish. Entered at many addresses inside its instructions, so its
| words are those of the game throughout.
| Task block: handler +0, motion longs, vspeed +68, gravity +72, action_flags +110,
| anim_flags +126, object_flags +127, bytes +168, +169, +175, +183, hit_code +180,
| attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE,
| set_attack_pointer $031186, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| finish_animation_then_neutral $0458FE.

        .section .at_050006,"ax"
at_050006:                                      | leap_attack
        jsr     0x45628.l                       | reset_fighter_action
|@ decode 050008 "ORI.B #$28,D4"
|@ decode 05000A "ADDQ.B #3,$297C(A0)"
at_05000C:
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
|@ decode 05000E "OR.B D0,D0"
|@ decode 050010 "ORI.B #$BE,D0"
at_050014:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
|@ decode 050016 "ORI.L #$00004EB9,D0"
|@ decode 050018 "ORI.B #$B9,D0"
|@ decode 05001C "ORI.B #$96,D3"
at_050020:
        move.b  #62,0xb4(%a4)                   | hit_code
at_050026:
        clr.b   0xa9(%a4)
|@ decode 050028 "ORI.L #$422C00A8,$303C(A1)"
at_05002A:
        clr.b   0xa8(%a4)
|@ decode 05002C "ORI.L #$303C00AA,$08EC(A0)"
at_05002E:
        move.w  #0xaa,%d0
|@ decode 050030 "ORI.L #$08EC0006,127(A2)"
        bset    #6,0x7f(%a4)
|@ decode 050034 "ORI.B #$7F,D6"
at_050038:
        jsr     0xe9dc.l                        | set_object_action
|@ decode 05003A "ORI.B #$DC,D0"
at_05003E:
        move.l  #0x00050044,(%a4)
|@ decode 050040 "ORI.B #$44,D5"
|@ decode 050042 "ORI.W #$08AC,D4"
at_050044:                                      | leap_attack_ground_handler
        bclr    #0,0x6e(%a4)
|@ decode 050046 "ORI.B #$6E,D0"
|@ decode 050048 "ORI.W #$6700,12(A6)"
        beq.w   at_050058
        move.w  #0x1ca4,%d0
|@ decode 050050 "MOVE.B -(A4),(A6)"
at_050052:
        jsr     0x75302.l                       | queue_sound_command
|@ decode 050056 "SUBQ.B #1,D2"
at_050058:
        btst    #5,0x7e(%a4)
|@ decode 05005A "ORI.B #$7E,D5"
        bne.w   at_05010C                       | early take-off
        btst    #7,0x7e(%a4)
|@ decode 050064 "ORI.B #$7E,D7"
        bne.w   at_050086                       | late take-off
|@ decode 05006A "ORI.B #$B9,(A4)+"
at_05006C:
        jsr     0xea14.l                        | update_fighter_object
|@ decode 05006E "ORI.B #$14,D0"
|@ decode 050070 "ROXR.B #5,D4"
at_050072:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ decode 050074 "ORI.B #$20,D3"
at_050078:
        tst.b   0xaf(%a4)
        bne.s   at_050084
at_05007E:
        move.b  #1,0xb7(%a4)
|@ decode 050080 "ORI.B #$B7,D1"
|@ decode 050082 "ORI.L #$4E75303C,35(A7,D1.L)"
at_050084:
        rts
at_050086:                                      | take-off, copy A (late)
        move.w  #0x1a23,%d0
|@ decode 050088 "MOVE.B -(A3),D5"
at_05008A:
        jsr     0x75302.l                       | queue_sound_command
|@ decode 05008C "ORI.B #$02,D7"
at_050090:
        move.l  #0x00004800,0x48(%a4)           | gravity 0.28125
at_050098:
        move.l  #0x00063000,0x44(%a4)           | vspeed 6.1875
at_0500A0:
        move.l  #0xffff0000,%d0                 | -1.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ decode 0500A4 "ORI.B #$B9,D0"
|@ decode 0500A8 "ORI.B #$A6,D0"
at_0500AC:
        move.b  #65,0xb4(%a4)
|@ decode 0500B0 "ORI.L #$422C00A9,44(A4,D4.W)"
        clr.b   0xa9(%a4)
|@ decode 0500B4 "ORI.L #$422C00A8,$303C(A1)"
at_0500B6:
        clr.b   0xa8(%a4)
|@ decode 0500B8 "ORI.L #$303C00AD,$08EC(A0)"
at_0500BA:
        move.w  #0xad,%d0
|@ decode 0500BC "ORI.L #$08EC0006,127(A5)"
at_0500BE:
        bset    #6,0x7f(%a4)
|@ decode 0500C0 "ORI.B #$7F,D6"
at_0500C4:
        jsr     0xe9dc.l                        | set_object_action
at_0500CA:
        move.l  #0x000500D0,(%a4)
at_0500D0:                                      | leap_attack_late_rise_handler
        bclr    #0,0x6e(%a4)
        beq.w   at_0500E4
        move.w  #0x1ca5,%d0
at_0500DE:
        jsr     0x75302.l                       | queue_sound_command
|@ decode 0500E0 "ORI.B #$02,D7"
|@ decode 0500E2 "SUBQ.B #1,D2"
at_0500E4:
        jsr     0xefce.l                        | gravity_step
|@ decode 0500E6 "ORI.B #$CE,D0"
at_0500EA:
        tst.l   0x44(%a4)
|@ decode 0500EC "ORI.W #$6F00,D4"
at_0500EE:
        ble.w   at_05019A                       | the top of the leap
|@ decode 0500F0 "ORI.L #$4EB90000,-$15EC(A2)"
at_0500F2:
        jsr     0xea14.l                        | update_fighter_object
|@ decode 0500F4 "ORI.B #$14,D0"
|@ decode 0500F6 "ROXR.B #5,D4"
at_0500F8:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ decode 0500FA "ORI.B #$20,D3"
|@ decode 0500FC "MOVE.B -(A0),-(A0)"
at_0500FE:
        tst.b   0xaf(%a4)
|@ decode 050100 "ORI.L #$6606197C,1(A7)"
at_050102:
        bne.s   at_05010A
at_050104:
        move.b  #1,0xb7(%a4)
|@ decode 050106 "ORI.B #$B7,D1"
|@ decode 050108 "ORI.L #$4E75303C,35(A7,D1.L)"
at_05010A:
        rts
at_05010C:                                      | take-off, copy B (early)
        move.w  #0x1a23,%d0
|@ decode 05010E "MOVE.B -(A3),D5"
at_050110:
        jsr     0x75302.l                       | queue_sound_command
|@ decode 050112 "ORI.B #$02,D7"
|@ decode 050114 "SUBQ.B #1,D2"
at_050116:
        move.l  #0x00200000,0xbe(%a4)           | attack_bits
|@ decode 05011A "ORI.B #$BE,D0"
at_05011E:
        move.l  #0x00004800,0x48(%a4)
at_050126:
        move.l  #0x00063000,0x44(%a4)
        move.l  #0xffff0000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_05013A:
        move.b  #63,0xb4(%a4)
at_050140:
        clr.b   0xa9(%a4)
|@ decode 050142 "ORI.L #$422C00A8,$303C(A1)"
at_050144:
        clr.b   0xa8(%a4)
|@ decode 050146 "ORI.L #$303C00AB,$08EC(A0)"
        move.w  #0xab,%d0
|@ decode 05014A "ORI.L #$08EC0006,127(A3)"
at_05014C:
        bset    #6,0x7f(%a4)
|@ decode 05014E "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_050158:
        move.l  #0x0005015E,(%a4)
at_05015E:                                      | leap_attack_early_rise_handler
        bclr    #0,0x6e(%a4)
at_050164:
        beq.w   at_050172
at_050168:
        move.w  #0x1ca5,%d0
|@ decode 05016A "MOVE.B -(A5),(A6)"
at_05016C:
        jsr     0x75302.l                       | queue_sound_command
|@ decode 05016E "ORI.B #$02,D7"
|@ decode 050170 "SUBQ.B #1,D2"
at_050172:
        jsr     0xefce.l                        | gravity_step
at_050178:
        tst.l   0x44(%a4)
        ble.w   at_05019A                       | the top of the leap
        jsr     0xea14.l                        | update_fighter_object
|@ decode 050184 "ROXR.B #5,D4"
at_050186:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05018C:
        tst.b   0xaf(%a4)
|@ decode 05018E "ORI.L #$6606197C,1(A7)"
at_050190:
        bne.s   at_050198
        move.b  #1,0xb7(%a4)
|@ decode 050196 "ORI.L #$4E75203C,-128(A7,D0.W)"
at_050198:
        rts
at_05019A:                                      | the top of the leap
        move.l  #0x00800000,%d0
|@ decode 05019E "ORI.B #$B9,D0"
at_0501A0:
        jsr     0x31186.l                       | set_attack_pointer
|@ decode 0501A2 "ORI.B #$86,D3"
at_0501A6:
        move.l  #0x000501AC,(%a4)
|@ decode 0501AA "BCLR D0,$4EB9(A4)"
at_0501AC:                                      | leap_attack_fall_handler
        jsr     0xefce.l                        | gravity_step
|@ decode 0501AE "ORI.B #$CE,D0"
at_0501B2:
        tst.l   %d0
at_0501B4:
        ble.s   at_0501D0                       | landed
        jsr     0xea14.l                        | update_fighter_object
|@ decode 0501B8 "ORI.B #$14,D0"
|@ decode 0501BA "ROXR.B #5,D4"
at_0501BC:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ decode 0501C0 "MOVE.B -(A0),-(A0)"
at_0501C2:
        tst.b   0xaf(%a4)
|@ decode 0501C4 "ORI.L #$6606197C,1(A7)"
at_0501C6:
        bne.s   at_0501CE
        move.b  #1,0xb7(%a4)
|@ decode 0501CA "ORI.B #$B7,D1"
|@ decode 0501CC "ORI.L #$4E75303C,-84(A7,D1.L)"
at_0501CE:
        rts
at_0501D0:                                      | the landing
        move.w  #0x1aac,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0501DA:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_0501E6:
        clr.l   0x4c(%a4)
at_0501EA:
        clr.l   0x50(%a4)
at_0501EE:
        clr.l   0xd8(%a4)
at_0501F2:
        clr.l   0xdc(%a4)
at_0501F6:
        clr.l   0x34(%a4)
at_0501FA:
        clr.l   0x38(%a4)
|@ decode 0501FC "ORI.B #$AC,$3C.W"
        clr.l   0x3c(%a4)
|@ decode 050200 "ORI #$AC,CCR"
at_050202:
        clr.l   0x28(%a4)
|@ decode 050204 "ORI.B #$AC,68(A0)"
at_050206:
        clr.l   0x44(%a4)
at_05020A:
        clr.l   0x48(%a4)
        move.w  #0xac,%d0
|@ decode 050210 "ORI.L #$08EC0006,127(A4)"
        bset    #6,0x7f(%a4)
|@ decode 050214 "ORI.B #$7F,D6"
at_050218:
        jsr     0xe9dc.l                        | set_object_action
at_05021E:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 050022 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0500AE 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 05013C 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0501B2 2 : TST.L D0 against MOVE.L D0,D0 of the same length and time

|@ chosen 0500D2 1 ignored : the unused high byte of the bit number word
|@ chosen 050160 1 ignored : the unused high byte of the bit number word

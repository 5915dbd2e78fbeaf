| jump_attack: a ground action ($AE) that takes off early on bit 5 of +126 (action $AF, which a
| second bit 5 boosts to -2.0 along the facing with action $B0) or late at its end (action $B1),
| a rise of 5.25 under gravity 0.1875 at -1.0 along the facing with attack bits $200000, attack
| bits $800000 from the top of the jump, and a landing that clears the motion and lets action
| $AC finish. Entries inside its instructions fix its words.
| Task block: handler +0, motion longs, vspeed +68, gravity +72, action_flags +110,
| anim_flags +126, object_flags +127, bytes +168, +169, +175, +183, hit_code +180,
| attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE,
| set_attack_pointer $031186, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| finish_animation_then_neutral $0458FE.

        .section .at_050224,"ax"
at_050224:                                      | jump_attack
        jsr     0x45628.l                       | reset_fighter_action
at_05022A:
        move.l  #0x00400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_050236:
        move.b  #66,0xb4(%a4)                   | hit_code
|@ decode 05023A "ORI.L #$422C00A9,44(A4,D4.W)"
        clr.b   0xa9(%a4)
at_050240:
        clr.b   0xa8(%a4)
|@ decode 050242 "ORI.L #$303C00AE,$08EC(A0)"
at_050244:
        move.w  #0xae,%d0
        bset    #6,0x7f(%a4)
|@ decode 05024A "ORI.B #$7F,D6"
at_05024E:
        jsr     0xe9dc.l                        | set_object_action
at_050254:
        move.l  #0x0005025A,(%a4)
at_05025A:                                      | jump_attack_ground_handler
        bclr    #0,0x6e(%a4)
        beq.w   at_05026E
        move.w  #0x1ca4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05026E:
        btst    #5,0x7e(%a4)
        bne.w   at_05032A                       | early take-off
at_050278:
        btst    #7,0x7e(%a4)
        bne.w   at_05029C                       | late take-off
at_050282:
        jsr     0xea14.l                        | update_fighter_object
at_050288:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05028E:
        tst.b   0xaf(%a4)
        bne.s   at_05029A
        move.b  #1,0xb7(%a4)
at_05029A:
        rts
at_05029C:                                      | take-off, copy A (late)
        move.w  #0x1a23,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0502A6:
        move.l  #0x00200000,0xbe(%a4)           | attack_bits
        move.l  #0x00003000,0x48(%a4)           | gravity 0.1875
        move.l  #0x00054000,0x44(%a4)           | vspeed 5.25
        move.l  #0xffff0000,%d0                 | -1.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ decode 0502C2 "ORI.B #$B9,D0"
|@ decode 0502C6 "ORI.B #$A6,D0"
at_0502CA:
        move.b  #69,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xb1,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0502E8:
        move.l  #0x000502EE,(%a4)
at_0502EE:                                      | jump_attack_late_rise_handler
        bclr    #0,0x6e(%a4)
        beq.w   at_050302
        move.w  #0x1ca5,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ decode 050300 "SUBQ.B #1,D2"
at_050302:
        jsr     0xefce.l                        | gravity_step
|@ decode 050304 "ORI.B #$CE,D0"
at_050308:
        tst.l   0x44(%a4)
|@ decode 05030A "ORI.W #$6F00,D4"
        ble.w   at_05042E                       | the top of the jump
|@ decode 05030E "BTST D0,-(A0)"
at_050310:
        jsr     0xea14.l                        | update_fighter_object
|@ decode 050314 "ROXR.B #5,D4"
at_050316:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ decode 05031A "MOVE.B -(A0),-(A0)"
at_05031C:
        tst.b   0xaf(%a4)
        bne.s   at_050328
        move.b  #1,0xb7(%a4)
at_050328:
        rts
at_05032A:                                      | take-off, copy B (early)
        move.w  #0x1a23,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050334:
        move.l  #0x00200000,0xbe(%a4)
        move.l  #0x00003000,0x48(%a4)
        move.l  #0x00054000,0x44(%a4)
        move.l  #0xffff0000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_050358:
        move.b  #67,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
at_050366:
        move.w  #0xaf,%d0
|@ decode 050368 "ORI.L #$08EC0006,127(A7)"
        bset    #6,0x7f(%a4)
at_050370:
        jsr     0xe9dc.l                        | set_object_action
at_050376:
        move.l  #0x0005037C,(%a4)
at_05037C:                                      | jump_attack_rise_handler
        btst    #5,0x7e(%a4)
        bne.w   at_0503C2                       | the boost
        bclr    #0,0x6e(%a4)
at_05038C:
        beq.w   at_05039A
        move.w  #0x1ca5,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05039A:
        jsr     0xefce.l                        | gravity_step
at_0503A0:
        tst.l   0x44(%a4)
        ble.w   at_05042E                       | the top of the jump
        jsr     0xea14.l                        | update_fighter_object
at_0503AE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0503B4:
        tst.b   0xaf(%a4)
        bne.s   at_0503C0
        move.b  #1,0xb7(%a4)
at_0503C0:
        rts
at_0503C2:                                      | the boost
        move.l  #0xfffe0000,%d0                 | -2.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0503CE:
        move.b  #68,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
at_0503DC:
        move.w  #0xb0,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0503EC:
        move.l  #0x000503F2,(%a4)
at_0503F2:                                      | jump_attack_boost_rise_handler
        bclr    #0,0x6e(%a4)
        beq.w   at_050406
        move.w  #0x1ca5,%d0
at_050400:
        jsr     0x75302.l                       | queue_sound_command
|@ decode 050402 "ORI.B #$02,D7"
|@ decode 050404 "SUBQ.B #1,D2"
at_050406:
        jsr     0xefce.l                        | gravity_step
|@ decode 050408 "ORI.B #$CE,D0"
at_05040C:
        tst.l   0x44(%a4)
|@ decode 05040E "ORI.W #$6F00,D4"
        ble.w   at_05042E                       | the top of the jump
|@ decode 050412 "ORI.B #$B9,(A4)+"
at_050414:
        jsr     0xea14.l                        | update_fighter_object
|@ decode 050416 "ORI.B #$14,D0"
at_05041A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050420:
        tst.b   0xaf(%a4)
        bne.s   at_05042C
        move.b  #1,0xb7(%a4)
at_05042C:
        rts
at_05042E:                                      | the top of the jump
        move.l  #0x00800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_05043A:
        move.l  #0x00050440,(%a4)
at_050440:                                      | jump_attack_fall_handler
        jsr     0xefce.l                        | gravity_step
at_050446:
        tst.l   %d0
        ble.s   at_050464                       | landed
at_05044A:
        jsr     0xea14.l                        | update_fighter_object
at_050450:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050456:
        tst.b   0xaf(%a4)
        bne.s   at_050462
        move.b  #1,0xb7(%a4)
at_050462:
        rts
at_050464:                                      | the landing
        move.w  #0x1aac,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05046E:
        move.l  #0x80000000,%d0
at_050474:
        jsr     0x31186.l                       | set_attack_pointer
at_05047A:
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
at_05048A:
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
|@ decode 050494 "ORI #$AC,CCR"
        clr.l   0x28(%a4)
|@ decode 050498 "ORI.B #$AC,68(A0)"
        clr.l   0x44(%a4)
at_05049E:
        clr.l   0x48(%a4)
        move.w  #0xac,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0504B2:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 050238 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050296 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0502CC 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050324 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05035A 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0503BC 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0503D0 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050428 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05045E 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 050446 2 : TST.L D0 against MOVE.L D0,D0 of the same length and time
|@ chosen 050261 5 : BEQ.W over a MOVE.W # of the sound code, against BEQ.S over a MOVE.L # of the same length and time (the code's low word is common)
|@ chosen 0502F5 5 : BEQ.W over a MOVE.W # of the sound code, against BEQ.S over a MOVE.L # of the same length and time (the code's low word is common)
|@ chosen 05038D 5 : BEQ.W over a MOVE.W # of the sound code, against BEQ.S over a MOVE.L # of the same length and time (the code's low word is common)
|@ chosen 0503F9 5 : BEQ.W over a MOVE.W # of the sound code, against BEQ.S over a MOVE.L # of the same length and time (the code's low word is common)

|@ chosen 05025C 1 ignored : the unused high byte of the bit number word
|@ chosen 050270 1 ignored : the unused high byte of the bit number word
|@ chosen 05027A 1 ignored : the unused high byte of the bit number word
|@ chosen 0502DE 1 ignored : the unused high byte of the bit number word
|@ chosen 0502F0 1 ignored : the unused high byte of the bit number word
|@ chosen 05037E 1 ignored : the unused high byte of the bit number word
|@ chosen 050388 1 ignored : the unused high byte of the bit number word
|@ chosen 0503E2 1 ignored : the unused high byte of the bit number word
|@ chosen 0503F4 1 ignored : the unused high byte of the bit number word
|@ chosen 0504A8 1 ignored : the unused high byte of the bit number word

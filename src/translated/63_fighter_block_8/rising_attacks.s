| Rising attacks 178 and 182: a wind-up on the ground with move_effect_8 ($0408F4), a rise
| launched when the wind-up has ended (move_effect_4 at $0409A8, sound $1A46) with the X speed
| taken from the vertical speed each pass (a quarter in 178, a half in 182, negated by any
| non-zero facing byte), a descent from the top with a lighter gravity and no X speed, and the
| landing, which clears the motion and lets the landing action finish.
| Task block: handler +0, motion longs, vel_x +52, vspeed +68, gravity +72, facing +88,
| action_flags +110, anim_flags +126, object_flags +127, hit_code +180, attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_attack_pointer $031186,
| set_object_action $00E9DC, create_task $00126E, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, gravity_step $00EFCE, queue_sound_command $075302,
| queue_object_type_sound $071AEC, finish_animation_then_neutral $0458FE.

        .section .at_051B74,"ax"
at_051B74:                                      | fighter8_move_178
        jsr     0x45628.l                       | reset_fighter_action
at_051B7A:
        move.l  #0x00200000,%d7
|@ inside 051B7C 051B7A
|@ decode 051B7C "ORI.B #$00,-(A0)"
        jsr     0x31196.l                       | set_attack_data
at_051B86:
        move.l  #0x00800000,190(%a4)
        move.b  #70,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #178,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051BAC:
        movea.l #0x000408F4,%a6                 | move_effect_8
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_051BBE:
        move.l  #0x00051BC4,(%a4)
at_051BC4:                                      | the wind-up
        btst    #7,126(%a4)
        bne.w   at_051BDE
        jsr     0xea14.l                        | update_fighter_object
at_051BD4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051BDA:
        rts

        .section .at_051BDE,"ax"
at_051BDE:
        move.w  #0x1a46,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051BE8:
        movea.l #0x000409A8,%a6                 | move_effect_4
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_051BFA:
        move.b  #71,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00006000,72(%a4)             | gravity 0.375
        move.l  #0x0004E000,68(%a4)             | vertical speed 4.875
        move.w  #179,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051C28:
        move.l  #0x00051C2E,(%a4)
at_051C2E:                                      | the rise
        bclr    #0,110(%a4)
        beq.w   at_051C42
        move.w  #0x1e4c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051C42:
        move.l  68(%a4),%d0                     | X speed: a quarter of the vertical speed
        cmpi.b  #0,88(%a4)
|@ inside 051C4A 051C46
|@ decode 051C4A "ORI.W #$6700,(A0)+"
        beq.w   at_051C52
|@ decode 051C4E "ORI.B #$80,D4"
        neg.l   %d0
at_051C52:
        asr.l   #2,%d0
        move.l  %d0,52(%a4)
        jsr     0xefce.l                        | gravity_step
at_051C5E:
        tst.l   68(%a4)
        ble.w   at_051C76                       | the top of the rise
        jsr     0xea14.l                        | update_fighter_object
at_051C6C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051C72:
        rts

        .section .at_051C76,"ax"
at_051C76:
        move.l  #0x00800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_051C82:
        move.l  #0x00005800,72(%a4)             | gravity 0.34375
        clr.l   52(%a4)
        move.w  #180,%d0
at_051C92:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051C9E:
        move.l  #0x00051CA4,(%a4)
at_051CA4:                                      | the descent
        jsr     0xefce.l                        | gravity_step
at_051CAA:
        tst.l   %d0
        blt.w   at_051CCA                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_051CB6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051CBC:
        tst.b   175(%a4)
        bne.s   at_051CC8
        move.b  #1,183(%a4)
at_051CC8:
        rts
at_051CCA:
        jsr     0x71aec.l                       | queue_object_type_sound
at_051CD0:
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
        move.w  #181,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 051D0C 051D0A
|@ decode 051D0C "ORI.B #$DC,D0"
at_051D10:
        jmp     0x458fe.l                       | finish_animation_then_neutral

at_051D16:                                      | fighter8_move_182
        jsr     0x45628.l                       | reset_fighter_action
at_051D1C:
        move.l  #0x00100000,%d7
        jsr     0x31196.l                       | set_attack_data
at_051D28:
        move.l  #0x00800000,190(%a4)
        move.b  #74,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #182,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051D4E:
        movea.l #0x000408F4,%a6                 | move_effect_8
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_051D60:
        move.l  #0x00051D66,(%a4)
at_051D66:                                      | the wind-up
        bclr    #0,110(%a4)
        beq.w   at_051D7A
        move.w  #0x1e4b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051D7A:
        btst    #7,126(%a4)
        bne.w   at_051D94
        jsr     0xea14.l                        | update_fighter_object
at_051D8A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051D90:
        rts

        .section .at_051D94,"ax"
at_051D94:
        move.w  #0x1a46,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051D9E:
        movea.l #0x000409A8,%a6                 | move_effect_4
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_051DB0:
        move.b  #75,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00007000,72(%a4)             | gravity 0.4375
        move.l  #0x0007E000,68(%a4)             | vertical speed 7.875
        move.w  #183,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051DDE:
        move.l  #0x00051DE4,(%a4)
at_051DE4:                                      | the rise
        bclr    #0,110(%a4)
        beq.w   at_051DF8
        move.w  #0x1e4c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_051DF8:
        move.l  68(%a4),%d0                     | X speed: half the vertical speed
        cmpi.b  #0,88(%a4)
        beq.w   at_051E08
        neg.l   %d0
at_051E08:
        asr.l   #1,%d0
        move.l  %d0,52(%a4)
        jsr     0xefce.l                        | gravity_step
at_051E14:
        tst.l   68(%a4)
        ble.w   at_051E38                       | the top of the rise
        jsr     0xea14.l                        | update_fighter_object
at_051E22:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051E28:
        tst.b   175(%a4)
        bne.s   at_051E34
        move.b  #1,183(%a4)
at_051E34:
        rts

        .section .at_051E38,"ax"
at_051E38:
        move.l  #0x00800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_051E44:
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        clr.l   52(%a4)
        move.w  #184,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051E60:
        move.l  #0x00051E66,(%a4)
at_051E66:                                      | the descent
        jsr     0xefce.l                        | gravity_step
at_051E6C:
        tst.l   %d0
        blt.w   at_051E8C                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_051E78:
        jsr     0x31120.l                       | add_object_to_hit_list
at_051E7E:
        tst.b   175(%a4)
        bne.s   at_051E8A
        move.b  #1,183(%a4)
at_051E8A:
        rts
at_051E8C:
        jsr     0x71aec.l                       | queue_object_type_sound
at_051E92:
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
        move.w  #185,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051ED2:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 051B90 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051BAC 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 051BE8 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 051BFC 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051CAC 2 : BLT.W against BMI.W after TST.L, which clears V
|@ chosen 051CC4 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051D32 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051D4E 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 051D9E 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 051DB2 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 051E6E 2 : BLT.W against BMI.W after TST.L, which clears V
|@ chosen 051E86 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051C48 1 ignored : the unused high byte of the CMPI.B immediate word
|@ chosen 051DFE 1 ignored : the unused high byte of the CMPI.B immediate word
|@ chosen 051DFC 2 : the rise's facing test by CMPI.B #0 with BEQ.W over the NEG.L, against TST.B with BEQ.W and a NOP or CMPI.B with BEQ.S and a NOP, as long
|@ chosen 051DFF 7 : the same trade (the rest of the compare and the branch)
|@ chosen 051E28 8 : TST.B of +175 and BNE.S with an unrun word behind the RTS, against CMPI.B #0 or BNE.W, which fill the room up to the top of the rise at $051E38
|@ chosen 051E30 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 051E31 5 : the same trade, which moves the rest of the frame tail
|@ chosen 051BC4 10 : BTST #7 with BNE.W for the end of the action, against CMPI.B #$80 with BCC.W or TST.B with a short branch over a BRA.W, which are as long
|@ chosen 051D7A 10 : BTST #7 with BNE.W for the end of the action, against CMPI.B #$80 with BCC.W or TST.B with a short branch over a BRA.W, which are as long

|@ chosen 051BA2 1 ignored : the unused high byte of the bit number word
|@ chosen 051C1E 1 ignored : the unused high byte of the bit number word
|@ chosen 051C30 1 ignored : the unused high byte of the bit number word
|@ chosen 051C94 1 ignored : the unused high byte of the bit number word
|@ chosen 051D06 1 ignored : the unused high byte of the bit number word
|@ chosen 051D44 1 ignored : the unused high byte of the bit number word
|@ chosen 051D68 1 ignored : the unused high byte of the bit number word
|@ chosen 051DD4 1 ignored : the unused high byte of the bit number word
|@ chosen 051DE6 1 ignored : the unused high byte of the bit number word
|@ chosen 051E56 1 ignored : the unused high byte of the bit number word
|@ chosen 051EC8 1 ignored : the unused high byte of the bit number word

| Move 206: starts as move 202 (action 206, hit code 98, a slide of 8.0 slowed by 0.03125 a
| step, a trail effect every 12th pass) and marks its side in per_player_move_marks ($108A88);
| the break (bit 5 of +126 without bit 4) gives hit code 99 and action 207, which leads to the
| leap either at its end or after an 11-pass pause on its event (bit 4 of +106): move_effect_4
| ($0409A8), 10.0 up under gravity 0.5, action 208 with the X speed half the vertical speed
| while rising, then a fall with no X speed and the landing with action 209.
| Task block: handler +0, motion longs, facing +88, byte +106, action_flags +110,
| anim_flags +126, object_flags +127, player_index +136, word +164, hit_code +180, byte +187,
| byte +206.
| Services: reset_fighter_state $045624, set_attack_data $031196, set_extra_x_velocity $0311C2,
| set_extra_x_acceleration $0311CE, set_object_action $00E9DC, queue_sound_command $075302,
| horizontal_motion_step $037D1C, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, create_task $00126E, gravity_step $00EFCE, add_object_to_display_list $0024EE,
| queue_object_type_sound $071AEC, return_to_neutral $0456E6, finish_animation_then_neutral
| $0458FE.

        .section .at_05261A,"ax"
at_05261A:                                      | fighter8_move_206
        jsr     0x45624.l                       | reset_fighter_state
at_052620:
        move.l  #0x00004000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05262C:
        move.b  #98,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00080000,%d0                 | 8.0 along the facing
        jsr     0x311c2.l                       | set_extra_x_velocity
at_052646:
        move.l  #0x00000800,%d0                 | slowed by 0.03125 a step
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_052652:
        move.w  #206,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052662:
        move.b  #12,187(%a4)                    | the trail effect's countdown
        move.w  #0x1a93,%d0
at_05266C:
        jsr     0x75302.l                       | queue_sound_command
at_052672:
        lea     0x108a88.l,%a0                  | per_player_move_marks
        moveq   #0,%d0
        move.b  136(%a4),%d0
        st      (0,%a0,%d0.w)
        move.l  #0x00052688,(%a4)
at_052688:                                      | the slide
        bclr    #0,110(%a4)
        beq.w   at_05269C
        move.w  #0x1e4f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05269C:
        btst    #4,126(%a4)
        bne.w   at_0526B0
        btst    #5,126(%a4)
        bne.w   at_052702                       | broken off into action 207
at_0526B0:
        btst    #7,126(%a4)
        beq.w   at_0526C0
        jmp     0x456e6.l                       | return_to_neutral
at_0526C0:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_0526C6:
        jsr     0xea14.l                        | update_fighter_object
at_0526CC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0526D2:
        tst.b   175(%a4)
        bne.s   at_0526DE
        move.b  #1,183(%a4)
at_0526DE:
        subq.b  #1,187(%a4)
        .word   0x6f04                          | ble.s at_0526E8, over the unrun word behind the RTS
|@ decode 0526E2 "BLE.S $0526E8"
        rts

        .section .at_0526E8,"ax"
at_0526E8:                                      | the trail effect
        move.b  #12,187(%a4)
        movea.l #0x0003EBBA,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_052700:
        rts
at_052702:                                      | the break into action 207
        move.b  #99,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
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
        move.w  #207,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052748:
        move.l  #0x0005274E,(%a4)
at_05274E:                                      | action 207
        btst    #4,106(%a4)
        bne.w   at_0527DC                       | the pause
        btst    #7,126(%a4)
        bne.w   at_052772                       | the leap
        jsr     0xea14.l                        | update_fighter_object
at_052768:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05276E:
        rts

        .section .at_052772,"ax"
at_052772:                                      | the leap
        movea.l #0x000409A8,%a6                 | move_effect_4
        move.w  #0x6000,%d7
at_05277C:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_052784:
        move.l  #0x00008000,72(%a4)             | gravity 0.5
        move.l  #0x000A0000,68(%a4)             | vertical speed 10.0
        move.w  #208,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0527A4:
        move.l  #0x000527AA,(%a4)
at_0527AA:                                      | the rise
        move.l  68(%a4),%d0                     | X speed: half the vertical speed
        cmpi.b  #0,88(%a4)
        beq.w   at_0527BA
        neg.l   %d0
at_0527BA:
        asr.l   #1,%d0
        move.l  %d0,52(%a4)
        jsr     0xefce.l                        | gravity_step
at_0527C6:
        tst.l   68(%a4)
        ble.w   at_052816                       | the top: fall
        jsr     0xea14.l                        | update_fighter_object
at_0527D4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0527DA:
        rts
at_0527DC:                                      | the pause
        move.w  #0x1e51,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0527E6:
        bset    #7,206(%a4)
        move.w  #10,164(%a4)
        move.l  #0x000527F8,(%a4)
at_0527F8:                                      | drawn only
        subq.w  #1,164(%a4)
        bcc.w   at_05280C
at_052800:
        bclr    #7,206(%a4)
|@ inside 052802 052800
|@ decode 052802 "ORI.B #$CE,D7"
at_052806:
        move.l  #0x00052772,(%a4)
at_05280C:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ decode 05280A "MOVE.L -$47(A2,D4.L),$0(A3)"
|@ decode 052810 "MOVE.L $4E75(A6),(A2)+"
at_052812:
        rts

        .section .at_052816,"ax"
at_052816:                                      | the fall
        clr.l   52(%a4)
        move.l  #0x00052820,(%a4)
at_052820:
        jsr     0xefce.l                        | gravity_step
at_052826:
        tst.l   %d0
        ble.w   at_05283A                       | landed at 0 and below
        jsr     0xea14.l                        | update_fighter_object
at_052832:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052838:
        rts
at_05283A:                                      | the landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_052840:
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
        move.w  #209,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052878:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 05262E 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 052664 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 052672 16 : LEA abs.l, MOVEQ #0, MOVE.B and ST (0,A0,D0.W) against LEA $A88(A5) and MOVE.B #$FF, or CLR.L for the MOVEQ
|@ chosen 0526A2 14 : BNE.W, BTST and BNE.W to the break against BNE.S, BTST, BEQ.S and BRA.W
|@ chosen 0526DA 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0526DE 8 : SUBQ.B and BLE.S with the RTS and an unrun word after it, against SUBQ.B and BLE.W or SUBI.B and BLE.S with the RTS
|@ chosen 0526EA 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 0526EE 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 052704 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 052772 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 0527E6 4 : BSET #7 against ORI.B #$80
|@ chosen 0527B0 1 ignored : the unused high byte of the CMPI.B immediate word
|@ chosen 0527AE 2 : the rise's facing test by CMPI.B #0 with BEQ.W over the NEG.L, against TST.B with BEQ.W and a NOP or CMPI.B with BEQ.S and a NOP, as long
|@ chosen 0527B1 7 : the same trade (the rest of the compare and the branch)
|@ chosen 0526B0 10 : BTST #7 with BEQ.W for the end of the action, against CMPI.B #$80 with BCS.W or TST.B with a short branch over a BRA.W, which are as long
|@ chosen 052758 10 : BTST #7 with BNE.W for the end of the action, against CMPI.B #$80 with BCC.W or TST.B with a short branch over a BRA.W, which are as long

|@ chosen 052658 1 ignored : the unused high byte of the bit number word
|@ chosen 05268A 1 ignored : the unused high byte of the bit number word
|@ chosen 05269E 1 ignored : the unused high byte of the bit number word
|@ chosen 05273E 1 ignored : the unused high byte of the bit number word
|@ chosen 052750 1 ignored : the unused high byte of the bit number word
|@ chosen 05279A 1 ignored : the unused high byte of the bit number word
|@ chosen 05286E 1 ignored : the unused high byte of the bit number word

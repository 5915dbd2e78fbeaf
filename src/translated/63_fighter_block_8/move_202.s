| Move 202: action 202 with hit code 94 as a slide (7.0 along the facing in the extra X
| velocity, slowed by 0.03125 a step through horizontal_motion_step) with a trail effect
| ($03EBBA) every 12th pass; bit 5 of +126 without bit 4 breaks it off into action 203 (hit
| code 95, the motion cleared), whose event (bit 4 of +106) pauses the fighter for 13 drawn-only
| passes with bit 7 of +206 set; action 203's end plays action 204 to its end. Action 202's own
| end returns to the neutral state at once.
| Task block: handler +0, motion longs, byte +106, action_flags +110, anim_flags +126,
| object_flags +127, word +164, hit_code +180, byte +187, byte +206.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| set_extra_x_velocity $0311C2, set_extra_x_acceleration $0311CE, queue_sound_command $075302,
| horizontal_motion_step $037D1C, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, create_task $00126E, add_object_to_display_list $0024EE, return_to_neutral $0456E6,
| finish_animation_then_neutral $0458FE.

        .section .at_05247A,"ax"
at_05247A:                                      | fighter8_move_202
        jsr     0x45628.l                       | reset_fighter_action
at_052480:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05248C:
        move.b  #94,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #202,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0524AA:
        move.l  #0x00070000,%d0                 | 7.0 along the facing
        jsr     0x311c2.l                       | set_extra_x_velocity
at_0524B6:
        move.l  #0x00000800,%d0                 | slowed by 0.03125 a step
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_0524C2:
        move.b  #12,187(%a4)                    | the trail effect's countdown
        move.w  #0x1a93,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0524D2:
        move.l  #0x000524D8,(%a4)
at_0524D8:                                      | the slide
        bclr    #0,110(%a4)
        beq.w   at_0524EC
        move.w  #0x1e4f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0524EC:
        btst    #4,126(%a4)
        bne.w   at_052500
        btst    #5,126(%a4)
        bne.w   at_052552                       | broken off into action 203
at_052500:
        btst    #7,126(%a4)
        beq.w   at_052510
        jmp     0x456e6.l                       | return_to_neutral
at_052510:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_052516:
        jsr     0xea14.l                        | update_fighter_object
at_05251C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_052522:
        tst.b   175(%a4)
        bne.s   at_05252E
at_052528:
        move.b  #1,183(%a4)
at_05252E:
        subq.b  #1,187(%a4)
        .word   0x6f04                          | ble.s at_052538, over the unrun word behind the RTS
|@ decode 052532 "BLE.S $052538"
        rts

        .section .at_052538,"ax"
at_052538:                                      | the trail effect
        move.b  #12,187(%a4)
        movea.l #0x0003EBBA,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_052550:
        rts
at_052552:                                      | the break into action 203
        move.b  #95,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
at_052570:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #203,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_052598:
        move.l  #0x0005259E,(%a4)
at_05259E:                                      | action 203, before a pause
        btst    #4,106(%a4)
        bne.w   at_0525C0                       | the pause
at_0525A8:                                      | action 203
        btst    #7,126(%a4)
        bne.w   at_0525F8
        jsr     0xea14.l                        | update_fighter_object
at_0525B8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0525BE:
        rts
at_0525C0:                                      | the pause
        move.w  #0x1e50,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0525CA:
        move.w  #12,164(%a4)
        bset    #7,206(%a4)
        move.l  #0x000525DC,(%a4)
at_0525DC:                                      | drawn only
        subq.w  #1,164(%a4)
        bcc.w   at_0525F0
        bclr    #7,206(%a4)
        move.l  #0x000525A8,(%a4)
at_0525F0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0525F6:
        rts
at_0525F8:                                      | action 203 has ended
        move.w  #0x1a41,%d0
        jsr     0x75302.l                       | queue_sound_command
at_052602:
        move.w  #204,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 05260E 05260C
|@ decode 05260E "ORI.B #$DC,D0"
at_052612:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 05248E 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0524C4 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 0524F2 14 : BNE.W, BTST and BNE.W to the break against BNE.S, BTST, BEQ.S and BRA.W
|@ chosen 05252A 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 05252E 8 : SUBQ.B and BLE.S with the RTS and an unrun word after it, against SUBQ.B and BLE.W or SUBI.B and BLE.S with the RTS
|@ chosen 05253A 1 ignored : the unused high byte of the countdown's immediate word
|@ chosen 05253E 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 052554 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0525D0 4 : BSET #7 against ORI.B #$80
|@ chosen 0525E4 4 : BCLR #7 against ANDI.B #$7F
|@ chosen 052500 10 : BTST #7 with BEQ.W for the end of the action, against CMPI.B #$80 with BCS.W or TST.B with a short branch over a BRA.W, which are as long
|@ chosen 0525A8 10 : BTST #7 with BNE.W for the end of the action, against CMPI.B #$80 with BCC.W or TST.B with a short branch over a BRA.W, which are as long

|@ chosen 0524A0 1 ignored : the unused high byte of the bit number word
|@ chosen 0524DA 1 ignored : the unused high byte of the bit number word
|@ chosen 0524EE 1 ignored : the unused high byte of the bit number word
|@ chosen 05258E 1 ignored : the unused high byte of the bit number word
|@ chosen 0525A0 1 ignored : the unused high byte of the bit number word
|@ chosen 052608 1 ignored : the unused high byte of the bit number word

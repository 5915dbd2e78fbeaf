| held_dash_strike: hit code 86 and attack data $00020000 held through fifteen passes of the
| animation that was playing, action 194 in the sixteenth; when it has ended a dash at 2.75
| along the facing in action 195 with sound $1A26 (and $1CA9 on each event bit 0 of +110);
| when that has ended the motion stops, the effect $03EC04 is created and action 196 runs out
| through finish_animation_then_neutral.
| Task block: handler +0, the motion longs, action_flags +110, anim_flags +126, object_flags
| +127, word +164, bytes +168/+169, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, update_fighter_object
| $00EA14, add_object_to_hit_list $031120, set_object_action $00E9DC, set_velocity_x_by_facing
| $00EFA6, queue_sound_command $075302, create_task $00126E, finish_animation_then_neutral
| $0458FE.

        .section .at_050C3E,"ax"
at_050C3E:                                      | held_dash_strike
        jsr     0x45628.l                       | reset_fighter_action
at_050C44:
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
at_050C50:
        move.b  #86,180(%a4)                    | hit code
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #15,164(%a4)                    | the hold
        move.l  #0x00050C6A,(%a4)
at_050C6A:                                      | the hold handler
        subq.w  #1,164(%a4)
|@ inside 050C6C 050C6A
|@ decode 050C6C "ORI.L #$65000010,-(A4)"
        bcs.w   at_050C80                       | the count has run out
        jsr     0xea14.l                        | update_fighter_object
at_050C78:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050C7E:
        rts
at_050C80:                                      | the strike
        move.w  #194,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050C90:
        move.l  #0x00050C96,(%a4)
at_050C96:                                      | the strike handler
        btst    #7,126(%a4)
        bne.w   at_050CAE
        jsr     0xea14.l                        | update_fighter_object
at_050CA6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_050CAC:
        rts
at_050CAE:                                      | the dash
        move.l  #0x0002C000,%d0                 | 2.75 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_050CBA:
        move.w  #195,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050CCA:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050CD4:
        move.l  #0x00050CDA,(%a4)
at_050CDA:                                      | the dash handler
        bclr    #0,110(%a4)
        beq.w   at_050CEE
        move.w  #0x1ca9,%d0
        jsr     0x75302.l                       | queue_sound_command
at_050CEE:
        btst    #7,126(%a4)
        bne.w   at_050D06
        jsr     0xea14.l                        | update_fighter_object
at_050CFE:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 050D00 050CFE
|@ decode 050D00 "ORI.B #$20,D3"
at_050D04:
        rts
at_050D06:                                      | the finish
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
at_050D16:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.l #0x0003EC04,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_050D40:
        move.w  #196,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050D50:
        jmp     0x458fe.l                       | finish_animation_then_neutral

|@ chosen 050C50 2 : MOVE.B #, CLR.B, MOVE.W # and MOVE.L # for the hit code, the marks, the count and the handler
|@ chosen 050C52 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 050C53 23 : MOVE.B #, CLR.B, MOVE.W # and MOVE.L # for the hit code, the marks, the count and the handler
|@ chosen 050C96 10 : BTST #7 with BNE.W to the dash, against TST.B with BPL.S and BRA.W
|@ chosen 050CEE 10 : BTST #7 with BNE.W to the finish, against TST.B with BPL.S and BRA.W
|@ chosen 050D2E 2 : MOVEA.L # against LEA abs.l for the effect's first handler

|@ chosen 050C86 1 ignored : the unused high byte of the bit number word
|@ chosen 050CC0 1 ignored : the unused high byte of the bit number word
|@ chosen 050CDC 1 ignored : the unused high byte of the bit number word
|@ chosen 050D46 1 ignored : the unused high byte of the bit number word

| The leap-burst moves A ($04A964) and B ($04ABE8): an opening action replaced in the same pass by
| a dash at 5.0, a leap (vspeed 4.5, gravity 0.25), an air action whose bit-5 cue plays $153B;
| at a height word of 8 or less the burst of five falling-debris effects with action $B5 and the
| fall; the landing plays two sounds and action $AD (bit 15 of the attack data set) or $B1.
| Move B creates one effect after its leap and counts 15 descent passes down to a sound.
| Task block: handler +0, height +40, motion longs, anim_flags +126 (bits 7 and 5),
| object_flags +127, state_timer +164, +168/+169, +175/+183, hit code +180, attack bits +190,
| attack data +198 (bit 7 of +200).

        .section .at_04A964,"ax"
at_04A964:                                      | fb4_leap_burst_move_a
        jsr     0x45628.l                       | reset_fighter_action
at_04A96A:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04A976:
        move.b  #0x5e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xca,%d0
at_04A988:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04A994:
        move.w  #0x1e20,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04A99E:
        move.l  #0x0004a9a4,(%a4)
at_04A9A4:                                      | opening, action $CA
        btst    #7,126(%a4)
        beq.w   at_04A9C8                       | goes on while the bit is clear
        jsr     0xea14.l                        | update_fighter_object
at_04A9B4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04A9BA:
        tst.b   175(%a4)
        bne.s   at_04A9C6
        move.b  #1,183(%a4)
at_04A9C6:
        rts
at_04A9C8:
        move.l  #0x40000000,190(%a4)
        move.w  #0xcb,%d0
at_04A9D4:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A9E0:
        move.l  #0x00050000,%d0                 | 5.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04A9EC:
        move.l  #0x0004a9f2,(%a4)
at_04A9F2:                                      | dash, action $CB
        btst    #7,126(%a4)
        bne.w   at_04AA18
        jsr     0xea14.l
at_04AA02:
        jsr     0x31120.l
at_04AA08:
        tst.b   175(%a4)
        bne.w   at_04AA16
        move.b  #1,183(%a4)
at_04AA16:
        rts
at_04AA18:                                      | the leap
        move.l  #0x00400000,190(%a4)
        move.l  #0x00004000,72(%a4)             | gravity 0.25
        move.l  #0x00048000,68(%a4)             | vspeed 4.5
        move.l  #0x00050000,%d0
        jsr     0xefa6.l
at_04AA3C:
        move.w  #0xcc,%d0
at_04AA40:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AA4C:
        move.w  #0x1a12,%d0
        jsr     0x75302.l
at_04AA56:
        move.w  #0x1e2a,%d0
        jsr     0x75302.l
at_04AA60:
        move.l  #0x0004aa66,(%a4)
at_04AA66:                                      | leap, action $CC
        btst    #7,126(%a4)
        bne.w   at_04AA96
        jsr     0xefce.l                        | gravity_step
at_04AA76:
        tst.l   %d0
        ble.w   at_04AB80                       | fb4_leap_landing
        jsr     0xea14.l
at_04AA82:
        jsr     0x31120.l
at_04AA88:
        tst.b   175(%a4)
        bne.s   at_04AA94
        move.b  #1,183(%a4)
at_04AA94:
        rts
at_04AA96:
        move.w  #0x1a3b,%d0
        jsr     0x75302.l
at_04AAA0:
        move.b  #0x5f,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xcd,%d0
at_04AAB2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AABE:
        move.l  #0x0004aac4,(%a4)
at_04AAC4:                                      | action $CD, before its cue
        btst    #5,126(%a4)
        beq.s   at_04AADC
        move.w  #0x153b,%d0
        jsr     0x75302.l
at_04AAD6:
        move.l  #0x0004aadc,(%a4)
at_04AADC:                                      | action $CD, the descent test
        cmpi.w  #8,40(%a4)                      | the height word, signed
        ble.w   at_04AB0C                       | fb4_leap_effect_burst
|@ inside 04AAE0 04AADC
|@ decode 04AAE0 "ORI.B #$00,$28(A0)"
at_04AAE6:                                      | fb4_leap_fall_state
        jsr     0xefce.l
at_04AAEC:                                      | the landing test
        tst.l   %d0
        ble.w   at_04AB80
        jsr     0xea14.l
at_04AAF8:
        jsr     0x31120.l
at_04AAFE:
        tst.b   175(%a4)
at_04AB02:
        bne.s   at_04AB0A
        move.b  #1,183(%a4)
at_04AB0A:
        rts
at_04AB0C:                                      | fb4_leap_effect_burst
        lea     0x3f8fa.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04AB1E:
        lea     0x3f940.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04AB30:
        lea     0x3f986.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04AB42:
        lea     0x3f9cc.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04AB54:
        lea     0x3fa12.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04AB66:
        move.w  #0xb5,%d0
at_04AB6A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AB76:
        move.l  #0x0004aae6,(%a4)
        bra.w   at_04AAE6                       | the fall in the same pass
at_04AB80:                                      | fb4_leap_landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_04AB86:
        move.w  #0x153b,%d0
        jsr     0x75302.l
at_04AB90:
        move.w  #0xad,%d0
        btst    #7,200(%a4)                     | bit 15 of the attack data
        bne.w   at_04ABA2
        move.w  #0xb1,%d0
at_04ABA2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04ABAE:
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04ABBA:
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
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 04A988 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A9A4 10 : BTST #7 with BEQ.W past the tail
|@ chosen 04A9D4 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A9F2 10 : BTST #7 with BNE.W past the tail
|@ chosen 04AA08 8 : the closing test as TST.B with BNE.W (CMPI.B #0 with BNE.S is as long)
|@ chosen 04AA40 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AA66 10 : BTST #7 with BNE.W to the end of the leap action
|@ chosen 04AA76 6 : TST.L D0 with BLE.W to the landing
|@ chosen 04AAB2 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AAC4 8 : BTST #5 with BEQ.S over the cue sound
|@ chosen 04AAEC 6 : TST.L D0 with BLE.W to the landing
|@ chosen 04AB0C 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04AB1E 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04AB30 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04AB42 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04AB54 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04AB6A 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AB90 24 : MOVE.W # of the first action, BTST #7 with BNE.W over the second, and the bit set as BSET #6

        .section .at_04ABE8,"ax"
at_04ABE8:                                      | fb4_leap_burst_move_b
        jsr     0x45628.l
at_04ABEE:
        move.l  #0x00004000,%d7
        jsr     0x31196.l
at_04ABFA:
        move.b  #0x62,180(%a4)
        clr.b   169(%a4)
at_04AC04:
        clr.b   168(%a4)
at_04AC08:                                      | the second entry
        move.w  #0xce,%d0
at_04AC0C:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AC18:
        move.w  #0x1e2e,%d0
        jsr     0x75302.l
at_04AC22:
        move.l  #0x0004ac28,(%a4)
at_04AC28:                                      | opening, action $CE
        btst    #7,126(%a4)
        beq.w   at_04AC4C
        jsr     0xea14.l
at_04AC38:
        jsr     0x31120.l
at_04AC3E:
        tst.b   175(%a4)
        bne.s   at_04AC4A
        move.b  #1,183(%a4)
|@ inside 04AC48 04AC44
|@ decode 04AC48 "ORI.L #$4E75297C,$0(A7,D4.W)"
|@ decode 04AC50 "ORI.B #$BE,D0"
at_04AC4A:
        rts
at_04AC4C:
        move.l  #0x40000000,190(%a4)
at_04AC54:
        move.w  #0xcf,%d0
        bset    #6,127(%a4)
|@ inside 04AC5A 04AC58
|@ decode 04AC5A "ORI.B #$7F,D6"
        jsr     0xe9dc.l
at_04AC64:
        move.l  #0x00050000,%d0
        jsr     0xefa6.l
at_04AC70:
        move.l  #0x0004ac76,(%a4)
at_04AC76:                                      | dash, action $CF
        btst    #7,126(%a4)
        bne.w   at_04AC9C
        jsr     0xea14.l
at_04AC86:
        jsr     0x31120.l
at_04AC8C:
        tst.b   175(%a4)
        bne.w   at_04AC9A
        move.b  #1,183(%a4)
at_04AC9A:
        rts
at_04AC9C:                                      | the leap
        move.l  #0x00400000,190(%a4)
        move.b  #0x63,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00004000,72(%a4)
        move.l  #0x00048000,68(%a4)
        move.l  #0x00050000,%d0
        jsr     0xefa6.l
at_04ACCE:
        move.w  #0xd0,%d0
at_04ACD2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04ACDE:
        move.w  #0x1a12,%d0
        jsr     0x75302.l
at_04ACE8:
        move.l  #0x0004acee,(%a4)
at_04ACEE:                                      | leap, action $D0
        btst    #7,126(%a4)
        bne.w   at_04AD1E
        jsr     0xefce.l
at_04ACFE:
        tst.l   %d0
        ble.w   at_04AB80                       | fb4_leap_landing
        jsr     0xea14.l
at_04AD0A:
        jsr     0x31120.l
at_04AD10:
        tst.b   175(%a4)
        bne.s   at_04AD1C
        move.b  #1,183(%a4)
at_04AD1C:
        rts
at_04AD1E:
        move.w  #0x1a3b,%d0
|@ inside 04AD20 04AD1E
|@ decode 04AD20 "MOVE.B -$47(PC,D4.L),D5"
        jsr     0x75302.l
|@ decode 04AD24 "ORI.B #$02,D7"
at_04AD28:
        lea     0x3f882.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04AD3A:
        move.b  #0x64,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xd1,%d0
at_04AD4C:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AD58:
        move.w  #15,164(%a4)                    | the descent countdown
        move.l  #0x0004ad64,(%a4)
at_04AD64:                                      | action $D1, before its cue
        btst    #5,126(%a4)
        beq.w   at_04AD7E
        move.w  #0x153b,%d0
        jsr     0x75302.l
at_04AD78:
        move.l  #0x0004ad7e,(%a4)
at_04AD7E:                                      | action $D1, the descent
        cmpi.w  #8,40(%a4)
        ble.w   at_04AB0C                       | fb4_leap_effect_burst
        jsr     0xefce.l
at_04AD8E:
        tst.l   %d0
        ble.w   at_04AB80
        tst.w   164(%a4)
        beq.s   at_04ADAA
        subq.w  #1,164(%a4)
        bgt.s   at_04ADAA
        move.w  #0x1e2f,%d0
        jsr     0x75302.l
at_04ADAA:
        jsr     0xea14.l
at_04ADB0:
        jsr     0x31120.l
at_04ADB6:
        tst.b   175(%a4)
        bne.s   at_04ADC2
        move.b  #1,183(%a4)
at_04ADC2:
        rts
|@ chosen 04AC0C 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AC28 10 : BTST #7 with BEQ.W past the tail
|@ chosen 04AC76 10 : BTST #7 with BNE.W past the tail
|@ chosen 04AC8C 8 : the closing test as TST.B with BNE.W (CMPI.B #0 with BNE.S is as long)
|@ chosen 04ACD2 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04ACEE 10 : BTST #7 with BNE.W to the end of the leap action
|@ chosen 04ACFE 6 : TST.L D0 with BLE.W to the landing
|@ chosen 04AD28 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04AD4C 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AD64 10 : BTST #5 with BEQ.W over the cue sound
|@ chosen 04AD8E 22 : TST.L D0 with BLE.W to the landing, TST.W with BEQ.S, SUBQ.W with BGT.S

|@ chosen 04A978 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A9C2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AA12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AA90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AAA2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AB06 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04ABFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AC46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AC96 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04ACA6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AD18 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AD3C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04ADBE 1 ignored : the unused high byte of the byte immediate word

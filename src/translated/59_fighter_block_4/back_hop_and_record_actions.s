| Two record actions ($04ADC4, $04ADCE: play_action_then_neutral with the records at $04ADD8 and
| $04ADDC) and the back hop ($04ADE0, second entry $04AE08): action $C6, then a hop at 4.0
| against the facing with $1A while rising and $1B from the apex, the landing as action 9 and
| end_move_to_neutral when it has played.
| Task block: handler +0, height +40, motion longs, anim_flags +126, object_flags +127,
| +168/+169, +175/+183, hit code +180, attack bits +190, +202, control_flags +206, +225.

        .section .at_04ADC4,"ax"
at_04ADC4:                                      | fb4_record_action_a
        .word   0x41fa, 0x0012                  | LEA $04ADD8(PC),A0
|@ decode 04ADC4 "LEA $12(PC),A0"
        jmp     0x468de.l                       | play_action_then_neutral
at_04ADCE:                                      | fb4_record_action_b
        .word   0x41fa, 0x000c                  | LEA $04ADDC(PC),A0
|@ decode 04ADCE "LEA $C(PC),A0"
        jmp     0x468de.l
|@ chosen 04ADC4 10 : LEA (d16,PC) with JMP abs.L (LEA abs.L with JMP (d16,PC) fills the same room)
|@ chosen 04ADCE 10 : LEA (d16,PC) with JMP abs.L (LEA abs.L with JMP (d16,PC) fills the same room)

        .section .at_04ADE0,"ax"
at_04ADE0:                                      | fb4_back_hop_move
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x45676.l                       | reset_action_flags
at_04ADFA:
        move.l  #0x01000000,202(%a4)            | attack_flags $0100, +204 clear
        move.b  #0x33,180(%a4)
at_04AE08:                                      | the second entry
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.b  #3,225(%a4)
        move.w  #0xc6,%d0
at_04AE1A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04AE26:
        move.w  #0x1a23,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04AE30:
        move.l  #0x0004ae36,(%a4)
at_04AE36:                                      | action $C6
        btst    #7,126(%a4)
        bne.w   at_04AE5A
        jsr     0xea14.l                        | update_fighter_object
at_04AE46:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04AE4C:
        tst.b   175(%a4)
at_04AE50:
        bne.s   at_04AE58
at_04AE52:
        move.b  #1,183(%a4)
at_04AE58:
        rts
at_04AE5A:                                      | the hop
        move.l  #0x00006800,72(%a4)             | gravity 0.40625
at_04AE62:
        move.l  #0x00041000,68(%a4)             | vspeed 4.0625
        move.l  #0xfffc0000,%d0                 | -4.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04AE76:
        move.w  #0x1a,%d0
at_04AE7A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AE86:
        move.l  #0x00200000,190(%a4)
        bset    #1,206(%a4)
        move.l  #0x0004ae9a,(%a4)
at_04AE9A:                                      | rising, action $1A
        jsr     0xefce.l                        | gravity_step
at_04AEA0:
        tst.l   68(%a4)                         | vspeed after the step
        ble.w   at_04AEC2
        jsr     0xea14.l
at_04AEAE:
        jsr     0x31120.l
at_04AEB4:
        tst.b   175(%a4)
        bne.s   at_04AEC0
        move.b  #1,183(%a4)
at_04AEC0:
        rts
at_04AEC2:                                      | the apex
        move.w  #0x1b,%d0
at_04AEC6:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AED2:
        bset    #1,206(%a4)
        move.l  #0x0004aede,(%a4)
at_04AEDE:                                      | falling, action $1B
        jsr     0xefce.l
at_04AEE4:
        tst.l   %d0
        bmi.w   at_04AF04                       | landed
        jsr     0xea14.l
at_04AEF0:
        jsr     0x31120.l
at_04AEF6:
        tst.b   175(%a4)
        bne.s   at_04AF02
        move.b  #1,183(%a4)
at_04AF02:
        rts
at_04AF04:
        jsr     0x71aec.l                       | queue_object_type_sound
at_04AF0A:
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
        move.w  #9,%d0
at_04AF36:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04AF42:
        move.l  #0x0004af48,(%a4)
at_04AF48:                                      | landing, action 9
        btst    #7,126(%a4)
        beq.w   at_04AF58
        jmp     0x456e6.l                       | end_move_to_neutral
at_04AF58:
        jsr     0xea14.l
at_04AF5E:
        jsr     0x31120.l
at_04AF64:
        tst.b   175(%a4)
        bne.s   at_04AF70
        move.b  #1,183(%a4)
at_04AF70:
        rts
|@ chosen 04AE1A 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AE36 10 : BTST #7 with BNE.W to the hop
|@ chosen 04AE7A 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AE8E 4 : the bit set as BSET #1 (ORI.B #$02 is as long)
|@ chosen 04AEA0 8 : TST.L of vspeed with BLE.W to the apex
|@ chosen 04AEC6 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AED2 4 : the bit set as BSET #1 (ORI.B #$02 is as long)
|@ chosen 04AEE4 6 : TST.L D0 with BMI.W to the landing
|@ chosen 04AF36 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04AF48 10 : BTST #7 with BEQ.W over the jump

|@ chosen 04AE04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AE12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AE54 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AEBC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AEFE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04AF6C 1 ignored : the unused high byte of the byte immediate word

| Three moves run from their records by start_move_from_record, and the attack at $055732: reset,
| attack data $00800000, hit code $3E, action $AA and sound $1E92, then the fighter library runs
| it to the end of its animation. The records and the table words after them ($05570E-$055731)
| are the ROM's own and are not placed here.

        .section .at_0556F0,"ax"
at_0556F0:                                      | record_move_05570e
        lea     0x5570e-0x556f2(%pc),%a0
        jmp     0x468de.l                       | start_move_from_record
at_0556FA:                                      | record_move_055712
        lea     0x55712-0x556fc(%pc),%a0
        jmp     0x468de.l
at_055704:                                      | record_move_055716
        lea     0x55716-0x55706(%pc),%a0
        jmp     0x468de.l
|@ decode 0556F0 "LEA $1C(PC),A0"
|@ decode 0556FA "LEA $16(PC),A0"
|@ decode 055704 "LEA $10(PC),A0"

        .section .at_055732,"ax"
at_055732:                                      | attack_055732
        jsr     0x45628.l                       | reset_fighter_action
at_055738:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_055744:
        move.b  #0x3e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00aa,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_055762:
        move.w  #0x1e92,%d0
        jsr     0x75302.l                       | queue_sound_command
at_05576C:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 055756 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

|@ chosen 055746 1 ignored : the unused high byte of the byte immediate word

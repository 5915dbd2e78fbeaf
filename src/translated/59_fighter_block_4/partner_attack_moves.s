| The partner-attack moves A ($049DF0) and B ($049EFE). The fighter plays a first action; when it
| ends the partner (+152) is sent through its pending handler (+12, bit 31) into an attack of its
| own (attached with its variant, a sound, the owner's side bit, an action, then
| partner_attack_until_animation_end), and the fighter goes on with a second action (a sound at
| each cue) and a closing action under wait_animation_then_neutral.
| Task block: handler +0, pending handler +12, action_flags +110, side_flags +112,
| anim_flags +126, object_flags +127, partner +152, +168/+169, +175/+183, hit code +180,
| variant +188.

        .section .at_049DF0,"ax"
at_049DF0:                                      | fb4_partner_attack_move_a
        jsr     0x45628.l                       | reset_fighter_action
at_049DF6:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_049E02:
        move.b  #0x46,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb2,%d0
at_049E14:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_049E20:
        move.l  #0x00049e26,(%a4)
at_049E26:                                      | first action
        btst    #7,126(%a4)
        beq.w   at_049E48
        movea.l 152(%a4),%a3                    | the partner
        move.l  #0x00049ec6,12(%a3)             | fb4_partner_attack_start_a from the next pass
        bset    #7,12(%a3)
        move.l  #0x00049e62,(%a4)
at_049E48:
        jsr     0xea14.l                        | update_fighter_object
at_049E4E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_049E54:
        tst.b   175(%a4)
        bne.s   at_049E60
        move.b  #1,183(%a4)
at_049E60:
        rts
|@ chosen 049E14 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049E26 10 : BTST #7 with BEQ.W over the switch

at_049E62:                                      | second action
        move.w  #0xb3,%d0
at_049E66:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049E72:
        move.l  #0x00049e78,(%a4)
at_049E78:                                      | second action running
        bclr    #0,110(%a4)                     | the sound cue
        beq.w   at_049E8C
        move.w  #0x1e29,%d0
        jsr     0x75302.l                       | queue_sound_command
at_049E8C:
        btst    #7,126(%a4)
        bne.w   at_049EB0
        jsr     0xea14.l
at_049E9C:
        jsr     0x31120.l
at_049EA2:
        tst.b   175(%a4)
        bne.s   at_049EAE
        move.b  #1,183(%a4)
at_049EAE:
        rts
at_049EB0:
        move.w  #0xb4,%d0
at_049EB4:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049EC0:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 049E66 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049E8C 10 : BTST #7 with BNE.W to the closing action
|@ chosen 049EB4 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_049EC6:                                      | fb4_partner_attack_start_a, in the partner
        move.w  #15,188(%a4)                    | variant 15
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_049ED2:
        move.w  #0x1a3d,%d0
        jsr     0x75302.l
at_049EDC:
        move.b  112(%a3),112(%a4)               | the owner's side flag
        andi.b  #1,112(%a4)
        move.w  #0x14d,%d0
at_049EEC:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049EF8:
        jmp     0x45928.l                       | partner_attack_until_animation_end
|@ chosen 049EEC 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_049EFE:                                      | fb4_partner_attack_move_b
        jsr     0x45628.l
at_049F04:
        move.l  #0x00100000,%d7
|@ inside 049F08 049F04
|@ decode 049F08 "ORI.B #$B9,D0"
|@ decode 049F0C "ORI.B #$96,D3"
        jsr     0x31196.l
at_049F10:
        move.b  #0x4a,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb6,%d0
        bset    #6,127(%a4)
|@ inside 049F20 049F1E
|@ decode 049F20 "ORI.L #$08EC0006,$7F(A6,D0.W)"
|@ inside 049F24 049F22
|@ decode 049F24 "ORI.B #$7F,D6"
        jsr     0xe9dc.l
at_049F2E:
        move.l  #0x00049f34,(%a4)
at_049F34:                                      | first action of move B
        btst    #7,126(%a4)
        beq.w   at_049F56
        movea.l 152(%a4),%a3
        move.l  #0x00049fd4,12(%a3)             | fb4_partner_attack_start_b from the next pass
        bset    #7,12(%a3)
        move.l  #0x00049f70,(%a4)               | fb4_partner_attack_b_phase_2
at_049F56:
        jsr     0xea14.l
at_049F5C:
        jsr     0x31120.l
at_049F62:
        tst.b   175(%a4)
        bne.s   at_049F6E
        move.b  #1,183(%a4)
at_049F6E:
        rts
|@ chosen 049F34 10 : BTST #7 with BEQ.W over the switch

at_049F70:                                      | fb4_partner_attack_b_phase_2
        move.w  #0xb7,%d0
at_049F74:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049F80:
        move.l  #0x00049f86,(%a4)
at_049F86:                                      | action $B7
        bclr    #0,110(%a4)
        beq.w   at_049F9A
        move.w  #0x1e29,%d0
        jsr     0x75302.l
at_049F9A:
        btst    #7,126(%a4)
        bne.w   at_049FBE
        jsr     0xea14.l
at_049FAA:
        jsr     0x31120.l
at_049FB0:
        tst.b   175(%a4)
        bne.s   at_049FBC
        move.b  #1,183(%a4)
at_049FBC:
        rts
at_049FBE:
        move.w  #0xb8,%d0
at_049FC2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049FCE:
        jmp     0x458fe.l
|@ chosen 049F74 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049F9A 10 : BTST #7 with BNE.W to the closing action
|@ chosen 049FC2 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_049FD4:                                      | fb4_partner_attack_start_b, in the partner
        move.w  #16,188(%a4)                    | variant 16
        jsr     0x4693c.l
at_049FE0:
        move.w  #0x1a3d,%d0
        jsr     0x75302.l
at_049FEA:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0x14e,%d0
at_049FFA:
        bset    #6,127(%a4)
at_04A000:
        jsr     0xe9dc.l
at_04A006:
        jmp     0x45928.l                       | partner_attack_until_animation_end
|@ inside 04A008 04A006
|@ decode 04A008 "ORI.B #$28,D4"
|@ chosen 049FFA 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049E3C 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long)
|@ chosen 049F4A 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long)

|@ chosen 049E04 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049E5C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049E7A 1 ignored : the unused high byte of the bit number word
|@ chosen 049EAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049EE4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049F6A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049F88 1 ignored : the unused high byte of the bit number word
|@ chosen 049FB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049FF2 1 ignored : the unused high byte of the byte immediate word

| The partner-launch moves A ($049A6A) and B ($049C2A). The fighter plays a first action; when it
| ends the partner (+152) is sent through its pending handler (+12, bit 31) to an attach state,
| held while the fighter plays its second action, then launched with its variant's speed, played
| in flight and run until it leaves the screen. The fighter closes with a third action.
| Task block: handler +0, parent +10, pending handler +12, pos_x +32, height +40, facing +88,
| action +96, action_flags +110, side_flags +112, anim_flags +126, object_flags +127,
| partner +152, +168/+169, +175/+183, hit code +180, variant +188.

        .section .at_049A6A,"ax"
at_049A6A:                                      | fb4_partner_launch_move_a
        jsr     0x45628.l                       | reset_fighter_action
at_049A70:
        move.l  #0x00800000,%d7
        jsr     0x31196.l                       | set_attack_data
at_049A7C:
        move.b  #0x3e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xaa,%d0
at_049A8E:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_049A9A:
        move.l  #0x00049aa0,(%a4)
at_049AA0:                                      | first hold
        bclr    #0,110(%a4)                     | the sound cue
        beq.w   at_049AB4
        move.w  #0x1e28,%d0
        jsr     0x75302.l                       | queue_sound_command
at_049AB4:
        btst    #7,126(%a4)
        beq.s   at_049AD4
        movea.l 152(%a4),%a3                    | the partner
        move.l  #0x00049b54,12(%a3)             | fb4_partner_launch_start_a from the next pass
        bset    #7,12(%a3)
        move.l  #0x00049aee,(%a4)
|@ inside 049AD2 049ACE
|@ decode 049AD2 "SUBA.W $4EB9(A6),A5"
|@ decode 049AD6 "ORI.B #$14,D0"
at_049AD4:
        jsr     0xea14.l                        | update_fighter_object
at_049ADA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_049AE0:
        tst.b   175(%a4)
        bne.s   at_049AEC
        move.b  #1,183(%a4)
at_049AEC:
        rts
|@ chosen 049A8E 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049AB4 8 : BTST #7 with BEQ.S over the switch (TST.B with BPL.W fills the same bytes)

at_049AEE:                                      | second action
        move.w  #0xab,%d0
at_049AF2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049AFE:
        move.l  #0x00049b04,(%a4)
at_049B04:                                      | second hold
        btst    #7,126(%a4)
        beq.s   at_049B24
        movea.l 152(%a4),%a3
        move.l  #0x00049bc0,12(%a3)             | the launch state
        bset    #7,12(%a3)
        move.l  #0x00049b3e,(%a4)
|@ inside 049B20 049B1E
|@ decode 049B20 "ORI.B #$3E,D4"
at_049B24:
        jsr     0xea14.l
at_049B2A:
        jsr     0x31120.l
at_049B30:
        tst.b   175(%a4)
        bne.s   at_049B3C
        move.b  #1,183(%a4)
at_049B3C:
        rts
at_049B3E:                                      | closing action
        move.w  #0xac,%d0
at_049B42:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049B4E:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 049AF2 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049B04 8 : BTST #7 with BEQ.S over the switch (TST.B with BPL.W fills the same bytes)
|@ chosen 049B42 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_049B54:                                      | fb4_partner_launch_start_a, in the partner
        move.w  #13,188(%a4)                    | variant 13
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_049B60:
        move.w  #0x1a3f,%d0
        jsr     0x75302.l
at_049B6A:
        move.b  112(%a3),112(%a4)               | the owner's side flag
        andi.b  #1,112(%a4)
        move.w  #0x1d,%d0
at_049B7A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049B86:
        move.l  #0x00049b8c,(%a4)
at_049B8C:                                      | held while the owner plays $AB
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        cmpi.w  #0xab,96(%a3)
        beq.s   at_049BA4
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_049BA4:
        jsr     0xea14.l
at_049BAA:
        jsr     0x31120.l
at_049BB0:
        tst.b   175(%a4)
        bne.w   at_049BBE
        move.b  #1,183(%a4)
at_049BBE:
        rts
|@ chosen 049B7A 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049B8C 18 : MOVEA.W of the parent word and ADDA.L, CMPI.W # with BEQ.S over the jump
|@ chosen 049BB0 8 : the closing test as TST.B with BNE.W (CMPI.B #0 with BNE.S is as long)

at_049BC0:                                      | launch
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_049BC6:
        move.w  #0x70,%d0
        tst.b   88(%a4)
        beq.w   at_049BD4
        neg.w   %d0
at_049BD4:
        add.w   %d0,32(%a4)
        subi.w  #4,40(%a4)
        move.w  #0xa6,%d0
at_049BE2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049BEE:
        move.l  #0x00049c0e,(%a4)
        jsr     0xea14.l
at_049BFA:
        jsr     0x31120.l
at_049C00:
        tst.b   175(%a4)
        bne.s   at_049C0C
        move.b  #1,183(%a4)
at_049C0C:
        rts
|@ chosen 049BC6 28 : MOVE.W # into D0, TST.B with BEQ.W over NEG.W, ADD.W D0 and SUBI.W # in place
|@ chosen 049BE2 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_049C0E:                                      | flight start
        move.w  #0x1b,%d0
        bset    #6,127(%a4)
|@ inside 049C10 049C0E
|@ decode 049C10 "ORI.B #$EC,(A3)+"
|@ decode 049C14 "ORI.B #$7F,D6"
        jsr     0xe9dc.l
at_049C1E:
        move.l  #0x00049c24,(%a4)
at_049C24:                                      | projectile
        jmp     0x46b54.l                       | run_projectile_until_offscreen

        .section .at_049C2A,"ax"
at_049C2A:                                      | fb4_partner_launch_move_b
        jsr     0x45628.l
at_049C30:
        move.l  #0x00400000,%d7
        jsr     0x31196.l
at_049C3C:
        move.b  #0x42,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xae,%d0
at_049C4E:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049C5A:
        move.l  #0x00049c60,(%a4)
at_049C60:                                      | first hold
        bclr    #0,110(%a4)
        beq.w   at_049C74
        move.w  #0x1e28,%d0
        jsr     0x75302.l
at_049C74:
        btst    #7,126(%a4)
        beq.w   at_049C96
        movea.l 152(%a4),%a3
        move.l  #0x00049d18,12(%a3)             | fb4_partner_launch_start_b from the next pass
        bset    #7,12(%a3)
        move.l  #0x00049cb0,(%a4)
at_049C96:
        jsr     0xea14.l
at_049C9C:
        jsr     0x31120.l
at_049CA2:
        tst.b   175(%a4)
        bne.s   at_049CAE
        move.b  #1,183(%a4)
at_049CAE:
        rts
|@ chosen 049C4E 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049C74 10 : BTST #7 with BEQ.W over the switch (TST.B with BPL.W and two more bytes fill the same room)

at_049CB0:                                      | second action
        move.w  #0xaf,%d0
at_049CB4:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049CC0:
        move.l  #0x00049cc6,(%a4)
at_049CC6:                                      | second hold
        btst    #7,126(%a4)
        beq.w   at_049CE8
        movea.l 152(%a4),%a3
        move.l  #0x00049d86,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00049d02,(%a4)
at_049CE8:
        jsr     0xea14.l
at_049CEE:
        jsr     0x31120.l
at_049CF4:
        tst.b   175(%a4)
        bne.s   at_049D00
        move.b  #1,183(%a4)
at_049D00:
        rts
at_049D02:                                      | closing action
        move.w  #0xb0,%d0
at_049D06:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049D12:
        jmp     0x458fe.l
|@ chosen 049CB4 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049CC6 10 : BTST #7 with BEQ.W over the switch
|@ chosen 049D06 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_049D18:                                      | fb4_partner_launch_start_b, in the partner
        move.w  #14,188(%a4)
        jsr     0x4693c.l
at_049D24:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0x1d,%d0
at_049D34:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049D40:
        move.w  #0x1a3f,%d0
        jsr     0x75302.l
at_049D4A:
        move.l  #0x00049d50,(%a4)
at_049D50:                                      | held while the owner plays $AF
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xaf,96(%a3)
        beq.w   at_049D6A
        jmp     0x46a70.l
at_049D6A:
        jsr     0xea14.l
at_049D70:
        jsr     0x31120.l
at_049D76:
        tst.b   175(%a4)
        bne.w   at_049D84
        move.b  #1,183(%a4)
at_049D84:
        rts
|@ chosen 049D34 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049D50 20 : MOVEA.W of the parent word and ADDA.L, CMPI.W # with BEQ.W over the jump
|@ chosen 049D76 8 : the closing test as TST.B with BNE.W (CMPI.B #0 with BNE.S is as long)

at_049D86:                                      | launch
        jsr     0x46a90.l
at_049D8C:
        move.w  #0x80,%d0
        tst.b   88(%a4)
        beq.w   at_049D9A
        neg.w   %d0
at_049D9A:
        add.w   %d0,32(%a4)
        subi.w  #8,40(%a4)
        move.w  #0xa7,%d0
at_049DA8:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049DB4:
        move.l  #0x00049dd4,(%a4)
        jsr     0xea14.l
at_049DC0:
        jsr     0x31120.l
at_049DC6:
        tst.b   175(%a4)
        bne.s   at_049DD2
        move.b  #1,183(%a4)
at_049DD2:
        rts
at_049DD4:                                      | flight start
        move.w  #0xc1,%d0
at_049DD8:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_049DE4:
        move.l  #0x00049dea,(%a4)
at_049DEA:                                      | projectile
        jmp     0x46b54.l
|@ chosen 049D8C 28 : MOVE.W # into D0, TST.B with BEQ.W over NEG.W, ADD.W D0 and SUBI.W # in place
|@ chosen 049DA8 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049DD8 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 049AC8 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long)
|@ chosen 049B18 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long)
|@ chosen 049C8A 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long)
|@ chosen 049CDC 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long)

|@ chosen 049A7E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049AA2 1 ignored : the unused high byte of the bit number word
|@ chosen 049AE8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049B38 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049B72 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049BBA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049C08 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049C3E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049C62 1 ignored : the unused high byte of the bit number word
|@ chosen 049CAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049CFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049D2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049D80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049DCE 1 ignored : the unused high byte of the byte immediate word

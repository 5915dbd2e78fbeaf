| The partner hold move, $04BD4C-$04BFBA: the fighter's opening $CA, at whose end the partner is
| sent to $04BE64; then $CB held for at most 34 passes while link_state (+160) is non-zero, and
| $CC to the neutral state. The partner attaches (variant $15), plays $3F, creates the six tagged
| effects and stays while its owner plays $CA or $CB; then $40 for at most 200 passes while the
| owner holds $CB; its release sets the owner's link_state to 3 and plays $41.
| Task block: handler +0, parent +10, pending handler +12, action +96, action_flags +110, side
| +112, anim_flags +126, object_flags +127, partner +152, link_state +160, state_timer +164, move
| marks +168/+169, update marks +175/+183, hit code +180, variant index +188.

        .section .at_04BD4C,"ax"
at_04BD4C:                                      | the partner hold move
        jsr     0x45628.l                       | reset_fighter_action
at_04BD52:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04BD5E:
        move.b  #0x5e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xca,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04BD7C:
        move.l  #0x0004bd82,(%a4)
at_04BD82:                                      | action $CA
        bclr    #0,110(%a4)
        beq.w   at_04BD96
        move.w  #0x1e6d,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04BD96:
        btst    #7,126(%a4)
        beq.s   at_04BDB6
        movea.l 152(%a4),%a3                    | the partner holds on
        move.l  #0x0004bdd0,(%a4)
        move.l  #0x0004be64,12(%a3)
        bset    #7,12(%a3)
at_04BDB6:
        jsr     0xea14.l                        | update_fighter_object
at_04BDBC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04BDC2:
        tst.b   175(%a4)
        bne.s   at_04BDCE
        move.b  #1,183(%a4)
at_04BDCE:
        rts
at_04BDD0:                                      | the hold starts
        bclr    #0,110(%a4)
        beq.w   at_04BDE4
        move.w  #0x1e6e,%d0
        jsr     0x75302.l
at_04BDE4:
        move.w  #0xcb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BDF4:
        move.w  #34,164(%a4)
        move.l  #0x0004be0e,(%a4)
        jsr     0xea14.l
at_04BE06:
        jsr     0x31120.l
at_04BE0C:
        rts
at_04BE0E:                                      | action $CB until its cue
        bclr    #0,110(%a4)
        beq.w   at_04BE28
        move.w  #0x1e6e,%d0
        jsr     0x75302.l
at_04BE22:
        move.l  #0x0004be28,(%a4)
at_04BE28:                                      | holding
        tst.b   160(%a4)
        beq.s   at_04BE4E
        subq.w  #1,164(%a4)
        ble.s   at_04BE4E
        jsr     0xea14.l
at_04BE3A:
        jsr     0x31120.l
at_04BE40:
        tst.b   175(%a4)
        bne.s   at_04BE4C
        move.b  #1,183(%a4)
at_04BE4C:
        rts
at_04BE4E:
        move.w  #0xcc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BE5E:
        jmp     0x458fe.l                       | wait_animation_then_neutral
at_04BE64:                                      | the partner, holding
        move.w  #0x15,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04BE70:
        move.b  112(%a3),112(%a4)
|@ inside 04BE72 04BE70
|@ decode 04BE72 "ORI.W #$0070,$2C(A0,D0.W)"
        andi.b  #1,112(%a4)
|@ inside 04BE78 04BE76
|@ decode 04BE78 "ORI.B #$70,D1"
        move.w  #0x3f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BE8C:
        lea     0x4bfba.l,%a6                   | the six tagged effects
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04BE9E:
        lea     0x4bfd4.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04BEB0:
        lea     0x4bfee.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04BEC2:
        lea     0x4c008.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04BED4:
        lea     0x4c022.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04BEE6:
        lea     0x4c03c.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04BEF8:
        move.l  #0x0004befe,(%a4)
at_04BEFE:                                      | attached while the owner plays $CA or $CB
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xca,96(%a3)
        beq.s   at_04BF1A
        cmpi.w  #0xcb,96(%a3)
        bne.w   at_04BF94
at_04BF1A:
        tst.b   126(%a4)
        bmi.s   at_04BF3C
        jsr     0xea14.l
at_04BF26:
        jsr     0x31120.l
at_04BF2C:
        tst.b   175(%a4)
        bne.w   at_04BF3A
        move.b  #1,183(%a4)
at_04BF3A:
        rts
at_04BF3C:
        move.w  #0x1a4b,%d0
        jsr     0x75302.l
at_04BF46:
        move.w  #200,164(%a4)
        move.w  #0x40,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BF5C:
        move.l  #0x0004bf62,(%a4)
at_04BF62:                                      | held with $40 while the owner holds $CB
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xcb,96(%a3)
        bne.s   at_04BF94
        subq.w  #1,164(%a4)
        ble.s   at_04BF94
        jsr     0xea14.l
at_04BF80:
        jsr     0x31120.l
at_04BF86:
        tst.b   175(%a4)
        bne.s   at_04BF92
        move.b  #1,183(%a4)
at_04BF92:
        rts
at_04BF94:                                      | the release
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  #3,160(%a3)
        move.w  #0x41,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BFB4:
        jmp     0x45928.l                       | partner_attack_until_animation_end

|@ chosen 04BD70 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BD96 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BDB0 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04BDC2 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04BDE8 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BE14 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BE28 12 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BE40 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BE52 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BE80 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BE8C 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BE9E 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BEB0 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BEC2 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BED4 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BEE6 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BF02 30 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BF2C 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BF50 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BF66 20 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BF86 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BF98 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BFA8 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BEFE 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04BF62 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04BF94 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word

|@ chosen 04BD60 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BD84 1 ignored : the unused high byte of the bit number word
|@ chosen 04BDCA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BDD2 1 ignored : the unused high byte of the bit number word
|@ chosen 04BE10 1 ignored : the unused high byte of the bit number word
|@ chosen 04BE48 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BF36 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BF8E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BFA0 1 ignored : the unused high byte of the byte immediate word

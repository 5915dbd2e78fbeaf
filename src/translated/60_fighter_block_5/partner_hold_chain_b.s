| The partner's attack chain of the dash and partner-hold move, $04C3B0-$04C506: the partner
| attaches (variant 22), plays $14F and creates the six effects at $04C506-$04C538; it attacks
| while the fighter plays $CE or $CF, then $150 for at most 300 passes while the fighter holds
| $CF; its release sets the fighter's link_state to 3 and plays $151.
| Task block: handler +0, parent +10, action +96, side +112, anim_flags +126, object_flags +127,
| state_timer +164, update marks +175/+183, variant index +188; the fighter's link_state +160.

        .section .at_04C3B0,"ax"
at_04C3B0:                                      | fb5_partner_hold_start_b
        move.w  #0x1a4c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C3BA:
        move.w  #22,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04C3C6:
        move.b  #17,112(%a4)
        move.w  #0x14f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04C3DC:
        lea     0x04c506.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04C3EE:
        lea     0x04c510.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04C400:
        lea     0x04c51a.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04C412:
        lea     0x04c524.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04C424:
        lea     0x04c52e.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04C436:
        lea     0x04c538.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04C448:
        move.l  #0x0004c44e,(%a4)
at_04C44E:                                      | the first phase
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the fighter
        cmpi.w  #0xce,96(%a3)
        beq.s   at_04C46A
        cmpi.w  #0xcf,96(%a3)
        bne.w   at_04C4E0
at_04C46A:
        btst    #7,126(%a4)
        bne.s   at_04C48C
        jsr     0xea14.l                        | update_fighter_object
at_04C478:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04C47E:
        tst.b   175(%a4)
        bne.s   at_04C48A
        move.b  #1,183(%a4)
at_04C48A:
        rts
at_04C48C:
        move.w  #300,164(%a4)
        move.w  #0x150,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04C4A2:
        move.l  #0x0004c4a8,(%a4)
at_04C4A8:                                      | the second phase
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0xcf,96(%a3)
        bne.w   at_04C4E0
        subq.w  #1,164(%a4)
        bcs.w   at_04C4E0
        jsr     0xea14.l
at_04C4CA:
        jsr     0x31120.l
at_04C4D0:
        tst.b   175(%a4)
        bne.w   at_04C4DE
        move.b  #1,183(%a4)
at_04C4DE:
        rts
at_04C4E0:                                      | the release
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.b  #3,160(%a3)
        move.w  #0x151,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04C500:
        jmp     0x45928.l                       | partner_attack_until_animation_end

|@ chosen 04C3D0 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C3DC 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C3EE 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C400 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C412 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C424 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C436 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C452 32 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C47E 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C496 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C4AC 24 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C4D0 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C4E4 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C4F4 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C44E 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04C4A8 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04C4E0 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word

|@ chosen 04C3C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C486 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C4DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C4EC 1 ignored : the unused high byte of the byte immediate word

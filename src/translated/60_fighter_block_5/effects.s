| The effects of the dash and partner-hold move, $04C506-$04C6B2: six variants (0-5) placed from
| their records at $04C0E4 with the variant's speed from $04C618, the record's action, then the
| next action for at most 300 passes and the variant's end action with the speed set again; they
| remove themselves (and are drawn once more) when the end action ends, and end early once the
| fighter (the owner's owner) has link_state 3. fb5_place_effect_from_record at $04C5C2 places
| an effect on its owner from a record; $04C600 sets the variant's speed.
| Task block: handler +0, parent +10, pos_x/pos_y/height +32/+36/+40, the motion longs, facing
| +88, action +96, side +112, anim_flags +126, object_flags +127, effect variant +128,
| state_timer +164; the fighter's link_state +160.

        .section .at_04C506,"ax"
at_04C506:                                      | effect, variant 0
        move.b  #0,128(%a4)
        bra.w   at_04C53E
at_04C510:                                      | effect, variant 1
        move.b  #1,128(%a4)
        bra.w   at_04C53E
at_04C51A:                                      | effect, variant 2
        move.b  #2,128(%a4)
        bra.w   at_04C53E
at_04C524:                                      | effect, variant 3
        move.b  #3,128(%a4)
        bra.w   at_04C53E
at_04C52E:                                      | effect, variant 4
        move.b  #4,128(%a4)
        bra.w   at_04C53E
at_04C538:                                      | effect, variant 5
        move.b  #5,128(%a4)
at_04C53E:                                      | the common start
        lea     (0x4c0d4-0x4c540,%pc),%a0       |% the initialisation record
|@ decode 04C53E "LEA -$46C(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_04C548:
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
        moveq   #0,%d0
        move.b  128(%a4),%d0
        lsl.w   #3,%d0
        lea     (0x4c0e4-0x4c57a,%pc),%a0       | the placement records
|@ decode 04C578 "LEA -$496(PC),A0"
        adda.w  %d0,%a0                         | the variant's
        jsr     at_04C5C2(%pc)                  | fb5_place_effect_from_record
|@ decode 04C57E "JSR $42(PC)"
at_04C582:
        bsr.w   at_04C600                       | the variant's speed
at_04C586:
        move.l  #0x0004c58c,(%a4)
at_04C58C:                                      | the first action
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        movea.w 10(%a3),%a3
        adda.l  #0x100000,%a3                   | its owner, the fighter
        cmpi.b  #3,160(%a3)
|@ inside 04C5A4 04C5A0     |% fixed 04C5A4 6
|@ decode 04C5A4 "ORI.L #$670000DE,-(A0)"
        beq.w   at_04C686
        btst    #7,126(%a4)
        bne.w   at_04C630
        jsr     0xe9f8.l                        | update_object
at_04C5BA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04C5C0:
        rts
at_04C5C2:                                      | fb5_place_effect_from_record
        jsr     0x46c82.l                       | copy_parent_position
at_04C5C8:
        move.b  112(%a3),112(%a4)
        move.w  (%a0)+,%d0                      | X offset
        tst.b   88(%a4)
        beq.w   at_04C5DA
        neg.w   %d0
at_04C5DA:
        add.w   %d0,32(%a4)
        move.w  (%a0)+,%d0                      | depth offset
        add.w   %d0,36(%a4)
        move.w  40(%a3),40(%a4)
        move.w  (%a0)+,%d0                      | height offset
        add.w   %d0,40(%a4)
        move.w  (%a0)+,%d0                      | the first action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04C5FE:
        rts
at_04C600:                                      | the variant's speed
        moveq   #0,%d0
        move.b  128(%a4),%d0
        add.w   %d0,%d0
at_04C608:
        add.w   %d0,%d0
        move.l  (0x4c618-0x4c60c,%pc,%d0.w),%d0
|@ decode 04C60A "MOVE.L $C(PC,D0.W),D0"
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04C614:
        rts

        .section .at_04C630,"ax"
at_04C630:                                      | the first action ended: the next one
        clr.l   52(%a4)
        move.w  #300,164(%a4)
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04C64C:
        move.l  #0x0004c652,(%a4)
at_04C652:                                      | the follow-up action
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        movea.w 10(%a3),%a3
        adda.l  #0x100000,%a3
        cmpi.b  #3,160(%a3)
        beq.w   at_04C686
        subq.w  #1,164(%a4)
        bcs.w   at_04C686
        jsr     0xe9f8.l
at_04C67E:
        jsr     0x24ee.l
at_04C684:
        rts
at_04C686:                                      | the end step
        .word   0x6100, (0x4c18e-0x4c688)&0xffff | fb5_set_effect_end_action
|@ decode 04C686 "BSR.W $04C18E"
at_04C68A:
        bsr.w   at_04C600
at_04C68E:
        move.l  #0x0004c694,(%a4)
at_04C694:                                      | the end action
        btst    #7,126(%a4)
        beq.w   at_04C6A4
        jsr     0x1326.l                        | remove_task
at_04C6A4:
        jsr     0xe9f8.l
at_04C6AA:
        jsr     0x24ee.l
at_04C6B0:
        rts

|@ chosen 04C50C 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C516 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C520 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C52A 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C534 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C570 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C576 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C590 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C59A 10 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C5AA 10 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C5D0 14 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C5E0 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C5EC 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C5F2 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C600 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C63E 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C656 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C660 24 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C58C 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04C596 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04C652 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word
|@ chosen 04C65C 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word

|@ chosen 04C512 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C51C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C526 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C530 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C53A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C696 1 ignored : the unused high byte of the bit number word

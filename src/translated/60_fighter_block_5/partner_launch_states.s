| The partner's states of the two launch moves, $04B956-$04BD4C: launch A ($04B956, a straight
| dive from 64 px in front and 36 px up), launch B ($04BB9A, a wind-up 52 px up, then a steeper
| dive), their landing steps, and the turn-and-relaunch state ($04BCC4) that flips the facing and
| dives again with the values of A or B chosen by the variant index.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing +88, anim_flags +126,
| object_flags +127, move_mark +168, update marks +175/+183, variant index +188.

        .section .at_04B956,"ax"
at_04B956:                                      | launch A
        move.w  #0x1a48,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04B960:
        move.w  #0x28,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04B96C:
        move.b  112(%a3),112(%a4)               | the owner's side, bit 0 only
        andi.b  #1,112(%a4)
        move.w  #0x40,%d0                       | 64 px in front
        tst.b   88(%a4)
        beq.w   at_04B986
        neg.w   %d0
at_04B986:
        add.w   %d0,32(%a4)
        addi.w  #36,40(%a4)
        move.w  #0x121,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04B9A0:
        move.l  #0x0003c000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04B9AC:
        move.l  #0xfffc4000,60(%a4)             | down at 3.75
        move.l  #0x0004b9ba,(%a4)
at_04B9BA:                                      | dive A
        tst.l   40(%a4)
        ble.s   at_04B9DA
        jsr     0xea14.l                        | update_fighter_object
at_04B9C6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04B9CC:
        tst.b   175(%a4)
        bne.s   at_04B9D8
        move.b  #1,183(%a4)
at_04B9D8:
        rts
at_04B9DA:                                      | landing step A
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
        move.w  #0x122,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BA12:
        jmp     0x45928.l                       | partner_attack_until_animation_end

        .section .at_04BB9A,"ax"
at_04BB9A:                                      | launch B
        move.w  #0x1eeb,%d0
        jsr     0x75302.l
at_04BBA4:
        move.w  #0x29,188(%a4)
        jsr     0x4693c.l
at_04BBB0:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0x40,%d0
        tst.b   88(%a4)
        beq.w   at_04BBCA
        neg.w   %d0
at_04BBCA:
        add.w   %d0,32(%a4)
        addi.w  #52,40(%a4)
        clr.l   60(%a4)
        clr.l   52(%a4)
        move.w  #0x123,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BBEC:
        move.l  #0x0004bbf2,(%a4)
at_04BBF2:                                      | wind-up B
        btst    #7,126(%a4)
        bne.w   at_04BC18
        jsr     0xea14.l
at_04BC02:
        jsr     0x31120.l
at_04BC08:
        tst.b   175(%a4)
        bne.w   at_04BC16
        move.b  #1,183(%a4)
at_04BC16:
        rts
at_04BC18:                                      | the wind-up ended: the dive
        move.w  #0x1a48,%d0
        jsr     0x75302.l
at_04BC22:
        move.w  #0x20,%d0                       | 32 px further forward
        tst.b   88(%a4)
        beq.w   at_04BC30
        neg.w   %d0
at_04BC30:
        add.w   %d0,32(%a4)
        subi.w  #26,40(%a4)
        move.l  #0x00048000,%d0
        jsr     0xefa6.l
at_04BC46:
        move.l  #0xfff90000,60(%a4)             | down at 7.0
        move.w  #0x124,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BC5E:
        move.l  #0x0004bc64,(%a4)
at_04BC64:                                      | dive B
        tst.l   40(%a4)
        ble.w   at_04BC86
        jsr     0xea14.l
|@ inside 04BC70 04BC6C
|@ decode 04BC70 "ROXR.B #5,D4"
at_04BC72:
        jsr     0x31120.l
at_04BC78:
        tst.b   175(%a4)
        bne.s   at_04BC84
        move.b  #1,183(%a4)
at_04BC84:
        rts
at_04BC86:                                      | landing step B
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
        move.w  #0x125,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BCBE:
        jmp     0x45928.l
at_04BCC4:                                      | turn and relaunch
        move.b  #1,168(%a4)
        eori.b  #0x80,88(%a4)
        cmpi.w  #0x28,188(%a4)
        bne.s   at_04BCEE
        move.w  #0x121,%d0                      | the values of A
        move.l  #0x0003c000,%d1
        move.l  #0xfffc4000,%d2
        move.w  #24,%d3
        bra.s   at_04BD02
at_04BCEE:
        move.w  #0x124,%d0                      | the values of B
        move.l  #0x00048000,%d1
        move.l  #0xfff90000,%d2
        move.w  #32,%d3
at_04BD02:
        move.l  %d2,60(%a4)
        tst.b   88(%a4)                         | toward the new front
        beq.s   at_04BD10
        neg.l   %d1
        neg.w   %d3
at_04BD10:
        move.l  %d1,52(%a4)
        add.w   %d3,32(%a4)
|@ inside 04BD16 04BD14
|@ decode 04BD16 "ORI.B #$EC,-(A0)"            | where the branch of $049108 lands
        bset    #6,127(%a4)
|@ inside 04BD1A 04BD18
|@ decode 04BD1A "ORI.B #$7F,D6"
        jsr     0xe9dc.l
|@ inside 04BD20 04BD1E
|@ decode 04BD20 "ORI.B #$DC,D0"
at_04BD24:
        move.l  #0x0004bd2a,(%a4)
at_04BD2A:                                      | the relaunched dive: whole pixels only
        tst.w   40(%a4)
        bgt.s   at_04BD3E
        cmpi.w  #0x28,188(%a4)
        beq.w   at_04B9DA
        bra.w   at_04BC86
at_04BD3E:
        jsr     0xea14.l
at_04BD44:
        jsr     0x31120.l
at_04BD4A:
        rts

|@ chosen 04B97C 20 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B994 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B9BA 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B9CC 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04BA06 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BBC0 20 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BBE0 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BC08 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BC26 20 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BC52 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BC64 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BC78 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04BCB2 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BCD0 8 : the compare of the variant index with $28 and the branch to the values of B
|@ chosen 04BCEC 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BD06 10 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BD14 2 : the form of the addition of D3.w into the word at +32 (its displacement word and the BSET after it are what the branch from $049108 reads)
|@ chosen 04BD2A 20 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use

|@ chosen 04BCCA 4 : EORI.B #$80 against BCHG #7

|@ chosen 04B974 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B9D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BBB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BBF4 1 ignored : the unused high byte of the bit number word
|@ chosen 04BC12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BC80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BCC6 1 ignored : the unused high byte of the byte immediate word

| Partner throw B, $04B16E-$04B3E0: action $AE, at whose end the partner is held ($04B30C); the
| hold $AF watches bits 5, 3 and 4 of the partner's anim_flags and, when it ends, releases the
| partner ($04B376) or, once a bit was seen, relaunches it ($04B3AA); then $B0 and the neutral
| state. The held partner detaches when its owner's effects_off (+140) is set.
| Task block: handler +0, parent +10, pending handler +12, action_flags +110, side +112,
| anim_flags +126, object_flags +127, effects_off +140, partner +152, move marks +168/+169,
| update marks +175/+183, hit code +180, variant index +188.

        .section .at_04B16E,"ax"
at_04B16E:                                      | partner throw B
        jsr     0x45628.l                       | reset_fighter_action
at_04B174:
        move.l  #0x00400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04B180:
        move.b  #0x42,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xae,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04B19E:
        move.l  #0x0004b1a4,(%a4)
at_04B1A4:                                      | action $AE
        bclr    #0,110(%a4)
        beq.w   at_04B1B8
        move.w  #0x1e69,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04B1B8:
        btst    #7,126(%a4)
        beq.w   at_04B1DA
        movea.l 152(%a4),%a3                    | the partner is held
        move.l  #0x0004b30c,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x0004b1f4,(%a4)
at_04B1DA:
        jsr     0xea14.l                        | update_fighter_object
at_04B1E0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04B1E6:
        tst.b   175(%a4)
        bne.s   at_04B1F2
        move.b  #1,183(%a4)
at_04B1F2:
        rts
at_04B1F4:                                      | the hold
        move.w  #0xaf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B204:
        move.l  #0x0004b20a,(%a4)
at_04B20A:                                      | state A
        bclr    #0,110(%a4)
        beq.w   at_04B21E
        move.w  #0x1e6a,%d0
        jsr     0x75302.l
at_04B21E:
        movea.l 152(%a4),%a3
        btst    #7,126(%a4)
        beq.w   at_04B242
        move.l  #0x0004b376,12(%a3)             | the hold over: released
        bset    #7,12(%a3)
        move.l  #0x0004b2b8,(%a4)
        bra.s   at_04B29E
at_04B242:
        btst    #5,126(%a3)                     | the partner's bits 5, 3 and 4
        bne.w   at_04B262
        btst    #3,126(%a3)
        bne.w   at_04B262
        btst    #4,126(%a3)
        bne.w   at_04B262
        bra.s   at_04B29E
at_04B262:
        move.l  #0x0004b268,(%a4)
at_04B268:                                      | state B
        bclr    #0,110(%a4)
        beq.w   at_04B27C
        move.w  #0x1e6a,%d0
        jsr     0x75302.l
at_04B27C:
        btst    #7,126(%a4)
|@ inside 04B27E 04B27C     |% fixed 04B27E 4
|@ decode 04B27E "ORI.B #$7E,D7"
        beq.w   at_04B29E
        movea.l 152(%a4),%a3                    | the hold over: relaunched
        move.l  #0x0004b3aa,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x0004b2b8,(%a4)
at_04B29E:
        jsr     0xea14.l
at_04B2A4:
        jsr     0x31120.l
at_04B2AA:
        tst.b   175(%a4)
        bne.s   at_04B2B6
        move.b  #1,183(%a4)
at_04B2B6:
        rts
at_04B2B8:                                      | the finish
        move.w  #0xb0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B2C8:
        move.l  #0x0004b2ce,(%a4)
at_04B2CE:                                      | action $B0
        bclr    #0,110(%a4)
        beq.w   at_04B2E2
        move.w  #0x1e6a,%d0
        jsr     0x75302.l
at_04B2E2:
        btst    #7,126(%a4)
        beq.w   at_04B2F2
        jmp     0x456e6.l                       | end_move_to_neutral
at_04B2F2:
        jsr     0xea14.l
at_04B2F8:
        jsr     0x31120.l
at_04B2FE:
        tst.b   175(%a4)
        bne.s   at_04B30A
        move.b  #1,183(%a4)
at_04B30A:
        rts
at_04B30C:                                      | the partner, held
        move.w  #0x1a47,%d0
        jsr     0x75302.l
at_04B316:
        move.w  #0x14,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04B322:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0x62,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B33E:
        move.l  #0x0004b344,(%a4)
at_04B344:                                      | held
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        tst.b   140(%a3)
        beq.w   at_04B35C
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04B35C:
        jsr     0xea14.l
at_04B362:
        jsr     0x31120.l
at_04B368:
        tst.b   175(%a4)
        bne.s   at_04B374
        move.b  #1,183(%a4)
at_04B374:
        rts
at_04B376:                                      | the partner, released
        clr.b   168(%a4)
        clr.b   169(%a4)
        move.w  #0x1a47,%d0
        jsr     0x75302.l
at_04B388:
        move.w  #0x63,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B398:
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_04B39E:
        move.l  #0x0004b3a4,(%a4)
at_04B3A4:
        jmp     0x46b54.l                       | run_projectile_until_offscreen
at_04B3AA:                                      | the partner, relaunched
        move.w  #0x1a47,%d0
        jsr     0x75302.l
at_04B3B4:
        move.w  #0x13,188(%a4)
        jsr     0x4693c.l
at_04B3C0:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.w  #0x60,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B3DC:
        bra.w   at_04B398

|@ chosen 04B192 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B1CE 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04B1E6 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04B1F8 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B222 10 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B234 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04B240 34 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B27C 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B282 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B292 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04B2AA 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04B2BC 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B2FE 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04B332 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B348 14 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B368 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04B38C 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B3D0 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B3DC 4 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B344 4 : MOVEA.W of the parent word against LEA of $100000 and ADDA.W, for A3 := $100000 + the word

|@ chosen 04B182 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B1A6 1 ignored : the unused high byte of the bit number word
|@ chosen 04B1BA 1 ignored : the unused high byte of the bit number word
|@ chosen 04B1EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B20C 1 ignored : the unused high byte of the bit number word
|@ chosen 04B26A 1 ignored : the unused high byte of the bit number word
|@ chosen 04B2B2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B2D0 1 ignored : the unused high byte of the bit number word
|@ chosen 04B2E4 1 ignored : the unused high byte of the bit number word
|@ chosen 04B306 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B32A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B370 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B3C8 1 ignored : the unused high byte of the byte immediate word

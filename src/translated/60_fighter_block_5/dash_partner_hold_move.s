| The dash and partner-hold move, $04C1B4-$04C3AE: a dash with a decaying extra X speed while
| the player's byte of player_move_flags is set, the attack $CE, at whose end the partner is sent
| to $04C3B0, the hold $CF for at most 90 passes while link_state (+160) is non-zero (with
| scroll_block_counter kept at 2), and the end action $D0.
| Task block: handler +0, pending handler +12 (the partner's), action_flags +110, anim_flags
| +126, object_flags +127, player +136, partner +152, link_state +160, state_timer +164, move
| marks +168-+171, update marks +175/+183, hit code +180, move_flags +205.

        .section .at_04C1B4,"ax"
at_04C1B4:                                      | the dash and partner-hold move
        moveq   #0,%d0
        move.b  136(%a4),%d0
        lea     0xa84(%a5),%a0                  | player_move_flags
        tst.b   (0,%a0,%d0.w)
        beq.w   at_04C284
        move.b  #8,180(%a4)
        clr.b   169(%a4)
at_04C1D0:
        clr.b   168(%a4)
        clr.b   171(%a4)
        clr.b   170(%a4)
        move.b  205(%a4),%d1
at_04C1E0:
        andi.b  #0x1f,%d1
        move.b  %d1,205(%a4)
        nop                                     |!
        nop                                     |!
        nop                                     |!
        nop                                     |!
        move.l  #0x00060000,%d0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_04C1FC:
        move.l  #0x00003000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_04C208:
        move.w  #0x25c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04C218:
        move.l  #0x0004c21e,(%a4)
at_04C21E:                                      | the dash
        btst    #5,126(%a4)
        bne.w   at_04C256
        btst    #7,126(%a4)
        beq.s   at_04C236
        jmp     0x366b0.l                       | finish_fighter_move
at_04C236:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_04C23C:
        jsr     0xea14.l                        | update_fighter_object
at_04C242:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04C248:
        tst.b   175(%a4)
        bne.s   at_04C254
        move.b  #1,183(%a4)
at_04C254:
        rts
at_04C256:
        move.l  #0x0004c25c,(%a4)
at_04C25C:                                      | the dash after bit 5
        btst    #7,126(%a4)
        bne.s   at_04C284
        jsr     0x37d1c.l
at_04C26A:
        jsr     0xea14.l
at_04C270:
        jsr     0x31120.l
at_04C276:
        tst.b   175(%a4)
|@ inside 04C278 04C276     |% fixed 04C278 18
|@ decode 04C278 "ORI.L #$6606197C,$1(A7)"
        bne.s   at_04C282
        move.b  #1,183(%a4)
|@ inside 04C280 04C27C
|@ decode 04C280 "ORI.L #$4E754EB9,$4(A7,D0.W)"
at_04C282:
        rts
at_04C284:
        jsr     0x45624.l                       | reset_fighter_state
|@ inside 04C288 04C284
|@ decode 04C288 "ADDQ.B #3,-(A4)"
at_04C28A:                                      | the attack
        move.l  #0x00004000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04C296:
        move.b  #0x62,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xce,%d0
at_04C2A8:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04C2B4:
        move.l  #0x0004c2ba,(%a4)
at_04C2BA:                                      | action $CE
        bclr    #0,110(%a4)
        beq.w   at_04C2CE
at_04C2C4:
        move.w  #0x1e6f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C2CE:
        btst    #7,126(%a4)
        beq.w   at_04C2F0
        movea.l 152(%a4),%a3                    | the partner's attack chain
        move.l  #0x0004c30a,(%a4)
        move.l  #0x0004c3b0,12(%a3)
        bset    #7,12(%a3)
at_04C2F0:
        jsr     0xea14.l
at_04C2F6:
        jsr     0x31120.l
at_04C2FC:
        tst.b   175(%a4)
        bne.s   at_04C308
        move.b  #1,183(%a4)
at_04C308:
        rts
at_04C30A:                                      | the hold starts
        bclr    #0,110(%a4)
        beq.w   at_04C31E
        move.w  #0x1e70,%d0
        jsr     0x75302.l
at_04C31E:
        move.w  #0xcf,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04C32E:
        move.w  #90,164(%a4)
        move.l  #0x0004c348,(%a4)
        jsr     0xea14.l
at_04C340:
        jsr     0x31120.l
at_04C346:
        rts
at_04C348:                                      | the hold's first pass
        bclr    #0,110(%a4)
|@ inside 04C34A 04C348
|@ decode 04C34A "ORI.B #$6E,D0"
        beq.s   at_04C35A
        move.w  #0x1e70,%d0
        jsr     0x75302.l
at_04C35A:
        move.l  #0x0004c360,(%a4)
at_04C360:                                      | the hold
        tst.b   160(%a4)
        beq.s   at_04C38C
        subq.w  #1,164(%a4)
        ble.s   at_04C38C
        move.w  #2,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0xea14.l
at_04C378:
        jsr     0x31120.l
at_04C37E:
        tst.b   175(%a4)
        bne.s   at_04C38A
        move.b  #1,183(%a4)
at_04C38A:
        rts
at_04C38C:                                      | the end
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04C398:
        move.w  #0xd0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04C3A8:
        jmp     0x458fe.l                       | wait_animation_then_neutral

|@ chosen 04C1B4 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C1BA 12 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C1E8 8 : four NOPs, a filler for the room between the store of move_flags and the load of the extra speed that the steps leave unexplained
|@ chosen 04C20C 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C21E 18 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C248 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C25C 8 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C276 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C2A8 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C2EA 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04C2FC 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04C322 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04C34E 2 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C360 12 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C37E 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04C39C 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)

|@ chosen 04C1C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C1E2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C250 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C298 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C2BC 1 ignored : the unused high byte of the bit number word
|@ chosen 04C2D0 1 ignored : the unused high byte of the bit number word
|@ chosen 04C304 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C30C 1 ignored : the unused high byte of the bit number word
|@ chosen 04C386 1 ignored : the unused high byte of the byte immediate word

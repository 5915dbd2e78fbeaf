| Piece tasks of variant B of the animated piece sequence, and the fixed pieces that the still
| piece screen shares. The follower waits for its lead's lead_moving word, then for the lead's x
| word to equal its own, then rides on the lead's x word. The delayed piece starts a colour
| sequence on key $BD in the 6th pass after its first. The repeating piece plays its animation,
| vanishes for 120 passes and starts again from its record. The fixed pieces are set up once.
| A piece's set-up is: its record into A0, init_object_from_record; the action into D0.w, bit 6
| of object_flags, set_object_action; the next handler; RTS.
| The parent block is $100000 plus the sign-extended parent word (+10).
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, start_palette_sequence $072EBE.

        .section .at_01EE66,"ax"
at_01EE66:                                      | pieces_b_follower
        lea     0x1efec-0x1ee68(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01EE70:
        move.w  #0x165,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01EE80:
        move.l  #0x1ee88,(%a4)
        rts
at_01EE88:                                      | pieces_b_follower_wait
        movea.w 10(%a4),%a3                     | the lead
        adda.l  #0x100000,%a3
        tst.w   128(%a3)                        | lead_moving
        beq.w   at_01EEDC
        move.l  #0x1eea0,(%a4)
at_01EEA0:                                      | pieces_b_follower_meet
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),%d0                     | the lead's x word
        cmp.w   32(%a4),%d0
        bne.w   at_01EEDC
        move.w  #0x166,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01EEC6:
        move.l  #0x1eecc,(%a4)
at_01EECC:                                      | pieces_b_follower_ride
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)                 | the x word only; the fraction stays
at_01EEDC:
        jsr     0xe9f8.l                        | update_object
at_01EEE2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01EEE8:
        rts
at_01EEEA:                                      | pieces_b_delayed_piece
        lea     0x1effa-0x1eeec(%pc),%a0
        jsr     0x121c0.l
at_01EEF4:
        move.w  #0x164,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01EF04:                                      | pieces_b_delayed_piece_cont
        move.w  #6,22(%a4)
        move.l  #0x1ef10,(%a4)
at_01EF10:                                      | pieces_b_delayed_wait
        subq.w  #1,22(%a4)
        bcc.w   at_01EF30
        move.w  #0xbd,%d0
        move.w  #0xbd,%d2
        move.w  #4,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01EF2A:
        move.l  #0x1ef30,(%a4)
at_01EF30:                                      | pieces_b_delayed_idle
        jsr     0xe9f8.l
at_01EF36:
        jsr     0x24ee.l
at_01EF3C:
        rts
at_01EF3E:                                      | pieces_repeating_piece, also the restart
        lea     0x1f008-0x1ef40(%pc),%a0
        jsr     0x121c0.l
at_01EF48:
        move.w  #0x167,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01EF58:
        move.l  #0x1ef5e,(%a4)
at_01EF5E:                                      | pieces_repeating_play
        btst    #7,126(%a4)                     | anim_flags: the animation has ended
        bne.w   at_01EF76
        jsr     0xe9f8.l
at_01EF6E:
        jsr     0x24ee.l
at_01EF74:
        rts
at_01EF76:
        move.w  #120,22(%a4)
        move.l  #0x1ef82,(%a4)
at_01EF82:                                      | pieces_repeating_pause
        subq.w  #1,22(%a4)
        bcs.w   at_01EF3E                       | restart from the record
        rts                                     | paused: not drawn
at_01EF8C:                                      | pieces_fixed_piece_a
        lea     0x1f016-0x1ef8e(%pc),%a0
        jsr     0x121c0.l
at_01EF96:
        move.w  #0x168,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01EFA6:
        move.l  #0x1efd0,(%a4)
        rts
at_01EFAE:                                      | pieces_fixed_piece_b
        lea     0x1f016-0x1efb0(%pc),%a0
        jsr     0x121c0.l
at_01EFB8:
        move.w  #0x169,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01EFC8:
        move.l  #0x1efd0,(%a4)
        rts
at_01EFD0:                                      | pieces_fixed_idle
        jsr     0xe9f8.l
at_01EFD6:
        jsr     0x24ee.l
at_01EFDC:
        rts
| The records at $01EFDE-$01F024 are ROM data, left unplaced.

|@ words 01EE66 41FA 0184 4EB9 0001 21C0
|@ words 01EE70 303C 0165 08EC 0006 007F 4EB9 0000 E9DC
|@ words 01EE88 366C 000A D7FC 0010 0000 4A6B 0080
|@ decode 01EE96 "BEQ.W $01EEDC"
|@ decode 01EEB2 "BNE.W $01EEDC"
|@ words 01EED6 396B 0020 0020
|@ decode 01EF14 "BCC.W $01EF30"
|@ decode 01EF64 "BNE.W $01EF76"
|@ decode 01EF86 "BCS.W $01EF3E"
|@ chosen 01EE92 8 : TST with a word branch (CMPI #0 with a short one is as long)
|@ chosen 01EF10 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01EF82 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01EE76 1 ignored : the unused high byte of the bit number word
|@ chosen 01EEBC 1 ignored : the unused high byte of the bit number word
|@ chosen 01EEFA 1 ignored : the unused high byte of the bit number word
|@ chosen 01EF4E 1 ignored : the unused high byte of the bit number word
|@ chosen 01EF60 1 ignored : the unused high byte of the bit number word
|@ chosen 01EF9C 1 ignored : the unused high byte of the bit number word
|@ chosen 01EFBE 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01EE88 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01EEA0 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01EECC 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)

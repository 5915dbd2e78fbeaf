| Lead task of the animated piece sequence. Its first handler picks the variant by region_code
| ($10FD83, 0 = variant A). Variant B claims palette key $CD and goes on at $01EC5A. Variant A
| claims key $BE, creates the leftward, descending and ascending pieces, becomes the lead piece
| itself (action $160) and moves right at +32.0 a pass until its x word is 130 or more; then
| it snaps to 130.0, waits 30 passes, creates the final piece, waits 60 more, queues three
| texts and from then on only updates and draws itself.
| Every create step is: handler address into A6, a NOP, the priority into D7.w, the parent
| into D6, JSR create_task. Every text is: D0-D3 as words, the string into A0, queue_text.
| Calls: create_task $00126E, queue_text $001686, update_object $00E9F8, add_object_to_display_list
| $0024EE, set_object_action $00E9DC, init_object_from_record $0121C0, claim_palette_slot $072EFE.

        .section .at_01E9B6,"ax"
at_01E9B6:                                      | piece_sequence_lead_start
        tst.b   0x7d83(%a5)                     | region_code
        .word   0x6600, 0x0290                  | bne.w $01EC4C: variant B (pieces_b_lead.s)
        move.w  #0xbe,%d1
        move.w  #0xf,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_01E9CC:
        lea     0x1eafe-0x1e9ce(%pc),%a6        | leftward piece
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_01E9DE:
        lea     0x1eb50-0x1e9e0(%pc),%a6        | descending piece
        nop
        move.w  #0x9031,%d7
        move.l  %a4,%d6
at_01E9EA:                                      | pieces_a_lead_setup
        jsr     0x126e.l
at_01E9F0:
        lea     0x1eb7c-0x1e9f2(%pc),%a6        | ascending piece
        nop
        move.w  #0x9032,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_01EA02:
        lea     0x1ec06-0x1ea04(%pc),%a0        | the lead piece's record
        jsr     0x121c0.l                       | init_object_from_record
at_01EA0C:
        move.w  #0x160,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01EA1C:
        move.l  #0x200000,52(%a4)               | vel_x +32.0
        move.l  #0x1ea2a,(%a4)                  | pieces_a_lead_move, run at once
at_01EA2A:                                      | pieces_a_lead_move
        cmpi.w  #0x82,32(%a4)                   | x word, before this pass's move
        bge.w   at_01EA42
        jsr     0xe9f8.l                        | update_object
at_01EA3A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01EA40:
        rts
at_01EA42:
        move.l  #0x820000,32(%a4)               | exactly 130.0
        clr.l   52(%a4)
        move.w  #30,22(%a4)
        move.l  #0x1ea5a,(%a4)                  | pieces_a_wait_final_piece, run at once
at_01EA5A:                                      | pieces_a_wait_final_piece
        subq.w  #1,22(%a4)
        bcs.w   at_01EA70
        jsr     0xe9f8.l
at_01EA68:
        jsr     0x24ee.l
at_01EA6E:
        rts
at_01EA70:
        move.w  #60,22(%a4)
        lea     0x1ebc6-0x1ea78(%pc),%a6        | final piece
        nop
        move.w  #0x9040,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_01EA88:
        move.l  #0x1ea8e,(%a4)                  | pieces_a_wait_texts, run at once
at_01EA8E:                                      | pieces_a_wait_texts
        subq.w  #1,22(%a4)
        bcc.w   at_01EAF0                       | no borrow: only update and draw
        move.w  #0x9e00,%d0
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7433,%d3
        lea     0x1f2ec.l,%a0
        jsr     0x1686.l                        | queue_text
at_01EAB2:
        move.w  #0x200,%d0
        move.w  #9,%d1
        move.w  #2,%d2
        move.w  #0x7079,%d3
        lea     0x1f29c.l,%a0
        jsr     0x1686.l
at_01EACE:
        move.w  #0x9300,%d0
        move.w  #0x16,%d1
        move.w  #0,%d2
        move.w  #0x71bb,%d3
        lea     0x1f2ba.l,%a0
        jsr     0x1686.l
at_01EAEA:
        move.l  #0x1eaf0,(%a4)                  | pieces_a_lead_idle
at_01EAF0:                                      | pieces_a_lead_idle
        jsr     0xe9f8.l
at_01EAF6:
        jsr     0x24ee.l
at_01EAFC:
        rts
|@ decode 01E9BA "BNE.W $01EC4C"
|@ decode 01E9CC "LEA $130(PC),A6"
|@ decode 01EA30 "BGE.W $01EA42"
|@ decode 01EA5E "BCS.W $01EA70"
|@ decode 01EA92 "BCC.W $01EAF0"
|@ words 01EAAC 4EB9 0000 1686
|@ chosen 01E9B6 8 : TST with a word branch (CMPI #0 with a short one is as long)
|@ chosen 01EA5A 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01EA8E 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01E9CC 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01E9DE 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01E9F0 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01EA76 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01EA12 1 ignored : the unused high byte of the bit number word

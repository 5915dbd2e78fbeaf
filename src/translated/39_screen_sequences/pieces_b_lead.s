| Lead task of variant B of the animated piece sequence (region_code not 0). The first handler at
| $01E9B6 claims palette key $CD and comes back at $01EC5A; from there the lead claims keys $CE,
| $BD and $BF, becomes the lead piece (action $163), creates the follower and the two fixed
| pieces, waits unseen, starts the first colour sequence, waits again, then moves right at +32.0
| a pass until its x reaches 128.0. Later waits start three more colour sequences, create the
| delayed and repeating pieces and queue the three texts; from then on it only updates and draws.
| Every create step is: handler address into A6, a NOP, the priority into D7.w, the parent into
| D6, JSR create_task. Every wait is a SUBQ of the countdown word and a word branch on the borrow.
| Calls: claim_palette_slot $072EFE, start_palette_sequence $072EBE, create_task $00126E,
| queue_text $001686, init_object_from_record $0121C0, set_object_action $00E9DC, update_object
| $00E9F8, add_object_to_display_list $0024EE.

| The 14 bytes from $01EC3E are variant A's final piece record; taken as code they are three
| ORI.B. Only the record's use fixes the words; the immediates' high bytes are never used.
        .section .at_01EC3E,"ax"
at_01EC3E:
        .word   0x0011, 0x0082                  | ORI.B #$82,(A1)
        .word   0x0000, 0x0098                  | ORI.B #$98,D0
        .word   0x0030, 0x00ff, 0x4080          | ORI.B #$FF,-128(A0,D4.W)
at_01EC4C:
        move.w  #0xcd,%d1
        move.w  #0xb49,%d2
        jsr     0x72efe.l                       | claim_palette_slot -> $01EC5A
at_01EC5A:                                      | pieces_b_claim_slots, second entry
        move.w  #0xce,%d1
        move.w  #0xf,%d2
        jsr     0x72efe.l
at_01EC68:
        move.w  #0xbd,%d1
        move.w  #0xf,%d2
        jsr     0x72efe.l
at_01EC76:
        move.w  #0xbf,%d1
        move.w  #0xf,%d2
        jsr     0x72efe.l
at_01EC84:
        move.l  #0x1ec8c,(%a4)                  | pieces_b_lead_start on the next pass
        rts
at_01EC8C:                                      | pieces_b_lead_start
        lea     0x1efde-0x1ec8e(%pc),%a0        | the lead piece's record
        jsr     0x121c0.l                       | init_object_from_record
at_01EC96:
        move.w  #0x163,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01ECA6:
        clr.w   128(%a4)                        | lead_moving: still
        lea     0x1ee66-0x1ecac(%pc),%a6        | follower, the lead is its parent
        nop
        move.w  #0x9020,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_01ECBC:
        lea     0x1ef8c-0x1ecbe(%pc),%a6        | fixed piece A, no parent
        nop
        move.w  #0x9101,%d7
        clr.l   %d6
        jsr     0x126e.l
at_01ECCE:
        lea     0x1efae-0x1ecd0(%pc),%a6        | fixed piece B, no parent
        nop
        move.w  #0x9102,%d7
        clr.l   %d6
        jsr     0x126e.l
at_01ECE0:
        move.w  #30,22(%a4)                     | not stepped in this pass: 31 passes
        move.l  #0x1ecee,(%a4)
        rts
at_01ECEE:                                      | pieces_b_wait_first_sequence
        subq.w  #1,22(%a4)
        bcs.w   at_01ECF8
        rts                                     | waiting: not drawn
at_01ECF8:
        move.w  #0xce,%d0
        move.w  #0xb49,%d2
at_01ED00:
        move.w  #6,%d1
at_01ED04:
        jsr     0x72ebe.l                       | start_palette_sequence
at_01ED0A:
        move.w  #45,22(%a4)
        move.l  #0x1ed16,(%a4)
at_01ED16:                                      | pieces_b_wait_move
        subq.w  #1,22(%a4)
        bcs.w   at_01ED20
        rts                                     | waiting: not drawn
at_01ED20:                                      | pieces_b_start_move
        move.w  #0xffff,128(%a4)                | lead_moving: the follower may go
        move.l  #0x200000,52(%a4)               | vel_x +32.0
        move.l  #0x1ed34,(%a4)
at_01ED34:                                      | pieces_b_lead_move
        cmpi.l  #0x800000,32(%a4)               | x against 128.0, before this pass's move
        bge.w   at_01ED4E
        jsr     0xe9f8.l                        | update_object
at_01ED46:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01ED4C:
        rts
at_01ED4E:
        move.l  #0x800000,32(%a4)               | exactly 128.0
        clr.l   52(%a4)
        move.w  #20,22(%a4)
        move.l  #0x1ed66,(%a4)
at_01ED66:                                      | pieces_b_wait_sequences
        subq.w  #1,22(%a4)
        bcc.w   at_01EDB8
        move.w  #0xce,%d0
        move.w  #0xce,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l                       | start_palette_sequence
at_01ED80:
        move.w  #0xcd,%d0
        move.w  #0xcd,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_01ED92:
        move.w  #0xbf,%d0
        move.w  #0xbf,%d2
        move.w  #5,%d1
        jsr     0x72ebe.l
at_01EDA4:
        move.w  #30,22(%a4)
        move.l  #0x1edb0,(%a4)
at_01EDB0:                                      | pieces_b_wait_late_pieces
        subq.w  #1,22(%a4)
        bcs.w   at_01EDC6
at_01EDB8:
        jsr     0xe9f8.l                        | update_object
at_01EDBE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01EDC4:
        rts
at_01EDC6:
        move.w  #60,22(%a4)
        lea     0x1eeea-0x1edce(%pc),%a6        | delayed piece
        nop
        move.w  #0x9040,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_01EDDE:
        lea     0x1ef3e-0x1ede0(%pc),%a6        | repeating piece
        nop
        move.w  #0x9050,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_01EDF0:
        move.l  #0x1edf6,(%a4)
at_01EDF6:                                      | pieces_b_wait_texts
        subq.w  #1,22(%a4)
        bcc.w   at_01EE58
        move.w  #0x9e00,%d0
        move.w  #1,%d1
        move.w  #0,%d2
        move.w  #0x7433,%d3
        lea     0x1f2ea.l,%a0
        jsr     0x1686.l                        | queue_text
at_01EE1A:
        move.w  #0x200,%d0
        move.w  #9,%d1
        move.w  #2,%d2
        move.w  #0x7079,%d3
        lea     0x1f29c.l,%a0
        jsr     0x1686.l
at_01EE36:
        move.w  #0x9300,%d0
        move.w  #0x18,%d1
        move.w  #0,%d2
        move.w  #0x71bb,%d3
        lea     0x1f2d1.l,%a0
        jsr     0x1686.l
at_01EE52:
        move.l  #0x1ee58,(%a4)
at_01EE58:                                      | pieces_b_lead_idle
        jsr     0xe9f8.l
at_01EE5E:
        jsr     0x24ee.l
at_01EE64:
        rts

|@ words 01EC3E 0011 0082 0000 0098 0030 00FF 4080
|@ decode 01EC3E "ORI.B #$82,(A1)"
|@ decode 01EC42 "ORI.B #$98,D0"
|@ decode 01EC46 "ORI.B #$FF,-128(A0,D4.W)"
|@ chosen 01EC40 1 ignored : the unused high byte of an ORI.B immediate inside the record at $01EC3E
|@ chosen 01EC44 1 ignored : the unused high byte of an ORI.B immediate inside the record at $01EC3E
|@ chosen 01EC48 1 ignored : the unused high byte of an ORI.B immediate inside the record at $01EC3E
|@ words 01EC4C 323C 00CD 343C 0B49 4EB9 0007 2EFE
|@ words 01ED00 323C 0006 4EB9 0007 2EBE
|@ inside 01ED02 01ED00
|@ decode 01ED02 "ORI.B #$B9,D6"
|@ inside 01ED06 01ED04
|@ decode 01ED06 "ORI.B #$BE,D7"
|@ decode 01EC8C "LEA $350(PC),A0"
|@ decode 01ECAA "LEA $1BA(PC),A6"
|@ decode 01ECF2 "BCS.W $01ECF8"
|@ decode 01ED1A "BCS.W $01ED20"
|@ decode 01ED3C "BGE.W $01ED4E"
|@ decode 01ED6A "BCC.W $01EDB8"
|@ decode 01EDB4 "BCS.W $01EDC6"
|@ decode 01EDFA "BCC.W $01EE58"
|@ chosen 01ECEE 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01ED16 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01ED66 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01EDB0 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01EDF6 8 : SUBQ.W with a word branch (SUBI.W with a short one is as long)
|@ chosen 01ECAA 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01ECBC 18 : the create step as LEA (d16,PC), NOP, MOVE.W, CLR.L D6, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP, and MOVEQ #0 for D6, fill the 18 bytes too)
|@ chosen 01ECCE 18 : the create step as LEA (d16,PC), NOP, MOVE.W, CLR.L D6, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP, and MOVEQ #0 for D6, fill the 18 bytes too)
|@ chosen 01EDCC 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01EDDE 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01EC9C 1 ignored : the unused high byte of the bit number word

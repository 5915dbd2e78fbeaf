| Effect objects that take their action and offsets from a variant record: variant_effect (on
| its owner at the record's offset every pass) and placed_variant_effect (placed once on its
| owner, variant 0). The variant byte +182 indexes the longs of variant_record_table ($03EB7E),
| which point at records of three words (action, X offset, height offset); no bounds check.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing_flags +88, byte +117,
| anim_flags +126, object_flags +127, variant +182.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_03EA8C,"ax"
at_03EA8C:                                      | start_variant_effect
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
        jsr     at_03EADA(%pc)                  | set_variant_action
at_03EAB8:
        move.l  #0x3eabe,(%a4)
at_03EABE:                                      | variant_effect_handler
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec46-0x3eac6)&0xffff | bne.w final_frame_and_remove
        jsr     at_03EAFC(%pc)                  | attach_with_variant_offsets
at_03EACC:
        jsr     0xe9f8.l                        | update_object
at_03EAD2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EAD8:
        rts
at_03EADA:                                      | set_variant_action
        moveq   #0,%d0
        move.b  182(%a4),%d0                    | the variant, unsigned
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, (0x3eb7e-0x3eae6)&0xffff | lea $03EB7E(pc),a0: variant_record_table
        movea.l 0(%a0,%d0.w),%a0
        move.w  (%a0),%d0                       | the action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03EAFA:
        rts
at_03EAFC:                                      | attach_with_variant_offsets
        jsr     0x46c82.l                       | copy_parent_position
at_03EB02:
        moveq   #0,%d0
        move.b  182(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, (0x3eb7e-0x3eb0e)&0xffff | lea $03EB7E(pc),a0
        movea.l 0(%a0,%d0.w),%a0
        lea     2(%a0),%a0
        move.w  (%a0)+,%d0                      | the X offset
        tst.b   88(%a4)
        beq.s   at_03EB22
        neg.w   %d0
at_03EB22:
        add.w   %d0,32(%a4)
        move.w  (%a0),%d0                       | the height offset
        add.w   %d0,40(%a4)
        rts
at_03EB2E:                                      | start_placed_variant_effect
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
        jsr     at_03EADA(%pc)                  | set_variant_action
at_03EB5A:
        jsr     0x46c82.l                       | copy_parent_position
at_03EB60:
        move.l  #0x3eb66,(%a4)
at_03EB66:                                      | placed_variant_effect_handler
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec46-0x3eb6e)&0xffff | bne.w final_frame_and_remove
        jsr     0xe9f8.l                        | update_object
at_03EB76:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EB7C:
        rts
|@ chosen 03EADA 2 : D0 := 0 by MOVEQ (CLR.L is as long)
|@ chosen 03EB02 2 : the same
|@ chosen 03EB14 14 : A0 past word 0 by LEA 2(A0) with a short BEQ over NEG.W (ADDQ with a word BEQ is as long)
|@ decode 03EAB4 "JSR $24(PC)"
|@ decode 03EAC4 "BNE.W $03EC46"
|@ decode 03EB6C "BNE.W $03EC46"
|@ decode 03EAC8 "JSR $32(PC)"
|@ decode 03EB56 "JSR -$7E(PC)"
|@ path 03EADA to exit = 98 9
|@ path 03EB02 t to exit = 144 14
|@ path 03EB02 n to exit = 146 15
        | $03EB7E-$03EB9B: the table's longs and the first record, data that no path runs

| The variant records from $03EB9C, entered as code: the bit test and ORs they decode to,
| then the first handler of placed_variant_effect.
        .section .at_03EB9C,"ax"
at_03EB9C:
        .word   0x0104                          | BTST D0,D4
at_03EB9E:
        .word   0x0030, 0x0060                  | ORI.B #$60,4(A0,D0.W)
at_03EBA2:
        .word   0x0104                          | (the index word) BTST D0,D4
at_03EBA4:
        .word   0x0030, 0x0060                  | ORI.B #$60,4(A0,D0.W)
at_03EBA8:
        .word   0x0104                          | (the index word) BTST D0,D4
at_03EBAA:
        .word   0x0030, 0x0060                  | ORI.B #$60,0(A0,D0.W)
at_03EBAE:
        .word   0x0000                          | (the index word) ORI.B #$30,D0
at_03EBB0:
        .word   0x0030, 0x0040                  | ORI.B #$40,13(A0,D0.W)
at_03EBB4:
        .word   0x010d                          | (the index word) MOVEP.W 80(A5),D0
at_03EBB6:
        .word   0x0050, 0x0050                  | ORI.W #$50,(A0)
at_03EBBA:                                      | placed_variant_effect, first handler
        .word   0x41fa, (0x43222-0x3ebbc)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03EBC6:
        move.b  #0x84,117(%a4)
        move.b  #0,182(%a4)                     | variant 0
        bra.w   at_03EB2E
|@ words 03EB9C 0104 0030 0060 0104 0030 0060 0104 0030 0060 0000 0030 0040 010D 0050 0050
|@ words 03EBBA 41FA 4666 4E71 4EB9 0001 21C0
|@ decode 03EB9C "BTST D0,D4"
|@ decode 03EB9E "ORI.B #$60,$4(A0,D0.W)"
|@ decode 03EBA2 "BTST D0,D4"
|@ decode 03EBA4 "ORI.B #$60,$4(A0,D0.W)"
|@ decode 03EBA8 "BTST D0,D4"
|@ decode 03EBAA "ORI.B #$60,$0(A0,D0.W)"
|@ decode 03EBAE "ORI.B #$30,D0"
|@ decode 03EBB0 "ORI.B #$40,$D(A0,D0.W)"
|@ decode 03EBB2 "ORI.W #$010D,D0"
|@ decode 03EBB4 "MOVEP.W $50(A5),D0"
|@ decode 03EBB6 "ORI.W #$50,(A0)"
|@ decode 03EBB8 "ORI.W #$41FA,(A0)"
|@ decode 03EBBC "NOT.W -(A6)"
|@ chosen 03EBA0 1 : the high byte of the ORI.B immediate decoded from $03EB9C, which is also the high byte of that record's height offset
|@ chosen 03EBA6 1 : the same for the record at $03EBA2
|@ chosen 03EBAC 1 : the same for the record at $03EBA8
|@ chosen 03EBD2 4 : the branch back as BRA.W (a short BRA reaches $03EB2E too; the word before $03EBD8 is not known)
|@ path 03EBBA to exit = 32 3
|@ path 03EB9C to exit = 142 9                  | the bit test, five ORs (the one at +4 twice), the record load and the call
|@ path 03EBA2 to exit = 120 8
|@ path 03EBA8 to exit = 98 7
|@ path 03EBAE to exit = 64 6
|@ path 03EBB0 to exit = 70 5
|@ path 03EBB4 to exit = 70 5
|@ path 03EBC6 to 03EB2E = 42 3
        | $03EBD6: a word that no path runs, left unplaced

        .section .at_03EBD8,"ax"
at_03EBD8:                                      | variant_effect, variant 3
        .word   0x41fa, (0x43222-0x3ebda)&0xffff | lea $043222(pc),a0
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03EBE4:
        move.b  #3,182(%a4)
        bra.w   at_03EA8C                       | start_variant_effect
at_03EBEE:                                      | variant_effect, variant 3
        .word   0x41fa, (0x43222-0x3ebf0)&0xffff | lea $043222(pc),a0
        nop
        jsr     0x121c0.l
at_03EBFA:
        move.b  #3,182(%a4)
        bra.w   at_03EA8C
at_03EC04:                                      | variant_effect, variant 1
        .word   0x41fa, (0x43222-0x3ec06)&0xffff | lea $043222(pc),a0
        nop
        jsr     0x121c0.l
at_03EC10:
        move.b  #1,182(%a4)
        bra.w   at_03EA8C
at_03EC1A:                                      | variant_effect, variant 4
        .word   0x41fa, (0x43222-0x3ec1c)&0xffff | lea $043222(pc),a0
        nop
        jsr     0x121c0.l
at_03EC26:
        move.b  #4,182(%a4)
        bra.w   at_03EA8C
at_03EC30:                                      | init_effect_from_shared_record_a, variant 5
        .word   0x41fa, (0x43222-0x3ec32)&0xffff | lea $043222(pc),a0
        nop
        jsr     0x121c0.l
at_03EC3C:
        move.b  #5,182(%a4)
        bra.w   at_03EA8C
|@ path 03EBD8 to exit = 32 3
|@ path 03EBEE to exit = 32 3
|@ path 03EC04 to exit = 32 3
|@ path 03EC1A to exit = 32 3
|@ path 03EC30 to exit = 32 3
|@ path 03EBE4 to 03EA8C = 26 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03EAC0 1 ignored : the unused high byte of the bit number word
|@ chosen 03EAF0 1 ignored : the unused high byte of the bit number word
|@ chosen 03EB68 1 ignored : the unused high byte of the bit number word
|@ chosen 03EBC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EBCE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EBE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EBFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EC12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EC28 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03EC3E 1 ignored : the unused high byte of the byte immediate word

| The mark a fighter leaves during a move ("Shitmark"): placed once on the owner at the offset
| that the owner's mark count (+167) picks from the list of its move step (+182), action $EF
| for move step 0 and $104 otherwise, shown until its animation ends and then removed at once.
| Task block: handler +0, tag +24, pos_x +32, height +40, the motion longs, facing_flags +88,
| anim_flags +126, object_flags +127; the owner's mark count +167 and move step +182.
| Data: mark_offset_table $03EA28 (longs by move step, lists of two signed bytes by mark).
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_03E962,"ax"
at_03E962:                                      | mark effect, first handler
        move.l  #0x53686974,24(%a4)             | "Shit"
        move.l  #0x6d61726b,28(%a4)             | "mark"
        .word   0x41fa, (0x43222-0x3e974)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03E97E:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
at_03E98E:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_03E9AC:
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  167(%a3),%d0                    | the owner's mark count
        add.w   %d0,%d0
        move.b  182(%a3),%d1                    | the owner's move step
        add.w   %d1,%d1
        add.w   %d1,%d1
        .word   0x41fa, (0x3ea28-0x3e9c0)&0xffff | lea $03EA28(pc),a0: mark_offset_table
        movea.l 0(%a0,%d1.w),%a0
        adda.w  %d0,%a0                         | this mark's entry
        move.b  (%a0)+,%d0
        ext.w   %d0
        tst.b   88(%a4)
        beq.w   at_03E9D6
        neg.w   %d0                             | facing the other way
at_03E9D6:
        add.w   %d0,32(%a4)
        move.b  (%a0),%d0
        ext.w   %d0
        add.w   %d0,40(%a4)
        tst.w   %d1
        bne.w   at_03E9FA
        move.w  #0xef,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E9F8:
        bra.s   at_03EA0A
at_03E9FA:
        move.w  #0x104,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03EA0A:
        move.l  #0x3ea10,(%a4)
at_03EA10:                                      | mark_effect_handler
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec5a-0x3ea18)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_03EA20:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03EA26:
        rts
|@ words 03E962 297C 5368 6974 0018 297C 6D61 726B 001C 41FA 48AE 4E71 4EB9 0001 21C0
|@ chosen 03E9AC 60 : the offset and action choice up to the $EF start: MOVEQ clears, doubling by ADD.W, the PC-relative table base with an indexed load, TST.B and word branches (LSL for the scaling, an indexed PC-relative load of the list or short branches trade lengths among themselves); the starts of $EF and $104, the branch from $03E9F8 and the handler are fixed by $03E9F8, $03EA0A and $03EA10
|@ decode 03EA16 "BNE.W $03EC5A"
|@ path 03E962 to exit = 80 5
|@ path 03EA10 n to exit = 48 3
|@ path 03EA10 t to 001326 = 38 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E9EE 1 ignored : the unused high byte of the bit number word
|@ chosen 03EA00 1 ignored : the unused high byte of the bit number word
|@ chosen 03EA12 1 ignored : the unused high byte of the bit number word

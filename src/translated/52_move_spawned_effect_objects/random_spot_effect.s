| move_effect_36: on its owner at one of eight offsets of spot_offset_table ($03FCE2, {x,
| height} words), picked at random and again each time animation $0013 runs out, for as long
| as the owner stays in action $00B3; held with the owner through the hold states.
| Task block: handler +0, pos_x +32, height +40, facing_flags +88, byte +112, byte +117,
| anim_flags +126, object_flags +127, bound_action +128, words +134 and +136 (the spot);
| the owner's byte +112 and hold_flags +206.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, check_owner_animation $03ECB0, random_byte $072E80, update_object $00E9F8,
| add_object_to_display_list $0024EE.

        .section .at_03FC1E,"ax"
at_03FC1E:                                      | move_effect_36, first handler
        .word   0x41fa, (0x43222-0x3fc20)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FC2A:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        moveq   #0,%d0
        clr.b   112(%a4)
        move.b  112(%a3),%d0
        andi.b  #1,%d0
        beq.s   at_03FC4A
        move.b  #0x88,112(%a4)
at_03FC4A:
        move.w  #0xb3,128(%a4)
        move.b  #0x48,117(%a4)
at_03FC56:                                      | the restart on a new spot
        jsr     0x46c82.l                       | copy_parent_position
at_03FC5C:
        bsr.w   at_03FCBE                       | pick_spot_offset
at_03FC60:
        move.w  %d0,134(%a4)
        move.w  %d1,136(%a4)
        move.w  #0x13,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03FC78:
        move.l  #0x3fc7e,(%a4)
at_03FC7E:                                      | move_effect_36's handler
        .word   0x6100, (0x3ecb0-0x3fc80)&0xffff | bsr.w check_owner_animation
at_03FC82:
        .word   0x6600, (0x3ec5a-0x3fc84)&0xffff | bne.w end_effect
        btst    #7,126(%a4)
        bne.w   at_03FC56                       | run out: a new spot
        jsr     0x46c82.l                       | copy_parent_position
at_03FC96:
        move.w  134(%a4),%d0
        move.w  136(%a4),%d1
        add.w   %d0,32(%a4)
        add.w   %d1,40(%a4)
        btst    #7,206(%a3)
        .word   0x6600, (0x3f02a-0x3fcae)&0xffff | bne.w save_handler_and_hold
        jsr     0xe9f8.l                        | update_object
at_03FCB6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03FCBC:
        rts
at_03FCBE:                                      | pick_spot_offset
        jsr     0x72e80.l                       | random_byte
at_03FCC4:
        andi.w  #7,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, (0x3fce2-0x3fcce)&0xffff | lea $03FCE2(pc),a0: spot_offset_table
        adda.w  %d0,%a0
        move.w  (%a0)+,%d0                      | the x offset
        tst.b   88(%a4)
        beq.w   at_03FCDE
        neg.w   %d0
at_03FCDE:
        move.w  (%a0),%d1                       | the height offset
        rts
|@ chosen 03FC2A 10 : the owner formed by MOVEA.W and ADDA.L (LEA of $100000 with ADDA.W of the parent word is as long)
|@ chosen 03FC34 2 : D0 := 0 by MOVEQ (CLR.L is as long)
|@ chosen 03FC3E 2 : ANDI.B for the side bit (AND.B # is as long)
|@ chosen 03FC5C 2 : pick_spot_offset called by BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 03FC7E 2 : the owner test called by BSR.W (the same)
| From the return of random_byte to the table at $03FCE2 no address is given inside the 30 bytes:
| the index by ANDI.W and two ADD.W and the table base by a PC-relative LEA (a shift by two with an
| absolute LEA is as long, one by LSL.W #2 shorter), the facing test by TST.B and BEQ.W (BEQ.S is
| shorter), and so where each later instruction lies.
|@ chosen 03FCC4 30 : the forms of pick_spot_offset after random_byte
| The bit-7 tests: BTST #7 and BNE.W against TST.B and BMI.W, two bytes shorter, which would move
| the call after them up to the next return point.
|@ chosen 03FC86 16 : BTST #7,126(A4), BNE.W and the call of copy_parent_position
|@ chosen 03FCA6 16 : BTST #7,206(A3), BNE.W and the call of update_object
|@ decode 03FC7E "BSR.W $03ECB0"
|@ decode 03FC82 "BNE.W $03EC5A"
|@ decode 03FCAC "BNE.W $03F02A"
|@ path 03FC82 n t to 03FC56 = 38 3
|@ path 03FCC4 t to exit = 86 10
        | $03FCE2-$03FCFF: spot_offset_table, data that no path runs

| The table's last word, which the entry at $03FD00 decodes with the next first handler.
        .section .at_03FD00,"ax"
at_03FD00:
        .word   0x0040                          | entry 7's height offset; ORI.W #$41FA,D0
|@ decode 03FD00 "ORI.W #$41FA,D0"
|@ decode 03FD04 "MOVE.W (A6)+,-(A2)"
|@ path 03FD00 to exit = 44 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03FC40 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FC46 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FC52 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FC6E 1 ignored : the unused high byte of the bit number word

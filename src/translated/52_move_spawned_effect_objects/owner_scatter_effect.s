| The owner scatter effect: a piece put back on its owner at a random offset every third pass
| (the counter +138 counts 2, 1, 0), action $00F6 with display byte $84 or, on a coin toss,
| $48, removed as soon as its animation has ended. add_random_position_offset moves pos_x by
| -73 plus -31..31 and raises the height by 0..78, mirrored for any non-zero facing byte.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing_flags +88,
| byte +117, anim_flags +126, object_flags +127, counter +138.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, random_byte
| $072E80, set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list
| $0024EE.

        .section .at_03FEB2,"ax"
at_03FEB2:                                      | owner scatter effect, first handler
        .word   0x41fa, (0x43222-0x3feb4)&0xffff | lea $043222(pc),a0: shared_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FEBE:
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
        jsr     0x46c82.l                       | copy_parent_position
at_03FEEC:
        move.b  #0x84,117(%a4)
at_03FEF2:
        jsr     0x72e80.l                       | random_byte
at_03FEF8:
        andi.b  #1,%d0
        beq.w   at_03FF06
at_03FF00:
        move.b  #0x48,117(%a4)
at_03FF06:
        clr.b   138(%a4)
        move.w  #0xf6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03FF1A:
        move.l  #0x3ff20,(%a4)
at_03FF20:                                      | owner_scatter_effect_handler
        btst    #7,126(%a4)
        .word   0x6600, (0x3ec5a-0x3ff28)&0xffff | bne.w end_effect
        subq.b  #1,138(%a4)
        bpl.w   at_03FF42
        move.b  #2,138(%a4)
        jsr     0x46c82.l                       | copy_parent_position
at_03FF3E:
        bsr.w   at_03FF50                       | add_random_position_offset
at_03FF42:
        jsr     0xe9f8.l                        | update_object
at_03FF48:
        jsr     0x24ee.l                        | add_object_to_display_list
at_03FF4E:
        rts
at_03FF50:                                      | add_random_position_offset
        moveq   #0,%d1
        jsr     0x72e80.l                       | random_byte
at_03FF58:
        andi.w  #1,%d0
        move.w  %d0,%d1                         | the side of the random part
        jsr     0x72e80.l
at_03FF64:
        andi.w  #0x1f,%d0
        tst.w   %d1
        beq.s   at_03FF6E
        neg.w   %d0
at_03FF6E:
        tst.b   88(%a4)
        beq.w   at_03FF78
        neg.w   %d0
at_03FF78:
        add.w   %d0,32(%a4)
        move.w  #0xffb7,%d0                     | -73
        tst.b   88(%a4)
        beq.w   at_03FF8A
at_03FF88:
        neg.w   %d0
at_03FF8A:
        add.w   %d0,32(%a4)
        jsr     0x72e80.l
at_03FF94:
        andi.w  #0x3f,%d0
        move.w  %d0,%d1
        jsr     0x72e80.l
at_03FFA0:
        andi.w  #0xf,%d0
        add.w   %d0,%d1
        add.w   %d1,40(%a4)                     | the rise
        rts
|@ chosen 03FEF8 2 : ANDI.B for the coin's bit (AND.B # is as long and as fast)
|@ chosen 03FF58 2 : ANDI.W for the masks of the random bytes (AND.W # is as long and as fast)
|@ chosen 03FF64 2 : the same
|@ chosen 03FF94 2 : the same
|@ chosen 03FFA0 2 : the same
|@ words 03FEEC 197C 0084 0075 4EB9 0007 2E80
|@ inside 03FEF0 03FEEC
|@ decode 03FEF0 "ORI.W #$4EB9,$7(A5,D0.W)"
|@ decode 03FEF6 "MOVE.L D0,(A7)"
|@ decode 03FF26 "BNE.W $03EC5A"
|@ path 03FEF0 t to exit = 116 8
|@ path 03FF20 t to 001326 = 38 3
|@ path 03FF20 n t to exit = 74 5
|@ path 03FF20 n n to exit = 92 6
|@ path 03FF64 n t t to exit = 128 12
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03FEEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FEFA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FF02 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FF10 1 ignored : the unused high byte of the bit number word
|@ chosen 03FF22 1 ignored : the unused high byte of the bit number word
|@ chosen 03FF34 1 ignored : the unused high byte of the byte immediate word

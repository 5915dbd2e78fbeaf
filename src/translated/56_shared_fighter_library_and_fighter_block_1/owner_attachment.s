| Child objects and their owner (A3 := $100000 + the parent word, sign-extended): the
| attachment that clears the motion, takes the owner's position and marks the owner (+160 := 1),
| the offset by the move-indexed table $0469C4, the detach that parks the child on a handler
| that only returns, and the copy of the owner's position.

        .section .at_04693C,"ax"
at_04693C:                                      | reset_motion_and_attach_to_owner
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x28(%a4)                       | height
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
        .word   0x6100, (0x46c82-0x46966)&0xffff | bsr.w copy_parent_position
|@ decode 046964 "BSR.W $046C82"
at_046968:
        clr.b   0xa8(%a4)
        clr.b   0xa9(%a4)
        move.b  #1,0xa0(%a3)                    | the owner has a child attached
        clr.b   0x70(%a4)
        move.w  0x60(%a3),0xb8(%a4)             | the owner's action
        move.w  0x10(%a4),0xba(%a4)             | our type
        clr.b   0x75(%a4)
        clr.b   0x74(%a4)                       | display_flags
        move.w  #0xffff,0x72(%a4)               | scale
        bsr.w   at_04699A
at_046998:
        rts
|@ chosen 046964 2 : BSR.W against JSR (d16,PC) for the call of copy_parent_position
|@ chosen 046994 2 : BSR.W against JSR (d16,PC) for the call of offset_position_by_table
at_04699A:                                      | offset_position_by_table
        lea     0x469c4.l,%a0
        moveq   #0,%d0
        move.w  0xbc(%a4),%d0                   | move index
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        move.w  (%a0)+,%d0                      | X offset
        tst.b   0x58(%a4)                       | facing_flags, the whole byte
        beq.w   1f
        neg.w   %d0
1:      add.w   %d0,0x20(%a4)
        move.w  (%a0),%d0                       | height offset
        add.w   %d0,0x28(%a4)
        rts
|@ chosen 04699A 30 : the row address and the facing test in the 30 bytes before the adds: LEA abs.L with ADD.W twice and BEQ.W, against LEA (d16,PC) or LSL.W #2 with BEQ.S

        .section .at_046A70,"ax"
at_046A70:                                      | detach_from_owner
        movea.w 0xa(%a4),%a3                    | parent
        adda.l  #0x100000,%a3
        clr.b   0xa8(%a4)
        clr.b   0xa0(%a3)                       | the owner's mark
        bclr    #4,0x6a(%a4)
        move.l  #0x46a8e,(%a4)                  | parked
at_046A8E:
        rts
|@ chosen 046A70 10 : MOVEA.W with ADDA.L # against LEA abs.L with ADDA.W for A3 := $100000 + the parent word
|@ chosen 046A82 4 : BCLR #4 against ANDI.B #$EF

        .section .at_046C82,"ax"
at_046C82:                                      | copy_parent_position
        movea.w 0xa(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  0x20(%a3),0x20(%a4)             | integer words only
        move.w  0x24(%a3),0x24(%a4)
        move.w  0x28(%a3),0x28(%a4)
        move.b  0x58(%a3),0x58(%a4)
        rts
|@ chosen 046C82 10 : MOVEA.W with ADDA.L # against LEA abs.L with ADDA.W for A3 := $100000 + the parent word

|@ chosen 046972 1 ignored : the unused high byte of the byte immediate word

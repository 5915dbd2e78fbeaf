| The per-player move record check: the type's byte pair at $03629E enables a 6-byte record
| at $0365FA that the fighter's state must match; and the move table of the type's record
| number from the long table at $036612.

        .section .at_0362BC,"ax"
at_0362BC:                                      | check_player_move_table_3629e
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player index
        lea     0xa84(%a5),%a0
        move.b  0(%a0,%d0.w),%d0
        beq.w   no_record
        cmpi.b  #31,0x89(%a4)
        bgt.w   no_record
        move.w  0x10(%a4),%d1                   | type
        add.w   %d1,%d1
        move.b  (0x3629e-0x362e0)(%pc,%d1.w),%d0
        beq.w   no_record
        move.b  (0x3629f-0x362e8)(%pc,%d1.w),%d0         | record number, from 1
        beq.w   no_record
        subq.w  #1,%d0
        move.w  %d0,%d1
        add.w   %d0,%d0
        add.w   %d0,%d0
        add.w   %d1,%d1
        add.w   %d1,%d0                         | 6 x (n - 1)
        lea     (0x365fa-0x362fc)(%pc),%a0
        adda.l  %d0,%a0
        moveq   #0,%d0
at_036302:                                      | check_player_move_record
        move.b  (%a0),%d0
        beq.w   no_record
        cmp.b   0x82(%a4),%d0
        bne.w   mismatch
        move.b  2(%a0),%d0
        beq.w   check_byte_1                    | any move code
        cmp.b   0xb4(%a4),%d0
        beq.w   check_byte_1
        move.b  3(%a0),%d0
        cmp.b   0xb4(%a4),%d0
        bne.w   mismatch
check_byte_1:
        move.b  1(%a0),%d0
        cmpi.b  #0xff,%d0
        beq.w   matched
        cmp.b   0x80(%a4),%d0
        bne.w   mismatch
matched:
        clr.l   0xd0(%a4)                       | move-table pointer
        clr.b   0xba(%a4)
        move.b  4(%a0),0xae(%a4)
        moveq   #0,%d0
mismatch:
        rts
no_record:
        moveq   #1,%d0
        rts
|@ chosen 0362BC 70 : MOVEQ and MOVE.B for the clear and load, LEA d16(A5), index and PC-relative index forms, word branches, the ADD.W chain, LEA (PC) with ADDA.L, MOVEQ #0: the forms that fit $036302
|@ chosen 036302 82 : MOVE.B (A0) and d16(A0), CMP.B d16(A4), CMPI.B #$FF, word branches, CLR.L, CLR.B, MOVE.B memory to memory, MOVEQ, the shared RTS
|@ decode 0362DE "MOVE.B -$42(PC,D1.W),D0"
|@ decode 0362E6 "MOVE.B -$49(PC,D1.W),D0"

        .section .at_0363AC,"ax"
at_0363AC:                                      | set_move_pointer_from_type_b
        moveq   #0,%d2
        move.b  0xb6(%a4),%d2
        beq.s   1f
        moveq   #0,%d1
        move.w  0x10(%a4),%d1
        add.w   %d1,%d1
        moveq   #0,%d0
        lea     (0x3629e-0x363c0)(%pc),%a0
        move.b  1(%a0,%d1.w),%d0                | record number n
        subq.b  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     (0x36612-0x363ce)(%pc),%a0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        move.l  %a0,0xd0(%a4)
1:      rts
|@ chosen 0363AC 46 : MOVEQ for the clears, MOVE.B and MOVE.W d16(A4), BEQ.S to the RTS, LEA (PC), index form, SUBQ.B, ADD.W, ADDA.L, MOVEA.L (A0), MOVE.L A0 to d16(A4)

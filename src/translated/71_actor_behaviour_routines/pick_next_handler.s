| actor_pick_next_handler: after byte +226 is brought up to date, a state index 0-8 from the
| height, the attack bits of the object at A3 (as the routine is entered), byte +135 and the
| bits of +226 picks the actor's next handler, and (unless bit 2 of +227 is set) the long at
| +202, from the three tables of nine longs that follow the code.

        .include "far_calls.inc"

        .section .at_06002C,"ax"
at_06002C:                                      | actor_pick_next_handler
        bsr_far 0x60122, 0x6002c                | actor_set_byte_226
at_060030:
        tst.l   40(%a4)                         | height
at_060034:
        beq.s   at_060050
at_060036:
        moveq   #4,%d7
at_060038:
        move.l  190(%a3),%d0                    | attack bits of the object at A3
at_06003C:
        andi.l  #0x00fc0000,%d0
at_060042:
        beq.s   at_060098
at_060044:
        btst    #0,226(%a4)
at_06004A:
        beq.s   at_060098
at_06004C:
        moveq   #5,%d7
at_06004E:
        bra.s   at_060098
at_060050:
        cmpi.b  #0,135(%a4)                     | depth direction
at_060056:
        beq.s   at_06006C
at_060058:
        moveq   #3,%d7
at_06005A:
        move.b  226(%a4),%d0
at_06005E:
        andi.b  #0x38,%d0
at_060062:
        cmpi.b  #0x18,%d0
at_060066:
        bne.s   at_060098
at_060068:
        moveq   #2,%d7
at_06006A:
        bra.s   at_060098
at_06006C:
        moveq   #1,%d7
at_06006E:
        move.b  226(%a4),%d0
at_060072:
        andi.b  #0x38,%d0
at_060076:
        cmpi.b  #0x18,%d0
at_06007A:
        beq.s   at_060098
at_06007C:
        moveq   #7,%d7
at_06007E:
        cmpi.b  #0x20,%d0
at_060082:
        bne.s   at_060096
at_060084:
        move.b  226(%a4),%d0
at_060088:
        andi.w  #6,%d0
at_06008C:
        cmpi.w  #0,%d0
at_060090:
        bne.s   at_060098                       | 7 unless +226 AND 6 is zero
| start_actor_reaction's description runs these bytes as its strong path with BEQ.S here (7 for
| bits 3-5 = $20 with bits 1-2 clear, 8 for $22); this routine's steps and its table have BNE.S,
| 8 for $20 and 7 for $22, and the code follows them.
at_060092:
        moveq   #8,%d7
at_060094:
        bra.s   at_060098
at_060096:
        moveq   #0,%d7
at_060098:
        add.w   %d7,%d7
at_06009A:
        add.w   %d7,%d7
at_06009C:
        btst    #2,227(%a4)
at_0600A2:
        bne.s   at_0600B0
at_0600A4:
        move.l  0x600b6-0x600a6(%pc,%d7.w),(%a4)        | pick_handler_table
at_0600A8:
        move.l  0x600da-0x600aa(%pc,%d7.w),202(%a4)     | pick_attack_flags_table
at_0600AE:
        rts
at_0600B0:
        move.l  0x600fe-0x600b2(%pc,%d7.w),(%a4)        | pick_handler_table_alt
at_0600B4:
        rts
|@ decode 06002C "BSR.W $060122"
|@ words 060030 4AAC 0028 671A 7E04 202B 00BE 0280 00FC 0000 6754
|@ words 060044 082C 0000 00E2 674C 7E05 6048
|@ words 060050 0C2C 0000 0087 6714 7E03 102C 00E2 0200 0038 0C00 0018 6630 7E02 602C
|@ words 06006C 7E01 102C 00E2 0200 0038 0C00 0018 671C 7E07 0C00 0020 6612
|@ words 060084 102C 00E2 0240 0006 0C40 0000 6606 7E08 6002 7E00
|@ words 060098 DE47 DE47 082C 0002 00E3 660C 28BB 7010 297B 7030 00CA 4E75 28BB 704C 4E75
|@ chosen 060046 1 ignored : the unused high byte of the bit number word
|@ chosen 06009E 1 ignored : the unused high byte of the bit number word
|@ inside 060032 060030
|@ decode 060032 "ORI.B #$1A,$7E04(A0)"
|@ inside 060040 06003C
|@ decode 060040 "ORI.B #$54,D0"
|@ inside 060052 060050
|@ decode 060052 "ORI.B #$87,D0"
|@ inside 060060 06005E
|@ decode 060060 "ORI.B #$00,$0018.W"
|@ inside 060074 060072
|@ decode 060074 "ORI.B #$00,$0018.W"
|@ inside 060078 060076
|@ decode 060078 "ORI.B #$1C,(A0)+"
|@ inside 060080 06007E
|@ decode 060080 "ORI.B #$12,-(A0)"
|@ inside 06008A 060088
|@ decode 06008A "ORI.B #$40,D6"
|@ inside 06008E 06008C
|@ decode 06008E "ORI.B #$06,D0"
|@ inside 0600A6 0600A4
|@ decode 0600A6 "MOVEQ #$10,D0"
|@ inside 0600B2 0600B0
|@ decode 0600B2 "MOVEQ #$4C,D0"

| The palette lists of the staged scenes: word pairs {palette key, target palette} from A6,
| ended by $FFFF, with a palette slot claimed for every key (claim_palette_slot $072EFE with
| D2 = 14, its status not tested).
| add_fighter_fade_entry: the pair of the LOSER's fighter type (scene_second_index $10569C,
| rows of the table at $0231F8 from type 1), both low bytes raised by scene_second_flags
| ($10569F) without carry into the high bytes.
| register_scene_fade: the pairs of palette_set_number ($105698, from set 17; bit 15 is shifted
| out) through the long table at $023266, then the end word; A6 is left on the end word.

        .section .at_0231D0,"ax"
at_0231D0:                                      | add_fighter_fade_entry
        move.w  -0x2964(%a5),%d0                | scene_second_index
        subq.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0                         | 4 bytes a row
        lea     0x231f8-0x231dc(%pc,%d0.w),%a0
        move.w  (%a0)+,%d1                      | palette key
        move.w  (%a0)+,%d2                      | target palette
        add.b   -0x2961(%a5),%d1                | scene_second_flags, low bytes only
        add.b   -0x2961(%a5),%d2
        move.w  %d1,(%a6)+
        move.w  %d2,(%a6)+
        moveq   #14,%d2
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0231F6:
        rts
|@ words 0231D0 302D D69C 5340 D040 D040 41FB 001C 3218 3418 D22D D69F D42D D69F 3CC1 3CC2 740E
|@ words 0231F0 4EB9 0007 2EFE 4E75
|@ chosen 0231D0 32 : an A5-relative read, SUBQ.W, two ADD.W for the doubling, a PC-relative indexed LEA into the table that follows, postincrement reads and stores, ADD.B from the A5-relative flags, MOVEQ for the whole-register 14; the forms that put the return point at $0231F6

| $0231F8-$02322B: the 13 rows {palette key, target palette}, ROM data.

        .section .at_02322C,"ax"
at_02322C:                                      | register_scene_fade
        move.w  -0x2968(%a5),%d0                | palette_set_number
        andi.w  #0x7fff,%d0                     | the set's number without its flag
at_023234:
        add.w   %d0,%d0
        subi.w  #34,%d0
        add.w   %d0,%d0                         | 4 x (set - 17)
at_02323C:
        movea.l 0x23266-0x2323e(%pc,%d0.w),%a0  | the set's pair list
at_023240:
        move.w  (%a0)+,%d1                      | palette key, or the list's end
        bmi.w   at_023260
        move.w  (%a0)+,%d2                      | target palette
        move.w  %d1,(%a6)+
        move.w  %d2,(%a6)+
        moveq   #14,%d2
        movem.l %a0,-(%a7)
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_023258:
        movem.l (%a7)+,%a0
        bra.w   at_023240
at_023260:
        move.w  #0xffff,(%a6)                   | the end word, A6 stays on it
        rts
|@ words 02322C 302D D698 0240 7FFF D040 0440 0022 D040 207B 0028 3218 6B00 001C 3418 3CC1 3CC2
|@ words 02324C 740E 48E7 0080 4EB9 0007 2EFE 4CDF 0100 6000 FFE2 3CBC FFFF 4E75
|@ chosen 02322C 58 : an A5-relative read, ANDI.W of the flag bit as the resume point at $023234 needs four bytes there, ADD.W and SUBI.W for the index, a PC-relative indexed MOVEA.L into the long table, postincrement reads and stores, BMI.W, MOVEQ for the whole-register 14, MOVEM.L to save A0, BRA.W back, MOVE.W # for the end word; the forms that put the loop head at $023240, the return point at $023258 and the table at $023266

| add_points_to_score adds a BCD amount to a side's score and to its round points;
| add_bcd_to_counter adds the low three BCD bytes of D0 to a three-byte counter and stops at
| 999999, keeping the byte after the counter.

        .section .at_01B110,"ax"
at_01B110:                                      | add_points_to_score
        cmpi.b  #1,%d1
        bne.w   at_01B13C                       | any other value: side 2
        cmpi.b  #3,-0x3e2a(%a5)                 | high byte of match_player_sides
        beq.w   at_01B132                       | round points only
        move.l  %d0,-0x76d2(%a5)                | last_points_p1
        lea     0x6008(%a5),%a0                 | score_p1
        jsr     at_01B160(%pc)
at_01B12E:
        move.l  -0x76d2(%a5),%d0                | last_points_p1
at_01B132:
        lea     -0x2970(%a5),%a0                | round_points_p1
        jsr     at_01B160(%pc)
at_01B13A:
        rts
at_01B13C:
        cmpi.b  #3,-0x3e2a(%a5)
        beq.w   at_01B156
        move.l  %d0,-0x76cc(%a5)                | last_points_p2
        lea     0x600c(%a5),%a0                 | score_p2
        jsr     at_01B160(%pc)
at_01B152:
        move.l  -0x76cc(%a5),%d0                | last_points_p2
at_01B156:
        lea     -0x296c(%a5),%a0                | round_points_p2
        jsr     at_01B160(%pc)
at_01B15E:
        rts
at_01B160:                                      | add_bcd_to_counter
        lea     0x26(%a5),%a1                   | bcd_add_scratch
        move.l  %d0,(%a1)
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        moveq   #0,%d4
        moveq   #0,%d5
        moveq   #0,%d6
        move.b  (%a0),%d0
        move.b  1(%a0),%d1
        move.b  2(%a0),%d2
        move.b  1(%a1),%d3
        move.b  2(%a1),%d4
        move.b  3(%a1),%d5
        andi.b  #0xef,%ccr                      | no carry into the lowest pair
        abcd    %d5,%d2
        abcd    %d4,%d1
        abcd    %d3,%d0
        bcs.s   at_01B1A2
        move.b  %d0,(%a0)
        move.b  %d1,1(%a0)
        move.b  %d2,2(%a0)
        rts
at_01B1A2:                                      | carry out of six digits: 999999
        andi.l  #0xff,(%a0)
        ori.l   #0x99999900,(%a0)
        rts
|@ decode 01B12A "JSR $34(PC)"
|@ decode 01B136 "JSR $28(PC)"
|@ decode 01B14E "JSR $10(PC)"
|@ decode 01B15A "JSR $4(PC)"
|@ chosen 01B110 30 : CMPI.B rather than CMP.B #imm of D1; BNE.W and BEQ.W with JSR (d16,PC) against a short branch with JSR abs.L (same length to $01B12E)
|@ chosen 01B142 16 : BEQ.W with JSR (d16,PC) against BEQ.S with JSR abs.L (same length to $01B152)
|@ chosen 01B166 14 : MOVEQ #0 rather than CLR.L for each of D0-D6
|@ chosen 01B18A 4 : ANDI #$EF,CCR rather than MOVE #0,CCR to clear the extend flag
|@ chosen 01B194 28 : BCS.S to the saturation after the stores, or BCC.S to the stores after it (which tail falls through)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01B13E 1 ignored : the unused high byte of the byte immediate word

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
        bsr.w   at_01B160
at_01B12E:
        move.l  -0x76d2(%a5),%d0                | last_points_p1
at_01B132:
        lea     -0x2970(%a5),%a0                | round_points_p1
        bsr.w   at_01B160
at_01B13A:
        rts
at_01B13C:
        cmpi.b  #3,-0x3e2a(%a5)
        beq.w   at_01B156
        move.l  %d0,-0x76cc(%a5)                | last_points_p2
        lea     0x600c(%a5),%a0                 | score_p2
        bsr.w   at_01B160
at_01B152:
        move.l  -0x76cc(%a5),%d0                | last_points_p2
at_01B156:
        lea     -0x296c(%a5),%a0                | round_points_p2
        bsr.w   at_01B160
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
|@ chosen 01B110 80 : the stated steps; the return points fix four-byte forms (A5-relative globals, BSR.W) and the word branches
|@ chosen 01B160 80 : the stated steps in their order; A5-relative scratch address, seven MOVEQs, the byte loads, the extend flag cleared through the CCR, three ABCDs from the lowest pair and the saturation as AND and OR on the long

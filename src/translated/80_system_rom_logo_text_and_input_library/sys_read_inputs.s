| sys_read_inputs: the per-frame input reader. It reads both player ports and the start/select
| status with INPUT_SELECT $12 (players 3 and 4) and $1B (players 1 and 2), and for three-row
| controllers also with $24 and $09, waiting with sys_delay_b after each selection. Per input
| block (kind, previous, held, newly pressed, repeat, repeat timer) it keeps the held bits, the
| newly pressed ones and an auto-repeat pulse; it keeps the start/select byte held and newly
| pressed, the start buttons alone (AND $55), and copies of blocks 1 and 2 for the game.
| While it runs: D4 = the $1B bytes, D5 = the $12 bytes, D6 = the three-row bytes (player 1 in
| the low half), D2/D3 = start/select held/pressed, D7.B = the start/select mask of the player.

        .section .at_C1850E,"ax"

at_C1850E:                                      | sys_read_inputs
        lea     0x10f300.l,%a5
at_C18514:
        lea     0xa94(%a5),%a0                  | p1_input_block
at_C18518:
        lea     0x380001.l,%a2                  | INPUT_SELECT
at_C1851E:
        moveq   #0,%d1
at_C18520:
        move.b  #0x12,(%a2)
at_C18524:
        .word   0x6100 + ((0xc184f4-0xc18526)&0xff)     | bsr.s sys_delay_b
|@ decode C18524 "BSR.S $C184F4"
at_C18526:
        move.b  0x380000.l,%d1                  | START_SELECT_STATUS: players 3 and 4
at_C1852C:
        move.b  0x340000.l,%d5                  | P2_INPUT
at_C18532:
        swap    %d5
at_C18534:
        move.b  0x300000.l,%d5                  | P1_INPUT
at_C1853A:
        lsl.b   #4,%d1
at_C1853C:
        move.b  #0x1b,(%a2)
at_C18540:
        .word   0x6100 + ((0xc184f4-0xc18542)&0xff)     | bsr.s sys_delay_b
|@ decode C18540 "BSR.S $C184F4"
at_C18542:
        move.b  0x380000.l,%d2                  | START_SELECT_STATUS: players 1 and 2
at_C18548:
        move.b  0x340000.l,%d4
at_C1854E:
        swap    %d4
at_C18550:
        move.b  0x300000.l,%d4
at_C18556:
        andi.b  #0x0f,%d2
at_C1855A:
        or.b    %d1,%d2
at_C1855C:
        not.b   %d2                             | held, active high
at_C1855E:
        move.b  0xbdc(%a5),%d3                  | start_select_held of the previous frame
at_C18562:
        not.b   %d3
at_C18564:
        and.b   %d2,%d3                         | newly pressed
at_C18566:
        cmpi.b  #3,(%a0)
at_C1856A:
        beq.w   at_C18578
at_C1856E:
        cmpi.b  #3,6(%a0)
at_C18574:
        bne.w   at_C1857C
at_C18578:
        .word   0x6100, (0xc186da-0xc1857a)&0xffff      | bsr.w sys_read_extra_rows
|@ decode C18578 "BSR.W $C186DA"
at_C1857C:
        move.b  #0xcf,%d7                       | player 3's start and select go with block 3
at_C18580:
        .word   0x6100, (0xc18656-0xc18582)&0xffff      | bsr.w sys_update_player_inputs
|@ decode C18580 "BSR.W $C18656"
at_C18584:
        swap    %d4                             | player 2's bytes to the low half
at_C18586:
        swap    %d5
at_C18588:
        swap    %d6
at_C1858A:
        lea     0xa9a(%a5),%a0                  | p2_input_block
at_C1858E:
        move.b  #0x3f,%d7                       | player 4's start and select go with block 4
at_C18592:
        .word   0x6100, (0xc18656-0xc18594)&0xffff      | bsr.w sys_update_player_inputs
|@ decode C18592 "BSR.W $C18656"
at_C18596:
        lea     0xa94(%a5),%a0
at_C1859A:
        moveq   #1,%d0                          | select 1
at_C1859C:
        .word   0x6100, (0xc1862e-0xc1859e)&0xffff      | bsr.w sys_suppress_select
|@ decode C1859C "BSR.W $C1862E"
at_C185A0:
        lea     0xa9a(%a5),%a0
at_C185A4:
        moveq   #3,%d0                          | select 2
at_C185A6:
        .word   0x6100, (0xc1862e-0xc185a8)&0xffff      | bsr.w sys_suppress_select
|@ decode C185A6 "BSR.W $C1862E"
at_C185AA:
        move.b  %d2,0xbdc(%a5)                  | start_select_held
at_C185AE:
        move.b  %d3,0xbdd(%a5)                  | start_select_pressed
at_C185B2:
        andi.b  #0x55,%d2                       | the four start buttons
at_C185B6:
        andi.b  #0x55,%d3
at_C185BA:
        move.b  %d2,0xaac(%a5)                  | start_buttons_held
at_C185BE:
        move.b  %d3,0xaad(%a5)                  | start_buttons_pressed
at_C185C2:
        move.b  #0,0x380001.l                   | INPUT_SELECT := 0
at_C185CA:
        lea     0xa94(%a5),%a0
at_C185CE:
        lea     0xbe8(%a5),%a1                  | p1_input_copy
at_C185D2:
        bsr.w   at_C185DE                       | sys_make_input_copy
at_C185D6:
        lea     0xa9a(%a5),%a0
at_C185DA:
        lea     0xbee(%a5),%a1                  | p2_input_copy: the copy code runs inline
|@ chosen C1850E 208 : the stated steps in forms that put every stated return point at its address (A5 displacements, absolute port addresses, word and short calls as the lengths require)

| sys_make_input_copy: the block as it is, or for a three-row controller a view in the form of
| an ordinary one: kind 1, held bits from rows 1 and 2, newly pressed from rows 1 and 2.
at_C185DE:                                      | sys_make_input_copy
        cmpi.b  #3,(%a0)
at_C185E2:
        beq.s   at_C185EE
at_C185E4:
        move.l  (%a0),(%a1)
at_C185E6:
        move.w  4(%a0),4(%a1)
at_C185EC:
        rts
at_C185EE:
        move.b  #1,(%a1)
at_C185F2:
        move.b  1(%a0),%d0                      | row 1 held
at_C185F6:
        move.b  2(%a0),%d1                      | row 2 held
at_C185FA:
        bsr.w   at_C1861C
at_C185FE:
        move.b  %d0,1(%a1)
at_C18602:
        move.b  %d0,2(%a1)
at_C18606:
        move.b  13(%a0),%d0                     | row 1 newly pressed, kept in block 3 or 4
at_C1860A:
        move.b  14(%a0),%d1                     | row 2 newly pressed
at_C1860E:
        bsr.w   at_C1861C
at_C18612:
        move.b  %d0,3(%a1)
at_C18616:
        move.b  %d0,4(%a1)
at_C1861A:
        rts

| sys_merge_row_bits: bits 7-4 := D0 bits 3-0, bit 3 := D1 bit 0, bits 2-0 := D0 bits 6-4.
at_C1861C:                                      | sys_merge_row_bits
        andi.b  #0x7f,%d0
at_C18620:                                      | entered here a set bit 7 of D0 stays
        btst    #0,%d1
at_C18624:
        beq.s   at_C1862A
at_C18626:
        ori.b   #0x80,%d0
at_C1862A:
        ror.b   #4,%d0
at_C1862C:
        rts
|@ chosen C185DE 80 : the stated copy and merge steps in the forms that fill the stated return points

| sys_suppress_select: with a three-row controller in block A0 and its select (bit D0 of D2)
| held, a row-3 bit 0-4 that is also held in row 1 or row 2 clears that select bit in D2 and D3.
at_C1862E:                                      | sys_suppress_select
        cmpi.b  #3,(%a0)
at_C18632:
        bne.s   at_C18654
at_C18634:
        btst    %d0,%d2
at_C18636:
        beq.s   at_C18654
at_C18638:
        move.b  3(%a0),%d5
at_C1863C:
        andi.b  #0x1f,%d5
at_C18640:
        move.b  1(%a0),%d4
at_C18644:
        and.b   %d5,%d4
at_C18646:
        bne.s   at_C18650
at_C18648:
        move.b  2(%a0),%d4
at_C1864C:
        and.b   %d5,%d4
at_C1864E:
        beq.s   at_C18654
at_C18650:
        bclr    %d0,%d2
at_C18652:
        bclr    %d0,%d3
at_C18654:
        rts

| sys_update_player_inputs: A0 = block 1 or 2, D7.B = the start/select mask for its partner
| block (3 or 4). A three-row controller fills its block from D6, D5 and D6's second byte and
| puts its newly pressed rows in the partner block; otherwise the block takes D4 and a
| connected partner D5, and an unconnected partner is cleared.
at_C18656:                                      | sys_update_player_inputs
        cmpi.b  #3,(%a0)
at_C1865A:
        beq.s   at_C186B4
at_C1865C:
        move.b  %d4,%d0
at_C1865E:
        bsr.w   at_C1866C
at_C18662:
        lea     12(%a0),%a0                     | block 3 or 4
at_C18666:
        tst.b   (%a0)
at_C18668:
        beq.s   at_C186A6
at_C1866A:
        move.b  %d5,%d0

| sys_update_input_block: A0 = block, D0.B = port byte (active low). The repeat byte pulses on
| the frame of a change, 17 frames later and then every 9 frames while the bits stay the same.
at_C1866C:                                      | sys_update_input_block
        not.b   %d0                             | now
at_C1866E:
        move.b  2(%a0),%d1                      | old
at_C18672:
        cmp.b   %d1,%d0
at_C18674:
        bne.s   at_C1868A
at_C18676:
        subq.b  #1,5(%a0)
at_C1867A:
        bmi.s   at_C18682
at_C1867C:
        clr.b   4(%a0)
at_C18680:
        bra.s   at_C18694
at_C18682:
        move.b  #8,5(%a0)                       | auto-repeat every 9 frames
at_C18688:
        bra.s   at_C18690
at_C1868A:
        move.b  #16,5(%a0)                      | first repeat 17 frames after a change
at_C18690:
        move.b  %d0,4(%a0)
at_C18694:
        move.b  %d1,1(%a0)
at_C18698:
        move.b  %d0,2(%a0)
at_C1869C:
        not.b   %d1
at_C1869E:
        and.b   %d0,%d1
at_C186A0:
        move.b  %d1,3(%a0)
at_C186A4:
        rts

at_C186A6:                                      | partner block not connected
        clr.b   1(%a0)
at_C186AA:
        clr.l   2(%a0)
at_C186AE:
        and.b   %d7,%d2
at_C186B0:
        and.b   %d7,%d3
at_C186B2:
        rts

at_C186B4:                                      | three-row controller
        and.b   %d7,%d2
at_C186B6:
        and.b   %d7,%d3
at_C186B8:
        move.b  %d6,%d0                         | row 1: the $09 byte
at_C186BA:
        bsr.w   at_C186C8
at_C186BE:
        move.b  %d5,%d0                         | row 2: the $12 byte
at_C186C0:
        bsr.w   at_C186C8
at_C186C4:
        lsr.w   #8,%d6                          | row 3: the $24 byte
at_C186C6:
        move.b  %d6,%d0

| sys_update_row: the next byte of the block takes the held row, the byte 12 further on the
| row's newly pressed bits.
at_C186C8:                                      | sys_update_row
        addq.w  #1,%a0
at_C186CA:
        not.b   %d0
at_C186CC:
        move.b  (%a0),%d1
at_C186CE:
        move.b  %d0,(%a0)
at_C186D0:
        not.b   %d1
at_C186D2:
        and.b   %d0,%d1
at_C186D4:
        move.b  %d1,12(%a0)
at_C186D8:
        rts
|@ chosen C1862E 172 : the stated steps in the forms that fill the stated entries and return points

| sys_read_extra_rows: the two more selections of a three-row controller. D6 ends as player 2
| $24, player 2 $09, player 1 $24, player 1 $09 from the high byte down.
at_C186DA:                                      | sys_read_extra_rows
        move.b  #0x24,(%a2)
at_C186DE:
        .word   0x6100, (0xc184f4-0xc186e0)&0xffff      | bsr.w sys_delay_b
|@ decode C186DE "BSR.W $C184F4"
at_C186E2:
        move.b  0x340000.l,%d6
at_C186E8:
        swap    %d6
at_C186EA:
        move.b  0x300000.l,%d6
at_C186F0:
        lsl.l   #8,%d6
at_C186F2:
        move.b  #0x09,(%a2)
at_C186F6:
        .word   0x6100, (0xc184f4-0xc186f8)&0xffff      | bsr.w sys_delay_b
|@ decode C186F6 "BSR.W $C184F4"
at_C186FA:
        move.b  0x300000.l,%d6
at_C18700:                                      | resume copy from here
        swap    %d6
at_C18702:
        move.b  0x340000.l,%d6
at_C18708:
        swap    %d6
at_C1870A:
        rts
|@ chosen C186DA 50 : the stated steps with the absolute port addresses of the reader and word calls as the return points require

| The two ranking tables of five 8-byte rows (score long, name long), best first, in work RAM:
| ranking_table_1 ($10E010) for scores whose low byte is 0, ranking_table_2 ($10E072) for the
| others (A5 = $108000). insert_ranking_entry only finds the row (D7 = 1-5, A1 the table; the
| first row whose score is not above D0, unsigned) or clears the player's bit D1 of
| ranking_pending_bits ($100029) and returns D7 = -1; store_ranking_entry (store_ranking_record)
| then moves the rows below down one place and writes the score and the name long at A4 + 136.
| init_ranking_tables copies the default rows from ROM and clears ranking_display_toggle.

        .section .at_02C1CE,"ax"
at_02C1CE:                                      | insert_ranking_entry
        tst.b   %d0                             | the play counter picks the table
at_02C1D0:
        bne.w   at_02C1FA
        lea     0x6010(%a5),%a0                 | ranking_table_1
        moveq   #1,%d7
        moveq   #4,%d6
at_02C1DC:
        cmp.l   (%a0),%d0
        bcc.s   at_02C1F2                       | not above the new score (unsigned)
        lea     8(%a0),%a0
        addq.w  #1,%d7
        dbf     %d6,at_02C1DC
        bclr    %d1,-0x7fd7(%a5)                | ranking_pending_bits: no entry from this player
        moveq   #-1,%d7
        rts
at_02C1F2:
        lea     0x6010(%a5),%a1
        tst.w   %d7
        rts
at_02C1FA:
        lea     0x6072(%a5),%a0                 | ranking_table_2
        moveq   #1,%d7
        moveq   #4,%d6
at_02C202:
        cmp.l   (%a0),%d0
        bcc.s   at_02C218
        lea     8(%a0),%a0
        addq.w  #1,%d7
        dbf     %d6,at_02C202
        bclr    %d1,-0x7fd7(%a5)
        moveq   #-1,%d7
        rts
at_02C218:
        lea     0x6072(%a5),%a1
        tst.w   %d7
        rts
at_02C220:                                      | store_ranking_entry (store_ranking_record)
        move.w  %d7,%d6
        bpl.s   at_02C226
        rts                                     | no row
at_02C226:
        movea.l %a1,%a0
        lea     40(%a0),%a0                     | the end of row 5
        lea     32(%a1),%a1                     | the end of row 4
        moveq   #0,%d5
        addq.w  #4,%d5
        sub.w   %d6,%d5                         | the rows to move, less one
        blt.w   at_02C246                       | row 5: nothing moves
at_02C23A:
        move.l  -(%a1),%d1                      | one row down, last row first
        move.l  %d1,-(%a0)
        move.l  -(%a1),%d1
        move.l  %d1,-(%a0)
        dbf     %d5,at_02C23A
at_02C246:
        move.l  136(%a4),-(%a0)                 | the name, then the score
        move.l  %d0,-(%a0)
        rts
at_02C24E:                                      | init_ranking_tables
        clr.w   0x6070(%a5)                     | ranking_display_toggle
        lea     0x6010(%a5),%a1
        lea     0x2c278-0x2c258(%pc),%a0        | default rows of table 1
        moveq   #4,%d7
at_02C25C:
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf     %d7,at_02C25C
        lea     0x6072(%a5),%a1
        lea     0x2c2a0-0x2c26a(%pc),%a0        | default rows of table 2
        moveq   #4,%d7
at_02C26E:
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        dbf     %d7,at_02C26E
        rts

|@ words 02C1CE 4A00 6600 0028 41ED 6010 7E01 7C04 B090 6412 41E8 0008 5247 51CE FFF4 03AD 8029
|@ words 02C1EE 7EFF 4E75 43ED 6010 4A47 4E75 41ED 6072 7E01 7C04 B090 6412 41E8 0008 5247 51CE
|@ words 02C20E FFF4 03AD 8029 7EFF 4E75 43ED 6072 4A47 4E75 3C07 6A02 4E75 2049 41E8 0028 43E9
|@ words 02C22E 0020 7A00 5845 9A46 6D00 000E 2221 2101 2221 2101 51CD FFF6 212C 0088 2100 4E75
|@ words 02C24E 426D 6070 43ED 6010 41FA 0020 7E04 22D8 22D8 51CF FFFA 43ED 6072 41FA 0036 7E04
|@ words 02C26E 22D8 22D8 51CF FFFA 4E75
|@ path 02C1CE n to 02C1DC = 32 5
|@ path 02C1CE t to 02C202 = 30 5
|@ path 02C1D0 n to 02C1DC = 28 4
|@ path 02C1D0 t to 02C202 = 26 4
|@ chosen 02C1D0 8 : the branch on the low byte as a word branch and table 1's base through A5, where a short branch and an absolute load take the same time
|@ cycles 02C1DC 14
|@ path 02C1DE t to exit = 38 4
|@ path 02C1DE n t to 02C1DC = 30 4
|@ path 02C1DE n x to 02C1EE = 50 5
|@ path 02C1EE to exit = 20 2
|@ cycles 02C202 14
|@ path 02C204 t to exit = 38 4
|@ path 02C204 n t to 02C202 = 30 4
|@ path 02C204 n x to 02C214 = 50 5
|@ path 02C214 to exit = 20 2
|@ chosen 02C222 4 : the return on a negative row as a short branch over an RTS
|@ path 02C226 t to 02C246 = 42 7
|@ path 02C226 n to 02C23A = 44 7
|@ chosen 02C226 16 : the two end addresses and 4 - row, upper word 0, in six instructions of this form
|@ cycles 02C23A 14
|@ cycles 02C23C 12
|@ path 02C23A to 02C242 = 52 4
|@ path 02C242 t to 02C23A = 10 1
|@ path 02C242 x to 02C246 = 14 1
|@ cycles 02C246 24
|@ cycles 02C24A 12
|@ path 02C246 to exit = 52 3
|@ chosen 02C24E 14 : the toggle's clear and the first copy's set-up in this form
|@ chosen 02C264 10 : the second copy's set-up in this form

| The check and repair of the card's two allocation-table copies, each guarded by an 8-bit sum
| in the card header (A6 = card base, A5 = $10F300). One member per access mode: odd-lane
| (low byte of each word), word (both bytes) and mirrored (both bytes of every other word).

        .section .at_C14754,"ax"

| sys_card_check_fat: sums both copies; D5.b bit 0 = copy 1 bad, bit 1 = copy 2 bad. Repairs a
| bad copy from the good one (leaving the card unlocked); both bad: card_answer := $83.
at_C14754:
        tst.b   0xa15(%a5)                      | card_access_mode, low byte
        bmi.w   at_C148D0
        bne.w   at_C14814
        moveq   #0,%d5
        movea.l 0xa0a(%a5),%a0                  | card_fat_start
        bsr.w   at_C147FA
at_C1476A:
        move.w  0x1a(%a6),%d1                   | checksum of copy 1
        cmp.b   %d0,%d1
        beq.s   1f
        moveq   #1,%d5
1:      bsr.w   at_C147FA                       | A0 runs on into copy 2
at_C14778:
        move.w  0x1c(%a6),%d1                   | checksum of copy 2
        cmp.b   %d0,%d1
        beq.s   1f
        addq.b  #2,%d5
1:      tst.b   %d5
        bne.s   1f
        rts
1:      cmpi.b  #2,%d5
        beq.s   at_C1479A
        bcs.w   at_C147CE
        move.b  #0x83,0xac6(%a5)                | card_answer: both copies bad
        rts
at_C1479A:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        .word   0x6100, (0xc14e86-0xc147a2)&0xffff      | bsr.w sys_card_write_unlock
|@ decode C147A0 "BSR.W $C14E86"

| sys_card_copy_fat_1_to_2_odd: copy 2 := copy 1, both checksum words := 0:sum.
at_C147A4:
        movea.l 0xa0a(%a5),%a0
        movea.l %a0,%a1
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0                  | card_fat_size
        move.w  %d0,%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        adda.l  %d0,%a1                         | copy 2
        moveq   #0,%d0
at_C147BA:
        move.w  (%a0)+,%d1
        move.w  %d1,(%a1)+
        add.b   %d1,%d0
        dbra    %d7,at_C147BA
        move.w  %d0,0x1a(%a6)
        move.w  %d0,0x1c(%a6)
        rts

| sys_card_restore_fat_odd: unlocks the card and rewrites copy 1 from copy 2.
at_C147CE:
        move.b  %d0,0x300001.l
        .word   0x6100, (0xc14e86-0xc147d6)&0xffff      | bsr.w sys_card_write_unlock
|@ decode C147D4 "BSR.W $C14E86"

| sys_card_copy_fat_2_to_1_odd: copy 1 := copy 2, checksum 1 := checksum 2.
at_C147D8:
        movea.l 0xa0a(%a5),%a0
        movea.l %a0,%a1
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0
        move.w  %d0,%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        adda.l  %d0,%a1
at_C147EC:
        move.w  (%a1)+,(%a0)+
        dbra    %d7,at_C147EC
        move.w  0x1c(%a6),0x1a(%a6)
        rts

| sys_card_fat_sum_odd: D0.b := the sum of the low bytes of card_fat_size / 2 words from A0.
at_C147FA:
        move.b  %d0,0x300001.l
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
at_C1480A:
        move.w  (%a0)+,%d1
        add.b   %d1,%d0
        dbra    %d7,at_C1480A
        rts

| sys_card_check_fat, word mode.
at_C14814:
        moveq   #0,%d5
        movea.l 0xa0a(%a5),%a0
        bsr.w   at_C148B2
at_C1481E:
        move.w  0x1a(%a6),%d1
        cmp.b   %d0,%d1
        beq.s   1f
        moveq   #1,%d5
1:      bsr.w   at_C148B2
at_C1482C:
        move.w  0x1c(%a6),%d1
        cmp.b   %d0,%d1
        beq.s   1f
        addq.b  #2,%d5
1:      tst.b   %d5
        bne.s   1f
        rts
1:      cmpi.b  #2,%d5
        beq.s   at_C1484E
        bcs.w   at_C14886
        move.b  #0x83,0xac6(%a5)
        rts
at_C1484E:
        move.b  %d0,0x300001.l
        .word   0x6100, (0xc14e86-0xc14856)&0xffff      | bsr.w sys_card_write_unlock
|@ decode C14854 "BSR.W $C14E86"

| sys_card_copy_fat_1_to_2_word
at_C14858:
        movea.l 0xa0a(%a5),%a0
        movea.l %a0,%a1
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0
        move.w  %d0,%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        adda.l  %d0,%a1
        moveq   #0,%d0
at_C1486E:
        move.w  (%a0)+,%d1
        move.w  %d1,(%a1)+
        add.b   %d1,%d0
        lsr.w   #8,%d1
        add.b   %d1,%d0
        dbra    %d7,at_C1486E
        move.w  %d0,0x1a(%a6)
        move.w  %d0,0x1c(%a6)
        rts

| sys_card_restore_fat_word
at_C14886:
        move.b  %d0,0x300001.l
        .word   0x6100, (0xc14e86-0xc1488e)&0xffff      | bsr.w sys_card_write_unlock
|@ decode C1488C "BSR.W $C14E86"

| sys_card_copy_fat_2_to_1_word
at_C14890:
        movea.l 0xa0a(%a5),%a0
        movea.l %a0,%a1
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0
        move.w  %d0,%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        adda.l  %d0,%a1
at_C148A4:
        move.w  (%a1)+,(%a0)+
        dbra    %d7,at_C148A4
        move.w  0x1c(%a6),0x1a(%a6)
        rts

| sys_card_fat_sum_word: both bytes of each word.
at_C148B2:
        move.b  %d0,0x300001.l
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
at_C148C2:
        move.w  (%a0)+,%d1
        add.b   %d1,%d0
        lsr.w   #8,%d1
        add.b   %d1,%d0
        dbra    %d7,at_C148C2
        rts

| sys_card_check_fat, mirrored mode: checksum 1 is the high byte of the word at +$1C.
at_C148D0:
        moveq   #0,%d5
        movea.l 0xa0a(%a5),%a0
        bsr.w   at_C14986
at_C148DA:
        move.w  0x1c(%a6),%d1
        lsr.w   #8,%d1
        cmp.b   %d0,%d1
        beq.s   1f
        moveq   #1,%d5
1:      bsr.w   at_C14986
at_C148EA:
        move.w  0x1c(%a6),%d1
        cmp.b   %d0,%d1
        beq.s   1f
        addq.b  #2,%d5
1:      tst.b   %d5
        bne.s   1f
        rts
1:      cmpi.b  #2,%d5
        beq.s   at_C1490C
        bcs.w   at_C1494E
        move.b  #0x83,0xac6(%a5)
        rts
at_C1490C:
        move.b  %d0,0x300001.l
        .word   0x6100, (0xc14e86-0xc14914)&0xffff      | bsr.w sys_card_write_unlock
|@ decode C14912 "BSR.W $C14E86"

| sys_card_copy_fat_1_to_2_mirror: every other window word; both checksum words := sum:sum.
at_C14916:
        movea.l 0xa0a(%a5),%a0
        movea.l %a0,%a1
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0
        move.w  %d0,%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        adda.l  %d0,%a1
        moveq   #0,%d0
at_C1492C:
        move.w  (%a0),%d1
        move.w  %d1,(%a1)
        addq.l  #4,%a0
        addq.l  #4,%a1
        add.b   %d1,%d0
        lsr.w   #8,%d1
        add.b   %d1,%d0
        dbra    %d7,at_C1492C
        move.w  %d0,%d1
        lsl.w   #8,%d0
        move.b  %d1,%d0
        move.w  %d0,0x1a(%a6)
        move.w  %d0,0x1c(%a6)
        rts

| sys_card_restore_fat_mirror
at_C1494E:
        move.b  %d0,0x300001.l
        .word   0x6100, (0xc14e86-0xc14956)&0xffff      | bsr.w sys_card_write_unlock
|@ decode C14954 "BSR.W $C14E86"

| sys_card_copy_fat_2_to_1_mirror: checksum 1 (high byte of +$1C) := checksum 2 (its low byte).
at_C14958:
        movea.l 0xa0a(%a5),%a0
        movea.l %a0,%a1
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d0
        move.w  %d0,%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
        adda.l  %d0,%a1
at_C1496C:
        move.w  (%a1),(%a0)
        addq.l  #4,%a0
        addq.l  #4,%a1
        dbra    %d7,at_C1496C
        move.w  0x1c(%a6),%d0
        move.w  %d0,%d1
        lsl.w   #8,%d0
        move.b  %d1,%d0
        move.w  %d0,0x1c(%a6)
        rts

| sys_card_fat_sum_mirror: both bytes of every other window word.
at_C14986:
        move.b  %d0,0x300001.l
        moveq   #0,%d0
        move.w  0xa0e(%a5),%d7
        lsr.w   #1,%d7
        subq.w  #1,%d7
at_C14996:
        move.w  (%a0),%d1
        addq.l  #4,%a0
        add.b   %d1,%d0
        lsr.w   #8,%d1
        add.b   %d1,%d0
        dbra    %d7,at_C14996
        rts
|@ chosen C14758 8 : the order of the mode branches
|@ chosen C14760 2 : MOVEQ #0 rather than CLR.L
|@ chosen C14788 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C147AA 2 : MOVEQ #0 rather than CLR.L
|@ chosen C147B8 2 : MOVEQ #0 rather than CLR.L
|@ chosen C147DE 2 : MOVEQ #0 rather than CLR.L
|@ chosen C14800 2 : MOVEQ #0 rather than CLR.L
|@ chosen C14814 2 : MOVEQ #0 rather than CLR.L
|@ chosen C1483C 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1485E 2 : MOVEQ #0 rather than CLR.L
|@ chosen C1486C 2 : MOVEQ #0 rather than CLR.L
|@ chosen C14896 2 : MOVEQ #0 rather than CLR.L
|@ chosen C148B8 2 : MOVEQ #0 rather than CLR.L
|@ chosen C148D0 2 : MOVEQ #0 rather than CLR.L
|@ chosen C148FA 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C1491C 2 : MOVEQ #0 rather than CLR.L
|@ chosen C1492A 2 : MOVEQ #0 rather than CLR.L
|@ chosen C14930 2 : ADDQ.L rather than ADDQ.W #4 into an address register (same length, time and effect)
|@ chosen C14932 2 : ADDQ.L rather than ADDQ.W #4 into an address register (same length, time and effect)
|@ chosen C14940 2 : LSL.W rather than ASL.W
|@ chosen C1495E 2 : MOVEQ #0 rather than CLR.L
|@ chosen C1496E 2 : ADDQ.L rather than ADDQ.W #4 into an address register (same length, time and effect)
|@ chosen C14970 2 : ADDQ.L rather than ADDQ.W #4 into an address register (same length, time and effect)
|@ chosen C1497C 2 : LSL.W rather than ASL.W
|@ chosen C1498C 2 : MOVEQ #0 rather than CLR.L
|@ chosen C14998 2 : ADDQ.L rather than ADDQ.W #4 into an address register (same length, time and effect)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C14794 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14848 1 ignored : the unused high byte of the byte immediate word
|@ chosen C14906 1 ignored : the unused high byte of the byte immediate word

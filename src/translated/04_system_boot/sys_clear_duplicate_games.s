| The slot-table reconciliation of every power-on, run in this order after sys_scan_slots: drop
| repeated games, list the recorded games that were taken out, let the games found in a slot
| take over the block and date recorded for them, write the new table, date the new games.
| Nothing recorded for a game is lost while it keeps an entry anywhere in the table.
|
| Entered from the power-on backup set-up with backup RAM unlocked (it stays so), A4 = $D08000,
| A3 = slot_scan_table ($10FD00), A2 = backup_slot_table ($D00124) and D4.W = 4 x
| backup_slot_count: the byte size of the installed range. Both tables keep each entry's date 32
| bytes after the entry. A0 carries the end of the spare list from the third routine to the
| fourth. A2, A3, A4 and D4 are left as they came.
|
| Where the bytes between the given addresses leave two to spare, a forward branch is a word
| branch.

        .section .at_C12044,"ax"
| A game found in more than one slot stays in the first; the others read as empty. Only the
| game numbers go: the blocks and dates of slot_scan_table are still the blank ones here.
| A local RTS behind a short branch; a word branch to the RTS at the end would fill the same bytes.
at_C12044:                                      | sys_clear_duplicate_games
        tst.w   -0x7fa0(%a4)                    | backup_slot_mode: a game may sit in every slot
        beq.s   1f
        rts
1:      moveq   #0,%d7
        move.w  %d4,%d2
at_C12050:
        subq.w  #4,%d2                          | D2: the last entry, which has no later one
at_C12052:                                      | next entry
        move.w  0(%a3,%d7.w),%d0
        beq.w   at_C1206C
        move.w  %d7,%d1
at_C1205C:                                      | each later entry
        cmp.w   4(%a3,%d1.w),%d0
        bne.s   2f
        clr.w   4(%a3,%d1.w)
2:      addq.w  #4,%d1
        cmp.w   %d2,%d1
        bne.s   at_C1205C
at_C1206C:
        addq.w  #4,%d7
        cmp.w   %d2,%d7
        bne.s   at_C12052
        rts
|@ words C12044 4A6C 8060 6702 4E75 7E00 3404 5942 3033 7000 6700 0014 3207 B073 1004 6604
|@ words C12062 4273 1004 5841 B242 66F0 5847 BE42 66E0 4E75
|@ cycles C12044 12
|@ cycles C12048 10 t
|@ cycles C12048 8 n
|@ cycles C1204A 16
|@ cycles C1204C 4
|@ cycles C1204E 4
|@ cycles C12050 4
|@ cycles C12052 14
|@ cycles C12056 10 t
|@ cycles C12056 12 n
|@ cycles C1205A 4
|@ cycles C1205C 14
|@ cycles C12060 10 t
|@ cycles C12060 8 n
|@ cycles C12062 18
|@ cycles C12066 4
|@ cycles C12068 4
|@ cycles C1206A 10 t
|@ cycles C1206A 8 n
|@ cycles C1206C 4
|@ cycles C1206E 4
|@ cycles C12070 10 t
|@ cycles C12070 8 n
|@ cycles C12072 16
|@ decode C12044 "TST.W -$7FA0(A4)"
|@ decode C12050 "SUBQ.W #4,D2"
|@ decode C12056 "BEQ.W $C1206C"
|@ decode C1205C "CMP.W $4(A3,D1.W),D0"
|@ decode C12062 "CLR.W $4(A3,D1.W)"
|@ path C12044 n to exit = 36 3                  | backup_slot_mode set
|@ path C12044 t to C12052 = 34 5
|@ path C12050 to C12052 = 4 1
|@ path C12052 t to C1206C = 24 2                | an empty slot
|@ path C12052 n to C1205C = 30 3
|@ path C1205C t t to C1205C = 42 5              | a different game
|@ path C1205C n t to C1205C = 58 6              | the same game: cleared
|@ path C1205C t n to C1206C = 40 5
|@ path C1206C t to C12052 = 18 3
|@ path C1206C n to exit = 32 4

| The games recorded in the installed range that no slot shows now go to the spare list, with
| their blocks and dates; the list is blanked first (game 0, block $FFFF, date 0).
at_C12074:                                      | sys_collect_removed_games
        lea     -0x7e9c(%a4),%a0                | backup_spare_entries
        moveq   #7,%d7
at_C1207A:
        move.l  #0x0000ffff,(%a0)+
        clr.l   (%a0)+
        dbf     %d7,at_C1207A
        lea     -0x7e9c(%a4),%a0
        moveq   #0,%d7
at_C1208C:                                      | next recorded entry
        move.w  0(%a2,%d7.w),%d0
        beq.w   3f
        moveq   #0,%d6
at_C12096:                                      | each slot
        cmp.w   0(%a3,%d6.w),%d0
        beq.w   3f                              | still in a slot
        addq.w  #4,%d6
        cmp.w   %d4,%d6
        bne.s   at_C12096
        move.l  0(%a2,%d7.w),(%a0)+             | taken out: entry and date to the list
        move.l  32(%a2,%d7.w),(%a0)+
3:      addq.w  #4,%d7
        cmp.w   %d4,%d7
        bne.s   at_C1208C
        rts
|@ words C12074 41EC 8164 7E07 20FC 0000 FFFF 4298 51CF FFF6 41EC 8164 7E00 3032 7000 6700 001A
|@ words C12094 7C00 B073 6000 6700 0010 5846 BC44 66F2 20F2 7000 20F2 7020 5847 BE44 66DA 4E75
|@ cycles C12074 8
|@ cycles C12078 4
|@ cycles C1207A 20
|@ cycles C12080 20
|@ cycles C12082 10 t
|@ cycles C12082 14 x
|@ cycles C12086 8
|@ cycles C1208A 4
|@ cycles C1208C 14
|@ cycles C12090 10 t
|@ cycles C12090 12 n
|@ cycles C12094 4
|@ cycles C12096 14
|@ cycles C1209A 10 t
|@ cycles C1209A 12 n
|@ cycles C1209E 4
|@ cycles C120A0 4
|@ cycles C120A2 10 t
|@ cycles C120A2 8 n
|@ cycles C120A4 26
|@ cycles C120A8 26
|@ cycles C120AC 4
|@ cycles C120AE 4
|@ cycles C120B0 10 t
|@ cycles C120B0 8 n
|@ cycles C120B2 16
|@ decode C12074 "LEA -$7E9C(A4),A0"
|@ decode C1207A "MOVE.L #$0000FFFF,(A0)+"
|@ decode C12082 "DBF D7,$C1207A"
|@ decode C1209A "BEQ.W $C120AC"
|@ decode C120A4 "MOVE.L $0(A2,D7.W),(A0)+"
|@ decode C120A8 "MOVE.L $20(A2,D7.W),(A0)+"
|@ path C12074 to C1207A = 12 2
|@ path C1207A t to C1207A = 50 3
|@ path C1207A x to C1208C = 66 5
|@ path C1208C t to C120AC = 24 2                | an empty entry
|@ path C1208C n to C12096 = 30 3
|@ path C12096 t to C120AC = 24 2                | still in a slot
|@ path C12096 n t to C12096 = 44 5
|@ path C12096 n n to C120AC = 94 7              | taken out: listed
|@ path C120AC t to C1208C = 18 3
|@ path C120AC n to exit = 32 4

| The entries recorded beyond the installed range: a game that a slot shows again takes its
| block and date back into that slot; the others follow on the spare list (A0 from above).
at_C120B4:                                      | sys_match_spare_entries
        move.w  %d4,%d6
at_C120B6:                                      | next recorded entry
        move.w  0(%a2,%d6.w),%d0
        beq.s   5f
        moveq   #0,%d7
at_C120BE:                                      | each slot
        cmp.w   0(%a3,%d7.w),%d0
        beq.w   4f
        addq.w  #4,%d7
        cmp.w   %d4,%d7
        bne.s   at_C120BE
        move.l  0(%a2,%d6.w),(%a0)+             | in no slot: entry and date to the list
        move.l  32(%a2,%d6.w),(%a0)+
        bra.s   5f
4:      move.w  2(%a2,%d6.w),2(%a3,%d7.w)       | block
        move.l  32(%a2,%d6.w),32(%a3,%d7.w)     | date
5:      addq.w  #4,%d6
        cmpi.w  #32,%d6
        bne.s   at_C120B6
        rts
|@ words C120B4 3C04 3032 6000 6726 7E00 B073 7000 6700 0012 5847 BE44 66F2 20F2 6000 20F2 6020
|@ words C120D4 600C 37B2 6002 7002 27B2 6020 7020 5846 0C46 0020 66CC 4E75
|@ cycles C120B4 4
|@ cycles C120B6 14
|@ cycles C120BA 10 t
|@ cycles C120BA 8 n
|@ cycles C120BC 4
|@ cycles C120BE 14
|@ cycles C120C2 10 t
|@ cycles C120C2 12 n
|@ cycles C120C6 4
|@ cycles C120C8 4
|@ cycles C120CA 10 t
|@ cycles C120CA 8 n
|@ cycles C120CC 26
|@ cycles C120D0 26
|@ cycles C120D4 10
|@ cycles C120D6 24
|@ cycles C120DC 32
|@ cycles C120E2 4
|@ cycles C120E4 8
|@ cycles C120E8 10 t
|@ cycles C120E8 8 n
|@ cycles C120EA 16
|@ decode C120B4 "MOVE.W D4,D6"
|@ decode C120C2 "BEQ.W $C120D6"
|@ decode C120D6 "MOVE.W $2(A2,D6.W),$2(A3,D7.W)"
|@ decode C120DC "MOVE.L $20(A2,D6.W),$20(A3,D7.W)"
|@ decode C120E4 "CMPI.W #$20,D6"
|@ path C120B4 to C120B6 = 4 1
|@ path C120B6 t to C120E2 = 24 2                | an empty entry
|@ path C120B6 n to C120BE = 26 3
|@ path C120BE t to C120E2 = 80 4                | in a slot again: block and date taken
|@ path C120BE n t to C120BE = 44 5
|@ path C120BE n n to C120E2 = 104 8             | in no slot: listed
|@ path C120E2 t to C120B6 = 22 3
|@ path C120E2 n to exit = 36 4

| Each occupied slot takes the block and date recorded for its game in the installed range.
at_C120EC:                                      | sys_match_installed_games
        moveq   #0,%d6
at_C120EE:                                      | next slot
        move.w  0(%a3,%d6.w),%d0
        beq.s   7f
        moveq   #0,%d7
at_C120F6:                                      | each recorded entry
        cmp.w   0(%a2,%d7.w),%d0
        beq.s   6f
at_C120FC:
        addq.w  #4,%d7
        cmp.w   %d4,%d7
        bne.s   at_C120F6
        bra.s   7f
6:      move.w  2(%a2,%d7.w),2(%a3,%d6.w)       | block
        move.l  32(%a2,%d7.w),32(%a3,%d6.w)     | date
7:      addq.w  #4,%d6
        cmp.w   %d4,%d6
        bne.s   at_C120EE
        rts
|@ words C120EC 7C00 3033 6000 671C 7E00 B072 7000 6708 5847 BE44 66F4 600C 37B2 7002 6002
|@ words C1210A 27B2 7020 6020 5846 BC44 66D8 4E75
|@ cycles C120EC 4
|@ cycles C120EE 14
|@ cycles C120F2 10 t
|@ cycles C120F2 8 n
|@ cycles C120F4 4
|@ cycles C120F6 14
|@ cycles C120FA 10 t
|@ cycles C120FA 8 n
|@ cycles C120FC 4
|@ cycles C120FE 4
|@ cycles C12100 10 t
|@ cycles C12100 8 n
|@ cycles C12102 10
|@ cycles C12104 24
|@ cycles C1210A 32
|@ cycles C12110 4
|@ cycles C12112 4
|@ cycles C12114 10 t
|@ cycles C12114 8 n
|@ cycles C12116 16
|@ decode C120F6 "CMP.W $0(A2,D7.W),D0"
|@ decode C120FC "ADDQ.W #4,D7"
|@ decode C12104 "MOVE.W $2(A2,D7.W),$2(A3,D6.W)"
|@ decode C1210A "MOVE.L $20(A2,D7.W),$20(A3,D6.W)"
|@ path C120EC to C120EE = 4 1
|@ path C120EE t to C12110 = 24 2                | an empty slot
|@ path C120EE n to C120F6 = 26 3
|@ path C120F6 t to C12110 = 80 4                | recorded: block and date taken
|@ path C120F6 n to C120FC = 22 2
|@ path C120FC t to C120F6 = 18 3
|@ path C120FC n to C12110 = 26 4                | not recorded in the installed range
|@ path C12110 t to C120EE = 18 3
|@ path C12110 n to exit = 32 4

| The new table: the slots, then the spare list for as many entries as are left.
at_C12118:                                      | sys_write_slot_table
        moveq   #0,%d6
at_C1211A:
        move.l  0(%a3,%d6.w),0(%a2,%d6.w)
        move.l  32(%a3,%d6.w),32(%a2,%d6.w)
        addq.w  #4,%d6
        cmp.w   %d4,%d6
        bne.s   at_C1211A
        lea     64(%a2),%a0                     | backup_spare_entries
at_C12130:
        move.l  (%a0)+,0(%a2,%d6.w)
        move.l  (%a0)+,32(%a2,%d6.w)
        addq.w  #4,%d6
        cmpi.w  #32,%d6
        bne.s   at_C12130
        rts
|@ words C12118 7C00 25B3 6000 6000 25B3 6020 6020 5846 BC44 66EE 41EA 0040 2598 6000 2598 6020
|@ words C12138 5846 0C46 0020 66F0 4E75
|@ cycles C12118 4
|@ cycles C1211A 32
|@ cycles C12120 32
|@ cycles C12126 4
|@ cycles C12128 4
|@ cycles C1212A 10 t
|@ cycles C1212A 8 n
|@ cycles C1212C 8
|@ cycles C12130 26
|@ cycles C12134 26
|@ cycles C12138 4
|@ cycles C1213A 8
|@ cycles C1213E 10 t
|@ cycles C1213E 8 n
|@ cycles C12140 16
|@ decode C1211A "MOVE.L $0(A3,D6.W),$0(A2,D6.W)"
|@ decode C1212C "LEA $40(A2),A0"
|@ decode C12130 "MOVE.L (A0)+,$0(A2,D6.W)"
|@ path C12118 to C1211A = 4 1
|@ path C1211A t to C1211A = 82 5
|@ path C1211A n to C12130 = 88 6
|@ path C12130 t to C12130 = 74 5
|@ path C12130 n to exit = 88 6

| A game in a slot without a block yet is dated today; its block comes when it is first set up.
at_C12142:                                      | sys_date_new_games
        moveq   #0,%d6
at_C12144:
        tst.w   0(%a2,%d6.w)
        beq.s   8f
        cmpi.w  #-1,2(%a2,%d6.w)
        bne.s   8f
        move.l  -0x7efc(%a4),32(%a2,%d6.w)      | backup_date
8:      addq.w  #4,%d6
        cmp.w   %d4,%d6
        bne.s   at_C12144
        rts
|@ words C12142 7C00 4A72 6000 670E 0C72 FFFF 6002 6606 25AC 8104 6020 5846 BC44 66E6 4E75
|@ cycles C12142 4
|@ cycles C12144 14
|@ cycles C12148 10 t
|@ cycles C12148 8 n
|@ cycles C1214A 18
|@ cycles C12150 10 t
|@ cycles C12150 8 n
|@ cycles C12152 30
|@ cycles C12158 4
|@ cycles C1215A 4
|@ cycles C1215C 10 t
|@ cycles C1215C 8 n
|@ cycles C1215E 16
|@ decode C1214A "CMPI.W #$FFFF,$2(A2,D6.W)"
|@ decode C12152 "MOVE.L -$7EFC(A4),$20(A2,D6.W)"
|@ path C12142 to C12144 = 4 1
|@ path C12144 t t to C12144 = 42 5              | an empty slot
|@ path C12144 n t t to C12144 = 68 7            | a game with its block
|@ path C12144 n n t to C12144 = 96 8            | a new game: dated
|@ path C12144 n n n to exit = 110 9

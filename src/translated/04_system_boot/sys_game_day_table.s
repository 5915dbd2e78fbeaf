| sys_game_day_table, sys_game_counter_address, sys_game_area_address: where the bookkeeping of
| a block lies. All three take the block of the slot in backup_work_slot and turn its block word
| into a table offset (block x 4); only the low 16 bits are kept, so a slot without a block
| ($FFFF) gives $FFFC. Callers use them only for slots that hold a block.
| Entered with A4 = $D08000; they only read backup RAM, so the lock is not touched.
|
| The per-block day rings and hour tables are found through tables of eight long pointers that
| follow each routine's RTS; they are ROM data and are not placed here.

        .section .at_C12506,"ax"
        .set    game_day_tables, at_C12506 + (0xc1251e - 0xc12506)

| A0 := this block's ring of 36 day records (576 bytes).
at_C12506:                                      | sys_game_day_table
        moveq   #0,%d0
        move.b  -0x7ef7(%a4),%d0                | backup_work_slot
        lsl.w   #2,%d0
        lea     -0x7edc(%a4),%a0                | backup_slot_table
        move.w  2(%a0,%d0.w),%d0                | the slot's block word
        lsl.w   #2,%d0
        movea.l game_day_tables(%pc,%d0.w),%a0
        rts
|@ words C12506 7000 102C 8109 E548 41EC 8124 3030 0002 E548 207B 0004 4E75
|@ decode C12508 "MOVE.B -$7EF7(A4),D0"
|@ decode C1250E "LEA -$7EDC(A4),A0"
|@ decode C12512 "MOVE.W $2(A0,D0.W),D0"
|@ decode C12518 "MOVEA.L $4(PC,D0.W),A0"         | the table at $C1251E
|@ cycles C12506 4
|@ cycles C12508 12
|@ cycles C1250C 10
|@ cycles C1250E 8
|@ cycles C12512 14
|@ cycles C12516 10
|@ cycles C12518 18
|@ cycles C1251C 16
|@ path C12506 to exit = 92 8

| A0 := this block's long in backup_game_counters ($D00200 + block x 4).
| The counters are taken absolute: the A4-relative LEA would leave two bytes before the next
| routine that nothing fills (LEA and MOVEA.L # fill the same six bytes in the same time).
        .section .at_C1253E,"ax"
        .set    game_area_tables, at_C1253E + (0xc12572 - 0xc1253e)
at_C1253E:                                      | sys_game_counter_address
        moveq   #0,%d0
        move.b  -0x7ef7(%a4),%d0                | backup_work_slot
        lsl.w   #2,%d0
        lea     -0x7edc(%a4),%a0                | backup_slot_table
        move.w  2(%a0,%d0.w),%d0                | the slot's block word
        lsl.w   #2,%d0
        lea     0xd00200.l,%a0                  | backup_game_counters
        adda.w  %d0,%a0
        rts
|@ words C1253E 7000 102C 8109 E548 41EC 8124 3030 0002 E548 41F9 00D0 0200 D0C0 4E75
|@ decode C12550 "LEA $D00200.L,A0"
|@ decode C12556 "ADDA.W D0,A0"
|@ cycles C1253E 4
|@ cycles C12540 12
|@ cycles C12544 10
|@ cycles C12546 8
|@ cycles C1254A 14
|@ cycles C1254E 10
|@ cycles C12550 12
|@ cycles C12556 8
|@ cycles C12558 16
|@ path C1253E to exit = 94 9

| A0 := this block's hour table (24 longs, indexed by backup_clock's hour x 4).
at_C1255A:                                      | sys_game_area_address
        moveq   #0,%d0
        move.b  -0x7ef7(%a4),%d0                | backup_work_slot
        lsl.w   #2,%d0
        lea     -0x7edc(%a4),%a0                | backup_slot_table
        move.w  2(%a0,%d0.w),%d0                | the slot's block word
        lsl.w   #2,%d0
        movea.l game_area_tables(%pc,%d0.w),%a0
        rts
|@ words C1255A 7000 102C 8109 E548 41EC 8124 3030 0002 E548 207B 0004 4E75
|@ decode C1256C "MOVEA.L $4(PC,D0.W),A0"         | the table at $C12572
|@ cycles C1255A 4
|@ cycles C1255C 12
|@ cycles C12560 10
|@ cycles C12562 8
|@ cycles C12566 14
|@ cycles C1256A 10
|@ cycles C1256C 18
|@ cycles C12570 16
|@ path C1255A to exit = 92 8

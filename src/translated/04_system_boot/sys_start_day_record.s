| sys_start_day_record and sys_clear_record: a bookkeeping record is 16 bytes, the date it was
| started and 12 bytes of counts. Both write backup RAM and leave the lock to their callers, who
| unlock it before and lock it after a whole run of record work.

        .section .at_C12592,"ax"

| Takes A0 = a record table, D0.b = the record number, A4 = $D08000. Clears the record and dates
| it with backup_date; leaves D0.w = the record's byte offset, so the caller can add it to A0.
| The mask is ANDI.W; AND.W #,Dn fills the same bytes in the same time.
at_C12592:                                      | sys_start_day_record
        andi.w  #0xff,%d0                       | only the low byte counts
        lsl.w   #4,%d0
        bsr.w   at_C125A4                       | sys_clear_record
|@ words C12592 0240 00FF E948 6100 000A
|@ decode C12598 "BSR.W $C125A4"
|@ cycles C12592 8
|@ cycles C12596 14
|@ cycles C12598 18
|@ path C12592 to exit = 40 3
at_C1259C:
        move.l  -0x7efc(%a4),(0,%a0,%d0.w)      | backup_date
        rts
|@ words C1259C 21AC 8104 0000 4E75
|@ decode C1259C "MOVE.L -$7EFC(A4),$0(A0,D0.W)"
|@ cycles C1259C 30
|@ cycles C125A2 16
|@ path C1259C to exit = 46 2

| Takes A0 = a record table and D0.w = the record's byte offset; leaves both as they were, so a
| caller can step D0 by the table's stride and clear the same record in the next area.
at_C125A4:                                      | sys_clear_record
        moveq   #0,%d1
        move.l  %d1,(0,%a0,%d0.w)
        move.l  %d1,(4,%a0,%d0.w)
        move.l  %d1,(8,%a0,%d0.w)
        move.l  %d1,(12,%a0,%d0.w)
        rts
|@ words C125A4 7200 2181 0000 2181 0004 2181 0008 2181 000C 4E75
|@ decode C125A6 "MOVE.L D1,$0(A0,D0.W)"
|@ decode C125B2 "MOVE.L D1,$C(A0,D0.W)"
|@ cycles C125A4 4
|@ cycles C125A6 18
|@ cycles C125AA 18
|@ cycles C125AE 18
|@ cycles C125B2 18
|@ cycles C125B6 16
|@ path C125A4 to exit = 92 6

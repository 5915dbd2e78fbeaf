| sys_save_game_settings and sys_save_game_data: what the running game leaves behind when it
| hands control back goes into the block of its slot, so that it can be given back when the
| slot is selected again. Both take the slot from backup_current_slot and its block from the
| slot table; a slot number of 8 or more means no game is running and nothing is saved. The
| save area is copied without a range check on the block word: a game gets its block (0-7)
| before it is first played. Both leave A4 = $D08000, on every exit.

        .section .at_C122D8,"ax"

| game_settings ($10FD84-$10FD93) into the block's record in backup_game_settings. Only this
| routine checks the block word, and it unlocks only once both checks are passed.
at_C122D8:                                      | sys_save_game_settings
        lea     0xd08000.l,%a4
        moveq   #0,%d0
        move.b  -0x7ef8(%a4),%d0                | backup_current_slot
        cmpi.b  #8,%d0
        bcc.w   at_C12320                       | no game running
|@ words C122D8 49F9 00D0 8000 7000 102C 8108 0C00 0008 6400 0036
|@ decode C122D8 "LEA $D08000.L,A4"
|@ decode C122E0 "MOVE.B -$7EF8(A4),D0"        | $D00108
|@ decode C122E8 "BCC.W $C12320"
|@ cycles C122D8 12
|@ cycles C122DE 4
|@ cycles C122E0 12
|@ cycles C122E4 8
|@ cycles C122E8 10 t
|@ cycles C122E8 12 n
        add.w   %d0,%d0
        add.w   %d0,%d0                         | slot-table entry offset
        lea     -0x7edc(%a4),%a0                | backup_slot_table
        move.w  2(%a0,%d0.w),%d0                | the slot's block word
        cmpi.w  #8,%d0
        bcc.w   at_C12320                       | no block (or a marked one)
|@ words C122EC D040 D040 41EC 8124 3030 0002 0C40 0008 6400 0022
|@ decode C122F0 "LEA -$7EDC(A4),A0"           | $D00124
|@ decode C122F4 "MOVE.W $2(A0,D0.W),D0"
|@ decode C122FC "BCC.W $C12320"
|@ cycles C122EC 4
|@ cycles C122EE 4
|@ cycles C122F0 8
|@ cycles C122F4 14
|@ cycles C122F8 8
|@ cycles C122FC 10 t
|@ cycles C122FC 12 n
| Both exits are word branches to the closing RTS, as the exit of the data save below is: the
| bytes up to $C12320 hold exactly that.
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lsl.w   #4,%d0
        lea     -0x7de0(%a4),%a0                | backup_game_settings
        adda.w  %d0,%a0
        lea     0xa84(%a5),%a1                  | game_settings
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
|@ words C12300 13C0 003A 001D E948 41EC 8220 D0C0 43ED 0A84 20D9 20D9 20D9 20D9
|@ words C1231A 13C0 003A 000D
|@ decode C12308 "LEA -$7DE0(A4),A0"           | $D00220
|@ decode C1230E "LEA $A84(A5),A1"             | $10FD84
|@ cycles C12300 16
|@ cycles C12306 14
|@ cycles C12308 8
|@ cycles C1230C 8
|@ cycles C1230E 8
|@ cycles C12312 20
|@ cycles C12314 20
|@ cycles C12316 20
|@ cycles C12318 20
|@ cycles C1231A 16
at_C12320:
        rts
|@ words C12320 4E75
|@ cycles C12320 16

| The game's save area (cart_save_area, cart_save_size bytes) into the block's save block at
| $D00320 + block x $1000. The copy tests after each byte, so a size of 0 still moves one.
at_C12322:                                      | sys_save_game_data
        lea     0xd08000.l,%a4
        moveq   #0,%d0
        move.b  -0x7ef8(%a4),%d0                | backup_current_slot
        cmpi.b  #8,%d0
        bcc.w   at_C12320                       | no game running
|@ words C12322 49F9 00D0 8000 7000 102C 8108 0C00 0008 6400 FFEC
|@ decode C12332 "BCC.W $C12320"
|@ cycles C12322 12
|@ cycles C12328 4
|@ cycles C1232A 12
|@ cycles C1232E 8
|@ cycles C12332 10 t
|@ cycles C12332 12 n
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lsl.w   #2,%d0
        lea     -0x7edc(%a4),%a0                | backup_slot_table
        move.w  2(%a0,%d0.w),%d0                | the slot's block word
        ror.w   #4,%d0                          | block x $1000
        addi.l  #0xd00320,%d0                   | backup_save_blocks
        movea.l %d0,%a0
|@ words C12336 13C0 003A 001D E548 41EC 8124 3030 0002 E858 0680 00D0 0320 2040
|@ decode C12346 "ROR.W #4,D0"
|@ decode C12348 "ADDI.L #$D00320,D0"
|@ cycles C12336 16
|@ cycles C1233C 10
|@ cycles C1233E 8
|@ cycles C12342 14
|@ cycles C12346 14
|@ cycles C12348 16
|@ cycles C1234E 4
        movea.l 0x10e.w,%a1                     | cart_save_area
        moveq   #0,%d0
        move.w  0x112.w,%d0                     | cart_save_size
| The end address as a long sum: the size is unsigned.
        lea     0(%a1,%d0.l),%a2
|@ words C12350 2278 010E 7000 3038 0112 45F1 0800
|@ decode C12350 "MOVEA.L $10E.W,A1"
|@ decode C12356 "MOVE.W $112.W,D0"
|@ decode C1235A "LEA $0(A1,D0.L),A2"
|@ cycles C12350 16
|@ cycles C12354 4
|@ cycles C12356 12
|@ cycles C1235A 12
at_C1235E:                                      | copy one byte
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  (%a1)+,(%a0)+
        cmpa.l  %a2,%a1
        bcs.s   at_C1235E
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        rts
|@ words C1235E 13C0 0030 0001 10D9 B3CA 65F4 13C0 003A 000D 4E75
|@ decode C12364 "MOVE.B (A1)+,(A0)+"
|@ decode C12366 "CMPA.L A2,A1"
|@ decode C12368 "BCS.S $C1235E"
|@ cycles C1235E 16
|@ cycles C12364 12
|@ cycles C12366 6
|@ cycles C12368 10 t
|@ cycles C12368 8 n
|@ cycles C1236A 16
|@ cycles C12370 16

| Paths from every entry to where its block ends.
|@ path C122D8 t to exit = 62 6                 | slot 8 or more
|@ path C122D8 n t to exit = 112 12            | block word 8 or more
|@ path C122D8 n n to exit = 264 22            | saved
|@ path C12320 to exit = 16 1
|@ path C12322 t to exit = 62 6                 | slot 8 or more
|@ path C12322 n to C1235E = 174 16
|@ path C1235E t to C1235E = 44 4
|@ path C1235E n to exit = 74 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C122E6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12330 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C1232E 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)

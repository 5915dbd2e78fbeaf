| sys_backup_startup: the power-on step that brings the backup bookkeeping up to date. With
| backup RAM unlocked for its whole length it clears the fields that start afresh at every
| power-on, starts a new bookkeeping day (and month) when the calendar's date differs from
| backup_date, counts the board's slots, checks the sound processor, reconciles the slot table
| with the cartridges found, advances the day rings of the installed games on a new day, sets
| backup_clock and hands text layer, sound program and vectors back to the system.
| A4 = $D08000 (backup RAM by 16-bit offsets), A5 = $10F300; from the slot scan on A3 =
| slot_scan_table, A2 = backup_slot_table and D4.W = 4 x backup_slot_count for the slot routines.

        .section .at_C11DB0,"ax"
        .set    sys_read_calendar, at_C11DB0 + (0xc12c78 - 0xc11db0)
        .set    sys_start_day_record, at_C11DB0 + (0xc12592 - 0xc11db0)
        .set    sys_translate_byte, at_C11DB0 + (0xc131aa - 0xc11db0)
        .set    sys_clear_record, at_C11DB0 + (0xc125a4 - 0xc11db0)
        .set    sys_sound_start_check, at_C11DB0 + (0xc12012 - 0xc11db0)
        .set    sys_clear_duplicate_games, at_C11DB0 + (0xc12044 - 0xc11db0)
        .set    sys_collect_removed_games, at_C11DB0 + (0xc12074 - 0xc11db0)
        .set    sys_match_spare_entries, at_C11DB0 + (0xc120b4 - 0xc11db0)
        .set    sys_match_installed_games, at_C11DB0 + (0xc120ec - 0xc11db0)
        .set    sys_write_slot_table, at_C11DB0 + (0xc12118 - 0xc11db0)
        .set    sys_date_new_games, at_C11DB0 + (0xc12142 - 0xc11db0)
        .set    sys_advance_game_days, at_C11DB0 + (0xc12160 - 0xc11db0)
at_C11DB0:                                      | sys_backup_startup
        lea     0xd08000.l,%a4                  | backup RAM base; LEA chosen over MOVEA.L # (same length)
        lea     0x10f300.l,%a5
        move.b  #0xff,0xbe1(%a5)                | start_hold_timer: no start meanwhile
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK for the whole set-up
|@ words C11DB0 49F9 00D0 8000 4BF9 0010 F300 1B7C 00FF 0BE1 13C0 003A 001D
| Fields that start afresh at every power-on, the credits among them.
        move.w  #0xffff,-0x7fa2(%a4)            | $D0005E
        moveq   #0,%d0
        move.w  %d0,-0x7fa0(%a4)                | backup_slot_mode
        move.l  %d0,-0x7fb8(%a4)                | $D00048
        move.l  %d0,-0x7fe0(%a4)                | $D00020
        move.b  #0x3b,-0x7fb4(%a4)              | $D0004C
        lea     -0x7fdc(%a4),%a0                | $D00024-$D00039
        move.w  #21,%d7
|@ words C11DC8 397C FFFF 805E 7000 3940 8060 2940 8048 2940 8020 197C 003B 804C 41EC 8024
|@ words C11DE6 3E3C 0015
at_C11DEA:
        move.b  %d0,(%a0)+
        dbf     %d7,at_C11DEA
|@ words C11DEA 10C0 51CF FFFC
        bsr.w   sys_read_calendar
|@ decode C11DF0 "BSR.W $C12C78"
|@ words C11DF0 6100 0E86

| backup_clock takes the hour, minute and second, and the byte after them; it is converted at
| the end. Then the date against backup_date: year, month and day.
at_C11DF4:
        move.l  0xad6(%a5),-0x7fa6(%a4)         | hour, minute, second and the byte after
        move.b  #1,0xa4e(%a5)                   | sys_date_changed
        lea     0xad2(%a5),%a0                  | calendar_time
        lea     -0x7efc(%a4),%a1                | backup_date
        moveq   #2,%d7
|@ words C11DF4 296D 0AD6 805A 1B7C 0001 0A4E 41ED 0AD2 43EC 8104 7E02
at_C11E0A:
        cmpm.b  (%a0)+,(%a1)+
        bne.s   at_C11E1A
        dbf     %d7,at_C11E0A
| A move of 0, like the set above; CLR.B costs the same but would need a word branch to fill
| the bytes up to $C11E1A.
        move.b  #0,0xa4e(%a5)                   | sys_date_changed: the same day
        bra.s   at_C11E8C
|@ words C11E0A B308 660C 51CF FFFA 1B7C 0000 0A4E 6072

| A new day: the old month is kept at the base of the work area for the month test.
at_C11E1A:
        move.b  -0x7efb(%a4),(%a5)              | old month of backup_date
        move.l  0xad2(%a5),-0x7efc(%a4)         | backup_date := year month day weekday
        move.b  -0x7ede(%a4),%d0                | backup_system_day_number
        addq.b  #1,%d0
        cmpi.b  #0x24,%d0                       | 36 records; a byte of $FF wraps to 0 as well
        bcs.s   at_C11E32
        moveq   #0,%d0
at_C11E32:
        move.b  %d0,-0x7ede(%a4)
        lea     0x1de0(%a4),%a0                 | backup_system_days_2
        bsr.w   sys_start_day_record
|@ words C11E1A 1AAC 8105 296D 0AD2 8104 102C 8122 5200 0C00 0024 6502 7000
|@ words C11E32 1940 8122 41EC 1DE0 6100 0756
|@ decode C11E3A "BSR.W $C12592"
at_C11E3E:
        lea     0x1ba0(%a4),%a0                 | backup_system_days
        move.b  -0x7ede(%a4),%d0
        bsr.w   sys_start_day_record
|@ words C11E3E 41EC 1BA0 102C 8122 6100 074A
|@ decode C11E46 "BSR.W $C12592"
| The record pointers are stored absolute: the calls' return points leave room for nothing else.
at_C11E4A:
        adda.w  %d0,%a0
        move.l  %a0,0xd00112.l                  | backup_system_day_record
        move.b  -0x7efb(%a4),%d0                | the new month
        cmp.b   (%a5),%d0
        beq.s   at_C11E8C                       | same month
        bsr.w   sys_translate_byte
|@ words C11E4A D0C0 23C8 00D0 0112 102C 8105 B015 6732 6100 134E
|@ decode C11E5A "BSR.W $C131AA"

| A new month: its record is cleared in both system month tables and in the month area of all
| eight blocks.
at_C11E5E:
        subq.b  #1,%d0
        lsl.w   #4,%d0                          | record offset of the month
        lea     0x20e0(%a4),%a0                 | backup_system_months_2
        bsr.w   sys_clear_record
|@ words C11E5E 5300 E948 41EC 20E0 6100 073C
|@ decode C11E66 "BSR.W $C125A4"
at_C11E6A:
        lea     0x2020(%a4),%a0                 | backup_system_months
        bsr.w   sys_clear_record
|@ words C11E6A 41EC 2020 6100 0734
|@ decode C11E6E "BSR.W $C125A4"
at_C11E72:
        adda.w  %d0,%a0
        move.l  %a0,0xd00116.l                  | backup_system_month_record
        lea     0x1520(%a4),%a0                 | backup_block_months
        moveq   #7,%d7
|@ words C11E72 D0C0 23C8 00D0 0116 41EC 1520 7E07
at_C11E80:
        bsr.w   sys_clear_record
|@ decode C11E80 "BSR.W $C125A4"
|@ words C11E80 6100 0722
at_C11E84:
        addi.w  #0xc0,%d0                       | the next block's 192-byte area
        dbf     %d7,at_C11E80
|@ words C11E84 0640 00C0 51CF FFF6

| This power-on's slot table: every entry game 0, block $FFFF, date 0.
at_C11E8C:
        lea     0xa00(%a5),%a3                  | slot_scan_table
        movea.l %a3,%a0
        move.l  #0xffff,%d0
        moveq   #7,%d7
|@ words C11E8C 47ED 0A00 204B 203C 0000 FFFF 7E07
at_C11E9A:
        clr.l   32(%a0)                         | the entry's date
        move.l  %d0,(%a0)+
        dbf     %d7,at_C11E9A
|@ words C11E9A 42A8 0020 20C0 51CF FFF8

| Slots on the board: bit 6 of the test button port clear, 2; set, 6, or 4 when bit 5 of the
| coin and calendar status is clear as well.
        moveq   #2,%d4
        move.b  0x300081.l,%d0                  | TEST_BUTTON_PORT
        btst    #6,%d0
        beq.s   at_C11EC2
        moveq   #6,%d4
        move.b  0x320001.l,%d0                  | COIN_CALENDAR_STATUS
        andi.b  #0x20,%d0
        bne.s   at_C11EC2
        moveq   #4,%d4
|@ words C11EA4 7802 1039 0030 0081 0800 0006 6710 7806 1039 0032 0001 0200 0020 6602 7804
at_C11EC2:
        move.b  %d4,-0x7fb9(%a4)                | backup_slot_count
        lsl.w   #2,%d4
        bsr.w   sys_sound_start_check
|@ words C11EC2 1944 8047 E54C 6100 0148
|@ decode C11EC8 "BSR.W $C12012"

| The scan selects each slot and shows its cartridge's sources. The call is absolute: a word
| branch would return two bytes short of $C11EDE.
at_C11ECC:
        clr.b   0x380021.l                      | SLOT_SELECT
        move.b  %d0,0x3a001b.l                  | SOURCES_FROM_CARTRIDGE
        jsr     0xc11f5a.l                      | sys_scan_slots
|@ words C11ECC 4239 0038 0021 13C0 003A 001B 4EB9 00C1 1F5A
|@ decode C11ED8 "JSR $C11F5A.L"
at_C11EDE:
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        moveq   #0,%d4
        move.b  -0x7fb9(%a4),%d4                | backup_slot_count
        add.w   %d4,%d4
        add.w   %d4,%d4                         | the byte size of the installed range
        bsr.w   sys_clear_duplicate_games
|@ words C11EDE 13C0 003A 000B 45EC 8124 7800 182C 8047 D844 D844 6100 0150
|@ decode C11EF2 "BSR.W $C12044"
at_C11EF6:
        bsr.w   sys_collect_removed_games
|@ decode C11EF6 "BSR.W $C12074"
|@ words C11EF6 6100 017C
at_C11EFA:
        bsr.w   sys_match_spare_entries
|@ decode C11EFA "BSR.W $C120B4"
|@ words C11EFA 6100 01B8
at_C11EFE:
        bsr.w   sys_match_installed_games
|@ decode C11EFE "BSR.W $C120EC"
|@ words C11EFE 6100 01EC
at_C11F02:
        bsr.w   sys_write_slot_table
|@ decode C11F02 "BSR.W $C12118"
|@ words C11F02 6100 0214
at_C11F06:
        bsr.w   sys_date_new_games
|@ decode C11F06 "BSR.W $C12142"
|@ words C11F06 6100 023A
at_C11F0A:
        tst.b   0xa4e(%a5)                      | sys_date_changed
        beq.s   at_C11F14
        bsr.w   sys_advance_game_days
|@ words C11F0A 4A2D 0A4E 6704 6100 024E
|@ decode C11F10 "BSR.W $C12160"

| backup_clock from the BCD time through the system's byte table: minute, second, then the
| hour, kept times 4; a full second of frames to go. The byte the long copy brought along is
| overwritten here.
at_C11F14:
        move.b  -0x7fa5(%a4),%d0                | minute
        bsr.w   sys_translate_byte
|@ words C11F14 102C 805B 6100 1290
|@ decode C11F18 "BSR.W $C131AA"
at_C11F1C:
        move.b  %d0,-0x7fa5(%a4)
        move.b  -0x7fa4(%a4),%d0                | second
        bsr.w   sys_translate_byte
|@ words C11F1C 1940 805B 102C 805C 6100 1284
|@ decode C11F24 "BSR.W $C131AA"
at_C11F28:
        move.b  %d0,-0x7fa4(%a4)
        move.b  -0x7fa6(%a4),%d0                | hour
        bsr.w   sys_translate_byte
|@ words C11F28 1940 805C 102C 805A 6100 1278
|@ decode C11F30 "BSR.W $C131AA"
at_C11F34:
        lsl.b   #2,%d0
        move.b  %d0,-0x7fa6(%a4)
        move.b  #60,-0x7fa3(%a4)                | frames left in the second
        clr.b   -0x7ef7(%a4)                    | backup_work_slot
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        rts
|@ words C11F34 E508 1940 805A 197C 003C 805D 422C 8109 13C0 003A 000D 13C0 003A 000B
|@ words C11F50 13C0 003A 0003 4E75
| The 2 bytes up to sys_scan_slots at $C11F5A are not known; nothing runs them.

| sys_advance_game_days: the per-game half of a new day. For every installed slot whose game
| holds a block (a block marked for a fresh start counts too), the block's day ring moves on by
| one record, which is cleared and dated, and the block's day counter goes up by one.
| backup_work_slot is the loop counter, so the record locators see the slot in hand.
        .section .at_C12160,"ax"
        .set    sys_game_day_table, at_C12160 + (0xc12506 - 0xc12160)
        .set    sys_game_counter_address, at_C12160 + (0xc1253e - 0xc12160)
at_C12160:                                      | sys_advance_game_days
        moveq   #0,%d6
        clr.b   -0x7ef7(%a4)                    | backup_work_slot
|@ words C12160 7C00 422C 8109
at_C12166:
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        tst.w   (%a2,%d6.w)                     | no game in the slot
        beq.w   at_C121B0
| The block word is read once and its high byte compared as a word, which fills the bytes up
| to the call with word branches.
        move.w  2(%a2,%d6.w),%d0
        bpl.s   at_C12184
        andi.w  #0xff00,%d0
        cmpi.w  #0x8000,%d0                     | $80nn: a block marked for a fresh start
        bne.w   at_C121B0                       | $FFFF: no block
|@ words C12166 45EC 8124 4A72 6000 6700 0040 3032 6002 6A0C 0240 FF00 0C40 8000 6600 002E
at_C12184:
        bsr.w   sys_game_day_table
|@ decode C12184 "BSR.W $C12506"
|@ words C12184 6100 0380
at_C12188:
        lea     -0x7ee6(%a4),%a3                | backup_game_day_numbers
        move.w  2(%a2,%d6.w),%d1
        andi.w  #7,%d1                          | the block
        move.b  (%a3,%d1.w),%d0
        addq.b  #1,%d0
        cmpi.b  #0x24,%d0                       | 36 records
        bcs.s   at_C121A2
        moveq   #0,%d0
at_C121A2:
        move.b  %d0,(%a3,%d1.w)
        bsr.w   sys_start_day_record
|@ words C12188 47EC 811A 3232 6002 0241 0007 1033 1000 5200 0C00 0024 6502 7000
|@ words C121A2 1780 1000 6100 03EA
|@ decode C121A6 "BSR.W $C12592"
at_C121AA:
        bsr.w   sys_game_counter_address
|@ decode C121AA "BSR.W $C1253E"
|@ words C121AA 6100 0392
at_C121AE:
        addq.l  #1,(%a0)                        | one more day with the game installed
|@ words C121AE 5290
at_C121B0:
        addq.b  #1,-0x7ef7(%a4)                 | backup_work_slot
        moveq   #0,%d6
        move.b  -0x7ef7(%a4),%d0
        move.b  %d0,%d6
        lsl.w   #2,%d6                          | the slot's entry offset
        cmp.b   -0x7fb9(%a4),%d0                | backup_slot_count
        bcs.s   at_C12166
        rts
|@ words C121B0 522C 8109 7C00 102C 8109 1C00 E54E B02C 8047 65A2 4E75

| Paths from every entry to where its block ends.
|@ path C11DB0 to C11DEA = 152 12
|@ path C11DEA t to C11DEA = 18 2
|@ path C11DEA x to exit = 40 3
|@ path C11DF4 to C11E0A = 64 5
|@ path C11E0A t t to exit = 138 11             | a new day
|@ path C11E0A n t to C11E0A = 30 3
|@ path C11E0A t n to exit = 140 12             | a new day, the day ring wraps
|@ path C11E0A n x to C11E9A = 88 9             | the same date
|@ path C11E3E to exit = 38 3
|@ path C11E4A t to C11E9A = 86 9               | the same month
|@ path C11E4A n to exit = 74 6
|@ path C11E5E to exit = 44 4
|@ path C11E6A to exit = 26 2
|@ path C11E72 to C11E80 = 40 4
|@ path C11E80 to exit = 18 1
|@ path C11E84 t to C11E80 = 18 2
|@ path C11E84 x to C11E9A = 50 6
|@ path C11E9A t to C11E9A = 46 3
|@ path C11E9A x t to exit = 130 10             | 2 slots
|@ path C11E9A x n t to exit = 166 14           | 6 slots
|@ path C11E9A x n n to exit = 168 15           | 4 slots
|@ path C11EC2 to exit = 40 3
|@ path C11ECC to exit = 56 3
|@ path C11EDE to exit = 66 7
|@ path C11EF6 to exit = 18 1
|@ path C11EFA to exit = 18 1
|@ path C11EFE to exit = 18 1
|@ path C11F02 to exit = 18 1
|@ path C11F06 to exit = 18 1
|@ path C11F0A t to exit = 52 4                 | the same day: on to the clock
|@ path C11F0A n to exit = 38 3
|@ path C11F14 to exit = 30 2
|@ path C11F1C to exit = 42 3
|@ path C11F28 to exit = 42 3
|@ path C11F34 to exit = 118 8
|@ path C12160 to C12166 = 20 2
|@ path C12166 t to C121B0 = 32 3               | no game
|@ path C12166 n t to exit = 76 6               | a block 0-7
|@ path C12166 n n n to exit = 102 9            | a block marked for a fresh start
|@ path C12166 n n t to C121B0 = 82 8           | no block
|@ path C12188 t to exit = 98 9
|@ path C12188 n to exit = 100 10               | the ring wraps to record 0
|@ path C121AA to exit = 18 1
|@ path C121AE t to C12166 = 88 8
|@ path C121AE n to exit = 102 9
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C11DBE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11DDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11DFC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11E14 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11E2C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11EAE 1 ignored : the unused high byte of the bit number word
|@ chosen C11EBC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11F3C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1219C 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C11E2A 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen C1217C 2 : CMPI.W rather than CMP.W #imm (same length and time, 8 cycles)
|@ chosen C1219A 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)

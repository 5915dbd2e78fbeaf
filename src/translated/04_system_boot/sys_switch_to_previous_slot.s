| sys_switch_to_previous_slot, sys_restore_current_slot and sys_switch_to_next_slot: moving to
| another installed slot that holds a game, and giving that game back what was saved for it.
| A switch searches cyclically from backup_current_slot, skipping slots with game number 0
| (the running game's slot always holds one, so the search ends), shows the new slot number
| complemented on COIN_OUTPUT_2 while COIN_OUTPUT_1 reads $F7, selects the slot and starts the
| game's sound program. The restore then copies the block's save block back into the save area
| and its saved settings into game_settings, and points the bookkeeping of the coin and credit
| service at the block's records. sys_restore_current_slot does the restore alone, for the slot
| already selected. All of them leave backup RAM locked and COIN_OUTPUT_1 at rest ($FF).

        .section .at_C12372,"ax"
        .set    sys_select_cartridge_slot, at_C12372 + (0xc11f94 - 0xc12372)
        .set    sys_game_day_table, at_C12372 + (0xc12506 - 0xc12372)
        .set    sys_game_area_address, at_C12372 + (0xc1255a - 0xc12372)
        .set    sys_translate_byte, at_C12372 + (0xc131aa - 0xc12372)
        .set    sys_delay_a, at_C12372 + (0xc184ec - 0xc12372)
        .set    block_month_areas, at_C12372 + (0xc124e6 - 0xc12372)  | 8 longs, by block

at_C12372:                                      | sys_switch_to_previous_slot
        lea     0xd08000.l,%a4
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1 at rest
        bsr.w   sys_delay_a
|@ words C12372 49F9 00D0 8000 13FC 00FF 0038 0031 6100 616A
|@ decode C12378 "MOVE.B #$FF,$380031.L"
|@ decode C12380 "BSR.W $C184EC"
|@ cycles C12372 12
|@ cycles C12378 20
|@ cycles C12380 18
at_C12384:
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        move.b  -0x7ef8(%a4),%d5                | backup_current_slot
|@ words C12384 45EC 8124 1A2C 8108
|@ decode C12384 "LEA -$7EDC(A4),A2"           | $D00124
|@ decode C12388 "MOVE.B -$7EF8(A4),D5"        | $D00108
|@ cycles C12384 8
|@ cycles C12388 12
| The slot index is scaled as the restore scales it; with short branches that fills the bytes
| up to the restore's entry exactly (LSL.W #2 and a word branch would fill them too).
at_C1238C:                                      | the slot before
        subq.b  #1,%d5
        bpl.s   at_C12396
        move.b  -0x7fb9(%a4),%d5                | backup_slot_count: wrap to the last slot
        subq.b  #1,%d5
at_C12396:
        moveq   #0,%d0
        move.b  %d5,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        tst.w   0(%a2,%d0.w)                    | game number
        beq.s   at_C1238C                       | none in this slot
        bra.w   at_C123F6                       | the common part
|@ words C1238C 5305 6A06 1A2C 8047 5305 7000 1005 D040 D040 4A72 0000 67E8 6000 0050
|@ decode C1238E "BPL.S $C12396"
|@ decode C12390 "MOVE.B -$7FB9(A4),D5"        | $D00047
|@ decode C1239E "TST.W $0(A2,D0.W)"
|@ decode C123A2 "BEQ.S $C1238C"
|@ decode C123A4 "BRA.W $C123F6"
|@ cycles C1238C 4
|@ cycles C1238E 10 t
|@ cycles C1238E 8 n
|@ cycles C12390 12
|@ cycles C12394 4
|@ cycles C12396 4
|@ cycles C12398 4
|@ cycles C1239A 4
|@ cycles C1239C 4
|@ cycles C1239E 14
|@ cycles C123A2 10 t
|@ cycles C123A2 8 n
|@ cycles C123A4 10

| The restore without a slot change. Backup RAM is unlocked before A4 is loaded.
at_C123A8:                                      | sys_restore_current_slot
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lea     0xd08000.l,%a4
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        move.b  -0x7ef8(%a4),%d5                | backup_current_slot
        move.b  %d5,-0x7ef7(%a4)                | backup_work_slot: for the record locators
        bra.w   at_C1241E                       | the restore
|@ words C123A8 13C0 003A 001D 49F9 00D0 8000 45EC 8124 1A2C 8108 1945 8109 6000 005C
|@ decode C123BC "MOVE.B D5,-$7EF7(A4)"        | $D00109
|@ decode C123C0 "BRA.W $C1241E"
|@ cycles C123A8 16
|@ cycles C123AE 12
|@ cycles C123B4 8
|@ cycles C123B8 12
|@ cycles C123BC 12
|@ cycles C123C0 10

at_C123C4:                                      | sys_switch_to_next_slot
        lea     0xd08000.l,%a4
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1 at rest
        bsr.w   sys_delay_a
|@ words C123C4 49F9 00D0 8000 13FC 00FF 0038 0031 6100 6118
|@ decode C123D2 "BSR.W $C184EC"
|@ cycles C123C4 12
|@ cycles C123CA 20
|@ cycles C123D2 18
at_C123D6:
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        move.b  -0x7ef8(%a4),%d5                | backup_current_slot
|@ words C123D6 45EC 8124 1A2C 8108
|@ cycles C123D6 8
|@ cycles C123DA 12
at_C123DE:                                      | the slot after
        addq.b  #1,%d5
        cmp.b   -0x7fb9(%a4),%d5                | backup_slot_count
        bcs.s   at_C123E8
        moveq   #0,%d5                          | past the last installed slot: slot 0
at_C123E8:
        moveq   #0,%d0
        move.b  %d5,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        tst.w   0(%a2,%d0.w)                    | game number
        beq.s   at_C123DE                       | none in this slot
|@ words C123DE 5205 BA2C 8047 6502 7A00 7000 1005 D040 D040 4A72 0000 67E8
|@ decode C123E0 "CMP.B -$7FB9(A4),D5"         | $D00047
|@ decode C123E4 "BCS.S $C123E8"
|@ decode C123F4 "BEQ.S $C123DE"
|@ cycles C123DE 4
|@ cycles C123E0 12
|@ cycles C123E4 10 t
|@ cycles C123E4 8 n
|@ cycles C123E6 4
|@ cycles C123E8 4
|@ cycles C123EA 4
|@ cycles C123EC 4
|@ cycles C123EE 4
|@ cycles C123F0 14
|@ cycles C123F4 10 t
|@ cycles C123F4 8 n

| Common part of both switches: show the slot on the outputs, then select it.
at_C123F6:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        move.b  %d5,%d0
        not.b   %d0
        move.b  %d0,0x380041.l                  | COIN_OUTPUT_2: the slot, complemented
        move.b  #0xf7,0x380031.l                | COIN_OUTPUT_1: a slot number is shown
        move.b  %d5,-0x7ef7(%a4)                | backup_work_slot: for the record locators
        bsr.w   sys_select_cartridge_slot       | backup_current_slot := D5
|@ words C123F6 13C0 003A 001D 1005 4600 13C0 0038 0041 13FC 00F7 0038 0031 1945 8109
|@ words C12412 6100 FB80
|@ decode C123FE "NOT.B D0"
|@ decode C12400 "MOVE.B D0,$380041.L"
|@ decode C12406 "MOVE.B #$F7,$380031.L"
|@ decode C12412 "BSR.W $C11F94"
|@ cycles C123F6 16
|@ cycles C123FC 4
|@ cycles C123FE 4
|@ cycles C12400 16
|@ cycles C12406 20
|@ cycles C1240E 12
|@ cycles C12412 18
at_C12416:
        move.b  #3,0x320000.l                   | SOUND_COMMAND
|@ words C12416 13FC 0003 0032 0000
|@ cycles C12416 20

| The restore. A2 = backup_slot_table, A4 = $D08000, backup RAM unlocked. The game number is
| put in front of the settings first, since the copy below overwrites that word too; it is
| read back there to decide the sound setting.
at_C1241E:
        moveq   #0,%d0
        move.b  -0x7ef8(%a4),%d0                | backup_current_slot
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  0(%a2,%d0.w),0xa84(%a5)         | the slot's game number
        move.w  2(%a2,%d0.w),%d0                | the slot's block word
        move.w  %d0,%d6
        andi.w  #0xff,%d6                       | the block, for the settings and records
        ror.w   #4,%d0                          | block x $1000
        addi.l  #0xd00320,%d0                   | backup_save_blocks
        movea.l %d0,%a0
        movea.l 0x10e.w,%a1                     | cart_save_area
        moveq   #0,%d0
        move.w  0x112.w,%d0                     | cart_save_size
        lea     0(%a1,%d0.l),%a2
|@ words C1241E 7000 102C 8108 D040 D040 3B72 0000 0A84 3032 0002 3C00 0246 00FF E858
|@ words C1243A 0680 00D0 0320 2040 2278 010E 7000 3038 0112 45F1 0800
|@ decode C12428 "MOVE.W $0(A2,D0.W),$A84(A5)"
|@ decode C1242E "MOVE.W $2(A2,D0.W),D0"
|@ decode C12434 "ANDI.W #$FF,D6"
|@ decode C1244C "LEA $0(A1,D0.L),A2"
|@ cycles C1241E 4
|@ cycles C12420 12
|@ cycles C12424 4
|@ cycles C12426 4
|@ cycles C12428 22
|@ cycles C1242E 14
|@ cycles C12432 4
|@ cycles C12434 8
|@ cycles C12438 14
|@ cycles C1243A 16
|@ cycles C12440 4
|@ cycles C12442 16
|@ cycles C12446 4
|@ cycles C12448 12
|@ cycles C1244C 12
at_C12450:                                      | copy one byte back
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  (%a0)+,(%a1)+
        cmpa.l  %a2,%a1
        bcs.s   at_C12450
|@ words C12450 13C0 0030 0001 12D8 B3CA 65F4
|@ decode C12456 "MOVE.B (A0)+,(A1)+"
|@ cycles C12450 16
|@ cycles C12456 12
|@ cycles C12458 6
|@ cycles C1245A 10 t
|@ cycles C1245A 8 n
| The block's settings, then the sound setting of game 5. The settings address is formed as
| the records' addresses below are, by LEA with an index (ADDA.W and one word branch below
| would fill the same bytes).
        move.w  %d6,%d0
        lsl.w   #4,%d0
        lea     -0x7de0(%a4),%a1                | backup_game_settings
        lea     0(%a1,%d0.w),%a1
        lea     0xa84(%a5),%a0                  | game_settings
        move.w  (%a0),%d0                       | the game number put there above
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        cmpi.w  #5,%d0
        bne.s   at_C12488
        tst.b   -0x7fba(%a4)                    | backup_sound_setting
        beq.s   at_C12488
        move.b  #1,0xa8a(%a5)                   | game_settings + 6
|@ words C1245C 3006 E948 43EC 8220 43F1 0000 41ED 0A84 3010 20D9 20D9 20D9 20D9
|@ words C12476 0C40 0005 660C 4A2C 8046 6706 1B7C 0001 0A8A
|@ decode C12460 "LEA -$7DE0(A4),A1"           | $D00220
|@ decode C12464 "LEA $0(A1,D0.W),A1"
|@ decode C1247C "TST.B -$7FBA(A4)"            | $D00046
|@ decode C12482 "MOVE.B #$1,$A8A(A5)"         | $10FD8A
|@ cycles C1245C 4
|@ cycles C1245E 14
|@ cycles C12460 8
|@ cycles C12464 12
|@ cycles C12468 8
|@ cycles C1246C 8
|@ cycles C1246E 20
|@ cycles C12470 20
|@ cycles C12472 20
|@ cycles C12474 20
|@ cycles C12476 8
|@ cycles C1247A 10 t
|@ cycles C1247A 8 n
|@ cycles C1247C 12
|@ cycles C12480 10 t
|@ cycles C12480 8 n
|@ cycles C12482 16
at_C12488:
        bsr.w   sys_game_day_table
|@ words C12488 6100 007C
|@ decode C12488 "BSR.W $C12506"
|@ cycles C12488 18
| Bookkeeping: the block's current day record in its ring, and its record of this month.
at_C1248C:
        lea     -0x7ee6(%a4),%a1                | backup_game_day_numbers
        moveq   #0,%d0
        move.b  0(%a1,%d6.w),%d0                | the block's current day
        lsl.w   #4,%d0
        lea     0(%a0,%d0.w),%a0
        move.l  %a0,-0x7ef6(%a4)                | backup_game_day_record
        move.w  %d6,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l block_month_areas(%pc,%d0.w),%a0
        move.b  -0x7efb(%a4),%d0                | backup_date: month (BCD)
        bsr.w   sys_translate_byte              | month number 1-12
|@ words C1248C 43EC 811A 7000 1031 6000 E948 41F0 0000 2948 810A 3006 D040 D040
|@ words C124A6 207B 003E 102C 8105 6100 0CFA
|@ decode C1248C "LEA -$7EE6(A4),A1"           | $D0011A
|@ decode C12492 "MOVE.B $0(A1,D6.W),D0"
|@ decode C12498 "LEA $0(A0,D0.W),A0"
|@ decode C1249C "MOVE.L A0,-$7EF6(A4)"        | $D0010A
|@ decode C124A6 "MOVEA.L $3E(PC,D0.W),A0"     | the table at $C124E6
|@ decode C124AA "MOVE.B -$7EFB(A4),D0"        | $D00105
|@ decode C124AE "BSR.W $C131AA"
|@ cycles C1248C 8
|@ cycles C12490 4
|@ cycles C12492 14
|@ cycles C12496 14
|@ cycles C12498 12
|@ cycles C1249C 16
|@ cycles C124A0 4
|@ cycles C124A2 4
|@ cycles C124A4 4
|@ cycles C124A6 18
|@ cycles C124AA 12
|@ cycles C124AE 18
at_C124B2:
        lsl.w   #4,%d0
        lea     -16(%a0,%d0.w),%a0              | month m is record m - 1
        move.l  %a0,-0x7e5c(%a4)                | backup_game_month_record
        move.w  %d6,%d0
        bsr.w   sys_game_area_address
|@ words C124B2 E948 41F0 00F0 2948 81A4 3006 6100 009A
|@ decode C124B4 "LEA -$10(A0,D0.W),A0"
|@ decode C124B8 "MOVE.L A0,-$7E5C(A4)"        | $D001A4
|@ decode C124BE "BSR.W $C1255A"
|@ cycles C124B2 14
|@ cycles C124B4 12
|@ cycles C124B8 16
|@ cycles C124BC 4
|@ cycles C124BE 18
| The hour table and the block's record in backup_game_totals. An entry at $C124D0 decodes
| from the LEA's extension word on.
at_C124C2:
        move.l  %a0,-0x7e58(%a4)                | backup_game_area_record
        move.w  %d6,%d0
        lsl.w   #4,%d0
        lea     0x1b20(%a4),%a0                 | backup_game_totals
        lea     0(%a0,%d0.w),%a0
        move.l  %a0,-0x7ef2(%a4)                | backup_game_total_record
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1 at rest
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        rts
|@ words C124C2 2948 81A8 3006 E948 41EC 1B20 41F0 0000 2948 810E 13FC 00FF 0038 0031
|@ words C124DE 13C0 003A 000D 4E75
|@ decode C124C2 "MOVE.L A0,-$7E58(A4)"        | $D001A8
|@ decode C124CA "LEA $1B20(A4),A0"            | $D09B20
|@ decode C124CE "LEA $0(A0,D0.W),A0"
|@ decode C124D2 "MOVE.L A0,-$7EF2(A4)"        | $D0010E
|@ inside C124D0 C124CE
|@ decode C124D0 "ORI.B #$48,D0" 8
|@ cycles C124C2 16
|@ cycles C124C6 4
|@ cycles C124C8 14
|@ cycles C124CA 8
|@ cycles C124CE 12
|@ cycles C124D2 16
|@ cycles C124D6 20
|@ cycles C124DE 16
|@ cycles C124E4 16

| Paths from every entry to where its block ends.
|@ path C12372 to exit = 50 3
|@ path C12384 to C1238C = 20 2
|@ path C1238C t t to C1238C = 54 8            | slot 1 or more on: no game there
|@ path C1238C n t to C1238C = 68 10           | wrapped to the last slot: no game there
|@ path C1238C t n to exit = 152 16            | a game found: on through the common part
|@ path C1238C n n to exit = 166 18
|@ path C123A8 to C12450 = 220 21
|@ path C123C4 to exit = 50 3
|@ path C123D6 to C123DE = 20 2
|@ path C123DE t t to C123DE = 66 9            | no game there
|@ path C123DE n t to C123DE = 68 10           | wrapped to slot 0: no game there
|@ path C123DE t n to exit = 154 16
|@ path C123DE n n to exit = 156 17
|@ path C12416 to C12450 = 170 16
|@ path C12450 t to C12450 = 44 4
|@ path C12450 n t to exit = 212 17            | copied; not game 5
|@ path C12450 n n t to exit = 232 19          | game 5, sound setting 0
|@ path C12450 n n n to exit = 246 20          | game 5, sound setting on
|@ path C1248C to exit = 128 12
|@ path C124B2 to exit = 64 5
|@ path C124C2 to exit = 122 9
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1237A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C123CC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12408 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12418 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12484 1 ignored : the unused high byte of the byte immediate word
|@ chosen C124D8 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C12476 2 : CMPI.W rather than CMP.W #imm (same length and time, 8 cycles)

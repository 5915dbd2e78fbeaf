| sys_assign_save_block: gives the next slot that needs it a save block, one slot per call.
| From backup_work_slot on, the first slot with a game and no block ($FFFF) gets the lowest
| block number that no entry of the slot table holds: its day number, day ring, game total,
| hour table, day counter and month area start from zero, day record 0 is dated, and the
| first 16 bytes of the cartridge's settings block for this region become its title. A slot
| whose block is marked for a fresh start ($80nn) only loses the mark. Either way the slot's
| cartridge is selected and backup_work_slot names the slot; 8 or more when none was left.
| Backup RAM is unlocked for the whole walk and locked again on the way out.

        .section .at_C121D6,"ax"
        .set    sys_select_cartridge_slot, at_C121D6 + (0xc11f94 - 0xc121d6)
        .set    sys_game_day_table, at_C121D6 + (0xc12506 - 0xc121d6)
        .set    sys_game_counter_address, at_C121D6 + (0xc1253e - 0xc121d6)
        .set    sys_game_area_address, at_C121D6 + (0xc1255a - 0xc121d6)
        .set    sys_start_day_record, at_C121D6 + (0xc12592 - 0xc121d6)
        .set    sys_clear_record, at_C121D6 + (0xc125a4 - 0xc121d6)
        .set    block_month_areas, at_C121D6 + (0xc124e6 - 0xc121d6)  | 8 longs, by block

at_C121D6:                                      | sys_assign_save_block
        lea     0xd08000.l,%a4                  | LEA chosen over MOVEA.L # (same length and time)
        lea     -0x7edc(%a4),%a2                | backup_slot_table
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        moveq   #0,%d5
        move.b  -0x7ef7(%a4),%d5                | backup_work_slot: first slot to look at
|@ words C121D6 49F9 00D0 8000 45EC 8124 13C0 003A 001D 7A00 1A2C 8109
|@ decode C121DC "LEA -$7EDC(A4),A2"           | $D00124
|@ decode C121E8 "MOVE.B -$7EF7(A4),D5"        | $D00109
|@ cycles C121D6 12
|@ cycles C121DC 8
|@ cycles C121E0 16
|@ cycles C121E6 4
|@ cycles C121E8 12

| Only a game without a block, or with a marked one, needs anything.
at_C121EC:                                      | next slot
        move.w  %d5,%d6
        lsl.w   #2,%d6                          | entry offset
        tst.w   0(%a2,%d6.w)                    | game number
        beq.w   at_C122B2
        tst.w   2(%a2,%d6.w)                    | block word
        bpl.w   at_C122B2                       | the slot has its block
        cmpi.b  #0x80,2(%a2,%d6.w)
        beq.w   at_C122C8                       | marked for a fresh start
|@ words C121EC 3C05 E54E 4A72 6000 6700 00BC 4A72 6002 6A00 00B4 0C32 0080 6002 6700 00C0
|@ decode C121F4 "BEQ.W $C122B2"
|@ decode C121FC "BPL.W $C122B2"
|@ decode C12200 "CMPI.B #$80,$2(A2,D6.W)"
|@ decode C12206 "BEQ.W $C122C8"
|@ cycles C121EC 4
|@ cycles C121EE 10
|@ cycles C121F0 14
|@ cycles C121F4 10 t
|@ cycles C121F4 12 n
|@ cycles C121F8 14
|@ cycles C121FC 10 t
|@ cycles C121FC 12 n
|@ cycles C12200 18
|@ cycles C12206 10 t
|@ cycles C12206 12 n

| The lowest block number that no entry's low byte holds. Every entry counts, the empty and
| the marked ones too; the entry being set up holds $FF.
        moveq   #0,%d0                          | candidate block
|@ words C1220A 7000
|@ cycles C1220A 4
at_C1220C:                                      | candidate taken: start over
        moveq   #0,%d7
|@ words C1220C 7E00
|@ cycles C1220C 4
| The loop's branches are all short; that leaves six bytes for the table base below, so it is
| taken absolute rather than from A4.
at_C1220E:
        cmp.b   3(%a2,%d7.w),%d0
        bne.s   at_C12218
        addq.w  #1,%d0
        bra.s   at_C1220C
at_C12218:
        addq.w  #4,%d7
        cmpi.w  #32,%d7
        bne.s   at_C1220E
|@ words C1220E B032 7003 6604 5240 60F4 5847 0C47 0020 66EE
|@ decode C1220E "CMP.B $3(A2,D7.W),D0"
|@ decode C12214 "ADDQ.W #1,D0"
|@ cycles C1220E 14
|@ cycles C12212 10 t
|@ cycles C12212 8 n
|@ cycles C12214 4
|@ cycles C12216 10
|@ cycles C12218 4
|@ cycles C1221A 8
|@ cycles C1221E 10 t
|@ cycles C1221E 8 n

        move.w  %d0,2(%a2,%d6.w)                | the slot's block word
        lea     0xd0011a.l,%a0                  | backup_game_day_numbers
        clr.b   0(%a0,%d0.w)                    | the block starts at day record 0
        move.w  %d0,%d4                         | the new block, kept through the calls
        bsr.w   sys_game_day_table
|@ words C12220 3580 6002 41F9 00D0 011A 4230 0000 3800 6100 02D4
|@ decode C12220 "MOVE.W D0,$2(A2,D6.W)"
|@ decode C1222A "CLR.B $0(A0,D0.W)"
|@ decode C12230 "BSR.W $C12506"
|@ cycles C12220 14
|@ cycles C12224 12
|@ cycles C1222A 18
|@ cycles C1222E 4
|@ cycles C12230 18

at_C12234:                                      | the day ring of 36 records
        movea.l %a0,%a1
        moveq   #0,%d0
        move.w  #0x8f,%d7
|@ words C12234 2248 7000 3E3C 008F
|@ cycles C12234 4
|@ cycles C12236 4
|@ cycles C12238 8
at_C1223C:
        move.l  %d0,(%a1)+
        dbf     %d7,at_C1223C
        bsr.w   sys_start_day_record            | day record 0 (D0 = 0) carries backup_date
|@ words C1223C 22C0 51CF FFFC 6100 034E
|@ decode C1223E "DBF D7,$C1223C"
|@ decode C12242 "BSR.W $C12592"
|@ cycles C1223C 12
|@ cycles C1223E 10 t
|@ cycles C1223E 14 x
|@ cycles C12242 18

at_C12246:                                      | its record in backup_game_totals
        move.w  %d4,%d0
        lsl.w   #4,%d0
        lea     0x1b20(%a4),%a0                 | backup_game_totals
        bsr.w   sys_clear_record
|@ words C12246 3004 E948 41EC 1B20 6100 0354
|@ decode C1224A "LEA $1B20(A4),A0"            | $D09B20
|@ decode C1224E "BSR.W $C125A4"
|@ cycles C12246 4
|@ cycles C12248 14
|@ cycles C1224A 8
|@ cycles C1224E 18

at_C12252:                                      | its hour table
        move.w  %d4,%d0
        bsr.w   sys_game_area_address
|@ words C12252 3004 6100 0304
|@ decode C12254 "BSR.W $C1255A"
|@ cycles C12252 4
|@ cycles C12254 18
at_C12258:
        moveq   #23,%d7
|@ words C12258 7E17
|@ cycles C12258 4
at_C1225A:
        clr.l   (%a0)+
        dbf     %d7,at_C1225A
|@ words C1225A 4298 51CF FFFC
|@ decode C1225C "DBF D7,$C1225A"
|@ cycles C1225A 20
|@ cycles C1225C 10 t
|@ cycles C1225C 14 x
        move.w  %d4,%d0
        bsr.w   sys_game_counter_address
|@ words C12260 3004 6100 02DA
|@ decode C12262 "BSR.W $C1253E"
|@ cycles C12260 4
|@ cycles C12262 18

| The month area's table lies out of reach of a PC-relative index, so its base is loaded
| first (the clear count is a MOVE.W, which leaves four bytes for that).
at_C12266:
        clr.l   (%a0)                           | the block's day counter
        add.w   %d4,%d4
        add.w   %d4,%d4
        lea     block_month_areas(%pc),%a0
        movea.l 0(%a0,%d4.w),%a0
        moveq   #0,%d0
        move.w  #0x2f,%d7
|@ words C12266 4290 D844 D844 41FA 0278 2070 4000 7000 3E3C 002F
|@ decode C1226C "LEA $278(PC),A0"             | $C124E6
|@ decode C12270 "MOVEA.L $0(A0,D4.W),A0"
|@ cycles C12266 20
|@ cycles C12268 4
|@ cycles C1226A 4
|@ cycles C1226C 8
|@ cycles C12270 18
|@ cycles C12274 4
|@ cycles C12276 8
at_C1227A:
        move.l  %d0,(%a0)+
        dbf     %d7,at_C1227A
        bsr.w   sys_select_cartridge_slot       | D5: the slot's cartridge becomes current
|@ words C1227A 20C0 51CF FFFC 6100 FD12
|@ decode C1227C "DBF D7,$C1227A"
|@ decode C12280 "BSR.W $C11F94"
|@ cycles C1227A 12
|@ cycles C1227C 10 t
|@ cycles C1227C 14 x
|@ cycles C12280 18

| The title: the first 16 bytes of the cartridge's settings block for this region. The titles'
| base is taken absolute, which leaves a short branch to the exit (from A4 it would need a word
| branch to fill the same bytes).
at_C12284:
        moveq   #0,%d0
        move.b  0xc00401.l,%d0                  | sys_rom_region
        add.w   %d0,%d0
        add.w   %d0,%d0
        addi.l  #0x116,%d0                      | cart_settings_blocks
        movea.l %d0,%a1
        movea.l (%a1),%a0
        move.w  2(%a2,%d6.w),%d0                | the new block word
        lsl.w   #4,%d0
        lea     0xd002a0.l,%a1                  | backup_game_titles
        adda.w  %d0,%a1
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        bra.s   at_C122C0
|@ words C12284 7000 1039 00C0 0401 D040 D040 0680 0000 0116 2240 2051 3032 6002 E948
|@ words C122A0 43F9 00D0 02A0 D2C0 22D8 22D8 22D8 22D8 600E
|@ decode C12298 "MOVEA.L (A1),A0"
|@ decode C1229A "MOVE.W $2(A2,D6.W),D0"
|@ decode C122A6 "ADDA.W D0,A1"
|@ decode C122A8 "MOVE.L (A0)+,(A1)+"
|@ cycles C12284 4
|@ cycles C12286 16
|@ cycles C1228C 4
|@ cycles C1228E 4
|@ cycles C12290 16
|@ cycles C12296 4
|@ cycles C12298 12
|@ cycles C1229A 14
|@ cycles C1229E 14
|@ cycles C122A0 12
|@ cycles C122A6 8
|@ cycles C122A8 20
|@ cycles C122AA 20
|@ cycles C122AC 20
|@ cycles C122AE 20
|@ cycles C122B0 10

at_C122B2:                                      | nothing to do here: on to the next slot
        addq.b  #1,%d5
        move.b  %d5,-0x7ef7(%a4)                | backup_work_slot
        cmpi.b  #8,%d5
        bcs.w   at_C121EC
|@ words C122B2 5205 1945 8109 0C05 0008 6500 FF2E
|@ decode C122B4 "MOVE.B D5,-$7EF7(A4)"
|@ decode C122BC "BCS.W $C121EC"
|@ cycles C122B2 4
|@ cycles C122B4 12
|@ cycles C122B8 8
|@ cycles C122BC 10 t
|@ cycles C122BC 12 n

at_C122C0:                                      | common exit
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        rts
|@ words C122C0 13C0 003A 000D 4E75
|@ cycles C122C0 16
|@ cycles C122C6 16

| A marked block of an installed slot: the game keeps its block and initialises it afresh.
| Entries beyond the installed slots keep their mark.
at_C122C8:
        cmp.b   -0x7fb9(%a4),%d5                | backup_slot_count
        bcc.s   at_C122B2
        clr.b   2(%a2,%d6.w)                    | $80nn becomes $00nn
        bsr.w   sys_select_cartridge_slot
|@ words C122C8 BA2C 8047 64E4 4232 6002 6100 FCC0
|@ decode C122C8 "CMP.B -$7FB9(A4),D5"         | $D00047
|@ decode C122CC "BCC.S $C122B2"
|@ decode C122D2 "BSR.W $C11F94"
|@ cycles C122C8 12
|@ cycles C122CC 10 t
|@ cycles C122CC 8 n
|@ cycles C122CE 18
|@ cycles C122D2 18
at_C122D6:
        bra.s   at_C122C0
|@ words C122D6 60E8
|@ cycles C122D6 10

| Paths from every entry to where its block ends.
|@ path C121D6 to C121EC = 52 5
|@ path C121EC t to C122B2 = 38 4              | no game in the slot
|@ path C121EC n t to C122B2 = 64 6            | the slot has its block
|@ path C121EC n n n to C1220C = 100 9          | a block to find
|@ path C121EC n n t to C122C8 = 94 8          | a marked block
|@ path C1220C to C1220E = 4 1
|@ path C1220E t to C12218 = 24 2
|@ path C1220E n to C1220C = 36 4              | the candidate is taken
|@ path C12218 t to C1220E = 22 3
|@ path C12218 n to exit = 86 8               | the candidate is free: on to the day ring
|@ path C12234 to C1223C = 16 3
|@ path C1223C t to C1223C = 22 2
|@ path C1223C x to exit = 44 3
|@ path C12246 to exit = 44 4
|@ path C12252 to exit = 22 2
|@ path C12258 to C1225A = 4 1
|@ path C1225A t to C1225A = 30 2
|@ path C1225A x to exit = 56 4
|@ path C12266 to C1227A = 66 7
|@ path C1227A t to C1227A = 22 2
|@ path C1227A x to exit = 44 3
|@ path C12284 to C122C0 = 198 16
|@ path C122B2 t to C121EC = 34 4
|@ path C122B2 n to exit = 68 6                | the last slot is done
|@ path C122C0 to exit = 32 2
|@ path C122C8 t to C122B2 = 22 2              | beyond the installed slots: the mark stays
|@ path C122C8 n to exit = 56 4
|@ path C122D6 to exit = 42 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C12202 1 ignored : the unused high byte of the byte immediate word
|@ chosen C122BA 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C1221A 2 : CMPI.W rather than CMP.W #imm (same length and time, 8 cycles)

| sys_power_on: the power-on self-test. Pulses the coin outputs, tests work RAM, backup RAM,
| both palette banks and video RAM, offers the burn-in loop while every setting switch is on,
| counts vertical blanks over one second of the calendar's pulse, checks the system ROM's byte
| sum, probes the card slot (testing a card's RAM), brings the backup bookkeeping up to date and
| then leaves by the slot table: to the memory clear when a slot is in use, else to the first
| set-up screens or the card screen. Every failure leaves for the error screen with its code in D6.
| The RAM test wipes the stack, so the sequence keeps everything in registers; all calls are
| plain subroutine calls whose return points continue the sequence.

        .section .at_C11A84,"ax"
        .set    sys_short_delay, at_C11A84 + (0xc184f0 - 0xc11a84)
        .set    sys_ram_pattern_test, at_C11A84 + (0xc13134 - 0xc11a84)
        .set    sys_backup_check, at_C11A84 + (0xc125c8 - 0xc11a84)
        .set    sys_backup_format, at_C11A84 + (0xc125f4 - 0xc11a84)
        .set    sys_vram_test, at_C11A84 + (0xc130aa - 0xc11a84)
        .set    sys_run_message_list, at_C11A84 + (0xc1871e - 0xc11a84)
        .set    sys_calendar_bit_io, at_C11A84 + (0xc12d6c - 0xc11a84)
        .set    sys_card_command_routine, at_C11A84 + (0xc1334c - 0xc11a84)
        .set    sys_backup_startup, at_C11A84 + (0xc11db0 - 0xc11a84)
        .set    sys_error_screen, at_C11A84 + (0xc16ada - 0xc11a84)
        .set    sys_first_setup, at_C11A84 + (0xc17062 - 0xc11a84)
        .set    sys_wait_calendar_pulse, at_C11A84 + (0xc11d94 - 0xc11a84)

| Coin outputs: all off, then a short walking pulse on COIN_OUTPUT_1.
at_C11A84:                                      | sys_power_on
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1
        jsr     sys_short_delay(%pc)
|@ words C11A84 13FC 00FF 0038 0031 4EBA 6A62
|@ cycles C11A84 20
|@ cycles C11A8C 18
at_C11A90:
        move.b  #0xff,0x380041.l                | COIN_OUTPUT_2
        move.b  #0xf7,0x380031.l
        jsr     sys_short_delay(%pc)
|@ words C11A90 13FC 00FF 0038 0041 13FC 00F7 0038 0031 4EBA 6A4E
at_C11AA4:
        move.b  #0xff,0x380031.l
        jsr     sys_short_delay(%pc)
|@ words C11AA4 13FC 00FF 0038 0031 4EBA 6A42
at_C11AB0:
        move.b  #0xef,0x380031.l
        jsr     sys_short_delay(%pc)
|@ words C11AB0 13FC 00EF 0038 0031 4EBA 6A36
at_C11ABC:
        move.b  #0xff,0x380031.l
        jsr     sys_short_delay(%pc)
|@ words C11ABC 13FC 00FF 0038 0031 4EBA 6A2A
at_C11AC8:
        move.b  #0xdf,0x380031.l
        jsr     sys_short_delay(%pc)
|@ words C11AC8 13FC 00DF 0038 0031 4EBA 6A1E

| Work RAM: 32,768 words from $100000, test 0.
at_C11AD4:
        move.b  #0xff,0x380031.l
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        move.b  %d0,0x380065.l                  | BOARD_OUT_65
        move.b  %d0,0x380067.l                  | BOARD_OUT_67
        moveq   #0,%d6
        lea     0x100000.l,%a0
        move.w  #0x7fff,%d5
        jsr     sys_ram_pattern_test(%pc)
|@ words C11AD4 13FC 00FF 0038 0031 13C0 003A 0003 13C0 003A 000B 13C0 0038 0065
|@ words C11AEE 13C0 0038 0067 7C00 41F9 0010 0000 3A3C 7FFF 4EBA 1632
|@ cycles C11ADC 16
| Backup RAM, test 1.
at_C11B04:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        addq.b  #1,%d6
        lea     0xd00000.l,%a0
        jsr     sys_backup_check(%pc)
|@ words C11B04 13C0 003A 001D 5206 41F9 00D0 0000 4EBA 0AB4
| Palette banks 0 and 1, tests 2 and 3: 4,096 words each.
at_C11B16:
        moveq   #2,%d6
        lea     0x400000.l,%a0
        move.w  #0xfff,%d5
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT
        jsr     sys_ram_pattern_test(%pc)
|@ words C11B16 7C02 41F9 0040 0000 3A3C 0FFF 13C0 003A 001F 4EBA 160A
at_C11B2C:
        addq.b  #1,%d6
        lea     0x400000.l,%a0
        move.b  %d0,0x3a000f.l                  | PALETTE_BANK_1_SELECT
        jsr     sys_ram_pattern_test(%pc)       | D5 is still $FFF
|@ words C11B2C 5206 41F9 0040 0000 13C0 003A 000F 4EBA 15F8
| Video RAM, test 4: $0000-$7FFF, then $8000-$85FF.
at_C11B3E:
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT
        addq.b  #1,%d6
        lea     0x3c0002.l,%a1                  | VRAM_DATA
        move.w  #1,2(%a1)                       | VRAM_MODULO
        moveq   #0,%d4
        move.w  #0x7fff,%d5
        jsr     sys_vram_test(%pc)
|@ words C11B3E 13C0 003A 001F 5206 43F9 003C 0002 337C 0001 0002 7800 3A3C 7FFF
|@ words C11B58 4EBA 1550
at_C11B5C:
        move.l  #0x8000,%d4
        move.w  #0x5ff,%d5
        jsr     sys_vram_test(%pc)
|@ words C11B5C 283C 0000 8000 3A3C 05FF 4EBA 1542
|@ cycles C11B5C 12

| With every setting switch on, the burn-in screen: the RAM tests over and over.
at_C11B6A:
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        move.b  0x300001.l,%d0                  | DIP_SWITCHES
        bne.w   at_C11BD6
|@ words C11B6A 13C0 003A 000D 1039 0030 0001 6600 005E
|@ cycles C11B76 10 t
|@ cycles C11B76 12 n
at_C11B7A:
        lea     0x10f300.l,%a5
|@ words C11B7A 4BF9 0010 F300
|@ inside C11B7C C11B7A
|@ decode C11B7C "ORI.B #$00,(A0)" 16
at_C11B80:
        jsr     0xc13a3c.l                      | sys_vram_clear_run
|@ words C11B80 4EB9 00C1 3A3C
|@ cycles C11B80 20
at_C11B86:
        move.l  #0x0eee0000,0x400002.l          | palette colours 1 and 2
        lea     0xc04(%a5),%a0                  | message_list + 4
        move.l  #0xc11a6e,0xc00(%a5)            | message_list: the burn-in text record (-4(A0) would fit too)
        move.l  %a0,0xabe(%a5)                  | message_list_end
        clr.b   0xac2(%a5)                      | message_list_lock
        jsr     sys_run_message_list(%pc)
|@ words C11B86 23FC 0EEE 0000 0040 0002 41ED 0C04 2B7C 00C1 1A6E 0C00 2B48 0ABE
|@ words C11BA0 422D 0AC2 4EBA 6B78
at_C11BA8:                                      | burn-in loop
        moveq   #0,%d6
        lea     0x100000.l,%a0
        move.w  #0x7fff,%d5
        jsr     sys_ram_pattern_test(%pc)
|@ words C11BA8 7C00 41F9 0010 0000 3A3C 7FFF 4EBA 157E
at_C11BB8:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        addq.b  #1,%d6
        lea     0xd00000.l,%a0
        jsr     sys_backup_check(%pc)
|@ words C11BB8 13C0 003A 001D 5206 41F9 00D0 0000 4EBA 0A00
at_C11BCA:
        move.b  0x300001.l,%d0                  | DIP_SWITCHES
        beq.s   at_C11BA8
        jsr     sys_backup_format(%pc)
|@ words C11BCA 1039 0030 0001 67D6 4EBA 0A20
|@ cycles C11BD0 10 t
|@ cycles C11BD0 8 n

| Vertical blanks between two rising edges of the calendar's one-second pulse, test 5. The
| counter variables are addressed absolutely here; the words of these writes are also entered.
at_C11BD6:
        moveq   #8,%d0                          | calendar command 8: one pulse a second
        jsr     sys_calendar_bit_io(%pc)
|@ words C11BD6 7008 4EBA 1192
|@ inside C11BDA C11BD8
|@ decode C11BDA "MOVE.B (A2),$3C(A0,D1.W)" 18
at_C11BDC:
        move.b  #0x40,%d0                       | a pulse already high does not count
        jsr     sys_wait_calendar_pulse(%pc)
|@ words C11BDC 103C 0040 4EBA 01B2
|@ inside C11BDE C11BDC
|@ decode C11BDE "ORI.W #$4EBA,D0" 8
|@ inside C11BE2 C11BE0
|@ decode C11BE2 "BCLR D0,$39(A2,D4.W)" 18
at_C11BE4:
        clr.b   0x10fee4.l                      | vblank_count
        move.b  #1,0x10fee3.l                   | vblank_count_only
        move.w  #0x2000,%sr
|@ words C11BE4 4239 0010 FEE4 13FC 0001 0010 FEE3 46FC 2000
|@ inside C11BE6 C11BE4
|@ decode C11BE6 "ORI.B #$E4,(A0)" 16
at_C11BF6:
        jsr     sys_wait_calendar_pulse(%pc)
|@ words C11BF6 4EBA 019C
at_C11BFA:
        move.w  #0x2700,%sr
|@ words C11BFA 46FC 2700
at_C11BFE:
        clr.b   0x10fee3.l                      | vblank_count_only
        moveq   #7,%d0                          | calendar command 7: the 4,096 Hz pulse
        jsr     sys_calendar_bit_io(%pc)
|@ words C11BFE 4239 0010 FEE3 7007 4EBA 1164
|@ inside C11C00 C11BFE
|@ decode C11C00 "ORI.B #$E3,(A0)" 16
at_C11C0A:
        move.b  0x10fee4.l,%d0                  | vblank_count
        subi.b  #57,%d0
        bcs.s   at_C11C1C
        cmpi.b  #7,%d0
        bcs.s   at_C11C22                       | 57-63 in the second
at_C11C1C:
        moveq   #5,%d6
        bra.w   sys_error_screen                | error exits branch; a PC-relative JMP would fit as well
|@ words C11C0A 1039 0010 FEE4 0400 0039 6506 0C00 0007 6506 7C05 6000 4EBA

| The system ROM's byte sum, test 6, only for the system ROM whose cold-start slot it knows:
| the vectors' 128 bytes, then $C00082-$C1FFFF.
| A choice: the skip is a word branch and A0 is cleared with SUBA; a short branch with a
| word-address LEA would fill the same bytes.
at_C11C22:
        cmpi.l  #0xc11002,0xc0040a.l            | target of slot $C00408
        bne.w   at_C11C66
        suba.l  %a0,%a0
        moveq   #0,%d0
        moveq   #127,%d7
|@ words C11C22 0CB9 00C1 1002 00C0 040A 6600 0038 91C8 7000 7E7F
at_C11C36:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        add.b   (%a0)+,%d0
        dbf     %d7,at_C11C36
|@ words C11C36 13C0 0030 0001 D018 51CF FFF6
        lea     0xc00082.l,%a0
        move.l  #0x1ff7e,%d7
|@ words C11C42 41F9 00C0 0082 2E3C 0001 FF7E
at_C11C4E:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        add.b   (%a0)+,%d0
        subq.l  #1,%d7
        bne.s   at_C11C4E
|@ words C11C4E 13C0 0030 0001 D018 5387 66F4
        moveq   #6,%d6
        cmp.b   0xc00080.l,%d0                  | the expected sum
        bne.w   sys_error_screen
|@ words C11C5A 7C06 B039 00C0 0080 6600 4E76

| The card slot: command 5 answers $81 for a card whose RAM can be tested. The three stores
| are absolute, like the counters above: after the word branch of the sum check only the
| absolute forms fill the bytes up to the return point.
at_C11C66:
        move.b  #5,0x10fdc4.l                   | card_command
        move.l  #0x10f300,0x10fdc8.l            | card_buffer
        clr.w   0x10fdcc.l                      | card_size
        jsr     sys_card_command_routine(%pc)
|@ words C11C66 13FC 0005 0010 FDC4 23FC 0010 F300 0010 FDC8 4279 0010 FDCC 4EBA 16CC
at_C11C82:
        cmpi.b  #0x81,0x10fdc6.l                | card_answer
        bne.w   at_C11D4A
| Card RAM, test 7: $55 and $AA in the low bytes, then each address's own bits.
        move.b  %d0,0x3a0005.l                  | CARD_UNLOCK_1
        move.b  %d0,0x3a0017.l                  | CARD_UNLOCK_2
        move.b  %d0,0x3a0019.l                  | SYSTEM_LATCH_4_CLEAR
        lea     0x800000.l,%a1                  | the card window
        movea.l %a1,%a0
        move.w  #0x7ff,%d7
        move.b  #0x55,%d0
|@ words C11C82 0C39 0081 0010 FDC6 6600 00BE 13C0 003A 0005 13C0 003A 0017 13C0 003A 0019
|@ words C11CA0 43F9 0080 0000 2049 3E3C 07FF 103C 0055
at_C11CB0:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  %d0,(%a0)+
        dbf     %d7,at_C11CB0
        movea.l %a1,%a0
        move.w  #0x7ff,%d7
|@ words C11CB0 13C0 0030 0001 30C0 51CF FFF6 2049 3E3C 07FF
at_C11CC2:                                      | sys_power_on_card_test
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0)+,%d1
        cmp.b   %d0,%d1
        bne.w   at_C11D44
        dbf     %d7,at_C11CC2
        move.w  #0x7ff,%d7
        movea.l %a1,%a0
        move.b  #0xaa,%d0
|@ words C11CC2 13C0 0030 0001 3218 B200 6600 0076 51CF FFF0 3E3C 07FF 2049 103C 00AA
at_C11CDE:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  %d0,(%a0)+
        dbf     %d7,at_C11CDE
        movea.l %a1,%a0
        move.w  #0x7ff,%d7
|@ words C11CDE 13C0 0030 0001 30C0 51CF FFF6 2049 3E3C 07FF
at_C11CF0:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  (%a0)+,%d1
        cmp.b   %d0,%d1
        bne.w   at_C11D44
        dbf     %d7,at_C11CF0
        movea.l %a1,%a0
        move.w  #0x3ff,%d7
|@ words C11CF0 13C0 0030 0001 3218 B200 6600 0048 51CF FFF0 2049 3E3C 03FF
at_C11D08:                                      | word pairs: address bits 8-15, low address word
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  %a0,%d1
        move.w  %a0,%d0
        lsr.w   #8,%d0
        move.w  %d0,(%a0)+
        move.w  %d1,(%a0)+
        dbf     %d7,at_C11D08
        movea.l %a1,%a0
        move.w  #0x3ff,%d7
|@ words C11D08 13C0 0030 0001 3208 3008 E048 30C0 30C1 51CF FFEE 2049 3E3C 03FF
at_C11D22:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  %a0,%d3
        move.w  %a0,%d2
        lsr.w   #8,%d2
        move.w  (%a0)+,%d0
        cmp.b   %d2,%d0
        bne.w   at_C11D44
        move.w  (%a0)+,%d0
        cmp.b   %d3,%d0
        bne.w   at_C11D44
        dbf     %d7,at_C11D22
        bra.s   at_C11D4A
|@ words C11D22 13C0 0030 0001 3608 3408 E04A 3018 B002 6600 0010 3018 B003 6600 0008
|@ words C11D3E 51CF FFE2 6006
|@ cycles C11D28 4
|@ cycles C11D2C 22
at_C11D44:
        moveq   #7,%d6
        bra.w   sys_error_screen
|@ words C11D44 7C07 6000 4D92

| Backup bookkeeping, then the slot table: any slot in use goes to the memory clear.
at_C11D4A:
        jsr     sys_backup_startup(%pc)
|@ words C11D4A 4EBA 0064
at_C11D4E:
        lea     0xd00124.l,%a0                  | backup_slot_table
        moveq   #0,%d0
|@ words C11D4E 41F9 00D0 0124 7000
at_C11D56:                                      | a count of 0 examines 256 entries
        tst.w   (%a0)
        bne.s   at_C11D86
        addq.l  #4,%a0
        addq.b  #1,%d0
        cmp.b   0xd00047.l,%d0                  | backup_slot_count
        bne.s   at_C11D56
|@ words C11D56 4A50 662C 5888 5200 B039 00D0 0047 66F0
| No slot in use: the first set-up screens, or the card screen for a foreign card while the
| service button is held.
        move.b  0x320001.l,%d0                  | COIN_CALENDAR_STATUS
        andi.b  #4,%d0                          | service button, active low
        bne.s   at_C11D82
        jsr     0xc1b6fe.l                      | sys_check_card_signature
|@ words C11D66 1039 0032 0001 0200 0004 6610 4EB9 00C1 B6FE
at_C11D78:
        tst.b   %d5
        beq.s   at_C11D82
        jmp     0xc1b4f0.l                      | sys_card_backup_restore
|@ words C11D78 4A05 6706 4EF9 00C1 B4F0
at_C11D82:
        bra.w   sys_first_setup
|@ words C11D82 6000 52DE
at_C11D86:
        jmp     0xc11028.l                      | sys_clear_memory
|@ words C11D86 4EF9 00C1 1028
| The 8 bytes up to $C11D94 are not known; nothing runs them.

| sys_wait_calendar_pulse: waits for a rising edge of the calendar's time pulse (bit 6 of
| COIN_CALENDAR_STATUS), kicking the watchdog on every read. The caller's D0.b is taken as the
| previous status.
        .section .at_C11D94,"ax"
at_C11D94:                                      | sys_wait_calendar_pulse
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  %d0,%d2
        move.b  0x320001.l,%d0                  | COIN_CALENDAR_STATUS
        move.b  %d0,%d1
        not.b   %d2
        and.b   %d1,%d2
        andi.b  #0x40,%d2
        beq.s   at_C11D94
        rts
|@ words C11D94 13C0 0030 0001 1400 1039 0032 0001 1200 4602 C401 0202 0040 67E6 4E75
|@ path C11D94 t to C11D94 = 66 8
|@ path C11D94 n to exit = 80 9

| Paths of each block of the power-on sequence.
|@ path C11A84 to exit = 38 2
|@ path C11A90 to exit = 58 3
|@ path C11AA4 to exit = 38 2
|@ path C11AB0 to exit = 38 2
|@ path C11ABC to exit = 38 2
|@ path C11AC8 to exit = 38 2
|@ path C11AD4 to exit = 126 9
|@ path C11B04 to exit = 50 4
|@ path C11B16 to exit = 58 5
|@ path C11B2C to exit = 50 4
|@ path C11B3E to exit = 78 7
|@ path C11B5C to exit = 38 3
|@ path C11B6A t to C11BD6 = 42 3
|@ path C11B6A n to exit = 76 5
|@ path C11B7C to exit = 36 2
|@ path C11B86 to exit = 110 6
|@ path C11BA8 to exit = 42 4
|@ path C11BB8 to exit = 50 4
|@ path C11BCA t to C11BA8 = 26 2
|@ path C11BCA n to exit = 42 3
|@ path C11BD6 to exit = 22 2
|@ path C11BDA to exit = 96 6
|@ path C11BDC to exit = 26 2
|@ path C11BE4 to exit = 56 3
|@ path C11BF6 to exit = 18 1
|@ path C11BFA to exit = 16 1
|@ path C11BFE to exit = 42 3
|@ path C11C00 to exit = 38 3
|@ path C11C0A t to C16ADA = 48 5
|@ path C11C0A n n to C16ADA = 62 7
|@ path C11C0A n t t to C11C66 = 88 7
|@ path C11C0A n t n to C11C36 = 104 10
|@ path C11C36 t to C11C36 = 34 3
|@ path C11C36 x to C11C4E = 62 5
|@ path C11C4E t to C11C4E = 42 4
|@ path C11C4E n t to C16ADA = 70 7
|@ path C11C4E n n to C11C66 = 72 7
|@ path C11C66 to exit = 86 4
|@ path C11C82 t to C11D4A = 30 2
|@ path C11C82 n to C11CB0 = 112 9
|@ path C11CB0 t to C11CB0 = 34 3
|@ path C11CB0 x to C11CC2 = 50 5
|@ path C11CC2 n t to C11CC2 = 50 5
|@ path C11CC2 t to C16ADA = 52 6
|@ path C11CC2 n x to C11CDE = 74 8
|@ path C11CDE t to C11CDE = 34 3
|@ path C11CDE x to C11CF0 = 50 5
|@ path C11CF0 n t to C11CF0 = 50 5
|@ path C11CF0 t to C16ADA = 52 6
|@ path C11CF0 n x to C11D08 = 66 7
|@ path C11D08 t to C11D08 = 72 7
|@ path C11D08 x to C11D22 = 88 9
|@ path C11D22 n n t to C11D22 = 104 11
|@ path C11D22 t to C16ADA = 82 9
|@ path C11D22 n t to C16ADA = 106 12
|@ path C11D22 n n x to exit = 136 13
|@ path C11D4A to exit = 18 1
|@ path C11D4E to C11D56 = 16 2
|@ path C11D56 t to C11028 = 30 3
|@ path C11D56 n t to C11D56 = 54 6
|@ path C11D56 n n t to C17062 = 96 10
|@ path C11D56 n n n to exit = 104 10
|@ path C11D78 t to C17062 = 24 3
|@ path C11D78 n to C1B4F0 = 24 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C11A86 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11A92 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11A9A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11AA6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11AB2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11ABE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11ACA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11AD6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11BEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11C12 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11C18 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11C68 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11C84 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11CAE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11CDC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11D6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11DAA 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C11C16 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)

| sys_backup_check and sys_backup_format: backup RAM is ours while it holds the 16-byte
| signature that the system ROM keeps just in front of the check. A bad signature means the
| contents cannot be trusted: the whole of it goes through the destructive pattern test and is
| then formatted. With every setting switch on (DIP_SWITCHES reading 0, the burn-in loop) the
| signature is not looked at, the pattern test runs every time and nothing is formatted.
| The caller unlocks backup RAM before the check; the format unlocks and locks it itself.

        .section .at_C125C8,"ax"
        .set    backup_signature_rom, at_C125C8 - 0x10  | 16 bytes at $C125B8
        .set    sys_ram_pattern_test, at_C125C8 + (0xc13134 - 0xc125c8)

| Takes A0 = $D00000, D5.w = $7FFF and the error code in D6 for the pattern test.
at_C125C8:                                      | sys_backup_check
        move.b  0x300001.l,%d0                  | DIP_SWITCHES
        beq.s   at_C125E6                       | burn-in: test only
|@ words C125C8 1039 0030 0001 6716
|@ cycles C125C8 16
|@ cycles C125CE 10 t
|@ cycles C125CE 8 n
| The ROM signature lies within reach of a PC-relative LEA; backup RAM is taken absolute.
at_C125D0:
        lea     0xd00010.l,%a6                  | backup_signature
        lea     backup_signature_rom(%pc),%a4
        moveq   #15,%d7
|@ words C125D0 4DF9 00D0 0010 49FA FFE0 7E0F
|@ decode C125D6 "LEA -$20(PC),A4"            | $C125B8
|@ cycles C125D0 12
|@ cycles C125D6 8
|@ cycles C125DA 4
at_C125DC:
        cmpm.b  (%a4)+,(%a6)+
        bne.s   at_C125E6
        dbf     %d7,at_C125DC
        rts                                     | signature intact: nothing written
|@ words C125DC BD0C 6606 51CF FFFA 4E75
|@ decode C125DC "CMPM.B (A4)+,(A6)+"
|@ decode C125E0 "DBF D7,$C125DC"
|@ cycles C125DC 12
|@ cycles C125DE 10 t
|@ cycles C125DE 8 n
|@ cycles C125E0 10 t
|@ cycles C125E0 14 x
|@ cycles C125E4 16
at_C125E6:
        bsr.w   sys_ram_pattern_test            | destroys what it tests
|@ words C125E6 6100 0B4C
|@ decode C125E6 "BSR.W $C13134"
|@ cycles C125E6 18
at_C125EA:
        move.b  0x300001.l,%d0                  | DIP_SWITCHES
        bne.s   at_C125F4
        rts                                     | burn-in: nothing is formatted
|@ words C125EA 1039 0030 0001 6602 4E75
|@ cycles C125EA 16
|@ cycles C125F0 10 t
|@ cycles C125F0 8 n
|@ cycles C125F2 16

| Zeroes the whole of backup RAM, then writes the signature and the fields that must not start
| at zero. The lock hold stays set, so that the lock routine leaves backup RAM open until the
| start-up steps clear it; the lock at the end is written directly.
| The lock hold is written absolute: the A5-relative form would leave two bytes before the loop
| head that nothing else fills.
at_C125F4:                                      | sys_backup_format
        move.b  #1,0x10febf.l                   | backup_lock_hold
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lea     0xd10000.l,%a0                  | one past the end
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        move.w  #0x3ff,%d7                      | 1,024 passes of 64 bytes
|@ words C125F4 13FC 0001 0010 FEBF 13C0 003A 001D 41F9 00D1 0000 7000 7200 7400 7600
|@ words C12610 3E3C 03FF
|@ cycles C125F4 20
|@ cycles C125FC 16
|@ cycles C12602 12
|@ cycles C12608 4
|@ cycles C12610 8
at_C12614:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbf     %d7,at_C12614
|@ words C12614 13C0 0030 0001 48E0 F000 48E0 F000 48E0 F000 48E0 F000 51CF FFE8
|@ decode C1261A "MOVEM.L D0-D3,-(A0)" 40
|@ decode C1262A "DBF D7,$C12614"
|@ cycles C12614 16
|@ cycles C1262A 10 t
|@ cycles C1262A 14 x
| A0 is $D00000 again.
        lea     0xd00010.l,%a6                  | backup_signature
        lea     backup_signature_rom(%pc),%a4
        moveq   #15,%d7
|@ words C1262E 4DF9 00D0 0010 49FA FF82 7E0F
|@ decode C12634 "LEA -$7E(PC),A4"            | $C125B8
at_C1263A:
        move.b  (%a4)+,(%a6)+
        dbf     %d7,at_C1263A
|@ words C1263A 1CDC 51CF FFFC
|@ decode C1263A "MOVE.B (A4)+,(A6)+" 12
| The defaults lie beyond the reach of a PC-relative LEA.
        lea     0xc1f000.l,%a4                  | system defaults in ROM
        lea     0xd0003a.l,%a6                  | backup_system_defaults
        moveq   #12,%d7
|@ words C12640 49F9 00C1 F000 4DF9 00D0 003A 7E0C
at_C1264E:
        move.b  (%a4)+,(%a6)+
        dbf     %d7,at_C1264E
|@ words C1264E 1CDC 51CF FFFC
        move.b  #35,0xd00122.l                  | backup_system_day_number: the first new day is 0
|@ words C12654 13FC 0023 00D0 0122
|@ cycles C12654 20
| Every slot free: game number 0, no save block. D0 is loaded with a long immediate, the one
| six-byte form that meets the loop head.
        lea     0xd00124.l,%a0                  | backup_slot_table
        move.l  #0xffff,%d0
        moveq   #7,%d7
|@ words C1265C 41F9 00D0 0124 203C 0000 FFFF 7E07
|@ cycles C12662 12
at_C1266A:
        move.l  %d0,(%a0)+
        dbf     %d7,at_C1266A
|@ words C1266A 20C0 51CF FFFC
|@ cycles C1266A 12
| Both stores take immediates (D0.w would do for the word): only that fills the bytes up to
| the next routine at $C1268A.
        move.l  #0xf0f0f0f0,0xd001ac.l
        move.w  #0xffff,0xd001b0.l
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        rts
|@ words C12670 23FC F0F0 F0F0 00D0 01AC 33FC FFFF 00D0 01B0 13C0 003A 000D 4E75
|@ cycles C12670 28
|@ cycles C1267A 20
|@ cycles C12682 16
|@ cycles C12688 16

| Paths from every entry to where its block ends.
|@ path C125C8 t to exit = 44 3                 | switches all on: straight to the test
|@ path C125C8 n to C125DC = 48 5
|@ path C125D0 to C125DC = 24 3
|@ path C125DC n t to C125DC = 30 3            | byte matched, next byte
|@ path C125DC n x to exit = 50 4              | all 16 matched
|@ path C125DC t to exit = 40 3                | mismatch: test, then format
|@ path C125EA t to C125F4 = 26 2
|@ path C125EA n to exit = 40 3
|@ path C125F4 to C12614 = 72 8
|@ path C12614 t to C12614 = 186 6
|@ path C12614 x to C1263A = 214 9
|@ path C1263A t to C1263A = 22 2
|@ path C1263A x to C1264E = 54 5
|@ path C1264E t to C1264E = 22 2
|@ path C1264E x to C1266A = 74 6
|@ path C1266A t to C1266A = 22 2
|@ path C1266A x to exit = 106 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C125F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12656 1 ignored : the unused high byte of the byte immediate word

| sys_test_vram_words and sys_test_ram_words: the power-on word tests. Each pass kicks the
| watchdog once per word, since one pass over 32K words outlasts the watchdog period. Three
| passes: $5555, $AAAA, then an address (RAM) or a running count (video RAM). A word that reads
| back wrong ends in sys_memory_test_failed with A0 at the word, D0.w expected, D1.w read.

        .section .at_C130AA,"ax"
        .set    sys_memory_test_failed, at_C130AA + (0xc16ada - 0xc130aa)

| Video RAM: A1 = VRAM_DATA (VRAM_ADDRESS at -2), A2 = WATCHDOG_KICK, VRAM_MODULO = 1,
| D4.w = first word address, D5.w = words - 1. A read of VRAM_DATA does not advance the
| address, so each check writes the word back to step on to the next one.
at_C130AA:                                      | sys_test_vram_words
        move.w  %d4,-2(%a1)                     | VRAM_ADDRESS
        move.w  #0x5555,%d0
        move.w  %d5,%d7
at_C130B4:
        move.w  %d0,(%a1)
        move.b  %d0,(%a2)                       | watchdog
        dbra    %d7,at_C130B4
        move.w  %d4,-2(%a1)
        movea.l %d4,%a0                         | A0 follows the word under test
        move.w  %d5,%d7
at_C130C4:
        move.b  %d0,(%a2)
        move.w  (%a1),%d1
        move.w  %d1,(%a1)                       | steps the address on
        cmp.w   %d0,%d1
        bne.w   sys_memory_test_failed
        addq.w  #1,%a0
        dbra    %d7,at_C130C4
        move.w  %d4,-2(%a1)
        move.w  #0xaaaa,%d0
at_C130DE:
        move.w  %d5,%d7
at_C130E0:
        move.w  %d0,(%a1)
        move.b  %d0,(%a2)
        dbra    %d7,at_C130E0
        move.w  %d4,-2(%a1)
        movea.l %d4,%a0
        move.w  %d5,%d7
at_C130F0:
        move.b  %d0,(%a2)
        move.w  (%a1),%d1
        move.w  %d1,(%a1)
        cmp.w   %d0,%d1
        bne.w   sys_memory_test_failed
at_C130FC:
        addq.w  #1,%a0
        dbra    %d7,at_C130F0
        move.w  %d4,-2(%a1)
        moveq   #0,%d0
        move.w  %d5,%d7
at_C1310A:
        move.b  %d0,(%a2)
        move.w  %d0,(%a1)
        addq.w  #1,%d0                          | a running count
        dbra    %d7,at_C1310A
        move.w  %d4,-2(%a1)
        movea.l %d4,%a0
        moveq   #0,%d0
        move.w  %d5,%d7
at_C1311E:
        move.b  %d0,(%a2)
        move.w  (%a1),%d1
        move.w  %d1,(%a1)
        cmp.w   %d0,%d1
        bne.w   sys_memory_test_failed
        addq.w  #1,%a0
        addq.w  #1,%d0
        dbra    %d7,at_C1311E
        rts
|@ chosen C130CA 2 : the compare's operand order: CMP.W D0,D1 rather than CMP.W D1,D0 (same length and time; the branch reads only Z)
|@ chosen C130D0 2 : ADDQ.W rather than ADDQ.L into A0 (both change the whole register; same length)
|@ chosen C130F6 2 : the compare's operand order: CMP.W D0,D1 rather than CMP.W D1,D0 (same length and time; the branch reads only Z)
|@ chosen C130FC 2 : ADDQ.W rather than ADDQ.L into A0 (both change the whole register; same length)
|@ chosen C13106 2 : MOVEQ #0 rather than CLR.L D0 (same length and time)
|@ chosen C1311A 2 : MOVEQ #0 rather than CLR.L D0 (same length and time)
|@ chosen C13124 2 : the compare's operand order: CMP.W D0,D1 rather than CMP.W D1,D0 (same length and time; the branch reads only Z)
|@ chosen C1312A 2 : ADDQ.W rather than ADDQ.L into A0 (both change the whole register; same length)
|@ decode C130AA "MOVE.W D4,-$2(A1)"
|@ decode C130CC "BNE.W $C16ADA"
|@ decode C130F8 "BNE.W $C16ADA"
|@ decode C13126 "BNE.W $C16ADA"
|@ decode C13132 "RTS"

| RAM: A0 = first address, D5.w = words - 1, D6.w = test number. The return address comes off
| the stack first: the stack may lie in the memory under test.
at_C13134:                                      | sys_test_ram_words
        lea     0x300001.l,%a2                  | WATCHDOG_KICK
        movea.l (%a7)+,%a6
        movea.l %a0,%a1
        move.w  #0x5555,%d0
        move.w  %d5,%d7
at_C13144:
        move.b  %d0,(%a2)
        move.w  %d0,(%a0)+
        dbra    %d7,at_C13144
        movea.l %a1,%a0
        move.w  %d5,%d7
at_C13150:
        move.b  %d0,(%a2)
        move.w  (%a0),%d1
        cmp.w   %d0,%d1
        bne.w   sys_memory_test_failed          | A0 still at the failing word
        addq.w  #2,%a0
        dbra    %d7,at_C13150
        movea.l %a1,%a0
        move.w  #0xaaaa,%d0
        move.w  %d5,%d7
at_C13168:
        move.b  %d0,(%a2)
        move.w  %d0,(%a0)+
        dbra    %d7,at_C13168
        movea.l %a1,%a0
        move.w  %d5,%d7
at_C13174:
        move.b  %d0,(%a2)
        move.w  (%a0),%d1
        cmp.w   %d0,%d1
        bne.w   sys_memory_test_failed
        addq.w  #2,%a0
        dbra    %d7,at_C13174
        movea.l %a1,%a0
        move.w  %d5,%d7
at_C13188:
        move.b  %d0,(%a2)
        move.w  %a0,%d0                         | each word holds its own address
        move.w  %d0,(%a0)+
        dbra    %d7,at_C13188
        movea.l %a1,%a0
        move.w  %d5,%d7
at_C13196:
        move.b  %d0,(%a2)
        move.w  %a0,%d0
        move.w  (%a0),%d1
        cmp.w   %d0,%d1
        bne.w   sys_memory_test_failed
        addq.w  #2,%a0
        dbra    %d7,at_C13196
        jmp     (%a6)
|@ chosen C13134 2 : LEA abs.L rather than MOVEA.L #imm (same length and time); the loop heads and the next routine at $C131AA fix every other form
|@ chosen C1313C 2 : MOVEA.L rather than LEA (An) for the address copy (same length and time)
|@ chosen C1314C 2 : MOVEA.L rather than LEA (An) for the address copy (same length and time)
|@ chosen C13154 2 : the compare's operand order: CMP.W D0,D1 rather than CMP.W D1,D0 (same length and time; the branch reads only Z)
|@ chosen C1315A 2 : ADDQ.W rather than ADDQ.L into A0 (both change the whole register; same length)
|@ chosen C13160 2 : MOVEA.L rather than LEA (An) for the address copy (same length and time)
|@ chosen C13170 2 : MOVEA.L rather than LEA (An) for the address copy (same length and time)
|@ chosen C13178 2 : the compare's operand order: CMP.W D0,D1 rather than CMP.W D1,D0 (same length and time; the branch reads only Z)
|@ chosen C1317E 2 : ADDQ.W rather than ADDQ.L into A0 (both change the whole register; same length)
|@ chosen C13184 2 : MOVEA.L rather than LEA (An) for the address copy (same length and time)
|@ chosen C13192 2 : MOVEA.L rather than LEA (An) for the address copy (same length and time)
|@ chosen C1319C 2 : the compare's operand order: CMP.W D0,D1 rather than CMP.W D1,D0 (same length and time; the branch reads only Z)
|@ chosen C131A2 2 : ADDQ.W rather than ADDQ.L into A0 (both change the whole register; same length)
|@ decode C13134 "LEA $300001.L,A2"
|@ decode C13156 "BNE.W $C16ADA"
|@ decode C1319E "BNE.W $C16ADA"
|@ decode C131A8 "JMP (A6)"

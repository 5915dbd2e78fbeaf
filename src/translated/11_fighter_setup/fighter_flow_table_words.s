| The first ten bytes of fighter_flow_table and fighter_flow_table_3, as far as the words entered
| at $030FBC fix them: they run as three instructions, the last a branch to the low word of a
| fighter record pointer at $030FE6, which is no instruction. The rest of the tables is game data
| left to the ROM file.

        .section .at_030FBC,"ax"
at_030FBC:                                      | fighter_flow_table
        .word   0x0060, 0x6060                  | ORI.W #$6060,-(A0)
at_030FC0:
        .word   0x1034                          | MOVE.B $3(A4,D0.W),D0
at_030FC2:                                      | fighter_flow_table_3
        .word   0x0003
at_030FC4:
        .word   0x6020                          | BRA.S $030FE6
|@ words 030FBC 0060 6060 1034 0003 6020
|@ decode 030FBC "ORI.W #$6060,-(A0)" 18
|@ decode 030FC0 "MOVE.B $3(A4,D0.W),D0" 14
|@ decode 030FC4 "BRA.S $030FE6" 10
|@ chosen 030FC2 1 bits 07 ignored : scale bits (10-8) of the index word, which the 68000 ignores

| Data words of program ROM 1 from $000CFE to $000F91 that can be entered when the PC lands on
| them: each entry runs what the words from there decode to, up to the first transfer of control.
| Only the words that the calls, branches and operands of the stretch pin down are placed here;
| the rest are the ROM's own and are read at run time by the routines of the entries that pass
| over them (rom_words rows of the routine list).

| A call of $002748 that returns to $000D02. Absolute short or PC-relative: the same length,
| cost and effect; the absolute form is taken.
        .section .at_000CFE,"ax"
at_000CFE:
        .word   0x4eb8, 0x2748                  | JSR $2748.W, return address $000D02
|@ words 000CFE 4EB8 2748
|@ decode 000CFE "JSR $2748.W" 18
|@ cycles 000CFE 18
|@ path 000CFE to exit = 18 1

| An absolute short call target is sign-extended: the PC becomes $FFFFCF9C.
        .section .at_000D22,"ax"
at_000D22:
        .word   0x4eb8, 0xcf9c                  | JSR $CF9C.W, return address $000D26
|@ words 000D22 4EB8 CF9C
|@ decode 000D22 "JSR $CF9C.W" 18                | the PC gets $FFFFCF9C
|@ cycles 000D22 18

| From $000D3C an ORI.W whose immediate and index words are instructions of their own when
| entered at $000D3E (ASR.B #8,D0) and $000D40 (BRA.S to $000D7E); then the call of $000D84
| (absolute short, as at $000CFE) and an RTS.
        .section .at_000D3C,"ax"
at_000D3C:
        .word   0x0070                          | ORI.W #$E000,$3C(A0,D6.W)
at_000D3E:
        .word   0xe000
at_000D40:
        .word   0x603c
|@ words 000D3C 0070 E000 603C
|@ decode 000D3C "ORI.W #$E000,$3C(A0,D6.W)" 22
|@ cycles 000D3C 22
|@ inside 000D3E 000D3C
|@ decode 000D3E "ASR.B #8,D0" 22
|@ inside 000D40 000D3C
|@ decode 000D40 "BRA.S $000D7E" 10
at_000D42:
        .word   0x4eb8, 0x0d84                  | JSR $0D84.W, return address $000D46
|@ words 000D42 4EB8 0D84
|@ decode 000D42 "JSR $D84.W" 18
|@ cycles 000D42 18
at_000D46:
        .word   0x4e75                          | RTS
|@ words 000D46 4E75
|@ decode 000D46 "RTS" 16
|@ path 000D3C to exit = 40 2
|@ path 000D42 to exit = 18 1
|@ path 000D46 to exit = 16 1

| Z set at entry: to $FFFFCF26, far outside the program ROM.
        .section .at_000D50,"ax"
at_000D50:
        .word   0x6700, 0xc1d4                  | BEQ.W: 32-bit target $000D52 - $3E2C
|@ words 000D50 6700 C1D4
|@ decode 000D50 "BEQ.W $FFCF26"                  | 24 bits shown; the PC gets $FFFFCF26
|@ cycles 000D50 10 t
|@ cycles 000D50 12 n
|@ path 000D50 t to FFFFCF26 = 10 1

| The two decrement-and-branch instructions that the entries from $000D3E to $000D66 end in,
| then the word store and the RTS. Each displacement is an instruction when entered there:
| $000D6C an ORI.B whose immediate and displacement are the next two words, $000D70 a MOVE.W
| of the store's opcode into D0, followed by the store's immediate as BTST D0,-(A1).
        .section .at_000D6A,"ax"
at_000D6A:
        .word   0x51c9                          | DBRA D1 to $000D94
at_000D6C:
        .word   0x0028
|@ words 000D6A 51C9 0028
|@ decode 000D6A "DBF D1,$000D94"
|@ cycles 000D6A 10 t
|@ cycles 000D6A 14 x
|@ inside 000D6C 000D6A
|@ decode 000D6C "ORI.B #$CA,$303C(A0)" 20
|@ cycles 000D6C 20
        .word   0x51ca                          | DBRA D2 to $003DAC, in other code
at_000D70:
        .word   0x303c
|@ words 000D6E 51CA 303C
|@ decode 000D6E "DBF D2,$003DAC"
|@ cycles 000D6E 10 t
|@ cycles 000D6E 14 x
|@ inside 000D70 000D6E
|@ decode 000D70 "MOVE.W #$32BC,D0" 8
|@ cycles 000D70 8
at_000D72:
        .word   0x32bc                          | MOVE.W #$0121,(A1)
at_000D74:
        .word   0x0121
|@ words 000D72 32BC 0121
|@ decode 000D72 "MOVE.W #$0121,(A1)" 12
|@ cycles 000D72 12
|@ inside 000D74 000D72
|@ decode 000D74 "BTST D0,-(A1)" 10
|@ cycles 000D74 10
at_000D76:
        .word   0x4e75                          | RTS
|@ words 000D76 4E75
|@ decode 000D76 "RTS" 16
|@ path 000D6A x x to exit = 56 4
|@ path 000D6C to exit = 48 3
|@ path 000D70 to exit = 34 3
|@ path 000D72 to exit = 28 2

| A call far beyond the bus whose return point runs one ADD.L into a line-A word (not placed:
| only its kind is known).
        .section .at_000D84,"ax"
at_000D84:
        .word   0x4eb9, 0x32c1, 0x0000          | JSR $32C10000.L, return address $000D8A
|@ words 000D84 4EB9 32C1 0000
|@ decode 000D84 "JSR $32C10000.L" 20
|@ cycles 000D84 20
at_000D8A:
        .word   0xd69a                          | ADD.L (A2)+,D3
|@ words 000D8A D69A
|@ decode 000D8A "ADD.L (A2)+,D3" 14
|@ cycles 000D8A 14

| Where the loop on D1 above lands, after eight unknown bytes from $000D94: a call beyond the
| bus, whose return point $000DA2 holds a line-F word (not placed).
        .section .at_000D9C,"ax"
at_000D9C:
        .word   0x4eb9, 0xfff0, 0x0000          | JSR $FFF00000.L, return address $000DA2
|@ words 000D9C 4EB9 FFF0 0000
|@ decode 000D9C "JSR $FFF00000.L" 20
|@ cycles 000D9C 20

| The end of the text writer's data words (the same words as its own source places): the
| displacement of its DBRA on D3 is BSET #$CA (bit 2),6(A4) when entered at $000E00; the DBRA on
| D2 skips the store of $007F; nine registers are restored and the RTS returns.
        .section .at_000DFE,"ax"
        .word   0x51cb                          | DBRA D3 to $0016EC
at_000E00:
        .word   0x08ec
|@ words 000DFE 51CB 08EC
|@ inside 000E00 000DFE
|@ inside 000E02 000E00
|@ decode 000E00 "BSET #$CA,$6(A4)" 20
|@ cycles 000E00 20
at_000E02:
        .word   0x51ca, 0x0006                  | DBRA D2 to $000E0A
|@ words 000E02 51CA 0006
|@ decode 000E02 "DBF D2,$000E0A"
|@ cycles 000E02 10 t
|@ cycles 000E02 14 x
|@ inside 000E04 000E00
at_000E06:
        .word   0x32bc, 0x007f                  | MOVE.W #$007F,(A1)
|@ words 000E06 32BC 007F
|@ decode 000E06 "MOVE.W #$007F,(A1)" 12
|@ cycles 000E06 12
at_000E0A:
        .word   0x4cdf, 0x4eb9                  | MOVEM.L (A7)+,D0/D3-D5/D7/A1-A3/A6
|@ words 000E0A 4CDF 4EB9
|@ decode 000E0A "MOVEM.L (A7)+,D0/D3-D5/D7/A1-A3/A6" 84
|@ cycles 000E0A 84
at_000E0E:
        .word   0x4e75                          | RTS
|@ words 000E0E 4E75
|@ decode 000E0E "RTS" 16
|@ path 000E00 to exit = 132 4
|@ path 000E02 t to exit = 110 3
|@ path 000E02 x to exit = 126 4
|@ path 000E06 to exit = 112 3
|@ path 000E0A to exit = 100 2
|@ path 000E0E to exit = 16 1

| The word at A5 - $5060 gains 2, then the second pair of decrement-and-branch
| instructions: D3 into other code at $005130 (a line-F word there), D2 to $000EC4 (unknown
| words up to an unassigned word at $000ED4); both run out: a word store, D2, D4 and D5
| restored, RTS. The store's immediate is the same word as the first displacement.
        .section .at_000E7E,"ax"
at_000E7E:
        .word   0x546d, 0xafa0                  | ADDQ.W #2,-$5060(A5)
|@ words 000E7E 546D AFA0
|@ decode 000E7E "ADDQ.W #2,-$5060(A5)" 16
|@ cycles 000E7E 16
at_000E82:
        .word   0x51cb, 0x42ac                  | DBRA D3 to $005130, in other code
|@ words 000E82 51CB 42AC
|@ decode 000E82 "DBF D3,$005130"
|@ cycles 000E82 10 t
|@ cycles 000E82 14 x
        .word   0x51ca, 0x003c                  | DBRA D2 to $000EC4
|@ words 000E86 51CA 003C
|@ decode 000E86 "DBF D2,$000EC4"
|@ cycles 000E86 10 t
|@ cycles 000E86 14 x
        .word   0x32bc, 0x42ac                  | MOVE.W #$42AC,(A1)
|@ words 000E8A 32BC 42AC
|@ decode 000E8A "MOVE.W #$42AC,(A1)" 12
|@ cycles 000E8A 12
at_000E8E:
        .word   0x4cdf, 0x0034                  | MOVEM.L (A7)+,D2/D4-D5
|@ words 000E8E 4CDF 0034
|@ decode 000E8E "MOVEM.L (A7)+,D2/D4-D5" 36
|@ cycles 000E8E 36
        .word   0x4e75                          | RTS
|@ words 000E92 4E75
|@ decode 000E92 "RTS" 16
|@ path 000E7E x x to exit = 108 6
|@ path 000E82 x x to exit = 92 5
|@ path 000E8E to exit = 52 2

        .section .at_000F0C,"ax"
at_000F0C:
        .word   0x4e75                          | RTS
|@ words 000F0C 4E75
|@ decode 000F0C "RTS" 16
|@ path 000F0C to exit = 16 1

        .section .at_000F90,"ax"
at_000F90:
        .word   0x4e75                          | RTS
|@ words 000F90 4E75
|@ decode 000F90 "RTS" 16
|@ path 000F90 to exit = 16 1
